// The base of a graph's axis models.
#pragma once

#include "framework/core/zan_CString.h"
#include "framework/core/zan_LArchivable.h"
#include "framework/core/zan_LNotifyingValue.h"
#include "framework/core/zan_LStreamableClass.h"
#include "framework/core/zan_MNotifier.h"
#include "framework/core/zan_MReceiver.h"
#include "app/graphs/model/zo_GraphsCodes.h"

#include <cstdint>
#include <memory>

class zo_CNominalAnalysisEngine;

/**
 * An axis model: its label, the draw factor of the open animation and its position in the graph's axis
 * list. Streamed as the 'AXIS' level through the axis archiver; owned by the graph's axis list. The label
 * value is also edited through a description's field; an axis whose owner names it again after reading
 * (a graph's) stores the label it was last given instead, the one reading gives back.
 */
class zo_CAxis : public zan_LArchivable<zo_CAxis>, public zan_MNotifier, public zan_MReceiver {
public:
    zo_CAxis() : zo_CAxis(0) {}
    explicit zo_CAxis(std::int32_t iIndex);
    zo_CAxis(const zo_CAxis&) = delete;
    zo_CAxis& operator=(const zo_CAxis&) = delete;
    ~zo_CAxis() override;

    ZAN_STREAMABLE_CLASS(zo_CAxis, zan_LArchivable<zo_CAxis>, zan_FourCC("AXIS"))

    void ReceiveNotification(zan_CNotification& ioNotification) final { Receive(ioNotification); }

    virtual void GetLabel(zan_CString& oText) const { oText = mLabel->GetValue(); }
    [[nodiscard]] virtual std::int32_t GetKind() const = 0;
    /** Clears the options of a previous use; the graph calls it on an axis it reuses. */
    virtual void ResetOptions() { mLabelLocked = false; }
    /** Nothing when locked or unchanged; else 'NVvc' from the label, then 'AXlb'. */
    virtual void SetLabel(const zan_CString& iText);
    /** Whether the record holds the label last given by SetLabel (or read) rather than the label value. */
    void SetStoresGivenLabel(bool iFlag) { mStoresGivenLabel = iFlag; }
    virtual void SetBounds(double /*iLower*/, double /*iUpper*/) {}
    virtual void SetNominalEngine(zo_CNominalAnalysisEngine* /*iEngine*/, bool /*iRebuild*/) {}
    virtual void AnimateOpen() {}
    virtual void Receive(zan_CNotification& /*ioNotification*/) {}

    void SetLabelLocked(bool iLocked) { mLabelLocked = iLocked; }
    [[nodiscard]] bool IsLabelLocked() const { return mLabelLocked; }
    [[nodiscard]] zan_LNotifyingValue<zan_CString>& GetLabelValue() { return *mLabel; }
    [[nodiscard]] double GetAnimationFactor() const { return mAnimationFactor; }
    void SetAnimationFactor(double iFactor, bool iBroadcast);
    [[nodiscard]] std::int32_t GetIndex() const { return mIndex; }
    void SetIndex(std::int32_t iIndex) { mIndex = iIndex; }

    [[nodiscard]] std::int32_t GetLevelSize() const;
    void WriteLevel(zan_CWriteStream& ioStream) const;
    void ReadLevel(zan_CReadStream& ioStream);

private:
    void PrivMakeLabel();
    [[nodiscard]] const zan_CString& PrivStoredLabel() const {
        return mStoresGivenLabel ? mGivenLabel : mLabel->GetValue();
    }

    double mAnimationFactor = 0.0;
    std::unique_ptr<zan_LNotifyingValue<zan_CString>> mLabel;
    std::int32_t mIndex;
    bool mLabelLocked = false;
    zan_CString mGivenLabel;
    bool mStoresGivenLabel = false;
};
