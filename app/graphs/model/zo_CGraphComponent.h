// The document component that stands for one graph.
#pragma once

#include "app/shell/components/zo_CComponent.h"

#include "framework/core/zan_LArchivable.h"
#include "framework/core/zan_MReceiver.h"

#include <functional>
#include <memory>

class zo_CGraphContent;

/**
 * A thin component: all the graph's state lives in its content (zo_CGraphContent). Relays the main graph's
 * finished kind updates as 'CTCC', keeps a marked snapshot in the undo history before a vanished attribute
 * is dropped, snapshots the graph before it lets go of a source that goes away, and takes its information
 * text along when it goes itself. Level 'graf', empty.
 */
class zo_CGraphComponent : public zo_CComponent, public zan_MReceiver {
    ZAN_ARCHIVABLE_CLASS(zo_CGraphComponent, zo_CComponent, zan_FourCC("graf"))

    static constexpr std::int32_t kKindItem = 2;

    explicit zo_CGraphComponent(zan_MComponentOwner* iOwner);
    ~zo_CGraphComponent() override;

    /** The archiver's creator: a component for the given owner with its content installed. */
    [[nodiscard]] static std::unique_ptr<zan_CComponent> Create(const zan_CStorageSpec& iSpec);

    /** Installs the content and listens to its main graph. */
    void InstallContent();
    [[nodiscard]] zo_CGraphContent* GetGraphContent() const noexcept { return mContent; }

    [[nodiscard]] std::int32_t GetKindNameIndex() const override { return kKindItem; }
    /** Makes the graph's frame (with its content built) through the maker the graph page installs. */
    using FrameMaker = std::function<zan_CComponentFrame*(zo_CGraphComponent&, zan_win_SWindowTag*, const zan_SRect&)>;
    static void SetFrameMaker(FrameMaker iMaker);
    /** None without a frame maker. */
    [[nodiscard]] zan_CComponentFrame* CreateFrame(zan_win_SWindowTag* iWindow, const zan_SRect& iBounds) override;
    [[nodiscard]] bool UsesDataSource() const override { return true; }
    [[nodiscard]] zo_CCaseDataNode* GetSourceNode() const override;
    void SetSourceRef(const zan_CComponentReference& iReference) override;
    void SourceDeleting() override;
    void SelfDeleting() override;
    [[nodiscard]] bool HasCaseData() const override { return true; }
    [[nodiscard]] zo_CCaseDataNode* GetCaseData() const override;
    [[nodiscard]] zo_CCaseDataNode* GetDataSource() const override { return GetCaseData(); }
    void ReceiveNotification(zan_CNotification& ioNotification) override;

    [[nodiscard]] std::int32_t GetLevelSize() const noexcept { return 0; }
    void WriteLevel(zan_CWriteStream& /*ioStream*/) const {}
    void ReadLevel(zan_CReadStream& /*ioStream*/) {}

protected:
    [[nodiscard]] std::unique_ptr<zan_CContent> CreateContent() override;

private:
    static FrameMaker& PrivFrameMaker();

    zo_CGraphContent* mContent = nullptr; // the inherited content, typed
};
