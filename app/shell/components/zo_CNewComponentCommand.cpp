// zo_CNewComponentCommand: a new component of the application, named after its kind.
#include "zo_CNewComponentCommand.h"

#include "zo_CComponent.h"

#include "app/shell/container/cdc_CFrameContainer.h"
#include "framework/core/zan_CStringList.h"
#include "framework/core/zan_StringTable.h"
#include "framework/core/zan_UNumberText.h"

namespace {

constexpr std::int32_t kKindNameList = 516;
static_assert(zan_UsesStringItems(kKindNameList, 0, 7));

} // namespace

zo_CNewComponentCommand::zo_CNewComponentCommand(zan_MCommandOwner* iOwner,
                                                 cdc_CComponentContainer& ioComponents,
                                                 cdc_CFrameContainer& ioFrames, std::uint32_t iClassCode,
                                                 std::int16_t iKind, const zan_SRect& iRect,
                                                 std::uint32_t iFlags)
    : zan_CNewComponentCommand(iOwner, ioComponents, ioFrames, iClassCode, iRect, iFlags), mKind(iKind) {}

zo_CNewComponentCommand::~zo_CNewComponentCommand() = default;

void zo_CNewComponentCommand::InitComponent(zan_CComponent& ioComponent) {
    NameComponent(ioComponent, mKind);
}

void zo_CNewComponentCommand::NameComponent(zan_CComponent& ioComponent, std::int16_t iKind) {
    auto* component = dynamic_cast<zo_CComponent*>(&ioComponent);
    if (iKind < 0 || component == nullptr)
        return;
    zan_CString base;
    (void)zan_CStringList(kKindNameList).TryGetItem(iKind, base);
    const zan_HWND window = GetWindowArgument();
    for (std::int32_t n = 1;; ++n) {
        zan_CString number;
        zan_IntegerToText(n, number);
        zan_CString candidate = base;
        candidate.Append(" ");
        candidate.Append(number);
        if (zo_FindComponentByName(window, candidate) == nullptr) {
            component->SetName(candidate);
            return;
        }
    }
}
