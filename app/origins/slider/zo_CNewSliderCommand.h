// The undoable creation of a slider: its component, frame and name in the document's scope.
#pragma once

#include "app/shell/components/zo_CNewComponentCommand.h"

class zo_CSliderModel;

/**
 * Makes a slider ("Slider n", kind 4) like any new component, except that the new frame is not scrolled
 * into view. Undo takes the slider's name out of the document's scope and stops its model following the
 * value; redo brings both back. The first do needs neither: a new model enters its own name.
 */
class zo_CNewSliderCommand : public zo_CNewComponentCommand {
public:
    static constexpr std::int16_t kKind = 4;

    zo_CNewSliderCommand(zan_MCommandOwner* iOwner, cdc_CComponentContainer& ioComponents,
                         cdc_CFrameContainer& ioFrames, std::uint32_t iClassCode, const zan_SRect& iRect,
                         std::uint32_t iFlags);
    ~zo_CNewSliderCommand() override;

    /** After a redo: the name back in the scope and the model listening again. */
    void ShowNewFrame() override;
    void PrepareUndo() override;

private:
    [[nodiscard]] zo_CSliderModel* PrivModel() const;

    bool mUndone = false;
};
