// zo_CFunctionView: an expression view labelled with a text, its number and " = ".
#pragma once

#include "zo_CExpressionView.h"

/// Shows one formula of a numbered stack: the label text of a string list item, the index plus 1 and
/// " = ", then the formula. A label never set (or an item that cannot be read) shows only the formula.
class zo_CFunctionView : public zo_CExpressionView {
public:
    zo_CFunctionView(zan_CSuperView* iSuperView, const zan_SRect& iBounds, zo_MFormulaListOwner* iOwner,
                     std::int32_t iListKey, std::int16_t iIndex, std::uint32_t iId);

    /// Stores the label and recomputes the image size.
    void SetLabel(std::int16_t iList, std::int16_t iItem);
    [[nodiscard]] zan_CString GetLabelText() const;

    double DrawPrefix(zan_CViewContext& ioContext, double iX) override;
    [[nodiscard]] zan_SPoint GetPrefixSize() override;

private:
    std::int16_t mLabelList = -1;
    std::int16_t mLabelItem = -1;
};
