// zo_CCollectionFrame: the frame on the page that shows a collection component.
#include "zo_CCollectionFrame.h"

#include "zo_CCollapsedCollectionView.h"
#include "zo_CCollectionComponent.h"
#include "zo_CCollectionContent.h"
#include "zo_CCollectionDropFactory.h"
#include "zo_CCollectionMenuHandler.h"
#include "zo_CCollectionOrigin.h"
#include "zo_CCorralView.h"

#include "app/data/attributes/zo_AttributeNames.h"
#include "app/data/cases/zo_CCaseDataFilter.h"
#include "app/data/cases/zo_CCaseDataNotification.h"
#include "app/data/collections/zo_CCollection.h"
#include "app/formula_editor/zo_CFormulaBarView.h"
#include "app/shell/zo_CAttributeFormat.h"
#include "app/shell/components/zo_CDataSourceFormat.h"
#include "app/shell/windows/zo_CTitleBarButtonView.h"
#include "app/shell/components/zo_SComponentDialogs.h"
#include "app/shell/zo_UImportFiles.h"
#include "framework/core/zan_CComponentRefFormat.h"
#include "framework/core/zan_CInterchangeClient.h"
#include "framework/core/zan_CInterchangeFormatData.h"
#include "framework/core/zan_CNotification.h"
#include "framework/core/zan_CStorageSpec.h"
#include "framework/core/zan_UInterchangeFormats.h"
#include "framework/core/zan_CResourceModule.h"
#include "framework/core/zan_CString.h"
#include "framework/core/zan_CStringList.h"
#include "framework/core/zan_StringTable.h"
#include "framework/core/zan_UNumberText.h"
#include "framework/graphics/zan_CCanvas.h"
#include "framework/graphics/zan_CCursor.h"
#include "framework/graphics/zan_CFileSpec.h"
#include "framework/graphics/zan_SFillStyle.h"
#include "framework/graphics/zan_SPenStyle.h"
#include "framework/graphics/zan_SSystemColors.h"
#include "framework/graphics/zan_UDrawing.h"
#include "framework/ui/views/zan_CCorneredScrollerView.h"
#include "framework/ui/views/zan_CNotifierView.h"
#include "framework/ui/cdc_CContainerInterface.h"
#include "framework/ui/trackers/zan_CDropFileList.h"
#include "framework/ui/controls/zan_CStatusBar.h"
#include "framework/ui/views/zan_CViewContext.h"
#include "platform/zan_CPopupMenu.h"
#include "platform/zan_CUrl.h"
#include "platform/zan_UWindowHelpers.h"

#include <cstring>
#include <string_view>

namespace {

// Binds a frame on the page to its collection component and turns drops on it into imports or
// derived collections. PrivBind takes the content, collection and filter from the component,
// CreateSubViews hands them to the title button and the corral, and FinishFrame then adds the
// menus and the animation handler. Notifications come back through ReceiveNotification, which
// updates the button or the status line, or clears the shared pointers when a notifier dies, so
// users of those pointers test for null. A drop passes CanAcceptAny and DropItem, and the last
// step of an import or derivation is a function from the shared drop factory.
constexpr std::int32_t kStatusList = 578;
static_assert(zan_UsesStringItems(kStatusList, 0, 0));
// The header's message numbers follow from list and item as 1345 * 16 + item: item 12 is 21532,
// items 22 and 23 are 21542 and 21543.
constexpr std::int32_t kMessageList = 1345;
constexpr std::int32_t kNotImportableItem = 11;
constexpr std::int32_t kNoDataItem = 12;
constexpr std::int32_t kSampleOfDerivedItem = 22;
constexpr std::int32_t kMeasuresOfDerivedItem = 23;
static_assert(zan_UsesStringItems(kMessageList, kNotImportableItem, kMeasuresOfDerivedItem));

// None of these codes has its own case in ReceiveNotification, so they all end in
// RefreshStatusLine. A new figure in the status line needs the code of its changes here, or the
// shown text goes stale.
constexpr std::uint32_t kCollectionCodes[] = {
    zan_kBracketEndCode,    zo_kCasesInserted,     zo_kCasesRemoved,
    zo_kCaseValuesChanged,  zo_kAttributeInserted, zo_kAttributeRemoved,
    zo_kAttributesReplaced, zo_kSelectionChanged,  zo_kLockChanged};

} // namespace

// Leaves the frame unbound, since no component is given yet; CreateSubViews or the first GetFilter
// binds it.
zo_CCollectionFrame::zo_CCollectionFrame(zan_HWND iWindow) : zo_CScrolledFilteredFrame(iWindow) {
    SetInvalidateWhole(true);
}

zo_CCollectionFrame::zo_CCollectionFrame(zan_CComponent& iComponent, zan_HWND iWindow,
                                         const zan_SRect& iBounds)
    : zo_CScrolledFilteredFrame(iComponent, iWindow, iBounds) {
    SetInvalidateWhole(true);
    PrivBind();
}

// The handler was made with a reference to this frame, so it goes first, while the frame's members
// and base classes still exist.
zo_CCollectionFrame::~zo_CCollectionFrame() {
    mAnimationHandler.reset();
}

std::unique_ptr<zan_CComponentFrame> zo_CCollectionFrame::Create(zan_HWND iWindow) {
    return std::make_unique<zo_CCollectionFrame>(iWindow);
}

// A set mComponent marks the frame as bound, so repeated calls cost nothing and never listen
// twice.
void zo_CCollectionFrame::PrivBind() {
    if (mComponent != nullptr)
        return;
    mComponent = dynamic_cast<zo_CCollectionComponent*>(GetContainerEntry());
    if (mComponent == nullptr || mComponent->GetCollectionContent() == nullptr) {
        // Back to null, so that a later call tries again instead of taking a component without
        // content as bound.
        mComponent = nullptr;
        return;
    }
    mContent = mComponent->GetCollectionContent();
    ListenTo(mContent, zan_kNotifierDyingCode);
    ListenTo(mContent, zo_kOriginChanged);
    mCollection = &mContent->GetCollection();
    mCases = &mContent->GetFilter();
    ListenTo(mCases, zan_kNotifierDyingCode);
    ListenTo(mCollection, zan_kNotifierDyingCode);
    for (std::uint32_t code : kCollectionCodes)
        ListenTo(mCollection, code);
}

// Leaves mComponent set, so PrivBind does not bind again: from here on the frame has no
// collection, and status text, re-run and imports all answer as for an unbound frame.
void zo_CCollectionFrame::PrivForget() {
    mContent = nullptr;
    mCollection = nullptr;
    mCases = nullptr;
}

zo_CCaseDataFilter* zo_CCollectionFrame::GetFilter() const {
    // Binds on demand, because the filter can be asked for before CreateSubViews has run; the cast
    // is needed as the binding fills members from a const method.
    const_cast<zo_CCollectionFrame*>(this)->PrivBind();
    return mCases;
}

void zo_CCollectionFrame::CreateSubViews() {
    // Must come before the views are made: the title button takes mComponent, and the corral takes
    // mCollection and mCases as they are at that moment.
    PrivBind();
    zo_CScrolledFilteredFrame::CreateSubViews();
    mTitleButton = new zo_CTitleBarButtonView(this, GetTitleBounds(), this, kTitleButtonId, mComponent);
    BindTitle(*mTitleButton);
    // GetScroller casts to this class without a check, so a different kind of body scroller here
    // would break it. The scroller also has to be set before its size is read for the corral.
    SetBodyScroller(new zan_CCorneredScrollerView(this, GetBodyBounds(), kScrollerId, 3));
    zan_SPoint scrollerSize;
    mScroller->GetSize(scrollerSize);
    mCorral = new zo_CCorralView(mScroller, zan_SRect(0, 0, scrollerSize.h, scrollerSize.v),
                                 zo_CCorralView::kViewId, mCollection, mCases);
    mScroller->SetScrolledView(mCorral);
}

void zo_CCollectionFrame::FinishFrame() {
    zo_CScrolledFilteredFrame::FinishFrame();
    RegisterScrollBars();
    AttachHandler(new zo_CCollectionMenuHandler(*this));
    // The button exists only since CreateSubViews, and later updates come only with
    // zo_kOriginChanged, so the first text is set here.
    UpdateRerunButton();
    // The maker is read once per frame: one installed later affects only the frames finished after
    // it. An empty maker leaves the frame without a handler.
    if (const AnimationHandlerMaker& maker = PrivAnimationHandlerMaker())
        mAnimationHandler = maker(*this);
}

zo_CCollectionFrame::AnimationHandlerMaker& zo_CCollectionFrame::PrivAnimationHandlerMaker() {
    // One maker shared by all frames. As a local static it is built on first use, so it can be
    // installed at any time, even during static initialization.
    static AnimationHandlerMaker sMaker;
    return sMaker;
}

void zo_CCollectionFrame::SetAnimationHandlerMaker(AnimationHandlerMaker iMaker) {
    PrivAnimationHandlerMaker() = std::move(iMaker);
}

bool zo_CCollectionFrame::GetRerunText(zan_CString& oText) const {
    // Cleared first, so an unbound frame gives an empty text and false rather than what the caller
    // left in the string.
    oText.Clear();
    if (mContent != nullptr)
        mContent->GetOrigin().GetRunButtonText(oText);
    return !oText.IsEmpty();
}

void zo_CCollectionFrame::UpdateRerunButton() {
    if (mTitleButton == nullptr)
        return;
    // The result is ignored on purpose: an empty text must reach the button too, to replace the
    // title of an origin that no longer offers a re-run.
    zan_CString text;
    (void)GetRerunText(text);
    mTitleButton->SetButtonTitle(text);
}

void zo_CCollectionFrame::Rerun() {
    if (mContent == nullptr || mCollection == nullptr || mCollection->IsLocked())
        return;
    mContent->RerunOrigin(GetWindowHandle(), GetCommandOwner());
}

bool zo_CCollectionFrame::GetStatusText(zan_CString& oText) const {
    if (mCollection == nullptr || mCases == nullptr)
        return false;
    // With 100 cases, 3 selected, 40 passing the filter and 7 attributes of which 2 are flagged,
    // the values are 100, 3, 40 and 5. FormatCounts gets them by position, so their order must
    // match the text of the list.
    const std::int32_t values[] = {
        mCollection->GetCaseCount(), mCollection->GetSelectedCount(), mCases->GetCaseCount(),
        mCollection->GetAttributeCount() - zo_CountFlaggedAttributes(mCollection->GetAttributeList())};
    FormatCounts(kStatusList, values, oText);
    return true;
}

bool zo_CCollectionFrame::ShowStatusText(const zan_SPoint& /*iPoint*/) {
    zan_CString text;
    if (!GetStatusText(text))
        return false;
    WriteStatusLine(text);
    return true;
}

zan_CCorneredScrollerView* zo_CCollectionFrame::GetScroller() const noexcept {
    // The frame's body is always a cornered scroller.
    return static_cast<zan_CCorneredScrollerView*>(mScroller);
}

zan_SRect zo_CCollectionFrame::GetGrowBox() const {
    // The corral fills the scroller less its bars: the box is where the two bars meet.
    return mCorral != nullptr ? GetCornerBox() : zan_SRect();
}

void zo_CCollectionFrame::Draw(zan_CCanvas& ioCanvas) {
    zo_CScrolledFilteredFrame::Draw(ioCanvas);
    if (IsCollapsedPending())
        return;
    zan_CViewContext context(ioCanvas, *this);
    const zan_SFillStyle face(zan_GetSystemColors().GetButtonFaceColor(), zan_SColor(255, 255, 255),
                              zan_kFillOpaque);
    // Printed or recorded as a picture, the box is white.
    const bool paper = ioCanvas.IsPrinting() || ioCanvas.IsPicture();
    zan_DrawRect(context, GetGrowBox(), 2, paper ? zan_kWhiteFill : face, zan_kDefaultPen);
    zan_SPoint size;
    GetSize(size);
    // Starts one unit above the end of the title bar, so the border shares the bar's last row: a
    // bar 20 high gives a top of 19.
    zan_SRect border(0, zo_CTitleBarView::GetTitleBarHeight() - 1, size.h, size.v);
    if (zo_CFormulaBarView* bar = GetFilterBar(); bar != nullptr && bar->IsShown()) {
        zan_SRect barFrame;
        bar->GetFrame(barFrame);
        // A shown filter bar lies below the bordered body, so the border stops at its top edge.
        border.bottom = barFrame.top;
    }
    zan_DrawRect(context, border, 1, zan_kBlackOnWhiteFill, zan_kDefaultPen);
}

zan_CPopupMenu* zo_CCollectionFrame::GetContextMenu(zan_CMouseEvent& /*iEvent*/) {
    return new zan_CPopupMenu(zan_GetProgramModuleHandle(), kContextMenu);
}

void zo_CCollectionFrame::RefreshCollapsed() {
    zo_CScrolledFilteredFrame::RefreshCollapsed();
    if (mTitleButton != nullptr)
        mTitleButton->RefreshDataSource();
}

zan_CCollapsedView* zo_CCollectionFrame::CreateCollapsedView() {
    zan_SRect bounds;
    GetLocalBounds(bounds);
    auto* view =
        new zo_CCollapsedCollectionView(this, bounds, GetContainerEntry(), mCorral, mCases, mContent);
    view->BuildTree();
    view->UpdateIcon();
    return view;
}

// The base class sees every notification first. The cases that return leave the status line alone;
// a dying content, collection or filter drops all three pointers at once, since none is used
// without the others.
void zo_CCollectionFrame::ReceiveNotification(zan_CNotification& ioNotification) {
    zo_CScrolledFilteredFrame::ReceiveNotification(ioNotification);
    switch (ioNotification.GetCode()) {
    case zan_kNotifierDyingCode:
        PrivForget();
        return;
    case zo_kOriginChanged:
        UpdateRerunButton();
        return;
    case zan_kViewChangedCode:
        Rerun();
        return;
    default:
        break;
    }
    RefreshStatusLine(ioNotification);
}

// Appends to the list, and the order matters: an item is taken in the first format it offers, so
// one with both a collection reference and text counts as a reference.
void zo_CCollectionFrame::GetAcceptedFormats(std::vector<std::uint32_t>& oFormats) {
    oFormats.insert(oFormats.end(), {kDataSourceFormat, kAttributeListFormat, kCellsFormat, zan_kFileFormat,
                                     zan_kTextFormat});
}

bool zo_CCollectionFrame::CanAcceptDrag(zan_CDragClient& ioClient) {
    // The count is tested first because the format tests read item 0. Only that item is examined
    // here; CanAcceptAny judges each item by itself.
    if (ioClient.GetItemCount() > 0 &&
        (ioClient.HasFormat(kDataSourceFormat, 0) || ioClient.HasFormat(kAttributeListFormat, 0)) &&
        IsDragFromSameFrame(ioClient))
        return false;
    return zan_MDroppableComponentView::CanAcceptDrag(ioClient);
}

bool zo_CCollectionFrame::CanAcceptAny(zan_CDragClient& ioClient, std::int32_t iIndex, std::uint32_t& oCode) {
    if (!zan_MDroppableComponentView::CanAcceptAny(ioClient, iIndex, oCode))
        return false;
    const bool source = ioClient.HasFormat(kDataSourceFormat, iIndex);
    const bool measures = ioClient.HasFormat(kAttributeListFormat, iIndex);
    // A sample or measures collection reads only from a component of its own document.
    const bool refused = ioClient.HasFormat(kAttributeFormat, iIndex) ||
                         (source && IsDragFromSameFrame(ioClient)) ||
                         ((source || measures) && !IsDragOfSameObject(ioClient));
    const bool derives = source || measures || ioClient.HasFormat(kCellsFormat, iIndex);
    // A collection with cases takes only files and text; an empty one may also become derived.
    if (refused || (derives && mCollection != nullptr && !mCollection->IsEmpty()) || mCollection == nullptr) {
        oCode = 0;
        return false;
    }
    return true;
}

void zo_CCollectionFrame::DropItem(zan_CDragClient& ioClient, std::int32_t iIndex) {
    std::uint32_t code = 0;
    // Fills in the code as well as testing the item, so the format read below is the one that was
    // accepted.
    if (!CanAcceptAny(ioClient, iIndex, code))
        return;
    if (code != zan_kFileFormat && code != zan_kTextFormat) {
        zan_MDroppableComponentView::DropItem(ioClient, iIndex);
        return;
    }
    const zan_CInterchangeFormatData* item = ioClient.GetFormatData(code, iIndex);
    if (item == nullptr || !item->HasBytes())
        return;
    if (code == zan_kFileFormat) {
        (void)PrivImportDroppedFile(*item);
        return;
    }
    // The text ends at its first zero byte.
    const auto* bytes = reinterpret_cast<const char*>(item->GetData());
    // A missing buffer counts as size 0, which keeps memchr from being called on null.
    const std::uint32_t size = item->GetData() != nullptr ? item->GetSize() : 0;
    const void* zero = size != 0 ? std::memchr(bytes, 0, size) : nullptr;
    // Eight bytes with the first zero at offset 3 give a length of 3; without a zero the whole
    // size is taken.
    const std::size_t length =
        zero != nullptr ? static_cast<std::size_t>(static_cast<const char*>(zero) - bytes) : size;
    (void)ImportText(zan_CString(std::string_view(bytes, length)));
}

bool zo_CCollectionFrame::PrivImportDroppedFile(const zan_CInterchangeFormatData& iItem) {
    const zan_CDropFileList files(iItem);
    // Several files dropped together are ignored without a message, as one collection takes one
    // file.
    if (files.GetCount() != 1 || mContent == nullptr)
        return false;
    zan_CFileSpec file;
    files.GetFileSpec(0, file);
    // The shortcut is resolved before the name tests, so that they judge the file it points to and
    // not the shortcut itself.
    if (!file.IsValid() || !file.ResolveShortcut())
        return false;
    const zo_CCollectionDropFactory& factory = zo_GetCollectionDropFactory();
    if (zo_IsUrlFileName(file))
        return factory.mImportUrlFile &&
               factory.mImportUrlFile(GetWindowHandle(), file, GetCommandOwner(), *mContent);
    if (zo_IsImportFileName(file))
        return factory.mImportTextFile &&
               factory.mImportTextFile(GetWindowHandle(), file, GetCommandOwner(), *mContent);
    zo_GetComponentDialogs().mAlertInfoFromList(kMessageList, kNotImportableItem);
    return false;
}

bool zo_CCollectionFrame::ImportText(const zan_CString& iText) {
    if (mContent == nullptr || mCollection == nullptr)
        return false;
    const zo_CCollectionDropFactory& factory = zo_GetCollectionDropFactory();
    // An empty mInternetAvailable counts as available. When an installed check answers false, the
    // text goes on to the data parser below.
    if (zan_CUrl::LooksLikeUrl(iText) &&
        (!factory.mInternetAvailable || factory.mInternetAvailable(GetWindowHandle()))) {
        const zan_CUrl url(iText);
        zan_CString scheme = url.GetScheme();
        // Lets "FILE" and "File" match the comparison below.
        zan_LowerCaseInPlace(&scheme);
        if (scheme == zan_CString("file")) {
            const zan_CFileSpec file(url.GetRemainder());
            return zo_IsImportFileName(file) && factory.mImportTextFile &&
                   factory.mImportTextFile(GetWindowHandle(), file, GetCommandOwner(), *mContent);
        }
        // Only the schemes the program fetches are taken; no other location is followed.
        if (!url.IsValid())
            return false;
        return factory.mImportUrl && factory.mImportUrl(GetWindowHandle(), url, GetCommandOwner(), *mContent);
    }
    // The message appears both when the parser finds no data and when no parser is installed.
    if (factory.mImportTextData && factory.mImportTextData(GetCommandOwner(), *mCollection, iText))
        return true;
    zo_GetComponentDialogs().mAlertInfoFromList(kMessageList, kNoDataItem);
    return false;
}

std::unique_ptr<zan_CCommand> zo_CCollectionFrame::PrivDerive(
    const zan_CComponentReference& iReference, std::int32_t iMessage,
    const std::function<std::unique_ptr<zan_CCommand>(zan_MCommandOwner*, zan_HWND,
                                                      const zan_CComponentReference&)>& iMaker) {
    const auto* source = dynamic_cast<const zo_CComponent*>(
        cdc_ResolveReference(iReference.GetDocumentKey(), iReference.GetComponentKey()));
    // The object is gone or is no zo_CComponent; the drop then makes nothing and shows no message.
    if (source == nullptr)
        return nullptr;
    // Prevents a circle of collections. If B samples from A and B is dropped on A, B refers to A,
    // so the message appears and no command is made.
    if (source->RefersTo(GetComponentReference())) {
        zo_GetComponentDialogs().mAlertInfoFromList(kMessageList, iMessage);
        return nullptr;
    }
    return iMaker ? iMaker(GetCommandOwner(), GetWindowHandle(), iReference) : nullptr;
}

std::unique_ptr<zan_CCommand> zo_CCollectionFrame::CreateDropCommand(zan_CReadStream& ioStream,
                                                                     const zan_CStorageSpec& iSpec) {
    const zo_CCollectionDropFactory& factory = zo_GetCollectionDropFactory();
    zan_CComponentReference reference;
    switch (iSpec.GetFormatCode()) {
    case kDataSourceFormat: {
        // The format's reader wants a place for this second value, but the command needs only the
        // reference.
        std::uint32_t ignored = 0;
        zo_CDataSourceFormat(&reference, &ignored).ReadFrom(ioStream);
        return PrivDerive(reference, kSampleOfDerivedItem, factory.mMakeSample);
    }
    case kAttributeListFormat: {
        zo_CAttributeFormat attributes;
        attributes.ReadFrom(ioStream);
        // GetEntry(0) below needs at least one entry.
        if (attributes.GetCount() == 0)
            return nullptr;
        zo_CAttributeReference attribute;
        // Only the owner matters, so the first attribute's component stands for the whole list and
        // the attribute itself is not used.
        attributes.GetEntry(0, reference, attribute);
        return PrivDerive(reference, kMeasuresOfDerivedItem, factory.mMakeMeasures);
    }
    case kCellsFormat:
        zan_CComponentRefFormat(&reference).ReadFrom(ioStream);
        return PrivDerive(reference, kMeasuresOfDerivedItem, factory.mMakeCells);
    default:
        return nullptr;
    }
}

void zo_CCollectionFrame::GetFeedbackBounds(zan_SRect& oBounds) const {
    // The corral is missing until CreateSubViews has run and is not on show while the frame is
    // collapsed, so the whole frame is marked instead.
    if (IsCollapsedPending() || mCorral == nullptr) {
        GetLocalBounds(oBounds);
        return;
    }
    mCorral->GetLocalBounds(oBounds);
    mCorral->LocalToRoot(oBounds);
}
