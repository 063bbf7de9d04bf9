// Benchmark: the start of a drag of 1,000,000 selected values (8 MB): the view's data written once into a
// growing buffer and offered with the descriptor, up to the moment the drag loop would run; and the
// paste side, the same payload read back through the checked item sink.
#include "framework/core/zan_CHandleFormatData.h"
#include "framework/core/zan_CInterchangeDataSink.h"
#include "framework/core/zan_CInterchangeSource.h"
#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CWriteStream.h"
#include "framework/core/zan_MInterchangePlatform.h"
#include "framework/core/zan_UFourCC.h"
#include "framework/ui/views/zan_CFrameView.h"
#include "framework/ui/zan_CMouseEvent.h"
#include "framework/ui/trackers/zan_MDraggableView.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

namespace {

constexpr std::uint32_t kCasesFormat = zan_FourCC("BCas");
constexpr std::int32_t kCount = 1000000;

/// A platform whose drag loop answers copy at once.
class ImmediatePlatform : public zan_MInterchangePlatform {
public:
    std::unique_ptr<zan_CInterchangeClient> NewClipboardClient() override { return nullptr; }
    void PutOnClipboard(std::vector<zan_SInterchangeItem>) override {}
    // Accepts the press as a drag at once, without waiting for mouse movement.
    bool DetectDrag(const zan_CMouseEvent&) override { return true; }
    std::uint32_t DoDragDrop(zan_CInterchangeSource& ioSource, const zan_CMouseEvent&, const zan_CDragImage*,
                             std::uint32_t) override {
        // Takes the first item's bytes, so the source must hold at least one item by the time it
        // gets here.
        benchmark::DoNotOptimize(ioSource.GetItems().front().medium.bytes.data());
        return 1;
    }
};

class CasesView : public zan_CView, public zan_MDraggableView {
public:
    // Takes the vector by value and moves it into place, so a temporary from Values() is not
    // copied.
    CasesView(zan_CSuperView* iSuper, std::vector<double> iValues)
        : zan_CView(iSuper, zan_SRect(0, 0, 100, 100), 0), mValues(std::move(iValues)) {}
    void GetDragFormats(std::vector<std::uint32_t>& oFormats) override { oFormats = {kCasesFormat}; }
    // Writes the count and then the doubles, 8,000,004 bytes for a million values. The storage
    // argument is ignored, as one format is offered and there is nothing to choose between.
    void WriteDragData(zan_CWriteStream& ioStream, const zan_CStorageSpec&) override {
        ioStream.WriteInt32(static_cast<std::int32_t>(mValues.size()));
        ioStream.WriteArray(mValues.data(), static_cast<std::int32_t>(mValues.size()));
    }
    std::unique_ptr<zan_CCommand> CreateMoveCommand(zan_CInterchangeSource&, std::uint32_t) override {
        return nullptr;
    }
    std::vector<double> mValues;
};

std::vector<double> Values() {
    std::vector<double> values(kCount);
    // Halves are exact in a double, so the values run from 0 to 499999.5 without rounding.
    for (std::int32_t i = 0; i < kCount; ++i)
        values[static_cast<std::size_t>(i)] = i * 0.5;
    return values;
}

void BM_DragStartOfAMillionValues(benchmark::State& ioState) {
    ImmediatePlatform platform;
    // Must be set before TrackDrag runs. The platform is a local object, so the pointer is cleared
    // again before the function returns; otherwise it would dangle.
    zan_SetInterchangePlatform(&platform);
    zan_CFrameView frame(nullptr, zan_SRect(0, 0, 100, 100));
    auto* view = new CasesView(&frame, Values());
    zan_win_SMessage press;
    press.message = 0x0201;
    const zan_CMouseEvent event(1, press, nullptr, 1);
    for (auto _ : ioState)
        benchmark::DoNotOptimize(view->TrackDrag(event));
    zan_SetInterchangePlatform(nullptr);
    ioState.SetBytesProcessed(ioState.iterations() * kCount * 8);
}
BENCHMARK(BM_DragStartOfAMillionValues)->Unit(benchmark::kMillisecond);

void BM_CopyOfTheSameBytes(benchmark::State& ioState) {
    const std::vector<double> values = Values();
    for (auto _ : ioState) {
        // Leaves 4 bytes in front, the room the count takes in WriteDragData. The vector
        // zero-fills its storage first, so the time covers allocation, filling and copying.
        std::vector<std::uint8_t> copy(values.size() * 8 + 4);
        std::memcpy(copy.data() + 4, values.data(), values.size() * 8);
        benchmark::DoNotOptimize(copy.data());
    }
    ioState.SetBytesProcessed(ioState.iterations() * kCount * 8);
}
BENCHMARK(BM_CopyOfTheSameBytes)->Unit(benchmark::kMillisecond);

void BM_ReadAMillionValuesFromAnItem(benchmark::State& ioState) {
    const std::vector<double> values = Values();
    // The item holds the bare array with no count in front, unlike what WriteDragData produces, so
    // the reader below goes straight to ReadArray with the known kCount.
    auto item = zan_MakeHandleFormatDataFromBytes(kCasesFormat, values.data(),
                                                  static_cast<std::uint32_t>(kCount * 8));
    std::vector<double> read(kCount);
    for (auto _ : ioState) {
        // A new sink for each iteration reads the same item from its beginning; the item itself is
        // made once, outside the timing.
        zan_CInterchangeDataSink sink(*item);
        zan_CReadStream stream(sink, false);
        stream.ReadArray(read.data(), kCount);
        benchmark::DoNotOptimize(read.data());
    }
    ioState.SetBytesProcessed(ioState.iterations() * kCount * 8);
}
BENCHMARK(BM_ReadAMillionValuesFromAnItem)->Unit(benchmark::kMillisecond);

} // namespace
