// zo_CAttributeFormat: the interchange codec of a list of attributes (`DCar`).
#include "zo_CAttributeFormat.h"

#include "app/data/attributes/zo_CAttribute.h"
#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CSink.h"
#include "framework/core/zan_CWriteStream.h"
#include "framework/core/zan_XFormatError.h"

namespace {

/// The fewest bytes one entry takes: a reference record of 18 bytes and a name record of 11 (10 bytes of
/// framing and the length byte of an empty name).
constexpr std::int64_t kMinimumEntryBytes = 18 + 11;

} // namespace

zo_CAttributeFormat::~zo_CAttributeFormat() = default;

void zo_CAttributeFormat::AddEntry(const zan_CComponentReference& iCollection,
                                   const zo_CAttributeReference& iAttribute) {
    mEntries.push_back(SEntry{iCollection, iAttribute});
}

// The index is checked by at() before either output is written: one at or past the count throws
// std::out_of_range, and a negative one turns into a huge size_t and fails the same way.
void zo_CAttributeFormat::GetEntry(std::int32_t iIndex, zan_CComponentReference& oCollection,
                                   zo_CAttributeReference& oAttribute) const {
    const SEntry& entry = mEntries.at(static_cast<std::size_t>(iIndex));
    oCollection = entry.collection;
    oAttribute = entry.attribute;
}

void zo_CAttributeFormat::ReadFrom(zan_CReadStream& ioStream) {
    ReadOutsideData([&] {
        const std::int32_t count = ioStream.ReadInt32();
        if (count <= 0)
            return;
        // The product is worked out in 64 bits, so a large count does not overflow it. Three
        // entries, for instance, need at least 87 bytes.
        if (!ioStream.GetSink().HasReadable(count * kMinimumEntryBytes))
            throw zan_XFormatError("zo_CAttributeFormat: more entries than bytes");
        // Entries go into a local list first and are appended only when the last one has been
        // read, so an exception halfway leaves mEntries as it was.
        std::vector<SEntry> read(static_cast<std::size_t>(count));
        for (SEntry& entry : read) {
            entry.collection.Read(ioStream);
            entry.attribute.Read(ioStream);
        }
        mEntries.insert(mEntries.end(), read.begin(), read.end());
    });
}

void zo_CAttributeFormat::WriteTo(zan_CWriteStream& ioStream) const {
    ioStream.WriteInt32(GetCount());
    for (const SEntry& entry : mEntries) {
        entry.collection.Write(ioStream);
        entry.attribute.Write(ioStream);
    }
}

void zo_CAttributeFormat::GetText(zan_CWriteStream& ioStream) const {
    bool first = true;
    for (const SEntry& entry : mEntries) {
        // The comma goes before each entry but the first: names A and B give "A,B", and an empty
        // list writes nothing.
        if (!first)
            ioStream.WriteChar(',');
        first = false;
        const zo_CAttribute* attribute = entry.attribute.GetAttribute();
        // A resolved reference gives the attribute's current name; an unresolved one, such as
        // ReadFrom leaves, falls back on the name it carries.
        const zan_CString& name = attribute != nullptr ? attribute->Name() : entry.attribute.Name();
        ioStream.WriteBytes(name.CStr(), name.GetLength());
    }
}
