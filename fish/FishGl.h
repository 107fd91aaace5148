// The GL calls through which the body model sends its vertices. They go
// straight to OpenGL; tests put recorders in their place to capture the mesh
// exactly as it is emitted (primitive, normal, texture coordinate, position).
#pragma once

struct FishGl {
    void (*Begin)(unsigned int mode);
    void (*End)();
    void (*Normal)(float nx, float ny, float nz);
    void (*TexCoord)(float s, float t);
    void (*Vertex)(const float p[3]);
};

// The table the emitters use; starts out pointing at OpenGL.
extern FishGl fishGl;

// The OpenGL entry points themselves, for putting the table back.
extern const FishGl kOpenGlFishCalls;

// The same calls gathered into a client vertex array and drawn by
// FlushFishBatch (fish/FishBatch.cpp): far fewer calls; the identity runs
// measure a step of 1 on a few pixels in about one frame in 150 against
// immediate mode.
extern const FishGl kBatchedFishCalls;
// Draws and forgets what kBatchedFishCalls gathered; nothing when empty.
void FlushFishBatch();

// The view volume the batches are tested against, as the clip-from-world
// matrix (column-major) of this frame; null: every batch is drawn.
void SetFishBatchView(const double* clipFromWorld);
// The world position of the fish whose vertices are gathered next (its
// model only turns about that point).
void SetFishBatchOrigin(float x, float y, float z);
