#pragma once

#include "printing/ContextState.h"
#include "printing/Graphics.h"
#include "printing/RecordingGraphics.h"

#include <QFontMetricsF>
#include <QImage>

// The height that n lines of wrapped text take in a context's current font, from the font's own
// metrics at 72 dots per inch: one line's height and n - 1 line spacings above it.
inline double linesHeight(const Printing::Graphics &g, int n)
{
    QImage device(1, 1, QImage::Format_RGB32);
    device.setDotsPerMeterX(2835); // 72 dots per inch
    device.setDotsPerMeterY(2835);
    const QFontMetricsF metrics(
        Printing::printFont(g.textFont(), g.textSize(), g.bold(), g.italic(), g.underline()),
        &device);
    return metrics.height() + (n - 1) * metrics.lineSpacing();
}

// Sets a context's font as it was when the recorded text was drawn, to measure that text again.
inline void takeFontOf(Printing::Graphics &g, const Printing::DrawCall &drawn)
{
    g.setTextFont(drawn.fontName);
    g.setTextSize(drawn.textSize);
    g.setBold(drawn.bold);
    g.setItalic(drawn.italic);
    g.setUnderline(drawn.underline);
}
