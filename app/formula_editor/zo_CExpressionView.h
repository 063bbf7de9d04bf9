// zo_CExpressionView: a selectable view that shows one formula of an owner's formula list.
#pragma once

#include "framework/core/zan_CString.h"
#include "framework/core/zan_MReceiver.h"
#include "framework/core/zan_UFourCC.h"
#include "framework/graphics/zan_SColor.h"
#include "framework/graphics/zan_SPoint.h"
#include "framework/ui/views/zan_CSelectableView.h"
#include "app/formula/zo_FormulaCodes.h"

#include <cstdint>

class zan_CGraphicsContext;
class zan_CViewContext;
class zo_CFormula;
class zo_MFormulaList;
class zo_MFormulaListOwner;
struct zan_SFillStyle;
struct zan_STextStyle;

/**
 * Holds the formula's address (owner, list key, index), never the formula: every drawing and measuring
 * looks it up again. Draws a prefix, the formula ("<new formula>" when there is none or it is empty) and a
 * suffix in a row from 3 units in; subclasses add the prefix and suffix. The size its content wants, the
 * three widths plus 6 and at least one line high, is kept as its image size. A double click sends Edit
 * Formula (39032) to the window after making the view's formula the list's current one.
 */
class zo_CExpressionView : public zan_CSelectableView, public zan_MReceiver {
public:
    static constexpr double kLeftMargin = 3.0;
    static constexpr double kMargins = 6.0;
    static constexpr std::uint16_t kEditFormulaCommand = zo_kCmdEditFormula;
    static constexpr std::uint32_t kFormulaListChanged = zo_kFormulaChangedCode;
    static constexpr std::uint16_t kFormulaMenu = 2304;

    zo_CExpressionView(zan_CSuperView* iSuperView, const zan_SRect& iBounds, zo_MFormulaListOwner* iOwner,
                       std::int32_t iListKey, std::int16_t iIndex, std::uint32_t iId);
    ~zo_CExpressionView() override;

    void SetColor(const zan_SColor& iColor) { mColor = iColor; }
    [[nodiscard]] zan_SColor GetColor() const noexcept { return mColor; }
    [[nodiscard]] zo_MFormulaListOwner* GetOwner() const noexcept { return mOwner; }
    [[nodiscard]] std::int32_t GetListKey() const noexcept { return mListKey; }
    [[nodiscard]] std::int16_t GetIndex() const noexcept { return mIndex; }
    void SetIndex(std::int16_t iIndex) { mIndex = iIndex; }
    [[nodiscard]] static const zan_STextStyle& GetTextStyle();
    [[nodiscard]] zo_MFormulaList* GetFormulaList() const;
    [[nodiscard]] zo_CFormula* GetFormula() const;
    [[nodiscard]] bool HasFormula() const { return GetFormula() != nullptr; }
    /// The placeholder of a missing or empty formula.
    [[nodiscard]] static const zan_CString& GetPlaceholder();

    /// The size the content wants, reported to the super view as the view's extent.
    [[nodiscard]] const zan_SPoint& GetImageSize() const noexcept { return mImageSize; }
    void RecomputeSize();

    virtual double DrawPrefix(zan_CViewContext& ioContext, double iX);
    virtual double DrawExpression(zan_CViewContext& ioContext, double iX);
    virtual double DrawSuffix(zan_CViewContext& ioContext, double iX);
    [[nodiscard]] virtual zan_SPoint GetPrefixSize();
    [[nodiscard]] virtual zan_SPoint GetExpressionSize();
    [[nodiscard]] virtual zan_SPoint GetSuffixSize();

    void Draw(zan_CCanvas& ioCanvas) override;
    bool DoMouseDown(zan_CMouseEvent& iEvent) override;
    /// Makes the formula the list's current one (-2 as -1) and broadcasts 'SVmd' before the menu shows.
    [[nodiscard]] zan_CPopupMenu* GetContextMenu(zan_CMouseEvent& iEvent) override;
    void ReceiveNotification(zan_CNotification& ioNotification) override;

protected:
    /// Draws the formula, or the placeholder, from the area's left edge; gives the width drawn.
    static double DrawFormulaIn(zan_CGraphicsContext& ioContext, const zan_SRect& iArea,
                                const zan_SFillStyle& iFill, const zan_STextStyle& iStyle, zo_CFormula* iFormula);

private:
    void PrivMakeCurrent(bool iForEditing) const;

    zan_SColor mColor{0, 0, 0};
    zo_MFormulaListOwner* mOwner;
    std::int32_t mListKey;
    std::int16_t mIndex;
    zan_SPoint mImageSize;
};
