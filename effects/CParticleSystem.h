// The rising bubble stream: a pool of textured quads drawn additively.
// CParticleSystem owns the pool; CBubbleEmitter gives the bubbles their
// start values, their motion and their drawing.
#pragma once

struct Particle {
    float x, y, z;    // position relative to where the frame draws the system
    float vx, vy, vz; // velocity, added to the position every update
    float ax, ay, az; // acceleration; only ay is applied
    float life;       // remaining life, starts at 200
    float fade;       // life lost per update
    float size;       // half the side of the drawn square
    float r, g, b;    // colour 0..254, coloured mode only
};

class CParticleSystem {
public:
    virtual ~CParticleSystem();
    virtual bool Create(int n);
    virtual void Reserved() = 0; // declared by the design, implemented and called by nothing
    virtual void Update() = 0;

    int count = 0;            // particles in use
    Particle* pool = nullptr; // owned
};

class CBubbleEmitter : public CParticleSystem {
public:
    bool Create(int n) override;
    void Reserved() override {}
    void Update() override;
    // Sets count to n, draws the first n particles, then advances them.
    void Draw(int n);
    void SetColored(bool colored);

    bool colored = true;
    unsigned int spriteTexture = 0; // texture of the bubble picture
};
