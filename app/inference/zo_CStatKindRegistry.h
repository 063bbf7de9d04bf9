// The kinds of tests and estimates by their item in the kind popup's list.
#pragma once

#include "framework/core/zan_CString.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

class zo_CStatTest;

/**
 * Two tables, test kinds (items of list 842) and estimate kinds (list 849), each from item to factory; the
 * first registration of an item wins; the item -1 is the default entry, never listed or matched by name.
 */
class zo_CStatKindRegistry {
public:
    using Factory = std::unique_ptr<zo_CStatTest> (*)(uint32_t iContext);

    /** The program's registry. */
    [[nodiscard]] static zo_CStatKindRegistry& Get();

    void RegisterTest(int32_t iIndex, Factory iFactory);
    void RegisterEstimate(int32_t iIndex, Factory iFactory);
    /** A new kind of the item; null when the item has no factory. */
    [[nodiscard]] std::unique_ptr<zo_CStatTest> MakeKind(int32_t iIndex, bool iEstimate, uint32_t iContext) const;
    /** Appends the names of the registered kinds and sorts the whole vector by bytes. */
    void ListTestNames(std::vector<zan_CString>& ioNames) const;
    void ListEstimateNames(std::vector<zan_CString>& ioNames) const;
    /** The kind whose list text equals the name exactly; null when none does. */
    [[nodiscard]] std::unique_ptr<zo_CStatTest> MakeTestByName(const zan_CString& iName, uint32_t iContext) const;
    [[nodiscard]] std::unique_ptr<zo_CStatTest> MakeEstimateByName(const zan_CString& iName,
                                                                   uint32_t iContext) const;
    [[nodiscard]] bool HasTest(int32_t iIndex) const { return mTests.contains(iIndex); }
    [[nodiscard]] bool HasEstimate(int32_t iIndex) const { return mEstimates.contains(iIndex); }

private:
    using Table = std::map<int32_t, Factory>;
    static void PrivListNames(const Table& iTable, int32_t iList, std::vector<zan_CString>& ioNames);
    [[nodiscard]] std::unique_ptr<zo_CStatTest> PrivMakeByName(const Table& iTable, int32_t iList, bool iEstimate,
                                                               const zan_CString& iName, uint32_t iContext) const;

    Table mTests;
    Table mEstimates;
};
