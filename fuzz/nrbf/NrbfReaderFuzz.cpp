// libFuzzer target for the NRBF reader. Any input must end in a graph or a FormatError; a graph
// the writer accepts must read back and write again to the very same bytes.

#include "platform/nrbf/NrbfError.h"
#include "platform/nrbf/NrbfReader.h"
#include "platform/nrbf/NrbfWriter.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

using namespace Fernix::Platform::Nrbf;

// Small enough that one input cannot make the fuzzer spend its time allocating.
constexpr ReadLimits kLimits{.maxDepth = 64, .maxArrayItems = std::size_t{1} << 16};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Document document;
    try {
        document = Read({data, size}, kLimits);
    } catch (const FormatError&) {
        return 0;
    }
    std::vector<std::uint8_t> written;
    try {
        written = Write(document.Root());
    } catch (const Error&) {
        return 0; // a graph the format cannot carry, such as a value type made to contain itself
    }
    const Document again = Read(written, kLimits);
    if (Write(again.Root()) != written) {
        std::fprintf(stderr, "writing the re-read graph gave other bytes\n");
        std::abort();
    }
    return 0;
}
