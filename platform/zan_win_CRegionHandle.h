// zan_win_CRegionHandle: a region object of the drawing layer.
#pragma once

#include "zan_win_SIntRect.h"

#include <memory>

class QRegion;

/// An area of any shape in device units, made of rectangles whose right and bottom edges are outside.
/// Each object owns its area; a copy is a duplicate.
class zan_win_CRegionHandle {
public:
    zan_win_CRegionHandle();
    explicit zan_win_CRegionHandle(const zan_win_SIntRect& iRect);
    zan_win_CRegionHandle(const zan_win_CRegionHandle& iOther);
    zan_win_CRegionHandle& operator=(const zan_win_CRegionHandle& iOther);
    ~zan_win_CRegionHandle();

    /// The bounding box; the region's kind (null, simple or complex region) is returned.
    int GetBox(zan_win_SIntRect& oBox) const;
    [[nodiscard]] bool Contains(int iX, int iY) const;
    [[nodiscard]] bool IntersectsRect(const zan_win_SIntRect& iRect) const;
    void SetRect(const zan_win_SIntRect& iRect);
    /// Combines iFirst and iSecond by the mode (and, or, xor, difference, copy of the first) into this
    /// region; returns the kind of the result.
    int Combine(const zan_win_CRegionHandle& iFirst, const zan_win_CRegionHandle& iSecond, int iMode);
    int Offset(int iDx, int iDy);
    [[nodiscard]] int GetKind() const;

    [[nodiscard]] const QRegion& GetQRegion() const { return *mRegion; }
    [[nodiscard]] QRegion& GetQRegion() { return *mRegion; }

private:
    std::unique_ptr<QRegion> mRegion;
};
