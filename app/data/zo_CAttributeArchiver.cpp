// The registry of attribute kinds: four-character kind tag to creator.
#include "zo_CAttributeArchiver.h"

#include "zo_CAttribute.h"

#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CWriteStream.h"

// Streams attributes as a tag followed by the attribute's own record, using one shared map from
// tag to creator that is built on the first call. Kinds have to be registered before they are read
// or written, since both directions look the tag up there.
zo_CAttributeArchiver& zo_CAttributeArchiver::Instance()
{
    static zo_CAttributeArchiver sArchiver;
    return sArchiver;
}

void zo_CAttributeArchiver::Register(uint32_t iTag, Creator iCreator) { mCreators.try_emplace(iTag, std::move(iCreator)); }

// The tags come in ascending order, the order of the map's keys.
std::vector<uint32_t> zo_CAttributeArchiver::GetTags() const
{
    std::vector<uint32_t> tags;
    for (const auto& entry : mCreators)
        tags.push_back(entry.first);
    return tags;
}

std::unique_ptr<zo_CAttribute> zo_CAttributeArchiver::Create(uint32_t iTag, zo_CAttributeList* iList) const
{
    auto it = mCreators.find(iTag);
    if (it == mCreators.end())
        it = mCreators.find(0xFFFFFFFF);
    if (it == mCreators.end())
        return nullptr;
    return it->second(iList);
}

void zo_CAttributeArchiver::ReadAttribute(zan_CReadStream& iStream, zo_CAttributeList* iList,
                                          std::unique_ptr<zo_CAttribute>& oAttribute)
{
    const uint32_t tag = iStream.ReadUInt32();
    oAttribute = Create(tag, iList);
    if (oAttribute) {
        oAttribute->Read(iStream);
    } else {
        // Consumes the record without keeping it, so that the stream stands behind it for the next
        // read.
        zan_MStreamable skipper;
        skipper.Read(iStream);
    }
}

void zo_CAttributeArchiver::WriteAttribute(zan_CWriteStream& iStream, const zo_CAttribute& iAttribute) const
{
    if (!IsRegistered(iAttribute.GetArchiveID()))
        return;
    iStream.WriteUInt32(iAttribute.GetArchiveID());
    iAttribute.Write(iStream);
}

// Has to agree with WriteAttribute: four bytes of tag plus the record, or 0 where that writes
// nothing.
int32_t zo_CAttributeArchiver::GetWrittenSize(const zo_CAttribute& iAttribute) const
{
    return IsRegistered(iAttribute.GetArchiveID()) ? 4 + iAttribute.GetStreamedSize() : 0;
}
