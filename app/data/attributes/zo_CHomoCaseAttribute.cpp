// The column of a homogeneous case array: one value storage, whose kind the column keeps.
#include "zo_CHomoCaseAttribute.h"

#include "zo_CAttrFormulaRegistry.h"
#include "zo_CAttributeValue.h"
#include "app/data/zo_MFormula.h"
#include "app/data/cases/zo_CCopyRowsScope.h"
#include "app/data/cases/zo_CFormulaCaseData.h"
#include "app/data/cases/zo_CGenericCaseData.h"
#include "app/data/cases/zo_CHomoCaseDataArchiver.h"
#include "app/data/zo_MNamespace.h"
#include "app/data/cases/zo_CStringCaseData.h"
#include "app/data/cases/zo_LNumericCaseData.h"

#include "framework/core/zan_UFourCC.h"

#include <cmath>

// Keeps the column's cases in one storage object and swaps that object for another kind when a
// value or formula does not fit it. The setters ask the storage whether it can hold the value; if
// not, the column leaves its formula registry, copies its cases into a generic storage and stores
// there. A non-empty formula instead brings in a formula storage with the same case count, and the
// column registers through the formula's namespace. Unregistering inspects the current storage, so
// it has to come before the swap.
zo_CHomoCaseAttribute::zo_CHomoCaseAttribute(zo_MAttributeOwner* iOwner, int32_t iFlags)
    : zo_CCaseAttribute(iOwner, iFlags) {
    PrivSetCaseData(std::make_unique<zo_CGenericCaseData>());
}

// The empty tag only selects the overload. The column starts with a double storage and turns
// generic at the first value that storage refuses.
zo_CHomoCaseAttribute::zo_CHomoCaseAttribute(zo_MAttributeOwner* iOwner, SDoubleTag, int32_t iFlags)
    : zo_CCaseAttribute(iOwner, iFlags) {
    PrivSetCaseData(std::make_unique<zo_LNumericCaseData<double>>());
}

zo_CHomoCaseAttribute::zo_CHomoCaseAttribute(zo_MAttributeOwner* iOwner, SStringTag, int32_t iFlags)
    : zo_CCaseAttribute(iOwner, iFlags) {
    PrivSetCaseData(std::make_unique<zo_CStringCaseData>());
}

zo_CHomoCaseAttribute::zo_CHomoCaseAttribute(const zo_CHomoCaseAttribute& iOther)
    : zo_CCaseAttribute(iOther) {
    // A null result means that no row selection applies, and the whole storage is cloned.
    const zan_CRunSet* rows = zo_CCopyRowsScope::RowsFor(iOther.mCaseData->GetCaseCount());
    PrivSetCaseData(rows ? iOther.mCaseData->CloneRows(*rows) : iOther.mCaseData->Clone());
    // A copy is not registered: it finds its registry when its formula or namespace is set, so that it
    // never unregisters from a registry that may be gone.
}

zo_CHomoCaseAttribute::~zo_CHomoCaseAttribute() {
    // The member storage still exists in the destructor body, and the call needs it to tell
    // whether this is a formula column.
    PrivUnregisterIfFormula();
}

std::unique_ptr<zo_CAttribute> zo_CHomoCaseAttribute::Clone() const {
    return std::make_unique<zo_CHomoCaseAttribute>(*this);
}

// The base class keeps pointers derived from the storage. Replacing mCaseData without renewing
// both would leave them pointing into the destroyed one.
void zo_CHomoCaseAttribute::PrivSetCaseData(std::unique_ptr<zo_CHomoCaseData> iData) {
    mCaseData = std::move(iData);
    // The cast yields null for other kinds, which is how the setters know that they must ask
    // before storing.
    SetGenericData(dynamic_cast<zo_CGenericCaseData*>(mCaseData.get()));
    // CanHoldFormula(nullptr) serves here as the test for the formula kind. Such a storage offers
    // no stored view, since its values come from a formula.
    SetStoredView(mCaseData && !mCaseData->CanHoldFormula(nullptr) ? mCaseData->GetStoredView() : nullptr);
}

// Call this before replacing the storage. The pointer is cleared in either case, so a second call
// does nothing.
void zo_CHomoCaseAttribute::PrivUnregisterIfFormula() {
    if (mCaseData && mCaseData->CanHoldFormula(nullptr) && mFormulaRegistry)
        mFormulaRegistry->Unregister(this);
    mFormulaRegistry = nullptr;
}

// Leaves null when there is no formula, no namespace or one that is not for case data, so callers
// must test the pointer. It overwrites the old pointer without unregistering.
void zo_CHomoCaseAttribute::PrivFindFormulaRegistry(const zo_MFormula* iFormula) {
    mFormulaRegistry = nullptr;
    if (iFormula && iFormula->GetNamespace() && iFormula->GetNamespace()->IsCaseDataNamespace())
        mFormulaRegistry = iFormula->GetNamespace()->GetFormulaRegistry();
}

// Fills the new storage beside the old one, which must live until the last GetValue because a
// formula storage still computes its results. Computed results 2, infinity and 5 become 2, missing
// and 5. Callers unregister first.
void zo_CHomoCaseAttribute::PrivConvertToGeneric() {
    auto generic = std::make_unique<zo_CGenericCaseData>();
    const int32_t n = mCaseData->GetCaseCount();
    generic->InsertCases(0, n);
    const bool fromFormula = mCaseData->HasFormula();
    zo_CAttributeValue value;
    for (int32_t i = 0; i < n; ++i) {
        mCaseData->GetValue(i, value);
        // A formula's error results become missing values; stored infinities are kept.
        if (fromFormula && value.IsNumber() && !std::isfinite(value.GetDouble()))
            value.Clear();
        generic->SetValue(i, value);
    }
    PrivSetCaseData(std::move(generic));
}

// Carries over the case count alone: 100 stored values become 100 cases computed by the formula,
// and the old values are lost.
void zo_CHomoCaseAttribute::PrivConvertToFormula(std::unique_ptr<zo_MFormula> iFormula) {
    auto formulaData = std::make_unique<zo_CFormulaCaseData>();
    formulaData->InsertCases(0, mCaseData->GetCaseCount());
    formulaData->SetFormula(std::move(iFormula));
    PrivSetCaseData(std::move(formulaData));
}

void zo_CHomoCaseAttribute::SetFormula(std::unique_ptr<zo_MFormula> iFormula) {
    const bool wasFormula = mCaseData->CanHoldFormula(nullptr);
    // An empty formula counts as none, so setting one on a formula column removes the formula.
    const bool hasNew = iFormula && !iFormula->IsEmpty();
    if (!wasFormula && !hasNew)
        return;
    if (wasFormula) {
        // The registry is reached through the old formula, so this lookup must precede the steps
        // that replace or discard it.
        PrivFindFormulaRegistry(mCaseData->GetFormulaForRead());
        if (mFormulaRegistry)
            mFormulaRegistry->Unregister(this);
        mFormulaRegistry = nullptr;
        if (!hasNew) {
            // The old formula is still in the storage here, so the conversion can compute the
            // values that the column keeps.
            PrivConvertToGeneric();
            return;
        }
        mCaseData->SetFormula(std::move(iFormula));
    } else {
        PrivConvertToFormula(std::move(iFormula));
    }
    // iFormula has been moved from, so the formula is read back from the storage. Its namespace
    // may differ from the old one, hence the second lookup.
    PrivFindFormulaRegistry(mCaseData->GetFormulaForRead());
    if (mFormulaRegistry)
        mFormulaRegistry->Register(this);
}

void zo_CHomoCaseAttribute::AdoptNamespace(std::unique_ptr<zo_MNamespace> iNamespace) {
    // The column must leave the registry of the old namespace while that namespace can still be
    // reached through the formula; after the adoption the same lookup leads to the new one.
    PrivFindFormulaRegistry(mCaseData->GetFormulaForRead());
    if (mFormulaRegistry && mCaseData->HasFormula())
        mFormulaRegistry->Unregister(this);
    mCaseData->AdoptNamespace(std::move(iNamespace));
    PrivFindFormulaRegistry(mCaseData->GetFormulaForRead());
    if (mFormulaRegistry && mCaseData->HasFormula())
        mFormulaRegistry->Register(this);
}

void zo_CHomoCaseAttribute::Validate() {
    zo_CCaseAttribute::Validate();
    mCaseData->Validate();
}

// The functions one edited value goes through are marked hot: the linker keeps them together, so that an
// edit after other work reads few cold pages of code.
[[gnu::hot]] void zo_CHomoCaseAttribute::SetDouble(int32_t iCase, double iValue) {
    if (zo_CGenericCaseData* generic = GetGenericData()) {
        generic->StoreDouble(iCase, iValue);
        return;
    }
    if (!mCaseData->CanHoldDouble(iValue)) {
        // After the conversion the storage is no longer of the formula kind, so unregistering then
        // would merely clear the pointer and leave the column in the registry.
        PrivUnregisterIfFormula();
        PrivConvertToGeneric();
    }
    // mCaseData may be a new object by now, so the store goes to the storage that accepts the
    // value.
    mCaseData->SetDouble(iCase, iValue);
}

void zo_CHomoCaseAttribute::SetText(int32_t iCase, const zan_CString& iText) {
    if (!mCaseData->CanHoldText(iText)) {
        PrivUnregisterIfFormula();
        PrivConvertToGeneric();
    }
    mCaseData->SetText(iCase, iText);
}

void zo_CHomoCaseAttribute::SetValue(int32_t iCase, const zo_CAttributeValue& iValue) {
    // A number the generic kind packs goes in place; the rest, out of line, so that this path saves no
    // registers.
    zo_CGenericCaseData* generic = GetGenericData();
    if (!generic || !generic->StorePackedValue(iCase, iValue))
        PrivSetValue(iCase, iValue);
}

void zo_CHomoCaseAttribute::PrivSetValue(int32_t iCase, const zo_CAttributeValue& iValue) {
    // The generic kind holds every value; SetValue has tried its in-place store.
    if (zo_CGenericCaseData* generic = GetGenericData()) {
        generic->StoreFullValue(iCase, iValue);
        return;
    }
    if (!mCaseData->CanHoldValue(iValue)) {
        PrivUnregisterIfFormula();
        PrivConvertToGeneric();
    }
    mCaseData->SetValue(iCase, iValue);
}

void zo_CHomoCaseAttribute::SetDoubles(int32_t iFirst, int32_t iCount, const double* iValues) {
    // The storage turns generic when it cannot hold some value, as case-by-case stores would before the
    // first such value (the values before it are stored alike either way).
    if (!GetGenericData() && !mCaseData->CanHoldDoubles(iValues, iCount)) {
        PrivUnregisterIfFormula();
        PrivConvertToGeneric();
    }
    mCaseData->SetDoubles(iFirst, iCount, iValues);
}

void zo_CHomoCaseAttribute::FillValue(int32_t iFirst, int32_t iCount, const zo_CAttributeValue& iValue) {
    // Returning before the test keeps an empty fill from turning the column generic.
    if (iCount <= 0)
        return;
    if (!mCaseData->CanHoldValue(iValue)) {
        PrivUnregisterIfFormula();
        PrivConvertToGeneric();
    }
    mCaseData->FillValue(iFirst, iCount, iValue);
}

void zo_CHomoCaseAttribute::FillDouble(int32_t iFirst, int32_t iCount, double iNumber) {
    // The storage first tries the fill without a value object. If it declines, FillValue repeats
    // the request and may convert the column.
    if (iCount <= 0 || mCaseData->FillHeldDouble(iFirst, iCount, iNumber))
        return;
    zo_CAttributeValue value;
    value.SetDouble(iNumber);
    FillValue(iFirst, iCount, value);
}

void zo_CHomoCaseAttribute::FillText(int32_t iFirst, int32_t iCount, const zan_CString& iText) {
    if (iCount <= 0 || mCaseData->FillHeldText(iFirst, iCount, iText))
        return;
    zo_CAttributeValue value;
    value.SetText(iText);
    FillValue(iFirst, iCount, value);
}

void zo_CHomoCaseAttribute::PrivInsertUnheldValue(int32_t iAt, int32_t iCount,
                                                  const zo_CAttributeValue& iValue) {
    // With a formula the value is dropped: inserting 3 cases of 7 adds 3 computed cases. Otherwise
    // the call names the base class, because this class's own override would be refused by the
    // storage again and return here without end.
    if (HasFormula())
        mCaseData->InsertCases(iAt, iCount);
    else
        zo_CCaseAttribute::InsertFilledCases(iAt, iCount, iValue);
}

void zo_CHomoCaseAttribute::PrivInsertUnheldText(int32_t iAt, int32_t iCount, const zan_CString& iText) {
    if (HasFormula())
        mCaseData->InsertCases(iAt, iCount);
    else
        zo_CCaseAttribute::InsertFilledText(iAt, iCount, iText);
}

// Must agree with what WriteLevel writes, so both go through the same archiver.
int32_t zo_CHomoCaseAttribute::GetLevelSize() const {
    return zo_CHomoCaseDataArchiver::Instance().GetWrittenSize(*mCaseData);
}

void zo_CHomoCaseAttribute::WriteLevel(zan_CWriteStream& iStream) const {
    zo_CHomoCaseDataArchiver::Instance().WriteCaseData(iStream, *mCaseData);
}

void zo_CHomoCaseAttribute::ReadLevel(zan_CReadStream& iStream) {
    PrivUnregisterIfFormula();
    // Guarantees a storage even when the read yields none, since the other methods use mCaseData
    // without a null test.
    PrivSetCaseData(std::make_unique<zo_CGenericCaseData>());
    // A formula storage read here is not registered yet; SetFormula or AdoptNamespace does that
    // later.
    std::unique_ptr<zo_CHomoCaseData> data;
    zo_CHomoCaseDataArchiver::Instance().ReadCaseData(iStream, data);
    if (data)
        PrivSetCaseData(std::move(data));
}
