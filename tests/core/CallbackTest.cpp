// The callback family and event listeners.

#include "core/events/Callback.h"
#include "core/events/EventListener.h"
#include "core/events/NamedEvents.h"
#include "platform/context/Context.h"
#include "platform/objects/Asset.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Fernix;
using ::testing::ElementsAre;

namespace {

// Writes its name into a vector owned by the test, so several counters can share one list and show
// the order of their calls.
struct Counter {
    std::vector<std::string>* calls;
    std::string name;
    void Hit() { calls->push_back(name); }
    int Twice(int value) { return 2 * value; }
};

int Increment(int value) {
    return value + 1;
}

} // namespace

TEST(CallbackTest, CombinedFunctionsRunInOrderAndTheLastResultIsTheResult) {
    std::vector<std::string> calls;
    Counter first{&calls, "first"}, second{&calls, "second"};
    Callback<> both = Callback<>(&first, &Counter::Hit) + Callback<>(&second, &Counter::Hit);
    both += [&calls] { calls.push_back("lambda"); };
    both();
    EXPECT_THAT(calls, ElementsAre("first", "second", "lambda"));

    // Each function gets the original argument, not the result before it. Increment(5) gives 6,
    // which is dropped, and Twice(5) gives 10; passing results along would have given 12.
    Callback<int, int> compute = Callback<int, int>(&Increment) + Callback<int, int>(&first, &Counter::Twice);
    EXPECT_EQ(compute(5), 10);
}

TEST(CallbackTest, EqualityIsTheSameFunctionBoundToTheSameObject) {
    std::vector<std::string> calls;
    Counter one{&calls, "one"}, other{&calls, "other"};
    EXPECT_EQ(Callback<>(&one, &Counter::Hit), Callback<>(&one, &Counter::Hit));
    // The same method on another object is a different function, even though both counters write
    // to the same list.
    EXPECT_NE(Callback<>(&one, &Counter::Hit), Callback<>(&other, &Counter::Hit));
    using IntToInt = Callback<int, int>;
    EXPECT_EQ(IntToInt(&Increment), IntToInt(&Increment));
    const Callback<> lambda = [&calls] { calls.push_back("x"); };
    const Callback<> copy = lambda;
    // A lambda has no identity to compare except its own stored copy: copying the callback keeps
    // it equal, while a second lambda with the same text is another function.
    EXPECT_EQ(copy, lambda);
    EXPECT_NE(lambda, Callback<>([&calls] { calls.push_back("x"); }));
}

// Removal looks for the given functions as one unbroken run and takes out the last match. From a,
// b, a, removing a leaves a, b, not b, a.
TEST(CallbackTest, RemovingTakesTheLastRunOfEqualFunctions) {
    std::vector<std::string> calls;
    Counter a{&calls, "a"}, b{&calls, "b"};
    const Callback<> hitA(&a, &Counter::Hit), hitB(&b, &Counter::Hit);
    Callback<> chain = hitA + hitB + hitA;
    chain -= hitA;
    chain();
    EXPECT_THAT(calls, ElementsAre("a", "b"));
    // The chain holds a then b, while this asks for b then a. Both are present but not in that
    // order, so nothing is removed.
    chain -= Callback<>(&b, &Counter::Hit) + hitA; // not a run of this chain: unchanged
    EXPECT_EQ(chain, hitA + hitB);
    // Removing the whole list leaves a none callback, which tests false.
    chain -= hitA + hitB;
    EXPECT_FALSE(chain);
}

TEST(CallbackTest, ANoneCallbackTestsFalseAndRefusesToBeCalled) {
    const Callback<std::string> none;
    EXPECT_FALSE(none);
    EXPECT_EQ(none, nullptr);
    // Calling nothing throws instead of quietly returning.
    EXPECT_THROW(none("x"), std::logic_error);
    const StringCallback text = [] { return std::string("hello"); };
    EXPECT_TRUE(text);
    EXPECT_EQ(text(), "hello");
    // A null function pointer must give a none callback, not one that tests true and fails when
    // called.
    EXPECT_FALSE(Callback<>(static_cast<void (*)()>(nullptr)));
}

namespace {

// Offers one field of each kind the lookup must tell apart: a parameterless event, an event that
// carries a value, and a field that is no event.
class Announcer : public Platform::Asset {
    FERNIX_REFLECTED(Announcer)
public:
    Platform::Event<> onShown;
    Events::IntEvent onScore;
    int plain = 0;
    static void Describe(Platform::TypeBuilder<Announcer>& t) {
        t.Name("CoreTest.Announcer").Base<Asset>();
        // These names are what a listener's fieldName is matched against, so a field left out here
        // could not be found.
        t.Field("onShown", &Announcer::onShown)
            .Field("onScore", &Announcer::onScore)
            .Field("plain", &Announcer::plain);
    }
};

class EventListenerTest : public ::testing::Test {
protected:
    Events::EventListener ListenerFor(std::string field) {
        Events::EventListener listener;
        listener.eventAsset = announcer;
        listener.fieldName = std::move(field);
        return listener;
    }
    // Declared before announcer, because members are initialised in order and the asset must be
    // created with the context already in place.
    Platform::Context context;
    Announcer* announcer = Platform::Asset::Create<Announcer>();
};

} // namespace

TEST_F(EventListenerTest, TheListenerJoinsTheEventInTheNamedField) {
    int shown = 0;
    const Events::EventListener listener = ListenerFor("onShown");
    listener.AddListener([&shown] { ++shown; });
    announcer->onShown.Raise();
    EXPECT_EQ(shown, 1);
    // The lookup gives the asset's own event, not a copy; a listener added to a copy would never
    // hear the Raise above.
    EXPECT_EQ(listener.GetEvent(), &announcer->onShown);
    EXPECT_EQ(&static_cast<Platform::Event<>&>(listener), &announcer->onShown);
}

// Three ways to ask give three answers: GetEvent returns null, AddListener throws
// invalid_argument, and the conversion to a reference, which has no null to return, throws
// MissingReferenceError.
TEST_F(EventListenerTest, WithoutAnAssetTheLookupIsNoneAndAddingIsRefused) {
    const Events::EventListener listener;
    EXPECT_EQ(listener.GetEvent(), nullptr);
    try {
        listener.AddListener([] {});
        FAIL() << "added without an asset";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Event asset not set or missing. Please make sure this it not null.");
    }
    EXPECT_THROW((void)static_cast<Platform::Event<>&>(listener), Platform::MissingReferenceError);
}

TEST_F(EventListenerTest, AFieldThatIsMissingOrNotAParameterlessEventIsAnError) {
    // "missing" is not described at all, "plain" is an int, and "onScore" is an event with a
    // parameter. These are mistakes in the set-up, so they throw even from GetEvent, which returns
    // null for an absent asset.
    for (const char* field : {"missing", "plain", "onScore"})
        EXPECT_THROW(ListenerFor(field).GetEvent(), std::invalid_argument) << field;
}
