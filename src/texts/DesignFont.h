#pragma once

#include <QFont>
#include <QGuiApplication>
#include <QString>

// The windows were designed on a screen where a point is a pixel, so a designed size of 12 is a
// 12-pixel font here too; given in points, Qt would make it a third larger and texts would spill
// out of the boxes the design gives them. An empty family is the platform's system font.
inline QFont designFont(const QString &family, qreal pixelSize, bool bold = false)
{
    QFont font = family.isEmpty() ? QGuiApplication::font() : QFont(family);
    font.setPixelSize(qMax(1, qRound(pixelSize)));
    font.setBold(bold);
    return font;
}
