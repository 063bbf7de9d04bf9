// zan_CNewControlTextComponentCmd: the undoable creation of a text that describes another component.
#pragma once

#include "zan_CNewComponentCommand.h"

#include "framework/core/zan_CComponentReference.h"

#include <memory>

class zan_CControlText;
class zan_CView;

/// A new control-text component (or another kind whose content takes a control text) with its frame: the
/// new content is given the control text once, and the component is attached to the component it
/// describes when there is one. Showing the new frame plays the program's sound 257.
class zan_CNewControlTextComponentCmd : public zan_CNewComponentCommand {
public:
    static constexpr std::uint16_t kNewTextSound = 257;

    /// The source may be none; the control text goes to the new content on the first do.
    zan_CNewControlTextComponentCmd(zan_MCommandOwner* iOwner, cdc_CComponentContainer& ioComponents,
                                    cdc_CFrameContainer& ioFrames, std::uint32_t iClassCode,
                                    const zan_SRect& iRect, std::unique_ptr<zan_CControlText> iValue,
                                    const zan_CComponent* iSource);
    ~zan_CNewControlTextComponentCmd() override;

    void DoIt() override;
    void ShowNewFrame() override;

    [[nodiscard]] const zan_CComponentReference& GetSourceReference() const noexcept { return mSource; }

private:
    zan_CComponentReference mSource;
    std::unique_ptr<zan_CControlText> mValue;
};

/// A new control-text command for the view: owned by the view's command owner, in the document whose
/// window holds the view's window, describing the component of the frame that holds the view. None when
/// the view lies in no document window. The caller posts it.
[[nodiscard]] std::unique_ptr<zan_CNewControlTextComponentCmd>
zan_MakeNewControlTextCommand(const zan_CView& iView, const zan_SRect& iRect,
                              std::unique_ptr<zan_CControlText> iValue);
