#include "puzzle/ProgressSaving.h"

#include "puzzle/Globals.h"
#include "puzzle/PlayerView.h"
#include "puzzle/ProgressFileWriter.h"
#include "puzzle/PuzzleLoading.h"
#include "puzzle/QLPFileTypes.h"
#include "puzzle/SaveNames.h"
#include "puzzle/WaitCursor.h"
#include "texts/App.h"
#include "texts/AtomicFile.h"
#include "texts/Dialogs.h"
#include "texts/Failures.h"
#include "texts/MessageBoxes.h"

#include <QFileInfo>

#include <optional>

using namespace Qt::StringLiterals;
using namespace Puzzle;

namespace {

// reason: the system's, on a line of its own below the catalogue's text; empty when there is
// none to give.
void savingError(WriteRefusal refusal = WriteRefusal::Failure, const QString &reason = {})
{
    // A progress file holds the player's words of 100 words only, and so many bytes as a reader
    // takes: no fault to look for.
    QString why = refusal == WriteRefusal::TooManyWordListEntries ? App::kSaveError2()
                  : refusal == WriteRefusal::TooLarge             ? App::kProgressTooLarge()
                                                                  : App::kFileSavingError1();
    if (!reason.isEmpty())
        why += u'\n' + reason;
    Globals::MessageOkCancel(App::kFileSavingError(), why, QString());
}

// The save dialogs all offer progress files only and suggest a name of the routine's own.
FileDialogSpec saveDialog(SaveRoutine routine, QWidget *parent)
{
    FileDialogSpec spec;
    spec.parent = parent;
    spec.prompt = App::kDialogSave(QString());
    spec.directory = dialogFolder();
    spec.suggestedName = suggestedSaveName(Globals::currentfile, routine);
    spec.nameFilters = {QLPFileTypes::saveDialogFilter()};
    spec.defaultSuffix = QLPFileTypes::saveSuffix();
    return spec;
}

// The file the user chose, as a progress file name; empty when the dialog was cancelled.
QString chooseFile(const FileDialogSpec &spec)
{
    return progressFileName(Dialogs::current().saveFileName(spec));
}

// Writes the progress file and, once it is written, makes it the current file.
bool writeProgress(const QString &target, PlayerView &view, bool waitCursor)
{
    WriteRefusal refusal = WriteRefusal::Failure;
    QString failure;
    {
        std::optional<WaitCursor> wait;
        if (waitCursor)
            wait.emplace();
        const WriteResult out = writeProgressFile(Globals::puzzle, view.playwords);
        refusal = out.refusal;
        if (out.ok())
            failure = Texts::writeFileAtomically(target, out.bytes);
    }
    if (refusal != WriteRefusal::None || !failure.isEmpty()) {
        savingError(refusal, failure);
        return false;
    }
    const QFileInfo info(target);
    Globals::currentdir = info.absolutePath();
    Globals::currentfile = info.fileName();
    Globals::savevolfile = info.absoluteFilePath();
    view.setTitle(fileTitle(Globals::currentfile));
    return true;
}

// The ending of the two saves that always ask: the grid repaints after a written save and
// after a cancelled dialog (a failed save has shown its box instead).
bool saveThroughDialog(const FileDialogSpec &spec, PlayerView &view, bool waitCursor)
{
    const QString target = chooseFile(spec);
    if (!target.isEmpty()) {
        if (!writeProgress(target, view, waitCursor))
            return false;
        Globals::gsavecrossword = true;
    }
    view.invalidateCanvas(true);
    return !target.isEmpty();
}

// A save routine's body; a missing window or an index beyond the model's bounds is a failed
// save like any other.
template <typename Body> bool reported(Body body)
{
    try {
        return body();
    } catch (const NilObjectException &) {
    } catch (const OutOfBoundsException &) {
    }
    savingError();
    return false;
}

} // namespace

bool Globals::SavePQL()
{
    return reported([] {
        PlayerView &view = PlayerView::get();
        QString target = Globals::savevolfile;
        if (!savesInPlace(Globals::currentfile, target)) {
            target = chooseFile(saveDialog(SaveRoutine::Save, view.widget()));
            if (target.isEmpty())
                return false;
        }
        if (!writeProgress(target, view, false))
            return false;
        if (showSaveNotice)
            showSaveNotice();
        Globals::gsavecrossword = true;
        return true;
    });
}

bool Globals::SavePQL1()
{
    return reported([] {
        PlayerView &view = PlayerView::get();
        FileDialogSpec spec = saveDialog(SaveRoutine::SaveFirst, view.widget());
        spec.title = App::kTitleSaveAs(QString());
        return saveThroughDialog(spec, view, true);
    });
}

bool Globals::SaveAsPQL()
{
    return reported([] {
        PlayerView &view = PlayerView::get();
        FileDialogSpec spec = saveDialog(SaveRoutine::SaveAs, nullptr);
        spec.title = u"Crossword Quorlin Player V7 Save As"_s;
        spec.acceptCaption = u"Save It!"_s;
        spec.cancelCaption = u"Cancel"_s;
        return saveThroughDialog(spec, view, false);
    });
}
