// The application's answers to the formula editor library: names, values, functions, colours.
#include "ME_VeltraInterface.h"

#include "zo_CFormulaFontSet.h"
#include "app/formula/functions/zo_CFunctionRegistry.h"
#include "app/formula/namespaces/zo_CNamespace.h"

#include "app/data/zo_ErrorValues.h"
#include "app/formula_editor_library/ME_ElementInfo.h"
#include "app/formula_editor_library/ME_Fonts.h"
#include "app/formula_editor_library/ME_Node.h"

#include "framework/core/zan_CString.h"

#include <vector>

namespace {

// Answers the editor library's questions through one static instance. The static setters write its
// state (default colour, client namespace, current font set, colour preference) and the overrides
// read it. Identifier lookups and evaluation go to the namespace passed as the context, while the
// colour of a drawn name comes from the client namespace, so the two can differ. Function
// questions go to the registry, mostly behind an id check, and colours pass through one conversion
// that applies the colour preference, except that of function id -1.
ME_RGBColor& ToRGB(ME_RGBColor& oColor, const zan_SColor& iColor)
{
    // Multiplying by 256 turns a channel of 128 into 32768 and one of 255 into 65280, so full
    // white stays a little below 0xFFFF.
    oColor.red = static_cast<std::uint16_t>(iColor.GetRed() * 256);
    oColor.green = static_cast<std::uint16_t>(iColor.GetGreen() * 256);
    oColor.blue = static_cast<std::uint16_t>(iColor.GetBlue() * 256);
    if (!ME_VeltraInterface::UsesColor())
        oColor = ME_VeltraInterface::MakeGrey(oColor);
    return oColor;
}

bool IsKnownFunction(std::int32_t iId)
{
    const auto& entries = zo_CFunctionRegistry::Instance().GetEntries();
    // The sign is tested before the cast to size_t, because -1 would become a huge index; an entry
    // without a function counts as unknown too.
    return iId >= 0 && iId < static_cast<std::int32_t>(entries.size()) && entries[static_cast<size_t>(iId)].mFunction;
}

// The cast is unchecked: a context must have been passed to the library as exactly a zo_CNamespace
// pointer.
zo_CNamespace* AsNamespace(void* iContext) { return static_cast<zo_CNamespace*>(iContext); }

} // namespace

void ME_VeltraInterface::Install() { ME_SetClient(&Instance()); }

ME_VeltraInterface& ME_VeltraInterface::Instance()
{
    static ME_VeltraInterface sInstance;
    return sInstance;
}

void ME_VeltraInterface::SetDefaultColor(const zan_SColor& iColor) { Instance().mDefaultColor = iColor; }

zo_CNamespace* ME_VeltraInterface::GetClientNamespace() { return Instance().mClientNamespace; }

// The pointer is stored without ownership, so the caller must set null before the namespace goes
// away.
void ME_VeltraInterface::SetClientNamespace(zo_CNamespace* iNamespace) { Instance().mClientNamespace = iNamespace; }

zo_CAttributeValue& ME_VeltraInterface::GetIdentifierValue(zo_CAttributeValue& oResult, void* iContext,
                                                           std::int32_t iIndex, std::int32_t iCase)
{
    if (iContext)
        AsNamespace(iContext)->Evaluate(oResult, iIndex, iCase);
    else
        oResult.SetDouble(zo_NameErrorValue());
    return oResult;
}

ME_RGBColor& ME_VeltraInterface::GetNameColor(ME_RGBColor& oColor, const char* iName)
{
    // The library passes no context here, so the client namespace decides; without one the name is
    // black.
    return ToRGB(oColor, mClientNamespace ? mClientNamespace->GetNameColor(zan_CString(iName)) : zan_kBlackColor);
}

std::int32_t ME_VeltraInterface::LookupLiteral(void* iContext, const char* iText)
{
    return iContext ? AsNamespace(iContext)->LookupLiteral(iText) : -1;
}

std::int32_t ME_VeltraInterface::LookupName(void* iContext, const char* iName)
{
    return iContext ? AsNamespace(iContext)->Lookup(iName) : -1;
}

bool ME_VeltraInterface::IsIdentifierCaseDependent(void* iContext, std::int32_t iIndex)
{
    return iContext && AsNamespace(iContext)->IsCaseDependent(iIndex);
}

ME_RGBColor& ME_VeltraInterface::GetDefaultColor(ME_RGBColor& oColor) { return ToRGB(oColor, mDefaultColor); }

const char* ME_VeltraInterface::GetFunctionName(std::int32_t iFunctionId)
{
    return IsKnownFunction(iFunctionId) ? zo_CFunctionRegistry::Instance().GetName(iFunctionId) : "";
}

bool ME_VeltraInterface::FindFunction(const char* iName, std::int32_t& oFunctionId)
{
    return zo_CFunctionRegistry::Instance().FindByName(iName, oFunctionId);
}

ME_RGBColor& ME_VeltraInterface::GetFunctionColor(ME_RGBColor& oColor, std::int32_t iFunctionId)
{
    // This green bypasses ToRGB, which is why it stays green while the colour preference is off.
    if (iFunctionId == -1) {
        oColor = ME_RGBColor{0, 0xFFFF, 0};
        return oColor;
    }
    return ToRGB(oColor, zo_NameKindColor(IsAggregateFunction(iFunctionId) ? 2 : 1));
}

bool ME_VeltraInterface::IsAggregateFunction(std::int32_t iFunctionId)
{
    return IsKnownFunction(iFunctionId) && zo_CFunctionRegistry::Instance().IsAggregateFunction(iFunctionId);
}

bool ME_VeltraInterface::IsSummaryFunction(std::int32_t iFunctionId)
{
    return IsKnownFunction(iFunctionId) && zo_CFunctionRegistry::Instance().IsSummaryFunction(iFunctionId);
}

std::int32_t ME_VeltraInterface::GetMaxArguments(std::int32_t iFunctionId)
{
    return IsKnownFunction(iFunctionId) ? zo_CFunctionRegistry::Instance().GetMaxArgCount(iFunctionId) : 0;
}

std::int32_t ME_VeltraInterface::GetSummaryCacheSlot(void* iContext, std::int32_t iFunctionId)
{
    return iContext ? AsNamespace(iContext)->AllocateResultSlot(iFunctionId) : 0;
}

zo_CFormulaFontSet* ME_VeltraInterface::SetCurrentFontSet(zo_CFormulaFontSet* iFontSet)
{
    // The previous set is returned so that a caller can restore it with a second call, which also
    // gives the library the old sizes again.
    zo_CFormulaFontSet* previous = Instance().mCurrentFontSet;
    Instance().mCurrentFontSet = iFontSet;
    if (iFontSet) {
        std::int32_t sizes[5];
        iFontSet->GetSizes(sizes);
        ME_SetSizes(sizes[1], sizes[2], sizes[3]);
    } else {
        ME_SetDefaultSizes();
    }
    return previous;
}

zo_CFormulaFontSet* ME_VeltraInterface::GetCurrentFontSet() { return Instance().mCurrentFontSet; }

void ME_VeltraInterface::SetUseColor(bool iOn) { Instance().mUseColor = iOn; }

bool ME_VeltraInterface::UsesColor() { return Instance().mUseColor; }

ME_RGBColor ME_VeltraInterface::MakeGrey(const ME_RGBColor& iColor)
{
    // Equal channels return early because the weighted sum can fall just short: for 1, 1, 1 it is
    // slightly below 1 in double arithmetic and would truncate to 0.
    if (iColor.blue == iColor.green && iColor.green == iColor.red)
        return iColor;
    // A red of 32768 alone gives 3276.8, hence 3276 in all three channels.
    const auto grey = static_cast<std::uint16_t>(0.3 * iColor.blue + 0.6 * iColor.green + 0.1 * iColor.red);
    return ME_RGBColor{grey, grey, grey};
}

int ME_FillPlaceholders(ME_Node* iRoot, const char* iName)
{
    if (!iRoot || !iName)
        return 0;
    int filled = 0;
    std::vector<ME_Node*> pending{iRoot};
    while (!pending.empty()) {
        ME_Node* node = pending.back();
        pending.pop_back();
        // A prompt that has children is not an empty slot, so the walk goes on into it. After a
        // replacement the old node is not read again.
        if (node->kind == ME_KIND_prompt && node->count == 0) {
            ME_ReplaceNode(ME_NewIdentifier(iName), node);
            ++filled;
            continue;
        }
        // Children are pushed last to first, so the leftmost is popped first and slots are filled
        // from left to right.
        for (auto child = node->children.rbegin(); child != node->children.rend(); ++child)
            if (*child)
                pending.push_back(*child);
    }
    return filled;
}

ME_FontEntry* ME_VeltraInterface::GetCurrentFontTable()
{
    return mCurrentFontSet ? mCurrentFontSet->GetFonts() : nullptr;
}

ME_FontEntry* ME_VeltraInterface::GetFontTable(void* iFontSizeSet)
{
    return iFontSizeSet ? static_cast<zo_CFormulaFontSet*>(iFontSizeSet)->GetFonts() : nullptr;
}

void ME_VeltraInterface::GetFontSizes(void* iFontSizeSet, std::int32_t oSizes[5])
{
    // Zeroing first gives a caller without a font set five zeros instead of unset memory.
    for (int i = 0; i < 5; ++i)
        oSizes[i] = 0;
    if (iFontSizeSet)
        static_cast<const zo_CFormulaFontSet*>(iFontSizeSet)->GetSizes(oSizes);
}
