// A block of cases that all have the same attributes: rows by columns.
#include "zo_CHomoCaseArray.h"

#include "app/data/attributes/zo_CAttribute.h"
#include "app/data/attributes/zo_CAttributeValue.h"
#include "app/data/attributes/zo_CCompositeAttribute.h"
#include "app/data/attributes/zo_CHomoCaseAttribute.h"
#include "app/data/attributes/zo_UAttributeCases.h"
#include "zo_CCopyRowsScope.h"
#include "app/data/zo_MFormula.h"
#include "zo_CGenericCaseData.h"
#include "zo_CStringCaseData.h"
#include "zo_LNumericCaseData.h"
#include "zo_UCaseDataVector.h"

#include "framework/core/zan_CNotifierBracketGuard.h"
#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CWriteStream.h"
#include "framework/core/zan_XFormatError.h"

#include <algorithm>
#include <cstring>
#include <exception>
#include <functional>
#include <thread>
#include <type_traits>

namespace {

/// Appends the rows to each column, the columns shared among a few threads so that the first touches of
/// their fresh room proceed at once. The first error met is raised once every thread is done.
void AppendRowsAtOnce(const std::vector<zo_CHomoCaseAttribute*>& iColumns, int32_t iCount) {
    constexpr std::size_t kMaxThreads = 8;
    const std::size_t parts = std::clamp<std::size_t>(
        std::min<std::size_t>(iColumns.size(), std::thread::hardware_concurrency()), 1, kMaxThreads);
    std::vector<std::exception_ptr> errors(parts);
    const auto appendPart = [&](std::size_t iPart) {
        try {
            for (std::size_t k = iPart; k < iColumns.size(); k += parts)
                iColumns[k]->AppendCases(iCount);
        } catch (...) {
            errors[iPart] = std::current_exception();
        }
    };
    std::vector<std::thread> threads;
    std::size_t started = 1;
    try {
        threads.reserve(parts - 1);
        for (; started < parts; ++started)
            threads.emplace_back(appendPart, started);
    } catch (const std::exception&) {
    }
    appendPart(0);
    for (std::size_t part = started; part < parts; ++part)
        appendPart(part);
    for (std::thread& thread : threads)
        thread.join();
    for (const std::exception_ptr& error : errors)
        if (error)
            std::rethrow_exception(error);
}

void ForEachColumn(zo_CAttributeList& iList, const std::function<void(zo_CCaseAttribute&)>& iFunction) {
    for (int32_t i = 0; i < iList.GetCount(); ++i) {
        zo_CAttribute* attribute = iList.GetAt(i);
        if (zo_CAttributeList* sub = attribute->GetSubAttributes())
            ForEachColumn(*sub, iFunction);
        else if (zo_CCaseAttribute* column = attribute->AsCaseAttribute())
            iFunction(*column);
    }
}

// A formula column of the holder that the other list lacks at this place: a computed column the collection
// gives every holder, which takes no values from a copied row.
bool IsComputedColumnMissingFrom(const zo_CAttribute& iAttribute, const zo_CAttribute* iOther) {
    return (!iOther || !iAttribute.NameEquals(*iOther)) && iAttribute.AsCaseAttribute() &&
           iAttribute.HasFormula();
}

bool ListsMatch(const zo_CAttributeList& iA, const zo_CAttributeList& iB, int32_t& ioCount) {
    int32_t j = 0;
    for (int32_t i = 0; i < iA.GetCount(); ++i) {
        const zo_CAttribute* a = iA.GetAt(i);
        const zo_CAttribute* b = j < iB.GetCount() ? iB.GetAt(j) : nullptr;
        if (IsComputedColumnMissingFrom(*a, b))
            continue;
        ++j;
        if (!b || !a->NameEquals(*b))
            return false;
        if (const zo_CAttributeList* subA = a->GetSubAttributes()) {
            const zo_CAttributeList* subB = b->GetSubAttributes();
            if (!subB || !ListsMatch(*subA, *subB, ioCount))
                return false;
        } else if (b->AsCaseAttribute()) {
            ++ioCount;
        } else {
            return false;
        }
    }
    return j == iB.GetCount();
}

// Pairs the columns as ListsMatch does, position by position, passing over the target's computed columns,
// and calls iFunction with each pair of plain columns.
template <class Function>
void ForEachColumnPair(zo_CAttributeList& iTarget, const zo_CAttributeList& iSource,
                       const Function& iFunction) {
    for (int32_t i = 0, j = 0; i < iTarget.GetCount() && j < iSource.GetCount(); ++i) {
        zo_CAttribute* target = iTarget.GetAt(i);
        zo_CAttribute* source = iSource.GetAt(j);
        if (IsComputedColumnMissingFrom(*target, source))
            continue;
        ++j;
        if (target->GetSubAttributes()) {
            if (source->GetSubAttributes())
                ForEachColumnPair(*target->GetSubAttributes(), *source->GetSubAttributes(), iFunction);
            continue;
        }
        iFunction(*target, *source);
    }
}

// Inserts the source's rows at the runs in one pass where the storages allow; the columns done so go into
// oDone.
void InsertRowsAtOnce(zo_CAttributeList& iTarget, const zo_CAttributeList& iSource, const zan_CRunSet& iRuns,
                      std::vector<const zo_CCaseAttribute*>& oDone) {
    ForEachColumnPair(iTarget, iSource, [&](zo_CAttribute& target, const zo_CAttribute& source) {
        if (target.HasFormula())
            return;
        auto* toColumn = dynamic_cast<zo_CHomoCaseAttribute*>(target.AsCaseAttribute());
        const auto* fromColumn = dynamic_cast<const zo_CHomoCaseAttribute*>(source.AsCaseAttribute());
        if (toColumn && fromColumn && toColumn->InsertEntrySetFrom(*fromColumn, iRuns))
            oDone.push_back(target.AsCaseAttribute());
    });
}

// Copies the spans' rows column by column, passing over the target columns in iSkip.
void CopyRows(zo_CAttributeList& iTarget, const zo_CAttributeList& iSource,
              const std::vector<zo_CHomoCaseArray::SRowSpan>& iSpans,
              const std::vector<const zo_CCaseAttribute*>& iSkip = {}) {
    ForEachColumnPair(iTarget, iSource, [&](zo_CAttribute& target, const zo_CAttribute& source) {
        zo_CCaseAttribute* to = target.AsCaseAttribute();
        if (to && std::find(iSkip.begin(), iSkip.end(), to) != iSkip.end())
            return;
        const zo_CCaseAttribute* from = source.AsCaseAttribute();
        if (!to || !from || target.HasFormula())
            return;
        zo_CHomoCaseArray::CopyColumnRows(*to, *from, iSpans.data(), iSpans.size());
    });
}

// Cases appended to each column of the appends. Double, string and generic columns take them in line where
// they can: one holding the looks' value for every case only counts them, one of dense doubles or packed
// integers pushes them.
template <class Appends>
[[gnu::always_inline]] inline void AppendEach(const Appends& iAppends, int32_t iCount) {
    for (const auto& step : iAppends) {
        zo_CHomoCaseData& data = step.mColumn->GetCaseDataForAppend();
        if (const zo_CAttributeValue* value = step.mValue) {
            if (data.IsDoubleKind()) {
                if (static_cast<zo_LNumericCaseData<double>&>(data).AppendHeldInLine(iCount, *value))
                    continue;
            } else if (zo_CGenericCaseData* generic = step.mColumn->GetGenericData();
                       generic && generic->AppendHeldInLine(iCount, *value)) {
                continue;
            }
            step.mColumn->AppendFilledCases(iCount, *value);
        } else if (const zan_CString* text = step.mText) {
            if (!data.IsStringKind() ||
                !static_cast<zo_CStringCaseData&>(data).AppendHeldInLine(iCount, *text))
                step.mColumn->AppendFilledText(iCount, *text);
        } else if (zo_CGenericCaseData* generic = step.mColumn->GetGenericData();
                   !generic || !generic->AppendEmptyInLine(iCount)) {
            step.mColumn->AppendCases(iCount);
        }
    }
}

// AppendEach out of line, so that the pushes stay in line there; one case, the usual append, has its own
// copy, which tests no count.
template <class Appends> [[gnu::noinline]] void AppendAtEnd(const Appends& iAppends, int32_t iCount) {
    AppendEach(iAppends, iCount);
}
template <class Appends> [[gnu::noinline]] void AppendOneAtEnd(const Appends& iAppends) {
    AppendEach(iAppends, 1);
}

} // namespace

zo_CHomoCaseArray::zo_CHomoCaseArray(const zo_CHomoCaseArray& iOther, const zan_CRunSet& iKeep)
    : zo_CHomoCaseArray(iOther, zo_CCopyRowsScope(iKeep, iOther.mCaseCount)) {
    // The columns copy the kept rows alone; any other column keeps them now, in one pass.
    const int32_t kept = zo_CountMembersBelow(iKeep, mCaseCount);
    if (kept == mCaseCount)
        return;
    ForEachColumn(*GetAttributeList(), [&](zo_CCaseAttribute& column) {
        if (column.GetCaseCount() != kept)
            column.KeepCaseRuns(iKeep);
    });
    mCaseCount = kept;
}

zo_CHomoCaseArray::zo_CHomoCaseArray(const zo_CHomoCaseArray& iOther, const zo_CCopyRowsScope& /*iScope*/)
    : zo_CHomoCaseArray(iOther) {}

std::unique_ptr<zo_CAttribute> zo_CHomoCaseArray::NewCaseAttribute() {
    return std::make_unique<zo_CHomoCaseAttribute>(this, 0);
}

std::unique_ptr<zo_CCompositeAttribute> zo_CHomoCaseArray::NewCompositeAttribute() {
    return std::make_unique<zo_CStdCompositeAttribute>(this, 2);
}

void zo_CHomoCaseArray::GetHolderLocation(int32_t iCase, zo_SCaseLocation& oLocation) const {
    oLocation = {const_cast<zo_CHomoCaseArray*>(this), iCase};
}

void zo_CHomoCaseArray::PrivGatherInsertColumns() {
    // The columns of the lists as zo_InsertCasesIntoAttributes walks them, gathered again only after
    // some attribute list or flag changed.
    const uint64_t stamp = zo_CAttribute::GetStructureStamp();
    mInsertColumns = SInsertColumns();
    zo_CollectCaseColumns(*GetAttributeList(), mInsertColumns.mColumns);
    for (zo_CCaseAttribute* column : mInsertColumns.mColumns)
        mInsertColumns.mStored.push_back(dynamic_cast<zo_CHomoCaseAttribute*>(column));
    mInsertColumns.mStamp = stamp;
}

const std::vector<zo_CHomoCaseArray::SInsertColumns::SAppend>*
zo_CHomoCaseArray::PrivMakeAppendsFor(const std::vector<zo_SColumnFill>& iFills, uint64_t iFillsSerial) {
    SInsertColumns& columns = mInsertColumns;
    // A fill is three pointers: the same bytes are the same fills.
    static_assert(std::has_unique_object_representations_v<zo_SColumnFill>);
    if (!columns.mAppendsMade || iFills.size() != columns.mAppendFills.size() ||
        (!iFills.empty() && std::memcmp(iFills.data(), columns.mAppendFills.data(),
                                        iFills.size() * sizeof(zo_SColumnFill)) != 0)) {
        columns.mAppends.clear();
        columns.mAppendFills = iFills;
        columns.mAppendsMade = true;
        columns.mAppendsSerial = iFillsSerial;
        auto fill = iFills.begin();
        for (size_t k = 0; k < columns.mColumns.size(); ++k) {
            SInsertColumns::SAppend append{columns.mStored[k], nullptr, nullptr};
            if (!append.mColumn)
                break;
            if (fill != iFills.end() && fill->mColumn == columns.mColumns[k]) {
                append.mValue = fill->mValue;
                append.mText = fill->mValue ? nullptr : fill->mText;
                ++fill;
            }
            columns.mAppends.push_back(append);
        }
        columns.mAppendsUsable = fill == iFills.end() && columns.mAppends.size() == columns.mColumns.size();
    }
    return columns.mAppendsUsable ? &columns.mAppends : nullptr;
}

const std::vector<zo_CCaseAttribute*>& zo_CHomoCaseArray::GetInsertColumns() {
    return PrivInsertColumns().mColumns;
}

void zo_CHomoCaseArray::InsertCases(int32_t iAt, int32_t iCount) {
    if (iCount <= 0)
        return;
    constexpr int32_t kRowsAtOnce = 1 << 16;
    const SInsertColumns& columns = PrivInsertColumns();
    const bool append = iAt >= mCaseCount;
    // Many rows appended to columns of stored values: those columns take them at once (AppendRowsAtOnce);
    // a column a formula computes takes them here.
    std::vector<zo_CHomoCaseAttribute*> atOnce;
    if (append && iCount >= kRowsAtOnce)
        for (zo_CHomoCaseAttribute* stored : columns.mStored)
            if (stored && !stored->HasFormula())
                atOnce.push_back(stored);
    if (atOnce.size() < 2)
        atOnce.clear();
    for (size_t k = 0; k < columns.mColumns.size(); ++k) {
        zo_CHomoCaseAttribute* stored = columns.mStored[k];
        if (!stored)
            columns.mColumns[k]->InsertCases(iAt, iCount);
        else if (!append)
            stored->InsertCases(iAt, iCount);
        else if (atOnce.empty() || stored->HasFormula())
            stored->AppendCases(iCount);
    }
    if (!atOnce.empty())
        AppendRowsAtOnce(atOnce, iCount);
    mCaseCount += iCount;
}

void zo_CHomoCaseArray::InsertFilledCases(int32_t iAt, int32_t iCount,
                                          const std::vector<zo_SColumnFill>& iFills, uint64_t iFillsSerial) {
    if (iCount <= 0)
        return;
    const SInsertColumns& columns = PrivInsertColumns();
    // Every column holds the array's cases, so cases after the last are appended to each.
    const bool append = iAt >= mCaseCount;
    if (const std::vector<SInsertColumns::SAppend>* appends =
            append ? PrivAppendsFor(iFills, iFillsSerial) : nullptr) {
        if (iCount == 1)
            AppendOneAtEnd(*appends);
        else
            AppendAtEnd(*appends, iCount);
        mCaseCount += iCount;
        return;
    }
    const zo_SColumnFill* fill = iFills.data();
    const zo_SColumnFill* const fillsEnd = fill + iFills.size();
    for (size_t k = 0; k < columns.mColumns.size(); ++k) {
        zo_CCaseAttribute* column = columns.mColumns[k];
        zo_CHomoCaseAttribute* stored = columns.mStored[k];
        if (fill == fillsEnd || fill->mColumn != column) {
            if (stored && append)
                stored->AppendCases(iCount);
            else if (stored)
                stored->InsertCases(iAt, iCount);
            else
                column->InsertCases(iAt, iCount);
            continue;
        }
        if (stored && append) {
            if (fill->mValue)
                stored->AppendFilledCases(iCount, *fill->mValue);
            else
                stored->AppendFilledText(iCount, *fill->mText);
        } else if (stored && fill->mValue) {
            stored->InsertFilledCases(iAt, iCount, *fill->mValue);
        } else if (stored) {
            stored->InsertFilledText(iAt, iCount, *fill->mText);
        } else if (fill->mValue) {
            column->InsertFilledCases(iAt, iCount, *fill->mValue);
        } else {
            column->InsertFilledText(iAt, iCount, *fill->mText);
        }
        ++fill;
    }
    mCaseCount += iCount;
    // Fills out of the columns' order are stored once every column has the cases.
    const int32_t at = std::clamp(iAt, 0, mCaseCount - iCount);
    for (; fill != fillsEnd; ++fill) {
        if (fill->mColumn->HasFormula())
            continue;
        if (fill->mValue)
            fill->mColumn->FillValue(at, iCount, *fill->mValue);
        else
            fill->mColumn->FillText(at, iCount, *fill->mText);
    }
}

void zo_CHomoCaseArray::AppendFilledCase(const std::vector<zo_SColumnFill>& iFills, uint64_t iFillsSerial) {
    // Columns gathered under the current structure, with appends made for these fills: each column takes
    // the case in one step.
    if (mInsertColumns.mStamp == zo_CAttribute::GetStructureStamp()) {
        if (const std::vector<SInsertColumns::SAppend>* appends = PrivAppendsFor(iFills, iFillsSerial)) {
            AppendOneAtEnd(*appends);
            ++mCaseCount;
            return;
        }
    }
    InsertFilledCases(mCaseCount, 1, iFills, iFillsSerial);
}

void zo_CHomoCaseArray::InsertCasesFrom(zo_CCaseDataNode& iOther, int32_t iOtherFirst, int32_t iAt,
                                        int32_t iCount) {
    const int32_t at = std::min(std::max(iAt, 0), mCaseCount);
    InsertCases(at, iCount);
    CopyAllCaseValues(iOther, iOtherFirst, at, iCount);
}

std::unique_ptr<zo_CCaseDataNode> zo_CHomoCaseArray::AbsorbCases(std::unique_ptr<zo_CCaseDataNode> iOther) {
    auto* other = dynamic_cast<zo_CHomoCaseArray*>(iOther.get());
    int32_t columns = 0;
    if (!other || !StructureMatches(*other, columns))
        return iOther;
    // The other's computed columns whose place here holds values bring the values they hold, as a column a
    // collection attribute without a formula takes over does: under this collection's namespace their
    // formulas would compute rows of cases they are not at.
    ForEachColumnPair(*GetAttributeList(), *other->GetAttributeList(),
                      [](zo_CAttribute& iTarget, zo_CAttribute& iSource) {
                          if (!iTarget.HasFormula() && iSource.HasFormula())
                              iSource.SetFormula(nullptr);
                      });
    const int32_t n = GetCaseCount();
    const int32_t m = other->GetCaseCount();
    InsertCases(n, m);
    CopyAllCaseValues(*other, 0, n, m);
    return nullptr;
}

void zo_CHomoCaseArray::CopyAllCaseValues(zo_CCaseDataNode& iOther, int32_t iOtherFirst, int32_t iFirst,
                                          int32_t iCount) {
    if (const zo_CAttributeList* source = iOther.GetAttributeList())
        CopyRows(*GetAttributeList(), *source, {{iOtherFirst, iFirst, iCount}});
}

void zo_CHomoCaseArray::CopyColumnRows(zo_CCaseAttribute& ioTarget, const zo_CCaseAttribute& iSource,
                                       const SRowSpan* iSpans, size_t iCount) {
    auto* toColumn = dynamic_cast<zo_CHomoCaseAttribute*>(&ioTarget);
    const auto* fromColumn = dynamic_cast<const zo_CHomoCaseAttribute*>(&iSource);
    if (toColumn && fromColumn && toColumn->CopyEntrySpansFrom(*fromColumn, iSpans, iCount))
        return;
    zo_CAttributeValue value;
    for (size_t s = 0; s < iCount; ++s) {
        const SRowSpan& span = iSpans[s];
        const_cast<zo_CCaseAttribute&>(iSource).PrepareCases(span.mOtherFirst, span.mOtherFirst, span.mCount);
        if (toColumn && fromColumn &&
            toColumn->CopyEntriesFrom(*fromColumn, span.mOtherFirst, span.mFirst, span.mCount))
            continue;
        for (int32_t k = 0; k < span.mCount; ++k) {
            iSource.GetValue(span.mOtherFirst + k, value);
            ioTarget.SetValue(span.mFirst + k, value);
        }
    }
}

void zo_CHomoCaseArray::CopyCaseValueSpans(zo_CCaseDataNode& iOther, const std::vector<SRowSpan>& iSpans) {
    if (const zo_CAttributeList* source = iOther.GetAttributeList())
        CopyRows(*GetAttributeList(), *source, iSpans);
}

void zo_CHomoCaseArray::InsertRowsAtRuns(zo_CCaseDataNode& iOther, const zan_CRunSet& iRuns) {
    const int32_t added = iRuns.Count();
    if (added == 0)
        return;
    const zo_CAttributeList* source = iOther.GetAttributeList();
    std::vector<const zo_CCaseAttribute*> done;
    if (source)
        InsertRowsAtOnce(*GetAttributeList(), *source, iRuns, done);
    ForEachColumn(*GetAttributeList(), [&](zo_CCaseAttribute& column) {
        if (std::find(done.begin(), done.end(), &column) == done.end())
            column.InsertCaseRuns(iRuns);
    });
    mCaseCount += added;
    if (!source)
        return;
    // The spans only serve the plain columns not filled yet.
    bool rest = false;
    ForEachColumnPair(*GetAttributeList(), *source, [&](zo_CAttribute& target, const zo_CAttribute& from) {
        const zo_CCaseAttribute* to = target.AsCaseAttribute();
        rest = rest || (to && from.AsCaseAttribute() && !target.HasFormula() &&
                        std::find(done.begin(), done.end(), to) == done.end());
    });
    if (!rest)
        return;
    std::vector<SRowSpan> spans;
    spans.reserve(static_cast<size_t>(iRuns.GetRunCount()));
    int32_t from = 0;
    zo_ForEachRun(iRuns, [&](int32_t iFirst, int32_t iCount) {
        spans.push_back({from, iFirst, iCount});
        from += iCount;
    });
    CopyRows(*GetAttributeList(), *source, spans, done);
}

void zo_CHomoCaseArray::RemoveCases(int32_t iFirst, int32_t iCount) {
    if (iCount <= 0)
        return;
    ForEachColumn(*GetAttributeList(),
                  [&](zo_CCaseAttribute& column) { column.RemoveCases(iFirst, iCount); });
    mCaseCount -= iCount;
}

void zo_CHomoCaseArray::RemoveCaseRuns(const zan_CRunSet& iRuns) {
    zan_CNotifierBracketGuard bracket(this);
    const int32_t removed = zo_CountMembersBelow(iRuns, mCaseCount);
    if (removed == 0)
        return;
    ForEachColumn(*GetAttributeList(), [&](zo_CCaseAttribute& column) { column.RemoveCaseRuns(iRuns); });
    mCaseCount -= removed;
}

void zo_CHomoCaseArray::InsertCaseRuns(const zan_CRunSet& iRuns) {
    const int32_t added = iRuns.Count();
    if (added == 0)
        return;
    ForEachColumn(*GetAttributeList(), [&](zo_CCaseAttribute& column) { column.InsertCaseRuns(iRuns); });
    mCaseCount += added;
}

void zo_CHomoCaseArray::AddAttribute(zo_CAttributeReference& oReference, const zan_CString& iName,
                                     int32_t iFlags) {
    auto column = std::make_unique<zo_CHomoCaseAttribute>(this, iFlags);
    column->SetName(iName);
    column->InsertCases(0, GetCaseCount());
    zo_CAttribute* added = GetAttributeList()->Add(std::move(column));
    oReference = zo_CAttributeReference(GetAttributeList(), added);
}

void zo_CHomoCaseArray::InsertAttribute(const zo_CAttributeReference& iBefore,
                                        zo_CAttributeReference& oReference, const zan_CString& iName,
                                        int32_t iFlags) {
    auto column = std::make_unique<zo_CHomoCaseAttribute>(this, iFlags);
    column->SetName(iName);
    column->InsertCases(0, GetCaseCount());
    zo_CAttribute* added = GetAttributeList()->InsertBefore(iBefore, std::move(column));
    zo_CAttributeReference found;
    GetAttributeList()->FindRecursive(added, found);
    oReference = found;
}

bool zo_CHomoCaseArray::StructureMatches(const zo_CCaseDataNode& iOther, int32_t& oColumnCount) const {
    oColumnCount = 0;
    const zo_CAttributeList* other = iOther.GetAttributeList();
    return other && ListsMatch(*GetAttributeList(), *other, oColumnCount);
}

void zo_CHomoCaseArray::WriteLevel(zan_CWriteStream& iStream) const {
    iStream.WriteInt32(mCaseCount);
}

void zo_CHomoCaseArray::ReadLevel(zan_CReadStream& iStream) {
    mCaseCount = 0;
    bool stored = false;
    int32_t count = 0;
    if (iStream.GetSink().GetReadableCount() >= 4) {
        count = iStream.ReadInt32();
        stored = true;
    }
    // The columns, read before this level, decide: a stored count must agree with them, and a column of
    // an unknown kind (read as empty) is given that many empty values.
    int32_t columns = -1;
    bool disagree = false;
    ForEachColumn(*GetAttributeList(), [&](zo_CCaseAttribute& column) {
        const int32_t n = column.GetCaseCount();
        if (n == 0)
            return;
        if (columns < 0)
            columns = n;
        else if (n != columns)
            disagree = true;
    });
    if (disagree || (stored && columns >= 0 && count != columns) || count < 0)
        throw zan_XFormatError("zo_CHomoCaseArray: columns disagree with the case count");
    mCaseCount = columns >= 0 ? columns : (stored ? count : 0);
    // A count no column backs fills the empty columns; beyond the bound it is not believed.
    bool empty = false;
    ForEachColumn(*GetAttributeList(),
                  [&](zo_CCaseAttribute& column) { empty = empty || column.GetCaseCount() == 0; });
    if (columns < 0 && empty && mCaseCount > kMaxUnbackedCases)
        throw zan_XFormatError("zo_CHomoCaseArray: a case count no column holds");
    ForEachColumn(*GetAttributeList(), [&](zo_CCaseAttribute& column) {
        if (column.GetCaseCount() == 0 && mCaseCount > 0)
            column.InsertCases(0, mCaseCount);
    });
}
