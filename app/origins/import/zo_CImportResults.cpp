// zo_CImportResults: what an import of text produced, on its way to a collection.
#include "zo_CImportResults.h"

#include "app/text_source/zo_UImportTextEncoding.h"
#include "app/data/attributes/zo_CAttribute.h"
#include "app/data/attributes/zo_CAttributeList.h"
#include "app/data/attributes/zo_CAttributeReference.h"
#include "app/data/cases/zo_CCollectionCases.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr int32_t kMaxNameLength = 80;

/// CR, LF and CR LF become CR LF; printing ASCII, tab, vertical tab, form feed and whole UTF-8 sequences
/// stay; every other byte goes.
zan_CString NormalizeComment(std::string_view iText) {
    std::string text;
    text.reserve(iText.size() + 8);
    const std::size_t size = iText.size();
    for (std::size_t i = 0; i < size;) {
        const auto c = static_cast<unsigned char>(iText[i]);
        if (c == '\r' || c == '\n') {
            text += "\r\n";
            // A CR LF pair is consumed as one line end, so text already in that form is not
            // doubled; LF followed by CR counts as two.
            i += (c == '\r' && i + 1 < size && iText[i + 1] == '\n') ? 2 : 1;
        } else if ((c >= 32 && c <= 126) || c == '\t' || c == '\v' || c == '\f') {
            text.push_back(static_cast<char>(c));
            ++i;
        } else {
            const auto n = static_cast<std::size_t>(zo_Utf8SequenceLength(c));
            // The bound is tested before the validity check reads n bytes, so a sequence cut off
            // by the end of the text is dropped. A failed sequence skips just its first byte: a
            // three-byte lead followed by "A" loses the lead and keeps the "A".
            const bool whole = n > 1 && i + n <= size && zo_IsValidUtf8(iText.data() + i, n);
            if (whole)
                text.append(iText.substr(i, n));
            i += whole ? n : 1;
        }
    }
    return zan_CString(text);
}

std::vector<zan_CString> SortedNames(zo_CCollectionCases& ioCases) {
    std::vector<zan_CString> names;
    std::unique_ptr<zo_CAttributeIterator> iterator = ioCases.NewAttributeIterator();
    zo_CAttributeReference reference;
    for (bool more = iterator->First(reference); more; more = iterator->Next(reference))
        names.push_back(reference.Name());
    // Similarity walks two of these lists in step and depends on the order.
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

zo_CImportResults::zo_CImportResults() = default;

zo_CImportResults::~zo_CImportResults() = default;

bool zo_CImportResults::HasCases() const noexcept {
    // A set with attributes but no cases counts as none here, although GetCases still returns it.
    return mCases && mCases->GetCaseCount() != 0;
}

std::unique_ptr<zo_CCollectionCases> zo_CImportResults::TakeCases() noexcept {
    return std::move(mCases);
}

void zo_CImportResults::SetName(std::unique_ptr<zan_CString> iName) {
    std::string text(iName ? iName->View() : std::string_view());
    zo_KeepPrintingText(text);
    // The fallback applies to a null name too, so HasName is true after any call.
    mName = std::make_unique<zan_CString>(text.empty() ? std::string("Imported Collection") : text);
    mName->Truncate(kMaxNameLength);
}

void zo_CImportResults::SetComment(std::unique_ptr<zan_CString> iComment) {
    mComment = std::make_unique<zan_CString>(NormalizeComment(iComment ? iComment->View() : std::string_view()));
}

void zo_CImportResults::SetCases(std::unique_ptr<zo_CCollectionCases> iCases) {
    mCases = std::move(iCases);
}

// Each piece is normalized on its own, so a CR ending one piece and an LF starting the next become
// two line ends.
void zo_CImportResults::AppendComment(const zan_CString& iText) {
    const zan_CString piece = NormalizeComment(iText.View());
    if (mComment)
        mComment->Append(piece);
    else
        mComment = std::make_unique<zan_CString>(piece);
}

void zo_CImportResults::AppendComment(const char* iText, int32_t iCount) {
    std::string_view text;
    // strnlen stops at the first zero byte and reads at most iCount bytes, so the text needs no
    // terminator when it is at least that long.
    if (iText != nullptr && iCount > 0)
        text = std::string_view(iText, strnlen(iText, static_cast<std::size_t>(iCount)));
    const zan_CString piece = NormalizeComment(text);
    if (mComment)
        mComment->Append(piece);
    else
        mComment = std::make_unique<zan_CString>(piece);
}

double zo_CImportResults::Similarity(const zo_CImportResults& iOther) const {
    // Importers are compared by address, so results that both lack one pass this test.
    if (mImporter != iOther.mImporter || !mCases || !iOther.mCases)
        return 0.0;
    const std::vector<zan_CString> a = SortedNames(*mCases);
    const std::vector<zan_CString> b = SortedNames(*iOther.mCases);
    std::size_t i = 0;
    std::size_t j = 0;
    std::size_t matches = 0;
    while (i < a.size() && j < b.size()) {
        if (a[i] == b[j]) {
            ++matches;
            ++i;
            ++j;
        } else if (a[i] < b[j]) {
            ++i;
        } else {
            ++j;
        }
    }
    // Shared names are counted once: A, B, C against B, C, D gives 2 matches over 3 + 3 - 2 = 4,
    // or 0.5. Only identical lists reach 1.0. Two sets without attributes give 0, which also
    // avoids dividing by zero.
    const std::size_t total = a.size() + b.size() - matches;
    return total == 0 ? 0.0 : static_cast<double>(matches) / static_cast<double>(total);
}

// The importer, quality and replace flag of these results stay as they were. The other's cases are
// copied, but its comment is moved out.
void zo_CImportResults::Merge(zo_CImportResults& ioOther) {
    if (ioOther.mCases) {
        if (mCases)
            mCases->InsertCasesFrom(*ioOther.mCases, 0, mCases->GetCaseCount(), ioOther.mCases->GetCaseCount());
        else
            mCases = std::make_unique<zo_CCollectionCases>(*ioOther.mCases);
    }
    if (!HasName() && ioOther.HasName())
        SetName(ioOther.TakeName());
    // Once set, the flag survives merging and replacing, so dropped fields in any block stay
    // reported.
    mFieldsDropped = mFieldsDropped || ioOther.mFieldsDropped;
    if (ioOther.HasComment()) {
        std::unique_ptr<zan_CString> taken = ioOther.TakeComment();
        if (!mComment)
            mComment = std::make_unique<zan_CString>();
        // No separator is added, so the two comments run together unless one supplies a line end.
        mComment->Append(*taken);
    }
}

void zo_CImportResults::ReplaceWith(zo_CImportResults& ioOther) {
    // The earlier comment is set aside first, because the moves below overwrite it.
    std::unique_ptr<zan_CString> old = std::move(mComment);
    mName = std::move(ioOther.mName);
    mComment = std::move(ioOther.mComment);
    mCases = std::move(ioOther.mCases);
    mReplaceCases = ioOther.mReplaceCases;
    mImporter = ioOther.mImporter;
    mQuality = ioOther.mQuality;
    mFieldsDropped = mFieldsDropped || ioOther.mFieldsDropped;
    if (!old)
        return;
    // The old comment, even an empty one, is followed by a line end and then the new one. If the
    // other brought no comment, the old one goes back unchanged.
    if (mComment) {
        zan_CString joined = *old;
        joined.Append("\r\n");
        joined.Append(*mComment);
        SetComment(std::make_unique<zan_CString>(joined));
    } else {
        mComment = std::move(old);
    }
}
