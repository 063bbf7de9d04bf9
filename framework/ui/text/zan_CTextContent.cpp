// zan_CTextContent: the content of a text component, one piece of text.
#include "zan_CTextContent.h"

#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CWriteStream.h"

// Measures, stores and cleans the text of a text box. GetLevelSize has to agree byte for byte with
// what WriteLevel puts out, so the two must change together. ReadLevel passes what it reads
// through NormalizeText, whereas SetText keeps a text just as it is given.
std::int32_t zan_CTextContent::GetLevelSize() const {
    const std::int32_t length = mText.GetLength();
    // The string's length prefix takes 1 byte below 127 and 5 from there on: 126 bytes of text
    // give 4 + 1 + 126 = 131, and 127 give 4 + 5 + 127 = 136.
    return 4 + (length < 127 ? 1 : 5) + length;
}

void zan_CTextContent::WriteLevel(zan_CWriteStream& ioStream) const {
    ioStream.WriteUInt32(0);
    mText.WriteTo(ioStream);
}

void zan_CTextContent::ReadLevel(zan_CReadStream& ioStream) {
    mText.Clear();
    const auto format = static_cast<std::int32_t>(ioStream.ReadUInt32());
    if (format > 0)
        return;
    mText.ReadFrom(ioStream);
    NormalizeText(mText);
}

void zan_CTextContent::NormalizeText(zan_CString& ioText) {
    const std::string_view text = ioText.View();
    zan_CString result;
    result.Reserve(ioText.GetLength());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Where char is signed, UTF-8 bytes from 128 on would be negative without this cast and
        // fail the test for 32 and above.
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte == '\r' || byte == '\n') {
            result.Append("\r\n");
            // Steps over the second half of a "\r\n" pair, so that "a\r\nb" keeps one line end. A
            // "\n\r" is no pair and becomes two.
            if (byte == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else if (byte >= 32 && byte != 127) {
            result.Append(static_cast<char>(byte));
        } else if (byte == '\t' || byte == '\v' || byte == '\f') {
            result.Append(static_cast<char>(byte));
        }
    }
    // Assigned only after the loop, because the view being read points into ioText.
    ioText = result;
}
