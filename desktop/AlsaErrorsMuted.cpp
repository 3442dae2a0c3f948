/*
 * Swaps alsa-lib's process-wide error handler for an empty one at construction; a null handler at
 * destruction restores the default.
 */
#include "desktop/AlsaErrorsMuted.h"

#include <alsa/asoundlib.h>

namespace {

extern "C" void dropAlsaError(const char*, int, const char*, int, const char*, ...) {}

} // namespace

AlsaErrorsMuted::AlsaErrorsMuted()
{
    snd_lib_error_set_handler(dropAlsaError);
}

AlsaErrorsMuted::~AlsaErrorsMuted()
{
    snd_lib_error_set_handler(nullptr);
}
