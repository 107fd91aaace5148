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

#include "fish/FishTables.h"
#include "platform/Random.h"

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
    void Draw(int kind);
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
    void EmitVertex(float x, float y, float z, float nx, float ny, float nz, float s, float t);
    void DrawBody(const float bodyWave[kBodyColumns], const float bend[kBodyColumns]);
    void DrawLowerJaw(const float bend[kBodyColumns], const float lowerJawDrop[6]);
    void DrawUpperJaw(const float bend[kBodyColumns], const float upperJawLift[4]);
    void DrawDorsalFin(const float bend[kBodyColumns], const float dorsalWave[kDorsalColumns]);
    void DrawPectoralFins(const float bend[kBodyColumns], const float pectoralWave[kPectoralPoints]);
    void DrawPelvicFins(const float bend[kBodyColumns], const float pelvicWave[kPelvicPoints]);
    void DrawTailFin(const float bend[kBodyColumns], const float tailWave[kTailPoints]);
    void DrawLeftEye(const float bend[kBodyColumns]);
    void DrawRightEye(const float bend[kBodyColumns]);

    // --- motion and steering -----------------------------------------------
    void Move();
    void KeepInTank();
    void HoldAtWall(); // part of KeepInTank: keeps a fish still turning back in from leaving
    void UpdateFacing();
    void UpdateSnoutBox();
    void AdjustSpeed(float step, float target);
    void TurnHeading(float amount, bool sense, HeadingRule rule);
    void TurnPitch(float amount, bool sense, PitchRule rule);
    void MaybeReroll();

    // --- fields, in declaration order of the record ------------------------
    RandomGenerator* random;            // the tank's generator, never null
    float segmentMatrix[16];            // rotation of the current body segment
    int size = 8;                       // model scale, always 8
    bool mouthClosed = true;            // jaws at rest
    float speed = 0.1f;                 // distance per frame, kept in [0.1, 0.3]
    float pitchTarget = 0.0f;           // tilt the fish moves towards
    float headingTarget = 0.0f;         // heading the fish turns towards
    float pitch = 0.0f;                 // current nose-up tilt, degrees
    bool chasingFood = false;           // near food: suppresses the random re-roll
    int mouthPeriod = 0;                // frames between mouth toggles
    float heading = 0.0f;               // current heading about the vertical axis
    int turnTick = 0;                   // frame counter of heading steps
    bool turnSettled = false;           // the heading has reached the target
    bool bodyStraight = false;          // every segment has reached the target
    int segmentBend[kBodyColumns] = {}; // integer copy of the segment headings
    float lastHeadingTarget = 0;        // target at which the current turn started

    float bodyWavePhase = 0.0f;
    int bodyWaveTick = 0;
    int bodyWaveInterval = 1;
    float bodyWaveNumber = 6.283185f / 100;
    float bodyWaveStep = 3.1415925f / 8;
    int bodyWaveStart = 18; // first body column that waves

    int mouthTick = 0;
    float upperJawAmplitude = 0.0002f;
    float lowerJawAmplitude = 0.0002f;

    float dorsalWavePhase = 0.0f;
    int dorsalWaveTick = 0;
    float dorsalWaveNumber = 6.283185f / 10;
    float dorsalWaveAmplitude = 0.02f;
    float dorsalWaveStep = 3.1415925f / 8;

    float pectoralWavePhase = 0.0f;
    int pectoralWaveTick = 0;
    float pectoralWaveNumber = 3.1415925f / 32;
    float pectoralWaveAmplitude = 0.004f;
    float pectoralWaveStep = 3.1415925f / 8;

    float pelvicWavePhase = 0.0f;
    int pelvicWaveTick = 0;
    int pelvicWaveInterval = 1;
    float pelvicWaveNumber = 3.1415925f / 10;
    float pelvicWaveAmplitude = 0.003f;
    float pelvicWaveStep = 3.1415925f / 8;

    float tailWavePhase = 0.0f;
    int tailWaveTick = 0;
    float tailWaveNumber = 3.1415925f / 20;
    float tailWaveAmplitude = 0.02f;
    float tailWaveStep = 3.1415925f / 6;

    float eyeLimit = 0.008f;
    float eyeOffset = 0.0f;
    float eyeStep = 0.002f;

    float posX = 0.0f, posY = 0.0f, posZ = 0.0f;

    // Direction flags of the current heading and pitch.
    bool towardMinusX = false, towardPlusX = false, noseUp = false, noseDown = false;
    bool towardMinusZ = false, towardPlusZ = false;
    // The same flags for the target heading and pitch.
    bool targetTowardMinusX = false, targetTowardPlusX = false, targetNoseUp = false, targetNoseDown = false;
    bool targetTowardMinusZ = false, targetTowardPlusZ = false;

    // The swim box.
    float boundLeft = 0, boundRight = 0, boundTop = 0, boundBottom = 0, boundBack = 0, boundFront = 0;
    int wallCode = 0;        // which bound was hit this frame, 0 = none
    int rerollCountdown = 0; // frames until the next random re-roll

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
