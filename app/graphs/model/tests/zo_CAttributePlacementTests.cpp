// Tests of the attribute placement: slots, binding against a collection, and its stream level.
#include "app/graphs/model/zo_CAttributePlacement.h"

#include "app/analysis/tests/AnalysisTestSupport.h"

#include "framework/core/zan_XFormatError.h"

#include <gtest/gtest.h>

using namespace analysis_test;

namespace {

Bytes Write(const zo_CAttributePlacement& iPlacement) {
    return CaptureBytes([&](zan_CWriteStream& ioStream) { iPlacement.Write(ioStream); });
}

// The references that come back carry names only; BindReferences has to run against a collection
// before they can be used.
zo_CAttributePlacement Read(const Bytes& iBytes) {
    zo_CAttributePlacement placement;
    EXPECT_EQ(ReadBytes(iBytes, [&](zan_CReadStream& ioStream) { placement.Read(ioStream); }), 0);
    return placement;
}

// An 'AtRf' record of an empty name: zero word, one level, 'AtRf' of 1 byte, the length byte.
const Bytes kEmptyRef = {0, 0, 0, 1, 'A', 't', 'R', 'f', 0, 1, 0};

// Joins fragments so that the expected records can be written slot by slot, with the shared empty
// reference reused.
Bytes Concat(std::initializer_list<Bytes> iParts) {
    Bytes all;
    for (const Bytes& part : iParts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

} // namespace

TEST(AttributePlacement, NewPlacementHasNothing) {
    zo_CAttributePlacement placement;
    // Starts with a name so that the loop proves GetAttributeRef clears its output for a slot that
    // does not exist. Such a slot is neither numeric nor categorical, unlike an empty slot within
    // the length, which counts as categorical.
    zo_CAttributeReference reference(zan_CString("stale"));
    for (std::uint32_t slot = 0; slot < 3; ++slot) {
        EXPECT_EQ(placement.HasAttribute(slot), 0);
        EXPECT_FALSE(placement.IsNumeric(slot));
        EXPECT_FALSE(placement.IsCategorical(slot));
        placement.GetAttributeRef(slot, reference);
        EXPECT_TRUE(reference.Name().IsEmpty());
    }
}

TEST(AttributePlacement, PlacingAndRemovingKeepTheLength) {
    CTestCollection data(2);
    const zo_CAttributeReference height = data.AddNumbers("height", {1, 2});
    zo_CAttributePlacement placement;
    // Placing into slot 2 of an empty placement grows it to length 3; slots 0 and 1 come into
    // being without an attribute.
    placement.PlaceAttribute(2, height, true);
    EXPECT_EQ(placement.GetLength(), 3u);
    EXPECT_EQ(placement.HasAttribute(0) + placement.HasAttribute(1), 0);
    EXPECT_TRUE(placement.IsCategorical(0));
    EXPECT_EQ(placement.HasAttribute(2), 1);
    EXPECT_TRUE(placement.IsNumeric(2));

    // A reference that is not bound to an attribute leaves the slot counted as empty, though it
    // has a name.
    placement.PlaceAttribute(1, zo_CAttributeReference(zan_CString("unbound")), true);
    EXPECT_EQ(placement.HasAttribute(1), 0);
    // Removing empties the slot but neither shortens the placement nor resets its numeric flag, so
    // the last slot stays numeric with no attribute in it.
    placement.RemoveAttribute(2);
    EXPECT_EQ(placement.GetLength(), 3u);
    EXPECT_EQ(placement.HasAttribute(2), 0);
    EXPECT_TRUE(placement.IsNumeric(2));
}

TEST(AttributePlacement, StreamsThreeSlotRecordsGolden) {
    CTestCollection data(1);
    const zo_CAttributeReference x = data.AddNumbers("x", {1});
    zo_CAttributePlacement legendOnly;
    legendOnly.PlaceAttribute(2, x, true);
    // Slots 0 and 1 present (1), flag false, empty reference; slot 2 present, numeric, reference "x".
    const Bytes slotEmpty = Concat({{0, 0, 0, 1, 0}, kEmptyRef});
    const Bytes slotX = {0, 0, 0, 1, 1, 0, 0, 0, 1, 'A', 't', 'R', 'f', 0, 2, 1, 'x'};
    const Bytes expected = Concat({{0, 0, 0, 1, 'A', 'T', 'p', 'l', 0, 49}, slotEmpty, slotEmpty, slotX});
    EXPECT_EQ(Write(legendOnly), expected);

    zo_CAttributePlacement back = Read(expected);
    EXPECT_EQ(back.GetLength(), 3u);
    EXPECT_EQ(back.HasAttribute(2), 1);
    EXPECT_TRUE(back.IsNumeric(2));
    zo_CAttributeReference name;
    back.GetAttributeRef(2, name);
    EXPECT_EQ(name.Name(), zan_CString("x"));
    // A stream holds the name but no tie to a collection, so the reference is unresolved even
    // though the collection still exists.
    EXPECT_FALSE(name.IsResolved());

    // Length 1: presences 1, 0, 0.
    zo_CAttributePlacement first;
    first.Resize(1);
    // A present slot has its flag and reference, 16 bytes, while an absent one is the zero word
    // alone. The size is therefore 16 + 4 + 4 = 24.
    const Bytes one =
        Concat({{0, 0, 0, 1, 'A', 'T', 'p', 'l', 0, 24, 0, 0, 0, 1, 0}, kEmptyRef, {0, 0, 0, 0, 0, 0, 0, 0}});
    EXPECT_EQ(Write(first), one);
    EXPECT_EQ(Read(one).GetLength(), 1u);
}

TEST(AttributePlacement, PresenceWordsBelowOneMeanAbsentAndTruncationIsAFormatError) {
    // Presences -5, 0, 2: only slot 2, read after an empty slot 1 and slot 0.
    const Bytes body = Concat({{0xFF, 0xFF, 0xFF, 0xFB, 0, 0, 0, 0, 0, 0, 0, 2, 0}, kEmptyRef});
    const Bytes record =
        Concat({{0, 0, 0, 1, 'A', 'T', 'p', 'l', 0, static_cast<uint8_t>(body.size())}, body});
    const zo_CAttributePlacement placement = Read(record);
    EXPECT_EQ(placement.GetLength(), 3u);
    EXPECT_EQ(placement.HasAttribute(2), 0);

    // Tries every shorter record from one byte up, so a cut inside a word, the level header or a
    // reference has to raise the same error.
    for (size_t cut = 1; cut < record.size(); ++cut) {
        SCOPED_TRACE(cut);
        zo_CAttributePlacement damaged;
        const Bytes shorter(record.begin(), record.begin() + static_cast<std::ptrdiff_t>(cut));
        EXPECT_THROW(ReadBytes(shorter, [&](zan_CReadStream& ioStream) { damaged.Read(ioStream); }),
                     zan_XFormatError);
    }
}

TEST(AttributePlacement, ValidityKeepsADeletedNameAndReresolveEmptiesIt) {
    CTestCollection data(2);
    const zo_CAttributeReference a = data.AddNumbers("a", {1, 2});
    const zo_CAttributeReference b = data.AddNumbers("b", {3, 4});
    zo_CAttributePlacement placement;
    placement.PlaceAttribute(0, a, true);
    placement.PlaceAttribute(1, b, false);
    EXPECT_TRUE(placement.ReferencesAreValid(*data));

    data->DeleteAttribute(a);
    // Copied after the deletion but before the validity check, so that Reresolve below starts from
    // a placement the check has not touched.
    zo_CAttributePlacement copy = placement;
    // The check fails because of slot 0 alone. The name "a" stays readable there although it no
    // longer resolves, and slot 1 is still bound.
    EXPECT_FALSE(placement.ReferencesAreValid(*data));
    zo_CAttributeReference left;
    placement.GetAttributeRef(0, left);
    EXPECT_EQ(left.Name(), zan_CString("a"));
    EXPECT_FALSE(left.IsResolved());
    placement.GetAttributeRef(1, left);
    EXPECT_TRUE(left.IsResolved());

    // Empties the slot whose attribute is gone and clears its numeric flag, which RemoveAttribute
    // leaves set. The slot for "b" keeps both its attribute and its categorical use.
    copy.Reresolve(*data);
    EXPECT_EQ(copy.HasAttribute(0), 0);
    EXPECT_FALSE(copy.IsNumeric(0));
    EXPECT_EQ(copy.HasAttribute(1), 1);
    EXPECT_TRUE(copy.IsCategorical(1));
}

// The round trip strips the binding, and BindReferences finds the attribute again by its name. The
// result has to be the very attribute of the original reference. Slot 0 is empty here, so binding
// also has to pass over a slot without a name.
TEST(AttributePlacement, BindReferencesBindsReadNames) {
    CTestCollection data(1);
    const zo_CAttributeReference a = data.AddNumbers("a", {1});
    zo_CAttributePlacement placement;
    placement.PlaceAttribute(1, a, true);
    zo_CAttributePlacement back = Read(Write(placement));
    back.BindReferences(*data);
    zo_CAttributeReference bound;
    back.GetAttributeRef(1, bound);
    EXPECT_TRUE(bound.IsResolved());
    EXPECT_EQ(bound.GetAttribute(), a.GetAttribute());
}
