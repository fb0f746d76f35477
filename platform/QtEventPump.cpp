#include "platform/QtEventPump.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <cmath>

namespace platform {

void QtEventPump::HandlePendingEvents(double maxWaitSeconds) {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    if (maxWaitSeconds <= 0) return;
    // A precise timer bounds the wait; any event that arrives first ends it.
    QTimer wake;
    wake.setTimerType(Qt::PreciseTimer);
    wake.setSingleShot(true);
    wake.start(static_cast<int>(std::ceil(maxWaitSeconds * 1000.0)));
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

namespace {
EventPump* installedPump = nullptr;
}

EventPump& ProgramEventPump() {
    static QtEventPump qtPump;
    return installedPump != nullptr ? *installedPump : qtPump;
}

void SetProgramEventPump(EventPump* pump) { installedPump = pump; }

}  // namespace platform
