// The texture loaders on small BMP files made here: sizes, formats, the
// palette and colour-key paths, and damaged files that must leave the
// texture without an image instead of reading past the file.
#include "assets/TextureLoader.h"
#include "platform/headless/OffscreenContext.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {
namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// One pixel in the byte order that 24-bit BMP rows use. Braced values are given blue first, so
// Bgr{0, 0, 255} is red.
struct Bgr {
    std::uint8_t b, g, r;
};

// A BMP file; fields left at -1 are derived from the others.
struct BmpSpec {
    // The pixels start out empty, so a spec whose pixels are not filled in claims a 1 x 1 picture
    // that has no data behind it.
    int width = 1, height = 1, bits = 24;
    Bytes pixels;  // as stored: rows bottom first, padded to 4 bytes
    Bytes palette; // 4 bytes per entry
    // The test for "given" is >= 0, so an explicit 0 reaches the header as 0. The 256-colour
    // picture and the "data size 0" case depend on that.
    long clrUsed = -1;
    long sizeImage = -1;
    // Changes just the header field: MakeBmp still puts the pixels straight after the palette,
    // whatever offset is claimed here.
    long dataOffset = -1;
    const char* signature = "BM";
};

// Writes the low n bytes of v, lowest first, as BMP headers store numbers: 1078 in 4 bytes becomes
// 54, 4, 0, 0. It overwrites and does not grow b, which must already hold at + n bytes.
void Put(Bytes& b, std::size_t at, std::uint32_t v, int n) {
    for (int i = 0; i < n; ++i)
        b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

// Builds the 14-byte file header and 40-byte info header, then appends palette and pixels. The
// fields may contradict the contents, which is how the damaged files are made. Header bytes not
// written here stay 0, among them the compression field, where 0 means uncompressed.
Bytes MakeBmp(const BmpSpec& s) {
    Bytes file(54);
    file[0] = static_cast<std::uint8_t>(s.signature[0]);
    file[1] = static_cast<std::uint8_t>(s.signature[1]);
    // 16 palette entries take 64 bytes, so their pixels start at 118; 256 entries put them at
    // 1078.
    const long offset = s.dataOffset >= 0 ? s.dataOffset : static_cast<long>(54 + s.palette.size());
    // The total comes from the real contents, so it stays true even when other fields are
    // overridden.
    Put(file, 2, static_cast<std::uint32_t>(54 + s.palette.size() + s.pixels.size()), 4);
    Put(file, 10, static_cast<std::uint32_t>(offset), 4);
    Put(file, 14, 40, 4);
    // The cast keeps the bit pattern of a negative side: -8 is stored as F8 FF FF FF, which reads
    // back as -8 in a signed field.
    Put(file, 18, static_cast<std::uint32_t>(s.width), 4);
    Put(file, 22, static_cast<std::uint32_t>(s.height), 4);
    Put(file, 26, 1, 2);
    Put(file, 28, static_cast<std::uint32_t>(s.bits), 2);
    Put(file, 34,
        static_cast<std::uint32_t>(s.sizeImage >= 0 ? s.sizeImage : static_cast<long>(s.pixels.size())), 4);
    Put(file, 46,
        static_cast<std::uint32_t>(s.clrUsed >= 0 ? s.clrUsed : static_cast<long>(s.palette.size() / 4)), 4);
    file.insert(file.end(), s.palette.begin(), s.palette.end());
    file.insert(file.end(), s.pixels.begin(), s.pixels.end());
    return file;
}

// 24-bit rows of colour(x, y), padded to 4 bytes.
Bytes Pixels24(int w, int h, const std::function<Bgr(int, int)>& colour) {
    // The stride comes from the loader's own RowStride, whose values are pinned by the last test.
    // A width of 3 has 9 colour bytes in a row of 12, and the 3 padding bytes stay 0.
    const std::size_t stride = RowStride(24, w);
    Bytes out(stride * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const Bgr c = colour(x, y);
            out[y * stride + 3 * x] = c.b;
            out[y * stride + 3 * x + 1] = c.g;
            out[y * stride + 3 * x + 2] = c.r;
        }
    return out;
}

BmpSpec Picture24(int w, int h, const std::function<Bgr(int, int)>& colour) {
    BmpSpec s;
    s.width = w;
    s.height = h;
    s.pixels = Pixels24(w, h, colour);
    return s;
}

// One context serves the whole suite, while each test gets a directory of its own. Level,
// Parameter and Texels ask about the currently bound texture, so they must follow the load they
// check, before another texture is bound.
class TextureLoaderTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { context_ = std::make_unique<OffscreenContext>(16, 16); }
    static void TearDownTestSuite() { context_.reset(); }

    void SetUp() override {
        ASSERT_TRUE(context_->ok());
        // OpenGL calls go to whichever context is current on the thread, and another one may have
        // been made current since the suite was set up.
        context_->MakeCurrent();
        // mkdtemp replaces the X's in place, so this has to be a writable array and not a pointer
        // to a literal.
        char pattern[] = "/tmp/vornarium-textures-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = std::string(pattern) + "/";
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Calls with the default name reuse one file; opening it truncates it, so a shorter picture
    // keeps no tail of a longer one. The stream closes on return, which puts all bytes in the file
    // before a loader opens it.
    std::string WriteFile(const Bytes& bytes, const std::string& name = "pic.bmp") {
        std::ofstream out(dir_ + name, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return dir_ + name;
    }
    // A level without an image reports width 0, which the tests use to tell a failed load from a
    // successful one.
    static GLint Level(int level, GLenum what) {
        GLint value = 0;
        glGetTexLevelParameteriv(GL_TEXTURE_2D, level, what, &value);
        return value;
    }
    static GLint Parameter(GLenum what) {
        GLint value = 0;
        glGetTexParameteriv(GL_TEXTURE_2D, what, &value);
        return value;
    }
    // Level 0 of the bound texture, tightly packed.
    static Bytes Texels(GLenum format, int components) {
        Bytes out(static_cast<std::size_t>(Level(0, GL_TEXTURE_WIDTH)) * Level(0, GL_TEXTURE_HEIGHT) *
                  components);
        // With the default alignment of 4, the 6-byte rows of a texture 2 wide would be padded to
        // 8 and overrun the buffer. The default is put back afterwards.
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glGetTexImage(GL_TEXTURE_2D, 0, format, GL_UNSIGNED_BYTE, out.data());
        glPixelStorei(GL_PACK_ALIGNMENT, 4);
        return out;
    }

    static std::unique_ptr<OffscreenContext> context_;
    std::string dir_;
};
std::unique_ptr<OffscreenContext> TextureLoaderTest::context_;

// The values stay within a byte (63 * 4 = 252) and differ by column and row, so a flip or a
// channel swap shows. Rows are 192 bytes with no padding, so the texels can be compared directly
// with the stored pixels.
TEST_F(TextureLoaderTest, PowerOfTwoPictureIsUploadedUnscaledAsBgr) {
    const BmpSpec picture = Picture24(64, 64, [](int x, int y) {
        return Bgr{static_cast<std::uint8_t>(x * 4), static_cast<std::uint8_t>(y * 4),
                   static_cast<std::uint8_t>(x ^ y)};
    });
    unsigned int texture = 0;
    LoadBitmapTexture(WriteFile(MakeBmp(picture)), &texture);
    ASSERT_NE(texture, 0u);
    EXPECT_EQ(Level(0, GL_TEXTURE_WIDTH), 64);
    EXPECT_EQ(Level(0, GL_TEXTURE_HEIGHT), 64);
    EXPECT_EQ(Level(1, GL_TEXTURE_WIDTH), 0); // one level only
    // The OpenGL default for this filter needs mipmaps; with a single level the texture would be
    // incomplete and could not be sampled.
    EXPECT_EQ(Parameter(GL_TEXTURE_MIN_FILTER), GL_LINEAR);
    EXPECT_EQ(Parameter(GL_TEXTURE_MAG_FILTER), GL_LINEAR);
    // Rows in file order: the file's first row is texture row 0.
    EXPECT_EQ(Texels(GL_BGR, 3), picture.pixels);
}

TEST_F(TextureLoaderTest, SidesAreResampledToPowersOfTwoUpTo512) {
    // Sides go up to the next power of two, not to the nearest: 20 becomes 32 although 16 is
    // closer. The smallest result is 2, and 700 and 1024 are both held to 512.
    const struct {
        int w, h, bits, expectW, expectH;
    } cases[] = {
        {100, 60, 24, 128, 64}, {1, 1, 24, 2, 2},   {1024, 1024, 24, 512, 512}, {3, 700, 24, 4, 512},
        {16, 16, 32, 16, 16},   {20, 5, 32, 32, 8}, {2, 2, 24, 2, 2},
    };
    const Bgr colour{40, 120, 200};
    for (const auto& c : cases) {
        BmpSpec picture;
        picture.width = c.w;
        picture.height = c.h;
        picture.bits = c.bits;
        // 32-bit pixels fill whole groups of 4 bytes, so their rows need no padding and can be
        // appended one after another.
        if (c.bits == 24)
            picture.pixels = Pixels24(c.w, c.h, [&](int, int) { return colour; });
        else
            for (int i = 0; i < c.w * c.h; ++i)
                picture.pixels.insert(picture.pixels.end(), {colour.b, colour.g, colour.r, 255});
        unsigned int texture = 0;
        LoadBitmapTexture(WriteFile(MakeBmp(picture)), &texture);
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << "x" << c.bits);
        EXPECT_EQ(Level(0, GL_TEXTURE_WIDTH), c.expectW);
        EXPECT_EQ(Level(0, GL_TEXTURE_HEIGHT), c.expectH);
        // A plain picture stays plain: channel order and row alignment survive resampling.
        const Bytes texels = Texels(GL_BGR, 3);
        // Without this, a load that left no image would pass, since the loop below would have
        // nothing to compare.
        ASSERT_FALSE(texels.empty());
        for (std::size_t i = 0; i < texels.size(); i += 3)
            ASSERT_TRUE(texels[i] == colour.b && texels[i + 1] == colour.g && texels[i + 2] == colour.r)
                << "texel " << i / 3;
    }
}

TEST_F(TextureLoaderTest, ResamplingKeepsLeftAndRightApart) {
    // Red left half, blue right half; 100 x 60 becomes 128 x 64.
    const BmpSpec picture = Picture24(100, 60, [](int x, int) {
        return x < 50 ? Bgr{0, 0, 255} : Bgr{255, 0, 0};
    });
    unsigned int texture = 0;
    LoadBitmapTexture(WriteFile(MakeBmp(picture)), &texture);
    const Bytes texels = Texels(GL_RGB, 3);
    ASSERT_EQ(texels.size(), 128u * 64 * 3);
    // Row 32 is halfway up the 64 rows. Columns 10 and 118 correspond to about 8 and 92 in the
    // source, far enough from the seam at 50 that filtering cannot mix the two colours.
    const std::size_t row = 32 * 128 * 3;
    EXPECT_EQ(texels[row + 10 * 3], 255); // red at the left
    EXPECT_EQ(texels[row + 10 * 3 + 2], 0);
    EXPECT_EQ(texels[row + 118 * 3], 0); // blue at the right
    EXPECT_EQ(texels[row + 118 * 3 + 2], 255);
}

// Entry i is blue i, green 255 - i and red i * 3 modulo 256, so entry 100 has red 44. The claimed
// count is passed apart from the real number of entries so that the two can differ.
BmpSpec Picture8(int w, int h, int paletteEntries, long clrUsed) {
    BmpSpec s;
    s.width = w;
    s.height = h;
    s.bits = 8;
    s.clrUsed = clrUsed;
    for (int i = 0; i < paletteEntries; ++i)
        s.palette.insert(s.palette.end(), {static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(255 - i),
                                           static_cast<std::uint8_t>(i * 3), 0});
    const std::size_t stride = RowStride(8, w);
    s.pixels.assign(stride * h, 0);
    // Indices run along diagonals: with 16 entries, x = 5 and y = 7 give 19 % 16 = 3. With no
    // entries the divisor becomes 1, which avoids a division by zero.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            s.pixels[y * stride + x] =
                static_cast<std::uint8_t>((x + 2 * y) % (paletteEntries ? paletteEntries : 1));
    return s;
}

TEST_F(TextureLoaderTest, EightBitPicturesAreExpandedThroughThePalette) {
    // 16 colours with their count given; 256 colours with the count 0, so the
    // pixels start 1024 bytes after the header.
    for (const auto& [entries, clrUsed] : {std::pair{16, 16L}, std::pair{256, 0L}}) {
        const BmpSpec picture = Picture8(64, 64, entries, clrUsed);
        unsigned int texture = 0;
        LoadBitmapTexture(WriteFile(MakeBmp(picture)), &texture);
        SCOPED_TRACE(clrUsed);
        ASSERT_EQ(Level(0, GL_TEXTURE_WIDTH), 64);
        ASSERT_EQ(Level(0, GL_TEXTURE_HEIGHT), 64);
        const Bytes texels = Texels(GL_BGR, 3);
        for (int y = 0; y < 64; y += 7)
            for (int x = 0; x < 64; x += 5) {
                // A row of 64 one-byte indices needs no padding, so y * 64 is its true start. With
                // 256 entries, x = 5 and y = 7 give index 19 and the texel 19, 236, 57.
                const int index = picture.pixels[y * 64 + x];
                const std::uint8_t* texel = &texels[(y * 64 + x) * 3];
                ASSERT_EQ(texel[0], picture.palette[4 * index]);
                ASSERT_EQ(texel[1], picture.palette[4 * index + 1]);
                ASSERT_EQ(texel[2], picture.palette[4 * index + 2]);
            }
    }
}

TEST_F(TextureLoaderTest, IndexBeyondThePaletteIsBlack) {
    BmpSpec picture = Picture8(4, 2, 2, 2);
    // Two rows of four indices into a palette of two entries; 255 and 200 point past its end. Both
    // sides are powers of two, so each texel comes from one index without blending.
    picture.pixels = {1, 255, 0, 200, 1, 255, 0, 200};
    unsigned int texture = 0;
    LoadBitmapTexture(WriteFile(MakeBmp(picture)), &texture);
    const Bytes texels = Texels(GL_BGR, 3);
    ASSERT_EQ(texels.size(), 24u);
    // Texel 0 has index 1, whose entry starts at palette byte 4. Texels 1 and 3, checked next,
    // have the indices 255 and 200.
    EXPECT_EQ(Bytes(texels.begin(), texels.begin() + 3),
              Bytes(picture.palette.begin() + 4, picture.palette.begin() + 7));
    EXPECT_EQ(Bytes(texels.begin() + 3, texels.begin() + 6), (Bytes{0, 0, 0}));
    EXPECT_EQ(Bytes(texels.begin() + 9, texels.begin() + 12), (Bytes{0, 0, 0}));
}

TEST_F(TextureLoaderTest, ColourKeyMakesOnlyPureBlackTransparent) {
    // 4 x 4: one pure black texel, one (0, 0, 1), the rest grey.
    const BmpSpec picture = Picture24(4, 4, [](int x, int y) {
        if (x == 1 && y == 2)
            return Bgr{0, 0, 0};
        if (x == 2 && y == 2)
            return Bgr{1, 0, 0}; // blue 1: red, green, blue = (0, 0, 1)
        return Bgr{90, 90, 90};
    });
    unsigned int texture = 0;
    LoadColorKeyedTexture(WriteFile(MakeBmp(picture)), &texture);
    ASSERT_NE(texture, 0u);
    EXPECT_EQ(Level(1, GL_TEXTURE_WIDTH), 2); // a full mipmap chain
    EXPECT_EQ(Level(2, GL_TEXTURE_WIDTH), 1);
    EXPECT_EQ(Parameter(GL_TEXTURE_MIN_FILTER), GL_LINEAR_MIPMAP_NEAREST);
    EXPECT_EQ(Parameter(GL_TEXTURE_MAG_FILTER), GL_LINEAR);
    // Models may use coordinates outside 0..1: the fish's t runs from 1 to 2 and needs repetition
    // to show the whole picture.
    EXPECT_EQ(Parameter(GL_TEXTURE_WRAP_S), GL_REPEAT);
    EXPECT_EQ(Parameter(GL_TEXTURE_WRAP_T), GL_REPEAT);
    const Bytes texels = Texels(GL_RGBA, 4);
    ASSERT_EQ(texels.size(), 64u);
    // Texel (1, 2) starts at byte (2 * 4 + 1) * 4 = 36, and its nearly black neighbour at 40. A
    // key that allowed some tolerance would make that neighbour transparent too.
    EXPECT_EQ(Bytes(texels.begin() + 36, texels.begin() + 40), (Bytes{0, 0, 0, 0}));
    EXPECT_EQ(Bytes(texels.begin() + 40, texels.begin() + 44), (Bytes{0, 0, 1, 255}));
    EXPECT_EQ(Bytes(texels.begin(), texels.begin() + 4), (Bytes{90, 90, 90, 255}));
}

TEST_F(TextureLoaderTest, ColourKeyedDataOfNoWholeGroupCountIsSwappedOverWholeGroups) {
    BmpSpec picture = Picture24(4, 1, [](int x, int) {
        return Bgr{static_cast<std::uint8_t>(10 + x), 20, 30};
    });
    picture.pixels.push_back(77); // 13 bytes: four groups and one spare byte
    BitmapInfoHeader info;
    const Bytes file = MakeBmp(picture);
    // The result has the length of the stored data, not of the picture. Each whole group of three
    // swaps its first and third byte, so 10, 20, 30 becomes 30, 20, 10.
    const Bytes rgb = ParseBitmapRGB(file.data(), file.size(), info);
    ASSERT_EQ(rgb.size(), 13u);
    EXPECT_EQ(Bytes(rgb.begin(), rgb.begin() + 6), (Bytes{30, 20, 10, 30, 20, 11}));
    EXPECT_EQ(rgb[12], 77);
    // Four groups give four pixels of 4 bytes; the spare byte makes no fifth one.
    EXPECT_EQ(ParseBitmapRGBA(file.data(), file.size(), info).size(), 16u);

    unsigned int texture = 0;
    LoadColorKeyedTexture(WriteFile(file), &texture);
    EXPECT_EQ(Level(0, GL_TEXTURE_WIDTH), 4);
}

// Damaged and foreign files: the texture name exists, bound, without an image.
TEST_F(TextureLoaderTest, UnreadablePicturesLeaveTheTextureWithoutAnImage) {
    const BmpSpec good = Picture24(8, 8, [](int, int) { return Bgr{50, 60, 70}; });
    // Each change is made to a fresh copy of the good picture, so faults do not add up. The header
    // is built after the change and derives the fields that were left alone.
    auto with = [&](const std::function<void(BmpSpec&)>& change) {
        BmpSpec s = good;
        change(s);
        return MakeBmp(s);
    };
    // The header still promises 192 bytes of pixels, but 191 are there.
    Bytes truncated = MakeBmp(good);
    truncated.pop_back();
    // A row would take 196608 bytes, and 65536 such rows come to exactly 3 * 2^32. In 32-bit
    // arithmetic that wraps to 0, so a size check must be made in a wider type to notice it.
    const Bytes crafted = with([](BmpSpec& s) { // a tiny file that claims 65536 x 65536
        s.width = 65536;
        s.height = 65536;
        s.sizeImage = 0x7FFFFFFF;
        s.pixels.resize(100);
    });
    const struct {
        const char* name;
        Bytes bytes;
        bool colourKeyedReads; // the colour-keyed reader does not look at every field
        bool bitmapReads;
    } cases[] = {
        {"empty file", {}, false, false},
        {"header only", Bytes(14, 'B'), false, false},
        {"wrong signature", with([](BmpSpec& s) { s.signature = "MB"; }), false, false},
        {"width 0", with([](BmpSpec& s) { s.width = 0; }), false, false},
        {"negative width", with([](BmpSpec& s) { s.width = -8; }), false, false},
        {"negative height", with([](BmpSpec& s) { s.height = -8; }), false, false},
        {"height 0", with([](BmpSpec& s) { s.height = 0; }), false, false},
        {"huge sides", crafted, false, false},
        {"truncated pixels", truncated, false, false},
        {"data size beyond the file", with([](BmpSpec& s) { s.sizeImage = 100000; }), false, true},
        {"data size 0", with([](BmpSpec& s) { s.sizeImage = 0; }), false, true},
        {"data offset beyond the file", with([](BmpSpec& s) { s.dataOffset = 5000; }), false, true},
        {"bit depth 0", with([](BmpSpec& s) { s.bits = 0; }), true, false},
        {"bit depth 64", with([](BmpSpec& s) { s.bits = 64; }), true, false},
        {"32 bits without the bytes", with([](BmpSpec& s) { s.bits = 32; }), true, false},
        {"palette of 300", with([](BmpSpec& s) {
             // One more than 256 entries is already beyond what an 8-bit index can address, so the
             // plain loader must refuse 300.
             s.bits = 8;
             s.clrUsed = 300;
         }),
         true, false},
        {"palette beyond the file", with([](BmpSpec& s) {
             // 200 entries would need 800 bytes where 64 follow the headers. Those 64 are also
             // fewer than the 192 that the colour-keyed reader needs for 8 x 8 pixels of three
             // bytes.
             s.bits = 8;
             s.clrUsed = 200;
             s.pixels.resize(64);
         }),
         false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = WriteFile(c.bytes);
        unsigned int keyed = 0, plain = 0;
        LoadColorKeyedTexture(path, &keyed);
        EXPECT_NE(keyed, 0u);
        // This has to come before the plain load, which binds its own texture and would then be
        // the one asked about.
        EXPECT_EQ(Level(0, GL_TEXTURE_WIDTH) != 0, c.colourKeyedReads);
        LoadBitmapTexture(path, &plain);
        EXPECT_NE(plain, 0u);
        // A generated name counts as a texture once it has been bound, so this shows that the
        // loader got as far as binding it.
        EXPECT_TRUE(glIsTexture(plain));
        EXPECT_EQ(Level(0, GL_TEXTURE_WIDTH) != 0, c.bitmapReads);
    }
    unsigned int missing = 0;
    LoadBitmapTexture(dir_ + "absent.bmp", &missing);
    EXPECT_NE(missing, 0u);
    EXPECT_EQ(Level(0, GL_TEXTURE_WIDTH), 0);
    LoadColorKeyedTexture(dir_ + "absent.bmp", &missing);
    EXPECT_EQ(Level(0, GL_TEXTURE_WIDTH), 0);
}

// The width is counted in bits first: five 24-bit pixels are 15 bytes and round up to 16, while 33
// one-bit pixels need 5 bytes and round up to 8. A row that already fits, such as 12 bytes, gets
// no padding.
TEST(RowStride, RoundsRowsUpToFourBytes) {
    EXPECT_EQ(RowStride(24, 1), 4u);
    EXPECT_EQ(RowStride(24, 4), 12u);
    EXPECT_EQ(RowStride(24, 5), 16u);
    EXPECT_EQ(RowStride(8, 5), 8u);
    EXPECT_EQ(RowStride(32, 3), 12u);
    EXPECT_EQ(RowStride(1, 33), 8u);
}

} // namespace
