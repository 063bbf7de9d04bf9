// zan_CStringList: reader of one list of the program's string table.
#pragma once

#include "zan_CResourceModule.h"
#include "zan_CString.h"

#include <cstdint>

/// Reader of string list L of a module's string table (the program's by default): item i is the text of
/// string id 16 * L + i, so an item number of 16 or more reaches into the following lists. An item of
/// three or more bytes that ends in exactly two backslashes continues with the next item, the two
/// backslashes dropped. Made for one look-up and destroyed after it.
class zan_CStringList {
public:
    /// Size of the working buffer of the buffer form of `TryGetItem`.
    static constexpr std::int32_t kBufferSize = 1024;

    explicit zan_CStringList(std::int32_t iList);
    zan_CStringList(std::int32_t iList, zan_HModule iModule);

    /// Fills oText with the whole item (continuations joined). Throws zan_XPlatformError (code 1814, the
    /// resource was not found) when the item, or an item it continues into, does not exist; oText is then
    /// unchanged.
    void GetItem(std::int32_t iItem, zan_CString& oText) const;
    /// As `GetItem`, but answers false and leaves oText unchanged when the item cannot be read.
    [[nodiscard]] bool TryGetItem(std::int32_t iItem, zan_CString& oText) const;
    /// Copies the item into the caller's buffer of iCapacity bytes, cut on a UTF-8 sequence boundary so
    /// that it ends with a NUL; answers false (buffer unchanged) when the item cannot be read or
    /// iCapacity is below 1.
    [[nodiscard]] bool TryGetItem(std::int32_t iItem, char* oBuffer, std::int32_t iCapacity) const;

    [[nodiscard]] std::int32_t GetList() const noexcept { return mList; }

    /// The error code carried by `GetItem`'s zan_XPlatformError.
    static constexpr std::uint32_t kResourceNotFound = 1814;

private:
    bool PrivRead(std::int32_t iItem, zan_CString& oText) const;

    std::int32_t mList;
    zan_HModule mModule;
};
