// The engines of plots, tests and summary tables in the linked registry, and the multi-dimensional kind.
#include "AnalysisTestSupport.h"

#include "app/analysis/zo_CAnalysisEngineArchiver.h"
#include "app/analysis/zo_CMultiDimAnalysisEngine.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace analysis_test;

TEST(EngineKinds, TheRegistryMakesEveryKindAndReadsItsRecordBack) {
    EnsureRegistered();
    const zo_CAnalysisEngineArchiver& archiver = zo_CAnalysisEngineArchiver::Instance();
    for (const char* tag : {"anfd", "annt", "anbv", "ands", "anbd", "anmd"}) {
        SCOPED_TRACE(tag);
        ASSERT_TRUE(archiver.IsRegistered(Code(tag)));
        std::unique_ptr<zo_CAnalysisEngine> engine = archiver.CreateEngine(Code(tag), 5);
        ASSERT_TRUE(engine);
        EXPECT_EQ(engine->GetArchiveID(), Code(tag));
        const Bytes bytes = CaptureBytes([&](zan_CWriteStream& s) { archiver.WriteEngine(s, *engine); });
        std::unique_ptr<zo_CAnalysisEngine> read;
        EXPECT_EQ(ReadBytes(bytes, [&](zan_CReadStream& s) { archiver.ReadEngine(s, 5, read); }), 0);
        ASSERT_TRUE(read);
        EXPECT_EQ(read->GetArchiveID(), Code(tag));
        EXPECT_EQ(CaptureBytes([&](zan_CWriteStream& s) { archiver.WriteEngine(s, *read); }), bytes);
    }
}

TEST(EngineKinds, MultiDimensionalEngineNeverAnalysesAndPassesNothingOn) {
    CTestCollection data(2);
    const zo_CAttributeReference x = data.AddNumbers("x", {1, 2});
    zo_CMultiDimAnalysisEngine engine(0);
    engine.SetSource(data.Get());
    engine.SetAttributes({x}, {false});
    EXPECT_FALSE(engine.IsReady());
    CTrace trace(engine, {"Ccvl", "Tslc", "NSbg", "NSen"});
    data->SetCaseValue(0, x, Num(5));
    EXPECT_FALSE(engine.AreResultsValid());
    EXPECT_TRUE(trace.mCodes.empty());
    // Its level is empty: the record ends with the 'anmd' header of size 0.
    const Bytes record = CaptureBytes([&](zan_CWriteStream& s) { engine.Write(s); });
    const Bytes header = {'a', 'n', 'm', 'd', 0, 0};
    EXPECT_NE(std::search(record.begin(), record.end(), header.begin(), header.end()), record.end());
}
