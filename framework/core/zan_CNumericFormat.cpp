// zan_CNumericFormat: the registry of number formats and the base of each format.
#include "zan_CNumericFormat.h"

#include "zan_CGeneralFormat.h"
#include "zan_CPropertyList.h"
#include "zan_LProperty.h"

// One process-wide map owns the formats, and a property list picks one by its id. FormatWithList
// ties the parts together: GetFormatID reads the id, Find looks it up, and the format found writes
// the text.
zan_CNumericFormat::~zan_CNumericFormat() = default;

zan_CNumericFormat::Registry& zan_CNumericFormat::GetRegistry() {
    // The lambda runs once, inside the static's initialization, so no caller sees the map without
    // id 0.
    static Registry sRegistry = [] {
        Registry registry;
        registry[0] = std::make_unique<zan_CGeneralFormat>();
        return registry;
    }();
    return sRegistry;
}

// Replacing or removing a format destroys it, so pointers that Find returned for that id must no
// longer be used.
void zan_CNumericFormat::Register(std::uint32_t iId, std::unique_ptr<zan_CNumericFormat> iFormat) {
    if (iFormat == nullptr) {
        GetRegistry().erase(iId);
    } else {
        GetRegistry()[iId] = std::move(iFormat);
    }
}

const zan_CNumericFormat* zan_CNumericFormat::Find(std::uint32_t iId) {
    const Registry& registry = GetRegistry();
    auto it = registry.find(iId);
    return it == registry.end() ? nullptr : it->second.get();
}

std::uint32_t zan_CNumericFormat::GetFormatID(const zan_CPropertyList& iList) {
    // Told by the archive id rather than a cast: this runs once per value shown.
    const zan_CProperty* property = iList.GetProperty(kFormatIDKey);
    // The id match is what makes the static_cast below valid; a property of another kind counts as
    // no id, giving 0.
    if (property != nullptr && property->GetArchiveID() == zan_CInt0Property::kClassID) {
        return static_cast<std::uint32_t>(static_cast<const zan_CInt0Property*>(property)->GetValue());
    }
    return 0;
}

void zan_CNumericFormat::FormatWithList(const zan_CPropertyList& iList, double iValue, zan_CString& oText) {
    const zan_CNumericFormat* format = Find(GetFormatID(iList));
    if (format == nullptr) {
        // Kept outside the registry, so it is there even after Register has removed id 0.
        static const zan_CGeneralFormat sGeneral;
        format = &sGeneral;
    }
    format->Format(iList, iValue, oText);
}
