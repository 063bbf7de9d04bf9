// zan_CStoredDocumentKeyScope: the document key references are written with while a document is saved.
#pragma once

#include <cstdint>

/// While it lives, every reference to a document is written on this thread with the key iStored, so that
/// a document saves the same bytes whatever keys its documents had in this process (reading gives each
/// reference the key of the document read); a reference to no document stays one. Scopes nest: the one
/// before comes back at the end.
class zan_CStoredDocumentKeyScope {
public:
    explicit zan_CStoredDocumentKeyScope(std::uint32_t iStored);
    zan_CStoredDocumentKeyScope(const zan_CStoredDocumentKeyScope&) = delete;
    zan_CStoredDocumentKeyScope& operator=(const zan_CStoredDocumentKeyScope&) = delete;
    ~zan_CStoredDocumentKeyScope();

    /// The key a reference to the document iKey is written with: iKey outside every scope.
    [[nodiscard]] static std::uint32_t GetStoredKey(std::uint32_t iKey);

private:
    std::uint32_t mOuter;
};
