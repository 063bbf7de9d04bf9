// Global values, their scopes and the value animator.
#include "FormulaTestSupport.h"

#include "app/formula/namespaces/zo_CGlobalValue.h"
#include "app/formula/namespaces/zo_CGlobalValueScope.h"
#include "app/formula/evaluation/zo_CValueAnimator.h"

#include "framework/core/zan_CDequeSink.h"
#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CWriteStream.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace formula_test;

namespace {

// Checks a global value by itself, then a document's scope of such values, then an animator that
// steps one. The counter subscribes to one code at a time through ListenTo and logs what arrives,
// so a test can tell a silent call from one that broadcasts. It has to be attached before the call
// it is to count. The scope test creates its scope by document key and destroys it by the same key
// while its values still live.
class CCodeCounter : public zan_MReceiver {
public:
    void ReceiveNotification(zan_CNotification& ioNotification) override { mCodes.push_back(ioNotification.GetCode()); }
    [[nodiscard]] int Count(uint32_t iCode) const
    {
        return static_cast<int>(std::count(mCodes.begin(), mCodes.end(), iCode));
    }
    std::vector<uint32_t> mCodes;
};

} // namespace

TEST(GlobalValue, StreamsAsItsLevel)
{
    // The length in the level header covers what follows it: 3 bytes of name, 2 of kind and 8 of
    // number make 13, or 0x0D. With the record word and the header the stream holds 23 bytes.
    const zo_CGlobalValue value(zan_CString("V1"), Num(3.5));
    zan_CDequeSink sink;
    zan_CWriteStream out(sink, true);
    value.Write(out);
    const std::vector<uint8_t> expected = {
        0x00, 0x00, 0x00, 0x01,             // record word 0, one level
        'G',  'l',  'V',  'l',  0x00, 0x0D, // level 'GlVl', 13 bytes
        0x02, 'V',  '1',                    // name "V1"
        0x00, 0x03,                         // value kind: double
        0x40, 0x0C, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, // 3.5
    };
    EXPECT_EQ(sink.GetBytes(), expected);

    zo_CGlobalValue read;
    CCodeCounter counter;
    counter.ListenTo(read, zan_kNameChangedCode);
    counter.ListenTo(read, zan_kValueChangedCode);
    // Writing left the sink's position at the end, so it goes back to 0 before the read.
    sink.SetPosition(0);
    zan_CReadStream in(sink, true);
    read.Read(in);
    EXPECT_STREQ(read.GetName().CStr(), "V1");
    EXPECT_EQ(read.GetValue().GetDouble(), 3.5);
    EXPECT_EQ(counter.Count(zan_kNameChangedCode), 1);
    EXPECT_EQ(counter.Count(zan_kValueChangedCode), 1);
}

TEST(GlobalValue, NamesAndNumbersOnly)
{
    zo_CGlobalValue value(zan_CString("speed"), Num(1));
    value.SetNumbersOnly(true);
    CCodeCounter counter;
    counter.ListenTo(value, zan_kNameChangedCode);
    counter.ListenTo(value, zan_kValueChangedCode);
    value.SetValue(Text("fast"));
    EXPECT_EQ(value.GetValue().GetDouble(), 1) << "refused";
    EXPECT_EQ(counter.Count(zan_kValueChangedCode), 1) << "but broadcast so views show the value again";

    // The leading digit, the space and the exclamation mark are dropped, which leaves "ndspeed".
    value.SetName(zan_CString("2nd speed!"));
    EXPECT_STREQ(value.GetName().CStr(), "ndspeed");
    value.SetName(zan_CString("ndspeed"));
    EXPECT_EQ(counter.Count(zan_kNameChangedCode), 1) << "the same name again sends nothing";
    // Neither text changes the name: the first cleans to the name already held, and nothing is
    // left of the second. Both still broadcast, unlike the exact same name above, and bring the
    // count from 1 to 3.
    value.SetName(zan_CString("nd speed"));
    value.SetName(zan_CString("!!"));
    EXPECT_STREQ(value.GetName().CStr(), "ndspeed");
    EXPECT_EQ(counter.Count(zan_kNameChangedCode), 3);
}

TEST(GlobalValueScope, NamesAndRenames)
{
    constexpr uint32_t kDocument = 0x5002;
    zo_CGlobalValueScope& scope = zo_CGlobalValueScope::CreateForDocument(kDocument);
    zan_CString name;
    scope.MakeUniqueName(name);
    EXPECT_STREQ(name.CStr(), "V1");
    zo_CGlobalValue v1(zan_CString("V1"), Num(0));
    zo_CGlobalValue v2(zan_CString("v2"), Num(0));
    zo_CGlobalValue a1(zan_CString("a1"), Num(0));
    scope.AddGlobal(v1);
    scope.AddGlobal(v2);
    scope.AddGlobal(a1);
    // Taken names are compared without case, so v2 blocks V2 and the next free one is V3.
    scope.MakeUniqueName(name);
    EXPECT_STREQ(name.CStr(), "V3");
    EXPECT_EQ(scope.Find(zan_CString("V2")), &v2);
    // A name held by the asking value itself counts as free: v2 may become V2, v1 may not.
    EXPECT_TRUE(scope.IsNameFree(v2, zan_CString("V2")));
    EXPECT_FALSE(scope.IsNameFree(v1, zan_CString("V2")));
    std::string order;
    // Capitals come first in byte order: 'V' is 0x56, 'a' 0x61 and 'v' 0x76.
    scope.ForEachGlobal([&](const zan_CString& iName, zo_CGlobalValue&) { order += iName.ToStdString() + " "; });
    EXPECT_EQ(order, "V1 a1 v2 ") << "byte order of the names";

    CCodeCounter counter;
    counter.ListenTo(scope, zo_kGlobalRenamedCode);
    a1.SetName(zan_CString("b1"));
    EXPECT_EQ(scope.Find(zan_CString("a1")), nullptr);
    EXPECT_EQ(scope.Find(zan_CString("B1")), &a1);
    // The space is cleaned away and the name stays b1, yet the value broadcasts and the scope
    // passes that on.
    a1.SetName(zan_CString("b1 "));
    EXPECT_EQ(counter.Count(zo_kGlobalRenamedCode), 2) << "renaming to the same name still tells";
    zo_CGlobalValueScope::DestroyForDocument(kDocument);
}

TEST(ValueAnimator, BouncesBetweenTheBounds)
{
    // From 9.5 a step of 1 would reach 10.5, so it is held at 10 and the direction turns; it turns
    // again at 0.
    zo_CGlobalValue value(zan_CString("t"), Num(9.5));
    zo_CValueAnimator animator(&value);
    std::vector<double> seen;
    for (int i = 0; i < 13; ++i) {
        animator.Step();
        seen.push_back(value.GetValue().GetDouble());
    }
    const std::vector<double> expected = {10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 1, 2};
    EXPECT_EQ(seen, expected);

    zo_CValueAnimator fromTop(&value);
    value.SetValue(Num(10));
    fromTop.Step();
    EXPECT_EQ(value.GetValue().GetDouble(), 9);
    // A text gives no number to step from, so the step puts the value at 5, midway between the
    // bounds.
    value.SetValue(Text("x"));
    fromTop.Step();
    EXPECT_EQ(value.GetValue().GetDouble(), 5);
    EXPECT_TRUE(fromTop.Abort());
}
