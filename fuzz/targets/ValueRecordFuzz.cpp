// ValueRecordFuzz: the data model's records. The first byte chooses: even a value record, odd a list of
// attributes (columns) through the attribute archiver; what reads is written back.
#include "fuzz/FuzzSupport.h"

#include "app/data/attributes/zo_CAttribute.h"
#include "app/data/attributes/zo_CAttributeList.h"
#include "app/data/attributes/zo_CAttributeValue.h"
#include "framework/core/zan_CDequeSink.h"
#include "framework/core/zan_CInterchangeDataSink.h"
#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CWriteStream.h"

#include <exception>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* iData, std::size_t iSize) {
    if (iSize == 0)
        return 0;
    fuzzsupport::Initialize();
    zan_CInterchangeDataSink sink(iData + 1, static_cast<std::int32_t>(iSize - 1));
    zan_CReadStream stream(sink, true);
    zan_CDequeSink out;
    zan_CWriteStream written(out, true);
    try {
        if (iData[0] % 2 == 0) {
            zo_CAttributeValue value;
            value.ReadFrom(stream);
            value.WriteTo(written);
        } else {
            zo_CAttributeList list;
            list.Read(stream);
            list.Write(written);
        }
    } catch (const std::exception&) {
    }
    return 0;
}
