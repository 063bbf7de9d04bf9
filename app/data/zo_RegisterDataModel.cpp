// Fills the data model's registries: attribute kinds and value-storage kinds.
#include "zo_RegisterDataModel.h"

#include "app/data/attributes/zo_CAttributeArchiver.h"
#include "app/data/attributes/zo_CAttributeList.h"
#include "app/data/attributes/zo_CCompositeAttribute.h"
#include "app/data/cases/zo_CFormulaCaseData.h"
#include "app/data/cases/zo_CGenericCaseData.h"
#include "app/data/attributes/zo_CHomoCaseAttribute.h"
#include "app/data/cases/zo_CHomoCaseDataArchiver.h"
#include "app/data/cases/zo_CStringCaseData.h"
#include "app/data/attributes/zo_CThingAttribute.h"
#include "app/data/cases/zo_LNumericCaseData.h"
#include "app/data/collections/zo_RegisterCollectionKinds.h"

#include "framework/core/zan_UFourCC.h"

// Links four-character tags to functions that build an empty object of the matching kind, so that
// the archivers can create objects from a tag alone. Value storage kinds come first, then the
// attribute kinds, and the collection kinds last through zo_RegisterCollectionKinds. The two
// registries are shared instances, so one call serves the whole program.
void zo_RegisterDataModel() {
    auto& storage = zo_CHomoCaseDataArchiver::Instance();
    storage.Register(zan_FourCC("GnCA"), [](void*) -> std::unique_ptr<zo_CHomoCaseData> {
        return std::make_unique<zo_CGenericCaseData>();
    });
    storage.Register(zan_FourCC("StrC"), [](void*) -> std::unique_ptr<zo_CHomoCaseData> {
        return std::make_unique<zo_CStringCaseData>();
    });
    // The element type behind each numeric tag fixes the stored size, which GetLevelSize gives as
    // 8 bytes plus the elements. Three cases take 20 bytes as int32_t or float, 14 as int16_t and
    // 32 as double, so a tag must keep its type for stored columns to read back.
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
    // The list may be null, and the attribute then starts without an owner. Otherwise it gets the
    // owner of the list it is made for.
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
