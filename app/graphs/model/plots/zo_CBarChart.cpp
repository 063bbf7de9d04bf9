// The bar chart of one categorical attribute.
#include "zo_CBarChart.h"

#include "app/graphs/model/zo_CAttributePlacement.h"
#include "app/graphs/model/axes/zo_CCoordinateSpaceDescrip.h"
#include "app/graphs/model/zo_GraphsCodes.h"

#include "app/analysis/zo_CBreakdownAnalysisEngine.h"
#include "app/data/zo_DataCodes.h"
#include "app/formula/zo_CFormula.h"

#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CStringList.h"
#include "framework/core/zan_CWriteStream.h"

#include <algorithm>
#include <cmath>

// Null when there is no engine or one of another kind. The methods that use it test for that, so a
// chart without its engine shows no cases and ignores selection.
zo_CBreakdownAnalysisEngine* zo_CBarChart::GetBreakdownEngine() const {
    return dynamic_cast<zo_CBreakdownAnalysisEngine*>(GetAnalysisEngine());
}

// The base goes first, because InstallDefaultFormula writes to the engine as well as to the plot.
void zo_CBarChart::ResetAnalysisEngine() {
    zo_CCellPlot::ResetAnalysisEngine();
    InstallDefaultFormula();
    // The default formula is made before the engine has a source: its 'Csin' renews the namespace.
    if (zo_CAnalysisEngine* engine = GetAnalysisEngine())
        ListenTo(*engine, zo_kSourceAttached);
}

void zo_CBarChart::GetDefaultFormulaText(zan_CString& oText) {
    oText.Clear();
    // A failed lookup leaves the text empty, whatever the call may have put there.
    if (!zan_CStringList(1475).TryGetItem(5, oText))
        oText.Clear();
}

// The bar formula lives twice, as formula 0 of the plot and as formula 0 of the engine, and both
// are set here to the built-in text.
void zo_CBarChart::InstallDefaultFormula() {
    zan_CString text;
    GetDefaultFormulaText(text);
    if (CountFormulas() == 0) {
        // The kind applies to the formula that the next call makes; it goes back to 0 so that
        // later formulas do not take it on.
        SetNewFormulaKind(zo_kPlottedValueKey);
        std::int16_t index = 0;
        GetFormulaForEditing(index);
        SetNewFormulaKind(0);
    }
    if (zo_CFormula* formula = GetFormula(0))
        formula->SetFromKeystrokes(text);
    mShowsDefaultCount = true;
    if (zo_CBreakdownAnalysisEngine* engine = GetBreakdownEngine()) {
        zo_CFormula count;
        count.SetFromKeystrokes(text);
        // Appends on the first run and replaces afterwards, so running this again leaves one bar
        // formula in slot 0 and not a second one.
        if (engine->CountFormulas() == 0)
            engine->AppendFormulaCopy(count);
        else
            engine->SetFormula(0, count, false);
    }
}

void zo_CBarChart::GetAxisLabel(std::int32_t iAxis, zan_CString& oLabel) const {
    if (iAxis != 0) {
        zo_CCellPlot::GetAxisLabel(iAxis, oLabel);
        return;
    }
    // For axis 0 the label stays empty once the user has a formula of their own; the built-in
    // count has a fixed label.
    oLabel.Clear();
    if (mShowsDefaultCount)
        zan_CStringList(1476).GetItem(5, oLabel);
}

void zo_CBarChart::SetFormula(std::int16_t iIndex, const zo_CFormula& iFormula, bool iRemoveEmpty) {
    zo_CFormula copy;
    copy.CopyExpressionFrom(iFormula);
    // Counts mode lasts while the bar formula is the built-in one: an empty formula gives it, and so does the
    // built-in formula set again (an undo puts it back).
    zan_CString text;
    GetDefaultFormulaText(text);
    zo_CFormula builtIn;
    builtIn.SetFromKeystrokes(text);
    // Both formulas have been through zo_CFormula, so the comparison is between their own texts
    // and not with the raw string from the list.
    const bool useDefault = copy.IsEmpty() || copy.GetText() == builtIn.GetText();
    if (copy.IsEmpty())
        copy.SetFromKeystrokes(text);
    zo_CCellPlot::SetFormula(iIndex, copy, iRemoveEmpty);
    // Formula 0 alone sets the bars; one at another index goes no further than the base class.
    if (iIndex == 0) {
        if (zo_CBreakdownAnalysisEngine* engine = GetBreakdownEngine())
            engine->SetFormula(0, copy, iRemoveEmpty);
        mShowsDefaultCount = useDefault;
        // Sent after the engine and the mode are up to date, so a listener that asks for the value
        // range or the axis label gets the new one.
        BroadcastCode(zo_kFormulaChangedCode);
    }
}

void zo_CBarChart::RenewFormulaNamespaces() {
    zo_CCellPlot::RenewFormulaNamespaces();
    // A plot that has lost its formulas gets the built-in one again, which also turns counts mode
    // back on.
    if (CountFormulas() <= 0)
        InstallDefaultFormula();
}

void zo_CBarChart::DescribeCoordinateSpace(const zo_CAttributePlacement& iPlacement,
                                           zo_CCoordinateSpaceDescrip& oDescrip) const {
    // An attribute on axis 0 puts the categories there (kind 3) and the numeric scale (kind 4) on
    // axis 1. Otherwise, even with no attribute placed, the two change places.
    const bool horizontal = iPlacement.HasAttribute(0) == 1;
    oDescrip.AddAxisKind(horizontal ? 3 : 4);
    oDescrip.AddAxisKind(horizontal ? 4 : 3);
}

bool zo_CBarChart::IsReadyToPlot() const {
    return zo_CPlot::IsReadyToPlot() && GetAnalysisEngine()->GetValidAttributeCount() > 0;
}

void zo_CBarChart::GetValueRange(std::int32_t iRole, double& oLow, double& oHigh) {
    zo_CBreakdownAnalysisEngine* engine = GetBreakdownEngine();
    // Leaves both results as they were for another role or without an engine, so the caller has to
    // set them first.
    if (iRole != 0 || !engine)
        return;
    // Counts start at 0 and go up to the largest row total: rows of 4, 12 and 7 cases give 0 to
    // 12. A user formula may go below 0, so the engine supplies both ends.
    if (mShowsDefaultCount) {
        oLow = 0.0;
        oHigh = static_cast<double>(engine->GetMaxRowTotal());
    } else {
        engine->GetFormulaValueRange(0, 0, oLow, oHigh);
    }
}

// The engine keeps the selection; this method and the two after it pass the cell on and do nothing
// without an engine.
void zo_CBarChart::AddCellToSelection(std::int32_t iRow, std::int32_t iColumn) {
    if (zo_CBreakdownAnalysisEngine* engine = GetBreakdownEngine())
        engine->SelectCell(iRow, iColumn);
}

void zo_CBarChart::RemoveCellFromSelection(std::int32_t iRow, std::int32_t iColumn) {
    if (zo_CBreakdownAnalysisEngine* engine = GetBreakdownEngine())
        engine->DeselectCell(iRow, iColumn);
}

void zo_CBarChart::ToggleCellSelection(std::int32_t iRow, std::int32_t iColumn) {
    if (zo_CBreakdownAnalysisEngine* engine = GetBreakdownEngine())
        engine->ToggleCell(iRow, iColumn);
}

std::int32_t zo_CBarChart::GetCellCaseCount(std::int32_t iRow, std::int32_t iColumn) const {
    zo_CBreakdownAnalysisEngine* engine = GetBreakdownEngine();
    return engine ? engine->GetCellCaseCount(iRow, iColumn) : 0;
}

std::int32_t zo_CBarChart::GetTotalCaseCount() const {
    zo_CBreakdownAnalysisEngine* engine = GetBreakdownEngine();
    return engine ? engine->GetTotalCount() : 0;
}

zo_CNominalAnalysisEngine* zo_CBarChart::GetCategoryEngine(std::int32_t iRole) const {
    zo_CBreakdownAnalysisEngine* engine = GetBreakdownEngine();
    // Just roles 0 to 2 reach the engine; any other gives null.
    return engine && iRole >= 0 && iRole <= 2 ? engine->GetCategoryEngine(iRole) : nullptr;
}

double zo_CBarChart::PrivClampWidth(double iFraction) {
    // A NaN would pass through std::clamp unchanged. Either infinity also gives the widest bar,
    // the negative one included.
    if (!std::isfinite(iFraction))
        return kMaxBarWidth;
    return std::clamp(iFraction, kMinBarWidth, kMaxBarWidth);
}

void zo_CBarChart::SetBarWidthFraction(double iFraction) {
    const double fraction = PrivClampWidth(iFraction);
    // Compares after clamping, so asking for more than the maximum when the bars are already that
    // wide broadcasts nothing.
    if (fraction == mBarWidthFraction)
        return;
    mBarWidthFraction = fraction;
    BroadcastCode(zo_kPlotSettingChangedCode);
}

void zo_CBarChart::DoToEachBreakdownCell(zo_UBreakdown::zo_CDoToCellFunc& ioFunc) {
    if (zo_CBreakdownAnalysisEngine* engine = GetBreakdownEngine())
        engine->DoToEachCell(ioFunc);
}

std::int32_t zo_CBarChart::FindBreakdownCell(zo_UBreakdown::CTestCellFunc& ioTest, std::int32_t& oRow,
                                             std::int32_t& oColumn) {
    // Set before the engine test, so without an engine the caller gets -1 for the cell as well as
    // for the result.
    oRow = -1;
    oColumn = -1;
    zo_CBreakdownAnalysisEngine* engine = GetBreakdownEngine();
    return engine ? engine->TestEachCell(ioTest, oRow, oColumn) : -1;
}

void zo_CBarChart::GetCellCategoryNames(std::int32_t iRow, std::int32_t iColumn, zan_CString& ioRowName,
                                        zan_CString& ioColumnName) const {
    zo_CBreakdownAnalysisEngine* engine = GetBreakdownEngine();
    if (!engine)
        return;
    // With the roles swapped the rows come from attribute 0, otherwise from attribute 1; the
    // column name comes from attribute 2 either way. Without an engine both names stay as they
    // were.
    if (IsRoleSwapped())
        engine->GetAttr0CategoryName(iRow, ioRowName);
    else
        engine->GetAttr1CategoryName(iRow, ioRowName);
    engine->GetAttr2CategoryName(iColumn, ioColumnName);
}

// ReadLevel takes the two fields in this order.
void zo_CBarChart::WriteLevel(zan_CWriteStream& ioStream) const {
    ioStream.WriteDouble(mBarWidthFraction);
    ioStream.WriteBool(mShowsDefaultCount);
}

void zo_CBarChart::ReadLevel(zan_CReadStream& ioStream) {
    // Clamped like a width set by hand, so a stored value out of range cannot get in; nothing is
    // broadcast while reading.
    mBarWidthFraction = PrivClampWidth(ioStream.ReadDouble());
    mShowsDefaultCount = ioStream.ReadBool();
}

std::unique_ptr<zo_CAnalysisEngine> zo_CBarChart::CreateAnalysisEngine() const {
    return std::make_unique<zo_CBreakdownAnalysisEngine>(GetDocumentKey());
}

// Has to accept what CreateAnalysisEngine makes, and goes by the same type as GetBreakdownEngine,
// so an engine that passes here is one the cell methods can use.
bool zo_CBarChart::IsEngineOfKind(const zo_CAnalysisEngine& iEngine) const {
    return dynamic_cast<const zo_CBreakdownAnalysisEngine*>(&iEngine) != nullptr;
}
