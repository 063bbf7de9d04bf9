// The handler of icon values: attribute values that hold a shared icon.
#pragma once

#include "zan_CExtPtrHandler.h"
#include "app/data/attributes/zo_CAttributeValue.h"

#include "framework/graphics/zan_CIcon.h"

/**
 * An object is a const icon handle shared by every value of the same icon: creating a value of an icon
 * looks its object up by representation, a clone is one more reference to the same object and a delete
 * one less; the last delete frees it. An icon streams as its i32 id and reads back through the icon
 * registry. Objects are read only: their icon never changes while values refer to it.
 */
class zo_CIconPtrHandler : public zan_CExtPtrHandler {
public:
    zo_CIconPtrHandler();

    /** The shared empty icon. */
    [[nodiscard]] void* NewObject() override;
    void DeleteObject(void* iObject) override;
    /** The same object, one more reference; a null object gives the shared empty icon. */
    [[nodiscard]] void* CloneObject(const void* iObject) override;
    [[nodiscard]] int32_t GetStreamedSize(const void* iObject) override;
    void WriteObject(zan_CWriteStream& iStream, const void* iObject) override;
    /** An id that names no icon gives the default icon; a stream that ends early is an error. */
    [[nodiscard]] void* ReadObject(zan_CReadStream& iStream) override;

    /** How many distinct icon objects are alive (the shared empty icon included once made). */
    [[nodiscard]] static int32_t GetSharedObjectCount();
};

/** An icon value holding the icon's shared object. */
[[nodiscard]] zo_CAttributeValue zo_MakeIconValue(const zan_CIcon& iIcon);
/** Registers the icon handler once. */
void zo_RegisterIconPtrHandler();
