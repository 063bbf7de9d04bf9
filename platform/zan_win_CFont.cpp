// zan_win_CFont: a font object of the drawing layer.
#include "zan_win_CFont.h"

bool zan_win_CFont::CreateFontIndirect(const zan_win_SLogFont& iLogFont) {
    mLogFont = iLogFont;
    if (mLogFont.faceName.size() > 31) {
        // Cut on a UTF-8 sequence boundary.
        std::size_t cut = 31;
        // The byte at cut is the first to go. While it continues a character (10xxxxxx), the cut
        // moves back to the lead byte: a two-byte character at bytes 30 and 31 leaves a 30-byte
        // name.
        while (cut > 0 && (static_cast<unsigned char>(mLogFont.faceName[cut]) & 0xC0u) == 0x80u) {
            --cut;
        }
        mLogFont.faceName.resize(cut);
    }
    mValid = true;
    return true;
}

const zan_win_CFont& zan_win_CFont::GetSystemFont() {
    // Built on the first call and shared by later ones.
    static const zan_win_CFont font = [] {
        zan_win_CFont f;
        zan_win_SLogFont logFont;
        logFont.height = 16;
        logFont.weight = 700;
        logFont.faceName = "Arial";
        f.CreateFontIndirect(logFont);
        return f;
    }();
    return font;
}
