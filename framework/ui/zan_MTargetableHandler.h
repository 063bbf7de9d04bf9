// zan_MTargetableHandler: an event handler that can be its owner's keyboard target.
#pragma once

#include "zan_MEventHandler.h"

class zan_MTargetOwner;

/// A handler with a target owner: it can become the owner's target (where key and menu events start) and
/// resign it.
class zan_MTargetableHandler : public zan_MEventHandler {
public:
    explicit zan_MTargetableHandler(zan_MEventHandler* iNextHandler = nullptr, std::int32_t iPriority = 0)
        : zan_MEventHandler(iNextHandler, iPriority) {}
    /// A target that goes away leaves its owner without a target.
    ~zan_MTargetableHandler() override;

    [[nodiscard]] bool IsTarget() const override;
    [[nodiscard]] zan_MTargetOwner* GetTargetOwner() const noexcept { return mTargetOwner; }
    void SetTargetOwner(zan_MTargetOwner* iOwner) noexcept { mTargetOwner = iOwner; }
    [[nodiscard]] virtual bool CanBecomeTarget() const { return false; }

    /// True at once when already the target; otherwise the current target must resign (false when it
    /// refuses) and the owner must accept a change; then this handler is the target (`TargetGained`).
    virtual bool BecomeTarget(bool iFlag);
    /// When this handler is the target and may resign: the owner's target becomes none, `TargetLost`
    /// runs and the answer is true.
    virtual bool ResignTarget();
    virtual void TargetGained(bool) {}
    virtual void TargetLost() {}

private:
    zan_MTargetOwner* mTargetOwner = nullptr;
};
