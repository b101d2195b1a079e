#include "autobuild/AutoDictWnd.h"

#include "autobuild/BuildCursor.h"
#include "autobuild/PictureArea.h"
#include "autobuild/WordDatabase.h"
#include "autobuild/WordDatabaseLoad.h"
#include "autobuild/WordLanguages.h"
#include "puzzle/Globals.h"
#include "texts/App.h"
#include "texts/Dialogs.h"
#include "texts/Failures.h"
#include "texts/MessageBoxes.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

using namespace Qt::StringLiterals;

namespace {

// The platform's plain box: one text and its own OK button.
void plainBox(const QString &text)
{
    MessageSpec spec;
    spec.kind = MessageSpec::Kind::Plain;
    spec.text = text;
    spec.buttons = {u"OK"_s};
    Dialogs::current().ask(spec);
}

// The row the open event shows for a stored code; -1 for a code of no row (Chinese included).
int openRowOfCode(const QString &code)
{
    const QString upper = code.toUpper();
    if (upper == u"DEFAULT"_s)
        return 0;
    const auto &languages = Autobuild::wordLanguages();
    for (int row = 1; row < int(languages.size()); ++row) {
        if (row != Autobuild::kChineseRow &&
            upper == QString::fromUtf16(languages[std::size_t(row)].code).toUpper())
            return row;
    }
    return -1;
}

} // namespace

void AutoDictWnd::showModal()
{
    runOpenEvents();
    setWindowModality(Qt::WindowModal);
    open();
}

void AutoDictWnd::showModeless()
{
    runOpenEvents();
    show();
}

// The controls' open events first, then the window's; all before the window shows, so a box
// they raise comes before it.
void AutoDictWnd::runOpenEvents()
{
    Canvas1_Open();
    LanguagePopup_Open();
    Event_Open();
}

void AutoDictWnd::Canvas1_Open()
{
    m_Canvas1->acceptPictureDrops();
}

void AutoDictWnd::LanguagePopup_Open()
{
    try {
        int row = openRowOfCode(Globals::PrintLanguage);
        if (row < 0) {
            Globals::PrintLanguage = u"Default"_s;
            row = 0;
        }
        {
            const QSignalBlocker quiet(m_LanguagePopup);
            m_LanguagePopup->setCurrentIndex(row);
        }
        // The row shown is the language in use: picking it again loads nothing, any other
        // row loads its language.
        DictIn = row;
        Globals::MaxWords = 30;
        m_EFMaxWords->setText(u"30"_s);
        AutoBuild::waitCursor();
        if (!Globals::dictbuild) {
            // Once per run, whether this load succeeds or not.
            Globals::dictbuild = true;
            LoadWordDatabase();
        }
        AutoBuild::arrowCursor();
    } catch (const NilObjectException &) {
        AutoBuild::arrowCursor();
        Globals::MessageOk(App::kDictionaryError(), App::kDictionaryError2(), QString());
    } catch (const OutOfBoundsException &) {
        AutoBuild::arrowCursor();
        Globals::MessageOk(App::kDictionaryError(), App::kDictionaryError2(), QString());
    }
}

void AutoDictWnd::Event_Open()
{
    const auto report = [] {
        AutoBuild::arrowCursor();
        Globals::MessageOkCancel(u"File Loading Error"_s,
                                 u"Problem loading dictionary. Please locate the file 'Default "
                                 "Dictionary.txt' in the application folder.(27)"_s,
                                 QString());
    };
    try {
        Globals::MaxWords = 30;
        m_EFMaxWords->setText(u"30"_s);
        m_PhotosBtn->setVisible(false);
    } catch (const NilObjectException &) {
        report();
    } catch (const OutOfBoundsException &) {
        report();
    }
}

void AutoDictWnd::LanguagePopup_Change()
{
    int row = m_LanguagePopup->currentIndex();
    if (row == DictIn) {
        AutoBuild::arrowCursor();
        return;
    }
    if (row == Autobuild::kChineseRow) {
        // No Chinese database: English stands in, and the pop-up says so at once.
        row = 0;
        const QSignalBlocker quiet(m_LanguagePopup);
        m_LanguagePopup->setCurrentIndex(0);
        m_LanguagePopup->repaint();
    }
    // The row and the code follow the dictionary in use: a language that does not load leaves
    // the pop-up on the one still in use, and picking it again tries it again.
    const QString code = Autobuild::languageCodeOfRow(row);
    if (Autobuild::loadWordDatabase(code) == Autobuild::LoadResult::Loaded) {
        DictIn = row; // the row shown, so that Chinese picked again loads English again
        Globals::PrintLanguage = code;
    } else {
        const QSignalBlocker quiet(m_LanguagePopup);
        m_LanguagePopup->setCurrentIndex(int(DictIn));
    }
    AutoBuild::arrowCursor();
}

void AutoDictWnd::LoadWordDatabase()
{
    // A missing or unreadable database says so and keeps the dictionary in use.
    Autobuild::loadWordDatabase(Globals::PrintLanguage);
    AutoBuild::arrowCursor();
}

void AutoDictWnd::SQLRead(const QString &file)
{
    if (file.isEmpty()) {
        plainBox(u"Error found while creating the file"_s);
    } else {
        try {
            Globals::mDBSQLite = Autobuild::openWordDatabase(file);
        } catch (const DatabaseError &) {
            Globals::mDBSQLite.reset(); // the rows are then read from no database at all
            plainBox(u"Error connecting to the database"_s);
        }
    }
    SQLExtractData();
}

void AutoDictWnd::SQLExtractData()
{
    Globals::tempwc.clear();
    if (!Globals::mDBSQLite)
        throw NilObjectException(u"No word database is open."_s);
    Globals::tempwc = Autobuild::extractLines(*Globals::mDBSQLite);
}
