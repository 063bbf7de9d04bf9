// zo_CCTEditCasesHandler: the case table's Edit commands on cases.
#pragma once

#include "zo_CEditCasesHandler.h"

class zo_CCaseTableSharedLayout;

/// The cases handler over the table's node, taking clipboard text as new cases only while no column is
/// selected and the clipboard holds no copied attributes; otherwise the text is the attribute handler's.
class zo_CCTEditCasesHandler : public zo_CEditCasesHandler {
public:
    /// The layout is not owned; its node is taken now.
    zo_CCTEditCasesHandler(zan_MCommandOwner* iOwner, zo_CCaseTableSharedLayout& ioLayout);
    ~zo_CCTEditCasesHandler() override;

    [[nodiscard]] bool AcceptsTextPaste() const override;

private:
    zo_CCaseTableSharedLayout& mLayout;
};
