/*
 * Builds the About window: a tab widget with two pages, two canvases that fetch their picture on
 * every paint, and two buttons that hand an address to the openUrl hook. Each control first gets a
 * design rectangle in window coordinates, kept in a property. On the first show, when the pages
 * have their final place, placeOnPages moves each control into its page's coordinates. A guarded
 * pointer keeps at most one window alive, and it empties when the window is deleted on close.
 */
#include "app/About.h"

#include "texts/Pictures.h"
#include "app/WebAddresses.h"
#include "texts/App.h"
#include "texts/DesignFont.h"
#include "texts/Guarded.h"

#include <QDesktopServices>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace {

// Empties itself when the window is deleted on close, so instance() then builds a fresh one.
QPointer<About> g_open;

using WebAddresses::kBugMailbox;
using WebAddresses::kHomePage;

// A canvas that shows one picture: as a backdrop at its own size, or stretched over the whole
// canvas, drawn afresh on every paint.
class PictureCanvas final : public QWidget
{
public:
    enum class Fit { Backdrop, Stretch };

    // picture is a function, not a picture: it is called on every paint, so a null result or an
    // empty picture simply leaves the canvas blank.
    PictureCanvas(const QString &name, Fit fit, const Picture *(*picture)(), QWidget *parent)
        : QWidget(parent)
        , m_fit(fit)
        , m_picture(picture)
    {
        setObjectName(name);
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_TranslucentBackground);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        guarded([this] {
            const Picture *picture = m_picture();
            if (!picture || picture->isNull())
                return;
            // The image is picked for the screen's density but drawn into a rectangle in
            // device-independent pixels, so a 2x image lands in a backdrop of its normal size.
            const QImage image = picture->image(devicePixelRatioF());
            QPainter painter(this);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            // Stretched: the whole picture over the whole canvas, proportions or not.
            const QRect target =
                m_fit == Fit::Stretch ? rect() : QRect(QPoint(0, 0), picture->size());
            painter.drawImage(target, image, image.rect());
        });
    }

private:
    Fit m_fit;
    const Picture *(*m_picture)();
};

// Plain text, so nothing here is read as markup; the text colour is set to black whatever the
// desktop palette is, dark or not.
QLabel *label(const QString &name, const QString &text, const QFont &font, Qt::Alignment alignment,
              QWidget *parent)
{
    auto *control = new QLabel(text, parent);
    control->setObjectName(name);
    control->setTextFormat(Qt::PlainText);
    control->setFont(font);
    control->setAlignment(alignment);
    QPalette palette = control->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    control->setPalette(palette);
    return control;
}

QPushButton *button(const QString &name, const QString &caption, const QFont &font, QWidget *parent)
{
    auto *control = new QPushButton(caption, parent);
    control->setObjectName(name);
    control->setFont(font);
    control->setAutoDefault(false);
    control->setDefault(false);
    return control;
}

// Keeps each control's design rectangle, in window coordinates, until placeOnPages turns it into
// page coordinates.
const char *const kDesignProperty = "designGeometry";

void design(QWidget *control, int left, int top, int width, int height)
{
    control->setProperty(kDesignProperty, QRect(left, top, width, height));
    control->setGeometry(left, top, width, height);
}

} // namespace

About *About::instance(QWidget *parent)
{
    if (!g_open)
        g_open = new About(parent);
    return g_open;
}

About::About(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint)
{
    // Set only when empty, so a replacement installed before construction is kept.
    if (!openUrl)
        openUrl = [](const QUrl &url) { QDesktopServices::openUrl(url); };
    setObjectName(u"About"_s);
    // Deletion on close clears g_open, so the next instance() starts again on the About tab.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(u"Crossword Quorlin Player"_s);
    setFixedSize(320, 387);
    _CreateControls0();
}

void About::_CreateControls0()
{
    const QFont system = designFont(QString(), 12);
    m_tabPanel1 = new QTabWidget(this);
    m_tabPanel1->setObjectName(u"TabPanel1"_s);
    m_tabPanel1->setFont(designFont(u"Arial"_s, 12));
    m_tabPanel1->setGeometry(12, 4, 297, 363);
    auto *aboutPage = new QWidget;
    auto *creditsPage = new QWidget;
    m_tabPanel1->addTab(aboutPage, u"About"_s);
    m_tabPanel1->addTab(creditsPage, u"Credits"_s);

    m_canvas1 =
        new PictureCanvas(u"Canvas1"_s, PictureCanvas::Fit::Backdrop, &QuorPHat60x601x, aboutPage);
    design(m_canvas1, 32, 42, 66, 63);

    const QFont title = designFont(u"Arial"_s, 24, true);
    m_staticText1 =
        label(u"StaticText1"_s, u"Crossword Quorlin Player"_s, title, Qt::AlignCenter, aboutPage);
    m_staticText1->setWordWrap(true);
    design(m_staticText1, 120, 42, 169, 61);

    m_staticText3 =
        label(u"StaticText3"_s, u"Copyright \u00a9 Varn Software.\nAll rights reserved."_s, system,
              Qt::AlignHCenter | Qt::AlignTop, aboutPage);
    m_staticText3->setWordWrap(true);
    design(m_staticText3, 32, 111, 257, 133);

    m_staticText7 = label(u"StaticText7"_s, QString(), system, Qt::AlignCenter, aboutPage);
    design(m_staticText7, 32, 239, 250, 20);

    m_varnButton = button(u"VarnButton"_s, App::kAbout1(), system, aboutPage);
    design(m_varnButton, 56, 283, 208, 24);
    m_emailButton = button(u"EmailButton"_s, App::kAbout(), system, aboutPage);
    design(m_emailButton, 56, 319, 208, 24);
    // The mail button comes before the home-page button in tab order, though it is created after
    // it.
    setTabOrder(m_emailButton, m_varnButton);

    m_staticText10 =
        label(u"StaticText10"_s,
              u"Crossword Quorlin Player is used to play crosswords created by Crossword Quorlin "
              "Creator.\r\nArtwork: drawn for this program\r\n\r\nProgramming: the Quorlin Player "
              "team\r\n"_s,
              system, Qt::AlignHCenter | Qt::AlignTop, creditsPage);
    m_staticText10->setWordWrap(true);
    design(m_staticText10, 35, 253, 254, 102);

    m_canvas3 =
        new PictureCanvas(u"Canvas3"_s, PictureCanvas::Fit::Stretch, &quorlinlogo, creditsPage);
    design(m_canvas3, 83, 47, 155, 190);

    connect(m_emailButton, &QPushButton::clicked, this,
            [this] { guarded([this] { EmailButton_Action(); }); });
    connect(m_varnButton, &QPushButton::clicked, this,
            [this] { guarded([this] { VarnButton_Action(); }); });
    StaticText7_Open();
}

void About::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Placing waits for the first show, because only then do the tab pages have their final place
    // in the window.
    guarded([this] { placeOnPages(); });
}

void About::placeOnPages()
{
    if (m_placed)
        return;
    // Set first, so the move happens once per window even if later shows follow.
    m_placed = true;
    for (int index = 0; index < m_tabPanel1->count(); ++index) {
        QWidget *page = m_tabPanel1->widget(index);
        // For example, a page at (14, 30) in the window moves a control designed at (32, 42) to
        // (18, 12) on the page.
        const QPoint origin = page->mapTo(this, QPoint(0, 0));
        for (QWidget *control : page->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            const QRect designed = control->property(kDesignProperty).toRect();
            control->setGeometry(designed.translated(-origin));
        }
    }
}

void About::StaticText7_Open()
{
    // With major 7, minor 3 and bug 3 this gives "7.3.3", shown as "V7.3.3"; bugReportAddress
    // reuses it in the mail subject.
    version = u"%1.%2.%3"_s.arg(App::MajorVersion).arg(App::MinorVersion).arg(App::BugVersion);
    m_staticText7->setText(u"V"_s + version);
}

QString About::homePage()
{
    return kHomePage;
}

QString About::bugReportAddress() const
{
    // The text is left unencoded here; encoding is left to the QUrl built from it.
    return u"mailto:"_s + kBugMailbox + u"?subject=Bug Report V"_s + version +
           u"&body=State:- Problem; OS Type; Machine Specs; Printer"_s;
}

void About::EmailButton_Action()
{
    openUrl(QUrl(bugReportAddress()));
}

void About::VarnButton_Action()
{
    openUrl(QUrl(homePage()));
}
