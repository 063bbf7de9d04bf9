// zan_CTextNugget: one piece of a control text.
#pragma once

#include "framework/core/zan_CString.h"
#include "framework/core/zan_LArchivable.h"
#include "framework/core/zan_LStreamableClass.h"
#include "framework/core/zan_MNotifier.h"
#include "framework/core/zan_UFourCC.h"
#include "framework/ui/zan_UiCodes.h"

#include <cstdint>
#include <memory>
#include <vector>

class zan_CNuggetState;

/// The cursor ids a nugget answers (system cursors).
inline constexpr std::uint32_t zan_kArrowCursorId = 0x80000000u | 32512u;
inline constexpr std::uint32_t zan_kIBeamCursorId = 0x80000000u | 32513u;

/// A piece of a control text: a text shown between a display prefix and suffix, in a mode that says how
/// the control text treats it (0 editable value, 1 read-only value, 2 fixed text, 3 free text). The text is
/// not stored; the record has the empty level 'TxNg' followed by the kind's own level. It broadcasts
/// 'NUcT' when its text is edited and, in the value kinds, 'NUcO' when its value changed.
class zan_CTextNugget : public zan_MNotifier, public zan_LArchivable<zan_CTextNugget> {
    ZAN_STREAMABLE_CLASS(zan_CTextNugget, zan_LArchivable<zan_CTextNugget>, zan_FourCC("TxNg"))
public:
    enum EMode : std::int32_t { kEditableValue = 0, kReadOnlyValue = 1, kFixedText = 2, kFreeText = 3 };

    /// Empty strings, then SetMode(2) as a plain nugget; kinds set their own mode in their constructors.
    zan_CTextNugget();
    zan_CTextNugget(const zan_CTextNugget&) = delete;
    zan_CTextNugget& operator=(const zan_CTextNugget&) = delete;
    ~zan_CTextNugget() override = default;

    virtual void GetText(zan_CString& oText) const { oText = mText; }
    /// The text itself, without prefix and suffix.
    [[nodiscard]] const zan_CString& PeekText() const { return mText; }
    /// Shows the value as the text.
    virtual void UpdateTextFromValue() = 0;
    /// Sets the value from the text.
    virtual void UpdateValueFromText() = 0;
    /// A memento of the current value, or none (the base).
    [[nodiscard]] virtual std::unique_ptr<zan_CNuggetState> CreateState();
    [[nodiscard]] virtual bool HasChoices() const { return false; }
    /// Appends the texts of the choices offered.
    virtual void GetChoices(std::vector<zan_CString>& /*ioChoices*/) const {}
    /// Mode 0 or 3.
    [[nodiscard]] virtual bool IsEditable() const { return mMode == kEditableValue || mMode == kFreeText; }
    /// Mode 0 or IsEditable.
    [[nodiscard]] virtual bool IsTabStop() const { return mMode == kEditableValue || IsEditable(); }
    /// The I-beam when editable, else the arrow.
    [[nodiscard]] virtual std::uint32_t GetCursor() const;
    /// Whether the text may be committed; oMessage says why not.
    virtual bool Validate(zan_CString& /*oMessage*/) const { return true; }
    /// Sets precision 5, the mode, empty prefix and suffix (one blank for mode 0), clears the modified flag
    /// and sets the display flag. Broadcasts nothing and leaves the text.
    virtual void SetMode(std::int32_t iMode);

    /// Assigns the text without broadcasting.
    void SetText(const zan_CString& iText) { mText = iText; }
    /// The user's edit: replaces iCount bytes from iStart (both clipped to the text), marks the nugget
    /// modified and broadcasts 'NUcT'.
    void ReplaceText(std::int32_t iStart, std::int32_t iCount, const zan_CString& iText);
    /// Prefix + text + suffix.
    void GetDisplayText(zan_CString& oText) const;
    /// The characters (UTF-8 code points) of the display text.
    [[nodiscard]] std::int32_t GetDisplayLength() const;

    [[nodiscard]] std::int32_t GetMode() const { return mMode; }
    void MakeReadOnly() { SetMode(kReadOnlyValue); }
    void MakeEditable() { SetMode(kEditableValue); }
    [[nodiscard]] std::int32_t GetPrecision() const { return mPrecision; }
    /// Stores the significant digits and shows the value again.
    void SetPrecision(std::int32_t iDigits);
    [[nodiscard]] const zan_CString& GetPrefix() const { return mPrefix; }
    [[nodiscard]] const zan_CString& GetSuffix() const { return mSuffix; }
    void SetPrefix(const zan_CString& iPrefix) { mPrefix = iPrefix; }
    void SetSuffix(const zan_CString& iSuffix) { mSuffix = iSuffix; }
    [[nodiscard]] bool IsModified() const { return mModified; }
    void SetModified(bool iModified) { mModified = iModified; }
    [[nodiscard]] bool IsDisplayed() const { return mDisplay; }
    void SetDisplayed(bool iDisplay) { mDisplay = iDisplay; }
    [[nodiscard]] bool IsEnabled() const { return mEnabled; }
    void Enable() { mEnabled = true; }
    void Disable() { mEnabled = false; }
    /// Whether the nugget stands in a table cell of a table control text; cleared by every SetMode.
    [[nodiscard]] bool IsTableCell() const { return mTableCell; }
    void SetTableCell(bool iTableCell) { mTableCell = iTableCell; }

    void WriteLevel(zan_CWriteStream& /*ioStream*/) const {}
    void ReadLevel(zan_CReadStream& /*ioStream*/) {}
    [[nodiscard]] std::int32_t GetLevelSize() const { return 0; }

private:
    zan_CString mText;
    zan_CString mPrefix;
    zan_CString mSuffix;
    std::int32_t mMode = kFixedText;
    std::int32_t mPrecision = 5;
    bool mModified = false;
    bool mDisplay = true;
    bool mEnabled = true;
    bool mTableCell = false;
};
