// A document with a collection "Sleep" and tests or estimates, and stand-in kinds that compute a mean.
#pragma once

#include "StatKindTestSupport.h"

#include "app/inference/zo_CStatContent.h"
#include "app/inference/zo_CStatEstimate.h"
#include "app/inference/zo_CStatEstimateComponent.h"
#include "app/inference/zo_CStatKindRegistry.h"
#include "app/inference/zo_CStatModel.h"
#include "app/inference/zo_CStatTestArchiver.h"
#include "app/inference/zo_CStatTestComponent.h"
#include "app/inference/zo_CStatTestHypothesis.h"
#include "app/inference/zo_RegisterInference.h"

#include "app/analysis/tests/AnalysisTestSupport.h"
#include "app/analysis/zo_CAnalysisEngine.h"
#include "app/analysis/zo_RegisterAnalysisEngines.h"
#include "app/collections/tests/CollectionsTestSupport.h"
#include "app/distributions/zan_USpecialFunctions.h"
#include "app/formula/zo_COperand.h"
#include "app/distributions/zo_RegisterDistributions.h"
#include "app/graphs/model/zo_RegisterGraphModel.h"
#include "app/graphs/page/zo_RegisterGraphPage.h"

#include "framework/core/zan_CStringList.h"

#include "platform/zan_CMenuItemInstaller.h"

#include <cmath>

namespace inference_test {

/** Stand-in for "Test Mean" (list 842 item 1): count, mean, t and p of slot 0 against 0. Level 'Tmpr'. */
class CMeanTest : public zo_CStatTestHypothesis {
    ZAN_ARCHIVABLE_CLASS(CMeanTest, zo_CStatTestHypothesis, zan_FourCC("Tmpr"))

    explicit CMeanTest(uint32_t iContext) : zo_CStatTestHypothesis(iContext)
    {
        mCount = new zo_COperand(kNames, 6, zo_CAttributeValue::kMissingDouble, 3, true);
        mMean = new zo_COperand(kNames, 9, zo_CAttributeValue::kMissingDouble, 3, true);
        mT = new zo_COperand(kNames, 1, zo_CAttributeValue::kMissingDouble, 1, true);
        mDF = new zo_COperand(kNames, 0, zo_CAttributeValue::kMissingDouble, 1, true);
        AddOperand(mDF, true);
        AddOperand(mCount, true);
        AddOperand(mMean, true);
        AddOperand(mT, true);
    }
    static std::unique_ptr<zo_CStatTest> Create(uint32_t iContext) { return std::make_unique<CMeanTest>(iContext); }

    [[nodiscard]] int32_t GetKindIndex() const override { return 1; }
    [[nodiscard]] int32_t GetRequiredSlotCount() const override { return 1; }
    /** "tDensity(x,df)", list 837 item 5. */
    void GetDensityFormula(zan_CString& oText) const override { zan_CStringList(837).GetItem(5, oText); }
    [[nodiscard]] int32_t CheckAttributes() override
    {
        return HasDataSource() && (GetSlotCount() == 0 || !GetSlot(0).IsResolved()) ? 1 : 0;
    }
    void Compute() override
    {
        ++mComputeCount;
        if (!HasDataSource())
            return;
        zo_UAnalysis::CUnivariateSums sums;
        GetEngine()->ComputeAttributeStats(0, sums);
        const double n = sums.mCount;
        const double mean = n > 0 ? sums.mSum / n : zo_CAttributeValue::kMissingDouble;
        const double sd = n > 1 ? std::sqrt(sums.mSumOfSquares / (n - 1)) : zo_CAttributeValue::kMissingDouble;
        const double t = mean / StandardErrorOf(sd, n);
        mCount->SetDoubleValue(n);
        mMean->SetDoubleValue(mean);
        mT->SetDoubleValue(t);
        mDF->SetDoubleValue(n - 1);
        GetPValue()->SetDoubleValue(2 * zan_Stdtr(n - 1, -std::fabs(t)));
    }
    void BuildVerboseReport() override
    {
        zo_CReportTemplate report(zan_CString("count <1> mean <2> t <3> p <4>"), VerboseText());
        AddValueNugget(1, mCount, report, true, false, -1, false);
        AddValueNugget(2, mMean, report, true, false, 4, false);
        AddValueNugget(3, mT, report, false, true, 4, false);
        AddPValueNugget(4, GetPValue(), report, false, true);
    }
    void BuildTerseReport() override
    {
        zo_CReportTemplate report(zan_CString("t <1>"), TerseText());
        AddValueNugget(1, mT, report, false, true, 4, false);
    }

    [[nodiscard]] int32_t GetLevelSize() const { return 0; }
    void WriteLevel(zan_CWriteStream& /*ioStream*/) const {}
    void ReadLevel(zan_CReadStream& /*ioStream*/) {}

    zo_COperand* mCount;
    zo_COperand* mMean;
    zo_COperand* mT;
    zo_COperand* mDF;
    int mComputeCount = 0;
};

/** Stand-in for "Estimate Mean" (list 849 item 1): the mean of slot 0 and its interval. Level 'Empr'. */
class CMeanEstimate : public zo_CStatEstimate {
    ZAN_ARCHIVABLE_CLASS(CMeanEstimate, zo_CStatEstimate, zan_FourCC("Empr"))

    explicit CMeanEstimate(uint32_t iContext) : zo_CStatEstimate(iContext)
    {
        mMean = new zo_COperand(kNames, 9, zo_CAttributeValue::kMissingDouble, 3, true);
        AddOperand(mMean, true);
    }
    static std::unique_ptr<zo_CStatTest> Create(uint32_t iContext)
    {
        return std::make_unique<CMeanEstimate>(iContext);
    }
    [[nodiscard]] int32_t GetKindIndex() const override { return 1; }
    [[nodiscard]] int32_t GetRequiredSlotCount() const override { return 1; }
    void Compute() override
    {
        if (!HasDataSource())
            return;
        zo_UAnalysis::CUnivariateSums sums;
        GetEngine()->ComputeAttributeStats(0, sums);
        const double n = sums.mCount;
        const double mean = n > 0 ? sums.mSum / n : zo_CAttributeValue::kMissingDouble;
        const double sd = n > 1 ? std::sqrt(sums.mSumOfSquares / (n - 1)) : zo_CAttributeValue::kMissingDouble;
        const double half = CriticalT(n - 1, GetConfidence()->GetValue().GetDouble() / 100) * StandardErrorOf(sd, n);
        mSampleCount->SetDoubleValue(n);
        mMean->SetDoubleValue(mean);
        mConfidenceWidth->SetDoubleValue(half);
        mLowerBound->SetDoubleValue(mean - half);
        mUpperBound->SetDoubleValue(mean + half);
    }
    void BuildVerboseReport() override
    {
        zo_CReportTemplate report(zan_CString("mean <1> from <2> to <3>"), VerboseText());
        AddValueNugget(1, mMean, report, true, false, 4, false);
        AddValueNugget(2, mLowerBound, report, false, true, 4, false);
        AddValueNugget(3, mUpperBound, report, false, true, 4, false);
    }

    [[nodiscard]] int32_t GetLevelSize() const { return 0; }
    void WriteLevel(zan_CWriteStream& /*ioStream*/) const {}
    void ReadLevel(zan_CReadStream& /*ioStream*/) {}

    zo_COperand* mMean;
};

/** The program's registrations and the two stand-ins (under "Test Mean" and "Estimate Mean"). */
inline void RegisterStatKinds()
{
    static const bool sDone = [] {
        coltest::Register();
        zo_RegisterAnalysisEngines();
        zo_RegisterGraphModel();
        zo_RegisterGraphPage();
        zo_RegisterDistributions();
        zo_RegisterInference();
        zo_CStatKindRegistry::Get().RegisterTest(1, &CMeanTest::Create);
        zo_CStatTestArchiver::Get().Register(CMeanTest::kClassID, &CMeanTest::Create);
        zo_CStatKindRegistry::Get().RegisterEstimate(1, &CMeanEstimate::Create);
        zo_CStatTestArchiver::Get().Register(CMeanEstimate::kClassID, &CMeanEstimate::Create);
        return true;
    }();
    (void)sDone;
}

/** The class codes of a record's levels, in order. */
inline std::vector<std::string> LevelCodes(const std::vector<uint8_t>& iRecord, size_t iOffset = 0)
{
    std::vector<std::string> codes;
    const size_t count = static_cast<size_t>(iRecord[iOffset + 2]) << 8 | iRecord[iOffset + 3];
    size_t at = iOffset + 4;
    for (size_t i = 0; i < count; ++i) {
        codes.emplace_back(iRecord.begin() + static_cast<std::ptrdiff_t>(at),
                           iRecord.begin() + static_cast<std::ptrdiff_t>(at + 4));
        const size_t size = static_cast<size_t>(iRecord[at + 4]) << 8 | iRecord[at + 5];
        codes.back() += "/" + std::to_string(size);
        at += size == 65535 ? 10 : 6;
    }
    return codes;
}

/** A document on a test page with the collection "Sleep" (hours 7, 8, 9, 6). */
class CStatFixture : public coltest::CCollectionFixture {
protected:
    void SetUp() override
    {
        coltest::CCollectionFixture::SetUp();
        RegisterStatKinds();
        mSleep = &AddCollection("Sleep");
        mHours = coltest::AddNumbers(mSleep->GetCollectionContent()->GetCollection(), "hours", {7, 8, 9, 6});
    }
    template <class Component> Component& AddStat()
    {
        std::unique_ptr<zan_CComponent> made =
            Component::Create(zan_CStorageSpec(zan_CStorageSpec::kNew, 0, &mDocument));
        auto& component = static_cast<Component&>(*made);
        mDocument.AddComponent(std::move(made));
        return component;
    }
    [[nodiscard]] zan_CComponentReference SleepRef() const { return mSleep->GetReference(); }
    /** Drops "hours" on slot 0 through the panel's command, posted. */
    void DropHours(zo_CStatComponent& ioComponent, int32_t iSlot = 0)
    {
        zo_CStatModel& model = ioComponent.GetStatContent()->GetModel();
        std::unique_ptr<zan_CCommand> command =
            model.MakeAttributeCommand(&ioComponent, SleepRef(), zo_CAttributeReference(zan_CString("hours")), iSlot);
        ASSERT_TRUE(command);
        (void)command.release()->Post(true);
    }
    [[nodiscard]] std::string UndoText() const
    {
        zan_CString undo;
        zan_CString redo;
        mDocument.mHistory.GetMenuTexts(undo, redo);
        return undo.ToStdString();
    }

    zo_CCollectionComponent* mSleep = nullptr;
    zo_CAttributeReference mHours;
};

} // namespace inference_test
