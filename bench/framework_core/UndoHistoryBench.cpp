// UndoHistoryBench.cpp - posting, undoing and redoing many commands; exchanging large streamed states.
#include "framework/core/zan_CByteBuffer.h"
#include "framework/core/zan_CCommand.h"
#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CUndoHistory.h"
#include "framework/core/zan_CWriteStream.h"
#include "framework/core/zan_LStreamableClass.h"
#include "framework/core/zan_MCommandOwner.h"
#include "framework/core/zan_UFourCC.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// Measures the undo machinery in two ways: many tiny commands sent through a history, and one
// large object exchanged with a byte buffer. The document hands out its own history, which
// commands reach through the owner they were built with. StepCommand changes a counter held by the
// benchmark, so the cost of the command's own work is close to nothing. Column supplies the large
// state, and its size, write and read methods have to describe the same byte layout.
class BenchDocument : public zan_MCommandOwner {
public:
    zan_CUndoHistory* GetUndoHistory() override { return &mHistory; }
    zan_CUndoHistory mHistory;
};

class StepCommand : public zan_CCommand {
public:
    // Keeps a reference to the caller's counter, so that counter must be alive whenever the
    // command is done, undone or redone.
    StepCommand(zan_MCommandOwner* iOwner, int64_t& ioValue)
        : zan_CCommand(iOwner, zan_CUndoAction::kCommand, true, true), mValue(ioValue) {
        SetUndoRedoText(zan_CString("&Undo Step"), zan_CString("&Redo Step"));
    }
    void DoIt() override { ++mValue; }
    void UndoIt() override { --mValue; }
    void RedoIt() override { ++mValue; }

private:
    int64_t& mValue;
};

// Posts N commands, then undoes and redoes them all, asking the menu state after each step.
void BM_PostUndoRedo(benchmark::State& ioState) {
    const auto count = static_cast<int32_t>(ioState.range(0));
    for (auto _ : ioState) {
        // Each iteration starts with an empty history and a zero counter. With 1000 commands,
        // doing them all brings the counter to 1000, undoing them to 0 and redoing them to 1000
        // again.
        BenchDocument document;
        int64_t value = 0;
        for (int32_t i = 0; i < count; ++i) {
            (new StepCommand(&document, value))->Post(true);
        }
        zan_CUndoHistory& history = document.mHistory;
        while (history.CanUndo()) {
            history.Undo();
        }
        while (history.CanRedo()) {
            history.Redo();
        }
        benchmark::DoNotOptimize(value);
    }
    // An item is one command with its post, undo and redo, so 1000 commands count as 1000 items,
    // not 3000.
    ioState.SetItemsProcessed(ioState.iterations() * ioState.range(0));
}
BENCHMARK(BM_PostUndoRedo)->Arg(1000)->Arg(1000000)->Unit(benchmark::kMillisecond);

// A column of doubles as one streamed level.
class Column : public zan_MStreamable {
    ZAN_STREAMABLE_CLASS(Column, zan_MStreamable, zan_FourCC("Bcol"))

    explicit Column(int32_t iCount) : mValues(static_cast<size_t>(iCount), 1.5) {}
    // Must equal what WriteLevel produces: a 4-byte count and 8 bytes per double, so 1000 values
    // give 8004 bytes. The int32_t result limits a column to 268,435,455 values.
    int32_t GetLevelSize() const { return 4 + 8 * static_cast<int32_t>(mValues.size()); }
    void WriteLevel(zan_CWriteStream& ioStream) const {
        ioStream.WriteInt32(static_cast<int32_t>(mValues.size()));
        ioStream.WriteArray(mValues.data(), static_cast<int32_t>(mValues.size()));
    }
    // The count comes first in the stream because the vector must have its full size before
    // ReadArray fills it through a raw pointer.
    void ReadLevel(zan_CReadStream& ioStream) {
        mValues.resize(static_cast<size_t>(ioStream.ReadInt32()));
        ioStream.ReadArray(mValues.data(), static_cast<int32_t>(mValues.size()));
    }

    std::vector<double> mValues;
};

// The exchange a streamed-object command makes on each undo and redo, for a column of N doubles.
void BM_ByteBufferExchange(benchmark::State& ioState) {
    Column column(static_cast<int32_t>(ioState.range(0)));
    // Buffer and column begin with the same state, N values of 1.5, so the size does not change
    // from one exchange to the next.
    zan_CByteBuffer buffer(column);
    for (auto _ : ioState) {
        buffer.Assign(column);
        benchmark::DoNotOptimize(column.mValues.data());
    }
    ioState.SetBytesProcessed(ioState.iterations() * buffer.GetSize());
}
BENCHMARK(BM_ByteBufferExchange)->Arg(1000)->Arg(1000000)->Unit(benchmark::kMillisecond);

} // namespace
