// Fills the data model's registries: attribute kinds and value-storage kinds.
#include "zo_RegisterDataModel.h"

#include "zo_CAttributeArchiver.h"
#include "zo_CAttributeList.h"
#include "zo_CCompositeAttribute.h"
#include "zo_CFormulaCaseData.h"
#include "zo_CGenericCaseData.h"
#include "zo_CHomoCaseAttribute.h"
#include "zo_CHomoCaseDataArchiver.h"
#include "zo_CStringCaseData.h"
#include "zo_CThingAttribute.h"
#include "zo_LNumericCaseData.h"
#include "zo_RegisterCollectionKinds.h"

#include "framework/core/zan_UFourCC.h"

void zo_RegisterDataModel() {
    auto& storage = zo_CHomoCaseDataArchiver::Instance();
    storage.Register(zan_FourCC("GnCA"), [](void*) -> std::unique_ptr<zo_CHomoCaseData> {
        return std::make_unique<zo_CGenericCaseData>();
    });
    storage.Register(zan_FourCC("StrC"), [](void*) -> std::unique_ptr<zo_CHomoCaseData> {
        return std::make_unique<zo_CStringCaseData>();
    });
    storage.Register(zan_FourCC("IntC"), [](void*) -> std::unique_ptr<zo_CHomoCaseData> {
        return std::make_unique<zo_LNumericCaseData<int32_t>>();
    });
    storage.Register(zan_FourCC("ShtC"), [](void*) -> std::unique_ptr<zo_CHomoCaseData> {
        return std::make_unique<zo_LNumericCaseData<int16_t>>();
    });
    storage.Register(zan_FourCC("RelC"), [](void*) -> std::unique_ptr<zo_CHomoCaseData> {
        return std::make_unique<zo_LNumericCaseData<double>>();
    });
    storage.Register(zan_FourCC("FltC"), [](void*) -> std::unique_ptr<zo_CHomoCaseData> {
        return std::make_unique<zo_LNumericCaseData<float>>();
    });
    storage.Register(zan_FourCC("FrCA"), [](void*) -> std::unique_ptr<zo_CHomoCaseData> {
        return std::make_unique<zo_CFormulaCaseData>();
    });

    auto& attributes = zo_CAttributeArchiver::Instance();
    attributes.Register(zan_FourCC("StdC"), [](zo_CAttributeList* iList) -> std::unique_ptr<zo_CAttribute> {
        return std::make_unique<zo_CStdCompositeAttribute>(iList ? iList->GetOwner() : nullptr, 0);
    });
    attributes.Register(zan_FourCC("HCAt"), [](zo_CAttributeList* iList) -> std::unique_ptr<zo_CAttribute> {
        return std::make_unique<zo_CHomoCaseAttribute>(iList ? iList->GetOwner() : nullptr, 0);
    });
    attributes.Register(zan_FourCC("Thng"), [](zo_CAttributeList* iList) -> std::unique_ptr<zo_CAttribute> {
        return std::make_unique<zo_CThingAttribute>(iList ? iList->GetOwner() : nullptr, 0);
    });
    zo_RegisterCollectionKinds();
}
