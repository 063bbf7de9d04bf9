// zo_CSetSourceComponentCmd: the undoable change of a content's source.
#include "zo_CSetSourceComponentCmd.h"

#include "app/shell/documents/zo_CContent.h"

#include "framework/core/zan_StringTable.h"

namespace {

constexpr std::int32_t kTextList = 1408;
static_assert(zan_UsesStringItems(kTextList, 0, 1));

} // namespace

zo_CSetSourceComponentCmd::zo_CSetSourceComponentCmd(zan_MCommandOwner* iOwner, zo_CContent& ioContent,
                                                     const zan_CComponentReference& iNewSource)
    : zan_CCommand(iOwner, 1, true, true), mContent(ioContent), mOldSource(ioContent.GetSourceRef()),
      mNewSource(iNewSource) {
    SetUndoRedoTextFromList(kTextList, 0, 1);
}

zo_CSetSourceComponentCmd::~zo_CSetSourceComponentCmd() = default;

void zo_CSetSourceComponentCmd::DoIt() {
    mContent.SetSourceRef(mNewSource);
}

void zo_CSetSourceComponentCmd::UndoIt() {
    mContent.SetSourceRef(mOldSource);
}

void zo_CSetSourceComponentCmd::RedoIt() {
    DoIt();
}
