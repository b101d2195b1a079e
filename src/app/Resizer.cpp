/*
 * Records each window's named controls (their place in the content area, size and font size) in
 * one program-wide list, and later moves, resizes and optionally re-fonts them in proportion to
 * how far the content area has grown or shrunk. InitWin must run once, while the window stands at
 * its design size, and its handle is then passed to ResizeWindow on each resize. A handle is the
 * record's 1-based index in the list, so forgetAll makes earlier handles point at whatever is
 * recorded next.
 */
#include "app/Resizer.h"

#include "texts/ErrorReport.h"
#include "texts/Failures.h"

#include <QMainWindow>
#include <QPointer>
#include <QWidget>

#include <vector>

using namespace Qt::StringLiterals;

namespace {

struct Control
{
    // A guarded pointer: a control destroyed after recording reads as null and is skipped when
    // resizing.
    QPointer<QWidget> widget;
    QRect rect; // in the content area's coordinates
    // The recorded font size, in pixels when the font was given in pixels, else in points.
    double fontSize = -1.0;
    bool pixels = false;
};

struct Record
{
    // Guarded too; a destroyed content area makes ResizeWindow do nothing.
    QPointer<QWidget> content;
    // The content area's size when recorded, the 100 % baseline.
    QSize size;
    std::vector<Control> controls; // parents before their children
};

std::vector<Record> &records()
{
    // Built on first use and kept for the whole run.
    static std::vector<Record> list;
    return list;
}

QWidget *contentOf(QWidget *window)
{
    // For a main window only the central widget counts, so controls are gathered below it and the
    // menu bar and toolbars are left as they are.
    if (auto *main = qobject_cast<QMainWindow *>(window); main && main->centralWidget())
        return main->centralWidget();
    return window;
}

// Controls are the named widgets; the parts Qt builds inside a control (scroll bars, viewports,
// headers) carry no name or a "qt_" one and move with their control.
bool isControl(const QWidget *widget)
{
    const QString name = widget->objectName();
    return !widget->isWindow() && !name.isEmpty() && !name.startsWith(u"qt_"_s);
}

void addControls(Record &record, QWidget *parent)
{
    for (QObject *child : parent->children()) {
        auto *widget = qobject_cast<QWidget *>(child);
        if (!widget || !isControl(widget))
            continue;
        resizer::rsModule = u"rsWin:AddControl"_s;
        // mapTo adds up every parent's offset, so a control nested in a group box still gets its
        // position in content coordinates.
        const QPoint origin = widget->mapTo(record.content, QPoint(0, 0));
        const QFont font = widget->font();
        // Qt reports a pixel size of -1 for a font given in points, and pointSizeF is -1 for one
        // given in pixels.
        const bool pixels = font.pixelSize() > 0;
        record.controls.push_back({widget, QRect(origin, widget->size()),
                                   pixels ? double(font.pixelSize()) : font.pointSizeF(), pixels});
        // Recursing after the push puts each parent ahead of its children, the order ResizeWindow
        // relies on.
        addControls(record, widget);
    }
}

} // namespace

int resizer::percentOf(int now, int recorded)
{
    if (recorded <= 0)
        return 100;
    // The product is taken in 64 bits, so a large size times 100 cannot overflow before the
    // division.
    return int(qint64(now) * 100 / recorded);
}

QRect resizer::scaledRect(const QRect &recorded, int widthPercent, int heightPercent)
{
    const auto scale = [](int value, int percent) { return int(qint64(value) * percent / 100); };
    return QRect(scale(recorded.x(), widthPercent), scale(recorded.y(), heightPercent),
                 scale(recorded.width(), widthPercent), scale(recorded.height(), heightPercent));
}

double resizer::scaledFontSize(double recorded, int widthPercent, int heightPercent)
{
    // The smaller factor keeps text inside a control that grew more one way than the other: at 150
    // % wide and 120 % high, a 10 pt font becomes 12 pt.
    return recorded * qMin(widthPercent, heightPercent) / 100.0;
}

qint64 resizer::InitWin(QWidget *window)
{
    rsModule = u"resizer:InitWin"_s;
    try {
        // The throw is caught just below, so a null window is reported and yields handle 0.
        if (!window)
            throw NilObjectException(u"There is no window to record."_s);
        Record record;
        record.content = contentOf(window);
        record.size = record.content->size();
        addControls(record, record.content);
        records().push_back(std::move(record));
        // The new size equals the new record's 1-based position.
        return qint64(records().size());
    } catch (const RuntimeException &failure) {
        Globals::HandleMyError(failure);
        return 0;
    }
}

void resizer::ResizeWindow(qint64 handle, QWidget *window, bool scaleFonts)
{
    rsModule = u"resizer:ResizeWindow"_s;
    // Handle 0, which a failed InitWin returns, is refused here.
    if (handle < 1 || handle > qint64(records().size()) || !window)
        return;
    const Record &record = records()[std::size_t(handle - 1)];
    if (!record.content)
        return;
    const int pw = percentOf(record.content->width(), record.size.width());
    const int ph = percentOf(record.content->height(), record.size.height());
    for (const Control &control : record.controls) {
        if (!control.widget)
            continue;
        const QRect target = scaledRect(control.rect, pw, ph);
        // Parents come first, so the parent already stands where it belongs.
        QWidget *parent = control.widget->parentWidget();
        // The target is in content coordinates but setGeometry wants the parent's: a target at
        // (100, 50) inside a parent now at (40, 20) is set to (60, 30).
        const QPoint parentOrigin =
            parent == record.content ? QPoint(0, 0) : parent->mapTo(record.content, QPoint(0, 0));
        control.widget->setGeometry(target.translated(-parentOrigin));
        const double fontSize = scaledFontSize(control.fontSize, pw, ph);
        // A recorded size of -1 or less (neither pixels nor points known) leaves the font alone.
        if (scaleFonts && control.fontSize > 0 && fontSize > 0) {
            QFont font = control.widget->font();
            if (control.pixels)
                font.setPixelSize(qMax(1, qRound(fontSize)));
            else
                font.setPointSizeF(fontSize);
            control.widget->setFont(font);
        }
    }
}

void resizer::forgetAll()
{
    // Handles issued before are not reset; the next InitWin hands out 1 again.
    records().clear();
}
