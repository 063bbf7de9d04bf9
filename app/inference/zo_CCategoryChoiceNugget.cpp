// A choice nugget over the categories of an attribute, or a typed category name while there are none.
#include "zo_CCategoryChoiceNugget.h"

#include "zo_CCategoryChoiceNuggetState.h"

#include "app/analysis/zo_CNominalAnalysisEngine.h"
#include "app/formula/evaluation/zo_COperand.h"

#include "app/data/cases/zo_CCaseDataNode.h"
#include "app/data/zo_ValueText.h"

#include "framework/core/zan_CNotification.h"

#include <algorithm>

// Shows and edits one of two operands: the category index while the engine has categories, the
// category name otherwise. HasCategories makes that choice anew on each call, and text, value,
// choices, undo state and notifications all follow it. The constructor listens to the engine and
// the name operand, and ReceiveNotification refreshes the text or drops a pointer when its object
// dies. The choice list is filled by passing this functor to the engine, which calls it with each
// category's name.
void zo_CCategoryChoiceNugget::StashCategoriesInVector::operator()(int32_t /*iCategory*/, const zan_CString& iName,
                                                                   int32_t /*iCount*/, int32_t /*iSelected*/)
{
    mVector.push_back(iName);
}

zo_CCategoryChoiceNugget::zo_CCategoryChoiceNugget() = default;

zo_CCategoryChoiceNugget::zo_CCategoryChoiceNugget(zo_COperand* iIndexOperand, zo_CNominalAnalysisEngine* iEngine,
                                                   zo_COperand* iNameOperand, bool iEditable)
    : zo_COperandChoiceNugget(iIndexOperand, iEditable), mEngine(iEngine), mNameOperand(iNameOperand)
{
    // The pointers are not owned, so the dying code is heard as well as the changes;
    // ReceiveNotification clears them by it.
    if (mEngine) {
        ListenTo(mEngine, zan_kNotifierDyingCode);
        ListenTo(mEngine, zo_CNominalAnalysisEngine::kCategoriesChanged);
    }
    if (mNameOperand) {
        ListenTo(mNameOperand, zan_kNotifierDyingCode);
        ListenTo(mNameOperand, mNameOperand->GetValueChangeCode());
    }
    UpdateTextFromValue();
}

bool zo_CCategoryChoiceNugget::HasCategories() const
{
    if (!mEngine)
        return false;
    // Categories count only when the source reaches a root; an engine with a positive count but no
    // such source still leaves the nugget in name mode.
    const zo_CCaseDataNode* source = mEngine->GetSource();
    return source && source->HasRootSource() && mEngine->GetCategoryCount() > 0;
}

void zo_CCategoryChoiceNugget::UpdateTextFromValue()
{
    zan_CString text;
    if (GetOperand() && HasCategories()) {
        const int32_t index = GetOperand()->GetIntegerValue();
        // With three categories, indexes 0 to 2 give a name, while -1 or 3 gives the fallback
        // text.
        if (index >= 0 && index < mEngine->GetCategoryCount())
            mEngine->GetCategoryName(index, text);
        else
            text = zan_CString("missing category");
    } else if (mNameOperand) {
        zo_ValueToTextDefault(mNameOperand->GetValue(), text);
    }
    SetText(text);
}

void zo_CCategoryChoiceNugget::UpdateValueFromText()
{
    if (GetOperand() && HasCategories()) {
        // A negative search result is raised to 0, so text that gives one selects the first
        // category and no negative index is stored.
        GetOperand()->SetIntegerValue(std::max(0, mEngine->FindCategoryIndex(PeekText())));
    } else if (mNameOperand) {
        zo_CAttributeValue value;
        zo_TextToValue(PeekText(), value);
        mNameOperand->SetValue(value);
    }
}

void zo_CCategoryChoiceNugget::GetChoices(std::vector<zan_CString>& ioChoices) const
{
    if (!HasCategories())
        return;
    StashCategoriesInVector stash(ioChoices);
    mEngine->DoToEachCategory(stash);
}

std::unique_ptr<zan_CNuggetState> zo_CCategoryChoiceNugget::CreateState()
{
    zo_CAttributeValue value;
    // The same test as in ApplyValue, so the value kept is an index in category mode and a name
    // value otherwise. With neither operand usable it stays a default value.
    if (GetOperand() && HasCategories())
        value = GetOperand()->GetValue();
    else if (mNameOperand)
        value = mNameOperand->GetValue();
    return std::make_unique<zo_CCategoryChoiceNuggetState>(value, this);
}

void zo_CCategoryChoiceNugget::ApplyValue(const zo_CAttributeValue& iValue)
{
    if (GetOperand() && HasCategories())
        GetOperand()->SetValue(iValue);
    else if (mNameOperand)
        mNameOperand->SetValue(iValue);
}

void zo_CCategoryChoiceNugget::ReceiveNotification(zan_CNotification& ioNotification)
{
    zan_MNotifier* sender = ioNotification.GetSender();
    if (mEngine && sender == mEngine) {
        if (ioNotification.GetCode() == zan_kNotifierDyingCode)
            mEngine = nullptr;
        else
            UpdateTextFromValue();
        BroadcastCode(zan_kNuggetValueChanged);
        BroadcastCode(zan_kNuggetDisplayChanged);
        return;
    }
    if (mNameOperand && sender == mNameOperand) {
        if (ioNotification.GetCode() == zan_kNotifierDyingCode) {
            mNameOperand = nullptr;
            return;
        }
        // In category mode the name operand is not what is shown, so its change needs neither new
        // text nor a broadcast.
        if (HasCategories())
            return;
        UpdateTextFromValue();
        BroadcastCode(zan_kNuggetValueChanged);
        BroadcastCode(zan_kNuggetDisplayChanged);
        return;
    }
    // Notifications from other senders are left to the base class.
    zo_COperandChoiceNugget::ReceiveNotification(ioNotification);
}
