// zo_CInsertMenuHandler: the Insert menu (and Analyze's Estimate Parameters and Test Hypothesis).
#pragma once

#include "framework/ui/zan_CMenuHandler.h"
#include "app/shell/zo_ShellCodes.h"

#include <cstdint>

class zo_CComponentMaker;

/// Turns the Insert commands into component makers' calls at the pending insert point, which every
/// command that reaches it resets. An item is enabled while its class can be made in this program; the
/// others stay grey.
class zo_CInsertMenuHandler : public zan_CMenuHandler {
public:
    static constexpr std::uint32_t kInsertCollection = zo_kCmdInsertCollection;
    static constexpr std::uint32_t kInsertCaseTable = zo_kCmdInsertCaseTable;
    static constexpr std::uint32_t kInsertGraph = zo_kCmdInsertGraph;
    static constexpr std::uint32_t kInsertSummaryTable = zo_kCmdInsertSummaryTable;
    static constexpr std::uint32_t kInsertSlider = zo_kCmdInsertSlider;
    static constexpr std::uint32_t kInsertText = zo_kCmdInsertText;
    static constexpr std::uint32_t kInsertEstimate = zo_kCmdInsertEstimate;
    static constexpr std::uint32_t kInsertTest = zo_kCmdInsertTest;

    explicit zo_CInsertMenuHandler(zo_CComponentMaker& ioMaker);
    ~zo_CInsertMenuHandler() override;

    /// The class code an Insert command makes; 0 for other ids.
    [[nodiscard]] static std::uint32_t GetClassCodeOf(std::uint32_t iCommandId);

    bool DoMenuUpdate(zan_CMenuBar* ioMenuBar, bool iApply) override;
    bool DoMenuCommand(zan_CMenuEvent& iEvent) override;

private:
    zo_CComponentMaker& mMaker;
};
