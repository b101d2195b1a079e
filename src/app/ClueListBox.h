#pragma once

#include <QTableWidget>

// A clue list: two columns (the clue number in 12 % of the width, the clue text in the rest),
// no header, one selected row at most. Every change of the selected row is told by
// selectionChange(), whether the user or code made it.
class ClueListBox : public QTableWidget
{
    Q_OBJECT

public:
    explicit ClueListBox(QWidget *parent = nullptr);

    // Empties the list. Emptying tells no selection change: the list is about to be refilled.
    void removeAllRows();
    // Appends a row; column 0 is left aligned. Texts show as plain text.
    void appendRow(const QString &number, const QString &clue);
    // The selected row counted from 0, or -1.
    int selectedRow() const;
    // Text of a cell, "" outside the rows.
    QString cellText(int row, int column) const;
    // Selects a row as code does; the change is told even when the row was already selected,
    // so the current word is always taken afresh. A row outside the list deselects.
    void selectRowByCode(int row);

signals:
    void selectionChange();

protected:
    bool viewportEvent(QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void fitColumns();
    void fitRows();
};
