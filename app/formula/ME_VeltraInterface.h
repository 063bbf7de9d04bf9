// The application's answers to the formula editor library: names, values, functions, colours.
#pragma once

#include "app/formula_editor_library/MEClientCallbacks.h"

#include "framework/graphics/zan_SColor.h"

class zo_CFormulaFontSet;
class zo_CNamespace;

/**
 * The one client object of the editor library. Contexts are namespaces (zo_CNamespace*); functions come
 * from the function registry; names for drawing are coloured by the client namespace that a formula
 * made current. Font tables are those of the font sets (zo_CFormulaFontSet); the current set is the one a
 * font scope installed.
 */
class ME_VeltraInterface : public MEClientCallbacks {
public:
    /** Makes the single instance the library's client. */
    static void Install();
    static ME_VeltraInterface& Instance();
    /** The colour of ordinary formula text. */
    static void SetDefaultColor(const zan_SColor& iColor);
    /** The namespace in which names are resolved for drawing; null for none. */
    static zo_CNamespace* GetClientNamespace();
    static void SetClientNamespace(zo_CNamespace* iNamespace);
    /** Makes the set current and gives the library its sizes (s1 normal, s2 and s3 the scripts; the
     * default sizes for none); returns the previous set. */
    static zo_CFormulaFontSet* SetCurrentFontSet(zo_CFormulaFontSet* iFontSet);
    [[nodiscard]] static zo_CFormulaFontSet* GetCurrentFontSet();
    /** The colour preference: while off, every colour but a function's of id -1 is delivered as its grey. */
    static void SetUseColor(bool iOn);
    [[nodiscard]] static bool UsesColor();
    /** The grey of an editor colour: unchanged when its channels agree, else all three become
     * 0.3 blue + 0.6 green + 0.1 red, truncated. */
    [[nodiscard]] static ME_RGBColor MakeGrey(const ME_RGBColor& iColor);

    zo_CAttributeValue& GetIdentifierValue(zo_CAttributeValue& oResult, void* iContext, std::int32_t iIndex,
                                           std::int32_t iCase) override;
    ME_RGBColor& GetNameColor(ME_RGBColor& oColor, const char* iName) override;
    std::int32_t LookupLiteral(void* iContext, const char* iText) override;
    std::int32_t LookupName(void* iContext, const char* iName) override;
    bool IsIdentifierCaseDependent(void* iContext, std::int32_t iIndex) override;
    ME_RGBColor& GetDefaultColor(ME_RGBColor& oColor) override;
    const char* GetFunctionName(std::int32_t iFunctionId) override;
    bool FindFunction(const char* iName, std::int32_t& oFunctionId) override;
    ME_RGBColor& GetFunctionColor(ME_RGBColor& oColor, std::int32_t iFunctionId) override;
    bool IsAggregateFunction(std::int32_t iFunctionId) override;
    bool IsSummaryFunction(std::int32_t iFunctionId) override;
    std::int32_t GetMaxArguments(std::int32_t iFunctionId) override;
    std::int32_t GetSummaryCacheSlot(void* iContext, std::int32_t iFunctionId) override;
    ME_FontEntry* GetCurrentFontTable() override;
    ME_FontEntry* GetFontTable(void* iFontSizeSet) override;
    void GetFontSizes(void* iFontSizeSet, std::int32_t oSizes[5]) override;

private:
    ME_VeltraInterface() = default;

    zan_SColor mDefaultColor{128, 0, 0};
    zo_CNamespace* mClientNamespace = nullptr;
    zo_CFormulaFontSet* mCurrentFontSet = nullptr;
    bool mUseColor = true;
};

struct ME_Node;

/** Puts an identifier of the name (a quoted one when the name begins with a double quote) in every empty
 * slot of the tree, the root included; returns how many were filled. */
int ME_FillPlaceholders(ME_Node* iRoot, const char* iName);
