// zo_CExportTextFileHandler: a collection frame's handler of command 38915.
#pragma once

#include "app/collections/zo_CCollectionItemHandler.h"
#include "app/origins/zo_OriginsCodes.h"

/// Export File: writes the frame's collection's cases as a tab text file; enabled while the collection holds a case.
class zo_CExportTextFileHandler : public zo_CCollectionItemHandler {
public:
    static constexpr std::uint32_t kCommandId = zo_kCmdExportFile;

    explicit zo_CExportTextFileHandler(zo_CCollectionFrame& ioFrame) : zo_CCollectionItemHandler(kCommandId, ioFrame) {}
    ~zo_CExportTextFileHandler() override;

    [[nodiscard]] bool IsEnabled() override;
    bool DoIt(zan_CMenuEvent& iEvent) override;
};
