/*
 * Checks that pictures survive a save and a load through PNG files, and that a file which can't be
 * read gives an empty picture and one log line. The damage cases save a good file, read its bytes,
 * pass them through a damaging function and write the result under another name for loading. Files
 * live in a temporary folder that goes away with the test.
 */
#include "engine/render/PngFile.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "CaseName.h"
#include "engine/PlatformLogCapture.h"
#include "engine/PlatformTempFolder.h"

namespace {

using engine::Color32;
using engine::Image;
using Bytes = std::vector<char>;

Bytes Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

// The stream is a temporary, so it is flushed and closed when the statement ends and the file is
// complete before it is loaded.
void Write(const std::string& path, const Bytes& bytes) { std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size())); }

TEST(PngFileTest, SemiTransparentPixelsComeBackExactly) {
    PlatformTempFolder folder;
    Image image(3, 2);
    image.At(0, 0) = {255, 0, 0, 255};
    image.At(1, 0) = {10, 200, 30, 1};
    image.At(2, 0) = {77, 88, 99, 128};
    // The colour under zero alpha has to survive too; storing colour multiplied by alpha would
    // turn it into 0, 0, 0.
    image.At(0, 1) = {1, 2, 3, 0};
    ASSERT_TRUE(engine::PngFile::Save(image, folder / "p.png"));
    const Image back = engine::PngFile::Load(folder / "p.png");
    ASSERT_EQ(back.Width(), 3);
    ASSERT_EQ(back.Height(), 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) {
            const Color32 &a = image.At(x, y), &b = back.At(x, y);
            EXPECT_TRUE(a.R == b.R && a.G == b.G && a.B == b.B && a.A == b.A) << x << "," << y;
        }
}

// The check sum PNG keeps after each chunk.
uint32_t Crc(const char* bytes, size_t size) {
    uint32_t crc = 0xffffffffu;
    for (size_t i = 0; i < size; ++i) {
        crc ^= static_cast<uint8_t>(bytes[i]);
        // The subtraction gives all ones when the low bit is set and zero otherwise, so the
        // polynomial is mixed in without a branch.
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// A good file whose header claims `width` pixels across, its check sum made good again.
Bytes ClaimingWidth(Bytes png, uint32_t width) {
    // The first chunk follows an 8 byte signature and a 4 byte length: its type is at 12, its data
    // at 16 to 28 and its check sum at 29.
    constexpr size_t WidthAt = 16, HeaderTypeAt = 12, HeaderCrcAt = 29;
    // Highest byte first, as PNG stores numbers: 100000 is written as 00 01 86 a0.
    for (int i = 0; i < 4; ++i) png[WidthAt + static_cast<size_t>(i)] = static_cast<char>(width >> (24 - 8 * i));
    // The sum covers the 4 type bytes and 13 data bytes. Without a matching sum the file could be
    // refused for that and not for its width.
    const uint32_t crc = Crc(&png[HeaderTypeAt], 17);
    for (int i = 0; i < 4; ++i) png[HeaderCrcAt + static_cast<size_t>(i)] = static_cast<char>(crc >> (24 - 8 * i));
    return png;
}

struct DamagedCase {
    std::string Name;
    Bytes (*Damage)(Bytes good);
};

class DamagedPngFile : public testing::TestWithParam<DamagedCase> {};

TEST_P(DamagedPngFile, ReadsAsNoPictureWithALogLine) {
    PlatformTempFolder folder;
    ASSERT_TRUE(engine::PngFile::Save(Image(4, 4, {9, 9, 9, 255}), folder / "good.png"));
    Write(folder / "bad.png", GetParam().Damage(Read(folder / "good.png")));
    // Made after the good file is saved, so the single expected line belongs to the load.
    PlatformLogCapture log;
    EXPECT_TRUE(engine::PngFile::Load(folder / "bad.png").Empty());
    ASSERT_EQ(log.Lines.size(), 1u);
    EXPECT_NE(log.Lines[0].find("bad.png"), std::string::npos) << log.Lines[0];
}

// The header chunk ends at byte 33, so the cut at 40 leaves it whole and breaks off inside the
// next chunk's first 8 bytes.
INSTANTIATE_TEST_SUITE_P(
    PngFileTest, DamagedPngFile,
    testing::Values(DamagedCase{"not a picture at all", [](Bytes) { return Bytes{'h', 'e', 'l', 'l', 'o'}; }},
                    DamagedCase{"cut short after its header", [](Bytes good) { return Bytes(good.begin(), good.begin() + 40); }},
                    DamagedCase{"a header claiming a hundred thousand pixels across",
                                [](Bytes good) { return ClaimingWidth(std::move(good), 100000); }}),
    ByCaseName());

TEST(PngFileTest, AFileThatIsNotThereIsNoPicture) {
    PlatformLogCapture log;
    EXPECT_TRUE(engine::PngFile::Load("/nonexistent/folder/x.png").Empty());
    EXPECT_EQ(log.Lines.size(), 1u);
}

}  // namespace
