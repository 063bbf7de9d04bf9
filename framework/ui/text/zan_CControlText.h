// zan_CControlText: an ordered sequence of text nuggets, shown and edited as one text.
#pragma once

#include "zan_CTextNugget.h"
#include "framework/ui/zan_UiCodes.h"

#include "framework/core/zan_CString.h"
#include "framework/core/zan_MNotifier.h"
#include "framework/core/zan_MReceiver.h"
#include "framework/core/zan_UFourCC.h"

#include <cstdint>
#include <memory>
#include <vector>

class zan_MCommandOwner;

/// Owns its nuggets in order and listens to their 'NUcT' and 'NUcO': each runs NuggetsChanged, then
/// broadcasts 'CTac' and 'CTsc' (text edited) or 'CThc' (value changed). Committing an edited nugget
/// sets its value inside an undo group of the owner and, when the value changed, posts a
/// change-text-nugget command. The owner is a command owner that is also a zan_MControlTextOwner; it
/// is null until a view binds the text.
class zan_CControlText : public zan_MNotifier, public zan_MReceiver {
public:
    using NuggetList = std::vector<std::unique_ptr<zan_CTextNugget>>;

    zan_CControlText() = default;
    zan_CControlText(const zan_CControlText&) = delete;
    zan_CControlText& operator=(const zan_CControlText&) = delete;
    ~zan_CControlText() override;

    /// The display texts of all nuggets, joined in order.
    virtual void GetText(zan_CString& oText) const;
    [[nodiscard]] virtual zan_CTextNugget* GetFirstNugget() const;
    void ReceiveNotification(zan_CNotification& ioNotification) override;
    /// Called after every change of the sequence or of a nugget; empty here.
    virtual void NuggetsChanged(std::uint32_t /*iCode*/) {}

    /// Appends and subscribes to the nugget, runs NuggetsChanged and broadcasts 'CTac'; returns it.
    zan_CTextNugget* AppendNugget(std::unique_ptr<zan_CTextNugget> iNugget);
    /// A fixed-text nugget with the text.
    zan_CTextNugget* AppendStaticText(const zan_CString& iText);
    /// A fixed-text nugget with an item of a string list; throws when the item cannot be read.
    zan_CTextNugget* AppendStaticText(std::int32_t iList, std::int16_t iItem);
    /// Inserts before the reference nugget, or at the end when it is not in the sequence.
    zan_CTextNugget* InsertNuggetBefore(const zan_CTextNugget* iReference,
                                        std::unique_ptr<zan_CTextNugget> iNugget);
    /// Takes the nugget out and hands it back (null when absent); deletes nothing.
    std::unique_ptr<zan_CTextNugget> RemoveNugget(const zan_CTextNugget* iNugget);
    /// Deletes every nugget and broadcasts 'CTac'.
    void RemoveAllNuggets();

    [[nodiscard]] bool HasNoNuggets() const { return mNuggets.empty(); }
    [[nodiscard]] std::int32_t GetNuggetCount() const { return static_cast<std::int32_t>(mNuggets.size()); }
    /// The nugget at a position counted from 0; none beyond the end.
    [[nodiscard]] zan_CTextNugget* NuggetAt(std::int32_t iPosition) const;
    /// The position of the nugget; −1 when absent.
    [[nodiscard]] std::int32_t IndexOf(const zan_CTextNugget* iNugget) const;
    /// The nugget after the given one; none at the end or when absent.
    [[nodiscard]] zan_CTextNugget* GetNextNugget(const zan_CTextNugget* iNugget) const;
    [[nodiscard]] const NuggetList& GetNuggets() const { return mNuggets; }

    /// The nugget whose display text holds the character position (counted in characters), with the
    /// position's offset into it; none past the end.
    [[nodiscard]] zan_CTextNugget* NuggetAtCharacter(std::int32_t iCharacter,
                                                     std::int32_t* oOffset = nullptr) const;
    /// The character position where the nugget's display text starts; −1 when absent.
    [[nodiscard]] std::int32_t GetNuggetStart(const zan_CTextNugget* iNugget) const;
    /// Makes the nugget at the character position current and broadcasts 'CTsc'.
    void SelectNuggetAt(std::int32_t iCharacter);
    [[nodiscard]] zan_CTextNugget* GetCurrentNugget() const { return mCurrent; }
    void SetCurrentNugget(zan_CTextNugget* iNugget) { mCurrent = iNugget; }
    /// The next (or, backwards, previous) tab-stop nugget after the given one, wrapping; none when no
    /// nugget is a tab stop.
    [[nodiscard]] zan_CTextNugget* GetNextTabStop(const zan_CTextNugget* iFrom, bool iBackwards) const;

    /// Commits an edited nugget: validation (ReportInvalidText and stop when it fails), then, inside an
    /// undo group of the owner's history, CreateState, UpdateValueFromText, a change-text-nugget command
    /// when a state was made and the state after holds another value (a value that refused the entry
    /// or already had it leaves no undo step), and the modified flag cleared. Answers false when
    /// validation refused.
    bool CommitNugget(zan_CTextNugget* iNugget);
    /// Replaces the nugget's text with its choice n (from 1), and commits an editable nugget whose text
    /// changed. Nothing for 0 or a choice it does not offer.
    void ChooseNuggetItem(zan_CTextNugget* iNugget, std::int32_t iChoice);

    [[nodiscard]] zan_MCommandOwner* GetOwner() const { return mOwner; }
    void SetOwner(zan_MCommandOwner* iOwner) { mOwner = iOwner; }

protected:
    /// Tells the user why a text cannot be committed: an information alert.
    virtual void ReportInvalidText(const zan_CString& iMessage);
    /// Puts a nugget into the sequence at the position without subscribing or reporting.
    void PrivInsertRaw(std::int32_t iPosition, std::unique_ptr<zan_CTextNugget> iNugget);
    /// The sequence itself, for kinds that rearrange it in one pass; they subscribe and report nothing.
    [[nodiscard]] NuggetList& PrivGetNuggetList() { return mNuggets; }

private:
    void PrivSubscribe(zan_CTextNugget* iNugget);

    NuggetList mNuggets;
    zan_CTextNugget* mCurrent = nullptr;
    zan_MCommandOwner* mOwner = nullptr;
};
