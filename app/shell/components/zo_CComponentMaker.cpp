// zo_CComponentMaker: the document view's maker of new components at a page point.
#include "zo_CComponentMaker.h"

#include "zo_CNewCaseTableCommand.h"
#include "zo_CNewComponentCommand.h"
#include "zo_SComponentDialogs.h"

#include "app/shell/container/cdc_CComponentArchiver.h"
#include "app/shell/container/cdc_CFrameContainer.h"
#include "framework/core/zan_StringTable.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

namespace {

// Turns a request for a component of some class into a posted command. The public methods pick the
// size, kind and flags, get a rectangle from the frame container through PrivRect, and end in
// PrivPostMade, which checks that the class is registered, builds the command, posts it and turns
// any exception into an alert and a null result. The command for sliders can be replaced for the
// whole program, because its maker is held in a static and not in the object.
constexpr std::int32_t kErrorList = 1345;
constexpr std::int32_t kCreationFailedItem = 10;
static_assert(zan_UsesStringItems(kErrorList, kCreationFailedItem, kCreationFailedItem));

} // namespace

// Keeps a pointer and two references and owns none of them, so all three must outlive the maker.
zo_CComponentMaker::zo_CComponentMaker(zan_MCommandOwner* iOwner, cdc_CComponentContainer& ioComponents,
                                       cdc_CFrameContainer& ioFrames)
    : mOwner(iOwner), mComponents(ioComponents), mFrames(ioFrames) {}

// Captures the arguments by reference, which is sound because PrivPostMade calls the function
// before it returns. No command is built when the class check fails.
template <class Command, class... Args>
zan_CComponent* zo_CComponentMaker::PrivPost(std::uint32_t iClassCode, Args&&... iArgs) {
    return PrivPostMade(iClassCode, [&]() -> zan_CNewComponentCommand* {
        return new Command(mOwner, mComponents, mFrames, iClassCode, std::forward<Args>(iArgs)...);
    });
}

zan_CComponent* zo_CComponentMaker::PrivPostMade(std::uint32_t iClassCode,
                                                 const std::function<zan_CNewComponentCommand*()>& iMake) {
    try {
        // A class this program does not know would come out as a placeholder: nothing to make.
        if (!cdc_CComponentArchiver::Get().IsRegistered(iClassCode))
            throw std::invalid_argument("no component class for the code");
        // GetComponent is called only after Post answers true, since after false the command may
        // already be deleted.
        zan_CNewComponentCommand* command = iMake();
        // Post deletes a command it does not keep, also when DoIt throws.
        return command->Post(true) ? command->GetComponent() : nullptr;
    } catch (...) {
        zo_GetComponentDialogs().mAlertInfoFromList(kErrorList, kCreationFailedItem);
        return nullptr;
    }
}

// The static is built on the first call, so a start-up installer can run before anything else here
// has been used.
zo_CComponentMaker::SliderCommandMaker& zo_CComponentMaker::PrivSliderCommandMaker() {
    static SliderCommandMaker sMaker;
    return sMaker;
}

// Takes effect for every zo_CComponentMaker at once; an empty function brings back the ordinary
// command.
void zo_CComponentMaker::SetSliderCommandMaker(SliderCommandMaker iMaker) {
    PrivSliderCommandMaker() = std::move(iMaker);
}

zan_SRect zo_CComponentMaker::PrivRect(const zan_SPoint& iPoint, double iWidth, double iHeight,
                                       bool iFit) const {
    return mFrames.NewFrameRect(iPoint, zan_SPoint(iWidth, iHeight), iFit);
}

zan_CComponent* zo_CComponentMaker::MakeComponent(std::uint32_t iClassCode, std::int16_t iKind,
                                                  const zan_SRect& iRect, std::uint32_t iFlags) {
    return PrivPost<zo_CNewComponentCommand>(iClassCode, iKind, iRect, iFlags);
}

zan_CComponent* zo_CComponentMaker::MakeCollection(const zan_SPoint& iPoint, std::uint32_t iFlags) {
    return MakeComponent(kCollectionCode, 0, PrivRect(iPoint, 60, 56, true), iFlags);
}

// This class has its own command type. The braces keep the kind a 16-bit value, because PrivPost
// forwards the argument's type unchanged.
zan_CComponent* zo_CComponentMaker::MakeCaseTable(const zan_SPoint& iPoint, std::uint32_t /*iFlags*/) {
    return PrivPost<zo_CNewCaseTableCommand>(kCaseTableCode, std::int16_t{1},
                                             PrivRect(iPoint, 300, 245, true));
}

zan_CComponent* zo_CComponentMaker::MakeGraph(const zan_SPoint& iPoint, std::uint32_t iFlags) {
    return MakeComponent(kGraphCode, 2, PrivRect(iPoint, 300, 245, true), iFlags);
}

zan_CComponent* zo_CComponentMaker::MakeText(const zan_SPoint& iPoint, std::uint32_t iFlags) {
    return MakeComponent(kTextCode, -1, PrivRect(iPoint, 175, 50, true), iFlags);
}

// The flags only choose the fitting here and the command gets 0, so MakeByClassCode, which passes
// 0, makes an unfitted table.
zan_CComponent* zo_CComponentMaker::MakeSummaryTable(const zan_SPoint& iPoint, std::uint32_t iFlags) {
    return MakeComponent(kSummaryTableCode, 3, PrivRect(iPoint, 250, 150, iFlags != 0), 0);
}

zan_CComponent* zo_CComponentMaker::MakeSlider(const zan_SPoint& iPoint, std::uint32_t /*iFlags*/) {
    const zan_SRect rect = PrivRect(iPoint, 210, 80, true);
    const SliderCommandMaker& maker = PrivSliderCommandMaker();
    // Calling an empty std::function would throw, so the test comes first. Both paths use the same
    // rectangle, but an installed maker is not given the kind, 4.
    if (!maker)
        return MakeComponent(kSliderCode, 4, rect, 0);
    return PrivPostMade(kSliderCode,
                        [&] { return maker(mOwner, mComponents, mFrames, kSliderCode, rect, 0); });
}

zan_CComponent* zo_CComponentMaker::MakeTest(const zan_SPoint& iPoint, std::uint32_t /*iFlags*/) {
    return MakeComponent(kTestCode, 5, PrivRect(iPoint, 265, 270, true), 0);
}

zan_CComponent* zo_CComponentMaker::MakeEstimate(const zan_SPoint& iPoint, std::uint32_t /*iFlags*/) {
    return MakeComponent(kEstimateCode, 5, PrivRect(iPoint, 265, 270, true), 0);
}

// A code outside the switch gives null without an alert, while a listed but unregistered one goes
// on to PrivPostMade and its alert.
zan_CComponent* zo_CComponentMaker::MakeByClassCode(std::uint32_t iClassCode, const zan_SPoint& iPoint) {
    switch (iClassCode) {
    case kCollectionCode:
        return MakeCollection(iPoint, 1);
    case kCaseTableCode:
        return MakeCaseTable(iPoint, 0);
    case kGraphCode:
        return MakeGraph(iPoint, 0);
    case kTextCode:
        return MakeText(iPoint, 0);
    case kSummaryTableCode:
        return MakeSummaryTable(iPoint, 0);
    case kSliderCode:
        return MakeSlider(iPoint, 0);
    case kTestCode:
        return MakeTest(iPoint, 0);
    case kEstimateCode:
        return MakeEstimate(iPoint, 0);
    default:
        return nullptr;
    }
}

bool zo_CComponentMaker::CanMake(std::uint32_t iClassCode) {
    // Must list the same codes as the switch in MakeByClassCode, or the answer here and what can
    // be made drift apart.
    constexpr std::uint32_t kCodes[] = {kCollectionCode,   kCaseTableCode, kGraphCode, kTextCode,
                                        kSummaryTableCode, kSliderCode,    kTestCode,  kEstimateCode};
    return std::find(std::begin(kCodes), std::end(kCodes), iClassCode) != std::end(kCodes) &&
           cdc_CComponentArchiver::Get().IsRegistered(iClassCode);
}
