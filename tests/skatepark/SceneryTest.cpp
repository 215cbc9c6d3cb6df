// The park's scenery behaviours in the shipped game: walkers on small waypoint graphs (kill nodes,
// nodes closed until a placed item is unlocked, dead ends, a park switched under them), the tinted
// buildings, the turning wheel, the drifting promo and the beeping scanner; and the shipped parks
// peopled by walkers whose ways a bought item opens.

#include "support/SkateparkRun.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioProbe.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/Resources.h"
#include "platform/math/Mathf.h"
#include "platform/math/Random.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tweens.h"
#include "skatepark/scenery/AIPath.h"
#include "skatepark/scenery/AIPathFollower.h"
#include "skatepark/scenery/AIPathNode.h"
#include "skatepark/scenery/BuildingColorChanger.h"
#include "skatepark/scenery/PromoGraveMover.h"
#include "skatepark/scenery/SupermarketRandomScan.h"
#include "skatepark/scenery/WheelRotator.h"
#include "skatepark/unlockables/PlacedUnlockable.h"
#include "skatepark/unlockables/PlacedUnlockableBehaviour.h"
#include "skatepark/unlockables/SkateparkUnlockable.h"
#include "unlockables/ApplicationUnlockablesData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

using namespace Skatepark;
using namespace Fernix::Platform;

namespace {

// Builds small graphs by hand on a path root and sends walkers over them. A test makes nodes with
// Node, links them with Connect, may close one behind an Item, then calls Spawn and follows the
// walker with Walk or a Ref. run is declared before path, so the application is up before the
// constructor body creates its first object.
class SceneryTest : public ::testing::Test {
protected:
    // A path root at the origin with a walker template (moveSpeed 0.3 s a unit) and no nodes yet.
    SceneryTest() {
        path = GameObject::Create("Path")->AddComponent<AIPath>();
        GameObject* walker = GameObject::Create("Walker");
        walker->AddComponent<AIPathFollower>();
        walker->SetActive(false); // a template: copies are made active
        path->followerPrefab = walker;
    }
    // Parenting is the one link made here between a node and its path: nodes are not added to
    // path->nodes by hand, as that list fills when the path collects. The name is kept so that
    // Walk can report a route in words.
    AIPathNode& Node(const std::string& name, Vector3 position, bool spawn = false, bool kill = false) {
        GameObject* object = GameObject::Create(name);
        object->GetTransform().SetParent(&path->GetTransform());
        object->GetTransform().SetPosition(position);
        auto* node = object->AddComponent<AIPathNode>();
        node->spawnNode = spawn;
        node->killNode = kill;
        m_nodes[node] = name;
        return *node;
    }
    // Links are one-way: `from` gets the nodes as next steps, not the other way round. The order
    // given is kept, and GetPossibleNodes is expected to report the open ones in it.
    static void Connect(AIPathNode& from, std::initializer_list<AIPathNode*> to) {
        for (AIPathNode* node : to) from.connectedNodes.emplace_back(node);
    }
    // A placed item the player can own, known to the unlockables manager, still locked.
    static PlacedUnlockable& Item(const std::string& guid) {
        auto* item = Asset::Create<PlacedUnlockable>();
        item->SetGUID(guid);
        Fernix::Unlockables::ApplicationUnlockablesData::Data()->allUnlockables.emplace_back(item);
        return *item;
    }
    // Collects the nodes as the path's start does, and spawns one walker.
    AIPathFollower& Spawn() {
        run.Seconds(AIPath::kCollectDelay + 0.05);
        AIPathFollower* follower = path->SpawnFollower();
        if (!follower) throw std::runtime_error("no walker spawned");
        return *follower;
    }
    std::string NameOf(const Ref<AIPathNode>& node) const {
        const auto it = m_nodes.find(node.Get());
        return it == m_nodes.end() ? "none" : it->second;
    }
    // The nodes a walker reaches, in order, until it is gone or the time is up.
    std::vector<std::string> Walk(AIPathFollower& follower, double maxSeconds) {
        std::vector<std::string> reached;
        // The walker may be destroyed during the walk, so it is looked at through a Ref, which
        // turns false then; follower itself must not be touched after that.
        const Ref<AIPathFollower> live(&follower);
        run.RunUntil(
            [&] {
                if (!live) return true;
                const std::string at = NameOf(live->currentNode);
                // currentNode stays the same over many frames, so a name is added when it differs
                // from the last one. A node reached again later would be listed again.
                if (reached.empty() || reached.back() != at) reached.push_back(at);
                return false;
            },
            maxSeconds);
        return reached;
    }
    static int WalkersOf(const AIPath& path) {
        // Counts by the hierarchy: spawned walkers are children of the path, while the template
        // stands outside it.
        return static_cast<int>(path.GetGameObject()->GetComponentsInChildren<AIPathFollower>().size());
    }

    Skatepark::Testing::SkateparkRun run;
    AIPath* path;

private:
    std::map<const AIPathNode*, std::string> m_nodes;
};

} // namespace

TEST_F(SceneryTest, AWalkerWalksItsGraphAtItsSpeedAndShrinksAwayAtTheKillNode) {
    AIPathNode& start = Node("start", {0, 0, 0}, true);
    AIPathNode& corner = Node("corner", {2, 0, 0});
    AIPathNode& exit = Node("exit", {2, 0, 3}, false, true);
    Connect(start, {&corner});
    Connect(corner, {&exit});
    AIPathFollower& walker = Spawn();
    EXPECT_EQ(walker.GetTransform().Parent(), &path->GetTransform());
    EXPECT_EQ(walker.GetTransform().Position(), Vector3());
    run.Seconds(0.3); // half way: 2 units at 0.3 s a unit
    EXPECT_NEAR(walker.GetTransform().Position().x, 1.0f, 0.05f);
    EXPECT_GT(Vector3::Dot(walker.GetTransform().Forward(), Vector3::right), 0.99f) << "faces its way";

    const Ref<AIPathFollower> live(&walker);
    // The walk is picked up mid-step, and start still comes first: currentNode changes on arrival,
    // not on departure. The whole way is 5 units, 1.5 s at 0.3 s a unit, which leaves time within
    // the 3 s for shrinking away.
    EXPECT_EQ(Walk(walker, 3.0), (std::vector<std::string>{"start", "corner", "exit"}));
    EXPECT_FALSE(live) << "gone at the kill node";
}

TEST_F(SceneryTest, ANodeClosedByALockedItemOpensWhenTheItemIsUnlocked) {
    PlacedUnlockable& kiosk = Item("3f0b6c1e-2d4a-4e8b-9c7d-1a2b3c4d5e6f");
    AIPathNode& start = Node("start", {0, 0, 0}, true);
    AIPathNode& street = Node("street", {1, 0, 0}, false, true);
    AIPathNode& shop = Node("shop", {0, 0, 1}, false, true);
    shop.enabledIf = &kiosk;
    Connect(start, {&shop, &street});
    EXPECT_EQ(start.GetPossibleNodes(), std::vector<AIPathNode*>{&street});
    std::set<std::string> visited;
    // One walk shows a single choice, so six walkers are sent past the closed shop. Both ends are
    // kill nodes 1 unit off, reached in 0.3 s, well inside the 2 s.
    for (int i = 0; i < 6; ++i)
        for (const std::string& node : Walk(Spawn(), 2.0)) visited.insert(node);
    EXPECT_EQ(visited, (std::set<std::string>{"start", "street"})) << "never through the closed shop";

    kiosk.Unlock();
    // No frame runs after Unlock, so the way has to be open by the time that call returns. shop
    // comes first because it was connected first.
    EXPECT_EQ(start.GetPossibleNodes(), (std::vector<AIPathNode*>{&shop, &street}));
    visited.clear();
    // A walker may still choose the street, so twelve get the chance and one visit to the shop is
    // enough.
    for (int i = 0; i < 12; ++i)
        for (const std::string& node : Walk(Spawn(), 2.0)) visited.insert(node);
    EXPECT_TRUE(visited.contains("shop")) << "walkers choosing afterwards take the open way";
}

TEST_F(SceneryTest, AWalkerWithNoOpenWayShrinksAwayWhereItStands) {
    PlacedUnlockable& gate = Item("8a7b6c5d-4e3f-4a1b-8c2d-3e4f5a6b7c8d");
    AIPathNode& start = Node("start", {0, 0, 0}, true);
    AIPathNode& gated = Node("gated", {1, 0, 0});
    AIPathNode& deadEnd = Node("dead end", {0, 0, 2});
    gated.enabledIf = &gate;
    Connect(start, {&gated});
    Connect(gated, {&deadEnd});
    const Ref<AIPathFollower> walker(&Spawn());
    ASSERT_TRUE(walker);
    EXPECT_TRUE(walker->Leaving()) << "its only way is closed";
    run.Seconds(AIPathFollower::kVanishTime + 0.05);
    EXPECT_FALSE(walker);

    // With gated open the walker goes on to the dead end, which is no kill node but has no
    // connections, and leaves there too. The steps are 1 and about 2.24 units, some 0.97 s
    // together.
    gate.Unlock();
    const Ref<AIPathFollower> second(&Spawn());
    EXPECT_EQ(Walk(*second, 3.0), (std::vector<std::string>{"start", "gated", "dead end"}));
    EXPECT_FALSE(second) << "gone at a node with nowhere to go";
}

TEST_F(SceneryTest, NoWalkerComesBeforeTheNodesAreCollectedOrWithoutASpawnNode) {
    AIPathNode& start = Node("start", {0, 0, 0});
    Connect(start, {&Node("end", {1, 0, 0}, false, true)});
    EXPECT_EQ(path->SpawnFollower(), nullptr) << "nodes not yet collected";
    run.Seconds(AIPath::kCollectDelay + 0.05);
    // The null walker looks the same before and after the wait, so this count is what shows that
    // the next call fails with the nodes already collected.
    EXPECT_EQ(path->nodes.size(), 2u);
    EXPECT_EQ(path->SpawnFollower(), nullptr) << "no spawn node";
    EXPECT_EQ(WalkersOf(*path), 0);
}

TEST_F(SceneryTest, APathDestroyedUnderAWalkerMidStepTakesItsTweensAlong) {
    AIPathNode& start = Node("start", {0, 0, 0}, true);
    AIPathNode& far = Node("far", {10, 0, 0}, false, true);
    Connect(start, {&far});
    const Ref<AIPathFollower> walker(&Spawn());
    // The step is 10 units, 3 s long, so 0.5 s in the walker is about 1.7 units out and its tween
    // is running.
    run.Seconds(0.5);
    // The tween handle is copied while the walker lives, because walker->tweener cannot be read
    // once the path is gone.
    const Tween step = walker->tweener;
    ASSERT_TRUE(step.IsActive());
    Object::Destroy(path->GetGameObject());
    run.Frames(2);
    EXPECT_FALSE(walker);
    EXPECT_FALSE(step.IsActive()) << "no tween outlives its walker";
    // The step had about 2.5 s to go; 4 s carry the game past its end, so a leftover tween would
    // have had time to act on the destroyed walker.
    EXPECT_NO_THROW(run.Seconds(4.0));
}

TEST_F(SceneryTest, AColourChangerTintsEveryBuildingAlikeAndWithoutColoursLeavesThem) {
    auto* shared = Resources::Load<Material>("skatepark/materials/parks/PlazaFlats");
    ASSERT_NE(shared, nullptr);
    const Color authored = shared->MainColor();
    const auto building = [&] {
        GameObject* object = GameObject::Create("Building");
        object->AddComponent<MeshRenderer>()->SetSharedMaterial(shared);
        return object;
    };
    const std::vector<Color> palette{{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};
    // The second round has no palette, so the buildings must keep the authored colour. Both rounds
    // use the same shared material, so a tint written into it by the first would spoil the second
    // as well.
    for (const bool withColours : {true, false}) {
        GameObject* a = building();
        GameObject* b = building();
        auto* changer = GameObject::Create("Block")->AddComponent<BuildingColorChanger>();
        if (withColours) changer->buildingColors = palette;
        changer->allObjectsEffected = {a, b};
        run.Frames(1);
        const Color tintA = a->GetComponent<MeshRenderer>()->GetMaterial()->MainColor();
        const Color tintB = b->GetComponent<MeshRenderer>()->GetMaterial()->MainColor();
        EXPECT_EQ(tintA, tintB);
        if (withColours)
            EXPECT_NE(std::find(palette.begin(), palette.end(), tintA), palette.end());
        else
            EXPECT_EQ(tintA, authored);
        EXPECT_EQ(shared->MainColor(), authored) << "the shared material stays as authored";
    }
}

TEST_F(SceneryTest, TheWheelTurnsBackwardsAboutItsZAxisAndThePromoDriftsAlongItsOwnX) {
    GameObject* wheel = GameObject::Create("Wheel");
    wheel->AddComponent<WheelRotator>();
    GameObject* promo = GameObject::Create("Promo");
    promo->GetTransform().SetEulerAngles({0, 90, 0}); // its own x points along world -z
    promo->AddComponent<PromoGraveMover>();
    run.Frames(80); // one second
    const Vector3 turned = wheel->GetTransform().EulerAngles();
    // The wheel has turned -250 degrees, but DeltaAngle brings an angle into the half circle
    // either side of 0, so the expected value is -250 + 360 = 110.
    EXPECT_NEAR(Mathf::DeltaAngle(0.0f, turned.z), -250.0f + 360.0f, 0.5f);
    EXPECT_NEAR(turned.x, 0.0f, 1e-3f);
    const Vector3 moved = promo->GetTransform().Position();
    // 80 frames at 0.004 make 0.32 units, along world -z because the promo is turned a quarter
    // about y.
    EXPECT_NEAR(moved.z, -80 * PromoGraveMover::kStepPerFrame, 1e-3f) << "0.004 a frame, not a second";
    EXPECT_NEAR(moved.x, 0.0f, 1e-4f);
}

TEST_F(SceneryTest, TheScannerBeepsAtMostEveryThreeSecondsAndNeverWithoutASourceOrALuckyDraw) {
    // randomMin stays 1 in all three cases, so randomMax decides the luck: with 2 each draw is
    // expected to succeed, with 1 none. Two beeps in 7 s fit waits of 3 s, at about 3 and 6 s,
    // with the next not due before 9.
    struct Case {
        const char* what;
        bool source;
        int randomMax;
        int beepsIn7s;
    };
    auto* beep = Resources::Load<AudioClip>("sounds/Beep");
    ASSERT_NE(beep, nullptr);
    for (const Case& c : {Case{"every draw lucky", true, 2, 2}, Case{"never lucky", true, 1, 0},
                          Case{"no sound source", false, 2, 0}}) {
        GameObject* till = GameObject::Create("Till");
        AudioSource* source = nullptr;
        if (c.source) {
            source = till->AddComponent<AudioSource>();
            source->SetClip(beep);
        }
        auto* scan = till->AddComponent<SupermarketRandomScan>();
        scan->randomMin = 1;
        scan->randomMax = c.randomMax;
        // Heard still holds the sounds of earlier cases, so counting starts at its present length,
        // and the loop below skips sounds from sources other than this till.
        const std::size_t heardBefore = AudioProbe::Heard().size();
        run.Seconds(7.0);
        int beeps = 0;
        for (std::size_t i = heardBefore; i < AudioProbe::Heard().size(); ++i) {
            const HeardSound& sound = AudioProbe::Heard()[i];
            if (sound.source != "Till") continue;
            ++beeps;
            EXPECT_EQ(sound.group, "SFX") << "the beep is an effect";
        }
        EXPECT_EQ(beeps, c.beepsIn7s) << c.what;
        EXPECT_EQ(
            run.log.Contains(LogLevel::Error,
                             "SupermarketRandomScan on \"Till\" is switched off: it has no \"AudioSource\""),
            !c.source)
            << c.what << ": a missing source is reported when the scanner wakes";
        // The next case starts with an empty log and no old till: a kept message would be taken
        // for its own, and a till left standing has the same name and could add its beeps to the
        // count.
        run.log.Clear();
        Object::Destroy(till);
    }
}

namespace {

// The shipped parks with walkers, each with the placed item whose purchase opens some of their ways.
struct PeopledPark {
    const char* park;
    const char* item;
};

class ShippedSceneryTest : public ::testing::TestWithParam<PeopledPark> {
protected:
    Skatepark::Testing::SkateparkRun run;
};

} // namespace

TEST_P(ShippedSceneryTest, WalkersPeopleTheParkAndItsPlacedItemOpensTheirWayWhenBought) {
    auto* park = Resources::Load<SkateparkUnlockable>(std::string("skatepark/unlockables/parks/") + GetParam().park);
    auto* item = Resources::Load<PlacedUnlockable>(std::string("skatepark/unlockables/placed/") + GetParam().item);
    ASSERT_TRUE(park && item);
    // The state is taken before the park is activated: if it is the same after 6 s, the walkers
    // and other scenery have not drawn from this generator, and the seeded sequence stays
    // repeatable.
    const RandomGenerator::State gameDraws = Random::Generator().GetState();
    park->OnActivate();
    run.Seconds(6.0);
    EXPECT_EQ(Random::Generator().GetState(), gameDraws) << "the scenery leaves the game's tricks as seeded";
    auto* path = GameObject::FindObjectOfType<AIPath>();
    ASSERT_NE(path, nullptr);
    EXPECT_GE(path->GetGameObject()->GetComponentsInChildren<AIPathFollower>().size(), 2u) << "walkers about";

    std::vector<AIPathNode*> gated;
    // Compares pointers: the park's nodes refer to the same item object that Resources::Load
    // returned, so unlocking it here reaches them.
    for (const Ref<AIPathNode>& node : path->nodes)
        if (node->enabledIf.Get() == item) gated.push_back(node.Get());
    ASSERT_FALSE(gated.empty()) << "some ways need the item";
    auto* look = GameObject::FindObjectOfType<PlacedUnlockableBehaviour>();
    ASSERT_TRUE(look && look->placedUnlockable.Get() == item);
    EXPECT_FALSE(look->unlockedDisplay->ActiveSelf());
    EXPECT_TRUE(look->notUnlockedDisplay->ActiveSelf()) << "for sale, with its marker";

    // The displays are checked with no frame in between, so the swap has to happen inside Unlock.
    item->Unlock();
    EXPECT_TRUE(look->unlockedDisplay->ActiveSelf());
    EXPECT_FALSE(look->notUnlockedDisplay->ActiveSelf());
    // Looks at targetNode, where a walker is heading, so choosing the opened way is enough and
    // arrival is not needed. The walkers are fetched anew at each check, since some may leave and
    // others come during the wait.
    const auto visited = [&] {
        return std::any_of(gated.begin(), gated.end(), [&](const AIPathNode* node) {
            for (AIPathFollower* walker : path->GetGameObject()->GetComponentsInChildren<AIPathFollower>())
                if (walker->targetNode.Get() == node) return true;
            return false;
        });
    };
    EXPECT_TRUE(run.RunUntil(visited, 60.0)) << "a walker takes the opened way";
}

INSTANTIATE_TEST_SUITE_P(Parks, ShippedSceneryTest,
                         ::testing::Values(PeopledPark{"Plaza", "FoodTruck"}, PeopledPark{"Harbor", "FerrisWheel"}),
                         [](const auto& info) { return std::string(info.param.park); });
