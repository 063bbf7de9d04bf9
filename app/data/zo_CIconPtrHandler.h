// The handler of icon values: attribute values that hold a shared icon.
#pragma once

#include "zan_CExtPtrHandler.h"

#include "framework/graphics/zan_CIcon.h"

/** Objects are heap icon handles; an icon streams as its i32 id and reads back through the icon registry. */
class zo_CIconPtrHandler : public zan_CExtPtrHandler {
public:
    zo_CIconPtrHandler();

    [[nodiscard]] void* NewObject() override;
    void DeleteObject(void* iObject) override;
    [[nodiscard]] void* CloneObject(const void* iObject) override;
    [[nodiscard]] int32_t GetStreamedSize(const void* iObject) override;
    void WriteObject(zan_CWriteStream& iStream, const void* iObject) override;
    /** An id that names no icon gives the default icon; a stream that ends early is an error. */
    [[nodiscard]] void* ReadObject(zan_CReadStream& iStream) override;
};

/** A new heap icon handle sharing the icon: the object of a new icon value. */
[[nodiscard]] zan_CIcon* zo_MakeIconObject(const zan_CIcon& iIcon);
/** Registers the icon handler once. */
void zo_RegisterIconPtrHandler();
