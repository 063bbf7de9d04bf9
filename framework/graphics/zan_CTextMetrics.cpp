// zan_CTextMetrics: the measurements of a context's current font.
#include "zan_CTextMetrics.h"

#include "zan_CGraphicsContext.h"

zan_CTextMetrics::zan_CTextMetrics(const zan_CGraphicsContext& iContext) {
    if (iContext.GetHDC() != nullptr) {
        iContext.GetHDC()->GetTextMetrics(mMetric);
    }
}
