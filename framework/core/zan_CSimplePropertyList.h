// zan_CSimplePropertyList: a property list kept as an ordered map that owns its properties.
#pragma once

#include "zan_CProperty.h"
#include "zan_CPropertyList.h"

#include <cstdint>
#include <map>
#include <memory>

/// A property list ('SPrL') ordered by key as unsigned numbers. It owns its properties: every entry
/// dropped or replaced deletes its property, and copies clone them, so no two lists share one. Its level
/// is the entry count, then per entry in key order the key, the property's archive id and its record.
class zan_CSimplePropertyList : public zan_CPropertyList {
    ZAN_STREAMABLE_CLASS(zan_CSimplePropertyList, zan_CPropertyList, zan_FourCC("SPrL"))

public:
    zan_CSimplePropertyList() = default;
    /// An empty list, then CopyFrom (iOther).
    zan_CSimplePropertyList(const zan_CSimplePropertyList& iOther);
    /// Clears the list, then CopyFrom (iOther).
    zan_CSimplePropertyList& operator=(const zan_CSimplePropertyList& iOther);
    ~zan_CSimplePropertyList() override;

    void Clear() override;
    [[nodiscard]] std::int32_t GetCount() const override {
        return static_cast<std::int32_t>(mProperties.size());
    }
    [[nodiscard]] zan_CProperty* FindProperty(std::uint32_t iKey) override;

    /// Merges: each of the other list's entries replaces this list's entry under its key by a clone;
    /// entries only this list holds stay.
    void CopyFrom(const zan_CSimplePropertyList& iOther);
    /// Removes (and deletes) every entry whose key the other list holds.
    void RemoveProperties(const zan_CSimplePropertyList& iOther);
    /// Stores the property under the key, deleting the one held before; a null property removes the key.
    void SetProperty(std::uint32_t iKey, std::unique_ptr<zan_CProperty> iProperty);

    /// The entries in key order.
    [[nodiscard]] const std::map<std::uint32_t, std::unique_ptr<zan_CProperty>>& GetEntries() const {
        return mProperties;
    }

    [[nodiscard]] std::int32_t GetLevelSize() const;
    void WriteLevel(zan_CWriteStream& ioStream) const;
    /// Clears the list, then reads the entries (none for a count <= 0). An entry of a kind the archiver
    /// cannot make is skipped whole; a key that comes twice keeps the later property.
    void ReadLevel(zan_CReadStream& ioStream);

private:
    std::map<std::uint32_t, std::unique_ptr<zan_CProperty>> mProperties;
};
