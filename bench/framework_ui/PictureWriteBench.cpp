// Benchmark: writing a picture component's content that holds a 4,000 × 4,000 picture (its metafile and
// the bitmap form made from it, as a document save writes them), beside memcpy of the picture's 32-bit
// pixels measured in the same run; the counter vs_memcpy is the ratio of the two.
#include "framework/core/zan_CMemorySink.h"
#include "framework/core/zan_CWriteStream.h"
#include "framework/graphics/zan_CPicture.h"
#include "framework/ui/views/zan_CPictureContent.h"
#include "platform/zan_win_CImageSurface.h"

#include <QImage>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <vector>

namespace {

constexpr int kSide = 4000;

zan_CPicture PrivPicture() {
    zan_win_CImageSurface bitmap(kSide, kSide);
    QImage& image = bitmap.GetImage();
    for (int y = 0; y < kSide; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < kSide; ++x)
            row[x] = qRgb(x % 256, y % 256, (x + y) % 256);
    }
    return zan_CPicture::FromBitmap(bitmap);
}

/// Seconds for one memcpy of the picture's 32-bit pixels, the best of a few.
double PrivMemcpySeconds() {
    const std::size_t bytes = std::size_t{kSide} * kSide * 4;
    std::vector<unsigned char> from(bytes, 1);
    std::vector<unsigned char> to(bytes, 0);
    double best = 1e9;
    for (int i = 0; i < 5; ++i) {
        const auto start = std::chrono::steady_clock::now();
        std::memcpy(to.data(), from.data(), bytes);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
        best =
            std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return best;
}

/// Each write is the first of its picture (its bitmap form is made), into memory already touched, as the
/// baseline's target is.
void BM_WritePictureContent(benchmark::State& ioState) {
    const zan_CPicture picture = PrivPicture();
    zan_CPictureContent content;
    std::vector<unsigned char> buffer(std::size_t{kSide} * kSide * 7, 1);
    const double memcpySeconds = PrivMemcpySeconds();
    double seconds = 0.0;
    std::int32_t written = 0;
    for (auto _ : ioState) {
        content.SetPicture(picture);
        const auto start = std::chrono::steady_clock::now();
        zan_CMemorySink sink(buffer.data(), static_cast<std::int32_t>(buffer.size()), 0);
        zan_CWriteStream stream(sink, true);
        content.Write(stream);
        written = sink.GetPosition();
        benchmark::DoNotOptimize(buffer.data());
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    ioState.counters["bytes"] = static_cast<double>(written);
    ioState.counters["vs_memcpy"] = seconds / static_cast<double>(ioState.iterations()) / memcpySeconds;
}
BENCHMARK(BM_WritePictureContent)->Unit(benchmark::kMillisecond);

} // namespace
