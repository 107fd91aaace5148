// GL texture names and display-list ranges, each with exactly one owner.
//
// An owner can be moved but not copied, so a name is deleted once, by the
// one object that holds it. Deleting needs the context that made the name
// (or one sharing its objects) to be current, which only the caller knows:
// owners are emptied explicitly with Reset while that context is current,
// in the teardown order their holders keep. A destructor makes no GL call:
// an owner destroyed while it still holds a name leaves the name to its
// context, which frees it when it goes, whereas a call from here could reach
// whatever other context is current by then.
#pragma once

#include <utility>

// One texture name; 0 holds none.
class GlTexture {
public:
    GlTexture() = default;
    explicit GlTexture(unsigned int made) : name(made) {}
    GlTexture(GlTexture&& other) noexcept : name(std::exchange(other.name, 0u)) {}
    // Deletes the name held here first (the context must be current).
    GlTexture& operator=(GlTexture&& other) noexcept;
    GlTexture(const GlTexture&) = delete;
    GlTexture& operator=(const GlTexture&) = delete;
    ~GlTexture() = default; // no GL call: see above

    unsigned int Name() const { return name; }
    bool Held() const { return name != 0; }
    // Deletes the name held (if any) and holds made instead; the context
    // must be current.
    void Reset(unsigned int made = 0);

private:
    unsigned int name = 0;
};

// A range of count display lists starting at base; base 0 holds none.
class GlLists {
public:
    GlLists() = default;
    GlLists(unsigned int base, int count) : base(base), count(base != 0 ? count : 0) {}
    GlLists(GlLists&& other) noexcept
        : base(std::exchange(other.base, 0u)), count(std::exchange(other.count, 0)) {}
    // Deletes the range held here first (the context must be current).
    GlLists& operator=(GlLists&& other) noexcept;
    GlLists(const GlLists&) = delete;
    GlLists& operator=(const GlLists&) = delete;
    ~GlLists() = default; // no GL call: see above

    unsigned int Base() const { return base; }
    int Count() const { return count; }
    bool Held() const { return base != 0; }
    // Makes count new lists (glGenLists), deleting any range held first;
    // holds none when GL has no range that long. The context must be current.
    void Generate(int count);
    // Deletes the range held (if any); the context must be current.
    void Reset();

private:
    unsigned int base = 0;
    int count = 0;
};
