#pragma once

// Where the compiled-in pictures are found.
namespace pictures {

extern const char* const EntriesBackground;
extern const char* const MonitorBackground;
extern const char* const RemovalBackground;
extern const char* const ProgramIcon;

}  // namespace pictures
