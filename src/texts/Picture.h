#pragma once

#include <QIcon>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

// A fixed picture of the program: one representation per density file ("x.png", "x@2x.png",
// ...). The normal-density image is read when the picture is built; a denser one when first
// asked for, so a screen that never needs it never pays for reading it.
class Picture
{
public:
    // Builds the picture from the files in folder, in order (normal density first). Files that
    // are missing or hold no image are left out; when none holds one, the picture is null.
    static Picture load(const QString &folder, const QStringList &fileNames);

    bool isNull() const { return m_representations.isEmpty(); }
    // Size in device-independent pixels, that of the first representation.
    QSize size() const;
    int width() const { return size().width(); }
    int height() const { return size().height(); }

    // The image that suits a screen of the given device pixel ratio: the least dense one at
    // least that dense, else the densest there is. It carries its own pixel ratio.
    QImage image(qreal devicePixelRatio = 1.0) const;
    // Every representation's image, normal density first.
    QList<QImage> images() const;
    // Every density as one icon (toolbar items).
    QIcon icon() const;

private:
    struct Representation
    {
        QString path;
        qreal ratio = 1.0;
        QSize size;           // device-independent
        mutable QImage image; // read on first use
    };
    const QImage &imageOf(const Representation &representation) const;

    QList<Representation> m_representations;
};
