#include "CommandLine.h"

#include "DataLayout.h"

#include "platform/device/Device.h"

#include <charconv>
#include <stdexcept>

namespace Skatepark {

namespace {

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
    if (i + 1 >= arguments.size() || arguments[i + 1].starts_with("--")) return 1.0f;
    const std::string& text = arguments[++i];
    const auto accuracy = ParseNumber<float>("--autoplay", text);
    if (accuracy > 1.0f)
        throw std::invalid_argument("--autoplay needs an accuracy from 0 to 1, not '" + text + "'");
    return accuracy;
}

} // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
    CommandLine line;
    line.host.contentDir = LocateData().content;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& option = arguments[i];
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
        if (i + 1 >= arguments.size())
            throw std::invalid_argument("Unknown option '" + option + "', or it lacks its value");
        const std::string& value = arguments[++i];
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
        else if (!Fernix::Platform::Device::ApplyOption(option, value))
            throw std::invalid_argument("Unknown option '" + option + "'");
    }
    return line;
}

} // namespace Skatepark
