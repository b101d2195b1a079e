#include "printing/TextFit.h"

#include "printing/Graphics.h"

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// The first `length` characters of text, a surrogate pair kept whole, trailing blanks dropped,
// and the ellipsis.
QString cutAt(const QString &text, qsizetype length)
{
    if (length > 0 && length < text.size() && text.at(length - 1).isHighSurrogate())
        --length;
    QString start = text.left(length);
    while (!start.isEmpty() && start.back().isSpace())
        start.chop(1);
    return start + QChar(Printing::kEllipsis);
}

// The longest cut of text that `fits`, found by halving; just the ellipsis when none does.
QString longestCut(const QString &text, const std::function<bool(const QString &)> &fits)
{
    qsizetype fitting = 0;
    qsizetype tooLong = text.size();
    while (tooLong - fitting > 1) {
        const qsizetype tried = (fitting + tooLong) / 2;
        if (fits(cutAt(text, tried)))
            fitting = tried;
        else
            tooLong = tried;
    }
    return cutAt(text, fitting);
}

} // namespace

QString Printing::cutToWidth(const Graphics &g, const QString &text, double width)
{
    if (g.stringWidth(text) <= width)
        return text;
    return longestCut(text, [&](const QString &cut) { return g.stringWidth(cut) <= width; });
}

QString Printing::cutToLines(const Graphics &g, const QString &text, double width, int lines)
{
    // The height of `lines` lines, measured as the text is.
    const QString reference = QList<QString>(lines, u"x"_s).join(u'\n');
    const double room = g.stringHeight(reference, width);
    if (g.stringHeight(text, width) <= room)
        return text;
    return longestCut(text, [&](const QString &cut) { return g.stringHeight(cut, width) <= room; });
}

QString Printing::shrinkToFit(Graphics &g, const QString &text, double width, int largest,
                              int smallest)
{
    for (int size = largest; size >= smallest; --size) {
        g.setTextSize(size);
        if (g.stringWidth(text) <= width)
            return text;
    }
    return cutToWidth(g, text, width);
}
