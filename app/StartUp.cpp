/*
 * Sets the moves before showing Entries, whose buttons call them.
 */
#include "StartUp.h"

#include "Entries.h"
#include "Monitor.h"
#include "Removal.h"
#include "ScreenManager.h"
#include "ScreenMoves.h"

namespace {

template <class Screen>
void ShowAndSetUp() {
    screens::Show<Screen>().Initial();
}

}  // namespace

void Main() {
    // Closes with Entries already loaded, so the program goes on.
    const screens::HandlerScope scope;
    screens::ProgramMoves() = {ShowAndSetUp<Entries>, ShowAndSetUp<Monitor>, ShowAndSetUp<Removal>};
    ShowAndSetUp<Entries>();
}
