// zo_CTextSource: the character reader through which every text importer and parser reads.
#include "zo_CTextSource.h"

#include "zo_UImportTextEncoding.h"

#include "framework/core/zan_CSink.h"
#include "framework/core/zan_XFormatError.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// Keeps a whole decoded text in memory and serves it through one cursor, mPosition, with the
// current line and the limits of the part being read in mRange. Prescan goes over the text once
// and collects each line's statistics and the keyword counts, so keywords must be added before it
// runs. It leaves the cursor where it stopped; Rewind then returns to the start of the range for
// the actual reading. MarkStart and MarkEnd note cursor places in a range, and the line queries
// answer relative to such a range.
char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c;
}

// The hash only picks a cache slot; Append compares the records themselves, so two different
// records with one hash cannot be confused.
struct SStatsHash {
    std::size_t operator()(const zo_CTextLineStats& iStats) const noexcept {
        std::size_t h = 1469598103934665603ULL;
        for (int32_t i = 0; i < zo_CTextLineStats::kCounterCount; ++i)
            h = (h ^ iStats.GetCount(i)) * 1099511628211ULL;
        return h;
    }
};

} // namespace

/// The lines' statistics: one index per line into a table of records, a record shared by the lines
/// alike that a small cache of recent records finds, so that a text of many alike lines (blank ones above
/// all) costs four bytes a line while a table of distinct lines costs no hashing into a growing map.
class zo_CTextSource::CStatsTable {
public:
    void Clear() {
        mLines.clear();
        mDistinct.clear();
        std::fill(std::begin(mCache), std::end(mCache), kNone);
    }
    void Append(const zo_CTextLineStats& iStats) {
        // A second blank line finds the first one's record in its slot and adds just an index. If
        // another record has taken the slot meanwhile, the same statistics are stored again, so
        // mDistinct may hold equal records; that costs space but changes no answer.
        const std::size_t slot = SStatsHash()(iStats) % kCacheSize;
        uint32_t index = mCache[slot];
        if (index == kNone || !(mDistinct[index] == iStats)) {
            index = static_cast<uint32_t>(mDistinct.size());
            mDistinct.push_back(iStats);
            mCache[slot] = index;
        }
        mLines.push_back(index);
    }
    [[nodiscard]] int32_t GetCount() const { return static_cast<int32_t>(mLines.size()); }
    // No bounds check here; LineStats makes it before calling.
    [[nodiscard]] const zo_CTextLineStats& Get(int32_t iLine) const {
        return mDistinct[mLines[static_cast<std::size_t>(iLine)]];
    }

private:
    static constexpr std::size_t kCacheSize = 251;
    static constexpr uint32_t kNone = UINT32_MAX;

    std::vector<uint32_t> mLines;
    std::vector<zo_CTextLineStats> mDistinct;
    // These zeros look like valid indices, not like kNone, so Clear must run before the first
    // Append; otherwise it would look up record 0 in an empty table. Both constructors call it.
    uint32_t mCache[kCacheSize] = {};
};

zo_CTextSource::zo_CTextSource(zan_CSink& ioSink, bool iCrLfIsOneLineEnd)
    : mCrLfIsOneLineEnd(iCrLfIsOneLineEnd), mStats(std::make_unique<CStatsTable>()) {
    mStats->Clear();
    const int32_t count = ioSink.GetReadableCount();
    if (count > 0) {
        mText.resize(static_cast<std::size_t>(count));
        ioSink.Read(mText.data(), count);
    }
    zo_DecodeImportText(mText);
    // Tested after decoding, because decoding may change the length.
    if (mText.size() > static_cast<std::size_t>(zan_CString::kMaxLength))
        throw zan_XFormatError();
}

zo_CTextSource::zo_CTextSource(std::string_view iBytes, bool iCrLfIsOneLineEnd)
    : mText(iBytes), mCrLfIsOneLineEnd(iCrLfIsOneLineEnd), mStats(std::make_unique<CStatsTable>()) {
    mStats->Clear();
    zo_DecodeImportText(mText);
    if (mText.size() > static_cast<std::size_t>(zan_CString::kMaxLength))
        throw zan_XFormatError();
}

zo_CTextSource::~zo_CTextSource() = default;

int32_t zo_CTextSource::GetAvailable() const noexcept {
    // With 100 characters, the cursor at 30 and 20 after the range, 50 are left. The result can be
    // negative once the cursor stands past the range's end, so callers test for zero or less.
    return static_cast<int32_t>(mText.size()) - mPosition - mRange.mCharsAfter;
}

char zo_CTextSource::Peek(int32_t iIndex) const noexcept {
    // A negative index reads as 0. The byte comes raw, so a '\r' is not turned into '\n' as
    // GetChar does, and the limit is the text's end, not the range's.
    const auto at = static_cast<std::size_t>(mPosition) + static_cast<std::size_t>(std::max(iIndex, 0));
    return at < mText.size() ? mText[at] : '\0';
}

char zo_CTextSource::GetChar() noexcept {
    if (static_cast<std::size_t>(mPosition) >= mText.size())
        return '\0';
    char c = mText[static_cast<std::size_t>(mPosition++)];
    if (c == '\r') {
        // With the flag set, "\r\n" is taken as one '\n' and one line; without it, the same two
        // bytes give two '\n' and count two lines. The '\0' returned at the end looks like a
        // stored zero byte, so loops test AtEnd instead.
        if (mCrLfIsOneLineEnd && static_cast<std::size_t>(mPosition) < mText.size() &&
            mText[static_cast<std::size_t>(mPosition)] == '\n')
            ++mPosition;
        c = '\n';
    }
    if (c == '\n')
        ++mRange.mLine;
    return c;
}

// ioCount is the buffer's room going in and the number stored coming out; no terminator is added.
// The stop character is stored too: "ab,c" read up to ',' gives "ab," and 3. Zero bytes are
// dropped unless '\0' is itself the stop. Since GetChar turns '\r' into '\n', a stop of '\r' is
// never met.
void zo_CTextSource::ReadUntil(char iStop, char* oBuffer, int32_t& ioCount) noexcept {
    int32_t stored = 0;
    while (stored < ioCount && !AtEnd()) {
        const char c = GetChar();
        if (c != '\0' || iStop == '\0')
            oBuffer[stored++] = c;
        if (c == iStop)
            break;
    }
    ioCount = stored;
}

bool zo_CTextSource::ReadWholeLine(std::string& oLine) {
    oLine.clear();
    const int32_t available = GetAvailable();
    if (available <= 0)
        return false;
    const char* start = mText.data() + mPosition;
    const auto n = static_cast<std::size_t>(available);
    const char* lf = static_cast<const char*>(std::memchr(start, '\n', n));
    // Only the bytes before the '\n' are searched for '\r', so the earlier of the two ends the
    // line. In "ab\r\ncd" the '\n' is at 3 and the '\r' at 2, so the length is 2.
    const char* cr = static_cast<const char*>(std::memchr(start, '\r', lf != nullptr ? lf - start : n));
    const char* stop = cr != nullptr ? cr : lf;
    const std::size_t length = stop != nullptr ? static_cast<std::size_t>(stop - start) : n;
    if (std::memchr(start, '\0', length) == nullptr) {
        oLine.assign(start, length);
    } else {
        oLine.reserve(length + 1);
        for (std::size_t i = 0; i < length; ++i)
            if (start[i] != '\0')
                oLine.push_back(start[i]);
    }
    mPosition += static_cast<int32_t>(length);
    // GetChar takes the line end, so the line number and the "\r\n" rule stay in one place. A last
    // line without a line end comes back without '\n'.
    if (stop != nullptr)
        oLine.push_back(GetChar());
    return true;
}

void zo_CTextSource::SkipPast(char iChar) noexcept {
    // Goes through GetChar so that the lines passed over are counted; when the character does not
    // come, the cursor ends at the range's end.
    while (!AtEnd())
        if (GetChar() == iChar)
            break;
}

void zo_CTextSource::Rewind() noexcept {
    mPosition = std::clamp(mRange.mStart, 0, static_cast<int32_t>(mText.size()));
    mRange.mLine = mRange.mFirstLine;
}

void zo_CTextSource::MarkStart(zo_STextRange& ioRange) const noexcept {
    ioRange.mStart = mPosition;
    ioRange.mFirstLine = mRange.mLine;
}

void zo_CTextSource::MarkEnd(zo_STextRange& ioRange) const noexcept {
    ioRange.mCharsAfter = static_cast<int32_t>(mText.size()) - mPosition;
    ioRange.mLinesAfter = std::max(mStats->GetCount() - mRange.mLine - 1, 0);
}

void zo_CTextSource::SetReadPoint(const SReadPoint& iPoint) noexcept {
    mPosition = std::clamp(iPoint.mPosition, 0, static_cast<int32_t>(mText.size()));
    // The line is taken as given, so it must belong to the same point as the position, or later
    // line numbers are off.
    mRange.mLine = iPoint.mLine;
}

void zo_CTextSource::AddKeyword(const zan_CString& iKeyword) {
    std::string text(iKeyword.View());
    for (char& c : text)
        c = LowerAscii(c);
    // An empty keyword is refused, since PrivCountKeywordsAt reads the first character of each
    // one.
    if (text.empty())
        return;
    mKeywordStarts[static_cast<unsigned char>(text[0])] = true;
    for (SKeyword& keyword : mKeywords) {
        if (keyword.mText == text) {
            // Adding a known keyword again sets its count back to 0; Prescan does not do this, so
            // a second scan adds to the counts of the first.
            keyword.mCount = 0;
            return;
        }
    }
    mKeywords.push_back({std::move(text), 0});
}

int32_t zo_CTextSource::GetKeywordCount(const zan_CString& iKeyword) const {
    const std::string_view text = iKeyword.View();
    for (const SKeyword& keyword : mKeywords) {
        if (keyword.mText.size() != text.size())
            continue;
        // Stored keywords are already in lower case, so only the query's letters are lowered.
        if (std::equal(text.begin(), text.end(), keyword.mText.begin(),
                       [](char a, char b) { return LowerAscii(a) == b; }))
            return keyword.mCount;
    }
    return 0;
}

void zo_CTextSource::PrivCountKeywordsAt(std::size_t iPosition) {
    const char* at = mText.data() + iPosition;
    const std::size_t left = mText.size() - iPosition;
    const char first = LowerAscii(*at);
    for (SKeyword& keyword : mKeywords) {
        const std::string& k = keyword.mText;
        // The length test keeps the comparison below inside the text. Matches need no word
        // boundary: "cat" is counted inside "concatenate", and every keyword that fits at this
        // position counts.
        if (k[0] != first || k.size() > left)
            continue;
        std::size_t i = 1;
        while (i < k.size() && LowerAscii(at[i]) == k[i])
            ++i;
        if (i == k.size() && keyword.mCount < INT32_MAX)
            ++keyword.mCount;
    }
}

void zo_CTextSource::Prescan() {
    // The scan runs from the cursor to the text's end, not the range's, and numbers its lines from
    // 0.
    mStats->Clear();
    mMaxLineLength = 0;
    mRange.mLine = 0;
    zo_CTextLineStats now;
    int32_t lineBytes = 0;
    const std::size_t size = mText.size();
    const char* text = mText.data();
    std::size_t pos = static_cast<std::size_t>(mPosition);
    const bool keywords = !mKeywords.empty();
    auto endLine = [&] {
        mMaxLineLength = std::max(mMaxLineLength, lineBytes);
        mStats->Append(now);
        now.Reset();
        lineBytes = 0;
    };
    // Bytes that need more than counting: the end, line ends, UTF-8 sequences and keyword starts. The
    // runs between them are counted many bytes at a time.
    bool stops[256];
    // Keyword starts are kept in lower case, so each byte is lowered before the lookup and both
    // cases of a letter become stops.
    for (int b = 0; b < 256; ++b)
        stops[b] = b == 0 || b == '\r' || b == '\n' || b >= 0x80 ||
                   (keywords && mKeywordStarts[static_cast<unsigned char>(LowerAscii(static_cast<char>(b)))]);
#if defined(__SSE2__)
    // The stops below 0x80, when few, are found sixteen bytes at a time (the bytes from 0x80 up by their
    // top bit); else byte by byte.
    constexpr std::size_t kMaxBlockStops = 8;
    __m128i blockStops[kMaxBlockStops];
    std::size_t blockStopCount = 0;
    // The zero byte and the two line ends make three stops. Keywords starting with two different
    // letters add four, seven in all, and blocks are used; a third letter makes nine. The count
    // then passes the limit without a write beyond the array, and the loop ends.
    for (int b = 0; b < 0x80 && blockStopCount <= kMaxBlockStops; ++b)
        if (stops[b] && blockStopCount++ < kMaxBlockStops)
            blockStops[blockStopCount - 1] = _mm_set1_epi8(static_cast<char>(b));
    const bool byBlocks = blockStopCount <= kMaxBlockStops;
#endif
    while (pos < size) {
        std::size_t run = pos;
#if defined(__SSE2__)
        if (byBlocks) {
            while (run + 16 <= size) {
                const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + run));
                __m128i hits = _mm_setzero_si128();
                for (std::size_t k = 0; k < blockStopCount; ++k)
                    hits = _mm_or_si128(hits, _mm_cmpeq_epi8(v, blockStops[k]));
                // Bytes from 0x80 up already have the top bit that movemask collects, so mixing in
                // the block itself finds them without a comparison. The lowest set bit is the
                // earliest stop: mask 0x28 gives offset 3.
                const auto mask = static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(hits, v)));
                if (mask != 0) {
                    run += static_cast<std::size_t>(std::countr_zero(mask));
                    break;
                }
                run += 16;
            }
        }
#endif
        // Finishes the last bytes, too few for a block, or does the whole search when blocks are
        // not used; after a hit in a block it stops at once.
        while (run < size && !stops[static_cast<unsigned char>(text[run])])
            ++run;
        if (run > pos) {
            // The byte after the run is passed so that a pair across the edge counts: if '5'
            // starts a keyword, "45" is a run of "4" followed by '5' and still gives a digit pair.
            now.CountPlainRun(text + pos, run - pos, run < size ? text[run] : '\0');
            lineBytes += static_cast<int32_t>(run - pos);
            pos = run;
            if (pos >= size)
                break;
        }
        const char c = text[pos];
        // A zero byte ends the scan; what follows it enters no statistics.
        if (c == '\0')
            break;
        if (keywords && mKeywordStarts[static_cast<unsigned char>(LowerAscii(c))])
            PrivCountKeywordsAt(pos);
        const char next = pos + 1 < size ? text[pos + 1] : '\0';
        if (c == '\r' || c == '\n') {
            now.CountChar(c, next);
            ++lineBytes;
            ++pos;
            // The '\n' joins the same line as its '\r', so "ab\r\n" is one line of 4 bytes.
            if (c == '\r' && mCrLfIsOneLineEnd && next == '\n') {
                now.CountChar('\n', pos + 1 < size ? text[pos + 1] : '\0');
                ++lineBytes;
                ++pos;
            }
            ++mRange.mLine;
            endLine();
        } else if (static_cast<unsigned char>(c) >= 0x80) {
            const auto n = static_cast<std::size_t>(zo_Utf8SequenceLength(static_cast<unsigned char>(c)));
            // A sequence cut off by the text's end is shortened to the bytes left. It is counted
            // once, while the line's length grows by all its bytes.
            const std::size_t step = std::min(n, size - pos);
            now.CountSequence();
            lineBytes += static_cast<int32_t>(step);
            pos += step;
        } else {
            now.CountChar(c, next);
            ++lineBytes;
            ++pos;
        }
    }
    // Closes the last line even when it is empty, so "a\n" gives two lines.
    endLine();
    mPosition = static_cast<int32_t>(pos);
}

int32_t zo_CTextSource::GetLineCount() const noexcept {
    return std::max(mStats->GetCount() - mRange.mFirstLine - mRange.mLinesAfter, 0);
}

const zo_CTextLineStats& zo_CTextSource::LineStats(int32_t iIndex) const noexcept {
    static const zo_CTextLineStats kNone;
    const int64_t line = static_cast<int64_t>(mRange.mFirstLine) + iIndex;
    if (iIndex < 0 || line < 0 || iIndex >= GetLineCount() || line >= mStats->GetCount())
        return kNone;
    return mStats->Get(static_cast<int32_t>(line));
}

void zo_CTextSource::GetLineStats(int32_t iIndex, zo_CTextLineStats& oStats) const noexcept {
    // The copy stays valid after another Prescan, which clears the table that LineStats refers
    // into.
    oStats = LineStats(iIndex);
}
