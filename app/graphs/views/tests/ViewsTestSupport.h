// Shared fixtures of the graph view tests: a document with a collection and a graph, a root view that
// answers the graph component as command owner, and drawing into offscreen images.
#pragma once

#include "app/graphs/model/tests/GraphFixture.h"

#include "app/graphs/model/axes/zo_CCellLinearAxis.h"
#include "app/graphs/model/zo_CGraph.h"
#include "app/graphs/model/zo_CGraphComponent.h"
#include "app/graphs/model/zo_CGraphContent.h"
#include "app/graphs/model/zo_CGraphLayout.h"
#include "app/graphs/views/zo_CGraphView.h"
#include "app/graphs/views/zo_RegisterGraphViews.h"

#include "app/shell/tests/ComponentTestKinds.h"

#include "framework/core/zan_CStorageSpec.h"
#include "framework/core/zan_CUndoHistory.h"
#include "framework/graphics/zan_CBitmapCanvas.h"
#include "framework/ui/zan_CMouseEvent.h"
#include "framework/ui/views/zan_CFrameView.h"
#include "framework/ui/views/zan_CSuperView.h"
#include "platform/zan_win_CImageSurface.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace views_test {

using namespace graph_test;

inline void EnsureViewsRegistered() {
    EnsureGraphRegistered();
    zo_RegisterGraphViews();
}

/** The top of a view tree outside any window, whose commands go to the owner. */
class CRootView : public zan_CSuperView {
public:
    CRootView(const zan_SRect& iFrame, zan_MCommandOwner* iOwner)
        : zan_CSuperView(nullptr, iFrame, 0), mOwner(iOwner) {}
    [[nodiscard]] zan_MCommandOwner* GetCommandOwner() const override { return mOwner; }

private:
    zan_MCommandOwner* mOwner;
};

/** A root view sitting in a window of its own, so that a press can be tracked and what it invalidates is
    kept by the window; commands go to the owner. */
class CWindowedRoot : public zan_CFrameView {
public:
    CWindowedRoot(zan_HWND iWindow, const zan_SRect& iFrame, zan_MCommandOwner* iOwner)
        : zan_CFrameView(iWindow, iFrame), mOwner(iOwner) {}
    [[nodiscard]] zan_MCommandOwner* GetCommandOwner() const override { return mOwner; }

private:
    zan_MCommandOwner* mOwner;
};

/** White pixels of the given size with the view tree drawn on them. */
inline std::unique_ptr<zan_win_CImageSurface> Render(zan_CView& ioView, std::int32_t iWidth,
                                                     std::int32_t iHeight) {
    auto surface = std::make_unique<zan_win_CImageSurface>(iWidth, iHeight);
    {
        zan_CBitmapCanvas canvas(nullptr, *surface);
        ioView.DrawIfVisible(canvas);
    }
    surface->EndDrawing();
    return surface;
}

inline bool IsDark(std::uint32_t iPixel) {
    const std::uint32_t r = (iPixel >> 16) & 0xFF;
    const std::uint32_t g = (iPixel >> 8) & 0xFF;
    const std::uint32_t b = iPixel & 0xFF;
    return r + g + b < 3 * 128;
}

/** Counts the pixels of the rectangle [left, right) × [top, bottom) that pass the test. */
inline std::int32_t CountPixels(zan_win_CImageSurface& ioSurface, std::int32_t iLeft, std::int32_t iTop,
                                std::int32_t iRight, std::int32_t iBottom,
                                const std::function<bool(std::uint32_t)>& iTest = IsDark) {
    std::int32_t count = 0;
    for (std::int32_t y = iTop; y < iBottom; ++y)
        for (std::int32_t x = iLeft; x < iRight; ++x)
            count += iTest(ioSurface.GetPixel(x, y)) ? 1 : 0;
    return count;
}

/** A left-button press at the point (client coordinates) with the modifier bits and click count. */
inline zan_CMouseEvent Press(const zan_SPoint& iPoint, std::uintptr_t iKeys = 0, std::uint16_t iClicks = 1) {
    zan_win_SMessage message;
    message.message = zan_win_UMessages::kLButtonDown;
    message.wParam = iKeys | zan_kModLeftButton;
    message.lParam = zan_win_UMessages::MakePointParam(static_cast<std::int32_t>(iPoint.h),
                                                       static_cast<std::int32_t>(iPoint.v));
    return zan_CMouseEvent(zan_kEventMouseDown, message, nullptr, iClicks);
}

/** A document with the collection "People" (numbers u, w, categories g) and one graph component. */
class CGraphDocument {
public:
    explicit CGraphDocument(std::int32_t iCases = 4) {
        EnsureViewsRegistered();
        mPeople = &mDocument.Add<comptest::CCollection>("People");
        zo_CCollection& people = mPeople->Collection();
        people.AppendCases(iCases);
        people.AddAttribute(mU, zan_CString("u"), 0);
        people.AddAttribute(mW, zan_CString("w"), 0);
        people.AddAttribute(mG, zan_CString("g"), 0);
        const char* names[] = {"a", "b", "c"};
        for (std::int32_t i = 0; i < iCases; ++i) {
            people.SetCaseValue(i, mU, Num(1.0 + i));
            people.SetCaseValue(i, mW, Num(2.0 * i));
            people.SetCaseValue(i, mG, Text(names[i % 3]));
        }
        std::unique_ptr<zan_CComponent> made =
            zo_CGraphComponent::Create(zan_CStorageSpec(zan_CStorageSpec::kNew, 0, &mDocument.mDocument));
        mGraph = static_cast<zo_CGraphComponent*>(made.get());
        mDocument.mDocument.AddComponent(std::move(made));
        mGraph->SetSourceRef(mPeople->GetReference());
    }
    [[nodiscard]] zo_CGraph& Graph() const { return *mGraph->GetGraphContent()->GetLayout().GetGraph(); }
    [[nodiscard]] zo_CCollection& People() const { return mPeople->Collection(); }
    [[nodiscard]] zan_CUndoHistory& History() { return mDocument.mDocument.mHistory; }
    [[nodiscard]] std::string UndoText() {
        zan_CString undo;
        zan_CString redo;
        History().GetMenuTexts(undo, redo);
        return undo.ToStdString();
    }
    /** A graph view of the graph, built and laid out at the size, under a root view. */
    zo_CGraphView& MakeView(double iWidth = 400.0, double iHeight = 300.0) {
        mRoot = std::make_unique<CRootView>(zan_SRect(0, 0, iWidth, iHeight), mGraph);
        mView = new zo_CGraphView(mRoot.get(), zan_SRect(0, 0, iWidth, iHeight), &Graph());
        mRoot->FinishCreate();
        return *mView;
    }

    comptest::CDocumentFixture mDocument;
    comptest::CCollection* mPeople = nullptr;
    zo_CAttributeReference mU;
    zo_CAttributeReference mW;
    zo_CAttributeReference mG;
    zo_CGraphComponent* mGraph = nullptr;
    std::unique_ptr<CRootView> mRoot;
    zo_CGraphView* mView = nullptr;
};

} // namespace views_test
