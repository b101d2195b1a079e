/*
 * Turns a page layout into a query string of point lengths, page name and orientation, and reads
 * such a string back. readPageSetup checks every length and the orientation word before it builds
 * a page size and a layout. It writes to the caller's layout only once both are valid, so a failed
 * read leaves that layout unchanged.
 */
#include "puzzle/PageSetupSettings.h"

#include <QPageSize>
#include <QSizeF>
#include <QUrlQuery>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

QString points(qreal value)
{
    // Up to twelve significant digits with no trailing zeros, so 612 writes as "612" and a
    // fractional size such as A4's width keeps enough digits to read back.
    return QString::number(value, 'g', 12);
}

// Lengths in points, none negative or beyond any sheet; false for anything else.
bool readLengths(const QString &text, QChar separator, qsizetype count, QList<qreal> &values)
{
    // "595x842" split at 'x' gives two parts; an empty or missing value splits into one empty part
    // and fails the count.
    const QStringList parts = text.split(separator);
    if (parts.size() != count)
        return false;
    // Cleared so that a successful call leaves exactly count values.
    values.clear();
    for (const QString &part : parts) {
        bool ok = false;
        const qreal value = part.toDouble(&ok);
        if (!ok || !std::isfinite(value) || value < 0 || value > 100000)
            return false;
        values.append(value);
    }
    return true;
}

} // namespace

QString Puzzle::pageSetupString(const QPageLayout &layout)
{
    const QSizeF size = layout.pageSize().size(QPageSize::Point);
    const QMarginsF margins = layout.margins(QPageLayout::Point);
    QUrlQuery query;
    query.addQueryItem(u"size"_s, points(size.width()) + u'x' + points(size.height()));
    query.addQueryItem(u"name"_s, layout.pageSize().key());
    query.addQueryItem(u"orientation"_s, layout.orientation() == QPageLayout::Landscape
                                             ? u"landscape"_s
                                             : u"portrait"_s);
    query.addQueryItem(u"margins"_s, QStringList{points(margins.left()), points(margins.top()),
                                                 points(margins.right()), points(margins.bottom())}
                                         .join(u','));
    // Fully encoded so that a page name holding '&' or '=' cannot split or end an item; the name
    // is read back fully decoded.
    return query.toString(QUrl::FullyEncoded);
}

bool Puzzle::readPageSetup(const QString &settings, QPageLayout &layout)
{
    const QUrlQuery query(settings);
    QList<qreal> size, margins;
    if (!readLengths(query.queryItemValue(u"size"_s), u'x', 2, size) ||
        !readLengths(query.queryItemValue(u"margins"_s), u',', 4, margins))
        return false;
    const QString orientation = query.queryItemValue(u"orientation"_s);
    if (orientation != u"portrait"_s && orientation != u"landscape"_s)
        return false;
    // FuzzyMatch lets a size close to a standard page resolve to that page.
    const QPageSize pageSize(QSizeF(size[0], size[1]), QPageSize::Point,
                             query.queryItemValue(u"name"_s, QUrl::FullyDecoded),
                             QPageSize::FuzzyMatch);
    if (!pageSize.isValid())
        return false;
    QPageLayout read(pageSize,
                     orientation == u"landscape"_s ? QPageLayout::Landscape : QPageLayout::Portrait,
                     QMarginsF(margins[0], margins[1], margins[2], margins[3]), QPageLayout::Point);
    if (!read.isValid())
        return false;
    // Assigned only after every check has passed.
    layout = read;
    return true;
}
