// New-component and hide commands: keys kept across undo and redo, flags, texts, the Hide menu item.
#include "PageTestSupport.h"

#include "app/shell/container/zan_CHideObjectCommand.h"
#include "app/shell/container/zan_CHideObjectHandler.h"
#include "app/shell/container/zan_CNewComponentCommand.h"
#include "app/shell/container/zan_CNewControlTextComponentCmd.h"
#include "framework/core/zan_CComponentReference.h"
#include "framework/core/zan_CMemorySink.h"
#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CStorageSpec.h"
#include "framework/core/zan_CString.h"
#include "framework/ui/text/zan_CControlText.h"
#include "framework/ui/text/zan_CControlTextComponent.h"
#include "framework/ui/text/zan_CControlTextContent.h"
#include "framework/ui/zan_CMenuEvent.h"
#include "framework/ui/zan_CUnrecognizedComponent.h"

using namespace shelltest;

namespace {

/// A component whose kind name is "Text Object"; counts the live ones.
class CTextKind : public CTestComponent {
    ZAN_ARCHIVABLE_CLASS(CTextKind, CTestComponent, zan_FourCC("tstT"))
    explicit CTextKind(zan_MComponentOwner* iOwner) : CTestComponent(iOwner) { ++sAlive; }
    // Construction and destruction have to stay paired, because tests read the count to tell
    // whether an undone component still has an owner.
    ~CTextKind() override { --sAlive; }
    static std::unique_ptr<zan_CComponent> Create(const zan_CStorageSpec& iSpec) {
        return std::make_unique<CTextKind>(iSpec.GetOwner());
    }
    [[nodiscard]] std::int32_t GetKindNameIndex() const override { return 1; }
    void WriteLevel(zan_CWriteStream&) const {}
    void ReadLevel(zan_CReadStream&) {}
    // Static, so the count outlasts a single test. The checks compare it with plain 0 and 1, so
    // components left alive by an earlier test would make them fail.
    static inline int sAlive = 0;
};

// Fixture for tests that run commands through the document's undo history and then look at the
// page, the document and the live count.
class NewAndHide : public CPageFixture {
protected:
    void SetUp() override {
        CPageFixture::SetUp();
        // The command gets only a class code, so the kind has to be registered before a test posts
        // one; an unregistered code yields the placeholder instead.
        cdc_CComponentArchiver::Get().Register(CTextKind::kClassID, &CTextKind::Create);
    }
    // Posts a command that puts a frame 200 wide and 100 high at (50, 60). The reference is to a
    // command the caller doesn't own: it is good while the history keeps the command, so don't use
    // it after ForgetUndoableActions().
    zan_CNewComponentCommand& PostNew(std::uint32_t iCode, std::uint32_t iFlags = 0) {
        auto* command = new zan_CNewComponentCommand(&mDocument, mDocument, *mPage, iCode,
                                                     zan_SRect(50, 60, 250, 160), iFlags);
        EXPECT_TRUE(command->Post(true));
        return *command;
    }
    // GetMenuTexts() fills both texts at once; the redo text is dropped.
    [[nodiscard]] zan_CString UndoText() const {
        zan_CString undo;
        zan_CString redo;
        mDocument.mHistory->GetMenuTexts(undo, redo);
        return undo;
    }
};

} // namespace

TEST_F(NewAndHide, ANewComponentKeepsItsKeyAcrossUndoAndRedo) {
    zan_CNewComponentCommand& command = PostNew(CTextKind::kClassID);
    zan_CComponent* component = command.GetComponent();
    ASSERT_NE(component, nullptr);
    const std::uint32_t key = component->GetKey();
    EXPECT_NE(key, 0u);
    // Pairs the document's key with the component's, so it is resolved by lookup rather than by
    // pointer. It can therefore be kept through the undo, giving null while the component is out
    // of the document and the component again after the redo.
    const zan_CComponentReference reference(mDocument.GetDocumentKey(), key);
    EXPECT_EQ(cdc_ResolveComponentRef(reference), component);
    zan_CComponentFrame* frame = command.FindFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->GetFrameRect(), zan_SRect(50, 60, 250, 160));
    EXPECT_EQ(mPage->GetCurrentFrame(), frame);
    EXPECT_EQ(UndoText(), zan_CString("&Undo New Text Object"));

    mDocument.mHistory->Undo();
    EXPECT_EQ(mPage->GetFrameCount(), 0);
    EXPECT_EQ(mDocument.GetComponentCount(), 0);
    EXPECT_EQ(cdc_ResolveComponentRef(reference), nullptr);
    EXPECT_EQ(CTextKind::sAlive, 1); // the command holds it

    mDocument.mHistory->Redo();
    // The same object comes back rather than a fresh one, so pointers and references taken before
    // the undo hold again.
    EXPECT_EQ(command.GetComponent(), component);
    EXPECT_EQ(component->GetKey(), key);
    EXPECT_EQ(cdc_ResolveComponentRef(reference), component);
    ASSERT_EQ(mPage->GetFrameCount(), 1);
    // The frame is looked up anew, since the undo took the earlier one off the page.
    EXPECT_EQ(command.FindFrame()->GetComponentReference(), reference);
    // The redo used up no new key: the last key given is still the one from the first post.
    EXPECT_EQ(mDocument.GetLastKey(), key);

    // Callers find the page of a document window through the command's helpers.
    EXPECT_EQ(zan_CNewComponentCommand::GetDocumentViewOf(mWindow->GetHandle()), mWindow->GetHandle());
    EXPECT_EQ(zan_CNewComponentCommand::GetFrameContainerOf(mWindow->GetHandle()), mPage.get());
    EXPECT_EQ(command.GetWindowArgument(), mWindow->GetHandle());
}

TEST_F(NewAndHide, ARedoAfterScrollingPutsTheFrameBackAtItsPlaceOnThePage) {
    zan_CNewComponentCommand& command = PostNew(CTextKind::kClassID);
    ASSERT_EQ(command.FindFrame()->GetFrameRect(), zan_SRect(50, 60, 250, 160));
    mDocument.mHistory->Undo();
    // Scrolled 30 right and 100 down: a frame at page (50, 60) stands at (20, -40) in the window.
    mPage->ScrollBy(zan_SPoint(30, 100));
    // The offset is set by hand beside ScrollBy(), and the two have to agree for the redo to work
    // out the frame's place in the window.
    mInterface->mScroll = zan_SPoint(30, 100);
    mDocument.mHistory->Redo();
    ASSERT_NE(command.FindFrame(), nullptr);
    // Each edge moves by the scroll: 50 - 30 = 20, 60 - 100 = -40, 250 - 30 = 220 and 160 - 100 =
    // 60, so the size stays 200 by 100.
    EXPECT_EQ(command.FindFrame()->GetFrameRect(), zan_SRect(20, -40, 220, 60));
    // Undone and redone again with the page scrolled back: where the do put it.
    mDocument.mHistory->Undo();
    mPage->ScrollBy(zan_SPoint(-30, -100));
    mInterface->mScroll = zan_SPoint(0, 0);
    mDocument.mHistory->Redo();
    ASSERT_NE(command.FindFrame(), nullptr);
    EXPECT_EQ(command.FindFrame()->GetFrameRect(), zan_SRect(50, 60, 250, 160));
}

TEST_F(NewAndHide, ANewFrameRectangleForAWindowIsItsSizeAtTheCornerOfThePage) {
    zan_SRect rect;
    // At the origin even over a frame there, and never fitted to the window.
    PostNew(CTestComponent::kClassID);
    zan_CNewComponentCommand::NewFrameRectFor(rect, mWindow->GetHandle(), zan_SRect(50, 60, 250, 160));
    // Only the size of the given rectangle counts: 250 - 50 = 200 and 160 - 60 = 100, set at the
    // page's corner (0, 0).
    EXPECT_EQ(rect, zan_SRect(0, 0, 200, 100));
    mPage->SetBounds(zan_SRect(20, 30, 1000, 800));
    zan_CNewComponentCommand::NewFrameRectFor(rect, mWindow->GetHandle(), zan_SRect(0, 0, 900, 700));
    // The corner follows the page's bounds: 20 + 900 = 920 and 30 + 700 = 730.
    EXPECT_EQ(rect, zan_SRect(20, 30, 920, 730));
    // A window of no document keeps the rectangle.
    zan_win_CWnd other;
    zan_CNewComponentCommand::NewFrameRectFor(rect, other.GetHandle(), zan_SRect(50, 60, 250, 160));
    // The result still held the previous rectangle, so this also shows that it is written in this
    // case and not just left alone.
    EXPECT_EQ(rect, zan_SRect(50, 60, 250, 160));
}

TEST_F(NewAndHide, DiscardingAnUndoneCommandDeletesItsComponentAndOneInEffectDoesNot) {
    PostNew(CTextKind::kClassID);
    mDocument.mHistory->Undo();
    mDocument.mHistory->ForgetUndoableActions();
    // While undone, the component belongs to the command alone and goes with it.
    EXPECT_EQ(CTextKind::sAlive, 0);

    PostNew(CTextKind::kClassID);
    mDocument.mHistory->ForgetUndoableActions();
    // While in effect, the component belongs to the document, so dropping the command leaves it in
    // place.
    EXPECT_EQ(CTextKind::sAlive, 1);
    EXPECT_EQ(mDocument.GetComponentCount(), 1);
}

TEST_F(NewAndHide, TheFlagsCollapseTheFrameOrLeaveTheActiveFrameAlone) {
    zan_CComponentFrame& first = *PostNew(CTestComponent::kClassID).FindFrame();
    ASSERT_EQ(mPage->GetCurrentFrame(), &first);

    // Flag 1 collapses the new frame, which still becomes the current one.
    zan_CComponentFrame& collapsed = *PostNew(CTestComponent::kClassID, 1).FindFrame();
    EXPECT_TRUE(collapsed.IsCollapsed());
    EXPECT_EQ(mPage->GetCurrentFrame(), &collapsed);

    // The collapsed frame had become current; going back to the first one lets the next check show
    // that flag 2 doesn't change the current frame.
    mPage->SetCurrentFrame(&first);
    zan_CComponentFrame& quiet = *PostNew(CTestComponent::kClassID, 2).FindFrame();
    EXPECT_FALSE(quiet.IsCollapsed());
    EXPECT_EQ(mPage->GetCurrentFrame(), &first);
    EXPECT_FALSE(quiet.IsActive());
}

TEST_F(NewAndHide, AnUnregisteredClassCodeMakesThePlaceholder) {
    zan_CNewComponentCommand& command = PostNew(zan_FourCC("zzzz"));
    // Posting still succeeds, and the placeholder is counted in the document like another
    // component.
    EXPECT_NE(dynamic_cast<zan_CUnrecognizedComponent*>(command.GetComponent()), nullptr);
    EXPECT_EQ(mDocument.GetComponentCount(), 1);
}

TEST_F(NewAndHide, WithNoKeyLeftANewComponentIsRefusedAndTheDocumentStaysAsItWas) {
    // A document whose stored last key is the largest there is: no key is left to give.
    const std::uint8_t stored[] = {0xFF, 0xFF, 0xFF, 0xFF, // last key
                                   0x00, 0x00, 0x00, 0x00}; // no components
    zan_CMemorySink sink(stored, static_cast<std::int32_t>(sizeof stored));
    zan_CReadStream in(sink, true);
    ASSERT_EQ(mDocument.RestoreComponents(in, zan_CStorageSpec(0, 0, &mDocument)), 0);

    std::unique_ptr<zan_CComponent> component = std::make_unique<CTextKind>(&mDocument);
    // Key 0 stands for refusal, which is why a component in the document must have a nonzero key.
    // On refusal the pointer passed with std::move is left unmoved.
    EXPECT_EQ(mDocument.AddComponent(std::move(component)), 0u);
    ASSERT_NE(component, nullptr); // still the caller's
    // Deleted here so that the final live count speaks only for the component of the command
    // below.
    component.reset();

    auto* command = new zan_CNewComponentCommand(&mDocument, mDocument, *mPage, CTextKind::kClassID,
                                                 zan_SRect(50, 60, 250, 160), 0);
    // Where AddComponent() reports refusal by returning 0, the command throws. The checks after it
    // show that no component, frame or used key remains, and that the component made for the
    // command is gone.
    EXPECT_THROW((void)command->Post(true), std::runtime_error);
    EXPECT_EQ(mDocument.GetComponentCount(), 0);
    EXPECT_EQ(mPage->GetFrameCount(), 0);
    EXPECT_EQ(mDocument.GetLastKey(), 0xFFFFFFFFu);
    EXPECT_EQ(CTextKind::sAlive, 0);
}

TEST_F(NewAndHide, TheHideItemNamesTheSelectedKindAndHidesUndoably) {
    // Built while the page has no frame and used again after one is added, so its answers must
    // come from the page's current frame at the time of each call.
    zan_CHideObjectHandler handler(zan_CHideObjectHandler::kHideCommand, *mPage, 0);
    zan_CString text("Hide &Object\tCtrl+H");
    EXPECT_FALSE(handler.IsEnabled());
    // A false result means the text was left as it came in.
    EXPECT_FALSE(handler.GetItemText(false, text));
    EXPECT_EQ(text, zan_CString("Hide &Object\tCtrl+H"));

    zan_CComponentFrame& frame = *PostNew(CTextKind::kClassID).FindFrame();
    EXPECT_TRUE(handler.IsEnabled());
    EXPECT_TRUE(handler.GetItemText(true, text));
    // The whole item text is replaced, so the shortcut part after the tab is gone as well.
    EXPECT_EQ(text, zan_CString("&Hide Text Object"));

    zan_win_SMessage message;
    zan_CMenuEvent event(zan_kEventMenuCommand, message, mWindow->GetHandle());
    EXPECT_TRUE(handler.DoIt(event));
    EXPECT_FALSE(frame.IsShown());
    EXPECT_EQ(mPage->GetCurrentFrame(), nullptr);
    EXPECT_EQ(UndoText(), zan_CString("&Undo Hide Text Object"));
    mDocument.mHistory->Undo();
    EXPECT_TRUE(frame.IsShown());
    mDocument.mHistory->Redo();
    EXPECT_FALSE(frame.IsShown());
    // Hiding removes neither the frame nor the component, so the frame reference stays valid
    // through undo and redo.
    EXPECT_EQ(mPage->GetFrameCount(), 1);
    EXPECT_EQ(mDocument.GetComponentCount(), 1);
}

TEST_F(NewAndHide, ANewControlTextDescribesTheComponentOfTheViewAndTakesTheText) {
    zan_CComponentFrame& source = NewFramed(zan_SRect(300, 300, 500, 400));
    auto text = std::make_unique<zan_CControlText>();
    // Noted before the move so that the checks below can tell the very same text object from a
    // copy.
    const zan_CControlText* given = text.get();
    std::unique_ptr<zan_CNewControlTextComponentCmd> command =
        zan_MakeNewControlTextCommand(source, zan_SRect(300, 420, 500, 460), std::move(text));
    ASSERT_NE(command, nullptr);
    EXPECT_EQ(command->GetSourceReference(), source.GetComponentReference());
    // Taken before release(), which empties the unique_ptr; from then on the history holds the
    // command.
    zan_CNewControlTextComponentCmd& posted = *command;
    EXPECT_TRUE(command.release()->Post(true));
    auto* made = dynamic_cast<zan_CControlTextComponent*>(posted.GetComponent());
    ASSERT_NE(made, nullptr);
    zan_CComponentReference linked;
    made->GetSourceReference(linked);
    EXPECT_EQ(linked, source.GetComponentReference());
    ASSERT_NE(made->GetControlTextContent(), nullptr);
    EXPECT_EQ(made->GetControlTextContent()->GetControlText(), given);
    EXPECT_EQ(UndoText(), zan_CString("&Undo New Control Text"));
    const std::uint32_t key = made->GetKey();
    mDocument.mHistory->Undo();
    mDocument.mHistory->Redo();
    EXPECT_EQ(made->GetKey(), key);
    // The component comes back with its content intact, still holding the text object that was
    // passed in.
    EXPECT_EQ(made->GetControlTextContent()->GetControlText(), given);
}
