#pragma once

#include <QIcon>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

// A fixed picture of the program: one image per density file ("x.png", "x@2x.png", ...), each
// carrying its device pixel ratio. Shared, never changed after it is built.
class Picture
{
public:
    // Reads the files from folder, in order (normal density first). Files that are missing or
    // give no image are left out; when none gives one, the picture is null.
    static Picture load(const QString &folder, const QStringList &fileNames);

    bool isNull() const { return m_images.isEmpty(); }
    // Size in device-independent pixels, taken from the normal-density image.
    QSize size() const;
    int width() const { return size().width(); }
    int height() const { return size().height(); }

    // The image that suits a screen of the given device pixel ratio: the smallest at least that
    // dense, else the densest there is.
    QImage image(qreal devicePixelRatio = 1.0) const;
    const QList<QImage> &images() const { return m_images; }
    // Every density as one icon (toolbar items).
    QIcon icon() const;

private:
    QList<QImage> m_images;
};
