// zan_win_CPrintedDocument: a printed document whose pages are drawn through a printer device context.
#pragma once

#include "zan_win_CDeviceContext.h"

#include <cstdint>
#include <memory>
#include <vector>

/// A document printed at a resolution (dots per inch) on pages of a size in inches, kept in memory as
/// PDF. Its device context has the printer technology and the printing flag; one device unit is one
/// printer dot.
class zan_win_CPrintedDocument {
public:
    zan_win_CPrintedDocument(int iDotsPerInch, double iPageWidthInches, double iPageHeightInches);
    zan_win_CPrintedDocument(const zan_win_CPrintedDocument&) = delete;
    zan_win_CPrintedDocument& operator=(const zan_win_CPrintedDocument&) = delete;
    ~zan_win_CPrintedDocument();

    [[nodiscard]] zan_win_CDeviceContext& GetDevice() noexcept { return *mDevice; }
    /// Ends the page and starts the next one; false when the document cannot take another page.
    bool NewPage();
    /// Ends the document and gives its bytes; drawing afterwards is not possible.
    [[nodiscard]] std::vector<std::uint8_t> Finish();

private:
    struct SImpl;
    std::unique_ptr<SImpl> mImpl;
    std::unique_ptr<zan_win_CDeviceContext> mDevice;
};
