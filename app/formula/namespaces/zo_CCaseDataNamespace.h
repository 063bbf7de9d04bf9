// The namespace of formulas evaluated case by case over a case-data node.
#pragma once

#include "zo_CGlobalNamespace.h"

#include "app/data/attributes/zo_CAttributeReference.h"

class zo_CCaseDataNode;
class zo_CThing;
class zo_MFormula;

/**
 * Names "caseIndex", the attributes of its case-data node and those of the root collection itself on
 * top of the global namespace, in the order caseIndex, case attribute, collection attribute, global. Follows
 * the node: rebinding when attributes or sources come and go ('NSdc' when that changed something), 'IdNC'
 * before an attribute identifier takes its attribute's new name, and forgetting the node when it dies. A
 * formula attribute that reads itself for the same case gives the circular-reference error.
 */
class zo_CCaseDataNamespace : public zo_CGlobalNamespace {
public:
    /** An identifier bound to an attribute of the node. */
    class CCaseAttribute : public CIdentifier {
    public:
        CCaseAttribute(const zan_CString& iName, const zo_CAttributeReference& iReference,
                       zo_CCaseDataNode* iOwner)
            : CIdentifier(iName), mReference(iReference), mOwner(iOwner) {}
        [[nodiscard]] bool IsSameAs(const CIdentifier& iOther) const override;
        [[nodiscard]] bool IsCaseDependent() const override { return true; }
        [[nodiscard]] bool IsEvaluatingCase(int32_t iCase) const override { return mEvaluatingCase == iCase; }
        void Evaluate(int32_t iCase, zo_CAttributeValue& oResult) override;
        bool EvaluateBlock(int32_t iFirstCase, int32_t iCount, double* oValues) override;
        /** The column's packed doubles where the node keeps the run so. */
        const double* ViewBlock(int32_t iFirstCase, int32_t iCount, bool& oConstant,
                                double& oNumber) override;
        /** The node's empty run of a stored column (not one computed by a formula). */
        [[nodiscard]] int32_t CountEmptyCases(int32_t iFirstCase, int32_t iCount) override;
        [[nodiscard]] zan_SColor GetColor() const override { return {0, 0, 255}; }
        [[nodiscard]] const zo_CAttributeReference& GetReference() const { return mReference; }
        /** The formula of the attribute while the node still has it; null otherwise. */
        [[nodiscard]] zo_MFormula* GetAttributeFormula() const;

    private:
        zo_CAttributeReference mReference;
        zo_CCaseDataNode* mOwner;
        int32_t mEvaluatingCase = -2;
    };

    /** An identifier bound to an attribute of the collection itself (one value for all cases). */
    class CThingAttribute : public CIdentifier {
    public:
        CThingAttribute(const zan_CString& iName, const zo_CAttributeReference& iReference, zo_CThing* iOwner)
            : CIdentifier(iName), mReference(iReference), mOwner(iOwner) {}
        [[nodiscard]] bool IsSameAs(const CIdentifier& iOther) const override;
        [[nodiscard]] bool IsEvaluatingCase(int32_t iCase) const override { return mEvaluatingCase == iCase; }
        void Evaluate(int32_t iCase, zo_CAttributeValue& oResult) override;
        [[nodiscard]] zan_SColor GetColor() const override { return {0, 0, 255}; }
        [[nodiscard]] const zo_CAttributeReference& GetReference() const { return mReference; }
        /** The formula of the attribute while the thing still has it; null otherwise. */
        [[nodiscard]] zo_MFormula* GetAttributeFormula() const;

    private:
        zo_CAttributeReference mReference;
        zo_CThing* mOwner;
        int32_t mEvaluatingCase = -2;
    };

    /** The 1-based position of the case; 0 for no case. */
    class CCaseIndex : public CIdentifier {
    public:
        using CIdentifier::CIdentifier;
        [[nodiscard]] bool IsCaseDependent() const override { return true; }
        void Evaluate(int32_t iCase, zo_CAttributeValue& oResult) override;
        bool EvaluateBlock(int32_t iFirstCase, int32_t iCount, double* oValues) override;
        [[nodiscard]] zan_SColor GetColor() const override { return {255, 0, 0}; }
    };

    /** A picture name: its value is the picture the icon registry knows by that name. */
    class CNamedIcon : public CIdentifier {
    public:
        using CIdentifier::CIdentifier;
        void Evaluate(int32_t iCase, zo_CAttributeValue& oResult) override;
        [[nodiscard]] zan_SColor GetColor() const override { return {255, 0, 0}; }
    };

    zo_CCaseDataNamespace(uint32_t iDocumentKey, zo_CCaseDataNode* iCaseData);
    zo_CCaseDataNamespace(const zo_CCaseDataNamespace& iOther);
    ~zo_CCaseDataNamespace() override;

    [[nodiscard]] zo_CCaseDataNamespace* Clone() const override { return new zo_CCaseDataNamespace(*this); }
    [[nodiscard]] bool IsCaseDataNamespace() const override { return true; }
    [[nodiscard]] zo_CAttrFormulaRegistry* GetFormulaRegistry() const override;
    [[nodiscard]] bool HasCaseData() const override { return mCaseData != nullptr; }
    [[nodiscard]] int32_t GetCaseCount() const override;
    [[nodiscard]] int32_t GetProportionBase() const override;
    [[nodiscard]] bool ReadsAggregateAttribute() const override;
    [[nodiscard]] zo_CCaseDataNode* GetCaseData() const { return mCaseData; }

    [[nodiscard]] std::unique_ptr<CIdentifier> ResolveLocal(const zan_CString& iName) override;
    virtual std::unique_ptr<CIdentifier> ResolveCaseIndex(const zan_CString& iName);
    virtual std::unique_ptr<CIdentifier> ResolveCaseAttribute(const zan_CString& iName);
    virtual std::unique_ptr<CIdentifier> ResolveThingAttribute(const zan_CString& iName);
    /** A global value of the name, else a picture of the name. */
    [[nodiscard]] std::unique_ptr<CIdentifier> ResolveGlobal(const zan_CString& iName) override;
    /** A picture name the icon registry knows (letter case ignored). */
    virtual std::unique_ptr<CIdentifier> ResolveNamedIcon(const zan_CString& iName);

    void ReceiveNotification(zan_CNotification& ioNotification) override;
    /** Sends 'IdNC' for, then renames, the identifiers bound to the renamed attribute; then rebinds. Global
        value identifiers of the attribute's new name keep their values. */
    virtual void RenameAttributeIdentifiers(zan_CNotification& iNotification);

private:
    void PrivKeepGlobalsNamed(const zan_CString& iName);
    void PrivListenToCaseData();
    /** Replaces every identifier bound to an attribute by an unbound one; true when there was one. */
    bool PrivUnbindAttributeIdentifiers();

    zo_CCaseDataNode* mCaseData;
    zo_CThing* mThing = nullptr; // the own attributes of the collection at the root of the node's chain
    zo_CCaseDataNode* mThingCollection = nullptr; // that collection
};
