#pragma once
// The trick logic of the board: the trick table, the next trick drawn with a difficulty that grows
// with the successful jumps of the game, the swipes read (touches and arrow keys) while a jump runs,
// the verdict at the end of the jump, the trick animation, and throwing the board off or putting it
// back on its stand. It sits on the board's scene object, beside the animator that plays the tricks;
// the object's first child is the board's body (collider, rigid body once thrown), whose first child
// is the board mesh.

#include "input/SwipeDirection.h"
#include "platform/curves/AnimationCurve.h"
#include "platform/events/Event.h"
#include "platform/math/Vector2.h"
#include "platform/scene/Behaviour.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Skatepark {

class Skateboard_UI;

class SkateboardController : public Fernix::Platform::Behaviour {
    FERNIX_REFLECTED(SkateboardController)
public:
    // A trick's swipes are the framework's swipe directions.
    using SwipeDirection = Fernix::Input::SwipeDirection;

    // One trick: its name is also the animator state that plays it; its swipes, in order, make its
    // difficulty.
    struct Sequence {
        std::string trickName;
        std::vector<SwipeDirection> swipes;
        static void Describe(Fernix::Platform::TypeBuilder<Sequence>& t);
    };

    std::vector<Sequence> sequences;
    // The arrows of the trick on show.
    Fernix::Platform::Ref<Skateboard_UI> skateboardUi;
    Sequence generatedSequence;
    std::vector<SwipeDirection> currentSequence;
    Fernix::Platform::Vector2 firstPressPos;
    Fernix::Platform::Vector2 secondPressPos;
    Fernix::Platform::Vector2 currentSwipe;
    float deadPoint = 0.0f;
    bool canDoTrick = false;
    std::int32_t onJump = 0;
    Fernix::Platform::AnimationCurve difficultyCurve;
    std::int32_t onJumpLimitReached = 1;

    // Class-wide: raised on every recognised swipe.
    static Fernix::Platform::Event<>& DidSwipeEvent();

    // Draws the next trick. Keeps the current one when no trick of the drawn lengths exists.
    void GenerateTrick();
    // Plays the animator state named after the current trick.
    void DoTrick();
    // Judges the jump that just ended, shown swipes against made ones: fades the arrows out, marks
    // the wrong ones, empties the made swipes and counts a landing. True when the trick landed; the
    // board movement applies the verdict.
    bool CheckCorrect();
    // Puts the board back on its stand at (4, 0.7, 4), body upright, physics off.
    void ResetSkateboard();
    // Throws the board off the ramp: its body gets a rigid body, a random push and a spin.
    void failForce();
    // The longest trick of the table; 0 for an empty table.
    int GetHighestSwipesPossible() const;
    // How many swipes the next trick should have: from the curve over the jumps so far, one more one
    // time in three, within [1, longest trick]. std::invalid_argument when onJumpLimitReached is not
    // above 0.
    int CalculateDifficulty() const;

    static void Describe(Fernix::Platform::TypeBuilder<SkateboardController>& t);

protected:
    void Update() override;

private:
    // The board reads its swipes itself rather than listening to the input manager: only while a
    // jump is open (so a touch that began before counts from the last start seen then), the arrow
    // keys too, each straight into the trick in the order made. A touch counts as it counts for the
    // input manager (FirstTouchSwipe).
    void ReadTouch();
    void ReadKeys();
    void DoSwipe(SwipeDirection swipeDirection);
    // Marks every wrong swipe within the trick's length; true when the jump failed.
    bool Judge();
    Fernix::Platform::Transform* Body() const;
};

} // namespace Skatepark
