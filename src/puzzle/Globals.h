/*
 * Publishes each field of the loaded puzzle and of the run state under a global name of its own,
 * as an inline reference bound to the member of the same name in puzzle or state. Because the
 * names are references, not copies, assigning a whole PuzzleData or RunState to puzzle or state
 * changes what every name reads, and no name can be pointed elsewhere. puzzle and state are
 * defined before the names bound to them.
 */
#pragma once

#include "puzzle/PuzzleData.h"
#include "puzzle/RunState.h"

// The one shared model every window, reader, writer, renderer and generator works on. Each
// variable is reached by its own name (Globals::xzone); it lives in one of the two structures
// below, so a whole puzzle can be staged, compared and replaced at once.
namespace Globals {

inline Puzzle::PuzzleData puzzle;   // what the loaded puzzle file carries
inline Puzzle::RunState state; // everything else

// Sets every variable to its start value (program start; tests between cases).
void initialise();

// Aliases of PuzzleData members; assigning another PuzzleData to puzzle replaces all their values
// at once.
inline qint64 &xzone = puzzle.xzone;
inline qint64 &yzone = puzzle.yzone;
inline Puzzle::CellArray<QString> &letter = puzzle.letter;
inline Puzzle::CellArray<QString> &pletter = puzzle.pletter;
inline Puzzle::CellArray<qint64> &grid = puzzle.grid;
inline qint64 &applyshape = puzzle.applyshape;
inline qint64 &totalwords = puzzle.totalwords;
inline Puzzle::WordArray<QString> &list = puzzle.list;
inline Puzzle::WordArray<qint64> &listd = puzzle.listd;
inline Puzzle::WordArray<qint64> &listx = puzzle.listx;
inline Puzzle::WordArray<qint64> &listy = puzzle.listy;
inline Puzzle::WordArray<QString> &clist = puzzle.clist;
inline qint64 &wcnt = puzzle.wcnt;
inline Puzzle::WordArray<QString> &words = puzzle.words;
inline Puzzle::WordArray<QString> &clues = puzzle.clues;
inline qint64 &ucnt = puzzle.ucnt;
inline Puzzle::WordArray<QString> &ulist = puzzle.ulist;
inline QString &author = puzzle.author;
inline QString &Puzzletitle = puzzle.Puzzletitle;
inline QString &instructions = puzzle.instructions;
inline QString &Playerpassword = puzzle.Playerpassword;
inline qint64 &worksheet = puzzle.worksheet;
inline qint64 &direction = puzzle.direction;
inline QImage &Clipart = puzzle.Clipart;
inline qint64 &newbmp = puzzle.newbmp;
inline bool &stretch = puzzle.stretch;
inline qint64 &gposition = puzzle.gposition;

// Aliases of RunState members; shapegrid's first index runs to kMaxRows and its second to
// kMaxColumns, so an index past either throws OutOfBoundsException.
inline Puzzle::BoundedArray2<qint64, Puzzle::kMaxRows, Puzzle::kMaxColumns> &shapegrid = state.shapegrid;
inline QString &currentfile = state.currentfile;
inline QString &currentdir = state.currentdir;
inline QString &savevolfile = state.savevolfile;
inline bool &gsavecrossword = state.gsavecrossword;
inline qint64 &ac = state.ac;
inline Puzzle::BoundedArray<qint64, Puzzle::kMaxClues> &aq = state.aq;
inline Puzzle::BoundedArray<qint64, Puzzle::kMaxClues> &acl = state.acl;
inline qint64 &dc = state.dc;
inline Puzzle::BoundedArray<qint64, Puzzle::kMaxClues> &dq = state.dq;
inline Puzzle::BoundedArray<qint64, Puzzle::kMaxClues> &dcl = state.dcl;
inline Puzzle::CellArray<qint64> &clnum = state.clnum;
inline Puzzle::BoundedArray<qint64, Puzzle::kMaxClues> &clue = state.clue;
inline qint64 &currentcluenum = state.currentcluenum;
inline qint64 &hints = state.hints;
inline qint64 &peeks = state.peeks;
inline QString &gtime = state.gtime;
inline QString &playername = state.playername;
inline QImage &Buffpicture = state.Buffpicture;
inline qint64 &oldx = state.oldx;
inline qint64 &oldy = state.oldy;
inline double &pscalex = state.pscalex;
inline double &pscaley = state.pscaley;
inline qint64 &splash = state.splash;
inline qint64 &phints = state.phints;
inline qint64 &blackouts = state.blackouts;
inline bool &printclues = state.printclues;
// When set, printborder2 draws the review page's frame, and drawReviewList breaks review pages at
// the frame's bottom instead of the sheet's.
inline bool &printborder = state.printborder;
inline QString &ButtonPressed = state.ButtonPressed;
// The page setup kept for the run: while it is empty, printScoreReport opens the page-setup dialog
// and stores a confirmed setup here; a string readPageSetup rejects leaves the printer's layout as
// it was.
inline QString &settings = state.settings;
inline qint64 &wordlisttype = state.wordlisttype;
inline qint64 &cluecolumns = state.cluecolumns;
inline double &scalecrossx = state.scalecrossx;
inline double &scalecrossy = state.scalecrossy;
inline bool &printpuzzle = state.printpuzzle;
inline bool &printsolution = state.printsolution;
// When false, the review page's frame, headings and word-list colour all print black instead of
// the configured colours.
inline bool &printpuzzcolour = state.printpuzzcolour;
// Colours of a review page's frame, title, instructions and the entries that follow, used only
// while printpuzzcolour is set.
inline QColor &BorderColour = state.BorderColour;
inline QColor &HeaderColour = state.HeaderColour;
inline QColor &InstructionColour = state.InstructionColour;
inline QColor &WordlistColour = state.WordlistColour;
inline QColor &WordlistHeadingColour = state.WordlistHeadingColour;
// Any nonzero value keeps the review page's title and instructions black, even with
// printpuzzcolour set.
inline qint64 &solution = state.solution;
// From 0 to 3, the frame is drawn with a pen of this value plus one, so 0 gives 1 and 3 gives 4;
// any other value leaves the pen as it was.
inline qint64 &borderthickness = state.borderthickness;
// Font of a review page's title, which shrinks from 32 to 12 points before it is cut.
inline QString &titlefont = state.titlefont;
inline QString &cluefont = state.cluefont;
inline qint64 &cluesize = state.cluesize;
inline QString &puzzlefont = state.puzzlefont;
inline qint64 &scaletofit = state.scaletofit;
inline bool &printwordlist = state.printwordlist;
inline QString &downtitle = state.downtitle;
inline std::shared_ptr<ADictionary> &myDictionary = state.myDictionary;
inline std::shared_ptr<WordDatabase> &mDBSQLite = state.mDBSQLite;
inline QStringList &tempwc = state.tempwc;
inline qint64 &MaxWords = state.MaxWords;
inline QString &PrintLanguage = state.PrintLanguage;
inline bool &dictbuild = state.dictbuild;
inline QString &currentgdir = state.currentgdir;
inline qint64 &showprompt = state.showprompt;
inline QString &currword = state.currword;
inline QString &currentclue = state.currentclue;
inline qint64 &pdir = state.pdir;
inline qint64 &check = state.check;
inline qint64 &section = state.section;
inline qint64 &startpos = state.startpos;
inline qint64 &lettercase = state.lettercase;
inline qint64 &wordplacement = state.wordplacement;
inline QList<qint64> &ranlist = state.ranlist;

} // namespace Globals
