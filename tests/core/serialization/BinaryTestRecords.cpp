/*
 * Describes two record types for the binary form's tests and builds store streams and class nodes
 * by hand, so a test can choose class names, libraries and members freely without a C++ type
 * behind them.
 */
#include "BinaryTestRecords.h"

#include "platform/nrbf/NrbfWriter.h"

namespace Fernix::Testing {

namespace Nrbf = Platform::Nrbf;

void Placement::Describe(Platform::TypeBuilder<Placement>& t) {
    t.Name("CoreTest.Placement").Library("CoreTests").Base<IDataStruct>();
    t.Field("position", &Placement::position)
        .Field("rotation", &Placement::rotation)
        .Field("path", &Placement::path);
    t.Field("inner", &Placement::inner).Field("count", &Placement::count);
}

void Moduleless::Describe(Platform::TypeBuilder<Moduleless>& t) {
    t.Name("CoreTest.Moduleless").Base<IDataStruct>();
}

// The value type is declared as IDataStruct whatever the entries really hold.
std::vector<std::uint8_t> StoreStream(std::vector<Nrbf::DictionaryEntry> entries) {
    Nrbf::FrameworkBuilder builder;
    return Nrbf::Write(builder.Dictionary(
        Nrbf::ClrType::String(), Nrbf::ClrType::Class("IDataStruct", kPlayerLibrary), std::move(entries)));
}

std::shared_ptr<Nrbf::ClassNode> IntRecord(const std::string& className, const std::string& library,
                                           const std::vector<std::pair<std::string, std::int32_t>>& members) {
    Nrbf::ClassInfo info{className, library, {}};
    std::vector<Nrbf::Value> values;
    // Names and values are pushed in the same pass, so position i in one belongs to position i in
    // the other: a=1, b=2 gives members a, b and values 1, 2.
    for (const auto& [name, value] : members) {
        info.members.push_back({name, Nrbf::TypeInfo::Primitive(Nrbf::PrimitiveType::Int32)});
        values.emplace_back(value);
    }
    return std::make_shared<Nrbf::ClassNode>(std::make_shared<const Nrbf::ClassInfo>(std::move(info)),
                                             std::move(values));
}

} // namespace Fernix::Testing
