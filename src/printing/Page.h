#pragma once

// The sheet a print job draws on, and its flow. One Page serves the whole job: it knows the
// sheet's geometry in printer dots (margins and band heights in inches, times the printer's
// resolution, truncated once), places text left, centred or right in the print area, keeps
// named columns side by side and the running lines of the Across and Down clue lists, advances
// the line and changes the sheet within the print dialog's page range, and draws the header,
// footer and rounded frame (when Globals::printborder is on) once per sheet.
//
// Stopping: past the last sheet of the range, or once the user has cancelled the job, the page
// lets go of its drawing context (g is null) and stopped() is true; every operation then draws
// nothing and measures 0, and layout loops must test stopped() and end. A cancel throws the
// job away; the end of the range keeps the sheets of the range as the job's output. The job
// goes to the printer when the page is destroyed.

#include "printing/Graphics.h"

#include <QList>
#include <QString>
#include <limits>
#include <memory>
#include <optional>

namespace Printing {

class Printer;

// One band (header or footer): its texts, which may hold "*PageNumber*", its font and height.
struct HeaderFooter
{
    QString TextCenter;
    QString TextRight;
    QString TextLeft;
    qint64 FontSize = 0;
    double Height = 0.0; // inches
    QString FontName;
    bool FontBold = false;
    bool FontUnderline = false;
    bool FontItalic = false;
};

// One column of the page; widths and pads in dots.
struct Column
{
    Column() = default;
    Column(const QString &name, qint64 width, qint64 pad)
        : Name(name)
        , Width(width)
        , Pad(pad)
    {
    }

    QString Name;
    qint64 Width = 0;
    qint64 Pad = 0;
    qint64 Alignment = 0; // 0 left, 1 centred, 2 right
};

class Page
{
public:
    // g: the job's drawing context; height and width: the sheet in dots.
    Page(std::unique_ptr<Graphics> g, qint64 height, qint64 width, Printer &printer);
    ~Page();
    Page(const Page &) = delete;
    Page &operator=(const Page &) = delete;

    // The drawing context; null once the page has stopped.
    Graphics *g() const { return m_g.get(); }
    // True once the range has ended or the job was cancelled (tests the cancel source).
    bool stopped();

    // Geometry (dots).
    qint64 PrintAreaLeft() const;
    qint64 PrintAreaTop() const;
    qint64 PrintAreaWidth() const;
    qint64 PrintAreaHeight() const;
    qint64 PrintAreaRight() const { return PrintAreaLeft() + PrintAreaWidth(); }
    qint64 PrintAreaBottom() const { return PrintAreaTop() + PrintAreaHeight(); }
    qint64 HeaderTop() const { return PrintAreaTop(); }
    qint64 HeaderBottom() const;
    qint64 BodyTop() const { return HeaderBottom() + 1; }
    qint64 BodyFirstLine() const { return BodyTop(); }
    qint64 BodyBottom() const;
    qint64 BodyLastLine() const { return BodyBottom() - 3; }
    qint64 FooterTop() const { return BodyBottom() + 1; }
    qint64 FooterBottom() const { return PrintAreaTop() + PrintAreaHeight() - 1; }
    // Round((ascent + 3) x Spacing) of the current font (halves away from zero).
    qint64 LineHeight() const;
    qint64 Number() const { return m_pageNum; }

    // Font of the drawing context.
    bool FontBold() const;
    void setFontBold(bool on);
    QString FontName() const;
    void setFontName(const QString &name);
    qint64 FontSize() const;
    void setFontSize(qint64 size);
    bool FontItalic() const;
    void setFontItalic(bool on);
    bool FontUnderline() const;
    void setFontUnderline(bool on);

    // Text on CurrentLine (the first text drawn starts it at BodyFirstLine).
    void DrawLeft(const QString &text);
    void DrawCenter(const QString &text);
    void DrawRight(const QString &text);
    // Centred on the whole sheet when it lies there inside the print area (inside the frame,
    // kFrameInset in, when Globals::printborder); otherwise wrapped inside it from its left
    // edge, in at most kInstructionLines lines and no more than fit `room` dots (one line at
    // least), the rest cut with "…". Moves CurrentLine below.
    void DrawCenterInstruct(const QString &text, qint64 room = std::numeric_limits<qint64>::max());
    static constexpr qint64 kFrameInset = 6; // the frame's 2-dot pen and 4 dots clear
    static constexpr int kInstructionLines = 4;
    void DrawCenterPic(qint64 columns, qint64 rows);
    void DrawPuzzle(qint64 columns, qint64 rows);

    // Columns (widths and pads in inches); entry 0 of Columns() is not a column.
    void AddColumn(const QString &name, double width, double pad);
    void RemoveColumn(qint64 n);
    bool ColumnExists(qint64 n) const;
    qint64 ColumnLeft(qint64 n) const;
    Column &column(qint64 n) { return m_columns[n]; }
    const QList<Column> &Columns() const { return m_columns; }
    // Draws text in column n on that column's running line (wrapped in its text width). A
    // right-aligned text starts at least kRuleGap in from the column's left edge.
    void DrawColumn(qint64 n, const QString &text);
    static constexpr qint64 kRuleGap = 4;
    // The divider right of column 2 (only that one, and only when Globals::printclues).
    void DrawColumnLine(qint64 n);
    // Height of text wrapped to the text width of the column drawn last; kept in ClueHeight.
    qint64 GetCluePosition(const QString &text);

    // Line and sheet advance.
    void NextLine(double n);
    // Whether a block `height` dots high whose first baseline is `line` ends inside the body:
    // the rule by which clues are placed.
    bool fitsBody(qint64 line, qint64 height) const;
    // Whether n lines of the current font, kept with the block `height` dots high that follows
    // them on the line they end on, stay on this sheet.
    bool fitsWithNext(double n, qint64 height) const;
    // How high a block drawn from CurrentLine may be so that NextLine(n) after it stays on this
    // sheet and leaves `below` dots of body under the line it moves to.
    qint64 roomAbove(double n, qint64 below) const;
    void NextLineAColumn(const QString &text);
    void NextLineDColumn(const QString &text);
    void NextLineColumn(const QString &which, const QString &text);
    void Print();
    void NextPage();
    void Erase();

    void DrawHeaderAndFooter();
    void DrawBorder(qint64 pen);
    void DEBUGDrawBodyMarginBorder(qint64 pen);
    void DEBUGDrawFooterMarginBorder(qint64 pen);
    void DEBUGDrawHeaderMarginBorder(qint64 pen);

    // Fields.
    qint64 CurrentLine = 0;
    double Spacing = 1.0;
    HeaderFooter Header;
    HeaderFooter Footer;
    double LeftMargin = 1.0;
    double BottomMargin = 1.0;
    double TopMargin = 1.0;
    double RightMargin = 1.0;
    qint64 CurrentLineAcross = 0;
    qint64 CurrentLineDown = 0;
    qint64 DClueHeight = 0;
    bool downcomplete = false;
    qint64 ClueHeight = 0;
    qint64 AClueHeight = 0;
    bool acrosscomplete = false;
    bool heading = false;
    bool PrintAcross = false;
    bool PrintDown = false;
    qint64 ColumnWidthPixels = 0;

private:
    // Where NextLine(n) would move CurrentLine; nullopt when it would change the sheet instead.
    std::optional<qint64> lineAfter(double n) const;
    void Draw(const QString &text, qint64 x, qint64 width, bool condense);
    void Draw1(const QString &text, qint64 x, qint64 width, bool condense, qint64 n);
    QString ReplaceConstants(const QString &text) const;
    void useBandFont(const HeaderFooter &band);
    void drawBand(const HeaderFooter &band, qint64 baseline);
    void outlineBand(qint64 top, qint64 bottom);
    void release();
    double H() const;
    double V() const;

    std::unique_ptr<Graphics> m_g;
    Printer &mPrinter;
    qint64 m_pageNum = 1;
    qint64 mHeight = 0;
    qint64 mWidth = 0;
    QList<Column> m_columns{Column()};
};

} // namespace Printing
