// InterchangeTestSupport.h - a drag client over a table of items, for the interchange tests.
#pragma once

#include "framework/core/zan_CHandleFormatData.h"
#include "framework/core/zan_CInterchangeClient.h"
#include "framework/core/zan_UInterchangeFormats.h"

#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace interchangetest {

/// A drag's data: items, each a table of format codes and bytes, fetched as handle items; it counts the
/// fetches of each code.
class FakeClient : public zan_CDragClient {
public:
    std::int32_t GetItemCount() const override { return static_cast<std::int32_t>(mItems.size()); }
    std::int32_t GetFormatCount(std::int32_t iIndex) const override {
        return PrivValid(iIndex) ? static_cast<std::int32_t>(mItems[iIndex].size()) : 0;
    }
    std::string GetClipFormatAt(std::int32_t iPosition, std::int32_t iIndex) const override {
        if (iPosition < 0 || iPosition >= GetFormatCount(iIndex))
            return {};
        auto it = mItems[iIndex].begin();
        std::advance(it, iPosition);
        return zan_FourCCToClipFormat(it->first);
    }
    void Fetch(std::unique_ptr<zan_CInterchangeFormatData>& oItem, std::uint32_t iCode,
               std::int32_t iIndex) override {
        ++mFetches[iCode];
        if (PrivValid(iIndex) && mItems[iIndex].count(iCode) != 0)
            oItem = zan_MakeHandleFormatDataFromHandle(iCode,
                                                       std::vector<std::uint8_t>(mItems[iIndex].at(iCode)));
    }
    bool IsFromThisProgram() const override { return mFromThisProgram; }

    /// Adds an item holding one format.
    void Add(std::uint32_t iCode, const std::string& iBytes) {
        mItems.emplace_back();
        Set(static_cast<std::int32_t>(mItems.size()) - 1, iCode, iBytes);
    }
    /// Gives the item (made when missing) the format's bytes.
    void Set(std::int32_t iIndex, std::uint32_t iCode, const std::string& iBytes) {
        if (iIndex >= static_cast<std::int32_t>(mItems.size()))
            mItems.resize(static_cast<std::size_t>(iIndex) + 1);
        mItems[iIndex][iCode] = std::vector<std::uint8_t>(iBytes.begin(), iBytes.end());
    }

    std::vector<std::map<std::uint32_t, std::vector<std::uint8_t>>> mItems;
    std::map<std::uint32_t, int> mFetches;
    bool mFromThisProgram = true;

private:
    bool PrivValid(std::int32_t iIndex) const { return iIndex >= 0 && iIndex < GetItemCount(); }
};

} // namespace interchangetest
