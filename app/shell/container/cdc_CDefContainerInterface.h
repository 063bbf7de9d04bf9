// cdc_CDefContainerInterface: the container interface's operations built on documents and frame containers.
#pragma once

#include "framework/ui/cdc_CContainerInterface.h"

/// Implements the container interface on top of the few operations that depend on the platform: which
/// component container a document key names, which frame container a window hosts, its scroll position,
/// which document a window shows and the menu bar. Frames belong to the container of their window.
class cdc_CDefContainerInterface : public cdc_CContainerInterface {
public:
    cdc_CDefContainerInterface() = default;
    ~cdc_CDefContainerInterface() override;

    zan_CComponent* NewComponent(std::uint32_t iDocumentKey, std::uint32_t iClassCode) override;
    void DeleteComponent(std::uint32_t iDocumentKey, zan_CComponent* iComponent) override;
    void DeleteComponentOfFrame(zan_CComponentFrame* iFrame) override;
    [[nodiscard]] zan_CComponent* FirstComponent(std::uint32_t iDocumentKey) override;
    [[nodiscard]] zan_CComponent* NextComponent(std::uint32_t iDocumentKey,
                                                zan_CComponent* iComponent) override;
    [[nodiscard]] zan_CComponent* FirstComponentOfClass(std::uint32_t iDocumentKey,
                                                        std::uint32_t iCode) override;
    [[nodiscard]] zan_CComponent* NextComponentOfClass(std::uint32_t iDocumentKey, zan_CComponent* iComponent,
                                                       std::uint32_t iCode) override;
    [[nodiscard]] std::int32_t CountComponentsOfClass(std::uint32_t iDocumentKey,
                                                      std::uint32_t iCode) override;
    [[nodiscard]] bool HasComponent(std::uint32_t iDocumentKey, std::uint32_t iComponentKey) override;
    [[nodiscard]] zan_CComponent* GetComponent(std::uint32_t iDocumentKey,
                                               std::uint32_t iComponentKey) override;
    [[nodiscard]] zan_CComponent* ResolveReference(const zan_CComponentReference& iReference) override;
    zan_CComponentFrame* MakeFrame(zan_HWND iWindow, zan_CComponent& ioComponent, const zan_SRect& iBounds,
                                   bool iFlag) override;
    void DeleteFrame(zan_CComponentFrame* iFrame) override;
    [[nodiscard]] bool WindowHoldsFrame(zan_HWND iWindow, const zan_CComponentFrame* iFrame) override;
    [[nodiscard]] bool IsCurrentFrame(const zan_CComponentFrame* iFrame) override;
    [[nodiscard]] zan_CComponentFrame* GetCurrentFrame(zan_HWND iWindow) override;
    void MakeFrameCurrent(zan_CComponentFrame* iFrame) override;
    [[nodiscard]] zan_CComponentFrame* FindFrameOfComponent(zan_HWND iWindow,
                                                            const zan_CComponent* iComponent) override;
    void MoveFrameTo(zan_CComponentFrame* iFrame, const zan_SPoint& iPoint) override;
    void SetFrameSize(zan_CComponentFrame* iFrame, zan_SPoint& ioSize) override;
    void ShowFrame(zan_CComponentFrame* iFrame, bool iShow) override;
    [[nodiscard]] bool HoldsManyFrames(zan_HWND iWindow) override;
    [[nodiscard]] zan_HWND GetDocumentWindowOfFrame(const zan_CComponentFrame* iFrame) override;
    [[nodiscard]] zan_HWND GetDocumentWindowOfWindow(zan_HWND iWindow) override;
    bool ScrollFrameIntoView(zan_CComponentFrame* /*iFrame*/) override { return false; }
    void AddFrameOffset(const zan_CView& iView, zan_SPoint& ioPoint) override;
    void SubtractFrameOffset(const zan_CView& iView, zan_SPoint& ioPoint) override;
    [[nodiscard]] zan_CMenuBar* GetMenuBar(zan_HWND /*iWindow*/) override { return nullptr; }
    bool UpdateMenus(zan_HWND /*iWindow*/, zan_CMenuBar* /*ioMenu*/) override { return false; }

    /// While one lives, the frame offset query asks a window's scroll position and frame container once
    /// and answers the frames of that window that follow from them, until a frame of another window is
    /// asked: for writing a page's frames, during which no window scrolls and no container moves. One
    /// made while another lives does nothing.
    class CWindowOffsetMemo {
    public:
        CWindowOffsetMemo();
        ~CWindowOffsetMemo();
        CWindowOffsetMemo(const CWindowOffsetMemo&) = delete;
        CWindowOffsetMemo& operator=(const CWindowOffsetMemo&) = delete;
        /// The frames of the window are answered moved by minus the shift while the memo lives.
        void ShiftWindow(zan_HWND iWindow, const zan_SPoint& iShift);

    private:
        friend class cdc_CDefContainerInterface;
        bool mOuter;
        CWindowOffsetMemo* mShifted = nullptr; // the memo that answers, when this one shifted it
        zan_HWND mShiftWindow = nullptr;
        zan_SPoint mShift;
        const cdc_CDefContainerInterface* mFace = nullptr;
        zan_HWND mWindow = nullptr;
        zan_SPoint mScroll;
        zan_SPoint mCorner;
    };

private:
    [[nodiscard]] zan_SPoint PrivFrameOffset(const zan_CView& iView);
};
