// zo_CAttributeFormat: the interchange codec of a list of attributes (`DCar`).
#pragma once

#include "app/data/attributes/zo_CAttributeReference.h"
#include "framework/core/zan_CComponentReference.h"
#include "framework/core/zan_CDataFormat.h"
#include "framework/core/zan_UFourCC.h"

#include <cstdint>
#include <vector>

class zan_CReadStream;
class zan_CWriteStream;

/// A list of attributes, each named by the collection that holds it and an attribute reference. Its
/// data is a 32-bit count, then per entry the collection reference's record (`CmRf`) and the attribute
/// reference's record (`AtRf`, the name). Its text form is the names, separated by ",". Read data comes
/// from outside: the count is checked against the bytes left before anything is allocated, and
/// malformed data throws zan_XFormatError leaving the entries as they were.
class zo_CAttributeFormat : public zan_CDataFormat {
public:
    static constexpr std::uint32_t kFormatCode = zan_FourCC("DCar");

    zo_CAttributeFormat() = default;
    ~zo_CAttributeFormat() override;

    /// Appends copies of both.
    void AddEntry(const zan_CComponentReference& iCollection, const zo_CAttributeReference& iAttribute);
    [[nodiscard]] std::int32_t GetCount() const noexcept {
        return static_cast<std::int32_t>(mEntries.size());
    }
    /// Copies the entry at the index (from 0, below the count).
    void GetEntry(std::int32_t iIndex, zan_CComponentReference& oCollection,
                  zo_CAttributeReference& oAttribute) const;

    /// Appends the entries read; a count of 0 or below reads none. The attribute references read are
    /// unresolved (names only).
    virtual void ReadFrom(zan_CReadStream& ioStream);
    /// Writes the count and the entries, each attribute's name refreshed from the attribute.
    virtual void WriteTo(zan_CWriteStream& ioStream) const;
    /// Writes the text form: the attributes' current names joined by ",", no terminator.
    virtual void GetText(zan_CWriteStream& ioStream) const;

private:
    struct SEntry {
        zan_CComponentReference collection;
        zo_CAttributeReference attribute;
    };
    std::vector<SEntry> mEntries;
};
