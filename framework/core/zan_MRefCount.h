// zan_MRefCount: the reference-count base of every shared representation.
#pragma once

#include <cstdint>

/// Mix-in for representations shared by several holders (regions, icons, counted pointers). A holder
/// takes a reference with AddRef and lets go with Release; the last release destroys the object through
/// its virtual destructor. The count starts at 0 and is not atomic: everything runs on one thread.
class zan_MRefCount {
public:
    zan_MRefCount() = default;
    zan_MRefCount(const zan_MRefCount&) : zan_MRefCount() {}
    zan_MRefCount& operator=(const zan_MRefCount&) { return *this; }
    virtual ~zan_MRefCount();

    [[nodiscard]] std::int32_t GetRefCount() const noexcept { return mRefCount; }
    [[nodiscard]] bool IsShareable() const noexcept { return mShareable; }
    void SetShareable(bool iShareable) noexcept { mShareable = iShareable; }

    void IncrementRefCount() noexcept { ++mRefCount; }
    /// Decrements the count and returns the new value; the caller destroys the object at 0.
    std::int32_t DecrementRefCount() noexcept { return --mRefCount; }

    /// Takes a reference on the held object; a null holder does nothing.
    static void AddRef(zan_MRefCount* iObject) noexcept {
        if (iObject != nullptr) {
            iObject->IncrementRefCount();
        }
    }

    /// Lets go of the held object: decrements its count, destroys it at 0 and nulls the holder. A null
    /// holder does nothing.
    template <class T> static void Release(T*& ioHolder) noexcept {
        if (ioHolder != nullptr) {
            zan_MRefCount* object = ioHolder;
            ioHolder = nullptr;
            if (object->DecrementRefCount() <= 0) {
                delete object;
            }
        }
    }

private:
    std::int32_t mRefCount = 0;
    bool mShareable = true;
};
