// zo_CSamplerModel: the origin of a collection that holds a random sample of a source collection's cases.
#pragma once

#include "zo_CSimulationModel.h"

#include "app/data/cases/zo_CCaseDataNode.h"

#include <vector>

class zo_CCaseDataHolder;
class zo_CHomoCaseArray;
class zo_CSamplerSpec;

/// Draws the sample size of cases (or until the until formula holds) from the source, with or without
/// replacement, into its collection as plain values. Without replacement a run costs O(sample size) in
/// time and memory (zo_CSparseShuffle). Without animation the cases arrive in one step inside one
/// bracket; with animation case by case, announcing `sbeg`, `sfch` per case after the first and `scom`.
/// Archive id and empty level `SIsa`. Icons 305, 306 and 307; one inspector tab, "Sample".
class zo_CSamplerModel : public zo_CSimulationModel {
    ZAN_ARCHIVABLE_CLASS(zo_CSamplerModel, zo_CSimulationModel, zan_FourCC("SIsa"))

    static constexpr std::int32_t kMaxSampleSize = 5000;

    /// For reading: default settings until the `SImd` level brings the stored ones.
    zo_CSamplerModel();
    /// Default sampler settings: size 10, animated, no re-run, stop mode 0, with replacement.
    zo_CSamplerModel(zo_CCollection* iCollection, const zan_CComponentReference& iSource);
    ~zo_CSamplerModel() override;

    [[nodiscard]] static std::unique_ptr<zo_CCollectionOrigin> Create(void* iContext);

    [[nodiscard]] std::int32_t GetSampleSize() const noexcept { return GetCount(); }
    /// Clamps to 0 .. 5000 and sets the count (`NCch`).
    void SetSampleSize(std::int32_t iSize);
    [[nodiscard]] bool GetWithReplacement() const;
    void SetWithReplacement(bool iWith);

    /// Nothing while a run is in progress or the collection is locked.
    void Run(zan_HWND iWindow, zan_MCommandOwner* iOwner) override;
    /// A zo_CSampleAnimController on this model's notifier.
    [[nodiscard]] zo_CSimAnimController* CreateAnimationController() override;
    [[nodiscard]] zan_CView* CreatePanel(std::int32_t iIndex, zan_CSuperView* iSuperView,
                                         const zan_SRect& iBounds) override;
    /// A new name for the source renames the sample; the rest goes to the derived origin.
    void ReceiveNotification(zan_CNotification& ioNotification) override;

    [[nodiscard]] std::int32_t GetLevelSize() const noexcept { return 0; }
    void WriteLevel(zan_CWriteStream& /*ioStream*/) const {}
    void ReadLevel(zan_CReadStream& /*ioStream*/) {}

protected:
    [[nodiscard]] std::unique_ptr<zo_CSimulationSpec> NewDefaultSpec() const override;

private:
    [[nodiscard]] const SLooks* GetLooks() const override;

    [[nodiscard]] zo_CSamplerSpec* PrivSamplerSpec() const;
    void PrivSample();
    /// The cases drawn at once when a run asks for a count without animation from a source of 2 or more.
    [[nodiscard]] bool PrivDrawsAtOnce() const;
    /// ioKept: the sample's holder, emptied for the new rows, or null; null once refilled or let go.
    void PrivDrawSample(std::int32_t iSize, bool iWithReplacement, zo_CHomoCaseArray*& ioKept);
    void PrivCopyCasesAtOnce(std::int32_t iSize, bool iWithReplacement, zo_CHomoCaseArray*& ioKept);
    /// Lets the kept holder go, as removing the sample's cases would have done, unless it went already.
    void PrivLetKeptGo(zo_CHomoCaseArray*& ioKept);
    /// Writes the picked rows of the source holder into the kept holder, when it is still the sample's only
    /// holder, empty, of the source holder's structure, and every pick lies in the source holder; then the
    /// rows become the sample's cases. False (nothing written) otherwise.
    [[nodiscard]] bool PrivRefillKeptHolder(zo_CHomoCaseArray& ioKept, zo_CCaseDataHolder& iFrom,
                                            const std::vector<zo_SCaseLocation>& iLocations);
    void PrivCopyCasesOneByOne(std::int32_t iSize, bool iWithReplacement);
    /// Whether the collection's case attributes already are the source's, formulas dropped.
    [[nodiscard]] bool PrivHasSourceAttributes() const;
    void PrivDropCopiedFormulas();
    void PrivRerunSingleCaseSource();
};
