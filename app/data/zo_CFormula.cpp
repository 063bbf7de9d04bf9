// A formula as the data model uses it: text form, namespace, evaluation.
#include "zo_CFormula.h"

#include "zo_CAttributeValue.h"
#include "zo_CNamespace.h"

#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CWriteStream.h"

// Holds a formula's text and owns its namespace, while evaluation at this level just produces an
// empty value. New goes through a replaceable factory, so callers can receive another kind of
// formula without naming it.
zo_CFormula::zo_CFormula(std::unique_ptr<zo_CNamespace> iNamespace) : mNamespace(std::move(iNamespace)) {}

// Clones the namespace, so that the two formulas don't share one.
zo_CFormula::zo_CFormula(const zo_CFormula& iOther)
    : mText(iOther.mText), mNamespace(iOther.mNamespace ? iOther.mNamespace->Clone() : nullptr) {}

zo_CFormula::~zo_CFormula() = default;

zo_CFormula::Factory& zo_CFormula::PrivFactory() {
    // Created on first use, so a factory can be set even during static initialization elsewhere.
    static Factory sFactory;
    return sFactory;
}

std::unique_ptr<zo_CFormula> zo_CFormula::New(std::unique_ptr<zo_CNamespace> iNamespace) {
    if (PrivFactory())
        return PrivFactory()(std::move(iNamespace));
    return std::make_unique<zo_CFormula>(std::move(iNamespace));
}

void zo_CFormula::SetFactory(Factory iFactory) {
    PrivFactory() = std::move(iFactory);
}

std::unique_ptr<zo_CFormula> zo_CFormula::Clone() const {
    return std::make_unique<zo_CFormula>(*this);
}

void zo_CFormula::AdoptNamespace(std::unique_ptr<zo_CNamespace> iNamespace) {
    mNamespace = std::move(iNamespace);
}

void zo_CFormula::Clear() {
    mText.Clear();
}

void zo_CFormula::Evaluate(zo_CAttributeValue& oValue, int32_t /*iCaseIndex*/) {
    oValue.Clear();
}

bool zo_CFormula::IsTrueFor(int32_t iRootCaseIndex) {
    // An empty formula accepts every case; otherwise anything but a Boolean true, an empty result
    // included, counts as false.
    if (IsEmpty())
        return true;
    zo_CAttributeValue value;
    Evaluate(value, iRootCaseIndex);
    return value.IsBoolean() && value.GetBoolean();
}

void zo_CFormula::SetText(const zan_CString& iText) {
    mText = iText;
}

void zo_CFormula::WriteTo(zan_CWriteStream& iStream) const {
    iStream.WriteUInt32(0);
    mText.WriteTo(iStream);
}

void zo_CFormula::ReadFrom(zan_CReadStream& iStream) {
    Clear();
    const uint32_t word = iStream.ReadUInt32();
    zan_CString text;
    // Read whatever the word is, so the stream ends up past the text; a nonzero word then leaves
    // the formula empty.
    text.ReadFrom(iStream);
    if (word == 0)
        SetText(text);
}
