// The case-data node between a test's or estimate's source collection and its kind.
#include "zo_CStatTestNode.h"

#include "zo_CStatThing.h"

#include "app/data/attributes/zo_CAttribute.h"

#include "app/formula/functions/zo_CFunctionNamespace.h"

#include "framework/core/zan_CStringList.h"

namespace {

constexpr int32_t kNameList = 839;
constexpr int32_t kSummaryItem = 23;

} // namespace

zo_CStatTestNode::zo_CStatTestNode(uint32_t iDocumentKey) : mDocumentKey(iDocumentKey) {}

// The results thing is freed here in the body, while the members it was built from and the filter
// base still stand.
zo_CStatTestNode::~zo_CStatTestNode() { mResultsThing.reset(); }

void zo_CStatTestNode::SetOperandList(zo_COperandList* iOperands)
{
    if (iOperands == mOperandList)
        return;
    // Before the first GetThing there is no results thing to tell: the list is only kept, and
    // GetThing builds from it later.
    mOperandList = iOperands;
    if (mResultsThing)
        mResultsThing->SetOperandList(iOperands);
}

// A computing kind counts as an open bracket even when the filter itself has none.
bool zo_CStatTestNode::IsInBracket() const { return zo_CCaseDataFilter::IsInBracket() || mComputing; }

void zo_CStatTestNode::GetName(zan_CString& oName) const
{
    const zan_CStringList list(kNameList);
    if (mNamePrefixItem >= 0)
        (void)list.TryGetItem(mNamePrefixItem, oName);
    zan_CString rest;
    if (const zo_CCaseDataNode* source = GetSource())
        source->GetName(rest);
    else
        (void)list.TryGetItem(kSummaryItem, rest);
    // The source's name follows directly, with no separator added, so the blank must be in the
    // prefix: "Test of " and "Cars" give "Test of Cars".
    oName = zan_CString(oName.ToStdString() + rest.ToStdString());
}

zo_CThing* zo_CStatTestNode::GetThing()
{
    if (!mResultsThing)
        mResultsThing = std::make_unique<zo_CStatThing>(mOperandList);
    return mResultsThing.get();
}

std::unique_ptr<zo_MNamespace> zo_CStatTestNode::NewNamespace()
{
    return std::make_unique<zo_CFunctionNamespace>(mDocumentKey, this, mOperandList);
}
