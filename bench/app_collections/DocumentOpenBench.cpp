// Opening a document that holds one collection of many cases with ten numbers each, in a document window
// that shows its box of case icons, beside reading the same bytes from the file; with the memory the open
// takes at its peak beside the file's size and the data it builds.
#include "app/collections/zo_CCollectionComponent.h"
#include "app/collections/zo_CCollectionContent.h"
#include "app/collections/zo_RegisterCollections.h"
#include "app/data/collections/zo_CCollection.h"
#include "app/formula/functions/zo_RegisterFunctionLibrary.h"
#include "app/shell/documents/CLoomfieldDoc.h"
#include "app/shell/documents/CLoomfieldView.h"
#include "app/shell/container/cdc_COverlapFrameContainer.h"
#include "app/shell/zo_RegisterShell.h"
#include "app/shell/windows/zo_mfc_CChildFrame.h"
#include "app/shell/windows/zo_mfc_CLoomfieldApp.h"
#include "app/shell/windows/zo_mfc_CMainFrame.h"
#include "framework/core/zan_CStorageSpec.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <malloc.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <random>
#include <string>

namespace {

constexpr int kAttributeCount = 10;

/// The application object, unless another benchmark of the program made one already.
void PrivApplication() {
    static int argc = 1;
    static char name[] = "bench_app_collections";
    static char* argv[] = {name, nullptr};
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static QApplication* application =
        QCoreApplication::instance() == nullptr ? new QApplication(argc, argv) : nullptr;
    static_cast<void>(application);
    zo_RegisterFunctionLibrary();
    zo_RegisterShell();
    zo_RegisterCollections();
}

/// A field of /proc/self/status in bytes (its kB figure).
std::int64_t PrivStatusBytes(const char* iField) {
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string prefix = std::string(iField) + ":";
    while (std::getline(status, line))
        if (line.rfind(prefix, 0) == 0)
            return std::atoll(line.c_str() + prefix.size()) * 1024;
    return 0;
}

/// Starts the peak resident size afresh from the current one.
void PrivResetPeak() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

/// Writes a document of one collection with the cases and ten numeric attributes, its frame on the page.
std::int64_t PrivWriteDocument(zo_mfc_CLoomfieldApp& ioApp, const std::string& iPath, std::int32_t iCases) {
    zo_mfc_CChildFrame* child = ioApp.GetMainFrame()->GetActiveChildFrame();
    CLoomfieldDoc& document = child->GetDocument();
    std::unique_ptr<zan_CComponent> made =
        zo_CCollectionComponent::Create(zan_CStorageSpec(zan_CStorageSpec::kNew, 0, &document));
    auto& component = static_cast<zo_CCollectionComponent&>(*made);
    document.AddComponent(std::move(made));
    auto& content = static_cast<zo_CCollectionContent&>(*component.GetContent());
    zo_CCollection& collection = content.GetCollection();
    zo_CAttributeReference attributes[kAttributeCount];
    for (int a = 0; a < kAttributeCount; ++a)
        collection.AddAttribute(attributes[a], zan_CString(("x" + std::to_string(a)).c_str()), 0);
    collection.InsertCases(0, iCases);
    std::mt19937_64 random(7);
    std::uniform_int_distribution<int> hundredths(0, 999'999);
    collection.SuspendNotifications();
    for (int a = 0; a < kAttributeCount; ++a)
        for (std::int32_t i = 0; i < iCases; ++i)
            collection.SetCaseDouble(i, attributes[a], hundredths(random) / 100.0);
    collection.ResumeNotifications();
    child->GetView()->GetFrames().AddFrame(std::unique_ptr<zan_CComponentFrame>(
        component.CreateFrame(child->GetView()->GetHandle(), zan_SRect(20, 20, 420, 380))));
    if (!document.OnSaveDocument(iPath))
        return -1;
    delete child;
    struct stat info {};
    return ::stat(iPath.c_str(), &info) == 0 ? static_cast<std::int64_t>(info.st_size) : -1;
}

/// Seconds to read the whole file into a buffer of its size, as one read.
double PrivReadSeconds(const std::string& iPath, std::int64_t iBytes) {
    const auto buffer = std::make_unique_for_overwrite<char[]>(static_cast<std::size_t>(iBytes));
    const auto start = std::chrono::steady_clock::now();
    const int fd = ::open(iPath.c_str(), O_RDONLY);
    std::int64_t done = 0;
    while (fd >= 0 && done < iBytes) {
        const ssize_t got = ::read(fd, buffer.get() + done, static_cast<std::size_t>(iBytes - done));
        if (got <= 0)
            break;
        done += got;
    }
    if (fd >= 0)
        ::close(fd);
    benchmark::DoNotOptimize(buffer[static_cast<std::size_t>(iBytes / 2)]);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// Opens the document in a window of its own and lets the window paint; answers the window.
zo_mfc_CChildFrame* PrivOpen(zo_mfc_CLoomfieldApp& ioApp, const std::string& iPath) {
    zo_mfc_CChildFrame* child = ioApp.OpenDocumentFile(iPath);
    QCoreApplication::processEvents();
    return child;
}

void BM_OpenCollectionDocument(benchmark::State& ioState) {
    PrivApplication();
    const auto cases = static_cast<std::int32_t>(ioState.range(0));
    const std::string path = "/tmp/bench_open_" + std::to_string(::getpid()) + ".vlt";
    zo_mfc_CLoomfieldApp app;
    app.mReportError = [&](const std::string& iText) { ioState.SkipWithError(iText.c_str()); };
    if (!app.InitInstance({}, true)) {
        ioState.SkipWithError("start-up failed");
        return;
    }
    const std::int64_t bytes = PrivWriteDocument(app, path, cases);
    if (bytes <= 0) {
        ioState.SkipWithError("save failed");
        return;
    }
    // The file is in the page cache for both the open and the read.
    (void)PrivReadSeconds(path, bytes);
    // The memory of one open: its peak and what stays, over the resident size before it, with the memory
    // the allocator keeps free given back each time.
    ::malloc_trim(0);
    const std::int64_t before = PrivStatusBytes("VmRSS");
    PrivResetPeak();
    zo_mfc_CChildFrame* first = PrivOpen(app, path);
    const std::int64_t peak = PrivStatusBytes("VmHWM") - before;
    ::malloc_trim(0);
    const std::int64_t built = PrivStatusBytes("VmRSS") - before;
    delete first;
    double opened = 0;
    for (auto _ : ioState) {
        const auto start = std::chrono::steady_clock::now();
        zo_mfc_CChildFrame* child = PrivOpen(app, path);
        opened += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (child == nullptr) {
            ioState.SkipWithError("open failed");
            break;
        }
        ioState.PauseTiming();
        delete child;
        ioState.ResumeTiming();
    }
    double read = 0;
    for (std::int64_t i = 0; i < ioState.iterations(); ++i)
        read += PrivReadSeconds(path, bytes);
    std::remove(path.c_str());
    constexpr double kMiB = 1024.0 * 1024.0;
    ioState.counters["file_MiB"] = static_cast<double>(bytes) / kMiB;
    ioState.counters["peak_MiB"] = static_cast<double>(peak) / kMiB;
    ioState.counters["built_MiB"] = static_cast<double>(built) / kMiB;
    // Target: at most 1.1 (file size plus the data built, and 10 %).
    ioState.counters["peak_vs_file_plus_built"] =
        static_cast<double>(peak) / static_cast<double>(bytes + built);
    // Target: at most 3.
    ioState.counters["ratio_vs_read"] = opened / read;
}
BENCHMARK(BM_OpenCollectionDocument)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Arg(10'000'000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

} // namespace
