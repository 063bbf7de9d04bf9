// zan_CStringVector: a streamable list of strings.
#pragma once

#include "zan_CString.h"
#include "zan_LStreamableClass.h"
#include "zan_UFourCC.h"

#include <cstdint>
#include <vector>

class zan_CReadStream;
class zan_CWriteStream;

/// A growable sequence of strings that objects embed and store as one streamable level, 'StVc': a
/// signed 32-bit count, then each string in its stream form.
class zan_CStringVector : public zan_MStreamable {
    ZAN_STREAMABLE_CLASS(zan_CStringVector, zan_MStreamable, zan_FourCC("StVc"))

public:
    zan_CStringVector() = default;
    zan_CStringVector(const zan_CStringVector&) = default;
    zan_CStringVector& operator=(const zan_CStringVector&) = default;
    ~zan_CStringVector() override;

    [[nodiscard]] std::int32_t GetCount() const { return static_cast<std::int32_t>(mStrings.size()); }
    [[nodiscard]] bool IsEmpty() const { return mStrings.empty(); }
    /// The string at the index; the index is not checked.
    [[nodiscard]] const zan_CString& operator[](std::int32_t iIndex) const {
        return mStrings[static_cast<std::size_t>(iIndex)];
    }
    [[nodiscard]] zan_CString& operator[](std::int32_t iIndex) {
        return mStrings[static_cast<std::size_t>(iIndex)];
    }
    void Append(const zan_CString& iString) { mStrings.push_back(iString); }
    void Clear() { mStrings.clear(); }

    [[nodiscard]] auto begin() const { return mStrings.begin(); }
    [[nodiscard]] auto end() const { return mStrings.end(); }

    /// 4 + the streamed sizes of the strings.
    [[nodiscard]] std::int32_t GetLevelSize() const;
    void WriteLevel(zan_CWriteStream& ioStream) const;
    /// Empties the list and reads the count and that many strings (none for a count <= 0). A count
    /// larger than the bytes of the level could hold raises zan_XFormatError before anything is read.
    void ReadLevel(zan_CReadStream& ioStream);

private:
    std::vector<zan_CString> mStrings;
};
