// The results thing: published operands as read-only attributes, in key and name order.
#include "InferenceTestSupport.h"

#include "app/inference/zo_CStatThing.h"
#include "app/inference/zo_CStatThingAttribute.h"

#include "app/data/cases/zo_CCaseDataNotification.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace inference_test;

namespace {

/** The operands of a test of a mean: (name item, order key, published). */
void AddTestMeanOperands(zo_COperandList& ioList)
{
    struct SOperand {
        int32_t mItem;
        int32_t mKey;
        bool mPublished;
    };
    const SOperand operands[] = {{2, 0, true},   {31, 0, true},  {9, 1, true},   {13, 1, true},  {16, 1, true},
                                 {27, 2, false}, {28, 2, false}, {0, 3, true},   {34, 3, true},  {6, 3, true},
                                 {3, 4, true},   {32, 4, true},  {29, 4, false}, {30, 4, false}};
    for (const SOperand& o : operands) {
        // Each operand starts as NaN, so a number read later in a test can only come from a later
        // write.
        auto* operand = new zo_COperand(kNames, o.mItem, std::nan(""), o.mKey, true);
        operand->mPublished = o.mPublished;
        ioList.AddOperand(operand);
    }
}

// Joins the names in iteration order, each followed by a space, so expected strings end with a
// space and a thing without attributes gives an empty string.
std::string AttributeNames(zo_CStatThing& iThing)
{
    std::string names;
    auto iterator = iThing.NewAttributeIterator();
    zo_CAttributeReference reference;
    for (bool more = iterator->First(reference); more; more = iterator->Next(reference))
        names += reference.Name().ToStdString() + " ";
    return names;
}

} // namespace

TEST(StatThing, PublishedOperandsInKeyAndNameOrder)
{
    zo_COperandList list;
    AddTestMeanOperands(list);
    zo_CStatThing thing(&list);
    // Keys order the groups and names order each group: key 0 gives pValue and tValue, key 3 gives
    // df, nullMean and sampleCount.
    EXPECT_EQ(AttributeNames(thing),
              "pValue tValue sampleMean sampleStdDev stdError df nullMean sampleCount attribute choice ");
    // The two counts differ on purpose: 14 takes in the unpublished operands, 10 is the attributes
    // that iteration reaches.
    EXPECT_EQ(thing.GetAttributeCount(), 14);
    EXPECT_EQ(thing.GetAttributeList().GetCount(), 10);

    zo_CAttributeReference reference;
    // An unpublished operand cannot be found as an attribute, yet HasAttribute still knows its
    // name; slope belongs to no operand here, so both would miss it.
    EXPECT_FALSE(thing.FindAttribute(zan_CString("lower"), reference, false));
    EXPECT_TRUE(thing.HasAttribute(zo_CAttributeReference(zan_CString("lower"))));
    EXPECT_FALSE(thing.HasAttribute(zo_CAttributeReference(zan_CString("slope"))));
    // The lookup ignores case. It is an ASSERT because the rest of the test works through this
    // reference.
    ASSERT_TRUE(thing.FindAttribute(zan_CString("PVALUE"), reference, false));

    // The operand is changed after the thing was built, which shows that the thing holds no copy
    // of the value taken at construction.
    list.FindOperand(zan_CString("pValue"))->SetDoubleValue(0.03);
    EXPECT_EQ(thing.GetNumber(reference), 0.03) << "a read gives the operand's current value";
    zo_CAttributeValue other;
    other.SetDouble(0.5);
    thing.SetValue(reference, other);
    thing.SetNumber(reference, 0.7);
    thing.RenameAttribute(reference, zan_CString("p"));
    EXPECT_EQ(thing.GetNumber(reference), 0.03) << "writes are ignored";
    EXPECT_EQ(reference.GetAttribute()->Name().ToStdString(), "pValue");
    EXPECT_TRUE(thing.IsLocked());
    thing.SetSelected(true);
    EXPECT_FALSE(thing.IsSelected());
    EXPECT_EQ(reference.GetAttribute()->InstantiateForCase(0, &thing), nullptr);
}

TEST(StatThing, AddedAttributesReadEmptyAndNothingIsAnnounced)
{
    zo_COperandList list;
    AddTestMeanOperands(list);
    zo_CStatThing thing(&list);
    SRecorder recorder;
    // Listening starts after construction, so the recorder can only catch what AddAttribute
    // announces.
    recorder.ListenTo(thing, zo_kAttributeInserted);
    zo_CAttributeReference added;
    thing.AddAttribute(added, zan_CString("extra"), 0);
    EXPECT_TRUE(recorder.mCodes.empty()) << "no 'Tain'";
    zo_CAttributeValue value;
    // Filled with 1 first, so an empty result proves that GetValue cleared it rather than left it
    // alone.
    value.SetDouble(1);
    thing.GetValue(added, value);
    EXPECT_TRUE(value.IsEmpty());
    thing.DeleteAttribute(added);
    EXPECT_EQ(thing.GetAttributeList().GetCount(), 10);

    zo_COperandList other;
    other.AddOperand(new zo_COperand(kNames, 50, 2.0, 0, true));
    // Ten attributes give way to one, and the operand count drops from 14 to 1 with them.
    thing.SetOperandList(&other);
    EXPECT_EQ(AttributeNames(thing), "slope ") << "another list replaces every attribute";
    EXPECT_EQ(thing.GetAttributeCount(), 1);
}
