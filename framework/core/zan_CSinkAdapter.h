// A byte sink that forwards every operation to an inner sink.
#pragma once

#include "zan_CSink.h"

#include <cstdint>

/// Forwards every operation to an inner sink, which it does not own and which must outlive it. The base
/// of sinks that change what passes through.
class zan_CSinkAdapter : public zan_CSink {
public:
    explicit zan_CSinkAdapter(zan_CSink& iSink) : mSink(&iSink) {}

    [[nodiscard]] std::int32_t GetReadableCount() const override { return mSink->GetReadableCount(); }
    [[nodiscard]] std::int32_t GetWritableCount() const override { return mSink->GetWritableCount(); }
    [[nodiscard]] std::int32_t GetLength() const override { return mSink->GetLength(); }
    void SetLength(std::int32_t iLength) override { mSink->SetLength(iLength); }
    [[nodiscard]] std::int32_t GetPosition() const override { return mSink->GetPosition(); }
    void SetPosition(std::int32_t iPosition) override { mSink->SetPosition(iPosition); }
    void Flush() override { mSink->Flush(); }
    void Read(void* oBuffer, std::int32_t iByteCount) override { mSink->Read(oBuffer, iByteCount); }
    void Write(const void* iBuffer, std::int32_t iByteCount) override { mSink->Write(iBuffer, iByteCount); }
    void Skip(std::int32_t iByteCount) override { mSink->Skip(iByteCount); }

    [[nodiscard]] zan_CSink& GetInnerSink() const { return *mSink; }

protected:
    zan_CSink* mSink;
};
