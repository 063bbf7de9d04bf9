// A collection seen through a filter and a sorter, as a case table sees it, for the case table tests.
#pragma once

#include "app/collections/tests/CollectionsTestSupport.h"
#include "app/data/cases/zo_CCaseDataFilter.h"
#include "app/data/cases/zo_CCaseDataSorter.h"
#include "app/data/collections/zo_CCollection.h"
#include "framework/ui/table/zan_CTableNotification.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <vector>

namespace cttest {

/// Records codes with the table fields of table notifications.
class CTableRecorder : public zan_MReceiver {
public:
    struct SEntry {
        std::uint32_t mCode;
        std::int32_t mFirst;
        std::int32_t mCount;
        std::int32_t mThird;
        friend bool operator==(const SEntry&, const SEntry&) = default;
    };
    void Watch(zan_MNotifier& ioNotifier, std::initializer_list<std::uint32_t> iCodes) {
        for (std::uint32_t code : iCodes)
            ListenTo(ioNotifier, code);
    }
    void ReceiveNotification(zan_CNotification& ioNotification) override {
        const auto* table = dynamic_cast<const zan_CTableNotification*>(&ioNotification);
        if (table == nullptr) {
            mEntries.push_back({ioNotification.GetCode(), 0, 0, 0});
        } else if (table->GetFirst() == zan_CTableNotification::kUndefined) {
            const zan_CTableRange range = table->GetRange();
            mEntries.push_back({ioNotification.GetCode(), range.top, range.bottom, range.left});
        } else {
            mEntries.push_back({ioNotification.GetCode(), table->GetFirst(), table->GetCount(), table->GetThird()});
        }
    }
    [[nodiscard]] int Count(std::uint32_t iCode) const {
        int n = 0;
        for (const SEntry& entry : mEntries)
            n += entry.mCode == iCode ? 1 : 0;
        return n;
    }
    std::vector<SEntry> mEntries;
};

/// Reads the bytes into the object as a document would.
inline void ReadBytes(zan_MStreamable& ioObject, const std::vector<std::uint8_t>& iBytes) {
    zan_CDequeSink sink;
    if (!iBytes.empty())
        sink.WriteDirect(iBytes.data(), static_cast<std::int32_t>(iBytes.size()));
    sink.SetPosition(0);
    zan_CReadStream stream(sink, true);
    ioObject.Read(stream);
}

/// A collection with numeric attributes, under a filter and a sorter.
class CCaseTableFixture : public testing::Test {
protected:
    void SetUp() override {
        coltest::Register();
        mFilter.SetSource(&mCollection);
        mSorter.SetSource(&mFilter);
    }
    void TearDown() override {
        mSorter.SetSource(nullptr);
        mFilter.SetSource(nullptr);
    }
    /// Attributes a, b, c, ... with iCases cases of values 10 * attribute + case.
    void Fill(int iAttributes, int iCases) {
        for (int a = 0; a < iAttributes; ++a) {
            std::vector<double> values;
            for (int c = 0; c < iCases; ++c)
                values.push_back(10.0 * a + c);
            const char name[2] = {static_cast<char>('a' + a), 0};
            mReferences.push_back(coltest::AddNumbers(mCollection, name, values));
        }
    }
    zo_CCollection mCollection{7};
    zo_CCaseDataFilter mFilter;
    zo_CCaseDataSorter mSorter;
    std::vector<zo_CAttributeReference> mReferences;
};

} // namespace cttest
