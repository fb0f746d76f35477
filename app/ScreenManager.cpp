#include "ScreenManager.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

namespace screens {

namespace {

std::vector<QWidget*> loadedScreens;
std::vector<QWidget*> unloadedScreens;
int handlerDepth = 0;
std::function<void()> programEnd;

void EndProgram() {
    if (programEnd) {
        programEnd();
    } else {
        QCoreApplication::exit(0);
    }
}

}  // namespace

HandlerScope::HandlerScope() { ++handlerDepth; }

HandlerScope::~HandlerScope() {
    if (--handlerDepth > 0) return;
    // Back at the event loop's level: nothing of an unloaded screen runs now.
    for (QWidget* screen : unloadedScreens) screen->deleteLater();
    unloadedScreens.clear();
    if (loadedScreens.empty()) EndProgram();
}

void Unload(QWidget& screen) {
    const HandlerScope scope;  // an unload from outside any handler settles at once
    const auto found = std::find(loadedScreens.begin(), loadedScreens.end(), &screen);
    if (found == loadedScreens.end()) return;
    loadedScreens.erase(found);
    screen.hide();
    unloadedScreens.push_back(&screen);
}

bool IsLoaded(const QWidget& screen) {
    return std::find(loadedScreens.begin(), loadedScreens.end(), &screen) != loadedScreens.end();
}

void SetProgramEnd(std::function<void()> end) { programEnd = std::move(end); }

namespace detail {

const std::vector<QWidget*>& LoadedScreens() { return loadedScreens; }

void Register(QWidget* screen) { loadedScreens.push_back(screen); }

void Display(QWidget& screen) {
    if (screen.isVisible()) return;
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    screen.move(available.center() - screen.rect().center());
    screen.show();
    // Once shown the frame is known, where the platform tells it at once.
    QRect frame = screen.frameGeometry();
    frame.moveCenter(available.center());
    screen.move(frame.topLeft());
}

}  // namespace detail

}  // namespace screens
