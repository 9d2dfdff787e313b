// The arrangement sheet of 210 groups as a PDF: the time to lay it out and
// write it, and the size of the file (counter "bytes"). Runs offscreen when
// there is no display.

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <cstdlib>

#include "bench/bench_documents.h"
#include "rosterpad/tools/arrangement_sheet.h"
#include "ui_common/sheet/sheet_painter.h"

namespace {

void SheetPdf210Groups(benchmark::State& state) {
    const orvane::ExamDocument doc = orvane::bench::sampleDocument(210, 200, 5);
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string pdf = orvane::ui::sheetPdf(orvane::tools::arrangementSheet(doc));
        bytes = pdf.size();
        benchmark::DoNotOptimize(pdf.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(SheetPdf210Groups)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
