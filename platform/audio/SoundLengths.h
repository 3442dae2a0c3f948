#pragma once
// How long a sound file lasts, in seconds. First from a length table "sound-lengths.tsv" (lines
// `name<TAB>seconds`) in the file's own directory, as the asset pack writes it; else by decoding the file
// with SDL_mixer (on the open mixer device, or on one opened on SDL's dummy audio driver). Results are
// cached per path. Game thread only.
#include <map>
#include <optional>
#include <string>

namespace eng {

class SoundLengths {
public:
    // The length of `fullPath` in seconds, or nullopt when it cannot be found out (not logged: the caller
    // names the failure).
    std::optional<double> lengthOf(const std::string& fullPath);
    // Sets the length of `fullPath` by hand (tests, or a backend that knows better); overrides the table.
    void setLength(const std::string& fullPath, double seconds);
    // Forgets every cached length and table.
    void clear();

    // Decodes `fullPath` and returns its length, or nullopt; no caching, no table.
    static std::optional<double> decodeLength(const std::string& fullPath);

private:
    const std::map<std::string, double>* tableFor(const std::string& dir);

    std::map<std::string, std::optional<double>> cache_;
    std::map<std::string, std::map<std::string, double>> tables_;   // directory -> name -> seconds
};

} // namespace eng
