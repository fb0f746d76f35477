/*
 * Holds the picture paths; their ":/" prefix makes Qt read them from its resource system, not from
 * disk.
 */
#include "Pictures.h"

namespace pictures {

const char* const EntriesBackground = ":/pictures/entries.png";
const char* const MonitorBackground = ":/pictures/monitor.png";
const char* const RemovalBackground = ":/pictures/removal.png";
const char* const ProgramIcon = ":/pictures/icon.bmp";

}  // namespace pictures
