// A document with a view for the file and URL import tests, with the alerts captured.
#pragma once

#include "OriginsTestSupport.h"

#include "app/collections/zo_CCollectionComponent.h"
#include "app/collections/zo_CCollectionContent.h"
#include "app/collections/zo_CCollectionOrigin.h"
#include "app/data/collections/zo_CCollection.h"
#include "app/shell/documents/CLoomfieldDoc.h"
#include "app/shell/documents/CLoomfieldView.h"
#include "app/shell/components/zo_CComponentMaker.h"
#include "app/shell/components/zo_SComponentDialogs.h"
#include "framework/core/zan_CString.h"
#include "framework/core/zan_CUndoHistory.h"

#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <unistd.h>
#include <vector>

namespace origintest {

class CImportDocumentTest : public CImportTest {
protected:
    void SetUp() override {
        CImportTest::SetUp();
        mView.resize(600, 400);
        mView.OnInitialUpdate(mDocument);
        // These handlers are shared by the whole program and the ones set here capture this test
        // object, so TearDown has to reset them before the object goes away.
        zo_SComponentDialogs& dialogs = zo_GetComponentDialogs();
        dialogs.mAlertInfo = [this](const zan_CString& iText) { mAlerts.push_back(iText.ToStdString()); };
        dialogs.mAlertError = dialogs.mAlertInfo;
        // List items are looked up at once, so mAlerts holds plain texts whichever way an alert
        // was raised.
        dialogs.mAlertInfoFromList = [this](std::int32_t iList, std::int32_t iItem) {
            mAlerts.push_back(zan_CString::LoadListItem(iList, iItem).ToStdString());
        };
        // The process id and the test name keep tests that run at the same time out of each
        // other's files.
        mFolder = std::filesystem::path(testing::TempDir()) /
                  ("veltra_import_" + std::to_string(::getpid()) + "_" +
                   testing::UnitTest::GetInstance()->current_test_info()->name());
        // Process ids are reused, so a folder left by an interrupted run could still be there.
        std::filesystem::remove_all(mFolder);
        std::filesystem::create_directories(mFolder);
    }
    void TearDown() override {
        zo_ResetComponentDialogs();
        std::filesystem::remove_all(mFolder);
    }

    /// A new collapsed collection, with its creation dropped from the history.
    zo_CCollectionComponent& NewCollection() {
        // NaN equals no number, so it can't be confused with a real coordinate.
        constexpr double kAuto = std::numeric_limits<double>::quiet_NaN();
        zan_CComponent* made =
            zo_CComponentMaker(&mDocument, mDocument, mView.GetFrames()).MakeCollection(zan_SPoint(kAuto, kAuto), 1);
        EXPECT_NE(made, nullptr);
        // With an empty history, UndoText reports only what the test does afterwards.
        mDocument.GetUndoHistory()->DisposeAll();
        // Casting to a reference throws if the component is of another type, rather than giving a
        // null.
        return dynamic_cast<zo_CCollectionComponent&>(*made);
    }
    std::string File(const std::string& iName, const std::string& iText) const {
        const std::filesystem::path path = mFolder / iName;
        // Binary mode keeps line ends and zero bytes as given. The temporary stream closes at the
        // end of the statement, so the file is complete when its path is returned.
        std::ofstream(path, std::ios::binary) << iText;
        return path.string();
    }
    [[nodiscard]] std::string UndoText() {
        zan_CString undo;
        zan_CString redo;
        mDocument.GetUndoHistory()->GetMenuTexts(undo, redo);
        return undo.ToStdString();
    }
    static std::string NameOf(zo_CCollection& iCollection) {
        zan_CString name;
        iCollection.GetName(name);
        return name.ToStdString();
    }

    // Declared before the view that is attached to it, so that the view is destroyed first.
    CLoomfieldDoc mDocument;
    CLoomfieldView mView;
    std::vector<std::string> mAlerts;
    std::filesystem::path mFolder;
};

} // namespace origintest
