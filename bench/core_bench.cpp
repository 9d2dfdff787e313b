// The work behind the commands a user waits for, on a 210-group document:
// opening (read, unscramble, parse and check) in both programs, saving, the
// pinyin sort, the random pairing, one drawing tick and the drawing record.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "bench/bench_documents.h"
#include "hallshow/core/arrangement_record.h"
#include "hallshow/core/drawing_rules.h"
#include "hallshow/core/list_layout.h"
#include "hallshow/core/show_document.h"
#include "hallshow/core/slide_fit.h"
#include "rosterpad/document/jk_file.h"
#include "rosterpad/tools/pinyin_sort.h"
#include "rosterpad/tools/random_tools.h"
#include "shared/atomic_file.h"

namespace {

using namespace orvane;

// A 210-group file in a folder of its own, removed at the end.
class SampleFile {
  public:
    SampleFile() {
        folder_ =
            std::filesystem::temp_directory_path() / ("orvane-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_);
        path_ = (folder_ / "sample.jk").string();
        const std::string bytes =
            encodeJkFile(buildIniText(bench::sampleDocument(), "2026/12/12 9:00:00"));
        if (defaultFileWriter().write(path_, bytes)) std::abort();
    }
    ~SampleFile() { std::filesystem::remove_all(folder_); }
    const std::string& path() const { return path_; }
    std::string sibling(const char* name) const { return (folder_ / name).string(); }

  private:
    std::filesystem::path folder_;
    std::string path_;
};

void BM_EditorOpen210(benchmark::State& state) {
    SampleFile file;
    for (auto _ : state) {
        auto result = readJkFile(file.path(), 1);
        if (!std::holds_alternative<ExamDocument>(result)) state.SkipWithError("read failed");
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(BM_EditorOpen210)->Unit(benchmark::kMicrosecond);

void BM_ShowOpenAndCheck210(benchmark::State& state) {
    SampleFile file;
    for (auto _ : state) {
        auto result = hallshow::loadShowDocumentFile(file.path());
        if (!result.ok()) state.SkipWithError("load failed");
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(BM_ShowOpenAndCheck210)->Unit(benchmark::kMicrosecond);

// Saving replaces the file atomically and flushes it to the disk, so the
// figure depends on the file system as much as on the code.
void BM_EditorSave210(benchmark::State& state) {
    SampleFile file;
    ExamDocument doc = bench::sampleDocument();
    const std::string path = file.sibling("saved.jk");
    for (auto _ : state) {
        if (writeJkFile(doc, path, "2026/12/12 9:00:00")) state.SkipWithError("write failed");
    }
}
BENCHMARK(BM_EditorSave210)->Unit(benchmark::kMicrosecond);

void BM_PinyinSort210(benchmark::State& state) {
    const ExamDocument original = bench::sampleDocument();
    for (auto _ : state) {
        state.PauseTiming();
        ExamDocument doc = original;
        state.ResumeTiming();
        tools::sortByPinyin(doc, 5, true, tools::SexBlocks::WomenFirst);
        benchmark::DoNotOptimize(doc);
    }
}
BENCHMARK(BM_PinyinSort210)->Unit(benchmark::kMicrosecond);

void BM_RandomPairs210(benchmark::State& state) {
    const ExamDocument original = bench::sampleDocument();
    for (auto _ : state) {
        state.PauseTiming();
        ExamDocument doc = original;
        state.ResumeTiming();
        tools::pairRandomly(doc, counterSeedSource());
        benchmark::DoNotOptimize(doc);
    }
}
BENCHMARK(BM_RandomPairs210)->Unit(benchmark::kMicrosecond);

// One tick without the widget: re-seed from the clock, draw the group, work
// out the highlight's rectangle from the list layout and map it onto a screen
// of the given width (16:9 from 1920 up, else 4:3) through the slides' fit.
void BM_DrawingTick210(benchmark::State& state) {
    const int g = 210;
    hallshow::ListLayout layout;
    for (int d = 1; d <= g; ++d) {
        layout.anchor.push_back(hallshow::groupAnchor(3, g, d, 16, true));
        layout.nameWidth.push_back(120 + d % 40);
    }
    layout.nameStart = 48;
    layout.markHeight = 20;
    const int width = static_cast<int>(state.range(0));
    const hallshow::SlideFit fit =
        hallshow::fitSlide(width, width >= 1920 ? width * 9 / 16 : width * 3 / 4);
    LcgRandom generator;
    for (auto _ : state) {
        const int k = hallshow::drawFirstGroup(generator, counterSeedSource(), g);
        const auto& a = layout.anchor[static_cast<std::size_t>(k)];
        const hallshow::SlideRect r = fit.toScreen(hallshow::SlideRect{
            a.x + layout.nameStart, a.y - 3, layout.nameWidth[static_cast<std::size_t>(k)],
            layout.markHeight + 4});
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_DrawingTick210)->Arg(1024)->Arg(1920)->Arg(3840)->Unit(benchmark::kNanosecond);

void BM_Record210(benchmark::State& state) {
    SampleFile file;
    const auto loaded = hallshow::loadShowDocumentFile(file.path());
    if (!loaded.ok()) {
        state.SkipWithError("load failed");
        return;
    }
    for (auto _ : state) {
        const auto result = hallshow::makeDrawingResult(loaded.doc, 77, 1780000000);
        benchmark::DoNotOptimize(hallshow::buildRecord(loaded.doc, result));
    }
}
BENCHMARK(BM_Record210)->Unit(benchmark::kMicrosecond);

}  // namespace
