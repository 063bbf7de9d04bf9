// A proxy thing for one case of a case-data node.
#pragma once

#include "zo_CCaseDataNode.h"
#include "app/data/zo_CThing.h"

/**
 * Stands for one row of a node and stores nothing itself: values, attributes and selection are the
 * node's for that row. A bound case follows insertions and removals before its row, detaches (announcing
 * 'Tadr') when its row or node goes, and turns the node's notifications about its row into thing
 * notifications. Level 'CsTh': the row as i32.
 */
class zo_CCase : public zo_CThing {
public:
    ZAN_STREAMABLE_CLASS(zo_CCase, zo_CThing, zan_FourCC("CsTh"))

    zo_CCase() = default;
    zo_CCase(zo_CCaseDataNode* iHolder, int32_t iRow, bool iBind);
    zo_CCase(const zo_SCaseLocation& iLocation, bool iBind);
    zo_CCase(const zo_CCase& iOther, bool iBind);
    ~zo_CCase() override;

    /** Listens to the holder for the codes that concern the row. */
    void Bind();
    void GetLocation(zo_SCaseLocation& oLocation) const { oLocation = {mHolder, mRow}; }
    [[nodiscard]] zo_CCaseDataNode* GetHolder() const { return mHolder; }
    [[nodiscard]] int32_t GetRow() const { return mRow; }
    void SetRow(int32_t iRow) { mRow = iRow; }
    /** The case's holder carries the attribute and the row has a value there. */
    [[nodiscard]] virtual bool HasValue(const zo_CAttributeReference& iReference) const;

    [[nodiscard]] int32_t GetAttributeCount() const override;
    [[nodiscard]] bool HasAttribute(const zo_CAttributeReference& iReference) const override;
    void RenameAttribute(const zo_CAttributeReference& iReference, const zan_CString& iName) override;
    bool FindAttribute(const zan_CString& iName, zo_CAttributeReference& oReference,
                       bool iRecursive) override;
    bool FindAttributeLike(const zo_CAttributeReference& iModel, zo_CAttributeReference& oReference,
                           bool iRecursive) override;
    /** The attributes of the holder that this case owns. */
    [[nodiscard]] std::unique_ptr<zo_CAttributeIterator> NewAttributeIterator() override;
    [[nodiscard]] bool HasAttributeFormula(const zo_CAttributeReference& iReference) const override;
    [[nodiscard]] zo_MFormula* GetAttributeFormula(const zo_CAttributeReference& iReference) override;
    void SetAttributeFormula(const zo_CAttributeReference& iReference,
                             std::unique_ptr<zo_MFormula> iFormula) override;
    [[nodiscard]] std::unique_ptr<zo_MNamespace> NewNamespace() override;
    void AddAttribute(zo_CAttributeReference& oReference, const zan_CString& iName, int32_t iFlags) override;
    void InsertAttribute(const zo_CAttributeReference& iBefore, zo_CAttributeReference& oReference,
                         const zan_CString& iName, int32_t iFlags) override;
    void DeleteAttribute(const zo_CAttributeReference& iReference) override;

    [[nodiscard]] bool IsValid() const override;
    [[nodiscard]] bool IsLocked() const override { return !mHolder || mHolder->IsLocked(); }
    void SetLocked(bool) override {}
    [[nodiscard]] bool IsSelected() const override;
    void SetSelected(bool iSelected) override;
    /** The row's value; the empty value when the row has none for the attribute. */
    void GetValue(const zo_CAttributeReference& iReference, zo_CAttributeValue& oValue) override;
    /** Gives the row's storage the attribute when it lacks it, then stores. */
    void SetValue(const zo_CAttributeReference& iReference, const zo_CAttributeValue& iValue) override;
    [[nodiscard]] double GetNumber(const zo_CAttributeReference& iReference) override;
    void SetNumber(const zo_CAttributeReference& iReference, double iNumber) override;
    void SetNumbers(const zo_CAttributeReference& iFirst, double iFirstNumber,
                    const zo_CAttributeReference& iSecond, double iSecondNumber) override;

    void ReceiveNotification(zan_CNotification& ioNotification) override;

    [[nodiscard]] int32_t GetLevelSize() const { return 4; }
    void WriteLevel(zan_CWriteStream& iStream) const;
    void ReadLevel(zan_CReadStream& iStream);

private:
    void PrivDetach();
    /** The reference naming the row's own storage of the attribute, made when missing. */
    void PrivEnsureColumn(zo_CAttributeReference& ioReference);

    zo_CCaseDataNode* mHolder = nullptr;
    int32_t mRow = -1;
};
