// The results thing: the published operands of a test or estimate, as read-only attributes.
#pragma once

#include "app/data/attributes/zo_CAttributeList.h"
#include "app/data/zo_CThing.h"

class zo_COperandList;

/**
 * One results attribute per published operand, in ascending key and name order. Counts and owns by the
 * whole operand list, finds only published names; refuses every edit without a message and broadcasts no
 * thing notification. Locked, never selected. Level 'StTh', empty; the attributes are not streamed.
 */
class zo_CStatThing : public zo_CThing {
public:
    ZAN_STREAMABLE_CLASS(zo_CStatThing, zo_CThing, zan_FourCC("StTh"))

    explicit zo_CStatThing(zo_COperandList* iOperands);
    ~zo_CStatThing() override;

    /** Rebuilds the attributes from the list, even when it is the current one. */
    void SetOperandList(zo_COperandList* iOperands);
    [[nodiscard]] const zo_CAttributeList& GetAttributeList() const { return mAttributes; }

    [[nodiscard]] int32_t GetAttributeCount() const override;
    [[nodiscard]] bool HasAttribute(const zo_CAttributeReference& iReference) const override;
    void RenameAttribute(const zo_CAttributeReference& /*iReference*/, const zan_CString& /*iName*/) override {}
    bool FindAttribute(const zan_CString& iName, zo_CAttributeReference& oReference, bool iRecursive) override;
    bool FindAttributeLike(const zo_CAttributeReference& iModel, zo_CAttributeReference& oReference,
                           bool iRecursive) override;
    [[nodiscard]] std::unique_ptr<zo_CAttributeIterator> NewAttributeIterator() override;
    [[nodiscard]] bool HasAttributeFormula(const zo_CAttributeReference& /*iReference*/) const override
    {
        return false;
    }
    [[nodiscard]] zo_MFormula* GetAttributeFormula(const zo_CAttributeReference& /*iReference*/) override
    {
        return nullptr;
    }
    void SetAttributeFormula(const zo_CAttributeReference& /*iReference*/,
                             std::unique_ptr<zo_MFormula> /*iFormula*/) override {}
    /** A results attribute without operand; no notification. */
    void AddAttribute(zo_CAttributeReference& oReference, const zan_CString& iName, int32_t iFlags) override;
    void InsertAttribute(const zo_CAttributeReference& iBefore, zo_CAttributeReference& oReference,
                         const zan_CString& iName, int32_t iFlags) override;
    void DeleteAttribute(const zo_CAttributeReference& iReference) override;

    [[nodiscard]] bool IsLocked() const override { return true; }
    void SetLocked(bool /*iLocked*/) override {}
    [[nodiscard]] bool IsSelected() const override { return false; }
    void SetSelected(bool /*iSelected*/) override {}
    /** The operand's current value. */
    void GetValue(const zo_CAttributeReference& iReference, zo_CAttributeValue& oValue) override;
    void SetValue(const zo_CAttributeReference& /*iReference*/, const zo_CAttributeValue& /*iValue*/) override {}
    [[nodiscard]] double GetNumber(const zo_CAttributeReference& iReference) override;
    void SetNumber(const zo_CAttributeReference& /*iReference*/, double /*iNumber*/) override {}
    void SetNumbers(const zo_CAttributeReference& /*iFirst*/, double /*iFirstNumber*/,
                    const zo_CAttributeReference& /*iSecond*/, double /*iSecondNumber*/) override {}

    [[nodiscard]] int32_t GetLevelSize() const { return 0; }
    void WriteLevel(zan_CWriteStream& /*iStream*/) const {}
    void ReadLevel(zan_CReadStream& /*iStream*/) {}

private:
    void PrivRebuild();

    zo_COperandList* mOperandList;
    zo_CAttributeList mAttributes;
};
