// Speed of the pixel work done at start-up: the ring blended into a highlight's images (beside
// the plain one-root-per-pixel loop, with the ratio of the two at the end) and the decoding of
// the board photograph at each display scale. Run: build/bin/pixel_bench
#include <benchmark/benchmark.h>

#include <QImage>
#include <cstdio>
#include <string>
#include <utility>

#include "platform/colors.h"
#include "platform/jpegdecoder.h"
#include "platform/picture.h"
#include "settings/assets/boardassets.h"
#include "setupctrls/ringrenderer.h"
#include "tests/setupctrls/plainring.h"

namespace {

// The three images of a highlight at the given size, made by `render`. Each pass blends into
// the last one's result: the work per pixel does not depend on the pixels' values.
template <void (*render)(QImage&, int, int, TColor, float, bool)>
void RingImages(benchmark::State& state) {
    const int width = int(state.range(0)), height = int(state.range(1));
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(qRgb(40, 110, 60));
    for (auto _ : state) {
        for (const auto& [intensity, whiteCore] :
             {std::pair{0.5f, false}, {1.0f, true}, {0.75f, false}}) {
            render(image, width - 1, height - 1, clYellow, intensity, whiteCore);
            benchmark::DoNotOptimize(image.constBits());
        }
    }
    state.SetItemsProcessed(state.iterations() * 3 * width * height);
    state.SetLabel("items = pixels");
}

// Every highlight size of the board, at display scale 1 and 2.
void BoardSizes(benchmark::internal::Benchmark* bench) {
    for (const int scale : {1, 2})
        for (const auto& [w, h] :
             {std::pair{56, 39}, {105, 89}, {105, 81}, {105, 41}, {265, 41}, {269, 47}, {361, 73}})
            bench->Args({w * scale, h * scale});
}
BENCHMARK(RingImages<RenderRingPlain>)->Name("RenderRing/plain")->Apply(BoardSizes);
BENCHMARK(RingImages<RenderRing>)->Name("RenderRing/fast")->Apply(BoardSizes);

// The photograph as each screen needs it, by device pixel ratio in quarters: the 600 x 536 file
// at ratio 1; the 1200 x 1072 file at ratio 2, and for 1.25 and 1.5 shrunk once, smoothly.
void BM_BoardPhotographForTheScreen(benchmark::State& state) {
    const qreal ratio = state.range(0) / 4.0;
    const PictureData data{"TJPEGImage", BoardPhotographJpeg(), BoardPhotographJpeg2x()};
    QSize size;
    for (auto _ : state) {
        // Loading decodes what a screen of this ratio shows.
        const TGraphic photo(data, ratio);
        const QImage image = photo.ImageFor(ratio);
        size = image.size();
        benchmark::DoNotOptimize(image.constBits());
    }
    state.SetLabel(std::to_string(size.width()) + " x " + std::to_string(size.height()));
}
BENCHMARK(BM_BoardPhotographForTheScreen)
    ->Arg(4)
    ->Arg(5)
    ->Arg(6)
    ->Arg(8)
    ->Unit(benchmark::kMillisecond);

// Reports, after the runs, the fast ring's processor time as a share of the plain loop's over all
// sizes (processor time, since the machine may be shared).
class RingRatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            const std::string name = run.benchmark_name();
            if (run.iterations == 0) continue;
            if (name.rfind("RenderRing/plain", 0) == 0) plain_ += run.GetAdjustedCPUTime();
            if (name.rfind("RenderRing/fast", 0) == 0) fast_ += run.GetAdjustedCPUTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        if (plain_ > 0 && fast_ > 0)
            std::printf("RenderRing fast / plain, summed over the board's sizes: %.3f\n",
                        fast_ / plain_);
    }

private:
    double plain_ = 0, fast_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RingRatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
}
