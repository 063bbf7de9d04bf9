// zo_CInsertCasesCommand: adds pasted or dropped cases at the end of a collection.
#include "zo_CInsertCasesCommand.h"

#include "app/data/cases/zo_CCaseDataNotification.h"
#include "app/data/collections/zo_CCollection.h"
#include "app/data/collections/zo_CCollectionAppearances.h"
#include "app/data/cases/zo_CCollectionCases.h"
#include "framework/core/zan_CDragDescriptor.h"
#include "framework/core/zan_CInterchangeClient.h"
#include "framework/core/zan_CInterchangeFormatData.h"
#include "framework/core/zan_CInterchangeDataSink.h"
#include "framework/core/zan_CNotifierBracketGuard.h"
#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_UInterchangeFormats.h"
#include "framework/core/zan_XFormatError.h"

#include <climits>
#include <cmath>
#include <limits>

namespace {

// Turns a record of cases held by an interchange client into new cases at the end of a collection,
// and removes them again on undo. Both constructors move the record into the command, so DoIt can
// run again without the client; the drop form also keeps two points, from which DoIt works out one
// shift for the new cases' geometry. DoIt parses the record afresh on each run and stores the
// first index and the count that UndoIt relies on, so UndoIt has to follow a DoIt.
constexpr std::int32_t kList = 580;
// NaN marks a point that was not given. It compares unequal even to itself, so the test for it has
// to be PrivIsFinite, not ==.
constexpr double kUnset = std::numeric_limits<double>::quiet_NaN();

bool PrivIsFinite(const zan_SPoint& iPoint) {
    return std::isfinite(iPoint.h) && std::isfinite(iPoint.v);
}

} // namespace

zo_CInsertCasesCommand::zo_CInsertCasesCommand(zan_MCommandOwner* iOwner, zo_CCollection& ioCollection,
                                               zan_CInterchangeClient& ioClient)
    : zan_CCommand(iOwner, 1, true, true), mCollection(ioCollection), mDragStart(kUnset, kUnset),
      mDropPoint(kUnset, kUnset) {
    PrivTakeItem(ioClient);
    SetUndoRedoTextFromList(kList, 16, 17);
}

zo_CInsertCasesCommand::zo_CInsertCasesCommand(zan_MCommandOwner* iOwner, zo_CCollection& ioCollection,
                                               zan_CInterchangeClient& ioClient, const zan_SPoint& iDropPoint)
    : zan_CCommand(iOwner, 1, true, true), mCollection(ioCollection), mDragStart(kUnset, kUnset),
      mDropPoint(iDropPoint) {
    PrivTakeItem(ioClient);
    SetUndoRedoTextFromList(kList, 10, 11);
    const zan_CInterchangeFormatData* item = ioClient.GetFormatData(zan_kDragDescriptorFormat, 0);
    // Without a readable descriptor the drag start stays NaN, and DoIt then leaves out the shift
    // although a drop point is known.
    if (item != nullptr && item->HasBytes()) {
        const auto descriptor = zan_CDragDescriptor::Unpack(item->GetData(), item->GetSize());
        if (descriptor)
            mDragStart = zan_SPoint(descriptor->mGrabH, descriptor->mGrabV);
    }
}

zo_CInsertCasesCommand::~zo_CInsertCasesCommand() = default;

void zo_CInsertCasesCommand::PrivTakeItem(zan_CInterchangeClient& ioClient) {
    ioClient.GetFormatDataOut(mInterchangeItem, kCasesFormat, 0);
    // An item without bytes is let go here, so HasCases answers false and DoIt throws before it
    // builds a sink on a null pointer.
    if (mInterchangeItem && (!mInterchangeItem->HasBytes() || mInterchangeItem->GetData() == nullptr))
        mInterchangeItem.reset();
}

void zo_CInsertCasesCommand::DoIt() {
    // The size is unsigned but the sink takes a signed 32-bit count; a larger size would turn
    // negative in the cast below.
    if (!mInterchangeItem || mInterchangeItem->GetSize() > static_cast<std::uint32_t>(INT32_MAX))
        throw zan_XFormatError();
    zan_CInterchangeDataSink sink(mInterchangeItem->GetData(),
                                  static_cast<std::int32_t>(mInterchangeItem->GetSize()));
    zan_CReadStream stream(sink, false);
    auto cases = std::make_unique<zo_CCollectionCases>();
    // Parsing fills a separate object first, so an exception from Read leaves the collection, its
    // selection and the stored range as they were.
    cases->Read(stream);

    // The count before the insertion is the index of the first new case: with 5 cases present and
    // 3 read, the new ones are 5 to 7. Both numbers are taken before the move below gives the read
    // cases away.
    mFirstCase = mCollection.GetCaseCount();
    mCaseCount = cases->GetCaseCount();
    mCollection.ClearSelection();
    mCollection.SuspendNotifications();
    try {
        // The cases read are this command's own: their holders join the collection's, not copies of them.
        (void)mCollection.AbsorbCasesAndPlace(std::move(cases), false);
        if (PrivIsFinite(mDragStart) && PrivIsFinite(mDropPoint)) {
            // One shift serves all new cases, so their arrangement is kept. With the grab at 10
            // and the drop at 110, dh is 110 - 10 - 1 = 99, and a case read at 15 goes to 114.
            const double dh = mDropPoint.h - mDragStart.h - 1.0;
            const double dv = mDropPoint.v - mDragStart.v - 1.0;
            zo_CCollectionAppearances& appearances = mCollection.GetAppearances();
            for (std::int32_t i = mFirstCase; i < mFirstCase + mCaseCount; ++i) {
                zan_SPoint at = appearances.GetCaseGeometry(i);
                at.h += dh;
                at.v += dv;
                appearances.SetCaseGeometry(i, at);
            }
        }
    } catch (...) {
        // Suspending has to be paired with resuming on the failure path too, or the collection
        // would stay silent after the exception.
        mCollection.ResumeNotifications();
        throw;
    }
    mCollection.ResumeNotifications();

    const zan_CNotifierBracketGuard bracket(mCollection);
    // The whole range is announced once, after notifications are resumed and the geometry is set,
    // so receivers find the cases in place.
    mCollection.NotifyCaseData(zo_kCasesInserted, mFirstCase, mCaseCount);
    if (mCaseCount > 0)
        mCollection.SetCasesSelected(mFirstCase, true, mCaseCount);
}

void zo_CInsertCasesCommand::UndoIt() {
    // One batch, as the paste was.
    zan_CNotifierBracketGuard bracket(mCollection);
    // Removal goes by the stored indexes, so the new cases must still stand where DoIt put them.
    mCollection.RemoveCases(mFirstCase, mCaseCount);
    mCollection.ClearSelection();
}

void zo_CInsertCasesCommand::RedoIt() {
    DoIt();
}
