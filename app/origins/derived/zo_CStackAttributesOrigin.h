// zo_CStackAttributesOrigin: the origin of a collection holding a source's attributes stacked.
#pragma once

#include "zo_CDerivedCollectionOrigin.h"

#include "framework/core/zan_CString.h"

/// Every run rebuilds the collection with zo_StackAttributes and the two asked names; a batch of source
/// changes re-stacks it. Level `SAOr`: the group name and the value name as strings (an empty stored
/// name reads as the default, "Group" or "Value"). One inspector tab, "Stack".
class zo_CStackAttributesOrigin : public zo_CDerivedCollectionOrigin {
    ZAN_ARCHIVABLE_CLASS(zo_CStackAttributesOrigin, zo_CDerivedCollectionOrigin, zan_FourCC("SAOr"))

    zo_CStackAttributesOrigin();
    zo_CStackAttributesOrigin(zo_CCollection* iCollection, const zan_CComponentReference& iSource);
    ~zo_CStackAttributesOrigin() override;

    [[nodiscard]] static std::unique_ptr<zo_CCollectionOrigin> Create(void* iContext);

    [[nodiscard]] const zan_CString& GetGroupName() const noexcept { return mGroupName; }
    [[nodiscard]] const zan_CString& GetValueName() const noexcept { return mValueName; }
    void SetGroupName(const zan_CString& iName) { mGroupName = iName; }
    void SetValueName(const zan_CString& iName) { mValueName = iName; }

    /// Nothing on a locked collection; a failure is reported ("An unknown error occurred while stacking
    /// the data.") and the run returns normally.
    void Run(zan_HWND iWindow, zan_MCommandOwner* iOwner) override;
    /// "Stacked " and the source's name; false without a source.
    bool GetCollectionName(zan_CString& oName) const override;
    [[nodiscard]] std::int32_t GetPanelCount() const override { return 1; }
    void GetPanelTitle(std::int32_t iIndex, zan_CString& oTitle) const override;
    [[nodiscard]] zan_CView* CreatePanel(std::int32_t iIndex, zan_CSuperView* iSuperView,
                                         const zan_SRect& iBounds) override;

    [[nodiscard]] std::int32_t GetLevelSize() const {
        return mGroupName.GetStreamedSize() + mValueName.GetStreamedSize();
    }
    void WriteLevel(zan_CWriteStream& ioStream) const;
    /// A truncated or oversized name is a format error.
    void ReadLevel(zan_CReadStream& ioStream);

private:
    zan_CString mGroupName;
    zan_CString mValueName;
};
