// Every entry point is defined with the exact prototype of <GL/gl.h> or
// <GL/glu.h>; the real one is looked up once with dlsym(RTLD_NEXT). Every GL
// function the frame code calls must be tapped here, or the floor would miss
// its cost; this lists the ones the core library calls:
//   nm -u build/libvornarium_core.a | grep -E ' (gl|glu)[A-Z]' | sort -u
#include "bench/GlTap.h"

#include <GL/gl.h>
#include <GL/glu.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>

// Tested by every tap on each call, and Pass from the start, so GL calls made before a benchmark
// picks a mode go through. In Null mode a tap returns before the real function; a bare return is
// enough because all the tapped functions return void.
TapMode tapMode = TapMode::Pass;

namespace {
// Where the taps record. It is not owned here, and it is set only between StartRecording and
// StopRecording. Push and the other helpers use it unchecked, so Record mode must be entered
// through StartRecording and not by setting tapMode alone.
GlRecording* target = nullptr;

// GL itself is linked; GLU may not be, since this file defines the only GLU
// functions the frame calls, so it is opened by name when needed.
template <typename Fn> Fn Real(const char* name) {
    // RTLD_NEXT skips this program's own definition and finds the next one in search order. A
    // plain lookup by name could return the tap itself, which would then call itself without end.
    void* p = dlsym(RTLD_NEXT, name);
    if (!p) {
        // The static belongs to each instantiation of the template, so the two GLU functions,
        // having different types, each open the library once. dlopen returns the same handle for a
        // library that is already loaded.
        static void* glu = dlopen("libGLU.so.1", RTLD_NOW | RTLD_GLOBAL);
        p = glu ? dlsym(glu, name) : nullptr;
    }
    if (!p) {
        // The lookups run while the namespace-scope constants are initialised, so a missing
        // function stops the program at start-up and not in the middle of a measurement.
        std::fprintf(stderr, "vornarium-bench: no GL entry point %s\n", name);
        std::abort();
    }
    return reinterpret_cast<Fn>(p);
}

// The tags that link a tap to its case in Replay. They live only in memory, so their order is
// free. A new tap needs a value here and a case in Replay: that switch has no default, so an op
// without a case is silently left out of the replay.
enum Op : std::uint32_t {
    kMatrixMode,
    kLoadIdentity,
    kFrustum,
    kPushMatrix,
    kPopMatrix,
    kTranslatef,
    kTranslated,
    kRotatef,
    kRotated,
    kScalef,
    kMultMatrixf,
    kLoadMatrixf,
    kLookAt,
    kPerspective,
    kViewport,
    kClear,
    kEnable,
    kDisable,
    kBlendFunc,
    kLightfv,
    kLightf,
    kFogf,
    kFogi,
    kFogfv,
    kMaterialfv,
    kBindTexture,
    kColor3f,
    kColor4f,
    kColor3ub,
    kColor4ub,
    kColor3fv,
    kColor4fv,
    kShadeModel,
    kDepthMask,
    kHint,
    kTexEnvi,
    kPushAttrib,
    kPopAttrib,
    kListBase,
    kCallList,
    kCallLists,
    kBegin,
    kEnd,
    kVertex3f,
    kVertex3fv,
    kVertex2f,
    kNormal3f,
    kNormal3fv,
    kTexCoord2f,
    kTexCoord2fv,
    kFinish,
    kFlush,
    kPushClientAttrib,
    kPopClientAttrib,
    kInterleavedArrays,
    kDrawArrays,
};

// The client array glInterleavedArrays last named while recording: a draw
// copies the vertices it reads, since the array is rewritten for the next fish.
const float* recordedArray = nullptr;
// It is 8 for GL_T2F_N3F_V3F: 2 texture coordinates, 3 for the normal, 3 for the position.
// glDrawArrays uses it to turn vertex numbers into float offsets: first 4 and count 6 copy floats
// 32 up to, but not including, 80.
int recordedStride = 0; // floats per vertex

// Appends one fixed-size command. The arguments fill the three integer slots first, so a call with
// only floats passes three zeros before them. glColor4ub has four integers: its alpha lands in f0,
// where a float holds 0 to 255 exactly, and Replay reads it back from f[0].
void Push(std::uint32_t op, std::uint32_t u0 = 0, std::uint32_t u1 = 0, std::uint32_t u2 = 0, float f0 = 0,
          float f1 = 0, float f2 = 0, float f3 = 0) {
    target->commands.push_back(GlCommand{op, {u0, u1, u2}, {f0, f1, f2, f3}});
}
void PushDoubles(std::uint32_t op, std::initializer_list<double> values) {
    // The offset is taken before the values are appended, so it points at the first of them. An
    // offset stays valid when the vector grows and moves, where a pointer would not. The number of
    // values is not stored: Replay knows it from the op.
    Push(op, static_cast<std::uint32_t>(target->doubles.size()));
    target->doubles.insert(target->doubles.end(), values);
}
void PushMatrix16(std::uint32_t op, const float* m) {
    // The offset counts floats, not matrices: the first matrix is at 0, the second at 16. Replay
    // adds it to matrices.data() as it stands. The 16 floats are copied because the caller may
    // reuse its array after the call.
    Push(op, static_cast<std::uint32_t>(target->matrices.size()));
    target->matrices.insert(target->matrices.end(), m, m + 16);
}
// How many floats a light, fog or material vector call reads.
int VectorLength(GLenum pname) {
    // The length has to match what GL reads for the parameter. Too short would lose components in
    // the replay; too long would read past the end of the caller's array, as four floats would for
    // a GL_SPOT_DIRECTION of three. Scalars such as GL_SHININESS take the default. No result
    // exceeds 4, the size of the command's float slots.
    switch (pname) {
    case GL_AMBIENT:
    case GL_DIFFUSE:
    case GL_SPECULAR:
    case GL_POSITION:
    case GL_EMISSION:
    case GL_AMBIENT_AND_DIFFUSE:
    case GL_FOG_COLOR:
        return 4;
    case GL_SPOT_DIRECTION:
    case GL_COLOR_INDEXES:
        return 3;
    default:
        return 1;
    }
}
void PushVector(std::uint32_t op, std::uint32_t u0, std::uint32_t u1, GLenum pname, const GLfloat* v) {
    // Slots the parameter does not use stay zero. Replay hands GL the whole array of four, and GL
    // reads just as many as the parameter calls for.
    float f[4] = {0, 0, 0, 0};
    std::memcpy(f, v, sizeof(float) * VectorLength(pname));
    Push(op, u0, u1, 0, f[0], f[1], f[2], f[3]);
}
int ListNameSize(GLenum type) {
    // Gives glCallLists the number of bytes to copy: 5 names of GL_UNSIGNED_BYTE take 5 bytes, 5
    // of GL_2_BYTES take 10.
    switch (type) {
    case GL_BYTE:
    case GL_UNSIGNED_BYTE:
        return 1;
    case GL_SHORT:
    case GL_UNSIGNED_SHORT:
    case GL_2_BYTES:
        return 2;
    case GL_3_BYTES:
        return 3;
    // The remaining types glCallLists accepts, GL_INT, GL_UNSIGNED_INT, GL_FLOAT and GL_4_BYTES,
    // all take four bytes a name.
    default:
        return 4;
    }
}
} // namespace

// TAP(name, parameters, recording statement, arguments of the real call)
#define TAP(name, params, record, args)                                                                      \
    namespace {                                                                                              \
    const auto real_##name = Real<decltype(&name)>(#name);                                                   \
    }                                                                                                        \
    extern "C" void name params {                                                                            \
        if (tapMode == TapMode::Null)                                                                        \
            return;                                                                                          \
        if (tapMode == TapMode::Record) {                                                                    \
            record;                                                                                          \
        }                                                                                                    \
        real_##name args;                                                                                    \
    }

// Each TAP line makes a real_ constant holding GL's own function and an extern "C" function of the
// same name that our code calls instead. The recording statement runs before the real call and
// sees the parameters under the names given here, so the order of values it pushes must agree with
// the matching case in Replay.
TAP(glMatrixMode, (GLenum m), Push(kMatrixMode, m), (m))
TAP(glLoadIdentity, (void), Push(kLoadIdentity), ())
TAP(glFrustum, (GLdouble l, GLdouble r, GLdouble b, GLdouble t, GLdouble n, GLdouble f),
    PushDoubles(kFrustum, {l, r, b, t, n, f}), (l, r, b, t, n, f))
TAP(glPushMatrix, (void), Push(kPushMatrix), ())
TAP(glPopMatrix, (void), Push(kPopMatrix), ())
TAP(glTranslatef, (GLfloat x, GLfloat y, GLfloat z), Push(kTranslatef, 0, 0, 0, x, y, z), (x, y, z))
TAP(glTranslated, (GLdouble x, GLdouble y, GLdouble z), PushDoubles(kTranslated, {x, y, z}), (x, y, z))
TAP(glRotatef, (GLfloat a, GLfloat x, GLfloat y, GLfloat z), Push(kRotatef, 0, 0, 0, a, x, y, z),
    (a, x, y, z))
TAP(glRotated, (GLdouble a, GLdouble x, GLdouble y, GLdouble z), PushDoubles(kRotated, {a, x, y, z}),
    (a, x, y, z))
TAP(glScalef, (GLfloat x, GLfloat y, GLfloat z), Push(kScalef, 0, 0, 0, x, y, z), (x, y, z))
TAP(glMultMatrixf, (const GLfloat* m), PushMatrix16(kMultMatrixf, m), (m))
TAP(glLoadMatrixf, (const GLfloat* m), PushMatrix16(kLoadMatrixf, m), (m))
// GLU makes GL calls of its own (glMultMatrixf, glTranslated), which land in
// the taps above: they are passed on, not recorded, since replaying the GLU
// call makes them again.
namespace {
const auto real_gluLookAt = Real<decltype(&gluLookAt)>("gluLookAt");
const auto real_gluPerspective = Real<decltype(&gluPerspective)>("gluPerspective");

// Runs a real GLU function with the taps set to Pass, then puts the caller's mode back. Without
// the switch, recording a gluLookAt would keep both that call and the matrix calls GLU makes, and
// the replay would apply the transformation twice.
template <typename Call> void PassInnerCalls(Call call) {
    const TapMode outer = tapMode;
    tapMode = TapMode::Pass;
    call();
    tapMode = outer;
}
} // namespace

// Written out and not made with TAP, because the real call has to be wrapped in PassInnerCalls.
extern "C" void gluLookAt(GLdouble ex, GLdouble ey, GLdouble ez, GLdouble cx, GLdouble cy, GLdouble cz,
                          GLdouble ux, GLdouble uy, GLdouble uz) {
    // In Null mode GLU is not entered at all, so its own matrix arithmetic is not counted as our
    // CPU work.
    if (tapMode == TapMode::Null)
        return;
    // Recorded while the mode is still Record, before PassInnerCalls changes it. The nine doubles
    // keep the parameter order, which Replay relies on.
    if (tapMode == TapMode::Record)
        PushDoubles(kLookAt, {ex, ey, ez, cx, cy, cz, ux, uy, uz});
    PassInnerCalls([&] { real_gluLookAt(ex, ey, ez, cx, cy, cz, ux, uy, uz); });
}

extern "C" void gluPerspective(GLdouble fovy, GLdouble aspect, GLdouble n, GLdouble f) {
    if (tapMode == TapMode::Null)
        return;
    // Same order as in gluLookAt: keep the four arguments first, then let GLU make its inner calls
    // unrecorded.
    if (tapMode == TapMode::Record)
        PushDoubles(kPerspective, {fovy, aspect, n, f});
    PassInnerCalls([&] { real_gluPerspective(fovy, aspect, n, f); });
}
// Four integers do not fit the three integer slots, so they go to the doubles. A double holds any
// 32-bit int exactly, so the casts back in Replay lose nothing.
TAP(glViewport, (GLint x, GLint y, GLsizei w, GLsizei h),
    PushDoubles(kViewport, {double(x), double(y), double(w), double(h)}), (x, y, w, h))
TAP(glClear, (GLbitfield mask), Push(kClear, mask), (mask))
TAP(glEnable, (GLenum cap), Push(kEnable, cap), (cap))
TAP(glDisable, (GLenum cap), Push(kDisable, cap), (cap))
TAP(glBlendFunc, (GLenum s, GLenum d), Push(kBlendFunc, s, d), (s, d))
TAP(glLightfv, (GLenum light, GLenum pname, const GLfloat* v), PushVector(kLightfv, light, pname, pname, v),
    (light, pname, v))
TAP(glLightf, (GLenum light, GLenum pname, GLfloat v), Push(kLightf, light, pname, 0, v), (light, pname, v))
TAP(glFogf, (GLenum pname, GLfloat v), Push(kFogf, pname, 0, 0, v), (pname, v))
TAP(glFogi, (GLenum pname, GLint v), Push(kFogi, pname, static_cast<std::uint32_t>(v)), (pname, v))
TAP(glFogfv, (GLenum pname, const GLfloat* v), PushVector(kFogfv, pname, 0, pname, v), (pname, v))
TAP(glMaterialfv, (GLenum face, GLenum pname, const GLfloat* v),
    PushVector(kMaterialfv, face, pname, pname, v), (face, pname, v))
TAP(glBindTexture, (GLenum t, GLuint name), Push(kBindTexture, t, name), (t, name))
TAP(glColor3f, (GLfloat r, GLfloat g, GLfloat b), Push(kColor3f, 0, 0, 0, r, g, b), (r, g, b))
TAP(glColor4f, (GLfloat r, GLfloat g, GLfloat b, GLfloat a), Push(kColor4f, 0, 0, 0, r, g, b, a),
    (r, g, b, a))
TAP(glColor3ub, (GLubyte r, GLubyte g, GLubyte b), Push(kColor3ub, r, g, b), (r, g, b))
TAP(glColor4ub, (GLubyte r, GLubyte g, GLubyte b, GLubyte a), Push(kColor4ub, r, g, b, a), (r, g, b, a))
TAP(glColor3fv, (const GLfloat* v), Push(kColor3fv, 0, 0, 0, v[0], v[1], v[2]), (v))
TAP(glColor4fv, (const GLfloat* v), Push(kColor4fv, 0, 0, 0, v[0], v[1], v[2], v[3]), (v))
TAP(glShadeModel, (GLenum m), Push(kShadeModel, m), (m))
TAP(glDepthMask, (GLboolean on), Push(kDepthMask, on), (on))
TAP(glHint, (GLenum target, GLenum mode), Push(kHint, target, mode), (target, mode))
TAP(glTexEnvi, (GLenum t, GLenum pname, GLint v), Push(kTexEnvi, t, pname, static_cast<std::uint32_t>(v)),
    (t, pname, v))
TAP(glPushAttrib, (GLbitfield mask), Push(kPushAttrib, mask), (mask))
TAP(glPopAttrib, (void), Push(kPopAttrib), ())
TAP(glListBase, (GLuint base), Push(kListBase, base), (base))
TAP(glCallList, (GLuint list), Push(kCallList, list), (list))
TAP(
    glCallLists, (GLsizei n, GLenum type, const GLvoid* lists),
    {
        const std::size_t length = static_cast<std::size_t>(n) * ListNameSize(type);
        Push(kCallLists, static_cast<std::uint32_t>(n), type,
             static_cast<std::uint32_t>(target->bytes.size()));
        const auto* p = static_cast<const std::uint8_t*>(lists);
        target->bytes.insert(target->bytes.end(), p, p + length);
    },
    (n, type, lists))
TAP(glBegin, (GLenum mode), Push(kBegin, mode), (mode))
TAP(glEnd, (void), Push(kEnd), ())
TAP(glVertex3f, (GLfloat x, GLfloat y, GLfloat z), Push(kVertex3f, 0, 0, 0, x, y, z), (x, y, z))
TAP(glVertex3fv, (const GLfloat* v), Push(kVertex3fv, 0, 0, 0, v[0], v[1], v[2]), (v))
TAP(glVertex2f, (GLfloat x, GLfloat y), Push(kVertex2f, 0, 0, 0, x, y), (x, y))
TAP(glNormal3f, (GLfloat x, GLfloat y, GLfloat z), Push(kNormal3f, 0, 0, 0, x, y, z), (x, y, z))
TAP(glNormal3fv, (const GLfloat* v), Push(kNormal3fv, 0, 0, 0, v[0], v[1], v[2]), (v))
TAP(glTexCoord2f, (GLfloat s, GLfloat t), Push(kTexCoord2f, 0, 0, 0, s, t), (s, t))
TAP(glTexCoord2fv, (const GLfloat* v), Push(kTexCoord2fv, 0, 0, 0, v[0], v[1]), (v))
TAP(glPushClientAttrib, (GLbitfield mask), Push(kPushClientAttrib, mask), (mask))
TAP(glPopClientAttrib, (void), Push(kPopClientAttrib), ())
// Only the T2F_N3F_V3F layout without padding is recorded; it is the one the
// fish use.
TAP(glInterleavedArrays, (GLenum format, GLsizei stride, const void* pointer),
    (recordedArray = static_cast<const float*>(pointer), recordedStride = format == GL_T2F_N3F_V3F ? 8 : 0),
    (format, stride, pointer))
TAP(glDrawArrays, (GLenum mode, GLint first, GLsizei count),
    (Push(kDrawArrays, mode, static_cast<std::uint32_t>(count),
          static_cast<std::uint32_t>(target->floats.size())),
     recordedArray&& recordedStride
         ? (void)target->floats.insert(target->floats.end(), recordedArray + first * recordedStride,
                                       recordedArray + (first + count) * recordedStride)
         : (void)0),
    (mode, first, count))
TAP(glFinish, (void), Push(kFinish), ())
TAP(glFlush, (void), Push(kFlush), ())

void StartRecording(GlRecording* recording) {
    // The target is set and emptied before the mode changes, since from then on any tapped call
    // pushes into it. Whatever an earlier recording left there is dropped. The object must outlive
    // the recording, up to StopRecording.
    target = recording;
    target->Clear();
    tapMode = TapMode::Record;
}

void StopRecording() {
    // The mode leaves Record before the target goes, so no tap pushes through a null pointer. The
    // mode is now Pass, whatever it was before StartRecording, and the recording keeps its
    // contents for Replay.
    tapMode = TapMode::Pass;
    target = nullptr;
}

void GlRecording::Clear() {
    // All five vectors must be emptied together, because the commands hold offsets into the other
    // four. clear() keeps the capacity, so recording again into the same object needs fewer
    // allocations.
    commands.clear();
    doubles.clear();
    matrices.clear();
    bytes.clear();
    floats.clear();
}

std::size_t GlRecording::vertices() const {
    std::size_t n = 0;
    // A recorded draw counts its whole vertex count, held in u[1]; a single glVertex call counts
    // as one, from the comparison being true. One draw of 300 and four glVertex3f calls give 304.
    // Vertices inside display lists are not seen here.
    for (const GlCommand& c : commands)
        n += c.op == kDrawArrays ? c.u[1] : c.op == kVertex3f || c.op == kVertex3fv || c.op == kVertex2f;
    return n;
}

void GlRecording::Replay() const {
    // Calls go through the real_ pointers, past the taps, but the GL calls GLU makes inside still
    // reach them. Replay therefore needs Pass mode, as StopRecording leaves it: Null would drop
    // the look-at and perspective matrices, and Record would append to a recording.
    for (const GlCommand& c : commands) {
        const float* f = c.f;
        // Reads the i-th double of this command. It makes sense only for ops stored by
        // PushDoubles; for others u[0] is an enum, a name or a count, and the lambda is not
        // called.
        const auto d = [&](int i) { return doubles[c.u[0] + i]; };
        switch (c.op) {
        case kMatrixMode:
            real_glMatrixMode(c.u[0]);
            break;
        case kLoadIdentity:
            real_glLoadIdentity();
            break;
        case kFrustum:
            real_glFrustum(d(0), d(1), d(2), d(3), d(4), d(5));
            break;
        case kPushMatrix:
            real_glPushMatrix();
            break;
        case kPopMatrix:
            real_glPopMatrix();
            break;
        case kTranslatef:
            real_glTranslatef(f[0], f[1], f[2]);
            break;
        case kTranslated:
            real_glTranslated(d(0), d(1), d(2));
            break;
        case kRotatef:
            real_glRotatef(f[0], f[1], f[2], f[3]);
            break;
        case kRotated:
            real_glRotated(d(0), d(1), d(2), d(3));
            break;
        case kScalef:
            real_glScalef(f[0], f[1], f[2]);
            break;
        case kMultMatrixf:
            real_glMultMatrixf(matrices.data() + c.u[0]);
            break;
        case kLoadMatrixf:
            real_glLoadMatrixf(matrices.data() + c.u[0]);
            break;
        case kLookAt:
            real_gluLookAt(d(0), d(1), d(2), d(3), d(4), d(5), d(6), d(7), d(8));
            break;
        case kPerspective:
            real_gluPerspective(d(0), d(1), d(2), d(3));
            break;
        case kViewport:
            real_glViewport(static_cast<GLint>(d(0)), static_cast<GLint>(d(1)), static_cast<GLsizei>(d(2)),
                            static_cast<GLsizei>(d(3)));
            break;
        case kClear:
            real_glClear(c.u[0]);
            break;
        case kEnable:
            real_glEnable(c.u[0]);
            break;
        case kDisable:
            real_glDisable(c.u[0]);
            break;
        case kBlendFunc:
            real_glBlendFunc(c.u[0], c.u[1]);
            break;
        case kLightfv:
            real_glLightfv(c.u[0], c.u[1], f);
            break;
        case kLightf:
            real_glLightf(c.u[0], c.u[1], f[0]);
            break;
        case kFogf:
            real_glFogf(c.u[0], f[0]);
            break;
        case kFogi:
            real_glFogi(c.u[0], static_cast<GLint>(c.u[1]));
            break;
        case kFogfv:
            real_glFogfv(c.u[0], f);
            break;
        case kMaterialfv:
            real_glMaterialfv(c.u[0], c.u[1], f);
            break;
        case kBindTexture:
            real_glBindTexture(c.u[0], c.u[1]);
            break;
        case kColor3f:
            real_glColor3f(f[0], f[1], f[2]);
            break;
        case kColor4f:
            real_glColor4f(f[0], f[1], f[2], f[3]);
            break;
        case kColor3ub:
            real_glColor3ub(c.u[0], c.u[1], c.u[2]);
            break;
        case kColor4ub:
            real_glColor4ub(c.u[0], c.u[1], c.u[2], static_cast<GLubyte>(f[0]));
            break;
        case kColor3fv:
            real_glColor3fv(f);
            break;
        case kColor4fv:
            real_glColor4fv(f);
            break;
        case kShadeModel:
            real_glShadeModel(c.u[0]);
            break;
        case kDepthMask:
            real_glDepthMask(static_cast<GLboolean>(c.u[0]));
            break;
        case kHint:
            real_glHint(c.u[0], c.u[1]);
            break;
        case kTexEnvi:
            real_glTexEnvi(c.u[0], c.u[1], static_cast<GLint>(c.u[2]));
            break;
        case kPushAttrib:
            real_glPushAttrib(c.u[0]);
            break;
        case kPopAttrib:
            real_glPopAttrib();
            break;
        case kListBase:
            real_glListBase(c.u[0]);
            break;
        case kCallList:
            real_glCallList(c.u[0]);
            break;
        case kCallLists:
            // u[0] is the number of names, u[1] their type and u[2] the byte offset where the
            // copied names begin.
            real_glCallLists(static_cast<GLsizei>(c.u[0]), c.u[1], bytes.data() + c.u[2]);
            break;
        case kBegin:
            real_glBegin(c.u[0]);
            break;
        case kEnd:
            real_glEnd();
            break;
        case kVertex3f:
            real_glVertex3f(f[0], f[1], f[2]);
            break;
        case kVertex3fv:
            real_glVertex3fv(f);
            break;
        case kVertex2f:
            real_glVertex2f(f[0], f[1]);
            break;
        case kNormal3f:
            real_glNormal3f(f[0], f[1], f[2]);
            break;
        case kNormal3fv:
            real_glNormal3fv(f);
            break;
        case kTexCoord2f:
            real_glTexCoord2f(f[0], f[1]);
            break;
        case kTexCoord2fv:
            real_glTexCoord2fv(f);
            break;
        case kFinish:
            real_glFinish();
            break;
        case kFlush:
            real_glFlush();
            break;
        case kPushClientAttrib:
            real_glPushClientAttrib(c.u[0]);
            break;
        case kPopClientAttrib:
            real_glPopClientAttrib();
            break;
        // Nothing to send here: each recorded draw sets the array pointer itself, to the vertices
        // copied for it.
        case kInterleavedArrays:
            break;
        case kDrawArrays:
            // The pointer is set for every draw, as each has its own copy in floats. Stride 0
            // tells GL the vertices are tightly packed. The copy begins at the first vertex the
            // draw used, so the replay starts at 0 whatever the first argument was.
            real_glInterleavedArrays(GL_T2F_N3F_V3F, 0, floats.data() + c.u[2]);
            real_glDrawArrays(c.u[0], 0, static_cast<GLsizei>(c.u[1]));
            break;
        }
    }
}
