// zan_CEditFieldView: a labelled one-line entry field for small whole numbers.
#pragma once

#include "framework/ui/views/zan_CSuperView.h"
#include "framework/ui/zan_UiCodes.h"

#include "framework/core/zan_CString.h"
#include "framework/core/zan_MNotifier.h"
#include "framework/core/zan_MReceiver.h"
#include "framework/graphics/zan_SFillStyle.h"
#include "framework/graphics/zan_STextStyle.h"

#include <cstdint>

class zan_CSimpleEditView;

/// A label on the left and one plain edit view on the right, as wide as the number of characters it
/// takes. It reads and writes its text as an integer and passes an accepted change on as `VwCh`. The
/// entry is made when the view tree is built; the super view part owns it.
class zan_CEditFieldView : public zan_CSuperView, public zan_MNotifier, public zan_MReceiver {
public:
    zan_CEditFieldView(zan_CSuperView* iSuperView, const zan_SRect& iBounds, std::uint32_t iId,
                       const zan_CString& iLabel, std::int16_t iMaxChars);
    ~zan_CEditFieldView() override;

    void Draw(zan_CCanvas& ioCanvas) override;
    void SizeChanged(const zan_SPoint& iOldSize) override;
    void CreateSubViews() override;
    void ReceiveNotification(zan_CNotification& ioNotification) override;

    void SetText(const zan_CString& iText);
    void GetText(zan_CString& oText) const;
    void SetInteger(std::int32_t iValue);
    /// The text as an integer. A text that is not a whole decimal number does not read as 0: the field
    /// shows its last value again, broadcasts `VwEr` and answers that value.
    [[nodiscard]] std::int32_t GetInteger();
    /// Commits the entry's edit when it is the target.
    void EndEditing();
    [[nodiscard]] zan_CSimpleEditView* GetEditView() const noexcept { return mEditView; }

private:
    zan_CString mLabel;
    zan_STextStyle mLabelStyle;
    zan_SFillStyle mLabelFill;
    zan_CSimpleEditView* mEditView = nullptr;
    std::int16_t mMaxChars;
    std::int32_t mLastValue = 0;
};
