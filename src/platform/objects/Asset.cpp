/*
 * Makes and duplicates assets from their type records. Create builds an instance through the
 * type's factory and hands it to the engine, which owns it from then on; Copy creates a second
 * instance and fills it field by field.
 */
#include "platform/objects/Asset.h"

#include "platform/reflection/Copy.h"

#include <stdexcept>

namespace Fernix::Platform {

void Asset::Describe(TypeBuilder<Asset>& t) { t.Name("Asset").Base<Object>(); }

Asset* Asset::Create(const TypeInfo& type) {
    if (!type.create || !type.DerivesFrom(TypeOf<Asset>()))
        throw std::invalid_argument("'" + type.name + "' is not an asset type that can be created");
    std::unique_ptr<Asset> asset(dynamic_cast<Asset*>(type.create()));
    return ObjectLifetime::Adopt(std::move(asset));
}

Asset* Asset::Copy(const Asset& original) {
    const TypeInfo& type = original.Type();
    // Create throws for a type without a factory, so nothing is half copied.
    Asset* copy = Create(type);
    // An asset that refers to itself refers to its copy.
    const ObjectRemap remap{{&original, copy}};
    CopyFields(type, static_cast<const Reflected*>(&original), static_cast<Reflected*>(copy), remap);
    return copy;
}

} // namespace Fernix::Platform
