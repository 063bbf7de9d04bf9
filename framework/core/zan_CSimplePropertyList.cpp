// zan_CSimplePropertyList: a property list kept as an ordered map that owns its properties.
#include "zan_CSimplePropertyList.h"

#include "zan_CReadStream.h"
#include "zan_CWriteStream.h"

#include <stdexcept>

// Keeps properties in a map that owns them and measures, writes and reads them as one level
// through the shared property archiver. Copying and reading both store through SetProperty, so
// replacing and deleting follow one rule. GetLevelSize and WriteLevel must leave out the same
// entries, or a level size measured first would not fit the bytes that follow.
zan_CSimplePropertyList::zan_CSimplePropertyList(const zan_CSimplePropertyList& iOther)
    : zan_CPropertyList() {
    CopyFrom(iOther);
}

zan_CSimplePropertyList& zan_CSimplePropertyList::operator=(const zan_CSimplePropertyList& iOther) {
    // Without this test a list assigned to itself would be cleared before it is copied.
    if (this != &iOther) {
        Clear();
        CopyFrom(iOther);
    }
    return *this;
}

zan_CSimplePropertyList::~zan_CSimplePropertyList() {
    Clear();
}

void zan_CSimplePropertyList::Clear() {
    mProperties.clear();
}

zan_CProperty* zan_CSimplePropertyList::FindProperty(std::uint32_t iKey) {
    const auto found = mProperties.find(iKey);
    // The list keeps ownership: the pointer dangles once the entry is replaced, removed or
    // cleared.
    return found == mProperties.end() ? nullptr : found->second.get();
}

void zan_CSimplePropertyList::CopyFrom(const zan_CSimplePropertyList& iOther) {
    // Merging a list into itself would only swap each property for its clone and leave pointers
    // from FindProperty dangling.
    if (this == &iOther) {
        return;
    }
    for (const auto& [key, property] : iOther.mProperties) {
        SetProperty(key, property->Clone());
    }
}

void zan_CSimplePropertyList::RemoveProperties(const zan_CSimplePropertyList& iOther) {
    for (const auto& entry : iOther.mProperties) {
        mProperties.erase(entry.first);
    }
}

void zan_CSimplePropertyList::SetProperty(std::uint32_t iKey, std::unique_ptr<zan_CProperty> iProperty) {
    if (iProperty == nullptr) {
        mProperties.erase(iKey);
    } else {
        mProperties.insert_or_assign(iKey, std::move(iProperty));
    }
}

// Only entries the archiver can write are written and counted, so that a list holding an unregistered
// kind still gives a record that reads back.
std::int32_t zan_CSimplePropertyList::GetLevelSize() const {
    const zan_CPropertyArchiver& archiver = zan_CPropertyArchiver::Get();
    // Starts with the 4 bytes of the entry count, and each entry adds 4 for its key: two
    // properties written in 20 and 30 bytes give 4 + 24 + 34 = 62. The 64-bit sum lets the limit
    // be tested before narrowing.
    std::int64_t size = 4;
    for (const auto& entry : mProperties) {
        const std::int32_t written = archiver.GetWrittenSize(*entry.second);
        if (written > 0) {
            size += 4 + std::int64_t{written};
        }
    }
    if (size > INT32_MAX) {
        throw std::length_error("zan_CSimplePropertyList: level longer than 2147483647 bytes");
    }
    return static_cast<std::int32_t>(size);
}

void zan_CSimplePropertyList::WriteLevel(zan_CWriteStream& ioStream) const {
    const zan_CPropertyArchiver& archiver = zan_CPropertyArchiver::Get();
    std::uint32_t count = 0;
    // The count stands before the entries, so a pass of its own has to find it first.
    for (const auto& entry : mProperties) {
        count += archiver.IsRegistered(entry.second->GetArchiveID()) ? 1 : 0;
    }
    ioStream.WriteUInt32(count);
    for (const auto& [key, property] : mProperties) {
        if (archiver.IsRegistered(property->GetArchiveID())) {
            ioStream.WriteUInt32(key);
            archiver.Write(ioStream, *property);
        }
    }
}

void zan_CSimplePropertyList::ReadLevel(zan_CReadStream& ioStream) {
    Clear();
    ioStream.CheckReadable(4);
    const std::int32_t count = ioStream.ReadInt32();
    if (count <= 0) {
        return;
    }
    // An entry takes at least its key, its class id and a record head.
    constexpr std::int64_t kSmallestEntry = 12;
    // Asks at once for the least that count entries can take, before anything is made: a count of
    // 1000 needs 12000 bytes. The product is 64-bit and cannot overflow.
    ioStream.CheckReadable(count * kSmallestEntry);
    const zan_CPropertyArchiver& archiver = zan_CPropertyArchiver::Get();
    for (std::int32_t i = 0; i < count; ++i) {
        ioStream.CheckReadable(8);
        const std::uint32_t key = ioStream.ReadUInt32();
        std::unique_ptr<zan_CProperty> property;
        archiver.Read(ioStream, nullptr, property);
        // A null property must not reach SetProperty, which would take it as a removal and drop an
        // earlier entry under the same key.
        if (property != nullptr) {
            SetProperty(key, std::move(property));
        }
    }
}
