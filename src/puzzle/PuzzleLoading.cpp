/*
 * Loads a puzzle or progress file in two stages: stagePuzzleFile reads and parses the bytes into a
 * ReadResult without touching the model, and commitPuzzleFile copies a Loaded result into Globals
 * and the view. reportRefusedFile and showVersionNote turn a result into message boxes, choosing
 * the wording by LoadRoad. OpenFW joins them for a handed-over file. It stages the file, reports
 * and returns on anything but Loaded, and otherwise runs view.init before the commit. A memory
 * failure in either the file read or the parse ends as a LoadingError whose reason names the file.
 */
#include "puzzle/PuzzleLoading.h"

#include "puzzle/Globals.h"
#include "puzzle/PlayerView.h"
#include "puzzle/QLPFileTypes.h"
#include "puzzle/RegularFile.h"
#include "puzzle/WaitCursor.h"
#include "texts/App.h"
#include "texts/Dialogs.h"
#include "texts/MessageBoxes.h"

#include <QFileInfo>
#include <QStandardPaths>

#include <new>

using namespace Qt::StringLiterals;
using namespace Puzzle;

namespace {

// The platform's plain box: one text and its own OK button.
void plainBox(const QString &text)
{
    MessageSpec spec;
    spec.kind = MessageSpec::Kind::Plain;
    spec.modality = MessageSpec::Modality::Application;
    spec.text = text;
    Dialogs::current().ask(spec);
}

// Picks the wording by the version that was read. A version 6 file gets the invalid-file box with
// its second text. A version 5 file opened as a puzzle gets an OK/Cancel box pointing to the
// import option. Version 5 on any other road gets the invalid-file box with its first text.
void kindRefused(LoadRoad road, qint64 version)
{
    if (version == 6) {
        Globals::MessageOk(App::kInvalidFileError(QString()), App::kInvalidFileError2(QString()),
                           QString());
    } else if (road == LoadRoad::OpenPuzzle) {
        Globals::MessageOkCancel(u"Invalid File"_s,
                                 u"Try Importing Old QL Files from the File menu option."_s,
                                 QString());
    } else {
        Globals::MessageOk(App::kInvalidFileError(QString()), App::kInvalidFileError1(QString()),
                           QString());
    }
}

} // namespace

ReadResult Puzzle::stagePuzzleFile(const QString &path, bool withPlayerWords)
{
    WaitCursor wait;
    const QString name = QFileInfo(path).fileName();
    // The result for every failure before or around the parse: a LoadingError at
    // ReadBlock::Failure carrying a reason, so reportRefusedFile shows that reason instead of the
    // generic corrupt-file text.
    ReadResult failed;
    failed.status = ReadStatus::LoadingError;
    failed.stop.block = ReadBlock::Failure;
    try {
        // Non-regular and oversized files are refused here, before any parsing; a bad_alloc while
        // gathering the bytes lands in the catch below.
        const FileBytes in = readRegularFile(path, kMaxFileBytes);
        switch (in.refusal) {
        case FileRefusal::None:
            break;
        case FileRefusal::NotRegular:
            failed.reason = App::kFileNotRegular().arg(name);
            return failed;
        case FileRefusal::TooLarge:
            failed.reason = App::kFileTooLarge().arg(name);
            return failed;
        case FileRefusal::SystemError:
            failed.reason = App::kFileNotRead().arg(name, in.reason);
            return failed;
        }
        // The player's words start from an empty list rather than the view's, so words the file
        // does not give end up empty instead of the previous puzzle's.
        ReadResult read = readPuzzleFile(in.bytes, withPlayerWords, Globals::puzzle, PlayerWords());
        // readPuzzleFile reports its own memory failure as block Failure without a reason; the
        // file name is supplied here.
        if (read.status == ReadStatus::LoadingError && read.stop.block == ReadBlock::Failure)
            read.reason = App::kFileOutOfMemory().arg(name);
        return read;
    } catch (const std::bad_alloc &) {
        failed.reason = App::kFileOutOfMemory().arg(name);
        return failed;
    }
}

void Puzzle::reportRefusedFile(LoadRoad road, const ReadResult &read)
{
    switch (read.status) {
    case ReadStatus::Loaded:
        return;
    case ReadStatus::BadVersion:
        plainBox(road == LoadRoad::Handover
                     ? u"Old V3 & 4 Files not supported in this version of the Player!"_s
                     : u"Old Files not supported in this version"_s);
        return;
    case ReadStatus::KindRefused:
        kindRefused(road, read.version);
        return;
    case ReadStatus::LoadingError:
        // An empty reason means the bytes themselves stopped the read, so the generic
        // corrupt-or-old-version text is shown.
        Globals::MessageOkCancel(
            u"File Loading Error"_s,
            read.reason.isEmpty()
                ? u"Problem loading crossword. The file may be corrupt or an old version."_s
                : read.reason,
            QString());
        return;
    }
}

void Puzzle::showVersionNote(const ReadResult &read)
{
    if (read.version == 5)
        plainBox(u"Version 5 File"_s);
}

void Puzzle::commitPuzzleFile(const ReadResult &read, const QString &path, PlayerView &view)
{
    // The staged model and the staged words replace the current ones whole.
    Globals::puzzle = read.puzzle;
    view.playwords = read.playwords;
    // The previous puzzle's picture block would otherwise keep cells from showing hints.
    view.playgrid.fill(0);
    const QFileInfo info(path);
    Globals::currentdir = info.absolutePath();
    Globals::savevolfile = info.absoluteFilePath();
    Globals::currentfile = info.fileName();
    view.setTitle(fileTitle(Globals::currentfile));
    Globals::wordlisttype = 1;
    Globals::peeks = 0;
}

QString Puzzle::fileTitle(const QString &fileName)
{
    return u"Crossword Quorlin Player V7 - "_s + fileName;
}

QString Puzzle::dialogFolder()
{
    // Each commit sets currentdir, so after any load the dialogs start in that file's folder.
    if (!Globals::currentdir.isEmpty())
        return Globals::currentdir;
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

void Globals::OpenFW(const QString &file)
{
    PlayerView &view = PlayerView::get();
    // An empty path skips loading and goes straight to refreshing the clue lists.
    if (!file.isEmpty()) {
        const ReadResult read =
            stagePuzzleFile(file, QLPFileTypes::readsPlayerWords(QFileInfo(file).fileName()));
        // Returning before view.init leaves the display and the model as they were for a refused
        // file.
        if (read.status != ReadStatus::Loaded) {
            reportRefusedFile(LoadRoad::Handover, read);
            return;
        }
        view.init();
        commitPuzzleFile(read, file, view);
        // Runs after the commit, so it works on the newly loaded puzzle.
        if (Globals::newbmp == 1)
            view.SetGraphicLocation();
    }
    // Reached on both the load path and the empty-path path.
    Globals::gsavecrossword = true;
    view.playpick = 1;
    view.showclues();
}
