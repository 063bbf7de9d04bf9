// cdc_CWindowPlaceMemo: the scroll position and document of one window, asked once while frames are read.
#pragma once

#include "framework/graphics/zan_SPoint.h"
#include "platform/zan_win_UMessages.h"

#include <cstdint>

class cdc_CContainerInterface;

/// While it lives, the scroll position and document key of its window are asked of the container
/// interface once, at the first frame read into that window, and answered from then on: for reading a
/// page's frames, during which no window scrolls and none shows another document. Frames of other windows
/// and other interfaces are answered by the interface each time. One made while another lives stands in
/// for it until it goes.
class cdc_CWindowPlaceMemo {
public:
    explicit cdc_CWindowPlaceMemo(zan_HWND iWindow) noexcept;
    ~cdc_CWindowPlaceMemo();
    cdc_CWindowPlaceMemo(const cdc_CWindowPlaceMemo&) = delete;
    cdc_CWindowPlaceMemo& operator=(const cdc_CWindowPlaceMemo&) = delete;

    /// The window's scroll position and document key, as the interface's GetScrollPosition and
    /// GetDocumentKeyOfWindow answer them.
    static void GetPlace(cdc_CContainerInterface& iFace, zan_HWND iWindow, zan_SPoint& oScroll,
                         std::uint32_t& oDocumentKey) {
        // Inline: every frame of a page read asks, and all but the first are answered here.
        if (const cdc_CWindowPlaceMemo* memo = sCurrent;
            memo != nullptr && memo->mWindow == iWindow && memo->mFace == &iFace) {
            oScroll = memo->mScroll;
            oDocumentKey = memo->mDocumentKey;
            return;
        }
        PrivAsk(iFace, iWindow, oScroll, oDocumentKey);
    }

private:
    static void PrivAsk(cdc_CContainerInterface& iFace, zan_HWND iWindow, zan_SPoint& oScroll,
                        std::uint32_t& oDocumentKey);

    static cdc_CWindowPlaceMemo* sCurrent; // the memo that answers, the last made of those alive
    cdc_CWindowPlaceMemo* mOuter;
    zan_HWND mWindow;
    cdc_CContainerInterface* mFace = nullptr; // the interface that answered, once one has
    zan_SPoint mScroll;
    std::uint32_t mDocumentKey = 0;
};
