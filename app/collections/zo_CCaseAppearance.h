// zo_CCaseAppearance: one case's icon and caption as the box of case icons shows it.
#pragma once

#include "framework/graphics/zan_SRect.h"

#include <cstdint>
#include <memory>

class zan_CGraphicsContext;
class zan_CShape;
struct zan_SColor;

/// A case index, its shape (icon and caption; copies share it) and the two flags that colour it: the
/// highlight-text colour when selected, else the window-text colour when it passes the filter, else grey.
class zo_CCaseAppearance {
public:
    /// The grey of a case the filter leaves out.
    static constexpr std::uint8_t kFilteredGrey[3] = {160, 160, 164};

    zo_CCaseAppearance() = default;
    zo_CCaseAppearance(std::int32_t iCaseIndex, std::shared_ptr<zan_CShape> iShape);

    [[nodiscard]] std::int32_t GetCaseIndex() const noexcept { return mCaseIndex; }
    void SetCaseIndex(std::int32_t iIndex) noexcept { mCaseIndex = iIndex; }
    void SetShape(std::shared_ptr<zan_CShape> iShape);
    [[nodiscard]] const std::shared_ptr<zan_CShape>& GetShape() const noexcept { return mShape; }

    [[nodiscard]] bool IsSelected() const noexcept { return mSelected; }
    /// Stores the flag and recolours the shape.
    void SetSelected(bool iSelected);
    [[nodiscard]] bool PassesFilter() const noexcept { return mPassesFilter; }
    void SetPassesFilter(bool iPasses);

    /// The shape's bounds grown by 2 on every side; empty without a shape.
    [[nodiscard]] zan_SRect GetBounds() const;
    [[nodiscard]] bool IntersectsRect(const zan_SRect& iRect) const;
    [[nodiscard]] bool HitTest(zan_CGraphicsContext& iContext, const zan_SPoint& iPoint,
                               double iTolerance) const;
    /// The highlight behind a selected case, then the shape.
    void Draw(zan_CGraphicsContext& iContext) const;
    /// The shape's foreground colour as the flags choose it.
    [[nodiscard]] zan_SColor GetForeColor() const;

private:
    void PrivRecolor();
    void PrivDrawHighlight(zan_CGraphicsContext& iContext) const;

    std::int32_t mCaseIndex = -1;
    std::shared_ptr<zan_CShape> mShape;
    bool mSelected = false;
    bool mPassesFilter = true;
};

/// Gives the shape (each shape of a shape list, recursively) the foreground colour; null is left alone.
void zo_SetShapeForeColor(zan_CShape* ioShape, const zan_SColor& iColor);
