/*
 * Shows the start screen in its default modes, loading it before the handler scope closes, since a
 * scope that closes with no screen loaded ends the program.
 */
#include "app/StartUp.h"

#include "app/Entries.h"
#include "app/ScreenManager.h"

void Main() {
    const screens::HandlerScope scope;
    screens::Show<Entries>().Initial();
}
