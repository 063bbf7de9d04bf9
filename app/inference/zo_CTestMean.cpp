// The test kind "Test Mean".
#include "zo_CTestMean.h"

#include "zo_CFormulaValue.h"
#include "zo_CReportTemplate.h"
#include "zo_CResourceChoiceNugget.h"

#include "app/analysis/zo_CAnalysisEngine.h"
#include "app/analysis/zo_UAnalysis.h"
#include "app/formula/zo_CNamespaceNotification.h"

#include "framework/core/zan_CNotifierBracketGuard.h"
#include "framework/ui/zan_CTableControlText.h"
#include "app/data/zo_DataCodes.h"

#include <memory>

namespace {

constexpr int32_t kTextList = 844;
constexpr int32_t kChoiceList = 843;

} // namespace

zo_CTestMean::zo_CTestMean(uint32_t iContext) : zo_CTTest(iContext)
{
    std::unique_ptr<zo_CFormulaValue> count(MakeFormulaValue(kNameList, 6, zan_CString("20"), 3));
    auto attribute = std::make_unique<zo_COperand>(kNameList, 3, kChoiceList, 1, 4, true);
    std::unique_ptr<zo_CFormulaValue> mean(MakeFormulaValue(kNameList, 9, zan_CString("0.5"), 1));
    std::unique_ptr<zo_CFormulaValue> sd(MakeFormulaValue(kNameList, 13, zan_CString("1"), 1));
    auto error = std::make_unique<zo_COperand>(kNameList, 16, 1.0, 2, true);
    std::unique_ptr<zo_CFormulaValue> nullMean(MakeFormulaValue(kNameList, 34, zan_CString("0"), 3));
    mSampleCount = count.release();
    AddOperand(mSampleCount, true);
    mAttribute = attribute.release();
    AddOperand(mAttribute, true);
    mSampleMean = mean.release();
    AddOperand(mSampleMean, true);
    mSampleStdDev = sd.release();
    AddOperand(mSampleStdDev, true);
    mStdError = error.release();
    AddOperand(mStdError, true);
    mNullMean = nullMean.release();
    AddOperand(mNullMean, true);
}

zo_CTestMean::~zo_CTestMean() = default;

std::unique_ptr<zo_CStatTest> zo_CTestMean::Create(uint32_t iContext)
{
    return std::make_unique<zo_CTestMean>(iContext);
}

void zo_CTestMean::ListenToFormulas(zan_MReceiver& ioReceiver)
{
    ioReceiver.ListenTo(mNullMean, zo_kNamespaceDataChanged);
}

void zo_CTestMean::GetSlotPrompt(uint32_t /*iSlot*/, int16_t& oList, int32_t& oItem) const
{
    oList = static_cast<int16_t>(kTextList);
    oItem = 0;
}

int32_t zo_CTestMean::CheckAttributes()
{
    if (HasDataSource() && (GetSlotCount() == 0 || !GetSlot(0).IsResolved()))
        return 1;
    return zo_CTTest::CheckAttributes();
}

void zo_CTestMean::Compute()
{
    if (HasDataSource()) {
        CopySlotNameTo(0, *mAttribute);
        zo_UAnalysis::CUnivariateSums sums;
        sums.Clear();
        GetEngine()->ComputeAttributeStats(0, sums);
        mSampleCount->SetDoubleValue(sums.mCount);
        const double missing = zo_CAttributeValue::kMissingDouble;
        mSampleMean->SetDoubleValue(sums.mCount != 0 ? sums.mSum / sums.mCount : missing);
        mSampleStdDev->SetDoubleValue(sums.GetStdDev());
    }
    const double m = mSampleMean->GetValue().GetDouble();
    const double mu0 = mNullMean->GetValue().GetDouble();
    const double s = GuardNonNegative(mSampleStdDev->GetValue().GetDouble());
    const double n = GuardCount(mSampleCount->GetValue().GetDouble());
    const double se = StandardErrorOf(s, n);
    mStdError->SetDoubleValue(se);
    mDF->SetDoubleValue(n - 1);
    mTValue->SetDoubleValue((m - mu0) / se);
    ComputePValue();
}

void zo_CTestMean::BuildVerboseReport()
{
    zo_CReportTemplate report(kTextList, 2, VerboseText());
    AddValueNugget(1, mAttribute, report, true, false, -1, false);
    AddFormulaNugget(2, mSampleCount, report, true, false);
    AddFormulaNugget(3, mSampleMean, report, true, false);
    AddFormulaNugget(4, mSampleStdDev, report, true, false);
    AddValueNugget(5, mStdError, report, false, true, -1, false);
    AddValueNugget(6, mAttribute, report, true, false, -1, false);
    report.InsertNugget(7, std::make_unique<zo_CResourceChoiceNugget>(GetChoice(), kChoiceList, 2, 3, true));
    AddFormulaNugget(8, mNullMean, report, false, false);
    AddValueNugget(9, mTValue, report, false, true, 4, false);
    AddValueNugget(10, mDF, report, false, true, -1, false);
    AddValueNugget(11, mAttribute, report, true, false, -1, false);
    AddFormulaNugget(12, mNullMean, report, false, false);
    report.InsertNugget(13, std::make_unique<zo_CResourceChoiceNugget>(GetChoice(), kChoiceList, 5, 3, true));
    AddPValueNugget(14, GetPValue(), report, false, true);
}

void zo_CTestMean::BuildTerseReport()
{
    zo_CReportTemplate report(kTextList, 5, TerseText());
    AddValueNugget(1, mAttribute, report, true, false, -1, false);
    AddFormulaNugget(2, mNullMean, report, false, false);
    AddValueNugget(3, mAttribute, report, true, false, -1, false);
    report.InsertNugget(4, std::make_unique<zo_CResourceChoiceNugget>(GetChoice(), kChoiceList, 2, 3, true));
    AddFormulaNugget(5, mNullMean, report, false, false);
    AddFormulaNugget(6, mSampleCount, report, true, false);
    AddFormulaNugget(7, mSampleMean, report, true, false);
    AddFormulaNugget(8, mSampleStdDev, report, true, false);
    AddValueNugget(9, mStdError, report, false, true, -1, false);
    AddValueNugget(10, mTValue, report, false, true, 4, false);
    AddValueNugget(11, mDF, report, false, true, -1, false);
    AddPValueNugget(12, GetPValue(), report, false, true);
}

int32_t zo_CTestMean::GetLevelSize() const
{
    return mAttribute->GetStreamedSize() + mSampleCount->GetStreamedSize() + mSampleMean->GetStreamedSize() +
           mSampleStdDev->GetStreamedSize() + mNullMean->GetStreamedSize();
}

void zo_CTestMean::WriteLevel(zan_CWriteStream& ioStream) const
{
    mAttribute->WriteTo(ioStream);
    mSampleCount->WriteTo(ioStream);
    mSampleMean->WriteTo(ioStream);
    mSampleStdDev->WriteTo(ioStream);
    mNullMean->WriteTo(ioStream);
}

void zo_CTestMean::ReadLevel(zan_CReadStream& ioStream)
{
    zan_CNotifierBracketGuard guard(this);
    mAttribute->ReadFrom(ioStream);
    for (zo_CFormulaValue* value : {mSampleCount, mSampleMean, mSampleStdDev, mNullMean}) {
        value->ReadFrom(ioStream);
        value->GetFormula().Check();
    }
}
