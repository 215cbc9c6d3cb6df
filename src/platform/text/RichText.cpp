/*
 * Turns markup into runs in one pass over the text. Parse finds each bracketed tag, hands the text
 * before it to Parser::Text in the style still in force, then lets Parser::Apply change the style
 * or add a sprite. Apply refuses what it does not know, and Parse then passes the tag itself to
 * Text. The style lives in a bold counter and two stacks whose bottom entries are the base size
 * and colour.
 */
#include "platform/text/RichText.h"

#include "platform/text/Utf8.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>

namespace Fernix::Platform {

namespace {

constexpr float kLargestSize = 4096.0f; // beyond it a <size> tag is a mistake, shown as text

std::string Lower(std::string_view s) {
    std::string result(s);
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // bytes above 127 can be as plain char.
    std::transform(result.begin(), result.end(), result.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return result;
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

std::string_view Unquote(std::string_view s) {
    s = Trim(s);
    // Quotes go only as a matching pair; a single or mismatched quote stays part of the value.
    if (s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front())
        s = s.substr(1, s.size() - 2);
    return s;
}

std::optional<float> ParseNumber(std::string_view s) {
    float value = 0.0f;
    const char* first = s.data();
    // std::from_chars does not accept a leading plus, so it is stepped over here.
    if (!s.empty() && s.front() == '+') ++first;
    const auto [end, error] = std::from_chars(first, s.data() + s.size(), value);
    // The number must use up the whole string: "24" passes, "24px" does not.
    if (error != std::errc() || end != s.data() + s.size() || first == end) return std::nullopt;
    return value;
}

std::optional<int> ParseIndex(std::string_view s) {
    int value = 0;
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (error != std::errc() || end != s.data() + s.size() || s.empty() || value < 0) return std::nullopt;
    return value;
}

// "name=value" → name, value; "name" → name, none.
struct Tag {
    std::string name;
    // Views into the text given to Parse, so a Tag must not outlive that text.
    std::optional<std::string_view> value;
    std::string_view attributes; // what follows the name after a blank
};

Tag Split(std::string_view content) {
    Tag tag;
    std::size_t end = 0;
    while (end < content.size() && content[end] != '=' && content[end] != ' ')
        ++end;
    tag.name = Lower(content.substr(0, end));
    if (end < content.size() && content[end] == '=')
        tag.value = Unquote(content.substr(end + 1));
    else if (end < content.size())
        tag.attributes = Trim(content.substr(end + 1));
    return tag;
}

// Holds the style state and the runs built so far. When Apply returns false it has changed
// neither, so the caller can still add the tag as text.
class Parser {
public:
    Parser(const TextStyle& base) : m_base(base) {
        m_sizes.push_back(base.size), m_colors.push_back(base.color);
    }

    void Text(std::string_view bytes) {
        if (bytes.empty()) return;
        const TextStyle style = Current();
        // Text in an unchanged style joins the previous run, so a refused tag does not split its
        // sentence. A sprite in between does start a new run.
        if (m_runs.empty() || m_runs.back().kind != RichTextRun::Kind::Text ||
            !(m_runs.back().style == style))
            m_runs.push_back(RichTextRun{RichTextRun::Kind::Text, {}, style, {}, -1});
        m_runs.back().text += Utf8::Decode(bytes);
    }

    // False when the tag is not one of ours: the caller keeps it as text.
    bool Apply(std::string_view content) {
        const Tag tag = Split(Trim(content));
        // Bold is counted, so after two opening tags one closing tag still leaves the text bold.
        // The counter stops at zero, and closing tags cannot switch off a bold base style.
        if (tag.name == "b" && !tag.value) return ++m_bold, true;
        if (tag.name == "/b") return m_bold = m_bold > 0 ? m_bold - 1 : 0, true;
        if (tag.name == "/size") return Pop(m_sizes), true;
        if (tag.name == "/color") return Pop(m_colors), true;
        if (tag.name == "size" && tag.value) return PushSize(*tag.value);
        if (tag.name == "color" && tag.value) return PushColor(*tag.value);
        if (tag.name == "sprite") return Sprite(tag);
        return false;
    }

    std::vector<RichTextRun> Take() { return std::move(m_runs); }

private:
    TextStyle Current() const {
        // With more than the base entry on the stack a color tag is open, even if it names the
        // base colour.
        return {m_bold > 0 || m_base.bold, m_sizes.back(), m_colors.back(),
                m_colors.size() > 1 || m_base.hasColor};
    }

    template <class T> static void Pop(std::vector<T>& stack) {
        // The bottom entry is the base value and stays, so surplus closing tags do nothing and
        // back() is valid at all times.
        if (stack.size() > 1) stack.pop_back();
    }

    bool PushSize(std::string_view value) {
        const bool percent = !value.empty() && value.back() == '%';
        if (percent) value.remove_suffix(1);
        const std::optional<float> number = ParseNumber(value);
        // Written as a negated range so that NaN, which fails both comparisons, is refused too.
        if (!number || !(*number > 0.0f && *number <= kLargestSize)) return false;
        // A percentage refers to the base size, not the enclosing tag: with a base of 36, 50%
        // gives 18 even inside a size of 20.
        m_sizes.push_back(percent ? m_base.size * *number / 100.0f : *number);
        return true;
    }

    bool PushColor(std::string_view value) {
        Color color;
        if (!Color::TryParseHtml(value, color)) return false;
        m_colors.push_back(color);
        return true;
    }

    bool Sprite(const Tag& tag) {
        RichTextRun run{RichTextRun::Kind::Sprite, {}, Current(), {}, -1};
        if (tag.value) {
            const std::optional<int> index = ParseIndex(*tag.value);
            if (!index) return false;
            run.spriteIndex = *index;
        } else {
            // The attribute has the same name=value form as a tag, so Split is used again on what
            // follows the blank.
            const Tag attribute = Split(tag.attributes);
            if (!attribute.value || attribute.value->empty()) return false;
            if (attribute.name == "name") {
                run.spriteName = std::string(*attribute.value);
            } else if (const std::optional<int> index = ParseIndex(*attribute.value);
                       attribute.name == "index" && index) {
                run.spriteIndex = *index;
            } else {
                return false;
            }
        }
        m_runs.push_back(std::move(run));
        return true;
    }

    TextStyle m_base;
    int m_bold = 0;
    std::vector<float> m_sizes;
    std::vector<Color> m_colors;
    std::vector<RichTextRun> m_runs;
};

} // namespace

std::vector<RichTextRun> RichText::Parse(std::string_view text, const TextStyle& base, bool richText) {
    Parser parser(base);
    if (!richText) {
        parser.Text(text);
        return parser.Take();
    }
    std::size_t plainStart = 0;
    std::size_t at = 0;
    while ((at = text.find('<', at)) != std::string_view::npos) {
        const std::size_t close = text.find_first_of("<>", at + 1);
        // The search resumes at the later '<' while plainStart stays put. In "a<b<i>" the text
        // "a<b" is therefore kept whole before "i" is tried as a tag.
        if (close == std::string_view::npos || text[close] == '<') { // a lone '<' is text
            at = close == std::string_view::npos ? text.size() : close;
            continue;
        }
        // Must come before Apply, which may change the style this text is to be stored with.
        parser.Text(text.substr(plainStart, at - plainStart));
        if (!parser.Apply(text.substr(at + 1, close - at - 1))) parser.Text(text.substr(at, close - at + 1));
        plainStart = at = close + 1;
    }
    parser.Text(text.substr(plainStart));
    return parser.Take();
}

} // namespace Fernix::Platform
