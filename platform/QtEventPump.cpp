#include "QtEventPump.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cmath>

namespace platform {

void QtEventPump::HandlePendingEvents(double maxWaitSeconds) {
    // The wait is counted from the call: a handler run here uses up its part
    // of it, so the pause around it does not grow by the handler's time.
    const auto deadline = std::chrono::steady_clock::now() +
                          std::chrono::duration<double>(std::max(maxWaitSeconds, 0.0));
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    const double left =
        std::chrono::duration<double>(deadline - std::chrono::steady_clock::now()).count();
    if (left <= 0) return;
    // A precise timer bounds the wait; any event that arrives first ends it.
    QTimer wake;
    wake.setTimerType(Qt::PreciseTimer);
    wake.setSingleShot(true);
    wake.start(static_cast<int>(std::ceil(left * 1000.0)));
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

template <>
EventPump& ProgramSeam<EventPump>::Default() {
    static QtEventPump qtPump;
    return qtPump;
}

}  // namespace platform
