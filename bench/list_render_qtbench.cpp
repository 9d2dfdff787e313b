// The list render: both 1024 x 768 canvases of a 210-group list, painted with
// the real fonts. Run with QT_QPA_PLATFORM=offscreen when no display is there.

#include <benchmark/benchmark.h>

#include <QApplication>

#include "bench/bench_documents.h"
#include "hallshow/core/show_document.h"
#include "hallshow/slides/list_render.h"
#include "rosterpad/document/jk_file.h"

namespace {

using namespace orvane;

hallshow::ShowDocument showDocument(int g) {
    const std::string bytes =
        encodeJkFile(buildIniText(bench::sampleDocument(g, g - 10, 5), "2026/12/12 9:00:00"));
    auto loaded = hallshow::loadShowDocument(bytes, "sample.jk");
    if (!loaded.ok()) std::abort();
    return loaded.doc;
}

void BM_ListRender(benchmark::State& state) {
    const hallshow::ShowDocument doc = showDocument(static_cast<int>(state.range(0)));
    const QImage background = hallshow::loadListBackground(QStringLiteral("/nonexistent/"));
    hallshow::ListStyle style;
    style.columns = static_cast<int>(state.range(1));
    for (auto _ : state) benchmark::DoNotOptimize(hallshow::renderList(doc, style, background));
}
BENCHMARK(BM_ListRender)
    ->Args({210, 3})
    ->Args({120, 3})
    ->Args({210, 4})
    ->Unit(benchmark::kMillisecond);

void BM_RoomLabel(benchmark::State& state) {
    const hallshow::ShowDocument doc = showDocument(210);
    hallshow::ListStyle style;
    hallshow::RenderedList list = hallshow::renderList(
        doc, style, hallshow::loadListBackground(QStringLiteral("/nonexistent/")));
    const std::string label = hallshow::centredNumber(123, 5);
    int d = 0;
    for (auto _ : state) {
        hallshow::drawRoomLabel(list.drawingCanvas, list.layout, d % 210 + 1, label, style);
        ++d;
    }
}
BENCHMARK(BM_RoomLabel)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
