// zan_COneLineTextView: a static text view that sizes itself to its one line of text.
#pragma once

#include "zan_CStaticTextView.h"

/// Always as tall as its text plus 4 and never narrower than its text plus 4; it widens but never
/// narrows by itself. The text lies 2b + 2 in from every edge (b the border width). Its callers
/// invalidate it after setting a text.
class zan_COneLineTextView : public zan_CStaticTextView {
public:
    zan_COneLineTextView(zan_CSuperView* iSuperView, const zan_CTextBoxShape& iShape, std::uint32_t iId);
    ~zan_COneLineTextView() override;

    /// The text's size plus 4 in both directions.
    virtual void GetPreferredSize(zan_SPoint& oSize) const;
    /// Records the new size as the extent and takes it.
    void SetText(const zan_CString& iText) override;
    void LayoutText() override;
};
