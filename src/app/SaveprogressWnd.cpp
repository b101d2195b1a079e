/*
 * Keeps at most one save notice alive through a guarded static pointer: get creates and shows one
 * when none exists, and the notice closes itself when its 1500 ms single-shot timer fires. Because
 * the window is deleted on close, the pointer then turns null, exists reports false and the next
 * get builds a fresh notice.
 */
#include "app/SaveprogressWnd.h"

#include "texts/Pictures.h"
#include "texts/App.h"
#include "texts/Guarded.h"

#include <QApplication>
#include <QLabel>
#include <QTimer>

using namespace Qt::StringLiterals;

// Turns null by itself once the notice is destroyed.
QPointer<SaveprogressWnd> SaveprogressWnd::s_window;

SaveprogressWnd &SaveprogressWnd::get()
{
    if (!s_window) {
        // Without a main-window accessor the notice is a parentless top-level window and is not
        // centred.
        QWidget *parent = App::mainWindowAccessor ? App::mainWindowAccessor() : nullptr;
        s_window = new SaveprogressWnd(parent);
        s_window->show();
    }
    return *s_window;
}

bool SaveprogressWnd::exists()
{
    return !s_window.isNull();
}

SaveprogressWnd::SaveprogressWnd(QWidget *parent)
    : QWidget(parent, Qt::Tool)
{
    // The window's size must be fixed before the controls are placed in it.
    Layout();
    CreateControls();
}

void SaveprogressWnd::Layout()
{
    setObjectName(u"SaveprogressWnd"_s);
    // Closing deletes the notice, which is what clears s_window.
    setAttribute(Qt::WA_DeleteOnClose);
    // A floating window with close and minimise buttons only.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint);
    setWindowTitle(App::kSave(QString()));
    setFixedSize(378, 87);
    if (QWidget *owner = parentWidget()) {
        const QRect over = owner->frameGeometry();
        // Centred over the owner's frame, taken from its geometry at creation; the notice does not
        // follow the owner later.
        move(over.center() - QPoint(width() / 2, height() / 2));
    }
}

void SaveprogressWnd::CreateControls()
{
    _CreateControls0();
}

void SaveprogressWnd::_CreateControls0()
{
    m_StaticText1 = new QLabel(this);
    m_StaticText1->setObjectName(u"StaticText1"_s);
    m_StaticText1->setGeometry(20, 31, 278, 45);
    m_StaticText1->setTextFormat(Qt::PlainText);
    m_StaticText1->setText(App::kSaveOK(QString()));
    m_StaticText1->setFont(QApplication::font());
    m_StaticText1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_StaticText1->setWordWrap(true);
    m_StaticText1->setTextInteractionFlags(Qt::NoTextInteraction);
    QPalette palette = m_StaticText1->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    m_StaticText1->setPalette(palette);

    m_Timer1 = new QTimer(this);
    m_Timer1->setObjectName(u"Timer1"_s);
    m_Timer1->setInterval(1500);
    m_Timer1->setSingleShot(true);
    connect(m_Timer1, &QTimer::timeout, this, [this] { guarded([this] { Timer1_Action(); }); });
    // Started at creation, so the 1500 ms count from when the notice is built, not from a later
    // show.
    m_Timer1->start();

    m_ImageWell1 = new QLabel(this);
    m_ImageWell1->setObjectName(u"ImageWell1"_s);
    m_ImageWell1->setGeometry(310, 20, 48, 46);
    m_ImageWell1->setAlignment(Qt::AlignCenter);
    // Without the icon the well stays empty.
    if (const Picture *icon = SaveIcon2())
        m_ImageWell1->setPixmap(icon->icon().pixmap(QSize(48, 46), devicePixelRatioF()));
}

void SaveprogressWnd::Timer1_Action()
{
    // Deletes the notice through WA_DeleteOnClose.
    close();
}
