// The importer list: its kinds in order, and the choice by confidence.
#include "OriginsTestSupport.h"

#include "app/origins/import/zo_CCommaDelimTextImporter.h"
#include "app/origins/import/zo_CDaslTextImporter.h"
#include "app/origins/import/zo_CHtmlTextImporter.h"
#include "app/origins/import/zo_CPlainSpaceTextImporter.h"
#include "app/origins/import/zo_CPlainTabTextImporter.h"
#include "app/origins/import/zo_CSingleAttributeImporter.h"
#include "app/origins/import/zo_CVeltraTextImporter.h"
#include "app/origins/import/zo_UImporterRegistry.h"

#include <cmath>
#include <typeinfo>

namespace {

/// Scores a fixed value and reads the source to its end while scoring.
class CFixedImporter : public zo_CTextImporter {
public:
    explicit CFixedImporter(double iScore) : mScore(iScore) {}
    double GetConfidence(zo_CTextSource& ioSource) override {
        // Noted before the loop moves the read point. Since each importer leaves the source at its
        // end, the next one sees position 0 only if the chooser goes back to the start.
        mSawStart = ioSource.GetReadPoint().mPosition == 0;
        while (!ioSource.AtEnd())
            (void)ioSource.GetChar();
        return mScore;
    }
    void Import(zo_CTextSource&, zo_CImportResults&, bool) override {}
    double mScore;
    bool mSawStart = false;
};

/// Puts the importers in place of the program's list for one test.
class CSwappedList {
public:
    explicit CSwappedList(std::initializer_list<double> iScores) {
        for (double score : iScores)
            mList.push_back(std::make_unique<CFixedImporter>(score));
        // After the swap mList holds the program's own importers, and the destructor puts them
        // back. That happens even when a failed assertion leaves the test early, so later tests
        // find the usual list.
        std::swap(mList, zo_GetImporterList());
    }
    ~CSwappedList() { std::swap(mList, zo_GetImporterList()); }
    // Reads the program's list, where the fixed importers are while this object lives. The
    // unchecked cast holds just for that time.
    CFixedImporter& At(std::size_t i) { return static_cast<CFixedImporter&>(*zo_GetImporterList()[i]); }

private:
    zo_CImporterList mList;
};

} // namespace

using ImporterRegistryTest = origintest::CImportTest;

TEST_F(ImporterRegistryTest, TheListHoldsEveryKindInOrder) {
    const zo_CImporterList& list = zo_GetImporterList();
    // Asserted, because the lines below index up to 6.
    ASSERT_EQ(list.size(), 7u);
    // On a dereferenced object typeid gives its actual class, so a derived importer in this place
    // would fail too.
    EXPECT_EQ(typeid(*list[0]), typeid(zo_CPlainTabTextImporter));
    EXPECT_EQ(typeid(*list[1]), typeid(zo_CDaslTextImporter));
    EXPECT_EQ(typeid(*list[2]), typeid(zo_CSingleAttributeImporter));
    EXPECT_EQ(typeid(*list[3]), typeid(zo_CPlainSpaceTextImporter));
    EXPECT_EQ(typeid(*list[4]), typeid(zo_CCommaDelimTextImporter));
    EXPECT_EQ(typeid(*list[5]), typeid(zo_CHtmlTextImporter));
    EXPECT_EQ(typeid(*list[6]), typeid(zo_CVeltraTextImporter));
}

TEST_F(ImporterRegistryTest, TheChoiceTakesTheFirstStrictlyBestFromHalfUp) {
    struct SCase {
        std::initializer_list<double> mScores;
        int mChosen; // -1: none
    };
    // A later score has to be greater to win, so 0.5, 0.5 gives the first and 0.6, 0.9, 0.9 the
    // second. 0.49 falls short of one half, and a NaN is never chosen, as every ordered comparison
    // with it is false.
    const SCase cases[] = {{{0.0, 0.0, 0.0}, -1}, {{0.5, 0.5, 0.2}, 0}, {{0.49, 0.3}, -1},
                           {{0.3, 0.5}, 1},       {{0.6, 0.9, 0.9}, 1}, {{-1.0, std::nan("")}, -1}};
    for (const SCase& c : cases) {
        CSwappedList list(c.mScores);
        zo_CTextSource source("some text\n", true);
        source.Prescan();
        zo_CTextImporter* chosen = zo_ChooseBestImporter(source);
        // The importers are compared by address, so the list must still be swapped in here.
        EXPECT_EQ(chosen, c.mChosen < 0 ? nullptr : &list.At(static_cast<std::size_t>(c.mChosen)));
        // Each importer scores from the start, whatever the one before it read.
        for (std::size_t i = 0; i < c.mScores.size(); ++i)
            EXPECT_TRUE(list.At(i).mSawStart);
    }
}
