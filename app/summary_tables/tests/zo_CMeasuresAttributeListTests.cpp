// The attributes of one axis: positions, placement, resolution and the 'MsAL' record.
#include "SummaryTestSupport.h"

#include "app/summary_tables/zo_CMeasuresAttributeList.h"

using namespace summary_test;

namespace {

/** A collection with g (3 categories) and h (2 categories); a list over it holding g then h. */
class CAxis {
public:
    CAxis() {
        // Four texts for the four cases of mData; the repeated "a" makes no new category, so g has
        // three and h, with two texts twice over, has two.
        mG = mData.AddTexts("g", {"a", "b", "c", "a"});
        mH = mData.AddTexts("h", {"x", "y", "x", "y"});
        mList.SetAxisMode(1);
        for (const auto& reference : {mG, mH}) {
            auto* engine = new zo_CNominalAnalysisEngine(0);
            engine->SetSource(mData.Get());
            // The engine was made with new and is not deleted in this class; from here on it is
            // reached through the list.
            mList.Append(reference, engine, true);
        }
    }
    std::string Names() const {
        std::string text;
        for (int32_t i = 0; i < mList.GetCount(); ++i) {
            zan_CString name;
            mList.GetAttributeName(i, name);
            // The comma goes in front of a name once there is text before it. Entries without a
            // name still show as empty places between commas, but one at the very start would
            // leave no trace.
            text += (text.empty() ? "" : ",") + name.ToStdString();
        }
        return text;
    }

    // Declared ahead of mList, so the collection is destroyed after the list whose engines were
    // given it as their source.
    CTestCollection mData{4};
    zo_CAttributeReference mG;
    zo_CAttributeReference mH;
    zo_CMeasuresAttributeList mList{0};
};

} // namespace

TEST(MeasuresAttributeList, PositionsMapToEntriesAndCategoriesByMode) {
    CAxis axis;
    // Sums the entries before index 1, which is g alone: 3. The total adds the two categories of
    // h: 3 + 2 = 5.
    EXPECT_EQ(axis.mList.SumCategoryCounts(1), 3);
    EXPECT_EQ(axis.mList.GetTotalCategoryCount(), 5);
    // In mode 1 positions run through the categories: 0 to 2 belong to g and 3 to 4 to h, so 4
    // gives entry 1, category 1. Position 5 is past the end and gives the entry count 2 with
    // category -1.
    struct SCase {
        int32_t mode;
        int32_t position;
        int32_t entry;
        int32_t category;
        int32_t attribute;
    };
    // The attribute position starts at 99 and is written in mode 0 only.
    const SCase cases[] = {{1, 0, 0, 0, 99},  {1, 2, 0, 2, 99}, {1, 3, 1, 0, 99}, {1, 4, 1, 1, 99},
                           {1, 5, 2, -1, 99}, {0, 3, 0, 0, 3},  {-1, 7, 0, 0, 99}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.mode * 100 + c.position);
        axis.mList.SetAxisMode(c.mode);
        // No case expects -9, so an output that MapPosition leaves unwritten fails the check.
        int32_t entry = -9;
        int32_t category = -9;
        int32_t attribute = 99;
        axis.mList.MapPosition(c.position, entry, category, attribute);
        EXPECT_EQ(entry, c.entry);
        EXPECT_EQ(category, c.category);
        EXPECT_EQ(attribute, c.attribute);
    }
    zan_CString name("kept");
    // Categories of g run from 0 to 2; index 3 is out of range and must leave the caller's string
    // as it was.
    axis.mList.GetCategoryName(0, 3, name);
    EXPECT_EQ(name.ToStdString(), "kept");
    axis.mList.GetCategoryName(1, 1, name);
    EXPECT_EQ(name.ToStdString(), "y");
    // The loop's last case left the list in mode -1, and these checks run in that mode.
    EXPECT_EQ(axis.mList.GetCategoryCount(-1), 1);
    EXPECT_EQ(axis.mList.GetEngine(2), nullptr);
}

TEST(MeasuresAttributeList, PlacementContainsAndRemoval) {
    CAxis axis;
    // Objects, not names: an attribute g of another collection is not on the axis.
    CTestCollection other(1);
    const zo_CAttributeReference otherG = other.AddTexts("g", {"a"});
    EXPECT_TRUE(axis.mList.Contains(axis.mG));
    EXPECT_FALSE(axis.mList.Contains(otherG));
    EXPECT_FALSE(axis.mList.Contains(zo_CAttributeReference(zan_CString("g"))));

    axis.mList.InsertAt(1, zo_CAttributeReference(zan_CString("m")), nullptr, true);
    EXPECT_EQ(axis.Names(), "g,m,h");
    // The list holds three entries, so setting index 5 also creates empty entries at 3 and 4.
    axis.mList.SetAt(5, zo_CAttributeReference(zan_CString("z")), nullptr, true);
    EXPECT_EQ(axis.Names(), "g,m,h,,,z");
    // An unresolved query is contained once the list holds an unresolved entry.
    EXPECT_TRUE(axis.mList.Contains(zo_CAttributeReference(zan_CString("q"))));
    // Highest index first, so that a removal does not shift the entries still to be removed: the
    // two empty ones, then m.
    axis.mList.RemoveAt(4);
    axis.mList.RemoveAt(3);
    axis.mList.RemoveAt(1);
    EXPECT_EQ(axis.Names(), "g,h,z");
    EXPECT_EQ(axis.mList.GetAxisMode(), 1);

    // Against the collection the unknown z goes; against a node without a source root everything goes.
    EXPECT_TRUE(axis.mList.RemoveUnresolvable(axis.mData.Get()));
    EXPECT_EQ(axis.Names(), "g,h");
    // z came with a null engine, so its removal retires nothing; h below has one, which stays
    // counted until DeleteRetiredEngines.
    EXPECT_EQ(axis.mList.GetRetiredEngineCount(), 0);
    EXPECT_FALSE(axis.mList.RemoveUnresolvable(axis.mData.Get()));
    axis.mData->DeleteAttribute(axis.mH);
    EXPECT_TRUE(axis.mList.RemoveUnresolvable(axis.mData.Get()));
    EXPECT_EQ(axis.mList.GetRetiredEngineCount(), 1);
    axis.mList.DeleteRetiredEngines();
    // With a null node the result is false although g is dropped, so the count and the mode are
    // what show the change.
    EXPECT_FALSE(axis.mList.RemoveUnresolvable(nullptr));
    EXPECT_EQ(axis.mList.GetCount(), 0);
    EXPECT_EQ(axis.mList.GetAxisMode(), -1);
}

TEST(MeasuresAttributeList, RecordRoundTripsUnresolvedAndDamageIsRefused) {
    CAxis axis;
    axis.mList.Append(zo_CAttributeReference(zan_CString("gone")), nullptr, true);
    const Bytes bytes = CaptureBytes([&](zan_CWriteStream& s) { axis.mList.Write(s); });
    EXPECT_EQ(static_cast<int32_t>(bytes.size()), axis.mList.GetStreamedSize());
    zo_CMeasuresAttributeList read(0);
    // The target starts with an entry of its own: three entries after Read, not four, prove that
    // reading replaces the contents.
    read.Append(zo_CAttributeReference(zan_CString("old")), new zo_CNominalAnalysisEngine(0), true);
    EXPECT_EQ(ReadBytes(bytes, [&](zan_CReadStream& s) { read.Read(s); }), 0);
    EXPECT_EQ(read.GetAxisMode(), 1);
    ASSERT_EQ(read.GetCount(), 3);
    zo_CAttributeReference reference;
    read.GetReference(0, reference);
    EXPECT_EQ(reference.Name().ToStdString(), "g");
    EXPECT_FALSE(reference.IsResolved());
    EXPECT_NE(read.GetEngine(1), nullptr);
    EXPECT_EQ(read.GetEngine(2), nullptr);
    // The owner's source binds the references and gives the engines their categories.
    read.SetSource(axis.mData.Get());
    read.GetReference(1, reference);
    EXPECT_EQ(reference, axis.mH);
    // g gives 3, h gives 2, and the entry "gone", which has no engine, counts as 1.
    EXPECT_EQ(read.GetTotalCategoryCount(), 6);

    // A damaged record that still reads is also bound and counted, so that values Read let through
    // are put to use.
    const auto [ok, refused] = FuzzRecord([&](zan_CWriteStream& s) { axis.mList.Write(s); },
                                          [&](zan_CReadStream& s) {
                                              zo_CMeasuresAttributeList target(0);
                                              target.Read(s);
                                              target.SetSource(axis.mData.Get());
                                              (void)target.GetTotalCategoryCount();
                                          },
                                          201);
    // Both outcomes must occur; if all records were accepted, or all refused, the run would prove
    // little.
    EXPECT_GT(ok, 0);
    EXPECT_GT(refused, 0);
}
