// zo_CCollectionMenuHandler: the carrier of a collection frame's menu item handlers.
#pragma once

#include "framework/ui/zan_CMenuHandler.h"

#include <array>
#include <functional>
#include <memory>

class zo_CCollectionFrame;

/// Handles no command itself: it carries the item handlers that act on the frame's collection, in a
/// fixed order (import from a file, from a location, export, the edit commands on cases, paste as case
/// icon, inspect, sample, scramble, collect measures, stack attributes), so that attaching it puts them
/// all on the frame's chain. Each handler comes from the maker installed for its place by the subsystem
/// that builds it; a place without a maker carries nothing and its items stay grey.
class zo_CCollectionMenuHandler : public zan_CMenuHandler {
public:
    enum class EPlace {
        kImportTextFile,
        kImportInternetFile,
        kExportTextFile,
        kEditCases,
        kPasteCaseIcon,
        kInspectCollection,
        kSampleCases,
        kScrambleAttribute,
        kCollectMeasures,
        kStackAttributes,
    };
    static constexpr std::size_t kPlaceCount = 10;
    using Maker = std::function<std::unique_ptr<zan_MEventHandler>(zo_CCollectionFrame&)>;

    /// Attaches the handler of every place that has a maker, in place order.
    explicit zo_CCollectionMenuHandler(zo_CCollectionFrame& ioFrame);
    ~zo_CCollectionMenuHandler() override;

    /// Installs (or, with an empty maker, removes) the maker of a place.
    static void SetMaker(EPlace iPlace, Maker iMaker);

    bool DoMenuUpdate(zan_CMenuBar* /*ioMenuBar*/, bool /*iApply*/) override { return false; }
    bool DoMenuCommand(zan_CMenuEvent& /*iEvent*/) override { return false; }

private:
    static std::array<Maker, kPlaceCount>& PrivMakers();
};
