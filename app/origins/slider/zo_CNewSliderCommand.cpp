// The undoable creation of a slider: its component, frame and name in the document's scope.
#include "zo_CNewSliderCommand.h"

#include "zo_CSliderComponent.h"
#include "zo_CSliderModel.h"

#include "app/formula/namespaces/zo_CGlobalValueScope.h"

// Creates a slider and keeps its global name in step with undo and redo. PrepareUndo withdraws the
// name and sets a flag, and ShowNewFrame acts only once that flag is set.
zo_CNewSliderCommand::zo_CNewSliderCommand(zan_MCommandOwner* iOwner, cdc_CComponentContainer& ioComponents,
                                           cdc_CFrameContainer& ioFrames, std::uint32_t iClassCode,
                                           const zan_SRect& iRect, std::uint32_t iFlags)
    : zo_CNewComponentCommand(iOwner, ioComponents, ioFrames, iClassCode, kKind, iRect, iFlags) {}

zo_CNewSliderCommand::~zo_CNewSliderCommand() = default;

zo_CSliderModel* zo_CNewSliderCommand::PrivModel() const {
    auto* component = dynamic_cast<zo_CSliderComponent*>(GetComponent());
    return component != nullptr ? component->GetModel() : nullptr;
}

void zo_CNewSliderCommand::ShowNewFrame() {
    // On the first do the model's constructor has already added the name, so adding it here would
    // enter it twice.
    if (!mUndone)
        return;
    if (zo_CSliderModel* model = PrivModel()) {
        zo_CGlobalValueScope::FindForDocument(model->GetDocumentKey()).AddGlobal(model->GetGlobalValue());
        model->ListenToGlobalValue();
    }
}

void zo_CNewSliderCommand::PrepareUndo() {
    mUndone = true;
    if (zo_CSliderModel* model = PrivModel()) {
        // Listening stops before the removal and restarts after the re-adding, so nothing
        // broadcast by either scope call reaches the model.
        model->StopListeningToGlobalValue();
        zo_CGlobalValueScope::FindForDocument(model->GetDocumentKey()).RemoveGlobal(model->GetGlobalValue());
    }
}
