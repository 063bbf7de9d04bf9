// cdc_CContainerDropHandler: offers drags over a window's page to the frame under the mouse.
#include "cdc_CContainerDropHandler.h"

#include "cdc_CFrameContainer.h"

#include "framework/core/zan_CInterchangeClient.h"
#include "framework/ui/zan_CComponentFrame.h"
#include "framework/ui/trackers/zan_CDropHandler.h"
#include "platform/zan_win_UMessages.h"

cdc_CContainerDropHandler::~cdc_CContainerDropHandler() = default;

zan_CComponentFrame* cdc_CContainerDropHandler::FrameUnder(double iH, double iV) const {
    const zan_SRect bounds = mFrames->GetBounds();
    return mFrames->FindFrameAt(zan_SPoint(iH - bounds.left, iV - bounds.top));
}

zan_CComponentFrame* cdc_CContainerDropHandler::GetTargetFrame() const {
    return mFrames->HoldsFrame(mTarget) ? mTarget : nullptr;
}

std::uint32_t cdc_CContainerDropHandler::AdjustEffect(std::uint32_t iEffect, std::uint32_t iKeyState) const {
    if ((iKeyState & zan_win_UMessages::kMkControl) == 0)
        return iEffect;
    if (iEffect == zan_kDropEffectCopy)
        return zan_kDropEffectMove;
    if (iEffect == zan_kDropEffectMove)
        return zan_kDropEffectCopy;
    return iEffect;
}

std::uint32_t cdc_CContainerDropHandler::DragEnter(zan_CDragClient& ioClient, std::uint32_t iKeyState,
                                                   double iH, double iV) {
    mTarget = FrameUnder(iH, iV);
    zan_CDropHandler* holder = mTarget != nullptr ? mTarget->GetContentHolder() : nullptr;
    if (holder == nullptr)
        return zan_kDropEffectNone;
    return AdjustEffect(holder->DragEnter(ioClient, zan_SPoint(iH, iV)), iKeyState);
}

std::uint32_t cdc_CContainerDropHandler::DragOver(zan_CDragClient& ioClient, std::uint32_t iKeyState,
                                                  double iH, double iV) {
    zan_CComponentFrame* frame = FrameUnder(iH, iV);
    zan_CDropHandler* holder = frame != nullptr ? frame->GetContentHolder() : nullptr;
    const zan_SPoint point(iH, iV);
    std::uint32_t effect = zan_kDropEffectNone;
    if (frame != nullptr && frame == GetTargetFrame()) {
        if (holder != nullptr)
            effect = holder->DragWithin(ioClient, point);
    } else {
        if (zan_CComponentFrame* old = GetTargetFrame()) {
            if (zan_CDropHandler* oldHolder = old->GetContentHolder())
                oldHolder->DragLeave(ioClient);
        }
        mTarget = frame;
        if (holder != nullptr)
            effect = holder->DragEnter(ioClient, point);
    }
    return holder != nullptr ? AdjustEffect(effect, iKeyState) : zan_kDropEffectNone;
}

bool cdc_CContainerDropHandler::Drop(zan_CDragClient& ioClient, double iH, double iV, std::uint32_t iEffect) {
    bool taken = false;
    zan_CComponentFrame* frame = FrameUnder(iH, iV);
    const bool dropping = frame != nullptr && iEffect != zan_kDropEffectNone;
    zan_CComponentFrame* target = GetTargetFrame();
    if (target != nullptr && (!dropping || target != frame)) {
        // The frame that was entered and gets no drop is left, so its feedback goes.
        if (zan_CDropHandler* holder = target->GetContentHolder())
            holder->DragLeave(ioClient);
    }
    if (dropping) {
        ioClient.SetDropEffect(iEffect);
        if (zan_CDropHandler* holder = frame->GetContentHolder()) {
            try {
                taken = holder->Drop(ioClient, zan_SPoint(iH, iV)) != zan_kDropEffectNone;
            } catch (...) {
                taken = false;
            }
        }
    }
    EndDrag();
    return taken;
}

void cdc_CContainerDropHandler::DragLeave(zan_CDragClient& ioClient) {
    if (zan_CComponentFrame* target = GetTargetFrame()) {
        if (zan_CDropHandler* holder = target->GetContentHolder())
            holder->DragLeave(ioClient);
    }
    EndDrag();
}

void cdc_CContainerDropHandler::EndDrag() {
    mTarget = nullptr;
}
