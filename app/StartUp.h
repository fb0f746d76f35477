#pragma once

// The program's start: provides the moves between the screens, then shows
// Entries and sets it up. The program then runs on the events of its screens.
void Main();
