// The calls through which the body model sends its vertices. The scene's
// fish renderer (fish/FishRenderer.h) hands the emitters either OpenGL's own
// immediate-mode calls or a batch that gathers them; tests hand them
// recorders that capture the mesh exactly as it is emitted (primitive,
// normal, texture coordinate, position).
#pragma once

class FishGl {
public:
    virtual void Begin(unsigned int mode) = 0;
    virtual void End() = 0;
    virtual void Normal(float nx, float ny, float nz) = 0;
    virtual void TexCoord(float s, float t) = 0;
    virtual void Vertex(const float p[3]) = 0;
    // The fish's last part has been sent: what was gathered is drawn now.
    virtual void FishDone() {}

protected:
    FishGl() = default;
    FishGl(const FishGl&) = default;
    FishGl& operator=(const FishGl&) = default;
    ~FishGl() = default;
};

// OpenGL's immediate-mode calls, one for one.
class ImmediateFishGl final : public FishGl {
public:
    void Begin(unsigned int mode) override;
    void End() override;
    void Normal(float nx, float ny, float nz) override;
    void TexCoord(float s, float t) override;
    void Vertex(const float p[3]) override;
};
