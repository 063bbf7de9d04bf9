// The data of a slider: its named global value, its axis and its text line.
#pragma once

#include "app/graphs/model/axes/zo_MAxisOwner.h"

#include "framework/core/zan_CString.h"
#include "framework/core/zan_LStreamableClass.h"
#include "framework/core/zan_MNotifier.h"
#include "framework/core/zan_MReceiver.h"
#include "framework/core/zan_MStreamable.h"

#include <cstdint>
#include <memory>

class zo_CCellLinearAxis;
class zo_CGlobalValue;
class zo_CSliderControlText;

/**
 * Owns a numbers-only global value entered in its document's scope, a linear axis labelled with the
 * value's name and the text line that shows both. A value that leaves the axis widens it by a tenth of
 * the new span as one undoable axis change (when the text line has a command owner); an axis that no
 * longer holds the value moves it to the axis's midpoint. Relays 'NVnc' and 'NVvc' after its own
 * reaction. Level 'SlMd': the global value's record, then the axis's.
 */
class zo_CSliderModel : public zo_MAxisOwner,
                        public zan_MNotifier,
                        public zan_MReceiver,
                        public zan_MStreamable {
    ZAN_STREAMABLE_CLASS(zo_CSliderModel, zan_MStreamable, zan_FourCC("SlMd"))

    /** A fresh name ("V" and the first free number) holding 5.0 on the axis 0 to 10. */
    explicit zo_CSliderModel(uint32_t iDocumentKey);
    zo_CSliderModel(const zo_CSliderModel&) = delete;
    zo_CSliderModel& operator=(const zo_CSliderModel&) = delete;
    /** Deletes the global value (its scope drops it), the axis and the text. */
    ~zo_CSliderModel() override;

    /** The axis, whatever the position. */
    [[nodiscard]] zo_CAxis* GetAxis(std::int32_t iPosition) override;
    [[nodiscard]] zo_CCellLinearAxis& GetLinearAxis() const { return *mAxis; }
    [[nodiscard]] zo_CGlobalValue& GetGlobalValue() const { return *mGlobalValue; }
    [[nodiscard]] zo_CSliderControlText& GetControlText() const { return *mControlText; }
    [[nodiscard]] uint32_t GetDocumentKey() const { return mDocumentKey; }

    /** The value as a double; NaN for anything but a number. */
    [[nodiscard]] double GetValue() const;
    /** Stores a finite value; NaN and infinities only repeat the value notification. */
    void SetValue(double iValue);
    /** Whether the last change of the value made it larger. */
    [[nodiscard]] bool IsIncreasing() const { return mIncreasing; }

    /** Subscribes to the global value's 'NVnc' and 'NVvc' (again, after an undone removal). */
    void ListenToGlobalValue();
    void StopListeningToGlobalValue();

    void ReceiveNotification(zan_CNotification& ioNotification) override;

    [[nodiscard]] std::int32_t GetLevelSize() const;
    void WriteLevel(zan_CWriteStream& ioStream) const;
    /** The stored name and value replace the fresh ones; a name that sanitises to nothing keeps the
        fresh one, and a value that is not a finite number becomes the axis's midpoint. A value in the
        document's scope leaves it while the record is read and comes back under the name read. */
    void ReadLevel(zan_CReadStream& ioStream);

private:
    void PrivAxisChanged();
    void PrivValueChanged();
    void PrivSettleAfterRead(const zan_CString& iFreshName, bool iRegister);

    std::unique_ptr<zo_CGlobalValue> mGlobalValue;
    std::unique_ptr<zo_CCellLinearAxis> mAxis;
    std::unique_ptr<zo_CSliderControlText> mControlText;
    bool mIncreasing = true;
    double mLastValue = 5.0;
    uint32_t mDocumentKey;
};
