// zo_CCaseTextWriter: writes cases as tab-separated text for the clipboard and for export.
#include "zo_CCaseTextWriter.h"

#include "app/data/attributes/zo_CAttribute.h"
#include "app/data/attributes/zo_CAttributeList.h"
#include "app/data/attributes/zo_CAttributeValue.h"
#include "app/data/cases/zo_CCaseDataNode.h"
#include "app/data/zo_ErrorValues.h"
#include "app/data/zo_ValueText.h"
#include "app/data/cases/zo_CCaseIterator.h"
#include "app/text_source/zo_URunInParts.h"
#include "framework/core/zan_CGeneralFormat.h"
#include "framework/core/zan_CNumericFormat.h"
#include "framework/core/zan_CRunSet.h"
#include "framework/core/zan_CRunSetRunIterator.h"
#include "framework/core/zan_CSimplePropertyList.h"
#include "framework/core/zan_CWriteStream.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <exception>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <typeinfo>

namespace {

/// The bit of the display sub-attributes' flag word.
constexpr int32_t kDisplayMemberFlag = 2;

bool NeedsQuotes(std::string_view iText) {
    for (char c : iText)
        if (c == '\t' || c == '\r' || c == '\n' || c == '"')
            return true;
    return false;
}

void AppendText(std::string& ioLine, std::string_view iText, bool iQuoting) {
    if (!iQuoting || !NeedsQuotes(iText)) {
        ioLine.append(iText);
        return;
    }
    ioLine.push_back('"');
    for (char c : iText) {
        if (c == '"')
            ioLine.push_back('"');
        ioLine.push_back(c);
    }
    ioLine.push_back('"');
}

/// Room for the shortest text of any double.
constexpr std::size_t kShortestRoom = 32;

/// The shortest text that reads back as x, at out, which has room for kShortestRoom bytes; its end. A whole
/// number below 2^53 keeps all its digits, as the table shows it, where the shortest text may be 1e+05.
char* WriteShortest(char* out, double x) {
    // -0 keeps its sign through the shortest text.
    if (std::abs(x) < 0x1p53 && x == std::trunc(x) && !(x == 0 && std::signbit(x)))
        return std::to_chars(out, out + kShortestRoom, static_cast<std::int64_t>(x)).ptr;
    return std::to_chars(out, out + kShortestRoom, x).ptr;
}

/// The shortest text that reads back as x, appended.
void AppendShortest(std::string& ioLine, double x) {
    char number[kShortestRoom];
    ioLine.append(number, WriteShortest(number, x));
}

/// The furthest a column's iterator steps forward to reach the next case written.
constexpr int32_t kMaxStep = 64;

/// Text is handed to the stream in pieces of about this size.
constexpr std::size_t kFlushSize = 1 << 20;

void Flush(zan_CWriteStream& ioStream, std::string& ioText) {
    if (!ioText.empty())
        ioStream.WriteBytes(ioText.data(), static_cast<int32_t>(ioText.size()));
    ioText.clear();
}

/// The text of a block of cases is about this size when the block's cases are not set.
constexpr std::size_t kBlockBytes = std::size_t{1} << 20;

/// The most threads that format blocks at once.
constexpr std::size_t kMaxBlockThreads = 8;

/// The texts of error values, by code, as written (quoted where they need it when quoting).
using TErrorTexts = std::array<std::string, 10>;

TErrorTexts ErrorTexts(bool iQuoting) {
    TErrorTexts errors;
    for (std::size_t code = 0; code < errors.size(); ++code) {
        zan_CString shown;
        zo_ErrorText(zo_MakeErrorValue(static_cast<std::uint8_t>(code)), shown);
        AppendText(errors[code], shown.View(), iQuoting);
    }
    return errors;
}

/// A column's doubles when it keeps every case as a plain double in case order, and its general format's
/// settings: what formatting its values in the general format takes, on any thread.
struct SPackedColumn {
    const double* mDoubles = nullptr;
    std::uint64_t mEmptyBits = 0;
    bool mShortest = false; // finite numbers as their shortest texts
    std::uint32_t mBase = 0;
    std::int32_t mDigits = 0;
    bool mParentheses = false;
};

/// The longest number text PackedText writes.
constexpr std::size_t kPackedRoom = std::max(kShortestRoom, zan_CGeneralFormat::kMaxTextSize);

/// The text of one double of the column in the general format: nothing for the column's empty value, an
/// error value's text in iErrors, or a number's text written at ioRoom, which has room for kPackedRoom
/// bytes. Inlined, so that the block loop pays no call for each value.
[[gnu::always_inline]] inline std::string_view PackedText(const SPackedColumn& iColumn, double x,
                                                          const TErrorTexts& iErrors, char* ioRoom) {
    if (std::bit_cast<std::uint64_t>(x) == iColumn.mEmptyBits)
        return {ioRoom, 0};
    if (iColumn.mShortest && std::isfinite(x))
        return {ioRoom, static_cast<std::size_t>(WriteShortest(ioRoom, x) - ioRoom)};
    if (!std::isnan(x)) {
        char number[zan_CGeneralFormat::kMaxTextSize];
        const std::size_t size = zan_CGeneralFormat::FormatValueChars(iColumn.mBase, iColumn.mDigits,
                                                                      iColumn.mParentheses, x, number);
        std::memcpy(ioRoom, number, size);
        return {ioRoom, size};
    }
    const std::int32_t code = zo_ErrorCodeOf(x);
    return iErrors[static_cast<std::size_t>(code > 9 ? 0 : code)];
}

/// One block in flight: the cells read from the source and the block's text.
struct SBlockSlot {
    std::string mCells;                 // the read columns' cells, case by case
    std::vector<std::size_t> mCellEnds; // where each of them ends in mCells
    std::unique_ptr<char[]> mText;      // not zeroed: only the written part is read
    std::size_t mRoom = 0;
};

/// Makes room for at least iRoom bytes, keeping the first iUsed.
void Reserve(SBlockSlot& ioSlot, std::size_t iUsed, std::size_t iRoom) {
    if (iRoom <= ioSlot.mRoom)
        return;
    const std::size_t room = std::max(iRoom, ioSlot.mRoom * 2);
    std::unique_ptr<char[]> text(new char[room]);
    if (iUsed > 0)
        std::memcpy(text.get(), ioSlot.mText.get(), iUsed);
    ioSlot.mText = std::move(text);
    ioSlot.mRoom = room;
}

/// Where the blocks stand; guarded by mMutex. Block b is read into slot b % slots once the block that
/// held it before is written, formatted by whichever thread claims it, and written when every block
/// before it is.
struct SBlockSchedule {
    std::mutex mMutex;
    std::condition_variable mChanged;
    std::size_t mRead = 0;
    std::size_t mClaimed = 0;
    std::size_t mWritten = 0;
    bool mStopped = false;
    std::exception_ptr mError;
};

} // namespace

void zo_CCaseTextWriter::CollectColumns(zo_CCaseDataNode& ioSource) {
    mColumns.clear();
    std::unique_ptr<zo_CAttributeIterator> iterator = ioSource.NewAttributeIterator();
    zo_CAttributeReference reference;
    for (bool more = iterator->First(reference); more; more = iterator->Next(reference)) {
        const zo_CAttribute* attribute = reference.GetAttribute();
        if (attribute != nullptr && attribute->AsCaseAttribute() != nullptr &&
            (attribute->GetFlags() & kDisplayMemberFlag) == 0)
            mColumns.push_back(reference);
    }
}

void zo_CCaseTextWriter::WriteHeader(zan_CWriteStream& ioStream) const {
    for (std::size_t i = 0; i < mColumns.size(); ++i) {
        if (i > 0)
            ioStream.WriteChar('\t');
        mColumns[i].Name().WriteChars(ioStream);
    }
    ioStream.WriteBytes(zo_kLineEnd, 2);
}

/// How one column is read and written for a whole write: its format and, in mNumbers, its settings when
/// it is the general format and its doubles when the column keeps them packed.
struct zo_CCaseTextWriter::SColumnPlan {
    const zan_CSimplePropertyList* mFormat = nullptr;
    bool mGeneral = false;
    SPackedColumn mNumbers;
    std::unique_ptr<zo_CCaseIterator> mIterator; // in case order; keeps the packed view alive
    int32_t mAt = 0;                             // the case the iterator stands on
};

/// What a whole write looks up once.
struct zo_CCaseTextWriter::SWritePlan {
    std::vector<SColumnPlan> mColumns;
    TErrorTexts mErrors; // read only when some column's packed doubles are in the general format
};

zo_CCaseTextWriter::SWritePlan zo_CCaseTextWriter::PrivPlan(zo_CCaseDataNode& ioSource) const {
    static const zan_CSimplePropertyList kGeneral;
    SWritePlan write;
    write.mColumns.resize(mColumns.size());
    const int32_t count = ioSource.GetCaseCount();
    const bool direct = !ioSource.RemapsCaseIndices() && ioSource.AreAllAttributesOwn();
    bool formatsDoubles = false;
    for (std::size_t i = 0; i < mColumns.size(); ++i) {
        SColumnPlan& plan = write.mColumns[i];
        SPackedColumn& numbers = plan.mNumbers;
        const zo_CAttributeReference& column = mColumns[i];
        const zan_CSimplePropertyList* format = ioSource.GetNumberFormat(column);
        plan.mFormat = format != nullptr ? format : &kGeneral;
        const zan_CNumericFormat* numeric =
            zan_CNumericFormat::Find(zan_CNumericFormat::GetFormatID(*plan.mFormat));
        plan.mGeneral = numeric == nullptr || typeid(*numeric) == typeid(zan_CGeneralFormat);
        if (plan.mGeneral)
            zan_CGeneralFormat::ReadSettings(*plan.mFormat, numbers.mBase, numbers.mDigits,
                                             numbers.mParentheses);
        numbers.mShortest = mFullPrecision;
        const zo_CAttribute* attribute = column.GetAttribute();
        if (!direct || attribute == nullptr || attribute->HasFormula() || !ioSource.IsOwnAttribute(column) ||
            ioSource.GetValueCount(column) != count)
            continue;
        plan.mIterator = ioSource.NewValueIterator(column);
        if (plan.mIterator == nullptr)
            continue;
        plan.mIterator->First();
        int64_t packedCount = 0;
        numbers.mDoubles = plan.mIterator->GetPackedDoubles(packedCount, numbers.mEmptyBits);
        if (packedCount != count)
            numbers.mDoubles = nullptr;
        formatsDoubles = formatsDoubles || (numbers.mDoubles != nullptr && plan.mGeneral);
    }
    if (formatsDoubles)
        write.mErrors = ErrorTexts(mQuoting);
    return write;
}

void zo_CCaseTextWriter::WriteCase(zan_CWriteStream& ioStream, zo_CCaseDataNode& ioSource, int32_t iCase) const {
    std::string text;
    SWritePlan plan = PrivPlan(ioSource);
    PrivWriteCase(text, ioSource, iCase, plan);
    Flush(ioStream, text);
}

void zo_CCaseTextWriter::PrivWriteCase(std::string& ioText, zo_CCaseDataNode& ioSource, int32_t iCase,
                                       SWritePlan& ioPlan) const {
    zo_CAttributeValue value;
    zan_CString shown;
    const bool valid = iCase >= 0 && iCase < ioSource.GetCaseCount();
    for (std::size_t i = 0; i < mColumns.size(); ++i) {
        if (i > 0)
            ioText.push_back('\t');
        PrivAppendValue(ioText, ioSource, iCase, valid, i, ioPlan, value, shown);
    }
    ioText.append(zo_kLineEnd, 2);
}

void zo_CCaseTextWriter::PrivAppendValue(std::string& ioText, zo_CCaseDataNode& ioSource, int32_t iCase,
                                         bool iValid, std::size_t iColumn, SWritePlan& ioPlan,
                                         zo_CAttributeValue& ioValue, zan_CString& ioShown) const {
    SColumnPlan& plan = ioPlan.mColumns[iColumn];
    const SPackedColumn& numbers = plan.mNumbers;
    if (numbers.mDoubles != nullptr && iValid) {
        const double x = numbers.mDoubles[iCase];
        if (plan.mGeneral) {
            char room[kPackedRoom];
            ioText.append(PackedText(numbers, x, ioPlan.mErrors, room));
            return;
        }
        if (std::bit_cast<std::uint64_t>(x) == numbers.mEmptyBits)
            return;
        ioValue.SetDouble(x);
    } else if (plan.mIterator != nullptr && iValid && iCase >= plan.mAt && iCase - plan.mAt <= kMaxStep) {
        // Cases written in order step the column's iterator instead of looking each value up.
        for (; plan.mAt < iCase; ++plan.mAt)
            plan.mIterator->Next();
        if (plan.mIterator->IsDone())
            ioValue.Clear();
        else
            plan.mIterator->GetValue(ioValue);
        if (ioValue.IsEmpty())
            return;
    } else {
        const zo_CAttributeReference& column = mColumns[iColumn];
        if (iValid && ioSource.IsValidCaseValue(iCase, column))
            ioSource.GetCaseValue(iCase, column, ioValue);
        else
            ioValue.Clear();
        if (ioValue.IsEmpty())
            return;
    }
    if (mFullPrecision && ioValue.IsNumber() && std::isfinite(ioValue.GetDouble())) {
        AppendShortest(ioText, ioValue.GetDouble());
        return;
    }
    zo_ValueToText(*plan.mFormat, ioValue, ioShown);
    AppendText(ioText, ioShown.View(), mQuoting);
}

void zo_CCaseTextWriter::WriteAllCases(zan_CWriteStream& ioStream, zo_CCaseDataNode& ioSource) const {
    if (mColumns.empty())
        return;
    SWritePlan plan = PrivPlan(ioSource);
    const int32_t count = ioSource.GetCaseCount();
    const int32_t blockCases = PrivBlockCases();
    if (count > blockCases) {
        PrivWriteInBlocks(ioStream, ioSource, plan, blockCases, count, nullptr);
        return;
    }
    std::string text;
    text.reserve(kFlushSize + 4096);
    for (int32_t i = 0; i < count; ++i) {
        PrivWriteCase(text, ioSource, i, plan);
        if (text.size() >= kFlushSize)
            Flush(ioStream, text);
    }
    Flush(ioStream, text);
}

int32_t zo_CCaseTextWriter::PrivBlockCases() const {
    // About kBlockBytes of text at some 20 bytes a value.
    return mBlockCases > 0 ? mBlockCases
                           : static_cast<int32_t>(std::clamp<std::size_t>(
                                 kBlockBytes / (mColumns.size() * 20 + 2), 64, 65536));
}

void zo_CCaseTextWriter::PrivWriteInBlocks(zan_CWriteStream& ioStream, zo_CCaseDataNode& ioSource,
                                           SWritePlan& ioPlan, int32_t iBlockCases, int32_t iCount,
                                           const int32_t* iCases) const {
    const int32_t count = iCount;
    // The case written at position p.
    const auto caseAt = [iCases](int32_t p) { return iCases != nullptr ? iCases[p] : p; };
    const std::size_t columnCount = mColumns.size();
    const TErrorTexts& errors = ioPlan.mErrors;
    std::size_t errorRoom = 0;
    for (const std::string& text : errors)
        errorRoom = std::max(errorRoom, text.size());
    // Columns of doubles in the general format are formatted on any thread; every other column is read
    // through the source on this one.
    std::vector<SPackedColumn> packed(columnCount);
    std::vector<std::size_t> readColumns;
    std::size_t rowRoom = columnCount + 2;
    for (std::size_t i = 0; i < columnCount; ++i) {
        const SColumnPlan& plan = ioPlan.mColumns[i];
        if (plan.mNumbers.mDoubles == nullptr || !plan.mGeneral) {
            readColumns.push_back(i);
            continue;
        }
        packed[i] = plan.mNumbers;
        rowRoom += std::max(kPackedRoom, errorRoom);
    }

    const auto blockCases = static_cast<std::size_t>(iBlockCases);
    const std::size_t blocks = (static_cast<std::size_t>(count) + blockCases - 1) / blockCases;
    const std::size_t threads = std::clamp<std::size_t>(
        std::min<std::size_t>(std::thread::hardware_concurrency(), kMaxBlockThreads), 1, blocks);
    std::vector<SBlockSlot> slots(threads + 2);
    SBlockSchedule schedule;
    if (readColumns.empty())
        schedule.mRead = blocks;
    const auto firstPosition = [&](std::size_t iBlock) {
        return static_cast<int32_t>(
            std::min<std::size_t>(iBlock * blockCases, static_cast<std::size_t>(count)));
    };

    const auto read = [&](std::size_t iBlock) {
        SBlockSlot& slot = slots[iBlock % slots.size()];
        slot.mCells.clear();
        slot.mCellEnds.clear();
        zo_CAttributeValue value;
        zan_CString shown;
        for (int32_t p = firstPosition(iBlock), end = firstPosition(iBlock + 1); p < end; ++p)
            for (const std::size_t i : readColumns) {
                PrivAppendValue(slot.mCells, ioSource, caseAt(p), true, i, ioPlan, value, shown);
                slot.mCellEnds.push_back(slot.mCells.size());
            }
    };
    // The block's text in its slot; its size.
    const auto format = [&](std::size_t iBlock) {
        SBlockSlot& slot = slots[iBlock % slots.size()];
        const int32_t first = firstPosition(iBlock);
        const int32_t end = firstPosition(iBlock + 1);
        const auto cases = static_cast<std::size_t>(end - first);
        Reserve(slot, 0, cases * (columnCount * 24 + 2) + slot.mCells.size() + rowRoom);
        std::size_t used = 0;
        std::size_t cell = 0;
        std::size_t cellFrom = 0;
        for (int32_t p = first; p < end; ++p) {
            const int32_t c = caseAt(p);
            const std::size_t rowCells = cell + readColumns.size();
            const std::size_t cellBytes = readColumns.empty() ? 0 : slot.mCellEnds[rowCells - 1] - cellFrom;
            if (slot.mRoom - used < rowRoom + cellBytes)
                Reserve(slot, used, used + rowRoom + cellBytes);
            char* out = slot.mText.get() + used;
            for (std::size_t i = 0; i < columnCount; ++i) {
                if (i > 0)
                    *out++ = '\t';
                const SPackedColumn& column = packed[i];
                if (column.mDoubles != nullptr) {
                    const std::string_view value = PackedText(column, column.mDoubles[c], errors, out);
                    if (value.data() != out) // an error value's text
                        std::memcpy(out, value.data(), value.size());
                    out += value.size();
                } else {
                    const std::size_t cellEnd = slot.mCellEnds[cell++];
                    std::memcpy(out, slot.mCells.data() + cellFrom, cellEnd - cellFrom);
                    out += cellEnd - cellFrom;
                    cellFrom = cellEnd;
                }
            }
            *out++ = '\r';
            *out++ = '\n';
            used = static_cast<std::size_t>(out - slot.mText.get());
        }
        return used;
    };

    // Part 0 runs on this thread and alone reads the source; every part formats and writes.
    zo_RunInParts(threads, [&](std::size_t iPart) {
        try {
            std::unique_lock lock(schedule.mMutex);
            for (;;) {
                if (schedule.mStopped)
                    return;
                if (iPart == 0 && schedule.mRead < blocks &&
                    schedule.mRead < schedule.mWritten + slots.size()) {
                    const std::size_t block = schedule.mRead;
                    lock.unlock();
                    read(block);
                    lock.lock();
                    ++schedule.mRead;
                    schedule.mChanged.notify_all();
                    continue;
                }
                if (schedule.mClaimed < schedule.mRead &&
                    schedule.mClaimed < schedule.mWritten + slots.size()) {
                    const std::size_t block = schedule.mClaimed++;
                    lock.unlock();
                    const std::size_t size = format(block);
                    lock.lock();
                    schedule.mChanged.wait(lock,
                                           [&] { return schedule.mStopped || schedule.mWritten == block; });
                    if (schedule.mStopped)
                        return;
                    lock.unlock();
                    const char* text = slots[block % slots.size()].mText.get();
                    for (std::size_t done = 0; done < size;) {
                        const std::size_t piece = std::min<std::size_t>(size - done, std::size_t{1} << 30);
                        ioStream.WriteBytes(text + done, static_cast<int32_t>(piece));
                        done += piece;
                    }
                    lock.lock();
                    ++schedule.mWritten;
                    schedule.mChanged.notify_all();
                    continue;
                }
                if (schedule.mClaimed >= blocks)
                    return;
                schedule.mChanged.wait(lock);
            }
        } catch (...) {
            const std::lock_guard lock(schedule.mMutex);
            if (!schedule.mError)
                schedule.mError = std::current_exception();
            schedule.mStopped = true;
            schedule.mChanged.notify_all();
        }
    });
    if (schedule.mError)
        std::rethrow_exception(schedule.mError);
}

void zo_CCaseTextWriter::WriteCases(zan_CWriteStream& ioStream, zo_CCaseDataNode& ioSource,
                                    const zan_CRunSet& iCases) const {
    if (mColumns.empty() || iCases.IsEmpty())
        return;
    SWritePlan plan = PrivPlan(ioSource);
    const int32_t count = ioSource.GetCaseCount();
    // Many cases are written in blocks, as every case is.
    const int32_t blockCases = PrivBlockCases();
    if (iCases.Count() > blockCases) {
        std::vector<int32_t> cases;
        cases.reserve(static_cast<std::size_t>(iCases.Count()));
        zan_CRunSetRunIterator runs(iCases);
        for (zan_CRunSet::SRun run = runs.First(); runs.IsValid(); run = runs.Next()) {
            const int64_t first = std::max<int64_t>(run.mFirst, 0);
            const int64_t end = std::min<int64_t>(int64_t{run.mFirst} + run.mCount, count);
            for (int64_t i = first; i < end; ++i)
                cases.push_back(static_cast<int32_t>(i));
        }
        const auto written = static_cast<int32_t>(cases.size());
        const bool all = written == count;
        if (written > blockCases) {
            PrivWriteInBlocks(ioStream, ioSource, plan, blockCases, written, all ? nullptr : cases.data());
            return;
        }
    }
    std::string text;
    zan_CRunSetRunIterator runs(iCases);
    for (zan_CRunSet::SRun run = runs.First(); runs.IsValid(); run = runs.Next()) {
        const int64_t first = std::max<int64_t>(run.mFirst, 0);
        const int64_t end = std::min<int64_t>(int64_t{run.mFirst} + run.mCount, count);
        for (int64_t i = first; i < end; ++i) {
            PrivWriteCase(text, ioSource, static_cast<int32_t>(i), plan);
            if (text.size() >= kFlushSize)
                Flush(ioStream, text);
        }
    }
    Flush(ioStream, text);
}

void zo_CCaseTextWriter::WriteSelectedCases(zo_CCaseDataNode& ioSource, const zan_CRunSet& iCases,
                                            zan_CWriteStream& ioStream) {
    CollectColumns(ioSource);
    WriteCases(ioStream, ioSource, iCases);
}

void zo_CCaseTextWriter::WriteTable(zo_CCaseDataNode& ioSource, zan_CWriteStream& ioStream) const {
    WriteHeader(ioStream);
    WriteAllCases(ioStream, ioSource);
}
