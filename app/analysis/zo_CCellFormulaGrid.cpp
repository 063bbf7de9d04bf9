// A breakdown engine's copies of its formulas, one per formula and placeholder attribute.
#include "zo_CCellFormulaGrid.h"

#include "app/formula/zo_CFormula.h"
#include "app/formula/namespaces/zo_CNamespace.h"

#include "framework/core/zan_MNotifier.h"
#include "framework/core/zan_MReceiver.h"

// Builds a private copy of each formula for each placeholder attribute, so that a formula can be
// evaluated once per attribute without touching the caller's originals. Every copy adopts a fresh
// namespace from the source function before its placeholders are filled. Without placeholder
// attributes there is still one column, whose copies keep their placeholders as they are.
// Rebinding names and ending a receiver's listening both walk the same slots and reach the
// formulas through those namespaces.
zo_CCellFormulaGrid::zo_CCellFormulaGrid(const std::vector<std::unique_ptr<zo_CFormula>>& iFormulas,
                                         const std::vector<zo_CAttributeReference>& iPlaceholders,
                                         const CNamespaceSource& iSource)
    : mRowCount(static_cast<int32_t>(iFormulas.size())),
      mColumnCount(std::max(static_cast<int32_t>(iPlaceholders.size()), 1)) {
    mSlots.resize(static_cast<size_t>(mRowCount) * static_cast<size_t>(mColumnCount));
    for (int32_t j = 0; j < mColumnCount; ++j) {
        for (int32_t i = 0; i < mRowCount; ++i) {
            auto copy = std::make_unique<zo_CFormula>(*iFormulas[static_cast<size_t>(i)]);
            copy->AdoptNamespace(iSource());
            if (!iPlaceholders.empty())
                copy->FillPlaceholders(iPlaceholders[static_cast<size_t>(j)].Name());
            // Slots are row-major: with 3 columns, formula 1 and placeholder 2 go to slot 1 × 3 +
            // 2 = 5, the place where GetAt looks.
            mSlots[static_cast<size_t>(i) * static_cast<size_t>(mColumnCount) + static_cast<size_t>(j)] =
                std::move(copy);
        }
    }
}

zo_CCellFormulaGrid::~zo_CCellFormulaGrid() = default;

bool zo_CCellFormulaGrid::RebindNames() {
    bool changed = false;
    for (const std::unique_ptr<zo_CFormula>& formula : mSlots)
        if (formula->GetNamespace())
            changed = formula->GetNamespace()->RebindIdentifiers() || changed;
    return changed;
}

void zo_CCellFormulaGrid::StopBeingHeardBy(zan_MReceiver& iReceiver) const {
    // The cast gives null for a missing namespace or one that is no notifier, and such copies are
    // skipped.
    for (const std::unique_ptr<zo_CFormula>& formula : mSlots)
        if (auto* notifier = dynamic_cast<zan_MNotifier*>(formula->GetNamespace()))
            iReceiver.StopListeningToAll(notifier);
}
