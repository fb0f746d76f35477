#pragma once

#include <QPoint>
#include <QRect>
#include <cmath>

namespace platform {

// Screen layouts are kept in twips; 15 twips make one pixel at 96 dpi.
inline int TwipsToPixels(int twips) { return static_cast<int>(std::lround(twips / 15.0)); }

inline QPoint TwipsPoint(int x, int y) { return {TwipsToPixels(x), TwipsToPixels(y)}; }

inline QRect TwipsRect(int left, int top, int width, int height) {
    return {TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height)};
}

}  // namespace platform
