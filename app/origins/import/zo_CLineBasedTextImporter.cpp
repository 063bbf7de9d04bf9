// zo_CLineBasedTextImporter: the base of the importers that read their text one line at a time.
#include "zo_CLineBasedTextImporter.h"

#include "zo_CImportResults.h"

#include "app/text_source/zo_CImportStopScope.h"
#include "app/text_source/zo_CTextSource.h"
#include "app/text_source/zo_URunInParts.h"
#include "app/data/attributes/zo_CAttributeReference.h"
#include "app/data/attributes/zo_CAttributeValue.h"
#include "app/data/cases/zo_CCollectionCases.h"
#include "app/data/cases/zo_CHomoCaseArray.h"
#include "app/data/attributes/zo_CHomoCaseAttribute.h"
#include "app/data/zo_ValueText.h"
#include "framework/core/zan_UNumberText.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <exception>
#include <functional>
#include <system_error>
#include <thread>

namespace {

bool IsSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

/// A plain decimal number: an optional minus, digits, an optional point with digits, an optional exponent.
bool IsPlainNumber(std::string_view iText) {
    std::size_t i = 0;
    const std::size_t n = iText.size();
    if (n == 0 || n > 40)
        return false;
    if (iText[i] == '-')
        ++i;
    const std::size_t digits = i;
    while (i < n && IsDigit(iText[i]))
        ++i;
    if (i == digits)
        return false;
    if (i < n && iText[i] == '.') {
        const std::size_t fraction = ++i;
        while (i < n && IsDigit(iText[i]))
            ++i;
        if (i == fraction)
            return false;
    }
    if (i < n && (iText[i] == 'e' || iText[i] == 'E')) {
        ++i;
        if (i < n && (iText[i] == '-' || iText[i] == '+'))
            ++i;
        const std::size_t exponent = i;
        while (i < n && IsDigit(iText[i]))
            ++i;
        if (i == exponent)
            return false;
    }
    return i == n;
}

constexpr double kExactPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                        1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

/// The plain decimal number's value when one multiplication or division of exact doubles gives it
/// correctly rounded (at most 2^53 as digits, a power of ten up to 22), which is what from_chars gives.
bool ReadShortDecimal(std::string_view iText, double& oValue) {
    const char* p = iText.data();
    const char* end = p + iText.size();
    const bool negative = p < end && *p == '-';
    p += negative;
    uint64_t digits = 0;
    int32_t count = 0;
    int32_t exponent = 0;
    for (; p < end && IsDigit(*p) && count <= 19; ++p, ++count)
        digits = digits * 10 + static_cast<uint64_t>(*p - '0');
    if (count == 0)
        return false;
    if (p < end && *p == '.') {
        const int32_t whole = count;
        for (++p; p < end && IsDigit(*p) && count <= 19; ++p, ++count, --exponent)
            digits = digits * 10 + static_cast<uint64_t>(*p - '0');
        if (count == whole)
            return false;
    }
    if (p != end || count > 19 || digits > (uint64_t{1} << 53))
        return false;
    auto x = static_cast<double>(digits);
    if (exponent < 0) {
        if (-exponent > 22)
            return false;
        x /= kExactPowersOfTen[-exponent];
    }
    oValue = negative ? -x : x;
    return true;
}

/// A plain decimal number that from_chars reads whole.
bool ReadPlainNumber(std::string_view iText, double& oValue) {
    if (!IsPlainNumber(iText))
        return false;
    const auto [end, error] = std::from_chars(iText.data(), iText.data() + iText.size(), oValue);
    return error == std::errc() && end == iText.data() + iText.size();
}

/// A trimmed, unquoted field's value: empty, a plain decimal number (an integer when it is a whole int32),
/// or what zo_TextToValue reads.
void TrimmedTextToValue(std::string_view iText, zo_CAttributeValue& oValue) {
    if (iText.empty()) {
        oValue.Clear();
        return;
    }
    double x = 0.0;
    if (ReadShortDecimal(iText, x) || ReadPlainNumber(iText, x)) {
        if (x >= -2147483648.0 && x <= 2147483647.0 && std::trunc(x) == x)
            oValue.SetInteger(static_cast<int32_t>(x));
        else
            oValue.SetDouble(x);
        return;
    }
    zo_TextToValue(zan_CString(iText), oValue);
}

/// A field of a block's line as a worker reads it, in eight bytes so that a block's fields take little
/// fresh memory: a number's bits, or one of the NaNs that no number read from text has (those are finite),
/// which stands for a missing value or for a text that the line loop converts afterwards, with the text's
/// start in the block and its length.
struct SPlainField {
    static constexpr uint64_t kMissing = 0xFFF8'0000'0000'0000;
    static constexpr uint64_t kText = 0xFFFC'0000'0000'0000;
    static constexpr int kLengthShift = 25;
    static constexpr std::size_t kMaxStart = std::size_t{1} << kLengthShift;
    static constexpr std::size_t kMaxLength = std::size_t{1} << 24;

    static SPlainField Number(double iNumber) { return {std::bit_cast<uint64_t>(iNumber)}; }
    static SPlainField Text(std::size_t iStart, std::size_t iLength) {
        return {kText | uint64_t{iLength} << kLengthShift | uint64_t{iStart}};
    }
    [[nodiscard]] bool IsMissing() const { return mBits == kMissing; }
    [[nodiscard]] bool IsText() const { return (mBits & kText) == kText; }
    [[nodiscard]] double GetNumber() const { return std::bit_cast<double>(mBits); }
    [[nodiscard]] std::size_t GetTextStart() const { return mBits & (kMaxStart - 1); }
    [[nodiscard]] std::size_t GetTextLength() const { return (mBits >> kLengthShift) & (kMaxLength - 1); }

    uint64_t mBits = kMissing;
};
static_assert(sizeof(SPlainField) == 8);

/// What one worker reads of a block: the fields of its lines in order, and per line the field count
/// (one more than kMaxAttributes when the line held more; those fields are not kept).
struct alignas(64) SPlainPart {
    std::vector<SPlainField> mFields;
    std::vector<uint32_t> mCounts;
    std::exception_ptr mError;
    bool mHasText = false;
};

std::string_view TrimSpace(std::string_view iText) {
    while (!iText.empty() && IsSpace(iText.front()))
        iText.remove_prefix(1);
    while (!iText.empty() && IsSpace(iText.back()))
        iText.remove_suffix(1);
    return iText;
}

/// The quotes of the line [iLine, iEnd) (iEnd its line feed) are those of whole fields that hold no
/// delimiter and no quote: each opening quote begins the line or follows a delimiter, and its closing
/// quote ends the line or comes before a delimiter. Such a line splits at its delimiters as a quoted
/// reading splits it.
bool SimpleQuotes(const char* iLine, const char* iEnd, const bool* iDelimiters) {
    const auto quote = [&](const char* iFrom) {
        return static_cast<const char*>(std::memchr(iFrom, '"', static_cast<std::size_t>(iEnd - iFrom)));
    };
    for (const char* open = quote(iLine); open != nullptr; open = quote(open)) {
        if (open != iLine && !iDelimiters[static_cast<unsigned char>(open[-1])])
            return false;
        const char* close = quote(open + 1);
        if (close == nullptr || (close + 1 != iEnd && !iDelimiters[static_cast<unsigned char>(close[1])]))
            return false;
        for (const char* p = open + 1; p < close; ++p)
            if (iDelimiters[static_cast<unsigned char>(*p)])
                return false;
        open = close + 1;
    }
    return true;
}

/// Splits lines iFirst to iLast - 1 of the block at the delimiters and reads their numbers; room for
/// iFieldsPerLine fields a line is made at once.
void ReadPlainLines(const char* iBlock, const std::vector<uint32_t>& iStarts, std::size_t iFirst,
                    std::size_t iLast, std::size_t iFieldsPerLine, const bool* iDelimiters, bool iMissingNA,
                    SPlainPart& oPart) noexcept {
    try {
        constexpr auto kKept = static_cast<uint32_t>(zo_CImportResults::kMaxAttributes);
        oPart.mCounts.clear();
        oPart.mFields.clear();
        oPart.mCounts.reserve(iLast - iFirst);
        // Each field kept ends at a delimiter of its own: never more than the lines' bytes.
        oPart.mFields.reserve(
            std::min<std::size_t>((iLast - iFirst) * iFieldsPerLine, iStarts[iLast] - iStarts[iFirst]));
        oPart.mError = nullptr;
        oPart.mHasText = false;
        const char* const base = iBlock;
        for (std::size_t line = iFirst; line < iLast; ++line) {
            if ((line & 1023) == 0)
                zo_CImportStopScope::Poll();
            const char* p = base + iStarts[line];
            const char* const end = base + iStarts[line + 1];
            uint32_t count = 0;
            for (;;) {
                // Bounded by the line's end as well as its line feed: the text may be a file's mapped
                // pages, which another program can change while they are read.
                const char* q = p;
                while (q < end && !iDelimiters[static_cast<unsigned char>(*q)])
                    ++q;
                if (count < kKept) {
                    std::string_view text = TrimSpace(std::string_view(p, static_cast<std::size_t>(q - p)));
                    // A quoted field of a block holds neither delimiters nor quotes (SimpleQuotes).
                    const bool quoted = text.size() >= 2 && text.front() == '"' && text.back() == '"';
                    if (quoted) {
                        text = text.substr(1, text.size() - 2);
                        if (iMissingNA)
                            text = TrimSpace(text);
                    }
                    SPlainField field;
                    double x = 0.0;
                    if (text.empty() || (iMissingNA && !quoted && text == "NA")) {
                        field = SPlainField();
                    } else if (ReadShortDecimal(text, x) || ReadPlainNumber(text, x)) {
                        field = SPlainField::Number(x);
                    } else {
                        oPart.mHasText = true;
                        field = SPlainField::Text(static_cast<std::size_t>(text.data() - base), text.size());
                    }
                    oPart.mFields.push_back(field);
                    ++count;
                } else {
                    count = kKept + 1;
                }
                p = q + 1;
                if (p >= end || *q == '\n' || *q == '\r')
                    break;
            }
            oPart.mCounts.push_back(count);
        }
    } catch (...) {
        oPart.mError = std::current_exception();
    }
}

/// Stores the number or missing value of a block's field into its case (texts are stored afterwards).
void StorePlainField(zo_CHomoCaseAttribute& ioColumn, int32_t iCase, const SPlainField& iField,
                     zo_CAttributeValue& ioValue) {
    const double x = iField.GetNumber();
    if (iField.IsMissing())
        ioValue.Clear();
    else if (x >= -2147483648.0 && x <= 2147483647.0 && std::trunc(x) == x)
        ioValue.SetInteger(static_cast<int32_t>(x));
    else
        ioValue.SetDouble(x);
    ioColumn.SetValue(iCase, ioValue);
}

/// Where a quote-aware scan of a record stands.
enum EQuoteState { kFieldStart, kPlain, kQuoted, kQuoteSeen };

/// Calls iVisit(case, column, field) for the fields of the block's lines in columns iFirstColumn,
/// iFirstColumn + iStep, ... below iColumns, line by line in order from case iFirstCase.
template <typename Visit>
void VisitBlockFields(const std::vector<SPlainPart>& iParts, std::size_t iPartCount, std::size_t iColumns,
                      int32_t iFirstCase, std::size_t iFirstColumn, std::size_t iStep, Visit&& iVisit) {
    constexpr auto kKept = static_cast<uint32_t>(zo_CImportResults::kMaxAttributes);
    int32_t index = iFirstCase;
    for (std::size_t p = 0; p < iPartCount; ++p) {
        const SPlainField* field = iParts[p].mFields.data();
        for (const uint32_t count : iParts[p].mCounts) {
            const std::size_t n = std::min<std::size_t>(count, iColumns);
            for (std::size_t c = iFirstColumn; c < n; c += iStep)
                iVisit(index, c, field[c]);
            field += std::min(count, kKept);
            ++index;
        }
    }
}

} // namespace

struct zo_CLineBasedTextImporter::SPlainWork {
    std::vector<SPlainPart> mParts;
};

zo_CLineBasedTextImporter::zo_CLineBasedTextImporter() = default;

zo_CLineBasedTextImporter::~zo_CLineBasedTextImporter() = default;

void zo_CLineBasedTextImporter::Import(zo_CTextSource& ioSource, zo_CImportResults& ioResults,
                                       bool iStripTags) {
    mSource = &ioSource;
    mResults = &ioResults;
    BeginImport();
    const auto size = static_cast<std::int64_t>(mSource->GetText().size());
    while (!mSource->AtEnd()) {
        zo_CImportStopScope::SetProgress(mSource->GetReadPoint().mPosition, size);
        zo_CImportStopScope::Poll();
        if (mPlainFields && !iStripTags && mPreambleDone && mAttributesMade && mNamesLineDone &&
            PrivReadPlainBlock())
            continue;
        ReadNextLine();
        if (iStripTags)
            RemoveBracketed('<', '>');
        if (!HandlePreambleLine(mLineNumber))
            HandleDataLine(mLineNumber);
    }
    EndImport();
}

void zo_CLineBasedTextImporter::BeginImport() {
    mCases = std::make_unique<zo_CHomoCaseArray>();
    mAttributes.clear();
    mNames.Clear();
    mLineNumber = -1;
    mExtraLines = 0;
    mPreambleDone = false;
    mAttributesMade = false;
    mNamesLineDone = false;
    mReadingNames = false;
    mDefaultNamed.clear();
    mNoLineBreakQuotes = false;
    mQuotesOff = false;
    mValueCount = 0;
    mCaseCount = 0;
    for (int c = 0; c < 256; ++c)
        mDelimiters[c] = IsDelimiter(static_cast<char>(c));
    mPlainFields = ReadsPlainFields() && !EndsFieldsEarly();
    mCleanFrom = SIZE_MAX;
    mCleanTo = 0;
    mCleanStopFound = false;
    mRowsAheadMade = false;
    // Every attribute holds a value for every case, and each line gives at most one case: attributes
    // times lines stay within a number of values linear in the text, so that one wide line over many
    // short ones cannot make a table that is quadratic in the text's size.
    const int64_t lines = std::max<int64_t>(mSource->GetLineCount(), 1);
    const int64_t values =
        std::max<int64_t>(kMinValueRoom, kValuesPerByte * static_cast<int64_t>(mSource->GetText().size()));
    mAttributeRoom =
        static_cast<int32_t>(std::clamp<int64_t>(values / lines, 1, zo_CImportResults::kMaxAttributes));
}

void zo_CLineBasedTextImporter::EndImport() {
    mAttributes.clear();
    mBlock = std::string();
    mBlockStarts = std::vector<uint32_t>();
    mPlainWork.reset();
    mNames.Clear();
    if (mCases && mCases->GetCaseCount() > mCaseCount)
        mCases->RemoveCases(mCaseCount, mCases->GetCaseCount() - mCaseCount);
    if (!mCases || mCases->GetCaseCount() < 1)
        return;
    auto cases = std::make_unique<zo_CCollectionCases>();
    cases->AddHolder(std::move(mCases), false);
    mResults->SetCases(std::move(cases));
    mResults->SetImporter(this);
    mResults->SetQuality(1.0 - 1.0 / (static_cast<double>(mValueCount) + 1.0));
}

void zo_CLineBasedTextImporter::PrivMakeAttribute(const zan_CString& iName, bool iEnterName) {
    zo_CAttributeReference reference;
    mCases->AddAttribute(reference, iName, 0);
    mAttributes.push_back(static_cast<zo_CHomoCaseAttribute*>(reference.GetAttribute()));
    if (iEnterName)
        mNames.Add(iName);
}

void zo_CLineBasedTextImporter::MakeDefaultAttributes(int32_t iCount) {
    const int32_t count = std::min(iCount, mAttributeRoom);
    if (count < iCount)
        mResults->SetFieldsDropped(true);
    mAttributes.reserve(mAttributes.size() + static_cast<std::size_t>(std::max(count, 0)));
    zan_CString name;
    for (int32_t i = 1; i <= count; ++i) {
        zan_IntegerToText(i, name);
        zan_CString full("Attr");
        full.Append(name);
        PrivMakeAttribute(full, false);
    }
    mNames.AddNumbered("Attr", count);
}

int32_t zo_CLineBasedTextImporter::AddAttributes(int32_t iCount) {
    const int32_t first = GetAttributeCount();
    if (iCount <= 0 || first + iCount > mAttributeRoom) {
        mResults->SetFieldsDropped(true);
        return -1;
    }
    zan_CString number;
    for (int32_t i = first + 1; i <= first + iCount; ++i) {
        zan_IntegerToText(i, number);
        zan_CString name("Attr");
        name.Append(number);
        (void)MakeValidName(name);
        PrivMakeAttribute(name);
    }
    return first;
}

bool zo_CLineBasedTextImporter::MakeValidName(zan_CString& ioName) {
    return mNames.MakeValidName(ioName);
}

void zo_CLineBasedTextImporter::RenameAttribute(int32_t iIndex, const zan_CString& iName) {
    zo_CHomoCaseAttribute* attribute = mAttributes[static_cast<std::size_t>(iIndex)];
    zan_CString old;
    attribute->GetName(old);
    attribute->SetName(iName);
    const auto index = static_cast<std::size_t>(iIndex);
    if (mReadingNames && index < mDefaultNamed.size() && mDefaultNamed[index]) {
        mDefaultNamed[index] = false;
        mNames.Add(iName);
    } else {
        mNames.Rename(old, iName);
    }
}

void zo_CLineBasedTextImporter::PrivBeginNames() {
    if (mReadingNames)
        return;
    mReadingNames = true;
    mNames.Clear();
    mDefaultNamed.assign(mAttributes.size(), true);
}

void zo_CLineBasedTextImporter::PrivEndNames() {
    if (!mReadingNames)
        return;
    mReadingNames = false;
    for (std::size_t i = 0; i < mDefaultNamed.size(); ++i) {
        if (!mDefaultNamed[i])
            continue;
        zan_CString name;
        mAttributes[i]->GetName(name);
        const zan_CString old = name;
        if (mNames.MakeValidName(name) && name != old)
            mAttributes[i]->SetName(name);
        mAttributes[i]->GetName(name);
        mNames.Add(name);
    }
    mDefaultNamed.clear();
}

bool zo_CLineBasedTextImporter::HandlePreambleLine(int32_t iLine) {
    if (mPreambleDone)
        return false;
    if (!IsPreambleLine(iLine)) {
        mPreambleDone = true;
        return false;
    }
    KeepPreambleLine(iLine);
    return true;
}

bool zo_CLineBasedTextImporter::HandleDataLine(int32_t iLine) {
    if (!IsDataLine(iLine))
        return true;
    if (!mAttributesMade) {
        MakeDefaultAttributes(GetColumnCount());
        mAttributesMade = true;
    }
    if (!mNamesLineDone) {
        mNamesLineDone = true;
        if (IsNamesLine(iLine)) {
            PrivBeginNames();
            mNamesLineDone = ReadNames(iLine);
            if (mNamesLineDone)
                PrivEndNames();
            return true;
        }
        PrivEndNames();
    }
    ReadCase();
    return true;
}

bool zo_CLineBasedTextImporter::IsPreambleLine(int32_t iLine) {
    return !mPreambleDone && !IsDataLine(iLine);
}

bool zo_CLineBasedTextImporter::IsDataLine(int32_t iLine) {
    return Stats(iLine).Printable() > 0;
}

void zo_CLineBasedTextImporter::KeepPreambleLine(int32_t iLine) {
    if (IsCommentLine(iLine))
        AppendLineToComment();
}

bool zo_CLineBasedTextImporter::IsCommentLine(int32_t) {
    return true;
}

bool zo_CLineBasedTextImporter::IsNamesLine(int32_t) {
    return false;
}

bool zo_CLineBasedTextImporter::ReadNames(int32_t) {
    zan_CString text;
    for (int32_t i = 0;; ++i) {
        const char end = ReadField(text);
        if (i < GetAttributeCount() && MakeValidName(text))
            RenameAttribute(i, text);
        if (IsLineEnd(end) || mCursor >= mLine.size())
            break;
    }
    return true;
}

void zo_CLineBasedTextImporter::ReadCase() {
    const int32_t index = mCaseCount;
    // Rows are made in growing blocks; EndImport removes the ones no line filled.
    if (index >= mCases->GetCaseCount())
        mCases->InsertCases(index, std::clamp(index, 1, 1 << 20));
    ++mCaseCount;
    if (mPlainFields && PrivReadPlainCase(index))
        return;
    std::size_t column = 0;
    char end = '\0';
    zan_CString text;
    zo_CAttributeValue value;
    while (!IsLineEnd(end) && mCursor < mLine.size()) {
        if (column >= mAttributes.size() && AddAttributes(1) < 0)
            break;
        end = ReadField(text);
        zo_CHomoCaseAttribute* attribute = mAttributes[column];
        if (!attribute->HasFormula()) {
            TextToValue(text, value);
            attribute->SetValue(index, value);
            ++mValueCount;
        }
        ++column;
    }
}

bool zo_CLineBasedTextImporter::PrivReadPlainCase(int32_t iIndex) {
    const std::size_t size = mLine.size();
    if (mCursor >= size || mLine.back() != '\n' || !mDelimiters[static_cast<unsigned char>('\n')] ||
        std::memchr(mLine.data(), '"', size) != nullptr)
        return false;
    const char* p = mLine.data() + mCursor;
    const char* const end = mLine.data() + size;
    const bool missingNA = UsesQuotedFields();
    std::size_t column = 0;
    zo_CAttributeValue value;
    for (;;) {
        if (column >= mAttributes.size() && AddAttributes(1) < 0)
            break;
        const char* q = p;
        while (!mDelimiters[static_cast<unsigned char>(*q)])
            ++q;
        zo_CHomoCaseAttribute* attribute = mAttributes[column];
        if (!attribute->HasFormula()) {
            std::string_view text(p, static_cast<std::size_t>(q - p));
            while (!text.empty() && IsSpace(text.front()))
                text.remove_prefix(1);
            while (!text.empty() && IsSpace(text.back()))
                text.remove_suffix(1);
            if (missingNA && text == "NA")
                value.Clear();
            else
                TrimmedTextToValue(text, value);
            attribute->SetValue(iIndex, value);
            ++mValueCount;
        }
        ++column;
        p = q + 1;
        if (*q == '\n' || *q == '\r' || p >= end)
            break;
    }
    mCursor = static_cast<std::size_t>(p - mLine.data());
    return true;
}

int64_t zo_CLineBasedTextImporter::PrivPlainCasesAhead() {
    const std::string_view text = mSource->GetText();
    const auto at =
        std::min(static_cast<std::size_t>(std::max(mSource->GetReadPoint().mPosition, 0)), text.size());
    const std::string_view rest =
        text.substr(at, static_cast<std::size_t>(std::max(mSource->GetAvailable(), 0)));
    if (rest.find('"') != std::string_view::npos)
        return 0;
    int64_t cases = 0;
    for (int32_t line = mLineNumber + mExtraLines + 1; line < mSource->GetLineCount(); ++line)
        cases += IsDataLine(line) ? 1 : 0;
    return cases;
}

bool zo_CLineBasedTextImporter::PrivReadPlainBlock() {
    constexpr std::size_t kBlockLines = std::size_t{1} << 18;
    constexpr std::size_t kBlockBytes = std::size_t{1} << 23;
    constexpr std::size_t kLongLine = std::size_t{1} << 21;
    constexpr std::size_t kLinesPerWorker = 2048;
    // A field's text lies in the block, which ends before a line that would take it past its bytes, and
    // within a line shorter than a long one.
    static_assert(kBlockBytes + kLongLine <= SPlainField::kMaxStart && kLongLine <= SPlainField::kMaxLength);
    if (!mDelimiters[static_cast<unsigned char>('\n')])
        return false;
    mBlock.clear();
    mBlockStarts.clear();
    // Lines that end in a line feed and hold no carriage return, quote or character 0 are read where the
    // source holds them; the others are copied, as the line loop reads them.
    const zo_CTextSource::SReadPoint start = mSource->GetReadPoint();
    const std::string_view text = mSource->GetText();
    const auto at = std::min(static_cast<std::size_t>(std::max(start.mPosition, 0)), text.size());
    const std::string_view rest = text.substr(
        at, std::min(static_cast<std::size_t>(std::max(mSource->GetAvailable(), 0)), kBlockBytes));
    const char* base = rest.data();
    // The stretch read in place ends before the first carriage return or character 0, found once for
    // every stretch however many calls read it, and before the first line whose quotes are not simple.
    if (at < mCleanFrom || at >= mCleanTo || (!mCleanStopFound && mCleanTo < at + rest.size())) {
        mCleanFrom = at;
        mCleanTo = at + rest.size();
        mCleanStopFound = false;
        for (const char stop : {'\r', '\0'}) {
            if (const auto* found = static_cast<const char*>(std::memchr(base, stop, mCleanTo - at))) {
                mCleanTo = static_cast<std::size_t>(found - text.data());
                mCleanStopFound = true;
            }
        }
    }
    const std::size_t clean = std::min(mCleanTo - at, rest.size());
    const char* quote = static_cast<const char*>(std::memchr(base, '"', clean));
    std::size_t taken = 0;
    int32_t linesTaken = 0;
    while (mBlockStarts.size() < kBlockLines && mExtraLines == 0) {
        const char* line = base + taken;
        const auto* end = static_cast<const char*>(std::memchr(line, '\n', clean - taken));
        if (end == nullptr)
            break;
        const auto length = static_cast<std::size_t>(end - line) + 1;
        if (length >= kLongLine)
            break;
        if (quote != nullptr && quote < end) {
            if (!SimpleQuotes(line, end, mDelimiters))
                break;
            quote = static_cast<const char*>(std::memchr(end, '"', clean - (taken + length - 1)));
        }
        ++mLineNumber;
        ++linesTaken;
        if (IsDataLine(mLineNumber))
            mBlockStarts.push_back(static_cast<uint32_t>(taken));
        taken += length;
    }
    const bool inPlace = linesTaken > 0;
    if (inPlace)
        mSource->SetReadPoint({start.mPosition + static_cast<int32_t>(taken), start.mLine + linesTaken});
    // A line with a quote, or a very long one, is left to the line loop.
    bool handedBack = false;
    while (!inPlace && !mSource->AtEnd() && mBlockStarts.size() < kBlockLines &&
           mBlock.size() < kBlockBytes) {
        if (Stats(mLineNumber + 1 + mExtraLines).Chars() >= kLongLine) {
            handedBack = true;
            break;
        }
        const zo_CTextSource::SReadPoint point = mSource->GetReadPoint();
        mSource->ReadWholeLine(mLine);
        if (mLine.size() >= kLongLine ||
            (std::memchr(mLine.data(), '"', mLine.size()) != nullptr &&
             (mLine.back() != '\n' ||
              !SimpleQuotes(mLine.data(), mLine.data() + mLine.size() - 1, mDelimiters)))) {
            mSource->SetReadPoint(point);
            handedBack = true;
            break;
        }
        mLineNumber += 1 + mExtraLines;
        mExtraLines = 0;
        if (!IsDataLine(mLineNumber))
            continue;
        mBlockStarts.push_back(static_cast<uint32_t>(mBlock.size()));
        mBlock += mLine;
        if (mLine.empty() || mLine.back() != '\n')
            mBlock.push_back('\n');
    }
    mLine.clear();
    mCursor = 0;
    if (!inPlace)
        base = mBlock.data();
    const std::size_t lines = mBlockStarts.size();
    mBlockStarts.push_back(static_cast<uint32_t>(inPlace ? taken : mBlock.size()));
    const std::size_t workers = std::clamp<std::size_t>(
        std::thread::hardware_concurrency(), 1, std::clamp<std::size_t>(lines / kLinesPerWorker, 1, 8));
    if (!mPlainWork)
        mPlainWork = std::make_unique<SPlainWork>();
    std::vector<SPlainPart>& parts = mPlainWork->mParts;
    if (parts.size() < workers)
        parts.resize(workers);
    const bool missingNA = UsesQuotedFields();
    const auto fieldsPerLine = static_cast<std::size_t>(std::max(GetAttributeCount(), 1));
    const auto end = static_cast<int64_t>(mCaseCount) + static_cast<int64_t>(lines);
    // Once earlier blocks have settled the columns' forms, the rows of every case still to come are made at
    // once when no quote lies ahead (every further data line is then one case), on this thread while the
    // workers read the block: the reading touches neither the rows nor the columns.
    const bool rowsAhead = end > mCases->GetCaseCount() && mCaseCount > 0 && !mRowsAheadMade;
    std::exception_ptr rowsError;
    const auto makeRowsAhead = [&] {
        try {
            mRowsAheadMade = true;
            const int64_t rows = end + PrivPlainCasesAhead() - mCases->GetCaseCount();
            if (rows > 0 && rows <= INT32_MAX - mCases->GetCaseCount())
                mCases->InsertCases(mCases->GetCaseCount(), static_cast<int32_t>(rows));
        } catch (...) {
            rowsError = std::current_exception();
        }
    };
    const std::size_t rowSlots = rowsAhead ? 1 : 0;
    zo_RunInParts(workers + rowSlots, [&](std::size_t w) {
        if (w < rowSlots) {
            makeRowsAhead();
            return;
        }
        const std::size_t part = w - rowSlots;
        ReadPlainLines(base, mBlockStarts, lines * part / workers, lines * (part + 1) / workers,
                       fieldsPerLine, mDelimiters, missingNA, parts[part]);
    });
    if (rowsError)
        std::rethrow_exception(rowsError);
    uint32_t widest = 0;
    bool texts = false;
    for (std::size_t w = 0; w < workers; ++w) {
        if (parts[w].mError)
            std::rethrow_exception(parts[w].mError);
        texts = texts || parts[w].mHasText;
        for (const uint32_t count : parts[w].mCounts)
            widest = std::max(widest, count);
    }
    // The attributes and rows the block needs, made as the line loop would make them.
    while (GetAttributeCount() < static_cast<int32_t>(widest) && AddAttributes(1) >= 0) {
    }
    const auto columns =
        std::min(static_cast<std::size_t>(GetAttributeCount()), static_cast<std::size_t>(widest));
    std::vector<zo_CHomoCaseAttribute*> stored(columns, nullptr);
    for (std::size_t c = 0; c < columns; ++c)
        if (!mAttributes[c]->HasFormula())
            stored[c] = mAttributes[c];
    const int32_t first = mCaseCount;
    // The block's rows at once, each column's room made once. A column's first value settles the form of
    // its room: where the block makes its first row, that row is made and its numbers stored alone first,
    // so that the other rows are made in the form they keep, not in one that the first store replaces
    // (storing those numbers again below leaves them as they are).
    if (end > mCases->GetCaseCount()) {
        const auto part = std::find_if(parts.begin(), parts.begin() + static_cast<std::ptrdiff_t>(workers),
                                       [](const SPlainPart& iPart) { return !iPart.mCounts.empty(); });
        if (mCases->GetCaseCount() == first && end - first > 1 &&
            part != parts.begin() + static_cast<std::ptrdiff_t>(workers)) {
            mCases->InsertCases(first, 1);
            zo_CAttributeValue value;
            const std::size_t n = std::min<std::size_t>(part->mCounts.front(), columns);
            for (std::size_t c = 0; c < n; ++c)
                if (stored[c] != nullptr && !part->mFields[c].IsText())
                    StorePlainField(*stored[c], first, part->mFields[c], value);
        }
        mCases->InsertCases(mCases->GetCaseCount(), static_cast<int32_t>(end - mCases->GetCaseCount()));
    }
    for (std::size_t w = 0; w < workers; ++w)
        for (const uint32_t count : parts[w].mCounts)
            for (std::size_t c = 0; c < std::min<std::size_t>(count, columns); ++c)
                mValueCount += stored[c] != nullptr ? 1 : 0;
    // Each worker stores the numbers and missing values of its own columns; the texts follow in order.
    const std::size_t storers = std::min(workers, columns);
    std::vector<std::exception_ptr> errors(storers);
    zo_RunInParts(storers, [&](std::size_t w) {
        try {
            zo_CAttributeValue value;
            uint32_t visited = 0;
            VisitBlockFields(parts, workers, columns, first, w, storers,
                             [&](int32_t iCase, std::size_t iColumn, const SPlainField& iField) {
                                 if ((++visited & 4095) == 0)
                                     zo_CImportStopScope::Poll();
                                 if (stored[iColumn] == nullptr || iField.IsText())
                                     return;
                                 StorePlainField(*stored[iColumn], iCase, iField, value);
                             });
        } catch (...) {
            errors[w] = std::current_exception();
        }
    });
    for (const std::exception_ptr& error : errors)
        if (error)
            std::rethrow_exception(error);
    if (texts) {
        zo_CAttributeValue value;
        uint32_t visited = 0;
        VisitBlockFields(parts, workers, columns, first, 0, 1,
                         [&](int32_t iCase, std::size_t iColumn, const SPlainField& iField) {
                             if ((++visited & 4095) == 0)
                                 zo_CImportStopScope::Poll();
                             if (stored[iColumn] == nullptr || !iField.IsText())
                                 return;
                             TrimmedTextToValue(
                                 std::string_view(base + iField.GetTextStart(), iField.GetTextLength()),
                                 value);
                             stored[iColumn]->SetValue(iCase, value);
                         });
    }
    mCaseCount = static_cast<int32_t>(end);
    return lines > 0 || !handedBack;
}

void zo_CLineBasedTextImporter::ReadNextLine() {
    mLineNumber += 1 + mExtraLines;
    mExtraLines = 0;
    mQuotesOff = false;
    if (!PrivReadBoundedLine())
        mSource->ReadWholeLine(mLine);
    if (mLine.empty() || mLine.back() != '\n')
        mLine.push_back('\n');
    if (UsesQuotedFields() && !mNoLineBreakQuotes)
        PrivJoinQuotedLines();
    mCursor = 0;
}

bool zo_CLineBasedTextImporter::PrivReadBoundedLine() {
    constexpr std::size_t kLongLine = std::size_t{1} << 21;
    if (EndsFieldsEarly() || mSource->LineStats(mLineNumber).Chars() < kLongLine)
        return false;
    const std::string_view text = mSource->GetText();
    const auto at =
        std::min(static_cast<std::size_t>(std::max(mSource->GetReadPoint().mPosition, 0)), text.size());
    const std::string_view rest =
        text.substr(at, static_cast<std::size_t>(std::max(mSource->GetAvailable(), 0)));
    if (rest.size() < kLongLine)
        return false;
    // Past the attributes this import may make every field is dropped: the line is copied up to the
    // delimiter after the last field kept, an empty field standing for the dropped ones.
    const bool quotes = UsesQuotedFields() && !mNoLineBreakQuotes;
    const auto room = static_cast<std::size_t>(std::max(mAttributeRoom, 1));
    EQuoteState state = kFieldStart;
    std::size_t delimiters = 0;
    std::size_t cut = 0;
    std::size_t end = 0;
    for (; end < rest.size(); ++end) {
        const char c = rest[end];
        if (state != kQuoted && (c == '\n' || c == '\r'))
            break;
        if (!quotes) {
            if (mDelimiters[static_cast<unsigned char>(c)] && ++delimiters == room)
                cut = end + 1;
            continue;
        }
        const bool delimiter = mDelimiters[static_cast<unsigned char>(c)];
        switch (state) {
        case kFieldStart:
            state = c == '"' ? kQuoted : c != ' ' && !delimiter ? kPlain : kFieldStart;
            break;
        case kPlain:
            state = delimiter ? kFieldStart : kPlain;
            break;
        case kQuoted:
            state = c == '"' ? kQuoteSeen : kQuoted;
            break;
        case kQuoteSeen:
            state = c == '"' ? kQuoted : delimiter ? kFieldStart : kPlain;
            break;
        }
        if (state == kFieldStart && delimiter && ++delimiters == room)
            cut = end + 1;
    }
    // A record that goes on past its line, a line that is not so long, or one with no field dropped is
    // read whole.
    if (state == kQuoted || end < kLongLine || cut == 0 || cut >= end)
        return false;
    mLine.assign(rest.data(), cut);
    mLine.push_back('\n');
    mSource->SetReadPoint({static_cast<int32_t>(at + end), mSource->GetReadPoint().mLine});
    std::string lineEnd;
    (void)mSource->ReadWholeLine(lineEnd);
    return true;
}

bool zo_CLineBasedTextImporter::PrivEndsInsideQuotes(const std::string& iLine) {
    EQuoteState state = kFieldStart;
    for (char c : iLine) {
        switch (state) {
        case kFieldStart:
            if (c == '"')
                state = kQuoted;
            else if (c != ' ' && !IsDelimiter(c))
                state = kPlain;
            break;
        case kPlain:
            if (IsDelimiter(c))
                state = kFieldStart;
            break;
        case kQuoted:
            if (c == '"')
                state = kQuoteSeen;
            break;
        case kQuoteSeen:
            state = c == '"' ? kQuoted : IsDelimiter(c) ? kFieldStart : kPlain;
            break;
        }
    }
    return state == kQuoted;
}

void zo_CLineBasedTextImporter::PrivJoinQuotedLines() {
    if (mLine.find('"') == std::string::npos || !PrivEndsInsideQuotes(mLine))
        return;
    const zo_CTextSource::SReadPoint point = mSource->GetReadPoint();
    const std::size_t firstLength = mLine.size();
    // Only the line just joined needs scanning: a record is open until a line closes its quote.
    std::string tail;
    while (!mSource->AtEnd()) {
        mSource->ReadWholeLine(mNextLine);
        if (mNextLine.empty() || mNextLine.back() != '\n')
            mNextLine.push_back('\n');
        mLine += mNextLine;
        ++mExtraLines;
        tail = "\"";
        tail += mNextLine;
        if (!PrivEndsInsideQuotes(tail)) {
            mRecordStats.Reset();
            for (int32_t i = 0; i <= mExtraLines; ++i)
                mRecordStats += mSource->LineStats(mLineNumber + i);
            return;
        }
    }
    mSource->SetReadPoint(point);
    mLine.resize(firstLength);
    mExtraLines = 0;
    mQuotesOff = true;
    mNoLineBreakQuotes = true;
}

bool zo_CLineBasedTextImporter::PrivReadQuotedField(zan_CString& oText, char& oEnd) {
    const std::size_t size = mLine.size();
    std::size_t p = mCursor;
    while (p < size && mLine[p] == ' ')
        ++p;
    if (p >= size || mLine[p] != '"')
        return false;
    std::string value;
    ++p;
    while (p < size) {
        const char c = mLine[p];
        if (c == '"') {
            if (p + 1 < size && mLine[p + 1] == '"') {
                value.push_back('"');
                p += 2;
                continue;
            }
            ++p;
            break;
        }
        value.push_back(c);
        ++p;
    }
    while (p < size && !IsDelimiter(mLine[p]))
        value.push_back(mLine[p++]);
    oEnd = p < size ? mLine[p] : '\n';
    if (p < size)
        ++p;
    mCursor = p;
    oText = zan_CString(value);
    return true;
}

char zo_CLineBasedTextImporter::ReadField(zan_CString& oText) {
    char end = '\n';
    mLastFieldQuoted = UsesQuotedFields() && !mQuotesOff && PrivReadQuotedField(oText, end);
    if (mLastFieldQuoted)
        return end;
    std::size_t start = 0;
    std::size_t length = 0;
    end = NextFieldSpan(start, length);
    if (length > 0)
        MakeFieldText(start, length, oText);
    else
        oText.Clear();
    return end;
}

char zo_CLineBasedTextImporter::NextChar() {
    if (mCursor >= mLine.size())
        return '\n';
    return mLine[mCursor++];
}

char zo_CLineBasedTextImporter::NextFieldSpan(std::size_t& oStart, std::size_t& oLength) {
    const std::size_t end = mLine.size();
    oStart = 0;
    oLength = 0;
    if (mCursor >= end)
        return '\n';
    std::size_t start = mCursor;
    char c = '\0';
    do {
        start = mCursor;
        c = NextChar();
    } while (c == ' ' && mCursor < end);
    if (EndsFieldsEarly()) {
        while (mCursor < end && !IsDelimiter(c) && !IsFieldComplete(mLine.data(), start, mCursor - start))
            c = NextChar();
    } else {
        // The same walk without a call per character.
        while (mCursor < end && !mDelimiters[static_cast<unsigned char>(c)])
            c = mLine[mCursor++];
    }
    std::size_t fieldEnd = mCursor;
    if (fieldEnd > start && IsDelimiter(mLine[fieldEnd - 1]))
        --fieldEnd;
    oStart = start;
    oLength = fieldEnd > start ? fieldEnd - start : 0;
    return c;
}

void zo_CLineBasedTextImporter::MakeFieldText(std::size_t iStart, std::size_t iLength, zan_CString& oText) {
    std::size_t first = iStart;
    std::size_t last = iStart + iLength;
    while (first < last && mLine[first] == ' ')
        ++first;
    while (last > first && mLine[last - 1] == ' ')
        --last;
    oText.Assign(mLine.data() + first, static_cast<int32_t>(last - first));
}

int32_t zo_CLineBasedTextImporter::CountFields(std::size_t iStart, std::size_t iLength) {
    int32_t count = 0;
    bool inField = false;
    bool quoted = false;
    std::size_t fieldStart = 0;
    const std::size_t end = std::min(iStart + iLength, mLine.size());
    const bool quotes = UsesQuotedFields() && !mQuotesOff;
    for (std::size_t i = iStart; i < end; ++i) {
        const char c = mLine[i];
        const auto u = static_cast<unsigned char>(c);
        if (!inField) {
            if ((u > 32 && u < 127) || u >= 0x80) {
                inField = true;
                fieldStart = i;
                quoted = quotes && c == '"';
                if (IsDelimiter(c)) {
                    inField = false;
                    continue;
                }
                if (!quoted && IsFieldComplete(mLine.data(), fieldStart, 1)) {
                    ++count;
                    inField = false;
                }
            }
            continue;
        }
        if (quoted) {
            if (c == '"') {
                if (i + 1 < end && mLine[i + 1] == '"')
                    ++i;
                else
                    quoted = false;
            }
            continue;
        }
        if (IsDelimiter(c)) {
            ++count;
            inField = false;
        } else if (IsFieldComplete(mLine.data(), fieldStart, i - fieldStart + 1)) {
            ++count;
            inField = false;
        }
    }
    return count;
}

bool zo_CLineBasedTextImporter::IsFieldComplete(const char*, std::size_t, std::size_t) {
    return false;
}

void zo_CLineBasedTextImporter::TextToValue(const zan_CString& iText, zo_CAttributeValue& oValue) {
    std::string_view text = iText.View();
    while (!text.empty() && IsSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back()))
        text.remove_suffix(1);
    if (UsesQuotedFields() && !mLastFieldQuoted && text == "NA") {
        oValue.Clear();
        return;
    }
    if (!mLastFieldQuoted && text.size() >= 2 && text.front() == '"' && text.back() == '"')
        text = text.substr(1, text.size() - 2);
    TrimmedTextToValue(text, oValue);
}

void zo_CLineBasedTextImporter::AppendLineToComment() {
    if (mLine.empty())
        return;
    std::string line = mLine;
    if (line.back() == '\n') {
        line.pop_back();
        line += "\r\n";
    }
    mResults->AppendComment(zan_CString(line));
}

bool zo_CLineBasedTextImporter::LineContains(const char* iText) const {
    return mLine.find(iText) != std::string::npos;
}

void zo_CLineBasedTextImporter::RemoveBracketed(char iOpen, char iClose) {
    int32_t level = 0;
    std::size_t out = 0;
    for (char c : mLine) {
        if (c == iOpen) {
            ++level;
        } else if (c == iClose) {
            if (level > 0)
                --level;
        } else if (level == 0) {
            mLine[out++] = c;
        }
    }
    mLine.resize(out);
    mCursor = std::min(mCursor, mLine.size());
}

void zo_CLineBasedTextImporter::GetLineText(zan_CString& oText) const {
    std::size_t length = mLine.size();
    if (length > 0 && mLine[length - 1] == '\n')
        --length;
    oText.Assign(mLine.data(), static_cast<int32_t>(length));
}

const zo_CTextLineStats& zo_CLineBasedTextImporter::Stats(int32_t iLine) const {
    if (mExtraLines > 0 && iLine == mLineNumber)
        return mRecordStats;
    return mSource->LineStats(iLine);
}
