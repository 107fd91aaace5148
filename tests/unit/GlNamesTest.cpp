// The owners of texture names and display-list ranges: one owner at a time,
// deletion by Reset or by a move onto a holder, never by a destructor.
#include "platform/GlNames.h"
#include "BubbleTestSupport.h"

#include <GL/gl.h>

#include <utility>

namespace {

class GlNames : public GLFixture {
protected:
    static unsigned int NewTexture() {
        unsigned int name = 0;
        glGenTextures(1, &name);
        glBindTexture(GL_TEXTURE_2D, name); // a name becomes a texture when first bound
        glBindTexture(GL_TEXTURE_2D, 0);
        return name;
    }
    static bool IsTexture(unsigned int name) { return glIsTexture(name) == GL_TRUE; }
    static bool IsList(unsigned int name) { return glIsList(name) == GL_TRUE; }
    static void Compile(const GlLists& lists) {
        for (int i = 0; i < lists.Count(); ++i) {
            glNewList(lists.Base() + i, GL_COMPILE);
            glEndList();
        }
    }
};

TEST_F(GlNames, ATextureHasOneOwnerAndIsDeletedOnce) {
    const unsigned int first = NewTexture(), second = NewTexture();
    GlTexture a(first);
    GlTexture b(std::move(a));
    EXPECT_FALSE(a.Held());
    EXPECT_EQ(b.Name(), first);

    GlTexture c(second);
    c = std::move(b); // c's own texture goes, b's comes
    EXPECT_FALSE(IsTexture(second));
    EXPECT_TRUE(IsTexture(first));
    EXPECT_FALSE(b.Held());

    c.Reset(c.Name()); // holding the same name again keeps it
    EXPECT_TRUE(IsTexture(first));
    c.Reset();
    EXPECT_FALSE(IsTexture(first));
    EXPECT_FALSE(c.Held());
    c.Reset(); // nothing left to delete
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(GlNames, AListRangeHasOneOwnerAndIsDeletedWhole) {
    GlLists a;
    a.Generate(3);
    ASSERT_TRUE(a.Held());
    ASSERT_EQ(a.Count(), 3);
    Compile(a);
    const unsigned int base = a.Base();

    GlLists b(std::move(a));
    EXPECT_FALSE(a.Held());
    EXPECT_EQ(a.Count(), 0);
    GlLists c;
    c.Generate(2);
    Compile(c);
    b = std::move(c); // b's own range goes, c's comes
    for (unsigned int i = 0; i < 3; ++i)
        EXPECT_FALSE(IsList(base + i)) << i;
    EXPECT_EQ(b.Count(), 2);
    EXPECT_FALSE(c.Held());

    const unsigned int second = b.Base();
    b.Reset();
    EXPECT_FALSE(IsList(second));
    EXPECT_FALSE(IsList(second + 1));
    b.Generate(0); // an empty range holds nothing
    EXPECT_FALSE(b.Held());
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

// The context that made a name may be gone, or another one current, when an
// owner is destroyed: the destructor leaves the name alone.
TEST_F(GlNames, DestroyingAnOwnerMakesNoGlCall) {
    const unsigned int texture = NewTexture();
    unsigned int base = 0;
    {
        GlTexture owner(texture);
        GlLists lists;
        lists.Generate(1);
        Compile(lists);
        base = lists.Base();
    }
    EXPECT_TRUE(IsTexture(texture));
    EXPECT_TRUE(IsList(base));
    glDeleteTextures(1, &texture);
    glDeleteLists(base, 1);
}

} // namespace
