// Menus, menu events and a clipboard for the tests of the case editing handlers.
#pragma once

#include "CollectionsTestSupport.h"

#include "app/shell/components/zo_SComponentDialogs.h"
#include "framework/core/zan_CInterchangeClient.h"
#include "framework/core/zan_MInterchangePlatform.h"
#include "framework/core/zan_UInterchangeFormats.h"
#include "framework/core/tests/InterchangeTestSupport.h"
#include "framework/ui/zan_CMenuEvent.h"
#include "framework/ui/zan_MEventHandler.h"
#include "platform/zan_CMenu.h"
#include "platform/zan_CMenuBar.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace edittest {

/// A menu command event for the command id.
inline zan_CMenuEvent MenuEvent(std::uint16_t iCommandId) {
    // The 16-bit id is widened into wParam, so its high word stays zero, which is how Windows
    // marks a WM_COMMAND that comes from a menu.
    zan_win_SMessage message;
    message.hwnd = shelltest::TestWindow();
    message.message = 0x0111; // WM_COMMAND
    message.wParam = iCommandId;
    return zan_CMenuEvent(11, message, shelltest::TestWindow());
}

/// Offers the command along the handler and its attached handlers; true when one took it.
inline bool Command(zan_MEventHandler& ioHandler, std::uint16_t iCommandId) {
    zan_CMenuEvent event = MenuEvent(iCommandId);
    return zan_MEventHandler::OfferMenuCommand(&ioHandler, event);
}

/// One menu holding the items of the ids, greyed and named "item" before each update, as the framework
/// greys every item before it asks the handlers.
class CMenu {
public:
    // Positions follow the order of the ids. If an id is listed twice, PrivAt finds the first of
    // the two.
    explicit CMenu(std::initializer_list<std::uint32_t> iIds) : mMenu(1, zan_CString("Test")) {
        for (std::uint32_t id : iIds)
            mMenu.AppendItem(zan_CString("item"), id);
        mBar.AddMenu(&mMenu);
    }
    // The menu is a member and not a heap object, so it leaves the bar before either is destroyed.
    ~CMenu() { mBar.RemoveMenu(&mMenu); }
    /// Updates through the handler; answers what the handler answered.
    bool Update(zan_MEventHandler& ioHandler) {
        // Without this reset, a name or an enabled state left by the previous Update could pass
        // for the handler's answer. An item that still reads "item" afterwards was not named by
        // the handler.
        for (int i = 0; i < mMenu.GetItemCount(); ++i) {
            mMenu.EnableItem(i, false);
            mMenu.SetItemText(i, zan_CString("item"));
        }
        return zan_MEventHandler::OfferMenuUpdate(&ioHandler, &mBar, true);
    }
    [[nodiscard]] bool IsEnabled(std::uint32_t iId) const { return mMenu.IsItemEnabled(PrivAt(iId)); }
    [[nodiscard]] std::string Text(std::uint32_t iId) const {
        zan_CString text;
        mMenu.GetItemText(PrivAt(iId), text);
        return text.ToStdString();
    }

private:
    // A missing id is reported without stopping the test: ADD_FAILURE does not return, so the
    // caller goes on with the item at position 0.
    int PrivAt(std::uint32_t iId) const {
        for (int i = 0; i < mMenu.GetItemCount(); ++i)
            if (mMenu.GetItemId(i) == iId)
                return i;
        ADD_FAILURE() << "no item " << iId;
        return 0;
    }
    zan_CMenu mMenu;
    zan_CMenuBar mBar;
};

/// A clipboard of format codes and bytes, installed while it lives.
class CClipboard : public zan_MInterchangePlatform {
public:
    // Two of these must not overlap: the destructor installs nullptr and not the platform that was
    // there before.
    CClipboard() { zan_SetInterchangePlatform(this); }
    ~CClipboard() override { zan_SetInterchangePlatform(nullptr); }
    std::unique_ptr<zan_CInterchangeClient> NewClipboardClient() override {
        // The client gets a copy of the items as they are now; a later Set shows only in clients
        // made after it.
        auto client = std::make_unique<interchangetest::FakeClient>();
        // The data is marked as foreign even when PutOnClipboard got it from the handlers under
        // test.
        client->mFromThisProgram = false;
        for (const auto& [code, bytes] : mItems)
            client->Set(0, code, std::string(bytes.begin(), bytes.end()));
        return client;
    }
    // Replaces the whole contents, whereas Set changes one code and leaves the others beside it.
    // Of two items with the same code the later one stays.
    void PutOnClipboard(std::vector<zan_SInterchangeItem> iItems) override {
        mItems.clear();
        ++mPuts;
        for (zan_SInterchangeItem& item : iItems)
            mItems[item.formatCode] = std::move(item.medium.bytes);
    }
    bool DetectDrag(const zan_CMouseEvent&) override { return false; }
    std::uint32_t DoDragDrop(zan_CInterchangeSource&, const zan_CMouseEvent&, const zan_CDragImage*,
                             std::uint32_t) override {
        return 0;
    }
    void Set(std::uint32_t iCode, const std::string& iBytes) {
        mItems[iCode] = std::vector<std::uint8_t>(iBytes.begin(), iBytes.end());
    }
    [[nodiscard]] bool Has(std::uint32_t iCode) const { return mItems.count(iCode) != 0; }
    // A code that is absent and a code without bytes both give an empty string; Has tells them
    // apart.
    [[nodiscard]] std::string Get(std::uint32_t iCode) const {
        const auto it = mItems.find(iCode);
        return it == mItems.end() ? std::string() : std::string(it->second.begin(), it->second.end());
    }
    std::map<std::uint32_t, std::vector<std::uint8_t>> mItems;
    int mPuts = 0;
};

/// Collection fixture with recorded alerts and scripted prompts.
class CEditFixture : public coltest::CCollectionFixture {
protected:
    // The base comes first, then the hooks. They capture this fixture, so TearDown has to reset
    // them before it goes.
    void SetUp() override {
        coltest::CCollectionFixture::SetUp();
        zo_SComponentDialogs& dialogs = zo_GetComponentDialogs();
        dialogs.mAlertInfoFromList = [this](std::int32_t iList, std::int32_t iItem) {
            // List and item share one number: item 1 of list 771 is recorded as 77101. This stays
            // unambiguous while items are below 100.
            mAlerts.push_back(iList * 100 + iItem);
        };
        dialogs.mPromptFromList = [this](zan_HWND, std::int32_t iList, std::int32_t iItem, zan_CString& ioText,
                                         std::int32_t) {
            // Recorded before the answer is chosen, so a cancelled prompt is counted too, along
            // with the text it opened with.
            mPrompts.push_back(iList * 100 + iItem);
            mPromptInitial = ioText.ToStdString();
            if (!mPromptAnswer.has_value())
                return false;
            ioText = zan_CString(mPromptAnswer->c_str());
            return true;
        };
    }
    void TearDown() override {
        zo_ResetComponentDialogs();
        coltest::CCollectionFixture::TearDown();
    }
    std::string UndoText() {
        zan_CString undo;
        zan_CString redo;
        mDocument.mHistory.GetMenuTexts(undo, redo);
        return undo.ToStdString();
    }
    zo_CCollection& NewCollection(const char* iName = "People") {
        return AddCollection(iName).GetCollectionContent()->GetCollection();
    }

    std::vector<int> mAlerts;
    std::vector<int> mPrompts;
    std::string mPromptInitial;
    // Empty means that the user cancels: the prompt returns false and leaves the caller's text as
    // it was.
    std::optional<std::string> mPromptAnswer;
};

} // namespace edittest
