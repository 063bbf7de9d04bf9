// The text nugget that shows and edits a global value's name.
#include "zo_CGlobalNameNugget.h"

#include "zo_CGlobalNameNuggetState.h"
#include "zo_CGlobalValue.h"
#include "zo_CGlobalValueScope.h"

#include "app/data/attributes/zo_AttributeNames.h"

#include "framework/core/zan_StringTable.h"

zo_CGlobalNameNugget::zo_CGlobalNameNugget(zo_CGlobalValue* iValue) { SetGlobalValue(iValue); }

void zo_CGlobalNameNugget::SetGlobalValue(zo_CGlobalValue* iValue)
{
    if (iValue)
        ListenTo(iValue, zan_kNameChangedCode);
    zo_CGlobalValueNuggetBase::SetGlobalValue(iValue);
}

void zo_CGlobalNameNugget::ResolvePendingName(uint32_t iDocumentKey)
{
    mDocumentKey = iDocumentKey;
    zo_CGlobalValueNuggetBase::ResolvePendingName(iDocumentKey);
}

void zo_CGlobalNameNugget::UpdateTextFromValue()
{
    if (zo_CGlobalValue* value = GetGlobalValue())
        SetText(value->GetName());
}

void zo_CGlobalNameNugget::UpdateValueFromText()
{
    if (zo_CGlobalValue* value = GetGlobalValue())
        value->SetName(PeekText());
}

bool zo_CGlobalNameNugget::Validate(zan_CString& oMessage) const
{
    zo_CGlobalValue* value = GetGlobalValue();
    if (!value)
        return true;
    // The name is checked as the rename stores it, without the characters a name can't hold.
    zan_CString name(PeekText());
    if (!zo_SanitizeAttributeName(name) || name.IsEmpty() ||
        zo_CGlobalValueScope::FindForDocument(mDocumentKey).IsNameFree(*value, name))
        return true;
    static_assert(zan_UsesStringItems(1345, 5, 5));
    oMessage = zan_CString::LoadListItem(1345, 5);
    // The refused text gives way to the current name.
    auto* self = const_cast<zo_CGlobalNameNugget*>(this);
    self->UpdateTextFromValue();
    self->BroadcastCode(zan_kNuggetValueChanged);
    return false;
}

std::unique_ptr<zan_CNuggetState> zo_CGlobalNameNugget::CreateState()
{
    return std::make_unique<zo_CGlobalNameNuggetState>(this);
}
