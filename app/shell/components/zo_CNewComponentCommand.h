// zo_CNewComponentCommand: a new component of the application, named after its kind.
#pragma once

#include "app/shell/container/zan_CNewComponentCommand.h"

class zo_CComponent;

/// Makes the component as the framework command does and, before it joins the document, names it with
/// its kind (item of string list 516), a space and the smallest n from 1 that no component of the document
/// carries as its name, compared without regard to case ("Graph 3"). Kind -1 names nothing.
class zo_CNewComponentCommand : public zan_CNewComponentCommand {
public:
    zo_CNewComponentCommand(zan_MCommandOwner* iOwner, cdc_CComponentContainer& ioComponents,
                            cdc_CFrameContainer& ioFrames, std::uint32_t iClassCode, std::int16_t iKind,
                            const zan_SRect& iRect, std::uint32_t iFlags);
    ~zo_CNewComponentCommand() override;

    void InitComponent(zan_CComponent& ioComponent) override;
    /// Gives an application component its default name.
    virtual void NameComponent(zan_CComponent& ioComponent, std::int16_t iKind);
    [[nodiscard]] std::int16_t GetKind() const noexcept { return mKind; }

private:
    std::int16_t mKind;
};
