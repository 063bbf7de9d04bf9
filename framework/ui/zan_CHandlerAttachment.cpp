// zan_CHandlerAttachment: attaches a handler for a scope and takes it back unless committed.
#include "zan_CHandlerAttachment.h"

#include "zan_MEventHandler.h"

zan_CHandlerAttachment::zan_CHandlerAttachment(zan_MEventHandler& iOwner,
                                               std::unique_ptr<zan_MEventHandler> iHandler)
    : mOwner(&iOwner), mHandler(iHandler.get()) {
    iOwner.AttachHandler(iHandler.get());
    iHandler.release();
}

zan_CHandlerAttachment::~zan_CHandlerAttachment() {
    if (mHandler != nullptr && mOwner->DetachHandler(mHandler)) {
        delete mHandler;
    }
}
