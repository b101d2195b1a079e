#pragma once

#include <QString>
#include <QStringList>

class PlayerView;

namespace Solving {

// What one marking found. The puzzle's values are kept as they were when it was marked, so a
// report printed or mailed later still describes that puzzle, also after a peek, a tick of the
// clock or another puzzle opened since.
struct Score
{
    qint64 percent = 0;      // right words as a whole percentage of the placed words, 0 to 100
    qint64 correct = 0;      // placed words answered right
    qint64 incorrect = 0;    // placed words answered wrong (or not at all)
    QStringList reviewclues; // entries 0 to the word count; 1 to icnt hold the wrong words' texts
    qint64 icnt = 0;         // wrong words, the filled entries of reviewclues
    qint64 adjust = 0;       // percent lowered by 5 per cent of itself per peek, never below 0
    qint64 peeks = 0;        // peeks taken when the puzzle was marked
    qint64 totalwords = 0;   // placed words of the marked puzzle
    QString currentfile;     // file name of the marked puzzle ("" for a built one)
    QString gtime;           // the solve clock's text when it was marked
    QString title;           // the marked puzzle's title and instructions
    QString instructions;
};

// The player's word of placed word `word` as the grid holds it now: empty when its start cell
// is empty or its direction is neither Down (1) nor Across (2); otherwise the player's letters
// of its cells in order, an empty cell adding nothing (so a gap never matches the answer).
// Cells outside the 25 x 20 cell array count as empty. Words 1 to 200; throws
// OutOfBoundsException for any other number.
QString playerWord(qint64 word);

// Rebuilds the player's words 1 to 100 (every entry, whatever the word count) from the grid.
void checkPplaywords(PlayerView &view);

// The same words built through the clue index instead: each numbered Across word, then each
// numbered Down word, has the player's letters of its cells appended to its entry, which is not
// emptied first. Words past the 100th have no entry and are skipped.
void fillPlaywords(PlayerView &view);

// Empties every player's letter of the 25 x 20 cell array that differs from the solution letter;
// letters compare without regard to case.
void eraseWrongLetters();

// Right words of `total` as a whole percentage, 100 x correct / total in whole numbers,
// truncated: 29 of 50 gives 58, 1 of 3 gives 33. No words give 0; correct is taken within 0 to
// total.
qint64 percentage(qint64 correct, qint64 total);

// The percentage less 5 per cent of itself per peek, in whole numbers, truncated; never
// below 0.
qint64 adjustedScore(qint64 percent, qint64 peeks);

// What the review list shows for a wrong word: its clue, then its answer's length in brackets,
// "Golf peg (3)".
QString reviewText(qint64 word);

// Marks the loaded puzzle: stops the solve clock (its time stays as it is), rebuilds the
// player's words, erases the wrong letters and counts every placed word, those past the 100th
// from the grid as it stood before the erasure. Saves nothing, leaves the answers' saved state
// and the peek count alone, and does not redraw.
Score mark(PlayerView &view);

} // namespace Solving
