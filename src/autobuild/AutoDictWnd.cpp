/*
 * Builds the dictionary search window, with at most one open at a time: instance returns the open
 * one or makes it, and g_open forgets it once the dialog finishes or is destroyed. The constructor
 * fixes the size and places every control at absolute design coordinates. It then wires each
 * button, the language list and the drop area to handlers that run inside guarded. Callers read
 * the maximum word count, word length, suffix and prefix through the text accessors. closeWindow
 * marks the window as built before accepting, while Cancel only rejects.
 */
#include "autobuild/AutoDictWnd.h"

#include "autobuild/PictureArea.h"
#include "texts/App.h"
#include "texts/DesignFont.h"
#include "texts/Guarded.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

// A guarded pointer: it turns null by itself when the dialog is deleted, and the finished handler
// clears it earlier, as soon as the window closes.
QPointer<AutoDictWnd> g_open;

QFont systemFont(int pixelSize)
{
    // An empty family name asks designFont for the system face; arialFont names Arial instead.
    return designFont(QString(), pixelSize);
}

QFont arialFont(int pixelSize)
{
    return designFont(u"Arial"_s, pixelSize);
}

// Positions by fixed geometry in the parent's coordinates, with no layout, and sets the object
// name so the control can be found by name.
template <typename Control> Control *place(Control *control, const char *name, QRect geometry)
{
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(geometry);
    return control;
}

QLineEdit *newField(QWidget *window, const char *name, QRect geometry, const QString &hint)
{
    auto *field = place(new QLineEdit(window), name, geometry);
    field->setFont(systemFont(12));
    field->setAlignment(Qt::AlignCenter);
    field->setPlaceholderText(hint);
    return field;
}

QLabel *newLabel(QWidget *window, const char *name, QRect geometry, const QString &text)
{
    auto *label = place(new QLabel(text, window), name, geometry);
    label->setFont(arialFont(12));
    // Plain text, so catalogue strings are never read as markup.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}

QPushButton *newButton(QWidget *window, const char *name, QRect geometry, const QString &caption,
                       const QString &tip)
{
    auto *button = place(new QPushButton(caption, window), name, geometry);
    // No button becomes default by taking focus, so Return keeps pressing only the Create button,
    // the one made default.
    button->setAutoDefault(false);
    button->setToolTip(tip);
    return button;
}

} // namespace

AutoDictWnd *AutoDictWnd::instance(QWidget *parent)
{
    // parent counts only when a new window is made; while one is open, that window is returned as
    // it is, with its first parent.
    if (!g_open)
        g_open = new AutoDictWnd(parent);
    return g_open;
}

bool AutoDictWnd::isOpen()
{
    return !g_open.isNull();
}

// Title bar and close button only: CustomizeWindowHint with just these hints leaves out the
// minimise and maximise buttons.
AutoDictWnd::AutoDictWnd(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint)
{
    setObjectName(u"AutoDictWnd"_s);
    // Closing the window deletes it, which also nulls g_open.
    setAttribute(Qt::WA_DeleteOnClose);
    Layout();
    _CreateControls0();
    // A closed window is gone even before it is deleted: the next opening makes a new one.
    connect(this, &QDialog::finished, this, [this] {
        if (g_open == this)
            g_open = nullptr;
    });
}

void AutoDictWnd::Layout()
{
    setWindowTitle(App::kDictionarySearchTitle());
    // Not resizable: the design size is the only size.
    setFixedSize(756, 317);
}

void AutoDictWnd::_CreateControls0()
{
    createInputs();
    createLabels();
    createButtons();
    createPictureControls();
    setTabOrder();

    // Each handler runs through guarded; every control was built just above, so no member
    // connected here is null.
    connect(m_CreateBtn, &QPushButton::clicked, this,
            [this] { guarded([this] { CreateBtn_Action(); }); });
    connect(m_CancelButton, &QPushButton::clicked, this,
            [this] { guarded([this] { CancelButton_Action(); }); });
    connect(m_OpenCustomBtn, &QPushButton::clicked, this,
            [this] { guarded([this] { OpenCustomBtn_Action(); }); });
    connect(m_LoadGraphicBtn, &QPushButton::clicked, this,
            [this] { guarded([this] { LoadGraphicBtn_Action(); }); });
    connect(m_RemoveBtn, &QPushButton::clicked, this,
            [this] { guarded([this] { RemoveBtn_Action(); }); });
    connect(m_PhotosBtn, &QPushButton::clicked, this,
            [this] { guarded([this] { PhotosBtn_Action(); }); });
    // Rows the program selects itself are chosen with the signal blocked: only the user's
    // choice loads a language.
    connect(m_LanguagePopup, &QComboBox::currentIndexChanged, this,
            [this] { guarded([this] { LanguagePopup_Change(); }); });
    connect(m_Canvas1, &AutoBuild::DropArea::fileDropped, this,
            [this](const QString &file) { guarded([&] { Canvas1_DropObject(file); }); });
}

void AutoDictWnd::createInputs()
{
    m_EFMaxWords = newField(this, "EFMaxWords", QRect(432, 18, 117, 22), QString());
    // The maximum word count starts at 30.
    m_EFMaxWords->setText(u"30"_s);

    m_WordlenPopMenu = place(new QComboBox(this), "WordlenPopMenu", QRect(432, 61, 117, 20));
    // The length choices come from one catalogue string, one per line; the first is selected.
    m_WordlenPopMenu->addItems(App::kOpenDictBtn4().split(u'\n'));
    m_WordlenPopMenu->setCurrentIndex(0);

    m_LanguagePopup = place(new QComboBox(this), "LanguagePopup", QRect(432, 189, 117, 22));
    m_LanguagePopup->setFont(arialFont(12));
    // Fixed names, not looked up in the catalogue.
    m_LanguagePopup->addItems({u"English"_s, u"French"_s, u"Italian"_s, u"German"_s, u"Spanish"_s,
                               u"Dutch"_s, u"Chinese"_s, u"Turkish"_s, u"Portuguese"_s,
                               u"Swedish"_s, u"Polish"_s});
    // This runs before the currentIndexChanged connection exists, so choosing the first row here
    // loads no language.
    m_LanguagePopup->setCurrentIndex(0);

    m_SuffixEF = newField(this, "SuffixEF", QRect(432, 103, 117, 22), u"Suffix"_s);
    m_PrefixEF = newField(this, "PrefixEF", QRect(432, 147, 117, 22), u"Prefix"_s);
}

void AutoDictWnd::createLabels()
{
    // Each label sits at x 281 on the same row as the control it names at x 432: rows near 18, 61,
    // 103, 147 and 189.
    m_StaticText1 = newLabel(this, "StaticText1", QRect(281, 17, 139, 20), App::kSearchDictHelp3());
    m_Label1 = newLabel(this, "Label1", QRect(281, 61, 139, 20), App::kSearchDictHelp4());
    m_Label2 = newLabel(this, "Label2", QRect(281, 105, 139, 20), App::kSearchDictHelp5());
    m_Label3 = newLabel(this, "Label3", QRect(281, 147, 139, 20), App::kSearchDictHelp6());
    m_Label4 = newLabel(this, "Label4", QRect(281, 191, 139, 20), App::kDictionary());

    // The search help is built but never shown.
    m_SearchPatternLabel =
        newLabel(this, "SearchPatternLabel", QRect(22, 107, 320, 137), App::kSearchDictHelp());
    m_SearchPatternLabel->setFont(arialFont(13));
    m_SearchPatternLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_SearchPatternLabel->setWordWrap(true);
    m_SearchPatternLabel->setVisible(false);
    m_SearchPatternLabel->setEnabled(false);
}

void AutoDictWnd::createButtons()
{
    m_CreateBtn = newButton(this, "CreateBtn", QRect(576, 273, 160, 24), App::kOpenDictTip2(),
                            App::kOpenDictTip1());
    m_CreateBtn->setFont(systemFont(12));
    m_CreateBtn->setDefault(true); // Return and Enter press it

    m_CancelButton =
        newButton(this, "CancelButton", QRect(22, 273, 90, 24), App::kCancel(), QString());
    m_CancelButton->setFont(systemFont(12));

    // The custom word list's button is built but never offered.
    m_OpenCustomBtn = newButton(this, "OpenCustomBtn", QRect(124, 273, 160, 24),
                                App::kOpenDictBtn(), App::kOpenDictTip());
    m_OpenCustomBtn->setFont(systemFont(12));
    m_OpenCustomBtn->setVisible(false);
    m_OpenCustomBtn->setEnabled(false);
}

void AutoDictWnd::createPictureControls()
{
    // The frame is 151 by 150; the 135 by 135 drop area inside it leaves a border of 8 on the
    // left, 7 on top, and 8 right and bottom.
    m_Rectangle1 = place(new AutoBuild::FramedBox(this), "Rectangle1", QRect(581, 20, 151, 150));
    // Inside the box, at (589, 27) in the window.
    m_Canvas1 = place(new AutoBuild::DropArea(m_Rectangle1), "Canvas1", QRect(8, 7, 135, 135));
    m_Canvas1->setToolTip(App::kLoadGraphic3());

    m_LoadGraphicBtn = newButton(this, "LoadGraphicBtn", QRect(576, 223, 160, 24),
                                 App::kOptionsAddGraphicToolbar(), App::kOptionsAddGraphic());
    m_PhotosBtn = newButton(this, "PhotosBtn", QRect(432, 223, 117, 24), App::kLoadGraphic1(),
                            App::kLoadGraphic2());
    m_RemoveBtn = newButton(this, "RemoveBtn", QRect(576, 189, 160, 24),
                            App::kOptionsRemoveGraphic(), App::kOptionsRemoveGraphicToolbar());

    m_Canvas2 = place(new AutoBuild::Illustration(this), "Canvas2", QRect(20, 20, 249, 224));
    // Kept out of the focus chain, so Tab never stops on the picture.
    m_Canvas2->setFocusPolicy(Qt::NoFocus);
}

void AutoDictWnd::setTabOrder()
{
    // The order the controls are built in; hidden and disabled ones are skipped by Qt.
    QWidget *const order[] = {m_EFMaxWords,     m_CreateBtn,      m_CancelButton, m_OpenCustomBtn,
                              m_WordlenPopMenu, m_LoadGraphicBtn, m_PhotosBtn,    m_RemoveBtn,
                              m_LanguagePopup,  m_SuffixEF,       m_PrefixEF};
    // Links each control to the next: eleven controls give ten setTabOrder calls, from the count
    // field to the prefix field.
    for (std::size_t i = 1; i < std::size(order); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

QString AutoDictWnd::maxWordsText() const
{
    // The field text as typed, not checked or converted here.
    return m_EFMaxWords->text();
}

void AutoDictWnd::setMaxWordsText(const QString &text)
{
    m_EFMaxWords->setText(text);
}

QString AutoDictWnd::wordLengthText() const
{
    // The text of the selected row, not its index.
    return m_WordlenPopMenu->currentText();
}

QString AutoDictWnd::suffixText() const
{
    return m_SuffixEF->text();
}

QString AutoDictWnd::prefixText() const
{
    return m_PrefixEF->text();
}

void AutoDictWnd::closeWindow()
{
    // Marks the window as closed by building; Cancel goes through reject and never sets it.
    m_built = true;
    accept();
}

void AutoDictWnd::CancelButton_Action()
{
    reject();
}

void AutoDictWnd::PhotosBtn_Action()
{
    // Hides the button itself; nothing else happens on this click.
    m_PhotosBtn->setVisible(false);
}
