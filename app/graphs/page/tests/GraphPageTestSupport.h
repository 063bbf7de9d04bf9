// Shared fixtures of the graph page tests: a document with a collection and a graph, whose page window
// has a menu bar, and the graph's frame on the page.
#pragma once

#include "app/graphs/page/zo_CGraphFrame.h"
#include "app/graphs/page/zo_CGraphLayoutView.h"
#include "app/graphs/page/zo_RegisterGraphPage.h"
#include "app/graphs/views/tests/ViewsTestSupport.h"

#include "framework/ui/zan_CMenuEvent.h"
#include "platform/zan_CMenu.h"
#include "platform/zan_CMenuBar.h"

#include <memory>
#include <string>

namespace page_test {

using namespace views_test;

/** The test container interface with a menu bar for the page window. */
class CMenuInterface : public shelltest::CTestInterface {
public:
    zan_CMenuBar* GetMenuBar(zan_HWND iWindow) override { return iWindow == mWindow ? &mBar : nullptr; }
    zan_CMenuBar mBar;
};

/** The names of the menu's items, "-" for a separator, joined by "|". */
inline std::string Items(const zan_CMenu& iMenu) {
    std::string out;
    for (int i = 0; i < iMenu.GetItemCount(); ++i) {
        zan_CString text;
        iMenu.GetItemTextNoShortcut(i, text);
        out += (i ? "|" : "") + (iMenu.GetItemId(i) == 0 ? std::string("-") : text.ToStdString());
    }
    return out;
}

/** The command offered to the handler and its attached handlers, as the chain offers it. */
inline bool Command(zan_MEventHandler& ioHandler, std::uint32_t iId) {
    zan_win_SMessage message;
    message.message = 0x0111;
    message.wParam = iId;
    zan_CMenuEvent event(zan_kEventMenuCommand, message, nullptr);
    return zan_MEventHandler::OfferMenuCommand(&ioHandler, event);
}

/** The graph document of the view tests, with a menu bar, and the graph's frame on its page. */
class CPageDocument : public CGraphDocument {
public:
    explicit CPageDocument(std::int32_t iCases = 4) : CGraphDocument(iCases) {
        zo_RegisterGraphPage();
        auto face = std::make_unique<CMenuInterface>();
        face->mDocument = &mDocument.mDocument;
        face->mPage = &mDocument.mPage;
        face->mWindow = mDocument.mWindow;
        mMenus = face.get();
        cdc_SetContainerInterface(std::move(face));
        mDocument.mInterface = mMenus;
    }
    CPageDocument(const CPageDocument&) = delete;
    CPageDocument& operator=(const CPageDocument&) = delete;
    /** The frame leaves the menu bar before the bar goes with the interface. */
    ~CPageDocument() {
        if (mFrame != nullptr)
            mFrame->Deactivate();
    }
    /** The graph's frame, made as the page makes it. */
    zo_CGraphFrame& MakeFrame(const zan_SRect& iRect = zan_SRect(20, 20, 420, 340)) {
        mFrame = dynamic_cast<zo_CGraphFrame*>(&mDocument.Frame(*mGraph, iRect));
        return *mFrame;
    }
    [[nodiscard]] zo_CGraphLayoutView& LayoutView() const { return *mFrame->GetLayoutView(); }

    CMenuInterface* mMenus = nullptr;
    zo_CGraphFrame* mFrame = nullptr;
};

} // namespace page_test
