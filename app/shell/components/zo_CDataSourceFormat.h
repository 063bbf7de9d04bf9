// zo_CDataSourceFormat: the interchange codec of a data source (`DCrf`).
#pragma once

#include "framework/core/zan_CComponentRefFormat.h"
#include "framework/core/zan_UFourCC.h"

#include <cstdint>

/// One data source: its component reference's record (`CmRf`) and a 32-bit word naming the sending
/// view's case-data node within the running program (a token, never an address). Receivers act on the
/// reference alone; the word is read and not used.
class zo_CDataSourceFormat : public zan_CComponentRefFormat {
public:
    static constexpr std::uint32_t kFormatCode = zan_FourCC("DCrf");

    /// The receiving codec: the reference and the word to fill (the word may be null).
    zo_CDataSourceFormat(zan_CComponentReference* iTarget, std::uint32_t* iNodeWord)
        : zan_CComponentRefFormat(iTarget), mNodeTarget(iNodeWord) {}
    /// The sending codec.
    zo_CDataSourceFormat(const zan_CComponentReference* iSource, std::uint32_t iNodeWord)
        : zan_CComponentRefFormat(iSource), mNodeWord(iNodeWord) {}
    ~zo_CDataSourceFormat() override;

    void ReadFrom(zan_CReadStream& ioStream) override;
    void WriteTo(zan_CWriteStream& ioStream) const override;

private:
    std::uint32_t* mNodeTarget = nullptr;
    std::uint32_t mNodeWord = 0;
};
