/*
 * Builds the main window as a single instance that get creates on first use and release deletes.
 * The constructor records itself first, then lays out the menu bar and content area, creates the
 * controls, timers, toolbar and canvases, binds the menu and clue-list handlers and runs the open
 * events. Controls are positioned from rectangles in the 800 x 600 design coordinates of the
 * content area, which place converts into each control's parent coordinates, so a parent must be
 * placed before its children. Every signal reaches its handler through guardedSlot or guarded. The
 * destructor cuts every connection from children to the window before Qt deletes them.
 */
#include "app/PlayerWnd.h"

#include "app/Canvas.h"
#include "app/ClueListBox.h"
#include "app/ContentArea.h"
#include "app/PlayerMenuBar.h"
#include "app/RoundRectangle.h"
#include "app/Toolbar2.h"
#include "grid/PictureBlock.h"
#include "puzzle/Globals.h"
#include "texts/App.h"
#include "texts/DesignFont.h"
#include "texts/Guarded.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

using namespace Qt::StringLiterals;

// A QPointer: it reads null once the window is deleted, and get then builds a new one.
QPointer<PlayerWnd> PlayerWnd::s_window;

namespace {

// Design values: positions and sizes are those of an 800 x 600 content area, from which the
// resizing kit scales them.
constexpr QSize kDesignSize(800, 600);
const QString kArial = u"Arial"_s;

// Wraps a member handler in a lambda that runs it inside guarded; the connect calls pass the
// window as context, so Qt drops the connection when the window goes.
template <typename Handler> auto guardedSlot(PlayerWnd *window, Handler handler)
{
    return [window, handler] { guarded([&] { (window->*handler)(); }); };
}

} // namespace

PlayerWnd &PlayerWnd::get()
{
    // The new window is kept through s_window, which its constructor sets; it has no parent, and
    // release deletes it.
    if (!s_window)
        new PlayerWnd;
    return *s_window;
}

bool PlayerWnd::exists()
{
    return !s_window.isNull();
}

void PlayerWnd::release()
{
    // Deleting a null pointer does nothing, so this is harmless when no window exists.
    delete s_window.data();
}

PlayerWnd::PlayerWnd()
{
    // Boxes raised while the window is being built find it through the accessor.
    s_window = this;
    randomSource = Grid::systemRandom();
    // Layout must run first: it creates m_content, against which every later control is placed.
    Layout();
    _CreateControls0();
    AddMenuHandlers();
    bindClueListHandlers();
    AcrossST_Open();
    Label1_Open();
    Canvas1_Open();
    Canvas2_Open();
    // An application-wide filter, so it is removed first thing in the destructor.
    qApp->installEventFilter(this);
    // Runs last, once every control, handler and timer exists.
    Event_Open();
}

PlayerWnd::~PlayerWnd()
{
    // Qt takes the children down after this part of the window is gone, and a child can still
    // call out then (a clue list losing the focus, a menu, a timer). Cut every road from them
    // to the window's handlers first: none may run on a window half destroyed.
    qApp->removeEventFilter(this);
    unbindClueListHandlers();
    // Recursive, so controls inside the panel and the label are covered; disconnect(this) removes
    // each connection whose receiver or context is this window.
    const auto children = findChildren<QObject *>();
    for (QObject *child : children)
        child->disconnect(this);
}

void PlayerWnd::Layout()
{
    // The window takes ownership of the shared bar; when the window is deleted the bar goes too
    // and instance builds a new one.
    setMenuBar(PlayerMenuBar::instance());
    setObjectName(u"PlayerWnd"_s);
    setWindowTitle(u"Crossword Quorlin V7 Player"_s);
    // resize below is bounded by these limits.
    setMinimumSize(900, 600);
    setMaximumSize(3200, 1800);
    resize(kDesignSize);
    m_content = new ContentArea(this);
    m_content->setObjectName(u"PlayerWndContent"_s);
    setCentralWidget(m_content);
    m_content->setGeometry(QRect(QPoint(0, 0), kDesignSize));
    // The content area reports its paints and resizes through these callbacks.
    m_content->onPaint = [this] { Event_Paint(); };
    m_content->onResized = [this] { Event_Resized(); };
}

void PlayerWnd::_CreateControls0()
{
    m_RoundRectangle1 = new RoundRectangle(m_content);
    m_RoundRectangle1->setObjectName(u"RoundRectangle1"_s);
    // Placed before its children: place maps each child's design rectangle through this panel's
    // current position.
    place(m_RoundRectangle1, QRect(20, 45, 760, 531));
    createPanelControls();
    createTimers();
    m_Toolbar21 = new Toolbar2(this);
    m_Toolbar21->setObjectName(u"Toolbar21"_s);
    // The toolbar belongs to the main window rather than the content area; each triggered action
    // goes to Toolbar21_Action inside guarded.
    addToolBar(Qt::TopToolBarArea, m_Toolbar21);
    connect(m_Toolbar21, &QToolBar::actionTriggered, this,
            [this](QAction *item) { guarded([&] { Toolbar21_Action(item); }); });
    createTopStrip();
    createHiddenButtons();
    createCanvases();
    // Tab moves from the across list to the down list.
    setTabOrder(m_AcrossLBox, m_DownLBox);
}

void PlayerWnd::createPanelControls()
{
    // Example: the panel sits at (20, 45), so the design point (566, 313) becomes (546, 268)
    // inside it.
    m_DownST = newLabel(m_RoundRectangle1, "DownST", QRect(566, 313, 194, 24),
                        App::kDDownClue(QString()), Qt::AlignLeft);
    m_AcrossST = newLabel(m_RoundRectangle1, "AcrossST", QRect(566, 56, 194, 24),
                          App::kDAcrossClue(QString()), Qt::AlignLeft);
    const auto newList = [this](const char *name, const QRect &design) {
        auto *list = new ClueListBox(m_RoundRectangle1);
        list->setObjectName(QString::fromLatin1(name));
        list->setFont(designFont(kArial, 12));
        list->setToolTip(u"Select a clue, double click to see long clues."_s);
        // The panel's fill shows through the list.
        QPalette palette = list->palette();
        // A transparent base lets the panel's fill show.
        palette.setColor(QPalette::Base, Qt::transparent);
        list->setPalette(palette);
        place(list, design);
        return list;
    };
    m_AcrossLBox = newList("AcrossLBox", QRect(536, 82, 224, 210));
    connect(m_AcrossLBox, &ClueListBox::selectionChange, this,
            guardedSlot(this, &PlayerWnd::AcrossLBox_Change));
    m_DownLBox = newList("DownLBox", QRect(536, 339, 224, 210));
    connect(m_DownLBox, &ClueListBox::selectionChange, this,
            guardedSlot(this, &PlayerWnd::DownLBox_Change));
    m_Label1 = newLabel(m_RoundRectangle1, "Label1", QRect(40, 549, 475, 20),
                        App::kMainInstruction(QString()), Qt::AlignHCenter);
    // Label1 takes the application font instead of the 14-point design font newLabel gave it.
    m_Label1->setFont(QApplication::font());
}

void PlayerWnd::createTimers()
{
    const auto newTimer = [this](const char *name, int interval, bool singleShot,
                                 void (PlayerWnd::*action)()) {
        auto *timer = new QTimer(this);
        timer->setObjectName(QString::fromLatin1(name));
        timer->setInterval(interval);
        timer->setSingleShot(singleShot);
        connect(timer, &QTimer::timeout, this, guardedSlot(this, action));
        // Each timer starts at once: Timer1 fires every second, while Timer2 and Timer3 fire once,
        // 4 and 3 seconds after the window is built.
        timer->start();
        return timer;
    };
    m_Timer1 = newTimer("Timer1", 1000, false, &PlayerWnd::Timer1_Action);
    m_Timer2 = newTimer("Timer2", 4000, true, &PlayerWnd::Timer2_Action);
    m_Timer3 = newTimer("Timer3", 3000, true, &PlayerWnd::Timer3_Action);
}

void PlayerWnd::createTopStrip()
{
    m_StaticText2 = newLabel(m_content, "StaticText2", QRect(20, 18, 126, 24),
                             App::kDCurrentClue(QString()), Qt::AlignRight);
    m_HintcntLabel = newLabel(m_content, "HintcntLabel", QRect(625, 18, 95, 24),
                              App::kDHintCount(QString()), Qt::AlignRight);
    // The hint count starts at "0".
    m_Hintcnt1 = newLabel(m_content, "Hintcnt1", QRect(727, 18, 34, 24), u"0"_s, Qt::AlignLeft);
    m_CurrentClueEF =
        newLabel(m_content, "CurrentClueEF", QRect(151, 18, 462, 24), QString(), Qt::AlignLeft);
}

void PlayerWnd::createHiddenButtons()
{
    // Buttons that are never shown: their actions are reached from code only.
    const auto newButton = [this](QWidget *parent, const char *name, const QRect &design,
                                  const QString &caption, void (PlayerWnd::*action)()) {
        auto *button = new QPushButton(caption, parent);
        button->setObjectName(QString::fromLatin1(name));
        button->setVisible(false);
        button->setEnabled(false);
        button->setFocusPolicy(Qt::NoFocus);
        place(button, design);
        connect(button, &QPushButton::clicked, this, guardedSlot(this, action));
        return button;
    };
    m_PushButton1 = newButton(m_content, "PushButton1", QRect(693, 574, 80, 20), u"Break"_s,
                              &PlayerWnd::PushButton1_Action);
    m_PushButton2 = newButton(m_content, "PushButton2", QRect(609, 574, 80, 22), u"New"_s,
                              &PlayerWnd::PushButton2_Action);
    m_PushButton3 = newButton(m_content, "PushButton3", QRect(506, 574, 98, 20), u"DrawRefresh"_s,
                              &PlayerWnd::PushButton3_Action);
    // Its parent is the current-clue label at (151, 18), so the design rectangle lands at (382, 2)
    // inside it, within the label's 462-pixel width.
    m_ShowAnswersBtn = newButton(m_CurrentClueEF, "ShowAnswersBtn", QRect(533, 20, 80, 20),
                                 u"ShowAns"_s, &PlayerWnd::ShowAnswersBtn_Action);
}

void PlayerWnd::createCanvases()
{
    // Canvas2 is created first so Canvas1, a later sibling, stacks above it; Canvas1 is inset 10
    // pixels on each side of Canvas2's rectangle.
    m_Canvas2 = new Canvas(m_content);
    m_Canvas2->setObjectName(u"Canvas2"_s);
    m_Canvas2->setFocusPolicy(Qt::NoFocus);
    // Canvas2 paints every pixel itself, so Qt skips erasing its background before each paint.
    m_Canvas2->setAttribute(Qt::WA_OpaquePaintEvent);
    m_Canvas2->onPaint = [this](QPainter &g) { Canvas2_Paint(g); };
    place(m_Canvas2, QRect(40, 65, 475, 484));

    m_Canvas1 = new Canvas(m_content);
    m_Canvas1->setObjectName(u"Canvas1"_s);
    m_Canvas1->setFocusPolicy(Qt::NoFocus);
    m_Canvas1->onPaint = [this](QPainter &g) { Canvas1_Paint(g); };
    place(m_Canvas1, QRect(50, 75, 455, 464));
}

QLabel *PlayerWnd::newLabel(QWidget *parent, const char *name, const QRect &design,
                            const QString &text, Qt::Alignment alignment)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    // Clue texts come from files: never read as rich text.
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    // Text is always centred vertically, whatever horizontal alignment is asked for.
    label->setAlignment(alignment | Qt::AlignVCenter);
    label->setWordWrap(false);
    label->setFont(designFont(kArial, 14));
    label->setFocusPolicy(Qt::NoFocus);
    place(label, design);
    return label;
}

void PlayerWnd::place(QWidget *control, const QRect &design)
{
    QWidget *parent = control->parentWidget();
    // The design rectangle is in m_content coordinates; for a deeper parent, its current offset
    // inside m_content is subtracted, which requires the parent to be a placed descendant of
    // m_content.
    const QPoint origin =
        parent == m_content ? QPoint(0, 0) : parent->mapTo(m_content, QPoint(0, 0));
    control->setGeometry(design.translated(-origin));
}

void PlayerWnd::setTitle(const QString &title)
{
    setWindowTitle(title);
}

QString PlayerWnd::title() const
{
    return windowTitle();
}

void PlayerWnd::invalidateCanvas(bool eraseBackground)
{
    Q_UNUSED(eraseBackground)
    m_Canvas1->update();
}

void PlayerWnd::refreshCanvas(bool eraseBackground)
{
    Q_UNUSED(eraseBackground)
    m_Canvas1->repaint();
}
