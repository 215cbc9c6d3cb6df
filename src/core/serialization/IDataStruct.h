#pragma once
// Base class of every save record (global namespace, as the framework names it).

#include "platform/reflection/Reflected.h"

class IDataStruct : public Fernix::Platform::Reflected {
    FERNIX_REFLECTED(IDataStruct)
public:
    IDataStruct() = default;
    static void Describe(Fernix::Platform::TypeBuilder<IDataStruct>& t);
};
