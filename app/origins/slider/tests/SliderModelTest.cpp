// The slider model: fresh names, keeping value and axis consistent, direction, renames, its record.
#include "app/origins/slider/zo_CDragValueCommand.h"
#include "app/origins/slider/zo_CSliderControlText.h"
#include "app/origins/slider/zo_CSliderModel.h"
#include "app/origins/slider/zo_CUnregisterGlobalValueCommand.h"

#include "app/formula/namespaces/zo_CGlobalValue.h"
#include "app/formula/namespaces/zo_CGlobalValueScope.h"
#include "app/graphs/model/axes/zo_CCellLinearAxis.h"
#include "app/origins/zo_RegisterOrigins.h"

#include "framework/core/zan_CDequeSink.h"
#include "framework/core/zan_CMemorySink.h"
#include "framework/core/zan_CNotification.h"
#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CUndoHistory.h"
#include "framework/core/zan_CWriteStream.h"
#include "framework/core/zan_MCommandOwner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

// The key under which the scope is created and destroyed and which every model here is given. No
// document object is needed, but the key must be the same everywhere for models and scope to meet.
constexpr uint32_t kDocument = 4701;

// The least a command owner needs for these tests: a history to post to. Tests read the same
// history to see which undo steps a change left.
class COwner : public zan_MCommandOwner {
public:
    zan_CUndoHistory* GetUndoHistory() override { return &mHistory; }
    zan_CUndoHistory mHistory;
};

/** Logs the codes a notifier sends, with the axis label seen at each. */
class CLog : public zan_MReceiver {
public:
    // The notifier and the model are separate arguments, although the tests pass the model for
    // both. The log keeps a reference to the model and must not outlive it.
    CLog(zan_MNotifier& ioNotifier, zo_CSliderModel& iModel) : mModel(iModel) {
        ListenTo(ioNotifier, zan_kNameChangedCode);
        ListenTo(ioNotifier, zan_kValueChangedCode);
    }
    void ReceiveNotification(zan_CNotification& ioNotification) override {
        // The label is read during the notification and not afterwards, which makes the order of
        // updates visible: an entry with the old label would mean that the model had told its
        // listeners too early.
        zan_CString label;
        mModel.GetLinearAxis().GetLabel(label);
        // Only two codes are listened to, so whatever is not a name change is a value change.
        mEntries.push_back((ioNotification.GetCode() == zan_kNameChangedCode ? "name " : "value ") +
                           label.ToStdString());
    }
    zo_CSliderModel& mModel;
    std::vector<std::string> mEntries;
};

// Fixture with a global value scope but no document, page or view. The command owner is a member
// and therefore outlives the models that a test body creates.
class SliderModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        zo_RegisterOrigins();
        mScope = &zo_CGlobalValueScope::CreateForDocument(kDocument);
    }
    // Runs after the test body's own objects are gone, so its models can still take their names
    // out of the scope.
    void TearDown() override { zo_CGlobalValueScope::DestroyForDocument(kDocument); }

    /** A model whose text line has a command owner, as when its text view shows it. */
    std::unique_ptr<zo_CSliderModel> MakeOwnedModel() {
        auto model = std::make_unique<zo_CSliderModel>(kDocument);
        // The owner sits on the text line, and through it the model reaches an undo history. A
        // model without one does not widen its axis for a value outside the bounds.
        model->GetControlText().SetOwner(&mOwner);
        return model;
    }
    // The positions are 0 for the name, 1 for " = " and 2 for the value. The position is not
    // checked here.
    static std::string NuggetText(const zo_CSliderModel& iModel, std::int32_t iPosition) {
        return iModel.GetControlText().NuggetAt(iPosition)->PeekText().ToStdString();
    }
    static std::string Name(const zo_CSliderModel& iModel) {
        return iModel.GetGlobalValue().GetName().ToStdString();
    }

    zo_CGlobalValueScope* mScope = nullptr;
    COwner mOwner;
};

TEST_F(SliderModelTest, NewSliderTakesFirstFreeNameAndHoldsFiveOnZeroToTen) {
    zo_CGlobalValue v1(zan_CString("V1"), zo_CAttributeValue());
    zo_CGlobalValue v2(zan_CString("V2"), zo_CAttributeValue());
    // The names must be taken before the model is made, because the constructor picks the first
    // free one: V1 and V2 are in use, so V3 is next.
    mScope->AddGlobal(v1);
    mScope->AddGlobal(v2);
    zo_CSliderModel model(kDocument);
    EXPECT_EQ(Name(model), "V3");
    EXPECT_EQ(model.GetValue(), 5.0);
    EXPECT_EQ(model.GetLinearAxis().GetLowerBound(), 0.0);
    EXPECT_EQ(model.GetLinearAxis().GetUpperBound(), 10.0);
    EXPECT_EQ(mScope->Find(zan_CString("V3")), &model.GetGlobalValue());
    EXPECT_EQ(model.GetControlText().GetNuggetCount(), 3);
    EXPECT_EQ(NuggetText(model, 0), "V3");
    EXPECT_EQ(NuggetText(model, 1), " = ");
    // Five decimals are what the text has on its own. A slider view sets the number from its pixel
    // width, which is why the same value reads "5.00" there.
    EXPECT_EQ(NuggetText(model, 2), "5.00000");
}

TEST_F(SliderModelTest, DeletingTheModelTakesItsNameOutOfTheScope) {
    auto model = std::make_unique<zo_CSliderModel>(kDocument);
    EXPECT_TRUE(mScope->HasName(zan_CString("V1")));
    model.reset();
    EXPECT_FALSE(mScope->HasName(zan_CString("V1")));
}

TEST_F(SliderModelTest, ValueBeyondTheAxisWidensItAsOneUndoableAxisChange) {
    struct SCase {
        double mValue;
        double mLower;
        double mUpper;
    };
    // Near the largest double the widened bound stops there rather than becoming infinite.
    constexpr double kMax = std::numeric_limits<double>::max();
    // The bound moves past the value by a tenth of the new width: 12 + (12 - 0) / 10 = 13.2, and
    // -3 - (10 + 3) / 10 = -4.3. For 1.7e308 the sum 1.87e308 is more than a double can hold, so
    // the bound stops at the largest one. The opposite bound stays as it was.
    const SCase cases[] = {
        {12.0, 0.0, 13.2}, {-3.0, -4.3, 10.0}, {1.7e308, 0.0, kMax}, {-1.7e308, -kMax, 10.0}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.mValue);
        auto model = MakeOwnedModel();
        model->SetValue(c.mValue);
        EXPECT_EQ(model->GetValue(), c.mValue);
        EXPECT_DOUBLE_EQ(model->GetLinearAxis().GetLowerBound(), c.mLower);
        EXPECT_DOUBLE_EQ(model->GetLinearAxis().GetUpperBound(), c.mUpper);
        EXPECT_TRUE(std::isfinite(model->GetLinearAxis().GetLowerBound()));
        EXPECT_TRUE(std::isfinite(model->GetLinearAxis().GetUpperBound()));
        // The value change itself adds no step, only the widening of the axis does.
        ASSERT_EQ(mOwner.mHistory.CountDone(), 1);
        zan_CString undo;
        zan_CString redo;
        mOwner.mHistory.GetMenuTexts(undo, redo);
        EXPECT_EQ(undo.ToStdString(), "Undo Drag Axis");
        // Undoing the widening puts back 0..10, which no longer holds the value: it goes to the middle.
        mOwner.mHistory.Undo();
        // The old bounds are back, and 12 or any of the other values lies outside them, so the
        // model moves the value to (0 + 10) / 2 = 5.
        EXPECT_EQ(model->GetLinearAxis().GetLowerBound(), 0.0);
        EXPECT_EQ(model->GetLinearAxis().GetUpperBound(), 10.0);
        EXPECT_EQ(model->GetValue(), 5.0);
        // The owner is shared by all rows, so its history is emptied before this row's model goes
        // and the next row counts from zero.
        mOwner.mHistory.DisposeAll();
    }
}

TEST_F(SliderModelTest, TypedValuesThatAreNoFiniteNumberAreRefusedAndTheOldValueShowsAgain) {
    constexpr double kMax = std::numeric_limits<double>::max();
    struct SCase {
        const char* mTyped;
        bool mKept;
        double mValue;
        double mUpper;
    };
    // 1e309 is too large for a double and "nan" is no number, so both are refused. 1.7e308 is
    // still finite and is kept, with the upper bound stopped at the largest double as for a value
    // set directly.
    const SCase cases[] = {
        {"1e309", false, 5.0, 10.0},      {"-1e309", false, 5.0, 10.0}, {"nan", false, 5.0, 10.0},
        {"1.7e308", true, 1.7e308, kMax}, {"7", true, 7.0, 10.0},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.mTyped);
        auto model = MakeOwnedModel();
        zan_CTextNugget* entry = model->GetControlText().NuggetAt(2);
        entry->SetText(zan_CString(c.mTyped));
        // The text is turned into a value directly, without committing the entry. That is why the
        // typed 7, which lies within the axis, leaves no undo step here.
        entry->UpdateValueFromText();
        EXPECT_EQ(model->GetValue(), c.mValue);
        EXPECT_EQ(model->GetLinearAxis().GetLowerBound(), 0.0);
        EXPECT_EQ(model->GetLinearAxis().GetUpperBound(), c.mUpper);
        EXPECT_EQ(mOwner.mHistory.CountDone(), c.mUpper != 10.0 ? 1 : 0)
            << "the axis is widened only for the kept";
        if (!c.mKept) {
            // The refused text must not stay on display: the nugget writes the current value again
            // with its five decimals.
            EXPECT_EQ(NuggetText(*model, 2), "5.00000");
        }
        mOwner.mHistory.DisposeAll();
    }
}

TEST_F(SliderModelTest, OnlyACommittedEntryThatChangesTheSliderLeavesAnUndoStep) {
    struct SCase {
        std::int32_t mNugget;
        const char* mTyped;
        bool mStep;
    };
    // Positions 0 and 2 are the name and the value nugget; a refused or equal entry changes nothing.
    const SCase cases[] = {
        {2, "abc", false}, {2, "1e400", false}, {2, "5", false},    {2, "7", true},
        {0, "!!", false},  {0, "V1", false},    {0, "Speed", true},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.mTyped);
        auto model = MakeOwnedModel();
        zan_CControlText& text = model->GetControlText();
        zan_CTextNugget* entry = text.NuggetAt(c.mNugget);
        // A copy of the text is kept, as the nugget's own is about to be replaced.
        const zan_CString shownBefore = entry->PeekText();
        // Replaces the whole entry as typing over a selection would. The commit that follows must
        // clear the modified mark, also when it refuses the text.
        entry->ReplaceText(0, entry->PeekText().GetLength(), zan_CString(c.mTyped));
        // Committing succeeds even for a refused entry such as "abc": the old value is shown again
        // and the nugget can be left. Whether anything changed can be told only from the history.
        ASSERT_TRUE(text.CommitNugget(entry));
        EXPECT_FALSE(entry->IsModified());
        EXPECT_EQ(mOwner.mHistory.CanUndo(), c.mStep);
        zan_CString undo;
        zan_CString redo;
        mOwner.mHistory.GetMenuTexts(undo, redo);
        // Name and value entries share one menu text. An unchanged slider must leave the history
        // empty, or Undo would offer a step that does nothing.
        EXPECT_EQ(undo.ToStdString(), c.mStep ? "&Undo Value Change" : "Can't &Undo");
        // What stays shown is the value as the slider writes it, not the text typed: the one it had when
        // nothing changed.
        zan_CString shown;
        // A typed "5" equals the value in force and is shown as "5.00000" again, just like a
        // refused text.
        entry->GetText(shown);
        if (!c.mStep) {
            EXPECT_EQ(shown.ToStdString(), shownBefore.ToStdString());
        }
        mOwner.mHistory.DisposeAll();
    }
}

TEST_F(SliderModelTest, WithoutACommandOwnerTheAxisStays) {
    // No owner is set on the text line, so there is no history for an axis change. The value 12 is
    // accepted all the same and then lies outside 0 to 10.
    zo_CSliderModel model(kDocument);
    model.SetValue(12.0);
    EXPECT_EQ(model.GetValue(), 12.0);
    EXPECT_EQ(model.GetLinearAxis().GetUpperBound(), 10.0);
}

TEST_F(SliderModelTest, NewBoundsThatLeaveTheValueOutMoveItToTheMiddle) {
    zo_CSliderModel model(kDocument);
    // 0 to 40 still holds the value 5, so nothing moves yet. Raising the lower bound to 20 leaves
    // 5 outside, and the value goes to (20 + 40) / 2 = 30.
    model.GetLinearAxis().SetUpperBound(40.0);
    model.GetLinearAxis().SetLowerBound(20.0);
    EXPECT_EQ(model.GetValue(), 30.0);
    // Bounds that still hold the value leave it.
    model.GetLinearAxis().SetUpperBound(50.0);
    // The middle of 20 to 50 would be 35, so an unchanged 30 shows that the value was not centred
    // again.
    EXPECT_EQ(model.GetValue(), 30.0);
}

TEST_F(SliderModelTest, DirectionFollowsTheLastChangeAndRefusedValuesCountAsNoRise) {
    zo_CSliderModel model(kDocument);
    CLog log(model, model);
    EXPECT_TRUE(model.IsIncreasing());
    model.SetValue(7.0);
    EXPECT_TRUE(model.IsIncreasing());
    model.SetValue(7.0); // the same value: no notification, direction kept
    EXPECT_TRUE(model.IsIncreasing());
    // Two calls, one entry: listeners hear only of real changes.
    EXPECT_EQ(log.mEntries.size(), 1u);
    // Neither NaN nor infinity is stored, but the direction does turn to falling, even for
    // positive infinity. Code that reads the direction after a refused value must expect this.
    for (double refused : {std::nan(""), std::numeric_limits<double>::infinity()}) {
        model.SetValue(refused);
        EXPECT_EQ(model.GetValue(), 7.0);
        EXPECT_FALSE(model.IsIncreasing());
    }
    // The direction is already falling from the refused values, so a rise to 8 comes first and the
    // drop to 6 is a change of its own.
    model.SetValue(8.0);
    model.SetValue(6.0);
    EXPECT_FALSE(model.IsIncreasing());
    model.SetValue(6.0);
    EXPECT_FALSE(model.IsIncreasing());
}

TEST_F(SliderModelTest, RenameRelabelsTheAxisBeforeTheModelTellsOfIt) {
    zo_CSliderModel model(kDocument);
    CLog log(model, model);
    model.GetGlobalValue().SetName(zan_CString("speed"));
    // One rename gives exactly one notification. The count is asserted because the entry is read
    // next.
    ASSERT_EQ(log.mEntries.size(), 1u);
    // The label in the entry is already the new one, so whoever reacts to the name change can read
    // the axis without getting the old label.
    EXPECT_EQ(log.mEntries[0], "name speed");
    EXPECT_EQ(mScope->Find(zan_CString("speed")), &model.GetGlobalValue());
    EXPECT_EQ(NuggetText(model, 0), "speed");
}

TEST_F(SliderModelTest, DecimalsOfTheTextChangeOnlyWhenAsked) {
    zo_CSliderModel model(kDocument);
    // The value is set before the counter listens, so its own change of the text is not counted.
    model.SetValue(2.5);
    struct CCount : zan_MReceiver {
        void ReceiveNotification(zan_CNotification&) override { ++mCount; }
        int mCount = 0;
    } count;
    count.ListenTo(model.GetControlText(), zan_kControlTextChanged);
    // The second call asks for the number already in force and sends nothing, so setting the
    // decimals repeatedly causes no needless redrawing.
    model.GetControlText().SetValueDecimals(2);
    model.GetControlText().SetValueDecimals(2);
    EXPECT_EQ(count.mCount, 1);
    EXPECT_EQ(NuggetText(model, 2), "2.50");
}

std::vector<std::uint8_t> Written(const zan_MStreamable& iObject) {
    zan_CDequeSink sink;
    zan_CWriteStream stream(sink, true);
    iObject.Write(stream);
    // Every object written here is also checked for announcing exactly as many bytes as it writes.
    // Sizes in the level headers and offsets of nested records depend on that.
    EXPECT_EQ(static_cast<std::int32_t>(sink.GetBytes().size()), iObject.GetStreamedSize());
    return sink.GetBytes();
}

TEST_F(SliderModelTest, RecordIsTheGlobalValueRecordThenTheAxisRecord) {
    zo_CSliderModel model(kDocument);
    const std::vector<std::uint8_t> value = Written(model.GetGlobalValue());
    // The 13 bytes are 3 for the name with its length byte, 2 for the word 0x0003 and 8 for the
    // double. 0x4014 followed by zeros is 5.0, with the high byte first.
    const std::vector<std::uint8_t> expectedValue{0x00, 0x00, 0x00, 0x01, // no prefix word, one level
                                                  'G',  'l',  'V',  'l',  0x00, 0x0D, // 'GlVl', 13 bytes
                                                  0x02, 'V',  '1',                    // the name
                                                  0x00, 0x03, 0x40, 0x14, 0,    0,
                                                  0,    0,    0,    0}; // a double, 5.0
    EXPECT_EQ(value, expectedValue);
    const std::vector<std::uint8_t> axis = Written(model.GetLinearAxis());
    const std::vector<std::uint8_t> record = Written(model);
    // The level size covers the body alone, without the 10 header bytes, and must equal the two
    // nested records with their own headers.
    const std::size_t body = static_cast<std::size_t>(model.GetLevelSize());
    ASSERT_EQ(body, value.size() + axis.size());
    // The size has two bytes, high byte first. A body of 300 bytes would be written as 0x01, 0x2C.
    const std::vector<std::uint8_t> header{0x00,
                                           0x00,
                                           0x00,
                                           0x01,
                                           'S',
                                           'l',
                                           'M',
                                           'd',
                                           static_cast<std::uint8_t>(body >> 8),
                                           static_cast<std::uint8_t>(body)};
    std::vector<std::uint8_t> expected = header;
    expected.insert(expected.end(), value.begin(), value.end());
    expected.insert(expected.end(), axis.begin(), axis.end());
    EXPECT_EQ(record, expected);
}

TEST_F(SliderModelTest, RecordRestoresNameValueAndBoundsIntoAFreshModel) {
    std::vector<std::uint8_t> bytes;
    {
        // The first model lives only in this block. It has to be gone before the second is made,
        // so that its names are free in the scope they share.
        auto model = MakeOwnedModel();
        model->GetGlobalValue().SetName(zan_CString("rate"));
        model->SetValue(12.0); // widens to 0..13.2
        bytes = Written(*model);
        // The widening left an undo step that concerns this model's axis, so the history is
        // emptied while the model still exists.
        mOwner.mHistory.DisposeAll();
    }
    zo_CSliderModel fresh(kDocument);
    zan_CMemorySink sink(bytes.data(), static_cast<std::int32_t>(bytes.size()));
    zan_CReadStream stream(sink, true);
    fresh.Read(stream);
    EXPECT_EQ(Name(fresh), "rate");
    // The value 12 fits only the restored bounds. It must survive the reading, although the fresh
    // model starts with 0 to 10 and moves values that lie outside to the middle.
    EXPECT_EQ(fresh.GetValue(), 12.0);
    EXPECT_DOUBLE_EQ(fresh.GetLinearAxis().GetUpperBound(), 13.2);
    EXPECT_EQ(mScope->Find(zan_CString("rate")), &fresh.GetGlobalValue());
    // The fresh model had registered as V1. Reading renames it, and the scope must drop the old
    // name along with taking the new one.
    EXPECT_FALSE(mScope->HasName(zan_CString("V1")));
}

TEST_F(SliderModelTest, HostileRecordsLeaveAFreshNameANumberAndSaneBounds) {
    std::vector<std::uint8_t> bytes;
    {
        zo_CSliderModel model(kDocument);
        // SetValue would refuse NaN, so the Store and Assign calls are used to put the bad name,
        // value and bounds into the record.
        zo_CAttributeValue nan;
        nan.SetDouble(std::nan(""));
        model.GetGlobalValue().StoreValue(nan);
        model.GetGlobalValue().StoreName(zan_CString("%%%"));
        model.GetLinearAxis().AssignLowerBound(std::nan(""));
        model.GetLinearAxis().AssignUpperBound(std::nan(""));
        bytes = Written(model);
        // The name under which the model was registered is put back before the model goes, because
        // its deletion takes its name out of the scope.
        model.GetGlobalValue().StoreName(zan_CString("V1"));
    }
    const auto readInto = [](zo_CSliderModel& ioModel, const std::vector<std::uint8_t>& iBytes) {
        zan_CMemorySink sink(iBytes.data(), static_cast<std::int32_t>(iBytes.size()));
        zan_CReadStream stream(sink, true);
        ioModel.Read(stream);
    };
    zo_CSliderModel fresh(kDocument);
    const std::string freshName = Name(fresh);
    readInto(fresh, bytes);
    // "%%%" is not accepted as a name, so the model keeps the one it was made with. The bounds
    // fall back to 0 and 10, and the value to their middle.
    EXPECT_EQ(Name(fresh), freshName);
    EXPECT_EQ(fresh.GetLinearAxis().GetLowerBound(), 0.0);
    EXPECT_EQ(fresh.GetLinearAxis().GetUpperBound(), 10.0);
    EXPECT_EQ(fresh.GetValue(), 5.0);

    // A level that claims more bytes than the record holds is a format error; what was read still holds a
    // number and a name.
    std::vector<std::uint8_t> cut = bytes;
    // The level is looked up by its code, so the test does not depend on how long the records
    // before it are.
    const std::vector<std::uint8_t> axcd{'a', 'x', 'c', 'd'};
    const auto at = std::search(cut.begin(), cut.end(), axcd.begin(), axcd.end());
    ASSERT_NE(at, cut.end());
    // Four bytes of code are followed by the size, high byte first, so index 5 is its low byte. It
    // now states at least 239 bytes, more than are left in the record.
    at[5] = 0xEF;
    zo_CSliderModel other(kDocument);
    // The error passes out of Read to the caller. The model stays in use afterwards, so it must
    // not be left with half-read contents such as NaN or an empty name.
    EXPECT_THROW(readInto(other, cut), std::exception);
    EXPECT_TRUE(std::isfinite(other.GetValue()));
    EXPECT_FALSE(other.GetGlobalValue().GetName().IsEmpty());
}

TEST_F(SliderModelTest, DragValueCommandSwapsValuesOnUndoAndRedo) {
    zo_CSliderModel model(kDocument);
    // Made before the value changes, because the command notes the 5.0 in force at this moment.
    // Made after SetValue, it would have no earlier value to go back to.
    auto* command = new zo_CDragValueCommand(&mOwner, &model.GetGlobalValue());
    model.SetValue(7.0);
    // Posting leaves the 7 that is already set in place. Undo and redo then exchange the current
    // value with the stored one.
    ASSERT_TRUE(command->Post(true));
    EXPECT_EQ(model.GetValue(), 7.0);
    zan_CString undo;
    zan_CString redo;
    mOwner.mHistory.GetMenuTexts(undo, redo);
    EXPECT_EQ(undo.ToStdString(), "&Undo Change Value");
    mOwner.mHistory.Undo();
    EXPECT_EQ(model.GetValue(), 5.0);
    mOwner.mHistory.Redo();
    EXPECT_EQ(model.GetValue(), 7.0);
    // The owner outlives the model, so the command that points to the model's value is removed
    // first.
    mOwner.mHistory.DisposeAll();
}

TEST_F(SliderModelTest, UnregisterCommandTakesTheNameOutAndUndoBringsItBack) {
    zo_CSliderModel model(kDocument);
    auto* command = new zo_CUnregisterGlobalValueCommand(&mOwner, &model.GetGlobalValue(), kDocument);
    // Only the registration is undone by this command. The value object stays in the model, which
    // is why undo can put the same address back into the scope.
    ASSERT_TRUE(command->Post(true));
    EXPECT_FALSE(mScope->HasName(zan_CString("V1")));
    mOwner.mHistory.Undo();
    EXPECT_EQ(mScope->Find(zan_CString("V1")), &model.GetGlobalValue());
    // The test ends with the name taken out, so the model is then deleted while its value is no
    // longer registered.
    mOwner.mHistory.Redo();
    EXPECT_FALSE(mScope->HasName(zan_CString("V1")));
    mOwner.mHistory.DisposeAll();
}

} // namespace
