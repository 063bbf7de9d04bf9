// zo_COriginPanelView: the base of the inspector tabs an origin adds.
#pragma once

#include "framework/ui/views/zan_CSuperView.h"

class zo_CCollectionOrigin;

/// A super view that keeps the origin it shows and edits (not owned) and an opaque host given by the
/// inspector's tab view.
class zo_COriginPanelView : public zan_CSuperView {
public:
    zo_COriginPanelView(zan_CSuperView* iSuperView, const zan_SRect& iBounds, zo_CCollectionOrigin* iOrigin,
                        void* iHost);
    ~zo_COriginPanelView() override;

    [[nodiscard]] virtual zo_CCollectionOrigin* GetOrigin() const { return mOrigin; }
    [[nodiscard]] virtual zo_CCollectionOrigin* GetModel() const { return mOrigin; }
    virtual void SetHost(void* iHost) { mHost = iHost; }
    [[nodiscard]] void* GetHost() const noexcept { return mHost; }

    /// Whether the origin's collection is locked; true without an origin or a collection, so that the
    /// panel's action buttons stay unclickable.
    [[nodiscard]] bool IsCollectionLocked() const;

protected:
    /// A control stored a new value of a setting the document keeps, outside any command: the panel's
    /// command owner (the inspected collection's component) passes the change on to its document. Nothing
    /// for a panel without one.
    void MarkSettingChanged() const;

private:
    void* mHost;
    zo_CCollectionOrigin* mOrigin;
};
