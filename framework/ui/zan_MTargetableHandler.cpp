// zan_MTargetableHandler: an event handler that can be its owner's keyboard target.
#include "zan_MTargetableHandler.h"

#include "zan_MTargetOwner.h"

// Moves an owner's keyboard target from one handler to another: the old target resigns first,
// which empties the owner, then the owner is asked, and only then is the new handler set and told.
// Owner and target hold plain pointers to each other, so a target's destructor clears the owner's.
void zan_MTargetOwner::SetTarget(zan_MTargetableHandler* iHandler, bool iFlag) {
    mTarget = iHandler;
    if (iHandler != nullptr) {
        iHandler->TargetGained(iFlag);
    }
}

zan_MTargetableHandler::~zan_MTargetableHandler() {
    if (mTargetOwner != nullptr) {
        mTargetOwner->PrivForgetTarget(this);
    }
}

bool zan_MTargetableHandler::IsTarget() const {
    return mTargetOwner != nullptr && mTargetOwner->GetTarget() == this;
}

bool zan_MTargetableHandler::BecomeTarget(bool iFlag) {
    if (IsTarget()) {
        return true;
    }
    if (mTargetOwner == nullptr) {
        return false;
    }
    if (zan_MTargetableHandler* current = mTargetOwner->GetTarget(); current != nullptr) {
        if (!current->ResignTarget()) {
            return false;
        }
    }
    if (!mTargetOwner->AcceptsTarget()) {
        return false;
    }
    mTargetOwner->SetTarget(this, iFlag);
    return true;
}

bool zan_MTargetableHandler::ResignTarget() {
    if (!IsTarget() || !CanResignTarget()) {
        return false;
    }
    // The owner is emptied before the hook runs, so IsTarget already answers false inside
    // TargetLost.
    mTargetOwner->SetTarget(nullptr, false);
    TargetLost();
    return true;
}
