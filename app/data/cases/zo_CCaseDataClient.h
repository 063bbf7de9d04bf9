// A node with one upstream source whose cases it presents and whose notifications it relays.
#pragma once

#include "zo_CCaseDataNode.h"
#include "zo_CCaseDataNotification.h"
#include "zo_CCaseIterator.h"

#include "framework/core/zan_MReceiver.h"

#include <functional>
#include <vector>

class zo_CCaseAttribute;
class zo_CCaseRunsNotification;

/**
 * Presents its source's cases, translating indices (ToSourceIndex, FromSourceIndex), and relays the
 * source's notifications in its own indices. Brackets opened on a client open at the root. Stores no
 * cases and owns no attributes. A detached client presents no cases and ignores changes.
 */
class zo_CCaseDataClient : public zo_CCaseDataNode, public zan_MReceiver {
public:
    ZAN_STREAMABLE_CLASS(zo_CCaseDataClient, zo_CCaseDataNode, zan_FourCC("CDcl"))

    zo_CCaseDataClient() = default;
    zo_CCaseDataClient(const zo_CCaseDataClient&) = delete;
    ~zo_CCaseDataClient() override = default;

    [[nodiscard]] zo_CCaseDataNode* GetSource() const { return mSource; }

    void GetName(zan_CString& oName) const override;
    void SetName(const zan_CString& iName) override;
    [[nodiscard]] zo_CCaseDataNode* NextSource(const zo_CCaseDataNode* iPrevious) const override {
        return iPrevious ? nullptr : mSource;
    }
    void SetSource(zo_CCaseDataNode* iSource) override;
    [[nodiscard]] bool IsLocked() const override { return mSource && mSource->IsLocked(); }
    [[nodiscard]] int32_t GetCaseCount() const override { return mSource ? mSource->GetCaseCount() : 0; }
    [[nodiscard]] bool AreAllAttributesOwn() const override {
        return !mSource || mSource->AreAllAttributesOwn();
    }
    [[nodiscard]] zo_COperandList* GetBoundOperands() const override {
        return mSource ? mSource->GetBoundOperands() : nullptr;
    }
    [[nodiscard]] int32_t ToRootIndex(int32_t iCase) const override;
    int32_t GetRootLocation(int32_t iCase, zo_SCaseLocation& oLocation) const override;
    void GetHolderLocation(int32_t iCase, zo_SCaseLocation& oLocation) const override;
    [[nodiscard]] bool HasCaseAttribute(const zo_CAttributeReference& iReference) const override;
    [[nodiscard]] bool IsOwnAttribute(const zo_CAttributeReference& iReference) const override;
    [[nodiscard]] int32_t GetValueCount(const zo_CAttributeReference& iReference) const override;
    [[nodiscard]] std::unique_ptr<zo_CCaseIterator>
    NewValueIterator(const zo_CAttributeReference& iReference) override;
    [[nodiscard]] bool IsValidCaseValue(int32_t iCase,
                                        const zo_CAttributeReference& iReference) const override;
    void GetCaseValue(int32_t iCase, const zo_CAttributeReference& iReference,
                      zo_CAttributeValue& oValue) override;
    void SetCaseValue(int32_t iCase, const zo_CAttributeReference& iReference,
                      const zo_CAttributeValue& iValue) override;
    [[nodiscard]] double GetCaseDouble(int32_t iCase, const zo_CAttributeReference& iReference) override;
    /** Runs of cases that follow each other in the source are read there in one block. */
    void GetCaseDoubles(int32_t iFirst, int32_t iCount, const zo_CAttributeReference& iReference,
                        double* oValues) override;
    void SetCaseDouble(int32_t iCase, const zo_CAttributeReference& iReference, double iValue) override;
    void SetCaseDoublePair(int32_t iCase, const zo_CAttributeReference& iFirst, double iFirstValue,
                           const zo_CAttributeReference& iSecond, double iSecondValue) override;
    void GetCaseCaption(int32_t iCase, zan_CString& oCaption) override;
    [[nodiscard]] bool HasFilter() const override { return mSource && mSource->HasFilter(); }
    [[nodiscard]] bool IsFiltering() const override { return mSource && mSource->IsFiltering(); }
    [[nodiscard]] int32_t GetSelectedCount() const override;
    [[nodiscard]] bool IsCaseSelected(int32_t iCase) const override;
    /** Through a client that remaps indices, the source takes the cases as one selection change. */
    void SetCasesSelected(int32_t iFirst, bool iSelected, int32_t iCount) override;
    void ClearSelection() override;
    /** One selection change on the source: the source's cases this client shows take the wanted states. */
    void SetSelection(const zan_CRunSet& iRuns) override;
    [[nodiscard]] const zan_CRunSet* GetSelection() override;
    [[nodiscard]] zo_CAttrFormulaRegistry* GetFormulaRegistry() const override;
    void AddAttributeForCase(int32_t iCase, zo_CAttributeReference& oReference, const zan_CString& iName,
                             int32_t iFlags) override;
    void InsertAttributeForCase(int32_t iCase, const zo_CAttributeReference& iBefore,
                                zo_CAttributeReference& oReference, const zan_CString& iName,
                                int32_t iFlags) override;
    void CopyCaseValues(zo_CCaseDataNode& iOther, const zo_CAttributeReference& iOtherReference,
                        int32_t iOtherFirst, const zo_CAttributeReference& iReference, int32_t iFirst,
                        int32_t iCount) override;
    void CopyCaseValueRuns(zo_CCaseDataNode& iOther, const zo_CAttributeReference& iOtherReference,
                           const zan_CRunSet& iOtherRuns, const zo_CAttributeReference& iReference,
                           const zan_CRunSet& iRuns) override;
    void InsertCases(int32_t iAt, int32_t iCount) override;
    void InsertCaseRuns(const zan_CRunSet& iRuns) override;
    void InsertCasesFrom(zo_CCaseDataNode& iOther, int32_t iOtherFirst, int32_t iAt, int32_t iCount) override;
    std::unique_ptr<zo_CCaseDataNode> AbsorbCases(std::unique_ptr<zo_CCaseDataNode> iOther) override;
    void CopyAllCaseValues(zo_CCaseDataNode& iOther, int32_t iOtherFirst, int32_t iFirst,
                           int32_t iCount) override;
    void CopyAllCaseValueRuns(zo_CCaseDataNode& iOther, const zan_CRunSet& iOtherRuns,
                              const zan_CRunSet& iRuns) override;
    void RemoveCases(int32_t iFirst, int32_t iCount) override;
    void RemoveCaseRuns(const zan_CRunSet& iRuns) override;
    void DeleteAllAttributes() override;
    [[nodiscard]] zo_CAttributeList* GetAttributeList() override {
        return mSource ? mSource->GetAttributeList() : nullptr;
    }
    [[nodiscard]] const zo_CAttributeList* GetAttributeList() const override {
        return mSource ? static_cast<const zo_CCaseDataNode*>(mSource)->GetAttributeList() : nullptr;
    }

    [[nodiscard]] int32_t GetAttributeCount() const override {
        return mSource ? mSource->GetAttributeCount() : 0;
    }
    [[nodiscard]] bool HasAttribute(const zo_CAttributeReference& iReference) const override {
        return mSource && mSource->HasAttribute(iReference);
    }
    void RenameAttribute(const zo_CAttributeReference& iReference, const zan_CString& iName) override;
    bool FindAttribute(const zan_CString& iName, zo_CAttributeReference& oReference,
                       bool iRecursive) override;
    bool FindAttributeLike(const zo_CAttributeReference& iModel, zo_CAttributeReference& oReference,
                           bool iRecursive) override;
    [[nodiscard]] std::unique_ptr<zo_CAttributeIterator> NewAttributeIterator() override;
    /** The source's, for the case's index there; null without a source. */
    [[nodiscard]] std::unique_ptr<zo_CCaseAttributeIterator> NewCaseAttributeIterator(int32_t iCase) override;
    [[nodiscard]] bool HasAttributeFormula(const zo_CAttributeReference& iReference) const override;
    [[nodiscard]] zo_MFormula* GetAttributeFormula(const zo_CAttributeReference& iReference) override;
    void SetAttributeFormula(const zo_CAttributeReference& iReference,
                             std::unique_ptr<zo_MFormula> iFormula) override;
    /** Set through the source, whose 'Tarc' reaches every reader of the attribute and comes back relayed;
        without a source the node's own. */
    void SetNumberFormat(const zo_CAttributeReference& iReference,
                         const zan_CSimplePropertyList& iFormat) override;
    /** The source's namespace; without a source, a new empty one from the detached namespace factory. */
    [[nodiscard]] std::unique_ptr<zo_MNamespace> NewNamespace() override;
    /** Makes the empty case-data namespace of a client without source (the formula language installs it). */
    using DetachedNamespaceFactory = std::function<std::unique_ptr<zo_MNamespace>()>;
    static void SetDetachedNamespaceFactory(DetachedNamespaceFactory iFactory);
    void AddAttribute(zo_CAttributeReference& oReference, const zan_CString& iName, int32_t iFlags) override;
    void InsertAttribute(const zo_CAttributeReference& iBefore, zo_CAttributeReference& oReference,
                         const zan_CString& iName, int32_t iFlags) override;
    void DeleteAttribute(const zo_CAttributeReference& iReference) override;

    /** Opens the bracket at the source, so that it starts at the root; without a source, here. */
    void BeginBracket() override;
    void EndBracket() override;
    void ReceiveNotification(zan_CNotification& ioNotification) override;

    /** The client index presenting that source case, or -1. */
    [[nodiscard]] virtual int32_t FromSourceIndex(int32_t iSourceIndex) const { return iSourceIndex; }
    /**
     * Where the places of the source cases iFirst to iEnd - 1 are one run in order (a client that keeps its
     * cases in their source order): true, with the run's first place and count (0 when none shows); false
     * (the default) when each case is to be mapped.
     */
    [[nodiscard]] virtual bool MapsSourceRangeToOneRun(int32_t /*iFirst*/, int32_t /*iEnd*/,
                                                       int32_t& /*oFirst*/, int32_t& /*oCount*/) const {
        return false;
    }
    virtual void SourceChanged() {}
    virtual void ReceiveCaseData(zo_CCaseDataNotification& ioNotification);
    /**
     * Follows cases inserted or removed at a set of runs of the source in one pass and announces them;
     * false (the default) has them taken run by run through ReceiveCaseData instead.
     */
    virtual bool ReceiveCaseRuns(const zo_CCaseRunsNotification& /*iNotification*/) { return false; }
    virtual void CasesInserted(zo_CCaseDataNotification& ioNotification);
    virtual void CasesRemoved(zo_CCaseDataNotification& ioNotification) { RelayMappedRuns(ioNotification); }
    virtual void CaseValuesChanged(zo_CCaseDataNotification& ioNotification) {
        RelayMappedRuns(ioNotification);
    }
    virtual void SelectionChanged(zo_CCaseDataNotification& ioNotification) {
        RelayMappedRuns(ioNotification);
    }

    [[nodiscard]] int32_t GetLevelSize() const { return 0; }
    void WriteLevel(zan_CWriteStream&) const {}
    void ReadLevel(zan_CReadStream&) {}

protected:
    /** Relays a copy of the notification with this client as sender. */
    void Relay(const zo_CCaseDataNotification& iNotification);
    /**
     * Broadcasts the notification itself from this client, its indices as they are, and gives it back its
     * sender afterwards: a change this client shows at the source's places is passed on without a copy.
     */
    void PassOn(zo_CCaseDataNotification& ioNotification) {
        // The source's broadcast goes on to its other receivers with this notification once this one
        // returns. Inline: each case appended one by one passes through here at every client.
        struct SSenderGuard {
            explicit SSenderGuard(zan_CNotification& ioKept)
                : mNotification(ioKept), mSender(ioKept.GetSender()) {}
            SSenderGuard(const SSenderGuard&) = delete;
            SSenderGuard& operator=(const SSenderGuard&) = delete;
            ~SSenderGuard() { mNotification.SetSender(mSender); }
            zan_CNotification& mNotification;
            zan_MNotifier* mSender;
        } guard(ioNotification);
        Notify(ioNotification);
    }
    /** Translates the source range into this client's indices and relays it in runs, inside a bracket. */
    void RelayMappedRuns(const zo_CCaseDataNotification& iNotification);
    void MarkSelectionStale() { mSelectionValid = false; }
    /** Stops following the source and forgets it, telling no one. */
    void ForgetSource() {
        if (mSource)
            StopListeningToAll(mSource);
        mSource = nullptr;
        mSelectionValid = false;
    }
    /** The source position for a client insertion point; past the end means the source's end. */
    [[nodiscard]] int32_t PrivSourceInsertionPoint(int32_t iAt) const;

private:
    /** Broadcasts a notification like the one given, over this client's range. */
    void PrivNotifyMapped(const zo_CCaseDataNotification& iNotification, int32_t iFirst, int32_t iCount);
    /** A copy of the other's case to a case of the source. */
    struct SCopyPlace {
        int32_t mOther;
        int32_t mSource;
    };
    /**
     * Gives the source, in one change, its selection with the source cases of the first list selected and
     * those of the second deselected; sorts both lists.
     */
    void PrivSetSourceSelection(std::vector<int32_t>& ioSelected, std::vector<int32_t>& ioDeselected);
    /** Copies the other's cases to the source's places, in order. */
    void PrivCopyToSourcePlaces(zo_CCaseDataNode& iOther, const zo_CAttributeReference& iOtherReference,
                                const zo_CAttributeReference& iReference, std::vector<SCopyPlace>& ioPlaces);

    zo_CCaseDataNode* mSource = nullptr;
    zan_CRunSet mSelection;
    bool mSelectionValid = false;
};

/** The value iterator of filters and sorters: walks the client's cases that have a value. */
class zo_CClientCaseIterator : public zo_CCaseIterator {
public:
    zo_CClientCaseIterator(zo_CCaseDataNode& iClient, const zo_CAttributeReference& iReference);
    [[nodiscard]] bool DoIsDone() const override { return mPosition < 0 || mPosition >= GetCount(); }
    [[nodiscard]] int32_t GetCount() const override { return mClient.GetCaseCount(); }
    [[nodiscard]] int32_t GetIndex() const override { return mPosition; }
    void First() override;
    void Last() override;
    void DoNext() override;
    void Previous() override;
    [[nodiscard]] bool DoIsEmpty() const override;
    [[nodiscard]] bool DoIsNumber() const override;
    [[nodiscard]] bool IsString() const override;
    [[nodiscard]] bool IsKindSix() const override;
    [[nodiscard]] bool IsExternal() const override;
    [[nodiscard]] bool HasExtraWord() const override;
    [[nodiscard]] double DoGetDouble() const override;
    void GetExtraWord(uint16_t& oExtra) const override;
    [[nodiscard]] double GetDoubleWithExtra(uint16_t iRequire) const override;
    void GetText(zan_CString& oText) const override;
    void GetValue(zo_CAttributeValue& oValue) const override;

private:
    void PrivArrive();

    zo_CCaseDataNode& mClient;
    zo_CAttributeReference mReference;
    zo_CCaseAttribute* mColumn;
    int32_t mPosition = -1;
    int32_t mRootIndex = -1;
};
