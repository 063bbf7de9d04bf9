// The holder links shared by the attributes of collection cases.
#pragma once

#include "zo_CAttributeReference.h"
#include "zo_CCaseReadStamp.h"

#include <cstdint>
#include <vector>

class zo_CCollectionOrder;
class zo_MAttributeOwner;

/**
 * The link from a collection attribute to the collection order and to its parts: one reference per
 * holder to the holder's attribute of the same name. The references never own the attributes, which
 * belong to their holders. Lookups by holder take the first part whose attribute the holder owns.
 */
class zo_MCollectionAttribute {
public:
    explicit zo_MCollectionAttribute(const zo_CCollectionOrder* iOrder) : mCaseLocators(iOrder) {}
    zo_MCollectionAttribute(const zo_MCollectionAttribute&) = default;
    zo_MCollectionAttribute& operator=(const zo_MCollectionAttribute&) = delete;
    virtual ~zo_MCollectionAttribute() = default;

    /** Whether a part belongs to the owner of the referenced attribute. */
    [[nodiscard]] virtual bool ContainsColumn(const zo_CAttributeReference& iReference) const;
    /** Appends the part. */
    virtual void AddColumn(const zo_CAttributeReference& iReference) {
        mColumns.push_back(iReference);
        zo_CCaseReadStamp::Advance();
    }
    /** Erases the holder's part; false when it has none. */
    virtual bool RemoveHolder(const zo_MAttributeOwner* iHolder);

    [[nodiscard]] int32_t GetColumnCount() const { return static_cast<int32_t>(mColumns.size()); }
    [[nodiscard]] const zo_CAttributeReference& GetColumn(int32_t iIndex) const {
        return mColumns[static_cast<size_t>(iIndex)];
    }
    [[nodiscard]] const std::vector<zo_CAttributeReference>& GetColumns() const { return mColumns; }
    /** The holder's part into oReference; false and the empty reference when there is none. */
    bool FindColumn(const zo_MAttributeOwner* iHolder, zo_CAttributeReference& oReference) const;
    [[nodiscard]] bool HasColumnForHolder(const zo_MAttributeOwner* iHolder) const;
    /** The holder's part itself, or null. */
    [[nodiscard]] zo_CAttributeReference* FindColumnReference(const zo_MAttributeOwner* iHolder);
    [[nodiscard]] const zo_CCollectionOrder* GetCaseLocators() const { return mCaseLocators; }

protected:
    void PrivClearColumns() {
        mColumns.clear();
        zo_CCaseReadStamp::Advance();
    }

private:
    const zo_CCollectionOrder* mCaseLocators;
    std::vector<zo_CAttributeReference> mColumns;
};
