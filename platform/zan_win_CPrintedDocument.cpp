// zan_win_CPrintedDocument: a printed document whose pages are drawn through a printer device context.
#include "zan_win_CPrintedDocument.h"

#include "zan_win_UGdi.h"

#include <QBuffer>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>

struct zan_win_CPrintedDocument::SImpl {
    QBuffer buffer;
    std::unique_ptr<QPdfWriter> writer;
};

zan_win_CPrintedDocument::zan_win_CPrintedDocument(int iDotsPerInch, double iPageWidthInches,
                                                   double iPageHeightInches)
    : mImpl(std::make_unique<SImpl>()) {
    mImpl->buffer.open(QIODevice::WriteOnly);
    mImpl->writer = std::make_unique<QPdfWriter>(&mImpl->buffer);
    mImpl->writer->setResolution(iDotsPerInch > 0 ? iDotsPerInch : 72);
    mImpl->writer->setPageLayout(
        QPageLayout(QPageSize(QSizeF(iPageWidthInches, iPageHeightInches), QPageSize::Inch),
                    QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    mDevice = std::make_unique<zan_win_CDeviceContext>(*mImpl->writer, zan_win_UGdi::kRasterPrinter, true);
}

zan_win_CPrintedDocument::~zan_win_CPrintedDocument() {
    mDevice.reset();
    mImpl->writer.reset();
}

bool zan_win_CPrintedDocument::NewPage() {
    if (!mImpl->writer)
        return false;
    (void)mDevice->GetPreparedPainter(); // the page ending now exists even when nothing was drawn on it
    return mImpl->writer->newPage();
}

std::vector<std::uint8_t> zan_win_CPrintedDocument::Finish() {
    (void)mDevice->GetPreparedPainter(); // a document without drawing still has its page
    mDevice.reset();
    mImpl->writer.reset();
    const QByteArray& bytes = mImpl->buffer.data();
    mDevice = std::make_unique<zan_win_CDeviceContext>();
    return {bytes.begin(), bytes.end()};
}
