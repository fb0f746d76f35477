#pragma once

#include <QWidget>
#include <functional>

// The run behind a screen's Start button. While it goes on, Start starts
// nothing, and a move the user asks for (Back, Exit, closing the window)
// waits for the end of the pause in which it was asked: the run stops
// there, writes nothing more, and then the move is made. So a run never
// works on a screen that has been unloaded.
class ScreenRun {
  public:
    explicit ScreenRun(QWidget& screen) : screen_(screen) {}

    // Runs the body as the run, unless one goes on already; then makes the
    // move that was asked for meanwhile. A failure of the run is told in a
    // "Run Failed" box while the screen still stands, and then `exit`, the
    // screen's Exit, ends the program.
    void Go(const std::function<void()>& body, const std::function<void()>& exit);

    // For a move's handler: during a run, keeps the move and says so.
    bool Kept(std::function<void()> move);

    // The run's pause. Throws flightplans::RunAbandoned, which Go takes,
    // when a move is waiting or the screen is gone.
    void Pause(double seconds);

  private:
    QWidget& screen_;
    bool goingOn_ = false;
    std::function<void()> keptMove_;  // the last one asked for
};
