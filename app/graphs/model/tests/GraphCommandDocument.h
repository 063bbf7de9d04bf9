// A document with two collections and a graph component over the first, for command tests.
#pragma once

#include "GraphFixture.h"

#include "app/graphs/model/zo_CGraphComponent.h"
#include "app/graphs/model/zo_CGraphContent.h"
#include "app/graphs/model/zo_CGraphLayout.h"
#include "app/graphs/model/zo_CInternAttForGraphCmd.h"

#include "app/shell/tests/ComponentTestKinds.h"
#include "app/shell/zo_CAttributeFormat.h"

#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CStorageSpec.h"
#include "framework/core/zan_CUndoHistory.h"
#include "framework/core/zan_CWriteStream.h"

#include <string>
#include <vector>

namespace graph_test {

/** People (H 1 2 3 4, W 5 6 8 9), Other (K 1 4 9) and a graph whose source is People. */
class CCommandDocument {
public:
    // Builds the collections and their values before the graph gets its source, so the graph has
    // data as soon as it is connected.
    CCommandDocument() {
        EnsureGraphRegistered();
        mPeople = &mDocument.Add<comptest::CCollection>("People");
        mOther = &mDocument.Add<comptest::CCollection>("Other");
        // Add writes values by case index, so the cases must exist first: four for H and W, three
        // for K.
        mPeople->Collection().AppendCases(4);
        mOther->Collection().AppendCases(3);
        mH = Add(*mPeople, "H", {1, 2, 3, 4});
        mW = Add(*mPeople, "W", {5, 6, 8, 9});
        mK = Add(*mOther, "K", {1, 4, 9});
        std::unique_ptr<zan_CComponent> made =
            zo_CGraphComponent::Create(zan_CStorageSpec(zan_CStorageSpec::kNew, 0, &mDocument.mDocument));
        // The raw pointer is taken before the move, which leaves made empty. From then on the
        // document owns the component and mGraph only borrows it.
        mGraph = static_cast<zo_CGraphComponent*>(made.get());
        mDocument.mDocument.AddComponent(std::move(made));
        mGraph->SetSourceRef(mPeople->GetReference());
    }
    // Adds an attribute and writes value i to case i. The list may not be longer than the number
    // of cases appended before.
    static zo_CAttributeReference Add(comptest::CCollection& ioOwner, const char* iName,
                                      const std::vector<double>& iValues) {
        // Filled in by AddAttribute, then used to address the new attribute's values.
        zo_CAttributeReference reference;
        ioOwner.Collection().AddAttribute(reference, zan_CString(iName), 0);
        for (std::size_t i = 0; i < iValues.size(); ++i)
            ioOwner.Collection().SetCaseValue(static_cast<std::int32_t>(i), reference, Num(iValues[i]));
        return reference;
    }
    [[nodiscard]] zo_CGraph& Graph() const { return *mGraph->GetGraphContent()->GetLayout().GetGraph(); }
    [[nodiscard]] zan_CUndoHistory& History() { return mDocument.mDocument.mHistory; }
    /** The names on x, y and the legend, '-' for an empty position. */
    [[nodiscard]] std::string Placement() const {
        std::string names;
        for (std::int32_t position = 0; position < 3; ++position) {
            // A new reference and name in each round keep one position's name from carrying over
            // to the next. With H on x, W on y and no legend the result is "H W -".
            zo_CAttributeReference reference;
            Graph().GetAttributeRef(position, reference);
            zan_CString name;
            reference.GetName(name);
            names += (position ? " " : "") + (name.IsEmpty() ? std::string("-") : name.ToStdString());
        }
        return names;
    }
    [[nodiscard]] std::string UndoText() {
        zan_CString undo;
        zan_CString redo;
        // The history gives both menu texts at once; the redo text is dropped.
        History().GetMenuTexts(undo, redo);
        return undo.ToStdString();
    }
    /** Posts the drop of the named attribute of the collection. */
    void Drop(const comptest::CCollection* iCollection, const char* iName, std::int32_t iPosition,
              std::int32_t iMode = -1) {
        zo_CAttributeFormat format;
        // A null collection leaves the format without entries, and iName is then not read.
        if (iCollection) {
            const zo_CAttributeReference reference{zan_CString(iName)};
            format.AddEntry(iCollection->GetReference(), reference);
        }
        // The command's constructor takes a read stream, so the format is written to bytes and
        // read back.
        const Bytes bytes = CaptureBytes([&](zan_CWriteStream& ioStream) { format.WriteTo(ioStream); });
        // The command is made and posted inside the callback, while the stream is still there to
        // read. It is not deleted here, since posting hands it over.
        ReadBytes(bytes, [&](zan_CReadStream& ioStream) {
            (new zo_CInternAttForGraphCmd(mGraph, ioStream, iPosition, iMode))->Post(true);
        });
    }

    // Owns the collections and the graph component; the pointers below are borrowed from it and
    // must not outlive it.
    comptest::CDocumentFixture mDocument;
    comptest::CCollection* mPeople = nullptr;
    comptest::CCollection* mOther = nullptr;
    zo_CAttributeReference mH;
    zo_CAttributeReference mW;
    zo_CAttributeReference mK;
    zo_CGraphComponent* mGraph = nullptr;
};


} // namespace graph_test
