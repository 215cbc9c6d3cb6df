/*
 * Turns the exception being handled into text by rethrowing it and catching it by type. Call these
 * functions only while a catch handler is active: with no current exception, the bare throw ends
 * the program through std::terminate.
 */
#include "core/utilities/ErrorText.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace Fernix::Core {

namespace {

std::string ClassName(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, hence std::free as the deleter.
    std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    return status == 0 && readable ? readable.get() : type.name();
}

} // namespace

std::string CurrentErrorMessage() {
    try {
        throw;
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "unknown error";
    }
}

std::string CurrentErrorFullText() {
    try {
        throw;
    } catch (const std::exception& error) {
        // typeid sees the thrown class through the reference, giving for instance
        // "std::out_of_range: " before the message.
        return ClassName(typeid(error)) + ": " + error.what();
    } catch (...) {
        return "unknown error";
    }
}

} // namespace Fernix::Core
