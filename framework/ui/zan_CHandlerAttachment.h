// zan_CHandlerAttachment: attaches a handler for a scope and takes it back unless committed.
#pragma once

#include <memory>

class zan_MEventHandler;

/// Attaches the handler on construction (the handler is destroyed when attaching throws). Until
/// `Commit`, its end detaches and destroys the handler again; once committed its end does nothing.
class zan_CHandlerAttachment {
public:
    zan_CHandlerAttachment(zan_MEventHandler& iOwner, std::unique_ptr<zan_MEventHandler> iHandler);
    ~zan_CHandlerAttachment();
    zan_CHandlerAttachment(const zan_CHandlerAttachment&) = delete;
    zan_CHandlerAttachment& operator=(const zan_CHandlerAttachment&) = delete;

    void Commit() noexcept { mHandler = nullptr; }

private:
    zan_MEventHandler* mOwner;
    zan_MEventHandler* mHandler;
};
