// Deleting a collection's measures: back in their places with their values or formulas, undo after undo.
#include "SummaryTestSupport.h"

#include "app/summary_tables/zo_CDeleteMeasuresCommand.h"

#include "app/data/attributes/zo_CAttributeList.h"
#include "app/data/collections/zo_CCollection.h"
#include "app/data/zo_CComplexThing.h"
#include "framework/core/zan_CUndoHistory.h"
#include "framework/core/zan_MCommandOwner.h"

namespace {

/** A command owner with its own history. */
class COwner : public zan_MCommandOwner {
public:
    // The test never deletes the command it posts, so the owner has its history dispose of
    // everything it holds when the test ends.
    ~COwner() override { mHistory.DisposeAll(); }
    zan_CUndoHistory* GetUndoHistory() override { return &mHistory; }
    zan_CUndoHistory mHistory;
};

// Joins the one-letter attributes in iteration order, as in "A=1,D=4", so comparing one string
// checks presence, order and value together. Numbers are cut to whole ones, and a value that isn't
// a number shows as "-".
std::string Measures(zo_CComplexThing& ioThing) {
    std::string names;
    std::unique_ptr<zo_CAttributeIterator> iterator = ioThing.NewAttributeIterator();
    zo_CAttributeReference each;
    for (bool more = iterator->First(each); more; more = iterator->Next(each)) {
        // The collection's own measures (its comment) stay out of the picture.
        if (each.Name().GetLength() != 1)
            continue;
        zo_CAttributeValue value;
        ioThing.GetValue(each, value);
        names += (names.empty() ? "" : ",") + each.Name().ToStdString() + "=" +
                 (value.IsNumber() ? std::to_string(static_cast<int>(value.GetDouble())) : "-");
    }
    return names;
}

} // namespace

TEST(DeleteMeasuresCommand, DeletedNeighboursComeBackInTheirPlacesAgainAndAgain) {
    summary_test::CQuietPlatform platform;
    zo_CCollection collection(0);
    zo_CComplexThing& thing = *collection.GetThing();
    const std::string before = [&] {
        for (const char* name : {"A", "B", "C", "D"}) {
            zo_CAttributeReference measure;
            thing.AddAttribute(measure, zan_CString(name), 0);
            // The letter gives the value: 'C' - 'A' + 1 is 3. With all values different, a measure
            // restored with its neighbour's value would show.
            thing.SetValue(measure, analysis_test::Num(name[0] - 'A' + 1));
        }
        return Measures(thing);
    }();
    ASSERT_EQ(before, "A=1,B=2,C=3,D=4");
    COwner owner;
    auto* command = new zo_CDeleteMeasuresCommand(&owner, thing);
    // B and C adjoin, so undo can't place either one by a neighbour that stayed on both sides.
    // Both are looked up before Post, while they still exist.
    for (const char* name : {"B", "C"}) {
        zo_CAttributeReference measure;
        ASSERT_TRUE(thing.FindAttribute(zan_CString(name), measure, false));
        command->AddMeasure(measure);
    }
    (void)command->Post(true);
    const std::string after = Measures(thing);
    EXPECT_EQ(after, "A=1,D=4");
    zan_CString undo;
    zan_CString redo;
    owner.mHistory.GetMenuTexts(undo, redo);
    EXPECT_EQ(undo.ToStdString(), "&Undo Delete Measures");
    // The second round starts from what the redo left, so it shows that a redone delete can be
    // undone as fully as the first.
    for (int round = 0; round < 2; ++round) {
        owner.mHistory.Undo();
        EXPECT_EQ(Measures(thing), before) << round;
        owner.mHistory.Redo();
        EXPECT_EQ(Measures(thing), after) << round;
    }
}
