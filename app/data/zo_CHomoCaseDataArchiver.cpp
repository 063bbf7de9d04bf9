// The registry of value-storage kinds: four-character tag to creator.
#include "zo_CHomoCaseDataArchiver.h"

#include "zo_CHomoCaseData.h"

#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CWriteStream.h"

// Maps tags to creators in one shared registry and streams storage as a tag followed by the
// record. Creators have to be registered before reading or writing, since both depend on the map.
// When reading, the tag picks the creator and the new object then reads its own record.
zo_CHomoCaseDataArchiver& zo_CHomoCaseDataArchiver::Instance()
{
    static zo_CHomoCaseDataArchiver sArchiver;
    return sArchiver;
}

void zo_CHomoCaseDataArchiver::Register(uint32_t iTag, Creator iCreator)
{
    mCreators.try_emplace(iTag, std::move(iCreator));
}

std::vector<uint32_t> zo_CHomoCaseDataArchiver::GetTags() const
{
    std::vector<uint32_t> tags;
    // The map is ordered, so the tags come out in ascending numeric order.
    for (const auto& entry : mCreators)
        tags.push_back(entry.first);
    return tags;
}

std::unique_ptr<zo_CHomoCaseData> zo_CHomoCaseDataArchiver::Create(uint32_t iTag) const
{
    auto it = mCreators.find(iTag);
    if (it == mCreators.end())
        it = mCreators.find(0xFFFFFFFF);
    return it == mCreators.end() ? nullptr : it->second();
}

void zo_CHomoCaseDataArchiver::WriteCaseData(zan_CWriteStream& iStream, const zo_CHomoCaseData& iData) const
{
    // An unregistered kind leaves no tag in the stream either; GetWrittenSize makes the same test
    // and gives 0.
    if (!IsRegistered(iData.GetArchiveID()))
        return;
    iStream.WriteUInt32(iData.GetArchiveID());
    iData.Write(iStream);
}

int32_t zo_CHomoCaseDataArchiver::GetWrittenSize(const zo_CHomoCaseData& iData) const
{
    // The 4 is the tag's own size: a 20-byte record counts as 24.
    return IsRegistered(iData.GetArchiveID()) ? 4 + iData.GetStreamedSize() : 0;
}

void zo_CHomoCaseDataArchiver::ReadCaseData(zan_CReadStream& iStream, std::unique_ptr<zo_CHomoCaseData>& oData) const
{
    const uint32_t tag = iStream.ReadUInt32();
    oData = Create(tag);
    if (oData) {
        oData->Read(iStream);
    } else {
        zan_MStreamable skipper;
        skipper.Read(iStream);
    }
}
