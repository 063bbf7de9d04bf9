// zo_RegisterShell: registration of the application shell's archived classes.
#include "zo_RegisterShell.h"

#include "app/shell/container/cdc_CComponentArchiver.h"
#include "app/shell/container/cdc_CFrameArchiver.h"
#include "app/shell/container/zan_CNewControlTextComponentCmd.h"
#include "app/shell/components/zo_CDropPlaceholder.h"
#include "app/shell/components/zo_CDropPlaceholderFrame.h"
#include "framework/ui/zan_CUnrecognizedComponent.h"
#include "framework/core/zan_RegisterFrameworkCore.h"
#include "framework/ui/text/zan_CControlText.h"
#include "framework/ui/text/zan_CControlTextComponent.h"
#include "framework/ui/text/zan_CControlTextFrame.h"
#include "framework/ui/text/zan_CControlTextHandler.h"
#include "framework/ui/text/zan_CTextComponent.h"
#include "framework/ui/text/zan_CTextFrame.h"
#include "framework/ui/views/zan_CPictureComponent.h"
#include "framework/ui/zan_CUnrecognizedFrame.h"

namespace {

/// Posts the new-control-text command for a control text handler and answers the frame it made.
zan_CComponentFrame* PostNewControlText(zan_CView& iSourceView, const zan_SRect& iRect,
                                        std::unique_ptr<zan_CControlText> iText) {
    // Ownership of the text moves into this call, so iText holds nothing afterwards and must not
    // be read further down.
    std::unique_ptr<zan_CNewControlTextComponentCmd> command =
        zan_MakeNewControlTextCommand(iSourceView, iRect, std::move(iText));
    // Without a command nothing is posted, and the caller gets null in place of a frame.
    if (!command)
        return nullptr;
    // A document without an undo history keeps what the command made but not the command.
    const bool retained = command->Post(false);
    // The frame is looked up while the command is still held, because a command that was not
    // retained is destroyed when this function returns. The caller gets a plain pointer to a frame
    // it does not own.
    zan_CComponentFrame* frame = command->FindFrame();
    // A retained command belongs to the undo history from here on. Without the release the
    // unique_ptr would delete it on return while the history still pointed to it.
    if (retained)
        (void)command.release();
    return frame;
}

} // namespace

void zo_RegisterShell() {
    zan_RegisterFrameworkCore();
    // Each entry pairs a class ID with the function that makes the object. Components and frames
    // have separate archivers, so a new kind needs two entries: its component in one and its frame
    // in the other.
    cdc_CComponentArchiver::Get().Register(zan_CUnrecognizedComponent::kClassID,
                                           &zan_CUnrecognizedComponent::Create);
    cdc_CFrameArchiver::Get().Register(zan_CUnrecognizedFrame::kClassID, &zan_CUnrecognizedFrame::Create);
    cdc_CComponentArchiver::Get().Register(zan_CPictureComponent::kClassID, &zan_CPictureComponent::Create);
    cdc_CFrameArchiver::Get().Register(zan_CPictureFrame::kClassID, &zan_CPictureFrame::Create);
    cdc_CComponentArchiver::Get().Register(zo_CDropPlaceholder::kClassID, &zo_CDropPlaceholder::Create);
    cdc_CFrameArchiver::Get().Register(zo_CDropPlaceholderFrame::kClassID, &zo_CDropPlaceholderFrame::Create);
    cdc_CComponentArchiver::Get().Register(zan_CTextComponent::kClassID, &zan_CTextComponent::Create);
    cdc_CFrameArchiver::Get().Register(zan_CTextFrame::kClassID, &zan_CTextFrame::Create);
    cdc_CComponentArchiver::Get().Register(zan_CControlTextComponent::kClassID,
                                           &zan_CControlTextComponent::Create);
    cdc_CFrameArchiver::Get().Register(zan_CControlTextFrame::kClassID, &zan_CControlTextFrame::Create);
    // This hands over a function, not a class ID: the control text handler belongs to the
    // framework and reaches the shell's command through this pointer, so PostNewControlText can
    // stay private here.
    zan_CControlTextHandler::SetTextComponentMaker(&PostNewControlText);
}
