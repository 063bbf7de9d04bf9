// cdc_CComponentContainer: a document's components by key, with where each was read from.
#include "cdc_CComponentContainer.h"

#include "cdc_CComponentArchiver.h"

#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_Prefetch.h"
#include "framework/core/zan_CStorageSpec.h"
#include "framework/core/zan_CWriteStream.h"
#include "framework/core/zan_XFormatError.h"

#include <algorithm>
#include <limits>
#include <cstddef>
#include <iterator>
#include <utility>

namespace {

/// The fewest bytes one stored component takes: key, class code, an empty record and the content byte.
constexpr std::int64_t kSmallestStoredComponent = 4 + 4 + 4 + 1;
/// How many components ahead writing asks the processor to fetch a component, and then its content.
constexpr std::size_t kPrefetchDistance = 16;
constexpr std::size_t kContentPrefetchDistance = 8;

/// The restores under way.
int sRestoring = 0;

} // namespace

cdc_CComponentContainer::~cdc_CComponentContainer() {
    mEntries.clear();
}

cdc_CComponentContainer::EntryList::const_iterator
cdc_CComponentContainer::PrivFind(std::uint32_t iKey) const {
    // Keys are distinct, at least 1 and ascending, so the key's entry lies within its first iKey places,
    // at place iKey - 1 when the keys run 1, 2, 3 as new components get them: look there first.
    const auto limit =
        mEntries.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(iKey, mEntries.size()));
    if (limit != mEntries.begin() && std::prev(limit)->mKey == iKey)
        return std::prev(limit);
    const auto found =
        std::lower_bound(mEntries.begin(), limit, iKey,
                         [](const SEntry& iEntry, std::uint32_t iValue) { return iEntry.mKey < iValue; });
    return found != limit && found->mKey == iKey ? found : mEntries.end();
}

cdc_CComponentContainer::EntryList::iterator cdc_CComponentContainer::PrivFind(std::uint32_t iKey) {
    const auto found = std::as_const(*this).PrivFind(iKey);
    return mEntries.begin() + (found - mEntries.cbegin());
}

std::uint32_t cdc_CComponentContainer::NewKey() {
    if (mLastKey == std::numeric_limits<std::uint32_t>::max())
        return 0;
    return ++mLastKey;
}

std::uint32_t cdc_CComponentContainer::AddComponent(std::unique_ptr<zan_CComponent>&& ioComponent) {
    if (!ioComponent)
        return 0;
    const std::uint32_t key = NewKey();
    if (key == 0 || !AddComponentWithKey(ioComponent, key, 0))
        return 0;
    SetModified();
    return key;
}

bool cdc_CComponentContainer::AddComponentWithKey(std::unique_ptr<zan_CComponent>& ioComponent,
                                                  std::uint32_t iKey, std::uint32_t iPosition) {
    if (!ioComponent || iKey == 0)
        return false;
    zan_CComponent& component = *ioComponent;
    if (mEntries.empty() || mEntries.back().mKey < iKey) {
        // Keys read from a file and new keys ascend: the entry goes last.
        mEntries.push_back(SEntry{iKey, iPosition, nullptr});
        mEntries.back().mComponent = std::move(ioComponent);
    } else {
        auto entry =
            std::lower_bound(mEntries.begin(), mEntries.end(), iKey,
                             [](const SEntry& iEntry, std::uint32_t iValue) { return iEntry.mKey < iValue; });
        if (entry->mKey != iKey)
            entry = mEntries.insert(entry, SEntry{iKey, iPosition, nullptr});
        else if (entry->mComponent)
            return false;
        entry->mComponent = std::move(ioComponent);
    }
    ++mComponentCount;
    mLastKey = std::max(mLastKey, iKey);
    component.SetKey(this, iKey);
    return true;
}

std::unique_ptr<zan_CComponent> cdc_CComponentContainer::RemoveComponent(zan_CComponent& ioComponent) {
    const auto found = PrivFind(ioComponent.GetKey());
    if (found == mEntries.end() || found->mComponent.get() != &ioComponent)
        return nullptr;
    auto component = std::move(found->mComponent);
    --mComponentCount;
    SetModified();
    return component;
}

void cdc_CComponentContainer::RemoveAllComponents() {
    for (std::size_t i = 0; i < mEntries.size(); ++i) {
        if (mEntries[i].mComponent) {
            auto component = RemoveComponent(*mEntries[i].mComponent);
            component.reset();
        }
    }
    mEntries.clear();
    mComponentCount = 0;
    SetModified();
}

void cdc_CComponentContainer::ComponentDeleting(const zan_CComponentReference& iReference) {
    for (std::size_t i = 0; i < mEntries.size(); ++i) {
        if (zan_CComponent* component = mEntries[i].mComponent.get())
            component->ComponentRemoved(iReference);
    }
}

zan_CComponent* cdc_CComponentContainer::PrivGetComponent(std::uint32_t iKey) const {
    if (iKey == 0)
        return nullptr;
    const auto found = PrivFind(iKey);
    return found == mEntries.end() ? nullptr : found->mComponent.get();
}

std::int32_t cdc_CComponentContainer::GetComponentCount() const {
    return mComponentCount;
}

std::int32_t cdc_CComponentContainer::CountOfClass(std::uint32_t iCode) const {
    return static_cast<std::int32_t>(std::count_if(mEntries.begin(), mEntries.end(), [iCode](const auto& e) {
        return e.mComponent != nullptr && e.mComponent->GetArchiveID() == iCode;
    }));
}

zan_CComponent* cdc_CComponentContainer::FirstComponent() const {
    for (const SEntry& entry : mEntries) {
        if (entry.mComponent)
            return entry.mComponent.get();
    }
    return nullptr;
}

zan_CComponent* cdc_CComponentContainer::NextComponent(const zan_CComponent& iComponent) const {
    auto it =
        std::upper_bound(mEntries.begin(), mEntries.end(), iComponent.GetKey(),
                         [](std::uint32_t iValue, const SEntry& iEntry) { return iValue < iEntry.mKey; });
    for (; it != mEntries.end(); ++it) {
        if (it->mComponent)
            return it->mComponent.get();
    }
    return nullptr;
}

bool cdc_CComponentContainer::HasKeptPosition(const zan_CComponent& iComponent) const {
    const auto found = PrivFind(iComponent.GetKey());
    return found != mEntries.end() && found->mComponent != nullptr && found->mPosition != 0;
}

std::uint32_t cdc_CComponentContainer::GetKeptPosition(std::uint32_t iKey) const {
    const auto found = PrivFind(iKey);
    return found == mEntries.end() ? 0 : found->mPosition;
}

std::int32_t cdc_CComponentContainer::RestoreComponents(zan_CReadStream& ioStream,
                                                        const zan_CStorageSpec& iSpec) {
    ioStream.CheckReadable(8);
    const std::uint32_t storedLastKey = ioStream.ReadUInt32();
    const std::int32_t count = ioStream.ReadInt32();
    mLastKey = std::max(mLastKey, storedLastKey);
    try {
        if (count > 0) {
            ioStream.CheckReadable(count * kSmallestStoredComponent);
            // Bounded by the bytes just checked: the entries grow once, not by doubling.
            mEntries.reserve(mEntries.size() + static_cast<std::size_t>(count));
        }
        const cdc_CComponentArchiver& archiver = cdc_CComponentArchiver::Get();
        cdc_CComponentArchiver::SCreatorMemo creators;
        // Each component read in the loop itself: a document holds thousands.
        for (std::int32_t i = 0; i < count; ++i) {
            ioStream.CheckReadable(4);
            const std::uint32_t key = ioStream.ReadUInt32();
            // Stored keys ascend, so a key above the last entry's is new without a search.
            const bool beyondEntries = mEntries.empty() || mEntries.back().mKey < key;
            if (key == 0 || key > storedLastKey || (!beyondEntries && HasComponent(key)))
                throw zan_XFormatError();
            const auto position = static_cast<std::uint32_t>(ioStream.GetSink().GetPosition());
            std::unique_ptr<zan_CComponent> component;
            archiver.Read(ioStream, iSpec, component, creators);
            if (component && !AddComponentWithKey(component, key, position))
                throw zan_XFormatError();
        }
    } catch (...) {
        PostRestore(iSpec);
        throw;
    }
    PostRestore(iSpec);
    if (GetComponentCount() < count)
        throw zan_XFormatError(kShortError);
    return GetComponentCount();
}

void cdc_CComponentContainer::PrivPrefetchAhead(std::size_t iIndex) const {
    // Components and their contents lie anywhere in memory: asking for the ones a few places on hides
    // the wait for them. A content is asked for once its component, asked for before, is there.
    if (iIndex + kPrefetchDistance < mEntries.size()) {
        if (const zan_CComponent* ahead = mEntries[iIndex + kPrefetchDistance].mComponent.get())
            zan_PrefetchBytes(ahead, sizeof(zan_CComponent));
    }
    if (iIndex + kContentPrefetchDistance < mEntries.size()) {
        const zan_CComponent* ahead = mEntries[iIndex + kContentPrefetchDistance].mComponent.get();
        if (const zan_CContent* content = ahead != nullptr ? ahead->GetContent() : nullptr)
            zan_PrefetchBytes(content, sizeof(zan_CContent));
    }
}

bool cdc_CComponentContainer::IsRestoring() noexcept {
    return sRestoring > 0;
}

cdc_CComponentContainer::CRestoreScope::CRestoreScope() noexcept {
    ++sRestoring;
}

cdc_CComponentContainer::CRestoreScope::~CRestoreScope() {
    --sRestoring;
}

void cdc_CComponentContainer::PostRestore(const zan_CStorageSpec& iSpec) {
    const CRestoreScope restoring;
    for (std::size_t i = 0; i < mEntries.size(); ++i) {
        // A document read has left most components and contents out of the cache, as when writing.
        PrivPrefetchAhead(i);
        if (zan_CComponent* component = mEntries[i].mComponent.get())
            component->PostRestore(iSpec);
    }
}

void cdc_CComponentContainer::WriteComponents(zan_CWriteStream& ioStream,
                                              const zan_CStorageSpec& iSpec) const {
    ioStream.WriteValues(mLastKey, GetComponentCount());
    mWrittenPositions.clear();
    for (std::size_t i = 0; i < mEntries.size(); ++i) {
        PrivPrefetchAhead(i);
        const SEntry& entry = mEntries[i];
        if (!entry.mComponent)
            continue;
        // The kept position is the class code's, just after the key.
        const auto position = static_cast<std::uint32_t>(ioStream.GetSink().GetPosition() + 4);
        ioStream.WriteValues(entry.mKey, entry.mComponent->GetStoredClassCode());
        mWrittenPositions.emplace_back(entry.mKey, position);
        entry.mComponent->WriteTo(ioStream, iSpec);
    }
}

void cdc_CComponentContainer::KeepWrittenPositions() {
    for (const auto& [key, position] : mWrittenPositions) {
        if (const auto found = PrivFind(key); found != mEntries.end())
            found->mPosition = position;
    }
    mWrittenPositions.clear();
}

std::int64_t cdc_CComponentContainer::GetComponentsSize(const zan_CStorageSpec& iSpec) const {
    std::int64_t size = 8;
    for (const SEntry& entry : mEntries) {
        if (entry.mComponent)
            size += 8 + entry.mComponent->GetStorageSize(iSpec);
    }
    return size;
}

void cdc_CComponentContainer::RevertComponent(zan_CReadStream& ioStream, const zan_CStorageSpec& iSpec,
                                              zan_CComponent& ioComponent) {
    const auto found = PrivFind(ioComponent.GetKey());
    if (found == mEntries.end())
        return;
    ioStream.GetSink().SetPosition(static_cast<std::int32_t>(found->mPosition));
    ioStream.CheckReadable(4);
    (void)ioStream.ReadUInt32();
    ioComponent.Revert(ioStream, iSpec);
    SetModified();
}
