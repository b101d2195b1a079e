/*
 * Tests ADictionary's editing, saving and searching. fromLines builds a dictionary as a load does,
 * from lines placed in Globals::tempwc, and indexEntries reads its 27 wordIndex entries. Adding,
 * removing and renaming must keep wordList sorted in upper case with wordIndex following it, must
 * refuse any word or definition that would not read back through the loader, and must set
 * DictionaryChanged only when something changed. SaveCustomDictionary writes only a changed
 * dictionary and must keep the old file whole when writing fails, which a child process checks
 * under a file size limit. FindInDictionary3 searches with a pattern and throws RegExException on
 * the ones it refuses.
 */
#include "autobuild/ADictionary.h"
#include "autobuild/CustomWordList.h"
#include "puzzle/Globals.h"
#include "support/FakeDialogs.h"
#include "support/FileSizeLimit.h"
#include "texts/Failures.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// A dictionary built from lines, in the order given.
ADictionary fromLines(const QStringList &lines)
{
    // The constructor takes its entries from tempwc, so the lines must be in place before it runs.
    Globals::tempwc = lines;
    return ADictionary(u"test"_s);
}

QList<qint64> indexEntries(const ADictionary &dictionary)
{
    QList<qint64> entries;
    // Entries 0 to 26, 27 in all.
    for (qint64 k = 0; k <= 26; ++k)
        entries << dictionary.wordIndex[k];
    return entries;
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    // A missing or unreadable file gives the marker text (none), which matches no expected
    // content, so it cannot pass as an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
}

} // namespace

class TestDictionaryEditing final : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<FakeDialogs> m_dialogs;

private slots:
    void init()
    {
        Globals::initialise();
        m_dialogs = std::make_unique<FakeDialogs>();
    }
    void cleanup()
    {
        m_dialogs.reset();
        Globals::initialise();
    }

    void addingKeepsTheListSortedAndIndexed()
    {
        ADictionary dictionary;
        QVERIFY(dictionary.AddToDictionary(u"pear"_s, u"fruit"_s));
        QVERIFY(dictionary.AddToDictionary(u"apple"_s, u"fruit"_s));
        QVERIFY(dictionary.AddToDictionary(u"zebra"_s, u"striped"_s));
        QCOMPARE(dictionary.wordList, QStringList({u"APPLE"_s, u"PEAR"_s, u"ZEBRA"_s}));
        // Entry k counts the words whose first letter is among the first k letters of A to Z:
        // entry 0 is 0, entries 1 to 15 hold APPLE alone, 16 to 25 add PEAR, and 26 adds ZEBRA.
        QList<qint64> expected{0};
        for (int k = 1; k <= 26; ++k)
            expected << (k < 16 ? 1 : k < 26 ? 2 : 3);
        QCOMPARE(indexEntries(dictionary), expected);
        QVERIFY(dictionary.DictionaryChanged);

        // A letter of another script: no index entry moves.
        QVERIFY(dictionary.AddToDictionary(u"école"_s, u"school"_s));
        QCOMPARE(indexEntries(dictionary), expected);

        // Removing PEAR takes one from entries 16 to 26.
        QVERIFY(dictionary.RemoveFromDictionary(u"Pear"_s));
        QVERIFY(!dictionary.ourDict.contains(u"PEAR"_s));
        QVERIFY(!dictionary.wordList.contains(u"PEAR"_s));
        // Entry 16 drops from 2 to 1 and entry 26 from 3 to 2; the lookup by Pear shows that
        // removal ignores case.
        QCOMPARE(dictionary.wordIndex[16], 1);
        QCOMPARE(dictionary.wordIndex[26], 2);
    }

    void addingRefuses_data()
    {
        QTest::addColumn<QString>("word");
        // APPLE is already held, and a word differing only in case counts as the same word.
        QTest::newRow("held in another case") << u"Apple"_s;
        QTest::newRow("digits") << u"1234"_s;
        QTest::newRow("empty") << QString();
        QTest::newRow("punctuation") << u"--"_s;
        // A colon is the separator between word and clue in a saved line.
        QTest::newRow("a colon") << u"re:do"_s;
    }
    void addingRefuses()
    {
        QFETCH(QString, word);
        ADictionary dictionary = fromLines({u"APPLE : a fruit"_s});
        QVERIFY(!dictionary.AddToDictionary(word, u"other"_s));
        QCOMPARE(dictionary.wordList, QStringList({u"APPLE"_s}));
        // A refused add leaves the entry, its definition and the change flag as they were.
        QCOMPARE(dictionary.GetDefinition(u"APPLE"_s), u"a fruit"_s);
        QVERIFY(!dictionary.DictionaryChanged);
    }

    // What editing keeps, the next load reads back: a key of at most 25 characters as stored
    // (upper case), none beyond the basic plane, and a definition of at most 1,000.
    void editsPastTheLoaderLimitsAreRefused_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("definition");
        QTest::addColumn<bool>("made");
        const QString beyondBasicPlane = u"\U0001D400"_s; // one letter, two UTF-16 units
        const QString clue = u"a clue"_s;
        // Keys are counted after upper-casing, and 25 is the most taken.
        QTest::newRow("add, key of 25") << u"add"_s << QString(25, u'w') << clue << true;
        QTest::newRow("add, key of 26") << u"add"_s << QString(26, u'w') << clue << false;
        // ß upper-cases to SS, so 13 of them make a 26-character key.
        QTest::newRow("add, 13 sharp s upper-cased to 26")
            << u"add"_s << QString(13, u'ß') << clue << false;
        QTest::newRow("add, a letter beyond the basic plane")
            << u"add"_s << u"cat"_s + beyondBasicPlane << clue << false;
        // 1,000 characters is the longest definition kept.
        QTest::newRow("add, definition of 1,000")
            << u"add"_s << u"kiwi"_s << QString(1000, u'd') << true;
        QTest::newRow("add, definition of 1,001")
            << u"add"_s << u"kiwi"_s << QString(1001, u'd') << false;
        QTest::newRow("define, 1,000") << u"define"_s << QString(1000, u'd') << QString() << true;
        QTest::newRow("define, 1,001") << u"define"_s << QString(1001, u'd') << QString() << false;
        QTest::newRow("rename, key of 25") << u"rename"_s << QString(25, u'w') << QString() << true;
        QTest::newRow("rename, key of 26")
            << u"rename"_s << QString(26, u'w') << QString() << false;
        QTest::newRow("rename, a letter beyond the basic plane")
            << u"rename"_s << u"cat"_s + beyondBasicPlane << QString() << false;
    }
    void editsPastTheLoaderLimitsAreRefused()
    {
        QFETCH(QString, edit);
        QFETCH(QString, text);
        QFETCH(QString, definition);
        QFETCH(bool, made);
        ADictionary dictionary = fromLines({u"APPLE : a fruit"_s});
        bool done = false;
        // add passes text and definition to AddToDictionary; the other edits go through
        // EditDictionaryEntry on apple, where the third argument chooses between renaming the key
        // (rename) and replacing the definition (define).
        if (edit == u"add"_s)
            done = dictionary.AddToDictionary(text, definition);
        else
            done = dictionary.EditDictionaryEntry(u"apple"_s, text, edit == u"rename"_s);
        QCOMPARE(done, made);
        // The change flag follows the outcome exactly.
        QCOMPARE(dictionary.DictionaryChanged, made);
        if (!made) {
            QCOMPARE(dictionary.wordList, QStringList({u"APPLE"_s}));
            QCOMPARE(dictionary.GetDefinition(u"APPLE"_s), u"a fruit"_s);
            return;
        }
        // What was kept is read back whole by the loader.
        QStringList lines;
        // Rebuilds each kept entry as a KEY : definition line and loads those lines afresh.
        for (const QString &key : std::as_const(dictionary.wordList))
            lines << key + u" : "_s + dictionary.GetDefinition(key);
        const ADictionary reloaded = fromLines(lines);
        QCOMPARE(reloaded.wordList, dictionary.wordList);
        // Both the keys and their definitions must survive the round trip.
        QCOMPARE(reloaded.ourDict, dictionary.ourDict);
    }

    // A word is saved as it is held, so one that would not read back as itself is refused, as
    // a word holding ":" is: a line break would split its line, and blanks around it are
    // trimmed when it is read. Renaming goes the same way. What is taken reads back from the
    // saved file entry for entry.
    void addedWordsReadBackFromTheSavedFile_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<bool>("rename");
        QTest::addColumn<bool>("taken");
        // Every case runs once as an add and once as a rename of PEAR.
        for (const bool rename : {false, true}) {
            const char *how = rename ? "rename" : "add";
            QTest::addRow("%s, plain", how) << u"plum"_s << rename << true;
            // A blank inside a word is kept and reads back.
            QTest::addRow("%s, blank inside", how) << u"ice cream"_s << rename << true;
            // CR, LF and CR LF are each refused, wherever in the word they fall.
            QTest::addRow("%s, carriage return inside", how) << u"pl\rum"_s << rename << false;
            QTest::addRow("%s, line feed inside", how) << u"pl\num"_s << rename << false;
            QTest::addRow("%s, CR LF inside", how) << u"pl\r\num"_s << rename << false;
            QTest::addRow("%s, line break at the end", how) << u"plum\n"_s << rename << false;
            QTest::addRow("%s, blank before", how) << u" plum"_s << rename << false;
            QTest::addRow("%s, blank after", how) << u"plum "_s << rename << false;
            QTest::addRow("%s, tab after", how) << u"plum\t"_s << rename << false;
        }
    }
    void addedWordsReadBackFromTheSavedFile()
    {
        QFETCH(QString, word);
        QFETCH(bool, rename);
        QFETCH(bool, taken);
        ADictionary dictionary = fromLines({u"APPLE : a fruit"_s, u"PEAR : another fruit"_s});
        const bool done = rename ? dictionary.EditDictionaryEntry(u"pear"_s, word, true)
                                 : dictionary.AddToDictionary(word, u"a clue"_s);
        QCOMPARE(done, taken);
        if (!taken) {
            // A refused word leaves both entries in place and the change flag clear.
            QCOMPARE(dictionary.wordList, QStringList({u"APPLE"_s, u"PEAR"_s}));
            QVERIFY(!dictionary.DictionaryChanged);
            return;
        }
        QTemporaryDir folder;
        const QString path = folder.filePath(u"My.txt"_s);
        // The dictionary has changed, so this writes a fresh file.
        dictionary.SaveCustomDictionary(path);
        // The file is read and split the way a chosen word list is, and the result is what the
        // next ADictionary is built from.
        Globals::tempwc = AutoBuild::wordListLines(AutoBuild::readWordListText(path));
        const ADictionary reread(path);
        QCOMPARE(reread.wordList, dictionary.wordList);
        QCOMPARE(reread.ourDict, dictionary.ourDict);
    }

    void addingToALineBuiltList()
    {
        ADictionary dictionary = fromLines({u"APPLE : a fruit"_s, u"PEAR : another fruit"_s});
        QVERIFY(dictionary.AddToDictionary(u"mango"_s, u"tropical"_s));
        QVERIFY(dictionary.AddToDictionary(u"zebra"_s, u"striped"_s));
        QCOMPARE(dictionary.wordList, QStringList({u"APPLE"_s, u"MANGO"_s, u"PEAR"_s, u"ZEBRA"_s}));
        // Words that begin before "A" have a place too, and removing them is safe.
        QVERIFY(dictionary.AddToDictionary(u"3D film"_s, u"deep"_s));
        // 3D FILM sorts first, since a digit comes before A.
        QCOMPARE(dictionary.wordList.first(), u"3D FILM"_s);
        QVERIFY(dictionary.RemoveFromDictionary(u"apple"_s));
        QVERIFY(dictionary.RemoveFromDictionary(u"3d film"_s));
        QVERIFY(dictionary.AddToDictionary(u"banana"_s, u"yellow"_s));
        QCOMPARE(dictionary.wordList,
                 QStringList({u"BANANA"_s, u"MANGO"_s, u"PEAR"_s, u"ZEBRA"_s}));
        // Removing a word that is not held returns false.
        QVERIFY(!dictionary.RemoveFromDictionary(u"kiwi"_s));
        // The pattern search still returns the words in the order they were added.
        QStringList found;
        // An empty pattern lists every word held.
        QVERIFY(dictionary.FindInDictionary(QString(), found));
        QCOMPARE(found, QStringList({u"PEAR"_s, u"MANGO"_s, u"ZEBRA"_s, u"BANANA"_s}));
    }

    void addingKeepsTheDefinitionAsGiven()
    {
        ADictionary dictionary;
        QVERIFY(dictionary.AddToDictionary(u"ice cream"_s, u"  cold  "_s));
        // Blanks around the definition stay as given; only the key is upper-cased.
        QCOMPARE(dictionary.GetDefinition(u"ICE CREAM"_s), u"  cold  "_s);
    }

    void editing()
    {
        ADictionary dictionary = fromLines({u"APPLE : a fruit"_s, u"PEAR : another fruit"_s});
        // A false third argument replaces only the definition.
        QVERIFY(dictionary.EditDictionaryEntry(u"apple"_s, u"red or green"_s, false));
        QCOMPARE(dictionary.GetDefinition(u"APPLE"_s), u"red or green"_s);
        QCOMPARE(dictionary.wordList, QStringList({u"APPLE"_s, u"PEAR"_s}));

        // Renaming ignores the old key's case, upper-cases the new one and carries the definition
        // across.
        QVERIFY(dictionary.EditDictionaryEntry(u"APPLE"_s, u"apricot"_s, true));
        QCOMPARE(dictionary.wordList, QStringList({u"APRICOT"_s, u"PEAR"_s}));
        QCOMPARE(dictionary.GetDefinition(u"APRICOT"_s), u"red or green"_s);
        QVERIFY(!dictionary.contains(u"APPLE"_s));

        // An unknown key fails for both kinds of edit, and the entry count stays 2.
        QVERIFY(!dictionary.EditDictionaryEntry(u"kiwi"_s, u"green"_s, false));
        QVERIFY(!dictionary.EditDictionaryEntry(u"kiwi"_s, u"lime"_s, true));
        QCOMPARE(dictionary.count(), 2);
    }

    // A rename the addition refuses keeps the old entry where it was.
    void refusedRenameKeepsTheEntry()
    {
        ADictionary dictionary = fromLines({u"APPLE : a fruit"_s, u"PEAR : another fruit"_s});
        // Renaming to a held word or to digits fails, and APPLE keeps its place, its definition
        // and a clear flag.
        QVERIFY(!dictionary.EditDictionaryEntry(u"apple"_s, u"pear"_s, true));
        QVERIFY(!dictionary.EditDictionaryEntry(u"apple"_s, u"123"_s, true));
        QCOMPARE(dictionary.wordList, QStringList({u"APPLE"_s, u"PEAR"_s}));
        QCOMPARE(dictionary.GetDefinition(u"APPLE"_s), u"a fruit"_s);
        QVERIFY(!dictionary.DictionaryChanged);
    }

    void savingWritesOnlyAChangedDictionary()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(u"My.txt"_s);
        ADictionary dictionary = fromLines({u"APPLE : a fruit"_s, u"PEAR : another fruit"_s});
        dictionary.SaveCustomDictionary(path);
        QVERIFY(!QFile::exists(path)); // nothing changed

        // The definition holds CR LF, which the save writes as one blank.
        QVERIFY(dictionary.AddToDictionary(u"kiwi"_s, u"green\r\ninside"_s));
        dictionary.SaveCustomDictionary(QString()); // no file: nothing, still changed
        QVERIFY(dictionary.DictionaryChanged);
        dictionary.SaveCustomDictionary(path);
        // Entries are written in sorted order as KEY : definition, each ended by CR, with the CR
        // LF inside KIWI's definition turned into one blank.
        QCOMPARE(fileBytes(path),
                 QByteArray("APPLE : a fruit\rKIWI : green inside\rPEAR : another fruit\r"));
        // A successful save clears the change flag.
        QVERIFY(!dictionary.DictionaryChanged);

        // What it wrote reads back entry for entry.
        Globals::tempwc = QString::fromUtf8(fileBytes(path)).split(u'\r', Qt::SkipEmptyParts);
        const ADictionary reread(path);
        QCOMPARE(reread.wordList, dictionary.wordList);
        QCOMPARE(reread.GetDefinition(u"KIWI"_s), u"green inside"_s);

        QFile::remove(path);
        dictionary.SaveCustomDictionary(path); // a second save writes nothing
        QVERIFY(!QFile::exists(path));

        for (const QString &word : QStringList{u"APPLE"_s, u"KIWI"_s, u"PEAR"_s})
            QVERIFY(dictionary.RemoveFromDictionary(word));
        // Removing all three entries sets the flag again, so an empty dictionary is saved as an
        // empty file.
        dictionary.SaveCustomDictionary(path);
        QCOMPARE(fileBytes(path), QByteArray());
    }

    void savingToAnUnwritablePlaceFails()
    {
        ADictionary dictionary;
        QVERIFY(dictionary.AddToDictionary(u"apple"_s, u"a fruit"_s));
        // The folder does not exist, so the file cannot be created and the save throws
        // RuntimeException.
        QVERIFY_THROWS_EXCEPTION(RuntimeException,
                                 dictionary.SaveCustomDictionary(u"/nonexistent/dir/My.txt"_s));
        QVERIFY(dictionary.DictionaryChanged);
    }

    // The dictionary's lines are written in one go at the file's end (they fit in its write
    // buffer); on a full disk that write fails: the save throws with the system's reason, the
    // dictionary still counts as changed, and the old file keeps every byte with nothing left
    // beside it. The save runs in a child process (dictjob) that may write no file past
    // 8 bytes.
    void fullDiskKeepsTheOldFile_data()
    {
        QTest::addColumn<bool>("diskFull");
        QTest::newRow("room on the disk") << false;
        QTest::newRow("disk full") << true;
    }
    void fullDiskKeepsTheOldFile()
    {
        QFETCH(bool, diskFull);
        QTemporaryDir folder;
        const QString path = folder.filePath(u"My.txt"_s);
        const QByteArray old = "APPLE : a fruit\rPEAR : another fruit\r";
        {
            // Writes the old file, which is closed at the end of this block before the child runs.
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(old);
        }
        QProcess job;
        // Only the disk-full row limits the child; the old file is already past 8 bytes and must
        // come through unchanged.
        if (diskFull)
            limitFileSize(job, 8);
        job.start(QStringLiteral(QLP_DICTJOB), {path});
        QVERIFY(job.waitForFinished(60000));
        // The child must end normally with code 0 in both rows; the outcome is what it prints.
        QCOMPARE(job.exitStatus(), QProcess::NormalExit);
        QCOMPARE(job.exitCode(), 0);
        const QString outcome = QString::fromUtf8(job.readAllStandardOutput());
        // Hidden files are listed too, so no temporary file may be left beside My.txt.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{u"My.txt"_s});
        if (diskFull) {
            // The printed line holds, separated by tabs, the outcome, the system's text for EFBIG
            // (the error a write past a file size limit gets) and whether the dictionary still
            // counts as changed.
            QCOMPARE(outcome, u"refused\t"_s + qt_error_string(EFBIG) + u"\tchanged\n"_s);
            QCOMPARE(fileBytes(path), old);
        } else {
            QCOMPARE(outcome, u"written\tunchanged\n"_s);
            // With room on the disk, the new file holds KIWI added between APPLE and PEAR.
            QCOMPARE(fileBytes(path),
                     QByteArray("APPLE : a fruit\rKIWI : green inside\rPEAR : another fruit\r"));
        }
    }

    void firstLetterSearch_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QStringList>("found");
        // Case does not matter, so .AT and .at give the same words.
        QTest::newRow(".AT") << u".AT"_s << QStringList({u"BAT"_s, u"CAT"_s});
        QTest::newRow(".at") << u".at"_s << QStringList({u"BAT"_s, u"CAT"_s});
        // A plain word matches as a whole, so CATS is left out.
        QTest::newRow("whole word") << u"cat"_s << QStringList({u"CAT"_s});
        // .* lets further letters follow.
        QTest::newRow("letters after") << u"CAT.*"_s << QStringList({u"CAT"_s, u"CATS"_s});
        QTest::newRow("c.t") << u"c.t"_s << QStringList({u"CAT"_s});
        // No match returns false and an empty list.
        QTest::newRow("no match") << u"DOG"_s << QStringList();
    }
    void firstLetterSearch()
    {
        QFETCH(QString, pattern);
        QFETCH(QStringList, found);
        const ADictionary dictionary = fromLines({u"BAT : a"_s, u"CAT : b"_s, u"CATS : c"_s});
        // The list starts with a stale entry, so the check shows that the search replaces the
        // results instead of adding to them.
        QStringList results{u"stale"_s};
        // The return value tells whether anything was found.
        QCOMPARE(dictionary.FindInDictionary3(pattern, results), !found.isEmpty());
        QCOMPARE(results, found);
    }

    void firstLetterSearchRefuses_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::newRow("empty") << QString();
        // A digit is refused in a pattern, as it is in a word.
        QTest::newRow("digit") << u"C4T"_s;
        QTest::newRow("too many wildcards") << u"......"_s;
        // A repeat count whose lower bound exceeds its upper bound is an invalid regular
        // expression.
        QTest::newRow("invalid") << u"a{2,1}"_s;
    }
    void firstLetterSearchRefuses()
    {
        QFETCH(QString, pattern);
        const ADictionary dictionary = fromLines({u"CAT : b"_s});
        QStringList results{u"stale"_s};
        QVERIFY_THROWS_EXCEPTION(RegExException, dictionary.FindInDictionary3(pattern, results));
        // Even a refused search leaves the results empty, not stale.
        QVERIFY(results.isEmpty());
    }
};

QTEST_MAIN(TestDictionaryEditing)
#include "TestDictionaryEditing.moc"
