// Helpers of the derived-collection tests: a document with collections, cases and formulas.
#pragma once

#include "app/collections/zo_CCollectionComponent.h"
#include "app/collections/zo_CCollectionContent.h"
#include "app/data/attributes/zo_CAttributeList.h"
#include "app/data/attributes/zo_CAttributeValue.h"
#include "app/data/collections/zo_CCollection.h"
#include "app/formula/zo_CFormula.h"
#include "app/formula/functions/zo_RegisterFunctionLibrary.h"
#include "app/origins/tests/ImportDocumentTestSupport.h"
#include "app/shell/tests/ShellTestSupport.h"
#include "framework/ui/cdc_CContainerInterface.h"
#include "framework/core/zan_CNotification.h"
#include "framework/core/zan_MNotifier.h"
#include "framework/core/zan_MReceiver.h"

#include <map>
#include <string>
#include <vector>

namespace derivedtest {

// Builds the attribute value that calls such as SetCaseValue and zo_ValueToTextDefault take in
// place of a bare double.
inline zo_CAttributeValue Num(double iValue) {
    zo_CAttributeValue value;
    value.SetDouble(iValue);
    return value;
}

// Goes through the component's content on each call and checks neither pointer, so the component
// must already have a content. After an operation that reads the component anew, such as Revert,
// ask again instead of keeping the earlier reference.
inline zo_CCollection& CollectionOf(zo_CCollectionComponent& ioComponent) {
    return ioComponent.GetCollectionContent()->GetCollection();
}

/// The numbers of the attribute named iName, case by case; none without the attribute.
inline std::vector<double> Column(zo_CCollection& ioCases, const char* iName) {
    zo_CAttributeReference reference;
    std::vector<double> values;
    // The lookup fills the reference that the loop below reads with. An empty result can also mean
    // a collection without cases, so a test that compares two columns should check a size or the
    // attribute names as well.
    if (!ioCases.FindAttribute(zan_CString(iName), reference, false))
        return values;
    for (std::int32_t i = 0; i < ioCases.GetCaseCount(); ++i)
        values.push_back(ioCases.GetCaseDouble(i, reference));
    return values;
}

/// The names of the top-level attributes that are not composites, in order.
inline std::vector<std::string> PlainAttributeNames(zo_CCollection& ioCases) {
    std::vector<std::string> names;
    const zo_CAttributeList& attributes = *ioCases.GetAttributeList();
    // A composite is recognised by having a sub-attribute list. Its children are not visited, so
    // they do not appear in the result either.
    for (std::int32_t i = 0; i < attributes.GetCount(); ++i)
        if (attributes.GetAt(i)->GetSubAttributes() == nullptr)
            names.push_back(attributes.GetAt(i)->Name().ToStdString());
    return names;
}

/// Counts the codes a notifier broadcasts, in order.
class CRecorder : public zan_MReceiver {
public:
    // Recording starts here, so whatever was broadcast before construction is not counted. Declare
    // the recorder after its notifier: locals are destroyed in reverse order, and the recorder
    // then stops listening while the notifier still exists.
    CRecorder(zan_MNotifier& ioNotifier, const std::vector<std::uint32_t>& iCodes) {
        for (const std::uint32_t code : iCodes)
            ListenTo(ioNotifier, code);
    }
    ~CRecorder() override { StopListeningToAllNotifiers(); }
    void ReceiveNotification(zan_CNotification& ioNotification) override {
        mCodes.push_back(ioNotification.GetCode());
    }
    // Counts over the recorder's whole life, since the list is not cleared between steps. A test
    // with two runs sees the sum of both.
    [[nodiscard]] int Count(std::uint32_t iCode) const {
        int count = 0;
        for (const std::uint32_t code : mCodes)
            count += code == iCode ? 1 : 0;
        return count;
    }
    std::vector<std::uint32_t> mCodes;
};

// Fixture for tests that derive one collection from another. It installs a container interface
// over the document and view of the base fixture, and offers helpers that build a source, read a
// column back and set a formula.
class CDerivedTest : public origintest::CImportDocumentTest {
protected:
    void SetUp() override {
        origintest::CImportDocumentTest::SetUp();
        zo_RegisterFunctionLibrary();
        // The interface gets plain pointers into this fixture's document and view, and is then
        // handed over with move.
        auto face = std::make_unique<shelltest::CTestInterface>();
        face->mDocument = &mDocument;
        face->mPage = &mView.GetFrames();
        face->mWindow = mView.GetHandle();
        cdc_SetContainerInterface(std::move(face));
    }
    void TearDown() override {
        // The interface goes before the base tears down, because it points at mDocument and mView.
        cdc_SetContainerInterface(nullptr);
        origintest::CImportDocumentTest::TearDown();
    }
    /// A collection named iName with attribute "x" holding 0 .. n-1 (and "y" = 10 x when asked).
    zo_CCollectionComponent& Source(const char* iName, std::int32_t iCount, bool iWithY = false) {
        zo_CCollectionComponent& component = NewCollection();
        zo_CCollection& cases = CollectionOf(component);
        cases.SetName(zan_CString(iName));
        zo_CAttributeReference x;
        cases.AddAttribute(x, zan_CString("x"), 0);
        zo_CAttributeReference y;
        if (iWithY)
            cases.AddAttribute(y, zan_CString("y"), 0);
        cases.AppendCases(iCount);
        // With a count of 4, x becomes 0, 1, 2, 3 and y becomes 0, 10, 20, 30. The values are
        // distinct and ascending, so a test can undo a permutation by sorting.
        for (std::int32_t i = 0; i < iCount; ++i) {
            cases.SetCaseDouble(i, x, i);
            if (iWithY)
                cases.SetCaseDouble(i, y, 10.0 * i);
        }
        // Drops the undo steps of the set-up, so that an Undo in a test reaches only what the test
        // itself did.
        mDocument.GetUndoHistory()->DisposeAll();
        return component;
    }
    static std::vector<double> Column(zo_CCollection& ioCases, const char* iName) {
        // The member hides the free function of the same name, so without the qualifier this would
        // call itself.
        return derivedtest::Column(ioCases, iName);
    }
    static void SetFormula(zo_CCollection& ioCases, const char* iName, const char* iText) {
        zo_CAttributeReference reference;
        // Either branch leaves the reference set: a known name gets its formula replaced, an
        // unknown one is added first. One call therefore serves both to create a computed
        // attribute and to turn a plain one into a computed one.
        if (!ioCases.FindAttribute(zan_CString(iName), reference, false))
            ioCases.AddAttribute(reference, zan_CString(iName), 0);
        auto formula = std::make_unique<zo_CFormula>();
        formula->SetFromKeystrokes(zan_CString(iText));
        ioCases.SetAttributeFormula(reference, std::move(formula));
    }
};

} // namespace derivedtest
