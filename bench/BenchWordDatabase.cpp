// Loading the English word database into the dictionary, as the dictionary window does at its
// first opening: open with the key, read every row, build the dictionary.
#include "autobuild/ADictionary.h"
#include "autobuild/WordDatabase.h"
#include "autobuild/WordDatabaseLoad.h"
#include "autobuild/WordLanguages.h"
#include "puzzle/Globals.h"
#include "texts/ResourceFolder.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFileInfo>

namespace {

void loadEnglishDatabase(benchmark::State &state)
{
    const QString path = AutoBuild::databasePath(QStringLiteral("Default"));
    if (!QFileInfo::exists(path)) {
        state.SkipWithError("the word databases were not built");
        return;
    }
    for (auto _ : state) {
        if (AutoBuild::loadWordDatabase(QStringLiteral("Default")) !=
            AutoBuild::LoadResult::Loaded) {
            state.SkipWithError("the English database did not load");
            return;
        }
        benchmark::DoNotOptimize(Globals::myDictionary->count());
    }
    state.counters["rows"] = double(Globals::tempwc.size());
}
BENCHMARK(loadEnglishDatabase)->Unit(benchmark::kMillisecond);

// The read alone, without building the dictionary.
void readEnglishRows(benchmark::State &state)
{
    const QString path = AutoBuild::databasePath(QStringLiteral("Default"));
    if (!QFileInfo::exists(path)) {
        state.SkipWithError("the word databases were not built");
        return;
    }
    for (auto _ : state) {
        const auto database = AutoBuild::openWordDatabase(path);
        benchmark::DoNotOptimize(AutoBuild::extractLines(*database).size());
    }
}
BENCHMARK(readEnglishRows)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv); // the resource folder is found beside the program
    Globals::initialise();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
