/*
 * Keeps two process-wide settings, a language code guarded by a mutex and an atomic accelerometer
 * flag, in function-local statics that are built on first use, so they work even during static
 * initialisation.
 */
#include "platform/host/Device.h"

#include <atomic>
#include <mutex>

namespace eng {
namespace {

std::mutex& codeMutex()
{
    static std::mutex m;
    return m;
}

std::string& currentCode()
{
    static std::string code = "en";
    return code;
}

std::atomic<bool>& accelerometerOn()
{
    static std::atomic<bool> on{false};
    return on;
}

} // namespace

std::string Device::getLanguageCode()
{
    // The returned copy is made before the lock is released.
    std::lock_guard<std::mutex> lock(codeMutex());
    return currentCode();
}

void Device::setLanguageCode(const std::string& code)
{
    std::lock_guard<std::mutex> lock(codeMutex());
    currentCode() = code;
}

void Device::setAccelerometerEnabled(bool enabled)
{
    accelerometerOn().store(enabled);
}

bool Device::isAccelerometerEnabled()
{
    return accelerometerOn().load();
}

} // namespace eng
