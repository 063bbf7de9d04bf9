// An attribute holding one value, or a formula that computes it.
#include "zo_CThingAttribute.h"

#include "zo_CAttrFormulaRegistry.h"
#include "app/data/zo_MFormula.h"
#include "app/data/zo_MNamespace.h"

#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CWriteStream.h"
#include "framework/core/zan_UFourCC.h"

// Holds a value or a formula, and a non-empty formula takes precedence when the value is read. A
// change of formula or namespace first leaves the registry, then makes the change, then registers
// again through the namespace now in place. Reading from a stream only unregisters, and
// registration waits for AdoptNamespace.
zo_CThingAttribute::zo_CThingAttribute(zo_MAttributeOwner* iOwner, int32_t iFlags)
    : zo_CAttributeImp(iOwner, iFlags) {}

zo_CThingAttribute::zo_CThingAttribute(zo_MAttributeOwner* iOwner, const zo_CAttributeValue& iValue)
    : zo_CAttributeImp(iOwner, 0), mValue(iValue) {}

// The copy owns its own clone of the formula and is not registered here.
zo_CThingAttribute::zo_CThingAttribute(const zo_CThingAttribute& iOther)
    : zo_CAttributeImp(iOther), mValue(iOther.mValue),
      mFormula(iOther.mFormula ? iOther.mFormula->Clone() : nullptr) {}

zo_CThingAttribute::~zo_CThingAttribute() {
    PrivUnregister();
}

void zo_CThingAttribute::PrivUnregister() {
    if (mFormulaRegistry)
        mFormulaRegistry->Unregister(this);
    mFormulaRegistry = nullptr;
}

void zo_CThingAttribute::PrivRegister() {
    // Leaving first means that a repeated call cannot keep an entry in a former registry.
    PrivUnregister();
    if (!mFormula || mFormula->IsEmpty())
        return;
    const zo_MNamespace* ns = mFormula->GetNamespace();
    if (!ns || !ns->IsCaseDataNamespace())
        return;
    mFormulaRegistry = ns->GetFormulaRegistry();
    if (mFormulaRegistry)
        mFormulaRegistry->Register(this);
}

std::unique_ptr<zo_CAttribute> zo_CThingAttribute::Clone() const {
    return std::make_unique<zo_CThingAttribute>(*this);
}

void zo_CThingAttribute::SetFormula(std::unique_ptr<zo_MFormula> iFormula) {
    const bool usable = iFormula && !iFormula->IsEmpty();
    // If the formula gives 42 and is then removed, 42 goes into mValue and GetValue keeps
    // returning it. Evaluation must precede the reset.
    if (mFormula) {
        // Without a new formula the attribute keeps showing the last result.
        if (!usable && !mFormula->IsEmpty())
            mFormula->Evaluate(mValue, 0);
        PrivUnregister();
    }
    mFormula.reset();
    if (!usable)
        return;
    mFormula = std::move(iFormula);
    mFormula->Check();
    PrivRegister();
}

void zo_CThingAttribute::AdoptNamespace(std::unique_ptr<zo_MNamespace> iNamespace) {
    if (!mFormula)
        return;
    // Must happen before the formula changes namespace, as the registration belongs to the old
    // one.
    PrivUnregister();
    mFormula->AdoptNamespace(std::move(iNamespace));
    mFormula->Check();
    PrivRegister();
}

void zo_CThingAttribute::GetValue(zo_CAttributeValue& oValue) const {
    if (mFormula && !mFormula->IsEmpty())
        mFormula->Evaluate(oValue, 0);
    else
        oValue = mValue;
}

void zo_CThingAttribute::SetValue(const zo_CAttributeValue& iValue) {
    // The formula's last result is not saved, because the new value replaces it anyway.
    PrivUnregister();
    mFormula.reset();
    mValue = iValue;
}

int32_t zo_CThingAttribute::GetLevelSize() const {
    // The 1 is the flag WriteLevel puts first; a formula of 20 bytes gives 21.
    return 1 + (mFormula ? mFormula->GetStreamSize() : mValue.GetStreamedSize());
}

void zo_CThingAttribute::WriteLevel(zan_CWriteStream& iStream) const {
    iStream.WriteBool(mFormula != nullptr);
    if (mFormula)
        mFormula->WriteTo(iStream);
    else
        mValue.WriteTo(iStream);
}

void zo_CThingAttribute::ReadLevel(zan_CReadStream& iStream) {
    // A formula read has no namespace yet: it is registered when its owner gives it one.
    PrivUnregister();
    if (iStream.ReadBool()) {
        // Reading into a local keeps the old formula in place until the read has returned.
        auto formula = zo_MFormula::New();
        formula->ReadFrom(iStream);
        mFormula = std::move(formula);
    } else {
        mFormula.reset();
        mValue.ReadFrom(iStream);
    }
}
