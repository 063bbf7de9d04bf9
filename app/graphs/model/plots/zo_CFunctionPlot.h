// The plot of functions of x, values and a movable line on two numeric axes.
#pragma once

#include "zo_CPlot.h"
#include "app/graphs/model/lines/zo_MMovableLineOwner.h"
#include "app/formula/zo_FormulaCodes.h"

/**
 * The kind of a graph without attributes on its axes: its formula entries are plotted functions ('pfun')
 * and values ('pval'); rescaling sets both axes to -10 .. 10. The 'plfn' level is the movable line's
 * whole record.
 */
class zo_CFunctionPlot : public zo_CPlot, public zo_MMovableLineOwner {
public:
    static constexpr std::uint32_t kEditFormulaCommand = zo_kCmdEditFormula;

    explicit zo_CFunctionPlot(std::uint32_t iDocumentKey);

    ZAN_ARCHIVABLE_CLASS(zo_CFunctionPlot, zo_CPlot, zan_FourCC("plfn"))

    [[nodiscard]] static std::unique_ptr<zo_CPlot> Create(std::uint32_t iDocumentKey) {
        return std::make_unique<zo_CFunctionPlot>(iDocumentKey);
    }

    [[nodiscard]] std::uint32_t GetKind() const override { return kClassID; }
    /** "x" and "y". */
    void GetAxisLabel(std::int32_t iAxis, zan_CString& oLabel) const override;
    /** "Movable Line", "Plot Value", "Plot Function". */
    void AddMenuItems(zan_CMenuItemInstaller& ioInstaller) override;
    void SetSelectedElement(std::int32_t iKind, std::int32_t iIndex) override;
    void DescribeCoordinateSpace(const zo_CAttributePlacement& iPlacement,
                                 zo_CCoordinateSpaceDescrip& oDescrip) const override;
    [[nodiscard]] bool IsReadyToPlot() const override { return true; }
    [[nodiscard]] std::int32_t CountValueAxes() const override { return 2; }
    /** -10 .. 10 whatever the formulas. */
    void ScaleAxisToData(std::int32_t iAxis) override;
    /** 'MLCh' of the line also sends 'PWch'. */
    void ReceiveNotification(zan_CNotification& ioNotification) override;

    /** What the menu's "Plot Value" (41219) and "Plot Function" (41230) do to the plot before the
     *  formula editor opens: a new entry of the kind is to be edited. The command to send next. */
    std::uint32_t PrepareNewEntry(std::uint32_t iCommand);
    [[nodiscard]] std::int32_t GetSelectedKind() const { return mSelectedKind; }
    [[nodiscard]] std::int32_t GetSelectedIndex() const { return mSelectedIndex; }

    [[nodiscard]] std::int32_t GetLevelSize() const;
    void WriteLevel(zan_CWriteStream& ioStream) const;
    void ReadLevel(zan_CReadStream& ioStream);

protected:
    [[nodiscard]] std::unique_ptr<zo_CAnalysisEngine> CreateAnalysisEngine() const override;

private:
    std::int32_t mSelectedKind = 0;
    std::int32_t mSelectedIndex = 0;
};
