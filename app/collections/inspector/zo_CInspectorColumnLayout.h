// zo_CInspectorColumnLayout: the column titles above an attribute table of the inspector.
#pragma once

#include "framework/ui/views/zan_CStdLayoutHelper.h"

#include <cstdint>

/// Bold titles on the button face with grid lines: item 5 "Attribute" or 6 "Measure" of list 1088 over
/// column 0, "Value" and "Formula" over columns 1 and 2, nothing over any other. Owned by its attribute
/// table model.
class zo_CInspectorColumnLayout : public zan_CStdLayoutHelper {
public:
    zo_CInspectorColumnLayout(zan_CTable* iTable, std::int32_t iNameItem);
    ~zo_CInspectorColumnLayout() override = default;

    void GetCellText(const zan_CTableCell& iCell, zan_CString& oText) const override;
    [[nodiscard]] zan_STextStyle GetTextStyle(const zan_CTableCell& iCell) const override;

private:
    std::int32_t mNameItem;
};
