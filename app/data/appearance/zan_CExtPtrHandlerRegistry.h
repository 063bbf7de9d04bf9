// Registry of external-object handlers; a handler's id is its index.
#pragma once

#include "zan_CExtPtrHandler.h"

#include <map>
#include <memory>
#include <utility>
#include <vector>

/** Owns the handlers; ids are stable for the whole run and are streamed in value flag words. */
class zan_CExtPtrHandlerRegistry {
public:
    zan_CExtPtrHandlerRegistry() = default;
    virtual ~zan_CExtPtrHandlerRegistry() = default;

    /** Appends the handler and returns its id; the code keeps the first id registered for it. */
    int32_t Register(std::unique_ptr<zan_CExtPtrHandler> iHandler);
    /** The handler of an id below GetCount. */
    [[nodiscard]] zan_CExtPtrHandler& GetHandler(int32_t iId) const { return *mHandlers[iId]; }
    [[nodiscard]] uint32_t GetCodeOf(int32_t iId) const { return mHandlers[iId]->GetCode(); }
    /** The id recorded for the code, or 0 when it was never registered. */
    [[nodiscard]] int32_t GetIdOf(uint32_t iCode) const;
    /** Like GetIdOf, but tells whether the code was registered at all. */
    [[nodiscard]] bool FindIdOf(uint32_t iCode, int32_t& oId) const;
    [[nodiscard]] int32_t GetCount() const { return static_cast<int32_t>(mHandlers.size()); }

private:
    std::vector<std::unique_ptr<zan_CExtPtrHandler>> mHandlers;
    std::map<uint32_t, std::pair<zan_CExtPtrHandler*, int32_t>> mCodeIndex;
};
