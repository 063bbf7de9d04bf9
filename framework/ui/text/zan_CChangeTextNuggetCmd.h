// zan_CChangeTextNuggetCmd: the undoable change of a value nugget's value.
#pragma once

#include "framework/core/zan_CCommand.h"

#include <cstdint>
#include <memory>

class zan_CControlText;
class zan_CNuggetState;
class zan_CTextNugget;

/// Holds the value before and after an edit and puts either back into the nugget found again by its
/// position in the owner's control text ("&Undo Value Change", "&Redo Value Change"). The value is
/// already changed when the command is made, so DoIt does nothing.
class zan_CChangeTextNuggetCmd : public zan_CCommand {
public:
    /// The owner must also be a zan_MControlTextOwner. Without a state after, the nugget's current
    /// value is captured.
    zan_CChangeTextNuggetCmd(zan_MCommandOwner* iOwner, zan_CTextNugget* iNugget,
                             std::unique_ptr<zan_CNuggetState> iBefore,
                             std::unique_ptr<zan_CNuggetState> iAfter);
    ~zan_CChangeTextNuggetCmd() override;

    void DoIt() override {}
    void UndoIt() override;
    void RedoIt() override;

    /// The control text of the owner; none when the owner is no control text owner.
    [[nodiscard]] virtual zan_CControlText* GetControlText() const;
    /// The nugget's position in its control text; −1 when it was not found.
    [[nodiscard]] std::int32_t GetNuggetPosition() const { return mPosition; }

private:
    void PrivApply(zan_CNuggetState* iState);

    std::int32_t mPosition = -1;
    std::unique_ptr<zan_CNuggetState> mBefore;
    std::unique_ptr<zan_CNuggetState> mAfter;
};
