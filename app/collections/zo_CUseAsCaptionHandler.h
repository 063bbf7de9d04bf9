// zo_CUseAsCaptionHandler: Use As Caption: the selected attributes become the caption of the cases.
#pragma once

#include "framework/ui/zan_CMenuItemHandler.h"
#include "zo_CollectionsCodes.h"

#include <cstdint>
#include <vector>

class zan_MCommandOwner;
class zo_CAttributeReference;
class zo_CCaseDataNode;
class zo_CFormula;

/// Gives the caption attribute ("caption" of the collection's "_Caption") the formula that joins the
/// selected attributes' values with a space: one attribute is its name alone, more are
/// concat(A," ",B,...). Posts one zo_CAttrFormulaChangeCmd ("&Undo Formula Change"); enabled while an
/// attribute is selected. Where the attributes come from is the derived class's.
class zo_CUseAsCaptionHandler : public zan_CMenuItemHandler {
public:
    static constexpr std::uint32_t kCommandId = zo_kCmdUseAsCaption;

    zo_CUseAsCaptionHandler(zan_MCommandOwner* iOwner, std::uint32_t iCommandId,
                            zan_MEventHandler* iNextHandler = nullptr, std::int32_t iPriority = 0);
    ~zo_CUseAsCaptionHandler() override;

    [[nodiscard]] bool IsEnabled() override;
    bool DoIt(zan_CMenuEvent& iEvent) override;

    [[nodiscard]] virtual std::int32_t GetSelectedAttributeCount() const = 0;
    /// The selected attributes in the order of their columns.
    virtual void GetSelectedAttributes(std::vector<zo_CAttributeReference>& oAttributes) const = 0;
    [[nodiscard]] virtual zo_CCaseDataNode* GetCollection() const = 0;
    /// The caption text attribute of the root collection; false (and empty) when there is none.
    virtual bool GetCaptionAttribute(zo_CAttributeReference& oReference) const;
    /// The keystrokes of the joining formula.
    virtual void BuildCaptionFormula(zo_CFormula& oFormula) const;

private:
    zan_MCommandOwner* mOwner;
};
