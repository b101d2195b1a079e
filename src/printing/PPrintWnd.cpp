/*
 * Builds and runs the print options dialog. The constructor lays out every control at fixed window
 * coordinates and wires each click to a handler, and the first show copies the current Globals
 * into the controls. Option handlers write into Globals as they fire, while the title and
 * instructions are copied back only by OK. One window is tracked through a QPointer that done()
 * clears, so instance() builds a fresh window once the current one is closing.
 */
#include "printing/PPrintWnd.h"

#include "puzzle/Globals.h"
#include "texts/App.h"
#include "texts/DesignFont.h"
#include "texts/Guarded.h"
#include "texts/SelectAllField.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace {

// Tracks the one window. QPointer turns null by itself when the dialog is destroyed, and done()
// nulls it earlier, so instance() and isOpen() treat a closing window as gone.
QPointer<PPrintWnd> g_open;

// Controls are placed in window coordinates; one inside a group box is moved into the box's.
template <typename Control>
Control *place(Control *control, const QString &name, QWidget *window, int left, int top, int width,
               int height)
{
    control->setObjectName(name);
    // Example: a radio button at window (393, 226), inside a box whose origin maps to (374, 195),
    // gets the local geometry (19, 31). The mapping needs the parent already set, so every control
    // is constructed with its parent.
    const QPoint origin = control->parentWidget() == window
                              ? QPoint()
                              : control->parentWidget()->mapTo(window, QPoint());
    control->setGeometry(left - origin.x(), top - origin.y(), width, height);
    // Every placed control gets the regular design font here, so boldLabel, boldGroup and the
    // field font reset must run after place().
    control->setFont(designFont(u"Arial"_s, 12));
    return control;
}

QLabel *boldLabel(QLabel *label, Qt::Alignment alignment)
{
    label->setFont(designFont(u"Arial"_s, 12, true));
    label->setAlignment(alignment);
    // Forces black text whatever palette the current style supplies.
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(palette);
    return label;
}

QGroupBox *boldGroup(QGroupBox *group)
{
    group->setFont(designFont(u"Arial"_s, 12, true));
    return group;
}

} // namespace

PPrintWnd *PPrintWnd::instance(QWidget *parent)
{
    // A window is created only when none is tracked. A second call while one is open returns that
    // window and ignores the new parent.
    if (!g_open)
        g_open = new PPrintWnd(parent);
    return g_open;
}

bool PPrintWnd::isOpen()
{
    return !g_open.isNull();
}

PPrintWnd::PPrintWnd(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint)
{
    setObjectName(u"PPrintWnd"_s);
    // Qt deletes the dialog after it closes, so every opening builds its controls again from the
    // designed defaults.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::WindowModal);
    setWindowTitle(App::kPrintTitle());
    // Fixed, because every control is placed at absolute coordinates within this size.
    setFixedSize(563, 394);
    _CreateControls0();
}

void PPrintWnd::_CreateControls0()
{
    // Each step fills member pointers that setTabOrder and connectHandlers read, so the create
    // steps must come first.
    createTexts();
    createHints();
    createClueStyles();
    createPuzzleGroup();
    setTabOrder();
    connectHandlers();
}

void PPrintWnd::createTexts()
{
    m_cancelBtn =
        place(new QPushButton(App::kCancel(), this), u"CancelBtn"_s, this, 374, 352, 79, 22);
    m_staticText1 =
        place(new QLabel(App::kPrintTitle1(), this), u"StaticText1"_s, this, 27, 22, 510, 38);
    // Word wrap lets a long title break inside the 510 by 38 label rather than being clipped.
    boldLabel(m_staticText1, Qt::AlignHCenter | Qt::AlignTop)->setWordWrap(true);
    m_okBtn = place(new QPushButton(App::kManualOK(), this), u"OKBtn"_s, this, 464, 352, 79, 22);
    // Enter triggers OK.
    m_okBtn->setDefault(true);
    m_staticText2 =
        place(new QLabel(App::kPrintTitle2(), this), u"StaticText2"_s, this, 22, 66, 442, 20);
    boldLabel(m_staticText2, Qt::AlignLeft | Qt::AlignVCenter);
    m_staticText3 =
        place(new QLabel(App::kPrintTitle3(), this), u"StaticText3"_s, this, 22, 116, 442, 20);
    boldLabel(m_staticText3, Qt::AlignLeft | Qt::AlignVCenter);
    // The two fields keep the system font, as the design gives them.
    m_editField1 = place(new SelectAllField(this), u"EditField1"_s, this, 20, 85, 521, 22);
    m_editField2 = place(new SelectAllField(this), u"EditField2"_s, this, 20, 135, 520, 48);
    // Replaces the design font that place() just set with a default-constructed QFont.
    for (SelectAllField *field : {m_editField1, m_editField2})
        field->setFont(QFont());
}

void PPrintWnd::createHints()
{
    m_groupBox1 = boldGroup(
        place(new QGroupBox(App::kHintsShow(), this), u"GroupBox1"_s, this, 374, 195, 168, 140));
    // Each hint button is parented to the box but given window coordinates, which place()
    // converts.
    auto radio = [this](const QString &text, const QString &name, int top, int height) {
        return place(new QRadioButton(text, m_groupBox1), name, this, 393, top, 141, height);
    };
    m_radioButton1 = radio(App::kFirstLetter(), u"RadioButton1"_s, 226, 21);
    m_radioButton2 = radio(App::kVowels(), u"RadioButton2"_s, 249, 20);
    m_radioButton3 = radio(App::kConsonants(), u"RadioButton3"_s, 273, 20);
    m_radioButton14 = radio(App::kNoHint(), u"RadioButton14"_s, 297, 20);
    // The consonants button exists and is connected but stays hidden, so three hint choices are
    // offered, with no hint selected by default.
    m_radioButton3->hide();
    m_radioButton14->setChecked(true);
}

void PPrintWnd::createClueStyles()
{
    m_groupBox2 = boldGroup(
        place(new QGroupBox(App::kClue1(), this), u"GroupBox2"_s, this, 193, 195, 164, 140));
    auto radio = [this](const QString &text, const QString &name, int top) {
        return place(new QRadioButton(text, m_groupBox2), name, this, 213, top, 133, 20);
    };
    m_radioButton4 = radio(App::kOptionStandardClue(), u"RadioButton4"_s, 228);
    m_radioButton5 = radio(App::kOptionAnagramClue(), u"RadioButton5"_s, 260);
    m_radioButton6 = radio(App::kOptionMysteryClue(), u"RadioButton6"_s, 293);
    m_radioButton4->setChecked(true);
    // The whole clue-style box is hidden, so the user cannot pick a style here; Event_Open resets
    // wordlisttype to 1 at each opening.
    m_groupBox2->hide();
}

void PPrintWnd::createPuzzleGroup()
{
    m_groupBox3 = boldGroup(
        place(new QGroupBox(App::kPuzzle(), this), u"GroupBox3"_s, this, 21, 195, 154, 140));
    m_popupMenu1 = place(new QComboBox(m_groupBox3), u"PopupMenu1"_s, this, 38, 225, 116, 20);
    // The items come from one newline-separated text, and the item's index is what
    // PopupMenu1_Change stores in Globals::blackouts.
    m_popupMenu1->addItems(App::kDropShadow2().split(u'\n'));
    m_popupMenu1->setCurrentIndex(0);
    m_checkBox3 =
        place(new QCheckBox(App::kClue1(), m_groupBox3), u"CheckBox3"_s, this, 38, 251, 127, 20);
    m_checkBox1 =
        place(new QCheckBox(App::kBorder(), m_groupBox3), u"CheckBox1"_s, this, 38, 277, 127, 20);
    m_checkBox5 =
        place(new QCheckBox(App::kSolution(), m_groupBox3), u"CheckBox5"_s, this, 38, 303, 127, 20);
    // A checked clue box matches printclues, which Event_Open sets to true.
    m_checkBox3->setChecked(true);
    m_checkBox5->hide();
}

void PPrintWnd::setTabOrder()
{
    // The hidden controls (RadioButton3, the clue-style buttons and CheckBox5) are left out of the
    // chain.
    const QList<QWidget *> order{m_editField1,   m_editField2,   m_cancelBtn,     m_okBtn,
                                 m_radioButton1, m_radioButton2, m_radioButton14, m_popupMenu1,
                                 m_checkBox3,    m_checkBox1};
    // Links each widget to the one before it, so ten widgets give nine links.
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

void PPrintWnd::connectHandlers()
{
    // Every handler is called through its member pointer inside guarded().
    auto onClick = [this](QAbstractButton *control, void (PPrintWnd::*handler)()) {
        connect(control, &QAbstractButton::clicked, this,
                [this, handler] { guarded([this, handler] { (this->*handler)(); }); });
    };
    onClick(m_cancelBtn, &PPrintWnd::CancelBtn_Action);
    onClick(m_okBtn, &PPrintWnd::OKBtn_Action);
    onClick(m_radioButton1, &PPrintWnd::RadioButton1_Action);
    onClick(m_radioButton2, &PPrintWnd::RadioButton2_Action);
    onClick(m_radioButton3, &PPrintWnd::RadioButton3_Action);
    onClick(m_radioButton14, &PPrintWnd::RadioButton14_Action);
    onClick(m_radioButton4, &PPrintWnd::RadioButton4_Action);
    onClick(m_radioButton5, &PPrintWnd::RadioButton5_Action);
    onClick(m_radioButton6, &PPrintWnd::RadioButton6_Action);
    onClick(m_checkBox3, &PPrintWnd::CheckBox3_Action);
    onClick(m_checkBox1, &PPrintWnd::CheckBox1_Action);
    onClick(m_checkBox5, &PPrintWnd::CheckBox5_Action);
    // The combo reacts to currentIndexChanged rather than to clicks. So setCurrentIndex in
    // Event_Open also fires PopupMenu1_Change, which writes the same index back to blackouts.
    connect(m_popupMenu1, &QComboBox::currentIndexChanged, this,
            [this] { guarded([this] { PopupMenu1_Change(); }); });
}

void PPrintWnd::showEvent(QShowEvent *event)
{
    // m_opened lets Event_Open run on the first show only. Hiding and showing the same window
    // again keeps the user's edits.
    QDialog::showEvent(event);
    guarded([this] {
        if (!m_opened) {
            m_opened = true;
            Event_Open();
        }
    });
}

void PPrintWnd::Event_Open()
{
    // Worksheet, word-list type, clue printing and border are reset at every opening, while
    // blackouts and phints are read back into the controls.
    Globals::worksheet = 1;
    Globals::wordlisttype = 1;
    Globals::printclues = true;
    // Range check: with 3 items and blackouts 5, index 0 stays shown and Globals still holds 5.
    if (Globals::blackouts >= 0 && Globals::blackouts < m_popupMenu1->count())
        m_popupMenu1->setCurrentIndex(int(Globals::blackouts));
    Globals::printborder = false;
    // setChecked emits no clicked, so these lines change no Globals. Any phints other than 1 or 2
    // shows no hint but keeps its value.
    switch (Globals::phints) {
    case 1:
        m_radioButton1->setChecked(true);
        break;
    case 2:
        m_radioButton2->setChecked(true);
        break;
    default:
        m_radioButton14->setChecked(true);
        break;
    }
    // An empty title gets a fixed default, which is written to Globals before it fills the field.
    if (Globals::Puzzletitle.isEmpty())
        Globals::Puzzletitle = u"Dodadadur Iziziv Game"_s;
    m_editField1->setText(Globals::Puzzletitle);
    m_editField2->setText(Globals::instructions);
}

void PPrintWnd::OKBtn_Action()
{
    // An empty ButtonPressed marks OK. Only here are the two fields copied back, so Cancel leaves
    // the title and instructions as they were, apart from any default title set at opening.
    Globals::ButtonPressed = QString();
    Globals::Puzzletitle = m_editField1->text();
    Globals::instructions = m_editField2->text();
    accept();
}

void PPrintWnd::CancelBtn_Action()
{
    Globals::ButtonPressed = u"Cancel"_s;
    // Calls the base reject directly, because this->reject() would re-enter the override and loop.
    QDialog::reject();
}

void PPrintWnd::reject()
{
    // Escape and the close box arrive here, so they set ButtonPressed just as the Cancel button
    // does.
    guarded([this] { CancelBtn_Action(); });
}

void PPrintWnd::done(int result)
{
    // A closed window is gone even before it is deleted: the next opening makes a new one.
    if (g_open == this)
        g_open = nullptr;
    QDialog::done(result);
}

bool PPrintWnd::EditField1_KeyDown(const QString &)
{
    return false;
}

void PPrintWnd::RadioButton1_Action()
{
    // The phints values are 1 for first letter, 2 for vowels and 0 for none, matching the switch
    // in Event_Open.
    Globals::phints = 1;
}

void PPrintWnd::RadioButton2_Action()
{
    Globals::phints = 2;
}

void PPrintWnd::RadioButton3_Action()
{
    // Neither the screen nor the printed grid knows consonant hints, and the button is never
    // shown, so it stores nothing.
}

void PPrintWnd::RadioButton14_Action()
{
    Globals::phints = 0;
}

void PPrintWnd::RadioButton4_Action()
{
    // The wordlisttype values are 1 standard, 2 anagram and 3 mystery.
    Globals::wordlisttype = 1;
}

void PPrintWnd::RadioButton5_Action()
{
    Globals::wordlisttype = 2;
}

void PPrintWnd::RadioButton6_Action()
{
    Globals::wordlisttype = 3;
}

void PPrintWnd::PopupMenu1_Change()
{
    // The combo index is stored as it is.
    Globals::blackouts = m_popupMenu1->currentIndex();
}

void PPrintWnd::CheckBox3_Action()
{
    Globals::printclues = m_checkBox3->isChecked();
}

void PPrintWnd::CheckBox1_Action()
{
    Globals::printborder = m_checkBox1->isChecked();
}

void PPrintWnd::CheckBox5_Action()
{
    // Checking turns on both the solution and the puzzle. Unchecking clears only the solution and
    // leaves printpuzzle as it was. Either way, solution is reset to 0.
    if (m_checkBox5->isChecked()) {
        Globals::printsolution = true;
        Globals::printpuzzle = true;
    } else {
        Globals::printsolution = false;
    }
    Globals::solution = 0;
}
