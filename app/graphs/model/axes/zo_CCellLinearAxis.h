// The axis model of a numeric attribute.
#pragma once

#include "zo_CCellAxis.h"

/**
 * Kind 4: a numeric scale with the bounds shown, each an editable notifying value, the tick spacing and
 * the requested bounds the shown ones derive from (a lower bound snaps to 0 within 5 % of the width).
 * Streamed as the 'axcl' level after 'AXIS' and 'axcd'.
 */
class zo_CCellLinearAxis : public zo_CCellAxis {
public:
    /** Plays the zero click when a bound became exactly 0 during the guard's scope. */
    class CZeroClickGuard {
    public:
        explicit CZeroClickGuard(const zo_CCellLinearAxis& iAxis);
        CZeroClickGuard(const CZeroClickGuard&) = delete;
        CZeroClickGuard& operator=(const CZeroClickGuard&) = delete;
        ~CZeroClickGuard();

    private:
        const zo_CCellLinearAxis& mAxis;
        double mLower;
        double mUpper;
    };

    static constexpr std::uint16_t kZeroClickSound = 259;

    zo_CCellLinearAxis() { PrivMakeBoundValues(); }
    explicit zo_CCellLinearAxis(std::int32_t iIndex) : zo_CCellAxis(iIndex) { PrivMakeBoundValues(); }
    ~zo_CCellLinearAxis() override;

    ZAN_ARCHIVABLE_CLASS(zo_CCellLinearAxis, zo_CCellAxis, zan_FourCC("axcl"))

    [[nodiscard]] static std::unique_ptr<zo_CAxis> Create(void*) {
        return std::make_unique<zo_CCellLinearAxis>();
    }

    [[nodiscard]] std::int32_t GetKind() const override { return 4; }
    void ResetOptions() override;
    /** Fits the axis to the range: rounded requested bounds, shown bounds, then 'AXch' and 'AXsc' when
     *  a shown bound changed. NaN or reversed bounds fit 0 .. 10; equal ones get 10 added above. */
    void SetBounds(double iLower, double iUpper) override;
    void Receive(zan_CNotification& ioNotification) override;
    /** Reads the record, then 'NVvc' from each bound value it changed, then 'AXch' and 'AXsc'. */
    void Read(zan_CReadStream& ioStream) override;
    /** The shown bounds from the requested ones; true when one changed. */
    virtual bool ApplyRequestedBounds();
    /** The spacing and the requested bounds for the range; shows and sends nothing. */
    virtual void SetBoundsRounded(double iLower, double iUpper);

    [[nodiscard]] double GetLowerBound() const { return mLowerBound->GetValue(); }
    [[nodiscard]] double GetUpperBound() const { return mUpperBound->GetValue(); }
    void SetLowerBound(double iValue) { mLowerBound->SetValue(iValue); }
    void SetUpperBound(double iValue) { mUpperBound->SetValue(iValue); }
    void AssignLowerBound(double iValue) { mLowerBound->StoreValue(iValue); }
    void AssignUpperBound(double iValue) { mUpperBound->StoreValue(iValue); }
    [[nodiscard]] zan_LNotifyingValue<double>& GetLowerValue() { return *mLowerBound; }
    [[nodiscard]] zan_LNotifyingValue<double>& GetUpperValue() { return *mUpperBound; }
    [[nodiscard]] double GetTickSpacing() const { return mTickSpacing; }
    [[nodiscard]] double GetRequestedLower() const { return mRequestedLower; }
    [[nodiscard]] double GetRequestedUpper() const { return mRequestedUpper; }
    void ComputeTickSpacing(double iLower, double iUpper);
    /** Moves both requested bounds; nothing while pinned at zero. */
    void Shift(double iDistance);
    /** Scales the requested bounds about the centre; a pinned bound at exactly 0 stays. */
    void Dilate(double iCentre, double iFactor);
    void SetIntegerOnly(bool iFlag);
    [[nodiscard]] bool IsIntegerOnly() const { return mIntegerOnly; }
    void SetPinnedAtZero(bool iFlag);
    [[nodiscard]] bool IsPinnedAtZero() const { return mPinnedAtZero; }

    /** How many zero clicks the numeric axes have asked to play in this run. */
    [[nodiscard]] static std::int32_t GetZeroClickCount();

    [[nodiscard]] std::int32_t GetLevelSize() const;
    void WriteLevel(zan_CWriteStream& ioStream) const;
    void ReadLevel(zan_CReadStream& ioStream);

protected:
    /** Sets the requested bounds; shows and sends nothing. */
    void StoreRequestedBounds(double iLower, double iUpper) {
        mRequestedLower = iLower;
        mRequestedUpper = iUpper;
    }

private:
    /// The stored bounds, spacing and requested bounds of the axis level.
    struct SStoredBounds {
        double mLower = 0.0;
        double mUpper = 0.0;
        double mTickSpacing = 0.0;
        double mRequestedLower = 0.0;
        double mRequestedUpper = 0.0;
    };
    /// What reading makes of stored bounds: bounds not below one another become 0 to 10, requested
    /// bounds not below one another the bounds, a spacing that is not positive or gives too many ticks
    /// a nice one.
    void PrivMakeReadable(SStoredBounds& ioBounds) const;
    void PrivMakeBoundValues();
    void PrivBoundChanged(const zan_CNotification& iNotification);
    /** 'NVvc' from each bound value that no longer holds the old bound. */
    void PrivAnnounceBounds(double iOldLower, double iOldUpper);

    double mRequestedLower = 0.0;
    double mRequestedUpper = 0.0;
    bool mPinnedAtZero = false;
    double mTickSpacing = 0.0;
    std::unique_ptr<zan_LNotifyingValue<double>> mLowerBound;
    std::unique_ptr<zan_LNotifyingValue<double>> mUpperBound;
    bool mIntegerOnly = false;
};
