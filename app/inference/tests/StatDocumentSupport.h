// A document with a collection "Sleep" and tests or estimates of it.
#pragma once

#include "StatKindTestSupport.h"

#include "app/inference/zo_CStatContent.h"
#include "app/inference/zo_CEstimateMean.h"
#include "app/inference/zo_CStatEstimate.h"
#include "app/inference/zo_CStatEstimateComponent.h"
#include "app/inference/zo_CStatKindRegistry.h"
#include "app/inference/zo_CStatModel.h"
#include "app/inference/zo_CStatTestArchiver.h"
#include "app/inference/zo_CStatTestComponent.h"
#include "app/inference/zo_CStatTestHypothesis.h"
#include "app/inference/zo_CTestMean.h"
#include "app/inference/zo_RegisterInference.h"

#include "app/analysis/tests/AnalysisTestSupport.h"
#include "app/analysis/zo_CAnalysisEngine.h"
#include "app/analysis/zo_RegisterAnalysisEngines.h"
#include "app/collections/tests/CollectionsTestSupport.h"
#include "app/distributions/zan_USpecialFunctions.h"
#include "app/formula/evaluation/zo_COperand.h"
#include "app/distributions/zo_RegisterDistributions.h"
#include "app/graphs/model/axes/zo_CCellLinearAxis.h"
#include "app/graphs/model/zo_CGraph.h"
#include "app/graphs/model/zo_CGraphLayout.h"
#include "app/graphs/model/zo_RegisterGraphModel.h"
#include "app/graphs/page/zo_RegisterGraphPage.h"
#include "app/shell/zo_CAttributeFormat.h"
#include "app/summary_tables/zo_CInternalizeAttForTblCmd.h"
#include "app/summary_tables/zo_CMeasuresTableComponent.h"

#include "framework/core/zan_CStringList.h"

#include "platform/zan_CMenuItemInstaller.h"

#include <cmath>

namespace inference_test {

/** "count C mean M t T p P" from a verbose "Test Mean" report; any other text unchanged. */
inline std::string TestSummary(const std::string& iReport)
{
    // Gives the text between a label and the next iEnd: "Sample count: 4" before a carriage return
    // gives "4". A missing label gives an empty string; a missing end takes the rest of the
    // report, since substr cuts an overlong length short.
    const auto after = [&](const std::string& iLabel, const std::string& iEnd) -> std::string {
        const size_t at = iReport.find(iLabel);
        if (at == std::string::npos)
            return {};
        const size_t from = at + iLabel.size();
        return iReport.substr(from, iReport.find(iEnd, from) - from);
    };
    const std::string count = after("Sample count: ", "\r");
    const std::string p = after(" would be ", "\r");
    // These two pieces decide whether the text is a verbose test report. The check also keeps
    // p.size() - 1 below from wrapping round on an empty string.
    if (count.empty() || p.empty())
        return iReport;
    // The p-value is taken up to the end of its line, so its last character, the sentence's full
    // stop, is cut off: "0.05." becomes "0.05".
    return "count " + count + " mean " + after("Sample mean: ", "\r") + " t " +
           after("Student's t, is ", ". There") + " p " + p.substr(0, p.size() - 1);
}

/** "mean M" from a verbose "Estimate Mean" (or "Test Mean") report; any other text unchanged. */
inline std::string MeanSummary(const std::string& iReport)
{
    const size_t at = iReport.find("Sample mean: ");
    if (at == std::string::npos)
        return iReport;
    // 13 is the length of "Sample mean: ". With the label at 20 and the carriage return at 36,
    // three characters from position 33 are taken, such as "7.5".
    return "mean " + iReport.substr(at + 13, iReport.find('\r', at) - at - 13);
}

/** The program's registrations. */
/// The bounds of the layout's axis, as "lower upper".
inline std::string AxisBounds(const zo_CGraphLayout& iLayout, int32_t iAxis) {
    const auto* axis = dynamic_cast<const zo_CCellLinearAxis*>(iLayout.GetGraph()->GetAxis(iAxis));
    return axis == nullptr
               ? "<none>"
               : std::to_string(axis->GetLowerBound()) + " " + std::to_string(axis->GetUpperBound());
}

// The static local makes the registrations run once per process, at the first call, so each
// fixture's SetUp may call this.
inline void RegisterStatKinds()
{
    static const bool sDone = [] {
        coltest::Register();
        zo_RegisterAnalysisEngines();
        zo_RegisterGraphModel();
        zo_RegisterGraphPage();
        zo_RegisterDistributions();
        zo_RegisterInference();
        return true;
    }();
    (void)sDone;
}

/** The class codes of a record's levels, in order. */
inline std::vector<std::string> LevelCodes(const std::vector<uint8_t>& iRecord, size_t iOffset = 0)
{
    std::vector<std::string> codes;
    // The count is a big-endian 16-bit number at bytes 2 and 3: bytes 0 and 2 mean two levels. The
    // level headers start at byte 4, and iRecord must reach past the last of them.
    const size_t count = static_cast<size_t>(iRecord[iOffset + 2]) << 8 | iRecord[iOffset + 3];
    size_t at = iOffset + 4;
    for (size_t i = 0; i < count; ++i) {
        codes.emplace_back(iRecord.begin() + static_cast<std::ptrdiff_t>(at),
                           iRecord.begin() + static_cast<std::ptrdiff_t>(at + 4));
        // Each header is a four-byte class code followed by a big-endian 16-bit size. The result
        // joins both, so a level "Tprb" of size 12 is given as "Tprb/12".
        const size_t size = static_cast<size_t>(iRecord[at + 4]) << 8 | iRecord[at + 5];
        codes.back() += "/" + std::to_string(size);
        // A size of 65535 has four more bytes after it, so that header takes 10 bytes and not 6.
        // Only headers are stepped over, as they stand one after another.
        at += size == 65535 ? 10 : 6;
    }
    return codes;
}

/** A document on a test page with the collection "Sleep" (hours 7, 8, 9, 6). */
class CStatFixture : public coltest::CCollectionFixture {
protected:
    // The base fixture and the registrations come before the collection, which is built on both.
    void SetUp() override
    {
        coltest::CCollectionFixture::SetUp();
        RegisterStatKinds();
        mSleep = &AddCollection("Sleep");
        mHours = coltest::AddNumbers(mSleep->GetCollectionContent()->GetCollection(), "hours", {7, 8, 9, 6});
    }
    template <class Component> Component& AddStat()
    {
        // Create returns a base pointer, and the static_cast relies on it having made a Component.
        // The reference is taken before the move and stays good after it, because moving a
        // unique_ptr doesn't move the object.
        std::unique_ptr<zan_CComponent> made =
            Component::Create(zan_CStorageSpec(zan_CStorageSpec::kNew, 0, &mDocument));
        auto& component = static_cast<Component&>(*made);
        mDocument.AddComponent(std::move(made));
        return component;
    }
    [[nodiscard]] zan_CComponentReference SleepRef() const { return mSleep->GetReference(); }
    /** Drops the attribute of "Sleep" named so on the slot through the panel's command, posted. */
    void DropAttribute(zo_CStatComponent& ioComponent, const char* iName, int32_t iSlot) {
        zo_CStatModel& model = ioComponent.GetStatContent()->GetModel();
        std::unique_ptr<zan_CCommand> command = model.MakeAttributeCommand(
            &ioComponent, SleepRef(), zo_CAttributeReference(zan_CString(iName)), iSlot);
        // Stops before the release when the model gave no command. It ends only this helper; the
        // calling test runs on.
        ASSERT_TRUE(command);
        (void)command.release()->Post(true);
    }
    /** Appends the attribute of "Sleep" to the summary table through the drop's command, posted. */
    void DropOnSummaryTable(zo_CMeasuresTableComponent& ioTable, const zo_CAttributeReference& iAttribute) {
        // The entry is written to bytes and read back, as a drop would deliver it. The command is
        // made and posted inside the reading lambda, while its stream exists, and both directions
        // pass the same flag.
        zo_CAttributeFormat format;
        format.AddEntry(SleepRef(), iAttribute);
        const Bytes bytes = CaptureBytes([&](zan_CWriteStream& s) { format.WriteTo(s); }, false);
        (void)ReadBytes(
            bytes,
            [&](zan_CReadStream& s) {
                (void)(new zo_CInternalizeAttForTblCmd(&ioTable, s, 0, zo_CInternalizeAttForTblCmd::kAppend))
                    ->Post(true);
            },
            false);
    }
    /** Drops "hours" on slot 0 through the panel's command, posted. */
    void DropHours(zo_CStatComponent& ioComponent, int32_t iSlot = 0) {
        DropAttribute(ioComponent, "hours", iSlot);
    }
    [[nodiscard]] std::string UndoText() const
    {
        // GetMenuTexts fills both texts; only the undo text is returned.
        zan_CString undo;
        zan_CString redo;
        mDocument.mHistory.GetMenuTexts(undo, redo);
        return undo.ToStdString();
    }

    // Borrowed: the pointer is to the component that AddCollection returned by reference.
    zo_CCollectionComponent* mSleep = nullptr;
    zo_CAttributeReference mHours;
};

} // namespace inference_test
