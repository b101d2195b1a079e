#include "printing/ScoreReport.h"

#include "printing/Graphics.h"
#include "printing/ReviewPageFrame.h"
#include "printing/TextFit.h"
#include "puzzle/Globals.h"
#include "texts/App.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace {

// Left end of the result lines and of the review heading.
double resultColumn(double width)
{
    return double(qint64(40 + (width - 520) / 2));
}

void drawResults(Printing::Graphics &g, const Printing::ScoreSheet &sheet)
{
    const auto n = [](qint64 value) { return QString::number(value); };
    const QString lines[] = {
        App::kReportCorrect() + n(sheet.correct) + u"/"_s + n(sheet.totalwords),
        App::kReportIncorrect() + n(sheet.totalwords - sheet.correct),
        App::kReportPercentage() + n(sheet.percent) + u" %"_s,
        App::kReportAdjusted() + n(sheet.adjust) + u" %"_s,
        App::kReportPeeks() + n(sheet.peeks),
        App::kReportTime() + sheet.gtime,
    };
    const double x = resultColumn(g.width());
    const double halfLine = g.textHeight() / 2;
    double base = 80;
    for (const QString &line : lines) {
        g.drawString(line, x, base + halfLine);
        base += 20;
    }
}

} // namespace

qint64 Printing::drawScoreReport(Graphics &g, const ScoreSheet &sheet)
{
    g.setForeColor(Qt::black);
    g.setPenWidth(1);
    g.setPenHeight(1);
    g.setTextFont(u"Times"_s);
    g.setTextSize(32);
    g.setUnderline(true);
    const QString title = App::kReport();
    g.drawString(title, (g.width() - g.stringWidth(title)) / 2, 43);
    g.setUnderline(false);
    // The line sits where an 18-point name would; a long name shrinks into W - 70, down to 12
    // points, and is cut only then.
    g.setTextSize(18);
    const double y = 60 + g.textHeight() / 2;
    const QString name = shrinkToFit(g, sheet.playername, g.width() - 70, 18, 12);
    g.drawString(name, centredLineX(g, name), y);
    g.setTextSize(14);
    drawResults(g, sheet);
    return sheet.reporttype == 2 ? drawReviewList(g, sheet) : 0;
}

qint64 Printing::drawReviewList(Graphics &g, const ScoreSheet &sheet)
{
    g.setTextFont(u"Times"_s);
    g.setTextSize(14);
    g.setForeColor(Qt::black);
    g.setUnderline(true);
    g.drawString(u"Review Clues"_s, resultColumn(g.width()), 230, 160);
    g.setUnderline(false);
    g.setTextSize(12);

    const double x = double(qint64(50 + (g.width() - 30 - 520) / 2));
    double y = 250;
    qint64 page = 1;
    qint64 pagebottom = 0;
    bool pageHasEntry = false;
    auto nextPage = [&] {
        g.nextPage();
        ++page;
        printborder2(g, page, sheet.title, sheet.instructions);
        y = 90;
        pageHasEntry = false;
    };
    for (qsizetype i = 0; i < sheet.reviewclues.size(); ++i) {
        const QString &text = sheet.reviewclues[i];
        const double height = g.stringHeight(text, 480);
        // An entry that would run off the sheet, or below a review page's frame, starts the
        // next page, unless it already starts one: there it could not fit anywhere. The score
        // page has no frame.
        const double foot = page > 1 && Globals::printborder ? frameBottom(g) : g.height();
        if (pageHasEntry && y + height > foot)
            nextPage();
        // Numbers end, with their ". ", where the texts begin, also past 99.
        const QString number = QString::number(i + 1) + u". "_s;
        g.drawString(number, x - g.stringWidth(number), y);
        g.drawString(text, x, y, 480);
        pageHasEntry = true;
        y = double(qint64(height + y + 2));
        pagebottom = qint64(g.height() - 40);
        // Past the limit the next entry starts a new sheet; after the last one none is begun.
        if (pagebottom < y && i + 1 < sheet.reviewclues.size())
            nextPage();
        // Windows keep repainting while a long list prints; the user's input waits.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    return pagebottom;
}
