/*
 * Exercises the Globals message-box helpers against a FakeDialogs recorder. The tests check which
 * buttons each helper offers, what number each answer returns, and which parent and modality the
 * box gets. init gives every test a fresh recorder and sets App::mainWindowAccessor to a lazy
 * factory that counts how often the main window is built. Two tests drop the recorder and drive
 * Qt's own QMessageBox from timers. The rows show the answer codes: OK gives 1, Cancel 2, the
 * alternate button 3, and no matching button 0.
 */
#include "support/FakeDialogs.h"
#include "texts/App.h"
#include "texts/MessageBoxes.h"

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <memory>

using namespace Qt::StringLiterals;

class TestMessageBoxes final : public QObject
{
    Q_OBJECT

private:
    // Recorder that the helpers use while it exists; resetting it hands the boxes back to Qt.
    std::unique_ptr<FakeDialogs> m_dialogs;
    // Main window, built only when the accessor is first called.
    std::unique_ptr<QWidget> m_main;
    // Counts main-window creations, which shows whether a helper asked for the main window at all.
    int m_mainCreated = 0;

private slots:
    void init()
    {
        m_dialogs = std::make_unique<FakeDialogs>();
        m_mainCreated = 0;
        // The lambda captures this, so it must not outlive the test; cleanup clears it before
        // anything it points to is destroyed.
        App::mainWindowAccessor = [this] {
            if (!m_main) {
                m_main = std::make_unique<QWidget>();
                ++m_mainCreated;
            }
            return m_main.get();
        };
    }
    void cleanup()
    {
        // Cleared first so nothing can reach the lambda and its captured this once the window and
        // recorder are gone.
        App::mainWindowAccessor = nullptr;
        m_main.reset();
        m_dialogs.reset();
    }

    void selectButtonsAndAnswers_data()
    {
        QTest::addColumn<QString>("flag");
        QTest::addColumn<QString>("alternate");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<qint64>("result");
        // The cancel button appears only when the flag is non-empty; otherwise the box has just
        // the action and alternate buttons.
        const QStringList twoButtons{u"OK"_s, u"Stretch"_s};
        const QStringList threeButtons{u"OK"_s, u"Cancel"_s, u"Stretch"_s};
        QTest::newRow("action") << QString() << u"Stretch"_s << u"OK"_s << twoButtons << qint64(1);
        QTest::newRow("alternate")
            << QString() << u"Stretch"_s << u"Stretch"_s << twoButtons << qint64(3);
        // Answering Cancel when no Cancel button is shown matches nothing and returns 0.
        QTest::newRow("no cancel without flag")
            << QString() << u"Stretch"_s << u"Cancel"_s << twoButtons << qint64(0);
        // A blank alternate is still shown as a button with an empty caption, and a blank answer
        // picks it, giving 3.
        QTest::newRow("blank alternate still shows")
            << QString() << QString() << QString() << QStringList{u"OK"_s, QString()} << qint64(3);
        QTest::newRow("cancel with flag")
            << u"x"_s << u"Stretch"_s << u"Cancel"_s << threeButtons << qint64(2);
        QTest::newRow("alternate with flag")
            << u"x"_s << u"Stretch"_s << u"Stretch"_s << threeButtons << qint64(3);
        QTest::newRow("closed without a button")
            << u"x"_s << u"Stretch"_s << u"<closed>"_s << threeButtons << qint64(0);
        // Escape and the close box answer the cancel button, or an alternate one reading
        // "Cancel" when the box has no cancel button of its own; otherwise nothing.
        const QString escape = FakeDialogs::kEscape;
        QTest::newRow("Escape: cancel button")
            << u"x"_s << u"Stretch"_s << escape << threeButtons << qint64(2);
        // With no cancel button of its own, Escape falls to the alternate button because its
        // caption reads Cancel, giving 3.
        QTest::newRow("Escape: alternate Cancel")
            << QString() << u"Cancel"_s << escape << QStringList{u"OK"_s, u"Cancel"_s} << qint64(3);
        QTest::newRow("Escape: no Cancel")
            << QString() << u"Stretch"_s << escape << twoButtons << qint64(0);
    }
    void selectButtonsAndAnswers()
    {
        QFETCH(QString, flag);
        QFETCH(QString, alternate);
        QFETCH(QString, answer);
        QFETCH(QStringList, buttons);
        QFETCH(qint64, result);

        // The answer is set before the call because MessageSelect returns only after its box is
        // answered.
        m_dialogs->answer(answer);
        QCOMPARE(
            Globals::MessageSelect(u"Keep?"_s, u"Or?"_s, flag, u"OK"_s, u"Cancel"_s, alternate),
            result);
        QCOMPARE(m_dialogs->shown().size(), 1);
        const MessageSpec &box = m_dialogs->shown().first();
        QCOMPARE(box.buttons, buttons);
        // MessageSelect boxes are application-modal with no parent, unlike the MessageOk boxes
        // tested below.
        QCOMPARE(box.modality, MessageSpec::Modality::Application);
        QCOMPARE(box.parent, nullptr);
        QCOMPARE(box.text, u"Keep?"_s);
        QCOMPARE(box.informativeText, u"Or?"_s);
    }

    void okCancelShowsCancelOnlyWithFlag()
    {
        // An empty flag leaves only OK; a non-empty flag adds Cancel at index 1, which becomes the
        // cancel button. Neither call asks for the main window.
        Globals::MessageOkCancel(u"File Loading Error"_s, u"line one\nline two"_s, QString());
        Globals::MessageOkCancel(u"m"_s, u"e"_s, u"flag"_s);
        QCOMPARE(m_dialogs->shown().size(), 2);
        QCOMPARE(m_dialogs->shown()[0].buttons, QStringList{u"OK"_s});
        QCOMPARE(m_dialogs->shown()[0].informativeText, u"line one\nline two"_s);
        QCOMPARE(m_dialogs->shown()[0].parent, nullptr);
        QCOMPARE(m_dialogs->shown()[1].buttons, QStringList({u"OK"_s, u"Cancel"_s}));
        QCOMPARE(m_dialogs->shown()[1].cancelButton, 1);
        QCOMPARE(m_mainCreated, 0);
    }

    void okBelongsToTheMainWindowEvenBeforeItExists()
    {
        QVERIFY(!m_main);
        // MessageOk asks the accessor for its parent, so the first call builds the main window.
        Globals::MessageOk(u"Error Alert"_s, u"Load a puzzle or select NEW!"_s, QString());
        QCOMPARE(m_mainCreated, 1);
        QWidget other; // a box raised from another window still belongs to the main window
        // The second call reuses the same window, so the count stays at 1.
        Globals::MessageOk(u"m"_s, u"e"_s, u"flag"_s);
        QCOMPARE(m_mainCreated, 1);

        for (const MessageSpec &box : m_dialogs->shown()) {
            QCOMPARE(box.parent, m_main.get());
            QCOMPARE(box.modality, MessageSpec::Modality::Window);
            QCOMPARE(box.buttons, QStringList{u"OK"_s});
        }
    }

    // The one place Qt's own box is driven: texts stay plain and the clicked button's index
    // comes back, blank captions included.
    void qtBoxShowsPlainTextAndReportsTheClickedButton()
    {
        // With the recorder gone, the helper shows a real QMessageBox, whose event loop blocks
        // until a button is clicked.
        m_dialogs.reset(); // Qt's dialogs again
        QStringList labels;
        QStringList captions;
        // A zero-delay timer fires only after the modal box's event loop has started, when the box
        // is the active modal widget.
        QTimer::singleShot(0, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            QVERIFY(box);
            // Labels without text are skipped; every label that shows text must use plain text.
            for (QLabel *label : box->findChildren<QLabel *>()) {
                if (!label->text().isEmpty()) {
                    QCOMPARE(label->textFormat(), Qt::PlainText);
                    labels.append(label->text());
                }
            }
            for (QAbstractButton *button : box->buttons())
                captions.append(button->text());
            // With no flag the box has two buttons, and the one with the empty caption is the
            // blank alternate, so the result is 3.
            box->buttons().at(captions.indexOf(QString()))->click();
        });
        const qint64 result = Globals::MessageSelect(u"<b>Keep</b>?"_s, u"Or?"_s, QString(),
                                                     u"&Proportional"_s, u"Cancel"_s, QString());
        QCOMPARE(result, 3);
        // Finding the tagged text unchanged shows the markup was not interpreted.
        QVERIFY(labels.contains(u"<b>Keep</b>?"_s));
        QVERIFY(labels.contains(u"Or?"_s));
        QCOMPARE(captions.size(), 2);
        QVERIFY(captions.contains(u"&Proportional"_s));
    }

    // Qt's box answers its cancel button to Escape and to its close box.
    void qtBoxEscapeAndCloseBoxAnswerCancel_data()
    {
        QTest::addColumn<bool>("closeBox");
        QTest::addColumn<QString>("flag");
        QTest::addColumn<qint64>("result");
        // Without a flag, Escape and the close box answer the alternate reading Cancel (3); with a
        // flag they answer the real cancel button (2).
        QTest::newRow("Escape, alternate Cancel") << false << QString() << qint64(3);
        QTest::newRow("close box, alternate Cancel") << true << QString() << qint64(3);
        QTest::newRow("Escape, cancel button") << false << u"x"_s << qint64(2);
        QTest::newRow("close box, cancel button") << true << u"x"_s << qint64(2);
    }
    void qtBoxEscapeAndCloseBoxAnswerCancel()
    {
        QFETCH(bool, closeBox);
        QFETCH(QString, flag);
        QFETCH(qint64, result);
        m_dialogs.reset(); // Qt's dialogs again
        QTimer::singleShot(0, [closeBox] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            QVERIFY(box);
            if (closeBox)
                box->close();
            else
                QTest::keyClick(box, Qt::Key_Escape);
        });
        // A box that ignored both is ended with OK, so the test fails, not hangs.
        QTimer::singleShot(2000, [] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                for (QAbstractButton *button : box->buttons()) {
                    if (button->text() == u"OK"_s)
                        button->click();
                }
            }
        });
        // Both the cancel text and the alternate read Cancel, so with a flag the box carries two
        // Cancel captions, and the expected result shows which one Escape chose.
        QCOMPARE(Globals::MessageSelect(u"Peek?"_s, u"It costs."_s, flag, u"OK"_s, u"Cancel"_s,
                                        u"Cancel"_s),
                 result);
    }
};

QTEST_MAIN(TestMessageBoxes)
#include "TestMessageBoxes.moc"
