// The case-data node that stands for one cell of an analysis engine.
#pragma once

#include "app/data/cases/zo_CCaseDataClient.h"

#include <memory>

class zo_CAnalysisEngine;
class zo_CFunctionNamespace;

/**
 * A case-data client whose source is always its engine's source; derived nodes pick the cell's cases.
 * It keeps no cases and passes none of its source's notifications on: users learn of changes from the
 * engine. The engine is not owned; when the engine or the source dies, the node forgets it.
 */
class zo_CAnalysisCellNode : public zo_CCaseDataClient {
public:
    explicit zo_CAnalysisCellNode(zo_CAnalysisEngine& iEngine);
    ~zo_CAnalysisCellNode() override;

    [[nodiscard]] zo_CAnalysisEngine* GetEngine() const { return mEngine; }

    /** A function namespace over this node for the engine's document; the caller owns it. */
    [[nodiscard]] virtual std::unique_ptr<zo_CFunctionNamespace> CreateFunctionNamespace();
    /** The number of cases of the population the cell belongs to: the engine's case count. */
    [[nodiscard]] virtual int32_t GetParentCaseCount() const;
    void ReceiveNotification(zan_CNotification& ioNotification) override;

private:
    void PrivFollowEngineSource();

    zo_CAnalysisEngine* mEngine;
};
