// Mutated records of a test's content ('STcn'), model ('STmd') and kinds, read with a fixed seed: each
// ends in zan_XFormatError or in a model that holds a kind and writes itself again.
#include "StatDocumentSupport.h"

#include "app/inference/zo_CAnova.h"
#include "app/inference/zo_CChiSquareGoodness.h"
#include "app/inference/zo_CChiSquareInd.h"
#include "app/inference/zo_CCompareMeans.h"
#include "app/inference/zo_CEstimateDiffMeans.h"
#include "app/inference/zo_CEstimateDiffProps.h"
#include "app/inference/zo_CEstimateNull.h"
#include "app/inference/zo_CEstimateProp.h"
#include "app/inference/zo_CEstimateRegression.h"
#include "app/inference/zo_CTestCorrelation.h"
#include "app/inference/zo_CTestProp.h"
#include "app/inference/zo_CTestSlope.h"
#include "app/inference/zo_CTestTwoProp.h"
#include "app/inference/zo_CNullTest.h"
#include "app/inference/zo_CStatEstimateContent.h"
#include "app/inference/zo_CStatTestContent.h"

#include "framework/core/zan_XFormatError.h"

#include <gtest/gtest.h>

#include <random>

using namespace inference_test;

namespace {

using Bytes = std::vector<uint8_t>;

// Works on a copy, so one golden record serves all rounds, and makes one to four edits. The
// generator is passed by reference and runs on from call to call, so a seed fixes the whole
// series. An edit can write the value already there, so a result may equal the golden record.
Bytes Mutate(const Bytes& iGolden, std::mt19937& ioRandom)
{
    Bytes bytes = iGolden;
    const int edits = 1 + static_cast<int>(ioRandom() % 4);
    // Emptiness is tested before each edit because a truncation to length 0 would leave the next
    // position to be taken modulo zero.
    for (int i = 0; i < edits && !bytes.empty(); ++i) {
        const size_t at = ioRandom() % bytes.size();
        switch (ioRandom() % 5) {
        case 0:
            bytes[at] = static_cast<uint8_t>(ioRandom());
            break;
        case 1:
            bytes[at] ^= static_cast<uint8_t>(1u << (ioRandom() % 8));
            break;
        case 2:
            // The position is below the size, so at least one byte goes; position 0 leaves
            // nothing.
            bytes.resize(at);
            break;
        case 3:
            bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(at), static_cast<uint8_t>(ioRandom()));
            break;
        default:
            // In the top byte of a signed integer, 0xFF makes the number negative and 0x7F makes
            // it very large.
            bytes[at] = (ioRandom() % 2) != 0 ? 0xFF : 0x7F;
            break;
        }
    }
    return bytes;
}

/** Reads each mutation with iRead; counts those that read. */
template <class Read> int Fuzz(const Bytes& iGolden, uint32_t iSeed, int iRounds, Read iRead)
{
    // The bytes of a round depend on all the draws before it, so a failing round is repeated by
    // running the same seed and golden record from round 0.
    std::mt19937 random(iSeed);
    int read = 0;
    for (int round = 0; round < iRounds; ++round) {
        const Bytes bytes = Mutate(iGolden, random);
        try {
            (void)ReadBytes(bytes, [&](zan_CReadStream& ioIn) { iRead(ioIn); });
            // Reached only when iRead returns; a zan_XFormatError skips the count and the next
            // round runs.
            ++read;
        } catch (const zan_XFormatError&) {
        } catch (const std::exception& iError) {
            ADD_FAILURE() << "round " << round << ": " << iError.what();
            return read;
        }
    }
    return read;
}

class StatRecordFuzz : public CStatFixture {};

} // namespace

TEST_F(StatRecordFuzz, MutatedContentModelAndKindRecords)
{
    auto& test = AddStat<zo_CStatTestComponent>();
    zo_CStatModel& model = test.GetStatContent()->GetModel();
    ASSERT_TRUE(model.SetKindByName(zan_CString("Test Mean")));
    DropHours(test);
    // The cast relies on "Test Mean" having been set above. The choice is changed before the
    // records are captured, so they hold it.
    static_cast<zo_CStatTestHypothesis*>(model.GetKind())->GetChoice()->SetIntegerValue(2);
    const Bytes content = CaptureBytes([&](zan_CWriteStream& ioOut) { test.GetStatContent()->Write(ioOut); });
    const Bytes modelRecord = CaptureBytes([&](zan_CWriteStream& ioOut) { model.Write(ioOut); });
    auto kindRecord = [](const zo_CStatTest& iKind) {
        return CaptureBytes([&](zan_CWriteStream& ioOut) { zo_CStatTestArchiver::Get().WriteKind(ioOut, iKind); });
    };
    zo_CEstimateMean estimate(kDocument);
    const Bytes kinds[] = {kindRecord(*model.GetKind()), kindRecord(zo_CNullTest(kDocument)),
                           kindRecord(estimate), kindRecord(zo_CEstimateNull(kDocument))};

    // A failed ASSERT_NE returns from this lambda only: the failure is recorded, the model is not
    // written, and the fuzzing goes on.
    auto checkModel = [](zo_CStatModel& ioModel) {
        ASSERT_NE(ioModel.GetKind(), nullptr);
        (void)CaptureBytes([&](zan_CWriteStream& ioOut) { ioModel.Write(ioOut); });
        (void)ioModel.GetReportText();
    };
    // Each round reads into new content, so nothing a damaged record leaves behind reaches the
    // next round.
    int read = Fuzz(content, 0x42A, 600, [&](zan_CReadStream& ioIn) {
        zo_CStatTestContent fresh(mDocument.GetDocumentKey());
        fresh.ReadData(ioIn, zan_CStorageSpec(zan_CStorageSpec::kDocument, zan_CStorageSpec::kDocumentFormat));
        checkModel(fresh.GetModel());
    });
    EXPECT_GT(read, 0);
    // Here all rounds read into the one live model, so a refused record's leftovers are the state
    // the next read starts from. The check at the end of the test looks at that model once more.
    read = Fuzz(modelRecord, 0x42B, 600, [&](zan_CReadStream& ioIn) {
        model.Read(ioIn);
        checkModel(model);
    });
    EXPECT_GT(read, 0);
    for (const Bytes& kind : kinds) {
        (void)Fuzz(kind, 0x42C, 400, [&](zan_CReadStream& ioIn) {
            // The archiver may return without making a kind, so the pointer is tested before use.
            std::unique_ptr<zo_CStatTest> made;
            zo_CStatTestArchiver::Get().ReadKind(ioIn, kDocument, made);
            if (made) {
                made->ResetEngine();
                (void)made->GetVerboseText();
            }
        });
    }
    checkModel(model);
}

TEST_F(StatRecordFuzz, MutatedRecordsOfEveryKindReadAsAFormatErrorOrAKindThatComputes) {
    auto kindRecord = [](zo_CStatTest& ioKind) {
        ioKind.ResetEngine();
        ioKind.Compute();
        return CaptureBytes(
            [&](zan_CWriteStream& ioOut) { zo_CStatTestArchiver::Get().WriteKind(ioOut, ioKind); });
    };
    // Goodness of fit with a typed, not equally likely table of 5 + 8 x 3 probability bytes.
    zo_CChiSquareGoodness goodness(kDocument);
    goodness.ResetEngine();
    goodness.GetCategoryCount()->SetIntegerValue(3);
    goodness.Compute();
    // Set after the count of 3 and a Compute, so the table already has its three categories when
    // their likelihoods stop being equal.
    goodness.GetLikelihoodChoice()->SetIntegerValue(1);
    const std::unique_ptr<zo_CStatTest> kinds[] = {
        zo_CCompareMeans::Create(kDocument),      zo_CChiSquareInd::Create(kDocument),
        zo_CTestProp::Create(kDocument),          zo_CEstimateProp::Create(kDocument),
        zo_CTestTwoProp::Create(kDocument),       zo_CEstimateDiffProps::Create(kDocument),
        zo_CEstimateDiffMeans::Create(kDocument), zo_CAnova::Create(kDocument),
        zo_CTestSlope::Create(kDocument),         zo_CTestCorrelation::Create(kDocument),
        zo_CEstimateRegression::Create(kDocument)};
    std::vector<Bytes> records{kindRecord(goodness)};
    for (const auto& kind : kinds)
        records.push_back(kindRecord(*kind));
    // Incremented before each use: the twelve records get the seeds 0x4301 to 0x430C.
    uint32_t seed = 0x4300;
    for (const Bytes& record : records) {
        // Names the record in a failure by its first four bytes, so a record must have at least
        // four.
        SCOPED_TRACE(std::string(record.begin(), record.begin() + 4));
        const int read = Fuzz(record, ++seed, 300, [&](zan_CReadStream& ioIn) {
            std::unique_ptr<zo_CStatTest> made;
            zo_CStatTestArchiver::Get().ReadKind(ioIn, kDocument, made);
            // Returning without a kind still counts as a read, since nothing was thrown.
            if (!made)
                return;
            made->ResetEngine();
            made->Compute();
            (void)made->GetVerboseText();
            (void)made->GetTerseText();
            (void)CaptureBytes(
                [&](zan_CWriteStream& ioOut) { zo_CStatTestArchiver::Get().WriteKind(ioOut, *made); });
        });
        EXPECT_GT(read, 0);
    }
}
