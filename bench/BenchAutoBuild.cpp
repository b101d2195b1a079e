// Laying out word lists as a built puzzle does, and a whole selection plus layout from a large
// dictionary. The word lists are read from QLP_BENCH_DATA/wordlists (a configure-time path).
#include "BenchSupport.h"
#include "autobuild/ADictionary.h"
#include "autobuild/PuzzleCreation.h"
#include "autobuild/SearchOptionsForm.h"
#include "autobuild/WordPlacement.h"
#include "grid/DisplayReset.h"
#include "puzzle/Globals.h"
#include "texts/Dialogs.h"
#include "texts/Failures.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QHash>
#include <QRandomGenerator>
#include <QSet>

#include <algorithm>
#include <chrono>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

class BenchView final : public QuietView
{
public:
    void newfw() override { Grid::clearPuzzle(*this); }
};

// A build shows no box on these lists; should one come, it is counted, not shown.
class SilentDialogs final : public Dialogs
{
public:
    int boxes = 0;
    int ask(const MessageSpec &) override { return ++boxes, 0; }
    QString openFileName(const FileDialogSpec &) override { return {}; }
    QString saveFileName(const FileDialogSpec &) override { return {}; }
    bool printDialog(QPrinter &, const PrintDialogSpec &) override { return false; }
    bool pageSetupDialog(QPrinter &, QWidget *) override { return false; }
};

class BenchForm final : public AutoBuild::SearchOptionsForm
{
public:
    QString maxWordsText() const override { return u"99"_s; }
    void setMaxWordsText(const QString &) override {}
    QString wordLengthText() const override { return u"Random"_s; }
    QString suffixText() const override { return {}; }
    QString prefixText() const override { return {}; }
    void closeWindow() override {}
};

BenchView g_view;
SilentDialogs g_dialogs;

void setUp()
{
    PlayerView::accessor = []() -> PlayerView & { return g_view; };
    Dialogs::install(&g_dialogs);
}

// WORD<TAB>clue per line, in the order creation hands words to the layout: sorted, then
// longest first with equal lengths kept in that order.
QList<std::pair<QString, QString>> wordList(int count)
{
    QFile file(QStringLiteral(QLP_BENCH_DATA "/wordlists/wordnet-n%1-seed1.tsv").arg(count));
    QList<std::pair<QString, QString>> entries;
    if (!file.open(QIODevice::ReadOnly))
        return entries;
    for (const QByteArray &line : file.readAll().split('\n')) {
        const QList<QByteArray> fields = line.trimmed().split('\t');
        if (fields.size() == 2)
            entries.append({QString::fromUtf8(fields[0]), QString::fromUtf8(fields[1])});
    }
    std::sort(entries.begin(), entries.end());
    std::stable_sort(entries.begin(), entries.end(),
                     [](const auto &a, const auto &b) { return a.first.size() > b.first.size(); });
    return entries;
}

void startPuzzle()
{
    Globals::xzone = 25;
    Globals::yzone = 20;
}

// Cells where an across and a down word meet.
qint64 crossings()
{
    QHash<qint64, int> cover;
    for (qint64 t = 1; t <= Globals::totalwords; ++t) {
        const bool down = Globals::listd(t) == 1;
        for (qint64 i = 0; i < Globals::list(t).size(); ++i)
            ++cover[(Globals::listx(t) + (down ? 0 : i)) * 100 + Globals::listy(t) +
                    (down ? i : 0)];
    }
    return std::count_if(cover.cbegin(), cover.cend(), [](int n) { return n > 1; });
}

void reportLayout(benchmark::State &state, qint64 words)
{
    state.counters["words"] = double(words);
    state.counters["placed"] = double(Globals::totalwords);
    state.counters["unplaced"] = double(Globals::ucnt);
    state.counters["crossings"] = double(crossings());
    state.counters["boxes"] = double(g_dialogs.boxes);
}

void BM_PlaceWordList(benchmark::State &state)
{
    setUp();
    const auto entries = wordList(int(state.range(0)));
    if (entries.isEmpty()) {
        state.SkipWithError("word list not found: configure with -DQLP_BENCH_DATA=<bench-data>");
        return;
    }
    Globals::initialise();
    startPuzzle();
    Globals::wcnt = entries.size();
    for (qint64 i = 1; i <= Globals::wcnt; ++i) {
        Globals::words(i) = entries.at(i - 1).first;
        Globals::clues(i) = entries.at(i - 1).second;
    }
    for (auto _ : state)
        Globals::resetwords2([] { return 0.5; });
    reportLayout(state, entries.size());
}
BENCHMARK(BM_PlaceWordList)->Arg(20)->Arg(40)->Arg(60)->Arg(99)->Unit(benchmark::kMillisecond);

// 30,000 distinct words of 3 to 12 letters, weighted roughly as English letters are.
std::shared_ptr<ADictionary> largeDictionary()
{
    const QString letters = u"EEEEEEAAAARRRIIIOOOTTTNNNSSSLLCCUUDDPMHGBFYWKVXZJQ"_s;
    QRandomGenerator random(1);
    QStringList lines;
    QSet<QString> seen;
    while (lines.size() < 30000) {
        QString word;
        const int length = random.bounded(3, 13);
        for (int i = 0; i < length; ++i)
            word.append(letters.at(random.bounded(int(letters.size()))));
        if (!seen.contains(word)) {
            seen.insert(word);
            lines.append(word + u" : the meaning of "_s + word);
        }
    }
    Globals::tempwc = lines;
    return std::make_shared<ADictionary>(u"bench"_s);
}

void BM_SelectAndPlace99(benchmark::State &state)
{
    setUp();
    Globals::initialise();
    const std::shared_ptr<ADictionary> dictionary = largeDictionary();
    QRandomGenerator random(2);
    const Grid::RandomSource source = [&random] { return random.generateDouble(); };
    BenchForm form;
    for (auto _ : state) {
        Globals::myDictionary = dictionary;
        AutoBuild::createCrossword(form, g_view, source);
    }
    reportLayout(state, Globals::wcnt);
}
BENCHMARK(BM_SelectAndPlace99)->Unit(benchmark::kMillisecond);

// The costliest search the pattern caps allow, over the same dictionary.
void BM_SlowestSearch(benchmark::State &state)
{
    Globals::initialise();
    const std::shared_ptr<ADictionary> dictionary = largeDictionary();
    QStringList results;
    for (auto _ : state)
        dictionary->FindInDictionary(u"{1,}a*a*a*a*Q"_s, results);
    state.counters["selected"] = double(results.size());
}
BENCHMARK(BM_SlowestSearch)->Unit(benchmark::kMillisecond);

// Searches as word selection makes them, over the same dictionary: a letter count, a prefix, a
// suffix, and every word. Each costs the engine little per word, so what the search does around
// the engine shows here.
void BM_OrdinarySearch(benchmark::State &state)
{
    Globals::initialise();
    const std::shared_ptr<ADictionary> dictionary = largeDictionary();
    const QStringList patterns = {u"{5}"_s, u"re{1,}"_s, u"{1,}ing"_s, QString()};
    const QString pattern = patterns.at(state.range(0));
    state.SetLabel(pattern.isEmpty() ? "every word" : pattern.toStdString());
    QStringList results;
    for (auto _ : state)
        dictionary->FindInDictionary(pattern, results);
    state.counters["selected"] = double(results.size());
}
BENCHMARK(BM_OrdinarySearch)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

// The largest dictionary the loader takes: 1,000,000 distinct keys of 25 characters, each a run
// of 21 A's, a Q and three digits (of ten scripts, so that every key is distinct). The costliest
// pattern the caps allow, seven repeats free to take any part of the run before a Q, fails on
// each key only after the engine has tried about every split of the run: some milliseconds per
// key, so the whole search would take more than an hour.
const ADictionary &largestDictionary()
{
    static const std::shared_ptr<ADictionary> dictionary = [] {
        const char16_t zeros[] = {u'0',    u'\u0660', u'\u06F0', u'\u0966', u'\u09E6',
                                  u'\u0A66', u'\u0AE6', u'\u0B66', u'\u0BE6', u'\u0C66'};
        QList<QChar> digits;
        for (const char16_t zero : zeros) {
            for (char16_t d = 0; d < 10; ++d)
                digits.append(QChar(char16_t(zero + d)));
        }
        const QString run = QString(21, u'A') + u'Q';
        QStringList lines;
        lines.reserve(1000000);
        for (const QChar a : digits) {
            for (const QChar b : digits) {
                for (const QChar c : digits)
                    lines.append(run + a + b + c + u" : clue"_s);
            }
        }
        Globals::tempwc = std::move(lines);
        auto built = std::make_shared<ADictionary>(u"bench"_s);
        Globals::tempwc.clear();
        return built;
    }();
    return *dictionary;
}

// The costliest search over the largest dictionary returns, with words or stopped by the budget,
// within the budget and 0.1 s: "late_ms" is how far past the budget the slowest run returned.
void BM_CostliestSearchLargestDictionary(benchmark::State &state)
{
    Globals::initialise();
    const ADictionary &dictionary = largestDictionary();
    const QString pattern = u".*.*a{0,}a{0,}a{0,}a{0,}q"_s;
    QStringList results;
    double slowest = 0;
    int stopped = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        try {
            dictionary.FindInDictionary(pattern, results);
        } catch (const RegExException &) {
            ++stopped;
        }
        const std::chrono::duration<double, std::milli> took =
            std::chrono::steady_clock::now() - start;
        slowest = std::max(slowest, took.count());
    }
    state.counters["keys"] = double(dictionary.count());
    state.counters["stopped"] = double(stopped);
    state.counters["selected"] = double(results.size());
    state.counters["late_ms"] = slowest - double(ADictionary::searchBudget.count());
}
BENCHMARK(BM_CostliestSearchLargestDictionary)
    ->Iterations(3)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// An ordinary search over the same dictionary. On a busy machine it may run past the budget:
// such a search stops, and is counted ("stopped"), as the window would show it.
void BM_PrefixSearchLargestDictionary(benchmark::State &state)
{
    Globals::initialise();
    const ADictionary &dictionary = largestDictionary();
    QStringList results;
    int stopped = 0;
    for (auto _ : state) {
        try {
            dictionary.FindInDictionary(u"aaa{1,}"_s, results);
        } catch (const RegExException &) {
            ++stopped;
        }
    }
    state.counters["selected"] = double(results.size());
    state.counters["stopped"] = double(stopped);
}
BENCHMARK(BM_PrefixSearchLargestDictionary)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
