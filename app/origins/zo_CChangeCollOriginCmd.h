// zo_CChangeCollOriginCmd: gives a collection content another origin, undoably.
#pragma once

#include "framework/core/zan_CCommand.h"

#include <memory>

class zo_CCollectionContent;
class zo_CCollectionOrigin;

/// Holds the origin to install next: each do, undo and redo swaps it with the content's, so undo brings
/// back the previous origin and redo the same new origin object. Whatever it holds when it is disposed
/// dies with it. "&Undo Change of Origin" (list 580 items 0 and 1).
class zo_CChangeCollOriginCmd : public zan_CCommand {
public:
    zo_CChangeCollOriginCmd(zan_MCommandOwner* iOwner, zo_CCollectionContent& ioContent,
                            std::unique_ptr<zo_CCollectionOrigin> iOrigin);
    ~zo_CChangeCollOriginCmd() override;

    void DoIt() override;
    void UndoIt() override { DoIt(); }
    void RedoIt() override { DoIt(); }

    /// The origin the next run installs (null only while the content holds both).
    [[nodiscard]] zo_CCollectionOrigin* GetHeldOrigin() const noexcept { return mHeldOrigin.get(); }

private:
    zo_CCollectionContent& mContent;
    std::unique_ptr<zo_CCollectionOrigin> mHeldOrigin;
};
