#pragma once

#include <QAbstractButton>
#include <QWidget>
#include <functional>
#include <vector>

// Loading, showing and unloading of the screens, and the end of the program.
//
// The program ends when, after a handler has returned, no screen is loaded.
// A handler that unloads its own screen and shows another keeps it running.
// An unloaded screen is hidden at once and destroyed only once the outermost
// handler has returned, so that code still running on it (the handler that
// unloaded it, or a run paused inside it) never works on freed controls.
namespace screens {

// Marks the time a handler runs; every handler of every screen runs inside
// one. When the outermost one ends, unloaded screens are destroyed and, with
// no screen loaded, the program ends.
class HandlerScope {
  public:
    HandlerScope();
    ~HandlerScope();
    HandlerScope(const HandlerScope&) = delete;
    HandlerScope& operator=(const HandlerScope&) = delete;
};

// Runs the screen's handler inside a HandlerScope on each click.
template <class Screen>
void OnClick(QAbstractButton* button, Screen* screen, void (Screen::*handler)()) {
    QObject::connect(button, &QAbstractButton::clicked, screen, [screen, handler] {
        HandlerScope scope;
        (screen->*handler)();
    });
}

// Runs the screen's handler inside a HandlerScope each time the option
// button becomes selected, by the user or by code.
template <class Screen>
void OnSelect(QAbstractButton* button, Screen* screen, void (Screen::*handler)()) {
    QObject::connect(button, &QAbstractButton::toggled, screen, [screen, handler](bool selected) {
        if (!selected) return;
        HandlerScope scope;
        (screen->*handler)();
    });
}

// The loaded screen of that kind, or nullptr.
template <class Screen>
Screen* Loaded();

// Builds the screen anew unless it is loaded, then displays it, not modal.
template <class Screen>
Screen& Show();

// Hides the screen and gives it up: it is no longer loaded.
void Unload(QWidget& screen);

bool IsLoaded(const QWidget& screen);

// What ending the program does: leaving the event loop, unless a test
// installs another action. nullptr restores the default.
void SetProgramEnd(std::function<void()> end);

namespace detail {
const std::vector<QWidget*>& LoadedScreens();
void Register(QWidget* screen);
void Display(QWidget& screen);
}  // namespace detail

template <class Screen>
Screen* Loaded() {
    for (QWidget* screen : detail::LoadedScreens()) {
        if (auto* wanted = dynamic_cast<Screen*>(screen)) return wanted;
    }
    return nullptr;
}

template <class Screen>
Screen& Show() {
    Screen* screen = Loaded<Screen>();
    if (screen == nullptr) {
        screen = new Screen;
        detail::Register(screen);
    }
    detail::Display(*screen);
    return *screen;
}

}  // namespace screens
