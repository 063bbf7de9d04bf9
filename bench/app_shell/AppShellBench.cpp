// Start-up to an idle main window, and opening a document of 1,000 components in a document window.
#include "app/shell/documents/CLoomfieldDoc.h"
#include "app/shell/container/cdc_CComponentArchiver.h"
#include "app/shell/container/cdc_CFrameArchiver.h"
#include "app/shell/zo_RegisterShell.h"
#include "app/shell/windows/zo_mfc_CChildFrame.h"
#include "app/shell/windows/zo_mfc_CLoomfieldApp.h"
#include "app/shell/windows/zo_mfc_CMainFrame.h"
#include "app/shell/documents/CLoomfieldView.h"
#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CWriteStream.h"

#include "bench/BenchApplication.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

constexpr int kComponentCount = 1'000;

QApplication& PrivApplication() {
    return veltrabench::Application();
}

// A frame with no data of its own. The three level methods must agree: a size of 0 goes with
// writing and reading nothing.
class CStartFrame : public zan_CComponentFrame {
    ZAN_ARCHIVABLE_CLASS(CStartFrame, zan_CComponentFrame, zan_FourCC("apbF"))
    using zan_CComponentFrame::zan_CComponentFrame;
    static std::unique_ptr<zan_CComponentFrame> Create(zan_HWND iWindow) {
        return std::make_unique<CStartFrame>(iWindow);
    }
    [[nodiscard]] std::int32_t GetLevelSize() const noexcept { return 0; }
    void WriteLevel(zan_CWriteStream&) const {}
    void ReadLevel(zan_CReadStream&) {}
};

class CStartComponent : public zan_CComponent {
    ZAN_ARCHIVABLE_CLASS(CStartComponent, zan_CComponent, zan_FourCC("apbC"))
    explicit CStartComponent(zan_MComponentOwner* iOwner) : zan_CComponent(iOwner) {}
    static std::unique_ptr<zan_CComponent> Create(const zan_CStorageSpec& iSpec) {
        return std::make_unique<CStartComponent>(iSpec.GetOwner());
    }
    zan_CComponentFrame* CreateFrame(zan_win_SWindowTag* iWindow, const zan_SRect& iBounds) override {
        // Gives up ownership through a raw pointer, so the caller has to take it over, as the
        // document benchmark does with a unique_ptr.
        return std::make_unique<CStartFrame>(*this, iWindow, iBounds).release();
    }
    [[nodiscard]] std::int32_t GetLevelSize() const noexcept { return 0; }
    void WriteLevel(zan_CWriteStream&) const {}
    void ReadLevel(zan_CReadStream&) {}
};

// The application object lives inside the loop body, so its destruction is timed along with the
// start.
void BM_StartToIdleMainWindow(benchmark::State& ioState) {
    PrivApplication();
    for (auto _ : ioState) {
        zo_mfc_CLoomfieldApp app;
        if (!app.InitInstance({}, true)) {
            ioState.SkipWithError("start-up failed");
            break;
        }
        // Handles the events that start-up left pending, so the time runs until the window has
        // nothing queued.
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(app.GetMainFrame());
    }
}
BENCHMARK(BM_StartToIdleMainWindow)->Unit(benchmark::kMillisecond);

void BM_OpenDocumentOf1000Components(benchmark::State& ioState) {
    PrivApplication();
    zo_RegisterShell();
    // Loading has to turn stored class IDs back into objects, so both creators are registered
    // before the file is opened.
    cdc_CComponentArchiver::Get().Register(CStartComponent::kClassID, &CStartComponent::Create);
    cdc_CFrameArchiver::Get().Register(CStartFrame::kClassID, &CStartFrame::Create);
    // The process ID keeps benchmark processes running side by side from sharing a file.
    const std::string path = "/tmp/bench_app_shell_" + std::to_string(::getpid()) + ".vlt";
    zo_mfc_CLoomfieldApp app;
    app.mReportError = [&](const std::string& iText) { ioState.SkipWithError(iText.c_str()); };
    if (!app.InitInstance({}, true)) {
        ioState.SkipWithError("start-up failed");
        return;
    }
    {
        zo_mfc_CChildFrame* child = app.GetMainFrame()->GetActiveChildFrame();
        CLoomfieldDoc& document = child->GetDocument();
        for (int i = 0; i < kComponentCount; ++i) {
            auto component = std::make_unique<CStartComponent>(&document);
            // Taken before the move; the object stays at the same address when its ownership
            // passes to the document.
            CStartComponent& ref = *component;
            document.AddComponent(std::move(component));
            // Lays the frames out 40 to a row, 30 apart: i = 45 gives x = 160 and y = 40. As each
            // is 200 by 100, neighbours overlap.
            const double x = 10.0 + 30.0 * (i % 40);
            const double y = 10.0 + 30.0 * (i / 40);
            child->GetView()->GetFrames().AddFrame(std::unique_ptr<zan_CComponentFrame>(
                ref.CreateFrame(child->GetView()->GetHandle(), zan_SRect(x, y, x + 200, y + 100))));
        }
        if (!document.OnSaveDocument(path)) {
            ioState.SkipWithError("save failed");
            return;
        }
        // Closes the window the document was built in, so the loop starts without it.
        delete child;
    }
    for (auto _ : ioState) {
        zo_mfc_CChildFrame* child = app.OpenDocumentFile(path);
        if (child == nullptr) {
            ioState.SkipWithError("open failed");
            break;
        }
        // Stays inside the timing, so events posted by the opening count towards it.
        QCoreApplication::processEvents();
        // Closing a window with 1,000 components is kept out of the figure.
        ioState.PauseTiming();
        delete child;
        ioState.ResumeTiming();
    }
    std::remove(path.c_str());
}
BENCHMARK(BM_OpenDocumentOf1000Components)->Unit(benchmark::kMillisecond);

} // namespace
