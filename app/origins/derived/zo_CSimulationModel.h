// zo_CSimulationModel: the base of the origins that fill a collection by simulation from a source.
#pragma once

#include "zo_CDerivedCollectionOrigin.h"
#include "zo_CSimulationSpec.h"

#include "framework/core/zan_MNotifier.h"
#include "platform/zan_PlatformCodes.h"
#include "app/origins/zo_OriginsCodes.h"

#include <memory>

class zan_CProgressDialog;
class zo_CFormula;
class zo_CSimAnimController;

/// Owns its kind's settings record (level `SImd`: the settings archiver's code and record) and
/// announces a changed count (`NCch`) and its kinds' run steps on its own notifier; `mRunning` guards a
/// run against re-entry (RunGuard). A model read from a document without settings gets its kind's defaults.
class zo_CSimulationModel : public zo_CDerivedCollectionOrigin, public zan_MNotifier {
    ZAN_ARCHIVABLE_CLASS(zo_CSimulationModel, zo_CDerivedCollectionOrigin, zan_FourCC("SImd"))

    /// For reading: default settings of the kind until the level brings others.
    explicit zo_CSimulationModel(zo_CCollection* iCollection);
    zo_CSimulationModel(zo_CCollection* iCollection, const zan_CComponentReference& iSource);
    ~zo_CSimulationModel() override;

    /// A bare model of the base kind (the archiver's creator for `SImd`): it reads and writes, never runs.
    [[nodiscard]] static std::unique_ptr<zo_CCollectionOrigin> Create(void* iContext);

    void SetCollection(zo_CCollection* iCollection) override;
    [[nodiscard]] std::int32_t GetPanelCount() const override { return 1; }
    [[nodiscard]] bool RerunsOnSourceChange() const override { return GetRerunOnSourceChange(); }

    [[nodiscard]] zo_CSimulationSpec& GetSpec() const noexcept { return *mSpec; }
    [[nodiscard]] std::int32_t GetCount() const noexcept { return mSpec->GetCount(); }
    /// Stores the count and broadcasts `NCch`, also when it is unchanged.
    void SetCount(std::int32_t iCount);
    [[nodiscard]] bool GetAnimate() const noexcept { return mSpec->GetAnimate(); }
    void SetAnimate(bool iAnimate) noexcept { mSpec->SetAnimate(iAnimate); }
    [[nodiscard]] bool GetRerunOnSourceChange() const noexcept { return mSpec->GetRerunOnSourceChange(); }
    void SetRerunOnSourceChange(bool iRerun) noexcept { mSpec->SetRerunOnSourceChange(iRerun); }
    [[nodiscard]] std::int32_t GetStopMode() const noexcept { return mSpec->GetStopMode(); }
    void SetStopMode(std::int32_t iMode) noexcept { mSpec->SetStopMode(iMode); }
    void GetUntilFormula(zo_CFormula& oFormula) const { mSpec->GetUntilFormula(oFormula); }
    void SetUntilFormula(const zo_CFormula& iFormula) { mSpec->SetUntilFormula(iFormula); }
    [[nodiscard]] bool IsRunning() const noexcept { return mRunning; }

    /// The kind's icons and texts (see SLooks); the origin's own for the base kind.
    void GetFullIcon(zan_CIcon& oIcon) const override;
    void GetEmptyIcon(zan_CIcon& oIcon) const override;
    void GetCaseIcon(zan_CIcon& oIcon) const override;
    void GetRunButtonText(zan_CString& oText) const override;
    /// The kind's name item followed by the source's name; false without a source.
    bool GetCollectionName(zan_CString& oName) const override;
    void GetPanelTitle(std::int32_t iIndex, zan_CString& oTitle) const override;

    /// A shown "Progress" window titled with the list item, its bar from 0 to the maximum; the model
    /// listens to its `Pstp`. The caller destroys it.
    [[nodiscard]] std::unique_ptr<zan_CProgressDialog>
    NewProgressDialog(std::int32_t iList, std::int32_t iItem, std::int32_t iMaximum, std::int32_t iStep);
    /// The source took a new name: the collection takes the kind's name for it, and 'Cnnc' goes out from
    /// the model. Nothing while a rename of this model is under way, so that origins sampling each other
    /// rename each other once, not without end.
    void RenameFromSource();
    /// Copies the source's own attributes into the collection's: formulas as formulas, plain values as
    /// values unless the collection's attribute computes its own.
    void CopyCollectionAttributes();

    [[nodiscard]] std::int32_t GetLevelSize() const;
    void WriteLevel(zan_CWriteStream& ioStream) const;
    /// An empty level keeps the settings; a malformed record is a format error.
    void ReadLevel(zan_CReadStream& ioStream);

protected:
    /// A kind's icons (empty box, box with cases, one case) and texts: its panel list with the title and
    /// run button items, and the name item put before the source's name.
    struct SLooks {
        std::int32_t mEmptyIcon;
        std::int32_t mFullIcon;
        std::int32_t mCaseIcon;
        std::int32_t mPanelList;
        std::int32_t mPanelTitleItem;
        std::int32_t mRunButtonItem;
        std::int32_t mNameList;
        std::int32_t mNameItem;
    };
    /// None for the base kind.
    [[nodiscard]] virtual const SLooks* GetLooks() const { return nullptr; }

    /// Sets `mRunning` for its life; false (and nothing set) when a run is in progress already. A held
    /// run, however it ends, marks the collection changed: it has drawn or collected anew.
    class CRunGuard {
    public:
        explicit CRunGuard(zo_CSimulationModel& ioModel);
        ~CRunGuard();
        CRunGuard(const CRunGuard&) = delete;
        CRunGuard& operator=(const CRunGuard&) = delete;
        [[nodiscard]] bool IsHeld() const noexcept { return mHeld; }

    private:
        zo_CSimulationModel& mModel;
        bool mHeld;
    };

    /// The kind's record with its defaults.
    [[nodiscard]] virtual std::unique_ptr<zo_CSimulationSpec> NewDefaultSpec() const;
    /// Replaces the settings (the until formula adopting a namespace of the collection).
    void InstallSpec(std::unique_ptr<zo_CSimulationSpec> iSpec);

private:
    void PrivAdoptUntilNamespace();

    std::unique_ptr<zo_CSimulationSpec> mSpec;
    bool mRunning = false;
    bool mRenaming = false;
};
