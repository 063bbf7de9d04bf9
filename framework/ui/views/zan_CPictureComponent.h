// zan_CPictureComponent: a picture on the page, and its frame.
#pragma once

#include "framework/ui/zan_CComponentFrame.h"

#include "framework/core/zan_CComponent.h"

#include <memory>

class zan_CPicture;
class zan_CPictureContent;
class zan_CPictureView;

/// A component that shows one picture (its content). Kind "Picture" (item 3 of list 131); class `pict`;
/// its level is empty. Not named when it is made.
class zan_CPictureComponent : public zan_CComponent {
    ZAN_ARCHIVABLE_CLASS(zan_CPictureComponent, zan_CComponent, zan_FourCC("pict"))

    explicit zan_CPictureComponent(zan_MComponentOwner* iOwner);
    ~zan_CPictureComponent() override;
    [[nodiscard]] static std::unique_ptr<zan_CComponent> Create(const zan_CStorageSpec& iSpec);

    [[nodiscard]] std::int32_t GetKindNameIndex() const override { return 3; }
    [[nodiscard]] zan_CPictureContent& GetPictureContent() const;
    /// Gives the component the picture and redraws every frame that shows it.
    void SetPicture(const zan_CPicture& iPicture);

    [[nodiscard]] zan_CComponentFrame* CreateFrame(zan_win_SWindowTag* iWindow,
                                                   const zan_SRect& iBounds) override;

    [[nodiscard]] std::int32_t GetLevelSize() const { return 0; }
    void WriteLevel(zan_CWriteStream& /*ioStream*/) const {}
    void ReadLevel(zan_CReadStream& /*ioStream*/) {}

protected:
    [[nodiscard]] std::unique_ptr<zan_CContent> CreateContent() override;
};

/// The frame of a picture component (`PctF`, level empty): one picture view filling the frame.
class zan_CPictureFrame : public zan_CComponentFrame {
    ZAN_ARCHIVABLE_CLASS(zan_CPictureFrame, zan_CComponentFrame, zan_FourCC("PctF"))

    explicit zan_CPictureFrame(zan_HWND iWindow);
    zan_CPictureFrame(zan_CComponent& iComponent, zan_HWND iWindow, const zan_SRect& iBounds);
    ~zan_CPictureFrame() override;
    [[nodiscard]] static std::unique_ptr<zan_CComponentFrame> Create(zan_HWND iWindow);

    [[nodiscard]] zan_CPictureView* GetPictureView() const noexcept { return mView; }
    void CreateSubViews() override;
    /// Menu resource 1536: "Delete Picture".
    [[nodiscard]] zan_CPopupMenu* GetContextMenu(zan_CMouseEvent& iEvent) override;

    [[nodiscard]] std::int32_t GetLevelSize() const { return 0; }
    void WriteLevel(zan_CWriteStream& /*ioStream*/) const {}
    void ReadLevel(zan_CReadStream& /*ioStream*/) {}

private:
    static constexpr std::uint16_t kContextMenu = 1536;

    zan_CPictureView* mView = nullptr; // a subview
};
