// Tests of the value type, its error values and its stream form.
#include "app/data/attributes/zo_CAttributeValue.h"
#include "app/data/appearance/zo_CExtPtrHandlerRegistry.h"
#include "app/data/zo_ErrorValues.h"
#include "framework/core/zan_UFourCC.h"

#include "DataTestSupport.h"

#include "framework/core/zan_XFormatError.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

// A handler whose objects are heap integers, streamed as i32; counts live objects.
struct CountedIntHandler : zan_CExtPtrHandler {
    // Shared by all instances of the handler. NewObject, CloneObject and ReadObject add one and
    // DeleteObject takes one away, so a leak or a double release shows as a difference from an
    // earlier reading.
    static inline int sLive = 0;
    CountedIntHandler() : zan_CExtPtrHandler(zan_FourCC("TInt")) {}
    void* NewObject() override {
        ++sLive;
        return new int(0);
    }
    void DeleteObject(void* p) override {
        --sLive;
        delete static_cast<int*>(p);
    }
    void* CloneObject(const void* p) override {
        ++sLive;
        return new int(*static_cast<const int*>(p));
    }
    // Must agree with WriteObject, which writes one 32-bit integer; a value's streamed size adds
    // its own flag word to this.
    int32_t GetStreamedSize(const void*) override { return 4; }
    void WriteObject(zan_CWriteStream& s, const void* p) override {
        s.WriteInt32(*static_cast<const int*>(p));
    }
    void* ReadObject(zan_CReadStream& s) override {
        ++sLive;
        return new int(s.ReadInt32());
    }
};

int32_t TestHandlerId() {
    // A function-local static, so the handler is registered once, on the first call, and later
    // calls return the same id.
    static const int32_t sId =
        zo_CExtPtrHandlerRegistry::Instance().Register(std::make_unique<CountedIntHandler>());
    return sId;
}

zo_CAttributeValue External(int iPayload) {
    TestHandlerId();
    zo_CAttributeValue v;
    // The integer below is made with plain new and bypasses NewObject, so it is counted by hand;
    // otherwise its later DeleteObject would push the count one too low.
    ++CountedIntHandler::sLive;
    // The value takes ownership of the pointer here and releases it through the handler registered
    // for this code.
    v.SetExternal({zan_FourCC("TInt"), new int(iPayload)});
    return v;
}

zo_CAttributeValue Text(const char* iText) {
    zo_CAttributeValue v;
    v.SetText(zan_CString(iText));
    return v;
}

// Error values are NaNs, which never compare equal even to themselves, so tests compare the 64-bit
// patterns, which also keep the error code.
uint64_t Bits(double d) {
    return std::bit_cast<uint64_t>(d);
}

} // namespace

// The code sits in the low bits of a fixed NaN pattern: code 7 ends in E0000007 and code 0 in
// E0000000. Code 0 is also the missing double, so a missing number and an evaluation error have
// the same bits.
TEST(ErrorValues, BitsAndCodes) {
    EXPECT_EQ(Bits(zo_DomainErrorValue()), 0x7FFFFFFFE0000007u);
    EXPECT_TRUE(std::isnan(zo_DomainErrorValue()));
    EXPECT_EQ(zo_ErrorCodeOf(zo_DomainErrorValue()), 7);
    EXPECT_EQ(Bits(zo_EvaluationErrorValue()), 0x7FFFFFFFE0000000u);
    EXPECT_EQ(zo_ErrorCodeOf(zo_EvaluationErrorValue()), 0);
    EXPECT_EQ(Bits(zo_CAttributeValue::kMissingDouble), Bits(zo_EvaluationErrorValue()));
    EXPECT_EQ(zo_ErrorCodeOf(zo_CircularErrorValue()), 9);
    EXPECT_EQ(zo_ErrorCodeOf(zo_MakeErrorValue(200)), 200);
}

TEST(AttributeValue, FreshValueReadsAsMissing) {
    const zo_CAttributeValue v;
    EXPECT_TRUE(v.IsEmpty());
    EXPECT_EQ(Bits(v.GetDouble()), 0x7FFFFFFFE0000000u);
    EXPECT_EQ(v.GetInteger(), INT32_MIN);
    EXPECT_FALSE(v.GetBoolean());
    // Starts non-empty to prove that reading an empty value overwrites the caller's string instead
    // of leaving it alone.
    zan_CString t("x");
    v.GetText(t);
    EXPECT_TRUE(t.IsEmpty());
}

// The low bits tell the kind. Inline text of n characters gives 7 + n, so 1 character is 0x0008
// and 8 are 0x000F; the ninth character moves the text to the heap as 0x2004. An extra word adds
// 0x1000, which survives a change to a number but not to text, boolean or empty.
TEST(AttributeValue, FlagWordPerSetter) {
    struct Case {
        const char* name;
        std::function<void(zo_CAttributeValue&)> set;
        uint16_t flags;
    };
    const Case cases[] = {
        {"bool", [](auto& v) { v.SetBoolean(true); }, 0x0001},
        {"int", [](auto& v) { v.SetInteger(5); }, 0x0002},
        {"double", [](auto& v) { v.SetDouble(2.5); }, 0x0003},
        {"text 8", [](auto& v) { v.SetText(zan_CString("abcdefgh")); }, 0x000F},
        {"text 1", [](auto& v) { v.SetText(zan_CString("a")); }, 0x0008},
        {"text 9", [](auto& v) { v.SetText(zan_CString("abcdefghi")); }, 0x2004},
        {"empty text", [](auto& v) { v.SetText(zan_CString("")); }, 0x0000},
        {"int with extra",
         [](auto& v) {
             v.SetExtra(7);
             v.SetInteger(1);
         },
         0x1002},
        {"double keeps extra",
         [](auto& v) {
             v.SetInteger(1);
             v.SetExtra(7);
             v.SetDouble(1.5);
         },
         0x1003},
        {"text drops extra",
         [](auto& v) {
             v.SetInteger(1);
             v.SetExtra(7);
             v.SetText(zan_CString("ab"));
         },
         0x0009},
        {"bool drops extra",
         [](auto& v) {
             v.SetInteger(1);
             v.SetExtra(7);
             v.SetBoolean(false);
         },
         0x0001},
        {"clear drops extra",
         [](auto& v) {
             v.SetInteger(1);
             v.SetExtra(7);
             v.Clear();
         },
         0x0000},
        {"extra 0 clears bit",
         [](auto& v) {
             v.SetInteger(1);
             v.SetExtra(7);
             v.SetExtra(0);
         },
         0x0002},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        zo_CAttributeValue v;
        // Each setter starts from a value that owns heap text, so it has to drop that storage and
        // must not leave the 0x2000 bit behind.
        v.SetText(zan_CString("a long text on the heap"));
        c.set(v);
        EXPECT_EQ(v.GetFlagWord(), c.flags);
    }
    zo_CAttributeValue e = External(3);
    // The handler id fills the low bits of an external value's flag word. It is asked for rather
    // than written out, as the registry hands it out.
    EXPECT_EQ(e.GetFlagWord(), 0x6000 | TestHandlerId());
}

TEST(AttributeValue, IntegerRoundsToNearestEven) {
    // Halves go to the even neighbour: 2.5 gives 2 but 3.5 gives 4. NaN and the too large 1e10
    // both give INT32_MIN, which is also the honest result for -2147483648.0, so a caller cannot
    // tell these apart from the integer alone.
    const std::pair<double, int32_t> cases[] = {
        {2.5, 2}, {3.5, 4}, {-2.5, -2}, {1e10, INT32_MIN}, {NAN, INT32_MIN}, {-2147483648.0, INT32_MIN}};
    for (auto [x, n] : cases) {
        zo_CAttributeValue v;
        v.SetDouble(x);
        EXPECT_EQ(v.GetInteger(), n) << x;
    }
}

TEST(AttributeValue, ExtraWordReaders) {
    zo_CAttributeValue v;
    v.SetInteger(4);
    // Asking for extra 1 on a value without an extra word yields NaN, while asking for 0 yields
    // the number. After SetExtra(3) a request for 1 succeeds, so the stored word need not equal
    // the requested one.
    EXPECT_TRUE(std::isnan(v.GetDoubleIfExtra(1)));
    EXPECT_EQ(v.GetDoubleIfExtra(0), 4.0);
    v.SetExtra(3);
    EXPECT_EQ(v.GetDoubleIfExtra(1), 4.0);
    uint16_t extra = 0;
    EXPECT_TRUE(v.GetExtra(extra));
    EXPECT_EQ(extra, 3);
}

// Integers and doubles compare by number, but text, booleans and numbers are not converted into
// each other: "1", 1 and true all differ. Text comparison is case-sensitive.
TEST(AttributeValue, EqualityTable) {
    zo_CAttributeValue i3, d3, nan, one, yes, e1, e2;
    i3.SetInteger(3);
    d3.SetDouble(3.0);
    nan.SetDouble(NAN);
    one.SetInteger(1);
    yes.SetBoolean(true);
    // Filled, given an extra word and then cleared, e1 must equal e2, which was never touched:
    // nothing of the earlier content may count.
    e1.SetInteger(1);
    e1.SetExtra(5);
    e1.Clear();
    EXPECT_TRUE(i3 == d3);
    EXPECT_TRUE(d3 == i3);
    EXPECT_FALSE(nan == nan);
    EXPECT_FALSE(Text("1") == one);
    EXPECT_FALSE(one == Text("1"));
    EXPECT_FALSE(one == yes);
    EXPECT_FALSE(Text("abc") == Text("ABC"));
    EXPECT_TRUE(Text("abcdefghijk") == Text("abcdefghijk"));
    EXPECT_TRUE(e1 == e2);
    zo_CAttributeValue no;
    no.SetBoolean(false);
    EXPECT_FALSE(yes == no);
}

// Sameness differs from operator==. Integer 3 and double 3.0 are equal but not the same entry,
// whereas a NaN is the same entry as itself although == says no. The loop tries every ordered
// pair, so it also covers symmetry and each value against itself.
TEST(AttributeValue, ColumnEntriesAreAlikeExactlyWhenIsSameAsSaysSo) {
    // Values of every kind, some pairs with the same words and some alike in other words: a shared heap
    // text and its copy, two heap texts of one content, an external object and its clone.
    std::vector<zo_CAttributeValue> values(18);
    values[1].SetInteger(3);
    values[2].SetDouble(3.0);
    values[3].SetDouble(NAN);
    values[4].SetDouble(zo_DomainErrorValue());
    values[5].SetBoolean(true);
    values[6].SetBoolean(false);
    values[7] = Text("abc");
    values[8] = Text("ABC");
    values[9] = Text("a heap string");
    values[10] = values[9];
    values[11] = Text("a heap string");
    values[12] = External(4);
    values[13] = values[12];
    values[14].SetDouble(3.0);
    values[14].SetExtra(2);
    values[15].SetDouble(3.0);
    values[15].SetExtra(5);
    // Empty text is stored as an empty value, so this entry should match values[0], which was left
    // as constructed.
    values[16] = Text("");
    values[17].SetInteger(3);
    for (size_t a = 0; a < values.size(); ++a)
        for (size_t b = 0; b < values.size(); ++b)
            EXPECT_EQ(zo_AreSameEntries(values[a], values[b]), values[a].IsSameAs(values[b]))
                << a << " and " << b;
    // The loop only shows that the two functions agree; these lines pin down the answers, so a
    // mistake common to both would still be caught.
    EXPECT_TRUE(zo_AreSameEntries(values[9], values[11]));
    EXPECT_TRUE(zo_AreSameEntries(values[3], values[3]));
    EXPECT_TRUE(zo_AreSameEntries(values[1], values[17]));
    // Copying an external value clones its object, so the copy holds another pointer and is a
    // different entry despite the equal integer.
    EXPECT_FALSE(zo_AreSameEntries(values[12], values[13]));
    EXPECT_FALSE(zo_AreSameEntries(values[1], values[2]));
    EXPECT_FALSE(zo_AreSameEntries(values[14], values[15]));
}

TEST(AttributeValue, OwnedDataIsCopiedAndReleased) {
    // Other tests use the same static counter, so the checks are relative to its value on entry.
    const int before = CountedIntHandler::sLive;
    {
        zo_CAttributeValue a = External(42);
        zo_CAttributeValue b = a;
        // Both objects hold 42, yet the values differ, because the copy owns a clone; only
        // comparing a with itself gives true.
        EXPECT_FALSE(a == b);
        EXPECT_TRUE(a == a);
        EXPECT_TRUE(b.IsExternalOf(zan_FourCC("TInt")));
        EXPECT_FALSE(b.IsExternalOf(zan_FourCC("None")));
        // Destroys the original object. Reading 42 through b afterwards proves that b did not
        // borrow a's pointer.
        a.Clear();
        zo_SExternalObject object;
        b.GetExternal(object);
        EXPECT_EQ(object.handlerCode, zan_FourCC("TInt"));
        EXPECT_EQ(*static_cast<int*>(object.object), 42);
        // Self-assignment must not release the object before copying from it. The count stays at
        // one above the start: only b's clone is alive.
        b = b;
        EXPECT_EQ(CountedIntHandler::sLive, before + 1);
    }
    EXPECT_EQ(CountedIntHandler::sLive, before);

    zo_CAttributeValue h = Text("a heap string");
    zo_CAttributeValue copy = h;
    h.SetText(zan_CString("another heap text"));
    zan_CString t;
    copy.GetText(t);
    EXPECT_TRUE(t == zan_CString("a heap string"));
}

TEST(AttributeValue, SharedHeapTextsStayIndependent) {
    auto textOf = [](const zo_CAttributeValue& iValue) {
        zan_CString text;
        iValue.GetText(text);
        return std::string(text.CStr());
    };
    // Copies of a heap text share one storage, and the assignments below regroup the sharers: a, b
    // and c end up on one text and d is left as the only holder of the other.
    zo_CAttributeValue a = Text("a heap string");
    zo_CAttributeValue b = a;
    zo_CAttributeValue c = Text("another heap text");
    zo_CAttributeValue d = c;
    c = a; // drops one of d's sharers
    b = c; // both already share a's text
    const zo_CAttributeValue& same = b;
    b = same;
    EXPECT_TRUE(a == b && b == c);
    // Sharing leaves no trace in the flag word; it is 0x2004, as for any unshared heap text.
    EXPECT_EQ(a.GetFlagWord(), 0x2004);

    b.SetText(zan_CString("b's own longer text")); // shared: b takes a text of its own
    d.SetText(zan_CString("d alone, changed in place"));
    // a and c still share a text at this point. The extra word belongs to the single value, so
    // setting it must neither alter nor split that text.
    a.SetExtra(7);
    c.SetText(zan_CString("c's text now"));
    // Moving hands over the text and leaves d empty, as checked further down.
    zo_CAttributeValue e = std::move(d);
    EXPECT_EQ(textOf(a), "a heap string");
    EXPECT_EQ(a.GetExtraWord(), 7);
    EXPECT_EQ(textOf(b), "b's own longer text");
    EXPECT_EQ(textOf(c), "c's text now");
    EXPECT_EQ(textOf(e), "d alone, changed in place");
    EXPECT_TRUE(d.IsEmpty());

    // The stream form of a shared text is that of any other.
    const zo_CAttributeValue f = e;
    const Bytes bytes = CaptureBytes([&](auto& s) { f.WriteTo(s); });
    EXPECT_EQ(bytes, CaptureBytes([&](auto& s) { e.WriteTo(s); }));
    EXPECT_EQ(static_cast<size_t>(f.GetStreamedSize()), bytes.size());
    zo_CAttributeValue back;
    EXPECT_EQ(ReadBytes(bytes, [&](auto& s) { back.ReadFrom(s); }), 0);
    EXPECT_TRUE(back == f);
    // f was copied from e and shares its text, so clearing e may only give up e's own hold on it.
    e.Clear();
    EXPECT_EQ(textOf(f), "d alone, changed in place");
}

namespace {

struct StreamCase {
    const char* name;
    zo_CAttributeValue value;
    // Expected bytes are written out for big-endian order only; the other order is checked by
    // writing and reading back.
    Bytes bigEndian;
};

// An extra of 0 leaves the 0x1000 bit clear, so a plain Int(n) streams no extra word.
zo_CAttributeValue Int(int32_t n, uint16_t extra = 0) {
    zo_CAttributeValue v;
    v.SetInteger(n);
    v.SetExtra(extra);
    return v;
}

} // namespace

TEST(AttributeValue, StreamBytesBothOrders) {
    zo_CAttributeValue yes, d, empty;
    yes.SetBoolean(true);
    d.SetDouble(1.0);
    // The stream holds the 16-bit flag word, then the extra word if its bit is set, then the
    // payload. Inline text needs no length, since the flag word implies it: 0x0009 means 9 - 7 = 2
    // characters. Heap text writes its length first, and an empty value is just two zero bytes.
    const StreamCase cases[] = {
        {"int 5", Int(5), {0x00, 0x02, /* int */ 0x00, 0x00, 0x00, 0x05}},
        {"true", yes, {0x00, 0x01, /* byte */ 0x01}},
        {"inline ab", Text("ab"), {0x00, 0x09, /* chars */ 0x61, 0x62}},
        {"int with extra 7",
         Int(5, 7),
         {0x10, 0x02, /* extra */ 0x00, 0x07, /* int */ 0x00, 0x00, 0x00, 0x05}},
        {"double 1", d, {0x00, 0x03, /* double */ 0x3F, 0xF0, 0, 0, 0, 0, 0, 0}},
        {"empty", empty, {0x00, 0x00}},
        {"heap",
         Text("abcdefghi"),
         {0x20, 0x04, /* length */ 0x09, 'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i'}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Bytes big = CaptureBytes([&](auto& s) { c.value.WriteTo(s); });
        EXPECT_EQ(big, c.bigEndian);
        EXPECT_EQ(c.value.GetStreamedSize(), static_cast<int32_t>(big.size()));
        for (bool swap : {true, false}) {
            const Bytes bytes = CaptureBytes([&](auto& s) { c.value.WriteTo(s); }, swap);
            zo_CAttributeValue back;
            // Gives the target heap text, so reading must also replace content the value already
            // owns.
            back.SetText(zan_CString("something long to release"));
            EXPECT_EQ(ReadBytes(
                          bytes, [&](auto& s) { back.ReadFrom(s); }, swap),
                      0);
            // Equality would accept integer 5 for double 5, so the flag and extra words are
            // compared as well.
            EXPECT_EQ(back.GetFlagWord(), c.value.GetFlagWord());
            EXPECT_EQ(back.GetExtraWord(), c.value.GetExtraWord());
            EXPECT_TRUE(back == c.value || c.value.IsEmpty());
        }
    }
}

TEST(AttributeValue, StreamKeepsNaNCodeAndExternals) {
    zo_CAttributeValue err;
    err.SetDouble(zo_DomainErrorValue());
    zo_CAttributeValue back;
    ReadBytes(CaptureBytes([&](auto& s) { err.WriteTo(s); }), [&](auto& s) { back.ReadFrom(s); });
    // Comparing bits is needed, since == on a NaN is false; it also shows that code 7 came through
    // the stream.
    EXPECT_EQ(Bits(back.GetDouble()), 0x7FFFFFFFE0000007u);

    const zo_CAttributeValue ext = External(9);
    const Bytes bytes = CaptureBytes([&](auto& s) { ext.WriteTo(s); });
    // Two bytes of flag word plus the four the handler reports.
    EXPECT_EQ(ext.GetStreamedSize(), 6);
    zo_CAttributeValue extBack;
    ReadBytes(bytes, [&](auto& s) { extBack.ReadFrom(s); });
    zo_SExternalObject object;
    extBack.GetExternal(object);
    EXPECT_EQ(*static_cast<int*>(object.object), 9);
}

// Up to 126 characters the length takes one byte: 2 + 1 + 126 = 129. From 127 on it takes five: 2
// + 5 + 127 = 134. GetStreamedSize has to follow the same switch.
TEST(AttributeValue, StreamLengthForms) {
    const std::string s126(126, 'x'), s127(127, 'y');
    EXPECT_EQ(CaptureBytes([&](auto& s) { Text(s126.c_str()).WriteTo(s); }).size(), 129u);
    EXPECT_EQ(CaptureBytes([&](auto& s) { Text(s127.c_str()).WriteTo(s); }).size(), 134u);
    EXPECT_EQ(Text(s127.c_str()).GetStreamedSize(), 134);
}

TEST(AttributeValue, ReaderCanonicalisesAndRejects) {
    // 0x0005 and 0x0006 read as empty and consume only their flag (and extra) words.
    for (const Bytes& bytes :
         {Bytes{0x00, 0x05, 0xAA}, Bytes{0x00, 0x06, 0xAA}, Bytes{0x10, 0x06, 0, 1, 0xAA}}) {
        zo_CAttributeValue v;
        // ReadBytes returns the number of bytes left unread. The 1 is the trailing 0xAA, so the
        // reader stopped right after the flag word, or after the extra word in the third case.
        EXPECT_EQ(ReadBytes(bytes, [&](auto& s) { v.ReadFrom(s); }), 1);
        EXPECT_TRUE(v.IsEmpty());
    }
    // 0x0007 is inline text of length zero. The reader keeps it as a string, unlike SetText, which
    // turns "" into the empty value 0x0000.
    zo_CAttributeValue inline0;
    ReadBytes({0x00, 0x07}, [&](auto& s) { inline0.ReadFrom(s); });
    EXPECT_TRUE(inline0.IsString());
    EXPECT_FALSE(inline0.IsEmpty());
    // SetText would store three characters inline, but the reader keeps the heap form it is given.
    // Equality must then compare the characters and not the storage.
    zo_CAttributeValue shortHeap;
    ReadBytes({0x20, 0x04, 0x03, 'a', 'b', 'c'}, [&](auto& s) { shortHeap.ReadFrom(s); });
    EXPECT_EQ(shortHeap.GetFlagWord(), 0x2004);
    EXPECT_TRUE(shortHeap == Text("abc"));

    // Flag words no writer makes: external flags on inline text, unregistered handler ids, unowned heap text.
    TestHandlerId();
    const Bytes bad[] = {
        {0x40, 0x07, 'a'}, {0x60, 0x05, 0, 0, 0, 0}, {0x60, 0x10, 0, 0, 0, 0}, {0x00, 0x04, 0x01, 'a'},
        {0x20, 0x07},      {0x40, 0x00, 0, 0, 0, 1}};
    for (const auto& bytes : bad) {
        zo_CAttributeValue v;
        EXPECT_THROW(ReadBytes(bytes, [&](auto& s) { v.ReadFrom(s); }), zan_XFormatError);
        // A refused flag word must leave an empty value, not a half-set one whose destructor would
        // release something it never owned.
        EXPECT_TRUE(v.IsEmpty());
    }
}
