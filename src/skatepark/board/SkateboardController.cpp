/*
 * Runs the swipe side of a jump: it picks a trick, collects the player's swipes and decides
 * whether they match. GenerateTrick fills generatedSequence, Update adds swipes to currentSequence
 * while canDoTrick is set, and CheckCorrect judges the two against each other and empties the
 * latter. A success raises onJump, which feeds back into the length of later tricks.
 * ResetSkateboard and failForce are a pair: one takes physics off the board and stands it up, the
 * other puts physics back and throws it.
 */
#include "skatepark/board/SkateboardController.h"

#include "input/FirstTouchSwipe.h"
#include "platform/animation/Animator.h"
#include "platform/context/Context.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/math/Mathf.h"
#include "platform/math/Random.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "skatepark/ui/Skateboard_UI.h"

#include <algorithm>
#include <stdexcept>

namespace Skatepark {

using namespace Fernix::Platform;
using SwipeDirection = SkateboardController::SwipeDirection;

namespace {

// Kept in the context rather than in a controller, so the controllers of one context share a
// single event and those of another context do not raise it.
struct ControllerState {
    Event<> didSwipeEvent;
};

// Drawing again when no trick has the drawn length gives variety; the bound keeps a table without
// such lengths from spinning.
constexpr int kDrawAttempts = 8;

// The stand position is set in world space on the controller's object, the rest position in local
// space on its body.
const Vector3 kStandPosition{4.0f, 0.7f, 4.0f};
const Vector3 kBodyRestPosition{0.0f, 0.15f, 0.0f};

} // namespace

void SkateboardController::Sequence::Describe(TypeBuilder<Sequence>& t) {
    t.Name("SkateboardController+Sequence");
    t.Field("trickName", &Sequence::trickName);
    t.Field("swipes", &Sequence::swipes);
}

void SkateboardController::Describe(TypeBuilder<SkateboardController>& t) {
    t.Name("SkateboardController").Base<Behaviour>();
    t.Field("sequences", &SkateboardController::sequences);
    t.Field("skateboardUi", &SkateboardController::skateboardUi);
    t.Field("deadPoint", &SkateboardController::deadPoint);
    t.Field("difficultyCurve", &SkateboardController::difficultyCurve);
    t.Field("onJumpLimitReached", &SkateboardController::onJumpLimitReached);
}

Event<>& SkateboardController::DidSwipeEvent() {
    return Context::Current().State<ControllerState>().didSwipeEvent;
}

void SkateboardController::Update() {
    // Input is not even read while tricks are closed, so a key released then is not made up for
    // later.
    if (!canDoTrick) return;
    ReadTouch();
    ReadKeys();
}

void SkateboardController::ReadTouch() {
    for (const SwipeDirection direction :
         Fernix::Input::ReadFirstTouchSwipe(firstPressPos, secondPressPos, currentSwipe, deadPoint))
        DoSwipe(direction);
}

void SkateboardController::ReadKeys() {
    if (Input::GetKeyUp(KeyCode::UpArrow)) DoSwipe(SwipeDirection::up);
    if (Input::GetKeyUp(KeyCode::DownArrow)) DoSwipe(SwipeDirection::down);
    if (Input::GetKeyUp(KeyCode::LeftArrow)) DoSwipe(SwipeDirection::left);
    if (Input::GetKeyUp(KeyCode::RightArrow)) DoSwipe(SwipeDirection::right);
}

// The swipe is stored before it is compared, so its place in the trick is the new size minus one:
// the second swipe of a three-swipe trick is held against swipes[1]. A fourth swipe is still
// stored, raises the event and is logged, but goes no further.
void SkateboardController::DoSwipe(SwipeDirection swipeDirection) {
    currentSequence.push_back(swipeDirection);
    DidSwipeEvent().Raise();
    Log::Info(std::string(SwipeDirectionName(swipeDirection)) + " swipe");
    // Swipes past the trick's length get no mark.
    const std::vector<SwipeDirection>& swipes = generatedSequence.swipes;
    if (swipes.size() < currentSequence.size()) return;
    const bool isCorrect = swipeDirection == swipes[currentSequence.size() - 1];
    if (skateboardUi) skateboardUi->HandleSwipe(swipeDirection, isCorrect, -1);
}

bool SkateboardController::CheckCorrect() {
    if (skateboardUi) skateboardUi->FadeOut();
    // Judge answers true for a failure, the reverse of what this method returns. The swipes are
    // cleared after either result, so none leak into the next jump.
    const bool failed = Judge();
    currentSequence.clear();
    if (failed) return false;
    ++onJump;
    return true;
}

// Too few swipes fail unmarked; any wrong one within the trick's length fails and is marked again.
// Later swipes do not count.
bool SkateboardController::Judge() {
    const std::vector<SwipeDirection>& swipes = generatedSequence.swipes;
    // This also keeps the index below in range, since currentSequence holds at least as many
    // entries as the trick from here on. A trick without swipes passes.
    if (currentSequence.size() < swipes.size()) return true;
    bool failed = false;
    // The loop runs on after a mistake so that each wrong swipe gets its mark. For the trick up,
    // left, the swipes up, right, left fail at index 1, and the third is not looked at.
    for (std::size_t i = 0; i < swipes.size(); ++i) {
        if (currentSequence[i] == swipes[i]) continue;
        if (skateboardUi) skateboardUi->HandleSwipe(currentSequence[i], false, static_cast<int>(i));
        failed = true;
    }
    return failed;
}

void SkateboardController::GenerateTrick() {
    for (int attempt = 0; attempt < kDrawAttempts; ++attempt) {
        std::vector<const Sequence*> kept;
        // Each entry is held against a difficulty drawn for it alone, on purpose: the kept tricks mix
        // the two lengths around the curve's value, so longer tricks come in gradually.
        for (const Sequence& sequence : sequences)
            if (static_cast<int>(sequence.swipes.size()) == CalculateDifficulty()) kept.push_back(&sequence);
        // When all the attempts come up empty, generatedSequence keeps the previous trick.
        if (kept.empty()) continue;
        generatedSequence = *kept[Random::Range(0, static_cast<int>(kept.size()))];
        return;
    }
}

void SkateboardController::DoTrick() {
    // The trick's name is also the name handed to the Animator, so the two must agree. Without an
    // Animator on this object nothing plays.
    if (auto* animator = GetComponent<Animator>()) animator->Play(generatedSequence.trickName);
}

int SkateboardController::GetHighestSwipesPossible() const {
    std::size_t highest = 0;
    for (const Sequence& sequence : sequences)
        highest = std::max(highest, sequence.swipes.size());
    return static_cast<int>(highest);
}

int SkateboardController::CalculateDifficulty() const {
    // Guards the division below.
    if (onJumpLimitReached <= 0)
        throw std::invalid_argument("onJumpLimitReached must be above 0, not " +
                                    std::to_string(onJumpLimitReached));
    // Past the limit the difficulty stops rising.
    const int jumps = Mathf::Clamp(onJump, 0, onJumpLimitReached);
    const float progress = static_cast<float>(jumps) / static_cast<float>(onJumpLimitReached);
    // A curve value of 0.6 gives 2.4 swipes, which rounds to 2; when the draw adds one it is 3.4,
    // which rounds to 3. The clamp keeps the result from going past the longest trick in the
    // table.
    float swipes = Mathf::Lerp(0.0f, 4.0f, difficultyCurve.Evaluate(progress));
    if (Random::Range(0, 3) == 1) swipes += 1.0f;
    swipes = Mathf::Clamp(swipes, 1.0f, static_cast<float>(GetHighestSwipesPossible()));
    return Mathf::RoundToInt(swipes);
}

// The body is the first child by position, so the order of children in the scene matters. Callers
// must cope with null when there are none.
Transform* SkateboardController::Body() const {
    return GetTransform().ChildCount() > 0 ? GetTransform().GetChild(0) : nullptr;
}

void SkateboardController::ResetSkateboard() {
    if (auto* collider = GetComponentInChildren<Collider>()) collider->SetEnabled(false);
    // Held still until it is gone at the end of the frame, so no physics step moves it meanwhile.
    if (auto* rigidbody = GetComponentInChildren<Rigidbody>()) {
        rigidbody->SetIsKinematic(true);
        Object::Destroy(rigidbody);
    }
    GetTransform().SetPosition(kStandPosition);
    if (Transform* body = Body()) {
        body->SetLocalPosition(kBodyRestPosition);
        body->SetLocalRotation(Quaternion::identity);
    }
}

void SkateboardController::failForce() {
    if (auto* collider = GetComponentInChildren<Collider>()) collider->SetEnabled(true);
    Transform* body = Body();
    if (!body) return;
    GameObject* bodyObject = body->GetGameObject();
    auto* rigidbody = bodyObject->GetComponent<Rigidbody>();
    // A rigidbody that ResetSkateboard destroyed earlier in the same frame can still be found
    // here, so one that is no longer alive is replaced instead of being pushed.
    if (!rigidbody || !rigidbody->IsAlive()) rigidbody = bodyObject->AddComponent<Rigidbody>();
    rigidbody->SetCollisionDetectionMode(CollisionDetectionMode::Continuous);
    // Sideways the throw may go either way, but y starts at 200, so the board is always pushed
    // upwards.
    const auto x = static_cast<float>(Random::Range(-300, 300));
    const auto y = static_cast<float>(Random::Range(200, 250));
    const auto z = static_cast<float>(Random::Range(-300, 300));
    rigidbody->AddForce({x, y, z}, ForceMode::Force);
    rigidbody->AddTorque({50.0f, 50.0f, 50.0f}, ForceMode::Force);
}

} // namespace Skatepark
