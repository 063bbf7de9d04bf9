// The kinds of tests and estimates by their item in the kind popup's list.
#include "zo_CStatKindRegistry.h"

#include "zo_CStatTest.h"

#include "framework/core/zan_CStringList.h"

#include <algorithm>

// Maps list items to the factories of test and estimate kinds, in two separate tables. Names are
// not stored: listing and lookup read each item's text from the string list that belongs to the
// table. A lookup by name ends in MakeKind with the item it found, so both ways of making a kind
// use the same factory.
zo_CStatKindRegistry& zo_CStatKindRegistry::Get()
{
    static zo_CStatKindRegistry sRegistry;
    return sRegistry;
}

// emplace leaves an existing entry alone, so registering an item again does not replace its
// factory.
void zo_CStatKindRegistry::RegisterTest(int32_t iIndex, Factory iFactory)
{
    // Null factories are kept out, so MakeKind can call whatever it finds without testing it.
    if (iFactory != nullptr)
        mTests.emplace(iIndex, iFactory);
}

void zo_CStatKindRegistry::RegisterEstimate(int32_t iIndex, Factory iFactory)
{
    if (iFactory != nullptr)
        mEstimates.emplace(iIndex, iFactory);
}

std::unique_ptr<zo_CStatTest> zo_CStatKindRegistry::MakeKind(int32_t iIndex, bool iEstimate, uint32_t iContext) const
{
    const Table& table = iEstimate ? mEstimates : mTests;
    const auto found = table.find(iIndex);
    if (found == table.end())
        return nullptr;
    return found->second(iContext);
}

void zo_CStatKindRegistry::PrivListNames(const Table& iTable, int32_t iList, std::vector<zan_CString>& ioNames)
{
    const zan_CStringList list(iList);
    for (const auto& [index, factory] : iTable) {
        // Item -1 has no place in the popup, though MakeKind still finds it when asked for it
        // directly.
        if (index == -1)
            continue;
        zan_CString name;
        if (list.TryGetItem(index, name))
            ioNames.push_back(name);
    }
    // Names already in the vector are sorted in as well: "B" with "C" and "A" appended becomes
    // "A", "B", "C". A position in the result therefore says nothing about the item, and a choice
    // has to be turned back into a kind by its name.
    std::sort(ioNames.begin(), ioNames.end());
}

void zo_CStatKindRegistry::ListTestNames(std::vector<zan_CString>& ioNames) const
{
    PrivListNames(mTests, zo_CStatTest::kTestKindList, ioNames);
}

void zo_CStatKindRegistry::ListEstimateNames(std::vector<zan_CString>& ioNames) const
{
    PrivListNames(mEstimates, zo_CStatTest::kEstimateKindList, ioNames);
}

std::unique_ptr<zo_CStatTest> zo_CStatKindRegistry::PrivMakeByName(const Table& iTable, int32_t iList,
                                                                  bool iEstimate, const zan_CString& iName,
                                                                  uint32_t iContext) const
{
    const zan_CStringList list(iList);
    for (const auto& [index, factory] : iTable) {
        if (index == -1)
            continue;
        zan_CString name;
        // The map runs in ascending order, so if two items had the same text the lower one would
        // be made. iEstimate has to name the table being searched, or MakeKind would look the item
        // up in the other one.
        if (list.TryGetItem(index, name) && name == iName)
            return MakeKind(index, iEstimate, iContext);
    }
    return nullptr;
}

std::unique_ptr<zo_CStatTest> zo_CStatKindRegistry::MakeTestByName(const zan_CString& iName, uint32_t iContext) const
{
    return PrivMakeByName(mTests, zo_CStatTest::kTestKindList, false, iName, iContext);
}

std::unique_ptr<zo_CStatTest> zo_CStatKindRegistry::MakeEstimateByName(const zan_CString& iName,
                                                                      uint32_t iContext) const
{
    return PrivMakeByName(mEstimates, zo_CStatTest::kEstimateKindList, true, iName, iContext);
}
