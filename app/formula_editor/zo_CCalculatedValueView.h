// zo_CCalculatedValueView: an expression view followed by " = " and the formula's value.
#pragma once

#include "zo_CExpressionView.h"

#include <optional>

/// Shows the value it was last given after the formula, in the default number format (an error value as
/// its error text); nothing after the formula before the first value, or without a formula. The image
/// size follows only the owner's 'FLfc'.
class zo_CCalculatedValueView : public zo_CExpressionView {
public:
    zo_CCalculatedValueView(zan_CSuperView* iSuperView, const zan_SRect& iBounds, zo_MFormulaListOwner* iOwner,
                            std::int32_t iListKey, std::int16_t iIndex, std::uint32_t iId);

    /// Stores the value; a view inside a super view is invalidated.
    void SetValue(double iValue);
    [[nodiscard]] zan_CString GetSuffixText() const;

    double DrawSuffix(zan_CViewContext& ioContext, double iX) override;
    [[nodiscard]] zan_SPoint GetSuffixSize() override;

private:
    std::optional<double> mValue;
};
