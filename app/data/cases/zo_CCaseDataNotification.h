// The notification that carries a change of case data, and the codes of the case-data vocabulary.
#pragma once

#include "app/data/zo_CThingNotification.h"

#include "framework/core/zan_UFourCC.h"

inline constexpr uint32_t zo_kSourceAttached = zan_FourCC("Csin");
inline constexpr uint32_t zo_kSourceRemoved = zan_FourCC("Csrm");
inline constexpr uint32_t zo_kSourceChanged = zan_FourCC("Csch");
inline constexpr uint32_t zo_kNodeNameChanged = zan_FourCC("Cnnc");
inline constexpr uint32_t zo_kFilterChanged = zan_FourCC("Cfch");
inline constexpr uint32_t zo_kCasesInserted = zan_FourCC("Ccin");
inline constexpr uint32_t zo_kCasesRemoved = zan_FourCC("Ccrm");
inline constexpr uint32_t zo_kCaseValuesChanged = zan_FourCC("Ccvl");
inline constexpr uint32_t zo_kCasesMoved = zan_FourCC("Ccmv");
inline constexpr uint32_t zo_kAttributeInserted = zan_FourCC("Tain");
inline constexpr uint32_t zo_kAttributeRemoved = zan_FourCC("Tarm");
inline constexpr uint32_t zo_kAttributeNameChanged = zan_FourCC("Tanc");
inline constexpr uint32_t zo_kAttributeFormatChanged = zan_FourCC("Tarc");
inline constexpr uint32_t zo_kAttributeFormulaChanged = zan_FourCC("Tafc");
inline constexpr uint32_t zo_kAttributesReplaced = zan_FourCC("Cacr");
inline constexpr uint32_t zo_kLockChanged = zan_FourCC("Tlkc");
inline constexpr uint32_t zo_kSelectionChanged = zan_FourCC("Tslc");
inline constexpr uint32_t zo_kFilterAdded = zan_FourCC("Cfad");
inline constexpr uint32_t zo_kFilterRemoved = zan_FourCC("Cfrm");
inline constexpr uint32_t zo_kNamespaceDataChanged = zan_FourCC("NSdc");

/**
 * A range (first, count, extra 0), attribute (first -1, count 0, extra -1) or flag notification of the
 * case-data graph, in the sender's case indices.
 */
class zo_CCaseDataNotification : public zo_CThingNotification {
public:
    zo_CCaseDataNotification(uint32_t iCode, int32_t iFirst, int32_t iCount, int32_t iExtra = 0)
        : zo_CThingNotification(iCode), mFirst(iFirst), mCount(iCount), mExtra(iExtra) {}
    zo_CCaseDataNotification(uint32_t iCode, const zo_CAttributeReference& iAttribute)
        : zo_CThingNotification(iCode, iAttribute), mFirst(-1), mCount(0), mExtra(-1) {}
    zo_CCaseDataNotification(uint32_t iCode, bool iFlag)
        : zo_CThingNotification(iCode, iFlag), mFirst(iFlag ? 1 : 0), mCount(0), mExtra(-1) {}
    zo_CCaseDataNotification(const zo_CCaseDataNotification&) = default;

    [[nodiscard]] int32_t GetFirst() const { return mFirst; }
    [[nodiscard]] int32_t GetCount() const { return mCount; }
    [[nodiscard]] int32_t GetExtra() const { return mExtra; }
    void SetFirstAndExtra(int32_t iFirst, int32_t iExtra) {
        mFirst = iFirst;
        mExtra = iExtra;
    }

private:
    int32_t mFirst;
    int32_t mCount;
    int32_t mExtra;
};
