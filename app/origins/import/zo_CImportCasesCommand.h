// zo_CImportCasesCommand: the one undoable action through which imported text reaches a collection.
#pragma once

#include "framework/core/zan_CCommand.h"
#include "framework/core/zan_CString.h"

#include <memory>
#include <vector>

class zo_CCollection;
class zo_CCollectionCases;
class zo_CImportResults;
class zo_MFormula;

/// Applies import results to a collection: renames a collection still named "Collection" and a number,
/// sets the comment, replaces or appends the cases as the results' replace-cases flag says, and keeps
/// the display formulas (origin, picture size, caption). A do moves the results' cases into the
/// collection, and an undo copies them back out before it takes them away, so nothing is copied on the
/// way in and a failure before the change leaves the collection as it was. Undo in append mode removes
/// the imported cases and the attributes the do made; in replace mode it puts the old cases back. A replace
/// announces the removal of each old attribute the new cases lack, so that graphs, tables and tests that
/// show one keep their state for the undo as they do for a deleted attribute. A command whose results
/// carry nothing runs once and is not recorded. Texts "&Undo Import" and "&Redo Import".
class zo_CImportCasesCommand : public zan_CCommand {
public:
    zo_CImportCasesCommand(zan_MCommandOwner* iOwner, zo_CCollection& ioCollection,
                           std::unique_ptr<zo_CImportResults> iResults);
    ~zo_CImportCasesCommand() override;

    void DoIt() override;
    void UndoIt() override;
    void RedoIt() override { DoIt(); }

    /// A name of the form "Collection" + space + digits, which an import replaces.
    [[nodiscard]] static bool IsDefaultName(const zan_CString& iName);

private:
    static constexpr int32_t kDisplayFormulaCount = 5;

    void PrivSaveDisplayFormulas();
    void PrivRestoreDisplayFormulas();
    void PrivSetComment(const zan_CString& iText);
    void PrivAnnounceLostAttributes();
    [[nodiscard]] bool PrivReplaceMode() const;
    [[nodiscard]] static bool PrivHasChanges(const zo_CImportResults* iResults);

    zo_CCollection& mCollection;
    std::unique_ptr<zo_CImportResults> mResults;
    std::vector<zan_CString> mOldAttributeNames;
    std::vector<zan_CString> mMadeAttributeNames;
    std::unique_ptr<zo_CCollectionCases> mOldCases;
    int32_t mOldCaseCount = 0;
    int32_t mImportedCaseCount = 0;
    zan_CString mOldName;
    zan_CString mOldComment;
    std::unique_ptr<zo_MFormula> mSavedFormulas[kDisplayFormulaCount];
    bool mKeepName = true;
};
