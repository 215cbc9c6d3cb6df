// One unlockable on its own: its identity, its price, its name and its default preview model.

#include "support/UnlockablesTest.h"

#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "unlockables/Guid.h"

using namespace Fernix;
using namespace Fernix::Testing;
using Unlockables::Guid;
using Unlockables::Unlockable;

// Each rejected row with digits breaks one rule: a brace closed by a parenthesis, 31 or 33 digits
// instead of 32, an underscore in place of a hyphen, and a g among the hex digits. Upper case,
// missing hyphens and a matching pair of brackets are accepted.
TEST(GuidTest, TheUsualFormsParseAndNothingElseDoes) {
    const struct {
        const char* text;
        bool parses;
    } cases[] = {
        {"8c1513aa-407e-46cb-81f4-3749d35f8b90", true},
        {"8C1513AA-407E-46CB-81F4-3749D35F8B90", true},
        {"8c1513aa407e46cb81f43749d35f8b90", true},
        {"{8c1513aa-407e-46cb-81f4-3749d35f8b90}", true},
        {"(8c1513aa-407e-46cb-81f4-3749d35f8b90)", true},
        {"{8c1513aa-407e-46cb-81f4-3749d35f8b90)", false},
        {"8c1513aa-407e-46cb-81f4-3749d35f8b9", false},
        {"8c1513aa-407e-46cb-81f4-3749d35f8b90a", false},
        {"8c1513aa_407e-46cb-81f4-3749d35f8b90", false},
        {"8c1513aa-407e-46cb-81f4-3749d35f8bg0", false},
        {"board_classic", false},
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Guid::Parses(c.text), c.parses) << '"' << c.text << '"';
    // Parsing and being usable are separate questions: the all-zero GUID is well formed but does
    // not count as an identity, in whichever form it is written.
    EXPECT_TRUE(Guid::Parses("00000000-0000-0000-0000-000000000000"));
    EXPECT_FALSE(Guid::IsUsable("00000000-0000-0000-0000-000000000000"));
    EXPECT_FALSE(Guid::IsUsable("{00000000000000000000000000000000}"));
}

TEST(GuidTest, NewGuidsAreStandardVersion4TextsThatDiffer) {
    const std::string first = Guid::NewText();
    const std::string second = Guid::NewText();
    EXPECT_NE(first, second);
    for (const std::string& text : {first, second}) {
        EXPECT_EQ(text.size(), 36u) << text;
        EXPECT_TRUE(Guid::IsUsable(text)) << text;
        // With groups of 8, 4 and 4 digits and their hyphens, position 14 starts the third group,
        // which holds the version, and position 19 starts the fourth, where a standard GUID has 8,
        // 9, a or b.
        EXPECT_EQ(text[14], '4') << text;
        EXPECT_NE(std::string("89ab").find(text[19]), std::string::npos) << text;
    }
}

TEST_F(UnlockablesTest, AnAuthoredGuidStaysWhileAMissingOrInvalidOneIsReplacedOnce) {
    EXPECT_EQ(Item("Classic").GUID(), "8c1513aa-407e-46cb-81f4-3749d35f8b90");
    for (const char* authored : {"", "not-a-guid", "00000000-0000-0000-0000-000000000000"}) {
        Unlockable& item = *Platform::Asset::Create<Unlockable>();
        item.SetGUID(authored);
        // Held as a copy and compared with a second call, so a GUID drawn anew on each read would
        // fail.
        const std::string assigned = item.GUID();
        EXPECT_TRUE(Guid::IsUsable(assigned)) << '"' << authored << '"';
        EXPECT_EQ(item.GUID(), assigned) << "the new GUID is kept";
    }
}

TEST_F(UnlockablesTest, AnItemCanBeUnlockedWhenItsWholePriceCanBePaid) {
    Unlockable& flame = Item("Flame"); // 100 coins
    // One coin short of the price first, then exactly the price: 99 is refused and 100 is enough,
    // so the comparison includes the price itself.
    Currency::CurrencyManager::AddCurrency(Currency::CurrencyType::Normal, 99);
    EXPECT_FALSE(flame.CanUnlock());
    Currency::CurrencyManager::AddCurrency(Currency::CurrencyType::Normal, 1);
    EXPECT_TRUE(flame.CanUnlock());
    EXPECT_TRUE(Item("Loose").CanUnlock()) << "no price";
}

TEST_F(UnlockablesTest, TheDefaultPreviewIsACubeUnderTheParentNamedWithTheName) {
    Platform::GameObject* parent = Platform::GameObject::Create("Preview");
    // The parent stands away from the origin so that the local position means something: a cube
    // left at the world's origin would read -5 on x instead of zero.
    parent->GetTransform().SetPosition({5, 0, 0});
    Platform::GameObject* first = Item("Plaza").CreateObjectDisplay(&parent->GetTransform());
    Platform::GameObject* second = Item("Harbor").CreateObjectDisplay(&parent->GetTransform());

    EXPECT_EQ(first->Name(), "Plaza");
    EXPECT_EQ(first->GetTransform().Parent(), &parent->GetTransform());
    EXPECT_EQ(first->GetTransform().LocalPosition(), Platform::Vector3::zero);
    const auto* renderer = first->GetComponent<Platform::MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    ASSERT_NE(renderer->GetMesh(), nullptr);
    // A box has 6 faces with 4 corners each, 24 in all. The 8 corner points are not shared between
    // faces, so that each face can have its own normals.
    EXPECT_EQ(renderer->GetMesh()->VertexCount(), 24) << "a box with sharp faces";
    EXPECT_NE(renderer->SharedMaterial(), nullptr);
    // Compared by address: both previews use the same mesh object, so changing it for one item
    // would change the other as well.
    EXPECT_EQ(second->GetComponent<Platform::MeshRenderer>()->GetMesh(), renderer->GetMesh())
        << "one shared mesh";
}
