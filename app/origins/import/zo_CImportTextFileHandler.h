// zo_CImportTextFileHandler: a collection frame's handler of command 38913.
#pragma once

#include "app/collections/zo_CCollectionItemHandler.h"
#include "app/shell/zo_ShellCodes.h"

/// Import From File: asks for a text file and imports it into the frame's collection, appending its cases; enabled while the collection is not locked.
class zo_CImportTextFileHandler : public zo_CCollectionItemHandler {
public:
    static constexpr std::uint32_t kCommandId = zo_kCmdImportFromFile;

    explicit zo_CImportTextFileHandler(zo_CCollectionFrame& ioFrame) : zo_CCollectionItemHandler(kCommandId, ioFrame) {}
    ~zo_CImportTextFileHandler() override;

    [[nodiscard]] bool IsEnabled() override;
    bool DoIt(zan_CMenuEvent& iEvent) override;
};
