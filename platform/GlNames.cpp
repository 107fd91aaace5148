/*
 * Transfers and deletes GL names, leaving an emptied owner at 0.
 */
#include "platform/GlNames.h"

#include <GL/gl.h>

GlTexture& GlTexture::operator=(GlTexture&& other) noexcept {
    if (this != &other)
        Reset(std::exchange(other.name, 0u));
    return *this;
}

void GlTexture::Reset(unsigned int made) {
    // Passing the name already held keeps it alive.
    if (name != 0 && name != made)
        glDeleteTextures(1, &name);
    name = made;
}

GlLists& GlLists::operator=(GlLists&& other) noexcept {
    // A self-move would otherwise delete its own lists.
    if (this != &other) {
        Reset();
        base = std::exchange(other.base, 0u);
        count = std::exchange(other.count, 0);
    }
    return *this;
}

void GlLists::Generate(int n) {
    Reset();
    base = n > 0 ? glGenLists(n) : 0;
    // A failed glGenLists gives 0, so count is 0 too.
    count = base != 0 ? n : 0;
}

void GlLists::Reset() {
    if (base != 0)
        glDeleteLists(base, count);
    base = 0;
    count = 0;
}
