// zo_CComponentMaker: the document view's maker of new components at a page point.
#pragma once

#include "framework/graphics/zan_SPoint.h"

#include <cstdint>
#include <functional>

class cdc_CComponentContainer;
class cdc_CFrameContainer;
class zan_CComponent;
class zan_CNewComponentCommand;
class zan_MCommandOwner;
struct zan_SRect;

/// The one place where components are made on a page: the Insert menu, the page's context menu, the
/// toolbar and imports go through it. For each class it fixes the frame's default size, the kind that
/// names the new component, whether the frame is fitted to the window and the command's flags. A make
/// that fails shows one alert, leaves nothing in the undo history and answers null.
class zo_CComponentMaker {
public:
    static constexpr std::uint32_t kCollectionCode = 0x44436F6C;   // 'DCol'
    static constexpr std::uint32_t kCaseTableCode = 0x54626C43;    // 'TblC'
    static constexpr std::uint32_t kGraphCode = 0x67726166;        // 'graf'
    static constexpr std::uint32_t kTextCode = 0x74657874;         // 'text'
    static constexpr std::uint32_t kSummaryTableCode = 0x53745462; // 'StTb'
    static constexpr std::uint32_t kSliderCode = 0x736C6964;       // 'slid'
    static constexpr std::uint32_t kTestCode = 0x73747473;         // 'stts'
    static constexpr std::uint32_t kEstimateCode = 0x73746573;     // 'stes'

    zo_CComponentMaker(zan_MCommandOwner* iOwner, cdc_CComponentContainer& ioComponents,
                       cdc_CFrameContainer& ioFrames);

    /// Posts a new-component command; the new component, or null (after the alert) when it failed.
    zan_CComponent* MakeComponent(std::uint32_t iClassCode, std::int16_t iKind, const zan_SRect& iRect,
                                  std::uint32_t iFlags);

    // At the page point (both NaN: placed automatically); iFlags as the command's.
    zan_CComponent* MakeCollection(const zan_SPoint& iPoint, std::uint32_t iFlags);
    zan_CComponent* MakeCaseTable(const zan_SPoint& iPoint, std::uint32_t iFlags);
    zan_CComponent* MakeGraph(const zan_SPoint& iPoint, std::uint32_t iFlags);
    zan_CComponent* MakeText(const zan_SPoint& iPoint, std::uint32_t iFlags);
    /// Never fitted to the window unless iFlags asks for it.
    zan_CComponent* MakeSummaryTable(const zan_SPoint& iPoint, std::uint32_t iFlags);
    zan_CComponent* MakeSlider(const zan_SPoint& iPoint, std::uint32_t iFlags);
    zan_CComponent* MakeTest(const zan_SPoint& iPoint, std::uint32_t iFlags);
    zan_CComponent* MakeEstimate(const zan_SPoint& iPoint, std::uint32_t iFlags);
    /// The operation of the class (a collection collapsed); null for any other code.
    zan_CComponent* MakeByClassCode(std::uint32_t iClassCode, const zan_SPoint& iPoint);
    /// Whether components of the class can be made in this program: one of the eight whose kind is
    /// registered with the component archiver.
    [[nodiscard]] static bool CanMake(std::uint32_t iClassCode);

    [[nodiscard]] cdc_CFrameContainer& GetFrameContainer() const noexcept { return mFrames; }

    /// Makes the command that MakeSlider posts (the sliders install it at start-up); without one a slider
    /// is made by the ordinary new-component command.
    using SliderCommandMaker = std::function<zan_CNewComponentCommand*(
        zan_MCommandOwner*, cdc_CComponentContainer&, cdc_CFrameContainer&, std::uint32_t iClassCode,
        const zan_SRect& iRect, std::uint32_t iFlags)>;
    static void SetSliderCommandMaker(SliderCommandMaker iMaker);

private:
    template <class Command, class... Args>
    zan_CComponent* PrivPost(std::uint32_t iClassCode, Args&&... iArgs);
    zan_CComponent* PrivPostMade(std::uint32_t iClassCode,
                                 const std::function<zan_CNewComponentCommand*()>& iMake);
    static SliderCommandMaker& PrivSliderCommandMaker();
    [[nodiscard]] zan_SRect PrivRect(const zan_SPoint& iPoint, double iWidth, double iHeight,
                                     bool iFit) const;

    zan_MCommandOwner* mOwner;
    cdc_CComponentContainer& mComponents;
    cdc_CFrameContainer& mFrames;
};
