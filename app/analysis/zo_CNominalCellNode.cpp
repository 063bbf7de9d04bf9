// The cell node of a nominal engine: the cases of one category.
#include "zo_CNominalCellNode.h"

#include "zo_CNominalAnalysisEngine.h"

#include <algorithm>

zo_CNominalCellNode::zo_CNominalCellNode(zo_CNominalAnalysisEngine& iEngine)
    : zo_CAnalysisCellNode(iEngine) {}

zo_CNominalCellNode::~zo_CNominalCellNode() = default;

// The cast is unchecked: it holds because the constructor takes nothing but a nominal engine. A
// null engine stays null.
zo_CNominalAnalysisEngine* zo_CNominalCellNode::PrivEngine() const {
    return static_cast<zo_CNominalAnalysisEngine*>(GetEngine());
}

void zo_CNominalCellNode::SetCategory(int32_t iCategory) {
    mCategory = iCategory;
    MarkSelectionStale();
}

// A missing engine counts as passing everything, so once this returns false the methods below may
// use PrivEngine() without testing it.
bool zo_CNominalCellNode::PassesAllCases() const {
    zo_CNominalAnalysisEngine* engine = PrivEngine();
    return mCategory == -1 || !engine || engine->HasNoCategories();
}

int32_t zo_CNominalCellNode::GetCaseCount() const {
    if (!GetSource())
        return 0;
    if (PassesAllCases())
        return zo_CAnalysisCellNode::GetCaseCount();
    return PrivEngine()->GetCellCount(mCategory);
}

int32_t zo_CNominalCellNode::ToSourceIndex(int32_t iCase) const {
    if (!GetSource())
        return -1;
    if (PassesAllCases())
        return iCase;
    zo_CNominalAnalysisEngine* engine = PrivEngine();
    // The category lists are brought up to date before a position in one of them is looked up.
    engine->Update();
    return engine->GetCategoryCase(mCategory, iCase);
}

int32_t zo_CNominalCellNode::FromSourceIndex(int32_t iSourceIndex) const {
    if (!GetSource())
        return -1;
    if (PassesAllCases())
        return iSourceIndex;
    zo_CNominalAnalysisEngine* engine = PrivEngine();
    // A case of another category has no position in this node, and the search is spared.
    if (engine->GetCaseCategory(iSourceIndex) != mCategory)
        return -1;
    // The category's cases are ascending: the position of the source case among them.
    int32_t low = 0;
    int32_t high = engine->GetCellCount(mCategory);
    // Binary search for the first category case not below the source index. With category cases 2,
    // 5, 9 and source case 5: middle 1 gives high 1, middle 0 gives low 1, and the answer is 1.
    while (low < high) {
        const int32_t middle = low + (high - low) / 2;
        if (engine->GetCategoryCase(mCategory, middle) < iSourceIndex)
            low = middle + 1;
        else
            high = middle;
    }
    return engine->GetCategoryCase(mCategory, low) == iSourceIndex ? low : -1;
}

int32_t zo_CNominalCellNode::GetValueCount(const zo_CAttributeReference& iReference) const {
    return zo_CAnalysisCellNode::GetValueCount(iReference);
}

std::unique_ptr<zo_CCaseIterator>
zo_CNominalCellNode::NewValueIterator(const zo_CAttributeReference& iReference) {
    if (!GetSource())
        return nullptr;
    if (PassesAllCases())
        return zo_CAnalysisCellNode::NewValueIterator(iReference);
    // The plain iterator would walk the whole source; this one is given the node itself, whose
    // index mapping picks out the category's cases.
    return std::make_unique<zo_CClientCaseIterator>(*this, iReference);
}

int32_t zo_CNominalCellNode::GetSelectedCount() const {
    if (!GetSource())
        return 0;
    if (PassesAllCases())
        return GetSource()->GetSelectedCount();
    return PrivEngine()->GetSelectedCount(mCategory);
}
