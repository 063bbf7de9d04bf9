// The import panels: description, replace check box, Import Again and its lock, drawn on an offscreen image.
#include "ImportDocumentTestSupport.h"

#include "app/origins/import/zo_UFileImport.h"
#include "app/origins/zo_CImportPanelView.h"
#include "app/origins/zo_CInternetImportOrigin.h"
#include "app/origins/zo_CTextFileImportOrigin.h"
#include "app/shell/windows/zo_PaintViewOnSurface.h"
#include "framework/graphics/zan_CFileSpec.h"
#include "framework/graphics/zan_SSystemColors.h"
#include "framework/ui/controls/zan_CCheckBoxView.h"
#include "framework/ui/text/zan_CTextButtonView.h"
#include "platform/zan_CUrl.h"
#include "platform/zan_win_CImageSurface.h"

namespace {

/// The inspector's place for a panel: a root view that gives its command owner.
class CHostView : public zan_CSuperView {
public:
    // The owner is stored as a plain pointer and may be null, as in the test without a collection.
    // The host doesn't delete it, so the component has to outlive the host.
    explicit CHostView(zan_MCommandOwner* iOwner) : zan_CSuperView(nullptr, zan_SRect(0, 0, 300, 200), 0), mOwner(iOwner) {}
    [[nodiscard]] zan_MCommandOwner* GetCommandOwner() const override { return mOwner; }

private:
    zan_MCommandOwner* mOwner;
};

class ImportPanelTest : public origintest::CImportDocumentTest {};

// The controls are worked without a mouse: SetState puts the box in its new state, and
// BroadcastViewChanged then stands for the click the panel reacts to.
TEST_F(ImportPanelTest, TheCheckBoxSetsTheReplaceFlagAndImportAgainFollowsTheLock) {
    zo_CCollectionComponent& component = NewCollection();
    zo_CCollectionContent& content = *component.GetCollectionContent();
    // The first line names the attribute and the other two are cases, so each import of this file
    // brings 2 cases.
    const std::string path = File("h.txt", "x\n1\n2\n");
    ASSERT_TRUE(zo_ImportTextFileIntoCollection(nullptr, zan_CFileSpec(path.c_str()), &component, content));
    zo_CCollectionOrigin& origin = content.GetOrigin();
    // Set before the panel is made, so that the checked box seen below shows that the panel took
    // its first state from the origin.
    origin.SetReplaceCases(true);
    CHostView host(&component);
    // CreatePanel gives a more general view type. The cast yields null for any other kind of
    // panel, and the assertion then stops the test before the pointer is used.
    auto* panel = dynamic_cast<zo_CImportPanelView*>(origin.CreatePanel(0, &host, zan_SRect(0, 0, 300, 200)));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->GetId(), zan_FourCC("TIPn"));
    panel->FinishCreate();
    zan_CCheckBoxView* box = panel->GetReplaceBox();
    zan_CTextButtonView* button = panel->GetImportButton();
    ASSERT_NE(box, nullptr);
    ASSERT_NE(button, nullptr);
    // One rectangle serves both controls, as each GetFrame call overwrites it.
    zan_SRect frame;
    box->GetFrame(frame);
    EXPECT_EQ(frame, zan_SRect(4, 40, 200, 60));
    button->GetFrame(frame);
    EXPECT_EQ(frame, zan_SRect(150, 70, 250, 94));
    EXPECT_EQ(button->GetTitle().ToStdString(), "Import Again");
    EXPECT_TRUE(box->IsChecked());
    EXPECT_TRUE(button->IsClickable());
    zan_CString text;
    panel->GetDescription(text);
    EXPECT_EQ(text.ToStdString(), path);

    // With the box on the cases are replaced; cleared, they are appended.
    zo_CCollection& collection = content.GetCollection();
    // The origin already brought in 2 cases. Replacing them leaves 2, where appending would have
    // made 4.
    button->BroadcastViewChanged();
    EXPECT_EQ(collection.GetCaseCount(), 2);
    // The box gets its new state before the broadcast, so the panel finds it cleared when it is
    // told of the change.
    box->SetState(false);
    box->BroadcastViewChanged();
    EXPECT_FALSE(origin.GetReplaceCases());
    // This time the 2 cases of the file are added to the 2 already there, which makes 4.
    button->BroadcastViewChanged();
    EXPECT_EQ(collection.GetCaseCount(), 4);

    // Locked: not clickable at once, and a click does nothing; unlocked: clickable again.
    collection.SetLocked(true);
    // Nothing is called on the panel between the lock and this check, so the button has to follow
    // the collection's lock by itself.
    EXPECT_FALSE(button->IsClickable());
    // The broadcast goes out although the button is not clickable. The count staying at 4 instead
    // of growing to 6 shows that the import itself heeds the lock, not just the look of the
    // button.
    button->BroadcastViewChanged();
    EXPECT_EQ(collection.GetCaseCount(), 4);
    collection.SetLocked(false);
    EXPECT_TRUE(button->IsClickable());

    // The pane is filled with the button-face colour around the text.
    zan_win_CImageSurface surface(300, 200);
    zo_PaintViewOnSurface(surface, panel);
    const zan_SColor face = zan_GetSystemColors().GetButtonFaceColor();
    // The mask keeps the low 24 bits, the colour channels, so whatever the system colour holds in
    // its top byte plays no part in the comparison.
    const std::uint32_t expected = face.GetValue() & 0xFFFFFFu;
    // The two points lie near opposite corners of the 300 by 200 image and outside the frames of
    // both controls, so they show the panel's own background.
    EXPECT_EQ(surface.GetPixel(290, 190), expected);
    EXPECT_EQ(surface.GetPixel(1, 1), expected);
}

TEST_F(ImportPanelTest, TheReplaceBoxMarksTheDocumentChangedOnlyWhenItChangesTheFlag) {
    zo_CCollectionComponent& component = NewCollection();
    zo_CCollectionContent& content = *component.GetCollectionContent();
    // The string from File is a temporary that lives to the end of this full expression, so the
    // pointer from c_str() stays valid while the file spec is built. Don't keep that pointer in a
    // variable without also keeping the string.
    ASSERT_TRUE(zo_ImportTextFileIntoCollection(nullptr, zan_CFileSpec(File("h.txt", "x\n1\n").c_str()),
                                                &component, content));
    // The flag is set before the panel is made, so box and flag both start as true.
    content.GetOrigin().SetReplaceCases(true);
    CHostView host(&component);
    auto* panel = dynamic_cast<zo_CImportPanelView*>(
        content.GetOrigin().CreatePanel(0, &host, zan_SRect(0, 0, 300, 200)));
    ASSERT_NE(panel, nullptr);
    panel->FinishCreate();
    // The import and the setup above may have marked the document. Clearing the mark here, after
    // FinishCreate, leaves just the clicks below to set it again.
    mDocument.ClearModified();
    zan_CCheckBoxView* box = panel->GetReplaceBox();
    // The box still agrees with the flag, so this click writes the same value and must not mark
    // the document.
    box->BroadcastViewChanged();
    EXPECT_FALSE(mDocument.IsModified()) << "a click that leaves the flag as it is";
    // Now the box differs from the flag: true becomes false, and that change has to reach the
    // document.
    box->SetState(false);
    box->BroadcastViewChanged();
    EXPECT_FALSE(content.GetOrigin().GetReplaceCases());
    EXPECT_TRUE(mDocument.IsModified()) << "the document keeps the flag";
}

TEST_F(ImportPanelTest, WithoutCollectionTheButtonStaysUnclickableAndLocationsShowDecoded) {
    // An origin with no collection behind it. The panel must cope with this null as well as with
    // the null command owner of the host.
    zo_CInternetImportOrigin orphan(nullptr, zan_CUrl(zan_CString("http://127.0.0.1/a%20b.txt")));
    CHostView host(nullptr);
    auto* panel = dynamic_cast<zo_CImportPanelView*>(orphan.CreatePanel(0, &host, zan_SRect(0, 0, 300, 100)));
    ASSERT_NE(panel, nullptr);
    panel->FinishCreate();
    EXPECT_FALSE(panel->GetImportButton()->IsClickable());
    // Having no collection counts as locked, which agrees with the button not being clickable.
    EXPECT_TRUE(panel->IsCollectionLocked());
    zan_CString text;
    panel->GetDescription(text);
    // The escape %20 in the http location is shown as a space.
    EXPECT_EQ(text.ToStdString(), "http://127.0.0.1/a b.txt");
    // The check box still sets the flag.
    panel->GetReplaceBox()->SetState(false);
    panel->GetReplaceBox()->BroadcastViewChanged();
    EXPECT_FALSE(orphan.GetReplaceCases());

    // A file location is shown as it was given: here %20 stays %20, unlike in the http case above.
    zo_CInternetImportOrigin bad(nullptr, zan_CUrl(zan_CString("file:///a%20b")));
    auto* second = dynamic_cast<zo_CImportPanelView*>(bad.CreatePanel(0, &host, zan_SRect(0, 100, 300, 200)));
    ASSERT_NE(second, nullptr);
    // The description is asked for without FinishCreate. The string still holds the first panel's
    // text, so the exact match also shows that GetDescription replaces what it is given instead of
    // adding to it.
    second->GetDescription(text);
    EXPECT_EQ(text.ToStdString(), "file:///a%20b");
}

} // namespace

#include "app/collections/inspector/zo_CInspectorFrame.h"
#include "app/collections/inspector/zo_CInspectorTabView.h"
#include "app/collections/inspector/zo_CInspectorWindow.h"
#include "framework/core/zan_CDequeSink.h"
#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CStorageSpec.h"
#include "framework/core/zan_CWriteStream.h"
#include "framework/ui/views/zan_CTabView.h"

namespace {

// This runs the panel inside the real inspector window instead of the small host view used above.
TEST_F(ImportPanelTest, TheInspectorShowsTheImportTabAfterItsOwn) {
    zo_CCollectionComponent& component = NewCollection();
    ASSERT_TRUE(zo_ImportTextFileIntoCollection(nullptr, zan_CFileSpec(File("h.txt", "x\n1\n").c_str()), &component,
                                                *component.GetCollectionContent()));
    zo_CInspectorWindow* window = zo_CInspectorWindow::InspectComponent(mView.GetHandle(), component);
    ASSERT_NE(window, nullptr);
    zo_CInspectorTabView* tabs = window->GetInspectorFrame()->GetTabView();
    ASSERT_NE(tabs, nullptr);
    // The inspector's own tabs take the indexes from 0 to kStandardTabs - 1, so kStandardTabs is
    // both their count and the index of the import tab. The count is asserted first because the
    // next line reads that index.
    ASSERT_EQ(tabs->GetTabView()->GetTabCount(), zo_CInspectorTabView::kStandardTabs + 1);
    EXPECT_EQ(tabs->GetTabView()->GetTabText(zo_CInspectorTabView::kStandardTabs).ToStdString(), "Import File");
    auto* panel = dynamic_cast<zo_CImportPanelView*>(tabs->GetPages().back());
    ASSERT_NE(panel, nullptr);
    // Here the tab view itself plays the part that CHostView plays in the other tests.
    EXPECT_EQ(panel->GetHost(), tabs);
    ASSERT_NE(panel->GetImportButton(), nullptr);
    EXPECT_TRUE(panel->GetImportButton()->IsClickable());
    tabs->SelectTab(zo_CInspectorTabView::kStandardTabs);
    panel->GetReplaceBox()->SetState(false);
    panel->GetReplaceBox()->BroadcastViewChanged();
    panel->GetImportButton()->BroadcastViewChanged();
    // The file has one case. With the box cleared the second import appends it, giving 1 + 1 = 2;
    // replacing would have left 1.
    EXPECT_EQ(component.GetCollectionContent()->GetCollection().GetCaseCount(), 2);
    EXPECT_TRUE(mAlerts.empty());
    zo_CInspectorWindow::CloseInspectorsOf(component);
}

TEST_F(ImportPanelTest, AfterARevertTheImportTabShowsAndImportsFromTheOriginRead) {
    // Reading the record again (Revert Collection) deletes the origin the open panel was made for.
    zo_CCollectionComponent& component = NewCollection();
    zo_CCollectionContent& content = *component.GetCollectionContent();
    const std::string path = File("h.txt", "x\n1\n");
    ASSERT_TRUE(zo_ImportTextFileIntoCollection(nullptr, zan_CFileSpec(path.c_str()), &component, content));
    zo_CInspectorWindow* window = zo_CInspectorWindow::InspectComponent(mView.GetHandle(), component);
    ASSERT_NE(window, nullptr);
    zo_CInspectorTabView& tabs = *window->GetInspectorFrame()->GetTabView();
    tabs.SelectTab(zo_CInspectorTabView::kStandardTabs);
    // The same spec is used for writing and for reading back, so that both sides agree on the
    // format of the record.
    const zan_CStorageSpec spec(zan_CStorageSpec::kDocument, zan_CStorageSpec::kDocumentFormat);
    zan_CDequeSink sink;
    zan_CWriteStream out(sink, true);
    component.WriteTo(out, spec);
    // Writing and reading share this sink, so it is put back to the start before the record is
    // read.
    sink.SetPosition(0);
    zan_CReadStream in(sink, true);
    // Kept for its address alone. Revert deletes this origin, so nothing may be read through the
    // pointer afterwards.
    const zo_CCollectionOrigin* before = &content.GetOrigin();
    component.Revert(in, spec);
    ASSERT_NE(&content.GetOrigin(), before) << "the record's origin is a new one";

    // Still just one tab beyond the standard ones: the new origin's panel takes the place of the
    // old one and is not added beside it.
    ASSERT_EQ(tabs.GetTabView()->GetTabCount(), zo_CInspectorTabView::kStandardTabs + 1);
    EXPECT_EQ(tabs.GetCurrentTab(), zo_CInspectorTabView::kStandardTabs) << "the tab stays";
    // The panel is looked up after Revert, because one fetched earlier would belong to the deleted
    // origin.
    auto* panel = dynamic_cast<zo_CImportPanelView*>(tabs.GetPages().back());
    ASSERT_NE(panel, nullptr);
    zan_CString text;
    panel->GetDescription(text);
    // The new origin got this path from the record, so the file location survives writing and
    // reading.
    EXPECT_EQ(text.ToStdString(), path);
    panel->GetReplaceBox()->SetState(false);
    panel->GetReplaceBox()->BroadcastViewChanged();
    panel->GetImportButton()->BroadcastViewChanged();
    // The record restored one case and the import appends one more. A panel still tied to the old
    // origin would not have cleared the new origin's flag.
    EXPECT_EQ(content.GetCollection().GetCaseCount(), 2);
    EXPECT_TRUE(mAlerts.empty());
    zo_CInspectorWindow::CloseInspectorsOf(component);
}

} // namespace
