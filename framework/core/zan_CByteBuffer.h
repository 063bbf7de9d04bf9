// zan_CByteBuffer: a byte copy of one streamable object's streamed record.
#pragma once

#include <cstdint>
#include <memory>

class zan_MStreamable;

/// Holds an object's record as its streamed writing produces it, without byte swapping (so in the
/// machine's own order; never stored in a document), so that the object's state can be set aside and put
/// back later. Streamed-object commands undo and redo by exchanging states with it.
class zan_CByteBuffer {
public:
    /// An empty buffer.
    zan_CByteBuffer() = default;
    /// Captures the object's present state.
    explicit zan_CByteBuffer(const zan_MStreamable& iObject);
    zan_CByteBuffer(const zan_CByteBuffer&) = delete;
    zan_CByteBuffer& operator=(const zan_CByteBuffer&) = delete;
    zan_CByteBuffer(zan_CByteBuffer&& ioOther) noexcept;
    zan_CByteBuffer& operator=(zan_CByteBuffer&& ioOther) noexcept;
    ~zan_CByteBuffer();

    /// Replaces the held bytes by the object's present record; a streamed size of 0 or less leaves the
    /// buffer empty. On failure the buffer keeps what it held.
    void Capture(const zan_MStreamable& iObject);
    /// Makes the object read itself back from the held bytes (an empty stream when the buffer is empty).
    void Restore(zan_MStreamable& iObject) const;
    /// Exchanges states: the object reads back the state held so far, and the buffer holds the object's
    /// state from just before. A second exchange puts the first state back. When the object cannot be
    /// captured nothing changes; when reading back fails the buffer keeps what it held.
    void Assign(zan_MStreamable& iObject);
    /// The same exchange as Assign.
    void Exchange(zan_MStreamable& iObject) { Assign(iObject); }

    [[nodiscard]] bool IsEmpty() const { return mSize == 0; }
    [[nodiscard]] int32_t GetSize() const { return mSize; }
    [[nodiscard]] const uint8_t* GetData() const { return mData.get(); }

private:
    std::unique_ptr<uint8_t[]> mData;
    int32_t mSize = 0;
};
