// Shared by the bubble and flake tests: a headless GL context with a private
// storage directory, and GL feedback capture of what a draw call emits.
#pragma once

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/headless/OffscreenContext.h"

// A 64 x 64 OSMesa context and temporary XDG directories, so that assets
// are extracted there and never into the real home.
class GLFixture : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/vornarium-gl-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
        setenv("XDG_CONFIG_HOME", dir.c_str(), 1);
        setenv("XDG_RUNTIME_DIR", dir.c_str(), 1);
        context = std::make_unique<OffscreenContext>(64, 64);
        ASSERT_TRUE(context->ok());
        glViewport(0, 0, 64, 64);
    }
    void TearDown() override {
        glFinish(); // destroying an OSMesa context with rendering in flight crashes
        context.reset();
        std::filesystem::remove_all(dir);
    }

    std::string dir;
    std::unique_ptr<OffscreenContext> context;
};

// One vertex as GL feedback reports it, with window coordinates turned back
// into the [-1, 1] cube (identity matrices assumed).
struct FedVertex {
    float x, y, z;
    float r, g, b, a;
    float s, t;
};

// Runs draw in feedback mode and returns every vertex of every polygon it
// produced (triangles or quads, as the GL decomposes them).
inline std::vector<FedVertex> CaptureVertices(const std::function<void()>& draw, int* polygons = nullptr) {
    static std::vector<GLfloat> buffer(1 << 20);
    glFeedbackBuffer(static_cast<GLsizei>(buffer.size()), GL_3D_COLOR_TEXTURE, buffer.data());
    glRenderMode(GL_FEEDBACK);
    draw();
    const GLint used = glRenderMode(GL_RENDER);
    std::vector<FedVertex> out;
    int count = 0;
    for (GLint i = 0; i < used;) {
        const GLint token = static_cast<GLint>(buffer[i++]);
        if (token != GL_POLYGON_TOKEN) {
            ADD_FAILURE() << "unexpected feedback token " << token;
            break;
        }
        const int n = static_cast<int>(buffer[i++]);
        ++count;
        for (int v = 0; v < n; ++v, i += 11) {
            const GLfloat* f = &buffer[i];
            out.push_back({f[0] / 32 - 1, f[1] / 32 - 1, f[2] * 2 - 1, f[3], f[4], f[5], f[6], f[7], f[8]});
        }
    }
    if (polygons)
        *polygons = count;
    return out;
}
