// The program-wide table of built-in functions, which gives each its id.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class zan_CString;
class zo_CAttributeValue;
class zo_CFormulaFunction;
struct zo_SAggregateContext;

/**
 * Registered functions by id (the index of their entry). Entries keep the function's name and help
 * items in the string table, its browser category and subcategory, and the singleton (not owned).
 * Names are compared ignoring ASCII case; the lower id wins. Ids are not validated: they come from
 * FindByName or from a compiled program.
 */
class zo_CFunctionRegistry {
public:
    /** One registry entry. */
    struct SEntry {
        uint16_t mNameList = 0;
        uint16_t mNameItem = 0;
        uint16_t mHelpItem = 0;
        int32_t mCategory = -1;
        zo_CFormulaFunction* mFunction = nullptr;
        bool mInUse = false;
        int32_t mSubcategory = -1;
        std::string mName; // the name text, loaded once when the entry is made
    };

    /** Nesting depth of cached aggregate calls under way. */
    static inline int32_t sNestingCount = 0;
    /** Depth at which a further aggregate call gives the circular-reference error. */
    static constexpr int32_t kMaxNesting = 100;

    [[nodiscard]] static zo_CFunctionRegistry& Instance();

    /** Stores the function in the first free entry (or a new one) and returns its id. */
    int32_t Add(uint16_t iNameList, uint16_t iNameItem, uint16_t iHelpItem, int32_t iCategory,
                zo_CFormulaFunction* iFunction, int32_t iSubcategory);
    /** Frees the entry; a later Add may reuse it. */
    void Remove(int32_t iId);
    /** True and the id when an entry in use has the name, ignoring ASCII case; oId unchanged otherwise. */
    bool FindByName(const char* iName, int32_t& oId) const;
    void GetNameText(int32_t iId, zan_CString& oName) const;
    /** The name; valid until the entry is removed. */
    [[nodiscard]] const char* GetName(int32_t iId) const;
    [[nodiscard]] int32_t GetMaxArgCount(int32_t iId) const;
    /** False for -1. */
    [[nodiscard]] bool IsAggregateFunction(int32_t iId) const;
    [[nodiscard]] bool IsSummaryFunction(int32_t iId) const;
    [[nodiscard]] const std::vector<SEntry>& GetEntries() const { return mEntries; }
    [[nodiscard]] zo_CFormulaFunction* GetFunction(int32_t iId) const;

    /** The function's Call with the arguments; error 5 for a count outside its range. */
    void Call(zo_CAttributeValue& oResult, int32_t iId, const zo_CAttributeValue* iArguments, int32_t iCount) const;
    /** The cached aggregate call, with the nesting limit. */
    void CallAggregate(zo_CAttributeValue& oResult, const zo_SAggregateContext& iContext) const;

private:
    zo_CFunctionRegistry();

    std::vector<SEntry> mEntries;
};

/** The interpreter's call of a built-in function. */
void zo_CallFunction(zo_CAttributeValue& ioReceiver, int32_t iId, const zo_CAttributeValue* iArguments,
                     int32_t iCount);

/** For index 0 to 26 the editor's name of the element the function browser lists; others leave it. */
void zo_GetEditorFunctionName(int32_t iIndex, zan_CString& oName);
