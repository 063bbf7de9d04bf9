// A kind for the tests: counts its computations and reports, and reports a chosen problem.
#pragma once

#include "InferenceTestSupport.h"

#include "app/inference/zo_CReportTemplate.h"
#include "app/inference/zo_CStatTest.h"

#include "app/formula/evaluation/zo_COperand.h"

#include "framework/ui/table/zan_CTableControlText.h"

namespace inference_test {

/** One slot; one input operand ("sampleCount", 832/6) shown by its reports; Compute doubles it into
 *  "pValue" (832/2) and counts itself. Record level 'Tprb': the input operand. */
class CProbeKind : public zo_CStatTest {
    ZAN_ARCHIVABLE_CLASS(CProbeKind, zo_CStatTest, zan_FourCC("Tprb"))

    explicit CProbeKind(uint32_t iContext = kDocument) : zo_CStatTest(iContext)
    {
        // The input starts at 3, so the first Compute gives 6.
        mInput = new zo_COperand(kNames, 6, 3.0, 4, true);
        // Missing until Compute has run, so a result that was never computed can be told from a
        // real one.
        mResult = new zo_COperand(kNames, 2, zo_CAttributeValue::kMissingDouble, 0, true);
        AddOperand(mInput, true);
        AddOperand(mResult, true);
    }
    static std::unique_ptr<zo_CStatTest> Create(uint32_t iContext) { return std::make_unique<CProbeKind>(iContext); }

    [[nodiscard]] int32_t GetKindIndex() const override { return 1; }
    [[nodiscard]] int32_t GetRequiredSlotCount() const override { return 1; }
    void Compute() override
    {
        // Lets a test tell a new computation from a reused result; the build and check counters
        // below serve the same end.
        ++mComputeCount;
        mResult->SetDoubleValue(mInput->GetValue().GetDouble() * 2);
    }
    void BuildVerboseReport() override
    {
        ++mVerboseBuilds;
        // The numbers in angle brackets are matched by the first argument of the nugget calls: 1
        // takes the input, 2 the result.
        zo_CReportTemplate report(zan_CString("n = <1>, p = <2>"), VerboseText());
        AddValueNugget(1, mInput, report, true, false, -1, false);
        AddPValueNugget(2, mResult, report, false, true);
    }
    void BuildTerseReport() override
    {
        ++mTerseBuilds;
        zo_CReportTemplate report(zan_CString("<1>"), TerseText());
        AddValueNugget(1, mInput, report, true, false, -1, false);
    }
    [[nodiscard]] int32_t CheckAttributes() override
    {
        ++mChecks;
        // Hands back whatever the test stored in mProblemToReport, which is 0 until it is set.
        return mProblemToReport;
    }
    [[nodiscard]] int32_t GetAttributeMessageItem() const override { return 7; }

    // Size, writing and reading all go through mInput, so they agree on the bytes of the level.
    // The result is not stored, so after a read it has to be computed again.
    [[nodiscard]] int32_t GetLevelSize() const { return mInput->GetStreamedSize(); }
    void WriteLevel(zan_CWriteStream& ioStream) const { mInput->WriteTo(ioStream); }
    void ReadLevel(zan_CReadStream& ioStream) { mInput->ReadFrom(ioStream); }

    // The same objects that the constructor adds to the operands, kept here for direct access by
    // tests.
    zo_COperand* mInput = nullptr;
    zo_COperand* mResult = nullptr;
    int32_t mProblemToReport = 0;
    int mComputeCount = 0;
    int mVerboseBuilds = 0;
    int mTerseBuilds = 0;
    int mChecks = 0;
};

/** Counts a notifier's bracket ends and begins. */
struct CTraceCodes : zan_MReceiver {
    explicit CTraceCodes(zan_MNotifier& ioNotifier)
    {
        // Only these two codes are listened for, which is why the handler may count anything that
        // isn't a begin as an end.
        ListenTo(ioNotifier, zan_kBracketBeginCode);
        ListenTo(ioNotifier, zan_kBracketEndCode);
    }
    void ReceiveNotification(zan_CNotification& iNotification) override
    {
        (iNotification.GetCode() == zan_kBracketBeginCode ? mBegins : mEnds) += 1;
    }
    int mBegins = 0;
    int mEnds = 0;
};

/** The joined display text of a control text. */
inline std::string TextOf(const zan_CControlText& iText)
{
    zan_CString text;
    iText.GetText(text);
    return text.ToStdString();
}

} // namespace inference_test
