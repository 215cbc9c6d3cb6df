/*
 * Keeps the formatters as state of the current platform context, with JSON standing in for a
 * binary formatter that is not set.
 */
#include "core/serialization/SaveFormatters.h"

#include "core/serialization/JsonFormatter.h"
#include "platform/context/Context.h"

namespace Fernix::Serialization {

namespace {

struct FormatterState {
    JsonFormatter json;
    std::shared_ptr<const IFormatter> binary;
};

FormatterState& State() {
    return Platform::Context::Current().State<FormatterState>();
}

} // namespace

const IFormatter& SaveFormatters::Json() {
    return State().json;
}

const IFormatter& SaveFormatters::Binary() {
    FormatterState& state = State();
    return state.binary ? *state.binary : state.json;
}

// Null brings the JSON fallback back. The old formatter may be destroyed here, so do not keep
// references from Binary() across this call.
void SaveFormatters::SetBinary(std::shared_ptr<const IFormatter> formatter) {
    State().binary = std::move(formatter);
}

} // namespace Fernix::Serialization
