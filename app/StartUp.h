#pragma once

// The program's start: shows Entries and sets it up. The program then runs
// on the events of its screens.
void Main();
