// Writing and reading a large record through a memory sink and a file, beside raw copies of its bytes.
#include "framework/core/zan_CMemorySink.h"
#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CString.h"
#include "framework/core/zan_CWriteStream.h"
#include "framework/core/zan_LStreamableClass.h"
#include "framework/core/zan_MStreamable.h"
#include "framework/core/zan_UFourCC.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Times one large record, a million doubles and 100,000 short texts, as it is streamed to and from
// memory and a scratch file, with memcpy, fwrite and fread of the same bytes as the yardstick. The
// record and its bytes are built once, on first use, and shared. CColumns passes through a typed
// stream to a sink: the library's memory sink or the buffered file sink defined here. The file
// benchmarks share one scratch file, and the reading ones fill it first, so they can run alone.
constexpr std::int32_t kDoubleCount = 1'000'000;
constexpr std::int32_t kStringCount = 100'000;

// A column of doubles and a column of short texts, as a document's case data holds them.
class CColumns : public zan_MStreamable {
    ZAN_STREAMABLE_CLASS(CColumns, zan_MStreamable, zan_FourCC("BnCl"))

    // Sized by arithmetic, not by writing the level twice.
    std::int32_t GetLevelSize() const {
        // Two 4-byte counts make the 8, and a double takes 8 bytes, so the example's numbers come
        // to 8,000,008 bytes before the texts. The sum must match what WriteLevel writes, since
        // ExampleBytes sizes its buffer from the streamed size.
        std::int64_t size = 8 + 8 * static_cast<std::int64_t>(mValues.size());
        for (const zan_CString& text : mTexts)
            size += text.GetStreamedSize();
        return static_cast<std::int32_t>(size);
    }

    void WriteLevel(zan_CWriteStream& ioStream) const {
        ioStream.WriteInt32(static_cast<std::int32_t>(mValues.size()));
        ioStream.WriteArray(mValues.data(), static_cast<std::int32_t>(mValues.size()));
        ioStream.WriteInt32(static_cast<std::int32_t>(mTexts.size()));
        for (const zan_CString& text : mTexts)
            text.WriteTo(ioStream);
    }

    // Takes the parts back in the order WriteLevel put them down: count, doubles, count, texts.
    // The vectors keep their capacity, so a second read into the same object has less to allocate.
    void ReadLevel(zan_CReadStream& ioStream) {
        const std::int32_t valueCount = ioStream.ReadInt32();
        // The check comes before the resize, so a damaged count is tested against the bytes left
        // before memory is claimed for it. The product is taken in 64 bits: a count of 300,000,000
        // means 2,400,000,000 bytes, more than a signed 32-bit number holds.
        ioStream.CheckReadable(std::int64_t{valueCount} * 8);
        mValues.resize(static_cast<std::size_t>(valueCount));
        ioStream.ReadArray(mValues.data(), valueCount);
        const std::int32_t textCount = ioStream.ReadInt32();
        ioStream.CheckReadable(textCount); // at least one byte each
        mTexts.resize(static_cast<std::size_t>(textCount));
        for (zan_CString& text : mTexts)
            text.ReadFrom(ioStream);
    }

    std::vector<double> mValues;
    std::vector<zan_CString> mTexts;
};

const CColumns& Example() {
    static const CColumns sColumns = [] {
        CColumns columns;
        columns.mValues.resize(kDoubleCount);
        for (std::int32_t i = 0; i < kDoubleCount; ++i)
            columns.mValues[static_cast<std::size_t>(i)] = i * 0.37 - 1000.0;
        columns.mTexts.reserve(kStringCount);
        // 7919 shares no factor with 100,000, so the numbers 0 to 99,999 turn up once each in
        // scattered order: i = 1 gives "case 7919", i = 13 gives 102,947 and so "case 2947". The
        // largest product, 791,892,081, still fits 32 bits.
        for (std::int32_t i = 0; i < kStringCount; ++i)
            columns.mTexts.emplace_back(("case " + std::to_string(i * 7919 % 100000)).c_str());
        return columns;
    }();
    return sColumns;
}

// The input of the memory reading benchmarks and the expected output of BM_Memory_WriteRecord, in
// a buffer of exactly the streamed size.
const std::vector<std::uint8_t>& ExampleBytes() {
    static const std::vector<std::uint8_t> sBytes = [] {
        std::vector<std::uint8_t> bytes(static_cast<std::size_t>(Example().GetStreamedSize()));
        zan_CMemorySink sink(bytes.data(), static_cast<std::int32_t>(bytes.size()), 0);
        zan_CWriteStream stream(sink, true);
        Example().Write(stream);
        return bytes;
    }();
    return sBytes;
}

// A file sink with a block buffer that the typed streams fill or empty in place: one system call per
// block, not per value.
class CBufferedFileSink : public zan_CSink {
public:
    static constexpr std::int32_t kBlock = 1 << 16;

    CBufferedFileSink(int iFile, bool iWriting) : mFile(iFile), mWriting(iWriting), mBuffer(kBlock) {
        // The length is found by seeking to the end; the seek back to 0 lets a sink start afresh
        // on a descriptor an earlier one has moved. As mFilled is still 0, a reading sink opens an
        // empty window and its first read goes to the file.
        mLength = iWriting ? 0 : static_cast<std::int32_t>(::lseek(mFile, 0, SEEK_END));
        ::lseek(mFile, 0, SEEK_SET);
        PrivOpenWindow(0);
    }
    ~CBufferedFileSink() override {
        if (mWriting)
            PrivFlush();
    }

    std::int32_t GetReadableCount() const override { return mWriting ? 0 : mLength - GetPosition(); }
    std::int32_t GetWritableCount() const override { return mWriting ? 2147483647 - GetPosition() : 0; }
    std::int32_t GetLength() const override { return mWriting ? GetPosition() : mLength; }
    // The streams move the cursor without calling the sink, so the position is worked out from it:
    // mBase 65,536 and a cursor 100 bytes in give 65,636.
    std::int32_t GetPosition() const override {
        return mBase + static_cast<std::int32_t>(OwnCursor() - mBuffer.data());
    }
    void Flush() override {
        if (mWriting)
            PrivFlush();
    }

    // Serves what the window still holds, then goes to the file for the rest. With 10 bytes left
    // and 100 wanted, 10 are copied, the buffer is refilled and the window opens with the cursor
    // at 90.
    void Read(void* oBuffer, std::int32_t iByteCount) override {
        if (mWriting || iByteCount < 0 || iByteCount > GetReadableCount())
            throw std::runtime_error("short read");
        auto* target = static_cast<std::uint8_t*>(oBuffer);
        const std::int32_t inWindow = std::min(iByteCount, mFilled - PrivOffset());
        std::memcpy(target, OwnCursor(), static_cast<std::size_t>(inWindow));
        target += inWindow;
        iByteCount -= inWindow;
        if (iByteCount == 0) {
            OwnCursor() += inWindow;
            return;
        }
        // The window is used up, and the file's own offset already stands at mBase + mFilled, so
        // the next read needs no seek.
        mBase += mFilled;
        if (iByteCount >= kBlock) {
            PrivTransfer(::read, target, iByteCount);
            mBase += iByteCount;
            mFilled = 0;
        } else {
            mFilled = std::min(kBlock, mLength - mBase);
            PrivTransfer(::read, mBuffer.data(), mFilled);
            std::memcpy(target, mBuffer.data(), static_cast<std::size_t>(iByteCount));
        }
        PrivOpenWindow(mFilled == 0 ? 0 : iByteCount);
    }

    // Pending bytes go out first to keep the file in order. That also empties the buffer, so a
    // piece shorter than a block fits; it stays there as pending until the next flush.
    void Write(const void* iBuffer, std::int32_t iByteCount) override {
        if (!mWriting || iByteCount < 0)
            throw std::runtime_error("not writable");
        PrivFlush();
        if (iByteCount >= kBlock) {
            PrivTransfer(::write, const_cast<void*>(iBuffer), iByteCount);
            mBase += iByteCount;
            PrivOpenWindow(0);
        } else {
            std::memcpy(mBuffer.data(), iBuffer, static_cast<std::size_t>(iByteCount));
            PrivOpenWindow(iByteCount);
        }
    }

    void Skip(std::int32_t iByteCount) override {
        if (iByteCount <= 0)
            return;
        if (mWriting || iByteCount > GetReadableCount())
            throw std::runtime_error("short read");
        if (iByteCount <= mFilled - PrivOffset()) {
            OwnCursor() += iByteCount;
            return;
        }
        // Past the window the buffered bytes are dropped and the file is repositioned, so the
        // skipped bytes are not read. The new base must be computed while the cursor still marks
        // the old position.
        mBase = GetPosition() + iByteCount;
        mFilled = 0;
        ::lseek(mFile, mBase, SEEK_SET);
        PrivOpenWindow(0);
    }

private:
    std::int32_t PrivOffset() const { return static_cast<std::int32_t>(OwnCursor() - mBuffer.data()); }

    // Puts the cursor at iOffset and sets the limits for the streams. One limit is the buffer's
    // start, so a writing sink offers nothing to read and a reading sink no room to write. Call it
    // after mFilled changes, or the read limit is stale.
    void PrivOpenWindow(std::int32_t iOffset) {
        OwnCursor() = mBuffer.data() + iOffset;
        std::uint8_t* begin = mBuffer.data();
        SetWindow(&OwnCursor(), mWriting ? begin : begin + mFilled, mWriting ? begin + kBlock : begin);
    }

    void PrivFlush() {
        const std::int32_t pending = PrivOffset();
        PrivTransfer(::write, mBuffer.data(), pending);
        mBase += pending;
        PrivOpenWindow(0);
    }

    // The system calls may move fewer bytes than asked, so the loop goes on from where the last
    // one stopped. A result of 0 counts as failure too, which keeps a read at the end of the file
    // from looping for ever.
    template <class F> void PrivTransfer(F iCall, void* ioBytes, std::int32_t iByteCount) {
        auto* bytes = static_cast<std::uint8_t*>(ioBytes);
        while (iByteCount > 0) {
            const ssize_t done = iCall(mFile, bytes, static_cast<std::size_t>(iByteCount));
            if (done <= 0)
                throw std::runtime_error("file transfer failed");
            bytes += done;
            iByteCount -= static_cast<std::int32_t>(done);
        }
    }

    int mFile;
    bool mWriting;
    std::vector<std::uint8_t> mBuffer;
    std::int32_t mBase = 0; // file offset of the buffer's first byte
    // Valid bytes in the buffer when reading; stays 0 when writing, where the cursor marks the
    // pending bytes.
    std::int32_t mFilled = 0;
    std::int32_t mLength = 0;
};

std::FILE* ScratchFile() {
    static std::FILE* sFile = [] {
        std::FILE* file = std::tmpfile();
        if (file == nullptr)
            throw std::runtime_error("no scratch file");
        return file;
    }();
    return sFile;
}

void SetBytes(benchmark::State& ioState) {
    ioState.SetBytesProcessed(static_cast<std::int64_t>(ioState.iterations()) *
                              static_cast<std::int64_t>(ExampleBytes().size()));
}

void BM_Memory_Memcpy(benchmark::State& ioState) {
    const auto& bytes = ExampleBytes();
    std::vector<std::uint8_t> target(bytes.size());
    for (auto _ : ioState) {
        std::memcpy(target.data(), bytes.data(), bytes.size());
        benchmark::ClobberMemory();
    }
    SetBytes(ioState);
}

void BM_Memory_WriteRecord(benchmark::State& ioState) {
    const auto& bytes = ExampleBytes();
    std::vector<std::uint8_t> target(bytes.size());
    for (auto _ : ioState) {
        zan_CMemorySink sink(target.data(), static_cast<std::int32_t>(target.size()), 0);
        zan_CWriteStream stream(sink, true);
        Example().Write(stream);
        benchmark::ClobberMemory();
    }
    if (target != bytes)
        ioState.SkipWithError("written bytes differ");
    SetBytes(ioState);
}

// Reads into the same CColumns again and again, so from the second iteration on the vectors and
// texts already hold a record. BM_Memory_ReadRecordIntoNew empties the texts to show the other
// case.
void BM_Memory_ReadRecord(benchmark::State& ioState) {
    const auto& bytes = ExampleBytes();
    CColumns columns;
    for (auto _ : ioState) {
        zan_CMemorySink sink(bytes.data(), static_cast<std::int32_t>(bytes.size()));
        zan_CReadStream stream(sink, true);
        columns.Read(stream);
        benchmark::DoNotOptimize(columns.mTexts.data());
    }
    if (columns.mValues != Example().mValues || columns.mTexts.size() != Example().mTexts.size())
        ioState.SkipWithError("read values differ");
    SetBytes(ioState);
}

// As a document is opened: into empty texts, the previous ones freed outside the timing.
void BM_Memory_ReadRecordIntoNew(benchmark::State& ioState) {
    const auto& bytes = ExampleBytes();
    CColumns columns;
    for (auto _ : ioState) {
        ioState.PauseTiming();
        for (zan_CString& text : columns.mTexts)
            text = zan_CString();
        ioState.ResumeTiming();
        zan_CMemorySink sink(bytes.data(), static_cast<std::int32_t>(bytes.size()));
        zan_CReadStream stream(sink, true);
        columns.Read(stream);
        benchmark::DoNotOptimize(columns.mTexts.data());
    }
    if (columns.mValues != Example().mValues || columns.mTexts.size() != Example().mTexts.size())
        ioState.SkipWithError("read values differ");
    SetBytes(ioState);
}

// A reader that does not know the level skips it whole.
void BM_Memory_SkipUnknownLevel(benchmark::State& ioState) {
    const auto& bytes = ExampleBytes();
    for (auto _ : ioState) {
        zan_CMemorySink sink(bytes.data(), static_cast<std::int32_t>(bytes.size()));
        zan_CReadStream stream(sink, true);
        zan_MStreamable unknowing;
        unknowing.Read(stream);
        if (sink.GetReadableCount() != 0)
            ioState.SkipWithError("record not skipped whole");
    }
    SetBytes(ioState);
}

void BM_File_Fwrite(benchmark::State& ioState) {
    const auto& bytes = ExampleBytes();
    std::FILE* file = ScratchFile();
    for (auto _ : ioState) {
        std::rewind(file);
        std::fwrite(bytes.data(), 1, bytes.size(), file);
        // Without the flush, part of the bytes could stay in the stdio buffer and go unmeasured.
        std::fflush(file);
    }
    SetBytes(ioState);
}

// A document saved through a buffered file sink.
void BM_File_WriteRecord(benchmark::State& ioState) {
    const int file = fileno(ScratchFile());
    for (auto _ : ioState) {
        // Both objects end with the iteration, the stream before the sink, so the sink's closing
        // flush is timed too.
        CBufferedFileSink sink(file, true);
        zan_CWriteStream stream(sink, true);
        Example().Write(stream);
    }
    SetBytes(ioState);
}

// The flush matters because CBufferedFileSink reads through the descriptor and would not see bytes
// held in the stdio buffer.
void PrepareFile() {
    const auto& bytes = ExampleBytes();
    std::FILE* file = ScratchFile();
    std::rewind(file);
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fflush(file);
}

void BM_File_Fread(benchmark::State& ioState) {
    PrepareFile();
    std::vector<std::uint8_t> target(ExampleBytes().size());
    std::FILE* file = ScratchFile();
    for (auto _ : ioState) {
        std::rewind(file);
        if (std::fread(target.data(), 1, target.size(), file) != target.size())
            ioState.SkipWithError("short read");
        benchmark::ClobberMemory();
    }
    SetBytes(ioState);
}

// A document opened through a buffered file sink.
void BM_File_ReadRecord(benchmark::State& ioState) {
    PrepareFile();
    const int file = fileno(ScratchFile());
    CColumns columns;
    for (auto _ : ioState) {
        CBufferedFileSink sink(file, false);
        zan_CReadStream stream(sink, true);
        columns.Read(stream);
        benchmark::DoNotOptimize(columns.mTexts.data());
    }
    if (columns.mValues != Example().mValues || columns.mTexts.size() != Example().mTexts.size())
        ioState.SkipWithError("read values differ");
    SetBytes(ioState);
}

} // namespace

BENCHMARK(BM_Memory_Memcpy)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Memory_WriteRecord)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Memory_ReadRecord)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Memory_ReadRecordIntoNew)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Memory_SkipUnknownLevel)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_File_Fwrite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_File_WriteRecord)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_File_Fread)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_File_ReadRecord)->Unit(benchmark::kMillisecond);
