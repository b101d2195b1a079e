#pragma once

#include "puzzle/BoundedArray.h"
#include "puzzle/PuzzleData.h"

#include <QString>
#include <QStringList>

#include <functional>

class QObject;
class QWidget;

// What code below the main window may ask of it: its named solving state and the few display
// routines the readers, writers and other windows call. The main window (PlayerWnd) implements
// it; tests may stand in a small fake.
class PlayerView
{
public:
    virtual ~PlayerView() = default;

    // The single main window, created on first use.
    static PlayerView &get();
    // Filled in at start-up (and by tests); get() throws NilObjectException while it is empty.
    static inline std::function<PlayerView &()> accessor;

    // The solving state, in the window's order of declaration. "Not used" members are kept so
    // that every name exists; nothing reads them.
    qint64 pagebottom = 0;                        // not used
    QString Pagesetup;                            // not used
    double cursx = 0.0;                           // left edge of the cursor cell in the grid picture
    double cursy = 0.0;                           // top edge of the cursor cell
    QStringList acrossClues;                      // written only: the numbering appends Across clues
    QStringList DownClues = QStringList(101);     // written only: appended after 101 empty entries
    qint64 playdir = 0;                           // 1 Down, 2 Across
    qint64 answerlength = 0;                      // letters of the selected word
    qint64 letterlength = 0;                      // letters typed since the selection
    qint64 showsolution = 0;                      // 1 while the solution shows
    QObject *playertime = nullptr;                // not used
    bool starttimer = false;                      // the solve clock counts
    qint64 ptime = 0;                             // elapsed solve time, seconds
    qint64 plettercase = 0;                       // 1 upper case, 0 lower case
    bool oldpuzzle = false;                       // written only
    qint64 currentletter = 0;                     // offset of the next cell to type into
    Puzzle::BoundedArray<QString, Puzzle::kMaxPlayerWords> playwords; // the player's word per word
    bool SpeechActive = false;                    // not used
    QString cluestring;                           // not used
    qint64 myID = 0;                              // the resizing kit's handle for the window
    bool bIHaveBeenInited = false;                // registered with the resizing kit
    bool resized = false;                         // written only
    Puzzle::CellArray<qint64> playgrid;           // 1: a cell of the picture block
    qint64 playpick = 0;                          // selected placed word; 0 none
    qint64 oldplaypick = 0;                       // written only
    Puzzle::CellArray<qint64> pgridx;             // left edge of each cell as last drawn
    Puzzle::CellArray<qint64> pgridy;             // top edge of each cell as last drawn
    Puzzle::CellArray<qint64> pgrid;              // not used
    bool nographicselected = false;               // written only
    qint64 xbox = 0;                              // cell width as last drawn
    qint64 ybox = 0;                              // cell height as last drawn
    qint64 xspot = 0;                             // not used
    qint64 yspot = 0;                             // not used
    qint64 drow = 0;                              // Down row to select again on focus
    qint64 arow = 0;                              // Across row to select again on focus
    qint64 inn = 0;                               // not used
    bool initialised = false;                     // not used
    qint64 hmax = 0;                              // written only

    // Display routines.
    virtual void init() = 0;               // resets the puzzle display before a file is opened
    virtual void newfw() = 0;              // clears the puzzle display before a puzzle is built
    virtual void showclues() = 0;          // numbers the grid, fills both clue lists
    virtual void SetGraphicLocation() = 0; // marks the picture block in playgrid
    virtual void drawgrid() = 0;           // redraws the grid picture and invalidates Canvas1
    // The grid canvas repaints from the grid picture: at the next paint, or at once.
    virtual void invalidateCanvas(bool eraseBackground) = 0;
    virtual void refreshCanvas(bool eraseBackground) = 0;

    // The window as the parent of its boxes and dialogs, and its title.
    virtual QWidget *widget() = 0;
    virtual void setTitle(const QString &title) = 0;
    virtual QString title() const = 0;
};
