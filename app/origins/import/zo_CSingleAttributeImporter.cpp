// zo_CSingleAttributeImporter: reads one value per line into a single attribute.
#include "zo_CSingleAttributeImporter.h"

#include "app/text_source/zo_CTextSource.h"

// Decides from character and digit counts alone whether a line names the attribute, weighing it
// against up to five lines after it.
double zo_CSingleAttributeImporter::GetConfidence(zo_CTextSource& ioSource) {
    return ioSource.GetLineCount() > 1 ? 0.5 : 0.0;
}

bool zo_CSingleAttributeImporter::IsNamesLine(int32_t iLine) {
    const zo_CTextLineStats& s0 = Stats(iLine);
    const int32_t lines = mSource->GetLineCount();
    uint64_t all = 0;
    uint64_t digits = 0;
    for (int32_t i = iLine + 1; i < lines && i <= iLine + 5; ++i) {
        all += Stats(i).Chars();
        digits += Stats(i).Digits();
    }
    // With no characters on either side a share would be 0 / 0, so the line is then not taken as
    // names.
    if (all == 0 || s0.Chars() == 0)
        return false;
    return 2.0 * (static_cast<double>(s0.Digits()) / s0.Chars()) <
           static_cast<double>(digits) / static_cast<double>(all);
}
