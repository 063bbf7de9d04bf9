// The view of a summary table's column or row header.
#pragma once

#include "framework/ui/table/zan_CTableView.h"

class zo_CMTHeaderLayout;
class zo_CMTModel;

/**
 * A table view over one of the model's header tables and its header layout (given after construction);
 * the layout draws the labels and selects attributes on a click. Outlined when no scroller scrolls it.
 * Binding 0x27: stretches with its super view, keeps its height.
 */
class zo_CMTHeaderView : public zan_CTableView {
public:
    zo_CMTHeaderView(zan_CSuperView* iSuperView, const zan_SRect& iBounds, std::uint32_t iId, zo_CMTModel& ioModel);
    ~zo_CMTHeaderView() override;

    [[nodiscard]] zo_CMTModel& GetModel() const { return mModel; }
    [[nodiscard]] zo_CMTHeaderLayout* GetHeaderLayout() const;

    void Draw(zan_CCanvas& ioCanvas) override;

private:
    zo_CMTModel& mModel;
};
