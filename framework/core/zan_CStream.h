// The base of the typed streams: a sink and a byte order.
#pragma once

#include "zan_CSink.h"

/// A sink (not owned; it must outlive the stream) and a swap flag fixed at construction: set, multi-byte
/// values travel most significant byte first (documents); clear, in the machine's little-endian order
/// (clipboard and undo data).
class zan_CStream {
public:
    zan_CStream(zan_CSink& iSink, bool iSwap) : mSink(&iSink), mSwap(iSwap) {}
    zan_CStream(const zan_CStream&) = delete;
    zan_CStream& operator=(const zan_CStream&) = delete;
    virtual ~zan_CStream() = default;

    /// The byte order that streams nested in this one take (the record levels). The typed operations
    /// never ask it: they use the stored flag. A subclass may answer otherwise for older formats.
    [[nodiscard]] virtual bool IsSwapping() const { return mSwap; }

    [[nodiscard]] zan_CSink& GetSink() const { return *mSink; }
    /// The stored swap flag that the typed operations follow.
    [[nodiscard]] bool GetSwapFlag() const { return mSwap; }

protected:
    zan_CSink* mSink;
    bool mSwap;
};
