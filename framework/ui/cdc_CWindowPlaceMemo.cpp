// cdc_CWindowPlaceMemo: the scroll position and document of one window, asked once while frames are read.
#include "cdc_CWindowPlaceMemo.h"

#include "cdc_CContainerInterface.h"

// Keeps the living memos as a chain: the newest answers, and each restores the one before it when
// it goes. They must therefore be destroyed in the reverse order of their making.
cdc_CWindowPlaceMemo* cdc_CWindowPlaceMemo::sCurrent = nullptr;

cdc_CWindowPlaceMemo::cdc_CWindowPlaceMemo(zan_HWND iWindow) noexcept : mOuter(sCurrent), mWindow(iWindow) {
    sCurrent = this;
}

cdc_CWindowPlaceMemo::~cdc_CWindowPlaceMemo() {
    sCurrent = mOuter;
}

void cdc_CWindowPlaceMemo::PrivAsk(cdc_CContainerInterface& iFace, zan_HWND iWindow, zan_SPoint& oScroll,
                                   std::uint32_t& oDocumentKey) {
    oScroll = zan_SPoint();
    iFace.GetScrollPosition(iWindow, oScroll);
    oDocumentKey = iFace.GetDocumentKeyOfWindow(iWindow);
    if (cdc_CWindowPlaceMemo* memo = sCurrent;
        memo != nullptr && memo->mWindow == iWindow && memo->mFace == nullptr) {
        // Setting mFace marks the memo as filled; the first interface to answer keeps it, and
        // others are asked each time.
        memo->mFace = &iFace;
        memo->mScroll = oScroll;
        memo->mDocumentKey = oDocumentKey;
    }
}
