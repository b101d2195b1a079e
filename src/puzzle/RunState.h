#pragma once

#include "puzzle/PuzzleData.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

// Owned by the automatic builder; the model only holds the current ones.
class ADictionary;
class WordDatabase;

namespace Puzzle {

// The rest of the shared state: file state, clue index, play state, display, print options and
// the automatic builder's state. Start values are those given here.
struct RunState
{
    BoundedArray2<qint64, kMaxRows, kMaxColumns> shapegrid; // indexed (row, column)

    // File state. Folder and file names; "" means none.
    QString currentfile;             // shown in the window title; "" for a built puzzle
    QString currentdir;              // folder of the current file; where dialogs start
    QString savevolfile;             // the file an in-place Save overwrites
    bool gsavecrossword = false;     // true: nothing to save

    // Clue index, built by the clue numbering.
    qint64 ac = 0;                   // Across clues
    BoundedArray<qint64, kMaxClues> aq;  // printed number of the k-th Across clue
    BoundedArray<qint64, kMaxClues> acl; // its placed word
    qint64 dc = 0;
    BoundedArray<qint64, kMaxClues> dq;
    BoundedArray<qint64, kMaxClues> dcl;
    CellArray<qint64> clnum;         // clue number shown in a cell; 0 none
    BoundedArray<qint64, kMaxClues> clue; // the numbering's scratch list

    // Selection, peeks and score.
    qint64 currentcluenum = 0;       // printed number of the selected clue
    qint64 hints = 0;                // 0 none, 1 first letter, 2 vowels
    qint64 peeks = 0;
    QString gtime;                   // "m:ss", or "No Time Available"
    QString playername;

    // Display.
    QImage Buffpicture;              // the off-screen grid picture the grid canvas shows
    qint64 oldx = 0;                 // reference window size for the scale factors
    qint64 oldy = 0;
    double pscalex = 1.0;
    double pscaley = 1.0;
    qint64 splash = 0;

    // Print options, kept for the run.
    qint64 phints = 0;               // hint letters: 0 none, 1 first letters, 2 vowels
    qint64 blackouts = 0;            // 0 drop shadow, 1 blackouts, 2 plain grid
    bool printclues = false;
    bool printborder = false;
    QString ButtonPressed;           // "Cancel" after the print options were cancelled
    QString settings;                // printer page-setup string
    qint64 wordlisttype = 0;         // 1 standard clues
    qint64 cluecolumns = 0;
    double scalecrossx = 0.0;
    double scalecrossy = 0.0;
    bool printpuzzle = false;
    bool printsolution = false;

    // Print style settings nothing assigns: they keep these values.
    bool printpuzzcolour = false;
    QColor BorderColour = Qt::black;
    QColor HeaderColour = Qt::black;
    QColor InstructionColour = Qt::black;
    QColor WordlistColour = Qt::black;
    QColor WordlistHeadingColour = Qt::black;
    qint64 solution = 0;
    qint64 borderthickness = 0;
    QString titlefont;
    QString cluefont;
    qint64 cluesize = 0;
    QString puzzlefont;
    qint64 scaletofit = 0;
    bool printwordlist = false;
    QString downtitle;

    // Automatic building.
    std::shared_ptr<ADictionary> myDictionary;
    std::shared_ptr<WordDatabase> mDBSQLite;
    QStringList tempwc;              // "word : meaning" per database row
    qint64 MaxWords = 0;
    QString PrintLanguage;
    bool dictbuild = false;
    QString currentgdir;
    qint64 showprompt = 0;

    // Word placement.
    QString currword;
    QString currentclue;
    qint64 pdir = 0;                 // 1 down, 2 across
    qint64 check = 0;                // 1: the last fit test passed
    qint64 section = 0;              // why the last fit test refused
    qint64 startpos = 0;
    qint64 lettercase = 0;
    qint64 wordplacement = 0;
    QList<qint64> ranlist;
};

} // namespace Puzzle
