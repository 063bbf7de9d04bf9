// The holder of a formula's editor expression record; the first one starts the editor library.
#pragma once

struct ME_Editor;

/**
 * Keeps the editor record (not owned: the formula frees it). Constructing the first holder of the run
 * starts the editor library, installs the application's client with dark red as the text colour and
 * registers the library's shutdown at exit.
 */
class zo_CExpressionHolder {
public:
    explicit zo_CExpressionHolder(ME_Editor* iEditor);

    [[nodiscard]] ME_Editor* GetEditor() const { return mEditor; }
    /** Renames identifiers named exactly iOld, under the root and then under the current node. */
    void RenameIdentifier(const char* iOld, const char* iNew);

    /** Starts the library once; the holder's constructor calls it. */
    static void StartLibrary();
    [[nodiscard]] static bool IsLibraryStarted();

private:
    ME_Editor* mEditor;
};

/** Stops the editor library; registered to run at exit. */
void zo_ShutDownFormulaEditor();
