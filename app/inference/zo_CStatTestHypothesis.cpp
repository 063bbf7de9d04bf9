// The base of the hypothesis-test kinds.
#include "zo_CStatTestHypothesis.h"

#include "app/formula/evaluation/zo_COperand.h"

#include "framework/core/zan_CNotifierBracketGuard.h"
#include "platform/zan_CMenuItemInstaller.h"

// Gives the hypothesis-test kinds their common operands, made and registered in the constructor
// and kept as plain pointers for the getters. Of these only the choice is streamed; the others
// start from the constructor's values again after a read.
zo_CStatTestHypothesis::zo_CStatTestHypothesis(uint32_t iContext) : zo_CStatTest(iContext)
{
    // The choice starts at 1, not equal to, so a new test is two-sided.
    zo_CAttributeValue one;
    one.SetInteger(1);
    const double missing = zo_CAttributeValue::kMissingDouble;
    mChoice = new zo_COperand(kNameList, 32, one, 4, true);
    AddOperand(mChoice, true);
    // Name items 27 to 30 are also looked up by zo_CStatTestModel's kShadeBindings to steer the
    // plot's shading, so the numbers must agree in both places.
    mLower = new zo_COperand(kNameList, 27, missing, 2, true);
    AddOperand(mLower, true);
    mLower->mPublished = false;
    mUpper = new zo_COperand(kNameList, 28, missing, 2, true);
    AddOperand(mUpper, true);
    mUpper->mPublished = false;
    mShadeLower = new zo_COperand(kNameList, 29, 0.0, 4, true);
    AddOperand(mShadeLower, true);
    mShadeLower->mPublished = false;
    mShadeUpper = new zo_COperand(kNameList, 30, 0.0, 4, true);
    AddOperand(mShadeUpper, true);
    mShadeUpper->mPublished = false;
    mPValue = new zo_COperand(kNameList, 2, missing, 0, true);
    AddOperand(mPValue, true);
}

zo_CStatTestHypothesis::~zo_CStatTestHypothesis() = default;

void zo_CStatTestHypothesis::AddPopupItems(zan_CMenuItemInstaller& ioInstaller) const
{
    ioInstaller.AddSeparator();
    ioInstaller.AddItem(kShowDistributionCommand, kMenuList, 1);
}

int32_t zo_CStatTestHypothesis::GetLevelSize() const
{
    return mChoice->GetStreamedSize();
}

void zo_CStatTestHypothesis::WriteLevel(zan_CWriteStream& ioStream) const
{
    mChoice->WriteTo(ioStream);
}

void zo_CStatTestHypothesis::ReadLevel(zan_CReadStream& ioStream)
{
    // Changes announced during the read are held until the guard closes, so the kind computes from
    // the finished choice.
    zan_CNotifierBracketGuard guard(this);
    mChoice->ReadFrom(ioStream);
}
