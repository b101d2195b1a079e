#pragma once

#include "puzzle/PlayerView.h"

#include <QMainWindow>
#include <QPointer>

#include <functional>
#include <vector>

class Canvas;
class ClueListBox;
class ContentArea;
class QAction;
class QLabel;
class QMimeData;
class QPainter;
class QPrinter;
class QPushButton;
class QTimer;
class RoundRectangle;
class Toolbar2;
namespace Printing {
class Graphics;
class Page;
class Printer;
} // namespace Printing
namespace Solving {
enum class ClueList : qint64;
enum class PeekKind : qint64;
} // namespace Solving

// The main window: the one document window of the program, alive for the whole run. Its
// members are split by concern: PlayerWnd.cpp builds it, PlayerWndEvents.cpp holds its window
// events, PlayerWndMenus.cpp its menus, PlayerWndMenuCommands.cpp the menu commands,
// PlayerWndFiles.cpp opening, dropping, saving and quitting, PlayerWndGrid.cpp the grid display,
// PlayerWndSelection.cpp the clue selection, PlayerWndGeometry.cpp the geometry file.
class PlayerWnd : public QMainWindow, public PlayerView
{
    Q_OBJECT

public:
    // The single main window, created on first use.
    static PlayerWnd &get();
    static bool exists();
    // Deletes the window (end of the run; tests between cases).
    static void release();

    // The main screen's available area; tests stand in a screen of their own.
    static inline std::function<QRect()> availableArea;
    static QRect screenArea();

    ~PlayerWnd() override;

    // Controls.
    RoundRectangle *RoundRectangle1() const { return m_RoundRectangle1; }
    QLabel *DownST() const { return m_DownST; }
    QLabel *AcrossST() const { return m_AcrossST; }
    ClueListBox *AcrossLBox() const { return m_AcrossLBox; }
    ClueListBox *DownLBox() const { return m_DownLBox; }
    QLabel *Label1() const { return m_Label1; }
    QTimer *Timer1() const { return m_Timer1; }
    QTimer *Timer2() const { return m_Timer2; }
    Toolbar2 *Toolbar21() const { return m_Toolbar21; }
    QLabel *StaticText2() const { return m_StaticText2; }
    QPushButton *PushButton1() const { return m_PushButton1; }
    QTimer *Timer3() const { return m_Timer3; }
    QLabel *HintcntLabel() const { return m_HintcntLabel; }
    QLabel *Hintcnt1() const { return m_Hintcnt1; }
    QPushButton *PushButton2() const { return m_PushButton2; }
    QPushButton *PushButton3() const { return m_PushButton3; }
    QLabel *CurrentClueEF() const { return m_CurrentClueEF; }
    QPushButton *ShowAnswersBtn() const { return m_ShowAnswersBtn; }
    Canvas *Canvas2() const { return m_Canvas2; }
    Canvas *Canvas1() const { return m_Canvas1; }

    // Menu items, by their names in the menu bar.
    QAction *FileMenu() const;
    QAction *FileOpen() const;
    QAction *FileSave() const;
    QAction *FileSaveAs() const;
    QAction *UntitledMenu2() const;
    QAction *FilePageSetUp() const;
    QAction *FilePrint() const;
    QAction *UntitledItem1() const;
    QAction *FileQuit() const;
    QAction *EditMenu() const;
    QAction *EditCut() const;
    QAction *EditCopy() const;
    QAction *EditPaste() const;
    QAction *UntitledSeparator() const;
    QAction *EditSelectAll() const;
    QAction *OptionsMenu() const;
    QAction *OptionsShowFirstLetter() const;
    QAction *OptionsShowVowels() const;
    QAction *UntitledMenu0() const;
    QAction *OptionsLettercase() const;
    QAction *LettercaseUppercase() const;
    QAction *LettercaseLowercase() const;
    QAction *OptionsSpeakClues() const;
    QAction *SpeakCluesOff() const;
    QAction *SpeakCluesOn() const;
    QAction *HelpMenu() const;
    QAction *HelpPuzzleDownloads(qint64 index) const;
    QAction *HelpWebSite() const;
    QAction *HelpCrosswordQuorlin() const;
    QAction *UntitledSeparator0() const;
    QAction *UntitledSeparator1() const;
    QAction *AppleAbout() const;

    // Window events.
    void Event_Open();
    void Event_Paint();
    void Event_Resizing();
    void Event_Resized();
    void Event_Activate();
    void Event_EnableMenuItems();
    void Event_Close();
    // Returns true to keep the window open.
    bool Event_CancelClose();

    // Control events.
    void AcrossST_Open();
    void Label1_Open();
    void Canvas1_Open();
    void Canvas2_Open();
    void Canvas1_Paint(QPainter &g);
    void Canvas2_Paint(QPainter &g);
    void Canvas1_Activate();
    void Canvas2_Activate();
    void Timer1_Action();
    void Timer2_Action();
    void Timer3_Action();
    void PushButton1_Action();
    void PushButton2_Action();
    void PushButton3_Action();
    void ShowAnswersBtn_Action();
    void Toolbar21_Action(QAction *item);
    void AcrossLBox_Change();
    void DownLBox_Change();

    // Menu handlers: true ends the command.
    bool _FileOpen_Action();
    bool _FileSave_Action();
    bool _FileSaveAs_Action();
    bool _FilePageSetUp_Action();
    bool _FilePrint_Action();
    bool _FileQuit_Action();
    bool _OptionsShowAnswers_Action();
    bool _OptionsShowFirstLetter_Action();
    bool _OptionsShowVowels_Action();
    bool _OptionsLettercase_Action();
    bool _OptionsSpeakClues_Action();
    bool _LettercaseUppercase_Action();
    bool _LettercaseLowercase_Action();
    bool _SpeakCluesOff_Action();
    bool _SpeakCluesOn_Action();
    bool _HelpPuzzleDownloads_Action(qint64 index);
    bool _HelpWebSite_Action();
    bool _HelpCrosswordQuorlin_Action();
    bool _AppleAbout_Action();

    // The Open command: the open dialog, then the file read by LoadFW1 when it is a progress
    // file (".qlptext"), else here. True when a puzzle was loaded; a cancelled dialog or a
    // refused file changes nothing.
    bool LoadFW();
    bool LoadFW1(const QString &file);

    // A file dropped on the window or on the grid frame opens without asking; other drops are
    // refused with a message of each handler's own.
    void Event_DropObject(const QMimeData &item);
    void Canvas2_DropObject(const QMimeData &item);

    // What ends the run; tests stand in their own.
    static inline std::function<void()> requestQuit;

    // Binds the menu handlers to their item names, once, while the window is built.
    void AddMenuHandlers();
    // The item names with a bound handler, in binding order.
    QStringList boundMenuNames() const;
    // Runs the handler bound to name; false when none is bound or the handler says so.
    bool runMenuHandler(const QString &name);
    // Settles every item's enabled state: auto-enabled items with a handler (and the editing
    // commands while a text field has the focus), then Event_EnableMenuItems.
    void updateMenuItems();

    // The grid display.
    void drawgrid() override;
    void drawgrid1();
    void pcluenum();
    void showclues() override;
    void init() override;
    void SetGraphicLocation() override;
    void newfw() override;

    // The player's words of the placed words, from the grid (marking rebuilds them so); the
    // older rebuild through the clue index, which no command uses.
    void checkPplaywords();
    void FillPlaywords();

    // The window geometry file: read back at start-up.
    void initwindow();

    // Printing the puzzle: PrintGPage runs the crossword printout through the print dialog
    // (nothing happens when it is cancelled); the others forward to the printing cores.
    void PrintGPage();
    void drawpgrid(Printing::Graphics &g, qint64 x, qint64 y);
    virtual void Drawcrossword(Printing::Graphics &g, qint64 x, qint64 y);
    void printcrossclues21(Printing::Page &page, Printing::Printer &printer);
    void WordlistPuzzle1(Printing::Page &page, Printing::Printer &printer);
    // The frame and heading of a continuation page of the score report's review list.
    void Printborder2(Printing::Graphics &g, qint64 page);

    // PlayerView.
    void invalidateCanvas(bool eraseBackground) override;
    void refreshCanvas(bool eraseBackground) override;
    QWidget *widget() override { return this; }
    void setTitle(const QString &title) override;
    QString title() const override;

    // Whether the window paints in dark mode: its palette is a dark one.
    bool isDarkMode() const;
    // The grid redraw of the window events: drawgrid with a puzzle, else drawgrid1.
    void redrawGrid();

    // The picture block's random source (tests fix it).
    std::function<double()> randomSource;

    // Solving: typing into the clue lists and their focus, rows and double-click
    // (PlayerWndTyping.cpp, PlayerWndClueLists.cpp), the solve clock (PlayerWndClock.cpp), peeks
    // and reveals (PlayerWndPeeks.cpp), the toolbar's commands (PlayerWndToolbar.cpp).
    // Key handlers take the key as one character (Backspace 8, Up 30, Down 31) and return
    // whether they handled it.
    bool AcrossLBox_KeyDown(const QString &key);
    bool DownLBox_KeyDown(const QString &key);
    void AcrossLBox_DoubleClick();
    void DownLBox_DoubleClick();
    // Fill the background of one cell of a row; false: the list still draws the rest.
    bool AcrossLBox_CellBackgroundPaint(QPainter &g, const QRect &cell, qint64 row, qint64 column);
    bool DownLBox_CellBackgroundPaint(QPainter &g, const QRect &cell, qint64 row, qint64 column);
    void AcrossLBox_LostFocus();
    void DownLBox_LostFocus();
    void AcrossLBox_GotFocus();
    void DownLBox_GotFocus();
    // The toolbar's confirmation: "&Ok" and "Cancel"; true unless the user chose "&Ok".
    bool AreYouSure(const QString &message, const QString &explanation);

protected:
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    PlayerWnd();

    void Layout();
    void _CreateControls0();
    void createPanelControls();
    void createTopStrip();
    void createHiddenButtons();
    void createCanvases();
    void createTimers();
    QLabel *newLabel(QWidget *parent, const char *name, const QRect &design, const QString &text,
                     Qt::Alignment alignment);
    void place(QWidget *control, const QRect &design);
    QAction *menuItem(const char *name) const;

    // Grid helpers (PlayerWndGrid.cpp).
    void reportAfterRedraw(std::exception_ptr failure, bool selectClueFirst);
    void setLabelFonts(double pixelSize);
    // Opening and dropping (PlayerWndFiles.cpp).
    bool openByCommand(const QString &path, bool progressFile);
    void dropped(const QMimeData &item, bool onWindow);
    void acceptFileDrops(Canvas *canvas);
    // Clue selection (PlayerWndSelection.cpp).
    void selectionChanged(ClueListBox *list, bool across);

    ContentArea *m_content = nullptr;
    RoundRectangle *m_RoundRectangle1 = nullptr;
    QLabel *m_DownST = nullptr;
    QLabel *m_AcrossST = nullptr;
    ClueListBox *m_AcrossLBox = nullptr;
    ClueListBox *m_DownLBox = nullptr;
    QLabel *m_Label1 = nullptr;
    QTimer *m_Timer1 = nullptr;
    QTimer *m_Timer2 = nullptr;
    Toolbar2 *m_Toolbar21 = nullptr;
    QLabel *m_StaticText2 = nullptr;
    QPushButton *m_PushButton1 = nullptr;
    QTimer *m_Timer3 = nullptr;
    QLabel *m_HintcntLabel = nullptr;
    QLabel *m_Hintcnt1 = nullptr;
    QPushButton *m_PushButton2 = nullptr;
    QPushButton *m_PushButton3 = nullptr;
    QLabel *m_CurrentClueEF = nullptr;
    QPushButton *m_ShowAnswersBtn = nullptr;
    Canvas *m_Canvas2 = nullptr;
    Canvas *m_Canvas1 = nullptr;

    struct MenuBinding
    {
        QString name;
        std::function<bool(QAction *)> handler;
    };
    std::vector<MenuBinding> m_menuHandlers;

    // The appearance the grid picture was last drawn in, so a paint in the other one redraws it.
    bool m_drawnDark = false;
    bool m_redrawPending = false;
    bool m_drawing = false;
    bool m_redrawAgain = false;
    // The text of the last drawing failure reported, so a failure that repeats on every
    // activation is not shown again and again.
    QString m_lastReport;

    static QPointer<PlayerWnd> s_window;

    // Solving.
    void bindClueListHandlers();
    void unbindClueListHandlers();
    void clueListKeyDown(ClueListBox *list, Solving::ClueList which, const QString &key);
    void showClueText(Solving::ClueList which, const ClueListBox *list);
    void lostFocus(ClueListBox *list, qint64 &remembered);
    void gotFocus(ClueListBox *list, qint64 remembered);
    void peekCommand(Solving::PeekKind kind);
    void solutionRevealConfirmed();
    void startReveal();
    void showPeekCount();
    bool puzzleLoadedForTool();
    void NewXW_Action();
    void OpenTool_Action();
    void SaveTool_Action();
    void MarkTool_Action();
    void TimerOnTool_Action();
    void TimerOffTool_Action();
    void ClearAllTool_Action();
    void ClearWordTool_Action();
    void PrintTool_Action();
    void RemoveGraphicTool_Action();
};

namespace Globals {
// Writes the window geometry file "QLP7Win" in the user's config folder: the main window's
// width, height, top and left. Nothing is written, and nothing said, when that fails.
void SaveWin();
} // namespace Globals
