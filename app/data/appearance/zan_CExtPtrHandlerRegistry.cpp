// Registry of external-object handlers; a handler's id is its index.
#include "zan_CExtPtrHandlerRegistry.h"

// Ids are positions in a vector that is only ever appended to, while a map leads from a code back
// to its id.
int32_t zan_CExtPtrHandlerRegistry::Register(std::unique_ptr<zan_CExtPtrHandler> iHandler) {
    zan_CExtPtrHandler* handler = iHandler.get();
    mHandlers.push_back(std::move(iHandler));
    const int32_t id = GetCount() - 1;
    mCodeIndex.try_emplace(handler->GetCode(), handler, id);
    return id;
}

int32_t zan_CExtPtrHandlerRegistry::GetIdOf(uint32_t iCode) const {
    int32_t id = 0;
    // 0 is also the first handler's id; FindIdOf tells the two cases apart.
    return FindIdOf(iCode, id) ? id : 0;
}

bool zan_CExtPtrHandlerRegistry::FindIdOf(uint32_t iCode, int32_t& oId) const {
    const auto it = mCodeIndex.find(iCode);
    if (it == mCodeIndex.end())
        return false;
    oId = it->second.second;
    return true;
}
