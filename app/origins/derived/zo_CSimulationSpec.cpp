// zo_CSimulationSpec: the settings of a simulation run: how much to simulate and when to stop.
#include "zo_CSimulationSpec.h"

#include "app/data/attributes/zo_CAttributeValue.h"
#include "app/data/cases/zo_CCaseDataNode.h"
#include "app/formula/zo_CFormula.h"
#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_XFormatError.h"
#include "platform/zan_UEscapePoll.h"

#include <exception>

// Decides when a simulation run stops, and stores the settings it goes by. IsDone picks the rule
// by stop mode, and mode 1 passes to EvaluateUntil, which tests the formula on the last case of
// the node given to AdoptUntilNamespace. That node is held as a plain pointer and not owned, so it
// must stay alive while the formula is evaluated.
zo_CSimulationSpec::zo_CSimulationSpec() : zo_CSimulationSpec(10) {}

zo_CSimulationSpec::zo_CSimulationSpec(std::int32_t iCount)
    : mCount(iCount), mUntilFormula(std::make_unique<zo_CFormula>()) {}

zo_CSimulationSpec::~zo_CSimulationSpec() = default;

void zo_CSimulationSpec::GetUntilFormula(zo_CFormula& oFormula) const {
    oFormula = *mUntilFormula;
}

void zo_CSimulationSpec::SetUntilFormula(const zo_CFormula& iFormula) {
    mUntilFormula->CopyExpressionFrom(iFormula);
    mUntilFormula->MarkChanged();
}

void zo_CSimulationSpec::AdoptUntilNamespace(std::unique_ptr<zo_MNamespace> iNamespace,
                                             zo_CCaseDataNode* iNode) {
    mUntilNode = iNode;
    // A null namespace leaves the formula's present one in place, though the node has been
    // replaced all the same.
    if (iNamespace)
        mUntilFormula->AdoptNamespace(std::move(iNamespace));
    mUntilFormula->MarkChanged();
}

bool zo_CSimulationSpec::IsDone(std::int32_t iDone, std::int32_t /*iLimit*/) {
    // Polled before the mode is looked at, so Escape can end a run whose until formula never
    // holds.
    if (zan_PollEscapeKey())
        return true;
    switch (mStopMode) {
    case 0:
        // With a count of 10, the run goes on at 9 and stops at 10; a count of 0 stops it before
        // the first step.
        return iDone >= mCount;
    case 1:
        return EvaluateUntil(iDone);
    default:
        return true;
    }
}

bool zo_CSimulationSpec::EvaluateUntil(std::int32_t iDone) {
    if (iDone <= 0)
        return false;
    mUntilFormula->MarkChanged();
    const std::int32_t cases = mUntilNode != nullptr && mUntilFormula->GetNamespace() != nullptr
                                   ? mUntilNode->GetCaseCount()
                                   : iDone;
    zo_CAttributeValue value;
    mUntilFormula->Evaluate(value, cases - 1);
    // Only a boolean false keeps the run going; a number or any other kind of value stops it.
    return !(value.IsBoolean() && !value.GetBoolean());
}

std::int32_t zo_CSimulationSpec::GetLevelSize() const {
    // 4 + 1 + 1 + 4 bytes for the count, the two flags and the mode.
    return 10 + mUntilFormula->GetStreamSize();
}

void zo_CSimulationSpec::WriteLevel(zan_CWriteStream& ioStream) const {
    ioStream.WriteInt32(mCount);
    ioStream.WriteBool(mAnimate);
    ioStream.WriteBool(mRerunOnSourceChange);
    ioStream.WriteInt32(mStopMode);
    mUntilFormula->WriteTo(ioStream);
}

void zo_CSimulationSpec::ReadLevel(zan_CReadStream& ioStream) {
    try {
        const std::int32_t count = ioStream.ReadInt32();
        const bool animate = ioStream.ReadBool();
        const bool rerun = ioStream.ReadBool();
        const std::int32_t mode = ioStream.ReadInt32();
        mUntilFormula->ReadFrom(ioStream);
        // Assigned after the last read, so a failed read leaves these four fields as they were.
        mCount = count;
        mAnimate = animate;
        mRerunOnSourceChange = rerun;
        mStopMode = mode;
    } catch (const zan_XFormatError&) {
        throw;
    } catch (const std::exception&) {
        throw zan_XFormatError("zo_CSimulationSpec: truncated settings");
    }
}
