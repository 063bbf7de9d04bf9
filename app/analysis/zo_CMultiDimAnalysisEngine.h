// The engine kind of a breakdown over any number of dimensions, kept so that its records read and write.
#pragma once

#include "zo_CAnalysisEngine.h"

#include <map>
#include <vector>

/**
 * Holds a map from a cell's key to its record and the sub-engines of its dimensions; nothing fills either,
 * so it never analyses. It only keeps a results-valid flag, cleared by data changes, and passes nothing
 * on. Its 'anmd' level is empty.
 */
class zo_CMultiDimAnalysisEngine : public zo_CAnalysisEngine {
public:
    ZAN_ARCHIVABLE_CLASS(zo_CMultiDimAnalysisEngine, zo_CAnalysisEngine, zan_FourCC("anmd"))

    struct CCellRecord {
        int32_t mFirst = 0;
        int32_t mSecond = 0;
        std::vector<int32_t> mValues;
    };

    explicit zo_CMultiDimAnalysisEngine(uint32_t iDocumentKey) : zo_CAnalysisEngine(iDocumentKey) {}
    ~zo_CMultiDimAnalysisEngine() override = default;

    [[nodiscard]] static std::unique_ptr<zo_CAnalysisEngine> Create(uint32_t iDocumentKey);

    /** The base's, and every one of a non-empty list of sub-engines ready: never, as the list stays empty. */
    [[nodiscard]] bool IsReady() override;
    /** Data changes clear the results-valid flag; nothing is passed on. A dying source is forgotten. */
    void Receive(zan_CNotification& ioNotification) override;
    [[nodiscard]] bool AreResultsValid() const { return mResultsValid; }

    [[nodiscard]] int32_t GetLevelSize() const { return 0; }
    void WriteLevel(zan_CWriteStream&) const {}
    void ReadLevel(zan_CReadStream&) {}

private:
    std::map<std::vector<int32_t>, CCellRecord> mCells;
    bool mResultsValid = false;
    std::vector<zo_CAnalysisEngine*> mSubEngines;
};
