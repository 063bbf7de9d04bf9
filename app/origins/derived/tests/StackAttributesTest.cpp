// Stacked attributes: the cases and names a stacking gives, its stored form, re-stacking and the command.
#include "DerivedTestSupport.h"

#include "app/collections/zo_CCollectionFrame.h"
#include "app/collections/zo_CCollectionOriginArchiver.h"
#include "app/data/zo_CCaseDataNotification.h"
#include "app/origins/derived/zo_CStackAttributesHandler.h"
#include "app/shell/tests/ComponentTestKinds.h"
#include "app/origins/derived/zo_CStackAttributesOrigin.h"
#include "app/origins/derived/zo_UStackAttributes.h"
#include "framework/core/zan_CDequeSink.h"
#include "framework/core/zan_CMemorySink.h"
#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CUndoHistory.h"
#include "framework/core/zan_CWriteStream.h"
#include "framework/core/zan_XFormatError.h"
#include "framework/ui/zan_CMenuEvent.h"

namespace {

using derivedtest::CollectionOf;
using Rows = std::vector<std::vector<std::string>>;

class StackAttributes : public derivedtest::CDerivedTest {
protected:
    /// A(1, 2, -) and B(t1, -, t2).
    zo_CCollectionComponent& Mixed() {
        zo_CCollectionComponent& component = NewCollection();
        zo_CCollection& cases = CollectionOf(component);
        cases.SetName(zan_CString("Mixed"));
        zo_CAttributeReference a;
        zo_CAttributeReference b;
        cases.AddAttribute(a, zan_CString("A"), 0);
        cases.AddAttribute(b, zan_CString("B"), 0);
        cases.AppendCases(3);
        cases.SetCaseDouble(0, a, 1);
        cases.SetCaseDouble(1, a, 2);
        zo_CAttributeValue text;
        text.SetText(zan_CString("t1"));
        cases.SetCaseValue(0, b, text);
        text.SetText(zan_CString("t2"));
        cases.SetCaseValue(2, b, text);
        mDocument.GetUndoHistory()->DisposeAll();
        return component;
    }
};

} // namespace

TEST_F(StackAttributes, EveryNonEmptyValueOfEveryPlainAttributeIsOneCase) {
    zo_CCollectionComponent& source = Mixed();
    zo_CCollection target(0);
    zo_StackAttributes(&CollectionOf(source), target, zan_CString(), zan_CString());
    EXPECT_EQ(origintest::Names(target), (std::vector<std::string>{"Group", "Value"}));
    EXPECT_EQ(origintest::Rows(target), (Rows{{"A", "1"}, {"A", "2"}, {"B", "t1"}, {"B", "t2"}}));
    EXPECT_TRUE(origintest::Value(target, 0, 1).IsNumber());
    // Each case is captioned by its group.
    for (const auto& [index, expected] : {std::pair{0, "A"}, std::pair{1, "A"}, std::pair{3, "B"}}) {
        zan_CString caption;
        target.GetCaseCaption(index, caption);
        EXPECT_EQ(caption, zan_CString(expected)) << index;
    }

    // Asked names are made valid; equal names ignoring case get a trailing "_".
    struct SNames {
        const char* mGroup;
        const char* mValue;
        std::vector<std::string> mExpected;
    };
    for (const SNames& c : {SNames{"Size", "size", {"Size", "size_"}}, SNames{"1ab c!", "v", {"abc", "v"}},
                            SNames{"", "", {"abc", "v"}}}) {
        SCOPED_TRACE(c.mGroup);
        zo_StackAttributes(&CollectionOf(source), target, zan_CString(c.mGroup), zan_CString(c.mValue));
        EXPECT_EQ(origintest::Names(target), c.mExpected);
    }
    // No source empties the target; a source of empty values gives no attributes either.
    zo_StackAttributes(nullptr, target, zan_CString("G"), zan_CString("V"));
    EXPECT_EQ(origintest::Names(target), std::vector<std::string>{});
    EXPECT_EQ(target.GetCaseCount(), 0);
    zo_CCollectionComponent& blank = NewCollection();
    zo_CAttributeReference x;
    CollectionOf(blank).AddAttribute(x, zan_CString("x"), 0);
    CollectionOf(blank).AppendCases(4);
    zo_StackAttributes(&CollectionOf(blank), target, zan_CString("G"), zan_CString("V"));
    EXPECT_EQ(target.GetCaseCount(), 0);
    EXPECT_EQ(origintest::Names(target), std::vector<std::string>{});
}

TEST_F(StackAttributes, TheOriginReStacksOncePerSourceBatchAndKeepsItsNames) {
    zo_CCollectionComponent& source = Mixed();
    zo_CCollectionComponent& target = NewCollection();
    zo_CStackAttributesOrigin origin(&CollectionOf(target), source.GetReference());
    origin.SetGroupName(zan_CString("Which"));
    origin.Run(nullptr, nullptr);
    EXPECT_EQ(origintest::Names(CollectionOf(target)), (std::vector<std::string>{"Which", "Value"}));
    zo_CAttributeReference a;
    ASSERT_TRUE(CollectionOf(source).FindAttribute(zan_CString("A"), a, false));
    CollectionOf(source).BeginBracket();
    CollectionOf(source).SetCaseDouble(2, a, 3);
    CollectionOf(source).RenameAttribute(a, zan_CString("Alpha"));
    CollectionOf(source).EndBracket();
    EXPECT_EQ(origintest::Rows(CollectionOf(target)),
              (Rows{{"Alpha", "1"}, {"Alpha", "2"}, {"Alpha", "3"}, {"B", "t1"}, {"B", "t2"}}));
    CollectionOf(target).SetLocked(true);
    origin.Run(nullptr, nullptr);
    EXPECT_EQ(CollectionOf(target).GetCaseCount(), 5);

    // Stored form: the two names; an empty stored name reads as the default; short records are errors.
    zan_CDequeSink sink;
    zan_CWriteStream out(sink, true);
    zo_CCollectionOriginArchiver::Get().WriteOrigin(out, origin);
    const std::vector<std::uint8_t> bytes = sink.GetBytes();
    const std::vector<std::uint8_t> tail = {5, 'W', 'h', 'i', 'c', 'h', 5, 'V', 'a', 'l', 'u', 'e'};
    ASSERT_GT(bytes.size(), tail.size());
    EXPECT_TRUE(std::equal(tail.begin(), tail.end(), bytes.end() - static_cast<std::ptrdiff_t>(tail.size())));
    zan_CMemorySink in(bytes.data(), static_cast<std::int32_t>(bytes.size()));
    zan_CReadStream stream(in, true);
    auto read = zo_CCollectionOriginArchiver::Get().ReadOrigin(stream);
    auto* stacked = dynamic_cast<zo_CStackAttributesOrigin*>(read.get());
    ASSERT_NE(stacked, nullptr);
    EXPECT_EQ(stacked->GetGroupName().ToStdString(), "Which");
    for (std::size_t size = 4; size < bytes.size(); ++size) {
        SCOPED_TRACE(size);
        std::vector<std::uint8_t> cut(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(size));
        zan_CMemorySink cutSink(cut.data(), static_cast<std::int32_t>(cut.size()));
        zan_CReadStream cutStream(cutSink, true);
        EXPECT_ANY_THROW((void)zo_CCollectionOriginArchiver::Get().ReadOrigin(cutStream));
    }
}

TEST_F(StackAttributes, StackAttributesMakesAFollowingCollectionInOneUndoableStep) {
    zo_CCollectionComponent& source = Mixed();
    auto* frame = dynamic_cast<zo_CCollectionFrame*>(mView.GetFrames().GetFrames().back().get());
    ASSERT_NE(frame, nullptr);
    zo_CStackAttributesHandler handler(*frame);
    EXPECT_TRUE(handler.IsEnabled());
    zan_CMenuEvent event = comptest::MenuEvent(38997, mView.GetHandle());
    EXPECT_TRUE(handler.DoIt(event));
    ASSERT_EQ(mDocument.GetComponentCount(), 2);
    zo_CCollectionComponent* made = nullptr;
    for (zan_CComponent* c = mDocument.FirstComponent(); c != nullptr; c = mDocument.NextComponent(*c))
        if (c != &source)
            made = dynamic_cast<zo_CCollectionComponent*>(c);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(NameOf(CollectionOf(*made)), "Stacked Mixed");
    EXPECT_EQ(CollectionOf(*made).GetCaseCount(), 4);
    mDocument.GetUndoHistory()->Undo();
    EXPECT_EQ(mDocument.GetComponentCount(), 1);
    mDocument.GetUndoHistory()->Redo();
    EXPECT_EQ(mDocument.GetComponentCount(), 2);
    EXPECT_EQ(CollectionOf(*made).GetCaseCount(), 4);
    zo_CAttributeReference a;
    ASSERT_TRUE(CollectionOf(source).FindAttribute(zan_CString("A"), a, false));
    CollectionOf(source).BeginBracket();
    CollectionOf(source).SetCaseDouble(2, a, 9);
    CollectionOf(source).EndBracket();
    EXPECT_EQ(CollectionOf(*made).GetCaseCount(), 5);
}
