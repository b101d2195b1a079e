/*
 * The Custom button loads a user's text word list: a file dialog picks it, its text is read, and a
 * text holding a colon has its lines become Globals::tempwc with a new ADictionary on that file.
 * Any other text brings in the shipped default list, when present, and shows an error box. Each
 * refusal or failure ends in a message box, and the wait cursor set after the dialog is always
 * turned back to the arrow.
 */
#include "autobuild/ADictionary.h"
#include "autobuild/AutoDictWnd.h"
#include "autobuild/BuildCursor.h"
#include "autobuild/CustomWordList.h"
#include "puzzle/Globals.h"
#include "texts/App.h"
#include "texts/Dialogs.h"
#include "texts/Failures.h"
#include "texts/MessageBoxes.h"
#include "texts/ResourceFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The list's lines become the lines the dictionary is built from. A list of more lines than
// the loader reads says so and changes nothing.
void buildDictionaryFrom(const QString &file, const QString &text)
{
    // Split into a local list first, so a list over ADictionary::kMaxRows lines leaves
    // Globals::tempwc and the dictionary in use untouched.
    QStringList lines;
    try {
        lines = AutoBuild::wordListLines(text, ADictionary::kMaxRows);
    } catch (const TooManyEntries &failure) {
        Globals::MessageOk(App::kDictionaryError(), failure.message(), QString());
        return;
    }
    // The lines are set before the dictionary is made from the file name, so the new ADictionary
    // finds them in Globals::tempwc.
    Globals::tempwc = std::move(lines);
    Globals::myDictionary = std::make_shared<ADictionary>(file);
}

// A text without any colon, such as plain words one per line, takes the fallback branch.
void loadListText(const QString &file, const QString &text)
{
    if (AutoBuild::looksLikeWordList(text)) {
        buildDictionaryFrom(file, text);
        return;
    }
    // Not a word list: the shipped list stands in when it is there; the dictionary in use
    // stays otherwise.
    const QString fallback = QDir(Texts::resourceFolder()).filePath(u"Default Dictionary.txt"_s);
    if (QFileInfo::exists(fallback))
        buildDictionaryFrom(fallback, AutoBuild::readWordListText(fallback));
    // This box shows whether or not the shipped list was found and loaded.
    Globals::MessageOkCancel(App::kDictionaryError(), App::kDictionaryError2(), QString());
}

void loadCustomList(AutoDictWnd &window, const QString &file)
{
    // Set before reading, so the title names the chosen file even when it is then refused.
    window.setWindowTitle(QDir::toNativeSeparators(file));
    try {
        loadListText(file, AutoBuild::readWordListText(file));
    } catch (const AutoBuild::WordListRefused &refusal) {
        // Says why; the dictionary in use stays.
        Globals::MessageOk(App::kDictionaryError(), refusal.message(), QString());
    }
}

} // namespace

void AutoDictWnd::OpenCustomBtn_Action()
{
    try {
        // The prompt shows only while showprompt is 0; setting it to 1 first keeps it from showing
        // on later presses.
        if (Globals::showprompt == 0) {
            Globals::showprompt = 1;
            Globals::MessageOk(App::kDictionarySearchTitle(), App::kDictionaryPrompt2(), QString());
        }
        FileDialogSpec spec;
        spec.directory = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        spec.prompt = App::kDialogDictionary();
        spec.title = App::kOpenDictBtn();
        spec.nameFilters = {u"text/plain (*.txt *.text)"_s};
        const QString file = Dialogs::current().openFileName(spec);
        // Set only after the dialog closes, so the dialog itself shows the normal cursor.
        AutoBuild::waitCursor();
        // An empty name means no file was chosen; nothing changes.
        if (file.isEmpty()) {
            AutoBuild::arrowCursor();
            return;
        }
        loadCustomList(*this, file);
        AutoBuild::arrowCursor();
    } catch (const NilObjectException &) {
        AutoBuild::arrowCursor();
        Globals::MessageOkCancel(App::kDictionaryError(),
                                 u"Problem loading dictionary. Please locate the file of the "
                                 "correct format. See the manual for format."_s,
                                 QString());
    } catch (const OutOfBoundsException &) {
        AutoBuild::arrowCursor();
        Globals::MessageOkCancel(u"File Loading Error"_s,
                                 u"Problem loading dictionary. Please locate the file 'Default "
                                 "Dictionary.txt' in the application folder."_s,
                                 QString());
    }
}
