// Random picks and moves, Unix time, template parts by identifier, the serialisable dictionaries
// and shallow copies.

#include "support/TestComponents.h"

#include "core/timekeeping/DateTimeHelper.h"
#include "core/utilities/ClassExtensions.h"
#include "core/utilities/EnumerableExtension.h"
#include "core/utilities/NativeSerializableDictionary.h"
#include "core/utilities/PrefabComponent.h"
#include "core/utilities/SerializableDictionary.h"
#include "platform/content/Resources.h"
#include "platform/context/Context.h"
#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using namespace Fernix;
using Platform::DateTime;
using Platform::DateTimeKind;
using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;
using Timekeeping::Extensions::DateTimeHelper;
using Direction = EnumerableExtension::MoveDirection;

namespace {

class UtilitiesTest : public ::testing::Test {
protected:
    Platform::Context context;
};

} // namespace

TEST_F(UtilitiesTest, PickRandomTakesDistinctPositionsAndNeverMoreThanThereAre) {
    const std::vector<std::string> two{"a", "b"};
    // Asking for three of two elements gives both, once each; the order is left open because the
    // pick is random.
    EXPECT_THAT(EnumerableExtension::PickRandom(two, 3), UnorderedElementsAre("a", "b"));
    EXPECT_TRUE(EnumerableExtension::PickRandom(two, 0).empty());
    // An empty list is an error only for the form that must return one element; the form with a
    // count can answer with an empty list.
    EXPECT_THROW(EnumerableExtension::PickRandom(std::vector<int>{}), std::invalid_argument);

    const std::vector<int> many{1, 2, 3, 4, 5, 6};
    std::set<int> seen;
    // With even odds, the chance that one of the six numbers is missing after 200 picks is about 6
    // times (5/6) to the 200th, less than one in a million million.
    for (int i = 0; i < 200; ++i)
        seen.insert(EnumerableExtension::PickRandom(many));
    EXPECT_EQ(seen.size(), many.size());
    const std::vector<int> three = EnumerableExtension::PickRandom(many, 3);
    // The six numbers all differ, so three different values prove three different positions.
    EXPECT_EQ(std::set<int>(three.begin(), three.end()).size(), 3u);
}

TEST_F(UtilitiesTest, ShuffleIsAPermutationThatASeedRepeats) {
    std::vector<int> numbers(20);
    for (int i = 0; i < 20; ++i)
        numbers[static_cast<std::size_t>(i)] = i;
    // Seeding again with the same number before the second shuffle restarts the sequence of random
    // numbers, which is what makes the two results equal.
    Platform::Random::InitState(5);
    const std::vector<int> first = EnumerableExtension::Shuffle(numbers);
    Platform::Random::InitState(5);
    EXPECT_EQ(EnumerableExtension::Shuffle(numbers), first);
    // Holds for this seed; in principle a shuffle may return the original order, so another seed
    // would need checking.
    EXPECT_NE(first, numbers);
    EXPECT_TRUE(std::is_permutation(first.begin(), first.end(), numbers.begin()));
}

TEST_F(UtilitiesTest, MoveSwapsWithANeighbourAndRefusesToLeaveTheList) {
    struct Case {
        int index;
        Direction direction;
        std::vector<std::string> expected;
    };
    // Up means towards the start of the list: from index 1, Up swaps b with a, and Down swaps it
    // with c.
    const Case moves[] = {{1, Direction::Up, {"b", "a", "c"}}, {1, Direction::Down, {"a", "c", "b"}}};
    for (const Case& move : moves) {
        std::vector<std::string> list{"a", "b", "c"};
        EnumerableExtension::Move(list, move.index, move.direction);
        EXPECT_EQ(list, move.expected);
    }
    std::vector<std::string> list{"a", "b", "c"};
    // This form looks the element up by value: c is found at index 2 and changes places with index
    // 1.
    EnumerableExtension::Move(list, std::string("c"), Direction::Up);
    EXPECT_THAT(list, ElementsAre("a", "c", "b"));
    // Moving up from 0 would lead to index -1 and moving down from 2 to index 3. Both are refused,
    // as is an element that is not in the list, and the last check shows that none of the refusals
    // changed anything.
    EXPECT_THROW(EnumerableExtension::Move(list, 0, Direction::Up), std::out_of_range);
    EXPECT_THROW(EnumerableExtension::Move(list, 2, Direction::Down), std::out_of_range);
    EXPECT_THROW(EnumerableExtension::Move(list, std::string("z"), Direction::Down), std::out_of_range);
    EXPECT_THAT(list, ElementsAre("a", "c", "b"));
}

TEST_F(UtilitiesTest, UnixTimestampsCountWholeSecondsFromTheEpochInUtc) {
    EXPECT_EQ(DateTimeHelper::ToUnixTimestamp(DateTime(1970, 1, 1, 0, 0, 30, 0, DateTimeKind::Utc)), 30);
    // Half a second before the epoch is -0.5, which is cut towards zero and gives 0; rounding down
    // would give -1.
    EXPECT_EQ(DateTimeHelper::ToUnixTimestamp(DateTime(1969, 12, 31, 23, 59, 59, 500, DateTimeKind::Utc)), 0);
    const DateTime local = DateTime(2024, 5, 1, 12, 0, 0, 0, DateTimeKind::Utc).ToLocalTime();
    // The local date is turned back into UTC before counting, so the result is the same in every
    // time zone.
    EXPECT_EQ(DateTimeHelper::ToUnixTimestamp(local), 1714564800);
    // The year 2100 begins at second 4102444800, beyond 2147483647, the largest signed 32-bit
    // number; the conversion throws instead of wrapping round.
    EXPECT_THROW(DateTimeHelper::ToUnixTimestamp(DateTime(2100, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc)),
                 std::out_of_range);

    const DateTime epoch = DateTimeHelper::ParseUnixTimestamp(0);
    EXPECT_EQ(epoch.Kind(), DateTimeKind::Local);
    // Compared in UTC, because the local clock time of the epoch depends on the machine's zone.
    EXPECT_EQ(epoch.ToUniversalTime(), DateTime::UnixEpoch());
    EXPECT_EQ(DateTimeHelper::ToUnixTimestamp(DateTimeHelper::ParseUnixTimestamp(1700000000)), 1700000000);
}

namespace {

class Part : public Platform::Behaviour {
    FERNIX_REFLECTED(Part)
public:
    static void Describe(Platform::TypeBuilder<Part>& t) { t.Name("CoreTest.Part").Base<Behaviour>(); }
};

// Adds nothing to Part; it exists so that a match by exact class can be told from one that accepts
// derived classes.
class SpecialPart : public Part {
    FERNIX_REFLECTED(SpecialPart)
public:
    static void Describe(Platform::TypeBuilder<SpecialPart>& t) {
        t.Name("CoreTest.SpecialPart").Base<Part>();
    }
};

class PrefabTest : public UtilitiesTest {
protected:
    // The part classes are looked up before the template is loaded, so they are known by the time
    // its content is read. The tests then work on an instance and leave the template itself alone.
    PrefabTest() {
        Platform::Log::SetConsoleEnabled(false);
        Platform::TypeOf<PrefabComponentIndexer>();
        Platform::TypeOf<SpecialPart>();
        Platform::Resources::SetRoot(std::string(FERNIX_TEST_DATA_DIR) + "/core/prefab");
        const auto* widget =
            Platform::Resources::LoadOrThrow("templates/Widget", Platform::TypeOf<Platform::GameObject>());
        copy = Platform::GameObject::Instantiate(*dynamic_cast<const Platform::GameObject*>(widget));
    }
    // Fills in by hand the identifier under which the part is to be found; T is the class that
    // part must have.
    template <class T> static PrefabComponent<T> Named(std::string id) {
        PrefabComponent<T> part;
        part.guidComponent = std::move(id);
        return part;
    }
    Platform::GameObject* copy = nullptr;
};

} // namespace

TEST_F(PrefabTest, AReferenceFindsThePartOfTheCopyWhenItsClassMatchesExactly) {
    Part* title = Named<Part>("title").Reflect(*copy);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->GetGameObject()->GetTransform().Parent(), &copy->GetTransform())
        << "the copy's, not the template's";
    // An ordinary cast would accept the derived class. Here the classes must be equal, so asking
    // for Part finds nothing although the identifier exists.
    EXPECT_EQ(Named<Part>("icon").Reflect(*copy), nullptr) << "a SpecialPart is not a Part here";
    EXPECT_NE(Named<SpecialPart>("icon").Reflect(*copy), nullptr);
    // A reference without a class of its own takes the class from the Reflect call and must lead
    // to the same part as the typed one.
    const PrefabComponent<> untyped{"", "icon"};
    EXPECT_EQ(untyped.Reflect<SpecialPart>(*copy), Named<SpecialPart>("icon").Reflect(*copy));
    EXPECT_EQ(Named<Part>("nothing").Reflect(*copy), nullptr);
    // An unknown identifier gives null, but an object without an index of parts is an error: the
    // plain object was created with no such component.
    EXPECT_THROW(Named<Part>("title").Reflect(*Platform::GameObject::Create("plain")), std::invalid_argument);
}

TEST_F(PrefabTest, TheIndexerAnswersByIdentifierByComponentAndByExactClass) {
    const auto* indexer = copy->GetComponent<PrefabComponentIndexer>();
    Platform::Component* title = indexer->GetComponentForID("title");
    EXPECT_EQ(indexer->GetIDForComponent(title), "title");
    // The indexer sits on the same object but is not listed in its own index, so it has no
    // identifier.
    EXPECT_EQ(indexer->GetIDForComponent(copy->GetComponent<PrefabComponentIndexer>()), std::nullopt);
    EXPECT_EQ(indexer->GetComponentForID("nothing"), nullptr);
    // Only title is listed: the icon is a SpecialPart and is left out here as well, while the call
    // without a class returns both.
    EXPECT_THAT(indexer->GetComponentsDictionary<Part>(), ElementsAre(::testing::Key("title")));
    EXPECT_EQ(indexer->GetComponentsDictionary().size(), 2u);
}

TEST_F(UtilitiesTest, TheStoredFormOfADictionaryIsTwoArraysInMapOrder) {
    NativeSerializableDictionary<std::string, int> direct;
    direct.Add("b", 2);
    direct.Add("a", 1);
    // Refused rather than replaced: the values checked below still hold the 1 that was added
    // first.
    EXPECT_THROW(direct.Add("a", 3), std::invalid_argument);
    // Fills the two arrays from the map. They come out sorted by key, a before b, although b was
    // added first, and equal positions belong together.
    direct.OnBeforeSerialize();
    EXPECT_THAT(*direct.m_keys, ElementsAre("a", "b"));
    EXPECT_THAT(*direct.m_values, ElementsAre(1, 2));

    // Here each stored value is wrapped in a storage struct while the dictionary itself holds
    // plain integers, so both conversions have to wrap and unwrap.
    NativeSerializableDictionary<std::string, int, NativeSerializableDictionaryStorage<int>> stored;
    stored.m_keys = direct.m_keys;
    stored.m_values = std::vector<NativeSerializableDictionaryStorage<int>>{{1}, {2}};
    stored.OnAfterDeserialize();
    EXPECT_EQ(stored.Dictionary(), (std::map<std::string, int>{{"a", 1}, {"b", 2}}));
    EXPECT_FALSE(stored.m_keys) << "the arrays are dropped once read";
    // Builds the arrays anew from the map, since reading has dropped them; position 1 belongs to b
    // and so holds 2.
    stored.OnBeforeSerialize();
    EXPECT_EQ((*stored.m_values)[1].data, 2);
}

TEST_F(UtilitiesTest, ADictionaryWhoseArraysDoNotPairUpIsLeftAsItWas) {
    NativeSerializableDictionary<std::string, int> uneven;
    uneven.m_keys = std::vector<std::string>{"a", "b"};
    uneven.m_values = std::vector<int>{1};
    // Two keys against one value: the arrays are ignored without an exception and no partial entry
    // is added.
    uneven.OnAfterDeserialize();
    EXPECT_EQ(uneven.Count(), 0u);

    NativeSerializableDictionary<std::string, int> twice;
    // The lengths match this time but the key repeats, which is an error and not something to pass
    // over.
    twice.m_keys = std::vector<std::string>{"a", "a"};
    twice.m_values = std::vector<int>{1, 2};
    EXPECT_THROW(twice.OnAfterDeserialize(), std::invalid_argument);
}

TEST_F(UtilitiesTest, TheXmlDictionaryWritesItemsOfKeyAndValueAndReadsThemBack) {
    Extra::SerializableDictionary<std::string, int> scores{{"ann", 3}, {"bob", -1}};
    const std::string xml = scores.WriteXml("scores");
    // Fixes the exact text: items in key order, no white space, and an element named after the
    // type around each key and value.
    EXPECT_EQ(xml, "<scores><item><key><string>ann</string></key><value><int>3</int></value></item>"
                   "<item><key><string>bob</string></key><value><int>-1</int></value></item></scores>");
    Extra::SerializableDictionary<std::string, int> read;
    read.ReadXml(xml);
    EXPECT_EQ(read, scores);
    // Reading adds to what the dictionary holds and does not clear it first, so the earlier
    // entries remain.
    read.ReadXml("<scores/>");
    EXPECT_EQ(read, scores) << "an empty element adds nothing";

    // In order: text that breaks off, an item without a value, a value of the wrong type, a key
    // already present, and a value that is no number. The fourth is bad only because ann was read
    // in above, so this loop must use the dictionary that is already filled.
    for (const char* bad :
         {"<scores><item>", "<scores><item><key><string>x</string></key></item></scores>",
          "<scores><item><key><string>x</string></key><value><float>1</float></value></item></scores>",
          "<scores><item><key><string>ann</string></key><value><int>1</int></value></item></scores>",
          "<scores><item><key><string>x</string></key><value><int>one</int></value></item></scores>"})
        EXPECT_THROW(read.ReadXml(bad), std::invalid_argument) << bad;
}

namespace {
// One field for each way of copying: a plain number, a list that is duplicated by value, and a
// pointer whose target stays shared.
class Holder : public IDataStruct {
    FERNIX_REFLECTED(Holder)
public:
    int count = 0;
    std::vector<std::string> names;
    std::shared_ptr<IDataStruct> inner;
    static void Describe(Platform::TypeBuilder<Holder>& t) {
        t.Name("CoreTest.Holder").Base<IDataStruct>();
        t.Field("count", &Holder::count).Field("names", &Holder::names).Field("inner", &Holder::inner);
    }
};
} // namespace

TEST_F(UtilitiesTest, CopyClassCopiesEveryFieldShallowly) {
    Holder original;
    original.count = 3;
    original.names = {"x"};
    original.inner = std::make_shared<Holder>();
    const std::unique_ptr<Holder> copy = ClassExtensions::CopyClass(original);
    EXPECT_EQ(copy->count, 3);
    EXPECT_EQ(copy->names, original.names);
    // Compares the pointers: both holders refer to one inner object, so a change made through
    // either is seen by the other.
    EXPECT_EQ(copy->inner, original.inner) << "shared, not copied";

    // Comes before the Recorder is created, so that its type is known to the asset and copy calls
    // that follow.
    Testing::RegisterTestTypes();
    auto* recorder = Platform::Asset::Create<Testing::Recorder>();
    recorder->quitValue = 5;
    // The cast checks that the copy has the Recorder class, and the checks below that it is a
    // second object with the same field value.
    auto* copied = dynamic_cast<Testing::Recorder*>(ClassExtensions::Copy(*recorder));
    ASSERT_NE(copied, nullptr);
    EXPECT_NE(copied, recorder);
    EXPECT_EQ(copied->quitValue, 5);
}
