// cdc_CComponentContainer: a document's components by key, with where each was read from.
#pragma once

#include "cdc_CComponentArchiver.h"

#include "framework/core/zan_CComponent.h"
#include "framework/core/zan_MComponentOwner.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

class zan_CReadStream;
class zan_CStorageSpec;
class zan_CWriteStream;

/// The components of one document, by 32-bit key in ascending order, each with the file position of its
/// stored form (0 when it did not come from a file). Keys are never given twice: the last key only grows,
/// and an entry outlives the removal of its component so that the component can come back under its key
/// and keep its position. The container owns the components it holds.
class cdc_CComponentContainer : public zan_MComponentOwner {
public:
    static constexpr const char* kShortError = "cdc_CComponentContainer::RestoreComponents";

    explicit cdc_CComponentContainer(std::uint32_t iDocumentKey) : zan_MComponentOwner(iDocumentKey) {}
    /// Removes and deletes every component.
    ~cdc_CComponentContainer() override;

    /// The last key plus 1, which becomes the last key; 0, changing nothing, when the last key is the
    /// largest there is (a document read with that last key has no key left to give).
    [[nodiscard]] std::uint32_t NewKey();
    [[nodiscard]] std::uint32_t GetLastKey() const noexcept { return mLastKey; }

    /// Adds the component under a new key and marks the document modified; returns the key. With no key
    /// left, answers 0 and the component stays with the caller.
    std::uint32_t AddComponent(std::unique_ptr<zan_CComponent>&& ioComponent);
    /// Adds the component under the key (a new entry gets the position, an existing one keeps its own)
    /// and gives the component the key. Refuses, answering false and keeping the component with the
    /// caller, key 0 and a key whose entry holds a live component. The last key rises to the key.
    bool AddComponentWithKey(std::unique_ptr<zan_CComponent>& ioComponent, std::uint32_t iKey,
                             std::uint32_t iPosition);
    /// Takes the component out, keeping its entry (key and position), and marks the document modified;
    /// the caller owns it from then on. Null when the component is not held.
    virtual std::unique_ptr<zan_CComponent> RemoveComponent(zan_CComponent& ioComponent);
    /// Removes and deletes every component and forgets every entry.
    void RemoveAllComponents();
    /// Tells every component that the referenced one is going away.
    virtual void ComponentDeleting(const zan_CComponentReference& iReference);

    /// Inline where the keys run 1, 2, 3 as new components get them (the key's entry at place iKey - 1):
    /// every frame read and every reference resolved asks it.
    [[nodiscard]] zan_CComponent* GetComponent(std::uint32_t iKey) const {
        if (iKey != 0 && iKey <= mEntries.size() && mEntries[iKey - 1].mKey == iKey)
            return mEntries[iKey - 1].mComponent.get();
        return PrivGetComponent(iKey);
    }
    [[nodiscard]] bool HasComponent(std::uint32_t iKey) const { return GetComponent(iKey) != nullptr; }
    [[nodiscard]] std::int32_t GetComponentCount() const;
    [[nodiscard]] std::int32_t CountOfClass(std::uint32_t iCode) const;
    [[nodiscard]] zan_CComponent* FirstComponent() const;
    [[nodiscard]] zan_CComponent* NextComponent(const zan_CComponent& iComponent) const;
    [[nodiscard]] bool HasKeptPosition(const zan_CComponent& iComponent) const;
    [[nodiscard]] std::uint32_t GetKeptPosition(std::uint32_t iKey) const;

    /// Reads the component section: last key, count, then per component its key and its class code and
    /// stored form through the component archiver. Key 0, a repeated key, a key above the stored last key
    /// or a count larger than the bytes left can hold is a format error. PostRestore runs on the
    /// components read, also when reading fails. Fewer components than counted raises kShortError.
    /// Returns the component count.
    std::int32_t RestoreComponents(zan_CReadStream& ioStream, const zan_CStorageSpec& iSpec);
    /// PostRestore on every component in key order.
    void PostRestore(const zan_CStorageSpec& iSpec);
    /// Whether components are being restored (PostRestore, or a document read with its frames): what they
    /// do then (a test computing its results again) comes from reading them, not from a change.
    [[nodiscard]] static bool IsRestoring() noexcept;
    /// Marks components as being restored for as long as it lives.
    class CRestoreScope {
    public:
        CRestoreScope() noexcept;
        ~CRestoreScope();
        CRestoreScope(const CRestoreScope&) = delete;
        CRestoreScope& operator=(const CRestoreScope&) = delete;
    };
    /// Writes the component section RestoreComponents reads, noting where each class code went.
    void WriteComponents(zan_CWriteStream& ioStream, const zan_CStorageSpec& iSpec) const;
    /// Once the written document is the saved file: the positions noted by the last WriteComponents become
    /// the kept positions, so that reverting reads the file as it now is.
    void KeepWrittenPositions();
    /// The bytes WriteComponents writes.
    [[nodiscard]] std::int64_t GetComponentsSize(const zan_CStorageSpec& iSpec) const;
    /// Reads the component again from its kept position in the stream's sink; nothing without an entry.
    void RevertComponent(zan_CReadStream& ioStream, const zan_CStorageSpec& iSpec,
                         zan_CComponent& ioComponent);

private:
    struct SEntry {
        std::uint32_t mKey = 0;
        std::uint32_t mPosition = 0;
        std::unique_ptr<zan_CComponent> mComponent;
    };
    using EntryList = std::vector<SEntry>;

    /// The entry of the key, or the end.
    /// Asks for the component and the content a few entries after the one at the index.
    void PrivPrefetchAhead(std::size_t iIndex) const;
    [[nodiscard]] EntryList::const_iterator PrivFind(std::uint32_t iKey) const;
    /// GetComponent for a key not at its place.
    [[nodiscard]] zan_CComponent* PrivGetComponent(std::uint32_t iKey) const;
    [[nodiscard]] EntryList::iterator PrivFind(std::uint32_t iKey);

    // In ascending key order: new keys are the largest, so entries are mostly appended, and a save walks
    // them in memory order.
    EntryList mEntries;
    std::int32_t mComponentCount = 0; // entries that hold a component
    std::uint32_t mLastKey = 0;
    mutable std::vector<std::pair<std::uint32_t, std::uint32_t>> mWrittenPositions; // key, position
};
