// Tests of zan_CString: construction, sharing, changing and copying out.
#include "framework/core/zan_CString.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

TEST(zan_CString, ConstructionToleratesNullAndClipsCounts) {
    // The variable gives the null its type, so the calls below pick the overloads that take a
    // const char*.
    const char* null = nullptr;
    EXPECT_TRUE(zan_CString().IsEmpty());
    EXPECT_TRUE(zan_CString(null).IsEmpty());
    EXPECT_TRUE(zan_CString("").IsEmpty());
    EXPECT_TRUE(zan_CString("abc", 0).IsEmpty());
    EXPECT_TRUE(zan_CString("abc", -4).IsEmpty());
    EXPECT_TRUE(zan_CString(null, 5).IsEmpty());
    // The count is an upper bound on a C text: 10 asked of a 3-byte text stops at its NUL and
    // gives "abc", while 2 of "abcdef" cuts to "ab".
    EXPECT_EQ(zan_CString("abc", 10), zan_CString("abc"));
    EXPECT_EQ(zan_CString("abcdef", 2), zan_CString("ab"));
    EXPECT_EQ(zan_CString('x').GetLength(), 1);
    // A std::string brings its own length, so the NUL in the middle is kept as data and the size
    // is 3. Read as a C text, the same bytes would end after the 'a'.
    EXPECT_EQ(zan_CString(std::string("a\0b", 3)).GetSize(), 3);

    zan_CString empty;
    empty = null;
    EXPECT_TRUE(empty.IsEmpty());
    // Assigning an empty or null text must drop the old one, not leave it in place, so both are
    // tried on a string that holds something.
    zan_CString full("abc");
    full = "";
    EXPECT_TRUE(full.IsEmpty());
    full.Assign("xyz");
    full.Assign(null);
    EXPECT_TRUE(full.IsEmpty());
}

TEST(zan_CString, AssignWithCountTakesExactlyNBytes) {
    zan_CString s("old");
    // Unlike the constructor with a count, which stops at the NUL, this form copies through it:
    // the length is 3 and the byte at index 2 is 'b'.
    s.Assign("a\0b", 3);
    ASSERT_EQ(s.GetLength(), 3);
    EXPECT_EQ(*s.CharAt(2), 'b');
    s.Assign("", 3);
    EXPECT_TRUE(s.IsEmpty());
}

// Texts held inside the object and texts held in a shared representation behave alike.
TEST(zan_CString, CopiesAreIndependent) {
    // The texts have 3, 14, 15 and 27 bytes. The first three fit inside the object and the last
    // does not, so each check below runs for both ways of holding a text.
    for (const std::string text :
         {"abc", "fourteen bytes", "fifteen bytes!!", "a text long enough to share"}) {
        SCOPED_TRACE(text);
        const std::string changed = "S" + text.substr(1);
        zan_CString a(text);
        zan_CString b(a);
        zan_CString c;
        c = a;
        zan_CString self(a);
        // Assigning a string to itself must keep the text. An assignment that let go of its own
        // storage before taking the source's would lose it here.
        self = self;
        b.Append('!');
        *c.MutableCharAt(0) = 'S';
        EXPECT_EQ(a.ToStdString(), text);
        EXPECT_EQ(b.ToStdString(), text + "!");
        EXPECT_EQ(c.ToStdString(), changed);
        EXPECT_EQ(self.ToStdString(), text);
        EXPECT_EQ(std::string(a.CStr()), text);

        // A copy taken after a writable pointer was handed out must not see later writes through it,
        // and the string shares again once it changes.
        zan_CString d(a);
        // The pointer is taken before e is copied from d, so the copy needs bytes of its own. With
        // "abc", the write through p turns d into "aXc" while e stays "abc".
        char* p = d.MutableCharAt(1);
        zan_CString e(d);
        *p = 'X';
        EXPECT_EQ(d.ToStdString(), text.substr(0, 1) + "X" + text.substr(2));
        EXPECT_EQ(e.ToStdString(), text);
        // p is not used from here on, since the append may move the text. The copy f then has to
        // keep "aXc." when d becomes "_Xc.".
        d.Append('.');
        zan_CString f(d);
        *d.MutableCharAt(0) = '_';
        EXPECT_EQ(f.ToStdString(), text.substr(0, 1) + "X" + text.substr(2) + ".");

        // The source of a move is expected to be empty afterwards, which is more than the valid
        // but unspecified state that the standard library promises for its own types.
        zan_CString moved(std::move(b));
        EXPECT_EQ(moved.ToStdString(), text + "!");
        EXPECT_TRUE(b.IsEmpty());
        // The target starts with 28 bytes, too many for the inside of the object, so the move also
        // has to replace a representation that is already there.
        zan_CString target("old text that is long enough");
        target = std::move(moved);
        EXPECT_EQ(target.ToStdString(), text + "!");

        zan_CString cleared(a);
        cleared.Clear();
        EXPECT_TRUE(cleared.IsEmpty());
        EXPECT_STREQ(cleared.CStr(), "");
        EXPECT_EQ(a.ToStdString(), text);
    }
}

// Around the longest text held inside the object (15 bytes, its NUL in the last byte of the object), a
// text keeps its length and bytes and stays NUL-terminated however it came to that length.
TEST(zan_CString, TextsAroundTheInlineLimitKeepLengthAndEnd) {
    // The lengths are 14, 15, 16, 15 and 15. The last two hold NUL bytes as data, so a length
    // found by scanning for the terminator would come out as 7 and 0 instead of 15.
    for (const std::string& text :
         {std::string("fourteen bytes"), std::string("fifteen bytes!!"), std::string("sixteen bytes!!!"),
          std::string("fifteen\0bytes!!", 15), std::string(15, '\0')}) {
        SCOPED_TRACE(text.size());
        const auto length = static_cast<std::int32_t>(text.size());
        // Five routes lead to the same text: built at once, grown byte by byte, cut from a longer
        // text, filled after a reserve, and written over a long text. All must agree on length,
        // bytes and terminator.
        zan_CString made(text);
        zan_CString appended;
        for (const char c : text)
            appended.Append(c);
        // The four extra bytes make 18 to 20, above the inline limit in each case, so the cut
        // comes down to the limit from the longer side.
        zan_CString cut(text + "tail");
        cut.Truncate(length);
        zan_CString reserved;
        reserved.Reserve(length);
        reserved.AppendBytes(text.data(), length);
        zan_CString shrunk("a text that is longer than any inline one");
        shrunk.AssignBytes(text.data(), length);
        for (const zan_CString* s : {&made, &appended, &cut, &reserved, &shrunk}) {
            EXPECT_EQ(s->GetLength(), length);
            EXPECT_EQ(std::string(s->View()), text);
            EXPECT_EQ(s->CStr()[length], '\0');
        }
        // One more byte takes a 15-byte text to 16 and over the limit. The string it was copied
        // from must not change.
        zan_CString longer(made);
        longer.Append('+');
        EXPECT_EQ(std::string(longer.View()), text + "+");
        EXPECT_EQ(std::string(made.View()), text);
        // For the 16-byte text this goes down to 15, the opposite crossing. The terminator has to
        // move to the new end along with the length.
        made.Truncate(length - 1);
        EXPECT_EQ(std::string(made.View()), text.substr(0, text.size() - 1));
        EXPECT_EQ(made.CStr()[length - 1], '\0');
        made.Clear();
        EXPECT_TRUE(made.IsEmpty());
        EXPECT_STREQ(made.CStr(), "");
    }
}

TEST(zan_CString, AppendsFromAllSources) {
    zan_CString s;
    s.Append(zan_CString("ab"));
    s.Append(static_cast<const char*>(nullptr));
    s.Append("");
    // Only "cd" is taken here, the next line's 10 is clipped to the two bytes of "gh", and a count
    // of 0 adds nothing, which gives "abcdghk".
    s.Append("cdef", 2);
    s.Append("gh", 10);
    s.Append("ij", 0);
    s.Append('k');
    EXPECT_EQ(s, zan_CString("abcdghk"));
    // Source and target are one object, so the 7 bytes to add must still be readable after the
    // string has made room for 14.
    s.Append(s);
    EXPECT_EQ(s, zan_CString("abcdghkabcdghk"));
    // The source points into the string's own text: index 3 is 'd' and index 4 is 'g'. The length
    // goes from 14 to 16, past the inline limit, so the bytes must be fetched before their storage
    // is given up.
    s.Append(s.CStr() + 3, 2);
    EXPECT_EQ(s, zan_CString("abcdghkabcdghkdg"));

    zan_CString many;
    for (int i = 0; i < 10000; ++i) {
        many.Append(static_cast<char>('a' + i % 26));
    }
    EXPECT_EQ(many.GetLength(), 10000);
    // 9999 % 26 is 15, so the last letter is 'p'. It shows that no byte was lost or shifted while
    // the storage grew.
    EXPECT_EQ(*many.CharAt(9999), 'a' + 9999 % 26);
    EXPECT_EQ(many.CStr()[10000], '\0');
}

TEST(zan_CString, InspectsFindsAndCompares) {
    const zan_CString s("a,b,c");
    EXPECT_EQ(s.Find(','), 1);
    // The search starts at index 2 and so skips the comma at 1. The result counts from the start
    // of the string, not from where the search began.
    EXPECT_EQ(s.Find(',', 2), 3);
    EXPECT_EQ(s.Find(',', 4), -1);
    EXPECT_EQ(s.Find('z'), -1);
    EXPECT_EQ(zan_CString().Find('a'), -1);

    EXPECT_TRUE(zan_CString("ab") < zan_CString("abc"));
    EXPECT_FALSE(zan_CString("abc") < zan_CString("ab"));
    EXPECT_TRUE(zan_CString("a") < zan_CString("\xE9")); // bytes compare unsigned
    // Length takes part in equality: a trailing NUL makes three bytes out of two. The lines below
    // show that bytes behind a NUL are compared as well.
    EXPECT_FALSE(zan_CString("ab") == zan_CString(std::string("ab\0", 3)));
    EXPECT_TRUE(zan_CString(std::string("a\0b", 3)) == zan_CString(std::string("a\0b", 3)));
    EXPECT_FALSE(zan_CString(std::string("a\0b", 3)) == zan_CString(std::string("a\0c", 3)));
}

TEST(zan_CString, EqualityLooksPastHowTheTextIsHeld) {
    // Copies compare by their storage alone; the same text held inline and in a shared block still matches.
    const zan_CString held("abc");
    zan_CString cut("abc, then a tail too long for the inline storage");
    cut.Truncate(3);
    const zan_CString shared = cut;
    EXPECT_TRUE(held == cut);
    EXPECT_TRUE(cut == held);
    EXPECT_TRUE(shared == cut);
    EXPECT_TRUE(held == zan_CString(held));
    EXPECT_FALSE(held == zan_CString("abd"));
    EXPECT_FALSE(shared == zan_CString("abd"));
    const zan_CString longText("a text too long for the inline storage, shared by its copies");
    EXPECT_TRUE(longText == zan_CString(longText));
    // Both texts have the same length and differ in the last byte alone, so the comparison has to
    // run to the end to tell them apart.
    EXPECT_FALSE(longText == zan_CString("a text too long for the inline storage, shared by its copieS"));
}

TEST(zan_CString, SubstringsAndTruncation) {
    const zan_CString s("0123456789");
    zan_CString t;
    t.AssignSubstring(s, 2, 3);
    EXPECT_EQ(t, zan_CString("234"));
    // Only two bytes remain from index 8, so a count of 100 is clipped to "89". A start beyond the
    // length of 10, such as 11, throws instead of being clipped.
    t.AssignSubstring(s, 8, 100);
    EXPECT_EQ(t, zan_CString("89"));
    EXPECT_THROW(t.AssignSubstring(s, 11, 1), std::out_of_range);
    s.CopySubstringTo(4, 2, t);
    EXPECT_EQ(t, zan_CString("45"));
    s.CopySubstringTo(4, 0, t);
    EXPECT_TRUE(t.IsEmpty());
    s.CopyTo(t);
    EXPECT_EQ(t, s);

    zan_CString u(s);
    u.Truncate(4);
    EXPECT_EQ(u, zan_CString("0123"));
    u.Truncate(4);
    u.Truncate(-1); // as unsigned, far past the end
    EXPECT_EQ(u, zan_CString("0123"));
    u.Truncate(0);
    EXPECT_TRUE(u.IsEmpty());
    EXPECT_EQ(s, zan_CString("0123456789"));

    // A long text shared by a copy is cut in the copy only; cutting to 14 or fewer bytes keeps it right.
    const zan_CString longText("abcdefghijklmnopqrstuvwxyz");
    zan_CString cut(longText);
    cut.Truncate(20);
    EXPECT_EQ(cut, zan_CString("abcdefghijklmnopqrst"));
    cut.Truncate(3);
    // The text has gone from 26 bytes to 20 to 3, and these 16 make 19, so it outgrows the inline
    // limit again. The original must still have all 26 letters.
    cut.Append("XYZ0123456789012");
    EXPECT_EQ(cut, zan_CString("abcXYZ0123456789012"));
    EXPECT_EQ(longText, zan_CString("abcdefghijklmnopqrstuvwxyz"));
    t.AssignSubstring(longText, 10, 12);
    EXPECT_EQ(t, zan_CString("klmnopqrstuv"));
    // Source and target are the same string, so the three bytes from index 2 have to be picked out
    // before the old text is overwritten.
    t.AssignSubstring(t, 2, 3);
    EXPECT_EQ(t, zan_CString("mno"));

    // Ten digits and the NUL need exactly 11 bytes. The copy functions are given no buffer size,
    // so the caller has to provide the room.
    char buffer[11];
    s.CopyToCText(buffer);
    EXPECT_STREQ(buffer, "0123456789");
    s.CopySubstringToCText(3, 4, buffer);
    EXPECT_STREQ(buffer, "3456");
}

TEST(zan_CString, CutsToAByteCountKeepUtf8SequencesWhole) {
    // "aé€" is 61, C3 A9, E2 82 AC.
    const char* text = "a\xC3\xA9\xE2\x82\xAC";
    struct SCase {
        int count;
        const char* expected;
    };
    // Counts of 2, 4 and 5 fall inside a sequence and back up to its start: 2 would split C3 A9
    // and leaves 1 byte, 4 and 5 would split E2 82 AC and leave 3.
    const SCase cases[] = {{1, "a"},         {2, "a"},         {3, "a\xC3\xA9"},
                           {4, "a\xC3\xA9"}, {5, "a\xC3\xA9"}, {6, text}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.count);
        EXPECT_EQ(zan_CString(text, c.count), zan_CString(c.expected));
        zan_CString appended("x");
        appended.Append(text, c.count);
        EXPECT_EQ(appended.GetLength(), 1 + static_cast<int>(std::string(c.expected).size()));
        zan_CString truncated(text);
        truncated.Truncate(c.count);
        EXPECT_EQ(truncated, zan_CString(c.expected));
    }
    // Bytes that are not UTF-8 are cut where asked.
    zan_CString latin("\xE9\xE9");
    // E9 would open a three-byte UTF-8 sequence, but another E9 follows instead of a continuation
    // byte. Backing up would leave nothing, so the cut stays at 1.
    latin.Truncate(1);
    EXPECT_EQ(latin, zan_CString("\xE9"));
}

} // namespace

namespace {

// Random changes to strings and their copies, checked against std::string: copies never see each
// other's changes, whichever representation (inside the object or shared) each one has at the time.
TEST(zan_CString, RandomChangesMatchAPlainStringModel) {
    std::mt19937 random(20261219);
    constexpr int kSlots = 6;
    std::vector<zan_CString> strings(kSlots);
    std::vector<std::string> model(kSlots);
    // The result lies in 0 to n - 1, so n must be above 0. This is why the callers below test the
    // length first or add 1 to it.
    auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    for (int step = 0; step < 20000; ++step) {
        const int i = pick(kSlots);
        const int j = pick(kSlots);
        const int length = static_cast<int>(model[i].size());
        switch (pick(9)) {
        case 0:
            strings[i] = strings[j];
            model[i] = model[j];
            break;
        case 1: {
            const std::string piece(static_cast<std::size_t>(pick(20)), static_cast<char>('a' + pick(26)));
            strings[i].Append(piece.c_str());
            model[i] += piece;
            break;
        }
        case 2: {
            const char letter = static_cast<char>('A' + pick(26));
            strings[i].Append(letter);
            model[i] += letter;
            break;
        }
        case 3:
            if (length > 0) {
                const int at = pick(length);
                *strings[i].MutableCharAt(at) = '#';
                model[i][static_cast<std::size_t>(at)] = '#';
            }
            break;
        case 4: {
            // The cut point may equal the length, in which case nothing changes.
            const int at = pick(length + 1);
            strings[i].Truncate(at);
            model[i].resize(std::min<std::size_t>(model[i].size(), static_cast<std::size_t>(at)));
            break;
        }
        case 5:
            // i and j may be the same slot, so this also appends strings to themselves.
            strings[i].Append(strings[j]);
            model[i] += model[j];
            break;
        case 6: {
            // A start equal to the source's length is allowed and gives an empty text. Source and
            // target may again be one string.
            const int at = pick(static_cast<int>(model[j].size()) + 1);
            const int count = pick(30);
            strings[i].AssignSubstring(strings[j], at, count);
            model[i] = model[j].substr(static_cast<std::size_t>(at), static_cast<std::size_t>(count));
            break;
        }
        case 7:
            strings[i].Clear();
            model[i].clear();
            break;
        case 8: {
            // Going through a third string makes i == j work: the text leaves the slot and comes
            // back. The model therefore clears slot j only when the slots differ.
            zan_CString moved(std::move(strings[j]));
            strings[i] = std::move(moved);
            model[i] = model[j];
            if (i != j) {
                model[j].clear();
            }
            break;
        }
        }
        // Every slot is compared after each step, so a change that leaks into a copy is reported
        // at the step that caused it.
        for (int k = 0; k < kSlots; ++k) {
            ASSERT_EQ(strings[k].ToStdString(), model[k]) << "step " << step << " slot " << k;
            // No step writes a NUL into a text, so strlen must equal the model's size. A misplaced
            // terminator would show here.
            ASSERT_EQ(std::strlen(strings[k].CStr()), model[k].size());
        }
    }
}

} // namespace
