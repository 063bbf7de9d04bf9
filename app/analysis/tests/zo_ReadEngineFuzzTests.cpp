// Engine records from documents and undo, damaged at random: a valid engine or a format error.
#include "AnalysisTestSupport.h"

#include "app/analysis/zo_CAnalysisEngineArchiver.h"
#include "app/analysis/zo_CCellAnalysisEngine.h"

#include "framework/core/zan_XFormatError.h"

#include <gtest/gtest.h>

#include <random>

using namespace analysis_test;

// Writes a sound record for each tag in both byte orders, damages copies of it and reads them
// back. With 12 tags, 2 orders and 400 rounds that makes 9600 records, repeatable through the
// fixed seed.
TEST(ReadEngineFuzz, MutatedRecordsOfEveryTagReadOrRaiseAFormatError) {
    EnsureRegistered();
    const zo_CAnalysisEngineArchiver& archiver = zo_CAnalysisEngineArchiver::Instance();
    std::mt19937 random(1219);
    int read = 0;
    int refused = 0;
    for (const char* tag : {"anen", "annm", "ancc", "anuv", "anpc", "anfd", "annt", "anbv", "ands", "anbd", "anmd", "zzzz"}) {
        std::unique_ptr<zo_CAnalysisEngine> engine = archiver.CreateEngine(Code(tag), 0);
        for (bool swap : {true, false}) {
            Bytes original =
                CaptureBytes([&](zan_CWriteStream& s) { archiver.WriteEngine(s, *engine); }, swap);
            // Puts the unlisted tag itself into the record, whatever the engine wrote there. Four
            // equal bytes read the same in either byte order.
            if (std::string(tag) == "zzzz")
                original[0] = 'z', original[1] = 'z', original[2] = 'z', original[3] = 'z';
            for (int round = 0; round < 400; ++round) {
                Bytes bytes = original;
                const int edits = std::uniform_int_distribution<int>(1, 4)(random);
                // Edits pile up on the same copy, so positions are drawn from its current size.
                // Cutting keeps at + 1 bytes, hence at least one, and the range never becomes
                // empty. A single byte is not cut but gets another inserted.
                for (int e = 0; e < edits; ++e) {
                    const int kind = std::uniform_int_distribution<int>(0, 3)(random);
                    const auto at = std::uniform_int_distribution<size_t>(0, bytes.size() - 1)(random);
                    if (kind == 0)
                        bytes[at] = static_cast<uint8_t>(random());
                    else if (kind == 1)
                        bytes[at] = 0xFF;
                    else if (kind == 2 && bytes.size() > 1)
                        bytes.resize(at + 1);
                    else
                        bytes.insert(bytes.begin() + static_cast<long>(at), static_cast<uint8_t>(random()));
                }
                std::unique_ptr<zo_CAnalysisEngine> result;
                // Only the format error counts as a refusal; any other exception ends the test as
                // a failure. A read that returns normally must have produced an engine.
                try {
                    (void)ReadBytes(
                        bytes, [&](zan_CReadStream& s) { archiver.ReadEngine(s, 0, result); }, swap);
                    ASSERT_TRUE(result) << tag;
                    ++read;
                } catch (const zan_XFormatError&) {
                    ++refused;
                }
            }
        }
    }
    // Without both checks, a reader that refused everything or accepted everything would pass.
    EXPECT_GT(read, 0);
    EXPECT_GT(refused, 0);
}
