// Handler of one kind of external object held by attribute values.
#pragma once

#include <cstdint>

class zan_CReadStream;
class zan_CWriteStream;

/** Creates, copies, deletes and streams the external objects of one kind (an icon, say). */
class zan_CExtPtrHandler {
public:
    explicit zan_CExtPtrHandler(uint32_t iCode) : mCode(iCode) {}
    virtual ~zan_CExtPtrHandler() = default;
    zan_CExtPtrHandler(const zan_CExtPtrHandler&) = delete;
    zan_CExtPtrHandler& operator=(const zan_CExtPtrHandler&) = delete;

    [[nodiscard]] virtual void* NewObject() = 0;
    virtual void DeleteObject(void* iObject) = 0;
    [[nodiscard]] virtual void* CloneObject(const void* iObject) = 0;
    [[nodiscard]] virtual int32_t GetStreamedSize(const void* iObject) = 0;
    virtual void WriteObject(zan_CWriteStream& iStream, const void* iObject) = 0;
    /** Reads and returns a new object; what it throws passes to the caller. */
    [[nodiscard]] virtual void* ReadObject(zan_CReadStream& iStream) = 0;

    [[nodiscard]] uint32_t GetCode() const { return mCode; }

private:
    uint32_t mCode;
};
