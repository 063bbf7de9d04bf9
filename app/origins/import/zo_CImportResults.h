// zo_CImportResults: what an import of text produced, on its way to a collection.
#pragma once

#include "framework/core/zan_CString.h"

#include <cstdint>
#include <memory>

class zo_CCollectionCases;
class zo_CTextImporter;

/// Carries a proposed collection name, a comment (CR LF line ends), the imported attributes with their
/// cases, the replace-cases flag, the importer that built the cases and a quality figure. Never copied:
/// contents move through the take operations, Merge and ReplaceWith. Names keep printing ASCII and whole
/// UTF-8 sequences, at most 80 bytes; comments keep them too.
class zo_CImportResults {
public:
    zo_CImportResults();
    zo_CImportResults(const zo_CImportResults&) = delete;
    zo_CImportResults& operator=(const zo_CImportResults&) = delete;
    virtual ~zo_CImportResults();

    [[nodiscard]] bool HasName() const noexcept { return mName && !mName->IsEmpty(); }
    [[nodiscard]] bool HasComment() const noexcept { return mComment && !mComment->IsEmpty(); }
    /// A case set holding at least one case.
    [[nodiscard]] bool HasCases() const noexcept;
    [[nodiscard]] zan_CString* GetName() const noexcept { return mName.get(); }
    [[nodiscard]] zan_CString* GetComment() const noexcept { return mComment.get(); }
    [[nodiscard]] zo_CCollectionCases* GetCases() const noexcept { return mCases.get(); }
    [[nodiscard]] std::unique_ptr<zan_CString> TakeName() noexcept { return std::move(mName); }
    [[nodiscard]] std::unique_ptr<zan_CString> TakeComment() noexcept { return std::move(mComment); }
    [[nodiscard]] std::unique_ptr<zo_CCollectionCases> TakeCases() noexcept;

    /// Adopts the name and cleans it: characters outside printing ASCII and whole UTF-8 sequences go,
    /// nothing left gives "Imported Collection", and it is cut to 80 bytes.
    void SetName(std::unique_ptr<zan_CString> iName);
    void SetName(const zan_CString& iName) { SetName(std::make_unique<zan_CString>(iName)); }
    /// Adopts the comment with its line ends made CR LF.
    void SetComment(std::unique_ptr<zan_CString> iComment);
    void SetCases(std::unique_ptr<zo_CCollectionCases> iCases);
    /// Appends the text with its line ends made CR LF (tab, vertical tab and form feed kept, other
    /// control characters dropped); an empty text still creates an empty comment.
    void AppendComment(const zan_CString& iText);
    /// The same for the first n bytes of the text (clipped to the text; null or n <= 0 is empty).
    void AppendComment(const char* iText, int32_t iCount);

    void SetReplaceCases(bool iReplace) noexcept { mReplaceCases = iReplace; }
    [[nodiscard]] bool GetReplaceCases() const noexcept { return mReplaceCases; }
    void SetImporter(zo_CTextImporter* iImporter) noexcept { mImporter = iImporter; }
    [[nodiscard]] zo_CTextImporter* GetImporter() const noexcept { return mImporter; }
    void SetQuality(double iQuality) noexcept { mQuality = iQuality; }
    [[nodiscard]] double GetQuality() const noexcept { return mQuality; }
    /// Fields were dropped because a line held more than the attributes an import may make.
    void SetFieldsDropped(bool iDropped) noexcept { mFieldsDropped = iDropped; }
    [[nodiscard]] bool GetFieldsDropped() const noexcept { return mFieldsDropped; }

    /// 0 for different importers or a side without a case set; else the attribute names the two case
    /// sets share (exact bytes) over the names of both.
    [[nodiscard]] double Similarity(const zo_CImportResults& iOther) const;
    /// Appends copies of the other's cases, takes its comment, and its name when these have none.
    void Merge(zo_CImportResults& ioOther);
    /// Takes over everything the other holds; an earlier comment stays ahead of the new one.
    void ReplaceWith(zo_CImportResults& ioOther);

    /// The most attributes one import makes; further fields are dropped.
    static constexpr int32_t kMaxAttributes = 10000;

private:
    std::unique_ptr<zan_CString> mName;
    std::unique_ptr<zan_CString> mComment;
    std::unique_ptr<zo_CCollectionCases> mCases;
    bool mReplaceCases = false;
    bool mFieldsDropped = false;
    zo_CTextImporter* mImporter = nullptr;
    double mQuality = 0.0;
};
