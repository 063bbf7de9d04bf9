// The attribute panel of tests and estimates over a small slot model: geometry, texts, clicks and drops.
#include "SummaryTestSupport.h"

#include "app/summary_tables/zo_CAttributePanel.h"

#include "app/shell/zo_CAttributeFormat.h"

#include "framework/core/zan_CCommand.h"
#include "framework/core/zan_CComponentReference.h"
#include "framework/graphics/zan_SDefaultTextStyles.h"
#include "framework/core/zan_CInterchangeDataSink.h"
#include "framework/core/zan_CStorageSpec.h"
#include "framework/ui/zan_CMouseEvent.h"
#include "platform/zan_win_UMessages.h"

using namespace summary_test;

namespace {

/** Slots with labels "First attribute", "Second attribute"; drops are recorded, not carried out. */
class CSlotModel : public zo_MAttributePanelModel {
public:
    // Each slot starts with a default attribute reference, whose empty name is what later reads as
    // "<unassigned>".
    explicit CSlotModel(int32_t iSlots) : mAttributes(static_cast<size_t>(iSlots)) {}
    int32_t GetSlotCount() const override { return static_cast<int32_t>(mAttributes.size()); }
    // An index outside the slots leaves oReference as the caller passed it, so the caller must
    // start from an empty reference to recognise "no attribute".
    void GetSlotAttribute(int32_t iSlot, zo_CAttributeReference& oReference) const override {
        if (iSlot >= 0 && iSlot < GetSlotCount())
            oReference = mAttributes[static_cast<size_t>(iSlot)];
    }
    // Unlike GetSlotAttribute this indexes without a range check, so iSlot has to be from 0 to
    // GetSlotCount() - 1.
    void GetSlotAttributeName(int32_t iSlot, zan_CString& oName) const override {
        const zan_CString& name = mAttributes[static_cast<size_t>(iSlot)].Name();
        oName = name.IsEmpty() ? zan_CString("<unassigned>") : name;
    }
    // Any index other than 0 gets the second label, which is enough for the models of one or two
    // slots used here.
    void GetSlotLabel(int32_t iSlot, zan_CString& oLabel) const override {
        oLabel = zan_CString(iSlot == 0 ? "First attribute" : "Second attribute");
    }
    void GetSlotKindText(int32_t, zan_CString& oText) const override { oText = zan_CString("categorical"); }
    int32_t GetHighlightedSlot() const override { return mHighlighted; }
    void SetHighlightedSlot(int32_t iSlot) override { mHighlighted = iSlot; }
    bool TestHighlightedAttribute() const override { return mHighlighted >= 0; }
    // Returning null leaves the panel with no command to post, so the slots stay as they were and
    // the recorded text is the sole trace of the request. The attribute "eyes" dropped on slot 1
    // is recorded as "eyes@1".
    std::unique_ptr<zan_CCommand> MakeAttributeCommand(zan_MCommandOwner*, const zan_CComponentReference&,
                                                       const zo_CAttributeReference& iAttribute,
                                                       int32_t iSlot) override {
        mDrops.push_back(iAttribute.Name().ToStdString() + "@" + std::to_string(iSlot));
        return nullptr;
    }

    std::vector<zo_CAttributeReference> mAttributes;
    // -1 stands for no highlighted slot; TestHighlightedAttribute relies on real slots being 0 or
    // more.
    int32_t mHighlighted = -1;
    std::vector<std::string> mDrops;
};

// Builds the bytes of a dragged attribute list. The entries share one made-up component reference,
// since the drops here are told apart by attribute name alone. An empty iNames gives a well-formed
// list without entries.
Bytes AttributeList(const std::vector<const char*>& iNames) {
    zo_CAttributeFormat format;
    for (const char* name : iNames)
        format.AddEntry(zan_CComponentReference(1, 2), zo_CAttributeReference(zan_CString(name)));
    return CaptureBytes([&](zan_CWriteStream& s) { format.WriteTo(s); });
}

} // namespace

TEST(AttributePanel, LinesMarginsAndTheBottomEdge) {
    EnsureRegistered();
    CSlotModel none(0);
    zo_CAttributePanel empty(nullptr, zan_SRect(0, 0, 200, 60), zan_FourCC("STap"), &none);
    // The height is (h + 4) per line plus 4, so with no lines just the 4 remain, and a point
    // inside them hits no line.
    EXPECT_EQ(empty.GetPreferredHeight(), 4.0);
    EXPECT_EQ(empty.LineIndexAtLocal(zan_SPoint(10, 2)), -1);

    CSlotModel model(2);
    zo_CAttributePanel panel(nullptr, zan_SRect(0, 0, 200, 80), zan_FourCC("STap"), &model);
    const double h = panel.GetLineHeight();
    ASSERT_GT(h, 0.0);
    EXPECT_EQ(panel.GetPreferredHeight(), (h + 4.0) * 2 + 4.0);
    EXPECT_EQ(panel.GetLineRect(1), zan_SRect(0, h + 8.0, 200, 2 * h + 12.0));
    // An index outside the lines gives an empty rectangle instead of a position above the panel.
    EXPECT_EQ(panel.GetLineRect(-1), zan_SRect());
    struct SCase {
        double v;
        int32_t line;
    };
    const SCase cases[] = {
        {2.0, 0}, {4.0 + h, 0}, {4.0 + h + 4.0 + 1.0, 1}, {(h + 4.0) * 2 + 4.0, -1}, {-1.0, -1}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.v);
        EXPECT_EQ(panel.LineIndexAtLocal(zan_SPoint(10, c.v)), c.line);
    }
    zan_CString text;
    panel.GetLineText(1, text);
    EXPECT_EQ(text.ToStdString(), "Second attribute (categorical): <unassigned>");

    // A larger font: a larger pitch, and the hit test follows it.
    zan_STextStyle large = zan_GetDefaultTextStyles().GetPlainStyle();
    // The size has to exceed that of the plain style, or the two checks after it would compare
    // equal pitches.
    large.mSize = 28.0;
    panel.SetTextStyle(large);
    EXPECT_GT(panel.GetLineHeight(), h);
    EXPECT_EQ(panel.LineIndexAtLocal(zan_SPoint(10, 4.0 + h + 5.0)), 0);
}

TEST(AttributePanel, ClicksHighlightAndDropsFillOneSlot) {
    EnsureRegistered();
    CSlotModel model(2);
    zo_CAttributePanel panel(nullptr, zan_SRect(0, 0, 200, 80), zan_FourCC("STap"), &model);
    zan_win_SMessage message{};
    zan_CMouseEvent click(0, message, nullptr, 1);
    click.SetLocalPoint(zan_SPoint(10, panel.GetLineRect(1).top + 1.0));
    EXPECT_TRUE(panel.DoMouseDown(click));
    EXPECT_EQ(model.mHighlighted, 1);
    // 79 lies inside the panel but below the last line as long as 2h + 12 is at most 79. Such a
    // click is still handled, and it clears the highlight.
    click.SetLocalPoint(zan_SPoint(10, 79.0));
    EXPECT_TRUE(panel.DoMouseDown(click));
    EXPECT_EQ(model.mHighlighted, -1);

    std::vector<uint32_t> formats;
    panel.GetAcceptedFormats(formats);
    EXPECT_EQ(formats, std::vector<uint32_t>{zan_FourCC("DCar")});

    // No feedback yet: nothing is made. Over line 1, three attributes put only the first there.
    const zan_CStorageSpec spec(zan_CStorageSpec::kInterchange, zan_FourCC("DCar"));
    const Bytes three = AttributeList({"eyes", "hair", "age"});
    (void)ReadBytes(three, [&](zan_CReadStream& s) { EXPECT_EQ(panel.CreateDropCommand(s, spec), nullptr); });
    EXPECT_TRUE(model.mDrops.empty());
    const zan_SPoint over(10, panel.GetLineRect(1).top + 1.0);
    EXPECT_TRUE(panel.FeedbackChanged(over));
    panel.DrawFeedback(over);
    EXPECT_FALSE(panel.FeedbackChanged(over));
    EXPECT_EQ(panel.GetDropLine(), 1);
    (void)ReadBytes(three, [&](zan_CReadStream& s) { (void)panel.CreateDropCommand(s, spec); });
    // The name comes from the first of the three entries and the index from the drop line. "hair"
    // and "age" must not spill over into other slots.
    EXPECT_EQ(model.mDrops, std::vector<std::string>{"eyes@1"});
    (void)ReadBytes(AttributeList({}), [&](zan_CReadStream& s) { (void)panel.CreateDropCommand(s, spec); });
    // The empty list is read without an error but asks the model for nothing, so the count stays
    // at the one earlier drop.
    EXPECT_EQ(model.mDrops.size(), 1u);

    // A damaged list is a format error, never a command.
    Bytes damaged = three;
    damaged[3] = 0x7F;
    EXPECT_THROW(ReadBytes(damaged, [&](zan_CReadStream& s) { (void)panel.CreateDropCommand(s, spec); }),
                 zan_XFormatError);
    EXPECT_EQ(model.mDrops.size(), 1u);
}

TEST(AttributePanel, DamagedDropsAreRefusedOrMakeOneRequest) {
    EnsureRegistered();
    CSlotModel model(1);
    zo_CAttributePanel panel(nullptr, zan_SRect(0, 0, 200, 80), zan_FourCC("STap"), &model);
    panel.DrawFeedback(zan_SPoint(10, 5));
    const zan_CStorageSpec spec(zan_CStorageSpec::kInterchange, zan_FourCC("DCar"));
    zo_CAttributeFormat format;
    for (const char* name : {"eyes", "hair"})
        format.AddEntry(zan_CComponentReference(1, 2), zo_CAttributeReference(zan_CString(name)));
    // Dropped data arrives through the interchange sink, which refuses reads past its bytes.
    const auto [ok, refused] =
        FuzzBytes([&](zan_CWriteStream& s) { format.WriteTo(s); },
                  [&](const Bytes& iBytes, bool iSwap) {
                      zan_CInterchangeDataSink sink(iBytes.data(), static_cast<int32_t>(iBytes.size()));
                      zan_CReadStream stream(sink, iSwap);
                      (void)panel.CreateDropCommand(stream, spec);
                  },
                  77);
    // Both outcomes have to occur, otherwise the damaged inputs exercised just one of the two
    // paths.
    EXPECT_GT(ok, 0);
    EXPECT_GT(refused, 0);
    // An accepted input makes at most one request, and possibly none, as an empty list does; a
    // refused one must add nothing.
    EXPECT_LE(model.mDrops.size(), static_cast<size_t>(ok));
}

TEST(AttributePanel, OnlyAFilledSlotIsDraggedAndEveryDropSounds) {
    CQuietPlatform platform;
    std::vector<uint16_t> sounds;
    // The lambda holds sounds by reference, so it must not be called once this test has returned.
    zo_GetComponentDialogs().mPlaySound = [&](uint16_t iSound) { sounds.push_back(iSound); };
    CTestCollection data(2);
    CSlotModel model(2);
    // Slot 0 stays empty on purpose; the checks below contrast it with the filled slot 1.
    model.mAttributes[1] = data.AddTexts("eyes", {"blue", "brown"});
    zo_CAttributePanel panel(nullptr, zan_SRect(0, 0, 200, 80), zan_FourCC("STap"), &model);
    const zan_SPoint first(10, panel.GetLineRect(0).top + 1.0);
    const zan_SPoint second(10, panel.GetLineRect(1).top + 1.0);
    // The cursor is adjusted just where a drag could begin, so the result tells whether the slot
    // under the point has an attribute.
    EXPECT_FALSE(panel.AdjustCursor(first));
    EXPECT_TRUE(panel.AdjustCursor(second));
    // A click on the empty slot highlights it; a click on the filled one tries a drag, which does not
    // start without a held button.
    zan_win_SMessage message{};
    zan_CMouseEvent click(0, message, nullptr, 1);
    click.SetLocalPoint(first);
    EXPECT_TRUE(panel.DoMouseDown(click));
    EXPECT_EQ(model.mHighlighted, 0);
    click.SetLocalPoint(second);
    EXPECT_TRUE(panel.DoMouseDown(click));
    // The highlight moves from 0 to 1 although no drag begins, so it does not depend on the
    // outcome of the drag.
    EXPECT_EQ(model.mHighlighted, 1);
    std::vector<uint32_t> formats;
    panel.GetDragFormats(formats);
    // The comparison includes the order: the attribute list comes before the text form.
    EXPECT_EQ(formats, (std::vector<uint32_t>{zan_FourCC("DCar"), zan_FourCC("Ztxt")}));

    // With no entries and no feedback drawn, the drop has neither an attribute nor a target line.
    // The sound must be played even then, exactly once.
    const Bytes none = AttributeList({});
    zan_CInterchangeDataSink sink(none.data(), static_cast<int32_t>(none.size()));
    zan_CReadStream stream(sink, false);
    panel.ActivateDropHandler(stream, zan_CStorageSpec(zan_CStorageSpec::kInterchange, zan_FourCC("DCar")));
    EXPECT_EQ(sounds, std::vector<uint16_t>{257});
}
