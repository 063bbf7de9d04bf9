// Tests of copying attributes to the clipboard and pasting them into collections under unique names.
#include "CaseEditingTestSupport.h"

#include "app/collections/case_table/zo_CCaseTableSharedLayout.h"
#include "app/collections/zo_CPasteAttributesCommand.h"
#include "app/collections/zo_SCaseEditSteps.h"
#include "app/collections/zo_UAttributeScrap.h"
#include "app/data/cases/zo_CCollectionCases.h"
#include "app/data/cases/zo_CHomoCaseArray.h"
#include "framework/core/zan_CInterchangeSource.h"
#include "framework/core/zan_XFormatError.h"

namespace {

// Takes attributes from a case table's selection to the clipboard and from there into a
// collection. Copy offers the layout's selected attributes in two formats, PasteSource reads the
// clipboard back as a case data node, and Paste moves that node into a command that changes the
// target. The text writer is a stub that records the attributes it was given, so the tests look at
// which attributes were chosen and not at real text. The layout and the edit steps are shared
// state: a test sets the layout's source before selecting columns, and TearDown puts both back.
std::vector<std::string> OwnNames(zo_CCaseDataNode& iNode) {
    std::vector<std::string> names;
    std::unique_ptr<zo_CAttributeIterator> attributes = iNode.NewAttributeIterator();
    zo_CAttributeReference attribute;
    for (bool more = attributes->First(attribute); more; more = attributes->Next(attribute))
        names.push_back(attribute.GetAttribute()->Name().ToStdString());
    return names;
}

/// The names of a collection's attributes that the user made (not Comment, not Display).
std::vector<std::string> UserNames(zo_CCollection& iCollection) {
    std::vector<std::string> names;
    for (const std::string& name : OwnNames(iCollection))
        if (name != "Comment" && name != "Display")
            names.push_back(name);
    return names;
}

// A missing attribute is recorded as a failure, but the helper carries on, since a fatal assertion
// cannot be used in a function that returns a value. Cases count from zero, so case 9 is the
// tenth.
double ValueOf(zo_CCaseDataNode& iNode, const char* iName, std::int32_t iCase) {
    zo_CAttributeReference attribute;
    EXPECT_TRUE(iNode.FindAttribute(zan_CString(iName), attribute, true)) << iName;
    return iNode.GetCaseDouble(iCase, attribute);
}

class AttributeCopy : public edittest::CEditFixture {
protected:
    // The values identify attribute and case together: Height runs from 1 to 10 and Weight from 11
    // to 20, so a 20 can come only from Weight's last case. Secret lies between the two so that
    // hiding it moves Weight to another visible column.
    void SetUp() override {
        edittest::CEditFixture::SetUp();
        mSource = &NewCollection("Source");
        coltest::AddNumbers(*mSource, "Height", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
        coltest::AddNumbers(*mSource, "Secret", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
        coltest::AddNumbers(*mSource, "Weight", {11, 12, 13, 14, 15, 16, 17, 18, 19, 20});
        mLayout.SetSource(mSource);
        // The stub clears its list on each call, so mTextAttributes describes the latest copy. It
        // captures the fixture, which is why it must not stay in the shared steps after the test.
        zo_GetCaseEditSteps().mWriteAttributesText = [this](zo_CCaseDataNode&,
                                                            const std::vector<zo_CAttributeReference>& iAttributes) {
            mTextAttributes.clear();
            for (const zo_CAttributeReference& attribute : iAttributes)
                mTextAttributes.push_back(attribute.Name().ToStdString());
            return std::string("names\r\n");
        };
    }
    // Resetting the steps drops the functions that tests put there; they hold the fixture or a
    // test's local variable and would dangle in the next test.
    void TearDown() override {
        mLayout.SetSource(nullptr);
        zo_GetCaseEditSteps() = zo_SCaseEditSteps();
        edittest::CEditFixture::TearDown();
    }
    /// Copies the layout's selected attributes, as the case table's Copy does.
    void Copy() {
        zan_CInterchangeSource source;
        zo_AddAttributesScrapItem(source, mLayout);
        zo_AddAttributesTextItem(source, mLayout);
        source.PutOnClipboard();
    }
    // Each call opens a new client, so it sees the clipboard as it is at that moment. The result
    // is null when there is nothing to paste, as with text that parses to no cases.
    std::unique_ptr<zo_CCaseDataNode> PasteSource() {
        std::unique_ptr<zan_CInterchangeClient> client = zan_NewClipboardClient();
        return zo_ReadAttributesPasteSource(*client);
    }
    // Without iBefore the new attributes go to the end. The source is moved into the command, so
    // each paste reads the clipboard again. A failed assertion here leaves only this helper; the
    // calling test goes on.
    void Paste(zo_CCollection& ioTarget, const zo_CAttributeReference& iBefore = zo_CAttributeReference()) {
        std::unique_ptr<zo_CCaseDataNode> source = PasteSource();
        ASSERT_NE(source, nullptr);
        auto* command = new zo_CPasteAttributesCommand(&mDocument, std::move(source), ioTarget, iBefore);
        ASSERT_TRUE(command->Post(true));
    }
    void SelectHeightAndWeightWithSecretHidden() {
        // The hiding has to come first: column numbers count visible columns, so before it column
        // 1 would be Secret.
        mLayout.HideColumn(1);
        mLayout.SetSelectionKind(3);
        mLayout.SelectColumn(0, true);
        mLayout.SelectColumn(1, true); // Weight, now the second visible column
    }

    edittest::CClipboard mClipboard;
    zo_CCollection* mSource = nullptr;
    zo_CCaseTableSharedLayout mLayout;
    std::vector<std::string> mTextAttributes;
};

} // namespace

TEST_F(AttributeCopy, OnlyTheSelectedVisibleAttributesGoOnTheClipboardWithEveryCase) {
    SelectHeightAndWeightWithSecretHidden();
    Copy();
    ASSERT_TRUE(mClipboard.Has(zo_kAttributesFormat));
    EXPECT_EQ(mClipboard.Get(zan_kTextFormat), "names\r\n");
    // The text writer was given the same two attributes, in the same order, as the attributes
    // format holds.
    EXPECT_EQ(mTextAttributes, (std::vector<std::string>{"Height", "Weight"}));
    std::unique_ptr<zo_CCaseDataNode> source = PasteSource();
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(OwnNames(*source), (std::vector<std::string>{"Height", "Weight"}));
    // Selecting attributes does not narrow the cases: all ten come along.
    ASSERT_EQ(source->GetCaseCount(), 10);
    EXPECT_EQ(ValueOf(*source, "Weight", 9), 20);
}

TEST_F(AttributeCopy, AttributesOfACollectionWithoutCasesCopyWithoutCases) {
    zo_CCollection& empty = NewCollection("Empty");
    zo_CAttributeReference a;
    empty.AddAttribute(a, zan_CString("a"), 0);
    mLayout.SetSource(&empty);
    mLayout.SetSelectionKind(3);
    mLayout.SelectColumn(0, true);
    Copy();
    std::unique_ptr<zo_CCaseDataNode> source = PasteSource();
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(OwnNames(*source), (std::vector<std::string>{"a"}));
    // Attributes without cases still give a source here, unlike parsed text without cases, which
    // gives null.
    EXPECT_EQ(source->GetCaseCount(), 0);
}

TEST_F(AttributeCopy, PastedNamesAreMadeUniqueIgnoringLetterCase) {
    SelectHeightAndWeightWithSecretHidden();
    Copy();
    zo_CCollection& target = NewCollection("Target");
    coltest::AddNumbers(target, "height", {0});
    Paste(target);
    // Height collides with the existing height and takes the first free number, while Weight is
    // free and stays as it is. The target's own name is left alone.
    EXPECT_EQ(UserNames(target), (std::vector<std::string>{"height", "Height1", "Weight"}));
    coltest::AddNumbers(target, "HEIGHT2", {0});
    Paste(target);
    // On the second paste Height and Height1 are taken, and Height2 is too because HEIGHT2 differs
    // only in letter case, so the result is Height3. Weight becomes Weight1.
    EXPECT_EQ(UserNames(target),
              (std::vector<std::string>{"height", "Height1", "Weight", "HEIGHT2", "Height3", "Weight1"}));
    EXPECT_EQ(UndoText(), "&Undo");
}

TEST_F(AttributeCopy, TenCasesIntoFourAppendSixWhichUndoKeepsAndRedoPastesTheSameNames) {
    SelectHeightAndWeightWithSecretHidden();
    Copy();
    zo_CCollection& target = NewCollection("Target");
    coltest::AddNumbers(target, "x", {0, 0, 0, 0});
    Paste(target);
    // The target grows from 4 to 10 cases to hold the longer attributes.
    ASSERT_EQ(target.GetCaseCount(), 10);
    EXPECT_EQ(ValueOf(target, "Height", 9), 10);
    EXPECT_EQ(ValueOf(target, "Weight", 0), 11);
    mDocument.mHistory.Undo();
    // Undo removes the pasted attributes but leaves the six added cases, so the target does not
    // shrink back to 4.
    EXPECT_EQ(UserNames(target), (std::vector<std::string>{"x"}));
    EXPECT_EQ(target.GetCaseCount(), 10);
    mDocument.mHistory.Redo();
    // The names are free again after the undo, so redo gives Height and Weight and not Height1 and
    // Weight1.
    EXPECT_EQ(UserNames(target), (std::vector<std::string>{"x", "Height", "Weight"}));
}

TEST_F(AttributeCopy, FourCasesIntoTenLeaveTheRestWithoutValuesAndInsertBeforeTheGivenAttribute) {
    zo_CCollection& small = NewCollection("Small");
    coltest::AddNumbers(small, "s", {1, 2, 3, 4});
    mLayout.SetSource(&small);
    mLayout.SetSelectionKind(3);
    mLayout.SelectColumn(0, true);
    Copy();
    zo_CCollection& target = NewCollection("Target");
    coltest::AddNumbers(target, "a", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    const zo_CAttributeReference b = coltest::AddNumbers(target, "b", {0});
    // The place is given by a reference built from the name alone, and s lands between a and b.
    Paste(target, zo_CAttributeReference(b.Name()));
    EXPECT_EQ(UserNames(target), (std::vector<std::string>{"a", "s", "b"}));
    EXPECT_EQ(target.GetCaseCount(), 10);
    EXPECT_EQ(ValueOf(target, "s", 3), 4);
    zo_CAttributeReference s;
    ASSERT_TRUE(target.FindAttribute(zan_CString("s"), s, false));
    zo_CAttributeValue value;
    // Case 7 lies beyond the four copied cases. Its value must be empty, which a numeric read
    // could not tell apart from a stored number.
    target.GetCaseValue(7, s, value);
    EXPECT_TRUE(value.IsEmpty());
}

TEST_F(AttributeCopy, CopiedAttributesWinOverTextAndTextGoesThroughTheParser) {
    std::string parsed;
    zo_GetCaseEditSteps().mParseTextCases = [&parsed](const std::uint8_t* iBytes, std::size_t iSize) {
        parsed.assign(reinterpret_cast<const char*>(iBytes), iSize);
        auto holder = std::make_unique<zo_CHomoCaseArray>();
        zo_CAttributeReference t;
        holder->AddAttribute(t, zan_CString("t"), 0);
        if (parsed != "empty")
            holder->AppendCases(2);
        return std::unique_ptr<zo_CCaseDataNode>(std::move(holder));
    };
    SelectHeightAndWeightWithSecretHidden();
    Copy();
    EXPECT_EQ(OwnNames(*PasteSource()), (std::vector<std::string>{"Height", "Weight"}));
    // Nothing reached the parser, so the attributes format was used although the copy had put text
    // on the clipboard as well.
    EXPECT_TRUE(parsed.empty());

    // The copied attributes have to go first, or they would win over the new text again.
    mClipboard.mItems.clear();
    mClipboard.Set(zan_kTextFormat, "t\r\n1\r\n2\r\n");
    std::unique_ptr<zo_CCaseDataNode> text = PasteSource();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(parsed, "t\r\n1\r\n2\r\n");
    EXPECT_EQ(OwnNames(*text), (std::vector<std::string>{"t"}));
    mClipboard.Set(zan_kTextFormat, "empty");
    // The parser did return a node with attribute t, but without cases it is no paste source.
    EXPECT_EQ(PasteSource(), nullptr);
}

TEST_F(AttributeCopy, MalformedCopiedAttributesAreAFormatError) {
    SelectHeightAndWeightWithSecretHidden();
    Copy();
    // The bad items are a real one cut short by three bytes, four stray bytes and an empty one.
    // The four bytes are given with their length because a plain C string would end at the first
    // zero. An item that is present but unreadable throws; it does not count as nothing to paste.
    const std::string good = mClipboard.Get(zo_kAttributesFormat);
    for (const std::string& bad : {good.substr(0, good.size() - 3), std::string("\x00\x00\x7f\x7f", 4),
                                   std::string()}) {
        mClipboard.Set(zo_kAttributesFormat, bad);
        EXPECT_THROW((void)PasteSource(), zan_XFormatError);
    }
}
