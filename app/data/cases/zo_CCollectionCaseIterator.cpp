// The iterator over a collection attribute whose cases lie in several holders.
#include "zo_CCollectionCaseIterator.h"

#include "app/data/attributes/zo_CCollectionCaseAttribute.h"
#include "app/data/collections/zo_CCollectionOrder.h"

// Answers each question about the current collection case by handing mIndex to the attribute,
// which finds the value. The count comes from the attribute's order at every call, so DoIsDone and
// Last follow its present length. No method here tests the index before passing it on, so a walk
// asks IsDone first.
int32_t zo_CCollectionCaseIterator::GetCount() const
{
    const zo_CCollectionOrder* order = mAttribute.GetCaseLocators();
    // An attribute without an order counts as having no cases, so a walk ends at once.
    return order ? order->GetCount() : 0;
}

bool zo_CCollectionCaseIterator::DoIsEmpty() const { return mAttribute.IsEmpty(mIndex); }
bool zo_CCollectionCaseIterator::DoIsNumber() const { return mAttribute.IsNumber(mIndex); }
bool zo_CCollectionCaseIterator::IsString() const { return mAttribute.IsString(mIndex); }
bool zo_CCollectionCaseIterator::IsKindSix() const { return mAttribute.IsKindSix(mIndex); }
bool zo_CCollectionCaseIterator::IsExternal() const { return mAttribute.IsExternal(mIndex); }
bool zo_CCollectionCaseIterator::HasExtraWord() const { return mAttribute.HasExtraWord(mIndex); }
double zo_CCollectionCaseIterator::DoGetDouble() const { return mAttribute.GetDouble(mIndex); }
void zo_CCollectionCaseIterator::GetExtraWord(uint16_t& oExtra) const { mAttribute.GetExtraWord(mIndex, oExtra); }

double zo_CCollectionCaseIterator::GetDoubleWithExtra(uint16_t iRequire) const
{
    return mAttribute.GetDoubleWithExtra(mIndex, iRequire);
}

void zo_CCollectionCaseIterator::GetText(zan_CString& oText) const { mAttribute.GetText(mIndex, oText); }
void zo_CCollectionCaseIterator::GetValue(zo_CAttributeValue& oValue) const { mAttribute.GetValue(mIndex, oValue); }
