/*
 * Gives the save-record base class its reflected name and module.
 */
#include "core/serialization/IDataStruct.h"

void IDataStruct::Describe(Fernix::Platform::TypeBuilder<IDataStruct>& t) {
    t.Name("IDataStruct").Library("Fernix.Player");
}
