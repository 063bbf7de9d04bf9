// zo_CFormulaControlView: the insert panel of the formula editor window: key pad, insert list, buttons.
#pragma once

#include "framework/core/zan_MNotifier.h"
#include "framework/core/zan_MReceiver.h"
#include "framework/ui/views/zan_CSuperView.h"
#include "framework/ui/views/zan_NTreeView.h"
#include "zo_FormulaEditorCodes.h"

#include <cstdint>

class zan_CString;
class zan_CKeyButtonPaneView;
class zan_CKeyEvent;
class zan_CStaticTextView;
class zan_CTextButtonView;
class zan_CTreeView;
class zo_CFormula;
class zo_CFormulaEditView;

/// The key pad types characters or sends editor commands into the edit view (four keys change meaning
/// with Ctrl); the insert list shows functions, the attributes of the formula's case data and special
/// values, with the selected item's help in the message line and a double click inserting it; Cancel,
/// Apply and OK, Escape and Return are reported as 'FCnl', 'FApl' and 'FCls'.
class zo_CFormulaControlView : public zan_CSuperView, public zan_MReceiver, public zan_MNotifier {
public:
    static constexpr std::uint32_t kOK = zo_kFormulaPanelOKCode;
    static constexpr std::uint32_t kCancel = zo_kFormulaPanelCancelCode;
    static constexpr std::uint32_t kApply = zo_kFormulaPanelApplyCode;
    static constexpr std::uint32_t kListId = zan_FourCC("nmls");
    static constexpr std::int32_t kButtonTexts = 1344;
    enum : std::uint32_t { kOKButton = 0, kCancelButton = 1, kApplyButton = 2 };

    zo_CFormulaControlView(zan_CSuperView* iSuperView, const zan_SRect& iBounds, zo_CFormula* iFormula,
                           zo_CFormulaEditView* iFormulaView, zan_CStaticTextView* iMessageLine);
    ~zo_CFormulaControlView() override;

    /// A key pad key by its icon id; the Ctrl bit (8) of the modifiers picks the alternative.
    void PressKey(std::int32_t iKeyId, std::uint32_t iModifiers);
    void ButtonClicked(std::uint32_t iButtonId);
    /// Inserts the selected item of the list; groups insert nothing.
    void InsertSelectedItem();
    /// "and", "or" and "not" insert their operators; true when the text was one of them.
    bool InsertLogicalOperator(const zan_CString& iText);
    /// The selected item's help text in the message line (empty for a group).
    void ShowSelectedHelp();

    [[nodiscard]] zan_CTreeView* GetList() const noexcept { return mList; }
    [[nodiscard]] zan_CKeyButtonPaneView* GetKeyPad() const noexcept { return mKeyPad; }
    [[nodiscard]] zan_CTextButtonView* GetButton(std::uint32_t iId) const;
    [[nodiscard]] zan_HTreeItem GetFunctionsItem() const noexcept { return mFunctionsItem; }
    [[nodiscard]] zan_HTreeItem GetAttributesItem() const noexcept { return mAttributesItem; }
    [[nodiscard]] zan_HTreeItem GetSpecialItem() const noexcept { return mSpecialItem; }
    [[nodiscard]] zan_HTreeItem GetGlobalValuesItem() const noexcept { return mGlobalValuesItem; }
    [[nodiscard]] zan_HTreeItem GetIconNamesItem() const noexcept { return mIconNamesItem; }

    bool DoKeyDown(zan_CKeyEvent& iEvent) override;
    bool DoKeyUp(zan_CKeyEvent& iEvent) override;
    void CreateSubViews() override;
    void Initialize() override;
    void Draw(zan_CCanvas& ioCanvas) override;
    void ReceiveNotification(zan_CNotification& ioNotification) override;

private:
    void PrivMakeKeyPad();
    void PrivMakeButtons();
    void PrivFillList();
    zan_HTreeItem PrivAddGroup(std::int32_t iGroup, zan_HTreeItem iParent);
    void PrivAddFunctions();
    void PrivAddAttributes();
    void PrivAddGlobalValues();
    void PrivAddSpecialValues();
    void PrivAddIconNames();
    void PrivFlash(zan_CTextButtonView* ioButton, std::uint32_t iCode);

    zo_CFormula* mFormula;
    zo_CFormulaEditView* mFormulaView;
    zan_CStaticTextView* mMessageLine;
    zan_CKeyButtonPaneView* mKeyPad = nullptr;
    zan_CSuperView* mButtonStrip = nullptr;
    zan_CTreeView* mList = nullptr;
    zan_CTextButtonView* mCancelButton = nullptr;
    zan_CTextButtonView* mApplyButton = nullptr;
    zan_CTextButtonView* mOKButton = nullptr;
    zan_HTreeItem mFunctionsItem = nullptr;
    zan_HTreeItem mAttributesItem = nullptr;
    zan_HTreeItem mGlobalValuesItem = nullptr;
    zan_HTreeItem mSpecialItem = nullptr;
    zan_HTreeItem mIconNamesItem = nullptr;
};
