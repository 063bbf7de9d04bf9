// FuzzSupport: what every fuzz target shares: the program's registries, a toolkit application on the
// offscreen platform, and a document with its page behind the container interface.
#pragma once

#include "app/shell/documents/CLoomfieldDoc.h"
#include "app/shell/container/cdc_COverlapFrameContainer.h"
#include "app/shell/documents/zo_CDocumentContent.h"
#include "platform/zan_win_UMessages.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

namespace fuzzsupport {

/// Registers the framework, data model, distribution and shell kinds and makes the toolkit application,
/// once.
void Initialize();
/// Initialize, then every registration the program's start-up makes (zo_RegisterProgram), once.
void InitializeProgram();

/// The window the fuzzed page stands in: a handle that is only compared, never used as an address.
[[nodiscard]] zan_HWND PageWindow();

/// A page that draws nowhere: invalidations are dropped.
class CPage : public cdc_COverlapFrameContainer {
public:
    CPage();
    [[nodiscard]] zan_SPoint GetHostClientSize() const override;

protected:
    void InvalidateHostRect(const zan_SRect&) override {}
    void InvalidateHostRegion(const zan_CRegion&) override {}
};

/// A fresh document, its content and its page, installed behind the container interface for its life.
class CDocument {
public:
    CDocument();
    ~CDocument();
    CDocument(const CDocument&) = delete;
    CDocument& operator=(const CDocument&) = delete;

    /// Reads the bytes as a document file; false when reading threw (what was read stays).
    bool Read(std::span<const std::uint8_t> iBytes);
    /// Writes the document as a file into memory and answers its bytes.
    [[nodiscard]] std::vector<std::uint8_t> Write() const;

    CLoomfieldDoc mComponents;
    CPage mPage;
    // The content of the document's own key, which reads and writes its pictures.
    zo_CDocumentContent mContent{mComponents.GetDocumentKey()};
};

/// Adds one component of every kind the program has: text, picture, control text, drop placeholder.
void AddEveryKind(CDocument& ioDocument);

/// Draws every frame of the document's page onto an image of the page's size.
void DrawPage(CDocument& ioDocument);

/// Adds the collection "People" (component key 1 of a fresh document): a numeric height and a text name,
/// four cases.
void AddPeople(CDocument& ioDocument);

} // namespace fuzzsupport

/// The entry every target defines.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* iData, std::size_t iSize);
