// zo_CSingleAttributeImporter: reads one value per line into a single attribute.
#pragma once

#include "zo_CLineBasedTextImporter.h"

/// The fallback importer: a flat 0.5 for any text of more than one line. Every line with a printable
/// character is one case; the first may name the attribute when it holds clearly fewer digits than the
/// lines after it. Preamble lines are dropped.
class zo_CSingleAttributeImporter : public zo_CLineBasedTextImporter {
public:
    [[nodiscard]] double GetConfidence(zo_CTextSource& ioSource) override;

protected:
    [[nodiscard]] int32_t GetColumnCount() override { return 1; }
    [[nodiscard]] bool IsCommentLine(int32_t) override { return false; }
    [[nodiscard]] bool IsNamesLine(int32_t iLine) override;
};
