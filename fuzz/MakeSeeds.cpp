// MakeSeeds: writes the fuzz targets' seed corpora and the crafted inputs kept beside them, from the
// program's own writers: `veltra_fuzz_seeds <fuzz folder>`.
#include "FuzzSupport.h"
#include "GraphFuzzSupport.h"

#include "app/collections/case_table/zo_CCaseTableModel.h"
#include "app/collections/case_table/zo_CCaseTableSharedLayout.h"
#include "app/collections/case_table/zo_CTableComponent.h"
#include "app/collections/case_table/zo_CTableContent.h"
#include "app/collections/zo_CCollectionComponent.h"
#include "app/collections/zo_CCollectionContent.h"
#include "app/collections/zo_RegisterCollections.h"
#include "app/shell/container/cdc_CComponentArchiver.h"
#include "app/shell/container/cdc_CFrameArchiver.h"
#include "app/collections/zo_CInspectorModel.h"
#include "app/shell/zo_CAttributeFormat.h"
#include "app/shell/components/zo_CComponent.h"
#include "app/shell/components/zo_CDataSourceFormat.h"
#include "app/data/attributes/zo_CAttribute.h"
#include "app/data/collections/zo_CCollection.h"
#include "app/data/cases/zo_CCollectionCases.h"
#include "framework/core/zan_CRunSet.h"
#include "app/data/attributes/zo_CAttributeList.h"
#include "app/data/attributes/zo_CAttributeValue.h"
#include "framework/core/zan_CComponent.h"
#include "framework/core/zan_CComponentRefFormat.h"
#include "framework/core/zan_CDequeSink.h"
#include "framework/core/zan_CDragDescriptor.h"
#include "framework/core/zan_CStorageSpec.h"
#include "framework/core/zan_CWriteStream.h"
#include "framework/graphics/zan_CHandleHolder.h"
#include "framework/graphics/zan_CPicture.h"
#include "framework/graphics/zan_UDIB.h"
#include "framework/ui/zan_CComponentFrame.h"
#include "framework/ui/views/zan_CPictureComponent.h"
#include "framework/ui/views/zan_CPictureContent.h"
#include "framework/ui/text/zan_CTextComponent.h"
#include "framework/ui/text/zan_CTextContent.h"
#include "platform/zan_win_CImageSurface.h"
#include "platform/zan_win_UBitmaps.h"
#include "platform/zan_win_UMetafiles.h"

// Summary tables, graphs, tests and estimates as components.
#include "app/graphs/model/zo_CGraphComponent.h"
#include "app/inference/zo_CStatEstimateComponent.h"
#include "app/inference/zo_CStatTestComponent.h"
#include "app/summary_tables/zo_CMTModel.h"
#include "app/summary_tables/zo_CMeasuresTableComponent.h"
// Tests and estimates' records.
#include "app/inference/zo_CEstimateMean.h"
#include "app/inference/zo_CNullTest.h"
#include "app/inference/zo_CStatTestArchiver.h"
#include "app/inference/zo_CStatTestContent.h"
#include "app/inference/zo_CStatTestModel.h"
#include "app/inference/zo_RegisterInference.h"
// Sliders.
#include "app/formula/namespaces/zo_CGlobalValue.h"
#include "app/formula/namespaces/zo_CGlobalValueScope.h"
#include "app/graphs/model/axes/zo_CCellLinearAxis.h"
#include "app/origins/slider/zo_CSliderComponent.h"
#include "app/origins/slider/zo_CSliderModel.h"
#include "app/origins/slider/zo_RegisterSliders.h"

#include <QBuffer>
#include <QImage>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// Set once by main before the first seed is written. PrivSave joins its folder names onto it, so
// while it is empty files would go below the current directory.
std::filesystem::path gRoot;

// Writes one seed. iFolder is relative to gRoot and names the kind of input and its target, as in
// "corpus/BitmapFuzz". A file of the same name is replaced, so a second run renews the corpus in
// place.
void PrivSave(const std::string& iFolder, const std::string& iName, const Bytes& iBytes) {
    const std::filesystem::path folder = gRoot / iFolder;
    // An output stream does not make folders. This call makes the missing parents too and accepts
    // a folder that is already there, so callers need no set-up of their own.
    std::filesystem::create_directories(folder);
    // Binary mode keeps line-feed bytes from being widened to two bytes on Windows. The stream is
    // a temporary, so it is flushed and closed at the end of this statement.
    std::ofstream(folder / iName, std::ios::binary)
        .write(reinterpret_cast<const char*>(iBytes.data()), static_cast<std::streamsize>(iBytes.size()));
}

// Runs the callback over a stream that collects in memory and returns what it wrote. The stream
// lives only for the call, so the callback must not keep a reference to it. The stream's second
// argument is fixed at true here; PrivPayloads builds its own stream for the cases, which need
// false.
Bytes PrivWritten(const std::function<void(zan_CWriteStream&)>& iWrite) {
    zan_CDequeSink sink;
    zan_CWriteStream stream(sink, true);
    iWrite(stream);
    return sink.GetBytes();
}

// Puts the selector in front, for targets that choose among several readers by their first byte.
// The bytes come by value, so the caller's vector stays as it was and can be saved again without a
// tag. Every offset in the record moves up by one: a class code at 0 is at 1 afterwards.
Bytes PrivTagged(std::uint8_t iSelector, Bytes iBytes) {
    iBytes.insert(iBytes.begin(), iSelector);
    return iBytes;
}

/// A picture of a w by h bitmap with a red and a blue half.
zan_CPicture PrivPicture(int iWidth, int iHeight) {
    zan_win_CImageSurface bitmap(iWidth, iHeight);
    // The halves divide by integer division: at width 6 columns 0 to 2 are red and 3 to 5 blue. An
    // odd width gives the blue half the extra column.
    for (int y = 0; y < iHeight; ++y)
        for (int x = 0; x < iWidth; ++x)
            bitmap.GetImage().setPixel(x, y, x < iWidth / 2 ? qRgb(255, 0, 0) : qRgb(0, 0, 255));
    return zan_CPicture::FromBitmap(bitmap);
}

/// Where the pattern first lies in the bytes; the bytes' size when it does not.
std::size_t PrivFind(const Bytes& iBytes, const Bytes& iPattern) {
    // std::search returns the end iterator when nothing matches, which the subtraction turns into
    // the size. The first match wins, so a pattern must be distinctive enough not to occur earlier
    // in the record.
    return static_cast<std::size_t>(
        std::search(iBytes.begin(), iBytes.end(), iPattern.begin(), iPattern.end()) - iBytes.begin());
}

// Overwrites four bytes in place, so later offsets hold. The caller must keep iAt + 4 within the
// bytes. The value goes in with the machine's own byte order, which matches the metafile's on a
// little-endian machine.
void PrivPut32(Bytes& ioBytes, std::size_t iAt, std::int32_t iValue) {
    std::memcpy(ioBytes.data() + iAt, &iValue, 4); // metafile headers are little-endian
}

/// Calls the function on every component of the document, in order.
void PrivEach(fuzzsupport::CDocument& ioDocument, const std::function<void(zan_CComponent&)>& iCall) {
    // The next component is looked up from the current one after the call returns, so the function
    // must leave the current component in the document.
    for (zan_CComponent* component = ioDocument.mComponents.FirstComponent(); component != nullptr;
         component = ioDocument.mComponents.NextComponent(*component))
        iCall(*component);
}

/// A document holding a component of every kind, each with a frame; the picture frame is 123 by 77.
void PrivFill(fuzzsupport::CDocument& ioDocument) {
    // The components have to be there before the walk below, which gives content and frames only
    // to what it finds.
    fuzzsupport::AddEveryKind(ioDocument);
    double top = 10;
    PrivEach(ioDocument, [&](zan_CComponent& ioComponent) {
        // The casts yield null for other kinds, so components that are neither text nor picture
        // keep the content they were made with.
        if (auto* text = dynamic_cast<zan_CTextComponent*>(&ioComponent))
            text->GetTextContent()->SetText(zan_CString("Heights of the class, in cm"));
        if (auto* picture = dynamic_cast<zan_CPictureComponent*>(&ioComponent))
            picture->SetPicture(PrivPicture(6, 4));
        const bool isPicture = dynamic_cast<zan_CPictureComponent*>(&ioComponent) != nullptr;
        // Left, top, right, bottom. With top at 10 a picture gets (20, 10, 143, 87) and another
        // kind (20, 10, 220, 70). The odd picture width matters: PrivDocuments finds this frame in
        // the written file by searching for 123.
        const zan_SRect rect(20, top, 20 + (isPicture ? 123 : 200), top + (isPicture ? 77 : 60));
        // A component may give no frame and is then left without one. The raw pointer is the
        // caller's to own, and the page takes it over through the unique_ptr.
        if (zan_CComponentFrame* frame = ioComponent.CreateFrame(fuzzsupport::PageWindow(), rect))
            ioDocument.mPage.AddFrame(std::unique_ptr<zan_CComponentFrame>(frame));
        // The step exceeds the tallest frame, 77, so the frames stand clear of one another. It is
        // taken even when no frame was made.
        top += 100;
    });
}

// Writes one full document, then its components and frames again as separate records, then altered
// copies of the full file. The copies are patched at places found by searching for known bytes, so
// they depend on the values PrivFill and the frame references put there.
void PrivDocuments() {
    // These buffers stand outside the block below because they are used after its document is
    // gone.
    Bytes whole;
    Bytes components;
    std::vector<Bytes> componentRecords;
    std::vector<Bytes> frameRecords;
    Bytes keys;
    {
        fuzzsupport::CDocument document;
        PrivFill(document);
        whole = document.Write();
        const zan_CStorageSpec spec(zan_CStorageSpec::kDocument, zan_CStorageSpec::kDocumentFormat,
                                    &document.mComponents);
        // A component record is the class code followed by the component's own body. The "DCol"
        // seed further down relies on the code being the first four bytes.
        PrivEach(document, [&](zan_CComponent& ioComponent) {
            componentRecords.push_back(PrivWritten([&](zan_CWriteStream& ioStream) {
                ioStream.WriteUInt32(ioComponent.GetStoredClassCode());
                ioComponent.WriteTo(ioStream, spec);
            }));
        });
        // Needs at least one frame on the page, which PrivFill supplies. The reference is read
        // while the document is alive; only its bytes are kept.
        const zan_CComponentReference& reference =
            document.mPage.GetFrames().front()->GetComponentReference();
        // The eight bytes of a frame's reference, document key first. Both keys together make a
        // longer search pattern than the component key alone, and they fix where the component key
        // begins.
        keys = PrivWritten([&](zan_CWriteStream& ioStream) {
            ioStream.WriteUInt32(reference.GetDocumentKey());
            ioStream.WriteUInt32(reference.GetComponentKey());
        });
        for (const auto& frame : document.mPage.GetFrames())
            frameRecords.push_back(PrivWritten([&](zan_CWriteStream& ioStream) {
                (void)cdc_CFrameArchiver::Get().WriteObject(ioStream, *frame);
            }));
    }
    PrivSave("corpus/DocumentFileFuzz", "every-kind.vlt", whole);
    {
        // The other extreme: a document to which no component or frame is added.
        fuzzsupport::CDocument empty;
        PrivSave("corpus/DocumentFileFuzz", "empty.vlt", empty.Write());
    }
    // The numbers follow the order of the components in the document, so adding a kind in the
    // middle renames the seeds after it.
    for (std::size_t i = 0; i < componentRecords.size(); ++i)
        PrivSave("corpus/ComponentRecordFuzz", "component-" + std::to_string(i) + ".rec",
                 componentRecords[i]);
    // A collection record of a kind this program does not know reads through the placeholder.
    Bytes collection = componentRecords.front();
    // Only the class code changes. The body is still that of the first component.
    std::memcpy(collection.data(), "DCol", 4);
    PrivSave("corpus/ComponentRecordFuzz", "collection.rec", collection);
    for (std::size_t i = 0; i < frameRecords.size(); ++i)
        PrivSave("corpus/FrameRecordFuzz", "frame-" + std::to_string(i) + ".rec", frameRecords[i]);

    // Crafted documents: each opens with the damaged-document error, or opens and saves within bounds.
    // The metafile's header record (type 1) has its signature 40 bytes on; the streamed form's tag, which
    // comes first, has the same four bytes.
    std::size_t header = 0;
    // Starting at 40 keeps at - 40 from going below zero, and at + 4 <= size keeps the comparison
    // inside the file. A signature at 140, for instance, counts only if bytes 100 and 101 are 1
    // and 0, the low half of record type 1; the header then starts at 100.
    for (std::size_t at = 40; at + 4 <= whole.size(); ++at) {
        if (std::memcmp(whole.data() + at, " EMF", 4) == 0 && whole[at - 40] == 1 && whole[at - 39] == 0) {
            header = at - 40;
            break;
        }
    }
    // Replaces the bounding rectangle in the metafile header. It follows the record's type and
    // size, four bytes each, so its sides lie at 8, 12, 16 and 20. Each call starts from an
    // unaltered copy of the document, so the crafted files differ from it only in these sixteen
    // bytes.
    const auto withBounds = [&](std::int32_t iLeft, std::int32_t iTop, std::int32_t iRight,
                                std::int32_t iBottom) {
        Bytes bytes = whole;
        PrivPut32(bytes, header + 8, iLeft);
        PrivPut32(bytes, header + 12, iTop);
        PrivPut32(bytes, header + 16, iRight);
        PrivPut32(bytes, header + 20, iBottom);
        return bytes;
    };
    // Metafile bounds include both edges, so this picture spans 32767 pixels each way, over a
    // thousand million in all, while each side still fits in 16 bits.
    PrivSave("crashes/DocumentFileFuzz", "picture-huge-bounds.vlt", withBounds(0, 0, 32766, 32766));
    // 1 << 30 is 1073741824. Each corner still fits in 32 bits, but the product of width and
    // height does not.
    PrivSave("crashes/DocumentFileFuzz", "picture-beyond-any-page.vlt", withBounds(0, 0, 1 << 30, 1 << 30));
    // From this corner to 5 is 2147483653, more than the largest 32-bit signed value, 2147483647.
    // The width cannot be taken by a plain 32-bit subtraction although both corners are valid
    // numbers.
    constexpr std::int32_t kLeast = std::numeric_limits<std::int32_t>::min();
    PrivSave("crashes/DocumentFileFuzz", "metafile-least-corner.vlt", withBounds(kLeast, kLeast, 5, 3));

    // The picture frame's width as the stream writes it. The pattern is the width itself, not the
    // right edge, which is 143.
    const Bytes width = PrivWritten([](zan_CWriteStream& ioStream) { ioStream.WriteDouble(123.0); });
    Bytes huge = whole;
    const std::size_t at = PrivFind(huge, width);
    const Bytes hugeValue =
        PrivWritten([](zan_CWriteStream& ioStream) { ioStream.WriteDouble(-2.23489e258); });
    // One double replaces another, so the file keeps its length and whatever follows stays where
    // it was. The new value is finite but negative and far beyond any page.
    std::copy(hugeValue.begin(), hugeValue.end(), huge.begin() + static_cast<std::ptrdiff_t>(at));
    PrivSave("crashes/DocumentFileFuzz", "frame-huge-rectangle.vlt", huge);

    // The frame reference's component key, after its document key: made to name no component.
    Bytes orphan = whole;
    // Finds the reference by both keys, in the order in which they were collected above.
    const std::size_t keyAt = PrivFind(orphan, keys);
    const Bytes none = PrivWritten([](zan_CWriteStream& ioStream) { ioStream.WriteUInt32(0x7777); });
    // The + 4 steps over the document key, which stays valid, so only the component key is
    // replaced.
    std::copy(none.begin(), none.end(), orphan.begin() + static_cast<std::ptrdiff_t>(keyAt + 4));
    PrivSave("crashes/DocumentFileFuzz", "frame-naming-no-component.vlt", orphan);
}

// Writes the seeds for data that arrives from outside a document: interchange formats, pasted
// cases, metafiles, pictures, bitmaps and value records. Where a target has several readers the
// selector goes in front, 0 to 6 for the interchange formats; metafile, picture and bitmap seeds
// are saved bare.
void PrivPayloads() {
    zan_CComponentReference reference;
    // Filled in before use, since the data source and component reference seeds below are both
    // made from it.
    reference.Set(3, 7);
    PrivSave("corpus/InterchangeFuzz", "attributes.bin",
             PrivTagged(0, PrivWritten(
                               [](zan_CWriteStream& ioStream) { zo_CAttributeFormat().WriteTo(ioStream); })));
    PrivSave("corpus/InterchangeFuzz", "data-source.bin",
             PrivTagged(1, PrivWritten([&](zan_CWriteStream& ioStream) {
                            zo_CDataSourceFormat(static_cast<const zan_CComponentReference*>(&reference), 42)
                                .WriteTo(ioStream);
                        })));
    PrivSave("corpus/InterchangeFuzz", "component-reference.bin",
             PrivTagged(2, PrivWritten([&](zan_CWriteStream& ioStream) {
                            zan_CComponentRefFormat(static_cast<const zan_CComponentReference*>(&reference))
                                .WriteTo(ioStream);
                        })));
    // Pack returns a type of its own, so the bytes are copied across by range before they are
    // tagged.
    const zan_CDragDescriptor::Bytes descriptor = zan_CDragDescriptor(0x1234).Pack();
    PrivSave("corpus/InterchangeFuzz", "drag-descriptor.bin",
             PrivTagged(3, Bytes(descriptor.begin(), descriptor.end())));
    // Lists of file addresses end each line with a carriage return and a line feed, even when
    // there is a single entry.
    const std::string files = "file:///tmp/heights.txt\r\n";
    PrivSave("corpus/InterchangeFuzz", "files.bin", PrivTagged(4, Bytes(files.begin(), files.end())));
    // A header row and one data row, with a tab between the two columns.
    const std::string text = "height\tweight\n172\t64.5\n";
    PrivSave("corpus/InterchangeFuzz", "text.bin", PrivTagged(5, Bytes(text.begin(), text.end())));
    // Kept in a variable because it serves three times: tagged here, bare as a metafile seed and
    // patched as a crafted one.
    const Bytes metafile = PrivPicture(6, 4).GetBytes();
    PrivSave("corpus/InterchangeFuzz", "picture.bin", PrivTagged(6, metafile));

    // Pasted cases and attributes: a collection's cases as the clipboard carries them (unswapped).
    {
        // The collection is built in order: attributes first, then cases, then values, since a
        // value needs both its attribute and its case.
        zo_CCollection collection(1);
        zo_CAttributeReference height;
        collection.AddAttribute(height, zan_CString("height"), 0);
        zo_CAttributeReference name;
        collection.AddAttribute(name, zan_CString("name"), 0);
        collection.InsertCases(0, 3);
        // Gives the heights 150, 160 and 170. The names are left unset, so the record has an
        // attribute without entered values as well.
        for (std::int32_t i = 0; i < 3; ++i)
            collection.SetCaseDouble(i, height, 150.0 + 10 * i);
        zan_CRunSet all;
        all.AddRange(0, 2);
        zo_CCollectionCases copies;
        copies.CopyCasesFrom(collection.GetCases(), all);
        zan_CDequeSink sink;
        // PrivWritten is no use here, as it passes true for the second argument.
        zan_CWriteStream stream(sink, false);
        copies.Write(stream);
        const Bytes cases = sink.GetBytes();
        PrivSave("corpus/CaseEditingFuzz", "cases.bin", PrivTagged(0, cases));
        // The same bytes as the seed before, under the other selector, so both readers start from
        // a well-formed record.
        PrivSave("corpus/CaseEditingFuzz", "attributes.bin", PrivTagged(1, cases));
        // The last row has a tab within quotes: splitting at each tab would make three fields of
        // it, while the header has two. The row before has a quoted text with a letter outside
        // ASCII. Rows end in a carriage return and a line feed.
        const std::string table = "height\tname\r\n150\t\"S\u00e3o Paulo\"\r\n160\t\"a\tb\"\r\n";
        PrivSave("corpus/CaseEditingFuzz", "text.bin", PrivTagged(2, Bytes(table.begin(), table.end())));
    }

    PrivSave("corpus/MetafileFuzz", "bitmap.emf", metafile);
    // These bytes begin with the metafile header itself, so its offsets count from 0 and no search
    // is needed as it was in the document. Only left and top change; right and bottom keep the
    // picture's own values.
    Bytes least = metafile;
    PrivPut32(least, 8, std::numeric_limits<std::int32_t>::min());
    PrivPut32(least, 12, std::numeric_limits<std::int32_t>::min());
    PrivSave("crashes/MetafileFuzz", "least-corner.emf", least);

    // The picture as its content writes it, in contrast to the bare metafile above.
    zan_CPictureContent content;
    content.SetPicture(PrivPicture(6, 4));
    PrivSave("corpus/PictureFuzz", "picture.content",
             PrivWritten([&](zan_CWriteStream& ioStream) { content.Write(ioStream); }));

    // A width of 7 makes the rows need padding, as bitmap rows are filled up to a multiple of four
    // bytes: 21 bytes become 24 at 24 bits a pixel, 7 become 8 at 8 bits, and 1 becomes 4 at one
    // bit.
    zan_win_CImageSurface bitmap(7, 5);
    bitmap.GetImage().fill(qRgb(20, 120, 220));
    // One dark pixel gives the image a second colour.
    bitmap.GetImage().setPixel(1, 1, qRgb(0, 0, 0));
    zan_CHandleHolder dib;
    // The holder has to keep the handle until the write below has read it.
    dib.Set(zan_BitmapToPackedDIB(bitmap, 24));
    PrivSave("corpus/BitmapFuzz", "streamed-24.dib",
             PrivWritten([&](zan_CWriteStream& ioStream) { zan_WriteDIBHandle(ioStream, dib.GetHandle()); }));
    // These two are saved as packed bytes directly, without going through zan_WriteDIBHandle like
    // the 24-bit seed.
    PrivSave("corpus/BitmapFuzz", "packed-8.dib", zan_win_UBitmaps::BitmapToPackedDIB(bitmap, 8));
    PrivSave("corpus/BitmapFuzz", "packed-1.dib", zan_win_UBitmaps::BitmapToPackedDIB(bitmap, 1));
    QByteArray png;
    // The buffer writes into the array declared before it, which therefore outlives it. It must be
    // open for writing before the image is saved into it.
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    bitmap.GetImage().save(&buffer, "PNG");
    PrivSave("corpus/BitmapFuzz", "image.png", Bytes(png.begin(), png.end()));

    zo_CAttributeValue value;
    value.SetDouble(172.5);
    PrivSave("corpus/ValueRecordFuzz", "value.bin",
             PrivTagged(0, PrivWritten([&](zan_CWriteStream& ioStream) { value.WriteTo(ioStream); })));
    // An attribute list with nothing in it, behind the selector of the second reader.
    PrivSave(
        "corpus/ValueRecordFuzz", "attributes.bin",
        PrivTagged(1, PrivWritten([](zan_CWriteStream& ioStream) { zo_CAttributeList().Write(ioStream); })));
}

// Writes the same model twice, first as constructed and then with a tab and a window place set.
// The default seed has to come first, because the setters change the model for good.
void PrivInspectorModels() {
    zo_CInspectorModel model;
    PrivSave("corpus/InspectorModelFuzz", "default.bin",
             PrivWritten([&](zan_CWriteStream& ioStream) { model.Write(ioStream); }));
    model.SetTab(2);
    // Left, top, right, bottom: a window 255 wide and 245 high.
    model.SetWindowRect(zan_SRect(300, 0, 555, 245));
    PrivSave("corpus/InspectorModelFuzz", "placed.bin",
             PrivWritten([&](zan_CWriteStream& ioStream) { model.Write(ioStream); }));
}

// Saves formulas in their stored text form, one to a file and without a selector byte. Between
// them they cover nested calls, comments in (* *), quoted names, matrices, an infinite number and
// switches with prompts.
void PrivFormulaTexts() {
    const char* const texts[] = {
        "plus[num[1,\"1\"],num[2,\"2\"]]",
        "customfxn\"median\"[id[comma[string[(**)\"x\"],num[2,\"2\"]]]]",
        "char[pi,3,0,1,0,0]",
        "matrix[2,2,num[1,\"1\"],num[2,\"2\"],num[3,\"3\"],num[4,\"4\"]]",
        "plus[(*x1xy-2yi3ia4aw5ws9.5snl6lr7rt8tb9bc1cj2juvA3A*)num[1,\"1\"],num[2,\"2\"]]",
        "times[(*s12sv*)string[(**)\"a\"],power[string[(**)\"b\"],num[2,\"2\"]]]",
        "num[0,\"Infinity\"]",
        "sn[num[1.5,\"1.5\"],num[20,\"20\"]]",
        "if[greaterthan[string[(**)\"x\"],num[0,\"0\"]],string[(**)q\"pos\"],string[(**)q\"neg\"]]",
        "switch[string[(**)\"x\"],prompt[],num[1,\"1\"],num[2,\"2\"]]",
        "aggfxn[]",
        "times[string[(**)\"x\"],aggfxn\"mean\"[]]",
        "switch[string[(**)\"x\"],id[prompt[]],num[1,\"1\"],num[2,\"2\"]]",
        "switch[string[(**)\"x\"],id[lessthan[prompt[],num[0,\"0\"]]],string[(**)q\"neg\"],id[greaterthan["
        "prompt[],num[0,\"0\"]]],string[(**)q\"pos\"],plus[aggfxn[],num[1,\"1\"]]]",
    };
    // Files are numbered by place in the array, formula-0 to formula-13. The last formula is
    // written as two adjacent literals that join into one entry, so a comma between them would
    // split it into two files. New texts belong at the end if the present names are to stay.
    int i = 0;
    for (const char* text : texts)
        PrivSave("corpus/FormulaTextFuzz", "formula-" + std::to_string(i++) + ".txt",
                 Bytes(text, text + std::strlen(text)));
    // A number carries its value and its shown text. The value lies just above the midpoint
    // 1.75901965, so it rounds up to the 1.7590197 of the text; rounding the shorter text again
    // starts from a different number.
    const std::string rerounded = "num[1.7590196500000002,\"1.7590197\"]";
    PrivSave("crashes/FormulaTextFuzz", "re-rounded-number.txt", Bytes(rerounded.begin(), rerounded.end()));
    // Here the shown text is empty, leaving only the value. Its ninth and last significant digit
    // is a 5, so rounding to eight digits falls on a halfway case.
    const std::string mantissa = "num[7.36263885e+20,\"\"]";
    PrivSave("crashes/FormulaTextFuzz", "re-rounded-mantissa.txt", Bytes(mantissa.begin(), mantissa.end()));
}

// A graph of every plot kind, over numeric, categorical and legend attributes as the kind needs.
void PrivGraphs() {
    // One graph to build: the plot kind's name and what goes into each place. The numbers index
    // the host's mAttributes, and the name is handed to SetPlotKindByName as it stands, so its
    // spelling counts.
    struct SKind {
        const char* name;
        int horizontal; // attribute index or -1
        int vertical;
        int legend;
    } const kinds[] = {{"Empty Plot", -1, -1, -1},    {"Dot Plot", 0, 2, -1},       {"Line Plot", 0, -1, -1},
                       {"Histogram", 0, -1, 2},       {"Ntigram", 0, -1, -1},       {"Box Plot", 0, 2, -1},
                       {"Percentile Plot", 0, -1, -1}, {"Normal Quantile Plot", 0, -1, -1},
                       {"Bar Chart", 2, -1, -1},      {"Ribbon Chart", 2, -1, 2},   {"Breakdown Plot", 2, 2, -1},
                       {"Scatter Plot", 0, 1, 2},     {"Line Scatter Plot", 0, 1, -1}, {"Function Plot", -1, -1, -1}};
    // Numbers the files by the order of the table, graph-0 to graph-13.
    int i = 0;
    for (const SKind& kind : kinds) {
        // A fresh host for each kind, so no attribute or setting of the previous graph gets into
        // the next record.
        fuzzsupport::CGraphHost host;
        // The position in this array is the slot number given to PlaceAttribute: 0 horizontal, 1
        // vertical, 2 legend. For the histogram, {0, -1, 2}, attribute 0 goes to slot 0 and
        // attribute 2 to slot 2, and slot 1 is passed over. Attribute 2 is placed with 1 as the
        // last argument, the others with 0.
        const int placed[] = {kind.horizontal, kind.vertical, kind.legend};
        for (int slot = 0; slot < 3; ++slot)
            if (placed[slot] >= 0)
                host.mGraph->PlaceAttribute(host.mAttributes[placed[slot]], slot, placed[slot] == 2 ? 1 : 0);
        // Comes after the attributes, so that the kind is chosen with the places it needs already
        // filled.
        host.mGraph->SetPlotKindByName(zan_CString(kind.name));
        PrivSave("corpus/GraphRecordFuzz", "graph-" + std::to_string(i++) + ".bin",
                 PrivWritten([&](zan_CWriteStream& ioStream) { host.mGraph->Write(ioStream); }));
    }
}

// Graph contents ('GrCn') and graph layouts ('GrLy'): empty, a dot plot, a histogram with a legend and a
// scatter plot with its residual plot.
void PrivGraphContents() {
    // The steps build on each other: graph 0 gets nothing, graphs 1 to 3 share the first attribute
    // on the horizontal axis, and 2 and 3 each add their own part.
    for (int i = 0; i < 4; ++i) {
        fuzzsupport::CGraphContentHost host;
        zo_CGraph& graph = host.Main();
        if (i >= 1)
            graph.PlaceAttribute(host.mAttributes[0], 0, 0);
        if (i == 2) {
            graph.PlaceAttribute(host.mAttributes[2], 2, 1);
            graph.SetPlotKindByName(zan_CString("Histogram"));
        }
        // No plot kind is named here, unlike for the histogram; the second attribute on the
        // vertical axis is what makes this a scatter plot.
        if (i == 3) {
            graph.PlaceAttribute(host.mAttributes[1], 1, 0);
            // Asked of the layout, not of the graph, and only once both axes of the main graph are
            // filled.
            host.Layout().MakeResidualPlot(41231, 2, -1);
        }
        // One name for both folders: the content and layout seeds with the same number come from
        // the same host.
        const std::string name = "graph-" + std::to_string(i) + ".bin";
        PrivSave("corpus/GraphContentFuzz", name,
                 PrivWritten([&](zan_CWriteStream& ioStream) { host.mContent.Write(ioStream); }));
        PrivSave("corpus/GraphLayoutFuzz", name,
                 PrivWritten([&](zan_CWriteStream& ioStream) { host.Layout().Write(ioStream); }));
    }
}

} // namespace

/// Case table records beside the collection they show (the document's first component), and one of a
/// table that shows none.
void PrivTables() {
    // Done before the first collection and table are created and written.
    zo_RegisterCollections();
    fuzzsupport::CDocument document;
    const zan_CStorageSpec spec(zan_CStorageSpec::kDocument, zan_CStorageSpec::kDocumentFormat,
                                &document.mComponents);
    // Two specs over the same component list: this one for making new components, the one above
    // for writing them in document form.
    const zan_CStorageSpec fresh(zan_CStorageSpec::kNew, 0, &document.mComponents);
    std::unique_ptr<zan_CComponent> made = zo_CCollectionComponent::Create(fresh);
    // The reference is taken before the pointer moves into the document. Moving the pointer leaves
    // the object where it is, so the reference stays good for as long as the document holds the
    // component.
    auto& people = static_cast<zo_CCollectionComponent&>(*made);
    document.mComponents.AddComponent(std::move(made));
    zo_CCollection& collection = people.GetCollectionContent()->GetCollection();
    zo_CAttributeReference height;
    collection.AddAttribute(height, zan_CString("height"), 0);
    zo_CAttributeReference name;
    collection.AddAttribute(name, zan_CString("name"), 0);
    collection.InsertCases(0, 3);
    for (std::int32_t i = 0; i < 3; ++i)
        collection.SetCaseDouble(i, height, 150.0 + 10 * i);
    // The same layout as the component records in PrivDocuments: class code, then body.
    const auto record = [&](zan_CComponent& ioComponent) {
        return PrivWritten([&](zan_CWriteStream& ioStream) {
            ioStream.WriteUInt32(ioComponent.GetStoredClassCode());
            ioComponent.WriteTo(ioStream, spec);
        });
    };
    // This table is neither added to the document nor given a source, so its record shows what a
    // table writes on its own.
    std::unique_ptr<zan_CComponent> bare = zo_CTableComponent::Create(fresh);
    PrivSave("corpus/TableRecordFuzz", "no-source.rec", record(*bare));
    std::unique_ptr<zan_CComponent> shown = zo_CTableComponent::Create(fresh);
    auto& table = static_cast<zo_CTableComponent&>(*shown);
    document.mComponents.AddComponent(std::move(shown));
    zan_CComponentReference reference;
    // Asked for once the collection is in the document, as the table's record has to name a
    // component found there.
    people.GetReference(reference);
    table.SetSourceRef(reference);
    (void)table.GetTableContent()->GetModel().GetSharedLayout()->HideColumn(1);
    // Written last, with the source set and column 1 hidden, so the seed differs from a newly made
    // table in both respects.
    PrivSave("corpus/TableRecordFuzz", "people.rec", record(table));
}

/// A document of the program's own kinds over the people collection: the collection, a case table, a graph,
/// a summary table, a test, an estimate and a slider, each in a frame, and the framework's kinds.
void PrivProgramDocument() {
    fuzzsupport::CDocument document;
    // Has to be the first addition: the collection is picked up below as the document's first
    // component.
    fuzzsupport::AddPeople(document);
    const zan_CStorageSpec fresh(zan_CStorageSpec::kNew, 0, &document.mComponents);
    zan_CComponentReference source;
    document.mComponents.FirstComponent()->GetReference(source);
    // The list can be looped over because these Create functions share one signature. The slider
    // is made apart from them, since it is given no source.
    for (const auto create :
         {&zo_CTableComponent::Create, &zo_CGraphComponent::Create, &zo_CMeasuresTableComponent::Create,
          &zo_CStatTestComponent::Create, &zo_CStatEstimateComponent::Create}) {
        std::unique_ptr<zan_CComponent> made = create(fresh);
        // A kind that does not derive from zo_CComponent gives null here and goes into the
        // document without a source.
        if (auto* kind = dynamic_cast<zo_CComponent*>(made.get()))
            kind->SetSourceRef(source);
        document.mComponents.AddComponent(std::move(made));
    }
    document.mComponents.AddComponent(zo_CSliderComponent::Create(fresh));
    fuzzsupport::AddEveryKind(document);
    double top = 10;
    PrivEach(document, [&](zan_CComponent& ioComponent) {
        // Frames are 300 by 160 and start 180 apart, which leaves a gap of 20: the first runs from
        // 10 to 170 and the second begins at 190.
        if (zan_CComponentFrame* frame =
                ioComponent.CreateFrame(fuzzsupport::PageWindow(), zan_SRect(20, top, 320, top + 160)))
            document.mPage.AddFrame(std::unique_ptr<zan_CComponentFrame>(frame));
        top += 180;
    });
    PrivSave("corpus/DocumentFileFuzz", "every-program-kind.vlt", document.Write());
}

/// Summary table records over the people collection: no source, the source alone, a category on each axis,
/// and the height on the rows with the names on the columns.
void PrivSummaryTables() {
    fuzzsupport::CDocument document;
    fuzzsupport::AddPeople(document);
    const zan_CStorageSpec spec(zan_CStorageSpec::kDocument, zan_CStorageSpec::kDocumentFormat,
                                &document.mComponents);
    const zan_CStorageSpec fresh(zan_CStorageSpec::kNew, 0, &document.mComponents);
    // Relies on AddPeople having put the collection first in the document.
    auto* people = dynamic_cast<zo_CCollectionComponent*>(document.mComponents.FirstComponent());
    zan_CComponentReference source;
    people->GetReference(source);
    zo_CCollection& collection = people->GetCollectionContent()->GetCollection();
    // Filled by the two lookups below and then captured by the arranging functions, so the lookups
    // must come before the tables are made.
    zo_CAttributeReference height;
    zo_CAttributeReference name;
    (void)collection.FindAttribute(zan_CString("height"), height, false);
    (void)collection.FindAttribute(zan_CString("name"), name, false);
    const auto record = [&](zan_CComponent& ioComponent) {
        return PrivWritten([&](zan_CWriteStream& ioStream) {
            ioStream.WriteUInt32(ioComponent.GetStoredClassCode());
            ioComponent.WriteTo(ioStream, spec);
        });
    };
    std::unique_ptr<zan_CComponent> bare = zo_CMeasuresTableComponent::Create(fresh);
    PrivSave("corpus/SummaryTableFuzz", "no-source.rec", record(*bare));
    // Makes one table, arranges it and saves its record. The order counts: the table joins the
    // document, gets its source and goes through PostRestore before its model is asked for. If
    // there is still no model, the arrangement is skipped and the record is written as it is.
    const auto table = [&](const char* iName, const std::function<void(zo_CMTModel&)>& iArrange) {
        std::unique_ptr<zan_CComponent> made = zo_CMeasuresTableComponent::Create(fresh);
        auto& summary = static_cast<zo_CMeasuresTableComponent&>(*made);
        // The document keeps each table until the end of the function, so later records are
        // written with the earlier tables still beside them.
        document.mComponents.AddComponent(std::move(made));
        summary.SetSourceRef(source);
        summary.PostRestore(spec);
        if (zo_CMTModel* model = summary.GetModel())
            iArrange(*model);
        PrivSave("corpus/SummaryTableFuzz", iName, record(summary));
    };
    // An arrangement that does nothing leaves the table with its source alone.
    table("people.rec", [](zo_CMTModel&) {});
    // The second argument picks the axis, 0 for rows and 1 for columns. The last is 1 for the
    // name, a category, and 0 for the numeric height, as in the graphs' PlaceAttribute.
    table("name-by-rows.rec", [&](zo_CMTModel& ioModel) { ioModel.AddAttribute(name, 0, 1); });
    table("name-by-columns.rec", [&](zo_CMTModel& ioModel) { ioModel.AddAttribute(name, 1, 1); });
    table("height-and-name.rec", [&](zo_CMTModel& ioModel) {
        ioModel.AddAttribute(height, 0, 0);
        ioModel.AddAttribute(name, 1, 1);
    });
}

/// A Test Mean's content and model records and the kind records of three kinds, each behind its reader's
/// selector byte.
void PrivStatRecords() {
    // The formula language and the engines are registered by the graph seeds before.
    zo_RegisterInference();
    constexpr std::uint32_t kContext = 0x4201;
    zo_CStatTestContent content(kContext);
    // This is the content's own model, not a copy, so the model and content seeds below both
    // describe the same Test Mean.
    zo_CStatModel& model = content.GetModel();
    (void)model.SetKindByName(zan_CString("Test Mean"));
    (void)model.GetReportText();
    PrivSave("corpus/StatModelFuzz", "test-mean-model.rec",
             PrivTagged(0, PrivWritten([&](zan_CWriteStream& ioStream) { model.Write(ioStream); })));
    PrivSave("corpus/StatModelFuzz", "test-mean-content.rec",
             PrivTagged(1, PrivWritten([&](zan_CWriteStream& ioStream) { content.Write(ioStream); })));
    // Writes a kind through the archiver and not through its own Write, behind selector 2;
    // selectors 0 and 1 stand for the model and the content.
    const auto kind = [](const zo_CStatTest& iKind) {
        return PrivTagged(2, PrivWritten([&](zan_CWriteStream& ioStream) {
                              zo_CStatTestArchiver::Get().WriteKind(ioStream, iKind);
                          }));
    };
    // Depends on the kind having been set by name above. The two kinds after it are temporaries,
    // which last until their call has returned.
    PrivSave("corpus/StatModelFuzz", "test-mean-kind.rec", kind(*model.GetKind()));
    PrivSave("corpus/StatModelFuzz", "estimate-mean-kind.rec", kind(zo_CEstimateMean(kContext)));
    PrivSave("corpus/StatModelFuzz", "null-test-kind.rec", kind(zo_CNullTest(kContext)));
}

// Sliders: global value and slider model records, and the crafted ones the readers must survive.
void PrivSliders() {
    // Takes the shared streaming base, so global values and slider models go through the same
    // path. The slider component at the end is written by hand, because its class code has to come
    // before its body.
    const auto tagged = [](std::uint8_t iSelector, const zan_MStreamable& iObject) {
        return PrivTagged(iSelector,
                          PrivWritten([&](zan_CWriteStream& ioStream) { iObject.Write(ioStream); }));
    };
    zo_CAttributeValue five;
    five.SetDouble(5.0);
    const zo_CGlobalValue value(zan_CString("V1"), five);
    PrivSave("corpus/SliderModelFuzz", "global-value.bin", tagged(0, value));
    // Not a number is unequal even to itself and neither below nor above any bound, so a
    // comparison of ranges does not single it out.
    zo_CAttributeValue nan;
    nan.SetDouble(std::numeric_limits<double>::quiet_NaN());
    PrivSave("corpus/SliderModelFuzz", "global-value-nan.bin",
             tagged(0, zo_CGlobalValue(zan_CString("V1"), nan)));
    Bytes huge = tagged(0, value);
    // The name as a short text is stored: a length byte of 2, then its two characters. If the
    // pattern is absent, PrivFind gives the size and the record is saved unaltered.
    const std::size_t name = PrivFind(huge, Bytes{2, 'V', '1'});
    if (name < huge.size()) {
        huge[name] = 127; // a long text's marker, then a length far past the record
        // Read with the highest byte first this is 2147483632, just 15 below the largest 32-bit
        // signed value, so adding even a small offset to it overflows. The four bytes are inserted
        // after the marker, and the two characters of the name still follow.
        const Bytes length{0x7F, 0xFF, 0xFF, 0xF0};
        huge.insert(huge.begin() + static_cast<std::ptrdiff_t>(name + 1), length.begin(), length.end());
    }
    PrivSave("corpus/SliderModelFuzz", "global-value-huge-name.bin", huge);

    constexpr std::uint32_t kDocument = 0x51D3;
    // The scope for this document key must exist before a slider model is made for the key, and
    // stay until that model is gone. The block below ends the model's life before the scope is
    // destroyed.
    zo_CGlobalValueScope::CreateForDocument(kDocument);
    {
        zo_CSliderModel model(kDocument);
        model.GetGlobalValue().SetName(zan_CString("speed"));
        // The ordinary model is written first, since the steps after it spoil the same object.
        model.SetValue(7.5);
        PrivSave("corpus/SliderModelFuzz", "model.bin", tagged(1, model));
        // A value that is no number, bounds that are none, a name of nothing but punctuation.
        model.GetGlobalValue().StoreValue(nan);
        model.GetGlobalValue().StoreName(zan_CString("%%%"));
        // With both bounds not a number, neither "lower < upper" nor "lower >= upper" holds, so
        // the axis has no order a reader could rely on.
        model.GetLinearAxis().AssignLowerBound(std::numeric_limits<double>::quiet_NaN());
        model.GetLinearAxis().AssignUpperBound(std::numeric_limits<double>::quiet_NaN());
        PrivSave("corpus/SliderModelFuzz", "model-nan.bin", tagged(1, model));
        // The value gets an ordinary name again before the model and its scope go. The record
        // above is already saved and keeps the odd one.
        model.GetGlobalValue().StoreName(zan_CString("V1"));
    }
    zo_CGlobalValueScope::DestroyForDocument(kDocument);
    zo_RegisterSliders();
    fuzzsupport::CDocument document;
    const zan_CStorageSpec spec(zan_CStorageSpec::kDocument, zan_CStorageSpec::kDocumentFormat,
                                &document.mComponents);
    std::unique_ptr<zan_CComponent> slider = zo_CSliderComponent::Create(spec);
    static_cast<zo_CSliderComponent&>(*slider).GetModel()->SetValue(3.25);
    // Selector 2 leads to the component reader. The record behind it has the class code first, as
    // in the other component seeds.
    PrivSave("corpus/SliderModelFuzz", "component.bin",
             PrivTagged(2, PrivWritten([&](zan_CWriteStream& ioStream) {
                            ioStream.WriteUInt32(slider->GetStoredClassCode());
                            slider->WriteTo(ioStream, spec);
                        })));
}

// Derived collection origins and simulation settings.

#include "app/origins/derived/zo_CMeasuresModel.h"
#include "app/origins/derived/zo_CMeasuresSpec.h"
#include "app/origins/derived/zo_CSamplerModel.h"
#include "app/origins/derived/zo_CScramblerModel.h"
#include "app/origins/derived/zo_CScramblerSpec.h"
#include "app/origins/derived/zo_CSimulationSpecArchiver.h"
#include "app/origins/derived/zo_CStackAttributesOrigin.h"
#include "app/origins/zo_RegisterOrigins.h"
#include "app/collections/zo_CCollectionOriginArchiver.h"
#include "app/formula/zo_CFormula.h"

/// Derived collection origins (selector 0) and simulation settings records (selector 1).
void PrivDerivedOrigins() {
    // The origins are registered before either archiver is used.
    zo_RegisterOrigins();
    const std::string folder = "corpus/DerivedOriginFuzz";
    // Origins and settings go through separate archivers, so each has a helper with its own
    // selector, 0 here and 1 below.
    auto origin = [](const zo_CCollectionOrigin& iOrigin) {
        return PrivTagged(0, PrivWritten([&](zan_CWriteStream& s) {
                              zo_CCollectionOriginArchiver::Get().WriteOrigin(s, iOrigin);
                          }));
    };
    auto spec = [](const zo_CSimulationSpec& iSpec) {
        return PrivTagged(1, PrivWritten([&](zan_CWriteStream& s) {
                              zo_CSimulationSpecArchiver::Get().WriteSpec(s, iSpec);
                          }));
    };
    zo_CSamplerModel sampler;
    sampler.SetSampleSize(25);
    sampler.SetWithReplacement(false);
    sampler.SetStopMode(1);
    zo_CFormula until;
    // The condition is given as typed text, so the seed carries a formula built by the program's
    // own entry path.
    until.SetFromKeystrokes(zan_CString("mean(x) > 3"));
    sampler.SetUntilFormula(until);
    PrivSave(folder, "sampler.bin", origin(sampler));
    zo_CMeasuresModel measures;
    measures.SetReplaceCases(false);
    PrivSave(folder, "measures.bin", origin(measures));
    zo_CScramblerModel scrambler;
    // At 140 characters the name is too long for the short text form, where one byte holds the
    // length and 127 marks a long text. This brings the long form into the corpus with a valid
    // length.
    scrambler.SetAttributeName(zan_CString(std::string(140, 'n')));
    PrivSave(folder, "scrambler.bin", origin(scrambler));
    zo_CStackAttributesOrigin stacked;
    stacked.SetGroupName(zan_CString("Which"));
    PrivSave(folder, "stacked.bin", origin(stacked));
    // Settings as constructed, with nothing set.
    PrivSave(folder, "settings.bin", spec(zo_CMeasuresSpec()));
    zo_CScramblerSpec named;
    named.SetAttributeName(zan_CString("height"));
    Bytes unknown = spec(named);
    // The + 1 steps over the selector, so the kind's four-byte code right after it is replaced.
    // The rest is still the body of a scrambler's settings with the name "height", now under a
    // code that is not its own.
    std::copy_n("Zzzz", 4, unknown.begin() + 1);
    PrivSave(folder, "unknown.bin", unknown);
}

// Writes all seeds in one run. It returns 2 without writing anything unless exactly one folder is
// given.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <fuzz folder>\n", argv[0]);
        return 2;
    }
    // Must precede the first writer, since PrivSave builds its paths from it.
    gRoot = argv[1];
    fuzzsupport::Initialize();
    PrivDocuments();
    PrivPayloads();
    PrivFormulaTexts();
    PrivInspectorModels();
    // The graph seeds have to stay ahead of PrivStatRecords, which uses the formula language and
    // engines they register.
    PrivGraphs();
    PrivGraphContents();
    PrivTables();
    // Comes before the writers that need the program's full set of kinds, beginning with the
    // document that holds them all.
    fuzzsupport::InitializeProgram();
    PrivProgramDocument();
    PrivSummaryTables();
    PrivStatRecords();
    // Sliders.
    PrivSliders();
    PrivDerivedOrigins();
    return 0;
}
