#include "app/PlayerWnd.h"

#include "app/ClueListBox.h"
#include "puzzle/Globals.h"
#include "solving/AnswerEntry.h"
#include "solving/ClueRows.h"
#include "texts/Dialogs.h"
#include "texts/Guarded.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QStyledItemDelegate>

#include <functional>

namespace {

// Hands a clue list's keys and focus changes to the main window's handlers.
class ClueListEvents final : public QObject
{
public:
    ClueListEvents(ClueListBox *list, std::function<bool(const QString &)> keyDown,
                   std::function<void()> gotFocus, std::function<void()> lostFocus)
        : QObject(list)
        , m_keyDown(std::move(keyDown))
        , m_gotFocus(std::move(gotFocus))
        , m_lostFocus(std::move(lostFocus))
    {
        setObjectName(kName);
        list->installEventFilter(this);
    }

    static inline const QString kName = QStringLiteral("ClueListEvents");

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress: {
            const auto *press = static_cast<QKeyEvent *>(event);
            const QString key = Solving::clueListKey(press->key(), press->text());
            if (key.isEmpty())
                break; // Tab and bare modifiers keep their usual meaning
            return guarded(true, [&] { return m_keyDown(key); });
        }
        case QEvent::FocusIn:
            if (followsUser(static_cast<QFocusEvent *>(event)->reason()))
                guarded([this] { m_gotFocus(); });
            break;
        case QEvent::FocusOut:
            if (followsUser(static_cast<QFocusEvent *>(event)->reason()))
                guarded([this] { m_lostFocus(); });
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    // The focus moves between the window's controls. A box, a menu or another window taking
    // the keyboard for a while is no such move: the selection, and so the word being typed,
    // must survive a confirmation.
    static bool followsUser(Qt::FocusReason reason)
    {
        return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason &&
               reason != Qt::MenuBarFocusReason;
    }

    std::function<bool(const QString &)> m_keyDown;
    std::function<void()> m_gotFocus;
    std::function<void()> m_lostFocus;
};

// Paints each row's background, then leaves the cell to the list's own delegate (selection
// highlight and text).
class ClueRowDelegate final : public QStyledItemDelegate
{
public:
    using Background = std::function<bool(QPainter &, const QRect &, qint64, qint64)>;

    ClueRowDelegate(QAbstractItemDelegate *inner, Background background, QObject *parent)
        : QStyledItemDelegate(parent)
        , m_inner(inner)
        , m_background(std::move(background))
    {
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override
    {
        guarded([&] {
            painter->save();
            const bool taken = m_background(*painter, option.rect, index.row(), index.column());
            painter->restore();
            if (!taken)
                m_inner->paint(painter, option, index);
        });
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        return m_inner->sizeHint(option, index);
    }

private:
    QAbstractItemDelegate *m_inner;
    Background m_background;
};

} // namespace

void PlayerWnd::bindClueListHandlers()
{
    const auto bind = [this](ClueListBox *list, bool (PlayerWnd::*keyDown)(const QString &),
                             void (PlayerWnd::*gotFocus)(), void (PlayerWnd::*lostFocus)(),
                             void (PlayerWnd::*doubleClick)(),
                             bool (PlayerWnd::*background)(QPainter &, const QRect &, qint64,
                                                           qint64)) {
        new ClueListEvents(
            list, [this, keyDown](const QString &key) { return (this->*keyDown)(key); },
            [this, gotFocus] { (this->*gotFocus)(); }, [this, lostFocus] { (this->*lostFocus)(); });
        connect(list, &QTableWidget::cellDoubleClicked, this,
                [this, doubleClick] { guarded([&] { (this->*doubleClick)(); }); });
        list->setItemDelegate(new ClueRowDelegate(
            list->itemDelegate(),
            [this, background](QPainter &g, const QRect &cell, qint64 row, qint64 column) {
                return (this->*background)(g, cell, row, column);
            },
            list));
    };
    bind(AcrossLBox(), &PlayerWnd::AcrossLBox_KeyDown, &PlayerWnd::AcrossLBox_GotFocus,
         &PlayerWnd::AcrossLBox_LostFocus, &PlayerWnd::AcrossLBox_DoubleClick,
         &PlayerWnd::AcrossLBox_CellBackgroundPaint);
    bind(DownLBox(), &PlayerWnd::DownLBox_KeyDown, &PlayerWnd::DownLBox_GotFocus,
         &PlayerWnd::DownLBox_LostFocus, &PlayerWnd::DownLBox_DoubleClick,
         &PlayerWnd::DownLBox_CellBackgroundPaint);
}

void PlayerWnd::unbindClueListHandlers()
{
    for (ClueListBox *list : {AcrossLBox(), DownLBox()}) {
        if (list)
            qDeleteAll(
                list->findChildren<QObject *>(ClueListEvents::kName, Qt::FindDirectChildrenOnly));
    }
}

void PlayerWnd::AcrossLBox_DoubleClick()
{
    showClueText(Solving::ClueList::Across, AcrossLBox());
}

void PlayerWnd::DownLBox_DoubleClick()
{
    showClueText(Solving::ClueList::Down, DownLBox());
}

// A clue too long for its row, in full, in the plain box. The selection stays as it was.
void PlayerWnd::showClueText(Solving::ClueList which, const ClueListBox *list)
{
    MessageSpec spec;
    spec.kind = MessageSpec::Kind::Plain;
    spec.modality = MessageSpec::Modality::Application;
    spec.text = Solving::clueRowText(which, list->selectedRow());
    Dialogs::current().ask(spec);
}

bool PlayerWnd::AcrossLBox_CellBackgroundPaint(QPainter &g, const QRect &cell, qint64 row,
                                               qint64 column)
{
    Q_UNUSED(column)
    g.fillRect(cell, Solving::clueRowColour(Solving::ClueList::Across, false, row));
    return false;
}

bool PlayerWnd::DownLBox_CellBackgroundPaint(QPainter &g, const QRect &cell, qint64 row,
                                             qint64 column)
{
    Q_UNUSED(column)
    g.fillRect(cell, Solving::clueRowColour(Solving::ClueList::Down, isDarkMode(), row));
    return false;
}

void PlayerWnd::AcrossLBox_LostFocus()
{
    lostFocus(AcrossLBox(), arow);
}

void PlayerWnd::DownLBox_LostFocus()
{
    lostFocus(DownLBox(), drow);
}

void PlayerWnd::AcrossLBox_GotFocus()
{
    gotFocus(AcrossLBox(), arow);
}

void PlayerWnd::DownLBox_GotFocus()
{
    gotFocus(DownLBox(), drow);
}

// Only the list being typed into shows a selected row: the one left remembers its row and lets
// it go, which leaves no word current until a list takes the focus again.
void PlayerWnd::lostFocus(ClueListBox *list, qint64 &remembered)
{
    remembered = list->selectedRow();
    if (remembered >= 0)
        list->selectRowByCode(-1);
}

void PlayerWnd::gotFocus(ClueListBox *list, qint64 remembered)
{
    if (Globals::totalwords <= 0)
        return;
    // A row remembered from a longer list of an earlier puzzle selects nothing.
    if (remembered >= 0 && remembered < list->rowCount())
        list->selectRowByCode(int(remembered));
}
