// Tests of text nuggets, value nuggets, the control text and the change-text-nugget command.
#include "framework/ui/text/zan_CChangeTextNuggetCmd.h"
#include "framework/ui/text/zan_CControlText.h"
#include "framework/ui/text/zan_CEditableTextNugget.h"
#include "framework/ui/text/zan_CNewLineNugget.h"
#include "framework/ui/text/zan_CNotifyingChoiceNugget.h"
#include "framework/ui/text/zan_CNotifyingLongNugget.h"
#include "framework/ui/text/zan_CNotifyingRealNugget.h"
#include "framework/ui/text/zan_CNotifyingStringNugget.h"
#include "framework/ui/text/zan_CNuggetArchiver.h"
#include "framework/ui/text/zan_CStaticTextNugget.h"
#include "framework/ui/text/zan_CTabNugget.h"
#include "framework/ui/text/zan_MControlTextOwner.h"
#include "framework/ui/text/zan_RegisterTextNuggets.h"
#include "framework/ui/text/zan_UTextNuggets.h"

#include "framework/core/zan_CDequeSink.h"
#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CUndoHistory.h"
#include "framework/core/zan_CWriteStream.h"
#include "framework/core/zan_MCommandOwner.h"
#include "framework/core/zan_MReceiver.h"
#include "framework/core/zan_XFormatError.h"
#include "framework/core/zan_LNotifyingValue.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

// Runs the writer against a sink in memory and returns what it wrote, so that tests can compare or
// alter the stored bytes.
Bytes Capture(const std::function<void(zan_CWriteStream&)>& iWrite) {
    zan_CDequeSink sink;
    zan_CWriteStream stream(sink, true);
    iWrite(stream);
    Bytes bytes(static_cast<size_t>(sink.GetLength()));
    // Writing leaves the position at the end, so it must go back to 0 before the bytes can be read
    // out.
    sink.SetPosition(0);
    // An empty vector may give a null data pointer, so nothing is read then.
    if (!bytes.empty())
        sink.Read(bytes.data(), static_cast<int32_t>(bytes.size()));
    return bytes;
}

// Reads one nugget back from raw bytes. An exception from the archiver passes straight to the
// caller, which the tests of malformed data rely on.
std::unique_ptr<zan_CTextNugget> ReadNugget(const Bytes& iBytes) {
    zan_CDequeSink sink;
    sink.Write(iBytes.data(), static_cast<int32_t>(iBytes.size()));
    sink.SetPosition(0);
    zan_CReadStream stream(sink, true);
    auto nugget = zan_CNuggetArchiver::Get().ReadObject(stream, nullptr);
    // Every successful read must use up its input, so a level skipped by too few or too many bytes
    // fails here.
    EXPECT_EQ(sink.GetPosition(), sink.GetLength());
    return nugget;
}

// Gives the text the nugget holds, which can differ from the one it shows: a real nugget holds
// "3.1416" and displays "3.1416 " with a space.
std::string Text(const zan_CTextNugget& iNugget) {
    return iNugget.PeekText().ToStdString();
}

std::string Display(const zan_CTextNugget& iNugget) {
    zan_CString text;
    iNugget.GetDisplayText(text);
    return text.ToStdString();
}

// Records the codes it was told to listen for, in order of arrival. Listening starts in the
// constructor, so earlier notifications are not in the list.
class Codes : public zan_MReceiver {
public:
    Codes(zan_MNotifier& iNotifier, std::initializer_list<std::uint32_t> iCodes) {
        for (std::uint32_t code : iCodes)
            ListenTo(iNotifier, code);
    }
    void ReceiveNotification(zan_CNotification& ioNotification) override {
        seen.push_back(ioNotification.GetCode());
    }
    std::vector<std::uint32_t> seen;
};

/// A document-like owner of one control text.
class Owner : public zan_MCommandOwner, public zan_MControlTextOwner {
public:
    // The control text needs its owner to reach the undo history, and this must be set before a
    // nugget is committed. As history is declared before text, it is also destroyed after it.
    Owner() { text.SetOwner(this); }
    zan_CUndoHistory* GetUndoHistory() override { return &history; }
    zan_CControlText* GetControlText() override { return &text; }
    zan_CUndoHistory history;
    zan_CControlText text;
};

} // namespace

TEST(TextNuggets, PlainKindsModesTextsAndTabWidths) {
    zan_CStaticTextNugget fixed(zan_CString("abc"));
    EXPECT_EQ(fixed.GetMode(), 2);
    EXPECT_FALSE(fixed.IsEditable());
    EXPECT_FALSE(fixed.IsTabStop());
    EXPECT_EQ(fixed.GetCursor(), zan_kArrowCursorId);
    EXPECT_EQ(Display(fixed), "abc");

    zan_CEditableTextNugget field;
    EXPECT_EQ(field.GetMode(), 3);
    EXPECT_TRUE(field.IsEditable());
    EXPECT_TRUE(field.IsTabStop());
    EXPECT_EQ(field.GetCursor(), zan_kIBeamCursorId);
    EXPECT_EQ(Display(field), "");

    // Built from a string list: this is item 16 of list 129, with its <1> placeholder left as it
    // stands.
    zan_CStaticTextNugget item(129, 16);
    EXPECT_EQ(Text(item), "&Undo <1> Change");
    // A list that does not exist raises an exception rather than giving an empty nugget.
    EXPECT_ANY_THROW(zan_CStaticTextNugget(4095, 0));

    zan_CNewLineNugget line;
    EXPECT_EQ(Text(line), "\r\n");
    EXPECT_EQ(GetNuggetDisplayLength(&line), 2);

    zan_CTabNugget tab;
    EXPECT_EQ(tab.GetWidth(), 4);
    // The text of a tab is as many spaces as its width, 4 by default.
    EXPECT_EQ(Text(tab), "    ");
    tab.SetText(zan_CString("x"));
    tab.SetWidth(4); // unchanged: the text is not rebuilt
    EXPECT_EQ(Text(tab), "x");
    // A negative width becomes 0. As the width has really changed, the text is rebuilt and the "x"
    // disappears.
    tab.SetWidth(-3);
    EXPECT_EQ(tab.GetWidth(), 0);
    EXPECT_EQ(Text(tab), "");
    tab.SetWidth(2);
    EXPECT_EQ(Text(tab), "  ");
}

TEST(TextNuggets, LevelsAreByteExactAndUnknownCodesReadAsStaticText) {
    // The archiver finds classes by their codes, so they must be registered before anything is
    // read. Another test calls this too, so it must stand being repeated in one process.
    zan_RegisterTextNuggets();
    zan_CTabNugget tab;
    // 7 differs from the default 4, so reading 7 back shows that the width was really stored.
    tab.SetWidth(7);
    const Bytes tabBytes = Capture([&](zan_CWriteStream& s) { zan_CNuggetArchiver::Get().Write(s, tab); });
    // Numbers are stored highest byte first. Each level has its code, a two-byte length and then
    // that many bytes, which lets a reader step over a level it does not know.
    const Bytes expectedTab = {
        'T',  'b',  'N',  'g',              // archive code
        0x00, 0x00, 0x00, 0x02,             // word 0, two levels
        'T',  'x',  'N',  'g',  0x00, 0x00, // base level, empty
        'T',  'b',  'N',  'g',  0x00, 0x04, // the tab's level, 4 bytes
        0x00, 0x00, 0x00, 0x07,             // width
    };
    EXPECT_EQ(tabBytes, expectedTab);
    auto readTab = ReadNugget(tabBytes);
    // This check must stop the test on failure, as the static_cast below relies on it.
    ASSERT_TRUE(IsTabNugget(readTab.get()));
    EXPECT_EQ(static_cast<zan_CTabNugget&>(*readTab).GetWidth(), 7);

    zan_CNotifyingChoiceNugget choice(nullptr, 129, 4, 3);
    const Bytes choiceBytes =
        Capture([&](zan_CWriteStream& s) { zan_CNuggetArchiver::Get().Write(s, choice); });
    // The level's length 0x000A is 2 bytes for the list, 4 for the first item and 4 for the count;
    // 0x0081 is 129. The index bound to the nugget is not part of the data.
    const Bytes expectedChoice = {
        'N',  't',  'C',  'h',  0x00, 0x00, 0x00, 0x02, 'T',  'x',
        'N',  'g',  0x00, 0x00, 'N',  't',  'C',  'h',  0x00, 0x0A, // 10 bytes
        0x00, 0x81,                                                 // list 129
        0x00, 0x00, 0x00, 0x04,                                     // first item
        0x00, 0x00, 0x00, 0x03,                                     // item count
    };
    EXPECT_EQ(choiceBytes, expectedChoice);
    auto readChoice = ReadNugget(choiceBytes);
    auto* chosen = dynamic_cast<zan_CNotifyingChoiceNugget*>(readChoice.get());
    ASSERT_NE(chosen, nullptr);
    // No value is bound, so there is no index to choose a text by. The list of choices is still
    // available, since it comes from the stored list, first item and count.
    EXPECT_EQ(Text(*chosen), "");
    std::vector<zan_CString> choices;
    chosen->GetChoices(choices);
    ASSERT_EQ(choices.size(), 3u);
    EXPECT_EQ(choices[0].ToStdString(), "&Undo Clear Text");
    // Choice n is list item 4 + n, so the last of the three is item 6.
    EXPECT_EQ(choices[2].ToStdString(), "&Undo Move");
    EXPECT_FALSE(chosen->IsEditable());
    EXPECT_EQ(chosen->GetCursor(), zan_CNotifyingChoiceNugget::kCursorId);

    // An unknown code with an unknown level of 3 bytes: an empty static nugget, the level skipped.
    const Bytes unknown = {'Z',  'z',  'N', 'g', 0x00, 0x00, 0x00, 0x02, 'T',  'x',  'N', 'g',
                           0x00, 0x00, 'Z', 'z', 'N',  'g',  0x00, 0x03, 0x01, 0x02, 0x03};
    // The input has 23 bytes: 8 of header, 6 for the base level, and 6 plus 3 for the unknown
    // level. ReadNugget's position check confirms that the last three were passed over.
    auto fallback = ReadNugget(unknown);
    ASSERT_NE(dynamic_cast<zan_CStaticTextNugget*>(fallback.get()), nullptr);
    EXPECT_EQ(Text(*fallback), "");

    // The fallback code is checked as well, since unknown codes are to end as a static nugget.
    for (std::uint32_t id :
         {zan_CStaticTextNugget::kClassID, zan_CEditableTextNugget::kClassID, zan_CTabNugget::kClassID,
          zan_CNewLineNugget::kClassID, zan_CNotifyingLongNugget::kClassID,
          zan_CNotifyingRealNugget::kClassID, zan_CNotifyingStringNugget::kClassID,
          zan_CNotifyingChoiceNugget::kClassID, zan_CNuggetArchiver::kFallbackID})
        EXPECT_TRUE(zan_CNuggetArchiver::Get().IsRegistered(id)) << id;
}

TEST(TextNuggets, MeasureTabColumns) {
    zan_CControlText text;
    text.AppendStaticText(zan_CString("ab"));
    text.AppendNugget(std::make_unique<zan_CTabNugget>());
    text.AppendStaticText(zan_CString("c"));
    text.AppendNugget(std::make_unique<zan_CNewLineNugget>());
    text.AppendStaticText(zan_CString("defg"));
    text.AppendNugget(std::make_unique<zan_CTabNugget>());
    text.AppendStaticText(zan_CString("h"));
    std::vector<zan_CTextNugget*> starts;
    std::vector<std::int32_t> widths;
    // The nuggets are "ab", tab, "c", line end, "defg", tab, "h" at positions 0 to 6, so the two
    // lines start at 0 and 4.
    MeasureTabColumns(text.GetNuggets(), 0, text.GetNuggetCount(), starts, widths);
    ASSERT_EQ(starts.size(), 2u);
    EXPECT_EQ(starts[0], text.NuggetAt(0));
    EXPECT_EQ(starts[1], text.NuggetAt(4));
    // Each column is as wide as its longest entry: "ab" and "defg" give 4, "c" and "h" give 1.
    EXPECT_EQ(widths, (std::vector<std::int32_t>{4, 1}));

    starts.clear();
    widths.clear();
    // The end of the range is exclusive, so 2 to 2 holds no nugget and must yield neither starts
    // nor widths.
    MeasureTabColumns(text.GetNuggets(), 2, 2, starts, widths);
    EXPECT_TRUE(starts.empty());
    EXPECT_TRUE(widths.empty());

    zan_CControlText wide;
    wide.AppendStaticText(zan_CString(std::string(70, 'x')));
    wide.AppendNugget(std::make_unique<zan_CTabNugget>());
    wide.AppendNugget(std::make_unique<zan_CTabNugget>());   // an empty column between two tabs
    wide.AppendStaticText(zan_CString("\xC3\xA9t\xC3\xA9")); // three characters in five bytes
    MeasureTabColumns(wide.GetNuggets(), 0, wide.GetNuggetCount(), starts, widths);
    // The 70 characters count as only 58, the limit for a column. The gap between the two tabs is
    // a column of width 0, and the last one counts characters rather than bytes.
    EXPECT_EQ(widths, (std::vector<std::int32_t>{58, 0, 3}));
}

TEST(ValueNuggets, RealNuggetShowsFollowsAndCommitsItsValue) {
    zan_LNotifyingValue<double> value(3.14159);
    zan_CNotifyingRealNugget nugget(&value, true);
    // The precision counts significant digits, not decimals: five give "3.1416", and three give
    // "3.14" and later "2.50".
    EXPECT_EQ(Text(nugget), "3.1416");
    EXPECT_EQ(Display(nugget), "3.1416 ");
    nugget.SetPrecision(3);
    EXPECT_EQ(Text(nugget), "3.14");

    // Created after SetPrecision, so the list holds only what the change of value causes.
    Codes codes(nugget, {zan_kNuggetValueChanged, zan_kNuggetDisplayChanged});
    value.SetValue(2.5);
    EXPECT_EQ(Text(nugget), "2.50");
    // One change of the value announces the value first and the display second.
    EXPECT_EQ(codes.seen, (std::vector<std::uint32_t>{zan_kNuggetValueChanged, zan_kNuggetDisplayChanged}));

    nugget.SetText(zan_CString("abc"));
    nugget.UpdateValueFromText();
    // Text that is no number converts to 0. The value was 2.5, so it changes and notifies, and the
    // nugget rewrites "abc" as "0".
    EXPECT_EQ(value.GetValue(), 0.0);
    EXPECT_EQ(Text(nugget), "0");

    // A text that converts to the value held leaves the typed text, since the value does not notify.
    nugget.SetText(zan_CString("0.000"));
    nugget.UpdateValueFromText();
    EXPECT_EQ(Text(nugget), "0.000");
}

TEST(ValueNuggets, ADyingValueUnbindsTheNugget) {
    // Held on the heap so that it can be destroyed while the nugget bound to it lives on.
    auto value = std::make_unique<zan_LNotifyingValue<zan_CString>>(zan_CString("word"));
    zan_CNotifyingStringNugget nugget(value.get(), true);
    EXPECT_EQ(Text(nugget), "word");
    Codes codes(nugget, {zan_kNuggetValueChanged, zan_kNuggetDisplayChanged});
    value.reset();
    // The loss of the value is announced like a change, with both codes.
    EXPECT_EQ(codes.seen.size(), 2u);
    EXPECT_EQ(nugget.GetBoundValue(), nullptr);
    // The nugget keeps the last text it showed, but without a value it has no state to offer for
    // undo.
    EXPECT_EQ(Text(nugget), "word");
    EXPECT_EQ(nugget.CreateState(), nullptr);
    nugget.SetText(zan_CString("other"));
    nugget.UpdateValueFromText(); // changes nothing, does not crash
    nugget.UpdateTextFromValue();
    // With no value to take a text from, updating the text empties it, so "other" is gone.
    EXPECT_EQ(Text(nugget), "");
}

TEST(ValueNuggets, ChoiceNuggetMapsIndexesToItems) {
    zan_LNotifyingValue<std::int32_t> index(1);
    zan_CNotifyingChoiceNugget nugget(&index, 129, 4, 3);
    // Index 1 means the second item of the run, list item 5.
    EXPECT_EQ(Text(nugget), "&Redo Clear Text");
    nugget.SetText(zan_CString("&Undo Move"));
    nugget.UpdateValueFromText();
    EXPECT_EQ(index.GetValue(), 2);
    nugget.SetText(zan_CString("nothing of the kind"));
    nugget.UpdateValueFromText();
    // A text that is not among the choices selects index 0. The index was 2 before, so this is a
    // real change and not a value left alone.
    EXPECT_EQ(index.GetValue(), 0);

    // Nothing is bound, so the number typed has nowhere to go; updating must do no harm and there
    // is no state to keep.
    zan_CNotifyingLongNugget unbound;
    unbound.SetText(zan_CString("12"));
    unbound.UpdateValueFromText();
    EXPECT_EQ(unbound.CreateState(), nullptr);
}

TEST(ControlText, NuggetChangesAreAnnouncedAndTheTextJoinsDisplayTexts) {
    zan_LNotifyingValue<double> value(2.0);
    zan_CControlText text;
    Codes codes(text, {zan_kControlTextChanged, zan_kControlTextSelection, zan_kControlTextValue});
    text.AppendStaticText(zan_CString("x = "));
    auto* real = text.AppendNugget(std::make_unique<zan_CNotifyingRealNugget>(&value, true));
    auto* field = text.AppendNugget(std::make_unique<zan_CEditableTextNugget>());
    EXPECT_EQ(codes.seen.size(), 3u); // one 'CTac' per append
    zan_CString joined;
    text.GetText(joined);
    // The static text and the real nugget's display text, space included, are joined; the empty
    // field adds nothing.
    EXPECT_EQ(joined.ToStdString(), "x = 2.0000 ");

    codes.seen.clear();
    value.SetValue(4.0);
    // The text passes on its nugget's news under its own codes, first that it changed and then
    // that a value did.
    EXPECT_EQ(codes.seen, (std::vector<std::uint32_t>{zan_kControlTextChanged, zan_kControlTextValue}));
    codes.seen.clear();
    field->ReplaceText(0, 0, zan_CString("hi"));
    EXPECT_TRUE(field->IsModified());
    // Typing changes the text and the selection but announces no value, since nothing has been
    // committed yet.
    EXPECT_EQ(codes.seen, (std::vector<std::uint32_t>{zan_kControlTextChanged, zan_kControlTextSelection}));

    EXPECT_EQ(text.IndexOf(real), 1);
    EXPECT_EQ(text.NuggetAt(3), nullptr);
    EXPECT_EQ(text.GetNextNugget(real), field);
    std::int32_t offset = -1;
    EXPECT_EQ(text.NuggetAtCharacter(5, &offset), real);
    // "x = " takes characters 0 to 3 and the number starts at 4, so character 5 is its second one,
    // at offset 1.
    EXPECT_EQ(offset, 1);
    EXPECT_EQ(text.GetNextTabStop(field, false), real); // wraps past the end
    // The static text is no tab stop, which leaves two, so either direction leads from one to the
    // other.
    EXPECT_EQ(text.GetNextTabStop(real, true), field);

    // Removal hands the nugget to the caller, so field still points to a living object and can be
    // put back below.
    auto taken = text.RemoveNugget(field);
    EXPECT_EQ(taken.get(), field);
    EXPECT_EQ(text.IndexOf(field), -1);
    text.InsertNuggetBefore(real, std::move(taken));
    // field was at position 2. Inserted before real, it takes position 1 and real moves up to 2.
    EXPECT_EQ(text.IndexOf(field), 1);
    text.RemoveAllNuggets();
    EXPECT_TRUE(text.HasNoNuggets());
}

TEST(ChangeTextNuggetCommand, CommitPostsAnUndoableValueChange) {
    zan_LNotifyingValue<zan_CString> word(zan_CString("first"));
    Owner owner;
    auto* nugget = owner.text.AppendNugget(std::make_unique<zan_CNotifyingStringNugget>(&word, true));
    nugget->ReplaceText(0, 5, zan_CString("second"));
    // Committing writes the text into the bound value, clears the modified mark and leaves a
    // command in the owner's history.
    ASSERT_TRUE(owner.text.CommitNugget(nugget));
    EXPECT_EQ(word.GetValue().ToStdString(), "second");
    EXPECT_FALSE(nugget->IsModified());

    zan_CString undoText;
    zan_CString redoText;
    owner.history.GetMenuTexts(undoText, redoText);
    EXPECT_EQ(undoText.ToStdString(), "&Undo Value Change");
    owner.history.Undo();
    EXPECT_EQ(word.GetValue().ToStdString(), "first");
    // Undo sets the value, and the nugget follows it through the value's notification.
    EXPECT_EQ(Text(*nugget), "first");
    owner.history.GetMenuTexts(undoText, redoText);
    EXPECT_EQ(redoText.ToStdString(), "&Redo Value Change");

    // The text is rebuilt with the same layout: the redo reaches the nugget at the same position.
    owner.text.RemoveAllNuggets();
    // This is a new object, so the command in the history cannot rely on a pointer to the old
    // nugget; it looks it up by position in the owner's current text.
    owner.text.AppendNugget(std::make_unique<zan_CNotifyingStringNugget>(&word, true));
    owner.history.Redo();
    EXPECT_EQ(word.GetValue().ToStdString(), "second");
    EXPECT_EQ(Text(*owner.text.NuggetAt(0)), "second");

    // Fewer nuggets than the position needs: undo does nothing.
    owner.text.RemoveAllNuggets();
    // Position 0 no longer exists, so the value stays at "second" instead of going back to
    // "first".
    owner.history.Undo();
    EXPECT_EQ(word.GetValue().ToStdString(), "second");
}

TEST(ChangeTextNuggetCommand, AnEntryThatLeavesTheValueAsItWasPostsNothing) {
    zan_LNotifyingValue<zan_CString> word(zan_CString("first"));
    Owner owner;
    auto* nugget = owner.text.AppendNugget(std::make_unique<zan_CNotifyingStringNugget>(&word, true));
    nugget->ReplaceText(0, 5, zan_CString("second"));
    ASSERT_TRUE(owner.text.CommitNugget(nugget));
    // The count after one real change is the mark to compare with after the second commit.
    const std::int32_t done = owner.history.CountDone();

    // Typing the word the value already holds: modified, committed, but nothing to undo.
    nugget->ReplaceText(0, 6, zan_CString("second"));
    ASSERT_TRUE(nugget->IsModified());
    ASSERT_TRUE(owner.text.CommitNugget(nugget));
    EXPECT_FALSE(nugget->IsModified());
    EXPECT_EQ(owner.history.CountDone(), done);
    owner.history.Undo();
    // A single undo goes back past the repeated entry to "first"; a command posted for it would
    // have used up this undo with no visible effect.
    EXPECT_EQ(word.GetValue().ToStdString(), "first");
}

TEST(ChangeTextNuggetCommand, RefusedValidationAndUnboundNuggetsPostNothing) {
    class Strict : public zan_CEditableTextNugget {
    public:
        // Refuses every text and gives a reason, which the control text is expected to pass to
        // ReportInvalidText.
        bool Validate(zan_CString& oMessage) const override {
            oMessage = zan_CString("no");
            return false;
        }
    };
    class QuietText : public zan_CControlText {
    public:
        // Keeps the message for the test to inspect, in place of the base class's way of reporting
        // it.
        void ReportInvalidText(const zan_CString& iMessage) override { reported = iMessage.ToStdString(); }
        std::string reported;
    };
    QuietText text;
    auto* strict = text.AppendNugget(std::make_unique<Strict>());
    strict->ReplaceText(0, 0, zan_CString("x"));
    EXPECT_FALSE(text.CommitNugget(strict));
    EXPECT_EQ(text.reported, "no");
    // A refused commit leaves the nugget modified, so the entry still counts as not committed.
    EXPECT_TRUE(strict->IsModified());

    Owner owner;
    auto* unbound = owner.text.AppendNugget(std::make_unique<zan_CNotifyingRealNugget>());
    unbound->ReplaceText(0, 0, zan_CString("1"));
    // Committing succeeds without a bound value, but as no value changes there is nothing to undo.
    EXPECT_TRUE(owner.text.CommitNugget(unbound));
    EXPECT_FALSE(owner.history.CanUndo());
}

TEST(TextNuggets, StoredTabWidthsAndChoiceRunsAreBounded) {
    zan_RegisterTextNuggets();
    zan_CTabNugget tab;
    const Bytes tabBytes = Capture([&](zan_CWriteStream& s) { zan_CNuggetArchiver::Get().Write(s, tab); });
    // -1 and 256 lie just outside the accepted range of 0 to 255, and the third value is the
    // largest signed 32-bit number.
    for (const std::int32_t width : {-1, 256, 0x7FFFFFFF}) {
        Bytes bad = tabBytes;
        // Overwrites the last four bytes, which hold the width, highest byte first: 256 becomes 00
        // 00 01 00. The cast to unsigned comes before the shift so that -1 gives four bytes of FF.
        for (int i = 0; i < 4; ++i)
            bad[bad.size() - 4 + static_cast<size_t>(i)] = static_cast<unsigned char>(static_cast<std::uint32_t>(width) >> (24 - 8 * i));
        EXPECT_THROW((void)ReadNugget(bad), zan_XFormatError) << width;
    }
    Bytes widest = tabBytes;
    // The stored default is 4, its upper three bytes zero, so changing the last byte makes the
    // width exactly 255, which must still be accepted.
    widest.back() = 255;
    ASSERT_TRUE(IsTabNugget(ReadNugget(widest).get()));

    zan_LNotifyingValue<std::int32_t> index(0);
    zan_CNotifyingChoiceNugget choice(&index, 129, 4, 3);
    const Bytes choiceBytes = Capture([&](zan_CWriteStream& s) { zan_CNuggetArchiver::Get().Write(s, choice); });
    // The unaltered bytes must read well, so that a failure below is due to the one byte changed.
    ASSERT_NE(ReadNugget(choiceBytes), nullptr);
    // Offsets count back from the end: the item count fills the last 4 bytes and the first item
    // the 4 before. So 8 makes the first item 0xFF000004, negative as a signed number, 1 makes the
    // count 65, and 4 makes it 0x80000003, negative too.
    for (const auto& [offset, value] : {std::pair<size_t, unsigned char>{8, 0xFF}, {1, 65}, {4, 0x80}}) {
        Bytes bad = choiceBytes;
        bad[bad.size() - offset] = value;
        EXPECT_THROW((void)ReadNugget(bad), zan_XFormatError) << offset;
    }
}
