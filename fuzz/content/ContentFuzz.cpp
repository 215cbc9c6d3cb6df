// Content documents from arbitrary bytes: every defect must be a ContentError, never a crash.

#include "platform/content/ContentError.h"
#include "platform/content/Resources.h"
#include "platform/context/Context.h"
#include "platform/log/Log.h"
#include "platform/objects/Asset.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <unistd.h>

using namespace Fernix::Platform;

namespace {

// The fields cover different shapes a document can fill: a number, a list, a map of structs, a
// reference to its own type, which allows cycles, and a reference to a scene object.
class FuzzAsset : public Asset {
    FERNIX_REFLECTED(FuzzAsset)
public:
    int number = 0;
    std::vector<std::string> names;
    std::map<std::string, Vector3> points;
    Ref<FuzzAsset> other;
    Ref<GameObject> object;
    static void Describe(TypeBuilder<FuzzAsset>& t) {
        t.Name("Fuzz.Asset").Base<Asset>().Field("number", &FuzzAsset::number).Field("names", &FuzzAsset::names);
        t.Field("points", &FuzzAsset::points).Field("other", &FuzzAsset::other).Field("object", &FuzzAsset::object);
    }
};

class FuzzBehaviour : public Behaviour {
    FERNIX_REFLECTED(FuzzBehaviour)
public:
    Ref<Transform> target;
    static void Describe(TypeBuilder<FuzzBehaviour>& t) {
        t.Name("Fuzz.Behaviour").Base<Behaviour>().Field("target", &FuzzBehaviour::target);
    }
};

// The process id keeps fuzzers running side by side from overwriting each other's doc.json. The
// path is worked out once per process.
const std::filesystem::path& Folder() {
    static const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("fernix-content-fuzz-" + std::to_string(getpid()));
    return folder;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Makes both types known by name before the load, so that a document can name them.
    TypeOf<FuzzAsset>();
    TypeOf<FuzzBehaviour>();
    std::filesystem::create_directories(Folder());
    {
        // The inner scope closes the stream, so all bytes are in the file before it is loaded.
        // Truncating drops the tail of a longer earlier input.
        std::ofstream out(Folder() / "doc.json", std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    Context context;
    Log::SetConsoleEnabled(false);
    Resources::SetRoot(Folder());
    try {
        // Only ContentError is caught; any other exception leaves the function and ends the run as
        // a finding.
        Resources::LoadOrThrow("doc", TypeOf<Object>());
    } catch (const ContentError&) {
    }
    return 0;
}
