// Tests of the archivers: first-wins creators, fallback, and skipping records of unknown classes.
#include "AssertionRecorder.h"

#include "framework/core/zan_CDequeSink.h"
#include "framework/core/zan_CMemorySink.h"
#include "framework/core/zan_LArchivable.h"
#include "framework/core/zan_LArchiver.h"
#include "framework/core/zan_LStreamableClass.h"
#include "framework/core/zan_UFourCC.h"
#include "framework/core/zan_XFormatError.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// A family whose creators take a tag that the new object keeps, so a test sees which creator ran.
class Shape : public zan_LArchivable<Shape> {
public:
    int mCreatorTag = 0;
};

class Circle : public Shape {
    ZAN_ARCHIVABLE_CLASS(Circle, Shape, zan_FourCC("Circ"))
    void WriteLevel(zan_CWriteStream& ioStream) const { ioStream.WriteDouble(mRadius); }
    void ReadLevel(zan_CReadStream& ioStream) { mRadius = ioStream.ReadDouble(); }
    double mRadius = 0.0;
};

class Square : public Shape {
    ZAN_ARCHIVABLE_CLASS(Square, Shape, zan_FourCC("Squa"))
    void WriteLevel(zan_CWriteStream& ioStream) const { ioStream.WriteInt16(mSide); }
    void ReadLevel(zan_CReadStream& ioStream) { mSide = ioStream.ReadInt16(); }
    std::int16_t mSide = 0;
};

template <class X, int kTag> std::unique_ptr<Shape> Make(int iTag) {
    auto object = std::make_unique<X>();
    object->mCreatorTag = kTag * 100 + iTag;
    return object;
}

using ShapeArchiver = zan_LArchiver<Shape, int>;

// A second family, with a fallback.
class Tool : public zan_LArchivable<Tool> {};

class Hammer : public Tool {
    ZAN_ARCHIVABLE_CLASS(Hammer, Tool, zan_FourCC("Hamr"))
    void WriteLevel(zan_CWriteStream& ioStream) const { ioStream.WriteUInt8(7); }
    void ReadLevel(zan_CReadStream& /*ioStream*/) {}
};

class UnknownTool : public Tool {
public:
    std::uint32_t GetArchiveID() const override { return 0; }
};

Bytes Archived(const ShapeArchiver& iArchiver, const Shape& iShape, std::uint8_t iTrailer) {
    zan_CDequeSink sink;
    zan_CWriteStream stream(sink, true);
    iArchiver.Write(stream, iShape);
    stream.WriteUInt8(iTrailer);
    return sink.GetBytes();
}

TEST(Archiver, WritesCreatesAndReadsByClassID) {
    ShapeArchiver& archiver = ShapeArchiver::Get();
    EXPECT_EQ(&archiver, &ShapeArchiver::Get());
    archiver.Register(Circle::kClassID, &Make<Circle, 1>);
    archiver.Register(Circle::kClassID, &Make<Square, 2>); // ignored: the first registration wins
    EXPECT_EQ(archiver.GetRegisteredIDs(), std::vector<std::uint32_t>{Circle::kClassID});

    auto first = archiver.Create(Circle::kClassID, 5);
    ASSERT_NE(dynamic_cast<Circle*>(first.get()), nullptr);
    EXPECT_EQ(first->mCreatorTag, 105);
    EXPECT_EQ(archiver.Create(Square::kClassID, 5), nullptr);

    Circle circle;
    circle.mRadius = 1.0;
    const Bytes bytes = Archived(archiver, circle, 0xEE);
    const Bytes expected = {
        'C',  'i',  'r',  'c',                          // archive id
        0x00, 0x00, 0x00, 0x01,                         // record: one level
        'C',  'i',  'r',  'c',  0x00, 0x08,             // Circle, 8 bytes
        0x3F, 0xF0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, // radius 1.0
        0xEE,                                           // what follows the object
    };
    EXPECT_EQ(bytes, expected);
    EXPECT_EQ(archiver.GetWrittenSize(circle), 22);

    // An object whose id has no creator is neither written nor measured.
    Square square;
    EXPECT_EQ(Archived(archiver, square, 0xEE), Bytes{0xEE});
    EXPECT_EQ(archiver.GetWrittenSize(square), 0);

    zan_CMemorySink sink(bytes.data(), static_cast<std::int32_t>(bytes.size()));
    zan_CReadStream stream(sink, true);
    auto back = archiver.ReadObject(stream, 9);
    auto* backCircle = dynamic_cast<Circle*>(back.get());
    ASSERT_NE(backCircle, nullptr);
    EXPECT_EQ(backCircle->mRadius, 1.0);
    EXPECT_EQ(backCircle->mCreatorTag, 109);
    EXPECT_EQ(stream.ReadUInt8(), 0xEE);
}

TEST(Archiver, UnknownIDWithoutFallbackSkipsTheRecord) {
    // A Square record under an id that this family does not know, as a newer version would write it.
    Square square;
    square.mSide = 3;
    zan_CDequeSink out;
    zan_CWriteStream writer(out, true);
    writer.WriteUInt32(Square::kClassID);
    static_cast<const zan_MStreamable&>(square).Write(writer);
    writer.WriteUInt8(0xEE);
    const Bytes bytes = out.GetBytes();

    zan_CMemorySink sink(bytes.data(), static_cast<std::int32_t>(bytes.size()));
    zan_CReadStream stream(sink, true);
    std::unique_ptr<Shape> object = std::make_unique<Circle>();
    ShapeArchiver::Get().Read(stream, 0, object);
    EXPECT_EQ(object, nullptr);
    EXPECT_EQ(stream.ReadUInt8(), 0xEE);

    // A cut id is malformed data, not a read past the end.
    AssertionRecorder recorder;
    zan_CMemorySink cut(bytes.data(), 3);
    zan_CReadStream cutStream(cut, true);
    EXPECT_THROW((void)ShapeArchiver::Get().ReadObject(cutStream, 0), zan_XFormatError);
    EXPECT_TRUE(recorder.Texts().empty());
}

TEST(Archiver, FallbackMakesAPlaceholder) {
    using ToolArchiver = zan_LArchiver<Tool>;
    ToolArchiver& archiver = ToolArchiver::Get();
    archiver.Register(Hammer::kClassID,
                      [](void*) -> std::unique_ptr<Tool> { return std::make_unique<Hammer>(); });
    archiver.Register(ToolArchiver::kFallbackID,
                      [](void*) -> std::unique_ptr<Tool> { return std::make_unique<UnknownTool>(); });
    EXPECT_NE(dynamic_cast<Hammer*>(archiver.Create(Hammer::kClassID, nullptr).get()), nullptr);

    const Bytes bytes = {
        'S',  'a',  'w',  '1',                          // an id this version does not know
        0x00, 0x00, 0x00, 0x01,                         // one level
        'S',  'a',  'w',  '1',  0x00, 0x02, 0x01, 0x02, // its header and body
        0xEE,
    };
    zan_CMemorySink sink(bytes.data(), static_cast<std::int32_t>(bytes.size()));
    zan_CReadStream stream(sink, true);
    auto object = archiver.ReadObject(stream, nullptr);
    EXPECT_NE(dynamic_cast<UnknownTool*>(object.get()), nullptr);
    EXPECT_EQ(stream.ReadUInt8(), 0xEE);
}

} // namespace
