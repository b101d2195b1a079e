#pragma once

#include <QFontMetrics>
#include <QLabel>
#include <QStringList>
#include <QWidget>

// Labels of a fixed-size window whose text, wrapped as the label wraps it, does not fit the
// label's box: one line each ("StaticText1: needs 180 x 29, has 169 x 24"). Hidden labels and
// labels showing a picture are left out; an empty list means every text fits.
inline QStringList labelsThatDoNotFit(const QWidget &window)
{
    QStringList overflows;
    const auto labels = window.findChildren<QLabel *>();
    for (const QLabel *label : labels) {
        if (label->isHidden() || label->text().isEmpty() || !label->pixmap().isNull())
            continue;
        const QRect box = label->contentsRect();
        const QFontMetrics metrics(label->font());
        const int flags = label->wordWrap() ? int(Qt::TextWordWrap) : 0;
        // Label texts show '&' as an access-key marker; the marker itself takes no room.
        QString text = label->text();
        if (label->buddy())
            text.remove(QLatin1Char('&'));
        const QRect needed =
            metrics.boundingRect(QRect(0, 0, box.width(), 100000), flags | Qt::AlignLeft, text);
        if (needed.width() > box.width() || needed.height() > box.height())
            overflows << QStringLiteral("%1 (\"%2\"): needs %3 x %4, has %5 x %6")
                             .arg(label->objectName(), label->text().left(40))
                             .arg(needed.width())
                             .arg(needed.height())
                             .arg(box.width())
                             .arg(box.height());
    }
    return overflows;
}
