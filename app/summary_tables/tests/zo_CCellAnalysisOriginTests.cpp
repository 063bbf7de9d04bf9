// The collection of a summary table's cells: its cases and attributes from the cells, rewritten in place,
// once per bracket, renamed with the source, its stored form and its re-attachment after a read.
#include "SummaryTestSupport.h"

#include "app/shell/tests/ComponentTestKinds.h"
#include "app/shell/zo_CAttributeFormat.h"
#include "app/summary_tables/zo_CInternalizeAttForTblCmd.h"
#include "app/summary_tables/zo_CCellAnalysisOrigin.h"
#include "app/summary_tables/zo_CMeasuresTableComponent.h"
#include "app/summary_tables/zo_CMeasuresTableContent.h"
#include "app/summary_tables/zo_RegisterSummaryTables.h"

#include "app/collections/case_table/zo_CDeleteAttributesCommand.h"
#include "app/collections/zo_CChangeValueCommand.h"
#include "app/collections/zo_CCollectionOriginArchiver.h"
#include "app/data/attributes/zo_AttributeNames.h"
#include "app/data/cases/zo_CCaseDataNotification.h"
#include "app/data/attributes/zo_CAttributeList.h"
#include "app/formula/zo_CFormula.h"
#include "app/formula/tests/FormulaTestSupport.h"
#include "framework/core/zan_CNotification.h"
#include "framework/core/zan_CStorageSpec.h"
#include "framework/core/zan_MReceiver.h"

#include <bit>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

using namespace comptest;

namespace {

// Six people feed a measures table with "sex" on the rows and two formulas, and mCells receives
// the table's cells through the origin. Attaching is left to the tests, so that one can change the
// table before the first fill.
class CellAnalysisOrigin : public testing::Test, public CDocumentFixture {
protected:
    void SetUp() override {
        zo_RegisterSummaryTables();
        mCollection = &Add<CCollection>("People");
        zo_CCollection& cases = mCollection->Collection();
        cases.AppendCases(6);
        mSex = Attribute("sex");
        mEyes = Attribute("eyes");
        mHeight = Attribute("height");
        // By row: "f" has cases 0, 4 and 5 with heights 150, 190 and 200, mean 180; "m" has cases
        // 1 and 3 with 160 and 180, mean 170; "x" has case 2 alone with 170. The expected values
        // in the tests derive from these.
        const char* sexes[] = {"f", "m", "x", "m", "f", "f"};
        const char* eyes[] = {"blue", "blue", "brown", "brown", "blue", "brown"};
        for (int32_t i = 0; i < 6; ++i) {
            cases.SetCaseValue(i, mSex, analysis_test::Text(sexes[i]));
            cases.SetCaseValue(i, mEyes, analysis_test::Text(eyes[i]));
            cases.SetCaseValue(i, mHeight, analysis_test::Num(150.0 + 10 * i));
        }
        mTable = &Add<zo_CMeasuresTableComponent>();
        // The source comes before the attribute and the formula, as both refer to attributes of
        // that collection.
        mTable->SetSourceRef(mCollection->GetReference());
        Model().AddAttribute(mSex, 1, 1);
        zo_CFormula mean;
        mean.SetText(zan_CString(formula_test::Call("mean", {formula_test::Id("height")})));
        // The table already has a count as formula 0, shown as "S1". AddFormula reports the index
        // of the new one, which then takes the mean and shows as "S2".
        int16_t index = 0;
        (void)Model().GetAnalysis()->AddFormula(index);
        Model().GetAnalysis()->SetFormula(index, mean, false);
        // Runs the work that the changes above have posted, so a test starts from a settled table.
        mPlatform.RunPosted();
    }
    // The origin goes first, while the table and the cells it works on still exist. Then the table
    // lets go of its source, and the work this posts is run before the fixture is destroyed.
    void TearDown() override {
        mOrigin.reset();
        mTable->GetMeasuresContent()->SetSourceRef(zan_CComponentReference());
        mPlatform.RunPosted();
    }
    zo_CAttributeReference Attribute(const char* iName) {
        zo_CAttributeReference reference;
        mCollection->Collection().AddAttribute(reference, zan_CString(iName), 0);
        return reference;
    }
    zo_CMTModel& Model() { return *mTable->GetModel(); }
    /** Every case's value of every attribute iNames has, by name, in iCells. */
    static std::vector<std::string> Texts(zo_CCollection& iCells, zo_CCollection& iNames) {
        // The case count leads the list, so two collections of different length differ even if
        // they have no attributes to compare.
        std::vector<std::string> texts{std::to_string(iCells.GetCaseCount())};
        std::unique_ptr<zo_CAttributeIterator> iterator = iNames.NewAttributeIterator();
        zo_CAttributeReference named;
        for (bool more = iterator->First(named); more; more = iterator->Next(named)) {
            // Flagged attributes are skipped here and in Names(), which leaves the ones that carry
            // cell data.
            if (zo_IsFlaggedAttributeRef(named))
                continue;
            zo_CAttributeReference reference;
            // The lookup goes by name because the reference at hand belongs to the other
            // collection.
            if (!iCells.FindAttribute(named.Name(), reference, false)) {
                texts.push_back("no " + named.Name().ToStdString());
                continue;
            }
            for (int32_t i = 0; i < iCells.GetCaseCount(); ++i) {
                zo_CAttributeValue value;
                iCells.GetCaseValue(i, reference, value);
                zan_CString text;
                // Numbers are compared by their bit pattern, not by rounded text, so a mean
                // updated in place must equal the freshly computed one to the last bit. This also
                // gives NaN a text that can be compared.
                if (value.IsNumber())
                    text = zan_CString(std::to_string(std::bit_cast<uint64_t>(value.GetDouble())).c_str());
                else
                    value.GetText(text);
                texts.push_back(named.Name().ToStdString() + ":" + text.ToStdString());
            }
        }
        return texts;
    }
    /** The cells collection against a fresh one of the table as it is now. */
    void ExpectAsFresh(const char* iWhat) {
        // A new collection filled by a new origin serves as the yardstick. Its attributes decide
        // what is compared, so attributes that mCells still has but no longer receives are
        // ignored.
        zo_CCollection fresh(0);
        zo_CCellAnalysisOrigin origin(&fresh, zan_CComponentReference(), *Model().GetAnalysis());
        origin.Update();
        EXPECT_EQ(Texts(mCells, fresh), Texts(fresh, fresh)) << iWhat;
    }
    void Attach() {
        mOrigin = std::make_unique<zo_CCellAnalysisOrigin>(&mCells, mTable->GetReference(), *Model().GetAnalysis());
        // The constructor just connects the origin; this call fills the collection for the first
        // time.
        mOrigin->Update();
    }
    std::vector<std::string> Names() {
        std::vector<std::string> names;
        std::unique_ptr<zo_CAttributeIterator> iterator = mCells.NewAttributeIterator();
        zo_CAttributeReference reference;
        for (bool more = iterator->First(reference); more; more = iterator->Next(reference))
            if (!zo_IsFlaggedAttributeRef(reference))
                names.push_back(reference.Name().ToStdString());
        return names;
    }
    // Reads one cell as text, with "?" for an unknown attribute. The stream writes six significant
    // digits, so 700 / 3 becomes "233.333".
    std::string Value(int32_t iCase, const char* iName) {
        zo_CAttributeReference reference;
        if (!mCells.FindAttribute(zan_CString(iName), reference, false))
            return "?";
        zo_CAttributeValue value;
        mCells.GetCaseValue(iCase, reference, value);
        if (value.IsNumber()) {
            std::ostringstream number;
            number << value.GetDouble();
            return number.str();
        }
        zan_CString text;
        value.GetText(text);
        return text.ToStdString();
    }

    summary_test::CQuietPlatform mPlatform;
    CCollection* mCollection = nullptr;
    zo_CMeasuresTableComponent* mTable = nullptr;
    zo_CAttributeReference mSex;
    zo_CAttributeReference mEyes;
    zo_CAttributeReference mHeight;
    // Declared before the origin, which works on this collection, so that the origin is destroyed
    // first.
    zo_CCollection mCells{0};
    std::unique_ptr<zo_CCellAnalysisOrigin> mOrigin;
};

} // namespace

TEST_F(CellAnalysisOrigin, OneCasePerCellWithTheLabelsAndTheFormulas) {
    Attach();
    ASSERT_EQ(mCells.GetCaseCount(), 3);
    // The row attribute comes first, then one attribute per formula.
    EXPECT_EQ(Names(), (std::vector<std::string>{"sex", "S1", "S2"}));
    EXPECT_EQ(Value(0, "sex"), "f");
    EXPECT_EQ(Value(0, "S1"), "3");
    EXPECT_EQ(Value(1, "S1"), "2");
    EXPECT_EQ(Value(2, "sex"), "x");
    // Case 2 is the single "x", and its height of 150 + 2 * 10 is the mean.
    EXPECT_EQ(Value(2, "S2"), "170");

    // Two attributes on the rows: "RowCategory" holds attribute.category; the cases grow to six.
    Model().AddAttribute(mEyes, 1, 1);
    mPlatform.RunPosted();
    ASSERT_EQ(mCells.GetCaseCount(), 5);
    EXPECT_EQ(Value(0, "RowCategory"), "sex.f");
    EXPECT_EQ(Value(3, "RowCategory"), "eyes.blue");
    // The old row attribute stays, no longer written.
    EXPECT_EQ(Names().front(), "sex");
    // Fewer cells: the surplus goes.
    Model().RemoveAttributeAt(1, 0);
    mPlatform.RunPosted();
    EXPECT_EQ(mCells.GetCaseCount(), 2);
    EXPECT_EQ(Value(1, "eyes"), "brown");
}

TEST_F(CellAnalysisOrigin, FollowsValuesOncePerBracketAndTheSourcesName) {
    Attach();
    zo_CCollection& people = mCollection->Collection();
    people.BeginBracket();
    people.SetCaseValue(0, mHeight, analysis_test::Num(250));
    people.SetCaseValue(4, mHeight, analysis_test::Num(250));
    // Inside the bracket the cells still show the old mean of "f", although two of its heights
    // have changed.
    EXPECT_EQ(Value(0, "S2"), "180");
    people.EndBracket();
    mPlatform.RunPosted();
    // Cases 0 and 4 now have 250 and case 5 keeps 200: 700 / 3 = 233.333.
    EXPECT_EQ(Value(0, "S2"), "233.333");

    zan_CString name;
    EXPECT_TRUE(mOrigin->GetCollectionName(name));
    EXPECT_EQ(name.ToStdString(), "Measures from People Table");
    people.SetName(zan_CString("Class"));
    mPlatform.RunPosted();
    zan_CString renamed;
    // Asks the collection itself, not the origin, so this checks that the new name was actually
    // stored there.
    mCells.GetName(renamed);
    EXPECT_EQ(renamed.ToStdString(), "Measures from Class Table");
}

TEST_F(CellAnalysisOrigin, FollowsTheTableThroughTheUndoOfItsChanges) {
    // The cells kept the table of before the undo: an undo reads the table's state back and rebuilds its
    // cells, and nothing told the cells collection.
    Attach();
    // "eyes" dropped across, as a drag of it from a case table drops it; then undone and redone.
    zo_CAttributeFormat format;
    format.AddEntry(mCollection->GetReference(), mEyes);
    const auto bytes = CaptureBytes([&](zan_CWriteStream& s) { format.WriteTo(s); }, false);
    (void)ReadBytes(
        bytes,
        [&](zan_CReadStream& s) {
            (void)(new zo_CInternalizeAttForTblCmd(mTable, s, 0, zo_CInternalizeAttForTblCmd::kAppend))
                ->Post(true);
        },
        false);
    mPlatform.RunPosted();
    // "eyes" went across while "sex" stays on the rows: 3 * 2 = 6 cells.
    ASSERT_EQ(mCells.GetCaseCount(), 6);
    mDocument.mHistory.Undo();
    mPlatform.RunPosted();
    EXPECT_EQ(mCells.GetCaseCount(), 3);
    mDocument.mHistory.Redo();
    mPlatform.RunPosted();
    EXPECT_EQ(mCells.GetCaseCount(), 6);
    // Undone once more so that the table has just "sex" before that attribute is deleted.
    mDocument.mHistory.Undo();
    mPlatform.RunPosted();
    ASSERT_EQ(mCells.GetCaseCount(), 3);
    // The table's attribute deleted from the collection, then the delete undone.
    auto* cut = new zo_CDeleteAttributesCommand(&mDocument, mCollection->Collection(),
                                                zo_CDeleteAttributesCommand::kCutCommand);
    cut->AddAttribute(mSex);
    // The command has to outlive this call, as the undo further down goes back to it.
    cut->Post(true);
    mPlatform.RunPosted();
    // Without its one attribute the table is a single cell of the whole collection, which explains
    // the count of 6.
    ASSERT_EQ(mCells.GetCaseCount(), 1);
    EXPECT_EQ(Value(0, "S1"), "6");
    mDocument.mHistory.Undo();
    mPlatform.RunPosted();
    ASSERT_EQ(mCells.GetCaseCount(), 3);
    // The undo must bring back the attribute's values and its place in the table; with one of them
    // missing these rows could not return.
    EXPECT_EQ(Value(0, "sex"), "f");
    EXPECT_EQ(Value(0, "S1"), "3");
    EXPECT_EQ(Value(2, "sex"), "x");
    EXPECT_EQ(Value(2, "S2"), "170");
}

TEST_F(CellAnalysisOrigin, ARewriteWritesOnlyTheChangedValuesInOneBracket) {
    Attach();
    // The codes the cells collection sends while one height changes: the mean of "f" only.
    struct CCodes : zan_MReceiver {
        explicit CCodes(zo_CCollection& ioCells) {
            for (uint32_t code : {zan_kBracketBeginCode, zan_kBracketEndCode, zo_kCaseValuesChanged})
                ListenTo(ioCells, code);
        }
        ~CCodes() override { StopListeningToAllNotifiers(); }
        void ReceiveNotification(zan_CNotification& ioNotification) override {
            codes.push_back(ioNotification.GetCode());
        }
        std::vector<uint32_t> codes;
    } heard(mCells);
    // Case 4 goes from 190 to 250, so the mean of "f" becomes (150 + 250 + 200) / 3 = 200. Its
    // count and the other rows keep their values.
    mCollection->Collection().SetCaseValue(4, mHeight, analysis_test::Num(250));
    mPlatform.RunPosted();
    // The list must match exactly: one value change between one begin and one end.
    EXPECT_EQ(heard.codes,
              (std::vector<uint32_t>{zan_kBracketBeginCode, zo_kCaseValuesChanged, zan_kBracketEndCode}));
    EXPECT_EQ(Value(0, "S2"), "200");
    EXPECT_EQ(Value(0, "S1"), "3");
    EXPECT_EQ(Value(2, "S2"), "170");
}

TEST_F(CellAnalysisOrigin, StoresTheTableReferenceAndReattachesAfterARead) {
    Attach();
    const zan_CComponentReference table = mTable->GetReference();
    const Bytes record = CaptureBytes([&](zan_CWriteStream& s) { mOrigin->Write(s); });
    // Each key takes four bytes with the low byte last. Writing three zeros and a cast works just
    // for keys below 256, which the two assertions check before the comparison.
    const Bytes golden = {0, 0, 0, 2, 'C', 'l', 'O', 'r', 0, 1, 'C', 'l', 'A', 'n', 0, 18, 1,
                          0, 0, 0, 1, 'C', 'm', 'R', 'f', 0, 8,
                          0, 0, 0, static_cast<uint8_t>(table.GetDocumentKey()),
                          0, 0, 0, static_cast<uint8_t>(table.GetComponentKey())};
    ASSERT_LT(table.GetDocumentKey(), 256u);
    ASSERT_LT(table.GetComponentKey(), 256u);
    EXPECT_EQ(record, golden);

    // Read back by the archiver: detached until the document is read, then attached to the same table.
    std::unique_ptr<zo_CCollectionOrigin> read = zo_CCollectionOriginArchiver::Get().Create(zan_FourCC("ClAn"), nullptr);
    ASSERT_NE(read, nullptr);
    Bytes other = record;
    // Index 30 is the low byte of the document key in the record above.
    other[30] = 99; // another document's key is not used
    (void)ReadBytes(other, [&](zan_CReadStream& s) { read->Read(s); });
    auto& origin = dynamic_cast<zo_CCellAnalysisOrigin&>(*read);
    // Reading yields no more than the stored reference; the table is looked up in FixAfterRead.
    EXPECT_EQ(origin.GetAnalysis(), nullptr);
    origin.FixAfterRead(mCollection->GetReference(), zan_CStorageSpec(zan_CStorageSpec::kDocument, 0));
    EXPECT_EQ(origin.GetAnalysis(), Model().GetAnalysis());
    // The reference equals the original one, so the document key comes from the reference passed
    // to FixAfterRead and not from the 99 in the record.
    EXPECT_EQ(origin.GetTableRef(), table);

    // Damaged records, read as a document reads origins: a format error, or an origin that stays detached
    // or attaches to a summary table of this document.
    const auto [ok, refused] = summary_test::FuzzRecord(
        [&](zan_CWriteStream& s) { zo_CCollectionOriginArchiver::Get().WriteOrigin(s, *mOrigin); },
        [&](zan_CReadStream& s) {
            std::unique_ptr<zo_CCollectionOrigin> damaged = zo_CCollectionOriginArchiver::Get().ReadOrigin(s);
            // ReadOrigin can return null without throwing, so there may be nothing to attach.
            if (damaged != nullptr)
                damaged->FixAfterRead(mCollection->GetReference(), zan_CStorageSpec(zan_CStorageSpec::kDocument, 0));
        },
        19);
    EXPECT_GT(ok, 0);
    EXPECT_GT(refused, 0);
}

TEST_F(CellAnalysisOrigin, ATableThatGoesLeavesTheCasesAsTheyWere) {
    Attach();
    // This content is held by the test and not by the document, so it can be destroyed midway.
    // Having no component of its own, it is given to the origin with an empty table reference.
    auto content = std::make_unique<zo_CMeasuresTableContent>(0);
    content->GetTableNode().SetSource(&mCollection->Collection());
    // The model has to hear of its source before it is given an attribute of that source.
    content->GetModel().SourceChanged(&content->GetTableNode());
    content->GetModel().AddAttribute(mEyes, 1, 1);
    mPlatform.RunPosted();
    zo_CCollection cells(0);
    zo_CCellAnalysisOrigin origin(&cells, zan_CComponentReference(), *content->GetModel().GetAnalysis());
    origin.Update();
    EXPECT_EQ(cells.GetCaseCount(), 2);
    content.reset();
    // The origin must drop its pointer when the content goes; a stale one would be used by the
    // next Update(), which now has to leave the two cases alone.
    EXPECT_EQ(origin.GetAnalysis(), nullptr);
    origin.Update();
    EXPECT_EQ(cells.GetCaseCount(), 2);
}

TEST_F(CellAnalysisOrigin, AnOriginWhoseTableWentReadsBackWithoutOne) {
    Attach();
    zo_CCollection cells(0);
    // The analysis is live but the table reference is empty, so there is nothing in the record by
    // which a table could be found again.
    zo_CCellAnalysisOrigin origin(&cells, zan_CComponentReference(), *Model().GetAnalysis());
    // Writes through the archiver and not through the origin's own Write, to match ReadOrigin,
    // which has to create the right kind of origin by itself.
    const auto write = [](const zo_CCollectionOrigin& iOrigin) {
        return CaptureBytes([&](zan_CWriteStream& s) { zo_CCollectionOriginArchiver::Get().WriteOrigin(s, iOrigin); });
    };
    const Bytes stored = write(origin);
    std::unique_ptr<zo_CCollectionOrigin> read;
    (void)ReadBytes(stored, [&](zan_CReadStream& s) { read = zo_CCollectionOriginArchiver::Get().ReadOrigin(s); });
    ASSERT_NE(read, nullptr);
    read->FixAfterRead(mCollection->GetReference(), zan_CStorageSpec(zan_CStorageSpec::kDocument, 0));
    auto& back = dynamic_cast<zo_CCellAnalysisOrigin&>(*read);
    EXPECT_TRUE(back.GetTableRef().IsEmpty());
    EXPECT_EQ(back.GetAnalysis(), nullptr);
    // Writing the detached origin again must give the same bytes, so a document can be read and
    // saved repeatedly without altering the record.
    EXPECT_EQ(write(*read), stored);
}

TEST_F(CellAnalysisOrigin, TheCellsFollowEditsAfterAFormulaChangeAsAFreshCollectionShowsThem) {
    Attach();
    zo_CCollection& people = mCollection->Collection();
    // The steps build on each other, each starting from the state the one before has left.
    const std::vector<std::pair<const char*, std::function<void()>>> steps = {
        {"the count replaced by a mean",
         [&] {
             zo_CFormula mean;
             mean.SetText(zan_CString(formula_test::Call("mean", {formula_test::Id("height")})));
             Model().GetAnalysis()->SetFormula(0, mean, false);
         }},
        {"a height", [&] { people.SetCaseValue(4, mHeight, analysis_test::Num(251.5)); }},
        {"a missing height", [&] { people.SetCaseValue(2, mHeight, zo_CAttributeValue()); }},
        {"a case to another row", [&] { people.SetCaseValue(1, mSex, analysis_test::Text("f")); }},
        {"every case deleted", [&] { people.RemoveCases(0, people.GetCaseCount()); }},
        {"cases again",
         [&] {
             people.AppendCases(2);
             people.SetCaseValue(0, mSex, analysis_test::Text("m"));
             people.SetCaseValue(0, mHeight, analysis_test::Num(160));
             people.SetCaseValue(1, mSex, analysis_test::Text("m"));
         }},
        {"and a height", [&] { people.SetCaseValue(1, mHeight, analysis_test::Num(171)); }},
    };
    for (const auto& [what, step] : steps) {
        step();
        mPlatform.RunPosted();
        zo_CCollection fresh(0);
        zo_CCellAnalysisOrigin origin(&fresh, zan_CComponentReference(), *Model().GetAnalysis());
        origin.Update();
        // An assertion, because the later steps would start from cells that are already wrong.
        ASSERT_EQ(Texts(mCells, fresh), Texts(fresh, fresh)) << what;
    }
    // Formula 0 is a mean since the first step, so "S1" is (160 + 171) / 2 = 165.5. Before the
    // last step the second case had no height.
    EXPECT_EQ(Value(0, "S1"), "165.5");
}

TEST_F(CellAnalysisOrigin, ARewriteOfTheChangedCellsLeavesWhatAFreshCollectionShows) {
    // Sex by eyes: a changed height changes one cell of six, which alone is rewritten.
    Model().AddAttribute(mEyes, 0, 1);
    mPlatform.RunPosted();
    Attach();
    ASSERT_EQ(mCells.GetCaseCount(), 6);
    zo_CCollection& people = mCollection->Collection();
    // Kept for the step that overwrites a mean by hand.
    zo_CAttributeReference mean;
    ASSERT_TRUE(mCells.FindAttribute(zan_CString("S2"), mean, false));
    // As a formula or a slider sets a value, and as a user's edit does, with its undo.
    const auto change = [&](int32_t iCase, const zo_CAttributeReference& iAttribute,
                            zo_CAttributeValue iValue) { people.SetCaseValue(iCase, iAttribute, iValue); };
    // Goes through a command, so the steps "its undo" and "the redo" have something to act on; the
    // direct change between them is made on the collection itself.
    const auto edit = [&](int32_t iCase, const zo_CAttributeReference& iAttribute,
                          zo_CAttributeValue iValue) {
        (new zo_CChangeValueCommand(&mDocument, people, iAttribute, iCase, iValue))->Post(true);
    };
    const std::vector<std::pair<const char*, std::function<void()>>> steps = {
        {"a height", [&] { change(4, mHeight, analysis_test::Num(251.5)); }},
        {"an edited height", [&] { edit(4, mHeight, analysis_test::Num(181)); }},
        {"its undo", [&] { mDocument.mHistory.Undo(); }},
        {"then a height", [&] { change(0, mHeight, analysis_test::Num(155)); }},
        {"the redo", [&] { mDocument.mHistory.Redo(); }},
        {"a missing height", [&] { change(2, mHeight, zo_CAttributeValue()); }},
        {"a case to another cell", [&] { change(1, mEyes, analysis_test::Text("brown")); }},
        {"a cell's value written over by hand, then another height",
         [&] {
             // The height changed next belongs to case 3, "m" with "brown", so its cell is not the
             // only one to repair: the -1 in cell 0 has to go in the same update.
             mCells.SetCaseValue(0, mean, analysis_test::Num(-1));
             change(3, mHeight, analysis_test::Num(140));
         }},
        {"a cell's case deleted by hand, then a height",
         [&] {
             // This removes the last of the six cells, so the next update meets a collection with
             // too few cases and cannot simply write the one changed cell.
             mCells.RemoveCases(5, 1);
             change(0, mHeight, analysis_test::Num(120));
         }},
        {"a second formula",
         [&] {
             zo_CFormula count;
             count.SetText(zan_CString(formula_test::Call("count", {formula_test::Id("height")})));
             int16_t index = 0;
             (void)Model().GetAnalysis()->AddFormula(index);
             // A further formula needs a further attribute in the cells collection, so values have
             // to be written for each cell and not just for a changed one.
             Model().GetAnalysis()->SetFormula(index, count, false);
         }},
        {"and a height", [&] { change(5, mHeight, analysis_test::Num(199)); }},
        {"expected counts shown, then a height",
         [&] {
             // The option and the height change before posted work runs, so one update has to deal
             // with both.
             Model().SetShowsExpectedCounts(true);
             change(3, mHeight, analysis_test::Num(150));
         }},
        {"and a case to another row", [&] { change(2, mSex, analysis_test::Text("f")); }},
        {"expected counts hidden, then a height",
         [&] {
             Model().SetShowsExpectedCounts(false);
             change(3, mHeight, analysis_test::Num(152));
         }},
        {"every case deleted", [&] { people.RemoveCases(0, people.GetCaseCount()); }},
        {"cases again",
         [&] {
             // One person brings back one category on each axis, and so a single cell.
             people.AppendCases(1);
             people.SetCaseValue(0, mSex, analysis_test::Text("m"));
             people.SetCaseValue(0, mEyes, analysis_test::Text("blue"));
             people.SetCaseValue(0, mHeight, analysis_test::Num(160));
         }},
        {"and its height", [&] { change(0, mHeight, analysis_test::Num(171)); }},
    };
    for (const auto& [what, step] : steps) {
        step();
        mPlatform.RunPosted();
        // A failure here is reported with the name of its step, and the remaining steps still run.
        ExpectAsFresh(what);
    }
    // The single person's height is the mean of the one cell that is left.
    EXPECT_EQ(Value(0, "S2"), "171");
}
