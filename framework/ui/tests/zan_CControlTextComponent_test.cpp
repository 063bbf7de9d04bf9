// Tests of the control text component's model: its content, its owner and its stored form.
#include "framework/ui/text/zan_CControlTextComponent.h"
#include "framework/ui/text/zan_CControlTextContent.h"

#include "framework/core/zan_CDequeSink.h"
#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CStorageSpec.h"
#include "framework/core/zan_CWriteStream.h"
#include "framework/core/zan_MReceiver.h"

#include <gtest/gtest.h>

namespace {
// Checks the control text component without a window. The test makes a component, swaps the text
// held by its content object while a listener counts the notification, and then writes the
// component to a memory sink and reads it into a second one. The component must become the owner
// of the first text and of its replacement alike, and the stored bytes must match the size it
// announces.
class Counter : public zan_MReceiver {
public:
    void ReceiveNotification(zan_CNotification& /*ioNotification*/) override { ++count; }
    int count = 0;
};
} // namespace

TEST(ControlTextComponent, ContentReplacesItsTextAndTheComponentOwnsItsCommands) {
    const zan_CStorageSpec spec(0, 0, nullptr);
    auto made = zan_CControlTextComponent::Create(spec);
    auto& component = static_cast<zan_CControlTextComponent&>(*made);
    zan_CString kind;
    component.GetKindName(kind);
    EXPECT_EQ(kind.ToStdString(), "Control Text");
    EXPECT_EQ(component.GetArchiveID(), zan_FourCC("ctxt"));
    zan_CControlText* first = component.GetControlText();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetOwner(), static_cast<zan_MCommandOwner*>(&component));

    Counter counter;
    counter.ListenTo(*component.GetControlTextContent(), zan_CControlTextContent::kTextReplaced);
    auto replacement = std::make_unique<zan_CControlText>();
    replacement->AppendStaticText(zan_CString("n = 5"));
    // Taken before the move, because the unique pointer is empty afterwards; the raw address is
    // what later shows that the component holds this very text and not a copy.
    zan_CControlText* second = replacement.get();
    component.GetControlTextContent()->SetControlText(std::move(replacement));
    EXPECT_EQ(counter.count, 1);
    EXPECT_EQ(component.GetControlText(), second);
    EXPECT_EQ(second->GetOwner(), static_cast<zan_MCommandOwner*>(&component));

    // The stored form holds the component record only; the text is never written.
    zan_CDequeSink sink;
    zan_CWriteStream out(sink, true);
    component.WriteTo(out, spec);
    EXPECT_EQ(sink.GetLength(), component.GetStorageSize(spec));
    // Writing left the sink at its end, so it is rewound before the reader starts on the same
    // bytes.
    sink.SetPosition(0);
    zan_CReadStream in(sink, true);
    auto read = zan_CControlTextComponent::Create(spec);
    read->ReadFrom(in, spec);
    // Reading has to use up exactly what was written; a position short of the end would put a
    // following record out of step.
    EXPECT_EQ(sink.GetPosition(), sink.GetLength());
    EXPECT_TRUE(static_cast<zan_CControlTextComponent&>(*read).GetControlText()->HasNoNuggets());
}
