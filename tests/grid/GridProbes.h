#pragma once

#include <QColor>
#include <QImage>
#include <QRect>

#include <functional>

// Reading a drawn grid picture back, pixel by pixel, in device pixels.
namespace GridProbes {

using Test = std::function<bool(const QColor &)>;

inline QColor at(const QImage &picture, qint64 x, qint64 y)
{
    return picture.pixelColor(int(x), int(y));
}

// Colours compare within a small tolerance: blending at 80 % opacity rounds.
inline bool near(const QColor &a, const QColor &b, int tolerance = 2)
{
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance &&
           qAbs(a.blue() - b.blue()) <= tolerance;
}

// Near black: clue numbers (and their anti-aliased edges count only when dark enough).
inline bool ink(const QColor &c)
{
    return c.red() < 110 && c.green() < 110 && c.blue() < 110;
}
// Blue letters: the typed letters' RGB(0,0,200) and the reveals' RGB(0,0,255).
inline bool blueInk(const QColor &c)
{
    return c.blue() > 120 && c.red() < 90 && c.green() < 90;
}
// Their cores apart: RGB(0,0,255) reveals, RGB(0,0,200) typed letters.
inline bool revealBlue(const QColor &c)
{
    return c.blue() > 240 && c.red() < 30 && c.green() < 30;
}
inline bool letterBlue(const QColor &c)
{
    return c.blue() > 185 && c.blue() < 215 && c.red() < 30 && c.green() < 30;
}

// The smallest rectangle holding every pixel of area that passes test (empty: none does).
inline QRect inkBox(const QImage &picture, const QRect &area, const Test &test)
{
    QRect box;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (test(picture.pixelColor(x, y)))
                box = box.united(QRect(x, y, 1, 1));
        }
    }
    return box;
}

inline int count(const QImage &picture, const QRect &area, const Test &test)
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            n += test(picture.pixelColor(x, y)) ? 1 : 0;
    }
    return n;
}

} // namespace GridProbes
