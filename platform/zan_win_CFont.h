// zan_win_CFont: a font object of the drawing layer.
#pragma once

#include <cstdint>
#include <string>

/// The logical description of a font: a positive height is the cell height (ascent + descent), a negative
/// one the character (em) height, in device units; escapement in tenths of a degree counter-clockwise;
/// weight 100..900 (400 normal, 700 bold); the face name is at most 31 bytes.
struct zan_win_SLogFont {
    std::int32_t height = 0;
    std::int32_t width = 0;
    std::int32_t escapement = 0;
    std::int32_t orientation = 0;
    std::int32_t weight = 0;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    std::uint8_t charSet = 0;
    std::string faceName;

    friend bool operator==(const zan_win_SLogFont&, const zan_win_SLogFont&) = default;
};

/// A font as the device context selects it. Default-made, it holds no font.
class zan_win_CFont {
public:
    zan_win_CFont() = default;

    /// Makes the font from the description (the face name cut to 31 bytes); true when a font was made.
    bool CreateFontIndirect(const zan_win_SLogFont& iLogFont);
    void DeleteObject() noexcept { mValid = false; }
    [[nodiscard]] bool HasHandle() const noexcept { return mValid; }
    [[nodiscard]] const zan_win_SLogFont& GetLogFont() const noexcept { return mLogFont; }

    /// The stock system font ("Arial", cell height 16).
    static const zan_win_CFont& GetSystemFont();

private:
    zan_win_SLogFont mLogFont;
    bool mValid = false;
};
