/*
 * Loads a picture's density files and picks among them by device pixel ratio.
 */
#include "app/Picture.h"

#include <QDir>
#include <QImageReader>

Picture Picture::load(const QString &folder, const QStringList &fileNames)
{
    Picture picture;
    const QDir dir(folder);
    for (const QString &name : fileNames) {
        // The reader takes the density from an "@2x" name itself.
        QImageReader reader(dir.filePath(name));
        QImage image = reader.read();
        if (!image.isNull())
            picture.m_images.append(image);
    }
    return picture;
}

QSize Picture::size() const
{
    if (m_images.isEmpty())
        return QSize();
    // The first image read gives the size: if the normal file was missing, a 128-pixel @2x image
    // still gives 64.
    return m_images.constFirst().deviceIndependentSize().toSize();
}

QImage Picture::image(qreal devicePixelRatio) const
{
    const QImage *best = nullptr;
    for (const QImage &image : m_images) {
        if (image.devicePixelRatio() >= devicePixelRatio
            && (!best || image.devicePixelRatio() < best->devicePixelRatio()))
            best = &image;
    }
    // With images at ratios 1 and 2, a ratio of 1.5 picks the 2x image; a ratio of 3 finds none
    // that dense and falls back to the densest below.
    if (best)
        return *best;
    for (const QImage &image : m_images) {
        if (!best || image.devicePixelRatio() > best->devicePixelRatio())
            best = &image;
    }
    return best ? *best : QImage();
}

QIcon Picture::icon() const
{
    QIcon icon;
    for (const QImage &image : m_images)
        icon.addPixmap(QPixmap::fromImage(image));
    return icon;
}
