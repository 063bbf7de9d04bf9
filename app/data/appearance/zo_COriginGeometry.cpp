// The "Origin" composite: each case's position as "x" and "y" values.
#include "zo_COriginGeometry.h"

#include "app/data/attributes/zo_CAttributeValue.h"
#include "app/data/attributes/zo_CCaseAttribute.h"
#include "app/data/attributes/zo_CHomoCaseAttribute.h"
#include "app/data/attributes/zo_CThingAttribute.h"
#include "app/data/attributes/zo_UAttributeCases.h"

#include <algorithm>
#include <limits>

namespace {

// Keeps a position per case in two member columns, "x" and "y", and reads, writes and fills them
// as pairs. The members are double columns in mode 2 and zo_CThingAttribute objects otherwise.
// BindSubAttributes finds them by name and sets mX and mY, through which the other methods reach
// the columns, so it must run again when the members are replaced. Access to a single case checks
// each coordinate on its own, while bulk access takes a faster path when both columns allow it.
std::unique_ptr<zo_CAttribute> MakeMember(zo_MAttributeOwner* iOwner, int32_t iMode, const char* iName) {
    std::unique_ptr<zo_CAttribute> member;
    if (iMode == 2)
        member = std::make_unique<zo_CHomoCaseAttribute>(iOwner, zo_CHomoCaseAttribute::SDoubleTag{}, 3);
    else
        member = std::make_unique<zo_CThingAttribute>(iOwner, 3);
    member->SetName(zan_CString(iName));
    return member;
}

zo_CCaseAttribute* ColumnOf(const zo_CAttributeReference& iReference) {
    zo_CAttribute* attribute = iReference.GetAttribute();
    return attribute ? attribute->AsCaseAttribute() : nullptr;
}

} // namespace

zo_COriginGeometry::zo_COriginGeometry(zo_MAttributeOwner* iOwner, int32_t iMode)
    : zo_CCompositeAttribute(iOwner, 7, iMode) {
    GetSubAttributes()->Add(MakeMember(iOwner, iMode, "x"));
    GetSubAttributes()->Add(MakeMember(iOwner, iMode, "y"));
    BindSubAttributes();
}

zo_COriginGeometry::zo_COriginGeometry(const zo_COriginGeometry& iOther) : zo_CCompositeAttribute(iOther) {
    BindSubAttributes();
}

std::unique_ptr<zo_CAttribute> zo_COriginGeometry::Clone() const {
    return std::make_unique<zo_COriginGeometry>(*this);
}

std::unique_ptr<zo_CCompositeAttribute> zo_COriginGeometry::NewOfSameKind(zo_MAttributeOwner* iOwner,
                                                                          int32_t iMode) const {
    return std::make_unique<zo_COriginGeometry>(iOwner, iMode);
}

void zo_COriginGeometry::BindSubAttributes() {
    // Cleared first, so that a name missing from the list does not leave a reference to an earlier
    // member.
    mX = zo_CAttributeReference();
    mY = zo_CAttributeReference();
    GetSubAttributes()->Find(zan_CString("x"), mX);
    GetSubAttributes()->Find(zan_CString("y"), mY);
}

zan_SPoint zo_COriginGeometry::GetOrigin(int32_t iCase) const {
    // NaN marks a coordinate without a value, each axis on its own: if x holds case 7 and y does
    // not, the result is x's value and NaN.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const zo_CCaseAttribute* x = ColumnOf(mX);
    const zo_CCaseAttribute* y = ColumnOf(mY);
    const bool xValid = x && x->IsValidCaseIndex(iCase);
    const bool yValid = y && y->IsValidCaseIndex(iCase);
    return {xValid ? x->GetDouble(iCase) : nan, yValid ? y->GetDouble(iCase) : nan};
}

// A column with a formula is skipped unless iForce is set. Each axis decides alone: with a formula
// on x only, an unforced call still stores v in y.
void zo_COriginGeometry::SetOrigin(int32_t iCase, const zan_SPoint& iPoint, bool iForce) {
    zo_CCaseAttribute* x = ColumnOf(mX);
    zo_CCaseAttribute* y = ColumnOf(mY);
    if (x && x->IsValidCaseIndex(iCase) && (iForce || !x->HasFormula()))
        x->SetDouble(iCase, iPoint.h);
    if (y && y->IsValidCaseIndex(iCase) && (iForce || !y->HasFormula()))
        y->SetDouble(iCase, iPoint.v);
}

bool zo_COriginGeometry::SetOrigins(int32_t iFirst, int32_t iCount, const double* iH, const double* iV) {
    // Stored columns that hold every case take the values as they stand; a store changes neither
    // column's formula nor its count.
    const bool stored = StoresOrigins(iFirst, iCount);
    if (stored && iCount > 0) {
        ColumnOf(mX)->SetDoubles(iFirst, iCount, iH);
        ColumnOf(mY)->SetDoubles(iFirst, iCount, iV);
        return true;
    }
    // Reached when a column is missing, computed or too short, or when the count is not positive.
    // The result is what StoresOrigins found, not whether these calls stored anything.
    zo_SetMemberDoubles(mX, iFirst, iCount, iH);
    zo_SetMemberDoubles(mY, iFirst, iCount, iV);
    return stored;
}

bool zo_COriginGeometry::AddFills(const zo_CAttributeValue& iX, const zo_CAttributeValue& iY,
                                  std::vector<zo_SColumnFill>& ioFills) const {
    const size_t before = ioFills.size();
    zo_AddMemberFill(mX, iX, ioFills);
    zo_AddMemberFill(mY, iY, ioFills);
    // Counts only this call's fills: with 4 there before, both members must add one to make 6.
    return ioFills.size() == before + 2;
}

bool zo_COriginGeometry::StoresOrigins(int32_t iFirst, int32_t iCount) const {
    // The sum is taken in 64 bits so that it cannot overflow. First 8 and count 3 need 11 cases,
    // so a column of 10 gives false.
    for (const zo_CCaseAttribute* column : {ColumnOf(mX), ColumnOf(mY)})
        if (!column || column->HasFormula() || iFirst < 0 ||
            int64_t{iFirst} + iCount > column->GetCaseCount())
            return false;
    return true;
}

// Needs both columns present and the whole range inside them. If only one column is packed, both
// are read case by case.
void zo_COriginGeometry::GetOrigins(int32_t iFirst, int32_t iCount, double* oH, double* oV) const {
    const zo_CCaseAttribute* x = ColumnOf(mX);
    const zo_CCaseAttribute* y = ColumnOf(mY);
    // Packed doubles are the values GetDouble answers, copied at once.
    const double* packedX = x->GetPackedDoubles();
    const double* packedY = y->GetPackedDoubles();
    if (packedX && packedY) {
        std::copy_n(packedX + iFirst, iCount, oH);
        std::copy_n(packedY + iFirst, iCount, oV);
        return;
    }
    for (int32_t k = 0; k < iCount; ++k) {
        oH[k] = x->GetDouble(iFirst + k);
        oV[k] = y->GetDouble(iFirst + k);
    }
}

bool zo_COriginGeometry::GetPackedOrigins(const double*& oH, const double*& oV) const {
    const zo_CCaseAttribute* x = ColumnOf(mX);
    const zo_CCaseAttribute* y = ColumnOf(mY);
    oH = x ? x->GetPackedDoubles() : nullptr;
    oV = y ? y->GetPackedDoubles() : nullptr;
    // On false one pointer may still be set, so the result must be tested before either is used.
    return oH && oV;
}

void zo_COriginGeometry::PrepareCase(int32_t iEvalCase, int32_t iCase) {
    for (zo_CCaseAttribute* column : {ColumnOf(mX), ColumnOf(mY)})
        if (column && column->IsValidCaseIndex(iCase))
            column->PrepareCase(iEvalCase, iCase);
}
