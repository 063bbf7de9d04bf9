// DocumentFileFuzz: a document file as a whole, with every kind the program registers: read, its page
// drawn, and when it opens, saved, read again and drawn again.
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* iData, std::size_t iSize) {
    fuzzsupport::InitializeProgram();
    std::vector<std::uint8_t> written;
    {
        fuzzsupport::CDocument document;
        const bool read = document.Read({iData, iSize});
        fuzzsupport::DrawPage(document);
        if (!read)
            return 0;
        written = document.Write();
    }
    fuzzsupport::CDocument again;
    (void)again.Read(written);
    fuzzsupport::DrawPage(again);
    return 0;
}
