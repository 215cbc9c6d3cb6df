#pragma once
// A settings asset: an engine object that lives outside scenes, loaded from content and copied
// into live instances.

#include "platform/objects/Object.h"

namespace Fernix::Platform {

class Asset : public Object {
    FERNIX_REFLECTED(Asset)
public:
    // A new asset of `type`, owned by the engine until destroyed.
    static Asset* Create(const TypeInfo& type);
    template <class T> static T* Create() { return static_cast<T*>(Create(TypeOf<T>())); }

    // A live copy with every field copied; the copy keeps the original's name.
    static Asset* Copy(const Asset& original);
    template <class T> static T* Copy(const T& original) {
        return dynamic_cast<T*>(Copy(static_cast<const Asset&>(original)));
    }

    // Called once the asset's document has been read, every field filled: what an asset would
    // otherwise do on first use it may do here, while the content loads.
    virtual void OnDocumentLoaded() {}

    static void Describe(TypeBuilder<Asset>& t);

protected:
    void DestroyNow() override {}
};

} // namespace Fernix::Platform
