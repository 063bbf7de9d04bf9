// zo_CScramblerPanelView: the "Scramble" tab of a scrambled collection's inspector.
#include "zo_CScramblerPanelView.h"

#include "zo_CScramblerModel.h"

#include "app/data/attributes/zo_CAttribute.h"
#include "app/data/attributes/zo_CAttributeList.h"
#include "app/data/cases/zo_CCaseDataNode.h"
#include "framework/core/zan_CNotification.h"
#include "framework/core/zan_CString.h"
#include "framework/ui/controls/zan_CCheckBoxView.h"
#include "framework/ui/controls/zan_CPopupMenuView.h"
#include "framework/ui/text/zan_CTextButtonView.h"

namespace {

// Lets the user pick which attribute of the source is scrambled, and shows that choice.
// CreateSubViews lets the base class make the shared controls and adds the pop-up; Initialize then
// sets titles and states, fills the pop-up and places the controls in use. From there a pick
// travels to the model as a name, while the model's check notification makes the pop-up refill. No
// list of attributes is kept here: a refill reads the source and the model's stored name again.
constexpr std::int32_t kTextList = 1024;
constexpr std::int32_t kSourceChangeItem = 4;
constexpr std::int32_t kRunItem = 6;

} // namespace

zo_CScramblerPanelView::zo_CScramblerPanelView(zan_CSuperView* iSuperView, const zan_SRect& iBounds,
                                               zo_CScramblerModel& ioModel)
    : zo_CSimulationPanelView(iSuperView, iBounds, ioModel), mScrambler(ioModel) {}

zo_CScramblerPanelView::~zo_CScramblerPanelView() = default;

void zo_CScramblerPanelView::CreateSubViews() {
    // The pop-up's pointer marks the subviews as made, so a repeated call adds neither a second
    // pop-up nor a second registration.
    if (mAttributeMenu != nullptr)
        return;
    zo_CSimulationPanelView::CreateSubViews();
    mAttributeMenu =
        new zan_CPopupMenuView(this, zan_SRect(0, 0, 0, 0), 0, zan_CString("None chosen"), kAttributeMenuId);
    ListenTo(static_cast<zan_MNotifier*>(mAttributeMenu), zan_kPopupMenuTextChanged);
}

void zo_CScramblerPanelView::Initialize() {
    zo_CSimulationPanelView::Initialize();
    // The lines below use the run button and the source change box without a null test, so the
    // controls must exist by now.
    if (mAttributeMenu == nullptr)
        CreateSubViews();
    GetRunButton()->SetTitleFromList(kTextList, kRunItem);
    GetSourceChangeBox()->SetTitle(zan_CString::LoadListItem(kTextList, kSourceChangeItem));
    GetSourceChangeBox()->SetState(mScrambler.GetRerunOnSourceChange());
    UpdateRunButton();
    PrivFillAttributeMenu();
    // Asking first keeps a repeated Initialize from registering this view twice for the same code.
    if (!mScrambler.IsRegistered(this, zo_kScrambleAttributeChecked))
        ListenTo(static_cast<zan_MNotifier&>(mScrambler), zo_kScrambleAttributeChecked);
    PrivLayout();
}

void zo_CScramblerPanelView::SizeChanged(const zan_SPoint& iOldSize) {
    zo_CSimulationPanelView::SizeChanged(iOldSize);
    PrivLayout();
}

void zo_CScramblerPanelView::ReceiveNotification(zan_CNotification& ioNotification) {
    switch (ioNotification.GetCode()) {
    case zan_kPopupMenuTextChanged: {
        // Read before the menu's text is stored. A refill also sets that text and so comes through
        // here, but with the name the model already has; the two are then equal and no setting
        // change is marked.
        zan_CString before;
        mScrambler.GetAttributeName(before);
        zan_CString name;
        mAttributeMenu->GetText(name);
        mScrambler.SetAttributeName(name);
        if (name != before)
            MarkSettingChanged();
        return;
    }
    case zo_kScrambleAttributeChecked:
        PrivFillAttributeMenu();
        return;
    default:
        zo_CSimulationPanelView::ReceiveNotification(ioNotification);
        return;
    }
}

void zo_CScramblerPanelView::PrivFillAttributeMenu() {
    if (mAttributeMenu == nullptr)
        return;
    mAttributeMenu->RemoveAllItems();
    zo_CCaseDataNode* source = mScrambler.GetSourceNode();
    if (source == nullptr) {
        // Shown only: the pop-up's own SetText would store the text as the choice, which the model keeps
        // for a source that comes back.
        mAttributeMenu->zan_CStaticTextView::SetText(zan_CString("None chosen"));
        return;
    }
    std::unique_ptr<zo_CAttributeIterator> attributes = source->NewAttributeIterator();
    zo_CAttributeReference attribute;
    std::uint32_t id = kFirstItemId;
    // The id advances for skipped attributes too, so it follows the attribute's position in the
    // source. With three attributes of which the second has a formula, the items get kFirstItemId
    // and kFirstItemId + 2.
    for (bool more = attributes->First(attribute); more; more = attributes->Next(attribute), ++id)
        if (zo_CScramblerModel::IsScramblable(attribute))
            mAttributeMenu->AppendItem(attribute.Name(), id);
    zan_CString name;
    mScrambler.GetAttributeName(name);
    mAttributeMenu->SetText(name);
}

void zo_CScramblerPanelView::PrivLayout() {
    if (mAttributeMenu == nullptr)
        return;
    zan_SPoint size;
    GetSize(size);
    const double w = size.h;
    Place(mAttributeMenu, zan_SRect(10, 5, w - 10, 25));
    Place(GetSourceChangeBox(), zan_SRect(10, 30, w - 10, 50));
    // The button is as wide as its title and grows to the left: at a panel width of 200 and a
    // title width of 120 it runs from 70 to 190.
    const double title = GetRunButton()->GetTitleWidth();
    Place(GetRunButton(), zan_SRect(w - 10 - title, 55, w - 10, 75));
}
