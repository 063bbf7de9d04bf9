// The scatter plot whose points are joined in case order, one chain per legend group.
#pragma once

#include "zo_CScatterPlot.h"

/** A scatter plot drawn with segments between the points of each legend group; adds an empty 'plls'. */
class zo_CLineScatterPlot : public zo_CScatterPlot {
public:
    explicit zo_CLineScatterPlot(std::uint32_t iDocumentKey) : zo_CScatterPlot(iDocumentKey) {}

    ZAN_ARCHIVABLE_CLASS(zo_CLineScatterPlot, zo_CScatterPlot, zan_FourCC("plls"))

    [[nodiscard]] static std::unique_ptr<zo_CPlot> Create(std::uint32_t iDocumentKey) {
        return std::make_unique<zo_CLineScatterPlot>(iDocumentKey);
    }

    [[nodiscard]] std::uint32_t GetKind() const override { return kClassID; }
    /** 1 without a legend engine, else the legend's category count but at least 1. */
    [[nodiscard]] std::int32_t CountGroups() const;

    [[nodiscard]] std::int32_t GetLevelSize() const { return 0; }
    void WriteLevel(zan_CWriteStream&) const {}
    void ReadLevel(zan_CReadStream&) {}
};
