// zan_CComponentReference: the link to a component by document key and component key.
#pragma once

#include "zan_LStreamableClass.h"
#include "zan_UFourCC.h"

#include <cstdint>

/// Names a component by the key of its document and its own key, never by pointer; resolved through the
/// container interface. Both keys are 0 in an empty reference. Streamed as the level `CmRf` (8 bytes:
/// document key, then component key).
class zan_CComponentReference : public zan_MStreamable {
    ZAN_STREAMABLE_CLASS(zan_CComponentReference, zan_MStreamable, zan_FourCC("CmRf"))

    zan_CComponentReference() = default;
    zan_CComponentReference(std::uint32_t iDocumentKey, std::uint32_t iComponentKey)
        : mDocumentKey(iDocumentKey), mComponentKey(iComponentKey) {}
    zan_CComponentReference(const zan_CComponentReference&) = default;
    zan_CComponentReference& operator=(const zan_CComponentReference&) = default;
    ~zan_CComponentReference() override;

    [[nodiscard]] std::uint32_t GetDocumentKey() const noexcept { return mDocumentKey; }
    [[nodiscard]] std::uint32_t GetComponentKey() const noexcept { return mComponentKey; }
    void Set(std::uint32_t iDocumentKey, std::uint32_t iComponentKey) noexcept {
        mDocumentKey = iDocumentKey;
        mComponentKey = iComponentKey;
    }
    [[nodiscard]] bool IsEmpty() const noexcept { return mDocumentKey == 0 && mComponentKey == 0; }

    friend bool operator==(const zan_CComponentReference& a, const zan_CComponentReference& b) noexcept {
        return a.mDocumentKey == b.mDocumentKey && a.mComponentKey == b.mComponentKey;
    }

    [[nodiscard]] std::int32_t GetLevelSize() const noexcept { return 8; }
    void WriteLevel(zan_CWriteStream& ioStream) const;
    /// Clears both keys, then reads them.
    void ReadLevel(zan_CReadStream& ioStream);

private:
    std::uint32_t mDocumentKey = 0;
    std::uint32_t mComponentKey = 0;
};
