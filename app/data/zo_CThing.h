// The base of attribute owners that are also notifiers, receivers and streamable objects.
#pragma once

#include "app/data/attributes/zo_MAttributeOwnerImp.h"
#include "zo_DataCodes.h"

#include "framework/core/zan_LStreamableClass.h"
#include "framework/core/zan_MNotifier.h"
#include "framework/core/zan_MReceiver.h"
#include "framework/core/zan_UFourCC.h"

class zo_CAttributeValue;

/**
 * A thing: owns attributes with one value each, announces its changes with thing notifications, and
 * turns 'NSdc' from the namespaces it listens to into 'Tvch'. Level 'Thng': empty.
 */
class zo_CThing : public zo_MAttributeOwnerImp,
                  public zan_MNotifier,
                  public zan_MReceiver,
                  public zan_MStreamable {
public:
    ZAN_STREAMABLE_CLASS(zo_CThing, zan_MStreamable, zan_FourCC("Thng"))

    zo_CThing() = default;
    zo_CThing(const zo_CThing&) = delete;
    zo_CThing& operator=(const zo_CThing&) = delete;
    ~zo_CThing() override = default;

    [[nodiscard]] virtual bool IsValid() const { return true; }
    [[nodiscard]] virtual bool IsLocked() const = 0;
    virtual void SetLocked(bool iLocked) = 0;
    [[nodiscard]] virtual bool IsSelected() const = 0;
    virtual void SetSelected(bool iSelected) = 0;
    virtual void GetValue(const zo_CAttributeReference& iReference, zo_CAttributeValue& oValue) = 0;
    virtual void SetValue(const zo_CAttributeReference& iReference, const zo_CAttributeValue& iValue) = 0;
    [[nodiscard]] virtual double GetNumber(const zo_CAttributeReference& iReference) = 0;
    virtual void SetNumber(const zo_CAttributeReference& iReference, double iNumber) = 0;
    virtual void SetNumbers(const zo_CAttributeReference& iFirst, double iFirstNumber,
                            const zo_CAttributeReference& iSecond, double iSecondNumber) = 0;

    void ReceiveNotification(zan_CNotification& ioNotification) override;
    void NotifyThing(uint32_t iCode);
    void NotifyThing(uint32_t iCode, const zo_CAttributeReference& iReference);
    void NotifyThing(uint32_t iCode, bool iFlag);
    /** Broadcasts 'Tanc' for the attribute, with the name it had before. */
    void NotifyAttributeRenamed(const zo_CAttributeReference& iReference, const zan_CString& iOldName);

    [[nodiscard]] int32_t GetLevelSize() const { return 0; }
    void WriteLevel(zan_CWriteStream&) const {}
    void ReadLevel(zan_CReadStream&) {}
};
