// zo_CFormulaControlView: the insert panel of the formula editor window: key pad, insert list, buttons.
#include "zo_CFormulaControlView.h"

#include "zo_CFormulaEditListItem.h"
#include "zo_CFormulaEditView.h"

#include "app/data/attributes/zo_CAttribute.h"
#include "app/data/attributes/zo_CAttributeList.h"
#include "app/data/cases/zo_CCaseDataNode.h"
#include "app/formula/namespaces/zo_CCaseDataNamespace.h"
#include "app/formula/zo_CFormula.h"
#include "app/formula/functions/zo_CFunctionNamespace.h"
#include "app/formula/functions/zo_CFunctionRegistry.h"
#include "app/formula/namespaces/zo_CGlobalValueScope.h"
#include "app/data/appearance/zo_CIconRegistry.h"
#include "app/data/zo_CThing.h"

#include "platform/zan_UWindowHelpers.h"
#include "framework/core/zan_CNotification.h"
#include "framework/core/zan_StringTable.h"
#include "framework/graphics/zan_SDefaultTextStyles.h"
#include "framework/graphics/zan_SSystemColors.h"
#include "framework/graphics/zan_UDrawing.h"
#include "framework/ui/controls/zan_CButtonNotification.h"
#include "framework/ui/controls/zan_CKeyButtonPaneView.h"
#include "framework/ui/zan_CKeyEvent.h"
#include "framework/ui/text/zan_CStaticTextView.h"
#include "framework/ui/text/zan_CTextButtonView.h"
#include "framework/ui/views/zan_CTreeView.h"
#include "framework/ui/views/zan_CViewContext.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace {

// Builds the panel's key pad, insert list and three buttons, and turns what the user does with
// them into calls on the formula edit view or into broadcast codes. CreateSubViews must run first,
// because it makes the controls and fills the list that the other methods use. Clicks and list
// events arrive in ReceiveNotification, which hands them to PressKey, ButtonClicked,
// InsertSelectedItem or ShowSelectedHelp. The panel does not apply or close anything itself: OK,
// Cancel and Apply leave it as codes for its listeners. Escape and Return take the same way
// through DoKeyDown, which also flashes the matching button.
constexpr std::uint32_t kControlBit = 8;
constexpr std::uint16_t kVkCancel = 0x03;
constexpr std::uint16_t kVkReturn = 0x0D;
constexpr std::uint16_t kVkControl = 0x11;
constexpr std::uint16_t kVkEscape = 0x1B;
constexpr std::uint16_t kVkExecute = 0x2B;

/// A key pad key: the character it types or the command it sends, and its Ctrl alternative.
struct SKey {
    // The id the key pad reports for a click, the same number as in kRows.
    std::int32_t id;
    std::int32_t character; // 0: a command
    // Read when character is 0; altCommand too has no effect on a key that types a character.
    std::int32_t command;
    std::int32_t altCommand; // 0: none
};

// Ids 268 to 277 are absent because PressKey computes their digits. Id 372 has an entry but no
// place in kRows: PressKey reaches it by replacing 286 while Ctrl is down.
constexpr SKey kKeys[] = {
    {282, '|', 0, 0},         {288, 0, 0x1604, 0}, {291, 0, 0x1602, 0},      {289, 0, 0x1603, 0},
    {297, 0, 0x1908, 0},      {284, 0, 0x18A9, 0}, {285, 0, 0x1055, 0},      {290, 0, 0x1601, 0},
    {298, 0, 0x105F, 0},      {296, 0, 0x1907, 0}, {286, '.', 0, 0},         {372, ',', 0, 0},
    {283, '(', 0, 0},         {287, '^', 0, 0},    {281, '/', 0, 0},         {280, '*', 0, 0},
    {294, 0, 0x1906, 0x190B}, {279, '-', 0, 0},    {293, 0, 0x1905, 0x190A}, {278, '+', 0, 0},
    {292, 0, 0x1901, 0x190C},
};

// The pad's six rows of five keys. An id added here also needs an entry in kKeys, or PressKey
// ignores its clicks, unless it is one of the digits 268 to 277.
const std::vector<std::vector<std::int32_t>> kRows = {
    {282, 288, 291, 289, 297}, {284, 285, 290, 298, 296}, {268, 286, 283, 287, 281},
    {269, 270, 271, 280, 294}, {272, 273, 274, 279, 293}, {275, 276, 277, 278, 292},
};

// The group numbers below index this list and kGroupHelp alike, so a group's title and its help
// must stand at the same position in both.
constexpr std::int32_t kGroupTitles = 1152;
constexpr std::uint16_t kGroupHelp = 1155;
constexpr std::uint16_t kFunctionHelp = 1166;
constexpr std::uint16_t kSpecialHelp = 1157;
constexpr std::uint16_t kEditorFunctionHelp = 1179;
constexpr std::int32_t kSpecialTitles = 1154;
constexpr std::int32_t kSpecialCount = 4;
constexpr std::int32_t kFunctionsGroup = 8;
constexpr std::int32_t kAttributesGroup = 9;
constexpr std::int32_t kGlobalValuesGroup = 10;
constexpr std::int32_t kSpecialGroup = 11;
constexpr std::int32_t kIconNamesGroup = 12;
// Function categories 0 to 7, their subcategories 13 to 26 (distributions) and 27 to 29 (statistical).
constexpr std::int32_t kCategoryCount = 8;
// These five are positions in the array of category items, and so also the category numbers 0 to 7
// used by registry entries.
constexpr std::size_t kArithmetic = 1;
constexpr std::size_t kStatistical = 4;
constexpr std::size_t kTrigonometric = 5;
constexpr std::size_t kDistributions = 6;
constexpr std::size_t kConditional = 7;
// Subcategories from here up to kFirstStatistical - 1 go below distributions, and those from
// kFirstStatistical to kLastSubcategory below statistical.
constexpr std::int32_t kFirstSubcategory = 13;
constexpr std::int32_t kFirstStatistical = 27;
constexpr std::int32_t kLastSubcategory = 29;
constexpr std::int32_t kEditorFunctionCount = 18;
// The last items named in these checks are written as literals: 29 is kLastSubcategory, 3 is
// kSpecialCount - 1 and 17 is kEditorFunctionCount - 1. Change them together with those constants.
static_assert(zan_UsesStringItems(1152, 0, 29) && zan_UsesStringItems(1155, 0, 29));
static_assert(zan_UsesStringItems(1154, 0, 3) && zan_UsesStringItems(1157, 0, 3));
static_assert(zan_UsesStringItems(1179, 0, 17));

} // namespace

// Stores the pointers and makes no controls, so the list, key pad and button getters return null
// until CreateSubViews has run. The formula, edit view and message line may each be null; the
// methods that use them test for it, except InsertLogicalOperator.
zo_CFormulaControlView::zo_CFormulaControlView(zan_CSuperView* iSuperView, const zan_SRect& iBounds,
                                               zo_CFormula* iFormula, zo_CFormulaEditView* iFormulaView,
                                               zan_CStaticTextView* iMessageLine)
    : zan_CSuperView(iSuperView, iBounds, 0), mFormula(iFormula), mFormulaView(iFormulaView),
      mMessageLine(iMessageLine) {}

zo_CFormulaControlView::~zo_CFormulaControlView() {
    StopListeningToAllNotifiers();
}

// The controls' rectangles are written for a panel of 275 by 280, so the panel takes that size
// while they are made and gets its real size back at the end. The bindings then carry the change
// over to the controls. Without the temporary size, the list's margins of 4 at the right and 24 at
// the bottom would be measured against whatever size the panel was created with.
void zo_CFormulaControlView::CreateSubViews() {
    zan_SPoint size;
    GetSize(size);
    SetSize(zan_SPoint(275, 280));
    PrivMakeKeyPad();
    PrivMakeButtons();
    mList = new zan_CTreeView(this, zan_SRect(130, 4, 271, 256), zan_GetDefaultTextStyles().GetPlainStyle(),
                              kListId);
    mList->SetBinding(zan_kBindLeftFixed | zan_kBindTopFixed | zan_kBindRightFollows |
                      zan_kBindBottomFollows);
    // Filling comes before listening, so nothing the list broadcasts while items are added reaches
    // ReceiveNotification.
    PrivFillList();
    ListenTo(mList, zan_kTreeDoubleClicked);
    ListenTo(mList, zan_kTreeSelectionChanged);
    ListenTo(mList, zan_kTreeGotFocus);
    SetSize(size);
}

void zo_CFormulaControlView::PrivMakeKeyPad() {
    // The pad is 130 wide, which is where the list and the button strip begin.
    mKeyPad = new zan_CKeyButtonPaneView(this, zan_SRect(0, 0, 130, 147), kRows);
    mKeyPad->SetBinding(zan_kBindLeftFixed | zan_kBindTopFixed | zan_kBindWidthFixed | zan_kBindHeightFixed);
    ListenTo(mKeyPad, zan_kViewChangedCode);
}

// The order of steps counts here. The buttons are placed in a strip 34 wide and get their binding
// before the strip is widened to 141, the width of the list in the 275 by 280 layout, so the
// binding decides how they take up the new width.
void zo_CFormulaControlView::PrivMakeButtons() {
    mButtonStrip = new zan_CSuperView(this, zan_SRect(0, 0, 34, 18), 0);
    mCancelButton = new zan_CTextButtonView(mButtonStrip, zan_SRect(0, 0, 10, 18), kCancelButton,
                                            kButtonTexts, kCancelButton);
    mApplyButton = new zan_CTextButtonView(mButtonStrip, zan_SRect(11, 0, 22, 18), kApplyButton, kButtonTexts,
                                           kApplyButton);
    // Matches DoKeyDown, where Return triggers Apply and not OK.
    mApplyButton->SetDefault(true);
    mOKButton =
        new zan_CTextButtonView(mButtonStrip, zan_SRect(23, 0, 33, 18), kOKButton, kButtonTexts, kOKButton);
    for (zan_CTextButtonView* button : {mCancelButton, mApplyButton, mOKButton}) {
        button->SetBinding(0);
        ListenTo(button, zan_kViewChangedCode);
    }
    mButtonStrip->SetOrigin(zan_SPoint(130, 260));
    mButtonStrip->SetBinding(zan_kBindLeftFixed | zan_kBindRightFollows | zan_kBindBottomFollows |
                             zan_kBindHeightFixed);
    mButtonStrip->SetSize(zan_SPoint(141, 18));
}

// Adds a titled group and tags it with a help object from kGroupHelp. That tag is how
// InsertSelectedItem recognises a group, even one without children. A null parent is passed for
// the top-level groups.
zan_HTreeItem zo_CFormulaControlView::PrivAddGroup(std::int32_t iGroup, zan_HTreeItem iParent) {
    zan_HTreeItem item = mList->InsertItem(zan_CString::LoadListItem(kGroupTitles, iGroup), iParent);
    mList->SetItemUserObject(item, new zo_CFormulaEditListItem(kGroupHelp, iGroup));
    return item;
}

// Builds up to four levels: Functions, category, subcategory, function. InsertSelectedItem relies
// on this depth to tell functions from other items, so a further level would have to be added
// there too.
void zo_CFormulaControlView::PrivAddFunctions() {
    mFunctionsItem = PrivAddGroup(kFunctionsGroup, nullptr);
    std::array<zan_HTreeItem, kCategoryCount> categories{};
    for (std::int32_t i = 0; i < kCategoryCount; ++i)
        categories[static_cast<std::size_t>(i)] = PrivAddGroup(i, mFunctionsItem);
    std::vector<zan_HTreeItem> subcategories;
    for (std::int32_t i = kFirstSubcategory; i <= kLastSubcategory; ++i)
        subcategories.push_back(
            PrivAddGroup(i, categories[i < kFirstStatistical ? kDistributions : kStatistical]));
    // A copy: the registry may grow while the list is made.
    const std::vector<zo_CFunctionRegistry::SEntry> entries = zo_CFunctionRegistry::Instance().GetEntries();
    // Skips entries that are unused, unnamed or outside categories 0 to 7; the category test also
    // keeps the array index below in range.
    for (const zo_CFunctionRegistry::SEntry& entry : entries) {
        if (!entry.mInUse || entry.mName.empty() || entry.mCategory < 0 || entry.mCategory >= kCategoryCount)
            continue;
        zan_HTreeItem parent = categories[static_cast<std::size_t>(entry.mCategory)];
        // A valid subcategory replaces the category as the parent: 27 gives index 27 - 13 = 14,
        // the first group below statistical. With any other value the function sits directly below
        // its category.
        if (entry.mSubcategory >= kFirstSubcategory && entry.mSubcategory <= kLastSubcategory)
            parent = subcategories[static_cast<std::size_t>(entry.mSubcategory - kFirstSubcategory)];
        zan_HTreeItem item = mList->InsertItem(zan_CString(entry.mName.c_str()), parent);
        mList->SetItemUserObject(item, new zo_CFormulaEditListItem(kFunctionHelp, entry.mHelpItem));
    }
    for (std::int32_t i = 0; i < kEditorFunctionCount; ++i) {
        // Editor functions 0 to 11 are trigonometric, 12 to 15 arithmetic, and 16 and 17
        // conditional.
        const std::size_t category = i < 12 ? kTrigonometric : i < 16 ? kArithmetic : kConditional;
        zan_CString name;
        zo_GetEditorFunctionName(i, name);
        zan_HTreeItem item = mList->InsertItem(name, categories[category]);
        mList->SetItemUserObject(item, new zo_CFormulaEditListItem(kEditorFunctionHelp, i));
    }
}

// Without a formula, a case data namespace or its case data, the group is not made at all and
// mAttributesItem stays null, unlike the other groups, which are added even when they remain
// empty.
void zo_CFormulaControlView::PrivAddAttributes() {
    auto* space =
        mFormula != nullptr ? dynamic_cast<zo_CCaseDataNamespace*>(mFormula->GetNamespace()) : nullptr;
    zo_CCaseDataNode* data = space != nullptr ? space->GetCaseData() : nullptr;
    if (data == nullptr)
        return;
    mAttributesItem = PrivAddGroup(kAttributesGroup, nullptr);
    // Adds one owner's attributes. A null iterator ends the loop before First or Next is called.
    // The items get no help object, so selecting one clears the message line.
    const auto addAll = [this](zo_MAttributeOwnerImp& ioOwner) {
        std::unique_ptr<zo_CAttributeIterator> attributes = ioOwner.NewAttributeIterator();
        zo_CAttributeReference reference;
        for (bool more = attributes != nullptr && attributes->First(reference); more;
             more = attributes->Next(reference)) {
            // Keep-last attributes are the program's own bookkeeping, not for formulas.
            const zo_CAttribute* attribute = reference.GetAttribute();
            if (attribute != nullptr && (attribute->GetFlags() & zo_CAttribute::kAttrKeepLast) != 0)
                continue;
            zan_CString name;
            ioOwner.GetAttributeName(reference, name);
            (void)mList->InsertItem(name, mAttributesItem);
        }
    };
    // Two owners contribute to the one group: the case data node first, then the thing it belongs
    // to, if there is one.
    addAll(*data);
    if (zo_CThing* own = data->GetThing())
        addAll(*own);
}

void zo_CFormulaControlView::PrivAddGlobalValues() {
    // The group is made before the test, so it appears empty when there is no formula or namespace
    // to find global values for.
    mGlobalValuesItem = PrivAddGroup(kGlobalValuesGroup, nullptr);
    if (mFormula == nullptr || mFormula->GetNamespace() == nullptr)
        return;
    zo_CGlobalValueScope::FindForDocument(mFormula->GetNamespaceData())
        .ForEachGlobal([this](const zan_CString& iName, zo_CGlobalValue&) {
            (void)mList->InsertItem(iName, mGlobalValuesItem);
        });
}

void zo_CFormulaControlView::PrivAddSpecialValues() {
    mSpecialItem = PrivAddGroup(kSpecialGroup, nullptr);
    // The fixed special values carry help objects; the operands that a function namespace adds to
    // the same group below have none.
    for (std::int32_t i = 0; i < kSpecialCount; ++i) {
        zan_HTreeItem item = mList->InsertItem(zan_CString::LoadListItem(kSpecialTitles, i), mSpecialItem);
        mList->SetItemUserObject(item, new zo_CFormulaEditListItem(kSpecialHelp, i));
    }
    if (auto* space =
            mFormula != nullptr ? dynamic_cast<zo_CFunctionNamespace*>(mFormula->GetNamespace()) : nullptr)
        space->ForEachOperand(
            [this](const zan_CString& iName) { (void)mList->InsertItem(iName, mSpecialItem); });
}

void zo_CFormulaControlView::PrivAddIconNames() {
    mIconNamesItem = PrivAddGroup(kIconNamesGroup, nullptr);
    zo_CIconRegistry::Instance().ForEachIconName(
        [this](const zan_CString& iName) { (void)mList->InsertItem(iName, mIconNamesItem); });
}

// Sorting comes last so that it covers the items of every group. The group handles saved while
// filling are still compared with item parents afterwards.
void zo_CFormulaControlView::PrivFillList() {
    PrivAddFunctions();
    PrivAddAttributes();
    PrivAddGlobalValues();
    PrivAddSpecialValues();
    PrivAddIconNames();
    mList->SortAll();
}

// These are the four keys whose meaning changes with Ctrl. Keep them in step with PressKey: 294,
// 293 and 292 have an altCommand in kKeys, and 286 is replaced by 372.
void zo_CFormulaControlView::Initialize() {
    mKeyPad->SetKeyAltIcon(294, 370);
    mKeyPad->SetKeyAltIcon(293, 371);
    mKeyPad->SetKeyAltIcon(292, 295);
    mKeyPad->SetKeyAltIcon(286, 372);
}

// Returns null for an unknown id, and for a known one until the buttons have been made.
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

// Looks a key up and either types its character or sends its command. Ids that are neither digits
// nor in kKeys do nothing. TypeKey gets 0 as its second argument, so the modifiers are used up
// here and not passed on.
void zo_CFormulaControlView::PressKey(std::int32_t iKeyId, std::uint32_t iModifiers) {
    if (mFormulaView == nullptr)
        return;
    // The digit ids run in the order of the character codes: 268 - 220 = 48 is '0', and 277 - 220
    // = 57 is '9'.
    if (iKeyId >= 268 && iKeyId <= 277) {
        mFormulaView->TypeKey(iKeyId - 220, 0);
        return;
    }
    const bool control = (iModifiers & kControlBit) != 0;
    // Must come before the lookup: with Ctrl, the '.' key is looked up as 372 and types ','.
    if (iKeyId == 286 && control)
        iKeyId = 372;
    const auto key = std::find_if(std::begin(kKeys), std::end(kKeys),
                                  [iKeyId](const SKey& iKey) { return iKey.id == iKeyId; });
    if (key == std::end(kKeys))
        return;
    // Ctrl makes no difference to a key that types a character. For a command key it picks
    // altCommand if there is one: 294 sends 0x1906, or 0x190B with Ctrl, while 296 sends 0x1907
    // either way.
    if (key->character != 0)
        mFormulaView->TypeKey(key->character, 0);
    else
        mFormulaView->DoEditorCommand(control && key->altCommand != 0 ? key->altCommand : key->command);
}

// Turns a button id into the code broadcast to the panel's listeners; unknown ids are dropped.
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

// The match is exact and in lower case, so "And" returns false. The commands are those of key pad
// keys 296, 297 and 298. The edit view must not be null when a word matches; InsertSelectedItem
// checks that before calling.
bool zo_CFormulaControlView::InsertLogicalOperator(const zan_CString& iText) {
    const std::string text = iText.ToStdString();
    const std::int32_t code = text == "and" ? 0x1907 : text == "or" ? 0x1908 : text == "not" ? 0x105F : 0;
    if (code == 0)
        return false;
    mFormulaView->DoEditorCommand(code);
    return true;
}

// Inserts according to where the item stands in the tree, then gives the target back to the edit
// view so that typing continues there. A missing selection, a group or an item without a parent
// inserts nothing and leaves the target alone.
void zo_CFormulaControlView::InsertSelectedItem() {
    zan_HTreeItem item = mList->GetSelectedItem();
    zan_CString text;
    if (item == nullptr || mFormulaView == nullptr || mList->SelectedItemHasChildren() ||
        !mList->GetSelectedText(text))
        return;
    // A group, also an empty one, inserts nothing.
    if (const auto* help = dynamic_cast<const zo_CFormulaEditListItem*>(mList->GetItemUserObject(item));
        help != nullptr && help->GetHelpList() == kGroupHelp)
        return;
    // Tested before the position in the tree, so an item named "and", "or" or "not" becomes an
    // operator in whichever group it stands.
    if (!InsertLogicalOperator(text)) {
        zan_HTreeItem parent = mList->GetParentItem(item);
        zan_HTreeItem grandparent = parent != nullptr ? mList->GetParentItem(parent) : nullptr;
        zan_HTreeItem greatGrandparent = grandparent != nullptr ? mList->GetParentItem(grandparent) : nullptr;
        // A function has the Functions group as grandparent when it sits in a category, and as
        // great-grandparent when it sits in a subcategory. Items of the other groups are one level
        // deep and match neither.
        if (grandparent == mFunctionsItem || greatGrandparent == mFunctionsItem) {
            mFormulaView->InsertFunction(text);
        } else if (parent != nullptr) {
            // For attributes, global values, special values and icon names, which go in as plain
            // text.
            mFormulaView->CompleteFunctionName();
            mFormulaView->TypeText(text);
        } else {
            return;
        }
    }
    mFormulaView->BecomeTarget(false);
}

void zo_CFormulaControlView::ShowSelectedHelp() {
    if (mMessageLine == nullptr)
        return;
    zan_CString text;
    // An item without a help object leaves the text empty, and setting it still clears the help of
    // the item selected before.
    if (const auto* item =
            dynamic_cast<const zo_CFormulaEditListItem*>(mList->GetItemUserObject(mList->GetSelectedItem())))
        item->GetHelpText(text);
    mMessageLine->SetText(text);
}

void zo_CFormulaControlView::ReceiveNotification(zan_CNotification& ioNotification) {
    const std::uint32_t code = ioNotification.GetCode();
    if (code == zan_kViewChangedCode) {
        // Key pad and buttons report under the same code, so the sender decides what the view id
        // means: a key's icon id or one of the button ids 0 to 2.
        const auto* click = dynamic_cast<const zan_CButtonNotification*>(&ioNotification);
        if (click == nullptr)
            return;
        if (ioNotification.GetSender() == mKeyPad)
            PressKey(static_cast<std::int32_t>(click->GetViewId()), click->GetModifiers());
        else
            ButtonClicked(click->GetViewId());
    } else if (code == zan_kTreeDoubleClicked) {
        InsertSelectedItem();
    } else if (code == zan_kTreeGotFocus) {
        // Typing goes on reaching the formula after a click in the list.
        zan_SetFocusWindow(GetWindowHandle());
    } else if (code == zan_kTreeSelectionChanged) {
        ShowSelectedHelp();
    }
}

// Shows a key press as a press of the button. The immediate update paints the toggled state before
// the broadcast, since the second toggle follows right after it.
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
        // Ctrl with Return is left unhandled, so false lets it go on to others.
        if ((iEvent.GetModifiers() & kControlBit) != 0)
            return false;
        PrivFlash(mApplyButton, kApply);
        return true;
    }
    // The key pad's icons depend on Ctrl, so pressing it redraws the pad. The key itself still
    // counts as unhandled.
    if (key == kVkControl && mKeyPad != nullptr)
        mKeyPad->Invalidate();
    return false;
}

bool zo_CFormulaControlView::DoKeyUp(zan_CKeyEvent& iEvent) {
    const std::uint16_t key = iEvent.GetVirtualKey();
    if (key == kVkEscape)
        return true; // the key-down cancelled already
    // Redraws the pad once more when Ctrl is released, to bring the normal icons back.
    if (key == kVkControl && mKeyPad != nullptr)
        mKeyPad->Invalidate();
    return false;
}

void zo_CFormulaControlView::Draw(zan_CCanvas& ioCanvas) {
    zan_CViewContext context(ioCanvas, *this);
    const zan_SColor face = zan_GetSystemColors().GetButtonFaceColor();
    zan_DrawRect(context, context.GetDrawableBounds(), 2, zan_SFillStyle(face, face, 3), zan_kDefaultPen);
}
