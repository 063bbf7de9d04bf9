// zan_CProperty: the base of the typed values that property lists hold.
#include "zan_CProperty.h"

#include "zan_LProperty.h"

zan_CProperty::~zan_CProperty() = default;

void zan_RegisterPropertyKinds() {
    zan_CPropertyArchiver& archiver = zan_CPropertyArchiver::Get();
    archiver.Register(zan_CInt6Property::kClassID, &zan_CInt6Property::Create);
    archiver.Register(zan_CInt0Property::kClassID, &zan_CInt0Property::Create);
    archiver.Register(zan_CBolFProperty::kClassID, &zan_CBolFProperty::Create);
}
