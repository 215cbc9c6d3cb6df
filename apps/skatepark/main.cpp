#include "platform/context/Context.h"
#include "platform/log/Log.h"

int main() {
    Fernix::Platform::Context context;
    Fernix::Platform::Log::Info("Skatepark starting");
    return 0;
}
