#pragma once
// Units and colours of the window layer. Every position and size the windows speak
// of is in twips (1440 per inch); the screen is taken at 96 dpi, 15 twips per pixel.
// Conversion happens once, at the edge, here.
#include <QColor>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <algorithm>
#include <cmath>

namespace plat {

constexpr int kTwipsPerPixel = 15;

// Twips to whole pixels, rounding half away from zero (7.5 px -> 8, -7.5 px -> -8).
inline int TwipsToPixels(double twips) { return static_cast<int>(std::lround(twips / kTwipsPerPixel)); }
inline int PixelsToTwips(int px) { return px * kTwipsPerPixel; }
inline double PixelsToTwipsF(double px) { return px * kTwipsPerPixel; }

inline QPoint TwipsPoint(double x, double y) { return {TwipsToPixels(x), TwipsToPixels(y)}; }
inline QSize TwipsSize(double w, double h) { return {TwipsToPixels(w), TwipsToPixels(h)}; }
inline QRect TwipsRect(double left, double top, double width, double height) {
    return {TwipsPoint(left, top), TwipsSize(width, height)};
}

// A window scaled to its screen (Form::setScreenScale) keeps speaking twips; each of its
// twips covers `scale` times as many pixels. At scale 1 these are the conversions above.
inline int TwipsToPixels(double twips, double scale) {
    return static_cast<int>(std::lround(twips * scale / kTwipsPerPixel));
}
inline int PixelsToTwips(int px, double scale) {
    return scale == 1.0 ? px * kTwipsPerPixel : static_cast<int>(std::lround(px * kTwipsPerPixel / scale));
}
inline double PixelsToTwipsF(double px, double scale) { return px * kTwipsPerPixel / scale; }
inline QPoint TwipsPoint(double x, double y, double scale) {
    return {TwipsToPixels(x, scale), TwipsToPixels(y, scale)};
}
inline QSize TwipsSize(double w, double h, double scale) { return {TwipsToPixels(w, scale), TwipsToPixels(h, scale)}; }
// A size in pixels of the unscaled screen (a picture's natural size) on a scaled window.
inline QSize ScaledSize(QSize px, double scale) {
    if (scale == 1.0 || !px.isValid()) return px;
    return {static_cast<int>(std::lround(px.width() * scale)), static_cast<int>(std::lround(px.height() * scale))};
}
// A pen width in pixels on a scaled window: never thinner than asked, and at a factor
// above 1 at least the scaled width (rounded up, so that a 2-pixel line is 3 at 1.2).
inline int ScaledPen(int px, double scale) {
    if (scale <= 1.0) return px;
    return std::max(px, static_cast<int>(std::ceil(px * scale - 1e-6)));
}

// Colours are QColor everywhere in the window layer.
// Entry n (0..15) of the 16-colour palette; out-of-range n gives black.
QColor QBColor(int n);
inline QColor RGB(int r, int g, int b) { return QColor(r & 255, g & 255, b & 255); }
// A colour packed as the classic 24-bit value (red in the low byte) and back.
inline int ColorToLong(const QColor& c) { return c.red() | (c.green() << 8) | (c.blue() << 16); }
inline QColor LongToColor(int v) { return QColor(v & 255, (v >> 8) & 255, (v >> 16) & 255); }

}  // namespace plat
