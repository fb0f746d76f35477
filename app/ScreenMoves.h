#pragma once

#include <functional>

namespace screens {

// The moves from one screen to another, each made once the screen that moves
// has unloaded itself: show the next screen and set it up. The start-up, the
// one part that knows every screen, provides them, so that no screen needs
// another's header.
struct Moves {
    std::function<void()> toEntries;
    std::function<void()> toMonitor;
    std::function<void()> toRemoval;
};

// The program's moves, as the start-up set them.
Moves& ProgramMoves();

}  // namespace screens
