// The common base of every attribute: owner, name, flag word and number-format properties.
#include "zo_CAttribute.h"

#include "app/data/zo_MFormula.h"
#include "app/data/zo_MNamespace.h"

#include "framework/core/zan_UFourCC.h"
#include "framework/core/zan_UTextUtilities.h"

// Holds what the attribute kinds share: an owner link, a name, a flag word and a property list
// made only on request. Changes of the flags move one stamp common to all attributes, by which a
// walk can tell whether what it found still stands. GetLevelSize, WriteLevel and ReadLevel follow
// one layout (name, four bytes of flags, properties) and have to change together.
std::atomic<uint64_t> zo_CAttribute::sStructureStamp{1};

zo_CAttribute::zo_CAttribute(zo_MAttributeOwner* iOwner, int32_t iFlags) : mOwner(iOwner), mFlags(iFlags) {}

zo_CAttribute::zo_CAttribute(const zo_CAttribute& iOther)
    : zan_LArchivable<zo_CAttribute>(iOther), mOwner(nullptr), mName(iOther.mName), mFlags(iOther.mFlags),
      mProperties(iOther.mProperties ? std::make_unique<zan_CSimplePropertyList>(*iOther.mProperties)
                                     : nullptr) {}

zo_CAttribute::~zo_CAttribute() = default;

zan_CSimplePropertyList* zo_CAttribute::GetProperties() {
    if (!mProperties)
        mProperties = std::make_unique<zan_CSimplePropertyList>();
    return mProperties.get();
}

// Hands out one shared empty list instead of making one, so measuring or writing an attribute
// without properties allocates no list for it.
const zan_CSimplePropertyList* zo_CAttribute::GetProperties() const {
    static const zan_CSimplePropertyList sNone;
    return mProperties ? mProperties.get() : &sNone;
}

bool zo_CAttribute::NameEquals(const zan_CString& iName) const {
    return zan_EqualNoCase(mName, iName);
}

bool zo_CAttribute::NameEquals(const zo_CAttribute& iOther) const {
    return zan_EqualNoCase(mName, iOther.mName);
}

void zo_CAttribute::SetFormula(std::unique_ptr<zo_MFormula> /*iFormula*/) {}

void zo_CAttribute::AdoptNamespace(std::unique_ptr<zo_MNamespace> /*iNamespace*/) {}

void zo_CAttribute::CopyFrom(const zo_CAttribute& iOther) {
    // Compared before the assignment below makes the two equal; a new name alone leaves the stamp
    // where it is.
    if (mFlags != iOther.mFlags)
        NoteStructureChange();
    mName = iOther.mName;
    mFlags = iOther.mFlags;
}

int32_t zo_CAttribute::GetLevelSize() const {
    return mName.GetStreamedSize() + 4 + GetProperties()->GetStreamedSize();
}

void zo_CAttribute::WriteLevel(zan_CWriteStream& iStream) const {
    mName.WriteTo(iStream);
    iStream.WriteUInt32(static_cast<uint32_t>(mFlags));
    GetProperties()->Write(iStream);
}

void zo_CAttribute::ReadLevel(zan_CReadStream& iStream) {
    NoteStructureChange();
    mName.Clear();
    mFlags = 0;
    mProperties.reset();
    mName.ReadFrom(iStream);
    mFlags = static_cast<int32_t>(iStream.ReadUInt32());
    // Read into a local list, so an empty one leaves mProperties null and a throwing read leaves
    // no half-filled list behind.
    auto properties = std::make_unique<zan_CSimplePropertyList>();
    properties->Read(iStream);
    if (properties->GetCount() > 0)
        mProperties = std::move(properties);
}

void zo_CAttributeImp::CopyFrom(const zo_CAttribute& iOther) {
    zo_CAttribute::CopyFrom(iOther);
    // A source without a formula leaves this attribute's formula as it was; otherwise a clone is
    // handed over, so the two do not share one.
    if (iOther.HasFormula() && iOther.GetFormula())
        SetFormula(iOther.GetFormula()->Clone());
}
