#include "app/About.h"
#include "app/SaveprogressWnd.h"
#include "printing/PPrintWnd.h"
#include "solving/PasswordWnd.h"
#include "solving/ReportWnd.h"
#include "support/FakePlayerView.h"
#include "support/LabelFit.h"
#include "texts/App.h"

#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

// Every fixed-size window: each label's text, wrapped as its label wraps it, fits the box the
// window gives it. One row per window; the factory makes the window over parent and shows it.
using WindowFactory = std::function<QWidget *(QWidget *parent)>;
Q_DECLARE_METATYPE(WindowFactory)

class TestLabelsFit final : public QObject
{
    Q_OBJECT

private slots:
    void fits_data()
    {
        QTest::addColumn<WindowFactory>("factory");

        QTest::newRow("About") << WindowFactory([](QWidget *parent) -> QWidget * {
            About *about = About::instance(parent);
            about->show();
            return about;
        });
        QTest::newRow("SaveprogressWnd") << WindowFactory([](QWidget *parent) -> QWidget * {
            App::mainWindowAccessor = [parent] { return parent; };
            SaveprogressWnd &notice = SaveprogressWnd::get();
            App::mainWindowAccessor = nullptr;
            notice.Timer1()->stop(); // stays open while it is measured
            return &notice;
        });
        QTest::newRow("PasswordWnd") << WindowFactory([](QWidget *parent) -> QWidget * {
            PasswordWnd *dialog = PasswordWnd::instance(parent);
            dialog->show();
            return dialog;
        });
        QTest::newRow("PPrintWnd") << WindowFactory([](QWidget *parent) -> QWidget * {
            PPrintWnd *options = PPrintWnd::instance(parent);
            options->show();
            return options;
        });
        QTest::newRow("ReportWnd") << WindowFactory([](QWidget *parent) -> QWidget * {
            static FakePlayerView view; // marks an empty puzzle as it opens
            PlayerView::accessor = []() -> PlayerView & { return view; };
            ReportWnd *report = ReportWnd::instance(parent);
            PlayerView::accessor = nullptr;
            report->show();
            return report;
        });
    }

    void fits()
    {
        QFETCH(WindowFactory, factory);
        // The parent owns the window, so each row ends with none of them left open.
        auto parent = std::make_unique<QWidget>();
        parent->resize(900, 700);
        parent->show();
        QWidget *window = factory(parent.get());
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        const QStringList overflows = labelsThatDoNotFit(*window);
        if (!overflows.isEmpty())
            qWarning().noquote() << "Texts cut off:\n  " + overflows.join(u"\n  ");
        QVERIFY2(overflows.isEmpty(), qPrintable(overflows.join(u"; ")));
    }
};

QTEST_MAIN(TestLabelsFit)
#include "TestLabelsFit.moc"
