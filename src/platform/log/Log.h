#pragma once
// Information, warning and error lines to pluggable sinks. The default sink prints plain
// lines to standard output; tests add a capturing sink. Every entry is one line: line breaks in a
// message, with the blanks around them, are folded into " | ".

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Fernix::Platform {

enum class LogLevel { Info, Warning, Error };

const char* LogLevelName(LogLevel level);

struct LogLine {
    LogLevel level;
    std::string text;
};

using LogSink = std::function<void(LogLevel, std::string_view)>;

class Log {
public:
    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Write(LogLevel level, std::string_view text);
    // A quoted text (an asset's content, say) cut to at most maxBytes, whole characters, with its
    // full length named when cut.
    static std::string Excerpt(std::string_view text, std::size_t maxBytes = 160);

    // Returns an id for RemoveSink.
    static int AddSink(LogSink sink);
    static void RemoveSink(int id);
    // Drops the default standard-output sink (tests keep their output quiet).
    static void SetConsoleEnabled(bool enabled);
};

// Collects every line written while it lives.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& Lines() const { return m_lines; }
    bool Contains(std::string_view text) const;
    bool Contains(LogLevel level, std::string_view text) const;
    // Index of the first line containing text at or after `from`, or -1.
    int IndexOf(std::string_view text, int from = 0) const;
    void Clear() { m_lines.clear(); }

private:
    std::vector<LogLine> m_lines;
    int m_sink;
};

} // namespace Fernix::Platform
