#include "printing/ClueColumns.h"

#include "printing/EventLoopYield.h"
#include "printing/Page.h"
#include "puzzle/Globals.h"

#include <QStringList>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// One of the two lists: its clue index in Globals, its columns and its page state.
struct ClueList
{
    qint64 count;
    const Puzzle::BoundedArray<qint64, Puzzle::kMaxClues> &words;
    const Puzzle::BoundedArray<qint64, Puzzle::kMaxClues> &numbers;
    qint64 numberColumn;
    qint64 &line;
    bool &open;
    bool &complete;
    bool &otherOpen;
    qint64 next = 1;
    qint64 sheetOfLast = 0; // the sheet the list last placed a clue on
};

// The printed text of placed word i's clue.
QString clueText(qint64 i)
{
    QString text = Globals::clist(i);
    if (Globals::list(i).contains(u'-'))
        text += u" x2"_s;
    return text;
}

QStringList clueTexts()
{
    QStringList texts(Puzzle::kMaxWords + 1);
    if (Globals::wordlisttype != 1)
        return texts;
    for (qint64 i = 1; i <= Globals::totalwords; ++i) {
        texts[i] = clueText(i);
        Printing::yieldToEventLoop();
    }
    return texts;
}

// What a clue prints as: an empty one as one blank, so that it still takes one line.
QString shownClue(const QString &text)
{
    return text.isEmpty() ? u" "_s : text;
}

// The longest run of text's first words that fits room dots of a clue column (at least one
// word), for a clue too tall for any sheet.
QString fittingPart(Printing::Page &page, const QString &text, qint64 room)
{
    const QStringList words = text.split(u' ');
    qsizetype fits = 1;
    qsizetype tooMany = words.size() + 1;
    while (tooMany - fits > 1) {
        const qsizetype tried = (fits + tooMany) / 2;
        if (page.GetCluePosition(words.first(tried).join(u' ')) <= room)
            fits = tried;
        else
            tooMany = tried;
    }
    return words.first(fits).join(u' ');
}

// One step of a list in a pass: place its next clue, or wait for the next line.
void offerClue(Printing::Page &page, ClueList &list, const QStringList &texts, bool across)
{
    if (list.next > list.count || list.complete) {
        list.complete = true;
        list.open = false;
        list.otherOpen = true;
        return;
    }
    if (!list.open)
        return;
    QString text = shownClue(texts.value(list.words(list.next)));
    qint64 h = page.GetCluePosition(text);
    const qint64 limit = page.BodyBottom() + 10;
    // A clue that does not fit where a later sheet begins (under the headings there, when they
    // went on with their clues) never will: place what fits of it there.
    const bool freshSheet = page.Number() > 1 && list.sheetOfLast != page.Number();
    if (!page.fitsBody(list.line, h) && freshSheet) {
        text = fittingPart(page, text, limit - 1 - list.line);
        h = page.GetCluePosition(text);
    }
    if (page.fitsBody(list.line, h) || freshSheet) {
        page.g()->setForeColor(QColor(0, 0, 0));
        page.DrawColumn(list.numberColumn, QString::number(list.numbers(list.next)) + u')');
        page.DrawColumn(list.numberColumn + 1, text);
        list.line += h;
        ++list.next;
        list.sheetOfLast = page.Number();
    } else if (across) {
        page.NextLineAColumn(text);
    } else {
        page.NextLineDColumn(text);
    }
}

} // namespace

void Printing::printCrossClues(Page &page, Printer &)
{
    const QStringList texts = clueTexts();
    if (page.stopped())
        return;
    page.g()->setTextFont(Globals::cluefont);
    page.g()->setTextSize(double(Globals::cluesize));
    ClueList across{Globals::ac,      Globals::acl,        Globals::aq,   1, page.CurrentLineAcross,
                    page.PrintAcross, page.acrosscomplete, page.PrintDown};
    ClueList down{Globals::dc,          Globals::dcl,   Globals::dq,       3,
                  page.CurrentLineDown, page.PrintDown, page.downcomplete, page.PrintAcross};
    while (!page.stopped()) {
        offerClue(page, across, texts, true);
        if (page.stopped())
            return;
        offerClue(page, down, texts, false);
        yieldToEventLoop();
        if (page.acrosscomplete && page.downcomplete)
            return;
    }
}

qint64 Printing::firstCluesHeight(Page &page)
{
    Graphics *g = page.g();
    if (!g || !page.ColumnExists(2))
        return 0;
    const QString font = g->textFont();
    const double size = g->textSize();
    g->setTextFont(Globals::cluefont);
    g->setTextSize(double(Globals::cluesize));
    // Measured in a clue column, as the clues are.
    const Column &texts = page.column(2);
    const double width = double(texts.Width - 2 * texts.Pad);
    qint64 height = 0;
    const auto measure = [&](qint64 count, const auto &words) {
        if (count < 1)
            return;
        const qint64 word = words(1);
        const bool hasText = Globals::wordlisttype == 1 && word >= 1 && word <= Globals::totalwords;
        const QString text = shownClue(hasText ? clueText(word) : QString());
        height = std::max(height, qint64(g->stringHeight(text, width)));
    };
    measure(Globals::ac, Globals::acl);
    measure(Globals::dc, Globals::dcl);
    g->setTextFont(font);
    g->setTextSize(size);
    return height;
}

void Printing::wordlistPuzzle(Page &page, Printer &)
{
    if (page.stopped())
        return;
    Graphics &g = *page.g();
    page.CurrentLine = std::max(page.CurrentLineAcross, page.CurrentLineDown) + 20;
    page.NextLine(1.0);
    if (page.stopped())
        return;
    g.setTextSize(14);
    g.setForeColor(Globals::printpuzzcolour ? Globals::WordlistHeadingColour : QColor(0, 0, 0));
    g.setUnderline(true);
    const QString heading = u"WORDLIST"_s;
    g.drawString(heading, double(qint64((g.width() - g.stringWidth(heading)) / 2)),
                 double(page.CurrentLine));
    g.setUnderline(false);
    page.CurrentLine += 20;

    QStringList answers;
    for (qint64 i = 1; i <= Globals::totalwords; ++i)
        answers.append(Globals::list(i).toUpper());
    std::sort(answers.begin(), answers.end());
    const QColor colour = Globals::printpuzzcolour ? Globals::WordlistColour : QColor(0, 0, 0);
    g.setForeColor(colour);
    g.setTextSize(double(Globals::cluesize));
    qint64 w = 50;
    for (const QString &answer : answers)
        w = std::max(w, qint64(g.stringWidth(answer)));
    w += 30;
    const qint64 n = w < 121 ? 4 : 3;
    const qint64 x0 = qint64(20 + (g.width() - double(n * w)) / 2);
    for (qint64 k = 0; k < answers.size() && !page.stopped(); k += n) {
        page.g()->setForeColor(colour);
        if (answers[k].isEmpty())
            continue;
        for (qint64 j = 0; j < n && k + j < answers.size(); ++j)
            page.g()->drawString(answers[k + j], double(x0 + j * w), double(page.CurrentLine));
        page.NextLine(1.0);
        yieldToEventLoop();
    }
}
