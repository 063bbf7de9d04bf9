// zo_CImportInternetFileHandler: a collection frame's handler of command 38914.
#pragma once

#include "app/collections/zo_CCollectionItemHandler.h"
#include "app/shell/zo_ShellCodes.h"

/// Import From Url: asks for an internet location and imports it into the frame's collection, appending its cases; enabled while the collection is not locked.
class zo_CImportInternetFileHandler : public zo_CCollectionItemHandler {
public:
    static constexpr std::uint32_t kCommandId = zo_kCmdImportFromUrl;

    explicit zo_CImportInternetFileHandler(zo_CCollectionFrame& ioFrame) : zo_CCollectionItemHandler(kCommandId, ioFrame) {}
    ~zo_CImportInternetFileHandler() override;

    [[nodiscard]] bool IsEnabled() override;
    bool DoIt(zan_CMenuEvent& iEvent) override;
};
