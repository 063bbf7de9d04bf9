// How each case of a collection looks: position, picture, caption, frame and shape.
#include "zo_CCollectionAppearances.h"

#include "app/data/attributes/zo_CAttribute.h"
#include "app/data/attributes/zo_CAttributeList.h"
#include "app/data/attributes/zo_CCaseAttribute.h"
#include "app/data/attributes/zo_CWellKnownNames.h"
#include "app/data/appearance/zo_CCaptionGeometry.h"
#include "app/data/cases/zo_CCaseDataNotification.h"
#include "app/data/cases/zo_CCaseRunsNotification.h"
#include "app/data/cases/zo_CCollectionCases.h"
#include "app/data/cases/zo_UCaseDataVector.h"
#include "zo_CCollectionOrder.h"
#include "app/data/appearance/zo_CIconGeometry.h"
#include "app/data/appearance/zo_COriginGeometry.h"
#include "app/data/appearance/zo_CStdAppearanceComposite.h"
#include "app/data/zo_MFormula.h"
#include "app/data/zo_MNamespace.h"

#include "framework/core/zan_CNotification.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

namespace {

constexpr double kFirstH = 32;
constexpr double kFirstV = 24;
constexpr double kStepH = 56;
constexpr double kStepV = 44;
constexpr double kRowEnd = 300;
// Cases placed per block of positions.
constexpr int32_t kPlacementBlock = 4096;
// Coordinates beyond which the rounding to a cell is not taken to move a position by less than a step.
constexpr double kFarOffGrid = 1e9;

/** Where a walk of runs stopped: at the run, and at its case whose position may raise the last cell, or at
 * no case (-1) when the run leaves the cases walked or the runs end. */
struct SRaiseScan {
    size_t mRun;
    int64_t mCase;
};

/** Walks the runs from the run, from the case on, to the first case whose position is not a row above the
 * last cell (not below iUnder, or far off the grid), while the runs lie in the cases iFrom .. iTo - 1,
 * whose positions iY holds. */
SRaiseScan PrivScanForRaise(const zan_CRunSet::SRun* iRuns, size_t iRun, size_t iCount, int64_t iCase,
                            int64_t iFrom, int64_t iTo, const double* iY, double iUnder) {
    const auto raises = [&](int64_t iAt) { return !(iY[iAt] > -kFarOffGrid && iY[iAt] < iUnder); };
    // A stretch walked from its start whose cases are alone in their runs, inside the cases walked, goes
    // without the run lengths (looked at once: a walk resumed after a raise goes run by run).
    if (iRun == 0 && iCount > 0 && iRuns[0].mFirst >= std::max(iFrom, iCase) &&
        iRuns[iCount - 1].mFirst < iTo && zo_AreSingleMembers(iRuns, iCount)) {
        for (size_t r = 0; r < iCount; ++r)
            if (raises(iRuns[r].mFirst))
                return {r, iRuns[r].mFirst};
        return {iCount, -1};
    }
    for (size_t r = iRun; r < iCount; ++r) {
        const int64_t first = iRuns[r].mFirst;
        const int64_t count = iRuns[r].mCount;
        // A case alone, the common run of a scattered set, goes without a loop.
        if (count == 1 && first >= iFrom && first < iTo && first >= iCase) {
            if (raises(first))
                return {r, first};
            continue;
        }
        const int64_t end = first + count;
        if (first < iFrom || end > iTo)
            return {r, -1};
        for (int64_t c = std::max(first, iCase); c < end; ++c)
            if (raises(c))
                return {r, c};
    }
    return {iCount, -1};
}

/**
 * std::nearbyint in the default rounding mode, in line: a double of magnitude below 2^52 shifted to where
 * its unit is the last bit rounds to the nearest integer, ties to even, and shifts back exactly; larger
 * ones, infinities and NaN are their own. Only the sign of a zero may differ.
 */
inline double PrivNearestInteger(double iValue) {
    constexpr double kShift = 4503599627370496.0;
    if (!(std::fabs(iValue) < kShift))
        return iValue;
    return iValue >= 0 ? (iValue + kShift) - kShift : (iValue - kShift) + kShift;
}

/** The grid cell of a position, in line; false for one at or above and left of the origin. */
inline bool PrivGridCellAt(const zan_SPoint& iPoint, zan_SPoint& oCell) {
    const zan_SPoint p = iPoint;
    if (!(p.h > 0 || p.v > 0))
        return false;
    oCell = zan_SPoint(kFirstH + kStepH * PrivNearestInteger((p.h - kFirstH) * (1 / kStepH)),
                       kFirstV + kStepV * PrivNearestInteger((p.v - kFirstV) * (1 / kStepV)));
    return true;
}

/** The position after the point, inlined where a block of positions is made. */
inline zan_SPoint PrivNextPosition(const zan_SPoint& iPoint) {
    if (iPoint.h < kFirstH && iPoint.v < kFirstV)
        return {kFirstH, kFirstV};
    zan_SPoint next(iPoint.h + kStepH, iPoint.v);
    if (next.h > kRowEnd)
        next = {kFirstH, iPoint.v + kStepV};
    return next;
}

/**
 * Whether the position after a cell (a grid point kFirst + k * kStep, or the origin) is itself the cell that
 * follows it in reading order: its coordinates, integers well inside 2^52, round back to themselves.
 */
inline bool PrivNextIsNextCell(const zan_SPoint& iCell) {
    return std::fabs(iCell.h) < kFarOffGrid && std::fabs(iCell.v) < kFarOffGrid;
}

} // namespace

zo_CCollectionAppearances::zo_CCollectionAppearances(zo_CCollectionCases& iCases,
                                                     const zo_CCollectionOrder& iOrder,
                                                     std::unique_ptr<zo_MNamespace> iNamespace)
    : mCases(iCases), mOrder(iOrder), mNamespace(std::move(iNamespace)),
      mDefaultIcon(zo_CIconGeometry::GetDefaultIcon()) {}

zo_CCollectionAppearances::~zo_CCollectionAppearances() = default;

void zo_CCollectionAppearances::WatchCollection(zan_MNotifier& iCollection) {
    mCollection = &iCollection;
    for (uint32_t code : {zo_kCasesInserted, zo_kCasesRemoved, zo_kCaseRunsInserted, zo_kCaseRunsRemoved,
                          zo_kCaseValuesChanged, zo_kCasesMoved, zo_kAttributeInserted, zo_kAttributeRemoved,
                          zo_kAttributeFormulaChanged, zo_kAttributesReplaced, zo_kSourceChanged})
        ListenTo(iCollection, code);
}

// The functions one edited value goes through are marked hot: the linker keeps them together, so that an
// edit after other work reads few cold pages of code.
[[gnu::hot]] void zo_CCollectionAppearances::PrivCaseDataChanged(uint32_t iCode, int32_t iFirst,
                                                                 int32_t iCount) {
    if (!mLastCellValid)
        return;
    const int32_t end = iFirst + iCount;
    switch (iCode) {
    case zo_kCasesInserted:
        if (mLastCellCase >= iFirst)
            mLastCellCase += iCount;
        PrivRaiseLastCell(iFirst, iCount);
        return;
    case zo_kCasesRemoved:
        if (mLastCellCase >= iFirst && mLastCellCase < end) {
            mLastCellValid = false;
        } else if (mLastCellCase >= end) {
            mLastCellCase -= iCount;
        }
        return;
    case zo_kCaseValuesChanged: {
        // The cached case must still lie in the cell; the changed cases can only raise it.
        zan_SPoint cell;
        if (mLastCellCase >= iFirst && mLastCellCase < end &&
            (!PrivCellOf(mLastCellCase, cell) || !(cell == mLastCell))) {
            mLastCellValid = false;
            return;
        }
        PrivRaiseLastCell(iFirst, iCount);
        return;
    }
    default:
        mLastCellValid = false;
        return;
    }
}

void zo_CCollectionAppearances::PrivCaseRunsChanged(const zo_CCaseRunsNotification& iNotification,
                                                    bool iPlaced) {
    if (!mLastCellValid)
        return;
    const zan_CRunSet& runs = iNotification.GetRuns();
    if (iNotification.IsInsertion()) {
        // Run by run, the cached case moves up past each run at or below it, and each run's cases can
        // raise the cell; a raised case lies in its run, above every run before it. So the moves come
        // first, then one walk over the new cases in order, which finds the same case.
        zan_CRunSet::SRun skipped{0, 0};
        runs.ForEachRunStretch([&](const zan_CRunSet::SRun* iStretch, size_t iCount) {
            size_t r = 0;
            if (iPlaced && skipped.mCount == 0 && iCount > 0)
                skipped = iStretch[r++];
            int32_t last = mLastCellCase;
            if (r < iCount && zo_AreSingleMembers(iStretch + r, iCount - r)) {
                // Cases alone in their runs move the cached case up by one each while they stand at or
                // below it: those before the first whose place, less the cases before it, lies above.
                const int32_t start = last;
                size_t low = r;
                size_t high = iCount;
                while (low < high) {
                    const size_t mid = low + (high - low) / 2;
                    if (int64_t{iStretch[mid].mFirst} - static_cast<int64_t>(mid - r) <= start)
                        low = mid + 1;
                    else
                        high = mid;
                }
                last += static_cast<int32_t>(low - r);
            } else {
                for (; r < iCount; ++r)
                    last += last >= iStretch[r].mFirst ? iStretch[r].mCount : 0;
            }
            mLastCellCase = last;
        });
        if (skipped.mCount == 0) {
            PrivRaiseLastCellAt(runs);
        } else {
            zan_CRunSet raised(runs);
            raised.RemoveRange(skipped.mFirst, skipped.mFirst + skipped.mCount - 1);
            PrivRaiseLastCellAt(raised);
        }
        return;
    }
    // A removal: the cached case goes with its run, or moves down by the removed cases before it.
    if (runs.Contains(mLastCellCase)) {
        mLastCellValid = false;
        return;
    }
    int32_t below = 0;
    if (runs.Last() < mLastCellCase)
        below = runs.Count();
    else
        zo_ForEachRun(runs, [&](int32_t iFirst, int32_t iCount) {
            if (iFirst < mLastCellCase)
                below += iCount;
        });
    mLastCellCase -= below;
}

[[gnu::hot]] void zo_CCollectionAppearances::ReceiveNotification(zan_CNotification& ioNotification) {
    if (ioNotification.GetSender() == mCollection && ioNotification.GetCode() != zan_kNotifierDyingCode) {
        const bool placed = std::exchange(mInsertPlaced, false);
        if (auto* change = zo_CCaseDataNotification::From(ioNotification)) {
            if (zo_CCaseRunsNotification::PerRunCodeOf(change->GetCode()) != 0)
                PrivCaseRunsChanged(static_cast<const zo_CCaseRunsNotification&>(*change), placed);
            else if (!(placed && change->GetCode() == zo_kCasesInserted))
                PrivCaseDataChanged(change->GetCode(), change->GetFirst(), change->GetCount());
        } else
            mLastCellValid = false;
        return;
    }
    if (ioNotification.GetCode() != zan_kNotifierDyingCode)
        return;
    mLastCellValid = false;
    mFillsHolder = nullptr;
    for (auto it = mHolderRecords.begin(); it != mHolderRecords.end(); ++it) {
        if (static_cast<const zan_MNotifier*>(it->first) == ioNotification.GetSender()) {
            mHolderRecords.erase(it);
            return;
        }
    }
}

void zo_CCollectionAppearances::HearCasesInserted(zan_CNotification& ioNotification) {
    if (mInsertPlaced && zo_CCaseDataNotification::From(ioNotification)) {
        mInsertPlaced = false;
        return;
    }
    ReceiveNotification(ioNotification);
}

void zo_CCollectionAppearances::ForgetHolders() {
    mLastCellValid = false;
    mFillsHolder = nullptr;
    for (auto& [holder, record] : mHolderRecords)
        StopListeningToAll(const_cast<zo_CCaseDataNode*>(holder));
    mHolderRecords.clear();
}

zo_CCollectionAppearances::SHolderRecord
zo_CCollectionAppearances::PrivMakeHolderRecord(zo_CCaseDataNode* iHolder) {
    SHolderRecord record;
    zo_CAttributeReference found;
    if (iHolder->FindAttribute(zan_CString("Display"), found, true))
        record.mDisplay = dynamic_cast<zo_CAppearanceComposite*>(found.GetAttribute());
    // The geometry members are looked for among the Display composite's own first: a search through the
    // whole list meets the cases' attributes first, and an imported "origin" or "picture" column is no
    // geometry (the cases then had no position and the box showed none of them).
    zo_CAttributeList* members = record.mDisplay ? record.mDisplay->GetSubAttributes() : nullptr;
    zo_CAttributeList* list = iHolder->GetAttributeList();
    const auto member = [&](const zan_CString& iName) -> zo_CAttribute* {
        zo_CAttributeReference found;
        if ((members && members->Find(iName, found)) || (list && list->FindRecursive(iName, found)))
            return found.GetAttribute();
        return nullptr;
    };
    record.mOrigin = dynamic_cast<zo_COriginGeometry*>(member(zo_CWellKnownNames::GetOrigin()));
    record.mPicture = dynamic_cast<zo_CIconGeometry*>(member(zo_CWellKnownNames::GetPicture()));
    record.mCaption = dynamic_cast<zo_CCaptionGeometry*>(member(zo_CWellKnownNames::GetCaptionComposite()));
    mHolderRecords[iHolder] = record;
    ListenTo(iHolder, zan_kNotifierDyingCode);
    return record;
}

zo_CCollectionAppearances::SHolderRecord zo_CCollectionAppearances::PrivLocate(int32_t iCase, int32_t& oRow) {
    zo_SCaseLocation location;
    mOrder.GetLocation(iCase, location);
    oRow = location.index;
    if (!location.node)
        return {};
    auto found = mHolderRecords.find(location.node);
    if (found != mHolderRecords.end())
        return found->second;
    return PrivMakeHolderRecord(location.node);
}

std::shared_ptr<zan_CShape> zo_CCollectionAppearances::GetCaseShape(int32_t iCase) {
    int32_t row;
    SHolderRecord record = PrivLocate(iCase, row);
    if (!record.mDisplay)
        return nullptr;
    record.mDisplay->PrepareCase(iCase, row);
    return record.mDisplay->GetShape(row);
}

bool zo_CCollectionAppearances::CaseIntersectsRect(int32_t iCase, const zan_SRect& iRect) {
    int32_t row;
    SHolderRecord record = PrivLocate(iCase, row);
    if (!record.mDisplay)
        return false;
    record.mDisplay->PrepareCase(iCase, row);
    return record.mDisplay->IntersectsRect(iRect, row);
}

zan_SPoint zo_CCollectionAppearances::GetCaseGeometry(int32_t iCase) {
    int32_t row;
    SHolderRecord record = PrivLocate(iCase, row);
    if (!record.mOrigin)
        return {};
    record.mOrigin->PrepareCase(iCase, row);
    return record.mOrigin->GetOrigin(row);
}

void zo_CCollectionAppearances::SetCaseGeometry(int32_t iCase, const zan_SPoint& iPoint) {
    int32_t row;
    SHolderRecord record = PrivLocate(iCase, row);
    if (!record.mOrigin)
        return;
    record.mOrigin->SetOrigin(row, iPoint, false);
    if (!mLastCellValid)
        return;
    zan_SPoint cell;
    if (iCase == mLastCellCase && (!PrivCellOf(iCase, cell) || !(cell == mLastCell)))
        mLastCellValid = false;
    PrivRaiseLastCell(iCase, 1);
}

void zo_CCollectionAppearances::GetCaseFrame(int32_t iCase, zan_SRect& oFrame) {
    int32_t row;
    SHolderRecord record = PrivLocate(iCase, row);
    oFrame = zan_SRect();
    if (!record.mDisplay)
        return;
    record.mDisplay->PrepareCase(iCase, row);
    record.mDisplay->GetFrame(oFrame, row);
}

bool zo_CCollectionAppearances::GetFrameAroundOrigins(int32_t iCount, zan_SRect& oFrame) {
    if (iCount <= 0)
        return false;
    int32_t row;
    const SHolderRecord record = PrivLocate(0, row);
    auto* display = dynamic_cast<zo_CStdAppearanceComposite*>(record.mDisplay);
    return display && row >= 0 && mOrder.GetRunLength(0) >= iCount &&
           display->GetFrameAroundOrigin(oFrame, row, iCount);
}

void zo_CCollectionAppearances::GetCaseOrigins(int32_t iFirst, int32_t iCount, double* oH, double* oV) {
    int32_t row;
    const SHolderRecord record = PrivLocate(iFirst, row);
    if (auto* display = dynamic_cast<zo_CStdAppearanceComposite*>(record.mDisplay))
        display->GetOrigin()->GetOrigins(row, iCount, oH, oV);
}

zo_CIconGeometry* zo_CCollectionAppearances::PrivPictureOf(int32_t iCase, int32_t& oRow, bool iForReading) {
    const SHolderRecord record = PrivLocate(iCase, oRow);
    if (record.mPicture && iForReading)
        record.mPicture->PrepareCase(iCase, oRow);
    return record.mPicture;
}

zan_SPoint zo_CCollectionAppearances::GetCasePictureOffset(int32_t iCase) {
    int32_t row;
    const zo_CIconGeometry* picture = PrivPictureOf(iCase, row, true);
    return picture ? picture->GetOffset(row) : zan_SPoint();
}

void zo_CCollectionAppearances::SetCasePictureOffset(int32_t iCase, const zan_SPoint& iOffset) {
    int32_t row;
    if (zo_CIconGeometry* picture = PrivPictureOf(iCase, row, false))
        picture->SetOffset(iOffset, row);
}

zan_SPoint zo_CCollectionAppearances::GetCasePictureSize(int32_t iCase) {
    int32_t row;
    const zo_CIconGeometry* picture = PrivPictureOf(iCase, row, true);
    return picture ? picture->GetSize(row) : zan_SPoint();
}

void zo_CCollectionAppearances::SetCasePictureSize(int32_t iCase, const zan_SPoint& iSize) {
    int32_t row;
    if (zo_CIconGeometry* picture = PrivPictureOf(iCase, row, false))
        picture->SetSize(iSize, row);
}

zan_CIcon zo_CCollectionAppearances::GetCaseIcon(int32_t iCase) {
    int32_t row;
    const zo_CIconGeometry* picture = PrivPictureOf(iCase, row, true);
    return picture ? picture->GetIcon(row) : mDefaultIcon;
}

void zo_CCollectionAppearances::SetCaseIcon(int32_t iCase, const zan_CIcon& iIcon) {
    int32_t row;
    zo_CIconGeometry* picture = PrivPictureOf(iCase, row, false);
    if (!picture)
        return;
    picture->SetIcon(iIcon, row);
    const double size = iIcon.GetPixelSize();
    picture->SetSize({size, size}, row);
}

void zo_CCollectionAppearances::SetDefaultIcon(const zan_CIcon& iIcon) {
    SetNewCaseIcon(iIcon);
    for (int32_t i = 0; i < mCases.GetCaseCount(); ++i)
        SetCaseIcon(i, mDefaultIcon);
}

void zo_CCollectionAppearances::SetNewCaseIcon(const zan_CIcon& iIcon) {
    mDefaultIcon = iIcon;
    mPlaceIcon.reset();
    mFillsHolder = nullptr;
}

void zo_CCollectionAppearances::GetCaseCaption(int32_t iCase, zan_CString& oCaption) {
    int32_t row;
    SHolderRecord record = PrivLocate(iCase, row);
    oCaption.Clear();
    if (!record.mCaption)
        return;
    record.mCaption->PrepareCase(iCase, row);
    record.mCaption->GetCaptionText(oCaption, row);
}

void zo_CCollectionAppearances::SetCaseCaption(int32_t iCase, const zan_CString& iCaption) {
    int32_t row;
    SHolderRecord record = PrivLocate(iCase, row);
    if (record.mCaption)
        record.mCaption->SetCaptionText(iCaption, row, false);
}

void zo_CCollectionAppearances::SetCaseCaptionOffset(int32_t iCase, const zan_SPoint& iOffset) {
    int32_t row;
    SHolderRecord record = PrivLocate(iCase, row);
    if (record.mCaption)
        record.mCaption->SetCaptionOffset(iOffset, row, false);
}

bool zo_CCollectionAppearances::PrivCellOf(int32_t iCase, zan_SPoint& oCell) {
    return PrivCellAt(GetCaseGeometry(iCase), oCell);
}

bool zo_CCollectionAppearances::PrivCellAt(const zan_SPoint& iPoint, zan_SPoint& oCell) {
    return PrivGridCellAt(iPoint, oCell);
}

void zo_CCollectionAppearances::PrivRaiseLastCellAt(const zan_CRunSet& iRuns) {
    if (!mLastCellValid || iRuns.IsEmpty())
        return;
    const int32_t count = mCases.GetCaseCount();
    // The members are looked at in increasing order. The stretch of consecutive rows of one holder that
    // holds the member, and its stored positions, carry over to the next members.
    SHolderRecord record;
    int32_t spanFirst = 0;
    int32_t spanEnd = 0;
    int32_t spanRow = 0;
    bool stored = false;
    const double* xs = nullptr;
    const double* ys = nullptr;
    // A position more than a row above the last cell rounds to a cell above it: no raise. Far from the
    // grid the rounding is not bounded so, and every cell is found.
    double below = 0;
    const auto raise = [&](bool iPlaced, const zan_SPoint& iCell, int32_t iCase) {
        if (iPlaced && (iCell.v > mLastCell.v || (iCell.v == mLastCell.v && iCell.h > mLastCell.h))) {
            mLastCell = iCell;
            mLastCellCase = iCase;
        }
        below = mLastCell.v < kFarOffGrid ? mLastCell.v - kStepV : -kFarOffGrid;
    };
    raise(false, mLastCell, mLastCellCase);
    const auto walkRun = [&](int32_t iFirst, int32_t iCount) {
        const auto end = static_cast<int32_t>(std::min<int64_t>(int64_t{iFirst} + iCount, count));
        for (int32_t c = std::max(iFirst, 0); c < end;) {
            if (c >= spanEnd) {
                record = PrivLocate(c, spanRow);
                const int32_t span = spanRow >= 0 ? std::clamp(mOrder.GetRunLength(c), 1, count - c) : 1;
                spanFirst = c;
                spanEnd = c + span;
                stored = record.mOrigin && record.mOrigin->StoresOrigins(spanRow, span);
                xs = nullptr;
                ys = nullptr;
                if (stored && record.mOrigin->GetPackedOrigins(xs, ys)) {
                    xs += spanRow - spanFirst;
                    ys += spanRow - spanFirst;
                }
            }
            const int32_t to = std::min(end, spanEnd);
            zan_SPoint cell;
            if (!stored) {
                for (; c < to; ++c)
                    raise(PrivCellOf(c, cell), cell, c);
                continue;
            }
            if (ys) {
                for (; c < to; ++c)
                    if (!(ys[c] > -kFarOffGrid && ys[c] < below))
                        raise(PrivCellAt({xs[c], ys[c]}, cell), cell, c);
                continue;
            }
            for (; c < to; ++c) {
                zan_SPoint origin;
                record.mOrigin->GetOrigins(spanRow + (c - spanFirst), 1, &origin.h, &origin.v);
                if (!(origin.v > -kFarOffGrid && origin.v < below))
                    raise(PrivCellAt(origin, cell), cell, c);
            }
        }
    };
    iRuns.ForEachRunStretch([&](const zan_CRunSet::SRun* iStretch, size_t iCount) {
        for (size_t r = 0; r < iCount;) {
            // The runs wholly in the stretch of stored positions last found read them in place.
            if (ys) {
                for (int64_t from = 0;;) {
                    const SRaiseScan scan =
                        PrivScanForRaise(iStretch, r, iCount, from, spanFirst, spanEnd, ys, below);
                    r = scan.mRun;
                    if (scan.mCase < 0)
                        break;
                    const int64_t c = scan.mCase;
                    zan_SPoint cell;
                    raise(PrivCellAt({xs[c], ys[c]}, cell), cell, static_cast<int32_t>(c));
                    from = c + 1;
                }
                if (r == iCount)
                    break;
            }
            walkRun(iStretch[r].mFirst, iStretch[r].mCount);
            ++r;
        }
    });
}

void zo_CCollectionAppearances::PrivRaiseLastCell(int32_t iFirst, int32_t iCount) {
    if (!mLastCellValid)
        return;
    const int32_t end = std::min(iFirst + iCount, mCases.GetCaseCount());
    const auto raise = [&](bool iPlaced, const zan_SPoint& iCell, int32_t iCase) {
        if (iPlaced && (iCell.v > mLastCell.v || (iCell.v == mLastCell.v && iCell.h > mLastCell.h))) {
            mLastCell = iCell;
            mLastCellCase = iCase;
        }
    };
    for (int32_t i = std::max(iFirst, 0); i < end;) {
        // Consecutive rows of one holder whose positions are stored are read a column at a time, a block
        // at a time into buffers kept for the next change.
        int32_t row;
        const SHolderRecord record = PrivLocate(i, row);
        const int32_t run = row >= 0 ? std::clamp(mOrder.GetRunLength(i), 1, end - i) : 1;
        const bool stored = record.mOrigin && record.mOrigin->StoresOrigins(row, run);
        for (int32_t done = 0; stored && done < run;) {
            const int32_t block = std::min(run - done, kPlacementBlock);
            mScanXs.resize(static_cast<size_t>(block));
            mScanYs.resize(static_cast<size_t>(block));
            record.mOrigin->GetOrigins(row + done, block, mScanXs.data(), mScanYs.data());
            for (int32_t k = 0; k < block; ++k) {
                zan_SPoint cell;
                const bool placed =
                    PrivCellAt({mScanXs[static_cast<size_t>(k)], mScanYs[static_cast<size_t>(k)]}, cell);
                raise(placed, cell, i + done + k);
            }
            done += block;
        }
        for (int32_t k = 0; !stored && k < run; ++k) {
            zan_SPoint cell;
            const bool placed = PrivCellOf(i + k, cell);
            raise(placed, cell, i + k);
        }
        i += run;
    }
}

bool zo_CCollectionAppearances::PrivRaiseLastCellInOrder(int32_t iFirst, int32_t iCount, const double* iXs,
                                                         const double* iYs) {
    // From a point on the grid each next position is a cell further right or on a lower row, so the
    // cells only rise and the last is the highest. Off the grid, rounding can put two rows in one.
    zan_SPoint first;
    zan_SPoint last;
    if (iCount <= 0 || !PrivCellAt({iXs[0], iYs[0]}, first) || !(first == zan_SPoint(iXs[0], iYs[0])))
        return false;
    // One position is its own last.
    if (iCount == 1)
        last = first;
    else if (!PrivCellAt({iXs[iCount - 1], iYs[iCount - 1]}, last))
        return false;
    if (last.v > mLastCell.v || (last.v == mLastCell.v && last.h > mLastCell.h)) {
        mLastCell = last;
        mLastCellCase = iFirst + iCount - 1;
    }
    return true;
}

zan_SPoint zo_CCollectionAppearances::GetLastPlacedPosition() {
    // Without a watched collection nothing tells the cache of changes: scan each time.
    if (mLastCellValid && mCollection)
        return mLastCell;
    mLastCell = zan_SPoint();
    mLastCellCase = -1;
    mLastCellValid = true;
    PrivRaiseLastCell(0, mCases.GetCaseCount());
    return mLastCell;
}

zan_SPoint zo_CCollectionAppearances::NextIconPosition(const zan_SPoint& iPoint) {
    return PrivNextPosition(iPoint);
}

namespace {

/** The caption a new case shows, and its offset below the case's place. */
const zan_CString& PrivNewCaseCaption() {
    static const zan_CString sCaption("a case");
    return sCaption;
}
constexpr double kNewCaptionOffset = 8;

/** Whether a formula computes one of the members; a column read through its stored view holds stored
 * values, which needs no call to tell. */
bool AnyComputed(const std::vector<const zo_CAttribute*>& iMembers) {
    for (const zo_CAttribute* member : iMembers) {
        const zo_CCaseAttribute* column = member->AsCaseAttribute();
        if (!(column && column->GetStoredView()) && member->HasFormula())
            return true;
    }
    return false;
}

} // namespace

void zo_CCollectionAppearances::PlaceNewCases(int32_t iFirst, int32_t iCount, const zan_SPoint& iStart) {
    PrivPlaceNewCases(iFirst, iCount, iStart, false, false);
}

void zo_CCollectionAppearances::PrivPlaceNewCases(int32_t iFirst, int32_t iCount, const zan_SPoint& iStart,
                                                  bool iPictureFilled, bool iCaptionFilled) {
    zan_SPoint p = std::isfinite(iStart.h) && std::isfinite(iStart.v) ? iStart : GetLastPlacedPosition();
    // Where no formula computes a position, each case joins the last placed cell as it is placed;
    // otherwise every case is looked at again once all are placed.
    bool rescan = false;
    const int32_t end = iFirst + iCount;
    const int32_t cases = mCases.GetCaseCount();
    std::vector<double>& xs = mPlaceXs;
    std::vector<double>& ys = mPlaceYs;
    for (int32_t i = iFirst; i < end;) {
        // The cases that follow in consecutive rows of one holder take their looks a column at a time.
        int32_t row;
        SHolderRecord record = PrivLocate(i, row);
        // The last case to place is a run of its own, whatever run the order finds it in.
        const int32_t run = row >= 0 && end - i > 1 ? std::clamp(mOrder.GetRunLength(i), 1, end - i) : 1;
        // Positions go out a block at a time, so the buffers stay small for a long run.
        for (int32_t done = 0; done < run;) {
            const int32_t at = i + done;
            const int32_t from = row + done;
            const int32_t block = std::min(run - done, kPlacementBlock);
            xs.resize(static_cast<size_t>(block));
            ys.resize(static_cast<size_t>(block));
            for (int32_t k = 0; k < block; ++k) {
                p = PrivNextPosition(p);
                xs[static_cast<size_t>(k)] = p.h;
                ys[static_cast<size_t>(k)] = p.v;
            }
            done += block;
            if (!record.mOrigin)
                continue;
            // Stored columns read back the positions just written.
            const bool stored = record.mOrigin->SetOrigins(from, block, xs.data(), ys.data());
            if (!mLastCellValid || rescan)
                continue;
            const zo_CAttributeList* members = record.mOrigin->GetSubAttributes();
            for (int32_t m = 0; members && m < members->GetCount(); ++m)
                rescan = rescan || members->GetAt(m)->HasFormula();
            const bool raised = !rescan && stored && at >= 0 && at + block <= cases &&
                                PrivRaiseLastCellInOrder(at, block, xs.data(), ys.data());
            for (int32_t k = 0; !raised && !rescan && k < block && at + k < cases; ++k) {
                if (at + k < 0)
                    continue;
                zan_SPoint origin(xs[static_cast<size_t>(k)], ys[static_cast<size_t>(k)]);
                if (!stored) {
                    record.mOrigin->PrepareCase(at + k, from + k);
                    origin = record.mOrigin->GetOrigin(from + k);
                }
                zan_SPoint cell;
                if (PrivCellAt(origin, cell) &&
                    (cell.v > mLastCell.v || (cell.v == mLastCell.v && cell.h > mLastCell.h))) {
                    mLastCell = cell;
                    mLastCellCase = at + k;
                }
            }
        }
        PrivGiveNewLooks(record, row, run, iPictureFilled, iCaptionFilled);
        i += run;
    }
    if (rescan)
        PrivRaiseLastCell(iFirst, iCount);
}

void zo_CCollectionAppearances::PrivGiveNewLooks(const SHolderRecord& iRecord, int32_t iRow, int32_t iCount,
                                                 bool iPictureFilled, bool iCaptionFilled) {
    if (iRecord.mPicture && !iPictureFilled) {
        // One icon value, made for the first picture and copied into each case from then on.
        if (!mPlaceIcon)
            mPlaceIcon.emplace(zo_CIconGeometry::MakeIconValue(mDefaultIcon));
        const double size = mDefaultIcon.GetPixelSize();
        iRecord.mPicture->FillCases(iRow, iCount, *mPlaceIcon, {size, size}, {0, 0});
    }
    if (iRecord.mCaption && !iCaptionFilled)
        iRecord.mCaption->FillCases(iRow, iCount, PrivNewCaseCaption(), {0, kNewCaptionOffset});
}

void zo_CCollectionAppearances::PlaceInsertedCases(int32_t iFirst, int32_t iCount, const zan_SPoint& iStart) {
    PrivPlaceInsertedCases(iFirst, iCount, iStart, false, false);
}

void zo_CCollectionAppearances::PrivPlaceInsertedCases(int32_t iFirst, int32_t iCount,
                                                       const zan_SPoint& iStart, bool iPictureFilled,
                                                       bool iCaptionFilled) {
    if (mLastCellValid && mLastCellCase >= iFirst)
        mLastCellCase += iCount;
    PrivPlaceNewCases(iFirst, iCount, iStart, iPictureFilled, iCaptionFilled);
    mInsertPlaced = true;
}

const std::vector<zo_SColumnFill>& zo_CCollectionAppearances::GetInsertFills(zo_CHomoCaseArray& iHolder,
                                                                             const zan_SPoint& iStart) {
    // The origin's fills point at these values, which each insertion sets anew; without a finite start
    // the new cases' positions stay missing until they are placed.
    if (std::isfinite(iStart.h) && std::isfinite(iStart.v)) {
        mFillOrigin = PrivNextPosition(iStart);
        mFillOriginX.SetDouble(mFillOrigin.h);
        mFillOriginY.SetDouble(mFillOrigin.v);
    } else {
        mFillOriginX.Clear();
        mFillOriginY.Clear();
    }
    // The fills stand while the holder's attributes and its looks' modes do; formulas the columns gain
    // meanwhile they heed themselves.
    const uint64_t stamp = zo_CAttribute::GetStructureStamp();
    const bool sameHolder = mFillsHolder == &iHolder && mFillsStamp == stamp;
    SHolderRecord record = mFillsRecord;
    if (!sameHolder) {
        const auto found = mHolderRecords.find(&iHolder);
        record = found != mHolderRecords.end() ? found->second : PrivMakeHolderRecord(&iHolder);
    }
    const int32_t pictureMode = record.mPicture ? record.mPicture->GetMode() : -1;
    const int32_t captionMode = record.mCaption ? record.mCaption->GetMode() : -1;
    if (sameHolder && mFillsPictureMode == pictureMode && mFillsCaptionMode == captionMode)
        return mInsertFills;
    mFillsHolder = nullptr;
    mInsertFills.clear();
    mPictureFilled = false;
    mCaptionFilled = false;
    mOriginFilled = record.mOrigin && record.mOrigin->AddFills(mFillOriginX, mFillOriginY, mInsertFills);
    // The origin's members stand while the structure stamp does; a formula one of them gains meanwhile is
    // looked for on each placement.
    mFillsOriginMembers.clear();
    if (const zo_CAttributeList* members = record.mOrigin ? record.mOrigin->GetSubAttributes() : nullptr)
        for (int32_t m = 0; m < members->GetCount(); ++m)
            mFillsOriginMembers.push_back(members->GetAt(m));
    mFillZero.SetDouble(0);
    if (record.mPicture) {
        if (!mPlaceIcon)
            mPlaceIcon.emplace(zo_CIconGeometry::MakeIconValue(mDefaultIcon));
        mFillSize.SetDouble(mDefaultIcon.GetPixelSize());
        mPictureFilled =
            record.mPicture->AddFills(*mPlaceIcon, mFillSize, mFillSize, mFillZero, mFillZero, mInsertFills);
    }
    if (record.mCaption) {
        mFillCaptionY.SetDouble(kNewCaptionOffset);
        mCaptionFilled =
            record.mCaption->AddFills(PrivNewCaseCaption(), mFillZero, mFillCaptionY, mInsertFills);
    }
    // In the order the holder reaches its columns, so that it pairs them in one walk.
    const std::vector<zo_CCaseAttribute*>& columns = iHolder.GetInsertColumns();
    const auto place = [&](const zo_SColumnFill& iFill) {
        return std::find(columns.begin(), columns.end(), iFill.mColumn) - columns.begin();
    };
    std::stable_sort(
        mInsertFills.begin(), mInsertFills.end(),
        [&](const zo_SColumnFill& iA, const zo_SColumnFill& iB) { return place(iA) < place(iB); });
    // Serials of every collection's fills come from one count.
    static std::atomic<uint64_t> sLastSerial{0};
    mFillsSerial = sLastSerial.fetch_add(1, std::memory_order_relaxed) + 1;
    mFillsHolder = &iHolder;
    mFillsRecord = record;
    mFillsStamp = stamp;
    mFillsPictureMode = pictureMode;
    mFillsCaptionMode = captionMode;
    return mInsertFills;
}

bool zo_CCollectionAppearances::AppendFilledCase(int32_t iAt) {
    // The last placed cell known, the fills made for the one holder under the current structure and looks'
    // modes, and no formula computing a position: the fills then give the case its place.
    const int32_t n = mCases.GetCaseCount();
    if (!mLastCellValid || !mCollection || !mOriginFilled || iAt < n || mCases.GetHolderCount() != 1 ||
        mFillsHolder != mCases.GetHolder(0) || mFillsStamp != zo_CAttribute::GetStructureStamp())
        return false;
    const SHolderRecord& record = mFillsRecord;
    if ((record.mPicture ? record.mPicture->GetMode() : -1) != mFillsPictureMode ||
        (record.mCaption ? record.mCaption->GetMode() : -1) != mFillsCaptionMode ||
        !std::isfinite(mLastCell.h) || !std::isfinite(mLastCell.v))
        return false;
    if (AnyComputed(mFillsOriginMembers))
        return false;
    mFillOrigin = PrivNextPosition(mLastCell);
    mFillOriginX.SetDouble(mFillOrigin.h);
    mFillOriginY.SetDouble(mFillOrigin.v);
    const zan_SPoint start = mLastCell;
    mCases.AppendFilledCase(mInsertFills, mFillsSerial);
    // Attributes the insertion changed leave the case to be placed as any other.
    if (mFillsStamp != zo_CAttribute::GetStructureStamp()) {
        PrivPlaceInsertedCases(n, 1, start, mPictureFilled, mCaptionFilled);
        return true;
    }
    PrivTakeFilledPlace(n, mOrder.At(n).index, PrivNextIsNextCell(start));
    return true;
}

void zo_CCollectionAppearances::PlaceFilledCases(int32_t iFirst, int32_t iCount, const zan_SPoint& iStart) {
    if (iCount == 1 && PrivPlaceFilledCase(iFirst, iStart))
        return;
    PrivPlaceInsertedCases(iFirst, iCount, iStart, mPictureFilled, mCaptionFilled);
}

bool zo_CCollectionAppearances::PrivPlaceFilledCase(int32_t iCase, const zan_SPoint& iStart) {
    // The fills gave the case the position placing it gives, unless a formula took the column meanwhile.
    if (!mOriginFilled || !std::isfinite(iStart.h) || !std::isfinite(iStart.v) ||
        !(PrivNextPosition(iStart) == mFillOrigin))
        return false;
    // The fills' holder has the case, and its origin's members (x and y among them) no formula.
    if (iCase < 0 || iCase >= mOrder.GetCount() || mOrder.At(iCase).node != mFillsHolder ||
        !mFillsRecord.mOrigin || mFillsStamp != zo_CAttribute::GetStructureStamp())
        return false;
    if (AnyComputed(mFillsOriginMembers))
        return false;
    PrivTakeFilledPlace(iCase, mOrder.At(iCase).index, false);
    return true;
}

void zo_CCollectionAppearances::PrivTakeFilledPlace(int32_t iCase, int32_t iRow, bool iNextCell) {
    if (mLastCellValid && iNextCell) {
        mLastCell = mFillOrigin;
        mLastCellCase = iCase;
    } else if (mLastCellValid) {
        if (mLastCellCase >= iCase)
            ++mLastCellCase;
        zan_SPoint cell;
        if (PrivGridCellAt(mFillOrigin, cell) &&
            (cell.v > mLastCell.v || (cell.v == mLastCell.v && cell.h > mLastCell.h))) {
            mLastCell = cell;
            mLastCellCase = iCase;
        }
    }
    const SHolderRecord& record = mFillsRecord;
    if ((record.mPicture && !mPictureFilled) || (record.mCaption && !mCaptionFilled))
        PrivGiveNewLooks(record, iRow, 1, mPictureFilled, mCaptionFilled);
    mInsertPlaced = true;
}

void zo_CCollectionAppearances::SetCaptionFormula(std::unique_ptr<zo_MFormula> iFormula) {
    zo_CAttributeReference text;
    if (!FindCaptionText(text))
        return;
    text.GetAttribute()->SetFormula(std::move(iFormula));
    mCases.NotifyCaseData(zo_kCaseValuesChanged, 0, mCases.GetCaseCount());
}

void zo_CCollectionAppearances::UseFirstAttributeAsCaption() {
    zo_CAttributeReference first;
    mCases.NewAttributeIterator()->First(first);
    if (!mCases.HasAttribute(first) || !first.GetAttribute()->AsCaseAttribute())
        return;
    auto formula =
        zo_MFormula::New(mNamespace ? std::unique_ptr<zo_MNamespace>(mNamespace->Clone()) : nullptr);
    formula->SetFromKeystrokes(first.Name());
    SetCaptionFormula(std::move(formula));
}

bool zo_CCollectionAppearances::PrivFindDisplayMember(const char* iMember,
                                                      zo_CAttributeReference& oReference) {
    zo_CAttributeReference display;
    if (!mCases.FindAttribute(zan_CString("Display"), display, true))
        return false;
    zo_CAttributeList* members = display.GetAttribute()->GetSubAttributes();
    zo_CAttributeReference found;
    if (!members || !members->Find(zan_CString(iMember), found))
        return false;
    oReference = found;
    return true;
}

bool zo_CCollectionAppearances::PrivFindMemberOf(const char* iMember, const char* iName,
                                                 zo_CAttributeReference& oReference) {
    zo_CAttributeReference member;
    if (!PrivFindDisplayMember(iMember, member))
        return false;
    zo_CAttributeList* list = member.GetAttribute()->GetSubAttributes();
    zo_CAttributeReference found;
    if (!list || !list->Find(zan_CString(iName), found))
        return false;
    oReference = found;
    return true;
}

bool zo_CCollectionAppearances::FindOrigin(zo_CAttributeReference& oReference) {
    return PrivFindDisplayMember("Origin", oReference);
}
bool zo_CCollectionAppearances::FindOriginX(zo_CAttributeReference& oReference) {
    return PrivFindMemberOf("Origin", "x", oReference);
}
bool zo_CCollectionAppearances::FindOriginY(zo_CAttributeReference& oReference) {
    return PrivFindMemberOf("Origin", "y", oReference);
}
bool zo_CCollectionAppearances::FindPicture(zo_CAttributeReference& oReference) {
    return PrivFindDisplayMember("Picture", oReference);
}
bool zo_CCollectionAppearances::FindPictureImage(zo_CAttributeReference& oReference) {
    return PrivFindMemberOf("Picture", "image", oReference);
}
bool zo_CCollectionAppearances::FindPictureWidth(zo_CAttributeReference& oReference) {
    return PrivFindMemberOf("Picture", "width", oReference);
}
bool zo_CCollectionAppearances::FindPictureHeight(zo_CAttributeReference& oReference) {
    return PrivFindMemberOf("Picture", "height", oReference);
}
bool zo_CCollectionAppearances::FindCaption(zo_CAttributeReference& oReference) {
    return PrivFindDisplayMember("_Caption", oReference);
}
bool zo_CCollectionAppearances::FindCaptionText(zo_CAttributeReference& oReference) {
    return PrivFindMemberOf("_Caption", "caption", oReference);
}
