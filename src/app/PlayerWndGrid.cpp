/*
 * Paints the grid into the shared picture Globals::Buffpicture and fills the clue lists. drawgrid
 * paints the puzzle and drawgrid1 a placeholder, each from a Surface built from the canvas, and
 * both invalidate the canvas afterwards. m_drawnDark records the appearance used, which the paint
 * handler compares to decide whether the picture is stale. showclues numbers the clues, refills
 * both lists and selects the first Across row. init resets the display and newfw clears the
 * puzzle. Runtime failures go to Globals::HandleMyError, and drawgrid reports a repeated one once
 * only.
 */
#include "app/PlayerWnd.h"

#include "app/Canvas.h"
#include "app/ClueListBox.h"
#include "texts/Pictures.h"
#include "grid/ClueLists.h"
#include "grid/ClueNumbering.h"
#include "grid/DisplayReset.h"
#include "grid/GridRenderer.h"
#include "grid/PictureBlock.h"
#include "puzzle/Globals.h"
#include "texts/App.h"
#include "texts/Dialogs.h"
#include "texts/ErrorReport.h"
#include "texts/Failures.h"
#include "texts/Guarded.h"
#include "texts/MessageBoxes.h"

#include <QLabel>
#include <QScopeGuard>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

Grid::Surface surfaceOf(const PlayerWnd &window, const QWidget &canvas, bool withLogo)
{
    Grid::Surface surface;
    surface.canvasSize = canvas.size();
    surface.devicePixelRatio = canvas.devicePixelRatioF();
    surface.windowWidth = window.width();
    surface.darkMode = window.isDarkMode();
    // The logo is added only when asked for and only when Hat1024 has a picture, taken at the
    // canvas's pixel ratio.
    if (withLogo) {
        if (const Picture *logo = Hat1024())
            surface.logo = logo->image(surface.devicePixelRatio);
    }
    return surface;
}

void showPlainBox(const QString &text)
{
    MessageSpec spec;
    spec.kind = MessageSpec::Kind::Plain;
    spec.text = text;
    Dialogs::current().ask(spec);
}

} // namespace

void PlayerWnd::drawgrid()
{
    // A box shown after a redraw runs an event loop whose events may ask for another redraw
    // (the end of a reveal among them): that one is made once the box has closed, not lost.
    if (m_drawing) {
        m_redrawAgain = true;
        return;
    }
    m_drawing = true;
    const auto done = qScopeGuard([this] { m_drawing = false; });
    do {
        m_redrawAgain = false;
        std::exception_ptr failure;
        bool selectClueFirst = false;
        try {
            // The logo is asked for only while no puzzle with words is loaded.
            const Grid::Surface surface = surfaceOf(*this, *m_Canvas1, Globals::totalwords <= 0);
            selectClueFirst = Grid::paintGrid(Globals::Buffpicture, *this, surface).selectClueFirst;
            // Set only after a successful paint, so a failed one leaves the picture stale and the
            // next paint tries again.
            m_drawnDark = surface.darkMode;
        } catch (const RuntimeException &) {
            failure = std::current_exception();
        }
        invalidateCanvas(true);
        // m_drawing is still set here, so a box shown by the report can only mark m_redrawAgain,
        // which repeats the loop.
        reportAfterRedraw(failure, selectClueFirst);
    } while (m_redrawAgain);
}

void PlayerWnd::reportAfterRedraw(std::exception_ptr failure, bool selectClueFirst)
{
    if (selectClueFirst) {
        // Shown once the event that asked for the redraw is over: a box taking the keyboard in
        // the middle of a focus move between the clue lists would leave neither list selected.
        QTimer::singleShot(0, this, [] {
            guarded([] { showPlainBox(QString::fromUtf16(Grid::kSelectClueFirst)); });
        });
    }
    if (!failure) {
        m_lastReport.clear();
        return;
    }
    try {
        // Rethrowing brings the stored exception back as the RuntimeException caught above.
        std::rethrow_exception(failure);
    } catch (const RuntimeException &caught) {
        // The same failure comes back on every redraw (each activation brings one); it is
        // reported once until a redraw succeeds.
        const QString report = Globals::errorReportText(caught);
        // The whole report text is compared. A different failure, or the same one after a success
        // has cleared m_lastReport, is shown again.
        if (report == m_lastReport)
            return;
        m_lastReport = report;
        Globals::HandleMyError(caught);
    }
}

void PlayerWnd::drawgrid1()
{
    // The placeholder always asks for the logo and has neither the re-entry guard nor the failure
    // handling of drawgrid.
    const Grid::Surface surface = surfaceOf(*this, *m_Canvas1, true);
    Grid::paintPlaceholder(Globals::Buffpicture, *this, surface);
    m_drawnDark = surface.darkMode;
    invalidateCanvas(true);
}

void PlayerWnd::pcluenum()
{
    try {
        Grid::numberClues(*this);
    } catch (const RuntimeException &failure) {
        Globals::HandleMyError(failure);
    }
}

void PlayerWnd::showclues()
{
    resizer::rsModule = u"Showclues"_s;
    try {
        pcluenum();
        m_DownLBox->removeAllRows();
        for (const Grid::ClueRow &row : Grid::downRows())
            m_DownLBox->appendRow(row.number, row.text);
        m_AcrossLBox->removeAllRows();
        for (const Grid::ClueRow &row : Grid::acrossRows())
            m_AcrossLBox->appendRow(row.number, row.text);
        // arow restarts at 0, so a focus gain before any focus loss selects the first Across row.
        arow = 0;
        const bool hasAcross = Globals::ac > 0;
        // Selecting the first Across row makes its word current through the change handler.
        if (hasAcross)
            m_AcrossLBox->selectRowByCode(0);
        // Set after the selection, so the label holds the first Across clue whatever the
        // selection's handler may have written.
        m_CurrentClueEF->setText(Grid::takeFirstAcrossClue(*this));
        // With no Across row to select, the grid is drawn here directly.
        if (!hasAcross)
            drawgrid();
        m_AcrossLBox->setFocus();
    } catch (const RuntimeException &failure) {
        Globals::HandleMyError(failure);
    }
}

void PlayerWnd::init()
{
    Grid::beginDisplayReset(*this, size());
    m_Timer2->stop();
    drawgrid1();
    if (Globals::totalwords > 0)
        showclues();
    const Grid::ResetLabels labels = Grid::finishDisplayReset();
    m_Hintcnt1->setText(labels.peekCount);
    setLabelFonts(labels.labelPointSize);
    // Ends by showing the same text used for the no-puzzle print error, over whatever showclues
    // put in the label.
    m_CurrentClueEF->setText(App::kErrorAlert24(QString()));
}

void PlayerWnd::SetGraphicLocation()
{
    try {
        // randomSource, when set, takes the place of the system random source.
        Grid::layOutPictureBlock(*this, randomSource ? randomSource : Grid::systemRandom());
    } catch (const RuntimeException &failure) {
        Globals::HandleMyError(failure);
    }
}

void PlayerWnd::newfw()
{
    resizer::rsModule = u"Newfw"_s;
    try {
        m_AcrossLBox->removeAllRows();
        m_DownLBox->removeAllRows();
        Grid::clearPuzzle(*this);
        m_CurrentClueEF->setText(QString());
        drawgrid();
        refreshCanvas(true);
    } catch (const RuntimeException &failure) {
        Globals::HandleMyError(failure);
    }
}

void PlayerWnd::setLabelFonts(double pixelSize)
{
    // Zero or a negative size leaves every font alone. A positive size is rounded to at least one
    // pixel, so 0.4 gives 1 and 13.6 gives 14.
    if (pixelSize <= 0)
        return;
    for (QLabel *label :
         {m_StaticText2, m_AcrossST, m_DownST, m_CurrentClueEF, m_HintcntLabel, m_Hintcnt1}) {
        QFont font = label->font();
        font.setPixelSize(qMax(1, qRound(pixelSize)));
        label->setFont(font);
    }
}
