#include "platform/http/HttpResponse.h"

namespace Fernix::Platform {

} // namespace Fernix::Platform
