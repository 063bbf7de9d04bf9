// zo_CInspectorFrame: the root view of an inspector window.
#pragma once

#include "app/formula_editor/zo_MInspectorFormulaHost.h"
#include "framework/core/zan_CComponentReference.h"
#include "framework/core/zan_CString.h"
#include "framework/core/zan_MReceiver.h"
#include "framework/ui/zan_CEventDispatcher.h"
#include "framework/ui/views/zan_CFrameView.h"

#include <functional>
#include <memory>

class zan_CComponent;
class zo_CAttributeTableModel;
class zo_CCollection;
class zo_CCollectionOrigin;
class zo_CDispAttrTableModel;
class zo_CInspectorModel;
class zo_CInspectorTabView;

/// Owns the Cases, Measures and Display models, builds the tab view over its whole area with the
/// inspector's menu handlers, binds the models to the collection and the inspected case, puts the
/// comment into the Comments page and keeps the window title "Inspect " + the collection's name. A change
/// of the preferences (`apch`, large fonts) lays the tab strip and pages out again. Deactivation ends every
/// edit. Owned by its inspector window.
class zo_CInspectorFrame : public zan_CFrameView, public zan_MReceiver, public zo_MInspectorFormulaHost {
public:
    static constexpr std::uint16_t kContextMenuEmpty = 4608;
    static constexpr std::uint16_t kContextMenuRows = 4609;

    zo_CInspectorFrame(zan_HWND iWindow, zan_HWND iParentWindow, zo_CCollection* iCollection,
                       zan_CComponent* iComponent, zo_CInspectorModel* iInspectorModel, const zan_SRect& iBounds);
    ~zo_CInspectorFrame() override;

    /// Binds the frame to the component once: inspected case, measures, comment, name, origin pages.
    void Inspect(zo_CCollection* iCollection, zan_CComponent* iComponent, zo_CCollectionOrigin* iOrigin);
    /// Gives the Cases and Display tables a new inspected case: the lowest selected case, else the
    /// first, or the blank new case without cases.
    void InspectSelectedCase(zo_CCollection* iCollection, zan_CComponent* iComponent, zo_CCollectionOrigin* iOrigin);
    /// Receives every new title ("Inspect " + name).
    void SetTitleSink(std::function<void(const zan_CString&)> iSink) { mTitleSink = std::move(iSink); }

    void Activate() override;
    void Deactivate() override;
    [[nodiscard]] bool IsActive() const noexcept { return mActive; }

    [[nodiscard]] zo_CInspectorModel* GetInspectorModel() const noexcept { return mInspectorModel; }
    [[nodiscard]] zan_CComponent* GetComponent() const noexcept { return mComponent; }
    [[nodiscard]] zo_CCollection* GetCollection() const noexcept { return mCollection; }
    [[nodiscard]] zo_CInspectorTabView* GetTabView() const noexcept { return mTabView; }
    [[nodiscard]] zo_CAttributeTableModel* GetCasesModel() const noexcept { return mCasesModel.get(); }
    [[nodiscard]] zo_CAttributeTableModel* GetMeasuresModel() const noexcept { return mMeasuresModel.get(); }
    [[nodiscard]] zo_CDispAttrTableModel* GetDisplayModel() const noexcept { return mDisplayModel.get(); }
    /// The reference of the component, or of its content's source when that is no collection content.
    void GetSourceReference(zan_CComponentReference& oReference) const;

    void CreateSubViews() override;
    void Draw(zan_CCanvas& ioCanvas) override;
    void SizeChanged(const zan_SPoint& iOldSize) override;
    [[nodiscard]] zan_MCommandOwner* GetCommandOwner() const override;
    [[nodiscard]] zan_CEventDispatcher* GetEventDispatcher() override { return &mEventDispatcher; }
    /// A left press outside the tables clears the current table's selection; the press goes on.
    bool DoMouseDown(zan_CMouseEvent& iEvent) override;
    /// A key that reached the frame without passing the shown table (no cell is edited: the page or the
    /// frame is the target) goes to that table's key handling, so Tab and the arrows begin an edit there.
    bool DoKeyDown(zan_CKeyEvent& iEvent) override;
    /// 4608 while the current table has no selected row, else 4609; none on pages without a table.
    [[nodiscard]] zan_CPopupMenu* GetContextMenu(zan_CMouseEvent& iEvent) override;
    void ReceiveNotification(zan_CNotification& ioNotification) override;

    [[nodiscard]] QWidget* GetFormulaWindow() override;
    [[nodiscard]] zan_MCommandOwner* GetFormulaCommandOwner() override { return GetCommandOwner(); }
    [[nodiscard]] zo_MAttributeFormulaPanel* GetCurrentAttributePanel() override;
    [[nodiscard]] std::unique_ptr<zo_CChangeFormulaCommand>
    MakeAttrFormulaChangeCmd(zan_MCommandOwner* iOwner, zo_CCollection& ioCollection,
                             const zo_CAttributeReference& iReference, const zo_CFormula& iFormula,
                             std::uint32_t iCommandId) override;

private:
    void PrivRetitle();
    /// The collection's stored comment into the Comments panel.
    void PrivShowComment();

    zan_HWND mParentWindow;
    zan_CComponent* mComponent;
    zo_CCollection* mCollection;
    zo_CInspectorModel* mInspectorModel;
    zo_CInspectorTabView* mTabView = nullptr;
    std::unique_ptr<zo_CAttributeTableModel> mCasesModel;
    std::unique_ptr<zo_CAttributeTableModel> mMeasuresModel;
    std::unique_ptr<zo_CDispAttrTableModel> mDisplayModel;
    bool mActive = false;
    zan_CEventDispatcher mEventDispatcher;
    std::function<void(const zan_CString&)> mTitleSink;
};
