// The base of the plot creators with the acceptance tests they share.
#pragma once

#include "zo_CInquiryCreator.h"

/** A creator of one plot kind; the acceptance tests read only the two axis slots, never the legend. */
class zo_CPlotCreator : public zo_CInquiryCreator {
public:
    explicit zo_CPlotCreator(std::int32_t iPriority) : zo_CInquiryCreator(iPriority) {}
    ~zo_CPlotCreator() override = default;

    void GetName(zan_CString& oName) const override;

    /** One numeric attribute on an axis, or one numeric and one categorical. */
    [[nodiscard]] static bool AcceptsOneNumericAttribute(const zo_CAttributePlacement& iPlacement);
    [[nodiscard]] static bool AcceptsNoAttributes(const zo_CAttributePlacement& iPlacement);
    [[nodiscard]] static bool AcceptsOneCategorical(const zo_CAttributePlacement& iPlacement);
    [[nodiscard]] static bool AcceptsTwoCategorical(const zo_CAttributePlacement& iPlacement);
    [[nodiscard]] static bool AcceptsTwoNumeric(const zo_CAttributePlacement& iPlacement);

protected:
    /** A new plot of the class with its engine, handed over as its inquiry. */
    template <class Plot> [[nodiscard]] static std::unique_ptr<zo_CInquiry> MakePlot(std::uint32_t iDocumentKey) {
        auto plot = std::make_unique<Plot>(iDocumentKey);
        plot->ResetAnalysisEngine();
        return plot;
    }
};
