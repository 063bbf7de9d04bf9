// zan_CNumericFormat: the registry of number formats and the base of each format.
#pragma once

#include "zan_CString.h"
#include "zan_UFourCC.h"

#include <cstdint>
#include <map>
#include <memory>

class zan_CPropertyList;

/// A number format: turns a real value into text under the settings of a property list. Formats are
/// looked up by the list's format id ('frID') in one registry, which owns them; id 0 is the general format
/// (zan_CGeneralFormat), present from the registry's first use.
class zan_CNumericFormat {
public:
    /// Property key of the format id.
    static constexpr std::uint32_t kFormatIDKey = zan_FourCC("frID");

    using Registry = std::map<std::uint32_t, std::unique_ptr<zan_CNumericFormat>>;

    zan_CNumericFormat() = default;
    zan_CNumericFormat(const zan_CNumericFormat&) = delete;
    zan_CNumericFormat& operator=(const zan_CNumericFormat&) = delete;
    virtual ~zan_CNumericFormat();

    /// oText = the value written under the list's settings.
    virtual void Format(const zan_CPropertyList& iList, double iValue, zan_CString& oText) const = 0;

    /// The registry, made on first use with the general format under id 0.
    [[nodiscard]] static Registry& GetRegistry();
    /// Stores the format under the id, replacing (and deleting) the one held before; null removes the id.
    static void Register(std::uint32_t iId, std::unique_ptr<zan_CNumericFormat> iFormat);
    /// The format under the id, or null.
    [[nodiscard]] static const zan_CNumericFormat* Find(std::uint32_t iId);
    /// The list's 'frID' (0 when the list has none).
    [[nodiscard]] static std::uint32_t GetFormatID(const zan_CPropertyList& iList);
    /// oText = the value written by the format the list names; a list that names no registered format is
    /// written by the general format.
    static void FormatWithList(const zan_CPropertyList& iList, double iValue, zan_CString& oText);
};
