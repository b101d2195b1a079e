/*
 * Builds and runs the score report window, keeping at most one open through the g_latest pointer.
 * instance() retires the previous window and makes a new one, whose Event_Open marks the puzzle
 * once and copies the result into the window's own Score base. Controls sit at fixed pixel
 * positions, and each button click goes through runAction, which counts running actions so that a
 * retired window is deleted only when none is still running. Closing does not delete the window,
 * so isOpen reads the m_open flag, which done and closeEvent clear.
 */
#include "solving/ReportWnd.h"

#include "printing/ScoreReport.h"
#include "puzzle/Globals.h"
#include "puzzle/PlayerView.h"
#include "puzzle/SaveNames.h"
#include "solving/ResultMail.h"
#include "texts/App.h"
#include "texts/DesignFont.h"
#include "texts/Guarded.h"
#include "texts/SelectAllField.h"

#include <QDesktopServices>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace {

// Weak pointer to the window of the last marking; it turns null by itself when that window is
// deleted, so instance() and latest() never return a dangling pointer.
QPointer<ReportWnd> g_latest;

// Arial at 12 points for every control; only the top heading (StaticText5) asks for bold.
QFont controlFont(bool bold = false)
{
    return designFont(u"Arial"_s, 12, bold);
}

// Labels and text fields draw black text; text fields on white.
void paintBlackOnWhite(QWidget *control)
{
    // Starts from the control's current palette and overrides only three roles, so every other
    // colour keeps the style's value.
    QPalette palette = control->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    palette.setColor(QPalette::Text, Qt::black);
    palette.setColor(QPalette::Base, Qt::white);
    control->setPalette(palette);
}

QLabel *makeLabel(QWidget *parent, const char *name, const QString &text, const QRect &box,
                  Qt::Alignment alignment)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(box);
    label->setFont(controlFont());
    // Plain text, so a catalogue text containing markup-like characters shows literally.
    label->setTextFormat(Qt::PlainText);
    // Every label is centred vertically in its box; callers choose only the horizontal alignment.
    label->setAlignment(alignment | Qt::AlignVCenter);
    paintBlackOnWhite(label);
    return label;
}

// A field that only shows a result: read-only and centred.
QLineEdit *makeResultField(QWidget *parent, const char *name, const QRect &box)
{
    auto *field = new QLineEdit(parent);
    field->setObjectName(QString::fromLatin1(name));
    field->setGeometry(box);
    field->setFont(controlFont());
    field->setReadOnly(true);
    field->setAlignment(Qt::AlignCenter);
    paintBlackOnWhite(field);
    return field;
}

QPushButton *makeButton(QWidget *parent, const char *name, const QString &text, const QRect &box)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(box);
    button->setFont(controlFont());
    return button;
}

} // namespace

ReportWnd *ReportWnd::instance(QWidget *parent)
{
    // While a window is still open, Mark returns it unchanged: the puzzle is not marked again and
    // the shown score stays.
    if (isOpen())
        return g_latest;
    // A closed earlier window is retired before the pointer moves on. It is deleted now, or when
    // its running button action ends.
    if (g_latest)
        g_latest->retire();
    g_latest = new ReportWnd(parent);
    // A failure while marking leaves the fields as far as they got, as any unhandled one does.
    guarded([] { g_latest->Event_Open(); });
    return g_latest;
}

bool ReportWnd::isOpen()
{
    return g_latest && g_latest->m_open;
}

ReportWnd *ReportWnd::latest()
{
    return g_latest;
}

ReportWnd::ReportWnd(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint)
{
    // The system handler is installed only when none is set, so a handler set beforehand survives
    // every new window.
    if (!openUrl)
        openUrl = [](const QUrl &url) { QDesktopServices::openUrl(url); };
    Layout();
    _CreateControls0();
}

void ReportWnd::Layout()
{
    setObjectName(u"ReportWnd"_s);
    setWindowTitle(App::kPlayerReport());
    // Fixed size, because every control sits at absolute pixel coordinates chosen for this 536 by
    // 318 area.
    setFixedSize(536, 318);
    setModal(false);
}

void ReportWnd::_CreateControls0()
{
    m_StaticText5 = makeLabel(this, "StaticText5", App::kPlayerReport1(), QRect(20, 21, 496, 51),
                              Qt::AlignHCenter);
    m_StaticText5->setFont(controlFont(true));
    m_StaticText5->setWordWrap(true);
    m_StaticText1 = makeLabel(this, "StaticText1", App::kPlayerReport3(), QRect(7, 104, 134, 20),
                              Qt::AlignRight);
    m_NameEF = new SelectAllField(this);
    m_NameEF->setObjectName(u"NameEF"_s);
    m_NameEF->setGeometry(150, 104, 366, 22);
    m_NameEF->setFont(controlFont());
    // The player's name is cut off at 50 characters as it is typed.
    m_NameEF->setMaxLength(50);
    paintBlackOnWhite(m_NameEF);
    m_StaticText2 = makeLabel(this, "StaticText2", App::kPlayerReport4(), QRect(7, 139, 134, 20),
                              Qt::AlignRight);
    m_StaticText3 = makeLabel(this, "StaticText3", App::kPlayerReport5(), QRect(7, 210, 134, 20),
                              Qt::AlignRight);
    createButtons();
    m_StaticText4 = makeLabel(this, "StaticText4", App::kReportIncorrect(), QRect(7, 174, 134, 20),
                              Qt::AlignRight);
    createResultFields();
    m_StaticText6 = makeLabel(this, "StaticText6", App::kPlayerReport2(), QRect(21, 64, 494, 28),
                              Qt::AlignHCenter);
    m_StaticText6->setWordWrap(true);
    orderTabs();
}

void ReportWnd::createButtons()
{
    m_PrintBtn = makeButton(this, "PrintBtn", App::kFilePrint(), QRect(437, 276, 79, 22));
    // As the dialog's default button, Print is what Enter presses.
    m_PrintBtn->setDefault(true);
    m_CancelBtn = makeButton(this, "CancelBtn", App::kCancel(), QRect(255, 276, 79, 22));
    // Each click runs its action through runAction, inside guarded(), and the window is kept alive
    // until the action returns.
    connect(m_PrintBtn, &QPushButton::clicked, this,
            [this] { runAction(&ReportWnd::PrintBtn_Action); });
    connect(m_CancelBtn, &QPushButton::clicked, this,
            [this] { runAction(&ReportWnd::CancelBtn_Action); });
}

// The result fields with their labels, the print choice and the Email button, in the order the
// window makes them.
void ReportWnd::createResultFields()
{
    m_CorrectEF = makeResultField(this, "CorrectEF", QRect(150, 137, 80, 22));
    m_IncorrectEF = makeResultField(this, "IncorrectEF", QRect(150, 173, 80, 22));
    m_PercentageEF = makeResultField(this, "PercentageEF", QRect(150, 208, 80, 22));

    // group is the box's top-left corner in window coordinates. Radio button positions are given
    // in window coordinates and made box-relative by subtracting it: the score-only button at
    // (272, 235) lands at (20, 61) inside the box.
    const QPoint group(252, 174);
    m_GroupBox1 = new QGroupBox(App::kFilePrint(), this);
    m_GroupBox1->setObjectName(u"GroupBox1"_s);
    m_GroupBox1->setGeometry(QRect(group, QSize(264, 90)));
    m_GroupBox1->setFont(controlFont());
    // The buttons' places count from the window, like every other control's.
    m_ReportCBox = new QRadioButton(App::kPlayerReport8(), m_GroupBox1);
    m_ReportCBox->setObjectName(u"ReportCBox"_s);
    m_ReportCBox->setGeometry(QRect(QPoint(272, 235) - group, QSize(230, 20)));
    m_ReportCBox->setFont(controlFont());
    // Score page only is checked at the start; the two buttons share the group box, so checking
    // one unchecks the other.
    m_ReportCBox->setChecked(true);
    m_ReportCluesCBox = new QRadioButton(App::kPlayerReport7(), m_GroupBox1);
    m_ReportCluesCBox->setObjectName(u"ReportCluesCBox"_s);
    m_ReportCluesCBox->setGeometry(QRect(QPoint(272, 207) - group, QSize(230, 20)));
    m_ReportCluesCBox->setFont(controlFont());

    m_Label1 =
        makeLabel(this, "Label1", App::kPlayerReport6(), QRect(7, 244, 134, 20), Qt::AlignRight);
    m_PeekEF = makeResultField(this, "PeekEF", QRect(150, 242, 80, 22));
    m_Label2 =
        makeLabel(this, "Label2", u"Adjusted Score:"_s, QRect(252, 139, 160, 20), Qt::AlignRight);
    m_AdjustedEF = makeResultField(this, "AdjustedEF", QRect(423, 138, 92, 22));
    m_EmailBtn = makeButton(this, "EmailBtn", App::kPlayerReport9(), QRect(346, 276, 79, 22));
    connect(m_EmailBtn, &QPushButton::clicked, this,
            [this] { runAction(&ReportWnd::EmailBtn_Action); });
}

void ReportWnd::orderTabs()
{
    // Tab order follows this list, not the order of creation: each setTabOrder call chains a
    // control after the previous one, so the 11 entries make 10 links.
    QWidget *const order[] = {m_NameEF,      m_PrintBtn,     m_CancelBtn,  m_CorrectEF,
                              m_IncorrectEF, m_PercentageEF, m_ReportCBox, m_ReportCluesCBox,
                              m_PeekEF,      m_AdjustedEF,   m_EmailBtn};
    for (std::size_t i = 1; i < std::size(order); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
    // Focus starts in the name field, the only control the player types into.
    m_NameEF->setFocus();
}

void ReportWnd::Event_Open()
{
    // Assigns the marking result over the window's own Score base, so the fields below and any
    // later printout or mail read the same values.
    static_cast<Solving::Score &>(*this) = Solving::mark(PlayerView::get());
    // The percentage and the adjusted score get a "%" suffix; the counts show bare.
    m_PercentageEF->setText(QString::number(percent) + u"%"_s);
    m_CorrectEF->setText(QString::number(correct));
    m_IncorrectEF->setText(QString::number(incorrect));
    m_PeekEF->setText(QString::number(peeks));
    m_AdjustedEF->setText(QString::number(adjust) + u"%"_s);
}

void ReportWnd::PrintBtn_Action()
{
    // Stored globally before printing, because scoreSheet reads the player name from Globals
    // rather than from the field.
    Globals::playername = Puzzle::titleCase(m_NameEF->text());
    // The two buttons exclude each other, so at most one test matches; if neither is checked,
    // reporttype keeps its earlier value.
    if (m_ReportCBox->isChecked())
        reporttype = 1;
    if (m_ReportCluesCBox->isChecked())
        reporttype = 2;
    // Closing does not delete the window, so Printreport can still read this object's score after
    // the close.
    close();
    Printreport();
}

Printing::ScoreSheet ReportWnd::scoreSheet() const
{
    Printing::ScoreSheet sheet;
    sheet.correct = correct;
    sheet.totalwords = totalwords;
    sheet.percent = percent;
    sheet.adjust = adjust;
    // Takes icnt entries starting at index 1, so index 0 never reaches the sheet; with icnt 3,
    // indices 1 to 3 are kept.
    sheet.reviewclues = reviewclues.mid(1, icnt);
    sheet.reporttype = reporttype;
    sheet.playername = Globals::playername;
    sheet.peeks = peeks;
    sheet.gtime = gtime;
    sheet.title = title;
    sheet.instructions = instructions;
    sheet.currentfile = currentfile;
    return sheet;
}

void ReportWnd::Printreport()
{
    // A returned 0 leaves pagebottom as it was; any other value becomes the new lowest printed
    // position.
    const qint64 bottom = Printing::printScoreReport(scoreSheet(), PlayerView::get().widget());
    if (bottom != 0)
        pagebottom = bottom;
}

void ReportWnd::PrintReportClues(Printing::Graphics &g)
{
    // Records where the review list ended on the page.
    pagebottom = Printing::drawReviewList(g, scoreSheet());
}

void ReportWnd::CancelBtn_Action()
{
    close();
}

void ReportWnd::EmailBtn_Action()
{
    // Title-cased the same way as for Print, so the mail and the printout name the player alike.
    Globals::playername = Puzzle::titleCase(m_NameEF->text());
    const Solving::ResultMail mail = Solving::resultMail(score(), Globals::playername);
    // The percent-encoded mailto link goes to openUrl, which is the desktop handler unless it was
    // replaced, and only then does the window close.
    openUrl(Solving::resultMailUrl(mail));
    close();
}

// A button's action runs to its end on this window, even when it yields to the event loop (the
// printout does) and a new Mark retires the window meanwhile.
void ReportWnd::runAction(void (ReportWnd::*action)())
{
    // An action that yields to the event loop can let another click start a second one, so
    // m_running counts them, and deletion waits until the count is back to 0.
    ++m_running;
    guarded([this, action] { (this->*action)(); });
    --m_running;
    // deleteLater rather than delete, because the signal that called this still has the window on
    // its call stack.
    if (m_retired && m_running == 0)
        deleteLater();
}

// A newer window has marked the puzzle: this one's report is no longer wanted.
void ReportWnd::retire()
{
    // With an action running, the last one to end deletes the window; with none running, it is
    // deleted at the next turn of the event loop.
    m_retired = true;
    if (m_running == 0)
        deleteLater();
}

void ReportWnd::showEvent(QShowEvent *event)
{
    // Opens centred over the main window, wherever that stands now.
    guarded([this] {
        // Centres only on the first show and only when there is a parent, so later shows keep the
        // place where the player left the window.
        if (m_placed || !parentWidget())
            return;
        m_placed = true;
        const QRect frame = frameGeometry();
        // Uses the parent's top-level window, so a dialog parented to a child widget still centres
        // on the whole main window.
        const QPoint centre = parentWidget()->window()->frameGeometry().center();
        // For example, a 540 by 350 frame over a centre at (800, 500) moves to (530, 325).
        move(centre - QPoint(frame.width() / 2, frame.height() / 2));
    });
    QDialog::showEvent(event);
}

// Escape, the close box and every button end the window through here.
void ReportWnd::done(int result)
{
    // Cleared here and in closeEvent, so the next Mark makes a new window however this one ended.
    m_open = false;
    QDialog::done(result);
}

void ReportWnd::closeEvent(QCloseEvent *event)
{
    m_open = false;
    QDialog::closeEvent(event);
}
