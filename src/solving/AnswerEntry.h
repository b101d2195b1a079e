#pragma once

#include <QPoint>
#include <QString>

#include <optional>

class PlayerView;

namespace Solving {

// The two clue lists; the value is the typing direction they store (PlayerView::playdir).
enum class ClueList : qint64 { Down = 1, Across = 2 };

// Key codes the clue lists' key handlers receive for keys that carry no text.
inline constexpr char16_t kBackspaceKey = 8;
inline constexpr char16_t kUpArrowKey = 30;
inline constexpr char16_t kDownArrowKey = 31;

// The one-character key a clue list hands to its key handler for a key press (qtKey a
// Qt::Key value, text what the press typed). Backspace, the arrows, Home, End, Page Up/Down
// and forward Delete get fixed control codes; other keys give the first character of their
// text. Keys that type nothing (Shift, F-keys, Tab) give "": they are not delivered.
QString clueListKey(int qtKey, const QString &text);

// The cell at offset `offset` of placed word `word` as typed from `list` (Across: the column
// grows, Down: the row grows), or nothing when the word is not a placed word, the offset lies
// outside its answer, or the cell lies outside the puzzle's grid. Damaged files can place a
// word partly outside the grid; such cells are never touched.
std::optional<QPoint> wordCell(qint64 word, ClueList list, qint64 offset);

// The form a typed letter or digit is stored in: upper case unless letterCase is 0.
QString storedLetter(QChar letter, qint64 letterCase);

// What the clue list itself still has to do after typeKey.
enum class KeyAction { None, SelectPrevious, SelectNext };

// One key typed into a clue list while view's current word is the one it selected. Marks
// the answers unsaved (every key does). A letter A-Z in either case or a digit 1-9 fills the
// next cell of the current word and redraws; Backspace empties the last cell typed since the
// selection and redraws; the Up and Down arrows ask the list to move its selection; any other
// key does nothing. Typing never goes past the end of the word or outside the grid.
// Throws OutOfBoundsException only when the view's state is damaged beyond those checks.
KeyAction typeKey(PlayerView &view, ClueList list, const QString &key);

// The row an arrow key selects in a list whose selected row is `selectedRow` (-1 none) of
// `rowCount` rows, or nothing when the selection stays.
std::optional<qint64> arrowTarget(KeyAction action, qint64 selectedRow, qint64 rowCount);

} // namespace Solving
