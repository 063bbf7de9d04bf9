// zo_CPlainSpaceTextImporter: reads text laid out in columns aligned with spaces.
#include "zo_CPlainSpaceTextImporter.h"

#include "app/text_source/zo_CTextSource.h"
#include "app/data/attributes/zo_CAttributeValue.h"
#include "app/data/attributes/zo_AttributeNames.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <unordered_map>

namespace {

// A printable ASCII character other than the space. Bytes of accented or other non-ASCII letters
// do not count here, although IsValueByte takes them as part of a value, so such letters add
// nothing to a column's fill.
bool IsFilled(char c) {
    return c >= 33 && c <= 126;
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

/// A byte that is part of a value: neither a blank nor a line end.
bool IsValueByte(char c) {
    return !IsBlank(c) && c != '\n' && c != '\r';
}

/// The end of the field that begins at the position: a field that begins with a double quote runs to its
/// closing quote (a doubled quote stays inside) and on to the next blank.
std::size_t FieldEnd(std::string_view iLine, std::size_t iStart) {
    std::size_t p = iStart;
    const std::size_t n = iLine.size();
    if (p < n && iLine[p] == '"') {
        for (++p; p < n; ++p) {
            if (iLine[p] != '"')
                continue;
            // The second quote of a pair is stepped over, so only a single quote ends the quoted
            // part. In "a ""b"" c" the blanks lie inside the quotes and the whole text is one
            // field.
            if (p + 1 < n && iLine[p + 1] == '"')
                ++p;
            else
                break;
        }
    }
    // After a closing quote, p still stands on that quote, so this loop takes it in together with
    // whatever is attached to it: "a b"c is one field.
    while (p < n && IsValueByte(iLine[p]))
        ++p;
    return p;
}

/// The first byte of a value at or after the position; the line's length when none is left.
std::size_t NextValueByte(std::string_view iLine, std::size_t iFrom) {
    while (iFrom < iLine.size() && !IsValueByte(iLine[iFrom]))
        ++iFrom;
    return iFrom;
}

/// The fields of the line split on runs of blanks.
std::vector<std::string_view> SplitOnBlanks(std::string_view iLine) {
    // The fields are views into the line passed in, so they must not outlive it or a change to it.
    std::vector<std::string_view> fields;
    for (std::size_t p = NextValueByte(iLine, 0); p < iLine.size(); p = NextValueByte(iLine, p)) {
        const std::size_t end = FieldEnd(iLine, p);
        fields.push_back(iLine.substr(p, end - p));
        p = end;
    }
    return fields;
}

/// The name a field of a names line gives: without its enclosing double quotes.
zan_CString NameOfField(std::string_view iField) {
    // The size test keeps a field that is one lone quote as it is, since that character would be
    // both front and back.
    if (iField.size() >= 2 && iField.front() == '"' && iField.back() == '"')
        iField = iField.substr(1, iField.size() - 2);
    return zan_CString(iField);
}

/// The value with the highest count; the smaller on equal counts.
uint32_t ModeOf(const std::unordered_map<uint32_t, uint32_t>& iHistogram) {
    uint32_t mode = 0;
    uint32_t best = 0;
    // The map's order is unspecified; settling equal counts by the smaller value keeps the result
    // the same from run to run. An empty histogram gives 0.
    for (const auto& [value, count] : iHistogram)
        if (count > best || (count == best && value < mode)) {
            mode = value;
            best = count;
        }
    return mode;
}

// 1 at the mode, falling in a straight line to 0 at zero and at twice the mode. With mode 40, a
// value of 30 gives 0.75, and 90 gives -0.25, which is raised to 0. A mode of 0 gives 0 and avoids
// the division.
double Closeness(uint32_t iValue, uint32_t iMode) {
    if (iMode == 0)
        return 0.0;
    const double mode = iMode;
    const double a = (mode - std::fabs(static_cast<double>(iValue) - mode)) / mode;
    return a < 0.0 ? 0.0 : a;
}

} // namespace

// mColumns maps each column's first position to its last, both inclusive. With columns 0-4 and
// 6-9, position 8 has no key at or after it, so the step back finds 6-9; position 5 steps back to
// 0-4, which ends too early, and the answer is end().
zo_CPlainSpaceTextImporter::Column zo_CPlainSpaceTextImporter::FindColumn(int32_t iPosition) {
    auto at = mColumns.lower_bound(iPosition);
    if (at != mColumns.end() && at->first == iPosition)
        return at;
    if (at == mColumns.begin())
        return mColumns.end();
    --at;
    return iPosition >= at->first && iPosition <= at->second ? at : mColumns.end();
}

// Any position inside the column identifies it. Nothing happens when no column is there or when
// iTo already lies inside it.
void zo_CPlainSpaceTextImporter::ExtendColumn(int32_t iPosition, int32_t iTo) {
    const Column c = FindColumn(iPosition);
    if (c == mColumns.end() || (iTo >= c->first && iTo <= c->second))
        return;
    if (iTo < c->first) {
        // The first position is the map's key, so growing to the left means removing the entry and
        // adding it anew. The last position is saved first because the erase invalidates c.
        const int32_t last = c->second;
        mColumns.erase(c);
        mColumns[iTo] = last;
    } else {
        c->second = iTo;
    }
}

// The left column takes over the right one's end, so a gap between them becomes part of the
// result. iLeft must lie in the column further left; otherwise the range would end before it
// starts.
void zo_CPlainSpaceTextImporter::MergeColumns(int32_t iLeft, int32_t iRight) {
    const Column a = FindColumn(iLeft);
    const Column b = FindColumn(iRight);
    if (a == mColumns.end() || b == mColumns.end() || a == b)
        return;
    a->second = b->second;
    mColumns.erase(b);
}

// A heavy line is one that counts as data for the layout. The comparison is strict, so a weight of
// exactly 0.5 is not heavy, and neither is a line number without a recorded weight.
bool zo_CPlainSpaceTextImporter::IsHeavy(int32_t iLine) const {
    return iLine >= 0 && static_cast<std::size_t>(iLine) < mLineInfo.size() &&
           mLineInfo[static_cast<std::size_t>(iLine)].mWeight > 0.5f;
}

// The share of the heavy lines long enough to reach the position that have a filled character
// there. It needs mHeavyLengths sorted: with lengths 5, 8 and 8, position 5 is reached by two
// lines, so short lines do not lower the fill further right.
double zo_CPlainSpaceTextImporter::PrivFill(std::size_t iPosition) const {
    const auto beyond = std::upper_bound(mHeavyLengths.begin(), mHeavyLengths.end(), iPosition);
    const auto reaching = static_cast<std::size_t>(mHeavyLengths.end() - beyond);
    return reaching == 0 ? 0.0 : static_cast<double>(mProfile[iPosition]) / static_cast<double>(reaching);
}

void zo_CPlainSpaceTextImporter::PrivClear() {
    mLineInfo.clear();
    // Assigning new vectors gives their memory back, which clear() would not do.
    mProfile = std::vector<uint32_t>();
    mHeavyLengths = std::vector<uint32_t>();
    mColumns.clear();
    mNameLines.clear();
    mColumnsFound = false;
    mSplitAllOnBlanks = false;
    mBlankFieldCount = 0;
    mSplitOnBlanks = false;
}

// The line number has to restart together with the source, because the passes use it as the index
// into mLineInfo.
void zo_CPlainSpaceTextImporter::PrivStartPass() {
    mSource->Rewind();
    mLineNumber = -1;
}

// The passes depend on one another: the weights choose the lines that shape the columns, the names
// lines can still merge columns, and the cuts are tested against the final columns. mColumnsFound
// stays false meanwhile, so the overrides that test it behave as in the base class. The base's
// start is run again afterwards because the passes read through the same line members as the
// import itself.
void zo_CPlainSpaceTextImporter::BeginImport() {
    PrivClear();
    zo_CSpaceDelimTextImporter::BeginImport();
    PrivStartPass();
    WeighLines();
    PrivStartPass();
    FindColumns();
    PrivStartPass();
    FindNameLines();
    PrivStartPass();
    CheckCuts();
    mSource->Rewind();
    mColumnsFound = true;
    zo_CSpaceDelimTextImporter::BeginImport();
}

// The layout is dropped only after the base has finished the import.
void zo_CPlainSpaceTextImporter::EndImport() {
    zo_CSpaceDelimTextImporter::EndImport();
    PrivClear();
}

// Gives each line a weight from 0 to 1: a quarter from its first character, a quarter from how
// close its length is to the commonest one, and half from how close its field count is to the
// commonest one.
void zo_CPlainSpaceTextImporter::WeighLines() {
    std::unordered_map<uint32_t, uint32_t> lengths;
    std::unordered_map<uint32_t, uint32_t> fields;
    std::vector<uint32_t> bytes;
    while (!mSource->AtEnd()) {
        ReadNextLine();
        bytes.push_back(static_cast<uint32_t>(std::min<std::size_t>(mLine.size(), UINT32_MAX)));
        const zo_CTextLineStats& s = Stats(mLineNumber);
        LineInfo info;
        info.mFieldCount = static_cast<uint32_t>(std::max(CountFields(0, mLine.size()), 0));
        // A line with nothing printable but spaces keeps 0 for this part. Otherwise a leading
        // digit speaks most strongly for data, then a letter, then white space.
        float w0 = 0.0f;
        if (s.Printable() > s.Spaces()) {
            const auto c = static_cast<unsigned char>(mLine[0]);
            if (c >= '0' && c <= '9')
                w0 = 1.0f;
            else if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))
                w0 = 0.6f;
            else if (c == ' ' || (c >= '\t' && c <= '\r'))
                w0 = 0.5f;
            else if (c > 32 && c < 127)
                w0 = 0.25f;
            else
                w0 = 0.2f;
        }
        ++lengths[s.Chars()];
        ++fields[info.mFieldCount];
        // Holds only the first-character part for now; the commonest length and field count are
        // known once all lines have been read.
        info.mWeight = w0;
        mLineInfo.push_back(info);
    }
    const uint32_t commonLength = ModeOf(lengths);
    const uint32_t commonFields = ModeOf(fields);
    for (std::size_t i = 0; i < mLineInfo.size(); ++i) {
        const double a = Closeness(mSource->LineStats(static_cast<int32_t>(i)).Chars(), commonLength);
        const double b = Closeness(mLineInfo[i].mFieldCount, commonFields);
        // A line that starts with a digit and matches both modes gets (1 + 1 + 2) / 4 = 1. One
        // that starts with a letter, has half the common length and one field where four are
        // common gets (0.6 + 0.5 + 0.5) / 4 = 0.4 and is not heavy.
        mLineInfo[i].mWeight = static_cast<float>((mLineInfo[i].mWeight + a + 2.0 * b) * 0.25);
    }
    // Positions past the longest heavy line have no fill: the first of them can end a column, the others
    // change nothing, so the profile stops one past that line (or at the longest line of the text).
    const auto longest = static_cast<std::size_t>(std::max(mSource->GetMaxLineLength(), 0));
    mProfiled = 0;
    for (std::size_t i = 0; i < mLineInfo.size(); ++i)
        if (IsHeavy(static_cast<int32_t>(i)))
            mProfiled = std::max(mProfiled, std::min(std::size_t{bytes[i]} + 1, longest));
}

// Counts, for each position, the heavy lines with a filled character there, and cuts the line into
// columns where that share rises or falls sharply. The positions left over are then attached to
// the columns or become columns themselves.
void zo_CPlainSpaceTextImporter::FindColumns() {
    const std::size_t profiled = mProfiled;
    mProfile.assign(profiled, 0);
    mHeavyLengths.clear();
    while (!mSource->AtEnd()) {
        ReadNextLine();
        if (!IsHeavy(mLineNumber))
            continue;
        const std::size_t n = std::min(mLine.size(), profiled);
        mHeavyLengths.push_back(static_cast<uint32_t>(n));
        for (std::size_t j = 0; j < n; ++j)
            mProfile[j] += IsFilled(mLine[j]) ? 1 : 0;
    }
    std::sort(mHeavyLengths.begin(), mHeavyLengths.end());
    std::vector<int32_t> leftovers;
    double previous = 0.0;
    double beforePrevious = 0.0;
    bool open = false;
    int32_t start = 0;
    std::size_t ended = 0; // heavy lines shorter than or as long as the position
    for (std::size_t j = 0; j < profiled; ++j) {
        // Lengths are sorted and j only grows, so one running index replaces the search that
        // PrivFill makes for each position.
        while (ended < mHeavyLengths.size() && mHeavyLengths[ended] <= j)
            ++ended;
        const std::size_t reaching = mHeavyLengths.size() - ended;
        const double fill =
            reaching == 0 ? 0.0 : static_cast<double>(mProfile[j]) / static_cast<double>(reaching);
        // A column ends when the fill drops below half of the previous one, as from 1.0 to 0.4, or
        // when it more than doubles after a dip. With 0.8, 0.45, 0.95 the column ends at the 0.45,
        // and the test below opens the next one at the 0.95.
        if (open && (0.5 * previous > fill || (2.0 * previous < fill && beforePrevious > previous))) {
            AddColumn(start, static_cast<int32_t>(j) - 1);
            open = false;
        }
        if (!open) {
            if (2.0 * previous < fill) {
                open = true;
                start = static_cast<int32_t>(j);
            } else if (fill > 0.0) {
                // Leftovers without fill are never absorbed.
                leftovers.push_back(static_cast<int32_t>(j));
            }
        }
        beforePrevious = previous;
        previous = fill;
    }
    // The fill of a position never changes, so the highest-first order is one sort.
    std::stable_sort(leftovers.begin(), leftovers.end(), [&](int32_t a, int32_t b) {
        return PrivFill(static_cast<std::size_t>(a)) > PrivFill(static_cast<std::size_t>(b));
    });
    // Better filled positions go first, so that weaker ones can join them. If a column ends at 4
    // and positions 5 and 6 have fills 0.4 and 0.3, 5 joins the column and 6 then finds it next
    // door. A position between two columns goes to the left one.
    for (int32_t p : leftovers) {
        const bool left = p > 0 && HasColumnAt(p - 1);
        if (left)
            ExtendColumn(p - 1, p);
        else if (p < INT32_MAX && HasColumnAt(p + 1))
            ExtendColumn(p + 1, p);
        else
            AddColumn(p, p);
    }
}

// Finds the lines that hold the names, then merges columns that only the names seem to fill. It
// reads mProfile and mColumns, so FindColumns must have run.
void zo_CPlainSpaceTextImporter::FindNameLines() {
    std::vector<std::pair<int32_t, int32_t>> blocks;
    bool open = false;
    int32_t start = 0;
    for (std::size_t i = 0; i < mLineInfo.size(); ++i) {
        const float weight = mLineInfo[i].mWeight;
        // A run opens above 0.5 and closes below it; a weight of exactly 0.5 leaves the state as
        // it is.
        if (open && weight < 0.5f) {
            blocks.emplace_back(start, static_cast<int32_t>(i) - 1);
            open = false;
        }
        if (!open && weight > 0.5f) {
            open = true;
            start = static_cast<int32_t>(i);
        }
    }
    mNamesFirstLine = -1;
    mNamesLastLine = -1;
    // A first run of at most three lines, closed and followed by another closed run, is taken as
    // the block of names. Failing that, the names lines are looked for one by one below.
    if (blocks.size() >= 2 && blocks[0].second - blocks[0].first < 3) {
        mNamesFirstLine = blocks[0].first;
        mNamesLastLine = blocks[0].second;
    }
    while (!mSource->AtEnd()) {
        ReadNextLine();
        if (mNamesFirstLine >= 0) {
            if (mLineNumber >= mNamesFirstLine && mLineNumber <= mNamesLastLine)
                mNameLines.push_back(mLine);
            continue;
        }
        if (!IsHeavy(mLineNumber))
            continue;
        if (zo_CSpaceDelimTextImporter::IsNamesLine(mLineNumber)) {
            // Only the latest three names lines before the first data line are kept; a fourth
            // pushes out the oldest.
            if (mNameLines.size() == 3)
                mNameLines.erase(mNameLines.begin());
            mNameLines.push_back(mLine);
        } else if (zo_CSpaceDelimTextImporter::IsDataLine(mLineNumber)) {
            break;
        }
    }
    for (auto c = mColumns.begin(); c != mColumns.end();) {
        uint64_t f = 0;
        uint64_t g = 0;
        // f counts the filled characters of the names lines within the column, g those of all
        // heavy lines. When f reaches g, the data adds nothing there, as with the end of a name
        // wider than its values.
        for (int32_t p = c->first; p <= c->second; ++p) {
            for (const std::string& text : mNameLines)
                if (static_cast<std::size_t>(p) < text.size() && IsFilled(text[static_cast<std::size_t>(p)]))
                    ++f;
            if (static_cast<std::size_t>(p) < mProfile.size())
                g += mProfile[static_cast<std::size_t>(p)];
        }
        // Taken before any merge, because merging to the left erases c. Erasing from a map leaves
        // the other iterators valid.
        auto next = std::next(c);
        if (f >= g) {
            // Only a column that touches this one is merged, the left one by preference. Without
            // such a neighbour the column stays.
            const Column left = c->first > 0 ? FindColumn(c->first - 1) : mColumns.end();
            if (left != mColumns.end()) {
                left->second = c->second;
                mColumns.erase(c);
            } else if (next != mColumns.end() && next->first == c->second + 1) {
                c->second = next->second;
                next = mColumns.erase(next);
            }
        }
        c = next;
    }
}

void zo_CPlainSpaceTextImporter::CheckCuts() {
    std::unordered_map<uint32_t, uint32_t> counts;
    while (!mSource->AtEnd()) {
        ReadNextLine();
        if (!IsHeavy(mLineNumber))
            continue;
        // A single heavy line whose values the columns would cut switches the whole import to
        // splitting on blanks. The field counts are still gathered from every heavy line, since
        // their mode then becomes the number of attributes.
        mSplitAllOnBlanks = mSplitAllOnBlanks || PrivCutsInsideValues(mLine);
        ++counts[static_cast<uint32_t>(SplitOnBlanks(mLine).size())];
    }
    mBlankFieldCount = static_cast<int32_t>(std::min<uint32_t>(ModeOf(counts), INT32_MAX));
}

int32_t zo_CPlainSpaceTextImporter::GetColumnCount() {
    return mSplitAllOnBlanks ? mBlankFieldCount : static_cast<int32_t>(mColumns.size());
}

bool zo_CPlainSpaceTextImporter::IsDataLine(int32_t iLine) {
    return mColumnsFound ? IsHeavy(iLine) : zo_CSpaceDelimTextImporter::IsDataLine(iLine);
}

bool zo_CPlainSpaceTextImporter::IsNamesLine(int32_t iLine) {
    if (mColumnsFound && mNamesFirstLine >= 0)
        return iLine >= mNamesFirstLine && iLine <= mNamesLastLine;
    return zo_CSpaceDelimTextImporter::IsNamesLine(iLine);
}

// All names are set at the first line of a names block, from the lines kept in mNameLines; the
// block's other lines only report whether the block is over. Without a block mNamesLastLine is -1,
// so the answer is true at once.
bool zo_CPlainSpaceTextImporter::ReadNames(int32_t iLine) {
    if (mNamesFirstLine >= 0 && iLine > mNamesFirstLine)
        return iLine >= mNamesLastLine;
    if (mNameLines.size() == 1 && (mSplitAllOnBlanks || PrivCutsInsideValues(mNameLines.front()))) {
        const std::vector<std::string_view> fields = SplitOnBlanks(mNameLines.front());
        const int32_t count = GetAttributeCount();
        // One name fewer than the columns: the first column holds the row names.
        const std::size_t first = static_cast<int64_t>(fields.size()) + 1 == count ? 1 : 0;
        // With three fields and four attributes, first is 1 and the fields name attributes 1 to 3.
        // Fields beyond the last attribute are ignored.
        for (std::size_t k = 0; k < fields.size() && first + k < static_cast<std::size_t>(count); ++k) {
            zan_CString name = NameOfField(fields[k]);
            if (MakeValidName(name))
                RenameAttribute(static_cast<int32_t>(first + k), name);
        }
        return iLine >= mNamesLastLine;
    }
    int32_t i = 0;
    // The map is ordered by first position, so the i-th column belongs to attribute i.
    for (const auto& [first, last] : mColumns) {
        if (i >= GetAttributeCount())
            break;
        zan_CString name;
        for (const std::string& text : mNameLines) {
            if (static_cast<std::size_t>(first) >= text.size())
                break;
            const std::size_t end = std::min(static_cast<std::size_t>(last), text.size() - 1);
            // A name spread over several lines is put together from top to bottom, each line
            // giving the part that lies within the column.
            name.Append(
                zan_CString(std::string_view(text).substr(static_cast<std::size_t>(first), end - first + 1)));
            (void)zo_SanitizeAttributeName(name);
        }
        if (MakeValidName(name))
            RenameAttribute(i, name);
        // Advances even when no valid name came out, so that the later names stay with their own
        // columns.
        ++i;
    }
    return iLine >= mNamesLastLine;
}

void zo_CPlainSpaceTextImporter::ReadNextLine() {
    zo_CSpaceDelimTextImporter::ReadNextLine();
    // Has to follow the base call, which brings in the new line. CheckCuts looked at heavy lines
    // only, so this test matters for the others, such as a names line that does not fit the
    // columns.
    mSplitOnBlanks = mColumnsFound && (mSplitAllOnBlanks || PrivCutsInsideValues(mLine));
}

void zo_CPlainSpaceTextImporter::TextToValue(const zan_CString& iText, zo_CAttributeValue& oValue) {
    // Only the exact text NA counts as missing here, and only on lines split on blanks; all other
    // text is left to the base class.
    if (mSplitOnBlanks && iText.View() == "NA") {
        oValue.Clear();
        return;
    }
    zo_CSpaceDelimTextImporter::TextToValue(iText, oValue);
}

// True when reading the line by columns would lose or split a value. With columns 0-4 and 6-9, "ab
// cde" has its c in the gap at position 5, so the answer is true. p is the first position not yet
// covered by a column.
bool zo_CPlainSpaceTextImporter::PrivCutsInsideValues(const std::string& iLine) {
    const std::size_t size = iLine.size();
    std::size_t p = 0;
    for (const auto& [first, last] : mColumns) {
        const auto from = static_cast<std::size_t>(first);
        const auto to = static_cast<std::size_t>(last);
        // Columns come in ascending order, so the later ones start beyond the line too. What
        // remains of the line is tested after the loop.
        if (from >= size)
            break;
        for (; p < from; ++p)
            if (IsValueByte(iLine[p]))
                return true;
        // Columns may touch without a gap, so a value that runs on across an edge has to be looked
        // for separately.
        if (from > 0 && IsValueByte(iLine[from - 1]) && IsValueByte(iLine[from]))
            return true;
        if (to + 1 < size && IsValueByte(iLine[to]) && IsValueByte(iLine[to + 1]))
            return true;
        p = to + 1;
    }
    // Text to the right of the last column would be lost as well. Without any columns, this makes
    // every line with a value byte count as cut.
    for (; p < size; ++p)
        if (IsValueByte(iLine[p]))
            return true;
    return false;
}

// Answers a space when another field follows and a line feed for the last one. In "1  2 " the
// first call gives the 1 and moves the cursor to the 2; the second gives the 2 and the line feed,
// so the trailing blank makes no empty field.
char zo_CPlainSpaceTextImporter::PrivNextBlankField(std::size_t& oStart, std::size_t& oLength) {
    const std::string_view line(mLine);
    const std::size_t start = NextValueByte(line, mCursor);
    oStart = 0;
    oLength = 0;
    if (start >= line.size()) {
        mCursor = line.size();
        return '\n';
    }
    const std::size_t end = FieldEnd(line, start);
    oStart = start;
    oLength = end - start;
    // The field is the line's last when only blanks follow it.
    mCursor = NextValueByte(line, end);
    if (mCursor < line.size())
        return ' ';
    mCursor = line.size();
    return '\n';
}

char zo_CPlainSpaceTextImporter::NextFieldSpan(std::size_t& oStart, std::size_t& oLength) {
    if (!mColumnsFound)
        return zo_CSpaceDelimTextImporter::NextFieldSpan(oStart, oLength);
    if (mSplitOnBlanks)
        return PrivNextBlankField(oStart, oLength);
    const std::size_t size = mLine.size();
    // Characters between columns are passed over; ReadNextLine has chosen this path only for lines
    // with no value there.
    while (mCursor < size && !HasColumnAt(static_cast<int32_t>(mCursor)))
        (void)NextChar();
    oStart = 0;
    oLength = 0;
    if (mCursor >= size)
        return '\n';
    const Column c = FindColumn(static_cast<int32_t>(mCursor));
    const std::size_t start = mCursor;
    // The column's end is inclusive and the line may stop before it. For column 6-9 and the line
    // "12345 678" with its line feed, n is 4, and the line feed read last reduces it to 3.
    std::size_t n = std::min(static_cast<std::size_t>(c->second) - start + 1, size - start);
    char last = '\0';
    for (std::size_t k = 0; k < n; ++k)
        last = NextChar();
    if (IsLineEnd(last))
        --n;
    oStart = start;
    oLength = n;
    // The character after the field is looked at but not consumed: when columns touch, it is the
    // first one of the next field.
    return mCursor < size ? mLine[mCursor] : '\n';
}

// With columns, a field is complete once it has passed the column's last position: for 6-9,
// starting at 6, length 4 is complete and 3 is not. Before the columns are known, two spaces in a
// row after at least one character end it, so "New York" followed by two spaces remains one field.
bool zo_CPlainSpaceTextImporter::IsFieldComplete(const char* iLine, std::size_t iOffset,
                                                 std::size_t iLength) {
    if (mColumnsFound) {
        const Column c = FindColumn(static_cast<int32_t>(iOffset));
        return c != mColumns.end() && static_cast<int64_t>(iOffset + iLength) > c->second;
    }
    if (iLength < 2 || iLine[iOffset + iLength - 1] != ' ')
        return false;
    return iLength >= 3 && iLine[iOffset + iLength - 2] == ' ';
}
