// zan_CStreamedObjectCommandTest.cpp - the byte buffer's unswapped records and exchanges, and undo and redo
// of a streamed-object command.
#include "UndoTestSupport.h"

#include "framework/core/zan_CByteBuffer.h"
#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CStreamedObjectCommand.h"
#include "framework/core/zan_CWriteStream.h"
#include "framework/core/zan_LStreamableClass.h"
#include "framework/core/zan_MNotifier.h"
#include "framework/core/zan_MReceiver.h"
#include "framework/core/zan_UFourCC.h"

#include <gtest/gtest.h>

#include <vector>

using namespace undotest;

namespace {

// A streamable object of one level: a 32-bit value and a name.
class Setting : public zan_MStreamable {
    ZAN_STREAMABLE_CLASS(Setting, zan_MStreamable, zan_FourCC("Tset"))

    Setting(int32_t iValue, const char* iName) : mValue(iValue), mName(iName) {}

    // WriteLevel and ReadLevel must handle the value and the name in the same order, as nothing in
    // the level marks where one ends. The name takes a length byte plus its text, so "ab" makes a
    // level of 4 + 1 + 2 = 7 bytes.
    void WriteLevel(zan_CWriteStream& ioStream) const {
        ioStream.WriteInt32(mValue);
        mName.WriteTo(ioStream);
    }
    void ReadLevel(zan_CReadStream& ioStream) {
        mValue = ioStream.ReadInt32();
        mName.ReadFrom(ioStream);
    }

    int32_t mValue;
    zan_CString mName;
};

// An object that streams nothing at all, and notes how many bytes it was offered when read.
class Nothing : public zan_MStreamable {
public:
    int32_t GetStreamedSize() const override { return 0; }
    void Write(zan_CWriteStream&) const override {}
    // Looks at how much the stream offers without consuming any of it.
    void Read(zan_CReadStream& ioStream) override { mReadable = ioStream.GetSink().GetReadableCount(); }

    // Starts at -1 so that a 0 can only come from a call to Read.
    int32_t mReadable = -1;
};

// The buffer keeps numbers in the machine's own order, so the expected bytes are those of a
// little-endian machine: 258 is 0x0102 and is stored as 02 01 00 00. Header and level add up to 2
// + 2 + 4 + 2 + 7 = 17 bytes.
TEST(ByteBuffer, HoldsTheUnswappedRecord) {
    const Setting setting(258, "ab");
    const zan_CByteBuffer buffer(setting);
    const std::vector<uint8_t> expected = {
        0x00, 0x00,             // word 0
        0x01, 0x00,             // one level
        0x74, 0x65, 0x73, 0x54, // class id 'Tset', machine order
        0x07, 0x00,             // level size 7
        0x02, 0x01, 0x00, 0x00, // value 258, machine order
        0x02, 0x61, 0x62,       // name "ab"
    };
    ASSERT_EQ(buffer.GetSize(), static_cast<int32_t>(expected.size()));
    EXPECT_EQ(std::vector<uint8_t>(buffer.GetData(), buffer.GetData() + buffer.GetSize()), expected);
}

TEST(ByteBuffer, TwoExchangesPutEverythingBack) {
    Setting setting(1, "old");
    zan_CByteBuffer buffer(setting);
    setting.mValue = 2;
    setting.mName = "newer";
    // A second snapshot of the changed state, used below to show what the first buffer holds after
    // the swap.
    const zan_CByteBuffer changed(setting);

    // Assign swaps: the object gets the buffered state and the buffer keeps the state it
    // displaced. The two differ in size, 18 bytes for "old" and 20 for "newer", so the buffer has
    // to adapt its length.
    buffer.Assign(setting);
    EXPECT_EQ(setting.mValue, 1);
    EXPECT_STREQ(setting.mName.CStr(), "old");
    ASSERT_EQ(buffer.GetSize(), changed.GetSize());
    EXPECT_TRUE(std::equal(buffer.GetData(), buffer.GetData() + buffer.GetSize(), changed.GetData()));

    buffer.Exchange(setting);
    EXPECT_EQ(setting.mValue, 2);
    EXPECT_STREQ(setting.mName.CStr(), "newer");
}

// Size zero gives an empty buffer with a null data pointer. Restore still calls Read, with a
// stream that offers 0 bytes, so an object's Read must cope with having nothing to read.
TEST(ByteBuffer, ObjectOfSizeZeroLeavesItEmptyAndRestoresFromAnEmptyStream) {
    Nothing nothing;
    const zan_CByteBuffer buffer(nothing);
    EXPECT_TRUE(buffer.IsEmpty());
    EXPECT_EQ(buffer.GetData(), nullptr);
    buffer.Restore(nothing);
    EXPECT_EQ(nothing.mReadable, 0);
}

// Adds the notifier side to the document, so that a command owned by it has something to broadcast
// through.
class NotifyingDocument : public Document, public zan_MNotifier {};

class ChangeCounter : public zan_MReceiver {
public:
    void ReceiveNotification(zan_CNotification&) override { ++mCount; }
    int mCount = 0;
};

TEST(StreamedObjectCommand, UndoRestoresTheOldStateRedoTheNewAndEachBroadcasts) {
    NotifyingDocument document;
    ChangeCounter counter;
    counter.ListenTo(document, zan_FourCC("CTCC"));
    Setting setting(1, "old");

    // The command must be built before the setting changes, because its constructor records the
    // state that undo goes back to. The new state is already in the object by the time the command
    // is posted, so doing it neither alters the setting nor broadcasts. The test does not delete
    // the command after posting it.
    auto* command =
        new zan_CStreamedObjectCommand(&setting, &document, zan_CUndoAction::kCommand, true, true);
    setting.mValue = 2;
    setting.mName = "new";
    ASSERT_TRUE(command->Post(true));
    EXPECT_EQ(setting.mValue, 2) << "DoIt changes nothing";
    EXPECT_EQ(counter.mCount, 0);

    struct Step {
        bool mUndo;
        int32_t mValue;
        const char* mName;
    };
    // Two full rounds are needed: each undo or redo swaps the object's state with the stored one,
    // so a swap that lost a side would show up in the second round.
    const Step steps[] = {{true, 1, "old"}, {false, 2, "new"}, {true, 1, "old"}, {false, 2, "new"}};
    int broadcasts = 0;
    for (const Step& step : steps) {
        if (step.mUndo) {
            document.GetUndoHistory()->Undo();
        } else {
            document.GetUndoHistory()->Redo();
        }
        EXPECT_EQ(setting.mValue, step.mValue);
        EXPECT_STREQ(setting.mName.CStr(), step.mName);
        // Exactly one notification is expected per undo or redo.
        EXPECT_EQ(counter.mCount, ++broadcasts);
    }
}

// The owner here is a plain document without a notifier, so the broadcast has no outlet, yet undo
// and redo must still swap the state.
TEST(StreamedObjectCommand, OwnerThatIsNoNotifierStillRestores) {
    Document document;
    Setting setting(1, "old");
    auto* command = new zan_CStreamedObjectCommand(&setting, &document, 129, 16, 17,
                                                   zan_CUndoAction::kCommand, true, true);
    // 129, 16 and 17 name the string list and its undo and redo items. The text is taken as it
    // stands, with its <1> not filled in.
    EXPECT_STREQ(command->GetOwnRecord().GetUndoText().CStr(), "&Undo <1> Change");
    setting.mValue = 2;
    ASSERT_TRUE(command->Post(true));
    document.GetUndoHistory()->Undo();
    EXPECT_EQ(setting.mValue, 1);
    document.GetUndoHistory()->Redo();
    EXPECT_EQ(setting.mValue, 2);
}

} // namespace
