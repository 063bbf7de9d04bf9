// zan_CPictureView: the view of a picture frame that shows the picture.
#pragma once

#include "zan_CView.h"

class zan_CPicture;

/// Shows the picture of its frame's component on the page's colour: centred at its natural size, or
/// stretched to the view.
class zan_CPictureView : public zan_CView {
public:
    zan_CPictureView(zan_CSuperView* iSuperView, const zan_SRect& iBounds, std::uint32_t iId);
    ~zan_CPictureView() override;

    void SetStretched(bool iStretched);
    [[nodiscard]] bool IsStretched() const noexcept { return mStretched; }
    /// Where the picture is drawn, in the view's coordinates; empty without a picture.
    [[nodiscard]] zan_SRect GetPictureRect() const;

    void Draw(zan_CCanvas& ioCanvas) override;

private:
    [[nodiscard]] const zan_CPicture* PrivPicture() const;

    bool mStretched = false;
};
