// Reading the largest puzzle file and writing the largest progress file, with and without a
// picture of about 1 MB of JPEG.

#include "puzzle/PictureCodec.h"
#include "puzzle/ProgressFileWriter.h"
#include "puzzle/PuzzleFileReader.h"

#include <QCoreApplication>
#include <QStringList>

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>

using namespace Puzzle;
using namespace Qt::StringLiterals;

namespace {

// The JPEG grows until it reaches at least this many bytes.
constexpr qsizetype kPictureBytes = 1000 * 1000;

// A photo-like picture (smooth shading with grain) whose JPEG at quality 100 takes about 1 MB.
const QByteArray &pictureJpeg()
{
    // Built once, on first use. Each pass widens the image by a tenth, 400, 440, 484 and so on,
    // with height three quarters of width (400 gives 300), until the encoded bytes reach
    // kPictureBytes.
    static const QByteArray jpeg = [] {
        std::uint32_t seed = 12345;
        QByteArray bytes;
        for (int width = 400; bytes.size() < kPictureBytes; width += width / 10) {
            const int height = width * 3 / 4;
            QImage image(width, height, QImage::Format_RGB32);
            for (int y = 0; y < height; ++y) {
                for (int x = 0; x < width; ++x) {
                    // A linear congruential step with a fixed seed gives the same picture, and so
                    // the same JPEG size, on every run; the top five bits give 0 to 31, shifted to
                    // -16 to 15 of grain.
                    seed = seed * 1664525u + 1013904223u;
                    const int grain = int(seed >> 27) - 16;
                    // Red follows x, green follows y and blue stays near 128, each clamped to 0 to
                    // 255 after grain is added.
                    image.setPixel(x, y,
                                   qRgb(qBound(0, x * 255 / width + grain, 255),
                                        qBound(0, y * 255 / height + grain, 255),
                                        qBound(0, 128 + grain, 255)));
                }
            }
            bytes = encodePicture(image);
        }
        return bytes;
    }();
    return jpeg;
}

QString clue(qint64 i)
{
    return u"Clue %1: a fairly long clue text, as authors like to write them."_s.arg(i);
}

// 25 x 20 cells, 200 placed words, 200 word-list entries, 200 unplaced words.
QByteArray largestPuzzleFile(bool withPicture)
{
    // Header lines as the reader takes them, with 25 and 20 for the grid and 200 for the placed
    // words; all lines are later joined with CRLF.
    QStringList l{u"6"_s,
                  u"25"_s,
                  u"20"_s,
                  u"1"_s,
                  u"0"_s,
                  u"200"_s,
                  u"Author"_s,
                  u"Largest puzzle"_s,
                  u"Fill in every word."_s,
                  u"1"_s};
    // Two lines per cell, a letter cycling A to Z and an empty line, for all 500 cells.
    for (int cell = 0; cell < 25 * 20; ++cell)
        l << QString(QChar(char16_t(u'A' + cell % 26))) << QString();
    // Then one number per cell, cycling 0, 1, 2.
    for (int cell = 0; cell < 25 * 20; ++cell)
        l << QString::number(cell % 3);
    // Five lines per placed word: the answer, then values cycling 1 to 2, 1 to 25 and 1 to 20,
    // then the clue; word 1 gives 2, 2, 2.
    for (int i = 1; i <= 200; ++i) {
        l << u"ANSWERWORD%1"_s.arg(i) << QString::number(1 + i % 2) << QString::number(1 + i % 25)
          << QString::number(1 + i % 20) << clue(i);
    }
    // A count of 200, then 200 words and their 200 clues.
    l << u"200"_s;
    for (int i = 1; i <= 200; ++i)
        l << u"answerword%1"_s.arg(i);
    for (int i = 1; i <= 200; ++i)
        l << clue(i);
    l << u"200"_s;
    for (int i = 1; i <= 200; ++i)
        l << u"spareword%1"_s.arg(i);
    // With a picture the last field is 11 and the JPEG follows a "*BMP*" marker after the final
    // CRLF; without one it is 0.
    l << u"password"_s << u"3"_s << (withPicture ? u"11"_s : u"0"_s);
    QByteArray bytes = l.join(u"\r\n"_s).toUtf8() + "\r\n";
    if (withPicture)
        bytes += "*BMP*" + pictureJpeg();
    return bytes;
}

// The most a progress file can hold: the largest puzzle with 100 word-list entries and as many
// player's words.
std::pair<PuzzleData, PlayerWords> largestProgress(bool withPicture)
{
    // The progress data comes from the reader itself, from empty current data and words, so the
    // writer gets exactly what a loaded file gives.
    ReadResult r = readPuzzleFile(largestPuzzleFile(withPicture), false, {}, {});
    r.puzzle.wcnt = kMaxPlayerWords;
    for (qint64 i = 1; i <= kMaxPlayerWords; ++i)
        r.playwords(i) = u"ANSWERWORD%1"_s.arg(i);
    return {r.puzzle, r.playwords};
}

void BM_ReadLargestPuzzleFile(benchmark::State &state)
{
    // Argument 1 builds the file with a picture, 0 without; the file is built once, outside the
    // timing.
    const QByteArray bytes = largestPuzzleFile(state.range(0) != 0);
    const PuzzleData current;
    const PlayerWords words;
    for (auto _ : state) {
        ReadResult r = readPuzzleFile(bytes, false, current, words);
        // A loaded file must have clipart exactly when a picture was asked for, or the run ends as
        // an error.
        if (r.status != ReadStatus::Loaded || r.puzzle.Clipart.isNull() != (state.range(0) == 0))
            state.SkipWithError("the file did not load");
        benchmark::DoNotOptimize(r);
    }
    // Bytes processed are iterations times the file size, so the report shows throughput.
    state.SetBytesProcessed(state.iterations() * bytes.size());
    state.counters["file_bytes"] = double(bytes.size());
}

void BM_WriteLargestProgressFile(benchmark::State &state)
{
    const auto [puzzle, words] = largestProgress(state.range(0) != 0);
    qsizetype size = 0;
    for (auto _ : state) {
        WriteResult w = writeProgressFile(puzzle, words);
        if (!w.ok())
            state.SkipWithError("the writer refused");
        // The size from the last write feeds the counters after the loop.
        size = w.bytes.size();
        benchmark::DoNotOptimize(w);
    }
    state.SetBytesProcessed(state.iterations() * size);
    state.counters["file_bytes"] = double(size);
}

} // namespace

BENCHMARK(BM_ReadLargestPuzzleFile)
    ->ArgName("picture")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteLargestProgressFile)
    ->ArgName("picture")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    // The JPEG codec is a Qt plugin.
    QCoreApplication app(argc, argv);
    // Unknown arguments end the program with 1 before anything runs.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    // The picture is built and decoded here, before any benchmark, so its one-time cost stays out
    // of the timings and its size is printed once.
    const QImage picture = decodePicture(pictureJpeg());
    std::printf("picture: %d x %d pixels, %lld bytes of JPEG\n", picture.width(), picture.height(),
                static_cast<long long>(pictureJpeg().size()));
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
