/*
 * Widgets of the picture panel: a framed white box, the drop area for the background picture and
 * the window's illustration. Every paint and drag handler runs its body through guarded. The drop
 * area draws Globals::Clipart when one is set, and otherwise the placeholder with a grey rounded
 * border and "Drag 'n Drop". One test, acceptable, decides drag entry, drag moves and drops. A
 * drop of a local file emits fileDropped with its path.
 */
#include "autobuild/PictureArea.h"

#include "puzzle/Globals.h"
#include "texts/Guarded.h"
#include "texts/Pictures.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QMimeDatabase>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace {

const Picture *placeholder()
{
    return LoadGraphicPic();
}

bool acceptable(const QMimeData *data)
{
    // Missing mime data is refused.
    if (!data)
        return false;
    // Raw image data is taken here even though a drop of it emits nothing.
    if (data->hasImage())
        return true;
    const QList<QUrl> urls = data->urls();
    // Only the first URL decides, and only when it names a local file of an accepted type.
    return !urls.isEmpty() && urls.first().isLocalFile() &&
           AutoBuild::DropArea::isAcceptedFile(urls.first().toLocalFile());
}

} // namespace

void AutoBuild::FramedBox::paintEvent(QPaintEvent *)
{
    guarded([this] {
        QPainter g(this);
        g.fillRect(rect(), Qt::white);
        g.setPen(QPen(Qt::black, 1));
        // The rectangle is shrunk by one pixel so the 1-pixel border's right and bottom edges stay
        // inside the widget.
        g.drawRect(rect().adjusted(0, 0, -1, -1));
    });
}

AutoBuild::DropArea::DropArea(QWidget *parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void AutoBuild::DropArea::acceptPictureDrops()
{
    setAcceptDrops(true);
}

bool AutoBuild::DropArea::isAcceptedFile(const QString &file)
{
    // inherits also matches the type itself, so a file detected exactly as image/png passes.
    static const QStringList kTypes{u"image/jpeg"_s, u"image/png"_s, u"image/bmp"_s};
    const QMimeType type = QMimeDatabase().mimeTypeForFile(file);
    for (const QString &accepted : kTypes) {
        if (type.inherits(accepted))
            return true;
    }
    return false;
}

void AutoBuild::DropArea::paintEvent(QPaintEvent *)
{
    guarded([this] {
        QPainter g(this);
        const QRect area = rect();
        if (!Globals::Clipart.isNull()) {
            // The picture is stretched to the whole area; its aspect ratio is not kept.
            g.drawImage(area, Globals::Clipart, Globals::Clipart.rect());
            return;
        }
        const Picture *picture = placeholder();
        if (!picture)
            return; // a missing placeholder draws nothing
        const QImage image = picture->image(devicePixelRatioF());
        g.drawImage(area, image, image.rect());
        g.setRenderHint(QPainter::Antialiasing);
        g.setPen(QPen(QColor(128, 128, 128), 2));
        // The border is drawn after the image so that it lies on top of it.
        g.drawRoundedRect(area, 5, 5);
        g.setPen(QPen(QColor(0, 0, 0), 1));
        // The text's baseline sits 10 pixels from the left edge and 5 pixels above the bottom
        // edge.
        g.drawText(10, area.height() - 5, u"Drag 'n Drop"_s);
    });
}

void AutoBuild::DropArea::dragEnterEvent(QDragEnterEvent *event)
{
    guarded([&] {
        if (acceptable(event->mimeData()))
            event->acceptProposedAction();
    });
}

void AutoBuild::DropArea::dragMoveEvent(QDragMoveEvent *event)
{
    // The same test is applied as on entry, so the proposed action stays accepted while the drag
    // moves.
    guarded([&] {
        if (acceptable(event->mimeData()))
            event->acceptProposedAction();
    });
}

void AutoBuild::DropArea::dropEvent(QDropEvent *event)
{
    guarded([&] {
        const QMimeData *data = event->mimeData();
        if (!acceptable(data))
            return;
        event->acceptProposedAction();
        // Only the first dragged item counts; a picture without a file is taken and ignored.
        const QList<QUrl> urls = data->urls();
        if (!urls.isEmpty() && urls.first().isLocalFile())
            emit fileDropped(urls.first().toLocalFile());
    });
}

bool AutoBuild::Illustration::darkMode() const
{
    // The palette counts as dark when the window background is darker than its text, as in a dark
    // theme with light text.
    return palette().color(QPalette::Window).lightness() <
           palette().color(QPalette::WindowText).lightness();
}

void AutoBuild::Illustration::paintEvent(QPaintEvent *)
{
    guarded([this] {
        const Picture *picture = darkMode() ? CartoonQuorlin2() : CartoonQuorlin();
        if (!picture)
            return;
        QPainter g(this);
        const QImage image = picture->image(devicePixelRatioF());
        g.drawImage(rect(), image, image.rect());
    });
}
