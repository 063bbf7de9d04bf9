// Imported text made UTF-8: byte-order marks, UTF-16 and 8-bit code pages.
#include "zo_UImportTextEncoding.h"

#include <cstdint>
#include <cstring>

namespace {

// Brings the bytes of an imported text to UTF-8 and can then strip what does not print.
// zo_DecodeImportText rewrites a string, deciding first by byte-order mark and then by validity,
// with windows-1252 as the last resort; zo_ImportTextAsIs decides in the same way but only hands
// out a view when nothing needs converting. Both rest on zo_IsValidUtf8, which takes its lengths
// from zo_Utf8SequenceLength. Converted characters pass through AppendUtf8, which does not check
// its input: callers must keep surrogates and codes above 0x10FFFF away from it.
void AppendUtf8(std::string& ioText, std::uint32_t iCode) {
    if (iCode < 0x80) {
        ioText.push_back(static_cast<char>(iCode));
    } else if (iCode < 0x800) {
        ioText.push_back(static_cast<char>(0xC0 | (iCode >> 6)));
        ioText.push_back(static_cast<char>(0x80 | (iCode & 0x3F)));
    } else if (iCode < 0x10000) {
        ioText.push_back(static_cast<char>(0xE0 | (iCode >> 12)));
        ioText.push_back(static_cast<char>(0x80 | ((iCode >> 6) & 0x3F)));
        ioText.push_back(static_cast<char>(0x80 | (iCode & 0x3F)));
    } else {
        ioText.push_back(static_cast<char>(0xF0 | (iCode >> 18)));
        ioText.push_back(static_cast<char>(0x80 | ((iCode >> 12) & 0x3F)));
        ioText.push_back(static_cast<char>(0x80 | ((iCode >> 6) & 0x3F)));
        ioText.push_back(static_cast<char>(0x80 | (iCode & 0x3F)));
    }
}

// windows-1252 bytes 0x80 to 0x9F; the five it leaves undefined map to themselves as C1 controls.
constexpr std::uint16_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Needs the two mark bytes to be present, since the size minus 2 would wrap on a shorter string.
// An odd last byte is ignored: 7 bytes give (7 - 2) / 2 = 2 units.
std::string FromUtf16(const std::string& iBytes, bool iBigEndian) {
    std::string text;
    text.reserve(iBytes.size());
    const std::size_t units = (iBytes.size() - 2) / 2;
    auto unit = [&](std::size_t i) -> std::uint32_t {
        const auto a = static_cast<unsigned char>(iBytes[2 + 2 * i]);
        const auto b = static_cast<unsigned char>(iBytes[3 + 2 * i]);
        return iBigEndian ? (a << 8) | b : (b << 8) | a;
    };
    for (std::size_t i = 0; i < units; ++i) {
        std::uint32_t code = unit(i);
        if (code >= 0xD800 && code < 0xDC00 && i + 1 < units && unit(i + 1) >= 0xDC00 && unit(i + 1) < 0xE000) {
            // For example D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. The extra step
            // of i consumes the low half, which would otherwise come out again as U+FFFD.
            code = 0x10000 + ((code - 0xD800) << 10) + (unit(i + 1) - 0xDC00);
            ++i;
        } else if (code >= 0xD800 && code < 0xE000) {
            // Only the unpaired half is replaced; the unit after it is read on its own, so D800
            // 0041 becomes U+FFFD and then "A".
            code = 0xFFFD;
        }
        AppendUtf8(text, code);
    }
    return text;
}

} // namespace

int zo_Utf8SequenceLength(unsigned char iLead) noexcept {
    // C0 and C1 could only begin overlong forms and bytes from F5 up only codes above U+10FFFF, so
    // they return 1 like continuation bytes. For a byte of 0x80 or more, callers take 1 as "begins
    // no sequence".
    if (iLead >= 0xC2 && iLead <= 0xDF)
        return 2;
    if (iLead >= 0xE0 && iLead <= 0xEF)
        return 3;
    if (iLead >= 0xF0 && iLead <= 0xF4)
        return 4;
    return 1;
}

bool zo_IsValidUtf8(const char* iBytes, std::size_t iCount) noexcept {
    const auto* p = reinterpret_cast<const unsigned char*>(iBytes);
    std::size_t i = 0;
    while (i < iCount) {
        // ASCII, most of most texts, goes 32 bytes at a time.
        constexpr std::uint64_t kHigh = 0x8080808080808080ULL;
        // memcpy reads the words without needing aligned input. A block with any high bit set is
        // left to the steps below, which pass one character before blocks are tried again.
        while (iCount - i >= 32) {
            std::uint64_t words[4];
            std::memcpy(words, p + i, sizeof words);
            if (((words[0] | words[1] | words[2] | words[3]) & kHigh) != 0)
                break;
            i += 32;
        }
        // The block loop can end exactly at the end, as with 64 ASCII bytes, and p[i] would then
        // lie outside the input.
        if (i >= iCount)
            break;
        const unsigned char c = p[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        const int n = zo_Utf8SequenceLength(c);
        // The length test comes before the continuation bytes are read, so a sequence cut off by
        // the end is rejected without reading past it.
        if (n == 1 || i + static_cast<std::size_t>(n) > iCount)
            return false;
        for (int k = 1; k < n; ++k)
            if ((p[i + k] & 0xC0) != 0x80)
                return false;
        const unsigned char second = p[i + 1];
        // Lead and continuation bits alone would let through E0 80 80 (overlong), ED A0 80 (the
        // surrogate U+D800) and F4 90 80 80 (U+110000); the second byte tells them apart.
        if ((c == 0xE0 && second < 0xA0) || (c == 0xED && second > 0x9F) || (c == 0xF0 && second < 0x90) ||
            (c == 0xF4 && second > 0x8F))
            return false;
        i += static_cast<std::size_t>(n);
    }
    return true;
}

bool zo_ImportTextAsIs(std::string_view iBytes, std::string_view& oText) noexcept {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(iBytes[i]); };
    if (iBytes.size() >= 2 && ((byte(0) == 0xFF && byte(1) == 0xFE) || (byte(0) == 0xFE && byte(1) == 0xFF)))
        return false;
    if (iBytes.size() >= 3 && byte(0) == 0xEF && byte(1) == 0xBB && byte(2) == 0xBF)
        iBytes.remove_prefix(3);
    if (!zo_IsValidUtf8(iBytes.data(), iBytes.size()))
        return false;
    // The view points into the caller's bytes, so those must outlive it.
    oText = iBytes;
    return true;
}

void zo_DecodeImportText(std::string& ioBytes) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(ioBytes[i]); };
    if (ioBytes.size() >= 3 && byte(0) == 0xEF && byte(1) == 0xBB && byte(2) == 0xBF) {
        // There is no return here: the rest must still prove valid, and a marked text with a bad
        // byte is read as windows-1252 too.
        ioBytes.erase(0, 3);
    } else if (ioBytes.size() >= 2 && ((byte(0) == 0xFF && byte(1) == 0xFE) || (byte(0) == 0xFE && byte(1) == 0xFF))) {
        ioBytes = FromUtf16(ioBytes, byte(0) == 0xFE);
        return;
    }
    if (zo_IsValidUtf8(ioBytes.data(), ioBytes.size()))
        return;
    std::string text;
    text.reserve(ioBytes.size() + ioBytes.size() / 4);
    // From 0xA0 up the byte is the code point itself: 0xE9 becomes C3 A9. Byte 0x80 goes through
    // the table to U+20AC and grows to three bytes.
    for (char c : ioBytes) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x80)
            text.push_back(c);
        else
            AppendUtf8(text, b < 0xA0 ? kCp1252High[b - 0x80] : b);
    }
    ioBytes.swap(text);
}

void zo_KeepPrintingText(std::string& ioText) {
    // out never passes i, because no more is written than was read, so the text can be compacted
    // in its own buffer.
    std::size_t out = 0;
    const std::size_t size = ioText.size();
    for (std::size_t i = 0; i < size;) {
        const auto c = static_cast<unsigned char>(ioText[i]);
        if (c >= 32 && c <= 126) {
            ioText[out++] = ioText[i++];
            continue;
        }
        const auto n = static_cast<std::size_t>(zo_Utf8SequenceLength(c));
        if (n > 1 && i + n <= size && zo_IsValidUtf8(ioText.data() + i, n)) {
            for (std::size_t k = 0; k < n; ++k)
                ioText[out++] = ioText[i + k];
            i += n;
        } else {
            // Only one byte is dropped, so a good character after a stray lead byte survives: C3
            // 41 leaves "A". Tabs and line breaks end here as well.
            ++i;
        }
    }
    ioText.resize(out);
}
