// A document with collection components on a test page, for the collection tests.
#pragma once

#include "app/collections/zo_CCollectionComponent.h"
#include "app/collections/zo_CCollectionContent.h"
#include "app/collections/zo_CCollectionFrame.h"
#include "app/collections/zo_RegisterCollections.h"
#include "app/data/cases/zo_CCaseDataFilter.h"
#include "app/data/cases/zo_CCaseDataNotification.h"
#include "app/data/collections/zo_CCollection.h"
#include "app/data/collections/zo_CCollectionAppearances.h"
#include "app/data/attributes/zo_CAttributeValue.h"
#include "app/data/zo_MFormula.h"
#include "app/formula/functions/zo_RegisterFunctionLibrary.h"
#include "app/shell/tests/ShellTestSupport.h"
#include "framework/core/zan_CDequeSink.h"
#include "framework/core/zan_CNotification.h"
#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CStorageSpec.h"
#include "framework/core/zan_CUndoHistory.h"
#include "framework/core/zan_CWriteStream.h"
#include "framework/core/zan_MCommandOwner.h"
#include "framework/core/zan_MReceiver.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace coltest {

/// Registers what the collection tests need, once.
inline void Register() {
    // Both fixtures come through here in SetUp, before a document or an application is built that
    // would need the collection kinds or formula functions.
    zo_RegisterFunctionLibrary();
    zo_RegisterCollections();
}

/// A document with an undo history that owns document-level commands.
class CDocument : public cdc_CComponentContainer, public zan_MCommandOwner {
public:
    explicit CDocument(std::uint32_t iKey = 7) : cdc_CComponentContainer(iKey) {}
    // Disposes the commands in the destructor's body, while the component container, a base class,
    // is still whole. Commands that refer to components thus go before the components do.
    ~CDocument() override { mHistory.DisposeAll(); }
    zan_CUndoHistory* GetUndoHistory() override { return &mHistory; }
    // Passes the change to the command owner first, then marks the component container modified,
    // so that both bases agree that the document changed.
    void SetChanged() override {
        zan_MCommandOwner::SetChanged();
        SetModified();
    }
    zan_CUndoHistory mHistory;
};

/// Records the codes (and ranges) a notifier broadcasts.
class CRecorder : public zan_MReceiver {
public:
    // One received notification. The range is 0, 0 when the notification carries no case data, so
    // a zero range alone does not tell the two apart.
    struct SEntry {
        std::uint32_t mCode;
        std::int32_t mFirst;
        std::int32_t mCount;
        bool mInBracket;
    };
    // Subscribes to each listed code separately; a code left out of the list is never recorded.
    // Further calls add to what is watched.
    void Watch(zan_MNotifier& ioNotifier, std::initializer_list<std::uint32_t> iCodes) {
        for (std::uint32_t code : iCodes)
            ListenTo(ioNotifier, code);
    }
    void ReceiveNotification(zan_CNotification& ioNotification) override {
        const auto* data = dynamic_cast<const zo_CCaseDataNotification*>(&ioNotification);
        const zan_MNotifier* sender = ioNotification.GetSender();
        // The bracket state is read while the notification is being delivered; asking the sender
        // later would give the state at that later time.
        mEntries.push_back({ioNotification.GetCode(), data != nullptr ? data->GetFirst() : 0,
                            data != nullptr ? data->GetCount() : 0,
                            sender != nullptr && sender->IsInBracket()});
    }
    // Counts over everything received since the recorder was made, as nothing here clears the
    // entries. Compare counts before and after a step to judge that step alone.
    [[nodiscard]] int Count(std::uint32_t iCode) const {
        int n = 0;
        for (const SEntry& entry : mEntries)
            n += entry.mCode == iCode ? 1 : 0;
        return n;
    }
    std::vector<SEntry> mEntries;
};

/// A collection component in a document on a test page, with the container interface installed.
class CCollectionFixture : public testing::Test {
protected:
    void SetUp() override {
        Register();
        auto face = std::make_unique<shelltest::CTestInterface>();
        // The interface only borrows the document and page, which are members of the fixture;
        // TearDown removes it before they are destroyed.
        face->mDocument = &mDocument;
        face->mPage = &mPage;
        face->mWindow = mWindow;
        // Taken before the move below, which leaves face empty.
        mInterface = face.get();
        cdc_SetContainerInterface(std::move(face));
    }
    void TearDown() override {
        // Deselects while the container interface is still installed, then removes the interface.
        mPage.DeselectAllFrames();
        cdc_SetContainerInterface(nullptr);
    }

    zo_CCollectionComponent& AddCollection(const char* iName = "People") {
        std::unique_ptr<zan_CComponent> made =
            zo_CCollectionComponent::Create(zan_CStorageSpec(zan_CStorageSpec::kNew, 0, &mDocument));
        // The reference stays valid after the move, because only ownership passes to the document
        // and the object itself does not move.
        auto& component = static_cast<zo_CCollectionComponent&>(*made);
        mDocument.AddComponent(std::move(made));
        component.SetName(zan_CString(iName));
        return component;
    }
    // The page owns the new frame; the returned reference is good for as long as the page keeps
    // it.
    zo_CCollectionFrame& AddFrame(zo_CCollectionComponent& ioComponent, const zan_SRect& iRect) {
        std::unique_ptr<zan_CComponentFrame> frame(ioComponent.CreateFrame(mWindow, iRect));
        auto& ref = static_cast<zo_CCollectionFrame&>(*frame);
        mPage.AddFrame(std::move(frame));
        return ref;
    }

    // The order of these members matters. The page is built from the window, so the window comes
    // first, and destruction runs backwards, so the page and its frames go before the document
    // that owns their components.
    zan_HWND mWindow = shelltest::TestWindow();
    CDocument mDocument;
    shelltest::CTestPage mPage{mWindow, zan_SRect(0, 0, 1000, 800)};
    // Borrowed from the installed interface, hence not to be used once TearDown has removed it.
    shelltest::CTestInterface* mInterface = nullptr;
};

/// Adds an attribute and the cases with the attribute's values; answers the attribute.
inline zo_CAttributeReference AddNumbers(zo_CCollection& ioCollection, const char* iName,
                                         const std::vector<double>& iValues) {
    zo_CAttributeReference reference;
    ioCollection.AddAttribute(reference, zan_CString(iName), 0);
    // Adds only the cases that are missing. Five values in an empty collection insert five cases
    // at 0; with three cases present, two are inserted at 3. A second attribute of equal length
    // adds none and fills the existing cases.
    const std::int32_t first = ioCollection.GetCaseCount();
    if (static_cast<std::int32_t>(iValues.size()) > first)
        ioCollection.InsertCases(first, static_cast<std::int32_t>(iValues.size()) - first);
    // Fills from case 0 upwards. When there are fewer values than cases, the remaining cases get
    // no value for this attribute.
    for (std::size_t i = 0; i < iValues.size(); ++i) {
        zo_CAttributeValue value;
        value.SetDouble(iValues[i]);
        ioCollection.SetCaseValue(static_cast<std::int32_t>(i), reference, value);
    }
    return reference;
}

/// A formula of the installed kind, typed as the text.
inline std::unique_ptr<zo_MFormula> Formula(const char* iText) {
    // New makes whatever formula kind is installed, so registration must have run first. The
    // caller owns the result.
    std::unique_ptr<zo_MFormula> formula = zo_MFormula::New();
    formula->SetFromKeystrokes(zan_CString(iText));
    return formula;
}

// Writes the object into a memory sink and takes the bytes out, so a test can compare the stored
// form directly. iSwap goes unchanged to the write stream.
inline std::vector<std::uint8_t> Bytes(const zan_MStreamable& iObject, bool iSwap = true) {
    zan_CDequeSink sink;
    zan_CWriteStream stream(sink, iSwap);
    iObject.Write(stream);
    return shelltest::TakeBytes(sink);
}

} // namespace coltest
