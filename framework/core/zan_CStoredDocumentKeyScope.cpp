// zan_CStoredDocumentKeyScope: the document key references are written with while a document is saved.
#include "zan_CStoredDocumentKeyScope.h"

namespace {

thread_local std::uint32_t tStored = 0;

} // namespace

zan_CStoredDocumentKeyScope::zan_CStoredDocumentKeyScope(std::uint32_t iStored) : mOuter(tStored) {
    tStored = iStored;
}

zan_CStoredDocumentKeyScope::~zan_CStoredDocumentKeyScope() {
    tStored = mOuter;
}

std::uint32_t zan_CStoredDocumentKeyScope::GetStoredKey(std::uint32_t iKey) {
    return iKey != 0 && tStored != 0 ? tStored : iKey;
}
