// The handler of icon values: attribute values that hold a shared icon.
#include "zo_CIconPtrHandler.h"

#include "zo_CExtPtrHandlerRegistry.h"
#include "zo_CIconRegistry.h"

#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_UFourCC.h"

#include <memory>

zo_CIconPtrHandler::zo_CIconPtrHandler() : zan_CExtPtrHandler(zan_FourCC("IcnP")) {}

void* zo_CIconPtrHandler::NewObject() {
    return new zan_CIcon();
}

void zo_CIconPtrHandler::DeleteObject(void* iObject) {
    delete static_cast<zan_CIcon*>(iObject);
}

void* zo_CIconPtrHandler::CloneObject(const void* iObject) {
    return iObject ? new zan_CIcon(*static_cast<const zan_CIcon*>(iObject)) : new zan_CIcon();
}

int32_t zo_CIconPtrHandler::GetStreamedSize(const void*) {
    return 4;
}

void zo_CIconPtrHandler::WriteObject(zan_CWriteStream& iStream, const void* iObject) {
    zo_CIconRegistry::WriteIconRef(iStream, iObject ? *static_cast<const zan_CIcon*>(iObject) : zan_CIcon());
}

void* zo_CIconPtrHandler::ReadObject(zan_CReadStream& iStream) {
    // A failed lookup falls back to the default icon inside the registry; a short stream passes on, so
    // that the fields after the value are not read from the wrong place.
    const int32_t id = iStream.ReadInt32();
    return new zan_CIcon(zo_CIconRegistry::Instance().GetIcon(id, 0));
}

zan_CIcon* zo_MakeIconObject(const zan_CIcon& iIcon) {
    return new zan_CIcon(iIcon);
}

void zo_RegisterIconPtrHandler() {
    auto& registry = zo_CExtPtrHandlerRegistry::Instance();
    int32_t id = 0;
    if (!registry.FindIdOf(zan_FourCC("IcnP"), id))
        (void)registry.Register(std::make_unique<zo_CIconPtrHandler>());
}
