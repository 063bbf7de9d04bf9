// ME_TestClient.h: a small client of the editor library for the tests: a few functions, a name table and
// a result-cache slot counter.
#pragma once

#include "app/formula_editor_library/MEClientCallbacks.h"
#include "app/formula_editor_library/ME_Fonts.h"
#include "app/formula_editor_library/ME_Editor.h"

#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

/// Functions of the test client: id, name, aggregate, summary, maximum argument count.
struct ME_TestFunction {
    const char* name;
    bool aggregate;
    bool summary;
    int maxArguments;
};

inline constexpr ME_TestFunction kTestFunctions[] = {
    {"mean", true, true, 2},     // 0
    {"zScore", true, false, 2},  // 1
    {"count", true, true, 1},    // 2
    {"max", false, false, 9},    // 3
    {"random", false, false, 0}, // 4
};
inline constexpr int kMeanId = 0;
inline constexpr int kZScoreId = 1;
inline constexpr int kCountId = 2;
inline constexpr int kMaxId = 3;
inline constexpr int kRandomId = 4;

/// A client whose context is the client itself: names get stable indices, literals a new index each, the
/// names in mCaseDependent vary per case, and every cache slot request gets the next number.
class ME_TestClient final : public MEClientCallbacks {
public:
    zo_CAttributeValue& GetIdentifierValue(zo_CAttributeValue& oResult, void*, std::int32_t,
                                           std::int32_t) override {
        return oResult;
    }
    ME_RGBColor& GetNameColor(ME_RGBColor& oColor, const char*) override { return oColor; }
    std::int32_t LookupLiteral(void*, const char* iText) override {
        mIdentifiers.push_back("\"" + std::string(iText));
        return static_cast<std::int32_t>(mIdentifiers.size() - 1);
    }
    std::int32_t LookupName(void*, const char* iName) override {
        for (std::size_t i = 0; i < mIdentifiers.size(); ++i) {
            if (mIdentifiers[i] == iName)
                return static_cast<std::int32_t>(i);
        }
        mIdentifiers.emplace_back(iName);
        return static_cast<std::int32_t>(mIdentifiers.size() - 1);
    }
    bool IsIdentifierCaseDependent(void*, std::int32_t iIndex) override {
        return iIndex >= 0 && static_cast<std::size_t>(iIndex) < mIdentifiers.size() &&
               mCaseDependent.count(mIdentifiers[static_cast<std::size_t>(iIndex)]) > 0;
    }
    ME_RGBColor& GetDefaultColor(ME_RGBColor& oColor) override { return oColor; }
    const char* GetFunctionName(std::int32_t iId) override {
        return iId >= 0 && iId < kCount ? kTestFunctions[iId].name : "";
    }
    bool FindFunction(const char* iName, std::int32_t& oId) override {
        for (int i = 0; i < kCount; ++i) {
            if (std::strcmp(kTestFunctions[i].name, iName) == 0) {
                oId = i;
                return true;
            }
        }
        return false;
    }
    ME_RGBColor& GetFunctionColor(ME_RGBColor& oColor, std::int32_t) override { return oColor; }
    bool IsAggregateFunction(std::int32_t iId) override {
        return iId >= 0 && iId < kCount && kTestFunctions[iId].aggregate;
    }
    bool IsSummaryFunction(std::int32_t iId) override {
        mAskedNonAggregate |= !IsAggregateFunction(iId);
        return kTestFunctions[iId].summary;
    }
    std::int32_t GetMaxArguments(std::int32_t iId) override { return kTestFunctions[iId].maxArguments; }
    std::int32_t GetSummaryCacheSlot(void*, std::int32_t iId) override {
        mAskedNonAggregate |= !IsAggregateFunction(iId);
        return mNextSlot++;
    }
    ME_FontEntry* GetCurrentFontTable() override { return nullptr; }
    // The client itself is the one font set it knows.
    ME_FontEntry* GetFontTable(void* iSet) override { return iSet == this ? mFontTable : nullptr; }
    void GetFontSizes(void* iSet, std::int32_t oSizes[5]) override {
        for (int i = 0; i < 5; ++i)
            oSizes[i] = iSet == this ? mFontSizes[i] : 0;
    }
    ME_FontEntry mFontTable[ME_kFontTableLength];
    std::int32_t mFontSizes[5] = {18, 14, 12, 10, 9};

    /// The identifier with that index ("\"" and the text for literals).
    [[nodiscard]] const std::string& Identifier(std::size_t iIndex) const { return mIdentifiers.at(iIndex); }

    static constexpr int kCount = static_cast<int>(std::size(kTestFunctions));
    std::vector<std::string> mIdentifiers;
    std::set<std::string> mCaseDependent{"x", "y"};
    std::int32_t mNextSlot = 0;
    bool mAskedNonAggregate = false;
};

/// Starts the library with a fresh test client installed for one test, and restores the library after.
class ME_LibraryFixture {
public:
    ME_LibraryFixture() {
        ME_Startup();
        mPrevious = ME_SetClient(&mClient);
    }
    ~ME_LibraryFixture() {
        ME_SetClient(mPrevious);
        ME_SetCurrentEditor(nullptr);
        ME_Shutdown();
    }
    ME_LibraryFixture(const ME_LibraryFixture&) = delete;
    ME_LibraryFixture& operator=(const ME_LibraryFixture&) = delete;

    ME_TestClient mClient;

private:
    MEClientCallbacks* mPrevious = nullptr;
};
