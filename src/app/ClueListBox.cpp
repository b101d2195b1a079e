/*
 * Sets up a two-column table as a read-only clue list and keeps its look fitted: column widths
 * follow the viewport on every resize, and row heights follow the font. Filling goes through
 * removeAllRows and appendRow with signals blocked, so only a selection change, by the user or
 * through selectRowByCode, reaches selectionChange. A delegate draws the dotted rule after each
 * number cell.
 */
#include "app/ClueListBox.h"

#include "texts/Guarded.h"

#include <QEvent>
#include <QHeaderView>
#include <QPainter>
#include <QSignalBlocker>
#include <QStyledItemDelegate>

using namespace Qt::StringLiterals;

namespace {

// A thin dotted line between the number and the clue text; rows have no lines between them.
class ColumnRuleDelegate final : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override
    {
        guarded([&] {
            // The default paint runs first, so the rule is drawn over the cell instead of under
            // its background.
            QStyledItemDelegate::paint(painter, option, index);
            if (index.column() != 0)
                return;
            painter->save();
            painter->setPen(QPen(option.palette.color(QPalette::Mid), 1, Qt::DotLine));
            // The rule sits on the number cell's right edge, where it meets the clue column.
            const int x = option.rect.right();
            painter->drawLine(x, option.rect.top(), x, option.rect.bottom());
            painter->restore();
        });
    }
};

} // namespace

ClueListBox::ClueListBox(QWidget *parent)
    : QTableWidget(0, 2, parent)
{
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setShowGrid(false);
    setWordWrap(false);
    setTextElideMode(Qt::ElideRight);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setTabKeyNavigation(false);
    setDragEnabled(false);
    setCornerButtonEnabled(false);
    setFocusPolicy(Qt::StrongFocus);
    setItemDelegate(new ColumnRuleDelegate(this));
    // The row height is set before any row exists, so every appended row takes it.
    fitRows();
    connect(this, &QTableWidget::itemSelectionChanged, this, &ClueListBox::selectionChange);
}

void ClueListBox::removeAllRows()
{
    const QSignalBlocker blocker(this);
    clearSelection();
    setRowCount(0);
}

void ClueListBox::appendRow(const QString &number, const QString &clue)
{
    // Blocked as in removeAllRows, so inserting rows tells listeners nothing while the list is
    // being filled.
    const QSignalBlocker blocker(this);
    const int row = rowCount();
    insertRow(row);
    auto *numberItem = new QTableWidgetItem(number);
    numberItem->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    numberItem->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    auto *clueItem = new QTableWidgetItem(clue);
    clueItem->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    setItem(row, 0, numberItem);
    setItem(row, 1, clueItem);
}

int ClueListBox::selectedRow() const
{
    const QList<QTableWidgetSelectionRange> ranges = selectedRanges();
    // Single selection of whole rows gives one range at most, so its top row is the selected row.
    return ranges.isEmpty() ? -1 : ranges.constFirst().topRow();
}

QString ClueListBox::cellText(int row, int column) const
{
    const QTableWidgetItem *cell = item(row, column);
    return cell ? cell->text() : QString();
}

void ClueListBox::selectRowByCode(int row)
{
    if (row < 0 || row >= rowCount()) {
        clearSelection();
        return;
    }
    // setCurrentCell would change nothing here and so tell nothing; the signal is sent by hand
    // instead.
    if (selectedRow() == row) {
        emit selectionChange();
        return;
    }
    setCurrentCell(row, 0, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

bool ClueListBox::viewportEvent(QEvent *event)
{
    // The viewport narrows when the scroll bar appears, so the columns follow the viewport.
    if (event->type() == QEvent::Resize)
        guarded([this] { fitColumns(); });
    return QTableWidget::viewportEvent(event);
}

void ClueListBox::changeEvent(QEvent *event)
{
    QTableWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        guarded([this] { fitRows(); });
}

void ClueListBox::fitColumns()
{
    const int width = viewport()->width();
    // Integer percent: a 300-pixel viewport gives 36 pixels to the number and 264 to the clue, so
    // the two columns always fill the width exactly.
    const int numberWidth = width * 12 / 100;
    setColumnWidth(0, numberWidth);
    setColumnWidth(1, width - numberWidth);
}

void ClueListBox::fitRows()
{
    // Rows are the font's line height plus six pixels, set again on each font change.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
}
