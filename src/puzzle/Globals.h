#pragma once

#include "puzzle/PuzzleData.h"
#include "puzzle/SessionData.h"

// The one shared model every window, reader, writer, renderer and generator works on. Each
// variable is reached by its own name (Globals::xzone); it lives in one of the two structures
// below, so a whole puzzle can be staged, compared and replaced at once.
namespace Globals {

inline Puzzle::PuzzleData puzzle;   // what the loaded puzzle file carries
inline Puzzle::SessionData session; // everything else

// Sets every variable to its start value (program start; tests between cases).
void initialise();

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

inline Puzzle::BoundedArray2<qint64, Puzzle::kMaxRows, Puzzle::kMaxColumns> &shapegrid = session.shapegrid;
inline QString &currentfile = session.currentfile;
inline QString &currentdir = session.currentdir;
inline QString &savevolfile = session.savevolfile;
inline bool &gsavecrossword = session.gsavecrossword;
inline qint64 &ac = session.ac;
inline Puzzle::BoundedArray<qint64, Puzzle::kMaxClues> &aq = session.aq;
inline Puzzle::BoundedArray<qint64, Puzzle::kMaxClues> &acl = session.acl;
inline qint64 &dc = session.dc;
inline Puzzle::BoundedArray<qint64, Puzzle::kMaxClues> &dq = session.dq;
inline Puzzle::BoundedArray<qint64, Puzzle::kMaxClues> &dcl = session.dcl;
inline Puzzle::CellArray<qint64> &clnum = session.clnum;
inline Puzzle::BoundedArray<qint64, Puzzle::kMaxClues> &clue = session.clue;
inline qint64 &currentcluenum = session.currentcluenum;
inline qint64 &hints = session.hints;
inline qint64 &peeks = session.peeks;
inline QString &gtime = session.gtime;
inline QString &playername = session.playername;
inline QImage &Buffpicture = session.Buffpicture;
inline qint64 &oldx = session.oldx;
inline qint64 &oldy = session.oldy;
inline double &pscalex = session.pscalex;
inline double &pscaley = session.pscaley;
inline qint64 &splash = session.splash;
inline qint64 &phints = session.phints;
inline qint64 &blackouts = session.blackouts;
inline bool &printclues = session.printclues;
inline bool &printborder = session.printborder;
inline QString &ButtonPressed = session.ButtonPressed;
inline QString &settings = session.settings;
inline qint64 &wordlisttype = session.wordlisttype;
inline qint64 &cluecolumns = session.cluecolumns;
inline double &scalecrossx = session.scalecrossx;
inline double &scalecrossy = session.scalecrossy;
inline bool &printpuzzle = session.printpuzzle;
inline bool &printsolution = session.printsolution;
inline bool &printpuzzcolour = session.printpuzzcolour;
inline QColor &BorderColour = session.BorderColour;
inline QColor &HeaderColour = session.HeaderColour;
inline QColor &InstructionColour = session.InstructionColour;
inline QColor &WordlistColour = session.WordlistColour;
inline QColor &WordlistHeadingColour = session.WordlistHeadingColour;
inline qint64 &solution = session.solution;
inline qint64 &borderthickness = session.borderthickness;
inline QString &titlefont = session.titlefont;
inline QString &cluefont = session.cluefont;
inline qint64 &cluesize = session.cluesize;
inline QString &puzzlefont = session.puzzlefont;
inline qint64 &scaletofit = session.scaletofit;
inline bool &printwordlist = session.printwordlist;
inline QString &downtitle = session.downtitle;
inline std::shared_ptr<ADictionary> &myDictionary = session.myDictionary;
inline std::shared_ptr<WordDatabase> &mDBSQLite = session.mDBSQLite;
inline QStringList &tempwc = session.tempwc;
inline qint64 &MaxWords = session.MaxWords;
inline QString &PrintLanguage = session.PrintLanguage;
inline bool &dictbuild = session.dictbuild;
inline QString &currentgdir = session.currentgdir;
inline qint64 &showprompt = session.showprompt;
inline QString &currword = session.currword;
inline QString &currentclue = session.currentclue;
inline qint64 &pdir = session.pdir;
inline qint64 &check = session.check;
inline qint64 &section = session.section;
inline qint64 &startpos = session.startpos;
inline qint64 &lettercase = session.lettercase;
inline qint64 &wordplacement = session.wordplacement;
inline QList<qint64> &ranlist = session.ranlist;

} // namespace Globals
