// The table of identifiers in which a formula's names resolve, with its evaluation data.
#include "zo_CNamespace.h"

#include "app/data/zo_ErrorValues.h"

#include "framework/core/zan_UTextUtilities.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

// Maps the names in a formula to numbered identifiers and evaluates them by index, one case at a
// time or in blocks. Lookup returns an existing entry or resolves the name through the virtual
// Resolve steps and appends the result; a name nobody resolves still gets an entry, one that
// evaluates to the name error. Derived namespaces supply the resolving and learn of entries coming
// and going through OnIdentifierAdded and OnIdentifierRemoved. An index stays good until the table
// is cleared, since rebinding replaces entries in their slots.
bool zo_CNamespace::CIdentifier::IsSameAs(const CIdentifier& iOther) const { return typeid(*this) == typeid(iOther); }

bool zo_CNamespace::CIdentifier::EvaluateBlock(int32_t iFirstCase, int32_t iCount, double* oValues)
{
    bool constant = false;
    double number = 0;
    (void)ViewBlock(iFirstCase, iCount, constant, number);
    // False leaves oValues untouched; this default can fill a block only from an identifier that
    // doesn't depend on the case.
    if (!constant)
        return false;
    std::fill(oValues, oValues + iCount, number);
    return true;
}

const double* zo_CNamespace::CIdentifier::ViewBlock(int32_t iFirstCase, int32_t /*iCount*/, bool& oConstant,
                                                    double& oNumber) {
    // When this is true the answer lies in oNumber, and the null pointer returned below merely
    // means that there is no array to view.
    oConstant = !IsCaseDependent();
    if (oConstant) {
        zo_CAttributeValue value;
        Evaluate(iFirstCase, value);
        // Text, external numbers and other values without a plain number become NaN in block
        // evaluation.
        oNumber = value.IsNumber() && !value.IsExternal() ? value.GetDouble() : std::nan("");
    }
    return nullptr;
}

void zo_CNamespace::CConstant::Evaluate(int32_t /*iCase*/, zo_CAttributeValue& oResult) { oResult = mValue; }

void zo_CNamespace::CUnbound::Evaluate(int32_t /*iCase*/, zo_CAttributeValue& oResult)
{
    oResult.SetDouble(zo_NameErrorValue());
}

zo_CNamespace::zo_CNamespace(uint32_t iDocumentKey) : mDocumentKey(iDocumentKey), mData(std::make_unique<SData>()) {}

// The copy shares the document key but starts with an empty table, so names have to be looked up
// again and indices from the source mean nothing in it.
zo_CNamespace::zo_CNamespace(const zo_CNamespace& iOther)
    : zo_MNamespace(iOther), mDocumentKey(iOther.mDocumentKey), mData(std::make_unique<SData>())
{
}

// Passes false because a virtual call made here can no longer reach a derived class; a class whose
// hooks must run calls Clear in its own destructor.
zo_CNamespace::~zo_CNamespace() { PrivClearTable(false); }

void zo_CNamespace::PrivClearTable(bool iNotify)
{
    auto& identifiers = mData->mIdentifiers;
    if (iNotify) {
        // The hooks all run before anything is erased, so each of them can still walk the complete
        // table.
        for (auto& identifier : identifiers)
            OnIdentifierRemoved(*identifier);
    }
    identifiers.clear();
    mData->mResultCache.Clear();
    // Every index handed out before is void from here on, and the generation advances with each
    // clearing.
    ++mGeneration;
}

void zo_CNamespace::Clear() { PrivClearTable(true); }

bool zo_CNamespace::IsValidIndex(int32_t iIndex) const { return iIndex >= 0 && iIndex < GetCount(); }

bool zo_CNamespace::IsCaseDependent(int32_t iIndex) const
{
    return IsValidIndex(iIndex) && GetIdentifier(iIndex).IsCaseDependent();
}

void zo_CNamespace::Evaluate(zo_CAttributeValue& oResult, int32_t iIndex, int32_t iCase)
{
    if (IsValidIndex(iIndex))
        GetIdentifier(iIndex).Evaluate(iCase, oResult);
    else
        oResult.SetDouble(zo_NameErrorValue());
}

bool zo_CNamespace::EvaluateBlock(int32_t iIndex, int32_t iFirstCase, int32_t iCount, double* oValues)
{
    return IsValidIndex(iIndex) && GetIdentifier(iIndex).EvaluateBlock(iFirstCase, iCount, oValues);
}

const double* zo_CNamespace::ViewBlock(int32_t iIndex, int32_t iFirstCase, int32_t iCount, bool& oConstant,
                                       double& oNumber) {
    // An invalid index thus reports neither a constant nor an array, unlike Evaluate, which
    // answers it with the name error.
    oConstant = false;
    return IsValidIndex(iIndex) ? GetIdentifier(iIndex).ViewBlock(iFirstCase, iCount, oConstant, oNumber)
                                : nullptr;
}

int32_t zo_CNamespace::CountEmptyCases(int32_t iIndex, int32_t iFirstCase, int32_t iCount)
{
    return IsValidIndex(iIndex) ? GetIdentifier(iIndex).CountEmptyCases(iFirstCase, iCount) : 0;
}

int32_t zo_CNamespace::Lookup(const zan_CString& iName)
{
    // Matching ignores case, so Speed and speed share one index and the entry keeps the spelling
    // that came first.
    const int32_t count = GetCount();
    for (int32_t i = 0; i < count; ++i) {
        if (zan_EqualNoCase(GetIdentifier(i).GetName(), iName))
            return i;
    }
    std::unique_ptr<CIdentifier> identifier = Resolve(iName);
    if (!identifier)
        identifier = std::make_unique<CUnbound>(iName);
    return AddIdentifier(std::move(identifier));
}

int32_t zo_CNamespace::LookupLiteral(const zan_CString& iText)
{
    std::string text;
    // Drops every quote, inner ones too: "a"b" becomes ab.
    for (const char c : iText.View())
        if (c != '"')
            text.push_back(c);
    zo_CAttributeValue value;
    value.SetText(zan_CString(text));
    // No search for an equal literal is made; each call appends a new entry.
    return AddIdentifier(std::make_unique<CConstant>(zan_CString(), value));
}

std::unique_ptr<zo_CNamespace::CIdentifier> zo_CNamespace::Resolve(const zan_CString& iName)
{
    // The order decides which meaning wins: a constant hides a local name, and a local name hides
    // a global value spelled the same.
    if (auto identifier = ResolveConstant(iName))
        return identifier;
    if (auto identifier = ResolveLocal(iName))
        return identifier;
    return ResolveGlobal(iName);
}

std::unique_ptr<zo_CNamespace::CIdentifier> zo_CNamespace::ResolveConstant(const zan_CString& /*iName*/)
{
    return nullptr;
}

std::unique_ptr<zo_CNamespace::CIdentifier> zo_CNamespace::ResolveLocal(const zan_CString& /*iName*/)
{
    return nullptr;
}

std::unique_ptr<zo_CNamespace::CIdentifier> zo_CNamespace::ResolveGlobal(const zan_CString& /*iName*/)
{
    return nullptr;
}

int32_t zo_CNamespace::AddIdentifier(std::unique_ptr<CIdentifier> iIdentifier)
{
    // Taken before the move empties the pointer; the identifier itself stays at its address when
    // the vector grows.
    CIdentifier& added = *iIdentifier;
    mData->mIdentifiers.push_back(std::move(iIdentifier));
    OnIdentifierAdded(added);
    return GetCount() - 1;
}

void zo_CNamespace::ReplaceIdentifier(int32_t iIndex, std::unique_ptr<CIdentifier> iIdentifier)
{
    auto& slot = mData->mIdentifiers[static_cast<size_t>(iIndex)];
    // The old identifier must still be in its slot for this hook; the assignment after it destroys
    // the identifier. The index has to be valid, as it isn't checked here.
    OnIdentifierRemoved(*slot);
    slot = std::move(iIdentifier);
    OnIdentifierAdded(*slot);
}

bool zo_CNamespace::HasEquivalent(const CIdentifier& iIdentifier) const
{
    for (const auto& identifier : mData->mIdentifiers)
        if (identifier->IsSameAs(iIdentifier))
            return true;
    return false;
}

bool zo_CNamespace::RebindIdentifiers()
{
    bool changed = false;
    for (int32_t i = 0; i < GetCount(); ++i) {
        CIdentifier& entry = GetIdentifier(i);
        if (!entry.IsRebindable())
            continue;
        std::unique_ptr<CIdentifier> fresh = Resolve(entry.GetName());
        // A name that has lost its meaning falls back to unbound, so its slot remains and can be
        // bound again by a later pass.
        if (!fresh)
            fresh = std::make_unique<CUnbound>(entry.GetName());
        // If Speed was unbound and a global value Speed has appeared, the types differ and the
        // slot is replaced; an unbound name that still resolves to nothing compares as the same
        // and doesn't count as a change.
        if (!entry.IsSameAs(*fresh)) {
            // Destroys the identifier that entry refers to, so entry must not be used after this
            // call.
            ReplaceIdentifier(i, std::move(fresh));
            changed = true;
        }
    }
    return changed;
}

zan_SColor zo_CNamespace::GetNameColor(const zan_CString& iName)
{
    // Resolves afresh and discards the result, so asking for a colour adds nothing to the table;
    // an unresolved name is black.
    const std::unique_ptr<CIdentifier> identifier = Resolve(iName);
    return identifier ? identifier->GetColor() : zan_kBlackColor;
}

zan_SColor zo_NameKindColor(int32_t iKind)
{
    // Kinds 0 to 2 share one colour; any other number, negative ones included, gives black.
    return iKind >= 0 && iKind <= 2 ? zan_SColor(128, 0, 0) : zan_kBlackColor;
}
