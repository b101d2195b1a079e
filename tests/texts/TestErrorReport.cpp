/*
 * Checks the error-report texts: the kind name given to each exception, the exact report built
 * from the stored module name and the message, and that handling an error shows that report once
 * in a plain box. Data functions feed rows to kindNames and reportText through QFETCH. The report
 * reads the module from the global resizer::rsModule, so tests set it first and cleanup clears it.
 */
#include "support/FakeDialogs.h"
#include "texts/ErrorReport.h"
#include "texts/Failures.h"

#include <QTest>

#include <memory>
#include <stdexcept>

using namespace Qt::StringLiterals;

// Needed so QTest can hold a shared_ptr to the base exception as a data column.
Q_DECLARE_METATYPE(std::shared_ptr<std::exception>)

class TestErrorReport final : public QObject
{
    Q_OBJECT

private slots:
    // Clears the global module name after each test function, so no test sees a name another one
    // left behind.
    void cleanup() { resizer::rsModule.clear(); }

    void kindNames_data()
    {
        QTest::addColumn<std::shared_ptr<std::exception>>("failure");
        QTest::addColumn<QString>("kind");
        // The raw pointer goes straight into a shared_ptr, so each row owns its exception while
        // the column keeps only the base type.
        auto row = [](const char *name, std::exception *failure, const QString &kind) {
            QTest::newRow(name) << std::shared_ptr<std::exception>(failure) << kind;
        };
        row("nil", new NilObjectException(), u"Nil Object Exception"_s);
        row("bounds", new OutOfBoundsException(), u"Out Of Bounds Exception"_s);
        row("first kind", new IllegalCastException(), u"Illegal Cast Exception"_s);
        row("last kind", new InvalidParentException(), u"Invalid Parent Exception"_s);
        // A derived kind reports the name of its base, not a name of its own.
        row("derived kind names its base", new RegExSearchPatternException(), u"RegEx Exception"_s);
        row("plain runtime", new RuntimeException(), u"Runtime Exception"_s);
        // A standard exception with no kind of its own falls back to Runtime Exception, while
        // std::bad_alloc gets its own name.
        row("standard library", new std::runtime_error("x"), u"Runtime Exception"_s);
        row("memory", new std::bad_alloc(), u"Out Of Memory Exception"_s);
    }
    void kindNames()
    {
        QFETCH(std::shared_ptr<std::exception>, failure);
        QFETCH(QString, kind);
        // kindText receives a base reference, so the object's dynamic type picks the name.
        QCOMPARE(Texts::kindText(*failure), kind);
    }

    void reportText_data()
    {
        QTest::addColumn<QString>("module");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("expected");
        // A null module still yields the "Module: " line with nothing after it; lines end in CRLF,
        // and a blank line follows the header.
        QTest::newRow("before any routine stored its name")
            << QString() << u"Index 26"_s
            << u"An error occurred.\r\n\r\nType: Out Of Bounds Exception\r\nModule: \r\n"
               "Message: Index 26\r\n"_s;
        QTest::newRow("empty message")
            << u"Keydown"_s << QString()
            << u"An error occurred.\r\n\r\nType: Out Of Bounds Exception\r\nModule: Keydown\r\n"
               "Message: \r\n"_s;
        // Leading and trailing blanks, quotes, an accented letter and an inner bare line feed are
        // all copied unchanged.
        QTest::newRow("nothing trimmed or quoted")
            << u" Showclues "_s << u" \"élan\"\nsecond "_s
            << u"An error occurred.\r\n\r\nType: Out Of Bounds Exception\r\nModule:  Showclues "
               "\r\nMessage:  \"élan\"\nsecond \r\n"_s;
    }
    void reportText()
    {
        QFETCH(QString, module);
        QFETCH(QString, message);
        QFETCH(QString, expected);
        resizer::rsModule = module;
        QCOMPARE(Globals::errorReportText(OutOfBoundsException(message)), expected);
    }

    void reportShowsInThePlainBox()
    {
        FakeDialogs dialogs;
        resizer::rsModule = u"pclunumn"_s;
        // The fake recorder catches the box this call shows, so the test can inspect it without a
        // real dialog.
        Globals::HandleMyError(NilObjectException(u"no list"_s));
        QCOMPARE(dialogs.shown().size(), 1);
        const MessageSpec &box = dialogs.shown().first();
        QCOMPARE(box.kind, MessageSpec::Kind::Plain);
        QCOMPARE(box.text, Globals::errorReportText(NilObjectException(u"no list"_s)));
        QVERIFY(box.text.contains(u"Module: pclunumn\r\n"_s));
        QCOMPARE(resizer::rsModule, u"pclunumn"_s); // the report writes nothing
    }
};

QTEST_MAIN(TestErrorReport)
#include "TestErrorReport.moc"
