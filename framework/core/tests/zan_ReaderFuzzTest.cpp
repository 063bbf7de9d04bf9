// Damaged copies of stored strings, vectors and property lists: reading them raises only format errors.
#include "AssertionRecorder.h"

#include "framework/core/zan_C2DLongVector.h"
#include "framework/core/zan_CDequeSink.h"
#include "framework/core/zan_CMemorySink.h"
#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CSimplePropertyList.h"
#include "framework/core/zan_CStringVector.h"
#include "framework/core/zan_CWriteStream.h"
#include "framework/core/zan_LProperty.h"
#include "framework/core/zan_RegisterFrameworkCore.h"
#include "framework/core/zan_XFormatError.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// One intact record together with the way to read it. The reader builds its objects anew on each
// call, so a damaged copy cannot leave state behind for the next one.
struct SExample {
    const char* name;
    Bytes bytes;
    std::function<void(zan_CReadStream&)> read; // reads into a fresh object
};

Bytes Written(const std::function<void(zan_CWriteStream&)>& iWrite) {
    zan_CDequeSink sink;
    zan_CWriteStream stream(sink, true);
    iWrite(stream);
    return sink.GetBytes();
}

std::vector<SExample> Examples() {
    // Must come before the list is written: entries of unregistered kinds are left out of the
    // record, and the SPrL example would then exercise no property reading.
    zan_RegisterFrameworkCore();
    std::vector<SExample> examples;

    const zan_CString longText(std::string(200, 'q'));
    examples.push_back({"string", Written([&](zan_CWriteStream& s) { s << longText << zan_CString("abc"); }),
                        [](zan_CReadStream& s) {
                            // Two strings in a row, so a damaged length in the first also shifts
                            // where the second begins.
                            zan_CString a, b;
                            s >> a >> b;
                        }});

    zan_CStringVector strings;
    strings.Append(zan_CString("ab"));
    strings.Append(zan_CString());
    strings.Append(longText);
    examples.push_back({"StVc", Written([&](zan_CWriteStream& s) { strings.Write(s); }),
                        [](zan_CReadStream& s) { zan_CStringVector().Read(s); }});

    zan_C2DLongVector table;
    table.Resize(2, 3);
    table.Set(1, 2, 6);
    examples.push_back({"2DLV", Written([&](zan_CWriteStream& s) { table.Write(s); }),
                        [](zan_CReadStream& s) { zan_C2DLongVector().Read(s); }});

    zan_CSimplePropertyList list;
    zan_LPropTraits<std::int32_t, zan_FourCC("Int6")>::SetIn(list, zan_FourCC("#dig"), 4);
    zan_LPropTraits<std::int32_t, zan_FourCC("Int0")>::SetIn(list, zan_FourCC("BsFr"), zan_FourCC("fFix"));
    zan_LPropTraits<bool, zan_FourCC("BolF")>::SetIn(list, zan_FourCC("(-#)"), true);
    examples.push_back({"SPrL", Written([&](zan_CWriteStream& s) { list.Write(s); }),
                        [](zan_CReadStream& s) { zan_CSimplePropertyList().Read(s); }});
    return examples;
}

// Reads the bytes; fails the test for any outcome but success or a format error.
void ExpectOnlyFormatErrors(const SExample& iExample, const Bytes& iBytes, const std::string& iWhat) {
    // Created before the read so that it sees assertions raised on the way to an exception too.
    // Damaged input has to end in a format error or a normal return, without an assertion.
    AssertionRecorder recorder;
    zan_CMemorySink sink(iBytes.data(), static_cast<std::int32_t>(iBytes.size()));
    zan_CReadStream stream(sink, true);
    // A format error is swallowed, as is a read that succeeds. Another standard exception is
    // recorded with the example and the damage, and the loop goes on; anything else leaves the
    // function and fails the test.
    try {
        iExample.read(stream);
    } catch (const zan_XFormatError&) {
    } catch (const std::exception& e) {
        ADD_FAILURE() << iExample.name << " " << iWhat << ": " << e.what();
    }
    EXPECT_TRUE(recorder.Texts().empty()) << iExample.name << " " << iWhat;
}

TEST(ReaderFuzz, TruncatedCopies) {
    for (const SExample& example : Examples()) {
        // Starts at 0, the empty input, and stops one byte short of the whole record, which is
        // read separately below.
        for (std::size_t length = 0; length < example.bytes.size(); ++length) {
            const Bytes cut(example.bytes.begin(),
                            example.bytes.begin() + static_cast<std::ptrdiff_t>(length));
            ExpectOnlyFormatErrors(example, cut, "cut to " + std::to_string(length));
        }
        // Whole, the example reads.
        zan_CMemorySink sink(example.bytes.data(), static_cast<std::int32_t>(example.bytes.size()));
        zan_CReadStream stream(sink, true);
        // The control case: without it, a reader that refused every input would pass the whole
        // test.
        EXPECT_NO_THROW(example.read(stream)) << example.name;
    }
}

TEST(ReaderFuzz, BitFlippedCopies) {
    for (const SExample& example : Examples()) {
        // Bits are numbered from the lowest bit of the first byte. Bit 13, for example, is in byte
        // 1 with mask 1 << 5, or 0x20.
        for (std::size_t bit = 0; bit < example.bytes.size() * 8; ++bit) {
            // Starts from the intact bytes each time, so a copy differs from the original in
            // exactly one bit. A flip in plain data may well read without an error, and that
            // passes too.
            Bytes flipped = example.bytes;
            flipped[bit / 8] ^= static_cast<std::uint8_t>(1u << (bit % 8));
            ExpectOnlyFormatErrors(example, flipped, "bit " + std::to_string(bit));
        }
    }
}

} // namespace
