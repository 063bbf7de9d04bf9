// zan_CNotification.h - the message a notifier broadcasts to its receivers.
#pragma once

#include "zan_UFourCC.h"
#include "zan_CoreCodes.h"

#include <cstdint>

class zan_MNotifier;

/// A notification: the code that tells what changed and the notifier that sent it. Subclasses add data;
/// receivers tell them apart by the code.
class zan_CNotification {
public:
    explicit zan_CNotification(uint32_t iCode) : mCode(iCode) {}
    zan_CNotification(const zan_CNotification&) = default;
    zan_CNotification& operator=(const zan_CNotification&) = default;
    virtual ~zan_CNotification() = default;

    /// The notifier that broadcast this notification; null before it was broadcast.
    [[nodiscard]] zan_MNotifier* GetSender() const { return mSender; }
    [[nodiscard]] uint32_t GetCode() const { return mCode; }

    /// Set by zan_MNotifier::Notify when the broadcast starts.
    void SetSender(zan_MNotifier* iSender) { mSender = iSender; }

private:
    zan_MNotifier* mSender = nullptr;
    uint32_t mCode;
};
