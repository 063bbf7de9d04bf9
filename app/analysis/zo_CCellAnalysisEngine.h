// The engine base of displays that split cases into cells by the categories of one attribute.
#pragma once

#include "zo_CAnalysisEngine.h"
#include "zo_UNominal.h"

#include <memory>

class zo_CNominalCellNode;

/**
 * Asks the category engines the owner hands over (not owned) which cell and which legend category each
 * case is in: the cell axis engine for the categorical position and the legend engine for position 2.
 * Streams the cell position as the 'Acel' level (signed 32 bits). A category engine that dies or is
 * replaced is dropped and no longer listened to.
 */
class zo_CCellAnalysisEngine : public zo_CAnalysisEngine {
public:
    ZAN_STREAMABLE_CLASS(zo_CCellAnalysisEngine, zo_CAnalysisEngine, zan_FourCC("Acel"))

    explicit zo_CCellAnalysisEngine(uint32_t iDocumentKey);
    ~zo_CCellAnalysisEngine() override;

    /** The base's, then the cell position: the categorical one of the first resolved position. */
    void SetAttributes(const std::vector<zo_CAttributeReference>& iReferences,
                       const std::vector<bool>& iCategorical) override;
    void SetCategoryEngine(int32_t iPosition, zo_CNominalAnalysisEngine* iEngine) override;
    /** A source with cases, a cell axis engine, and a role 0 or 1 attribute the source holds. */
    [[nodiscard]] bool IsReady() override;
    [[nodiscard]] bool HasLegendCategories() override;
    [[nodiscard]] zo_CNominalAnalysisEngine* GetLegendEngine() const override { return mLegendEngine; }
    void Receive(zan_CNotification& ioNotification) override;

    /** Once per category of the cell axis engine (once for an empty category 0 without categories). */
    virtual void DoToEachCell(zo_UNominal::CDoToEachCategoryFunc& iFunc);
    /** The cell whose category passes the test; the cell engine finds none (-1). */
    virtual int32_t FindCell(zo_UNominal::CTestCategoryFunc& iFunc);

    [[nodiscard]] zo_CNominalAnalysisEngine* GetCellAxisEngine() const { return mCellAxisEngine; }
    [[nodiscard]] int32_t GetCellPosition() const { return mCellPosition; }
    /** The position whose category engine splits the cases, for owners that set the engines themselves. */
    void SetCellPosition(int32_t iPosition) { mCellPosition = iPosition; }
    /** The case's category in the cell axis engine (-1 for none); 0 without one. */
    [[nodiscard]] int32_t GetCellOfCase(int32_t iCase) const;
    /** The case's category in the legend engine; 0 without one. */
    [[nodiscard]] int32_t GetLegendCategoryOfCase(int32_t iCase) const;
    [[nodiscard]] int32_t GetCellCount() const;
    [[nodiscard]] int32_t GetCellCaseCount(int32_t iCell) const;
    [[nodiscard]] int32_t GetMaxCellCaseCount() const;
    void GetCellAttributeRef(zo_CAttributeReference& oReference);
    void GetOtherAttributeName(zan_CString& oName);
    /** A new cell node of the cell axis engine, owned by the caller; null without one. */
    [[nodiscard]] std::unique_ptr<zo_CNominalCellNode> NewCellNode();

    [[nodiscard]] int32_t GetLevelSize() const { return 4; }
    void WriteLevel(zan_CWriteStream& ioStream) const;
    void ReadLevel(zan_CReadStream& ioStream);

private:
    void PrivListenToCategoryEngine(zo_CNominalAnalysisEngine* iEngine);
    void PrivForgetCategoryEngine(zo_CNominalAnalysisEngine* iEngine);

    zo_CNominalAnalysisEngine* mCellAxisEngine = nullptr;
    int32_t mCellPosition = -1;
    zo_CNominalAnalysisEngine* mLegendEngine = nullptr;
};
