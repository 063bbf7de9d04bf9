// The dot plot of one numeric attribute, its dots stacked or on the cell's centre line.
#pragma once

#include "zo_CDotPlot.h"

/** The default plot of one numeric attribute; new plots are stacked. Streamed as the 1-byte 'pldt'. */
class zo_CSimpleDotPlot : public zo_CDotPlot {
public:
    explicit zo_CSimpleDotPlot(std::uint32_t iDocumentKey) : zo_CDotPlot(iDocumentKey) {}

    ZAN_ARCHIVABLE_CLASS(zo_CSimpleDotPlot, zo_CDotPlot, zan_FourCC("pldt"))

    [[nodiscard]] static std::unique_ptr<zo_CPlot> Create(std::uint32_t iDocumentKey) {
        return std::make_unique<zo_CSimpleDotPlot>(iDocumentKey);
    }

    [[nodiscard]] std::uint32_t GetKind() const override { return kClassID; }
    [[nodiscard]] std::int32_t CountValueAxes() const override { return 1; }
    /** "Stack Dots" (41234), then a separator. */
    void AddMenuItems(zan_CMenuItemInstaller& ioInstaller) override;
    /** Then the tick and label flags of axes 0 and 1 from the stacking. */
    void SetCoordinateSpace(std::unique_ptr<zo_CCoordinateSpace> iSpace) override;
    /** "Stacked Dot Plot" while stacked, else the kind's name. */
    void GetKindName(zan_CString& oName) const override;

    [[nodiscard]] bool IsStacked() const { return mStacked; }
    /** Flips the stacking, sets the axes' flags and sends 'PLch'. */
    void ToggleStacked();

    [[nodiscard]] std::int32_t GetLevelSize() const { return 1; }
    void WriteLevel(zan_CWriteStream& ioStream) const;
    void ReadLevel(zan_CReadStream& ioStream);

private:
    void PrivSetAxisFlags();

    bool mStacked = true;
};
