#pragma once

// The crossword printout: header band (date and time, taken once), title, instructions, the
// grid, the "Across Clues" and "Down Clues" headings and both clue lists running on to further
// sheets, footer band with the sheet number; frame, header and footer texts only when
// Globals::printborder. printCrossword runs one through the print dialog within the view's
// window; the job is complete when it returns.

#include "printing/ReportTemplate.h"

#include <QString>

class PlayerView;

namespace Printing {

// The fixed notice in the footer, before the page number.
QString footerNotice();

class CrosswordReport : public ReportTemplate
{
public:
    explicit CrosswordReport(PlayerView &view);

protected:
    void Event_DrawBody() override;
    void Event_DefineHeaders() override;
    void Event_DefineMargins() override;
    void Event_DefineFooters() override;
    void Event_DrawTitle() override;
    void Event_DefineColumns() override;

private:
    PlayerView &m_view;
};

// Prints the loaded puzzle (the main window's print entry).
void printCrossword(PlayerView &view);

} // namespace Printing
