#include "autobuild/PuzzleCreation.h"

#include "autobuild/ADictionary.h"
#include "autobuild/BackgroundPicture.h"
#include "autobuild/BuildCursor.h"
#include "autobuild/SearchOptionsForm.h"
#include "autobuild/WordPlacement.h"
#include "autobuild/WordSelection.h"
#include "puzzle/Globals.h"
#include "puzzle/NumberLine.h"
#include "puzzle/PlayerView.h"
#include "texts/App.h"
#include "texts/Failures.h"
#include "texts/MessageBoxes.h"

#include <QList>

#include <algorithm>
#include <optional>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

void reportInvalidSearch()
{
    AutoBuild::arrowCursor();
    Globals::MessageOk(App::kDictionaryError(), App::kDictionaryError3(), QString());
}

void fillWordList(const AutoBuild::SearchOptionsForm &form)
{
    if (!Globals::myDictionary)
        throw NilObjectException(u"No dictionary is loaded."_s);
    for (qint64 i = 1; i <= Globals::MaxWords; ++i) {
        if (i > form.xlist.size())
            throw OutOfBoundsException(u"Fewer words were picked than asked for."_s);
        Globals::words(i) = form.xlist.at(i - 1);
        Globals::clues(i) = Globals::myDictionary->GetDefinition(Globals::words(i));
    }
    Globals::wcnt = Globals::MaxWords;
}

AutoBuild::BuildOutcome buildPuzzle(AutoBuild::SearchOptionsForm &form, PlayerView &view,
                                    const Grid::RandomSource &random)
{
    AutoBuild::arrowCursor();
    // The reset drops the picture of the puzzle shown; the new puzzle keeps it as background.
    std::optional<std::pair<QImage, qint64>> picture;
    if (!Globals::Clipart.isNull())
        picture.emplace(Globals::Clipart, Globals::newbmp);
    view.newfw();
    if (picture) {
        Globals::Clipart = picture->first;
        Globals::newbmp = picture->second;
    }
    fillWordList(form);
    form.closeWindow();
    AutoBuild::orderLongestFirst();
    Globals::resetwords2(random);
    // With no word placed there is no puzzle, and the grid shows the plain placeholder: a kept
    // shape goes too, so the next build lays out on the grid that was shown.
    if (Globals::totalwords <= 0)
        AutoBuild::leaveShapeMode();
    // Without a picture the flag says none, as the puzzle's file reads back (not the display
    // reset's 2), so saving it again writes the same bytes.
    Globals::newbmp = Globals::Clipart.isNull() ? 0 : 1;
    view.showclues();
    AutoBuild::arrowCursor();
    return Globals::totalwords > 0 ? AutoBuild::BuildOutcome::Built
                                   : AutoBuild::BuildOutcome::NothingPlaced;
}

} // namespace

qint64 AutoBuild::wordLengthOf(const QString &rowText)
{
    return Puzzle::parseNumberLine(rowText.toUtf8());
}

void AutoBuild::orderLongestFirst()
{
    QList<std::pair<QString, QString>> entries;
    for (qint64 i = 1; i <= Globals::wcnt; ++i)
        entries.append({Globals::words(i), Globals::clues(i)});
    std::stable_sort(entries.begin(), entries.end(),
                     [](const auto &a, const auto &b) { return a.first.size() > b.first.size(); });
    for (qint64 i = 1; i <= Globals::wcnt; ++i) {
        Globals::words(i) = entries.at(i - 1).first;
        Globals::clues(i) = entries.at(i - 1).second;
    }
}

AutoBuild::BuildOutcome AutoBuild::CreateXWord(SearchOptionsForm &form, PlayerView &view,
                                               const Grid::RandomSource &random)
{
    if (Globals::MaxWords <= 0) {
        Globals::MessageOk(App::kDictionaryError(), App::kDictionaryError1(), QString());
        return BuildOutcome::Failed;
    }
    try {
        return buildPuzzle(form, view, random);
    } catch (const RegExException &) {
        reportInvalidSearch();
    } catch (const NilObjectException &) {
        reportInvalidSearch();
    } catch (const OutOfBoundsException &) {
        reportInvalidSearch();
    }
    return BuildOutcome::Failed;
}

void AutoBuild::createCrossword(SearchOptionsForm &form, PlayerView &view,
                                const Grid::RandomSource &random)
{
    form.dictwordlen = wordLengthOf(form.wordLengthText());
    form.Dictsuffix = form.suffixText().trimmed();
    form.DictPrefix = form.prefixText().trimmed();
    view.setTitle(u"Crossword Quorlin Player V7"_s);
    if (!Globals::myDictionary) {
        // Without a dictionary there is nothing to pick from: say where it should come from.
        arrowCursor();
        Globals::MessageOk(App::kDictionaryError(), App::kDictionaryError2(), QString());
        return;
    }
    try {
        Findwords(form, random);
    } catch (const RegExException &) {
        reportInvalidSearch();
        return;
    }
    // A layout in which no word found a place leaves an empty grid: nothing to save. A built
    // puzzle, and the one shown when creation stopped early, count as unsaved.
    Globals::gsavecrossword = CreateXWord(form, view, random) == BuildOutcome::NothingPlaced;
    Globals::currentfile = QString();
}
