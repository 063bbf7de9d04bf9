// The handler of icon values: attribute values that hold a shared icon.
#include "zo_CIconPtrHandler.h"

#include "zo_CExtPtrHandlerRegistry.h"
#include "zo_CIconRegistry.h"

#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_UFourCC.h"

#include <memory>
#include <type_traits>
#include <unordered_map>

namespace {

/// One icon's object: the icon handed to readers, and how many values refer to it. The icon comes
/// first so that the object's address is the icon's.
struct SSharedIcon {
    zan_CIcon icon;
    int32_t references = 0;
};
static_assert(std::is_standard_layout_v<SSharedIcon>);

/// The live objects by icon representation, and the empty icon's. Never destroyed: values held by
/// statics may be freed after every other static has gone.
struct SSharedIcons {
    std::unordered_map<const zan_CIcon::CIconRep*, SSharedIcon*> byRep;
    SSharedIcon* empty = nullptr;
};

SSharedIcons& Shared() {
    static auto* sShared = new SSharedIcons();
    return *sShared;
}

SSharedIcon* FromObject(const void* iObject) {
    return reinterpret_cast<SSharedIcon*>(static_cast<zan_CIcon*>(const_cast<void*>(iObject)));
}

void* Reference(SSharedIcon* ioShared) {
    ++ioShared->references;
    return &ioShared->icon;
}

void* ShareEmpty() {
    SSharedIcons& shared = Shared();
    if (!shared.empty) {
        auto made = std::make_unique<SSharedIcon>();
        shared.byRep.emplace(made->icon.GetRep(), made.get());
        shared.empty = made.release();
    }
    return Reference(shared.empty);
}

void* Share(const zan_CIcon& iIcon) {
    SSharedIcons& shared = Shared();
    const auto found = shared.byRep.find(iIcon.GetRep());
    if (found != shared.byRep.end())
        return Reference(found->second);
    auto made = std::make_unique<SSharedIcon>(SSharedIcon{iIcon, 0});
    shared.byRep.emplace(iIcon.GetRep(), made.get());
    return Reference(made.release());
}

void Release(void* iObject) {
    if (!iObject)
        return;
    SSharedIcon* object = FromObject(iObject);
    if (--object->references > 0)
        return;
    SSharedIcons& shared = Shared();
    shared.byRep.erase(object->icon.GetRep());
    if (shared.empty == object)
        shared.empty = nullptr;
    delete object;
}

} // namespace

zo_CIconPtrHandler::zo_CIconPtrHandler() : zan_CExtPtrHandler(zan_FourCC("IcnP")) {}

void* zo_CIconPtrHandler::NewObject() {
    return ShareEmpty();
}

void zo_CIconPtrHandler::DeleteObject(void* iObject) {
    Release(iObject);
}

void* zo_CIconPtrHandler::CloneObject(const void* iObject) {
    return iObject ? Reference(FromObject(iObject)) : ShareEmpty();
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
    return Share(zo_CIconRegistry::Instance().GetIcon(id, 0));
}

int32_t zo_CIconPtrHandler::GetSharedObjectCount() {
    return static_cast<int32_t>(Shared().byRep.size());
}

zo_CAttributeValue zo_MakeIconValue(const zan_CIcon& iIcon) {
    void* object = Share(iIcon);
    zo_CAttributeValue value;
    try {
        value.SetExternal(zo_SExternalObject{zan_FourCC("IcnP"), object});
    } catch (...) {
        Release(object);
        throw;
    }
    return value;
}

void zo_RegisterIconPtrHandler() {
    auto& registry = zo_CExtPtrHandlerRegistry::Instance();
    int32_t id = 0;
    if (!registry.FindIdOf(zan_FourCC("IcnP"), id))
        (void)registry.Register(std::make_unique<zo_CIconPtrHandler>());
}
