/*
 * Turns the argument vector into a CommandLine in one left-to-right pass, and reports a bad
 * argument by throwing std::invalid_argument. Parsing also has side effects: a service address
 * goes straight to the web-service client, and options unknown here are offered to the device
 * settings, so the platform context must exist first. main asks for help before anything else,
 * lets the desktop code remove its own option, then parses, and checks the content folder last,
 * once a --content value has had its chance to replace the default.
 */
#include "CommandLine.h"

#include "DataLayout.h"

#include "platform/device/Device.h"
#include "services/WebserviceClient.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace Skatepark {

namespace {

// Accepts the text only if from_chars consumes all of it, so "12x" fails on the leftover "x" and
// an empty value fails at once. A number too large for T comes back as an error rather than
// wrapping. For an unsigned T the minus sign itself is not parsed; for int and the floating types
// the comparison with zero rejects "-1".
template <class T> T ParseNumber(const std::string& option, const std::string& text) {
    T value{};
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || at != end || value < T{})
        throw std::invalid_argument(option + " needs a non-negative number, not '" + text + "'");
    return value;
}

// The accuracy is optional: a following argument that is not an option is taken as it.
float ParseAccuracy(const std::vector<std::string>& arguments, std::size_t& i) {
    // Only a leading "--" marks the next argument as an option, so "--autoplay -0.5" takes "-0.5"
    // as the accuracy and ParseNumber then rejects it. The index moves only when a value is taken:
    // "--autoplay --stats" leaves --stats for the caller's loop.
    if (i + 1 >= arguments.size() || arguments[i + 1].starts_with("--")) return 1.0f;
    const std::string& text = arguments[++i];
    const auto accuracy = ParseNumber<float>("--autoplay", text);
    if (accuracy > 1.0f)
        throw std::invalid_argument("--autoplay needs an accuracy from 0 to 1, not '" + text + "'");
    return accuracy;
}

// Relative to the content folder; its presence is what marks a folder as game content.
constexpr const char* kApplicationSettings = "settings/Fernix.GameSettings.ApplicationData.json";

// The client's own exception does not say which option was at fault, so it is rethrown with the
// option's name in front. The address is recorded only after the client has accepted it;
// UseGameService later takes a recorded address as the sign not to start an embedded service.
void UseServiceUrl(CommandLine& line, const std::string& url) {
    try {
        Fernix::WebserviceClient::UseService(url);
    } catch (const std::invalid_argument& error) {
        throw std::invalid_argument(std::string("--service-url: ") + error.what());
    }
    line.serviceUrl = url;
}

} // namespace

const char* Usage() {
    return "Usage: skatepark [--headless] [--frames N | --seconds S] [--data-dir DIR] [--seed N]\n"
           "                 [--language NAME] [--script FILE] [--content DIR] [--screenshot FILE]\n"
           "                 [--stats] [--autoplay [ACCURACY]] [--service-url URL] [--help]\n"
           "\n"
           "  --headless          no window: a fixed 1/80 s a frame, as fast as the machine allows\n"
           "  --frames N          quit after N frames, through the normal quit path (the save is written)\n"
           "  --seconds S         quit after S seconds of game time\n"
           "  --data-dir DIR      the folder of the save file and the other persistent data\n"
           "  --seed N            seed of the random numbers, for repeatable runs\n"
           "  --language NAME     overrides the device language (English, german, FRENCH, ...)\n"
           "  --script FILE       timed input to replay (docs/script-format.md)\n"
           "  --content DIR       the content folder (default: the one the game was built from)\n"
           "  --screenshot FILE   writes a PNG of the final frame; needs --frames, --seconds or a\n"
           "                      script that ends in quit\n"
           "  --stats             logs frame times, start-up time and peak memory at quit\n"
           "  --autoplay [ACC]    a bot swipes the shown arrows, right with probability ACC (default 1)\n"
           "  --service-url URL   the game's web service (https, or http to loopback); without it the\n"
           "                      game runs its own on 127.0.0.1\n"
           "  --help, -h          prints this text\n"
           "\n"
           "In the window: tap or click (or press Space or Return) to start a game; swipe the arrows\n"
           "with a mouse drag, a touch or the arrow keys; Escape closes an ad on screen, else the dialog\n"
           "on top, and with none open it quits (the save is written).\n";
}

// Looks at each argument regardless of position, so help is printed even when other arguments are
// malformed. It is also where "-h" is recognised: ParseCommandLine would refuse it for lacking the
// double dash.
bool AsksForHelp(const std::vector<std::string>& arguments) {
    return std::any_of(arguments.begin(), arguments.end(),
                       [](const std::string& argument) { return argument == "--help" || argument == "-h"; });
}

void CheckContentFolder(const std::filesystem::path& folder) {
    std::error_code error;
    // With the error_code overload a failed look-up, such as a missing path, yields false instead
    // of a filesystem_error, so the user gets the message that names the option.
    if (!std::filesystem::is_directory(folder, error))
        throw std::invalid_argument("--content '" + folder.string() + "' is not a folder");
    if (!std::filesystem::is_regular_file(folder / kApplicationSettings, error))
        throw std::invalid_argument("--content '" + folder.string() + "' is not a content folder (it has no " +
                                    kApplicationSettings + ")");
}

CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
    CommandLine line;
    // Set before the loop so that --content overwrites it.
    line.host.contentDir = LocateData().content;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& option = arguments[i];
        // The options without a required value are handled first and continue, because the code
        // below consumes the following argument unconditionally.
        if (option == "--headless") {
            line.headless = true;
            continue;
        }
        if (option == "--stats") {
            line.host.stats = true;
            continue;
        }
        if (option == "--autoplay") {
            line.autoplay = ParseAccuracy(arguments, i);
            continue;
        }
        if (!option.starts_with("--")) throw std::invalid_argument("Unexpected argument '" + option + "'");
        // An unknown option in last place ends up here too, before its name is compared with
        // anything, hence the wording that covers both cases.
        if (i + 1 >= arguments.size())
            throw std::invalid_argument("Unknown option '" + option + "', or it lacks its value");
        // Steps over the value so that the loop's own increment lands on the next option: for
        // "--frames 100 --stats", i goes from 0 to 1 here and to 2 in the loop. The value is taken
        // whatever it looks like, so "--frames --stats" fails in ParseNumber with "--stats" as the
        // bad number.
        const std::string& value = arguments[++i];
        // A repeated option overwrites its earlier value. The device settings come last in the
        // chain, and their refusal is what makes an option unknown.
        if (option == "--frames")
            line.host.frames = ParseNumber<int>(option, value);
        else if (option == "--seconds")
            line.host.seconds = ParseNumber<double>(option, value);
        else if (option == "--seed")
            line.host.seed = ParseNumber<std::uint32_t>(option, value);
        else if (option == "--content")
            line.host.contentDir = value;
        else if (option == "--script")
            line.script = value;
        else if (option == "--service-url")
            UseServiceUrl(line, value);
        else if (!Fernix::Platform::Device::ApplyOption(option, value))
            throw std::invalid_argument("Unknown option '" + option + "'");
    }
    return line;
}

} // namespace Skatepark
