/*
 * Holds the program's single set of moves, created on first use.
 */
#include "ScreenMoves.h"

namespace screens {

Moves& ProgramMoves() {
    static Moves moves;
    return moves;
}

}  // namespace screens
