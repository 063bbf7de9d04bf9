// The typed streams move bytes in place through the windows of memory and limiting sinks: every
// observable result must be the one that plain sink calls give.
#include "AssertionRecorder.h"

#include "framework/core/zan_CLimitingReadSink.h"
#include "framework/core/zan_CLimitingWriteSink.h"
#include "framework/core/zan_CMemorySink.h"
#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CSinkAdapter.h"
#include "framework/core/zan_CWriteStream.h"
#include "framework/core/zan_XFormatError.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

// One side of the comparison: a memory sink read and written either directly (in place) or through
// an adapter, which has no window, so that every transfer is a call.
struct Side {
    // The second argument is the buffer's room (48 bytes) and the third the length the sink starts
    // with (20), so writes can extend the data by 28 bytes before they meet the end.
    explicit Side(bool iThroughCalls) : buffer(kCapacity, 0xCC), memory(buffer.data(), kCapacity, 20) {
        // Bytes 0 to 19 hold 1 to 20 and the rest keep 0xCC, so a byte taken from or put in the
        // wrong place shows in the log or the final buffer comparison.
        for (int i = 0; i < 20; ++i)
            buffer[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i + 1);
        if (iThroughCalls)
            adapter = std::make_unique<zan_CSinkAdapter>(memory);
    }
    // The cast gives both branches the common base type, so the conditional yields a reference to
    // the sink itself.
    zan_CSink& Outer() { return adapter ? static_cast<zan_CSink&>(*adapter) : memory; }

    static constexpr std::int32_t kCapacity = 48;
    // Declared before the memory sink, which takes its data pointer while being constructed. The
    // vector must not be resized afterwards.
    std::vector<std::uint8_t> buffer;
    zan_CMemorySink memory;
    std::unique_ptr<zan_CSinkAdapter> adapter;
    std::ostringstream log;
};

std::string Describe(zan_CSink& iSink) {
    return std::to_string(iSink.GetPosition()) + "/" + std::to_string(iSink.GetLength()) + "/" +
           std::to_string(iSink.GetReadableCount()) + "/" + std::to_string(iSink.GetWritableCount());
}

// Runs one random step on a sink (recursing into limiting sinks), logging every result.
void Step(std::mt19937& ioRandom, zan_CSink& ioSink, std::ostream& oLog, int iDepth) {
    // Operations 8 and 9 open a nested limiting sink and are drawn only at depths 0 and 1, so
    // recursion stops at two nested levels.
    const int op = static_cast<int>(ioRandom() % (iDepth < 2 ? 10 : 8));
    const bool swap = ioRandom() % 2 == 0;
    try {
        zan_CReadStream in(ioSink, swap);
        zan_CWriteStream out(ioSink, swap);
        switch (op) {
        case 0:
            oLog << "u8 " << int{in.ReadUInt8()};
            break;
        case 1:
            oLog << "i32 " << in.ReadInt32();
            break;
        case 2: {
            const double d = in.ReadDouble();
            std::uint64_t bits;
            // Logging the bit pattern compares doubles exactly, including NaNs and the sign of
            // zero, which formatted text could blur.
            std::memcpy(&bits, &d, 8);
            oLog << "f64 " << bits;
            break;
        }
        case 3: {
            std::uint8_t bytes[16] = {};
            const std::int32_t n = static_cast<std::int32_t>(ioRandom() % 12);
            in.ReadBytes(bytes, n);
            oLog << "bytes";
            for (int i = 0; i < n; ++i)
                oLog << ' ' << int{bytes[i]};
            break;
        }
        case 4:
            out.WriteInt16(static_cast<std::int16_t>(ioRandom()));
            oLog << "w16";
            break;
        case 5: {
            const std::uint8_t bytes[9] = {9, 8, 7, 6, 5, 4, 3, 2, 1};
            out.WriteBytes(bytes, static_cast<std::int32_t>(ioRandom() % 10));
            oLog << "wbytes";
            break;
        }
        case 6:
            in.CheckReadable(static_cast<std::int64_t>(ioRandom() % 24));
            oLog << "check";
            break;
        case 7:
            // Positions run from -2 to 27, so some lie before the start or past the initial length
            // of 20.
            ioSink.SetPosition(static_cast<std::int32_t>(ioRandom() % 30) - 2);
            if (ioRandom() % 3 == 0)
                ioSink.SetLength(static_cast<std::int32_t>(ioRandom() % 40));
            oLog << "seek";
            break;
        case 8: {
            // The limit, 0 to 15, is drawn without regard to what the outer sink has left, so a
            // level may promise more than its parent can give.
            zan_CLimitingReadSink level(ioSink, static_cast<std::int32_t>(ioRandom() % 16));
            for (int i = static_cast<int>(ioRandom() % 5); i > 0; --i) {
                Step(ioRandom, level, oLog, iDepth + 1);
                oLog << " [" << Describe(level) << "]";
            }
            break;
        }
        case 9: {
            zan_CLimitingWriteSink level(ioSink, static_cast<std::int32_t>(ioRandom() % 16));
            for (int i = static_cast<int>(ioRandom() % 5); i > 0; --i) {
                Step(ioRandom, level, oLog, iDepth + 1);
                oLog << " [" << level.GetRemaining() << "/" << level.GetWritableCount() << "]";
            }
            break;
        }
        }
    } catch (const zan_XFormatError& e) {
        // Failures become log text, so both sides must fail at the same step and in the same way.
        // An exception in a nested step is caught there, and the enclosing loop goes on.
        oLog << "format error";
    } catch (const std::exception& e) {
        oLog << "throws " << e.what();
    }
    oLog << '\n';
}

TEST(SinkWindow, InPlaceTransfersMatchCalls) {
    AssertionRecorder recorder; // reads past the end are among the steps; their texts are logged
    for (std::uint32_t seed = 1; seed <= 300; ++seed) {
        SCOPED_TRACE(seed);
        Side direct(false);
        Side calls(true);
        // Equal seeds give both sides the same steps as long as they draw equally often. Once one
        // side throws where the other does not, the sequences can drift apart and the logs differ.
        std::mt19937 randomA(seed);
        std::mt19937 randomB(seed);
        for (int step = 0; step < 30; ++step) {
            Step(randomA, direct.Outer(), direct.log, 0);
            Step(randomB, calls.Outer(), calls.log, 0);
            // This describes the memory sink under the adapter as well, so a position or length
            // left stale by in-place transfers is caught after each step.
            direct.log << Describe(direct.memory) << '\n';
            calls.log << Describe(calls.memory) << '\n';
        }
        ASSERT_EQ(direct.log.str(), calls.log.str());
        // Compares all 48 bytes, including those past the sink's length, which the log does not
        // show.
        EXPECT_EQ(direct.buffer, calls.buffer);
    }
}

} // namespace
