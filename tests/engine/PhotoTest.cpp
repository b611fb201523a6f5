/*
 * Encodes a small picture with the engine's own PNG and JPEG writers, changes the resulting bytes
 * where needed, and checks what decodePhoto makes of them. A failure is expected as a Result with
 * a reason, and a success is judged by its size and by a few pixels around the black quarter.
 */
#include "engine/render/Photo.h"

#include "engine/assets/Files.h"
#include "tests/support/ScratchFolder.h"

#include <gmock/gmock.h>

namespace vortland {
namespace {

using namespace std::string_literals;

struct Photos : testing::Test {
    /// Clear, with a black top-left quarter.
    std::string encoded(Outcome (*write)(const Image&, const std::filesystem::path&), int width = 64, int height = 32) {
        Image image = Image::blank(width, height);
        for (int y = 0; y < height / 2; ++y) std::fill_n(&image.at(0, y), width / 2, kBlack);
        EXPECT_TRUE(write(image, folder.path() / "photo"));
        return *readFile(folder.path() / "photo");
    }

    ScratchFolder folder;
};

TEST_F(Photos, AFileThatIsNoPictureIsCutShortOrClaimsAnAbsurdSizeIsRefused) {
    EXPECT_FALSE(readPhoto(folder.path() / "absent.jpg"));
    EXPECT_FALSE(readPhoto(folder.path()));
    EXPECT_FALSE(decodePhoto("a letter to my aunt"));
    for (const std::string& whole : {encoded(writeJpeg), encoded(writePng)}) {
        EXPECT_TRUE(decodePhoto(whole));
        // Stops where nine bytes are still missing, so it makes no claim about a file that lacks
        // only its last eight bytes or fewer.
        for (std::size_t length = 0; length + 8 < whole.size(); ++length) {
            EXPECT_FALSE(decodePhoto(whole.substr(0, length))) << length;
        }
    }
    std::string jpeg = encoded(writeJpeg);
    // FF C0 opens the JPEG frame header. Two bytes of length and one of precision follow, so
    // height and width start 5 bytes after the marker; both become 0x4E20, 20000.
    EXPECT_THAT(decodePhoto(jpeg.replace(jpeg.find("\xff\xc0") + 5, 4, "\x4e\x20\x4e\x20")).reason(),
                testing::HasSubstr("absurd"));
    // In a PNG, width and height come after 8 bytes of signature, 4 of length and 4 of chunk type,
    // so they fill bytes 16 to 23.
    EXPECT_THAT(decodePhoto(encoded(writePng).replace(16, 8, 8, '\xff')).reason(), testing::HasSubstr("absurd"));
}

TEST_F(Photos, OneLargerThanATextureIsScaledDown) {
    const Result<Image> photo = decodePhoto(encoded(writePng, 9000, 60));
    ASSERT_TRUE(photo);
    // Both sides shrink by the same factor of 3. The black quarter's edges move from 4500 and 30
    // to 1500 and 10, which the next check reads on either side.
    EXPECT_EQ(std::pair(photo->width, photo->height), std::pair(3000, 20));
    EXPECT_EQ(std::pair(photo->at(1499, 9), photo->at(1500, 9)), std::pair(kBlack, kTransparent));
}

TEST_F(Photos, AJpegIsTurnedAsItsCameraNoted) {
    // Where the stored top-left corner is seen, for orientations 1 to 8.
    constexpr Point kDarkCorner[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (char orientation = 1; orientation <= 8; ++orientation) {
        // The s suffix keeps the zero bytes, which would otherwise end the text. The break before
        // "Exif" matters too: E is a hex digit and would be read as part of \x22.
        const std::string exif = "\xff\xe1\0\x22"
                                 "Exif\0\0MM\0*\0\0\0\x08\0\x01\x01\x12\0\x03\0\0\0\x01\0"s +
                                 orientation + "\0\0\0\0\0\0"s;
        // The segment has to come right after the two bytes that open every JPEG.
        const Result<Image> photo = decodePhoto(encoded(writeJpeg).insert(2, exif));
        ASSERT_TRUE(photo) << photo.reason();
        // Orientations 5 to 8 swap the sides, so 64 by 32 becomes 32 by 64.
        EXPECT_EQ(photo->width, orientation < 5 ? 64 : 32);
        for (const Point corner : {Point{0, 0}, {1, 0}, {0, 1}, {1, 1}}) {
            const Colour seen = photo->at(corner.x ? photo->width - 1 : 0, corner.y ? photo->height - 1 : 0);
            // JPEG loses exact values, so each corner is only sorted into dark or light.
            EXPECT_EQ(seen.red < 128, corner == kDarkCorner[orientation - 1]) << int{orientation};
        }
    }
}

} // namespace
} // namespace vortland
