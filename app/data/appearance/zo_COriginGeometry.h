// The "Origin" composite: each case's position as "x" and "y" values.
#pragma once

#include "app/data/attributes/zo_CCompositeAttribute.h"
#include "app/data/attributes/zo_SColumnFill.h"

#include "framework/graphics/zan_SPoint.h"

#include <vector>

/**
 * A composite with the sub-attributes "x" and "y": double columns in mode 2, thing attributes otherwise,
 * each flagged not-data and not-in-table; the composite itself has flags 7. Level 'OrGe': empty; reading
 * it finds "x" and "y" again by name.
 */
class zo_COriginGeometry : public zo_CCompositeAttribute {
public:
    zo_COriginGeometry(zo_MAttributeOwner* iOwner, int32_t iMode);
    zo_COriginGeometry(const zo_COriginGeometry& iOther);

    ZAN_ARCHIVABLE_CLASS(zo_COriginGeometry, zo_CCompositeAttribute, zan_FourCC("OrGe"))

    [[nodiscard]] std::unique_ptr<zo_CAttribute> Clone() const override;
    [[nodiscard]] std::unique_ptr<zo_CCompositeAttribute> NewOfSameKind(zo_MAttributeOwner* iOwner,
                                                                        int32_t iMode) const override;
    /** Finds "x" and "y" in the own list; a missing one leaves its reference unresolved. */
    void BindSubAttributes() override;

    /** The case's x and y; a missing value (or member) reads as NaN. */
    [[nodiscard]] zan_SPoint GetOrigin(int32_t iCase) const;
    /** Stores x then y, each unless a formula computes it and force is not set. */
    void SetOrigin(int32_t iCase, const zan_SPoint& iPoint, bool iForce);
    /** SetOrigin(first + k, (iH[k], iV[k]), false) for the cases there are, a column at a time; answers
     * StoresOrigins(first, count), which the stores leave as it was. */
    bool SetOrigins(int32_t iFirst, int32_t iCount, const double* iH, const double* iV);
    /** The fills that insert new cases at the position (iX, iY); true when both x and y took one. */
    bool AddFills(const zo_CAttributeValue& iX, const zo_CAttributeValue& iY,
                  std::vector<zo_SColumnFill>& ioFills) const;
    /** True when x and y are stored columns, neither computed, that hold the cases first .. first + count
     * - 1. */
    [[nodiscard]] bool StoresOrigins(int32_t iFirst, int32_t iCount) const;
    /** GetOrigin(first + k) into (oH[k], oV[k]) for k < count, where StoresOrigins(first, count) holds. */
    void GetOrigins(int32_t iFirst, int32_t iCount, double* oH, double* oV) const;
    /** Where the stored origins are packed doubles, their arrays (GetOrigin(i) is (oH[i], oV[i]) where
     * StoresOrigins holds); false otherwise. */
    [[nodiscard]] bool GetPackedOrigins(const double*& oH, const double*& oV) const;
    void PrepareCase(int32_t iEvalCase, int32_t iCase);

    [[nodiscard]] int32_t GetLevelSize() const { return 0; }
    void WriteLevel(zan_CWriteStream&) const {}
    void ReadLevel(zan_CReadStream&) { BindSubAttributes(); }

private:
    zo_CAttributeReference mX;
    zo_CAttributeReference mY;
};
