// InterchangeFuzz: clipboard and drag payloads. The first byte chooses the format, the rest is the
// payload: 0 attributes (`DCar`), 1 a data source (`DCrf`), 2 a component reference (`CmRf`), 3 the drag
// descriptor (`Zdrg`), 4 dropped files (`Zfil`), 5 text (`Ztxt`), 6 a picture (`Zpic`).
#include "fuzz/FuzzSupport.h"

#include "app/shell/zo_CAttributeFormat.h"
#include "app/shell/components/zo_CDataSourceFormat.h"
#include "framework/core/zan_CComponentRefFormat.h"
#include "framework/core/zan_CComponentReference.h"
#include "framework/core/zan_CDragDescriptor.h"
#include "framework/core/zan_CHandleFormatData.h"
#include "framework/core/zan_CDequeSink.h"
#include "framework/core/zan_CInterchangeDataSink.h"
#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CString.h"
#include "framework/core/zan_CWriteStream.h"
#include "framework/core/zan_UInterchangeFormats.h"
#include "framework/graphics/zan_CFileSpec.h"
#include "framework/graphics/zan_CPicture.h"
#include "framework/ui/trackers/zan_CDropFileList.h"
#include "framework/ui/views/zan_CPictureFormatData.h"

#include <exception>
#include <string>

// Runs one payload through the one reader its first byte selects, and passes if the process
// survives. The attribute, data source and component reference forms read from a shared stream
// over the payload, while the others take the raw bytes or a copy of them. A std::exception thrown
// while reading counts as rejected input and still returns 0; a crash or another kind of failure
// ends the run.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* iData, std::size_t iSize) {
    // Empty input has no selector byte, and iSize - 1 would wrap round to a huge unsigned size.
    if (iSize == 0)
        return 0;
    fuzzsupport::CDocument document;
    const std::uint8_t* bytes = iData + 1;
    const std::size_t size = iSize - 1;
    zan_CInterchangeDataSink sink(bytes, static_cast<std::int32_t>(size));
    zan_CReadStream stream(sink, true);
    try {
        // The remainder gives every byte value a form: 7 selects attributes just as 0 does, and 13
        // selects a picture.
        switch (iData[0] % 7) {
        case 0: {
            zo_CAttributeFormat attributes;
            attributes.ReadFrom(stream);
            zan_CDequeSink out;
            zan_CWriteStream text(out, true);
            attributes.GetText(text);
            break;
        }
        case 1: {
            zan_CComponentReference reference;
            std::uint32_t word = 0;
            // The format object is a temporary holding pointers to both locals, so they are
            // declared first and outlive the read.
            zo_CDataSourceFormat(&reference, &word).ReadFrom(stream);
            break;
        }
        case 2: {
            zan_CComponentReference reference;
            zan_CComponentRefFormat(&reference).ReadFrom(stream);
            break;
        }
        case 3:
            (void)zan_CDragDescriptor::Unpack(bytes, static_cast<std::uint32_t>(size));
            break;
        case 4: {
            const auto item = zan_MakeHandleFormatDataFromHandle(
                zan_kFileFormat, std::vector<std::uint8_t>(bytes, bytes + size));
            // The list is built from the item, which is declared before it and so is destroyed
            // after it.
            const zan_CDropFileList files(*item);
            for (std::uint32_t i = 0; i < files.GetCount(); ++i) {
                zan_CFileSpec file;
                files.GetFileSpec(i, file);
            }
            break;
        }
        case 5: {
            const auto item = zan_MakeHandleFormatDataFromHandle(
                zan_kTextFormat, std::vector<std::uint8_t>(bytes, bytes + size));
            // Passing the size keeps zero bytes inside the string and needs no terminator in the
            // payload.
            const zan_CString text(
                std::string(reinterpret_cast<const char*>(item->GetData()), item->GetSize()));
            (void)text.GetLength();
            break;
        }
        // After the remainder only 6 gets here.
        default: {
            const auto item = zan_CPictureFormatData::FromBytes(zan_kPictureFormat, bytes, size);
            // The item is tested before its picture, as either may be null; then there is nothing
            // to measure.
            if (item != nullptr && item->GetPicture() != nullptr) {
                std::int32_t width = 0;
                std::int32_t height = 0;
                (void)item->GetPicture()->GetRenderSize(width, height);
            }
            break;
        }
        }
    } catch (const std::exception&) {
    }
    return 0;
}
