// New attributes and renames from a case table: the naming rules, unique names and a table's own collection.
#include "app/collections/tests/CollectionsTestSupport.h"

#include "app/collections/case_table/zo_CCaseTableModel.h"
#include "app/collections/case_table/zo_CTableComponent.h"
#include "app/collections/case_table/zo_CTableContent.h"
#include "app/collections/case_table/zo_CTableFrame.h"
#include "app/collections/case_table/zo_UAttributeNaming.h"
#include "app/data/attributes/zo_AttributeNames.h"
#include "app/data/attributes/zo_CAttribute.h"
#include "app/data/attributes/zo_CAttributeList.h"
#include "app/data/cases/zo_CCaseDataFilter.h"
#include "app/data/attributes/zo_UAttributeNameDialogs.h"
#include "app/shell/components/zo_SComponentDialogs.h"
#include "framework/ui/table/zan_CTable.h"

#include <string>

namespace {

// Runs the attribute naming functions on a document that holds the collection "People", with the
// attributes Height and X2, and a table that shows it. SetUp puts recording hooks in place of the
// alerts, the name prompt and the sounds, so a test reads what the user would have met from
// mAlerts and mSounds and answers the prompt through mTyped. Each test then compares return
// values, attribute order and the undo menu text. The hooks are global and hold a pointer to the
// fixture, so TearDown puts the former ones back.
class AttributeNamingTest : public coltest::CCollectionFixture {
protected:
    void SetUp() override {
        coltest::CCollectionFixture::SetUp();
        // Copied before any hook is replaced, since TearDown restores the whole record from this
        // copy.
        mSavedNames = zo_GetAttributeNameDialogs();
        zo_GetAttributeNameDialogs().mAlertFromList = [this](QWidget*, std::int32_t iList, std::int32_t iItem) {
            // An alert is kept as list and item: item 4 of list 1345 becomes "1345/4".
            mAlerts.push_back(std::to_string(iList) + "/" + std::to_string(iItem));
        };
        zo_GetAttributeNameDialogs().mPromptFromList = [this](QWidget*, std::int32_t, std::int32_t,
                                                              zan_CString& ioText, std::int32_t) {
            // Answers as a user who types mTyped and confirms, so a test sets mTyped before it
            // calls a function that asks for a name.
            ioText = zan_CString(mTyped.c_str());
            return true;
        };
        zo_GetComponentDialogs().mPlaySound = [this](std::uint16_t iId) { mSounds.push_back(iId); };
        mPeople = &AddCollection("People");
        mCollection = &mPeople->GetCollectionContent()->GetCollection();
        // Height is added before X2, which gives the "Height,X2" order that the expected lists
        // build on.
        mHeight = coltest::AddNumbers(*mCollection, "Height", {150, 160});
        mX2 = coltest::AddNumbers(*mCollection, "X2", {1, 2});
        mTable = &AddTable();
        zan_CComponentReference people;
        mPeople->GetReference(people);
        mTable->SetSourceRef(people);
        mFrame = &AddTableFrame(*mTable);
    }
    void TearDown() override {
        // Done before the base class tears down, because the hooks capture this fixture and must
        // not outlive it.
        zo_GetAttributeNameDialogs() = mSavedNames;
        zo_ResetComponentDialogs();
        coltest::CCollectionFixture::TearDown();
    }
    zo_CTableComponent& AddTable() {
        std::unique_ptr<zan_CComponent> made =
            zo_CTableComponent::Create(zan_CStorageSpec(zan_CStorageSpec::kNew, 0, &mDocument));
        // Taken before the pointer moves into the document; the component itself stays where it
        // is, so the reference remains good.
        auto& table = static_cast<zo_CTableComponent&>(*made);
        mDocument.AddComponent(std::move(made));
        return table;
    }
    zo_CTableFrame& AddTableFrame(zo_CTableComponent& ioTable) {
        std::unique_ptr<zan_CComponentFrame> frame(ioTable.CreateFrame(mWindow, zan_SRect(100, 10, 400, 255)));
        auto& ref = static_cast<zo_CTableFrame&>(*frame);
        mPage.AddFrame(std::move(frame));
        return ref;
    }
    zo_CCaseDataNode* Shown() const { return mTable->GetCaseData(); }
    // Joins the names with commas in iteration order, so that one comparison checks both which
    // attributes exist and where they stand. Flagged attributes are left out unless iWithFlagged
    // is true.
    static std::string Names(zo_CCaseDataNode& iNode, bool iWithFlagged = false) {
        std::string text;
        const std::unique_ptr<zo_CAttributeIterator> it = iNode.NewAttributeIterator();
        zo_CAttributeReference attribute;
        for (bool more = it->First(attribute); more; more = it->Next(attribute)) {
            // The collection's own display attribute is no column.
            if (!attribute.IsResolved() || (zo_IsFlaggedAttributeRef(attribute) && !(iWithFlagged)))
                continue;
            zan_CString name;
            attribute.GetAttribute()->GetName(name);
            text += (text.empty() ? "" : ",") + name.ToStdString();
        }
        return text;
    }
    std::string UndoText() const {
        zan_CString undo;
        zan_CString redo;
        mDocument.mHistory.GetMenuTexts(undo, redo);
        return undo.ToStdString();
    }

    zo_SAttributeNameDialogs mSavedNames;
    std::string mTyped;
    std::vector<std::string> mAlerts;
    std::vector<std::uint16_t> mSounds;
    zo_CCollectionComponent* mPeople = nullptr;
    zo_CCollection* mCollection = nullptr;
    zo_CAttributeReference mHeight;
    zo_CAttributeReference mX2;
    // Not owned here: the document holds the table and mPage holds its frame.
    zo_CTableComponent* mTable = nullptr;
    zo_CTableFrame* mFrame = nullptr;
};

} // namespace

TEST_F(AttributeNamingTest, NewNamesFollowTheNamingRulesAndMustBeUnique) {
    struct SCase {
        const char* mTyped;
        bool mAdded;
        // Empty when no alert is expected.
        const char* mAlert;
        const char* mNames;
    };
    // The rows share one collection and run in order, so each expected list includes what earlier
    // rows added. The third row shows that an alert does not mean refusal: "2nd value" loses its
    // leading digit and its space, is reported, and is still added as "ndvalue".
    const SCase cases[] = {
        {"x2", false, "1345/4", "Height,X2"},             // X2 exists, compared without regard to case
        {"123", false, "1345/20", "Height,X2"},           // nothing usable is left
        {"2nd value", true, "1345/21", "Height,X2,ndvalue"}, // cleaned, then added
        {"weight", true, "", "Height,X2,ndvalue,weight"}, // a good name goes without a word
    };
    for (const SCase& c : cases) {
        mAlerts.clear();
        // Read before the call, because a refused name must leave the undo state as it was,
        // whatever earlier rows put there.
        const bool undoable = mDocument.mHistory.CanUndo();
        EXPECT_EQ(zo_AddNewAttribute(*mFrame, &mDocument, Shown(), zan_CString(c.mTyped), zo_CAttributeReference()),
                  c.mAdded)
            << c.mTyped;
        EXPECT_EQ(mAlerts, std::string(c.mAlert).empty() ? std::vector<std::string>{}
                                                          : std::vector<std::string>{c.mAlert})
            << c.mTyped;
        EXPECT_EQ(Names(*mCollection), c.mNames) << c.mTyped;
        if (!c.mAdded) {
            EXPECT_EQ(mDocument.mHistory.CanUndo(), undoable) << "no undo entry for " << c.mTyped;
        }
    }
    EXPECT_EQ(UndoText(), "&Undo New Attribute");
    // A refused name right after leaves the attribute just added and its undo step alone.
    mAlerts.clear();
    EXPECT_FALSE(zo_AddNewAttribute(*mFrame, &mDocument, Shown(), zan_CString("WEIGHT"), zo_CAttributeReference()));
    EXPECT_EQ(mAlerts, (std::vector<std::string>{"1345/4"}));
    EXPECT_EQ(Names(*mCollection), "Height,X2,ndvalue,weight");
    EXPECT_EQ(UndoText(), "&Undo New Attribute");
    // One undo removes "weight", which shows that the refused "WEIGHT" left no step of its own on
    // top.
    mDocument.mHistory.Undo();
    EXPECT_EQ(Names(*mCollection), "Height,X2,ndvalue");
    EXPECT_TRUE(mSounds.empty());

    // Through the prompt, and before an attribute.
    mTyped = "Age";
    // The last argument is the attribute to insert before, so "Age" lands between Height and X2.
    EXPECT_TRUE(zo_AskNameAndAddAttribute(*mFrame, &mDocument, Shown(), mX2));
    EXPECT_EQ(Names(*mCollection), "Height,Age,X2,ndvalue");
}

TEST_F(AttributeNamingTest, ANewAttributeBeforeAFlaggedOneGoesToTheEnd) {
    zo_CAttributeReference flagged;
    mCollection->AddAttribute(flagged, zan_CString("internal"), 2);
    EXPECT_TRUE(zo_AddNewAttribute(*mFrame, &mDocument, Shown(), zan_CString("w"), flagged));
    // Not before "internal": after the last attribute (the display attribute stays last).
    EXPECT_EQ(Names(*mCollection, true), "Height,X2,internal,w,Display");
}

TEST_F(AttributeNamingTest, RenamesMayChangeCaseButNeverTakeAnotherAttributesName) {
    // Renaming to the identical name counts as no change: false, but without an alert or an undo
    // step.
    EXPECT_FALSE(zo_RenameAttribute(mFrame, &mDocument, *Shown(), mHeight, zan_CString("Height")));
    EXPECT_TRUE(mAlerts.empty());
    EXPECT_FALSE(mDocument.mHistory.CanUndo());

    // Differs from "X2" only in case, yet it clashes, because that name belongs to another
    // attribute.
    EXPECT_FALSE(zo_RenameAttribute(mFrame, &mDocument, *Shown(), mHeight, zan_CString("x2")));
    EXPECT_EQ(mAlerts, (std::vector<std::string>{"1345/4"}));
    EXPECT_FALSE(mDocument.mHistory.CanUndo());

    // The attribute's own name is no clash, so a change of case alone goes through and can be
    // undone.
    EXPECT_TRUE(zo_RenameAttribute(mFrame, &mDocument, *Shown(), mHeight, zan_CString("height")));
    EXPECT_EQ(Names(*mCollection), "height,X2");
    EXPECT_EQ(UndoText(), "&Undo Rename Attribute");

    mTyped = "tall";
    EXPECT_TRUE(zo_AskNameAndRenameAttribute(mFrame, &mDocument, *Shown(), mHeight));
    EXPECT_EQ(Names(*mCollection), "tall,X2");
    // Each rename is its own step: the first undo gives "height" again, the second "Height".
    mDocument.mHistory.Undo();
    mDocument.mHistory.Undo();
    EXPECT_EQ(Names(*mCollection), "Height,X2");
}

// The bare table has no source set, so adding an attribute must also create a collection and
// connect the table to it. The test checks that all of this is a single undo step, in both
// directions.
TEST_F(AttributeNamingTest, ANewAttributeInATableWithoutCollectionMakesOneAndOneUndoTakesAllBack) {
    zo_CTableComponent& bare = AddTable();
    zo_CTableFrame& frame = AddTableFrame(bare);
    // Counted after the bare table is added, so the later difference of one is the new collection
    // alone.
    const std::int32_t components = mDocument.GetComponentCount();
    EXPECT_TRUE(zo_AddNewAttribute(frame, &mDocument, bare.GetTableContent()->GetSourceNode(), zan_CString("height"),
                                   zo_CAttributeReference()));
    EXPECT_EQ(mSounds, (std::vector<std::uint16_t>{257}));
    EXPECT_EQ(mDocument.GetComponentCount(), components + 1);
    zo_CCaseDataNode* source = bare.GetSourceNode();
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(Names(*source), "height");
    EXPECT_EQ(bare.GetTableContent()->GetModel().GetColumnHeaderTable()->GetColumnCount(), 2); // height, <new>
    EXPECT_EQ(UndoText(), "&Undo New Attribute");

    mDocument.mHistory.Undo();
    EXPECT_EQ(bare.GetSourceNode(), nullptr);
    EXPECT_EQ(mDocument.GetComponentCount(), components);
    // Nothing is left to undo, so the new collection, the table's source and the attribute went
    // back together.
    EXPECT_FALSE(mDocument.mHistory.CanUndo());
    mDocument.mHistory.Redo();
    // The source is asked for again instead of using the pointer from before the undo, which may
    // no longer be valid.
    ASSERT_NE(bare.GetSourceNode(), nullptr);
    EXPECT_EQ(Names(*bare.GetSourceNode()), "height");
}
