// Operands and the operand list: order, look-up, notification and the operand record.
#include "app/formula/evaluation/zo_COperand.h"
#include "app/formula/evaluation/zo_COperandList.h"

#include "framework/core/zan_CDequeSink.h"
#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CWriteStream.h"
#include "framework/core/zan_MReceiver.h"
#include "framework/core/zan_XFormatError.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

// Checks the order and ownership kept by an operand list, when an operand tells its listeners of a
// change, and the bytes of its record. Operands take their names from items of the list numbered
// here, so item numbers in the tests stand for names such as item 7 for "count1". An operand
// handed to a list is deleted by it, unless it has been removed first. Recorders are attached
// after construction, so they log just the later calls.
constexpr int32_t kNames = 832;

// Keeps the codes in order of arrival, so a test can check both that a call is silent and which of
// two changes was told first.
struct SRecorder : zan_MReceiver {
    void ReceiveNotification(zan_CNotification& iNotification) override
    {
        mCodes.push_back(iNotification.GetCode());
    }
    std::vector<uint32_t> mCodes;
};

std::string Names(const zo_COperandList& iList)
{
    std::string names;
    for (int32_t i = 0; i < iList.CountOperands(); ++i)
        names += iList.GetOperand(i)->GetName().ToStdString() + " ";
    return names;
}

zo_CAttributeValue Int(int32_t iValue)
{
    zo_CAttributeValue value;
    value.SetInteger(iValue);
    return value;
}

} // namespace

TEST(OperandList, OrderByKeyThenNameDescending)
{
    struct SCase {
        int32_t mItem;
        int32_t mKey;
    };
    // 2 pValue, 48 F, 31 tValue, 0 df, 9 sampleMean
    const SCase cases[] = {{0, 0}, {2, 1}, {48, 1}, {31, 0}, {9, 4}, {2, 1}};
    // Higher keys come first, and within one key names run backwards in byte order: sampleMean has
    // key 4, then pValue and F share key 1, then tValue and df share key 0.
    zo_COperandList list;
    std::vector<zo_COperand*> made;
    for (const SCase& c : cases) {
        made.push_back(new zo_COperand(kNames, c.mItem, 0.0, c.mKey, true));
        list.AddOperand(made.back());
    }
    EXPECT_EQ(Names(list), "sampleMean pValue pValue F tValue df ") << "capitals sort below small letters";
    EXPECT_EQ(list.GetOperand(1), made[5]) << "a new operand goes in front of its equal";

    // Look-up ignores case but needs the whole name. Of two equal names it finds the one in front,
    // here the one added last.
    EXPECT_EQ(list.FindOperand(zan_CString("PVALUE")), made[5]);
    EXPECT_EQ(list.FindOperand(zan_CString("f")), made[2]);
    EXPECT_EQ(list.FindOperand(zan_CString("pValu")), nullptr);

    // Removing hands the operand back without deleting it, so the test deletes it itself; the five
    // left behind go with the list.
    list.RemoveOperand(made[5]);
    EXPECT_EQ(list.FindOperand(zan_CString("pValue")), made[1]);
    EXPECT_EQ(list.CountOperands(), 5);
    delete made[5];

    struct SCollect : zo_COperandList::CStringFunc {
        void operator()(const zan_CString& iName) override { mNames += iName.ToStdString() + ","; }
        std::string mNames;
    } collect;
    list.ForEachOperandName(collect);
    EXPECT_EQ(collect.mNames, "sampleMean,pValue,F,tValue,df,");
}

TEST(OperandList, DeletesFromLastToFirst)
{
    std::vector<std::string> deleted;
    struct SWatch : zan_MReceiver {
        // The name is copied at the start, as the notification arrives while the operand is being
        // destroyed.
        SWatch(zo_COperand& iOperand, std::vector<std::string>& ioLog) : mName(iOperand.GetName()), mLog(ioLog)
        {
            ListenTo(iOperand, static_cast<uint32_t>(-102));
        }
        void ReceiveNotification(zan_CNotification&) override { mLog.push_back(mName.ToStdString()); }
        zan_CString mName;
        std::vector<std::string>& mLog;
    };
    // Each receiver is held by pointer, so its address stays the same when the vector grows. The
    // vector is outside the block, so the receivers still live when the list deletes its operands.
    std::vector<std::unique_ptr<SWatch>> watches;
    {
        zo_COperandList list;
        for (int32_t item : {0, 1, 2}) {
            auto* operand = new zo_COperand(kNames, item, 0.0, 0, true);
            list.AddOperand(operand);
            watches.push_back(std::make_unique<SWatch>(*operand, deleted));
        }
        SRecorder listWatch;
        listWatch.ListenTo(list, static_cast<uint32_t>(-102));
    }
    // The list holds pValue, df, chiSquareValue in its descending order, and deletion runs from
    // the back.
    EXPECT_EQ(deleted, (std::vector<std::string>{"chiSquareValue", "df", "pValue"}));
}

TEST(Operand, ConstructionAndNotification)
{
    zo_COperand missing(kNames, 77, 1.0, 0, true);
    EXPECT_TRUE(missing.GetName().IsEmpty()) << "a missing name item leaves the name empty";

    // Name and text come from two different lists: item 3 of the name list gives "attribute", item
    // 1 of list 843 the placeholder text.
    zo_COperand placeholder(kNames, 3, 843, 1, 0, true);
    zan_CString text;
    placeholder.GetValueText(text);
    EXPECT_EQ(text.ToStdString(), "<AttributeName>");
    EXPECT_EQ(placeholder.GetName().ToStdString(), "attribute");

    zo_COperand empty(kNames, 74, zan_CString(), 0, true);
    EXPECT_TRUE(empty.GetValue().IsEmpty());

    zo_COperand count(kNames, 7, Int(3), 2, true);
    EXPECT_EQ(count.mOrderKey, 2);
    SRecorder recorder;
    recorder.ListenTo(count, zan_kValueChangedCode);
    recorder.ListenTo(count, zan_kNameChangedCode);
    // The comparison is by number and not by type, so a double 3.0 equals the integer 3 held.
    count.SetDoubleValue(3.0);
    count.SetName(zan_CString("count1"));
    // The value does change to 8, as the next check but one shows; just the notification is left
    // out.
    count.SetDoubleQuietly(8.0);
    EXPECT_TRUE(recorder.mCodes.empty()) << "3.0 over 3, an equal name and a quiet set are silent";
    EXPECT_EQ(count.GetIntegerValue(), 8);

    count.SetIntegerValue(4);
    // A change of case alone counts as a new name here, although the list's look-up ignores case.
    count.SetName(zan_CString("Count1"));
    EXPECT_EQ(recorder.mCodes, (std::vector<uint32_t>{zan_kValueChangedCode, zan_kNameChangedCode}));

    recorder.mCodes.clear();
    // NaN is unequal even to itself, so a repeated set can't pass as unchanged. Read as an
    // integer, it gives the missing marker, as does a text.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    count.SetDoubleValue(nan);
    count.SetDoubleValue(nan);
    EXPECT_EQ(recorder.mCodes.size(), 2U) << "an error value notifies on every set";
    EXPECT_EQ(count.GetIntegerValue(), zo_CAttributeValue::kMissingInteger);

    count.SetTextValue(zan_CString("abc"));
    EXPECT_EQ(count.GetIntegerValue(), zo_CAttributeValue::kMissingInteger);
}

TEST(Operand, RecordRoundTrip)
{
    zo_COperand count(kNames, 7, Int(3), 0, true);
    zan_CDequeSink sink;
    zan_CWriteStream out(sink, true);
    count.WriteTo(out);
    // Four bytes of code, a length byte of 6 with "count1", the kind 0 2 for an integer and its
    // four bytes: 4 + 7 + 2 + 4 = 17, which GetStreamedSize must match.
    const std::vector<uint8_t> golden = {'N', 'V', 'n', 'c', 6, 'c', 'o', 'u', 'n', 't', '1', 0, 2, 0, 0, 0, 3};
    EXPECT_EQ(sink.GetBytes(), golden);
    EXPECT_EQ(count.GetStreamedSize(), static_cast<int32_t>(golden.size()));

    // Holds the same value 3 under another name, so reading the record changes just the name.
    zo_COperand target(kNames, 8, Int(3), 0, true);
    SRecorder recorder;
    recorder.ListenTo(target, zan_kValueChangedCode);
    recorder.ListenTo(target, zan_kNameChangedCode);
    sink.SetPosition(0);
    zan_CReadStream in(sink, true);
    target.ReadFrom(in);
    EXPECT_EQ(target.GetName().ToStdString(), "count1");
    EXPECT_TRUE(recorder.mCodes.empty()) << "an equal value and a read name are silent";

    zo_COperand other(kNames, 7, Int(5), 0, true);
    zan_CDequeSink again;
    zan_CWriteStream againOut(again, true);
    // The fixed bytes are read here rather than freshly written ones, which ties the reader to the
    // format itself. The 5 held becomes 3, so this read notifies once.
    againOut.WriteBytes(golden.data(), static_cast<int32_t>(golden.size()));
    again.SetPosition(0);
    zan_CReadStream againIn(again, true);
    SRecorder otherRecorder;
    otherRecorder.ListenTo(other, zan_kValueChangedCode);
    other.ReadFrom(againIn);
    EXPECT_EQ(otherRecorder.mCodes.size(), 1U);
    EXPECT_EQ(other.GetIntegerValue(), 3);
}

TEST(Operand, ReservedNameChangeCodesAreFormatErrors)
{
    // The name and value that follow the code are well formed, so the code alone makes the read
    // throw. The first one, -102, is the code the list test above hears when an operand is
    // deleted.
    for (const uint32_t code : {static_cast<uint32_t>(-102), zan_FourCC("NVvc"), zan_FourCC("NSbg"),
                                zan_FourCC("NSen")}) {
        zan_CDequeSink sink;
        zan_CWriteStream out(sink, true);
        out.WriteUInt32(code);
        zan_CString(std::string_view("df")).WriteTo(out);
        Int(1).WriteTo(out);
        zo_COperand target(kNames, 0, 0.0, 0, true);
        sink.SetPosition(0);
        zan_CReadStream in(sink, true);
        EXPECT_THROW(target.ReadFrom(in), zan_XFormatError) << code;
    }
}
