/*
 * Keeps the scenery's generator in the current context, starting from a fixed constant so that
 * each context deals the same sequence.
 */
#include "skatepark/scenery/SceneryRandom.h"

#include "platform/context/Context.h"

namespace Skatepark::SceneryRandom {

namespace {
struct SceneryGenerator {
    Fernix::Platform::RandomGenerator generator{0x5CE4E};
};
} // namespace

Fernix::Platform::RandomGenerator& Generator() {
    return Fernix::Platform::Context::Current().State<SceneryGenerator>().generator;
}

} // namespace Skatepark::SceneryRandom
