// Writing and reading a document of many small components with their frames through a file, beside
// writing the same byte count with fwrite (the read reports its ratio to that in the same run).
#include "app/shell/container/cdc_CComponentArchiver.h"
#include "app/shell/container/cdc_CComponentContainer.h"
#include "app/shell/container/cdc_CDefContainerInterface.h"
#include "app/shell/container/cdc_CFrameArchiver.h"
#include "app/shell/container/cdc_COverlapFrameContainer.h"
#include "app/shell/container/cdc_CStreamableFrames.h"
#include "app/shell/documents/zo_CDocFileReader.h"
#include "app/shell/documents/zo_CDocumentContent.h"
#include "app/shell/documents/zo_DocumentFile.h"
#include "app/shell/zo_RegisterShell.h"
#include "framework/core/zan_CMemorySink.h"
#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CStorageSpec.h"
#include "framework/core/zan_CString.h"
#include "framework/core/zan_CWriteStream.h"
#include "framework/graphics/zan_CFile.h"
#include "framework/graphics/zan_CFileSpec.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kComponentCount = 10'000;

class CBenchContent : public zan_CContent {
    ZAN_STREAMABLE_CLASS(CBenchContent, zan_CContent, zan_FourCC("bchN"))
    double mValue = 0.0;
    // The eight bytes of the one double that WriteLevel puts out; a new field has to change size,
    // writer and reader together.
    [[nodiscard]] std::int32_t GetLevelSize() const noexcept { return 8; }
    void WriteLevel(zan_CWriteStream& ioStream) const { ioStream.WriteDouble(mValue); }
    void ReadLevel(zan_CReadStream& ioStream) {
        // With fewer than eight bytes left the value keeps its default of 0.0 instead of being
        // read past the end.
        if (ioStream.GetSink().HasReadable(8))
            mValue = ioStream.ReadDouble();
    }
};

// Adds no stored data, so its level is empty and the frames record measures what the base classes
// write.
class CBenchFrame : public zan_CComponentFrame {
    ZAN_ARCHIVABLE_CLASS(CBenchFrame, zan_CComponentFrame, zan_FourCC("bchF"))
    using zan_CComponentFrame::zan_CComponentFrame;
    static std::unique_ptr<zan_CComponentFrame> Create(zan_HWND iWindow) {
        return std::make_unique<CBenchFrame>(iWindow);
    }
    [[nodiscard]] std::int32_t GetLevelSize() const noexcept { return 0; }
    void WriteLevel(zan_CWriteStream&) const {}
    void ReadLevel(zan_CReadStream&) {}
};

class CBenchComponent : public zan_CComponent {
    ZAN_ARCHIVABLE_CLASS(CBenchComponent, zan_CComponent, zan_FourCC("bchC"))
    explicit CBenchComponent(zan_MComponentOwner* iOwner) : zan_CComponent(iOwner) { InstallHelper(); }
    // The creator given to the component archiver. The owner comes from the storage spec, so the
    // spec used for reading must name the container that is being filled.
    static std::unique_ptr<zan_CComponent> Create(const zan_CStorageSpec& iSpec) {
        return std::make_unique<CBenchComponent>(iSpec.GetOwner());
    }
    // Builds the content before handing the frame out. The result is an owning raw pointer, which
    // Fill puts straight into a unique_ptr.
    zan_CComponentFrame* CreateFrame(zan_win_SWindowTag* iWindow, const zan_SRect& iBounds) override {
        auto frame = std::make_unique<CBenchFrame>(*this, iWindow, iBounds);
        frame->RebuildContent();
        return frame.release();
    }
    zan_CString mName;
    // Depends on the name's length, so it has to be asked again after mName changes.
    [[nodiscard]] std::int32_t GetLevelSize() const noexcept { return mName.GetStreamedSize(); }
    void WriteLevel(zan_CWriteStream& ioStream) const { mName.WriteTo(ioStream); }
    void ReadLevel(zan_CReadStream& ioStream) { mName.ReadFrom(ioStream); }

protected:
    // Fill casts the content to CBenchContent without a check and relies on this being the type
    // made here.
    std::unique_ptr<zan_CContent> CreateContent() override { return std::make_unique<CBenchContent>(); }
};

// Has no undo history and returns null for it. The 3 passed to the base is the same number that
// CBenchInterface gives as the document key.
class CBenchDocument : public cdc_CComponentContainer {
public:
    CBenchDocument() : cdc_CComponentContainer(3) {}
    zan_CUndoHistory* GetUndoHistory() override { return nullptr; }
};

// Answers each lookup with the one installed document and page, whatever key or window is asked
// for. The two pointers do not own their targets, so Install must be called for each new SDocument
// before it is used.
class CBenchInterface : public cdc_CDefContainerInterface {
public:
    cdc_CComponentContainer* mDocument = nullptr;
    cdc_CFrameContainer* mPage = nullptr;
    cdc_CComponentContainer* GetComponentContainer(std::uint32_t) override { return mDocument; }
    cdc_CFrameContainer* GetFrameContainer(zan_HWND) override { return mPage; }
    void GetScrollPosition(zan_HWND, zan_SPoint& oPoint) override { oPoint = zan_SPoint(); }
    std::uint32_t GetDocumentKeyOfWindow(zan_HWND) override { return 3; }
    zan_HWND GetDocumentWindow(std::uint32_t) override { return nullptr; }
};

/// A document and its page, the container interface pointing at them.
struct SDocument {
    // Declared before the page so that it is destroyed after it: members go in reverse order, and
    // the frames on the page belong to these components.
    CBenchDocument mComponents;
    cdc_COverlapFrameContainer mPage{nullptr, zan_SRect(0, 0, 1200, 900)};
    zo_CDocumentContent mContent;
    // Replaces whichever document was installed before; only one can be current at a time.
    void Install(CBenchInterface& ioInterface) {
        ioInterface.mDocument = &mComponents;
        ioInterface.mPage = &mPage;
    }
};

// Registers the classes and installs the interface on the first call, then returns the same
// object. The raw pointer is taken before the move, because ownership passes to
// cdc_SetContainerInterface.
CBenchInterface& Setup() {
    static CBenchInterface* sInterface = [] {
        zo_RegisterShell();
        cdc_CComponentArchiver::Get().Register(CBenchComponent::kClassID, &CBenchComponent::Create);
        cdc_CFrameArchiver::Get().Register(CBenchFrame::kClassID, &CBenchFrame::Create);
        auto face = std::make_unique<CBenchInterface>();
        CBenchInterface* raw = face.get();
        cdc_SetContainerInterface(std::move(face));
        return raw;
    }();
    return *sInterface;
}

// Makes the same components, names, values and frames on each call, so the benchmarks that fill a
// document of their own work on equal data.
void Fill(SDocument& ioDocument) {
    for (int i = 0; i < kComponentCount; ++i) {
        auto component = std::make_unique<CBenchComponent>(&ioDocument.mComponents);
        component->mName = zan_CString(("Case table " + std::to_string(i)).c_str());
        static_cast<CBenchContent*>(component->GetContent())->mValue = i * 0.5;
        // Keeps the component reachable after its unique_ptr has been moved into the document; the
        // frame is made from it below.
        CBenchComponent& made = *component;
        ioDocument.mComponents.AddComponent(std::move(component));
        // A grid of 20 columns in steps of 60 by 80: i = 25 gives h = 306 and v = 95. Frames of 50
        // by 70 leave gaps of 10, so they do not overlap. The 500 rows run far below the 900-high
        // page.
        const double h = 6 + (i % 20) * 60;
        const double v = 15 + (i / 20) * 80;
        ioDocument.mPage.AddFrame(
            std::unique_ptr<zan_CComponentFrame>(made.CreateFrame(nullptr, zan_SRect(h, v, h + 50, v + 70))));
    }
}

std::string TempPath() {
    char path[] = "/tmp/veltra-bench-XXXXXX";
    // mkstemp replaces the X characters in place, which is why path is a writable array. It also
    // creates the file, so the returned name already exists, empty; the descriptor is not needed
    // and is closed.
    const int fd = mkstemp(path);
    if (fd >= 0)
        close(fd);
    return path;
}

std::int64_t WriteDocumentFile(const std::string& iPath, SDocument& ioDocument) {
    zan_CFile file(zan_CFileSpec(iPath.c_str()), 2, 0, true);
    cdc_CStreamableFrames frames(ioDocument.mPage);
    zo_WriteDocumentFile(file, ioDocument.mContent, ioDocument.mComponents, frames);
    // The length is taken while the file is open; the file object is destroyed on return, so
    // callers that time this function also time that.
    return file.GetLength();
}

void BM_WriteDocument(benchmark::State& state) {
    CBenchInterface& face = Setup();
    SDocument document;
    document.Install(face);
    // Filled once outside the loop: each iteration saves the same unchanged document over the same
    // path.
    Fill(document);
    const std::string path = TempPath();
    std::int64_t bytes = 0;
    for (auto _ : state)
        bytes = WriteDocumentFile(path, document);
    state.SetBytesProcessed(state.iterations() * bytes);
    state.counters["bytes"] = static_cast<double>(bytes);
    std::remove(path.c_str());
}
BENCHMARK(BM_WriteDocument)->Unit(benchmark::kMillisecond);

void BM_ReadDocument(benchmark::State& state) {
    CBenchInterface& face = Setup();
    const std::string path = TempPath();
    const std::string baselinePath = TempPath();
    std::int64_t bytes = 0;
    {
        // The source document lives only in this block, so the reading loop works from the file
        // alone and without a second document in memory.
        SDocument document;
        document.Install(face);
        Fill(document);
        bytes = WriteDocumentFile(path, document);
    }
    // Baselines in the same iteration, so that they see the load the read sees: the same bytes written with
    // fwrite over a file of their own, as a save over an existing file writes them (target: 3 at most),
    // and into a new file. Over an existing file the time is mostly the file system's: the file cut to
    // nothing has the last iteration's bytes on their way to the disk, and waits for them whenever the disk
    // is busy. Into a new file it is the copy into fresh pages of the page cache.
    const std::string data(static_cast<std::size_t>(bytes), 'x');
    // Opening and closing are inside the span, as they are for a save. Mode "wb" cuts an existing
    // file to nothing first, which is the cost that sets the two baselines apart.
    const auto timeWrite = [&data](const std::string& iPath) {
        const auto writeStart = std::chrono::steady_clock::now();
        std::FILE* out = std::fopen(iPath.c_str(), "wb");
        std::fwrite(data.data(), 1, data.size(), out);
        std::fclose(out);
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - writeStart).count();
    };
    const std::string newFilePath = TempPath();
    double readSeconds = 0.0;
    double writeSeconds = 0.0;
    double newFileSeconds = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        // Held by pointer so that it can be destroyed at a chosen point, while the timing is
        // paused.
        auto document = std::make_unique<SDocument>();
        document->Install(face);
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        zan_CFile file(zan_CFileSpec(path.c_str()), 1, 0, false);
        // For reading, the frames object gets the components as well as the page, unlike in
        // WriteDocumentFile.
        cdc_CStreamableFrames frames(document->mPage, document->mComponents);
        zo_ReadDocumentFile(file, document->mContent, document->mComponents, frames);
        benchmark::DoNotOptimize(document->mPage.GetFrameCount());
        // A clock of its own besides the benchmark's. It covers opening and reading the file, and
        // stops before the document is torn down.
        readSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.PauseTiming();
        document.reset();
        writeSeconds += timeWrite(baselinePath);
        // The file has to go before each write, the first included, since TempPath has already
        // created it; otherwise this would measure overwriting as well.
        std::remove(newFilePath.c_str());
        newFileSeconds += timeWrite(newFilePath);
        state.ResumeTiming();
    }
    // Turns a sum of seconds into milliseconds per iteration: 0.5 s over 10 iterations gives 50.
    const auto perIteration = [&state](double iSeconds) {
        return benchmark::Counter(iSeconds * 1e3 / static_cast<double>(state.iterations()));
    };
    // The sums can be divided directly, because both were collected over the same iterations. The
    // test avoids a division by zero when nothing was measured.
    state.counters["ratio_vs_fwrite"] = writeSeconds > 0.0 ? readSeconds / writeSeconds : 0.0;
    state.counters["ratio_vs_fwrite_new_file"] = newFileSeconds > 0.0 ? readSeconds / newFileSeconds : 0.0;
    state.counters["fwrite_ms"] = perIteration(writeSeconds);
    state.counters["fwrite_new_file_ms"] = perIteration(newFileSeconds);
    state.SetBytesProcessed(state.iterations() * bytes);
    std::remove(path.c_str());
    std::remove(baselinePath.c_str());
    std::remove(newFilePath.c_str());
}
BENCHMARK(BM_ReadDocument)->Unit(benchmark::kMillisecond);

/// The same byte count written with fwrite, for comparison; with argument 1 also made durable with
/// fsync, as the program's save does when it closes the file (BM_WriteDocument does not).
void BM_FwriteSameBytes(benchmark::State& state) {
    CBenchInterface& face = Setup();
    const std::string path = TempPath();
    std::int64_t bytes = 0;
    {
        SDocument document;
        document.Install(face);
        Fill(document);
        // A real document is written just to learn its byte count, so the baseline follows any
        // change to the format or to Fill.
        bytes = WriteDocumentFile(path, document);
    }
    const std::string data(static_cast<std::size_t>(bytes), 'x');
    for (auto _ : state) {
        std::FILE* file = std::fopen(path.c_str(), "wb");
        std::fwrite(data.data(), 1, data.size(), file);
        // Argument 1 adds the durable variant. The flush must precede fsync, which does not see
        // bytes still held in the stdio buffer.
        if (state.range(0) != 0) {
            std::fflush(file);
            (void)fsync(fileno(file));
        }
        std::fclose(file);
    }
    state.SetBytesProcessed(state.iterations() * bytes);
    std::remove(path.c_str());
}
BENCHMARK(BM_FwriteSameBytes)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

namespace {

/// The parts of a write: measuring, the component section alone, the frames record alone and the whole
/// document into memory (the file's share of BM_WriteDocument is the rest).
void BM_WriteParts(benchmark::State& state) {
    CBenchInterface& face = Setup();
    SDocument document;
    document.Install(face);
    Fill(document);
    cdc_CStreamableFrames frames(document.mPage);
    const zan_CStorageSpec spec(zan_CStorageSpec::kDocument, zan_CStorageSpec::kDocumentFormat,
                                &document.mComponents);
    // Measured once up front. The buffer holds the whole document, so it is also large enough for
    // either section alone, and no iteration has to allocate it.
    const std::int64_t size = zo_GetDocumentFileSize(document.mContent, document.mComponents, frames);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    for (auto _ : state) {
        // The benchmark's argument picks the part: 0 measures the size, 1 writes the components, 2
        // the frames, and 3 reaches the default and writes everything.
        switch (state.range(0)) {
        case 0:
            benchmark::DoNotOptimize(zo_GetDocumentFileSize(document.mContent, document.mComponents, frames));
            break;
        case 1: {
            // A new sink per iteration over the same buffer, so each pass overwrites the previous
            // one.
            zan_CMemorySink sink(bytes.data(), static_cast<std::int32_t>(size), 0);
            zan_CWriteStream out(sink, true);
            document.mComponents.WriteComponents(out, spec);
            break;
        }
        case 2: {
            zan_CMemorySink sink(bytes.data(), static_cast<std::int32_t>(size), 0);
            zan_CWriteStream out(sink, true);
            frames.WriteFrames(out);
            break;
        }
        default: {
            zan_CMemorySink sink(bytes.data(), static_cast<std::int32_t>(size), 0);
            zo_WriteDocumentFile(sink, document.mContent, document.mComponents, frames);
            break;
        }
        }
    }
}
BENCHMARK(BM_WriteParts)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

} // namespace

namespace {

/// The component section of a document read alone from memory, the components made from scratch each
/// time (their removal is not timed): the reading side's half beside the frames record.
void BM_ReadComponents(benchmark::State& state) {
    CBenchInterface& face = Setup();
    std::vector<std::uint8_t> bytes;
    {
        SDocument document;
        document.Install(face);
        Fill(document);
        cdc_CStreamableFrames frames(document.mPage);
        // Sized before the sink is made, because the sink is given the raw data pointer and a
        // later resize could move the buffer.
        bytes.resize(static_cast<std::size_t>(
            zo_GetDocumentFileSize(document.mContent, document.mComponents, frames)));
        zan_CMemorySink sink(bytes.data(), static_cast<std::int32_t>(bytes.size()), 0);
        zo_WriteDocumentFile(sink, document.mContent, document.mComponents, frames);
    }
    for (auto _ : state) {
        state.PauseTiming();
        // Each iteration restores into an empty document; reusing one would add to the components
        // already there.
        auto document = std::make_unique<SDocument>();
        document->Install(face);
        state.ResumeTiming();
        zan_CMemorySink sink(bytes.data(), static_cast<std::int32_t>(bytes.size()));
        zo_CDocFileReader reader(sink);
        reader.CheckHeader();
        zo_CDocFileReader::CReadStream stream = reader.MakeDocumentStream();
        // Names the new document's container as owner, so the spec cannot be shared between
        // iterations.
        const zan_CStorageSpec spec(zan_CStorageSpec::kDocument, zan_CStorageSpec::kDocumentFormat,
                                    &document->mComponents);
        // The content comes before the components in the same stream, so it has to be read first
        // to reach them. Its time, like that of the header check, is part of the result.
        document->mContent.Read(stream);
        benchmark::DoNotOptimize(document->mComponents.RestoreComponents(stream, spec));
        state.PauseTiming();
        document.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ReadComponents)->Unit(benchmark::kMillisecond);

} // namespace
