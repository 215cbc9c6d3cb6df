/*
 * Writes each message as a single line to standard output and to the sinks kept in the current
 * Context. The level methods all go through Log::Write, which folds line breaks first, so console
 * and sinks get the same text. LogCapture is one such sink, storing lines until it is destroyed.
 * With no context, messages still print but reach no sinks.
 */
#include "platform/log/Log.h"

#include "platform/context/Context.h"

#include <cstdio>
#include <utility>

namespace Fernix::Platform {

namespace {

struct LogState {
    bool console = true;
    int nextId = 1;
    std::vector<std::pair<int, LogSink>> sinks;
};

LogState* StateOrNull() { return Context::HasCurrent() ? &Context::Current().State<LogState>() : nullptr; }

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Each run of blanks that holds a line break becomes one " | ".
std::string FoldLines(std::string_view text) {
    std::string folded;
    folded.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        if (!IsBlank(text[i])) {
            folded += text[i++];
            continue;
        }
        std::size_t end = i;
        while (end < text.size() && IsBlank(text[end])) ++end;
        const std::string_view blanks = text.substr(i, end - i);
        const bool breaks = blanks.find_first_of("\n\r") != std::string_view::npos;
        // A run with a break at the very start or end of the text vanishes instead of leaving a
        // separator: "\na \n b\n" becomes "a | b". Blanks without a break are kept as they are.
        if (breaks) folded += (folded.empty() || end == text.size()) ? "" : " | ";
        else folded += blanks;
        i = end;
    }
    return folded;
}

} // namespace

const char* LogLevelName(LogLevel level) {
    switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    }
    return "info";
}

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

void Log::Write(LogLevel level, std::string_view message) {
    const bool multiLine = message.find_first_of("\n\r") != std::string_view::npos;
    // Owns the folded bytes that text views below, so it must live until the sinks have run.
    // Messages without breaks are not copied.
    const std::string folded = multiLine ? FoldLines(message) : std::string();
    const std::string_view text = multiLine ? std::string_view(folded) : message;
    LogState* state = StateOrNull();
    if (!state || state->console) {
        // A string_view need not end in a null character, hence the explicit length.
        std::printf("[%s] %.*s\n", LogLevelName(level), static_cast<int>(text.size()), text.data());
        std::fflush(stdout);
    }
    if (!state) return;
    // A sink may add or remove sinks: walk a copy.
    const auto sinks = state->sinks;
    // A sink removed by an earlier one during this loop still receives the current message.
    for (const auto& [id, sink] : sinks) sink(level, text);
}

// The cut moves back over UTF-8 continuation bytes (10xxxxxx). With maxBytes 2, the three bytes of
// "aé" are cut to "a", since index 2 lies inside the é. The note about the full length comes on
// top of maxBytes.
std::string Log::Excerpt(std::string_view text, std::size_t maxBytes) {
    if (text.size() <= maxBytes) return std::string(text);
    std::size_t cut = maxBytes;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut; // not inside a character
    return std::string(text.substr(0, cut)) + "… (" + std::to_string(text.size()) + " bytes in all)";
}

int Log::AddSink(LogSink sink) {
    LogState& state = Context::Current().State<LogState>();
    state.sinks.emplace_back(state.nextId, std::move(sink));
    return state.nextId++;
}

void Log::RemoveSink(int id) {
    LogState* state = StateOrNull();
    if (!state) return;
    std::erase_if(state->sinks, [id](const auto& entry) { return entry.first == id; });
}

void Log::SetConsoleEnabled(bool enabled) { Context::Current().State<LogState>().console = enabled; }

// The sink holds this, so the object must stay where it is. m_lines is declared before m_sink and
// therefore exists before the sink is registered.
LogCapture::LogCapture()
    : m_sink(Log::AddSink([this](LogLevel level, std::string_view text) {
          m_lines.push_back({level, std::string(text)});
      })) {}

// Removal searches the context current now, so destroy the capture under the one it was created
// in.
LogCapture::~LogCapture() { Log::RemoveSink(m_sink); }

bool LogCapture::Contains(std::string_view text) const { return IndexOf(text) >= 0; }

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
    for (const auto& line : m_lines)
        if (line.level == level && line.text.find(text) != std::string::npos) return true;
    return false;
}

// To check that lines came in order, pass the previous result plus one as from.
int LogCapture::IndexOf(std::string_view text, int from) const {
    for (int i = from; i < static_cast<int>(m_lines.size()); ++i)
        if (m_lines[i].text.find(text) != std::string::npos) return i;
    return -1;
}

} // namespace Fernix::Platform
