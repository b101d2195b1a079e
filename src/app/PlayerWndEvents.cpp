#include "app/PlayerWnd.h"

#include "app/Appearance.h"
#include "app/Canvas.h"
#include "app/ContentArea.h"
#include "app/Resizer.h"
#include "app/RoundRectangle.h"
#include "app/WindowGeometry.h"
#include "puzzle/Globals.h"
#include "texts/Guarded.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QTimer>

using namespace Qt::StringLiterals;

void PlayerWnd::Event_Open()
{
    setAcceptDrops(true);
    myID = resizer::InitWin(this);
    bIHaveBeenInited = true;
    Globals::xzone = 25;
    Globals::yzone = 20;
    Globals::oldx = 800;
    Globals::oldy = 540;
    initwindow();
    init();

    const QRect area = screenArea();
    resize(WindowGeometry::startupSize(area));
    hmax = height();
    // The largest width never falls below the smallest one on a small screen.
    setMaximumWidth(qMax(WindowGeometry::maximumWidth(area), minimumWidth()));
    // A place kept from the geometry file must still hold the window at its new size.
    if (!WindowGeometry::fits(QRect(pos(), size()), area))
        move(WindowGeometry::defaultOrigin(size(), area));

    plettercase = 1;
    m_Timer2->stop();
    m_Timer1->stop();
    Globals::gsavecrossword = true;
    UntitledSeparator0()->setVisible(false);
    playpick = 1;
    oldplaypick = 1;
    SpeakCluesOff()->setChecked(true);
    updateMenuItems();
}

void PlayerWnd::Event_Paint()
{
    const bool dark = isDarkMode();
    m_content->setBackgroundColor(dark ? QColor(50, 50, 50) : QColor(225, 225, 225));
    m_RoundRectangle1->setFillColor(dark ? QColor(29, 29, 29) : QColor(255, 255, 255));
    // The grid picture follows when it no longer fits the canvas or the appearance. It is
    // redrawn after this paint, never inside it, and only when stale: a repaint of the window
    // behind a label must not wipe what was drawn into the picture since the last redraw.
    const bool stale = Globals::Buffpicture.isNull() ||
                       Globals::Buffpicture.deviceIndependentSize().toSize() != m_Canvas1->size() ||
                       dark != m_drawnDark;
    if (stale && !m_redrawPending) {
        m_redrawPending = true;
        QTimer::singleShot(0, this, [this] {
            guarded([this] {
                m_redrawPending = false;
                redrawGrid();
            });
        });
    }
}

void PlayerWnd::Event_Resizing()
{
    Globals::oldx = width();
    Globals::oldy = height();
}

void PlayerWnd::Event_Resized()
{
    if (!bIHaveBeenInited)
        return;
    resizer::ResizeWindow(myID, this, true);
    if (Globals::oldx > 0)
        Globals::pscalex = double(width()) / double(Globals::oldx);
    if (Globals::oldy > 0)
        Globals::pscaley = double(height()) / double(Globals::oldy);
    setLabelFonts(float(m_CurrentClueEF->height() * 0.7));
    resized = false;
    Globals::oldx = width();
    Globals::oldy = height();
    redrawGrid();
    update();
}

void PlayerWnd::Event_Activate()
{
    redrawGrid();
    update();
}

void PlayerWnd::Event_Close() {}

void PlayerWnd::redrawGrid()
{
    if (Globals::totalwords != 0)
        drawgrid();
    else
        drawgrid1();
}

bool PlayerWnd::isDarkMode() const
{
    return Appearance::isDarkPalette(palette());
}

void PlayerWnd::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    guarded([&] {
        if (event->type() == QEvent::ActivationChange && isActiveWindow())
            Event_Activate();
        else if (event->type() == QEvent::PaletteChange)
            update();
    });
}

void PlayerWnd::closeEvent(QCloseEvent *event)
{
    guarded([&] {
        if (Event_CancelClose()) {
            event->ignore();
            return;
        }
        Event_Close();
        event->accept();
    });
}

bool PlayerWnd::eventFilter(QObject *watched, QEvent *event)
{
    // A shortcut finds its item enabled or not as the menus would show it at this moment.
    if (event->type() == QEvent::ShortcutOverride)
        guarded([this] { updateMenuItems(); });
    return QMainWindow::eventFilter(watched, event);
}

void PlayerWnd::AcrossST_Open()
{
    QFont font = m_AcrossST->font();
    font.setPixelSize(qMax(1, qRound(Globals::pscaley < 1.0 ? 12.0 : 12.0 * Globals::pscaley)));
    m_AcrossST->setFont(font);
}

void PlayerWnd::Label1_Open() {}

void PlayerWnd::Canvas1_Open() {}

void PlayerWnd::Canvas2_Open()
{
    acceptFileDrops(m_Canvas2);
}

void PlayerWnd::Canvas1_Activate() {}

void PlayerWnd::Canvas2_Activate() {}

void PlayerWnd::Canvas1_Paint(QPainter &g)
{
    if (!Globals::Buffpicture.isNull())
        g.drawImage(QPoint(0, 0), Globals::Buffpicture);
}

void PlayerWnd::Canvas2_Paint(QPainter &g)
{
    const QRect face = m_Canvas2->rect();
    g.fillRect(face, isDarkMode() ? QColor(80, 115, 170) : QColor(209, 234, 255));
    // The two-pixel outline lies inside the face.
    const QColor frame(90, 90, 90);
    const int w = face.width(), h = face.height();
    g.fillRect(0, 0, w, 2, frame);
    g.fillRect(0, h - 2, w, 2, frame);
    g.fillRect(0, 0, 2, h, frame);
    g.fillRect(w - 2, 0, 2, h, frame);
}

void PlayerWnd::Timer3_Action()
{
    Globals::splash = 1;
}
