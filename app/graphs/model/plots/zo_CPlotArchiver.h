// Writes plots with their kind codes and makes the right kind again on reading.
#pragma once

#include "zo_CPlot.h"

#include "framework/core/zan_LArchiver.h"

/** The archiver of the plot kinds; the record of an unknown kind is skipped and gives no plot. */
class zo_CPlotArchiver : public zan_LArchiver<zo_CPlot, std::uint32_t> {
public:
    [[nodiscard]] static zo_CPlotArchiver& Instance();

    void WritePlot(zan_CWriteStream& ioStream, const zo_CPlot& iPlot) const { Write(ioStream, iPlot); }
    /** Reads a code and a record; the plot made is handed over before its record is read. */
    virtual void ReadPlot(zan_CReadStream& ioStream, std::uint32_t iDocumentKey,
                          std::unique_ptr<zo_CPlot>& oPlot) const {
        Read(ioStream, iDocumentKey, oPlot);
    }
};
