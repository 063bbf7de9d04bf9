// zan_CControlText: an ordered sequence of text nuggets, shown and edited as one text.
#include "zan_CControlText.h"

#include "zan_CChangeTextNuggetCmd.h"
#include "zan_CNuggetState.h"
#include "zan_CStaticTextNugget.h"

#include "framework/core/zan_CUndoHistory.h"
#include "framework/core/zan_MCommandOwner.h"
#include "platform/zan_UPromptDialogs.h"

#include <algorithm>

// Keeps nuggets in order and turns their edits into notices and undoable commands. AppendNugget
// and InsertNuggetBefore subscribe to a nugget, and its later notices come back through
// ReceiveNotification. CommitNugget carries an edited text into the value; ChooseNuggetItem first
// writes a choice as the text and then takes the same way. Character positions are not stored but
// summed from the display lengths on each call. mCurrent is a plain pointer into the sequence, so
// removing nuggets has to clear it.
zan_CControlText::~zan_CControlText() {
    StopListeningToAllNotifiers();
}

void zan_CControlText::GetText(zan_CString& oText) const {
    oText.Clear();
    zan_CString display;
    for (const auto& nugget : mNuggets) {
        nugget->GetDisplayText(display);
        oText.Append(display);
    }
}

zan_CTextNugget* zan_CControlText::GetFirstNugget() const {
    return mNuggets.empty() ? nullptr : mNuggets.front().get();
}

void zan_CControlText::ReceiveNotification(zan_CNotification& ioNotification) {
    const std::uint32_t code = ioNotification.GetCode();
    if (code != zan_kNuggetTextChanged && code != zan_kNuggetValueChanged)
        return;
    // The hook runs before the broadcasts, so that a subclass can bring itself up to date before
    // listeners read the text.
    NuggetsChanged(code);
    BroadcastCode(zan_kControlTextChanged);
    BroadcastCode(code == zan_kNuggetTextChanged ? zan_kControlTextSelection : zan_kControlTextValue);
}

zan_CTextNugget* zan_CControlText::AppendNugget(std::unique_ptr<zan_CTextNugget> iNugget) {
    // The raw pointer is taken first because the move below empties iNugget, while subscribing and
    // the result still need the nugget.
    zan_CTextNugget* nugget = iNugget.get();
    if (nugget == nullptr)
        return nullptr;
    mNuggets.push_back(std::move(iNugget));
    PrivSubscribe(nugget);
    NuggetsChanged(zan_kControlTextChanged);
    BroadcastCode(zan_kControlTextChanged);
    return nugget;
}

zan_CTextNugget* zan_CControlText::AppendStaticText(const zan_CString& iText) {
    return AppendNugget(std::make_unique<zan_CStaticTextNugget>(iText));
}

zan_CTextNugget* zan_CControlText::AppendStaticText(std::int32_t iList, std::int16_t iItem) {
    return AppendNugget(std::make_unique<zan_CStaticTextNugget>(iList, iItem));
}

zan_CTextNugget* zan_CControlText::InsertNuggetBefore(const zan_CTextNugget* iReference,
                                                      std::unique_ptr<zan_CTextNugget> iNugget) {
    const std::int32_t position = IndexOf(iReference);
    if (position < 0)
        return AppendNugget(std::move(iNugget));
    zan_CTextNugget* nugget = iNugget.get();
    if (nugget == nullptr)
        return nullptr;
    PrivInsertRaw(position, std::move(iNugget));
    PrivSubscribe(nugget);
    NuggetsChanged(zan_kControlTextChanged);
    BroadcastCode(zan_kControlTextChanged);
    return nugget;
}

std::unique_ptr<zan_CTextNugget> zan_CControlText::RemoveNugget(const zan_CTextNugget* iNugget) {
    const std::int32_t position = IndexOf(iNugget);
    if (position < 0)
        return nullptr;
    // The pointer is moved out before the erase, which would otherwise destroy the nugget.
    // Ownership goes to the caller, so a current pointer to it is cleared too, or it would dangle
    // once the caller lets go.
    std::unique_ptr<zan_CTextNugget> taken = std::move(mNuggets[static_cast<std::size_t>(position)]);
    mNuggets.erase(mNuggets.begin() + position);
    StopListeningToAll(taken.get());
    if (mCurrent == taken.get())
        mCurrent = nullptr;
    return taken;
}

void zan_CControlText::RemoveAllNuggets() {
    // Subscriptions and mCurrent go first, so neither refers to a nugget while clear destroys it.
    StopListeningToAllNotifiers();
    mCurrent = nullptr;
    mNuggets.clear();
    NuggetsChanged(zan_kControlTextChanged);
    BroadcastCode(zan_kControlTextChanged);
}

zan_CTextNugget* zan_CControlText::NuggetAt(std::int32_t iPosition) const {
    if (iPosition < 0 || iPosition >= GetNuggetCount())
        return nullptr;
    return mNuggets[static_cast<std::size_t>(iPosition)].get();
}

std::int32_t zan_CControlText::IndexOf(const zan_CTextNugget* iNugget) const {
    if (iNugget == nullptr)
        return -1;
    for (std::size_t i = 0; i < mNuggets.size(); ++i)
        if (mNuggets[i].get() == iNugget)
            return static_cast<std::int32_t>(i);
    return -1;
}

zan_CTextNugget* zan_CControlText::GetNextNugget(const zan_CTextNugget* iNugget) const {
    const std::int32_t position = IndexOf(iNugget);
    return position < 0 ? nullptr : NuggetAt(position + 1);
}

// Each nugget covers the characters from its start up to, but not including, start + length. With
// lengths 3, 0 and 4, character 3 skips the empty second nugget and gives the third with offset 0;
// character 7 gives null. oOffset is left untouched when nothing is found.
zan_CTextNugget* zan_CControlText::NuggetAtCharacter(std::int32_t iCharacter, std::int32_t* oOffset) const {
    if (iCharacter < 0)
        return nullptr;
    std::int32_t start = 0;
    for (const auto& nugget : mNuggets) {
        const std::int32_t length = nugget->GetDisplayLength();
        if (iCharacter < start + length) {
            if (oOffset != nullptr)
                *oOffset = iCharacter - start;
            return nugget.get();
        }
        start += length;
    }
    return nullptr;
}

// An empty nugget has a start too: with lengths 3, 0 and 4, both the second and the third start at
// 3.
std::int32_t zan_CControlText::GetNuggetStart(const zan_CTextNugget* iNugget) const {
    std::int32_t start = 0;
    for (const auto& nugget : mNuggets) {
        if (nugget.get() == iNugget)
            return start;
        start += nugget->GetDisplayLength();
    }
    return -1;
}

void zan_CControlText::SelectNuggetAt(std::int32_t iCharacter) {
    // A position outside the text clears the current nugget, and the broadcast goes out even when
    // the selection stays the same.
    mCurrent = NuggetAtCharacter(iCharacter);
    BroadcastCode(zan_kControlTextSelection);
}

zan_CTextNugget* zan_CControlText::GetNextTabStop(const zan_CTextNugget* iFrom, bool iBackwards) const {
    const std::int32_t count = GetNuggetCount();
    if (count == 0)
        return nullptr;
    std::int32_t position = IndexOf(iFrom);
    // An unknown start is placed so that the first step lands on the first nugget going forwards
    // and on the last going backwards.
    if (position < 0)
        position = iBackwards ? 0 : count - 1;
    // Counting up to and including count comes back to the start itself last, so a lone tab stop
    // is its own successor.
    for (std::int32_t step = 1; step <= count; ++step) {
        // The second modulo is needed because % keeps the sign: with 4 nuggets, one step back from
        // 0 gives -1 % 4 = -1, then (-1 + 4) % 4 = 3.
        const std::int32_t index = ((position + (iBackwards ? -step : step)) % count + count) % count;
        zan_CTextNugget* nugget = NuggetAt(index);
        if (nugget->IsTabStop())
            return nugget;
    }
    return nullptr;
}

bool zan_CControlText::CommitNugget(zan_CTextNugget* iNugget) {
    if (iNugget == nullptr)
        return false;
    zan_CString message;
    // Validation comes before the undo group is opened, so a refused text opens no group and keeps
    // its modified flag.
    if (!iNugget->Validate(message)) {
        ReportInvalidText(message);
        return false;
    }
    // Without an owner the value is still set, but there is no group and no command.
    zan_CUndoHistory* history = mOwner != nullptr ? mOwner->GetUndoHistory() : nullptr;
    if (history != nullptr)
        history->BeginGroup(mOwner);
    try {
        // The old value has to be captured here, as UpdateValueFromText overwrites it.
        std::unique_ptr<zan_CNuggetState> before = iNugget->CreateState();
        iNugget->UpdateValueFromText();
        if (before != nullptr && mOwner != nullptr) {
            std::unique_ptr<zan_CNuggetState> after = iNugget->CreateState();
            // A refused entry, or one equal to the value, changed nothing and leaves nothing to undo; the
            // text shows the value again as it is written, which no change notice does then.
            if (after == nullptr || !before->HoldsSameValue(*after))
                (new zan_CChangeTextNuggetCmd(mOwner, iNugget, std::move(before), std::move(after)))
                    ->Post(true);
            else
                iNugget->UpdateTextFromValue();
        }
        iNugget->SetModified(false);
    } catch (...) {
        // The group must be closed on this path as well, or it would stay open after the
        // exception.
        if (history != nullptr)
            history->EndGroup(mOwner, zan_CString(), zan_CString());
        throw;
    }
    if (history != nullptr)
        history->EndGroup(mOwner, zan_CString(), zan_CString());
    return true;
}

void zan_CControlText::ChooseNuggetItem(zan_CTextNugget* iNugget, std::int32_t iChoice) {
    if (iNugget == nullptr || iChoice < 1)
        return;
    std::vector<zan_CString> choices;
    iNugget->GetChoices(choices);
    if (static_cast<std::size_t>(iChoice) > choices.size())
        return;
    const zan_CString& chosen = choices[static_cast<std::size_t>(iChoice - 1)];
    // The comparison has to precede ReplaceText, after which the old text is gone.
    const bool changed = !(chosen == iNugget->PeekText());
    iNugget->ReplaceText(0, iNugget->PeekText().GetLength(), chosen);
    // A nugget that offers choices is committed even if it is not editable.
    if (changed && (iNugget->IsEditable() || iNugget->HasChoices()))
        CommitNugget(iNugget);
}

void zan_CControlText::ReportInvalidText(const zan_CString& iMessage) {
    zan_AlertInfo(iMessage);
}

// Positions out of range are clamped: with 3 nuggets, 9 becomes 3, the end, and -1 becomes 0.
void zan_CControlText::PrivInsertRaw(std::int32_t iPosition, std::unique_ptr<zan_CTextNugget> iNugget) {
    const std::int32_t position = std::clamp(iPosition, 0, GetNuggetCount());
    mNuggets.insert(mNuggets.begin() + position, std::move(iNugget));
}

// These are the two codes ReceiveNotification lets through; handling a further one needs a change
// in both places.
void zan_CControlText::PrivSubscribe(zan_CTextNugget* iNugget) {
    ListenTo(iNugget, zan_kNuggetTextChanged);
    ListenTo(iNugget, zan_kNuggetValueChanged);
}
