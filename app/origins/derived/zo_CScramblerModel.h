// zo_CScramblerModel: the origin of a copy of a collection with one attribute's values shuffled.
#pragma once

#include "zo_CSimulationModel.h"
#include "app/origins/zo_OriginsCodes.h"
#include "framework/core/zan_CString.h"

#include <vector>

class zo_CAttributeReference;
class zo_CScramblerSpec;

/// Every run copies the source's attributes (formulas included) and cases, then permutes the values of
/// the chosen attribute (a plain, non-internal, formula-free case attribute) by a forward Fisher-Yates
/// shuffle, inside one bracket with one 'Ccvl' over all cases. Archive id and empty level `SIsc`. Icons
/// 311, 312 and 313; one inspector tab, "Scramble".
class zo_CScramblerModel : public zo_CSimulationModel {
    ZAN_ARCHIVABLE_CLASS(zo_CScramblerModel, zo_CSimulationModel, zan_FourCC("SIsc"))

    /// For reading: default settings until the `SImd` level brings the stored ones.
    zo_CScramblerModel();
    /// Chooses the source's first scramblable attribute.
    zo_CScramblerModel(zo_CCollection* iCollection, const zan_CComponentReference& iSource);
    ~zo_CScramblerModel() override;

    [[nodiscard]] static std::unique_ptr<zo_CCollectionOrigin> Create(void* iContext);

    void GetAttributeName(zan_CString& oName) const;
    /// Stores the name; the next run uses it. Another name than the current one is a new choice: the
    /// attributes the choice moved away from are forgotten.
    void SetAttributeName(const zan_CString& iName);
    /// Not a composite, flag bit 0 clear, no formula.
    [[nodiscard]] static bool IsScramblable(const zo_CAttributeReference& iReference);
    /// The first scramblable attribute of the source, or none.
    void ChooseDefaultAttribute();

    /// Nothing while a run is in progress or the collection is locked.
    void Run(zan_HWND iWindow, zan_MCommandOwner* iOwner) override;
    [[nodiscard]] zan_CView* CreatePanel(std::int32_t iIndex, zan_CSuperView* iSuperView,
                                         const zan_SRect& iBounds) override;
    /// The derived origin's handling first; then a new source name renames the collection, and a
    /// structural change re-checks the attribute choice ('SMat').
    void ReceiveNotification(zan_CNotification& ioNotification) override;

    [[nodiscard]] std::int32_t GetLevelSize() const noexcept { return 0; }
    void WriteLevel(zan_CWriteStream& /*ioStream*/) const {}
    void ReadLevel(zan_CReadStream& /*ioStream*/) {}

protected:
    [[nodiscard]] std::unique_ptr<zo_CSimulationSpec> NewDefaultSpec() const override;
    /// A source followed anew (an undone deletion brings it back), or none: 'SMat', the choice kept.
    void SourceNodeChanged() override;

private:
    [[nodiscard]] const SLooks* GetLooks() const override;

    [[nodiscard]] zo_CScramblerSpec* PrivScramblerSpec() const;
    void PrivStoreName(const zan_CString& iName);
    /// Follows a rename of the chosen attribute or of one set aside; then takes up again the earliest one
    /// set aside that the source has back, or moves on from a choice the source no longer scrambles.
    void PrivCheckChoice(zo_CCaseDataNode& iSource, zan_CNotification& ioNotification);
    void PrivScramble();
    /**
     * Appends and places the cases of a source whose one holder holds them all, as one array of their
     * values without their looks, which placing gives afresh; false, changing nothing, otherwise.
     */
    static bool PrivAppendWithoutLooks(zo_CCollection& iSource, zo_CCollection& ioCopy);
    static void PrivShuffle(zo_CCollection& ioCollection, const zo_CAttributeReference& iAttribute);

    /// The names the choice moved on from when the source lost them (or gave them a formula), the
    /// earliest first: an undone deletion gives the scramble its attribute back. Not stored.
    std::vector<zan_CString> mSetAside;
};
