// MEClientCallbacks.cpp: the installed client and the library's calls through it.
#include "MEClientCallbacks.h"

namespace {

// Shared by every function below and never deleted here, so the installed object must outlive its
// last use. It is null until ME_SetClient runs.
MEClientCallbacks* sClient = nullptr;

} // namespace

MEClientCallbacks* ME_SetClient(MEClientCallbacks* iClient) {
    // Read before the overwrite, so that a caller can install a client for a while and then put
    // the earlier one back. Passing null uninstalls the client.
    MEClientCallbacks* previous = sClient;
    sClient = iClient;
    return previous;
}

MEClientCallbacks* ME_GetClient() {
    return sClient;
}

zo_CAttributeValue& ME_ClientGetIdentifierValue(zo_CAttributeValue& oResult, void* iContext,
                                                std::int32_t iIndex, std::int32_t iCase) {
    // The reference returned is whatever the client gives back; callers should use it rather than
    // assume that it is oResult.
    return sClient->GetIdentifierValue(oResult, iContext, iIndex, iCase);
}

ME_RGBColor& ME_ClientGetNameColor(ME_RGBColor& oColor, const char* iName) {
    return sClient->GetNameColor(oColor, iName);
}

std::int32_t ME_ClientLookupLiteral(void* iContext, const char* iText) {
    // Two requests with the same text may give two indices, so a caller must keep the index it
    // received instead of asking again.
    return sClient->LookupLiteral(iContext, iText);
}

std::int32_t ME_ClientLookupName(void* iContext, const char* iName) {
    return sClient->LookupName(iContext, iName);
}

bool ME_ClientIsCaseDependent(void* iContext, std::int32_t iIndex) {
    return sClient->IsIdentifierCaseDependent(iContext, iIndex);
}

ME_RGBColor& ME_ClientGetDefaultColor(ME_RGBColor& oColor) {
    return sClient->GetDefaultColor(oColor);
}

const char* ME_ClientGetFunctionName(std::int32_t iFunctionId) {
    // The pointer is passed on without a copy: to compare the names of two functions, copy the
    // first before asking for the second.
    return sClient->GetFunctionName(iFunctionId);
}

bool ME_ClientFindFunction(const char* iName, std::int32_t& oFunctionId) {
    return sClient->FindFunction(iName, oFunctionId);
}

ME_RGBColor& ME_ClientGetFunctionColor(ME_RGBColor& oColor, std::int32_t iFunctionId) {
    return sClient->GetFunctionColor(oColor, iFunctionId);
}

bool ME_ClientIsAggregate(std::int32_t iFunctionId) {
    return sClient->IsAggregateFunction(iFunctionId);
}

bool ME_ClientIsSummary(std::int32_t iFunctionId) {
    return sClient->IsSummaryFunction(iFunctionId);
}

std::int32_t ME_ClientGetMaxArguments(std::int32_t iFunctionId) {
    return sClient->GetMaxArguments(iFunctionId);
}

std::int32_t ME_ClientGetSummaryCacheSlot(void* iContext, std::int32_t iFunctionId) {
    // Not a plain getter: each call reserves an entry, so asking twice for one aggregate call uses
    // up two.
    return sClient->GetSummaryCacheSlot(iContext, iFunctionId);
}

ME_FontEntry* ME_ClientGetCurrentFontTable() {
    return sClient->GetCurrentFontTable();
}

ME_FontEntry* ME_ClientGetFontTable(void* iFontSizeSet) {
    return sClient->GetFontTable(iFontSizeSet);
}

void ME_ClientGetFontSizes(void* iFontSizeSet, std::int32_t oSizes[5]) {
    // The array parameter is really a pointer and its length is not checked, so the caller must
    // provide room for five values.
    sClient->GetFontSizes(iFontSizeSet, oSizes);
}
