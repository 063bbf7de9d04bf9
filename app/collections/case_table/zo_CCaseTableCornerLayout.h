// zo_CCaseTableCornerLayout: the corner of a case table, level with the header's name and formula rows.
#pragma once

#include "framework/ui/views/zan_CStdLayoutHelper.h"

#include <array>
#include <memory>

class zan_CString;

/// One column, two rows: nothing beside the names, a bold "=" beside the formulas; the button face
/// colour behind both and the grid lines of the model.
class zo_CCaseTableCornerLayout : public zan_CStdLayoutHelper {
public:
    explicit zo_CCaseTableCornerLayout(zan_CTable* iTable);
    ~zo_CCaseTableCornerLayout() override;

    void DrawCell(zan_CGraphicsContext& ioContext, const zan_CTableCell& iCell) override;
    void GetCellText(const zan_CTableCell& iCell, zan_CString& oText) const override;

private:
    /// The row's text, made on first use.
    const zan_CString& PrivText(std::int32_t iRow) const;

    mutable std::array<std::unique_ptr<zan_CString>, 2> mRowTexts;
};
