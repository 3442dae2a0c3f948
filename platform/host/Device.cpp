#include "platform/host/Device.h"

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

} // namespace

std::string Device::getLanguageCode()
{
    std::lock_guard<std::mutex> lock(codeMutex());
    return currentCode();
}

void Device::setLanguageCode(const std::string& code)
{
    std::lock_guard<std::mutex> lock(codeMutex());
    currentCode() = code;
}

} // namespace eng
