// The invigilation file: scrambling throughput against a plain copy, and the
// whole read and write of a 210-group document.

#include <benchmark/benchmark.h>

#include <cstring>
#include <random>

#include "bench/bench_documents.h"
#include "rosterpad/document/jk_file.h"
#include "shared/scramble.h"

namespace {

using namespace orvane;

// Fills the buffer from an mt19937 with a fixed seed, so every run scrambles the same bytes; 1 +
// rng() % 255 gives values from 1 to 255, so the body never holds a zero byte.
std::string sampleBody(std::size_t size) {
    std::mt19937 rng(1);
    std::string s(size, '\0');
    for (auto& c : s) c = static_cast<char>(1 + rng() % 255);
    return s;
}

// The baseline for the scrambling figures: a memcpy of the same size, with ClobberMemory so the
// copy is not optimised away. Counting bytes makes its throughput line up with BM_Scramble's.
void BM_PlainCopy(benchmark::State& state) {
    const std::string src = sampleBody(static_cast<std::size_t>(state.range(0)));
    std::string dst(src.size(), '\0');
    for (auto _ : state) {
        std::memcpy(dst.data(), src.data(), src.size());
        benchmark::DoNotOptimize(dst.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_PlainCopy)->Arg(16 << 10);

void BM_Scramble(benchmark::State& state) {
    const std::string src = sampleBody(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(scrambleToHex(src, kJkFileKey));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_Scramble)->Arg(16 << 10);

void BM_Unscramble(benchmark::State& state) {
    // The hex text is made once, before the loop, so only unscrambling is timed; bytes processed
    // are counted as the plain size, not the longer hex length.
    const std::string hex =
        scrambleToHex(sampleBody(static_cast<std::size_t>(state.range(0))), kJkFileKey);
    for (auto _ : state) benchmark::DoNotOptimize(unscrambleFromHex(hex, kJkFileKey));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_Unscramble)->Arg(16 << 10);

void BM_ParseFile210(benchmark::State& state) {
    const std::string file =
        encodeJkFile(buildIniText(bench::sampleDocument(), "2026/12/12 9:00:00"));
    // The file is built and encoded once outside the loop, so the figure covers parsing alone.
    for (auto _ : state) benchmark::DoNotOptimize(parseJkFile(file, 10081));
}
BENCHMARK(BM_ParseFile210)->Unit(benchmark::kMicrosecond);

void BM_EncodeFile210(benchmark::State& state) {
    const ExamDocument doc = bench::sampleDocument();
    // Each iteration times both building the ini text and encoding it, the whole write short of
    // the disk.
    for (auto _ : state)
        benchmark::DoNotOptimize(encodeJkFile(buildIniText(doc, "2026/12/12 9:00:00")));
}
BENCHMARK(BM_EncodeFile210)->Unit(benchmark::kMicrosecond);

}  // namespace
