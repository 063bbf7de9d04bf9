// zan_CTextScrollInfo: a vertical chunk scroll info whose chunks are the lines of an edit view.
#pragma once

#include "framework/ui/views/zan_CChunkScrollInfo.h"

class zan_CEditView;

/// The lines of the edit view (not owned; none allowed) as chunks; the visible size leaves out the
/// view's top and bottom margins.
class zan_CTextScrollInfo : public zan_CChunkScrollInfo {
public:
    explicit zan_CTextScrollInfo(zan_CEditView* iTextView) : zan_CChunkScrollInfo(2), mTextView(iTextView) {}
    void SetTextView(zan_CEditView* iTextView) noexcept { mTextView = iTextView; }
    [[nodiscard]] double GetVisibleSize() const override;
    [[nodiscard]] std::int32_t GetChunkCount() const override;
    [[nodiscard]] double GetChunkSize(std::int32_t iIndex) const override;

private:
    zan_CEditView* mTextView;
};
