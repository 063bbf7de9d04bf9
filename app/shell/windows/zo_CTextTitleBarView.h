// zo_CTextTitleBarView: a title bar with a framed text box right of the data-source icon.
#pragma once

#include "zo_CTitleBarView.h"

#include "framework/core/zan_CString.h"

/// The title bar of summary tables: a white, framed box sharing the icon's right edge, with a text centred
/// in it.
class zo_CTextTitleBarView : public zo_CTitleBarView {
public:
    zo_CTextTitleBarView(zan_CSuperView* iSuperView, const zan_SRect& iBounds, std::uint32_t iId,
                         zan_CComponent* iComponent, const zan_CString& iText);
    ~zo_CTextTitleBarView() override;

    /// Wide enough for the text and the icon's label; never lower than the title bar height.
    [[nodiscard]] zan_SPoint GetPreferredSize() const;
    void Draw(zan_CCanvas& ioCanvas) override;

private:
    zan_CString mText;
};
