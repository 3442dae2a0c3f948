/*
 * Answers length queries from three sources in order: the per-path cache, the table in the file's
 * directory, then a full decode through SDL_mixer. The answer, even a failure, goes into the
 * cache, so the slow steps run once per path until clear(). Decoding needs an open mixer device
 * and opens one itself if there is none.
 */
#include "platform/audio/SoundLengths.h"

#include "platform/base/Log.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <cstdlib>
#include <fstream>

namespace eng {
namespace {

const char* const kTableName = "sound-lengths.tsv";

// "a/b.mp3" splits into "a/" and "b.mp3". The slash stays so that the table name can be appended
// directly; without a slash the directory is empty and the table is sought in the working
// directory.
std::pair<std::string, std::string> splitPath(const std::string& fullPath)
{
    const auto slash = fullPath.rfind('/');
    if (slash == std::string::npos)
        return {"", fullPath};
    return {fullPath.substr(0, slash + 1), fullPath.substr(slash + 1)};
}

// Decoding needs an open mixer device; headless there is none, so open one on SDL's dummy driver, which
// never touches sound hardware.
bool ensureMixerDevice()
{
    int freq = 0, channels = 0;
    Uint16 format = 0;
    // Returns 0 when no device is open; a device that is already open is used as it is.
    if (Mix_QuerySpec(&freq, &format, &channels))
        return true;
    // One attempt per process: after a failure later calls return false at once instead of
    // retrying and logging again.
    static bool tried = false;
    static bool opened = false;
    if (tried)
        return opened;
    tried = true;
    if (!SDL_WasInit(SDL_INIT_AUDIO)) {
        // Override priority beats a driver set in the environment.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        const int rc = SDL_InitSubSystem(SDL_INIT_AUDIO);
        // Reset before rc is checked, so that neither outcome leaves the dummy driver forced on a
        // later audio start.
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
        if (rc != 0) {
            logTagged(LogPriority::Warn, "audio", "cannot start SDL audio to measure sounds: %s", SDL_GetError());
            return false;
        }
    }
    Mix_Init(MIX_INIT_MP3);
    opened = Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) == 0;
    if (!opened)
        logTagged(LogPriority::Warn, "audio", "cannot open a mixer to measure sounds: %s", Mix_GetError());
    return opened;
}

} // namespace

std::optional<double> SoundLengths::decodeLength(const std::string& fullPath)
{
    if (!ensureMixerDevice())
        return std::nullopt;
    // The mixer leaks its file handle when a file cannot be decoded; own the handle here instead.
    SDL_RWops* rw = SDL_RWFromFile(fullPath.c_str(), "rb");
    if (!rw)
        return std::nullopt;
    // The 0 tells the mixer not to close the handle, so the close below is the only one, on
    // success and failure alike.
    Mix_Chunk* chunk = Mix_LoadWAV_RW(rw, 0);
    SDL_RWclose(rw);
    if (!chunk)
        return std::nullopt;
    int freq = 0, channels = 0;
    Uint16 format = 0;
    // The mixer converts samples to the device format on loading, so alen must be divided by the
    // device's figures, not the file's.
    Mix_QuerySpec(&freq, &format, &channels);
    const double bytesPerFrame = double(SDL_AUDIO_BITSIZE(format) / 8) * channels;
    // With 16-bit stereo at 44100 Hz a frame is 4 bytes: 352800 bytes / 4 / 44100 = 2 s.
    const double seconds = bytesPerFrame > 0 && freq > 0 ? double(chunk->alen) / bytesPerFrame / freq : 0;
    Mix_FreeChunk(chunk);
    return seconds;
}

const std::map<std::string, double>* SoundLengths::tableFor(const std::string& dir)
{
    auto it = tables_.find(dir);
    if (it == tables_.end()) {
        std::map<std::string, double> table;
        std::ifstream in(dir + kTableName);
        std::string line;
        while (std::getline(in, line)) {
            // Splitting at the last tab allows tabs inside the name; lines with no tab or no name
            // are skipped.
            const auto tab = line.rfind('\t');
            if (tab == std::string::npos || tab == 0)
                continue;
            char* end = nullptr;
            const std::string number = line.substr(tab + 1);
            const double seconds = std::strtod(number.c_str(), &end);
            // strtod leaves end at the start when there is no number. Text after a number is
            // ignored, so "1.5" with a trailing carriage return still reads as 1.5.
            if (end == number.c_str() || seconds < 0)
                continue;
            // For a repeated name the last line wins.
            table[line.substr(0, tab)] = seconds;
        }
        // A missing table file is stored as an empty table, so it is not opened again for each
        // sound. Map nodes do not move, so the returned pointer holds until clear().
        it = tables_.emplace(dir, std::move(table)).first;
    }
    return &it->second;
}

std::optional<double> SoundLengths::lengthOf(const std::string& fullPath)
{
    // A cached nullopt is a hit too: a file that failed is not decoded again.
    if (auto cached = cache_.find(fullPath); cached != cache_.end())
        return cached->second;
    const auto [dir, name] = splitPath(fullPath);
    std::optional<double> length;
    const auto* table = tableFor(dir);
    if (auto row = table->find(name); row != table->end())
        length = row->second;
    else
        length = decodeLength(fullPath);
    cache_[fullPath] = length;
    return length;
}

// Works as an override because lengthOf reads the cache first.
void SoundLengths::setLength(const std::string& fullPath, double seconds) { cache_[fullPath] = seconds; }

void SoundLengths::clear()
{
    // Lengths set by hand are lost as well.
    cache_.clear();
    tables_.clear();
}

} // namespace eng
