// zan_CKeyButtonPaneView: an on-screen key pad of icon keys laid out in rows.
#include "zan_CKeyButtonPaneView.h"

#include "zan_CKeyButtonView.h"
#include "framework/ui/views/zan_CNotifierView.h"
#include "framework/ui/views/zan_CViewContext.h"

#include "framework/core/zan_CNotification.h"
#include "framework/graphics/zan_SSystemColors.h"
#include "framework/graphics/zan_UDrawing.h"

#include <utility>

namespace {

// Builds a pad of icon keys from rows of ids and relays their presses. CreateSubViews makes the
// keys with empty frames and listens to each one; LayoutKeys then finds them by view id and places
// them, and runs again when the size changes. A press reaches ReceiveNotification and goes on to
// the pane's own listeners. An id should occur once in a layout, because lookup by id cannot tell
// two keys apart.
constexpr double kPitch = 24.0;
constexpr double kMargin = 4.0;
constexpr double kKeySize = 20.0;
constexpr std::int32_t kSmallIcons = 1;

} // namespace

zan_CKeyButtonPaneView::zan_CKeyButtonPaneView(zan_CSuperView* iSuperView, const zan_SRect& iFrame,
                                               Layout iLayout)
    : zan_CSuperView(iSuperView, iFrame, 0), mLayout(std::move(iLayout)) {}

zan_CKeyButtonPaneView::~zan_CKeyButtonPaneView() {
    // Cuts the links to the keys while the pane is still whole, before the base destructors run.
    StopListeningToAllNotifiers();
}

void zan_CKeyButtonPaneView::CreateSubViews() {
    for (const auto& row : mLayout) {
        for (const std::int32_t id : row) {
            // The pointer is not stored in the pane; later calls find the key through its id.
            auto* key = new zan_CKeyButtonView(this, zan_SRect(0, 0, 0, 0), static_cast<std::uint32_t>(id),
                                               id, kSmallIcons);
            ListenTo(key, zan_kViewChangedCode);
        }
    }
    LayoutKeys();
}

void zan_CKeyButtonPaneView::LayoutKeys() {
    zan_SRect bounds;
    GetLocalBounds(bounds);
    const std::size_t rows = mLayout.size();
    for (std::size_t d = 0; d < rows; ++d) {
        // Rows are taken from the end: with four rows, d = 0 places row 3 at the top and d = 3
        // places row 0 at the bottom.
        const auto& row = mLayout[rows - 1 - d];
        for (std::size_t c = 0; c < row.size(); ++c) {
            zan_CView* key = FindView(static_cast<std::uint32_t>(row[c]));
            // Keys that do not exist yet are passed over, so a size change before CreateSubViews
            // moves nothing.
            if (key == nullptr)
                continue;
            // Column 2 starts at 24 * 2 + 4 = 52; keys 20 wide leave gaps of 4.
            key->SetOrigin(zan_SPoint(kPitch * static_cast<double>(c) + kMargin,
                                      bounds.top + kPitch * static_cast<double>(d) + kMargin));
            key->SetSize(zan_SPoint(kKeySize, kKeySize));
        }
    }
}

void zan_CKeyButtonPaneView::SizeChanged(const zan_SPoint& /*iOldSize*/) {
    LayoutKeys();
}

void zan_CKeyButtonPaneView::Draw(zan_CCanvas& ioCanvas) {
    zan_CViewContext context(ioCanvas, *this);
    zan_DrawRect(context, context.GetDrawableBounds(), 2,
                 zan_SFillStyle{zan_GetSystemColors().GetButtonFaceColor(), zan_kWhiteColor, 0},
                 zan_kDefaultPen);
}

void zan_CKeyButtonPaneView::ReceiveNotification(zan_CNotification& ioNotification) {
    if (ioNotification.GetCode() != zan_kViewChangedCode)
        return;
    // Taken before Notify and put back after it, so that whoever handles the notification next
    // still finds the key as sender.
    zan_MNotifier* key = ioNotification.GetSender();
    Notify(ioNotification);
    ioNotification.SetSender(key);
}

void zan_CKeyButtonPaneView::SetKeyAltIcon(std::uint32_t iKeyId, std::int32_t iIconId) {
    // An unknown id, or a view that is not a key, is ignored.
    if (auto* key = dynamic_cast<zan_CKeyButtonView*>(FindView(iKeyId)))
        key->SetAltIcon(iIconId);
}
