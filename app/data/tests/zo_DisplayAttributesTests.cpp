// The display attributes every collection and holder carries: "Display" with "Origin", "Picture", "_Caption".
#include "DataTestSupport.h"
#include "app/data/attributes/zo_CCaseAttribute.h"
#include "app/data/collections/zo_CCollection.h"
#include "app/data/cases/zo_CCollectionCases.h"
#include "app/data/attributes/zo_CCollectionCompositeAttr.h"
#include "app/data/cases/zo_CHomoCaseArray.h"
#include "app/data/attributes/zo_MCollectionAttribute.h"
#include "app/data/appearance/zo_UDisplaySetup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Keeps the list's own order, so comparing the result with kMembers checks the order as well as
// the names. An attribute without a sub-attribute list gives an empty vector.
std::vector<std::string> MemberNames(const zo_CAttributeReference& iDisplay) {
    std::vector<std::string> names;
    const zo_CAttributeList* members = iDisplay.GetAttribute()->GetSubAttributes();
    for (std::int32_t i = 0; members != nullptr && i < members->GetCount(); ++i)
        names.push_back(members->GetAt(i)->Name().ToStdString());
    return names;
}

/// The case count of every case attribute inside the attribute, recursively.
void CaseCounts(const zo_CAttribute& iAttribute, std::vector<std::int32_t>& oCounts) {
    // An attribute with members adds nothing itself and its members are visited instead. A leaf
    // that is not a case attribute is passed over, so oCounts can stay empty and callers must
    // check for that before looping over it.
    if (const zo_CAttributeList* members = iAttribute.GetSubAttributes()) {
        for (std::int32_t i = 0; i < members->GetCount(); ++i)
            CaseCounts(*members->GetAt(i), oCounts);
        return;
    }
    if (const auto* cases = iAttribute.AsCaseAttribute())
        oCounts.push_back(cases->GetCaseCount());
}

const std::vector<std::string> kMembers = {"Origin", "Picture", "_Caption"};

} // namespace

// Even with no holder the collection must answer a display, and as the composite type, so code
// that looks it up need not wait for the first case.
TEST(DisplayAttributes, ACollectionWithoutCasesHasItsDisplayInOrder) {
    EnsureDataModelRegistered();
    zo_CCollection collection(3);
    ASSERT_EQ(collection.GetCases().GetHolderCount(), 0);
    zo_CAttributeReference display;
    ASSERT_TRUE(zo_FindDisplayAttribute(collection.GetCases(), display));
    EXPECT_NE(dynamic_cast<zo_CCollectionCompositeAttr*>(display.GetAttribute()), nullptr);
    EXPECT_EQ(MemberNames(display), kMembers);
}

TEST(DisplayAttributes, ANewHolderGetsItsOwnDisplaySizedToItsCasesAndJoinsTheCollections) {
    EnsureDataModelRegistered();
    zo_CCollection collection(3);
    zo_CAttributeReference x;
    collection.AddAttribute(x, zan_CString("x"), 0);
    collection.InsertCases(0, 2);
    ASSERT_EQ(collection.GetCases().GetHolderCount(), 1);
    zo_CHomoCaseArray& first = *collection.GetCases().GetHolder(0);
    // Taken before the second holder exists, to show later that setting up the newcomer adds no
    // attribute to this one.
    const std::int32_t firstAttributes = first.GetAttributeList()->GetCount();

    // This array has "z" where the collection has "x", and its three cases arrive as a second
    // holder instead of growing the first.
    zo_CHomoCaseArray other;
    zo_CAttributeReference z;
    other.AddAttribute(z, zan_CString("z"), 0);
    other.InsertCases(0, 3);
    collection.InsertCasesFrom(other, 0, 2, 3);
    ASSERT_EQ(collection.GetCases().GetHolderCount(), 2);

    zo_CHomoCaseArray& second = *collection.GetCases().GetHolder(1);
    zo_CAttributeReference display;
    ASSERT_TRUE(second.FindAttribute(zan_CString("Display"), display, false));
    EXPECT_EQ(MemberNames(display), kMembers);
    std::vector<std::int32_t> counts;
    CaseCounts(*display.GetAttribute(), counts);
    // Without this the loop below would pass on an empty vector and prove nothing.
    ASSERT_FALSE(counts.empty());
    for (std::int32_t count : counts)
        EXPECT_EQ(count, second.GetCaseCount());

    zo_CAttributeReference whole;
    ASSERT_TRUE(zo_FindDisplayAttribute(collection.GetCases(), whole));
    // The collection's display is found again after the insertion. It must have one column for
    // each of the two holders, and HasColumnForHolder shows that the new holder is among them.
    const auto* columns = dynamic_cast<zo_MCollectionAttribute*>(whole.GetAttribute());
    ASSERT_NE(columns, nullptr);
    EXPECT_EQ(columns->GetColumnCount(), 2);
    EXPECT_TRUE(columns->HasColumnForHolder(&second));
    EXPECT_EQ(first.GetAttributeList()->GetCount(), firstAttributes);

    // A second set-up finds every holder complete and adds nothing.
    zo_SetUpCaseDisplay(collection.GetCases());
    // The pointer and the reference obtained before the second set-up are used again here, so the
    // set-up must also leave the existing display objects in place.
    EXPECT_EQ(columns->GetColumnCount(), 2);
    EXPECT_EQ(MemberNames(display), kMembers);
    EXPECT_EQ(first.GetAttributeList()->GetCount(), firstAttributes);
}

TEST(DisplayAttributes, CasesAppendedOneByOneGrowTheHoldersDisplay) {
    EnsureDataModelRegistered();
    zo_CCollection collection(3);
    zo_CAttributeReference x;
    collection.AddAttribute(x, zan_CString("x"), 0);
    // Each pass inserts at the current count, so this is five separate appends. They must all land
    // in one holder, and its display must follow each of them.
    for (std::int32_t i = 0; i < 5; ++i)
        collection.InsertCases(collection.GetCaseCount(), 1);
    ASSERT_EQ(collection.GetCases().GetHolderCount(), 1);
    zo_CHomoCaseArray& holder = *collection.GetCases().GetHolder(0);
    zo_CAttributeReference display;
    ASSERT_TRUE(holder.FindAttribute(zan_CString("Display"), display, false));
    EXPECT_EQ(MemberNames(display), kMembers);
    // The display was set up when the holder was smaller. Five in each leaf shows that later
    // insertions reach the nested case attributes too, not just the holder's own "x".
    std::vector<std::int32_t> counts;
    CaseCounts(*display.GetAttribute(), counts);
    ASSERT_FALSE(counts.empty());
    for (std::int32_t count : counts)
        EXPECT_EQ(count, 5);
}
