/*
 * The first Set of a name saves what the variable held, or that it was unset, and the destructor
 * puts every saved state back. Set and the destructor both go through Apply. The environment
 * belongs to the whole process, so objects that change the same name must be destroyed in reverse
 * order of creation.
 */
#pragma once
// Sets or clears environment variables for a test and restores them afterwards.

#include <cstdlib>
#include <map>
#include <optional>
#include <string>

namespace Fernix::Platform::Testing {

class ScopedEnvironment {
public:
    ScopedEnvironment() = default;
    ~ScopedEnvironment() {
        for (const auto& [name, value] : m_saved)
            Apply(name, value);
    }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

    // Nothing clears the variable.
    void Set(const std::string& name, const std::optional<std::string>& value) {
        // Only the first change saves a value. Saving again on a second Set would restore the
        // test's own value.
        if (!m_saved.contains(name)) {
            const char* previous = std::getenv(name.c_str());
            // The text is copied because a later setenv may invalidate the pointer from getenv.
            m_saved[name] = previous ? std::optional<std::string>(previous) : std::nullopt;
        }
        Apply(name, value);
    }

private:
    static void Apply(const std::string& name, const std::optional<std::string>& value) {
        // An empty string sets the variable to empty, which is not the same as clearing it.
        if (value)
            setenv(name.c_str(), value->c_str(), 1);
        else
            unsetenv(name.c_str());
    }

    std::map<std::string, std::optional<std::string>> m_saved;
};

} // namespace Fernix::Platform::Testing
