// zan_CPropertyList: the interface of a streamable dictionary from four-character keys to properties.
#pragma once

#include "zan_LStreamableClass.h"
#include "zan_UFourCC.h"

#include <cstdint>

class zan_CProperty;
class zan_CReadStream;
class zan_CWriteStream;

/// A dictionary from a four-character key to a typed property ('PrLs', an empty level). The number
/// formats read their settings from one; zan_CSimplePropertyList is the kind objects hold.
class zan_CPropertyList : public zan_MStreamable {
    ZAN_STREAMABLE_CLASS(zan_CPropertyList, zan_MStreamable, zan_FourCC("PrLs"))

public:
    zan_CPropertyList() = default;
    ~zan_CPropertyList() override;

    /// Removes and deletes every property; nothing in this base.
    virtual void Clear() {}
    [[nodiscard]] virtual std::int32_t GetCount() const = 0;
    /// True when GetProperty (key) is not null.
    [[nodiscard]] virtual bool HasProperty(std::uint32_t iKey) const { return GetProperty(iKey) != nullptr; }
    /// The property under the key, for reading, or null.
    [[nodiscard]] virtual const zan_CProperty* GetProperty(std::uint32_t iKey) const;
    /// The property under the key, to change in place, or null.
    [[nodiscard]] virtual zan_CProperty* FindProperty(std::uint32_t iKey) = 0;

    [[nodiscard]] std::int32_t GetLevelSize() const { return 0; }
    void WriteLevel(zan_CWriteStream& /*ioStream*/) const {}
    void ReadLevel(zan_CReadStream& /*ioStream*/) {}

protected:
    zan_CPropertyList(const zan_CPropertyList&) = default;
    zan_CPropertyList& operator=(const zan_CPropertyList&) = default;
};
