// Data that goes out and comes back in through the menus of the running program: an export read back gives
// the same numbers, and a saved web page comes in with its names as a browser shows them.
#include "CLessonFixture.h"

#include "app/origins/tests/OriginsTestSupport.h"

#include <X11/keysym.h>

#include <cstdio>
#include <fstream>
#include <unistd.h>

namespace {

constexpr std::uint32_t kExportFile = 38915;

/// Every number of the collection in case order, attribute after attribute; texts left out.
std::vector<double> Numbers(zo_CCollection& ioCollection) {
    std::vector<double> numbers;
    for (std::int32_t i = 0; i < ioCollection.GetCaseCount(); ++i) {
        for (const zo_CAttributeReference& reference : origintest::Attributes(ioCollection)) {
            zo_CAttributeValue value;
            ioCollection.GetCaseValue(i, reference, value);
            if (value.IsNumber())
                numbers.push_back(value.GetDouble());
        }
    }
    return numbers;
}

class DataInAndOut : public CLessonFixture {
protected:
    /// Imports a file through File > Import From File onto the empty page; the new collection.
    zo_CCollection* ImportOntoThePage(const std::string& iPath) {
        const int before = OnMain([&] { return static_cast<int>(mProgram->Frames().GetFrames().size()); });
        mProgram->Input().Click(OnMain([&] { return mProgram->PagePoint(1200, 750); }));
        EXPECT_TRUE(mProgram->Choose(menu_id::kImportFile));
        EXPECT_TRUE(mProgram->AnswerFileDialog(iPath));
        EXPECT_TRUE(WaitUntil([&] { return static_cast<int>(mProgram->Frames().GetFrames().size()) > before; }));
        return OnMain([&]() -> zo_CCollection* {
            const auto& frames = mProgram->Frames().GetFrames();
            for (auto frame = frames.rbegin(); frame != frames.rend(); ++frame)
                if (auto* collection = dynamic_cast<zo_CCollectionFrame*>(frame->get()))
                    return collection->GetCollection();
            return nullptr;
        });
    }
};

} // namespace

TEST_F(DataInAndOut, AnExportedCollectionImportsBackAsTheSameNumbers) {
    zo_CCollection* first = ImportOntoThePage(FixturePath("tendigits.csv"));
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(WaitUntil([&] { return first->GetCaseCount() == 3; }));
    const std::vector<double> numbers = OnMain([&] { return Numbers(*first); });
    ASSERT_EQ(numbers.size(), 6u);
    EXPECT_EQ(numbers[0], 1000000.2);
    EXPECT_EQ(numbers[3], 0.000123456789);

    // File > Export File with the collection current, then Import From File of what it wrote.
    mProgram->Input().Click(OnMain([&] { return Middle(*FindFrame<zo_CCollectionFrame>()); }));
    const std::string path = testing::TempDir() + "/exported_" + std::to_string(::getpid()) + ".txt";
    std::remove(path.c_str());
    ASSERT_TRUE(mProgram->Choose(kExportFile));
    ASSERT_TRUE(mProgram->AnswerFileDialog(path));
    ASSERT_TRUE(WaitUntil([&] { return std::ifstream(path).good(); }));
    zo_CCollection* second = ImportOntoThePage(path);
    ASSERT_NE(second, nullptr);
    ASSERT_NE(second, first);
    ASSERT_TRUE(WaitUntil([&] { return second->GetCaseCount() == 3; }));
    EXPECT_EQ(OnMain([&] { return Numbers(*second); }), numbers);
    EXPECT_EQ(OnMain([&] { return origintest::Names(*second); }), OnMain([&] { return origintest::Names(*first); }));
    std::remove(path.c_str());
}

TEST_F(DataInAndOut, ASavedWebPageComesInWithItsNamesAsABrowserShowsThem) {
    zo_CCollection* towns = ImportOntoThePage(FixturePath("towns.html"));
    ASSERT_NE(towns, nullptr);
    ASSERT_TRUE(WaitUntil([&] { return towns->GetCaseCount() == 3; }));
    const auto rows = OnMain([&] { return origintest::Rows(*towns); });
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0][0], "S\u00e3o Jo\u00e3o");
    EXPECT_EQ(rows[1][0], "Bras\u00edlia");
    EXPECT_EQ(rows[2][0], "Z\u00fcrich");
    // The minus signs make numbers, so the column stays numeric.
    const std::vector<double> numbers = OnMain([&] { return Numbers(*towns); });
    EXPECT_EQ(numbers, (std::vector<double>{812, -5, 1172, -2, 408, 7}));
}
