// zan_MTargetOwner: the owner of a keyboard target.
#pragma once

class zan_MTargetableHandler;

/// Holds the current target, the handler where key, character and menu events start.
class zan_MTargetOwner {
public:
    zan_MTargetOwner() = default;
    zan_MTargetOwner(const zan_MTargetOwner&) = delete;
    zan_MTargetOwner& operator=(const zan_MTargetOwner&) = delete;
    virtual ~zan_MTargetOwner() = default;

    [[nodiscard]] zan_MTargetableHandler* GetTarget() const noexcept { return mTarget; }
    /// Whether the target may change now; `BecomeTarget` changes it only when the owner accepts.
    [[nodiscard]] virtual bool AcceptsTarget() const { return true; }
    /// Makes the handler (or none) the target and tells it (`TargetGained`).
    virtual void SetTarget(zan_MTargetableHandler* iHandler, bool iFlag);
    /// Makes the handler the target without telling it: for an owner being made, whose target's
    /// `TargetGained` is still the empty one of the handler base.
    void PrivSetTargetUntold(zan_MTargetableHandler* iHandler) noexcept { mTarget = iHandler; }
    /// Forgets the target without telling anyone (a target that is going away).
    void PrivForgetTarget(const zan_MTargetableHandler* iHandler) noexcept {
        if (mTarget == iHandler) {
            mTarget = nullptr;
        }
    }

private:
    zan_MTargetableHandler* mTarget = nullptr;
};
