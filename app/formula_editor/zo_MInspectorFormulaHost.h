// zo_MInspectorFormulaHost: what the inspector's formula handler needs of the inspector and its panels.
#pragma once

#include <cstdint>
#include <memory>

class QWidget;
class zan_MCommandOwner;
class zo_CAttributeReference;
class zo_CChangeFormulaCommand;
class zo_CCollection;
class zo_CFormula;
class zo_MAttributeFormulaPanel;

/// The inspector frame as the formula handler sees it.
class zo_MInspectorFormulaHost {
public:
    zo_MInspectorFormulaHost() = default;
    zo_MInspectorFormulaHost(const zo_MInspectorFormulaHost&) = delete;
    zo_MInspectorFormulaHost& operator=(const zo_MInspectorFormulaHost&) = delete;
    virtual ~zo_MInspectorFormulaHost() = default;

    [[nodiscard]] virtual QWidget* GetFormulaWindow() = 0;
    [[nodiscard]] virtual zan_MCommandOwner* GetFormulaCommandOwner() = 0;
    /// The current tab's attribute panel; null for the Comments tab.
    [[nodiscard]] virtual zo_MAttributeFormulaPanel* GetCurrentAttributePanel() = 0;
    /// The undoable change of a case attribute's formula (and, when it had none, its values).
    [[nodiscard]] virtual std::unique_ptr<zo_CChangeFormulaCommand>
    MakeAttrFormulaChangeCmd(zan_MCommandOwner* iOwner, zo_CCollection& ioCollection,
                             const zo_CAttributeReference& iReference, const zo_CFormula& iFormula,
                             std::uint32_t iCommandId) = 0;
};
