// zan_mfc_CInterchangeClient: the interchange client over the toolkit's clipboard and drag data.
#include "zan_mfc_CInterchangeClient.h"

#include "zan_mfc_CClipboardSnapshot.h"

#include "framework/core/zan_UInterchangeFormats.h"
#include "framework/ui/views/zan_CPictureFormatData.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QMimeData>
#include <QPointer>
#include <QStringList>
#include <QUrl>

namespace {

// Answers what the clipboard or a drag offers and fetches items from it, matching four-character
// codes to MIME formats. The format queries and Fetch start from PrivOffer, which pairs the data
// with its format list, either from the clipboard snapshot or from the drag data handed to the
// client. Text and bitmaps have fallback forms, and HasFormat and Fetch have to accept the same
// ones. The guarded pointer kept here is written by zan_mfc_NoteOwnClipboardData and read by
// IsFromThisProgram; it turns null once the data object is deleted.
QPointer<QMimeData>& PrivOwnClipboardData() {
    static QPointer<QMimeData> sData;
    return sData;
}

QString PrivFormat(std::uint32_t iCode) {
    return QString::fromStdString(zan_FourCCToClipFormat(iCode));
}

/// Whether data of these formats reads as text: plain text, or URLs (as QMimeData::hasText).
bool PrivHasText(const QStringList& iFormats) {
    // URLs count because Fetch reads with QMimeData::text(), which builds text from a URL list
    // when no plain text is there.
    return iFormats.contains(QStringLiteral("text/plain")) ||
           iFormats.contains(QStringLiteral("text/uri-list"));
}

/// The image formats other than PNG among these that the toolkit reads, best first.
QStringList PrivOtherImageFormats(const QStringList& iFormats) {
    QStringList formats;
    // The toolkit's in-memory image is no image file type, so the loop below would never pick it
    // up; it is added by name and goes first.
    if (iFormats.contains(QStringLiteral("application/x-qt-image")))
        formats.append(QStringLiteral("application/x-qt-image"));
    const QList<QByteArray> readable = QImageReader::supportedMimeTypes();
    // The offered order is kept, and what counts as readable depends on the image plugins
    // installed.
    for (const QString& format : iFormats) {
        if (format.startsWith(QLatin1String("image/")) && readable.contains(format.toLatin1()))
            formats.append(format);
    }
    return formats;
}

/// The data's image in another form, as a PNG file; empty when none reads.
QByteArray PrivOtherImageAsPng(const QMimeData& iData, const QStringList& iFormats) {
    for (const QString& format : PrivOtherImageFormats(iFormats)) {
        // Only the in-memory image has the "application/" prefix in this list; it comes as a
        // variant, while the others are file bytes to decode.
        const QImage image = format.startsWith(QLatin1String("application/"))
                                 ? iData.imageData().value<QImage>()
                                 : QImage::fromData(iData.data(format));
        // An offered format may still fail to decode, so the next is tried: with a null in-memory
        // image and a good JPEG, the JPEG is used.
        if (image.isNull())
            continue;
        QByteArray png;
        // The buffer writes straight into `png`, which is new on each pass, so a failed save
        // leaves nothing behind for the next format.
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        if (image.save(&buffer, "PNG"))
            return png;
    }
    return {};
}

} // namespace

// The drag members keep their defaults; PrivOffer and IsFromThisProgram test mClipboard before
// they would read them.
zan_mfc_CInterchangeClient::zan_mfc_CInterchangeClient() : mClipboard(true) {}

zan_mfc_CInterchangeClient::zan_mfc_CInterchangeClient(const QMimeData* iData, bool iFromThisProgram)
    : mClipboard(false), mData(iData), mFromThisProgram(iFromThisProgram) {}

zan_mfc_CInterchangeClient::~zan_mfc_CInterchangeClient() = default;

zan_mfc_CInterchangeClient::SPrivOffer zan_mfc_CInterchangeClient::PrivOffer() const {
    // A drag client without data offers an empty list, so it counts no items and Fetch returns
    // early.
    if (!mClipboard)
        return {mData, mData != nullptr ? mData->formats() : QStringList()};
    // Taken on each call and not held in a member, so a long-lived clipboard client follows the
    // clipboard as it changes.
    const zan_mfc_CClipboardSnapshot snapshot = zan_mfc_CClipboardSnapshot::Take();
    return {snapshot.GetData(), snapshot.GetFormats()};
}

std::int32_t zan_mfc_CInterchangeClient::GetItemCount() const {
    // Formats are forms of the same item: five formats still make one item, and no formats make
    // none.
    return GetFormatCount(0) > 0 ? 1 : 0;
}

bool zan_mfc_CInterchangeClient::HasFormat(std::uint32_t iFormatCode, std::int32_t iIndex) const {
    const SPrivOffer offer = PrivOffer();
    // This and the bitmap test below mirror the fallbacks in Fetch; change both sides together, or
    // a client will announce a format it cannot deliver.
    if (iFormatCode == zan_kTextFormat && PrivHasText(offer.formats))
        return true;
    // An image in any form the toolkit reads (a program's image, JPEG, BMP, GIF) is a bitmap too.
    if (iFormatCode == zan_kBitmapFormat && !PrivOtherImageFormats(offer.formats).isEmpty())
        return true;
    return zan_CDragClient::HasFormat(iFormatCode, iIndex);
}

bool zan_mfc_CInterchangeClient::HasClipFormat(const std::string& iFormat, std::int32_t /*iIndex*/) const {
    return PrivOffer().formats.contains(QString::fromStdString(iFormat));
}

std::int32_t zan_mfc_CInterchangeClient::GetFormatCount(std::int32_t /*iIndex*/) const {
    return static_cast<std::int32_t>(PrivOffer().formats.size());
}

std::string zan_mfc_CInterchangeClient::GetClipFormatAt(std::int32_t iPosition,
                                                        std::int32_t /*iIndex*/) const {
    const QStringList formats = PrivOffer().formats;
    // With three formats, positions 0 to 2 give a name, while -1 and 3 give an empty string.
    return iPosition >= 0 && iPosition < formats.size() ? formats[iPosition].toStdString() : std::string();
}

void zan_mfc_CInterchangeClient::Fetch(std::unique_ptr<zan_CInterchangeFormatData>& oItem,
                                       std::uint32_t iFormatCode, std::int32_t /*iIndex*/) {
    const SPrivOffer offer = PrivOffer();
    const QMimeData* data = offer.data;
    // The early returns leave oItem as the caller passed it.
    if (data == nullptr)
        return;
    const QString format = PrivFormat(iFormatCode);
    QByteArray bytes;
    // The exact format wins over any conversion, so this program's own bytes come back unchanged.
    if (offer.formats.contains(format)) {
        bytes = data->data(format);
    } else if (iFormatCode == zan_kTextFormat && PrivHasText(offer.formats)) {
        bytes = data->text().toUtf8();
    } else if (iFormatCode == zan_kBitmapFormat) {
        bytes = PrivOtherImageAsPng(*data, offer.formats);
        // HasFormat looks only at format names, so a bitmap it announced can still end here when
        // no image decodes.
        if (bytes.isEmpty())
            return;
    } else {
        return;
    }
    // Another program's file list over XDND comes through as URLs, not as the list's bytes.
    if (bytes.isEmpty() && iFormatCode == zan_kFileFormat &&
        offer.formats.contains(QStringLiteral("text/uri-list"))) {
        // Each URL is percent-encoded and ends in CR LF, so a space in a file name becomes %20.
        for (const QUrl& url : data->urls())
            bytes += url.toEncoded() + "\r\n";
    }
    const auto* begin = reinterpret_cast<const std::uint8_t*>(bytes.constData());
    zan_SInterchangeMedium medium;
    medium.kind = iFormatCode == zan_kPictureFormat ? zan_SInterchangeMedium::kPicture
                                                    : zan_SInterchangeMedium::kMemory;
    // The bytes are copied, so the medium does not depend on the toolkit's data after this call.
    medium.bytes.assign(begin, begin + bytes.size());
    oItem = zan_MakeFormatDataFromMedium(iFormatCode, std::move(medium));
}

bool zan_mfc_CInterchangeClient::IsFromThisProgram() const {
    if (!mClipboard)
        return mFromThisProgram;
    const QClipboard* clipboard = QGuiApplication::clipboard();
    if (clipboard == nullptr)
        return false;
    const QMimeData* data = zan_mfc_CClipboardSnapshot::Take().GetData();
    // Either sign is enough. The null test matters: after the noted object is deleted the guarded
    // pointer is null too, and an empty clipboard would otherwise compare equal to it.
    return clipboard->ownsClipboard() || (data != nullptr && data == PrivOwnClipboardData().data());
}

void zan_mfc_NoteOwnClipboardData(QMimeData* iData) {
    PrivOwnClipboardData() = iData;
}

std::uint32_t zan_mfc_DropEffectOf(Qt::DropAction iAction) noexcept {
    switch (iAction) {
    case Qt::CopyAction:
        return zan_kDropEffectCopy;
    case Qt::MoveAction:
        return zan_kDropEffectMove;
    case Qt::LinkAction:
        return zan_kDropEffectLink;
    // Qt::IgnoreAction and any action not listed, such as Qt::TargetMoveAction, count as no drop.
    default:
        return zan_kDropEffectNone;
    }
}
