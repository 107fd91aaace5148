// One fish record: its animation state, its motion state and its swim box.
// The tank keeps 50 of them for the whole run; which are drawn, and as which
// kind, is decided every frame from the per-kind counts. All animation and
// motion of a fish happens inside its Draw, so only the fish on screen move.
//
// The implementation is split by concern:
//   CFish.cpp        constructor, ResetSize
//   FishBody.cpp     the vertex emitters of the body model
//   FishSwim.cpp     Draw and the deformation waves
//   FishMotion.cpp   SetBounds, motion and steering
#pragma once

#include "fish/FishGl.h"
#include "fish/FishTables.h"
#include "platform/Random.h"

#include <cmath>

// How TurnHeading changes the heading target. The values are the rule codes
// the steering was specified with; "towards the sense" is explained there.
enum class HeadingRule {
    Random = 0,      // a random turn of up to 169 degrees
    Reverse = 1,     // 180 degrees
    SmallRandom = 2, // up to 14 degrees towards the sense
    Dodge = 5,       // 10 to 19 degrees towards the sense
    AboutTurn = 6,   // 180 degrees towards the sense
    Aim = 7,         // the whole degrees of the amount towards the sense
};

// How TurnPitch changes the pitch target.
enum class PitchRule {
    Random = 0, // 15 to 29 degrees: down when the target is nose-up, else up
    Bounce = 3, // negated
    Nudge = 5,  // one degree up or down
    Aim = 7,    // by the amount up or down, unless that goes past 90
};

// The bound a fish met this frame; the numbers are the fish's wall codes.
enum class WallHit {
    None = 0,
    Left = 1,   // x below the left bound
    Right = 2,  // x above the right bound
    Back = 3,   // z behind twice the back bound
    Front = 4,  // z in front of the back bound
    Top = 5,    // y at or above the top bound
    Bottom = 6, // y at or below the bottom bound
};

// Sideways walls finish a turn at once and hold the fish still until it
// nearly faces the new way.
inline bool IsSideWall(WallHit hit) {
    return hit == WallHit::Left || hit == WallHit::Right;
}

// What MaybeReroll decided this frame: nothing, or a new swim (RerollSwim)
// with the mouth open or closed.
enum class SwimReroll { None, MouthOpen, MouthClosed };

// One deformation wave along the body or a fin: column i is displaced by
// sin(i * number + phase), scaled by the amplitude and the fish's size. The
// phase moves by step every (interval + 2) frames and starts again at 0 once
// past a full turn.
struct Wave {
    float number;       // radians per column
    float amplitude;    // displacement per unit of size
    float step;         // radians per advance
    int interval = 1;   // an advance comes every (interval + 2) frames
    float phase = 0.0f; // radians
    int tick = 0;       // frames since the last advance

    float At(int i) const { return std::sin(float(i) * number + phase); }
    // One frame of the advance rule; true when the phase was past a full
    // turn and started again at 0.
    bool Advance();
};

// The swim animation of one fish: its waves, mouth, jaws and eyes. Draw
// turns it into the body model's deformations every frame; the motion
// (position, heading, pitch, speed) is the record's own.
struct SwimState {
    Wave body{6.283185f / 100, 0.002f, 3.1415925f / 8};
    int bodyStart = 18; // first body column that waves
    Wave dorsal{6.283185f / 10, 0.02f, 3.1415925f / 8};
    Wave pectoral{3.1415925f / 32, 0.004f, 3.1415925f / 8, 2};
    Wave pelvic{3.1415925f / 10, 0.003f, 3.1415925f / 8};
    Wave tail{3.1415925f / 20, 0.02f, 3.1415925f / 6};

    bool mouthClosed = true; // jaws at rest
    int mouthPeriod = 0;     // frames between mouth toggles
    int mouthTick = 0;
    float upperJawAmplitude = 0.0002f;
    float lowerJawAmplitude = 0.0002f;

    float eyeLimit = 0.008f;
    float eyeOffset = 0.0f;
    float eyeStep = 0.002f;
};

class CFish {
public:
    // Makes the record's start draws from random, which it keeps for every
    // later draw: the tank's generator.
    explicit CFish(RandomGenerator& random);
    virtual ~CFish() = default;

    // --- population --------------------------------------------------------
    void SetBounds(float left, float right, float top, float bottom, float back, float front);
    void ResetSize();

    // --- swim animation ----------------------------------------------------
    // Animates, moves and draws the fish for one frame. The caller has bound
    // the kind texture and translated to (posX, posY, posZ).
    // The body model goes through gl.
    void Draw(int kind, FishGl& gl);
    void ComputeBend(float out[kBodyColumns], int n = kBodyColumns);
    void ComputeBend(float out[kBodyColumns], int n, float target);
    void ComputeBodyWave(float out[kBodyColumns]);
    void ComputeDorsalWave(float out[kDorsalColumns]);
    void ComputePectoralWave(float out[kPectoralPoints]);
    void ComputePelvicWave(float out[kPelvicPoints]);
    void ComputeTailWave(float out[kTailPoints]);
    void ComputeLowerJaw(float out[6]);
    void ComputeUpperJaw(float out[4]);
    void UpdateEyeOffset();
    void RerollSwim(bool mouthClosed);

    // --- body model --------------------------------------------------------
    void SetSegmentRotation(float degrees);
    void EmitVertex(FishGl& gl, float x, float y, float z, float nx, float ny, float nz, float s, float t);
    void DrawBody(FishGl& gl, const float bodyWave[kBodyColumns], const float bend[kBodyColumns]);
    void DrawLowerJaw(FishGl& gl, const float bend[kBodyColumns], const float lowerJawDrop[6]);
    void DrawUpperJaw(FishGl& gl, const float bend[kBodyColumns], const float upperJawLift[4]);
    void DrawDorsalFin(FishGl& gl, const float bend[kBodyColumns], const float dorsalWave[kDorsalColumns]);
    void DrawPectoralFins(FishGl& gl, const float bend[kBodyColumns],
                          const float pectoralWave[kPectoralPoints]);
    void DrawPelvicFins(FishGl& gl, const float bend[kBodyColumns], const float pelvicWave[kPelvicPoints]);
    void DrawTailFin(FishGl& gl, const float bend[kBodyColumns], const float tailWave[kTailPoints]);
    void DrawLeftEye(FishGl& gl, const float bend[kBodyColumns]);
    void DrawRightEye(FishGl& gl, const float bend[kBodyColumns]);

    // --- motion and steering -----------------------------------------------
    void Move();
    void KeepInTank();
    void HoldAtWall(); // part of KeepInTank: keeps a fish still turning back in from leaving
    void UpdateFacing();
    void UpdateSnoutBox();
    void AdjustSpeed(float step, float target);
    void TurnHeading(float amount, bool sense, HeadingRule rule);
    void TurnPitch(float amount, bool sense, PitchRule rule);
    // Counts down to the next random re-roll of speed, heading and pitch;
    // when it comes, also decides the new swim, which the caller starts.
    SwimReroll MaybeReroll();

    // --- fields, in declaration order of the record ------------------------
    RandomGenerator* random;            // the tank's generator, never null
    float segmentMatrix[16];            // rotation of the current body segment
    int size = 8;                       // model scale, always 8
    float speed = 0.1f;                 // distance per frame, kept in [0.1, 0.3]
    float pitchTarget = 0.0f;           // tilt the fish moves towards
    float headingTarget = 0.0f;         // heading the fish turns towards
    float pitch = 0.0f;                 // current nose-up tilt, degrees
    bool chasingFood = false;           // near food: suppresses the random re-roll
    float heading = 0.0f;               // current heading about the vertical axis
    int turnTick = 0;                   // frame counter of heading steps
    bool turnSettled = false;           // the heading has reached the target
    bool bodyStraight = false;          // every segment has reached the target
    int segmentBend[kBodyColumns] = {}; // integer copy of the segment headings
    float lastHeadingTarget = 0;        // target at which the current turn started

    SwimState swim;

    float posX = 0.0f, posY = 0.0f, posZ = 0.0f;

    // Direction flags of the current heading and pitch.
    bool towardMinusX = false, towardPlusX = false, noseUp = false, noseDown = false;
    bool towardMinusZ = false, towardPlusZ = false;
    // The same flags for the target heading and pitch.
    bool targetTowardMinusX = false, targetTowardPlusX = false, targetNoseUp = false, targetNoseDown = false;
    bool targetTowardMinusZ = false, targetTowardPlusZ = false;

    // The swim box.
    float boundLeft = 0, boundRight = 0, boundTop = 0, boundBottom = 0, boundBack = 0, boundFront = 0;
    WallHit wallHit = WallHit::None; // the bound met this frame
    int rerollCountdown = 0;         // frames until the next random re-roll

    float boxLength = 0, boxBreadth = 0, boxHeight = 0; // body extents for the boxes
    float innerMaxX = 0, innerMinX = 0, innerMaxY = 0, innerMinY = 0, innerMaxZ = 0, innerMinZ = 0;
    float outerMaxX = 0, outerMinX = 0, outerMaxY = 0, outerMinY = 0, outerMaxZ = 0, outerMinZ = 0;
    float snoutX = 0, snoutY = 0, snoutZ = 0, tailX = 0, tailY = 0, tailZ = 0;
    bool touchingFish = false; // the outer box overlaps another fish's
    int kind = 0;              // kind last drawn
};

// The rotation glRotatef builds for an angle in radians about (x, y, z),
// column-major; the identity when the axis has length 0.
void RotationMatrix(float out[16], float angle, float x, float y, float z);
