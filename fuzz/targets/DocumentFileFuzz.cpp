// DocumentFileFuzz: a document file as a whole: read, and when it opens, saved and read again.
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* iData, std::size_t iSize) {
    std::vector<std::uint8_t> written;
    {
        fuzzsupport::CDocument document;
        if (!document.Read({iData, iSize}))
            return 0;
        written = document.Write();
    }
    fuzzsupport::CDocument again;
    (void)again.Read(written);
    return 0;
}
