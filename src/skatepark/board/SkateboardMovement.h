#pragma once
// Moves the board back and forth over the half-pipe. At start-up it builds the ramp path (RampPath)
// in this object's local coordinates; every fixed step it pulls the board towards the current path
// point, slower the higher it is, and rolls the board's body to the ground under its two probes.
// Near each lip it runs the jump, one timeline (SkateboardMovementTurn.cpp): the trick's arrows show,
// the board slows, the trick animation plays, the direction reverses at the top, the board speeds up
// again, and after 1.8 s the controller judges the trick and the movement applies the verdict: it
// scores successes, keeps the streak, plays the board's sounds, and on a failed trick outside a
// streak throws the board off and declares the game over; the game-over work then waits 3 s while
// the board tumbles.

#include "audio/AudioPlayer.h"
#include "core/events/Callback.h"
#include "platform/audio/AudioClip.h"
#include "platform/events/Event.h"
#include "platform/math/Vector3.h"
#include "platform/render/LineRenderer.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tween.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Skatepark {

class SkateboardController;

// How a jump ended, for what the player is shown: the trick's name, whether it landed, the points it
// scored, the run of landed tricks after it, and whether a miss cost a streak (rather than the game).
struct TrickResult {
    std::string trickName;
    bool landed = false;
    int points = 0;
    int successes = 0;
    bool streakLost = false;
};

class SkateboardMovement : public Fernix::Platform::Behaviour {
    FERNIX_REFLECTED(SkateboardMovement)
public:
    // Index of the board's first target point after a reset, and how near the ends of the path
    // a turn begins.
    static constexpr int kResetListPosition = 21;
    static constexpr int kTurnMargin = 21;
    static constexpr float kResetMinDistance = 0.4f;
    static constexpr int kStreakLength = 10;

    Fernix::Platform::Vector3 topRelativeTo;
    Fernix::Platform::Vector3 bottomCorner;
    std::vector<Fernix::Platform::Vector3> path;
    Fernix::Platform::Ref<Fernix::Platform::LineRenderer> lineRenderer;
    std::int32_t curveCount = 0;
    std::int32_t layerOrder = 0;
    std::int32_t SEGMENT_COUNT = 50;
    Fernix::Platform::Vector3 targetPos;
    Fernix::Audio::AudioPlayer playingAudio;
    Fernix::Platform::Ref<Fernix::Platform::AudioClip> skateboardSound;
    Fernix::Platform::Ref<Fernix::Platform::AudioClip> failClip;
    Fernix::Platform::Ref<Fernix::Platform::AudioClip> failStreak;
    Fernix::Platform::Ref<Fernix::Platform::AudioClip> gainStreak;
    Fernix::Platform::Ref<Fernix::Platform::AudioClip> gainScoreClip;
    float speedMultiplier = 1.0f;
    Fernix::Platform::Ref<Fernix::Platform::Transform> skateBoard;
    Fernix::Platform::Ref<Fernix::Platform::Transform> leftCast;
    Fernix::Platform::Ref<Fernix::Platform::Transform> rightCast;
    float zPosition = 0.0f;
    float speed = -0.3f;
    Fernix::Platform::Ref<Fernix::Platform::GameObject> streakTrail;
    Fernix::Platform::Ref<SkateboardController> skateboardController;
    std::int32_t listPosition = kResetListPosition;
    bool forward = true;
    bool changeSides = false;
    float minDistance = kResetMinDistance;
    // Raised at the end of each jump made during a streak.
    Fernix::Platform::Event<> StreakEvent;
    // Consecutive successful tricks; 10 or more is a streak.
    std::int32_t amountOfSuccesses = 0;

    // Class-wide: the game is lost; a turn begins; the latest turn's timeline.
    static Fernix::Platform::Event<>& FailEvent();
    static Fernix::Platform::Event<>& ChangeSidesEvent();
    static Fernix::Platform::Tween& SideChanger();
    // Class-wide: a jump was judged.
    static Fernix::Platform::Event<const TrickResult&>& TrickJudgedEvent();

    bool Started() const { return m_started; }
    // True (re)starts the rolling sound; either way the movement runs exactly while true.
    void SetStarted(bool value);

    // Ready for a new game: first trick, first target point, no streak, board on its stand.
    void Reset();
    // Applies the controller's verdict on a jump: scores a landing, or costs the streak or the game.
    void ApplyVerdict(bool landed);
    // Loses the game: the board is thrown off and the game declared over.
    void Fail();
    void SetSpeedMultiplier(float value) { speedMultiplier = value; }
    // Restarts the rolling sound.
    void PlayAudio();

    // The pull factor of one fixed step (within [0.1, 10]) times speedMultiplier.
    float GetSpeed() const;
    // The lip and the corner in world coordinates, then the centre (0, 0, 0).
    std::vector<Fernix::Platform::Vector3> GetPoints() const;

    static void Describe(Fernix::Platform::TypeBuilder<SkateboardMovement>& t);

protected:
    void Awake() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    void SetupLinerendererAndPath();
    void Move();
    void MoveSkateboard();
    void Align();
    float PullFactor() const;
    // The 3 s pause of the before-game-over chain.
    void WaitBeforeGameOver(Callback<> next);

    // The jump (SkateboardMovementTurn.cpp): the turn, the steps on its timeline, the verdict.
    void ChangeSides();
    void ShowArrows();
    void StartTransitionAnimation();
    void Reverse();
    void EndTransitionAnimation();
    void OnSuccess();
    void OnFail();
    std::string CurrentTrickName() const;

    void ShowStreakTrail(bool shown);
    Fernix::Platform::Transform* Body() const;

    bool m_started = false;
    float m_savedSpeedMultiplier = 1.0f;
    float m_savedMinDistance = kResetMinDistance;
};

} // namespace Skatepark
