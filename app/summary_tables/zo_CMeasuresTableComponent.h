// The summary table component: a thin kind whose content holds the table's model.
#pragma once

#include "zo_CAnalysisTableComponent.h"

#include "framework/core/zan_LArchivable.h"
#include "framework/core/zan_MReceiver.h"

#include <memory>

class zo_CMTModel;
class zo_CMeasuresTableContent;

/**
 * Makes a zo_CMeasuresTableContent and zo_CMeasuresTableFrame frames. Keeps the table's state undoable
 * when the table loses an attribute from its source (the analysis's 'MaAr' posts a marked state command
 * that joins the removal's undo step) or its source collection (a state command, then no source). Level
 * 'StTb', empty.
 */
class zo_CMeasuresTableComponent : public zo_CAnalysisTableComponent, public zan_MReceiver {
    ZAN_ARCHIVABLE_CLASS(zo_CMeasuresTableComponent, zo_CAnalysisTableComponent, zan_FourCC("StTb"))

    static constexpr std::int32_t kKindItem = 5;

    explicit zo_CMeasuresTableComponent(const zan_CStorageSpec& iSpec);
    ~zo_CMeasuresTableComponent() override;

    /** The archiver's creator: a component of the storage's owner with its content installed. */
    [[nodiscard]] static std::unique_ptr<zan_CComponent> Create(const zan_CStorageSpec& iSpec);

    [[nodiscard]] zo_CMeasuresTableContent* GetMeasuresContent() const;
    [[nodiscard]] zo_CMTModel* GetModel() const;

    [[nodiscard]] std::int32_t GetKindNameIndex() const override { return kKindItem; }
    [[nodiscard]] zan_CComponentFrame* CreateFrame(zan_win_SWindowTag* iWindow, const zan_SRect& iBounds) override;
    /** The state before the source goes is kept, then the table is left without a source. */
    void SourceDeleting() override;
    void ReceiveNotification(zan_CNotification& ioNotification) override;

    [[nodiscard]] std::int32_t GetLevelSize() const { return 0; }
    void WriteLevel(zan_CWriteStream& /*ioStream*/) const {}
    void ReadLevel(zan_CReadStream& /*ioStream*/) {}

protected:
    [[nodiscard]] std::unique_ptr<zan_CContent> CreateContent() override;

private:
    void PrivInstall();
};
