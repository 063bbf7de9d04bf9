// The text nuggets that show and edit a global value's name and value, and their undo states.
#include "FormulaTestSupport.h"

#include "app/formula/namespaces/zo_CGlobalNameNugget.h"
#include "app/formula/namespaces/zo_CGlobalValue.h"
#include "app/formula/namespaces/zo_CGlobalValueNugget.h"
#include "app/formula/namespaces/zo_CGlobalValueScope.h"
#include "app/formula/zo_RegisterFormulaLanguage.h"

#include "framework/core/zan_CDequeSink.h"
#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CWriteStream.h"
#include "framework/ui/text/zan_CNuggetArchiver.h"
#include "framework/ui/text/zan_CNuggetState.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace formula_test;

namespace {

// Two global values in one document's scope are shown and edited through text nuggets, one kind
// for the name and one for the value. Typed text goes through SetText, Validate and
// UpdateValueFromText to reach the value, and a change of the value comes back as new nugget text.
// Refused input makes the nugget show the current state again. In a stream a nugget stores only
// its value's name, so after reading it stays unbound until ResolvePendingName looks that name up
// in a document.
constexpr uint32_t kDocument = 0x4E756774;

class CChangeCounter : public zan_MReceiver {
public:
    void ReceiveNotification(zan_CNotification& ioNotification) override
    {
        // The comparison adds 1 for the value-changed code and 0 for any other, so further
        // notifications from the nugget don't disturb the count.
        mCount += ioNotification.GetCode() == zan_kNuggetValueChanged;
    }
    int mCount = 0;
};

// TearDown runs before the fixture's members are destroyed, so the scope goes first, while both
// values it refers to still exist.
class GlobalValueNuggets : public ::testing::Test {
protected:
    void SetUp() override
    {
        zo_RegisterFormulaLanguage();
        zo_CGlobalValueScope& scope = zo_CGlobalValueScope::CreateForDocument(kDocument);
        scope.AddGlobal(mSpeed);
        scope.AddGlobal(mRate);
    }
    void TearDown() override { zo_CGlobalValueScope::DestroyForDocument(kDocument); }

    static std::string TextOf(const zan_CTextNugget& iNugget) { return iNugget.PeekText().ToStdString(); }

    zo_CGlobalValue mSpeed{zan_CString("speed"), Num(3.14159)};
    zo_CGlobalValue mRate{zan_CString("Rate"), Num(2)};
};

} // namespace

TEST_F(GlobalValueNuggets, NameNuggetRenamesAndRefusesATakenName)
{
    zo_CGlobalNameNugget nugget(&mSpeed);
    nugget.ResolvePendingName(kDocument); // bound already: only keeps the document
    EXPECT_FALSE(nugget.IsEnabled());
    EXPECT_EQ(TextOf(nugget), "speed");

    nugget.SetText(zan_CString("top speed"));
    zan_CString message;
    ASSERT_TRUE(nugget.Validate(message));
    // This is the step that renames the value; Validate before it only decides whether the text
    // may be used.
    nugget.UpdateValueFromText();
    EXPECT_STREQ(mSpeed.GetName().CStr(), "topspeed") << "spaces are removed";
    EXPECT_EQ(TextOf(nugget), "topspeed") << "the nugget follows the rename";

    // The other value's name in another case is refused with its text, and the current name comes back.
    CChangeCounter counter;
    // Listening starts after the rename, so the count of 1 covers only the refused text and the
    // return of the current name.
    counter.ListenTo(nugget, zan_kNuggetValueChanged);
    nugget.SetText(zan_CString("RATE"));
    EXPECT_FALSE(nugget.Validate(message));
    EXPECT_STREQ(message.CStr(), "Global value names must be unique.\nTry a different name.");
    EXPECT_EQ(TextOf(nugget), "topspeed");
    EXPECT_EQ(counter.mCount, 1);
    EXPECT_STREQ(mRate.GetName().CStr(), "Rate");

    // Its own name in another case is free.
    nugget.SetText(zan_CString("TopSpeed"));
    // No UpdateValueFromText follows, so the value is still named topspeed, and that is what the
    // refusals below bring back.
    EXPECT_TRUE(nugget.Validate(message));

    // The other value's name reached by dropping what a name can't hold is refused as well.
    for (const char* typed : {"Rate ", "ra-te", " 1rate"}) {
        nugget.SetText(zan_CString(typed));
        EXPECT_FALSE(nugget.Validate(message)) << typed;
        EXPECT_EQ(TextOf(nugget), "topspeed") << typed;
    }
    EXPECT_STREQ(mRate.GetName().CStr(), "Rate");
}

TEST_F(GlobalValueNuggets, ValueNuggetShowsAndSetsTheValue)
{
    zo_CGlobalValueNugget nugget(&mSpeed);
    // Two decimals turn 3.14159 into 3.14 in the display; the value itself keeps its digits.
    nugget.SetPrecision(2);
    EXPECT_EQ(TextOf(nugget), "3.14");

    mSpeed.SetValue(Text("fast"));
    EXPECT_EQ(TextOf(nugget), "fast") << "a string shows as itself";

    nugget.SetText(zan_CString("7.5"));
    nugget.UpdateValueFromText();
    // The typed text arrives as a number, not as a string, and is then formatted again with two
    // decimals.
    EXPECT_EQ(mSpeed.GetValue().GetDouble(), 7.5);
    EXPECT_EQ(TextOf(nugget), "7.50");

    // A numbers-only value refuses a text or an overflowed number and the nugget shows the old value again.
    mSpeed.SetNumbersOnly(true);
    // A double ends near 1.8e308, so 1e309 and -1e309 look like numbers but have no finite value.
    // They are refused just as the word is.
    for (const char* typed : {"abc", "1e309", "-1e309"}) {
        nugget.SetText(zan_CString(typed));
        nugget.UpdateValueFromText();
        EXPECT_EQ(mSpeed.GetValue().GetDouble(), 7.5) << typed;
        EXPECT_EQ(TextOf(nugget), "7.50") << typed;
    }
}

TEST_F(GlobalValueNuggets, StatesRestoreWhatTheyCaptured)
{
    zo_CGlobalNameNugget names(&mSpeed);
    zo_CGlobalValueNugget values(&mSpeed);
    // Both states take their copy here, before the changes below, and Restore writes it back
    // through the nugget to the global value.
    const auto nameState = names.CreateState();
    const auto valueState = values.CreateState();
    ASSERT_TRUE(nameState && valueState);
    mSpeed.SetName(zan_CString("other"));
    mSpeed.SetValue(Num(-1));
    nameState->Restore();
    valueState->Restore();
    EXPECT_STREQ(mSpeed.GetName().CStr(), "speed");
    EXPECT_EQ(mSpeed.GetValue().GetDouble(), 3.14159);

    // Re-pointed to a nugget of another value, a state restores into that one.
    nameState->SetNugget(nullptr);
    nameState->Restore(); // no nugget: nothing
    zo_CGlobalValueNugget rates(&mRate);
    valueState->SetNugget(&rates);
    // The state still carries the 3.14159 it took from mSpeed, and its new nugget leads to mRate,
    // whose 2 is overwritten.
    valueState->Restore();
    EXPECT_EQ(mRate.GetValue().GetDouble(), 3.14159);
}

TEST_F(GlobalValueNuggets, StreamingKeepsTheBindingByName)
{
    zo_CGlobalValueNugget nugget(&mRate);
    zan_CDequeSink sink;
    zan_CWriteStream out(sink, true);
    zan_CNuggetArchiver::Get().Write(out, nugget);
    // The headers of all three levels come first and their contents after them. Only 'GVNB' has
    // any: one length byte and the four letters of the name make its 5 bytes.
    const std::vector<uint8_t> expected = {
        'G',  'V',  'N',  'g',              // archive id
        0x00, 0x00, 0x00, 0x03,             // record word 0, three levels
        'T',  'x',  'N',  'g',  0x00, 0x00, // 'TxNg', empty
        'G',  'V',  'N',  'B',  0x00, 0x05, // 'GVNB', 5 bytes
        'G',  'V',  'N',  'g',  0x00, 0x00, // 'GVNg', empty
        0x04, 'R',  'a',  't',  'e',        // the value's name
    };
    EXPECT_EQ(sink.GetBytes(), expected);

    sink.SetPosition(0);
    zan_CReadStream in(sink, true);
    std::unique_ptr<zan_CTextNugget> read = zan_CNuggetArchiver::Get().ReadObject(in, nullptr);
    auto* copy = dynamic_cast<zo_CGlobalValueNugget*>(read.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetGlobalValue(), nullptr) << "binding waits for the document";
    ASSERT_NE(copy->GetPendingName(), nullptr);
    // The rename comes between reading and resolving, so the stored "Rate" has to be matched with
    // "RATE".
    mRate.SetName(zan_CString("RATE"));
    copy->ResolvePendingName(kDocument);
    EXPECT_EQ(copy->GetGlobalValue(), &mRate) << "names ignore case";
    EXPECT_EQ(copy->GetPendingName(), nullptr);
    // No precision was set on this nugget, and it shows five decimals.
    EXPECT_EQ(TextOf(*copy), "2.00000");

    // A name no value bears leaves the nugget unbound.
    zo_CGlobalNameNugget unbound;
    zan_CDequeSink other;
    zan_CWriteStream otherOut(other, true);
    zan_CNuggetArchiver::Get().Write(otherOut, zo_CGlobalNameNugget(&mSpeed));
    // The record holds "speed", and after this rename no value in the document has that name.
    mSpeed.SetName(zan_CString("gone"));
    other.SetPosition(0);
    zan_CReadStream otherIn(other, true);
    read = zan_CNuggetArchiver::Get().ReadObject(otherIn, nullptr);
    auto* name = dynamic_cast<zo_CGlobalNameNugget*>(read.get());
    ASSERT_NE(name, nullptr);
    name->ResolvePendingName(kDocument);
    EXPECT_EQ(name->GetGlobalValue(), nullptr);
    // The document key is kept even though the lookup found nothing.
    EXPECT_EQ(name->GetDocumentKey(), kDocument);
}

TEST_F(GlobalValueNuggets, ADestroyedValueLeavesDeleted)
{
    auto value = std::make_unique<zo_CGlobalValue>(zan_CString("temp"), Num(1));
    zo_CGlobalNameNugget nugget(value.get());
    CChangeCounter counter;
    counter.ListenTo(nugget, zan_kNuggetValueChanged);
    // The value goes away while the nugget still shows it. The nugget must let go of its pointer,
    // and it tells its listeners once that the text has changed.
    value.reset();
    EXPECT_EQ(nugget.GetGlobalValue(), nullptr);
    EXPECT_EQ(TextOf(nugget), "<deleted>");
    EXPECT_EQ(counter.mCount, 1);
    EXPECT_EQ(nugget.GetLevelSize(), 0);
    // The qualified call asks for the size of the base class's own level and not that of the
    // derived class. With no value there is no name to write.
    EXPECT_EQ(static_cast<const zo_CGlobalValueNuggetBase&>(nugget).zo_CGlobalValueNuggetBase::GetLevelSize(), 0)
        << "an empty 'GVNB' level";
}

// This test runs without the fixture, so it has to do the registration itself.
TEST(GlobalValueNuggetRegistration, TheArchiverMakesBothKinds)
{
    zo_RegisterFormulaLanguage();
    EXPECT_TRUE(zan_CNuggetArchiver::Get().IsRegistered(zo_CGlobalNameNugget::kClassID));
    EXPECT_TRUE(zan_CNuggetArchiver::Get().IsRegistered(zo_CGlobalValueNugget::kClassID));
}
