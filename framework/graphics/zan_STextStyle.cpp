// zan_STextStyle: the font a text is drawn in.
#include "zan_STextStyle.h"

#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CWriteStream.h"

// Streams a text style as name, style bits, size and angle; the reader must take the fields in
// exactly the order the writer puts them.
void zan_STextStyle::WriteTo(zan_CWriteStream& ioStream) const {
    mFontName.WriteTo(ioStream);
    ioStream.WriteUInt32(static_cast<std::uint32_t>(mStyleBits));
    ioStream.WriteDouble(mSize);
    ioStream.WriteDouble(mAngle);
}

void zan_STextStyle::ReadFrom(zan_CReadStream& ioStream) {
    zan_CString name;
    name.ReadFrom(ioStream);
    const auto bits = static_cast<std::int32_t>(ioStream.ReadUInt32());
    const double size = ioStream.ReadDouble();
    const double angle = ioStream.ReadDouble();
    // The fields change only after every read has returned, so a read that throws leaves the style
    // untouched.
    mFontName = name;
    mStyleBits = bits;
    mSize = size;
    mAngle = angle;
}
