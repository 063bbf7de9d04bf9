// The attribute-owner operations, with the defaults that owners keep.
#pragma once

#include "zo_CAttributeReference.h"
#include "zo_MAttributeOwner.h"

#include "framework/core/zan_CString.h"

#include <cstdint>
#include <memory>

class zan_CSimplePropertyList;
class zo_CAttributeIterator;
class zo_MFormula;
class zo_MNamespace;

/**
 * How the rest of the system reaches an owner's attributes by reference. Owners that keep an attribute
 * list answer the pure operations from it; clients pass them to their source.
 */
class zo_MAttributeOwnerImp : public zo_MAttributeOwner {
public:
    [[nodiscard]] virtual bool IsEmpty() const { return GetAttributeCount() == 0; }
    [[nodiscard]] virtual int32_t GetAttributeCount() const = 0;
    [[nodiscard]] virtual bool HasAttribute(const zo_CAttributeReference& iReference) const = 0;
    virtual void GetAttributeName(const zo_CAttributeReference& iReference, zan_CString& oName) const;
    virtual void RenameAttribute(const zo_CAttributeReference& iReference, const zan_CString& iName) = 0;
    /** Refreshes the name of a held attribute, or finds the stored name again (recursively). */
    virtual bool ResolveAttribute(zo_CAttributeReference& ioReference);
    virtual bool FindAttribute(const zan_CString& iName, zo_CAttributeReference& oReference,
                               bool iRecursive) = 0;
    virtual bool FindAttributeLike(const zo_CAttributeReference& iModel, zo_CAttributeReference& oReference,
                                   bool iRecursive) = 0;
    [[nodiscard]] virtual std::unique_ptr<zo_CAttributeIterator> NewAttributeIterator() = 0;
    [[nodiscard]] virtual zan_CSimplePropertyList* GetNumberFormat(const zo_CAttributeReference& iReference);
    /** Copies the properties into the attribute's list, each replacing the one with the same key. */
    virtual void SetNumberFormat(const zo_CAttributeReference& iReference,
                                 const zan_CSimplePropertyList& iFormat);
    virtual void RemoveNumberFormat(const zo_CAttributeReference& iReference,
                                    const zan_CSimplePropertyList& iFormat);
    [[nodiscard]] virtual bool HasAttributeFormula(const zo_CAttributeReference& iReference) const = 0;
    [[nodiscard]] virtual zo_MFormula* GetAttributeFormula(const zo_CAttributeReference& iReference) = 0;
    virtual void SetAttributeFormula(const zo_CAttributeReference& iReference,
                                     std::unique_ptr<zo_MFormula> iFormula) = 0;
    [[nodiscard]] virtual std::unique_ptr<zo_MNamespace> NewNamespace();
    virtual void AdoptNamespaceForAll(std::unique_ptr<zo_MNamespace> iNamespace);
    virtual void AddAttribute(zo_CAttributeReference& oReference, const zan_CString& iName,
                              int32_t iFlags) = 0;
    virtual void AddAttributeLike(const zo_CAttributeReference& iModel, zo_CAttributeReference& oReference);
    virtual void InsertAttribute(const zo_CAttributeReference& iBefore, zo_CAttributeReference& oReference,
                                 const zan_CString& iName, int32_t iFlags) = 0;
    virtual void InsertAttributeLike(const zo_CAttributeReference& iModel,
                                     const zo_CAttributeReference& iBefore,
                                     zo_CAttributeReference& oReference);
    virtual void DeleteAttribute(const zo_CAttributeReference& iReference) = 0;
};
