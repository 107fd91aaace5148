// User pictures: the decoded pixels become a SOIL texture with mipmaps, the
// picture's top row at the top; failures give 0.
#include "assets/UserPicture.h"
#include "platform/headless/OffscreenContext.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <string>

namespace {

// 8 x 8: the top half red, the bottom half blue, rows top first.
DecodedPicture RedOverBlue() {
    DecodedPicture p;
    p.width = p.height = 8;
    p.channels = 3;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            p.pixels.insert(p.pixels.end(), {static_cast<std::uint8_t>(y < 4 ? 230 : 10), 10,
                                             static_cast<std::uint8_t>(y < 4 ? 10 : 230)});
    return p;
}

bool StubDecoder(const std::string& path, DecodedPicture& picture) {
    if (path != "good.png")
        return false;
    picture = RedOverBlue();
    return true;
}

class UserPictureTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(context_.ok()); }
    void TearDown() override { SetUserPictureDecoder(nullptr); }
    OffscreenContext context_{16, 16};
};

TEST_F(UserPictureTest, DecodedPictureBecomesAMipmappedTextureTopUp) {
    const unsigned int texture = CreateUserPictureTexture(RedOverBlue());
    ASSERT_NE(texture, 0u);
    glBindTexture(GL_TEXTURE_2D, texture);
    GLint width = 0, level1 = 0;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 1, GL_TEXTURE_WIDTH, &level1);
    EXPECT_EQ(width, 8);
    EXPECT_EQ(level1, 4);
    std::vector<std::uint8_t> texels(8 * 8 * 3);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGB, GL_UNSIGNED_BYTE, texels.data());
    // Texture row 0 is the bottom of the picture: blue; the last row red.
    EXPECT_GT(texels[2], 150);
    EXPECT_LT(texels[0], 100);
    EXPECT_GT(texels[7 * 24], 150);
    EXPECT_LT(texels[7 * 24 + 2], 100);
}

TEST_F(UserPictureTest, MalformedPicturesGiveNoTexture) {
    DecodedPicture empty;
    EXPECT_EQ(CreateUserPictureTexture(empty), 0u);
    DecodedPicture shortRows = RedOverBlue();
    shortRows.pixels.pop_back();
    EXPECT_EQ(CreateUserPictureTexture(shortRows), 0u);
    DecodedPicture twoChannels = RedOverBlue();
    twoChannels.channels = 2;
    EXPECT_EQ(CreateUserPictureTexture(twoChannels), 0u);
}

TEST_F(UserPictureTest, LoadingGoesThroughTheInstalledDecoder) {
    EXPECT_EQ(LoadUserPictureTexture("good.png"), 0u); // no decoder yet
    SetUserPictureDecoder(StubDecoder);
    EXPECT_NE(LoadUserPictureTexture("good.png"), 0u);
    EXPECT_EQ(LoadUserPictureTexture("bad.png"), 0u);
}

} // namespace
