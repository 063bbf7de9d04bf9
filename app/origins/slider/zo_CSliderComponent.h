// A slider on the page: the component that owns the slider's content.
#pragma once

#include "app/shell/components/zo_CComponent.h"

#include "framework/ui/text/zan_MControlTextOwner.h"

class zan_CStorageSpec;
class zo_CSliderContent;
class zo_CSliderModel;

/**
 * Kind "Slider" (item 3 of the type names). Its content holds the model; its frames are slider frames.
 * Deleting it also deletes the text component opened from it and takes its name out of the document's
 * scope, each as a step of the same undo group. Level 'slid', empty.
 */
class zo_CSliderComponent : public zo_CComponent, public zan_MControlTextOwner {
    ZAN_ARCHIVABLE_CLASS(zo_CSliderComponent, zo_CComponent, zan_FourCC("slid"))

    static constexpr std::int32_t kKindItem = 3;

    explicit zo_CSliderComponent(zan_MComponentOwner* iOwner);
    ~zo_CSliderComponent() override;

    /** The component archiver's creator: a component with its content and a fresh model. */
    [[nodiscard]] static std::unique_ptr<zan_CComponent> Create(const zan_CStorageSpec& iSpec);
    /** Makes the content and keeps it typed. */
    void InstallContent();

    [[nodiscard]] std::int32_t GetKindNameIndex() const override { return kKindItem; }
    [[nodiscard]] zan_CComponentFrame* CreateFrame(zan_win_SWindowTag* iWindow,
                                                   const zan_SRect& iBounds) override;
    void SelfDeleting() override;
    /** The model's text line. */
    [[nodiscard]] zan_CControlText* GetControlText() override;

    [[nodiscard]] zo_CSliderContent* GetSliderContent() const { return mContent; }
    [[nodiscard]] zo_CSliderModel* GetModel() const;

    [[nodiscard]] std::int32_t GetLevelSize() const { return 0; }
    void WriteLevel(zan_CWriteStream& /*ioStream*/) const {}
    void ReadLevel(zan_CReadStream& /*ioStream*/) {}

protected:
    [[nodiscard]] std::unique_ptr<zan_CContent> CreateContent() override;

private:
    zo_CSliderContent* mContent = nullptr; // the inherited content, typed
};
