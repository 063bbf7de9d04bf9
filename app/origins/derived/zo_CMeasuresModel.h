// zo_CMeasuresModel: the origin of a collection that gathers a source's measures over repeated re-runs.
#pragma once

#include "zo_CSimulationModel.h"

#include <vector>

class zo_CAttributeReference;

/// Each step re-runs the source (a collection's origin, or the collection a test or estimate analyses)
/// and appends one case holding the current value of every measure: the source's own attributes that
/// are neither composites nor internal (flag bit 0), paired by name with case attributes made on first
/// sight. Without animation a run is one bracket with a "Collecting Measures" progress window whose
/// Cancel ends it after the next case; with animation each case is its own bracket, between `sfch`.
/// Archive id and empty level `SIme`. Icons 308, 309 and 310; one inspector tab, "Collect Measures".
class zo_CMeasuresModel : public zo_CSimulationModel {
    ZAN_ARCHIVABLE_CLASS(zo_CMeasuresModel, zo_CSimulationModel, zan_FourCC("SIme"))

    /// For reading: default settings until the `SImd` level brings the stored ones.
    zo_CMeasuresModel();
    /// Five measures, animated, no re-run, stop mode 0.
    zo_CMeasuresModel(zo_CCollection* iCollection, const zan_CComponentReference& iSource);
    ~zo_CMeasuresModel() override;

    [[nodiscard]] static std::unique_ptr<zo_CCollectionOrigin> Create(void* iContext);

    /// Nothing while a run is in progress or the collection is locked.
    void Run(zan_HWND iWindow, zan_MCommandOwner* iOwner) override;
    /// A zo_CMeasuresAnimController on this model's notifier.
    [[nodiscard]] zo_CSimAnimController* CreateAnimationController() override;
    [[nodiscard]] zan_CView* CreatePanel(std::int32_t iIndex, zan_CSuperView* iSuperView,
                                         const zan_SRect& iBounds) override;
    /// A new source name renames the collection; Cancel of the progress window stops the run; 'Cacr'
    /// is no change of the source; the rest goes to the derived origin.
    void ReceiveNotification(zan_CNotification& ioNotification) override;

    [[nodiscard]] std::int32_t GetLevelSize() const noexcept { return 0; }
    void WriteLevel(zan_CWriteStream& /*ioStream*/) const {}
    void ReadLevel(zan_CReadStream& /*ioStream*/) {}

protected:
    [[nodiscard]] std::unique_ptr<zo_CSimulationSpec> NewDefaultSpec() const override;

private:
    [[nodiscard]] const SLooks* GetLooks() const override;

    void PrivCollect();
    void PrivCollectLoop(zan_CProgressDialog* ioProgress);
    void PrivGetMeasureAttributes(std::vector<zo_CAttributeReference>& oCases,
                                  std::vector<zo_CAttributeReference>& oMeasures);

    bool mStopRequested = false;
};
