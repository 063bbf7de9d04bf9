// zan_win_CRegionHandle: a region object of the drawing layer.
#include "zan_win_CRegionHandle.h"

#include "zan_win_UGdi.h"

#include <QRegion>

namespace {

// Wraps a QRegion that each object owns alone, and converts between rectangles with outside right
// and bottom edges and Qt's left, top, width and height. Combine, Offset and GetBox all answer
// with the kind that GetKind derives from the current area.
QRect PrivToQRect(const zan_win_SIntRect& iRect) {
    if (iRect.IsEmpty()) {
        return {};
    }
    return {iRect.left, iRect.top, iRect.right - iRect.left, iRect.bottom - iRect.top};
}

} // namespace

zan_win_CRegionHandle::zan_win_CRegionHandle() : mRegion(std::make_unique<QRegion>()) {}

zan_win_CRegionHandle::zan_win_CRegionHandle(const zan_win_SIntRect& iRect)
    : mRegion(std::make_unique<QRegion>(PrivToQRect(iRect))) {}

zan_win_CRegionHandle::zan_win_CRegionHandle(const zan_win_CRegionHandle& iOther)
    : mRegion(std::make_unique<QRegion>(*iOther.mRegion)) {}

// Copies the area into the QRegion already held, so references given out by GetQRegion stay valid.
zan_win_CRegionHandle& zan_win_CRegionHandle::operator=(const zan_win_CRegionHandle& iOther) {
    *mRegion = *iOther.mRegion;
    return *this;
}

zan_win_CRegionHandle::~zan_win_CRegionHandle() = default;

int zan_win_CRegionHandle::GetKind() const {
    if (mRegion->isEmpty()) {
        return zan_win_UGdi::kNullRegion;
    }
    // An L-shaped union needs more than one rectangle and is therefore complex.
    return mRegion->rectCount() == 1 ? zan_win_UGdi::kSimpleRegion : zan_win_UGdi::kComplexRegion;
}

int zan_win_CRegionHandle::GetBox(zan_win_SIntRect& oBox) const {
    const QRect box = mRegion->boundingRect();
    if (box.isEmpty()) {
        oBox = {};
    } else {
        // Left 10 with width 5 gives right 15, the first column outside; QRect::right() would give
        // 14.
        oBox = {box.left(), box.top(), box.left() + box.width(), box.top() + box.height()};
    }
    return GetKind();
}

bool zan_win_CRegionHandle::Contains(int iX, int iY) const {
    return mRegion->contains(QPoint(iX, iY));
}

bool zan_win_CRegionHandle::IntersectsRect(const zan_win_SIntRect& iRect) const {
    const QRect rect = PrivToQRect(iRect);
    return !rect.isEmpty() && mRegion->intersects(rect);
}

void zan_win_CRegionHandle::SetRect(const zan_win_SIntRect& iRect) {
    *mRegion = QRegion(PrivToQRect(iRect));
}

// Each result is built as a separate QRegion before it is assigned, so this region may itself be
// iFirst or iSecond. An unknown mode leaves the area unchanged.
int zan_win_CRegionHandle::Combine(const zan_win_CRegionHandle& iFirst, const zan_win_CRegionHandle& iSecond,
                                   int iMode) {
    switch (iMode) {
    case zan_win_UGdi::kRgnAnd:
        *mRegion = iFirst.GetQRegion().intersected(iSecond.GetQRegion());
        break;
    case zan_win_UGdi::kRgnOr:
        *mRegion = iFirst.GetQRegion().united(iSecond.GetQRegion());
        break;
    case zan_win_UGdi::kRgnXor:
        *mRegion = iFirst.GetQRegion().xored(iSecond.GetQRegion());
        break;
    case zan_win_UGdi::kRgnDiff:
        *mRegion = iFirst.GetQRegion().subtracted(iSecond.GetQRegion());
        break;
    // iSecond is not read in this mode.
    case zan_win_UGdi::kRgnCopy:
        *mRegion = iFirst.GetQRegion();
        break;
    default:
        return zan_win_UGdi::kRegionError;
    }
    return GetKind();
}

int zan_win_CRegionHandle::Offset(int iDx, int iDy) {
    mRegion->translate(iDx, iDy);
    return GetKind();
}
