// The program-wide table of built-in functions, which gives each its id.
#include "zo_CFunctionRegistry.h"

#include "zo_CFormulaFunction.h"
#include "app/formula/namespaces/zo_CNamespace.h"
#include "zo_SAggregateContext.h"

#include "app/data/attributes/zo_CAttributeValue.h"
#include "app/data/zo_ErrorValues.h"

#include "framework/core/zan_CString.h"
#include "framework/core/zan_CStringList.h"
#include "framework/core/zan_StringTable.h"
#include "framework/core/zan_UTextUtilities.h"

#include <array>

namespace {

// Restores the nesting count on every way out of an aggregate call.
class CNestingGuard {
public:
    // One guard lives for each aggregate call under way, so the count is the current depth, also
    // after a cached result returns early or an exception passes through.
    CNestingGuard() { ++zo_CFunctionRegistry::sNestingCount; }
    // A copy would lower the count a second time without having raised it.
    CNestingGuard(const CNestingGuard&) = delete;
    CNestingGuard& operator=(const CNestingGuard&) = delete;
    ~CNestingGuard() { --zo_CFunctionRegistry::sNestingCount; }
};

} // namespace

zo_CFunctionRegistry::zo_CFunctionRegistry() { mEntries.reserve(64); }

zo_CFunctionRegistry& zo_CFunctionRegistry::Instance()
{
    // Built on first use, so a static registration in another file finds the table ready whatever
    // the initialization order. As that registration's constructor calls this, the table is also
    // destroyed after it and still exists when its destructor calls Remove.
    static zo_CFunctionRegistry sRegistry;
    return sRegistry;
}

int32_t zo_CFunctionRegistry::Add(uint16_t iNameList, uint16_t iNameItem, uint16_t iHelpItem, int32_t iCategory,
                                  zo_CFormulaFunction* iFunction, int32_t iSubcategory)
{
    SEntry entry{iNameList, iNameItem, iHelpItem, iCategory, iFunction, true, iSubcategory, {}};
    zan_CString name;
    zan_CStringList(iNameList).GetItem(iNameItem, name);
    entry.mName = std::string(name.CStr(), static_cast<size_t>(name.GetLength()));
    // Free entries are reused before the table grows. With ids 0 to 3 taken and 1 removed, the
    // next Add returns 1; with none removed it returns 4.
    for (size_t id = 0; id < mEntries.size(); ++id) {
        if (!mEntries[id].mInUse) {
            mEntries[id] = std::move(entry);
            return static_cast<int32_t>(id);
        }
    }
    mEntries.push_back(std::move(entry));
    return static_cast<int32_t>(mEntries.size() - 1);
}

void zo_CFunctionRegistry::Remove(int32_t iId)
{
    // The entry is only marked free, because ids are indexes and erasing it would shift the higher
    // ones. An id outside the table is ignored.
    if (iId >= 0 && iId < static_cast<int32_t>(mEntries.size()))
        mEntries[iId].mInUse = false;
}

bool zo_CFunctionRegistry::FindByName(const char* iName, int32_t& oId) const
{
    const zan_CString name(iName);
    for (size_t id = 0; id < mEntries.size(); ++id) {
        if (mEntries[id].mInUse && zan_EqualNoCase(zan_CString(mEntries[id].mName), name)) {
            oId = static_cast<int32_t>(id);
            return true;
        }
    }
    return false;
}

void zo_CFunctionRegistry::GetNameText(int32_t iId, zan_CString& oName) const { oName = mEntries[iId].mName; }

const char* zo_CFunctionRegistry::GetName(int32_t iId) const { return mEntries[iId].mName.c_str(); }

int32_t zo_CFunctionRegistry::GetMaxArgCount(int32_t iId) const { return mEntries[iId].mFunction->GetMaxArgCount(); }

bool zo_CFunctionRegistry::IsAggregateFunction(int32_t iId) const
{
    return iId != -1 && mEntries[iId].mFunction->IsAggregate();
}

bool zo_CFunctionRegistry::IsSummaryFunction(int32_t iId) const { return mEntries[iId].mFunction->IsSummary(); }

zo_CFormulaFunction* zo_CFunctionRegistry::GetFunction(int32_t iId) const { return mEntries[iId].mFunction; }

void zo_CFunctionRegistry::Call(zo_CAttributeValue& oResult, int32_t iId, const zo_CAttributeValue* iArguments,
                                int32_t iCount) const
{
    oResult = mEntries[iId].mFunction->Call(iArguments, iCount);
}

void zo_CFunctionRegistry::CallAggregate(zo_CAttributeValue& oResult, const zo_SAggregateContext& iContext) const
{
    // The test comes before the guard and the cache lookup, so a refused call neither raises the
    // count nor stores its error. With 100 calls under way the count is 100 and the next one is
    // refused, which ends a circular chain of aggregates before it exhausts the stack.
    if (sNestingCount >= kMaxNesting) {
        oResult.SetDouble(zo_CircularErrorValue());
        return;
    }
    CNestingGuard guard;
    zo_CNamespace& space = *iContext.mNamespace;
    zo_CAttributeValue value;
    // Results are cached in the namespace by function, slot and case; a hit returns without
    // running the function.
    if (space.LookupResult(iContext.mFunctionId, iContext.mSlot, iContext.mCase, value)) {
        oResult = value;
        return;
    }
    try {
        value = mEntries[iContext.mFunctionId].mFunction->CallAggregate(iContext);
    } catch (const zo_CFormulaFunction::XBadArgumentCount&) {
        // The exception becomes an ordinary value here, so this error is stored below like any
        // result. Any other exception leaves without storing anything.
        value.SetDouble(zo_ArgCountErrorValue());
    }
    space.StoreResult(iContext.mFunctionId, iContext.mSlot, iContext.mCase, value);
    oResult = value;
}

void zo_CallFunction(zo_CAttributeValue& ioReceiver, int32_t iId, const zo_CAttributeValue* iArguments,
                     int32_t iCount)
{
    // The id goes on unchecked and is used as an index, so the caller must pass one that the
    // registry gave out.
    zo_CFunctionRegistry::Instance().Call(ioReceiver, iId, iArguments, iCount);
}

void zo_GetEditorFunctionName(int32_t iIndex, zan_CString& oName)
{
    static constexpr std::array<const char*, 27> kNames = {
        "sin",  "cos",  "tan", "cot", "csc", "sec",    "asin",  "acos",     "atan",     "acot",        "acsc",
        "asec", "sgn",  "log", "ln",  "exp", "if",     "switch", "wedge",   "vee",      "neg",         "equal",
        "lessthan", "leq", "greaterthan", "geq", "notequal"};
    // The position in the table is the index, so the order of the names must not change: 0 gives
    // "sin", 16 gives "if" and 26 gives "notequal". The test against 0 comes before the cast,
    // which would turn -1 into a huge index.
    if (iIndex >= 0 && iIndex < static_cast<int32_t>(kNames.size()))
        oName = kNames[static_cast<size_t>(iIndex)];
}
