// MEClientCallbacks.h: the interface through which the editor library asks the application for what it
// does not know itself, and the free functions through which the library calls it.
#pragma once

#include "ME_RGBColor.h"

#include <cstdint>

class zo_CAttributeValue;
struct ME_FontEntry;

/// What the editor library needs of the application: identifier values and indices, built-in function
/// names, kinds and cache slots, colours and fonts. The application implements it once and installs one
/// instance with ME_SetClient; the library never owns or deletes it. The slot order is part of the
/// interface. Contexts are the untyped client context passed to the compiler and the checks (in the
/// application, a namespace); font-size sets are client objects that the library only passes back.
class MEClientCallbacks {
public:
    virtual ~MEClientCallbacks() = default;

    /// Fills the value of identifier iIndex of the context for the case.
    virtual zo_CAttributeValue& GetIdentifierValue(zo_CAttributeValue& oResult, void* iContext,
                                                   std::int32_t iIndex, std::int32_t iCase) = 0;
    /// The colour in which an identifier of that name is drawn.
    virtual ME_RGBColor& GetNameColor(ME_RGBColor& oColor, const char* iName) = 0;
    /// The index of a text literal; always usable (a new text constant at each request).
    virtual std::int32_t LookupLiteral(void* iContext, const char* iText) = 0;
    /// The index of a plain name; always usable (an unknown name gets an entry giving the name error).
    virtual std::int32_t LookupName(void* iContext, const char* iName) = 0;
    /// Whether the identifier's value differs from case to case.
    virtual bool IsIdentifierCaseDependent(void* iContext, std::int32_t iIndex) = 0;
    virtual ME_RGBColor& GetDefaultColor(ME_RGBColor& oColor) = 0;
    /// The function's name; valid until the next call.
    virtual const char* GetFunctionName(std::int32_t iFunctionId) = 0;
    /// True with the id when the name is a built-in function.
    virtual bool FindFunction(const char* iName, std::int32_t& oFunctionId) = 0;
    /// The colour of a function name; accepts -1 (an unknown name).
    virtual ME_RGBColor& GetFunctionColor(ME_RGBColor& oColor, std::int32_t iFunctionId) = 0;
    /// Whether the function works over the cases of a collection; false for -1.
    virtual bool IsAggregateFunction(std::int32_t iFunctionId) = 0;
    /// Asked only for aggregates: one value for the whole collection rather than one per case.
    virtual bool IsSummaryFunction(std::int32_t iFunctionId) = 0;
    /// Asked only for aggregates: the largest number of arguments.
    virtual std::int32_t GetMaxArguments(std::int32_t iFunctionId) = 0;
    /// Asked once per aggregate call the compiler emits: reserves a fresh result-cache entry.
    virtual std::int32_t GetSummaryCacheSlot(void* iContext, std::int32_t iFunctionId) = 0;
    /// The eight-entry font table of the font-size set in use.
    virtual ME_FontEntry* GetCurrentFontTable() = 0;
    /// The font table of a font-size set, made on first request.
    virtual ME_FontEntry* GetFontTable(void* iFontSizeSet) = 0;
    /// The five point sizes of a font-size set.
    virtual void GetFontSizes(void* iFontSizeSet, std::int32_t oSizes[5]) = 0;
};

/// Installs the client and returns the one installed before (null at the first call). The library never
/// calls it itself.
MEClientCallbacks* ME_SetClient(MEClientCallbacks* iClient);
/// The installed client, or null.
[[nodiscard]] MEClientCallbacks* ME_GetClient();

// The library's only ways to reach the client; a client must be installed before any of them runs.
zo_CAttributeValue& ME_ClientGetIdentifierValue(zo_CAttributeValue& oResult, void* iContext,
                                                std::int32_t iIndex, std::int32_t iCase);
ME_RGBColor& ME_ClientGetNameColor(ME_RGBColor& oColor, const char* iName);
[[nodiscard]] std::int32_t ME_ClientLookupLiteral(void* iContext, const char* iText);
[[nodiscard]] std::int32_t ME_ClientLookupName(void* iContext, const char* iName);
[[nodiscard]] bool ME_ClientIsCaseDependent(void* iContext, std::int32_t iIndex);
ME_RGBColor& ME_ClientGetDefaultColor(ME_RGBColor& oColor);
[[nodiscard]] const char* ME_ClientGetFunctionName(std::int32_t iFunctionId);
[[nodiscard]] bool ME_ClientFindFunction(const char* iName, std::int32_t& oFunctionId);
ME_RGBColor& ME_ClientGetFunctionColor(ME_RGBColor& oColor, std::int32_t iFunctionId);
[[nodiscard]] bool ME_ClientIsAggregate(std::int32_t iFunctionId);
[[nodiscard]] bool ME_ClientIsSummary(std::int32_t iFunctionId);
[[nodiscard]] std::int32_t ME_ClientGetMaxArguments(std::int32_t iFunctionId);
[[nodiscard]] std::int32_t ME_ClientGetSummaryCacheSlot(void* iContext, std::int32_t iFunctionId);
[[nodiscard]] ME_FontEntry* ME_ClientGetCurrentFontTable();
[[nodiscard]] ME_FontEntry* ME_ClientGetFontTable(void* iFontSizeSet);
void ME_ClientGetFontSizes(void* iFontSizeSet, std::int32_t oSizes[5]);
