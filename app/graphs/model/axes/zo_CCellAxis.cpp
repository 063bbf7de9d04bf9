// The axis model of a categorical attribute.
#include "zo_CCellAxis.h"

#include "zo_AnimateAxisOpen.h"

#include "app/analysis/zo_CNominalAnalysisEngine.h"

#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CWriteStream.h"
#include "app/data/zo_DataCodes.h"

#include <algorithm>

// Sets the flags directly, so unlike SetDrawTicks and SetCenterLabels it sends no notification.
void zo_CCellAxis::ResetOptions() {
    zo_CAxis::ResetOptions();
    mDrawTicks = true;
    mCenterLabels = true;
}

void zo_CCellAxis::SetBounds(double /*iLower*/, double /*iUpper*/) {
    PrivRenewCellOrder();
}

void zo_CCellAxis::PrivRenewCellOrder() {
    if (PrivKeepsReadOrder())
        return;
    // Starting from an empty order makes SyncCellOrder fill in the identity; without an engine the
    // order stays empty.
    mCellOrder.clear();
    mCellOfValid = false;
    SyncCellOrder();
}

// Asking can change the answer: the first positive category count ends the waiting. With an order
// of 3 read, a count of 0 keeps it waiting, 3 keeps the order this once, and 5 gives it up.
bool zo_CCellAxis::PrivKeepsReadOrder() {
    // An order read from a document waits for the engine's categories (none until the source is bound)
    // and stays when they come in its number.
    if (!mWaitsWithReadOrder)
        return false;
    const std::int32_t count = mNominalEngine ? mNominalEngine->GetCategoryCount() : 0;
    if (count <= 0)
        return true;
    // Lowered even when the count matches, so that the next change of categories renews the order.
    mWaitsWithReadOrder = false;
    return count == static_cast<std::int32_t>(mCellOrder.size());
}

void zo_CCellAxis::SetNominalEngine(zo_CNominalAnalysisEngine* iEngine, bool iRebuild) {
    mNominalEngine = iEngine;
    // The three codes are subscribed together, so testing one of them stands for all.
    if (iEngine && !iEngine->IsRegistered(this, zo_CNominalAnalysisEngine::kCategoriesChanged)) {
        ListenTo(*iEngine, zo_CNominalAnalysisEngine::kCategoriesChanged);
        ListenTo(*iEngine, zan_kNotifierDyingCode);
        ListenTo(*iEngine, zo_kFilterChanged);
    }
    if (iRebuild)
        PrivRenewCellOrder();
}

void zo_CCellAxis::AnimateOpen() {
    zo_AnimateAxisOpen(*this);
}

void zo_CCellAxis::Receive(zan_CNotification& ioNotification) {
    const std::uint32_t code = ioNotification.GetCode();
    // The sender is compared so that a dying notice from another notifier leaves the engine
    // pointer alone.
    if (code == zan_kNotifierDyingCode && mNominalEngine &&
        ioNotification.GetSender() == static_cast<zan_MNotifier*>(mNominalEngine))
        mNominalEngine = nullptr;
    else if (code == zo_kFilterChanged || code == zo_CNominalAnalysisEngine::kCategoriesChanged)
        PrivRenewCellOrder();
    // Reached for every code received, a change of the label value included, so whoever listens to
    // the axis hears of all of them as one change.
    BroadcastCode(zo_kAxisChangedCode);
}

void zo_CCellAxis::SyncCellOrder() {
    if (!mNominalEngine || PrivKeepsReadOrder())
        return;
    // Entries already there keep their places: with 5 categories the order 2, 0, 1 becomes 2, 0,
    // 1, 3, 4, and with 2 categories it is cut to 2, 0.
    const std::int32_t count = std::max(0, mNominalEngine->GetCategoryCount());
    while (static_cast<std::int32_t>(mCellOrder.size()) < count)
        mCellOrder.push_back(static_cast<std::int32_t>(mCellOrder.size()));
    mCellOrder.resize(static_cast<std::size_t>(count));
    mCellOfValid = false;
}

std::int32_t zo_CCellAxis::GetCellCount() const {
    return mNominalEngine ? std::max(mNominalEngine->GetCategoryCount(), 1) : 1;
}

// An engine without categories gives -1 here while GetCellCount gives 1, so the two differ by more
// than one in that case.
std::int32_t zo_CCellAxis::GetLastCellIndex() const {
    return mNominalEngine ? mNominalEngine->GetCategoryCount() - 1 : 0;
}

bool zo_CCellAxis::HasCategories() const {
    return mNominalEngine && mNominalEngine->GetCategoryCount() > 0;
}

void zo_CCellAxis::GetAttributeName(zan_CString& oName) const {
    if (HasCategories())
        mNominalEngine->GetRoleAttributeName(0, oName);
    else
        oName.Clear();
}

void zo_CCellAxis::ForEachCell(zo_UNominal::CDoToEachCategoryFunc& ioFunc) const {
    if (mNominalEngine)
        mNominalEngine->DoToEachCategory(ioFunc);
    else
        ioFunc(0, zan_CString(), 0, 0);
}

std::int32_t zo_CCellAxis::GetCategoryAtCell(std::int32_t iCell) const {
    // The unsigned cast turns a negative cell into a huge number, so one comparison rejects both
    // ends and answers category 0.
    return static_cast<std::uint32_t>(iCell) < mCellOrder.size() ? mCellOrder[static_cast<std::size_t>(iCell)]
                                                                 : 0;
}

std::int32_t zo_CCellAxis::GetCellOfCategory(std::int32_t iCategory) const {
    if (static_cast<std::uint32_t>(iCategory) >= mCellOrder.size())
        return 0;
    // Every bar and every hit test asks: a search of the order per question made a drawing of n
    // categories cost n² steps. The first cell showing each category, kept until the order changes.
    if (!mCellOfValid) {
        // An order that was cut need not be a permutation. For 2, 0 the table becomes 1, -1:
        // category 2 lies past the table and is skipped, and category 1 has no cell, which the
        // last line turns into 0.
        mCellOf.assign(mCellOrder.size(), -1);
        for (std::size_t cell = 0; cell < mCellOrder.size(); ++cell) {
            const auto category = static_cast<std::size_t>(static_cast<std::uint32_t>(mCellOrder[cell]));
            if (category < mCellOf.size() && mCellOf[category] < 0)
                mCellOf[category] = static_cast<std::int32_t>(cell);
        }
        mCellOfValid = true;
    }
    return std::max(mCellOf[static_cast<std::size_t>(iCategory)], 0);
}

// at() throws std::out_of_range for a bad cell before anything is swapped.
void zo_CCellAxis::SwapCells(std::int32_t iFirst, std::int32_t iSecond) {
    std::swap(mCellOrder.at(static_cast<std::size_t>(iFirst)),
              mCellOrder.at(static_cast<std::size_t>(iSecond)));
    mCellOfValid = false;
}

void zo_CCellAxis::SetDrawTicks(bool iFlag) {
    mDrawTicks = iFlag;
    BroadcastCode(zo_kAxisChangedCode);
}

void zo_CCellAxis::SetCenterLabels(bool iFlag) {
    mCenterLabels = iFlag;
    BroadcastCode(zo_kAxisChangedCode);
}

void zo_CCellAxis::PrivUpdateCategories() const {
    // Changed cases leave the engine's categories stale until something asks; brought up to date, new ones
    // renew the order ('NMcc'), so that the order stored is the one the axis shows and reading gives again.
    if (mNominalEngine)
        mNominalEngine->Update();
}

std::int32_t zo_CCellAxis::GetLevelSize() const {
    PrivUpdateCategories();
    return 4 + 4 * static_cast<std::int32_t>(mCellOrder.size());
}

void zo_CCellAxis::WriteLevel(zan_CWriteStream& ioStream) const {
    // Must run before the size is written: the update may rebuild the order through Receive, and
    // the count has to match the entries that follow.
    PrivUpdateCategories();
    ioStream.WriteUInt32(static_cast<std::uint32_t>(mCellOrder.size()));
    for (std::int32_t category : mCellOrder)
        ioStream.WriteInt32(category);
}

void zo_CCellAxis::ReadLevel(zan_CReadStream& ioStream) {
    const std::uint32_t count = ioStream.ReadUInt32();
    // Checked before the vectors are allocated, so a false count cannot claim memory for entries
    // the stream lacks. The product is taken in 64 bits, as 0x40000000 * 4 would wrap to 0 in 32.
    ioStream.CheckReadable(std::int64_t{count} * 4);
    std::vector<std::int32_t> order(count);
    std::vector<bool> seen(count, false);
    bool permutation = true;
    for (std::int32_t& category : order) {
        category = ioStream.ReadInt32();
        // A value out of range or seen before spoils the whole order: 2, 0, 2 reads as 0, 1, 2.
        // The loop still goes on to the end, so the stream stands behind the record.
        if (static_cast<std::uint32_t>(category) >= count || seen[static_cast<std::size_t>(category)])
            permutation = false;
        else
            seen[static_cast<std::size_t>(category)] = true;
    }
    if (!permutation)
        for (std::uint32_t i = 0; i < count; ++i)
            order[i] = static_cast<std::int32_t>(i);
    mCellOrder = std::move(order);
    mCellOfValid = false;
    // An empty order has nothing to keep, so it does not wait and the next renewal fills it from
    // the engine.
    mWaitsWithReadOrder = !mCellOrder.empty();
}
