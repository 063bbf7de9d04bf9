// zo_CToolbarFrame: the toolbar's view: the selection tool and the component tools on their shelf.
#pragma once

#include "framework/core/zan_MNotifier.h"
#include "framework/core/zan_MReceiver.h"
#include "framework/core/zan_UFourCC.h"
#include "framework/ui/views/zan_CFrameView.h"
#include "app/shell/zo_ShellCodes.h"

#include <cstdint>
#include <memory>

class zan_CGraphicsContext;
class zan_win_CToolTips;

/// The tool palette of the main window: a selection tool and one tool per component kind, each a button
/// that stays pressed while its tool is current. Exactly the current tool's button is pressed. Choosing
/// another tool broadcasts 'TBtc'; the document view places a component of the current tool's kind.
/// Buttons ignore presses while no document is open.
class zo_CToolbarFrame : public zan_CFrameView, public zan_MReceiver, public zan_MNotifier {
public:
    static constexpr std::uint32_t kToolChangedCode = zo_kToolChangedCode;
    static constexpr std::uint32_t kPointerTool = zan_FourCC("tfpb");
    static constexpr std::uint32_t kNoTool = zan_FourCC("tfnn");
    static constexpr std::uint32_t kPlacingTool = zan_FourCC("tfca");
    static constexpr double kButtonWidth = 36.0;
    static constexpr double kButtonGap = 4.0;

    /// One tool: its code, button icons, tooltip item of list 519, component class code and default size.
    struct STool {
        std::uint32_t mCode;
        std::int32_t mUpIcon;
        std::int32_t mPressedIcon;
        std::int32_t mTooltip;
        std::uint32_t mClassCode;
        double mWidth;
        double mHeight;
    };
    /// The nine tools, in the toolbar's order.
    [[nodiscard]] static const STool (&GetTools())[9];

    zo_CToolbarFrame(zan_HWND iWindow, const zan_SRect& iBounds);
    ~zo_CToolbarFrame() override;

    /// The tooltips, the shelf and the nine buttons, 36 wide and 4 apart from the left.
    void CreateSubViews() override;
    /// The selection tool becomes current with its button pressed.
    void FinishCreate();

    /// Makes the tool current and presses only its button; false when it already was. No notification.
    bool SelectTool(std::uint32_t iTool);
    /// SelectTool, and 'TBtc' when the tool changed.
    void SetTool(std::uint32_t iTool);
    [[nodiscard]] std::uint32_t GetCurrentTool() const noexcept { return mCurrentTool; }
    /// The component class code of the current tool; 0 for the selection tool and any other code.
    [[nodiscard]] std::uint32_t GetToolClassCode() const;
    /// The default component size of the current tool; (0, 0) for any other code.
    [[nodiscard]] zan_SPoint GetToolSize() const;
    void SetToolButtonPressed(std::uint32_t iTool, bool iPressed);
    [[nodiscard]] bool IsToolButtonPressed(std::uint32_t iTool);

    /// A press on the background returns to the selection tool.
    bool DoMouseDown(zan_CMouseEvent& iEvent) override;
    void Draw(zan_CCanvas& ioCanvas) override;
    void DrawContents(zan_CGraphicsContext& ioContext);
    /// The arrow for the selection tool, else the closed hand while the button is down, the open hand
    /// otherwise.
    bool AdjustCursor(const zan_SPoint& iPoint) override;
    /// The idle text of the status bar.
    bool ShowStatusText(const zan_SPoint& iPoint) override;
    /// A tool button was pressed ('VwCh').
    void ReceiveNotification(zan_CNotification& ioNotification) override;
    void ToolButtonClicked(std::uint32_t iTool);

    /// How the toolbar learns whether a document is open; without one, a document counts as open. Also
    /// installed for the buttons.
    static void SetDocumentOpenQuery(bool (*iQuery)());
    [[nodiscard]] zan_win_CToolTips* GetToolTips() const noexcept { return mToolTips.get(); }

private:
    void PrivAddTool(zan_SRect& ioRect, const STool& iTool);
    [[nodiscard]] const STool* PrivFindTool(std::uint32_t iTool) const;
    void PrivUpdateCursor();

    std::uint32_t mCurrentTool = kNoTool;
    std::unique_ptr<zan_win_CToolTips> mToolTips;
    zan_SRect mShelf;
};
