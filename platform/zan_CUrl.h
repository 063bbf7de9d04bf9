// zan_CUrl: the address of a document on the internet.
#pragma once

#include "framework/core/zan_CString.h"

/// A URL split into its scheme and the rest, with its canonical text and a validity flag. Only the
/// schemes http, https, ftp and gopher are valid; a text without "://" takes the scheme http. Copied by
/// value.
class zan_CUrl {
public:
    zan_CUrl() = default;
    explicit zan_CUrl(const zan_CString& iText) { SetText(iText); }

    /// Splits, canonicalises and validates the text.
    void SetText(const zan_CString& iText);
    [[nodiscard]] bool IsValid() const noexcept { return mValid; }
    /// The canonical text of a valid URL, empty otherwise.
    [[nodiscard]] zan_CString GetText() const;
    /// The canonical text without any user name or password; empty when not valid.
    [[nodiscard]] zan_CString GetTextWithoutCredentials() const;
    /// Whether the canonical text names a user or a password.
    [[nodiscard]] bool HasCredentials() const;
    [[nodiscard]] const zan_CString& GetScheme() const noexcept { return mScheme; }
    [[nodiscard]] const zan_CString& GetRemainder() const noexcept { return mRemainder; }
    /// The decoded last part of the path without its extension ("data" for ".../data%20set.txt" is
    /// "data set"); the whole text when it has no '/' after its first character, empty when it ends in '/'.
    [[nodiscard]] zan_CString GetBaseName() const;
    /// The canonical text with its escapes decoded and without any user name or password; the text as set
    /// when it is not valid.
    [[nodiscard]] zan_CString GetDisplayText() const;

    /// True when every character is printable ASCII and the text holds "://" with more than two characters
    /// before it.
    [[nodiscard]] static bool LooksLikeUrl(const zan_CString& iText);

private:
    zan_CString mText;
    zan_CString mScheme;
    zan_CString mRemainder;
    zan_CString mCanonical;
    bool mValid = false;
};
