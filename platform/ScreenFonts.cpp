#include "ScreenFonts.h"

#include <QStringList>
#include <cmath>
#include <mutex>

namespace platform {

namespace {

void InstallSubstitutesOnce() {
    static std::once_flag installed;
    // insertSubstitutions adds to a family's list, so it runs once rather than for each font.
    std::call_once(installed, [] {
        QFont::insertSubstitutions(SansSerifFamily, {"Liberation Sans", "Arial", "DejaVu Sans"});
        QFont::insertSubstitutions(TimesFamily, {"Liberation Serif", "Times", "DejaVu Serif"});
    });
}

QFont NamedFont(const char* family, double points, bool bold, bool italic) {
    InstallSubstitutesOnce();
    QFont font(family);
    // Points become whole pixels: 9.75 gives 13, 24 gives 32.
    font.setPixelSize(static_cast<int>(std::lround(points * 96.0 / 72.0)));
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

}  // namespace

QFont SansSerifFont(double points, bool bold) {
    return NamedFont(SansSerifFamily, points, bold, false);
}

QFont TimesFont(double points, bool bold, bool italic) {
    return NamedFont(TimesFamily, points, bold, italic);
}

}  // namespace platform
