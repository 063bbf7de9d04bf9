// zo_CNewCaseTableCommand: a new case table, showing the collection whose frame is current.
#pragma once

#include "zo_CNewComponentCommand.h"

#include "framework/core/zan_CComponentReference.h"

/// Remembers, when made, the collection whose frame is the page's current one; once the table is shown
/// (and again on every redo) the table takes that collection as its source and the table sound plays.
/// The collection is kept by reference.
class zo_CNewCaseTableCommand : public zo_CNewComponentCommand {
public:
    static constexpr std::uint16_t kAttachSound = 257;

    zo_CNewCaseTableCommand(zan_MCommandOwner* iOwner, cdc_CComponentContainer& ioComponents,
                            cdc_CFrameContainer& ioFrames, std::uint32_t iClassCode, std::int16_t iKind,
                            const zan_SRect& iRect);
    ~zo_CNewCaseTableCommand() override;

    void ShowNewFrame() override;
    [[nodiscard]] const zan_CComponentReference& GetSourceCollection() const noexcept { return mSource; }

private:
    zan_CComponentReference mSource;
};
