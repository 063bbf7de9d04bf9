// zan_CControlTextContent: the content of a control text component, holder of its control text.
#include "zan_CControlTextContent.h"

zan_CControlTextContent::zan_CControlTextContent() : mText(std::make_unique<zan_CControlText>()) {}

zan_CControlTextContent::~zan_CControlTextContent() = default;

void zan_CControlTextContent::SetControlText(std::unique_ptr<zan_CControlText> iText) {
    zan_MCommandOwner* owner = mText != nullptr ? mText->GetOwner() : nullptr;
    mText = std::move(iText);
    if (mText != nullptr && mText->GetOwner() == nullptr)
        mText->SetOwner(owner);
    BroadcastCode(kTextReplaced);
}
