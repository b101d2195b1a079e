/*
 * Turns key presses in the Across and Down clue lists into changes to the player's grid letters.
 * clueListKey maps a Qt key press to a one-character code. typeKey hands that code to typeLetter
 * or eraseLetter, or returns an arrow to the list, and arrowTarget picks the row the arrow
 * selects. Typing state lives in the PlayerView (playpick, currentletter, letterlength,
 * answerlength) and the letters live in Globals::pletter. Every cell position comes from wordCell,
 * so writes stay inside the placed word and the grid.
 */
#include "solving/AnswerEntry.h"

#include "puzzle/Globals.h"
#include "puzzle/PlayerView.h"

#include <Qt>

using namespace Qt::StringLiterals;

namespace {

bool insideGrid(qint64 column, qint64 row)
{
    // The puzzle's declared size is capped by the cell array's size, so a file claiming a larger
    // grid still cannot reach past the array.
    return column >= 1 && column <= std::min(Globals::xzone, Puzzle::kMaxColumns) && row >= 1 &&
           row <= std::min(Globals::yzone, Puzzle::kMaxRows);
}

// Expects a non-empty key; typeKey returns on an empty one before calling this. Letters are tested
// after upper-casing, so "q" gives 'Q'; digits are tested on the raw code.
bool isLetterOrDigit(const QString &key, QChar *letter)
{
    const char16_t code = key.front().unicode();
    const QString upper = key.toUpper();
    const char16_t upperCode = upper.isEmpty() ? 0 : upper.front().unicode();
    if (upperCode >= u'A' && upperCode <= u'Z') {
        *letter = QChar(upperCode);
        return true;
    }
    // The digit 0 is no answer character.
    if (code >= u'1' && code <= u'9') {
        *letter = QChar(code);
        return true;
    }
    return false;
}

void typeLetter(PlayerView &view, Solving::ClueList list, QChar letter)
{
    // letterlength counts letters typed since the selection. In a five-letter word it reaches 5
    // after five keys, and a sixth letter is ignored.
    if (view.letterlength >= view.answerlength)
        return; // the word is full; typing never runs on into another word
    const auto cell = Solving::wordCell(view.playpick, list, view.currentletter);
    if (!cell)
        return;
    Globals::pletter(cell->x(), cell->y()) = Solving::storedLetter(letter, view.plettercase);
    ++view.letterlength;
    ++view.currentletter;
    view.drawgrid();
}

void eraseLetter(PlayerView &view, Solving::ClueList list)
{
    // Backspace goes no further back than where typing started at the selection.
    if (view.letterlength <= 0) {
        view.letterlength = 0;
        return;
    }
    // currentletter moves back first, so it points at the last typed cell, which is the one
    // emptied below.
    --view.letterlength;
    --view.currentletter;
    const qint64 word = view.playpick;
    if (word >= 0 && word <= Puzzle::kMaxPlayerWords)
        view.playwords[word].chop(1);
    if (const auto cell = Solving::wordCell(word, list, view.currentletter))
        Globals::pletter(cell->x(), cell->y()) = QString();
    const auto start = Solving::wordCell(word, list, 0);
    // The current clue number is read from the word's start cell. It is 0 when that cell is
    // outside the grid or the word is not placed.
    Globals::currentcluenum = start ? Globals::clnum(start->x(), start->y()) : 0;
    view.drawgrid();
}

} // namespace

QString Solving::clueListKey(int qtKey, const QString &text)
{
    switch (qtKey) {
    case Qt::Key_Backspace:
        return QString(QChar(kBackspaceKey));
    case Qt::Key_Up:
        return QString(QChar(kUpArrowKey));
    case Qt::Key_Down:
        return QString(QChar(kDownArrowKey));
    case Qt::Key_Left:
        // Fixed control codes for the remaining navigation keys; the list's handler receives them
        // but typeKey ignores them.
        return QString(QChar(28));
    case Qt::Key_Right:
        return QString(QChar(29));
    case Qt::Key_Home:
        return QString(QChar(1));
    case Qt::Key_End:
        return QString(QChar(4));
    case Qt::Key_PageUp:
        return QString(QChar(11));
    case Qt::Key_PageDown:
        return QString(QChar(12));
    case Qt::Key_Delete:
        return QString(QChar(127));
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return QString(); // moves the focus to the other list
    default:
        break;
    }
    // Text of several characters keeps only its first; a key with no text gives "", which typeKey
    // ignores.
    return text.left(1);
}

std::optional<QPoint> Solving::wordCell(qint64 word, ClueList list, qint64 offset)
{
    if (word < 1 || word > Globals::totalwords || word > Puzzle::kMaxWords)
        return std::nullopt;
    // Globals::list(word) is the word's answer, so its length bounds the offset.
    if (offset < 0 || offset >= Globals::list(word).size())
        return std::nullopt;
    qint64 column = Globals::listx(word);
    qint64 row = Globals::listy(word);
    // Offsets are below an answer's length, so neither sum can overflow.
    if (list == ClueList::Across)
        column += offset;
    else
        row += offset;
    if (!insideGrid(column, row))
        return std::nullopt;
    return QPoint(int(column), int(row));
}

QString Solving::storedLetter(QChar letter, qint64 letterCase)
{
    return QString(letterCase != 0 ? letter.toUpper() : letter.toLower());
}

Solving::KeyAction Solving::typeKey(PlayerView &view, ClueList list, const QString &key)
{
    // The flag is cleared before the key is checked, so even an empty or ignored key marks the
    // answers unsaved.
    Globals::gsavecrossword = false;
    if (key.isEmpty())
        return KeyAction::None;
    QChar letter;
    switch (key.front().unicode()) {
    case kBackspaceKey:
        eraseLetter(view, list);
        break;
    case kUpArrowKey:
        return KeyAction::SelectPrevious;
    case kDownArrowKey:
        return KeyAction::SelectNext;
    default:
        if (isLetterOrDigit(key, &letter))
            typeLetter(view, list, letter);
        break;
    }
    return KeyAction::None;
}

std::optional<qint64> Solving::arrowTarget(KeyAction action, qint64 selectedRow, qint64 rowCount)
{
    // With 5 rows, Up from row 3 gives 2, while Up from row 0 or from no selection keeps the
    // selection.
    if (action == KeyAction::SelectPrevious && selectedRow > 0 && selectedRow < rowCount)
        return selectedRow - 1;
    // Down from no selection (-1) gives 0, Down from row 4 of 5 keeps the selection, and an empty
    // list never moves.
    if (action == KeyAction::SelectNext && rowCount > 0) {
        if (selectedRow < 0)
            return 0;
        if (selectedRow < rowCount - 1)
            return selectedRow + 1;
    }
    return std::nullopt;
}
