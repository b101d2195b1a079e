/*
 * Drives savePrompt through a SaveFixture that holds a temporary directory, scripted dialogs, a
 * window and a notice count. Each outcomes row writes a progress file under its own name and opens
 * it through Globals. It then sets the saved flag, queues a message-box button and possibly a
 * save-dialog answer, and calls savePrompt once. The checks cover the returned PromptAnswer,
 * gsavecrossword, the notices, how many file dialogs were shown, and the message box's wording,
 * buttons, modality and parent. keepUnsavedAnswers is checked separately against the flag alone.
 */
#include "puzzle/SavePrompt.h"

#include "PuzzleFiles.h"
#include "RecordingView.h"
#include "SaveFixture.h"
#include "puzzle/Globals.h"
#include "puzzle/ProgressSaving.h"
#include "puzzle/PuzzleLoading.h"
#include "support/FakeDialogs.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <memory>

using namespace Qt::StringLiterals;
using namespace Puzzle;

// This registration lets PromptAnswer serve as a QTest column type and be read with QFETCH.
Q_DECLARE_METATYPE(Puzzle::PromptAnswer)

class TestSavePrompt final : public QObject
{
    Q_OBJECT

private:
    // A new fixture is built in init and destroyed in cleanup, so a row's files, queued answers
    // and counts do not carry into the next test.
    std::unique_ptr<SaveFixture> m_fx;

private slots:
    void init() { m_fx = std::make_unique<SaveFixture>(); }
    void cleanup() { m_fx.reset(); }

    void outcomes_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<bool>("unsaved");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("chosenFile"); // the save dialog's answer; "-" no dialog
        QTest::addColumn<PromptAnswer>("answer");
        QTest::addColumn<bool>("savedAfter");
        QTest::addColumn<int>("notices");
        // The "-" marker means no save dialog is expected. An empty chosen file is queued as a
        // cancelled dialog.
        const QString none = u"-"_s;
        const QString chosen = u"Chosen.qlptext"_s;
        // With nothing unsaved, no box is shown and the answer is NothingToSave.
        QTest::newRow("nothing unsaved") << u"a.qlptext"_s << false << QString() << none
                                         << PromptAnswer::NothingToSave << true << 0;
        QTest::newRow("Cancel") << u"a.qlptext"_s << true << u"Cancel"_s << none
                                << PromptAnswer::Cancelled << false << 0;
        QTest::newRow("closed without a button")
            << u"a.qlptext"_s << true << QString() << none << PromptAnswer::Cancelled << false << 0;
        QTest::newRow("Escape or close box") << u"a.qlptext"_s << true << FakeDialogs::kEscape
                                             << none << PromptAnswer::Cancelled << false << 0;
        QTest::newRow("Don't Save") << u"a.qlptext"_s << true << u"&Don't Save"_s << none
                                    << PromptAnswer::Discarded << true << 0;
        // A .qlptext file is saved in place with one notice and no dialog. The .qlwtext and .qlp
        // rows instead go through a Save As dialog and give no notice.
        QTest::newRow("Save, progress file")
            << u"a.qlptext"_s << true << u"&Save"_s << none << PromptAnswer::Saved << true << 1;
        QTest::newRow("Save, mixed case") << u"Puzzle.QlpText"_s << true << u"&Save"_s << none
                                          << PromptAnswer::Saved << true << 1;
        QTest::newRow("Save, puzzle file")
            << u"a.qlwtext"_s << true << u"&Save"_s << chosen << PromptAnswer::Saved << true << 0;
        QTest::newRow("Save, .qlp")
            << u"a.qlp"_s << true << u"&Save"_s << chosen << PromptAnswer::Saved << true << 0;
        QTest::newRow("Save, dialog cancelled") << u"a.qlwtext"_s << true << u"&Save"_s << QString()
                                                << PromptAnswer::Cancelled << false << 0;
        // The chosen path lies under a.qlwtext, which was just written as a plain file, so the new
        // file cannot be created. A failed write counts as Cancelled and leaves the answers
        // unsaved.
        QTest::newRow("Save, write fails")
            << u"a.qlwtext"_s << true << u"&Save"_s << u"a.qlwtext/x.qlptext"_s
            << PromptAnswer::Cancelled << false << 0;
    }
    // The command goes on after a written save or "&Don't Save"; Cancel, a closed box, a
    // cancelled save dialog and a failed write all keep the answers unsaved and end it.
    void outcomes()
    {
        QFETCH(QString, fileName);
        QFETCH(bool, unsaved);
        QFETCH(QString, button);
        QFETCH(QString, chosenFile);
        QFETCH(PromptAnswer, answer);
        QFETCH(bool, savedAfter);
        QFETCH(int, notices);
        // Every row writes the same progress-file content; only the name and its ending differ
        // between rows.
        const QString path = m_fx->dir.filePath(fileName);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.write(PuzzleFiles::fixture(u"tiny.qlptext"_s)) > 0);
        file.close();
        Globals::OpenFW(path);
        // The flag is true when nothing is unsaved. It is set after OpenFW, so savePrompt sees
        // this row's value whatever the open did to it.
        Globals::gsavecrossword = !unsaved;
        // An empty button queues nothing, which stands for a box closed without any button.
        if (!button.isEmpty())
            m_fx->dialogs.answer(button);
        if (chosenFile != u"-"_s)
            m_fx->dialogs.answerFile(chosenFile.isEmpty() ? QString()
                                                          : m_fx->dir.filePath(chosenFile));

        QCOMPARE(savePrompt(m_fx->view), answer);

        // goesOn is false only for Cancelled.
        QCOMPARE(goesOn(answer), answer != PromptAnswer::Cancelled);
        QCOMPARE(Globals::gsavecrossword, savedAfter);
        QCOMPARE(m_fx->notices, notices);
        // Exactly one file dialog appears whenever the row named a chosen file, and that includes
        // a cancelled one.
        QCOMPARE(m_fx->dialogs.fileDialogs().size(), chosenFile == u"-"_s ? 0 : 1);
        if (!unsaved) {
            QVERIFY(m_fx->dialogs.shown().isEmpty());
            return;
        }
        const MessageSpec &box = m_fx->dialogs.shown().constFirst();
        QCOMPARE(box.text, u"Do you want to save changes to this document before closing?"_s);
        QCOMPARE(box.informativeText, u"Select a location to Save your WordList."_s);
        QCOMPARE(box.buttons, QStringList({u"&Save"_s, u"Cancel"_s, u"&Don't Save"_s}));
        // Index 1 of the button list is "Cancel", which is why Escape and the close box produce
        // Cancelled.
        QCOMPARE(box.cancelButton, 1);
        QCOMPARE(box.modality, MessageSpec::Modality::Window);
        QCOMPARE(box.parent, &m_fx->window);
        if (chosenFile != u"-"_s)
            QCOMPARE(m_fx->dialogs.fileDialogs().constFirst().title,
                     u"Crossword Quorlin Player Save As"_s);
    }

    // Only Discarded with nothing replaced clears the flag, so after "Don't Save" the answers
    // count as unsaved again if nothing new was opened. Every other case leaves the flag set.
    void keptAnswersAfterNothingReplaced_data()
    {
        QTest::addColumn<PromptAnswer>("answer");
        QTest::addColumn<bool>("replaced");
        QTest::addColumn<bool>("savedAfter");
        QTest::newRow("Don't Save, nothing opened") << PromptAnswer::Discarded << false << false;
        QTest::newRow("Don't Save, opened") << PromptAnswer::Discarded << true << true;
        QTest::newRow("saved, nothing opened") << PromptAnswer::Saved << false << true;
        QTest::newRow("nothing to save") << PromptAnswer::NothingToSave << false << true;
    }
    void keptAnswersAfterNothingReplaced()
    {
        QFETCH(PromptAnswer, answer);
        QFETCH(bool, replaced);
        QFETCH(bool, savedAfter);
        Globals::gsavecrossword = true;
        keepUnsavedAnswers(answer, replaced);
        QCOMPARE(Globals::gsavecrossword, savedAfter);
    }
};

// This main creates an application object, unlike the appless tests, since the fixture keeps a
// window as the message box's parent.
QTEST_MAIN(TestSavePrompt)
#include "TestSavePrompt.moc"
