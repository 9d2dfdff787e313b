// The list render: the list canvas of a 210-group list and what the drawing's
// canvas is made from, painted with the real fonts, at the size the show's
// screen shows them (1024 x 768, 1920 x 1080, 3840 x 2160: the slides at 1,
// 1.40625 and 2.8125 device pixels per slide pixel, the background scaled once
// per size as the window does); and the drawing's canvas, made when a drawing
// starts. Run with QT_QPA_PLATFORM=offscreen when no display is there.

#include <benchmark/benchmark.h>

#include <QApplication>

#include "bench/bench_documents.h"
#include "hallshow/core/show_document.h"
#include "hallshow/core/slide_fit.h"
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

// Device pixels per slide pixel on a screen screenWidth wide (16:9 from 1920
// up, else 4:3).
double pixelScale(std::int64_t screenWidth) {
    const int w = static_cast<int>(screenWidth);
    return hallshow::fitSlide(w, w >= 1920 ? w * 9 / 16 : w * 3 / 4).scale;
}

void BM_ListRender(benchmark::State& state) {
    const hallshow::ShowDocument doc = showDocument(static_cast<int>(state.range(0)));
    const double scale = pixelScale(state.range(2));
    const QImage background = hallshow::scaledListBackground(
        hallshow::loadListBackground(QStringLiteral("/nonexistent/")), scale);
    hallshow::ListStyle style;
    style.columns = static_cast<int>(state.range(1));
    for (auto _ : state) {
        benchmark::DoNotOptimize(hallshow::renderList(doc, style, background, scale));
    }
}
// Groups, columns, screen width.
BENCHMARK(BM_ListRender)
    ->Args({210, 3, 1024})
    ->Args({120, 3, 1024})
    ->Args({210, 4, 1024})
    ->Args({210, 3, 1920})
    ->Args({210, 3, 3840})
    ->Unit(benchmark::kMillisecond);

void BM_RoomLabel(benchmark::State& state) {
    const hallshow::ShowDocument doc = showDocument(210);
    hallshow::ListStyle style;
    const double scale = pixelScale(state.range(0));
    const hallshow::RenderedList list = hallshow::renderList(
        doc, style, hallshow::loadListBackground(QStringLiteral("/nonexistent/")), scale);
    QImage canvas = list.drawingCanvas();
    const std::string label = hallshow::centredNumber(123, 5);
    int d = 0;
    for (auto _ : state) {
        hallshow::drawRoomLabel(canvas, list.layout, d % 210 + 1, label, style);
        ++d;
    }
}
// The drawing's canvas, made from a render when a drawing starts.
void BM_DrawingCanvas(benchmark::State& state) {
    const double scale = pixelScale(state.range(0));
    const hallshow::RenderedList list = hallshow::renderList(
        showDocument(210), hallshow::ListStyle(),
        hallshow::scaledListBackground(
            hallshow::loadListBackground(QStringLiteral("/nonexistent/")), scale),
        scale);
    for (auto _ : state) benchmark::DoNotOptimize(list.drawingCanvas());
}
BENCHMARK(BM_DrawingCanvas)->Arg(1024)->Arg(1920)->Arg(3840)->Unit(benchmark::kMillisecond);

BENCHMARK(BM_RoomLabel)->Arg(1024)->Arg(1920)->Arg(3840)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    orvane::hallshow::keepCanvasesInHeap();  // as hallshow does
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
