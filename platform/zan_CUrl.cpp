// zan_CUrl: the address of a document on the internet.
#include "zan_CUrl.h"

#include <curl/curl.h>

#include <memory>
#include <string>

namespace {

// Splits a text into scheme and remainder and lets libcurl's URL parser validate it and build the
// canonical form. SetText settles mValid and mCanonical together; the getters work from these and
// parse the canonical text again when credentials have to be stripped. An invalid URL keeps its
// raw text, which GetBaseName and GetDisplayText fall back on. The deleters here return curl's
// handles and strings to the library when their smart pointers go out of scope.
struct UrlDeleter {
    void operator()(CURLU* iUrl) const { curl_url_cleanup(iUrl); }
};

struct CurlFree {
    void operator()(char* iText) const { curl_free(iText); }
};

using UrlHandle = std::unique_ptr<CURLU, UrlDeleter>;
using CurlText = std::unique_ptr<char, CurlFree>;

bool PrivIsAllowedScheme(std::string_view iScheme) {
    return iScheme == "http" || iScheme == "https" || iScheme == "ftp" || iScheme == "gopher";
}

// The decoded length is taken from curl because %00 can put a NUL into the result, which a plain C
// string copy would cut off. If decoding fails, the text comes back as it was.
std::string PrivDecode(const std::string& iText) {
    int length = 0;
    char* decoded = curl_easy_unescape(nullptr, iText.c_str(), static_cast<int>(iText.size()), &length);
    if (decoded == nullptr) {
        return iText;
    }
    std::string text(decoded, static_cast<std::size_t>(length));
    curl_free(decoded);
    return text;
}

} // namespace

void zan_CUrl::SetText(const zan_CString& iText) {
    mText = iText;
    // Invalid until the last step succeeds: each early return below leaves the flag false and the
    // canonical text empty, although scheme and remainder are already stored.
    mValid = false;
    mCanonical.Clear();
    const std::string_view text = iText.View();
    const std::size_t separator = text.find("://");
    if (separator == std::string_view::npos) {
        mScheme = "http";
        mRemainder = iText;
    } else {
        mScheme = zan_CString(text.substr(0, separator));
        mRemainder = zan_CString(text.substr(separator + 3));
    }
    std::string scheme = mScheme.ToStdString();
    for (char& c : scheme) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    // The parser below gets a C string, which ends at the first NUL, so a text containing one
    // would be checked only in part; it is refused here instead.
    if (!PrivIsAllowedScheme(scheme) || text.find('\0') != std::string_view::npos) {
        return;
    }
    UrlHandle url(curl_url());
    const std::string full = scheme + "://" + mRemainder.ToStdString();
    if (!url || curl_url_set(url.get(), CURLUPART_URL, full.c_str(), CURLU_URLENCODE) != CURLUE_OK) {
        return;
    }
    char* host = nullptr;
    if (curl_url_get(url.get(), CURLUPART_HOST, &host, 0) != CURLUE_OK) {
        return;
    }
    const CurlText hostText(host);
    if (hostText == nullptr || *hostText == '\0') {
        return;
    }
    // Host names compare without regard to case; the canonical form has them in lower case.
    std::string lowerHost(hostText.get());
    for (char& c : lowerHost) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    char* canonical = nullptr;
    if (curl_url_set(url.get(), CURLUPART_HOST, lowerHost.c_str(), 0) != CURLUE_OK ||
        curl_url_get(url.get(), CURLUPART_URL, &canonical, 0) != CURLUE_OK) {
        return;
    }
    const CurlText canonicalText(canonical);
    mCanonical = canonicalText.get();
    mValid = true;
}

zan_CString zan_CUrl::GetText() const {
    return mValid ? mCanonical : zan_CString();
}

zan_CString zan_CUrl::GetTextWithoutCredentials() const {
    if (!mValid) {
        return zan_CString();
    }
    UrlHandle url(curl_url());
    if (!url || curl_url_set(url.get(), CURLUPART_URL, mCanonical.CStr(), 0) != CURLUE_OK) {
        return zan_CString();
    }
    // Setting a part to null removes it from the handle, so the text read back below is built
    // without it.
    curl_url_set(url.get(), CURLUPART_USER, nullptr, 0);
    curl_url_set(url.get(), CURLUPART_PASSWORD, nullptr, 0);
    char* text = nullptr;
    if (curl_url_get(url.get(), CURLUPART_URL, &text, 0) != CURLUE_OK) {
        return zan_CString();
    }
    const CurlText owned(text);
    return zan_CString(owned.get());
}

bool zan_CUrl::HasCredentials() const {
    return mValid && GetTextWithoutCredentials() != mCanonical;
}

zan_CString zan_CUrl::GetBaseName() const {
    std::string text = mValid ? PrivDecode(mCanonical.ToStdString()) : mText.ToStdString();
    if (text.size() < 2) {
        return zan_CString(text);
    }
    const std::size_t slash = text.rfind('/');
    if (slash != std::string::npos && slash > 0) {
        text = text.substr(slash + 1);
    }
    // Only the last extension goes: "archive.tar.gz" becomes "archive.tar". A dot in first place
    // starts no extension, so ".profile" stays whole.
    const std::size_t dot = text.rfind('.');
    if (dot != std::string::npos && dot > 0) {
        text = text.substr(0, dot);
    }
    return zan_CString(text);
}

zan_CString zan_CUrl::GetDisplayText() const {
    if (!mValid) {
        return mText;
    }
    UrlHandle url(curl_url());
    if (url && curl_url_set(url.get(), CURLUPART_URL, mCanonical.CStr(), 0) == CURLUE_OK) {
        // Credentials are never shown.
        curl_url_set(url.get(), CURLUPART_USER, nullptr, 0);
        curl_url_set(url.get(), CURLUPART_PASSWORD, nullptr, 0);
        char* text = nullptr;
        if (curl_url_get(url.get(), CURLUPART_URL, &text, 0) == CURLUE_OK) {
            const CurlText owned(text);
            return zan_CString(PrivDecode(owned.get()));
        }
    }
    return zan_CString(PrivDecode(mCanonical.ToStdString()));
}

bool zan_CUrl::LooksLikeUrl(const zan_CString& iText) {
    const std::string_view text = iText.View();
    for (const char c : text) {
        // Bytes above 0x7F fail either way: they are negative where char is signed and greater
        // than '~' where it is not.
        if (c < ' ' || c > '~') {
            return false;
        }
    }
    const std::size_t separator = text.find("://");
    return separator != std::string_view::npos && separator > 2;
}
