// Speed of the pixel work done at start-up: the ring blended into a highlight's images and the
// decoding of the board photograph. Run: build/bin/pixel_bench
#include <benchmark/benchmark.h>

#include <QImage>

#include "boardassets.h"
#include "colors.h"
#include "jpegdecoder.h"
#include "ringrenderer.h"

namespace {

void BM_RenderRing(benchmark::State& state) {
    const int width = int(state.range(0)), height = int(state.range(1));
    const bool whiteCore = state.range(2) != 0;
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(qRgb(40, 110, 60));
    for (auto _ : state) {
        RenderRing(image, width - 1, height - 1, clYellow, 0.75f, whiteCore);
        benchmark::DoNotOptimize(image.constBits());
    }
    state.SetItemsProcessed(state.iterations() * width * height);
    state.SetLabel("items = pixels");
}
// The largest highlight of the board (361 x 73) and a square one, with and without the core.
BENCHMARK(BM_RenderRing)->Args({361, 73, 0})->Args({361, 73, 1})->Args({105, 89, 1});

void BM_DecodeBoardPhotograph(benchmark::State& state) {
    const QByteArray bytes = BoardPhotographJpeg();
    for (auto _ : state) {
        JpegDecodeResult result = DecodeJpeg(bytes);
        benchmark::DoNotOptimize(result.image.constBits());
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_DecodeBoardPhotograph)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
