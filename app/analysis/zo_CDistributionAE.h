// The base of the engines that show one numeric attribute's distribution as bins.
#pragma once

#include "zo_CUnivariateAE.h"

/** Marks the distribution engines in documents with an empty 'Adis' level; never made on its own. */
class zo_CDistributionAE : public zo_CUnivariateAE {
public:
    ZAN_STREAMABLE_CLASS(zo_CDistributionAE, zo_CUnivariateAE, zan_FourCC("Adis"))

    explicit zo_CDistributionAE(uint32_t iDocumentKey) : zo_CUnivariateAE(iDocumentKey) {}
    ~zo_CDistributionAE() override = default;

    void UpdateRoleSwap() override {}

    [[nodiscard]] int32_t GetLevelSize() const { return 0; }
    void WriteLevel(zan_CWriteStream&) const {}
    void ReadLevel(zan_CReadStream&) {}
};
