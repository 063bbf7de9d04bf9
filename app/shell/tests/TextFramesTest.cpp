// Text and control-text components with their frames on a page: views, the model kept current, and
// documents that bring both back.
#include "ShellTestSupport.h"

#include "app/shell/container/cdc_CStreamableFrames.h"
#include "app/shell/documents/zo_CDocumentContent.h"
#include "app/shell/documents/zo_DocumentFile.h"
#include "framework/core/zan_CMemorySink.h"
#include "framework/core/zan_CUndoHistory.h"
#include "framework/ui/text/zan_CControlText.h"
#include "framework/ui/text/zan_CControlTextComponent.h"
#include "framework/ui/text/zan_CControlTextContent.h"
#include "framework/ui/text/zan_CControlTextFrame.h"
#include "framework/ui/text/zan_CControlTextHandler.h"
#include "framework/ui/text/zan_CControlTextView.h"
#include "framework/ui/zan_CMenuEvent.h"
#include "framework/ui/zan_CMouseEvent.h"
#include "framework/ui/text/zan_CRichEditView.h"
#include "framework/ui/text/zan_CTextComponent.h"
#include "framework/ui/text/zan_CTextContent.h"
#include "framework/ui/text/zan_CTextFrame.h"
#include "framework/ui/text/zan_MMakesControlText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>

using namespace shelltest;

namespace {

// Puts text and control-text components on a test page and checks that the model, the view and the
// saved document stay in step. A source component gets a CMakerFrame, whose numbered text tells
// how often it was asked; a control text linked to that source replaces its text when the source
// broadcasts a change. The TextFrames fixture has one document and page to work in and a second
// pair that Open fills from the bytes Save made. The container interface is process-wide, so Open
// switches it to the second pair and later lookups go there.
constexpr std::uint32_t kComponentChanged = zan_FourCC("CTCC");

/// A source frame that states its component's name and how often it was asked.
class CMakerFrame : public CTestFrame, public zan_MMakesControlText {
    ZAN_ARCHIVABLE_CLASS(CMakerFrame, CTestFrame, zan_FourCC("mkrF"))
    using CTestFrame::CTestFrame;
    static std::unique_ptr<zan_CComponentFrame> Create(zan_HWND iWindow) {
        return std::make_unique<CMakerFrame>(iWindow);
    }
    // The cast is unchecked, so a maker frame must belong to a CTestComponent. The count goes up
    // before it is used: the first text for a source named mean is "mean #1", the next "mean #2".
    void FillControlText(zan_CControlText& ioText) override {
        auto* component = static_cast<CTestComponent*>(GetContainerEntry());
        ioText.AppendStaticText(
            zan_CString(component->mName.ToStdString() + " #" + std::to_string(++mAsked)));
    }
    int mAsked = 0;
    // The level is empty, so mAsked is not saved: a frame read back from a document counts from 1
    // again.
    void WriteLevel(zan_CWriteStream&) const {}
    void ReadLevel(zan_CReadStream&) {}
};

/// Counts the notifications it gets, and those of them that are deaths.
class DyingCounter : public zan_MReceiver {
public:
    void ReceiveNotification(zan_CNotification& ioNotification) override {
        ++mHeard;
        // Adds 1 only for the death code; mHeard counts whatever codes the listener was registered
        // for.
        mDied += ioNotification.GetCode() == zan_kNotifierDyingCode ? 1 : 0;
    }
    int mHeard = 0;
    int mDied = 0;
};

std::string Shown(const zan_CEditView& iView) {
    zan_CString text;
    iView.GetText(text);
    return text.ToStdString();
}

/// A document with an undo history.
class CHistoryContainer : public CTestContainer {
public:
    using CTestContainer::CTestContainer;
    // The base class returns null here; with a history, undoable commands have somewhere to go and
    // the tests can undo them.
    zan_CUndoHistory* GetUndoHistory() override { return &mHistory; }
    zan_CUndoHistory mHistory;
};

class TextFrames : public testing::Test {
protected:
    void SetUp() override {
        RegisterTestKinds();
        // The maker frame is a kind of this file alone, so it is registered on top of the shared
        // test kinds; Open needs that to make one from a document.
        cdc_CFrameArchiver::Get().Register(CMakerFrame::kClassID, &CMakerFrame::Create);
        Install(mDocument, mPage);
    }
    // The interface points to this fixture's document and page, so it is taken out before they are
    // destroyed.
    void TearDown() override { cdc_SetContainerInterface(nullptr); }
    // Both pages use the same window handle, so what the handle leads to depends on which
    // interface was installed last.
    void Install(cdc_CComponentContainer& ioDocument, cdc_CFrameContainer& ioPage) {
        auto face = std::make_unique<CTestInterface>();
        face->mDocument = &ioDocument;
        face->mPage = &ioPage;
        face->mWindow = mWindow;
        cdc_SetContainerInterface(std::move(face));
    }
    // The cast relies on Kind::Create making a Kind. The document takes ownership, and the
    // reference stays good while the document keeps the component.
    template <typename Kind> Kind& New(cdc_CComponentContainer& ioDocument) {
        std::unique_ptr<zan_CComponent> made = Kind::Create(
            zan_CStorageSpec(zan_CStorageSpec::kDocument, zan_CStorageSpec::kDocumentFormat, &ioDocument));
        auto& kind = static_cast<Kind&>(*made);
        ioDocument.AddComponent(std::move(made));
        return kind;
    }
    // A frame of another kind than Frame makes the reference cast throw std::bad_cast, which fails
    // the test. The page owns the frame afterwards.
    template <typename Frame = zan_CComponentFrame>
    Frame& Show(zan_CComponent& ioComponent, const zan_SRect& iRect) {
        std::unique_ptr<zan_CComponentFrame> frame(ioComponent.CreateFrame(mWindow, iRect));
        auto& shown = dynamic_cast<Frame&>(*frame);
        mPage.AddFrame(std::move(frame));
        return shown;
    }
    // The frame is constructed directly, because CTestComponent::CreateFrame would make a plain
    // CTestFrame, which cannot fill a control text.
    CTestComponent& NewSource(const char* iName, const zan_SRect& iRect = zan_SRect(0, 0, 100, 50)) {
        auto component = std::make_unique<CTestComponent>(&mDocument);
        component->mName = zan_CString(iName);
        CTestComponent& source = *component;
        mDocument.AddComponent(std::move(component));
        mPage.AddFrame(std::make_unique<CMakerFrame>(source, mWindow, iRect));
        return source;
    }
    // Each call writes the present state to a new sink, so two results can be compared byte for
    // byte.
    std::vector<std::uint8_t> Save() {
        zan_CDequeSink sink;
        cdc_CStreamableFrames frames(mPage);
        zo_WriteDocumentFile(sink, mContent, mDocument, frames);
        return TakeBytes(sink);
    }
    void Open(const std::vector<std::uint8_t>& iBytes) {
        // The switch comes before the read, so that lookups made while reading already find the
        // second document and page.
        Install(mBackDocument, mBackPage);
        cdc_CStreamableFrames frames(mBackPage);
        zan_CMemorySink sink(iBytes.data(), static_cast<std::int32_t>(iBytes.size()));
        zo_ReadDocumentFile(sink, mContent, mBackDocument, frames);
    }
    // Keeps the page's order and skips frames of other kinds; the pointers remain the page's.
    template <typename Frame> std::vector<Frame*> BackFrames() {
        std::vector<Frame*> found;
        for (const auto& frame : mBackPage.GetFrames())
            if (auto* kind = dynamic_cast<Frame*>(frame.get()))
                found.push_back(kind);
        return found;
    }

    // Declared before the pages because their initializers use it.
    zan_HWND mWindow = TestWindow();
    zo_CDocumentContent mContent;
    CHistoryContainer mDocument;
    CTestPage mPage{mWindow, zan_SRect(0, 0, 1000, 800)};
    // Key 8 differs from the default 7 of mDocument, so a lookup by key cannot take one document
    // for the other.
    CTestContainer mBackDocument{8};
    CTestPage mBackPage{mWindow, zan_SRect(0, 0, 1000, 800)};
};

} // namespace

TEST_F(TextFrames, ATextFrameEditsItsContentAndTheTextSurvivesSaveAndOpen) {
    auto& component = New<zan_CTextComponent>(mDocument);
    component.GetTextContent()->SetText(zan_CString("Notes"));
    auto& frame = Show<zan_CTextFrame>(component, zan_SRect(10, 20, 210, 120));
    zan_CView* scroller = frame.FindViewInTree(zan_CTextFrame::kScrollerId);
    ASSERT_NE(scroller, nullptr);
    zan_SRect inWindow;
    scroller->GetFrameInWindow(inWindow);
    EXPECT_EQ(inWindow, zan_SRect(11, 21, 209, 119)) << "inset by 1 from the frame";
    zan_CRichEditView* edit = frame.GetEditView();
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(frame.FindViewInTree(zan_CTextFrame::kEditViewId), edit);
    EXPECT_EQ(Shown(*edit), "Notes");

    // The content holds the control's text while the edit is still going on, accented letters as typed.
    const std::string typed = "Caf\xC3\xA9 cr\xC3\xA8me\r\nna\xC3\xAFve";
    edit->TargetGained(false);
    edit->SetText(zan_CString(typed));
    // Checked before CommitEditing: the text must reach the content without waiting for the end of
    // the edit.
    EXPECT_EQ(component.GetTextContent()->GetText().ToStdString(), typed);
    const auto savedWhileTyping = Save();
    edit->CommitEditing();
    EXPECT_EQ(component.GetTextContent()->GetText().ToStdString(), typed);
    // Equal bytes show that the commit had nothing left to bring into the document, so a save in
    // the middle of typing loses nothing.
    EXPECT_EQ(Save(), savedWhileTyping);

    // Command 34306 is the frame's, no other; the frame never collapses and is at least 50 by 25.
    auto command = [&](std::uint16_t iId) {
        zan_win_SMessage message;
        message.message = zan_win_UMessages::kCommand;
        // The command number travels in wParam, and the result tells whether the frame handled it.
        // The next number up must be refused.
        message.wParam = iId;
        zan_CMenuEvent event(zan_kEventMenuCommand, message, nullptr);
        return frame.DoMenuCommand(event);
    };
    EXPECT_TRUE(command(zan_CTextFrame::kCmdBeginTyping));
    EXPECT_FALSE(command(zan_CTextFrame::kCmdBeginTyping + 1));
    zan_SRect limits;
    frame.GetSizeLimits(limits);
    // In this rectangle the top left corner holds the smallest width and height, and the right
    // side the largest width, here without a bound.
    EXPECT_EQ(limits.TopLeft(), zan_SPoint(50, 25));
    EXPECT_EQ(limits.right, std::numeric_limits<double>::max());
    frame.Collapse();
    EXPECT_FALSE(frame.IsCollapsed());

    // From here on the second document is the installed one; the checks read what came out of the
    // file, not the objects edited above.
    Open(Save());
    ASSERT_EQ(mBackDocument.GetComponentCount(), 1);
    auto* back = dynamic_cast<zan_CTextComponent*>(mBackDocument.FirstComponent());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GetTextContent()->GetText().ToStdString(), "Caf\xC3\xA9 cr\xC3\xA8me\r\nna\xC3\xAFve");
    const auto frames = BackFrames<zan_CTextFrame>();
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0]->GetFrameRect(), zan_SRect(10, 20, 210, 120));
    ASSERT_NE(frames[0]->GetEditView(), nullptr);
    EXPECT_EQ(Shown(*frames[0]->GetEditView()), "Caf\xC3\xA9 cr\xC3\xA8me\r\nna\xC3\xAFve");
}

TEST_F(TextFrames, AControlTextFollowsItsSourceAndItsFrameShowsEachNewText) {
    // The source is made first, so its frame is number 0 on the page; the removal at the end of
    // the test counts on that.
    CTestComponent& source = NewSource("mean");
    auto& text = New<zan_CControlTextComponent>(mDocument);
    text.SetSourceReference(source.GetReference());
    auto& frame = Show<zan_CControlTextFrame>(text, zan_SRect(0, 0, 200, 100));
    zan_CControlTextView* view = frame.GetControlTextView();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->IsReadOnly());
    zan_SRect bounds;
    view->GetFrameInWindow(bounds);
    // The view lies 5 inside the frame on each side: a frame of 200 by 100 leaves 5 to 195 across
    // and 5 to 95 down.
    EXPECT_EQ(bounds, zan_SRect(5, 5, 195, 95));
    frame.SetFrameSize(zan_SPoint(300, 150));
    view->GetFrameInWindow(bounds);
    EXPECT_EQ(bounds, zan_SRect(5, 5, 295, 145)) << "the view follows the frame";
    EXPECT_EQ(Shown(*view), "mean #1") << "a frame made for an empty text asks the source for one";

    // Each change of the source replaces the text: the old one is deleted, the view shows the new one.
    source.BroadcastCode(kComponentChanged);
    zan_CControlText* first = text.GetControlText();
    EXPECT_EQ(view->GetControlText(), first);
    EXPECT_EQ(Shown(*view), "mean #2");
    DyingCounter counter;
    // The listener must be in place before the next broadcast, which deletes this text. After
    // that, first points to a dead object and only the counter may be looked at.
    counter.ListenTo(first, zan_kNotifierDyingCode);
    source.BroadcastCode(kComponentChanged);
    EXPECT_EQ(counter.mDied, 1);
    EXPECT_EQ(Shown(*view), "mean #3");
    // The cast turns the component into the same base type that GetOwner returns, so the
    // comparison is between the same part of the object.
    EXPECT_EQ(text.GetControlText()->GetOwner(), static_cast<zan_MCommandOwner*>(&text));

    // Found by its source: the first in the document's order; a source without one finds none.
    auto& second = New<zan_CControlTextComponent>(mDocument);
    // Two control texts now share a source, so the lookup has a real choice and must give the
    // earlier one.
    second.SetSourceReference(source.GetReference());
    CTestComponent& lonely = NewSource("spread");
    EXPECT_EQ(zan_CControlTextComponent::FindControlTextComponent(source.GetReference()), &text);
    EXPECT_EQ(zan_CControlTextComponent::FindControlTextComponent(lonely.GetReference()), nullptr);

    // A source that no longer has a frame leaves the text as it is.
    mPage.RemoveFrame(*mPage.GetFrames()[0]);
    source.BroadcastCode(kComponentChanged);
    EXPECT_EQ(Shown(*view), "mean #3");
}

TEST_F(TextFrames, ADocumentBringsControlTextsBackWithTheirSourcesAndFrames) {
    CTestComponent& source = NewSource("median");
    auto& text = New<zan_CControlTextComponent>(mDocument);
    text.SetSourceReference(source.GetReference());
    Show<zan_CControlTextFrame>(text, zan_SRect(40, 80, 240, 150));
    // Raises the shown text to "median #2" before the save. The text read back says "median #1",
    // which shows that it was made by the new source frame and not taken from the file.
    source.BroadcastCode(kComponentChanged);

    Open(Save());
    zan_CControlTextComponent* back = nullptr;
    CTestComponent* backSource = nullptr;
    for (zan_CComponent* c = mBackDocument.FirstComponent(); c != nullptr;
         c = mBackDocument.NextComponent(*c)) {
        // Keeps the first component of each kind and ignores later ones; the order of the two in
        // the file does not matter.
        back = back != nullptr ? back : dynamic_cast<zan_CControlTextComponent*>(c);
        backSource = backSource != nullptr ? backSource : dynamic_cast<CTestComponent*>(c);
    }
    ASSERT_NE(back, nullptr);
    ASSERT_NE(backSource, nullptr);
    zan_CComponentReference reference;
    back->GetSourceReference(reference);
    // The reference must name the component in the second document; one still naming the first
    // document's source would differ.
    EXPECT_EQ(reference, backSource->GetReference()) << "linked to the source in the document read";
    EXPECT_EQ(zan_CControlTextComponent::FindControlTextComponent(backSource->GetReference()), back);

    const auto frames = BackFrames<zan_CControlTextFrame>();
    ASSERT_EQ(frames.size(), 1u) << "the frame is stored: the text is not an invisible orphan";
    EXPECT_EQ(frames[0]->GetFrameRect(), zan_SRect(40, 80, 240, 150));
    EXPECT_EQ(Shown(*frames[0]->GetControlTextView()), "median #1") << "made anew by the source read back";
    backSource->BroadcastCode(kComponentChanged);
    EXPECT_EQ(Shown(*frames[0]->GetControlTextView()), "median #2");
}

TEST_F(TextFrames, AControlTextRecordWithoutItsSourceLevelReadsWithAnEmptySource) {
    CTestComponent& source = NewSource("n");
    auto& text = New<zan_CControlTextComponent>(mDocument);
    text.SetSourceReference(source.GetReference());
    const zan_CStorageSpec spec(zan_CStorageSpec::kDocument, zan_CStorageSpec::kDocumentFormat, &mDocument);
    zan_CDequeSink sink;
    zan_CWriteStream out(sink, true);
    text.WriteTo(out, spec);
    std::vector<std::uint8_t> bytes = TakeBytes(sink);
    const std::vector<std::uint8_t> level = {'c', 't', 'x', 't', 0x00, 0x04}; // the source's key, 4 bytes
    // Makes sure that a record written now does contain the source level; otherwise reading one
    // without it would prove nothing.
    ASSERT_NE(std::search(bytes.begin(), bytes.end(), level.begin(), level.end()), bytes.end());

    // The record as earlier versions wrote it: the component level only, no content data.
    const std::vector<std::uint8_t> older = {0x00, 0x00, 0x00, 0x01, 'Z',  'C',
                                             'm',  'p',  0x00, 0x01, 0x00, 0x00};
    zan_CMemorySink in(older.data(), static_cast<std::int32_t>(older.size()));
    zan_CReadStream stream(in, true);
    auto read = zan_CControlTextComponent::Create(spec);
    read->ReadFrom(stream, spec);
    // Restoring follows the read, as a separate step with the same spec, and must also manage with
    // no source to link to.
    read->PostRestore(spec);
    zan_CComponentReference reference;
    static_cast<zan_CControlTextComponent&>(*read).GetSourceReference(reference);
    EXPECT_TRUE(reference.IsEmpty());
}

namespace {

/// Shows the text of a maker frame, 70 high, and deletes it through the container interface.
class CTestTextHandler : public zan_CControlTextHandler {
public:
    explicit CTestTextHandler(CMakerFrame& iSource) : mSource(iSource) {}
    int mMade = 0;

protected:
    // The handler's base class decides when this runs. The source's frame fills the text, and
    // MakeTextComponent then takes it over and puts it in a component; mMade counts the texts,
    // which tells a new one from an old one shown again.
    void CreateTextComponent() override {
        ++mMade;
        auto text = std::make_unique<zan_CControlText>();
        mSource.FillControlText(*text);
        MakeTextComponent(mSource, mSource.GetContainerEntry(), std::move(text));
    }
    [[nodiscard]] double GetTextComponentHeight() const override { return 70.0; }
    // Deletes by way of the frame, so the handler must have a text frame when this is called.
    void DeleteTextComponent() override {
        cdc_GetContainerInterface()->DeleteComponentOfFrame(GetTextFrame());
    }

private:
    CMakerFrame& mSource;
};

// Builds the mouse press by hand, with the modifier keys in wParam and the click count given to
// the event. The result tells whether the handler took it.
bool DoubleClick(zan_CControlTextHandler& ioHandler, std::uint16_t iClicks = 2, std::uintptr_t iKeys = 0) {
    zan_win_SMessage message;
    message.message = zan_win_UMessages::kLButtonDown;
    message.wParam = iKeys;
    zan_CMouseEvent event(zan_kEventMouseDown, message, nullptr, iClicks);
    return ioHandler.DoMouseDown(event);
}

} // namespace

TEST_F(TextFrames, ADoubleClickOpensTheSourcesTextBelowItOnceAndBringsItBack) {
    CTestComponent& source = NewSource("slope", zan_SRect(100, 50, 300, 120));
    // The source's frame is the only one on the page so far, and NewSource made it a CMakerFrame,
    // so the index and the cast hold.
    auto& sourceFrame = static_cast<CMakerFrame&>(*mPage.GetFrames()[0]);
    CTestTextHandler handler(sourceFrame);
    const auto texts = [&] { return mDocument.CountOfClass(zan_CControlTextComponent::kClassID); };
    EXPECT_FALSE(DoubleClick(handler, 1)) << "a single click goes on along the chain";
    EXPECT_FALSE(DoubleClick(handler, 2, zan_kModControl)) << "so does a double click with Control";
    EXPECT_FALSE(handler.HasTextComponent());

    ASSERT_TRUE(DoubleClick(handler));
    ASSERT_TRUE(handler.HasTextComponent());
    zan_CComponentFrame* frame = handler.GetTextFrame();
    // The source ends at 120, so the text starts at 120 + 24 = 144 and ends at 144 + 70 = 214;
    // left and right are those of the source, 100 and 300.
    EXPECT_EQ(frame->GetFrameRect(), zan_SRect(100, 144, 300, 214)) << "24 below the source, 70 high";
    EXPECT_EQ(mPage.GetCurrentFrame(), frame);
    auto* text = dynamic_cast<zan_CControlTextComponent*>(frame->GetContainerEntry());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(zan_CControlTextComponent::FindControlTextComponent(source.GetReference()), text);
    EXPECT_EQ(Shown(*static_cast<zan_CControlTextFrame*>(frame)->GetControlTextView()), "slope #1");
    // The text treats the source's value change as a change of its own.
    DyingCounter changes;
    // Listens to the text, not the source, and only for the text's own change code, so the one
    // notification proves that the text passed the source's change on.
    changes.ListenTo(text->GetControlText(), zan_kControlTextChanged);
    source.BroadcastCode(zan_kNuggetValueChanged);
    EXPECT_EQ(changes.mHeard, 1);

    // A second double click brings the same text back instead of making another.
    cdc_GetContainerInterface()->ShowFrame(frame, false);
    ASSERT_FALSE(frame->IsShown());
    EXPECT_TRUE(DoubleClick(handler));
    EXPECT_EQ(handler.mMade, 1);
    EXPECT_TRUE(frame->IsShown());
    EXPECT_EQ(texts(), 1);

    // It was made by an undoable command: undone, the text and its frame go and the handler forgets it.
    zan_CString undo;
    zan_CString redo;
    mDocument.mHistory.GetMenuTexts(undo, redo);
    EXPECT_EQ(undo.ToStdString(), "&Undo New Control Text");
    mDocument.mHistory.Undo();
    EXPECT_EQ(texts(), 0);
    EXPECT_FALSE(handler.HasTextComponent());
    // Redo brings the component back to the document but does not make it the handler's text
    // again, which is why the double click below makes another.
    mDocument.mHistory.Redo();
    EXPECT_EQ(texts(), 1);

    // The next double click makes a text of its own; toggling deletes it and makes one again.
    EXPECT_TRUE(DoubleClick(handler));
    EXPECT_EQ(handler.mMade, 2);
    EXPECT_EQ(texts(), 2);
    // Deletes only the handler's own text, the second one; the one brought back by redo stays, so
    // the count goes from 2 to 1.
    handler.ToggleTextComponent();
    EXPECT_FALSE(handler.HasTextComponent());
    EXPECT_EQ(texts(), 1);
    handler.ToggleTextComponent();
    // Toggling without a text makes a fresh one, so the count of made texts goes up instead of the
    // deleted text coming back.
    EXPECT_EQ(handler.mMade, 3);
    EXPECT_TRUE(handler.HasTextComponent());
}

#include "framework/graphics/zan_CPaintCanvas.h"
#include "framework/graphics/zan_SSystemColors.h"
#include "platform/zan_win_CDeviceContext.h"
#include "platform/zan_win_CImageSurface.h"

TEST_F(TextFrames, AnEmptyInactiveTextFrameShowsAGreyOutline) {
    auto& component = New<zan_CTextComponent>(mDocument);
    auto& frame = Show<zan_CTextFrame>(component, zan_SRect(0, 0, 100, 60));
    // Draws the frame on a surface a little larger than itself and reads a pixel halfway down its
    // left edge, where the outline would lie. The inner scope ends the canvas and the device
    // before the pixel is read.
    const auto edgePixel = [&] {
        zan_win_CImageSurface surface(120, 80);
        {
            zan_win_CDeviceContext device(surface);
            zan_CPaintCanvas canvas(device);
            frame.Draw(canvas);
        }
        return surface.GetPixel(0, 30);
    };
    constexpr std::uint32_t kGrey = 0x00A4A0A0;
    const std::uint32_t window = zan_GetSystemColors().GetWindowColor().GetValue();
    struct Case {
        const char* text;
        std::uint32_t edge;
    };
    // Blanks, tabs, line breaks and even a lone accented letter still count as empty for the
    // outline, while a plain letter after blanks does not. The last case expects the window color.
    for (const Case& c : {Case{"", kGrey}, Case{" \t\r\n\xC3\xA9", kGrey}, Case{"  x", window}}) {
        frame.GetEditView()->SetText(zan_CString(c.text));
        EXPECT_EQ(edgePixel(), c.edge) << '"' << c.text << '"';
    }
    // Emptied again before activating, so that only the activation can account for the missing
    // outline.
    frame.GetEditView()->SetText(zan_CString());
    frame.Activate();
    EXPECT_EQ(edgePixel(), window) << "an active frame shows none";
}

namespace {

/// A text frame that keeps the rectangles it invalidates of its own.
class CInvalidationTextFrame : public zan_CTextFrame {
public:
    using zan_CTextFrame::zan_CTextFrame;
    void InvalidateRect(const zan_SRect& iRect) override {
        // Records the rectangle and then passes it on, so the page still gets its normal
        // invalidation.
        mInvalidated.push_back(iRect);
        zan_CTextFrame::InvalidateRect(iRect);
    }
    std::vector<zan_SRect> mInvalidated;
};

} // namespace

TEST_F(TextFrames, UndoAndRedoOfAnInactiveFramesTextRedrawItsOutline) {
    auto& component = New<zan_CTextComponent>(mDocument);
    auto made = std::make_unique<CInvalidationTextFrame>(component, mWindow, zan_SRect(0, 0, 100, 60));
    // The frame is constructed directly, not by CreateFrame, so its content is built here as a
    // step of its own before the edit view is asked for.
    made->RebuildContent();
    CInvalidationTextFrame& frame = *made;
    mPage.AddFrame(std::move(made));
    zan_CRichEditView* edit = frame.GetEditView();
    ASSERT_NE(edit, nullptr);
    // The frame lies at the origin, so its whole area has the same numbers in its own coordinates
    // as on the page.
    const zan_SRect whole(0, 0, 100, 60);
    const auto redrawnWhole = [&] {
        return std::find(frame.mInvalidated.begin(), frame.mInvalidated.end(), whole) !=
               frame.mInvalidated.end();
    };

    // The clear empties the active frame; the frame is left, and undo and redo fill and empty it again.
    frame.Activate();
    edit->SetText(zan_CString("abc"));
    edit->SetSelection(0, 3);
    // The clear goes through the edit command so that the history gets a step; undoing it gives
    // back "abc", and redoing it empties the text again.
    ASSERT_TRUE(edit->DoEditCommand(zan_kCmdClear));
    ASSERT_EQ(Shown(*edit), "");
    // Undo and redo must meet an inactive frame, because an active one shows no outline whatever
    // its text.
    frame.Deactivate();
    // Undo has to come first, since redo needs an undone step.
    for (const bool undo : {true, false}) {
        SCOPED_TRACE(undo ? "undo" : "redo");
        // Forgets the earlier rectangles, so that each step must cause a full redraw of its own.
        frame.mInvalidated.clear();
        undo ? mDocument.mHistory.Undo() : mDocument.mHistory.Redo();
        EXPECT_EQ(Shown(*edit), undo ? "abc" : "");
        // The content is checked beside the view, since undo and redo must bring both to the same
        // text.
        EXPECT_EQ(component.GetTextContent()->GetText().ToStdString(), undo ? "abc" : "");
        EXPECT_TRUE(redrawnWhole());
    }
}
