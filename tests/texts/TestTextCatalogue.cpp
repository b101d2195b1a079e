/*
 * Checks App's text catalogue: each default text keeps every character, and each entry is looked
 * up under its own key, so a translation replaces only that entry. KeyedTranslator stands in for a
 * translation file. It answers only the "App" context by disambiguation key and records every key
 * it is asked for. Each test installs it, reads texts, then removes it before comparing.
 */
#include "texts/App.h"

#include <QCoreApplication>
#include <QTest>
#include <QTranslator>

using namespace Qt::StringLiterals;

namespace {
// Holds translations by key and records every key it was asked for.
class KeyedTranslator final : public QTranslator
{
public:
    // Translations by key; a key missing here yields a null string, so the default text is used.
    QHash<QString, QString> byKey;
    // Mutable because translate is const yet must record each request.
    mutable QStringList askedKeys;

    // Claims to be non-empty, since no file is ever loaded into it.
    bool isEmpty() const override { return false; }

    QString translate(const char *context, const char *sourceText, const char *disambiguation,
                      int n) const override
    {
        Q_UNUSED(sourceText)
        Q_UNUSED(n)
        if (qstrcmp(context, "App") != 0)
            return QString(); // Qt asks for texts of its own too
        // The key comes from the disambiguation argument and the source text is ignored, so
        // entries that share a default text can still be translated apart.
        const QString key = QString::fromUtf8(disambiguation);
        askedKeys.append(key);
        return byKey.value(key);
    }
};
} // namespace

class TestTextCatalogue final : public QObject
{
    Q_OBJECT

private slots:
    void defaultsKeepEveryCharacter_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("trailing blank") << App::kReportAdjusted() << u"Adjusted Score: "_s;
        QTest::newRow("trailing blank, sentence")
            << App::kHintsFirstLetter()
            << u"The First Letter of the current word will appear briefly then be erased. "_s;
        QTest::newRow("trailing line feed")
            << App::kDictionaryError2()
            << u"Problem loading dictionary. Please locate the file 'Default Dictionary.txt' in "
               "the Crossword Quorlin application folder.\n"_s;
        QTest::newRow("access key") << App::kSaveDont() << u"&Don't Save"_s;
        QTest::newRow("ampersand and spelling kept")
            << App::kInvalidFileError2() << u"Only Crosword Quorlin V5 & V7 can be played!"_s;
        QTest::newRow("three lines") << App::kDropShadow2()
                                     << u"Drop Shadow\nBlackouts\nPlain Grid"_s;
        // Only the first two lines are compared, taken with section on the line feed.
        QTest::newRow("runs of blanks")
            << App::kSearchDictHelp().section(u'\n', 0, 1)
            << u".*        = one or more letters\n{x}      = exactly x letters"_s;
        QTest::newRow("one upper-case caption") << App::kUppercase() << u"Uppercase"_s;
        // kCancel takes a language code but returns the same default whatever code is given.
        QTest::newRow("language code ignored") << App::kCancel(u"fr"_s) << u"Cancel"_s;
    }
    void defaultsKeepEveryCharacter()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(text, expected);
    }

    void itemListSplitsIntoLines()
    {
        // The entry holds one item per line, eight in all.
        const QStringList items = App::kOpenDictBtn4().split(u'\n');
        QCOMPARE(items.size(), 8);
        QCOMPARE(items.first(), u"Random"_s);
        QCOMPARE(items.last(), u"10"_s);
    }

    void lookupUsesTheEntrysOwnKey()
    {
        KeyedTranslator translator;
        QCoreApplication::installTranslator(&translator);
        // Return values are ignored; only the keys the translator records matter.
        App::kSaveMsg3();
        App::kWSCodeCracker2();
        QCoreApplication::removeTranslator(&translator);
        // Each key is "App." followed by the entry's own name, asked in call order.
        QCOMPARE(translator.askedKeys, QStringList({u"App.kSaveMsg3"_s, u"App.kWSCodeCracker2"_s}));
    }

    void translationReplacesOnlyItsKey()
    {
        KeyedTranslator translator;
        translator.byKey.insert(u"App.kFileSave"_s, u"Sichern"_s);
        QCoreApplication::installTranslator(&translator);
        const QString menu = App::kFileSave();
        const QString tool = App::kToolSave();
        QCoreApplication::removeTranslator(&translator);

        QCOMPARE(menu, u"Sichern"_s);
        QCOMPARE(tool, u"Save"_s); // same default, own key, no translation
        // Once the translator is removed, the entry returns to its default.
        QCOMPARE(App::kFileSave(), u"Save"_s);
    }
};

QTEST_MAIN(TestTextCatalogue)
#include "TestTextCatalogue.moc"
