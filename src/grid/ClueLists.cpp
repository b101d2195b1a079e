#include "grid/ClueLists.h"

#include "puzzle/Globals.h"
#include "puzzle/PlayerView.h"

namespace {

template <typename Numbers, typename Words>
QList<Grid::ClueRow> rows(qint64 count, const Numbers &numbers, const Words &words)
{
    QList<Grid::ClueRow> result;
    for (qint64 k = 1; k <= count; ++k)
        result.append({QString::number(numbers(k)), Globals::clist(words(k))});
    return result;
}

} // namespace

QList<Grid::ClueRow> Grid::downRows()
{
    return rows(Globals::dc, Globals::dq, Globals::dcl);
}

QList<Grid::ClueRow> Grid::acrossRows()
{
    return rows(Globals::ac, Globals::aq, Globals::acl);
}

QString Grid::takeFirstAcrossClue(PlayerView &view)
{
    view.arow = 0;
    view.oldplaypick = 0;
    if (Globals::ac <= 0) {
        // Nothing to select: a word index left by an earlier puzzle would send typing into
        // cells of a word this puzzle does not have.
        view.playpick = 0;
        view.answerlength = 0;
        Globals::currentcluenum = 0;
        return QString();
    }
    const qint64 word = Globals::acl(1);
    view.playpick = word;
    view.playdir = 2;
    view.answerlength = Globals::list(word).size();
    return Globals::clist(word);
}
