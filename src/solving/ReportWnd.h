#pragma once

#include "solving/Marking.h"

#include <QDialog>

#include <functional>

namespace Printing {
class Graphics;
struct ScoreSheet;
} // namespace Printing

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QUrl;
class SelectAllField;

// The score report window: it marks the puzzle as it opens and shows the score; the player
// types a name and prints the report, mails the result or just closes. Not modal, so typing
// goes on in the main window while it is open; the shown score does not change.
//
// One window is open at a time. A closed window is not deleted: its score (the Solving::Score
// it derives from) and its report type stay readable until the next Mark makes a new window,
// and, when one of its buttons' actions still runs then, until that action ends.
class ReportWnd final : public QDialog, public Solving::Score
{
    Q_OBJECT

public:
    // The open window; otherwise a new one over parent, which marks the puzzle as it is made.
    static ReportWnd *instance(QWidget *parent);
    static bool isOpen();
    // The window of the last marking, open or closed; null before the first.
    static ReportWnd *latest();

    // Hands a link to the system (the result e-mail); tests stand in their own.
    static inline std::function<void(const QUrl &)> openUrl;

    // Score properties of the window's own; the rest come from Solving::Score.
    qint64 pagebottom = 0; // lowest position of the printed review list
    qint64 reporttype = 0; // set by Print: 1 the score page only, 2 with the wrong words' clues

    const Solving::Score &score() const { return *this; }

    // Controls.
    QLabel *StaticText5() const { return m_StaticText5; }
    QLabel *StaticText1() const { return m_StaticText1; }
    SelectAllField *NameEF() const { return m_NameEF; }
    QLabel *StaticText2() const { return m_StaticText2; }
    QLabel *StaticText3() const { return m_StaticText3; }
    QPushButton *PrintBtn() const { return m_PrintBtn; }
    QPushButton *CancelBtn() const { return m_CancelBtn; }
    QLabel *StaticText4() const { return m_StaticText4; }
    QLineEdit *CorrectEF() const { return m_CorrectEF; }
    QLineEdit *IncorrectEF() const { return m_IncorrectEF; }
    QLineEdit *PercentageEF() const { return m_PercentageEF; }
    QGroupBox *GroupBox1() const { return m_GroupBox1; }
    QRadioButton *ReportCBox() const { return m_ReportCBox; }
    QRadioButton *ReportCluesCBox() const { return m_ReportCluesCBox; }
    QLabel *Label1() const { return m_Label1; }
    QLineEdit *PeekEF() const { return m_PeekEF; }
    QLabel *Label2() const { return m_Label2; }
    QLineEdit *AdjustedEF() const { return m_AdjustedEF; }
    QPushButton *EmailBtn() const { return m_EmailBtn; }
    QLabel *StaticText6() const { return m_StaticText6; }

    void PrintBtn_Action();
    void CancelBtn_Action();
    void EmailBtn_Action();

    // The score report printout, from this window's score and report type; the window may be
    // closed by then.
    void Printreport();
    // The review list of the wrong words' clues, drawn on g below the score page.
    void PrintReportClues(Printing::Graphics &g);

protected:
    void showEvent(QShowEvent *event) override;
    void done(int result) override;
    void closeEvent(QCloseEvent *event) override;

private:
    explicit ReportWnd(QWidget *parent);
    void Layout();
    void _CreateControls0();
    void createResultFields();
    void createButtons();
    void orderTabs();
    // Marks the puzzle and fills the result fields; runs once, when the window is made.
    void Event_Open();
    Printing::ScoreSheet scoreSheet() const;
    void runAction(void (ReportWnd::*action)());
    void retire();

    QLabel *m_StaticText5 = nullptr;
    QLabel *m_StaticText1 = nullptr;
    SelectAllField *m_NameEF = nullptr;
    QLabel *m_StaticText2 = nullptr;
    QLabel *m_StaticText3 = nullptr;
    QPushButton *m_PrintBtn = nullptr;
    QPushButton *m_CancelBtn = nullptr;
    QLabel *m_StaticText4 = nullptr;
    QLineEdit *m_CorrectEF = nullptr;
    QLineEdit *m_IncorrectEF = nullptr;
    QLineEdit *m_PercentageEF = nullptr;
    QGroupBox *m_GroupBox1 = nullptr;
    QRadioButton *m_ReportCBox = nullptr;
    QRadioButton *m_ReportCluesCBox = nullptr;
    QLabel *m_Label1 = nullptr;
    QLineEdit *m_PeekEF = nullptr;
    QLabel *m_Label2 = nullptr;
    QLineEdit *m_AdjustedEF = nullptr;
    QPushButton *m_EmailBtn = nullptr;
    QLabel *m_StaticText6 = nullptr;
    bool m_open = true;
    bool m_placed = false;
    bool m_retired = false;
    int m_running = 0;
};
