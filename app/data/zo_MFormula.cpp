// A formula as the data model uses it: text form, namespace, evaluation.
#include "zo_MFormula.h"

#include "app/data/attributes/zo_CAttributeValue.h"
#include "zo_MNamespace.h"

#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CWriteStream.h"

// Keeps a formula's text together with the namespace it owns, and evaluates to the empty value
// unless a derived kind overrides Evaluate. The block calls and IsTrueFor all lead back to
// Evaluate, so that one override changes them too. New asks the installed factory first, so
// SetFactory must run before formulas of the derived kind are wanted.
zo_MFormula::zo_MFormula(std::unique_ptr<zo_MNamespace> iNamespace) : mNamespace(std::move(iNamespace)) {}

zo_MFormula::zo_MFormula(const zo_MFormula& iOther)
    : mText(iOther.mText), mNamespace(iOther.mNamespace ? iOther.mNamespace->Clone() : nullptr) {}

zo_MFormula::~zo_MFormula() = default;

// A function-local static is built on first use, so the factory can be installed even during
// static initialisation.
zo_MFormula::Factory& zo_MFormula::PrivFactory() {
    static Factory sFactory;
    return sFactory;
}

std::unique_ptr<zo_MFormula> zo_MFormula::New(std::unique_ptr<zo_MNamespace> iNamespace) {
    if (PrivFactory())
        return PrivFactory()(std::move(iNamespace));
    return std::make_unique<zo_MFormula>(std::move(iNamespace));
}

void zo_MFormula::SetFactory(Factory iFactory) {
    PrivFactory() = std::move(iFactory);
}

// This makes the base class, so a derived kind has to override it to be copied as itself.
std::unique_ptr<zo_MFormula> zo_MFormula::Clone() const {
    return std::make_unique<zo_MFormula>(*this);
}

void zo_MFormula::AdoptNamespace(std::unique_ptr<zo_MNamespace> iNamespace) {
    mNamespace = std::move(iNamespace);
}

void zo_MFormula::Clear() {
    mText.Clear();
}

void zo_MFormula::Evaluate(zo_CAttributeValue& oValue, int32_t /*iCaseIndex*/) {
    oValue.Clear();
}

void zo_MFormula::EvaluateBlock(int32_t iFirstCase, int32_t iCount, zo_CAttributeValue* oValues) {
    for (int32_t i = 0; i < iCount; ++i)
        Evaluate(oValues[i], iFirstCase + i);
}

void zo_MFormula::IsTrueForBlock(int32_t iFirstCase, int32_t iCount, uint8_t* oPassing) {
    for (int32_t i = 0; i < iCount; ++i)
        oPassing[i] = IsTrueFor(iFirstCase + i) ? 1 : 0;
}

bool zo_MFormula::IsTrueFor(int32_t iRootCaseIndex) {
    if (IsEmpty())
        return true;
    zo_CAttributeValue value;
    Evaluate(value, iRootCaseIndex);
    // A result that is a number or a text does not pass, whatever its value.
    return value.IsBoolean() && value.GetBoolean();
}

void zo_MFormula::SetText(const zan_CString& iText) {
    mText = iText;
}

void zo_MFormula::WriteTo(zan_CWriteStream& iStream) const {
    iStream.WriteUInt32(0);
    mText.WriteTo(iStream);
}

void zo_MFormula::ReadFrom(zan_CReadStream& iStream) {
    Clear();
    const uint32_t word = iStream.ReadUInt32();
    zan_CString text;
    text.ReadFrom(iStream);
    // The text has been read by now whatever the word was, so the stream stands behind it either
    // way. With another word the formula stays empty.
    if (word == 0)
        SetText(text);
}
