// The component base of hypothesis tests and parameter estimates.
#pragma once

#include "app/collections/zo_MTypedCellStoreOwner.h"
#include "app/shell/components/zo_CComponent.h"

#include "framework/core/zan_MReceiver.h"
#include "framework/ui/text/zan_MControlTextOwner.h"

class zo_CGraphContent;
class zo_CStatContent;

/**
 * Holds nothing of its own: its source, case data and report come from its content (a zo_CStatContent the
 * family makes). When the kind reports that a slot's attribute went ('STar'), or its source goes, it keeps
 * the content's state in a preserve command so that the change undoes with the step that caused it; when
 * the kind's typed table is about to lose rows or columns ('STtr') inside a step being recorded, it keeps
 * the table in that step. A departing distribution graph is forgotten by the model, and linked again when
 * its deletion is undone. Level 'stat', empty.
 */
class zo_CStatComponent : public zo_CComponent,
                          public zan_MControlTextOwner,
                          public zan_MReceiver,
                          public zo_MTypedCellStoreOwner {
    ZAN_STREAMABLE_CLASS(zo_CStatComponent, zo_CComponent, zan_FourCC("stat"))

    explicit zo_CStatComponent(zan_MComponentOwner* iOwner);
    ~zo_CStatComponent() override;

    /** Installs the content CreateContent makes, and listens to its model for 'STar' and 'STtr'. */
    void InstallContent();
    [[nodiscard]] zo_CStatContent* GetStatContent() const { return mContent; }

    [[nodiscard]] bool UsesDataSource() const override { return true; }
    [[nodiscard]] zo_CCaseDataNode* GetSourceNode() const override;
    [[nodiscard]] zo_CCaseDataNode* GetDataSource() const override { return GetSourceNode(); }
    void SetSourceRef(const zan_CComponentReference& iReference) override;
    /** A preserve command, then no source. */
    void SourceDeleting() override;
    void ComponentRemoved(const zan_CComponentReference& iReference) override;
    [[nodiscard]] bool HasCaseData() const override { return true; }
    /** The input node. */
    [[nodiscard]] zo_CCaseDataNode* GetCaseData() const override;
    /** The model's current report. */
    [[nodiscard]] zan_CControlText* GetControlText() override;
    /** A new distribution graph draws from this test. */
    void AttachDependentGraph(zo_CGraphContent& ioGraph);
    void ReceiveNotification(zan_CNotification& ioNotification) override;
    /** The typed cells of the kind's table, which an undo that reads the test back makes anew. */
    [[nodiscard]] zo_MTypedCellStore* FindTypedCellStore() override;

    [[nodiscard]] int32_t GetLevelSize() const { return 0; }
    void WriteLevel(zan_CWriteStream& /*ioStream*/) const {}
    void ReadLevel(zan_CReadStream& /*ioStream*/) {}

private:
    void PrivPreserveState(bool iMarked);
    void PrivPreserveTypedTable();

    zo_CStatContent* mContent = nullptr; // the inherited content, typed
};
