/*
 * Turns a WAV file into an MP3 by running an external encoder, and adds the WAV path to the
 * message on failure.
 */
#include "tools/assetgen/Mp3Encoder.h"

#include "tools/assetgen/ChildProcess.h"

namespace assetgen {

std::string Mp3Encoder::findLame() { return findProgram("lame"); }

bool Mp3Encoder::encode(const std::string& wavPath, const std::string& mp3Path, std::string& error) const {
    if (runProgram({lame_, "--quiet", "-b", "64", wavPath, mp3Path}, error)) return true;
    error += " on " + wavPath;
    return false;
}

} // namespace assetgen
