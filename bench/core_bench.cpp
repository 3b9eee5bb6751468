// The core's work for one screen: the term texts, a week's text, a week's picture and prog.conf.
// Each picture decode has a floor beside it, a plain libjpeg-turbo decode of the same file.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "bench/raw_jpeg.h"
#include "bench/week_text_bytes.h"
#include "config/config_file.h"
#include "core/file_read.h"
#include "core/timeline.h"
#include "core/week_content.h"
#include "tests/support/dates.h"
#include "tests/support/temp_dir.h"
#include "tests/support/u16_text.h"

namespace {

constexpr std::size_t kTypicalTextBytes = 1536;
constexpr std::size_t kLargeTextBytes = 10u * 1024u * 1024u;
// prog.conf as the program writes it: its comment line and the date, 41 bytes.
const std::string kTypicalConfig = lumerata::config::ConfigFileContent(Midnight(2009, 3, 1));

const char* const kPictures[] = {LUMERATA_WEEK_PICTURE, LUMERATA_GRAY_PICTURE};
const char* const kPictureNames[] = {"colour", "grey"};
// A week picture is 255 x 327; four bytes a pixel is the most either kind needs.
constexpr std::size_t kPictureBufferBytes = 256u * 327u * 4u;

TempDir& Folder() {
    static TempDir folder;
    return folder;
}

const lumerata::DateTime kLastPeriodStart = Midnight(2025, 1, 10);

void BM_DaysPassed(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(lumerata::timeline::DaysPassed(kLastPeriodStart, kTestNow));
    }
}
BENCHMARK(BM_DaysPassed);

void BM_AgeOf(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(lumerata::timeline::AgeOf(156));
    }
}
BENCHMARK(BM_AgeOf);

void BM_BirthWindowText(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(lumerata::timeline::BirthWindowText(kLastPeriodStart));
    }
}
BENCHMARK(BM_BirthWindowText);

void BM_LoadWeekText(benchmark::State& state) {
    const auto size = static_cast<std::size_t>(state.range(0));
    const std::filesystem::path path =
        Folder().write("Data/Text/mom" + std::to_string(size) + ".txt", WeekTextBytes(size));
    for (auto _ : state) {
        benchmark::DoNotOptimize(testsupport::LoadToU16(path));
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(size));
}
BENCHMARK(BM_LoadWeekText)->Arg(kTypicalTextBytes)->Arg(kLargeTextBytes);

void BM_LoadWeekPicture(benchmark::State& state) {
    const char* path = kPictures[state.range(0)];
    state.SetLabel(kPictureNames[state.range(0)]);
    for (auto _ : state) {
        benchmark::DoNotOptimize(lumerata::LoadWeekPicture(path, {}));
    }
}
BENCHMARK(BM_LoadWeekPicture)->DenseRange(0, 1);

void BM_RawDecodeFile(benchmark::State& state) {
    const char* path = kPictures[state.range(0)];
    state.SetLabel(kPictureNames[state.range(0)]);
    RawJpegDecoder decoder(kPictureBufferBytes);
    for (auto _ : state) {
        std::FILE* file = std::fopen(path, "rb");
        decoder.decodeFile(file);
        std::fclose(file);
        benchmark::DoNotOptimize(decoder.pixels().data());
    }
}
BENCHMARK(BM_RawDecodeFile)->DenseRange(0, 1);

void BM_DecodeJpeg(benchmark::State& state) {
    const std::string bytes =
        lumerata::ReadWholeFile(kPictures[state.range(0)], lumerata::kMaxJpegFileBytes).value();
    state.SetLabel(kPictureNames[state.range(0)]);
    for (auto _ : state) {
        benchmark::DoNotOptimize(lumerata::DecodeJpeg(bytes, {}));
    }
}
BENCHMARK(BM_DecodeJpeg)->DenseRange(0, 1);

void BM_RawDecodeMemory(benchmark::State& state) {
    const std::string bytes =
        lumerata::ReadWholeFile(kPictures[state.range(0)], lumerata::kMaxJpegFileBytes).value();
    state.SetLabel(kPictureNames[state.range(0)]);
    RawJpegDecoder decoder(kPictureBufferBytes);
    for (auto _ : state) {
        decoder.decodeMemory(bytes);
        benchmark::DoNotOptimize(decoder.pixels().data());
    }
}
BENCHMARK(BM_RawDecodeMemory)->DenseRange(0, 1);

void BM_LoadConfig(benchmark::State& state) {
    Folder().write("prog.conf", kTypicalConfig);
    const std::filesystem::path& appFolder = Folder().folder();
    for (auto _ : state) {
        benchmark::DoNotOptimize(lumerata::config::LoadConfig(appFolder, kTestYear));
    }
}
BENCHMARK(BM_LoadConfig);

// Files that only a mistake or a hostile program makes, sparse so that they take no disk: prog.conf
// with its date before gigabytes of zeros, and a week's picture and text of the same size.
void BM_HugeFiles(benchmark::State& state) {
    static const char* const kNames[] = {"prog.conf", "Data/Img/1.jpg", "Data/Text/mom1.txt"};
    const char* name = kNames[state.range(0)];
    state.SetLabel(name);
    const std::filesystem::path path = Folder().write(std::string("huge/") + name, kTypicalConfig);
    std::filesystem::resize_file(path, 3ull << 30);
    const std::filesystem::path appFolder = Folder().path("huge");
    for (auto _ : state) {
        switch (state.range(0)) {
            case 0:
                benchmark::DoNotOptimize(lumerata::config::LoadConfig(appFolder, kTestYear));
                break;
            case 1:
                benchmark::DoNotOptimize(lumerata::LoadWeekPicture(path, {}));
                break;
            default:
                benchmark::DoNotOptimize(testsupport::LoadToU16(path));
        }
    }
}
BENCHMARK(BM_HugeFiles)->DenseRange(0, 2);

}  // namespace

BENCHMARK_MAIN();
