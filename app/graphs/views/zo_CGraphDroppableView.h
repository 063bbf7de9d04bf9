// The base of a graph's areas that take dropped attributes.
#pragma once

#include "framework/ui/views/zan_CSuperView.h"
#include "framework/ui/trackers/zan_MDroppableComponentView.h"

#include <cstdint>

/**
 * An area of a graph view (an axis strip, the plot area, the legend) that accepts attribute references
 * ('DCar') dragged within the same document and turns a drop into the undoable assignment of the attribute
 * to its placement slot. A drop plays sound 257, whether or not it assigned anything.
 */
class zo_CGraphDroppableView : public zan_CSuperView, public zan_MDroppableComponentView {
public:
    static constexpr std::uint16_t kDropSound = 257;

    zo_CGraphDroppableView(zan_CSuperView* iSuperView, const zan_SRect& iFrame);
    ~zo_CGraphDroppableView() override;

    /// 'DCar' while drops are enabled, nothing otherwise.
    void GetAcceptedFormats(std::vector<std::uint32_t>& oFormats) override;
    /// Enabled, the item offers 'DCar', and the drag comes from this document.
    [[nodiscard]] bool CanAcceptAny(zan_CDragClient& ioClient, std::int32_t iIndex,
                                    std::uint32_t& oCode) override;
    /// The assignment command, or none while drops are disabled.
    [[nodiscard]] std::unique_ptr<zan_CCommand> CreateDropCommand(zan_CReadStream& ioStream,
                                                                  const zan_CStorageSpec& iSpec) override;
    /// Posts the assignment, then plays the drop sound.
    void ActivateDropHandler(zan_CReadStream& ioStream, const zan_CStorageSpec& iSpec) override;

    /// The placement slot a dropped attribute goes to: 0 horizontal axis, 1 vertical axis, 2 legend.
    [[nodiscard]] virtual std::int32_t GetPlacementSlot() const = 0;
    [[nodiscard]] virtual bool IsDropEnabled() = 0;
};
