// zo_CEquationView: an expression view shown as an equation, with an optional line sample.
#pragma once

#include "zo_CExpressionView.h"

/// Draws an optional 13-unit line sample in the view's colour, the name and " = " (when it has a formula and
/// a name), the formula, and " (message)" when evaluating the formula gives an error or a text. The flags
/// are fixed at construction; the image size is the expression view's until the next 'FLfc'.
class zo_CEquationView : public zo_CExpressionView {
public:
    static constexpr double kLineSampleLength = 13.0;
    static constexpr double kLineSampleAdvance = 17.0;

    zo_CEquationView(zan_CSuperView* iSuperView, const zan_SRect& iBounds, zo_MFormulaListOwner* iOwner,
                     std::int32_t iListKey, std::int16_t iIndex, const zan_CString& iName, std::uint32_t iId,
                     bool iShowName, bool iShowLineSample);

    [[nodiscard]] zan_CString GetPrefixText() const;
    /// Shows the name before " = " from now on; a different name redraws the view, without touching the
    /// formula.
    void SetName(const zan_CString& iName);
    /// The evaluator's message in brackets: the formula's error text or text value, else empty.
    [[nodiscard]] zan_CString GetSuffixText() const;

    double DrawPrefix(zan_CViewContext& ioContext, double iX) override;
    double DrawSuffix(zan_CViewContext& ioContext, double iX) override;
    [[nodiscard]] zan_SPoint GetPrefixSize() override;
    [[nodiscard]] zan_SPoint GetSuffixSize() override;

private:
    bool mShowName;
    bool mShowLineSample;
    zan_CString mName;
};
