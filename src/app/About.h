#pragma once

#include <QDialog>
#include <QString>

#include <functional>

class QLabel;
class QPushButton;
class QTabWidget;
class QUrl;

// The About window: the program's name, logo, rights notice and version, buttons for the
// maker's home page and a prepared bug-report mail, and a Credits tab. One at a time, beside
// the main window; closing it discards it, so the next one opens on the About tab again.
class About final : public QDialog
{
    Q_OBJECT

public:
    // The open About window, or a new one over parent. The caller shows it.
    static About *instance(QWidget *parent);

    // Hands a web or mail address to the system. Tests replace it.
    static inline std::function<void(const QUrl &)> openUrl;

    // The maker's home page, and the bug-report mail as handed to the system (its text is not
    // percent-encoded here; the URL handed over is).
    static QString homePage();
    QString bugReportAddress() const;

    QString version; // "7.3.3", set when the version label opens

    QTabWidget *TabPanel1() const { return m_tabPanel1; }
    QWidget *Canvas1() const { return m_canvas1; }
    QLabel *StaticText1() const { return m_staticText1; }
    QLabel *StaticText3() const { return m_staticText3; }
    QPushButton *EmailButton() const { return m_emailButton; }
    QPushButton *VarnButton() const { return m_varnButton; }
    QLabel *StaticText7() const { return m_staticText7; }
    QLabel *StaticText10() const { return m_staticText10; }
    QWidget *Canvas3() const { return m_canvas3; }

    void EmailButton_Action();
    void VarnButton_Action();

protected:
    void showEvent(QShowEvent *event) override;

private:
    explicit About(QWidget *parent);
    void _CreateControls0();
    void StaticText7_Open();
    // Children of the tab pages are placed in window coordinates once the pages are laid out.
    void placeOnPages();

    QTabWidget *m_tabPanel1 = nullptr;
    QWidget *m_canvas1 = nullptr;
    QLabel *m_staticText1 = nullptr;
    QLabel *m_staticText3 = nullptr;
    QLabel *m_staticText7 = nullptr;
    QPushButton *m_varnButton = nullptr;
    QPushButton *m_emailButton = nullptr;
    QLabel *m_staticText10 = nullptr;
    QWidget *m_canvas3 = nullptr;
    bool m_placed = false;
};
