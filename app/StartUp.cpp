#include "app/StartUp.h"

#include "app/Entries.h"
#include "app/ScreenManager.h"
#include "app/ScreenMoves.h"
#include "removal/Removal.h"
#include "replacement/Monitor.h"

namespace {

template <class Screen>
void ShowAndSetUp() {
    screens::Show<Screen>().Initial();
}

}  // namespace

void Main() {
    const screens::HandlerScope scope;
    screens::ProgramMoves() = {ShowAndSetUp<Entries>, ShowAndSetUp<Monitor>, ShowAndSetUp<Removal>};
    ShowAndSetUp<Entries>();
}
