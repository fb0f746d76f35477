#pragma once

#include <QFont>

namespace platform {

// The two families the screens are drawn in, asked for by name. Where a
// family is missing, a metric-compatible one stands in. Sizes are points at
// 96 dpi, turned into pixels so that the layouts do not move with the
// display's resolution.
QFont SansSerifFont(double points, bool bold = false);
QFont TimesFont(double points, bool bold = false, bool italic = false);

inline constexpr const char* SansSerifFamily = "MS Sans Serif";
inline constexpr const char* TimesFamily = "Times New Roman";

}  // namespace platform
