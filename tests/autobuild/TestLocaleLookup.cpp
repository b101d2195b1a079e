/*
 * Feeds chosen locale identifiers to Globals::FindLocale through the AutoBuild::localeIdentifier
 * hook, then checks the code it returns and the message box it shows, if any. Each row gives an
 * identifier, the expected code and the expected box text.
 */
#include "autobuild/LocaleLookup.h"
#include "puzzle/Globals.h"
#include "support/FakeDialogs.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestLocaleLookup final : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<FakeDialogs> m_dialogs;

private slots:
    // Creates a fresh fake for each test, so shown() lists only the current row's boxes.
    void init() { m_dialogs = std::make_unique<FakeDialogs>(); }
    void cleanup()
    {
        // Clearing the hook stops the chosen identifier from reaching later tests.
        AutoBuild::localeIdentifier = nullptr;
        m_dialogs.reset();
    }

    void reducesTheIdentifier_data()
    {
        QTest::addColumn<QString>("identifier");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("box"); // "message / explanation", or "" for none
        const QString available =
            u"Current Languages and Dictionaries Avaliable are / English, German, Italian and French"_s;
        const QString unknownCountry =
            u"I don't know what country you are in?? / Please select a different language."_s;
        // Most identifiers are cut to the part before the underscore, but the Chinese and
        // Brazilian Portuguese ones keep their region. Anything after @ is dropped first, so an
        // underscore there does not count.
        QTest::newRow("en_US") << u"en_US"_s << u"en"_s << QString();
        QTest::newRow("no database: still silent") << u"ja_JP"_s << u"ja"_s << QString();
        QTest::newRow("zh_CN") << u"zh_CN"_s << u"zh_CN"_s << available;
        QTest::newRow("zh-Hans") << u"zh-Hans"_s << u"zh-Hans"_s << available;
        QTest::newRow("zh_TW@x") << u"zh_TW@stroke"_s << u"zh_TW"_s << available;
        QTest::newRow("pt_BR") << u"pt_BR"_s << u"pt_BR"_s << available;
        QTest::newRow("pt_PT") << u"pt_PT"_s << u"pt"_s << QString();
        QTest::newRow("de") << u"de"_s << u"de"_s << u"Unknown Language / de"_s;
        QTest::newRow("en-US") << u"en-US"_s << u"en-US"_s << unknownCountry;
        QTest::newRow("empty") << QString() << QString() << unknownCountry;
        QTest::newRow("C") << u"C"_s << u"C"_s << unknownCountry;
        QTest::newRow("sr_RS@latin") << u"sr_RS@latin"_s << u"sr"_s << QString();
        QTest::newRow("_ only after @") << u"x@y_z"_s << u"x"_s << unknownCountry;
    }
    void reducesTheIdentifier()
    {
        QFETCH(QString, identifier);
        QFETCH(QString, code);
        QFETCH(QString, box);
        AutoBuild::localeIdentifier = [identifier] { return identifier; };
        QCOMPARE(Globals::FindLocale(), code);
        QStringList shown;
        for (const MessageSpec &spec : m_dialogs->shown())
            shown << spec.text + u" / "_s + spec.informativeText;
        QCOMPARE(shown, box.isEmpty() ? QStringList() : QStringList({box}));
        if (!box.isEmpty())
            QCOMPARE(m_dialogs->shown()[0].buttons.size(), 1);
    }
};

QTEST_MAIN(TestLocaleLookup)
#include "TestLocaleLookup.moc"
