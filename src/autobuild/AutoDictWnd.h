#pragma once

#include "autobuild/SearchOptionsForm.h"
#include "grid/PictureBlock.h"

#include <QDialog>
#include <QStringList>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
namespace AutoBuild {
class DropArea;
class Illustration;
} // namespace AutoBuild

// "Dictionary Search Options": the options of a puzzle the program builds by itself (how many
// words, letters per word, suffix, prefix, dictionary language, background picture). Each
// opening is a new window; what outlives it (language, dictionary, picture) lives in Globals.
// It deletes itself when closed.
class AutoDictWnd final : public QDialog, public AutoBuild::SearchOptionsForm
{
    Q_OBJECT

public:
    // The open window, or a new one over parent (the main window).
    static AutoDictWnd *instance(QWidget *parent);
    static bool isOpen();

    // Runs the open events, then shows the window modal within its parent (returns at once; the
    // window's finished signal tells when it closes), or as a plain window.
    void showModal();
    void showModeless();

    // The controls, by their design names.
    QLineEdit *EFMaxWords() const { return m_EFMaxWords; }
    QPushButton *CreateBtn() const { return m_CreateBtn; }
    QPushButton *CancelButton() const { return m_CancelButton; }
    QPushButton *OpenCustomBtn() const { return m_OpenCustomBtn; }
    QLabel *StaticText1() const { return m_StaticText1; }
    QLabel *Label1() const { return m_Label1; }
    QComboBox *WordlenPopMenu() const { return m_WordlenPopMenu; }
    QLabel *Label2() const { return m_Label2; }
    QLabel *Label3() const { return m_Label3; }
    QWidget *Rectangle1() const { return m_Rectangle1; }
    AutoBuild::DropArea *Canvas1() const { return m_Canvas1; }
    QPushButton *LoadGraphicBtn() const { return m_LoadGraphicBtn; }
    QPushButton *PhotosBtn() const { return m_PhotosBtn; }
    QPushButton *RemoveBtn() const { return m_RemoveBtn; }
    QLabel *Label4() const { return m_Label4; }
    QComboBox *LanguagePopup() const { return m_LanguagePopup; }
    QLabel *SearchPatternLabel() const { return m_SearchPatternLabel; }
    QLineEdit *SuffixEF() const { return m_SuffixEF; }
    QLineEdit *PrefixEF() const { return m_PrefixEF; }
    AutoBuild::Illustration *Canvas2() const { return m_Canvas2; }

    // Window state besides the form's; each opening starts from these values.
    qint64 DictIn = 0;  // the language row in use, as shown; picking it again loads nothing
    qint64 loadpic = 0; // 1 while the Graphic button's next press removes the picture

    // What selection and creation read and write.
    QString maxWordsText() const override;
    void setMaxWordsText(const QString &text) override;
    QString wordLengthText() const override;
    QString suffixText() const override;
    QString prefixText() const override;
    void closeWindow() override;

    // Where the builds of every window take their random numbers; empty: the system's.
    static inline Grid::RandomSource random;

    // Whether this window built a puzzle before it closed.
    bool built() const { return m_built; }

    // Open events, in the order they run.
    void Canvas1_Open();
    void LanguagePopup_Open();
    void Event_Open();

    // Control events.
    void CreateBtn_Action();
    void CancelButton_Action();
    void OpenCustomBtn_Action();
    void LanguagePopup_Change();
    void LoadGraphicBtn_Action();
    void RemoveBtn_Action();
    void PhotosBtn_Action();
    // A file dropped on the picture area (the first of the dropped files).
    void Canvas1_DropObject(const QString &file);

    // The word database of Globals::PrintLanguage becomes the dictionary.
    void LoadWordDatabase();
    // Opens a word database file as Globals::mDBSQLite ("" opens none), then reads its rows.
    void SQLRead(const QString &file);
    // Every row of Globals::mDBSQLite as a line of Globals::tempwc.
    void SQLExtractData();

private:
    explicit AutoDictWnd(QWidget *parent);
    void Layout();
    void _CreateControls0();
    void createInputs();
    void createLabels();
    void createButtons();
    void createPictureControls();
    void setTabOrder();
    void runOpenEvents();
    // The fit question; 1 Proportional, 2 Cancel, 3 Stretch, 0 otherwise.
    qint64 askFit();

    QLineEdit *m_EFMaxWords = nullptr;
    QPushButton *m_CreateBtn = nullptr;
    QPushButton *m_CancelButton = nullptr;
    QPushButton *m_OpenCustomBtn = nullptr;
    QLabel *m_StaticText1 = nullptr;
    QLabel *m_Label1 = nullptr;
    QComboBox *m_WordlenPopMenu = nullptr;
    QLabel *m_Label2 = nullptr;
    QLabel *m_Label3 = nullptr;
    QWidget *m_Rectangle1 = nullptr;
    AutoBuild::DropArea *m_Canvas1 = nullptr;
    QPushButton *m_LoadGraphicBtn = nullptr;
    QPushButton *m_PhotosBtn = nullptr;
    QPushButton *m_RemoveBtn = nullptr;
    QLabel *m_Label4 = nullptr;
    QComboBox *m_LanguagePopup = nullptr;
    QLabel *m_SearchPatternLabel = nullptr;
    QLineEdit *m_SuffixEF = nullptr;
    QLineEdit *m_PrefixEF = nullptr;
    AutoBuild::Illustration *m_Canvas2 = nullptr;
    bool m_built = false;
};
