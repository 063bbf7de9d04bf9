// zan_STransform: a per-axis scale and offset from one coordinate system to another.
#pragma once

#include "zan_SRect.h"

/// Maps a value to value × scale + offset on each axis. Default-constructed, it is the identity.
struct zan_STransform {
    constexpr zan_STransform() noexcept = default;
    constexpr zan_STransform(double iScaleH, double iScaleV, double iOffsetH, double iOffsetV) noexcept
        : mScaleH(iScaleH), mScaleV(iScaleV), mOffsetH(iOffsetH), mOffsetV(iOffsetV) {}

    void SetIdentity() noexcept { *this = zan_STransform(); }
    void SetScale(double iScaleH, double iScaleV) noexcept {
        mScaleH = iScaleH;
        mScaleV = iScaleV;
    }
    void SetOffset(double iOffsetH, double iOffsetV) noexcept {
        mOffsetH = iOffsetH;
        mOffsetV = iOffsetV;
    }
    void GetOffset(double& oOffsetH, double& oOffsetV) const noexcept {
        oOffsetH = mOffsetH;
        oOffsetV = mOffsetV;
    }
    [[nodiscard]] double GetScaleH() const noexcept { return mScaleH; }
    [[nodiscard]] double GetScaleV() const noexcept { return mScaleV; }
    [[nodiscard]] double GetOffsetH() const noexcept { return mOffsetH; }
    [[nodiscard]] double GetOffsetV() const noexcept { return mOffsetV; }

    [[nodiscard]] bool Equals(const zan_STransform& iOther) const noexcept {
        return mScaleH == iOther.mScaleH && mScaleV == iOther.mScaleV && mOffsetH == iOther.mOffsetH &&
               mOffsetV == iOther.mOffsetV;
    }

    void MapPoint(zan_SPoint& ioPoint) const noexcept {
        ioPoint.h = ioPoint.h * mScaleH + mOffsetH;
        ioPoint.v = ioPoint.v * mScaleV + mOffsetV;
    }
    /// Maps left and right as h, top and bottom as v; the result is not normalised.
    void MapRect(zan_SRect& ioRect) const noexcept {
        ioRect.left = ioRect.left * mScaleH + mOffsetH;
        ioRect.right = ioRect.right * mScaleH + mOffsetH;
        ioRect.top = ioRect.top * mScaleV + mOffsetV;
        ioRect.bottom = ioRect.bottom * mScaleV + mOffsetV;
    }
    /// Scales a size or distance: no offset.
    void ScaleVector(zan_SPoint& ioPoint) const noexcept {
        ioPoint.h *= mScaleH;
        ioPoint.v *= mScaleV;
    }
    void InverseMapPoint(zan_SPoint& ioPoint) const noexcept {
        ioPoint.h = (ioPoint.h - mOffsetH) / mScaleH;
        ioPoint.v = (ioPoint.v - mOffsetV) / mScaleV;
    }
    void InverseMapRect(zan_SRect& ioRect) const noexcept {
        ioRect.left = (ioRect.left - mOffsetH) / mScaleH;
        ioRect.right = (ioRect.right - mOffsetH) / mScaleH;
        ioRect.top = (ioRect.top - mOffsetV) / mScaleV;
        ioRect.bottom = (ioRect.bottom - mOffsetV) / mScaleV;
    }
    void InverseScaleVector(zan_SPoint& ioPoint) const noexcept {
        ioPoint.h /= mScaleH;
        ioPoint.v /= mScaleV;
    }

    /// Composes so that the result applies this transform first and then the other.
    void Concat(const zan_STransform& iOther) noexcept {
        mOffsetH = iOther.mScaleH * mOffsetH + iOther.mOffsetH;
        mOffsetV = iOther.mScaleV * mOffsetV + iOther.mOffsetV;
        mScaleH *= iOther.mScaleH;
        mScaleV *= iOther.mScaleV;
    }
    /// Composes with a translation applied after this transform.
    void Translate(double iDh, double iDv) noexcept {
        zan_STransform shift;
        shift.SetOffset(iDh, iDv);
        Concat(shift);
    }

private:
    double mScaleH = 1.0;
    double mScaleV = 1.0;
    double mOffsetH = 0.0;
    double mOffsetV = 0.0;
};
