// Namespaces: lookups, literals, rebinding, colours; the global namespace over a document's scope.
#include "FormulaTestSupport.h"

#include "app/formula/namespaces/zo_CGlobalValue.h"
#include "app/formula/namespaces/zo_CGlobalValueScope.h"
#include "app/formula/namespaces/zo_CNamespaceNotification.h"
#include "app/data/zo_DataCodes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace formula_test;

namespace {

// Checks how a namespace turns names and literals into indexes, evaluates those indexes, and keeps
// up with the global values in a document's scope. The link between the two is the document key:
// the fixture creates the scope under it, and a namespace built with the same key finds that
// scope. Changes run from a value through the scope to the namespace, which sends its own codes on
// to its listeners. Several tests depend on the order in which locals are destroyed, since a value
// may go while namespaces still refer to it.
constexpr uint32_t kDocument = 0x5001;

/** Records the codes (and rename texts) a notifier sends. */
class CRecorder : public zan_MReceiver {
public:
    // Each notification becomes one text entry: the four bytes of the code, highest first, so that
    // it reads as its letters. A rename adds both names, as in "IdNC SPEED>velocity". Other
    // notifications fail the cast and leave the bare code.
    void ReceiveNotification(zan_CNotification& ioNotification) override
    {
        std::string entry;
        const uint32_t code = ioNotification.GetCode();
        for (int shift = 24; shift >= 0; shift -= 8)
            entry.push_back(static_cast<char>((code >> shift) & 0xFF));
        if (auto* rename = dynamic_cast<zo_CNamespaceNotification*>(&ioNotification))
            entry += std::string(" ") + rename->mOldName + ">" + rename->mNewName;
        mLog.push_back(entry);
    }
    std::vector<std::string> mLog;
};

// The scope is created before each test body and destroyed after it, so the values and namespaces
// local to a body are gone before their scope is.
class GlobalNamespace : public ::testing::Test {
protected:
    void SetUp() override { mScope = &zo_CGlobalValueScope::CreateForDocument(kDocument); }
    void TearDown() override { zo_CGlobalValueScope::DestroyForDocument(kDocument); }

    zo_CGlobalValueScope* mScope = nullptr;
};

} // namespace

TEST_F(GlobalNamespace, LookupLiteralsAndConstants)
{
    zo_CGlobalNamespace space(kDocument);
    // Looking up an unknown name still gives it an entry, which evaluates to error 1 until
    // something resolves it.
    const int32_t unknown = space.Lookup("height");
    EXPECT_EQ(space.Lookup("HEIGHT"), unknown) << "names ignore case and keep their index";
    EXPECT_EQ(space.GetCount(), 1);
    zo_CAttributeValue value;
    space.Evaluate(value, unknown, 0);
    EXPECT_EQ(ErrorCode(value), 1);
    // With one entry the valid range is just index 0; -1 and 1 are its nearest neighbours outside,
    // and both give an error instead of a read.
    for (int32_t index : {-1, space.GetCount()}) {
        space.Evaluate(value, index, 0);
        EXPECT_EQ(ErrorCode(value), 1);
    }

    // The quotes belong to the literal's source text and are gone from the evaluated string. A
    // second look-up of the same literal makes a new entry, unlike a name.
    const int32_t first = space.LookupLiteral("\"12\"");
    EXPECT_NE(space.LookupLiteral("\"12\""), first) << "literals are never shared";
    space.Evaluate(value, first, 0);
    ASSERT_TRUE(value.IsString());
    zan_CString text;
    value.GetText(text);
    EXPECT_STREQ(text.CStr(), "12");

    for (const char* name : {"TRUE", "True", "true"}) {
        space.Evaluate(value, space.Lookup(name), 0);
        EXPECT_TRUE(value.IsBoolean() && value.GetBoolean()) << name;
    }
    space.Evaluate(value, space.Lookup("FALSE"), 0);
    EXPECT_TRUE(value.IsBoolean() && !value.GetBoolean());
    EXPECT_EQ(space.GetNameColor(zan_CString("true")), zan_SColor(255, 0, 0));
    EXPECT_EQ(space.GetNameColor(zan_CString("nothing")), zan_kBlackColor);
    EXPECT_FALSE(space.RebindIdentifiers()) << "nothing resolves differently";

    // Clearing starts the numbering at 0 again.
    space.Clear();
    EXPECT_EQ(space.Lookup("x"), 0);
    // The clone takes over the document key but not the entry for "x" just made. The caller owns
    // it.
    std::unique_ptr<zo_CNamespace> clone(space.Clone());
    EXPECT_EQ(clone->GetCount(), 0);
    EXPECT_EQ(clone->GetDocumentKey(), kDocument);
}

TEST_F(GlobalNamespace, FollowsGlobalValues)
{
    // The value is declared before the namespace, so it outlives the namespace that binds to it.
    zo_CGlobalValue slider(zan_CString("speed"), Num(3.5));
    zo_CGlobalNamespace space(kDocument);
    CRecorder recorder;
    recorder.ListenTo(space, zo_kNamespaceDataChanged);
    recorder.ListenTo(space, zo_kIdentifierRenamedCode);

    const int32_t index = space.Lookup("SPEED");
    zo_CAttributeValue value;
    space.Evaluate(value, index, 0);
    EXPECT_EQ(ErrorCode(value), 1) << "not yet in the scope";

    mScope->AddGlobal(slider);
    space.Evaluate(value, index, 0);
    EXPECT_EQ(value.GetDouble(), 3.5);
    EXPECT_EQ(space.GetNameColor(zan_CString("speed")), zan_SColor(255, 0, 255));
    // The second call sets the 4 already there and adds nothing to the log.
    slider.SetValue(Num(4));
    slider.SetValue(Num(4));
    slider.SetName(zan_CString("velocity"));
    EXPECT_STREQ(space.GetIdentifier(index).GetName().CStr(), "velocity");
    mScope->RemoveGlobal(slider);
    space.Evaluate(value, index, 0);
    EXPECT_EQ(ErrorCode(value), 1);
    // In order: the value is added, set to 4, renamed and removed. The old name in the rename is
    // the spelling used in the look-up, "SPEED", and not the value's own "speed".
    const std::vector<std::string> expected = {"NSdc", "NSdc", "IdNC SPEED>velocity", "NSdc"};
    EXPECT_EQ(recorder.mLog, expected);
}

TEST_F(GlobalNamespace, UnknownDocumentHasTheNullScope)
{
    // No scope was created under this key, so the shared null scope comes back. It takes AddGlobal
    // without storing the value or telling listeners, and a namespace over it can still number
    // names.
    zo_CGlobalValueScope& scope = zo_CGlobalValueScope::FindForDocument(0xDEAD);
    EXPECT_EQ(&scope, &zo_CGlobalValueScope::GetNullScope());
    zo_CGlobalValue value(zan_CString("v"), Num(1));
    CRecorder recorder;
    recorder.ListenTo(scope, zo_kGlobalAddedCode);
    scope.AddGlobal(value);
    EXPECT_EQ(scope.Find(zan_CString("v")), nullptr);
    EXPECT_TRUE(recorder.mLog.empty());
    zo_CGlobalNamespace space(0xDEAD);
    EXPECT_EQ(space.Lookup("v"), 0);
}

TEST_F(GlobalNamespace, DyingValueUnbindsItsIdentifiers)
{
    zo_CGlobalNamespace space(kDocument);
    int32_t index = 0;
    {
        // The value leaves its block without RemoveGlobal, so its destruction alone has to take it
        // out of the scope and unbind the name.
        zo_CGlobalValue slider(zan_CString("a"), Num(1));
        mScope->AddGlobal(slider);
        index = space.Lookup("a");
    }
    zo_CAttributeValue value;
    space.Evaluate(value, index, 0);
    EXPECT_EQ(ErrorCode(value), 1);
    EXPECT_EQ(mScope->Find(zan_CString("a")), nullptr);
}

TEST_F(GlobalNamespace, AFormulaComputedAsTheValueGoesReadsItWhole)
{
    // The first namespace to hear that the value goes makes a formula of the second compute, whose
    // namespace has not heard yet: it reads the value still whole, and after it the name is unbound.
    zo_CGlobalNamespace first(kDocument);
    zo_CGlobalNamespace second(kDocument);
    // Evaluates in one namespace whenever another one notifies it. The -1.0 stands for a read that
    // gave no number, which keeps it apart from the value's 7.
    class CReader : public zan_MReceiver {
    public:
        explicit CReader(zo_CGlobalNamespace& ioSpace) : mSpace(ioSpace) {}
        void ReceiveNotification(zan_CNotification&) override
        {
            zo_CAttributeValue value;
            mSpace.Evaluate(value, mIndex, 0);
            mRead.push_back(value.IsNumber() ? value.GetDouble() : -1.0);
        }
        zo_CGlobalNamespace& mSpace;
        int32_t mIndex = 0;
        std::vector<double> mRead;
    };
    CReader reader(second);
    int32_t index = 0;
    {
        zo_CGlobalValue slider(zan_CString("a"), Num(7));
        mScope->AddGlobal(slider);
        (void)first.Lookup("a");
        index = second.Lookup("a");
        reader.mIndex = index;
        // Attached after the value is added and both names are looked up, so the first read
        // recorded comes from the value's destruction at the end of this block.
        reader.ListenTo(first, zo_kNamespaceDataChanged);
    }
    // Reading the front of an empty vector is undefined, so the test stops here if no notification
    // came.
    ASSERT_FALSE(reader.mRead.empty());
    EXPECT_EQ(reader.mRead.front(), 7.0);
    zo_CAttributeValue value;
    second.Evaluate(value, index, 0);
    EXPECT_EQ(ErrorCode(value), 1);
}
