// The engines of plots, tests and summary tables in the linked registry, and the multi-dimensional kind.
#include "AnalysisTestSupport.h"

#include "app/analysis/zo_CAnalysisEngineArchiver.h"
#include "app/analysis/zo_CBreakdownAnalysisEngine.h"
#include "app/analysis/zo_CFreqDistAnalysisEngine.h"
#include "app/analysis/zo_CMultiDimAnalysisEngine.h"
#include "app/analysis/zo_CNominalAnalysisEngine.h"
#include "app/analysis/zo_CNtigramAnalysisEngine.h"

#include "app/formula/zo_CFormula.h"

#include "framework/core/zan_XFormatError.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

using namespace analysis_test;

// Writes a new engine of each tag, reads the record back and writes the result again. Comparing
// the bytes takes the place of comparing engines: a written field that reading loses or alters
// shows up as a difference in the second record.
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
    // A source and a numeric attribute are set and the engine still is not ready, so the edit
    // below leaves its results invalid and the trace records none of the four codes.
    EXPECT_FALSE(engine.IsReady());
    CTrace trace(engine, {"Ccvl", "Tslc", "NSbg", "NSen"});
    data->SetCaseValue(0, x, Num(5));
    EXPECT_FALSE(engine.AreResultsValid());
    EXPECT_TRUE(trace.mCodes.empty());
    // Its level is empty: the record ends with the 'anmd' header of size 0.
    const Bytes record = CaptureBytes([&](zan_CWriteStream& s) { engine.Write(s); });
    // The four tag letters are followed by a two-byte size of 0. The search accepts this run
    // anywhere in the record.
    const Bytes header = {'a', 'n', 'm', 'd', 0, 0};
    EXPECT_NE(std::search(record.begin(), record.end(), header.begin(), header.end()), record.end());
}

TEST(EngineKinds, DamagedRecordsWithCellsFormulasAndBinsReadOrRaiseAFormatError) {
    EnsureRegistered();
    const zo_CAnalysisEngineArchiver& archiver = zo_CAnalysisEngineArchiver::Instance();
    // Records with content: bins, per-cell bin counts, formulas and placeholder attributes.
    std::vector<Bytes> records;
    {
        zo_CFreqDistAnalysisEngine engine(0);
        engine.SetBinCount(37);
        engine.GetBinWidthValue().SetValue(0.25);
        records.push_back(CaptureBytes([&](zan_CWriteStream& s) { archiver.WriteEngine(s, engine); }));
    }
    {
        // Three cells of 2, 9 and 4 bins, made by reading the level into an engine.
        CTestCollection data(6);
        const zo_CAttributeReference x = data.AddNumbers("x", {1, 2, 3, 4, 5, 6});
        const zo_CAttributeReference g = data.AddTexts("g", {"a", "b", "c", "a", "b", "c"});
        zo_CNominalAnalysisEngine cells(0);
        cells.SetSource(data.Get());
        cells.SetCategoryAttribute(g);
        zo_CNtigramAnalysisEngine engine(0);
        engine.SetSource(data.Get());
        // The groups split x into a = {1, 4}, b = {2, 5} and c = {3, 6}, so the record comes from
        // an engine with three cells.
        engine.SetAttributes({x, g}, {false, true});
        engine.SetCategoryEngine(1, &cells);
        double low = 0;
        double high = 0;
        bool whole = false;
        engine.GetRange(0, low, high, whole);
        engine.SetBinCount(0, 1);
        records.push_back(CaptureBytes([&](zan_CWriteStream& s) { archiver.WriteEngine(s, engine); }));
    }
    {
        zo_CBreakdownAnalysisEngine engine(0);
        zo_CFormula formula;
        formula.SetText(zan_CString(formula_test::Node("count", {})));
        engine.AppendFormulaCopy(formula);
        engine.AppendFormulaCopy(formula);
        // This engine has no source: the two attributes are references made from names alone.
        // Appending the same formula twice gives the record a list of more than one entry.
        engine.SetPlaceholderAttributes(
            {zo_CAttributeReference(zan_CString("h")), zo_CAttributeReference(zan_CString("w"))});
        records.push_back(CaptureBytes([&](zan_CWriteStream& s) { archiver.WriteEngine(s, engine); }));
    }
    // The constant seed repeats the same damage on each run: 600 rounds on each of three records,
    // 1800 reads in all.
    std::mt19937 random(4711);
    int read = 0;
    int refused = 0;
    for (const Bytes& original : records) {
        for (int round = 0; round < 600; ++round) {
            Bytes bytes = original;
            const int edits = std::uniform_int_distribution<int>(1, 3)(random);
            for (int e = 0; e < edits; ++e) {
                // An edit overwrites one byte or cuts the record after this position. A cut keeps
                // at + 1 bytes, so at least one is left and the bound size() - 1 cannot wrap round
                // in the next edit.
                const auto at = std::uniform_int_distribution<size_t>(0, bytes.size() - 1)(random);
                const int kind = std::uniform_int_distribution<int>(0, 2)(random);
                if (kind == 0)
                    bytes[at] = static_cast<uint8_t>(random());
                else if (kind == 1)
                    bytes[at] = 0x7F;
                else if (bytes.size() > 1)
                    bytes.resize(at + 1);
            }
            // A read may end in two ways: with an engine in result, or with a zan_XFormatError.
            // Another exception is not caught here and fails the test, as does a read that returns
            // without an engine.
            std::unique_ptr<zo_CAnalysisEngine> result;
            try {
                (void)ReadBytes(bytes, [&](zan_CReadStream& s) { archiver.ReadEngine(s, 0, result); });
                ASSERT_TRUE(result);
                ++read;
            } catch (const zan_XFormatError&) {
                ++refused;
            }
        }
    }
    // Both counts must be above 0, or the damage would have been too slight or too heavy to try
    // both outcomes.
    EXPECT_GT(read, 0);
    EXPECT_GT(refused, 0);
}
