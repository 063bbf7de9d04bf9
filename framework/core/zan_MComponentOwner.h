// zan_MComponentOwner: the interface of the object that owns components (the document).
#pragma once

#include <cstdint>

class zan_CUndoHistory;

/// The owner of a document's components: it knows the document's key (distinct between open
/// documents), supplies the undo history commands go to, and keeps the document's modified flag.
class zan_MComponentOwner {
public:
    explicit zan_MComponentOwner(std::uint32_t iDocumentKey) : mDocumentKey(iDocumentKey) {}
    zan_MComponentOwner(const zan_MComponentOwner&) = delete;
    zan_MComponentOwner& operator=(const zan_MComponentOwner&) = delete;
    virtual ~zan_MComponentOwner();

    /// The document's undo history; none when the document keeps none.
    [[nodiscard]] virtual zan_CUndoHistory* GetUndoHistory() = 0;
    /// Marks the document modified.
    virtual void SetModified() { mModified = true; }

    [[nodiscard]] std::uint32_t GetDocumentKey() const noexcept { return mDocumentKey; }
    [[nodiscard]] bool IsModified() const noexcept { return mModified; }
    /// Clears the modified flag after the document has been saved or opened.
    void ClearModified() noexcept { mModified = false; }

private:
    std::uint32_t mDocumentKey;
    bool mModified = false;
};
