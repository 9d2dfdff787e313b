// The invigilation file: scrambling throughput against a plain copy, and the
// whole read and write of a 210-group document.

#include <benchmark/benchmark.h>

#include <cstring>
#include <random>

#include "rosterpad/document/jk_file.h"
#include "shared/gbk.h"
#include "shared/scramble.h"

namespace {

using namespace orvane;

std::string sampleBody(std::size_t size) {
    std::mt19937 rng(1);
    std::string s(size, '\0');
    for (auto& c : s) c = static_cast<char>(1 + rng() % 255);
    return s;
}

ExamDocument document210() {
    ExamDocument doc = newDocument();
    doc.settings.examName = gbk::lit("二〇二六年春季学期期末统一考试");
    doc.settings.roomCount = 200;
    doc.settings.backupRoomCount = 5;
    doc.settings.groupCount = 210;
    resizeRows(doc, 210);
    const std::string names[] = {gbk::lit("王芳"), gbk::lit("张　伟"), gbk::lit("欧阳修远"),
                                 gbk::lit("李强")};
    for (int n = 1; n <= 210; ++n) {
        doc.teacher(n, 2) = {names[n % 4], n % 2 ? SexMark::Male : SexMark::Female};
        doc.teacher(n, 3) = {names[(n + 1) % 4], n % 3 ? SexMark::Female : SexMark::Unmarked};
    }
    return doc;
}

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
    for (auto _ : state) benchmark::DoNotOptimize(fScrambleStr(src, kJkFileKey));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_Scramble)->Arg(16 << 10);

void BM_Unscramble(benchmark::State& state) {
    const std::string hex =
        fScrambleStr(sampleBody(static_cast<std::size_t>(state.range(0))), kJkFileKey);
    for (auto _ : state) benchmark::DoNotOptimize(fUnscrambleStr(hex, kJkFileKey));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_Unscramble)->Arg(16 << 10);

void BM_ParseFile210(benchmark::State& state) {
    const std::string file = encodeJkFile(buildIniText(document210(), "2026/12/12 9:00:00"));
    for (auto _ : state) benchmark::DoNotOptimize(parseJkFile(file, 10081));
}
BENCHMARK(BM_ParseFile210)->Unit(benchmark::kMicrosecond);

void BM_EncodeFile210(benchmark::State& state) {
    const ExamDocument doc = document210();
    for (auto _ : state)
        benchmark::DoNotOptimize(encodeJkFile(buildIniText(doc, "2026/12/12 9:00:00")));
}
BENCHMARK(BM_EncodeFile210)->Unit(benchmark::kMicrosecond);

}  // namespace
