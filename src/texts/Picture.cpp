/*
 * Reads a picture's density files into representations and hands out the image that fits a
 * screen's pixel ratio. The first readable file is decoded in full. Later files are only checked
 * for their pixel size. imageOf reads those later files on demand and caches the result in the
 * mutable image field.
 */
#include "texts/Picture.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>

namespace {

// The density a file name carries: "x@2x.png" is 2, "x.png" 1.
qreal ratioOf(const QString &path)
{
    const QString base = QFileInfo(path).completeBaseName();
    // Example: "x@2x" has '@' at size-3, ends in 'x' and has digit 2, so it gives 2. Only one
    // digit from 2 to 9 counts, so "x@1x" and "x@10x" give 1.
    if (base.size() >= 3 && base.at(base.size() - 3) == u'@' && base.back() == u'x') {
        const int digit = base.at(base.size() - 2).digitValue();
        if (digit >= 2)
            return digit;
    }
    return 1.0;
}

} // namespace

Picture Picture::load(const QString &folder, const QStringList &fileNames)
{
    Picture picture;
    const QDir dir(folder);
    for (const QString &name : fileNames) {
        Representation representation;
        representation.path = dir.filePath(name);
        representation.ratio = ratioOf(name);
        QImageReader reader(representation.path);
        // "First" means the first file that reads, not necessarily fileNames[0].
        if (picture.m_representations.isEmpty()) {
            // The first image is read at once: it decides whether there is a picture at all.
            representation.image = reader.read();
            if (representation.image.isNull())
                continue;
            representation.image.setDevicePixelRatio(representation.ratio);
            representation.size = representation.image.deviceIndependentSize().toSize();
        } else {
            const QSize pixels = reader.canRead() ? reader.size() : QSize();
            if (!pixels.isValid())
                continue;
            // Example: 200×100 pixels at ratio 2 give a size of 100×50.
            representation.size = (QSizeF(pixels) / representation.ratio).toSize();
        }
        picture.m_representations.append(representation);
    }
    return picture;
}

QSize Picture::size() const
{
    return isNull() ? QSize() : m_representations.constFirst().size;
}

const QImage &Picture::imageOf(const Representation &representation) const
{
    if (representation.image.isNull()) {
        // A null result is not cached, so a file that fails to read is tried again on the next
        // call.
        representation.image = QImageReader(representation.path).read();
        representation.image.setDevicePixelRatio(representation.ratio);
    }
    return representation.image;
}

QImage Picture::image(qreal devicePixelRatio) const
{
    // Example: with ratios 1 and 2, a screen at 1.5 gets ratio 2. A screen at 3 finds no match
    // here and falls back to the densest, 2.
    const Representation *best = nullptr;
    for (const Representation &representation : m_representations) {
        if (representation.ratio >= devicePixelRatio &&
            (!best || representation.ratio < best->ratio))
            best = &representation;
    }
    if (!best) {
        for (const Representation &representation : m_representations) {
            if (!best || representation.ratio > best->ratio)
                best = &representation;
        }
    }
    if (!best)
        return QImage();
    const QImage &chosen = imageOf(*best);
    // A denser file that no longer reads gives way to the normal-density image.
    return chosen.isNull() ? m_representations.constFirst().image : chosen;
}

QList<QImage> Picture::images() const
{
    QList<QImage> all;
    for (const Representation &representation : m_representations) {
        // Representations whose file no longer reads are left out, so the list can be shorter than
        // the picture.
        if (const QImage &image = imageOf(representation); !image.isNull())
            all.append(image);
    }
    return all;
}

QIcon Picture::icon() const
{
    QIcon icon;
    for (const QImage &image : images())
        icon.addPixmap(QPixmap::fromImage(image));
    return icon;
}
