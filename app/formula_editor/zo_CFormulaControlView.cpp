// zo_CFormulaControlView: the insert panel of the formula editor window: key pad, insert list, buttons.
#include "zo_CFormulaControlView.h"

#include "zo_CFormulaEditListItem.h"
#include "zo_CFormulaEditView.h"

#include "app/data/zo_CAttribute.h"
#include "app/data/zo_CAttributeList.h"
#include "app/data/zo_CCaseDataNode.h"
#include "app/formula/zo_CCaseDataNamespace.h"
#include "app/formula/zo_CFormula.h"
#include "app/formula/zo_CFunctionRegistry.h"

#include "framework/core/zan_CNotification.h"
#include "framework/graphics/zan_SDefaultTextStyles.h"
#include "framework/graphics/zan_SSystemColors.h"
#include "framework/graphics/zan_UDrawing.h"
#include "framework/ui/zan_CButtonNotification.h"
#include "framework/ui/zan_CKeyButtonPaneView.h"
#include "framework/ui/zan_CKeyEvent.h"
#include "framework/ui/zan_CStaticTextView.h"
#include "framework/ui/zan_CTextButtonView.h"
#include "framework/ui/zan_CTreeView.h"
#include "framework/ui/zan_CViewContext.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr std::uint32_t kControlBit = 8;
constexpr std::uint16_t kVkCancel = 0x03;
constexpr std::uint16_t kVkReturn = 0x0D;
constexpr std::uint16_t kVkControl = 0x11;
constexpr std::uint16_t kVkEscape = 0x1B;
constexpr std::uint16_t kVkExecute = 0x2B;

/// A key pad key: the character it types or the command it sends, and its Ctrl alternative.
struct SKey {
    std::int32_t id;
    std::int32_t character; // 0: a command
    std::int32_t command;
    std::int32_t altCommand; // 0: none
};

constexpr SKey kKeys[] = {
    {282, '|', 0, 0},        {288, 0, 0x1604, 0},      {291, 0, 0x1602, 0},      {289, 0, 0x1603, 0},
    {297, 0, 0x1908, 0},     {284, 0, 0x18A9, 0},      {285, 0, 0x1055, 0},      {290, 0, 0x1601, 0},
    {298, 0, 0x105F, 0},     {296, 0, 0x1907, 0},      {286, '.', 0, 0},         {372, ',', 0, 0},
    {283, '(', 0, 0},        {287, '^', 0, 0},         {281, '/', 0, 0},         {280, '*', 0, 0},
    {294, 0, 0x1906, 0x190B}, {279, '-', 0, 0},        {293, 0, 0x1905, 0x190A}, {278, '+', 0, 0},
    {292, 0, 0x1901, 0x190C},
};

const std::vector<std::vector<std::int32_t>> kRows = {
    {282, 288, 291, 289, 297}, {284, 285, 290, 298, 296}, {268, 286, 283, 287, 281},
    {269, 270, 271, 280, 294}, {272, 273, 274, 279, 293}, {275, 276, 277, 278, 292},
};

constexpr std::int32_t kGroupTitles = 1152;
constexpr std::int32_t kGroupHelp = 1155;
constexpr std::int32_t kFunctionHelp = 1166;
constexpr std::int32_t kFunctionsGroup = 8;
constexpr std::int32_t kAttributesGroup = 9;
constexpr std::int32_t kSpecialGroup = 11;

/// The special values, in the list's order.
const char* const kSpecialValues[] = {"caseIndex", "false", "pi", "true"};

} // namespace

zo_CFormulaControlView::zo_CFormulaControlView(zan_CSuperView* iSuperView, const zan_SRect& iBounds,
                                               zo_CFormula* iFormula, zo_CFormulaEditView* iFormulaView,
                                               zan_CStaticTextView* iMessageLine)
    : zan_CSuperView(iSuperView, iBounds, 0), mFormula(iFormula), mFormulaView(iFormulaView),
      mMessageLine(iMessageLine) {}

zo_CFormulaControlView::~zo_CFormulaControlView() {
    StopListeningToAllNotifiers();
}

void zo_CFormulaControlView::CreateSubViews() {
    zan_SPoint size;
    GetSize(size);
    SetSize(zan_SPoint(275, 280));
    PrivMakeKeyPad();
    PrivMakeButtons();
    mList = new zan_CTreeView(this, zan_SRect(130, 4, 271, 256), zan_GetDefaultTextStyles().GetPlainStyle(),
                              kListId);
    mList->SetBinding(zan_kBindLeftFixed | zan_kBindTopFixed | zan_kBindRightFollows | zan_kBindBottomFollows);
    PrivFillList();
    ListenTo(mList, zan_kTreeDoubleClicked);
    ListenTo(mList, zan_kTreeSelectionChanged);
    SetSize(size);
}

void zo_CFormulaControlView::PrivMakeKeyPad() {
    mKeyPad = new zan_CKeyButtonPaneView(this, zan_SRect(0, 0, 130, 147), kRows);
    mKeyPad->SetBinding(zan_kBindLeftFixed | zan_kBindTopFixed | zan_kBindWidthFixed | zan_kBindHeightFixed);
    ListenTo(mKeyPad, zan_kViewChangedCode);
}

void zo_CFormulaControlView::PrivMakeButtons() {
    mButtonStrip = new zan_CSuperView(this, zan_SRect(0, 0, 34, 18), 0);
    mCancelButton = new zan_CTextButtonView(mButtonStrip, zan_SRect(0, 0, 10, 18), kCancelButton, kButtonTexts,
                                            kCancelButton);
    mApplyButton = new zan_CTextButtonView(mButtonStrip, zan_SRect(11, 0, 22, 18), kApplyButton, kButtonTexts,
                                           kApplyButton);
    mApplyButton->SetDefault(true);
    mOKButton = new zan_CTextButtonView(mButtonStrip, zan_SRect(23, 0, 33, 18), kOKButton, kButtonTexts,
                                        kOKButton);
    for (zan_CTextButtonView* button : {mCancelButton, mApplyButton, mOKButton}) {
        button->SetBinding(0);
        ListenTo(button, zan_kViewChangedCode);
    }
    mButtonStrip->SetOrigin(zan_SPoint(130, 260));
    mButtonStrip->SetBinding(zan_kBindLeftFixed | zan_kBindRightFollows | zan_kBindBottomFollows |
                             zan_kBindHeightFixed);
    mButtonStrip->SetSize(zan_SPoint(141, 18));
}

zan_HTreeItem zo_CFormulaControlView::PrivAddGroup(std::int32_t iGroup) {
    const zan_CString title = zan_CString::LoadListItem(kGroupTitles, iGroup);
    zan_HTreeItem item = mList->InsertItem(title, nullptr);
    mList->SetItemUserObject(
        item, new zo_CFormulaEditListItem(zo_CFormulaEditListItem::EKind::kGroup, title, kGroupHelp, iGroup));
    return item;
}

void zo_CFormulaControlView::PrivFillList() {
    mFunctionsItem = PrivAddGroup(kFunctionsGroup);
    const auto& entries = zo_CFunctionRegistry::Instance().GetEntries();
    for (const auto& entry : entries) {
        if (!entry.mInUse || entry.mName.empty())
            continue;
        const zan_CString name(entry.mName.c_str());
        zan_HTreeItem item = mList->InsertItem(name, mFunctionsItem);
        mList->SetItemUserObject(item, new zo_CFormulaEditListItem(zo_CFormulaEditListItem::EKind::kFunction, name,
                                                                   kFunctionHelp, entry.mHelpItem));
    }

    mAttributesItem = PrivAddGroup(kAttributesGroup);
    auto* space = mFormula != nullptr ? dynamic_cast<zo_CCaseDataNamespace*>(mFormula->GetNamespace()) : nullptr;
    if (zo_CCaseDataNode* data = space != nullptr ? space->GetCaseData() : nullptr) {
        std::unique_ptr<zo_CAttributeIterator> attributes = data->NewAttributeIterator();
        zo_CAttributeReference reference;
        for (bool more = attributes != nullptr && attributes->First(reference); more;
             more = attributes->Next(reference)) {
            // Keep-last attributes are the program's own bookkeeping, not for formulas.
            const zo_CAttribute* attribute = reference.GetAttribute();
            if (attribute != nullptr && (attribute->GetFlags() & zo_CAttribute::kAttrKeepLast) != 0)
                continue;
            zan_CString name;
            data->GetAttributeName(reference, name);
            zan_HTreeItem item = mList->InsertItem(name, mAttributesItem);
            mList->SetItemUserObject(
                item, new zo_CFormulaEditListItem(zo_CFormulaEditListItem::EKind::kAttribute, name, name));
        }
    }

    mSpecialItem = PrivAddGroup(kSpecialGroup);
    for (const char* value : kSpecialValues) {
        zan_HTreeItem item = mList->InsertItem(zan_CString(value), mSpecialItem);
        mList->SetItemUserObject(item, new zo_CFormulaEditListItem(zo_CFormulaEditListItem::EKind::kValue,
                                                                   zan_CString(value), zan_CString(value)));
    }
    mList->SortAll();
}

void zo_CFormulaControlView::Initialize() {
    mKeyPad->SetKeyAltIcon(294, 370);
    mKeyPad->SetKeyAltIcon(293, 371);
    mKeyPad->SetKeyAltIcon(292, 295);
    mKeyPad->SetKeyAltIcon(286, 372);
}

zan_CTextButtonView* zo_CFormulaControlView::GetButton(std::uint32_t iId) const {
    switch (iId) {
    case kOKButton:
        return mOKButton;
    case kCancelButton:
        return mCancelButton;
    case kApplyButton:
        return mApplyButton;
    default:
        return nullptr;
    }
}

void zo_CFormulaControlView::PressKey(std::int32_t iKeyId, std::uint32_t iModifiers) {
    if (mFormulaView == nullptr)
        return;
    if (iKeyId >= 268 && iKeyId <= 277) {
        mFormulaView->TypeKey(iKeyId - 220, 0);
        return;
    }
    const bool control = (iModifiers & kControlBit) != 0;
    if (iKeyId == 286 && control)
        iKeyId = 372;
    const auto key = std::find_if(std::begin(kKeys), std::end(kKeys),
                                  [iKeyId](const SKey& iKey) { return iKey.id == iKeyId; });
    if (key == std::end(kKeys))
        return;
    if (key->character != 0)
        mFormulaView->TypeKey(key->character, 0);
    else
        mFormulaView->DoEditorCommand(control && key->altCommand != 0 ? key->altCommand : key->command);
}

void zo_CFormulaControlView::ButtonClicked(std::uint32_t iButtonId) {
    switch (iButtonId) {
    case kOKButton:
        BroadcastCode(kOK);
        break;
    case kCancelButton:
        BroadcastCode(kCancel);
        break;
    case kApplyButton:
        BroadcastCode(kApply);
        break;
    default:
        break;
    }
}

void zo_CFormulaControlView::InsertSelectedItem() {
    const auto* item = dynamic_cast<const zo_CFormulaEditListItem*>(mList->GetItemUserObject(mList->GetSelectedItem()));
    if (item == nullptr || item->GetKind() == zo_CFormulaEditListItem::EKind::kGroup || mFormulaView == nullptr)
        return;
    if (item->GetKind() == zo_CFormulaEditListItem::EKind::kFunction)
        mFormulaView->InsertFunction(item->GetName());
    else
        mFormulaView->TypeText(item->GetName());
    mFormulaView->BecomeTarget(false);
}

void zo_CFormulaControlView::ShowSelectedHelp() {
    if (mMessageLine == nullptr)
        return;
    const auto* item = dynamic_cast<const zo_CFormulaEditListItem*>(mList->GetItemUserObject(mList->GetSelectedItem()));
    mMessageLine->SetText(item != nullptr ? item->GetHelp() : zan_CString(""));
}

void zo_CFormulaControlView::ReceiveNotification(zan_CNotification& ioNotification) {
    const std::uint32_t code = ioNotification.GetCode();
    if (code == zan_kViewChangedCode) {
        const auto* click = dynamic_cast<const zan_CButtonNotification*>(&ioNotification);
        if (click == nullptr)
            return;
        if (ioNotification.GetSender() == mKeyPad)
            PressKey(static_cast<std::int32_t>(click->GetViewId()), click->GetModifiers());
        else
            ButtonClicked(click->GetViewId());
    } else if (code == zan_kTreeDoubleClicked) {
        InsertSelectedItem();
    } else if (code == zan_kTreeSelectionChanged) {
        ShowSelectedHelp();
    }
}

void zo_CFormulaControlView::PrivFlash(zan_CTextButtonView* ioButton, std::uint32_t iCode) {
    ioButton->ToggleState();
    ioButton->UpdateNow(true);
    BroadcastCode(iCode);
    ioButton->ToggleState();
}

bool zo_CFormulaControlView::DoKeyDown(zan_CKeyEvent& iEvent) {
    const std::uint16_t key = iEvent.GetVirtualKey();
    if (key == kVkCancel || key == kVkEscape) {
        PrivFlash(mCancelButton, kCancel);
        return true;
    }
    if (key == kVkReturn || key == kVkExecute) {
        if ((iEvent.GetModifiers() & kControlBit) != 0)
            return false;
        PrivFlash(mApplyButton, kApply);
        return true;
    }
    if (key == kVkControl && mKeyPad != nullptr)
        mKeyPad->Invalidate();
    return false;
}

bool zo_CFormulaControlView::DoKeyUp(zan_CKeyEvent& iEvent) {
    const std::uint16_t key = iEvent.GetVirtualKey();
    if (key == kVkEscape)
        return true; // the key-down cancelled already
    if (key == kVkControl && mKeyPad != nullptr)
        mKeyPad->Invalidate();
    return false;
}

void zo_CFormulaControlView::Draw(zan_CCanvas& ioCanvas) {
    zan_CViewContext context(ioCanvas, *this);
    const zan_SColor face = zan_GetSystemColors().GetButtonFaceColor();
    zan_DrawRect(context, context.GetDrawableBounds(), 2, zan_SFillStyle(face, face, 3), zan_kDefaultPen);
}
