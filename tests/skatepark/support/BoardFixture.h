#pragma once
// A lone board in a fresh engine, shaped as the game's: the controller on the board object, its
// first child the body with a disabled box collider, and the body's first child the mesh.

#include "../../platform/support/EngineFixture.h"

#include "platform/physics/BoxCollider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "skatepark/board/SkateboardController.h"

namespace Skatepark::Testing {

class BoardFixture : public Fernix::Platform::Testing::EngineFixture {
protected:
    using SwipeDirection = SkateboardController::SwipeDirection;

    BoardFixture() {
        using namespace Fernix::Platform;
        GameObject* board = GameObject::Create("Skateboard");
        GameObject* body = GameObject::Create("Body");
        body->GetTransform().SetParent(&board->GetTransform(), false);
        body->AddComponent<BoxCollider>()->SetEnabled(false);
        GameObject* mesh = GameObject::Create("Mesh");
        mesh->GetTransform().SetParent(&body->GetTransform(), false);
        controller = board->AddComponent<SkateboardController>();
        controller->onJumpLimitReached = 40;
    }

    // A table with `perLength` tricks of every length from 1 to `longest`, each swiping up.
    void Table(int longest, int perLength = 2) {
        controller->sequences.clear();
        for (int length = 1; length <= longest; ++length)
            for (int i = 0; i < perLength; ++i)
                controller->sequences.push_back(
                    {"Trick " + std::to_string(length) + "." + std::to_string(i),
                     std::vector<SwipeDirection>(static_cast<std::size_t>(length), SwipeDirection::up)});
    }

    Fernix::Platform::Transform& Body() const { return *controller->GetTransform().GetChild(0); }

    SkateboardController* controller = nullptr;
};

} // namespace Skatepark::Testing
