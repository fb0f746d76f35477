#pragma once

#include <QString>
#include <string>

namespace platform {

// The 8-bit texts of the runs and the shared state, one character a byte,
// shown as they stand.
inline QString ScreenText(const std::string& bytes) {
    return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

}  // namespace platform
