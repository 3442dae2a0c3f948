#include "tools/assetgen/ClipEncoder.h"

#include "tools/assetgen/ChildProcess.h"

#include <cstdio>

namespace assetgen {
namespace {

// The filter syntax gives quotes, colons, backslashes and percent signs meanings of their own.
std::string plainText(const std::string& text) {
    std::string out;
    for (char c : text)
        if (c != '\'' && c != ':' && c != '\\' && c != '%' && c != ',' && c != ';') out += c;
    return out;
}

} // namespace

std::string ClipEncoder::findFfmpeg() { return findProgram("ffmpeg"); }

bool ClipEncoder::encode(const std::string& outPath, const std::string& title, double seconds, unsigned seed,
                         std::string& error) const {
    char colour[16];
    std::snprintf(colour, sizeof colour, "0x%02X%02X%02X", 40 + seed * 37 % 80, 40 + seed * 59 % 80, 90 + seed * 23 % 80);
    char length[32];
    std::snprintf(length, sizeof length, "%.3f", seconds);
    const std::string font = "fontfile=" + font_ + ":fontcolor=white:x=(w-text_w)/2";
    // The box is a source of its own laid over the background: overlay's x and y are evaluated each frame with
    // `t` the time (drawbox has no time: its `t` is the line thickness). It stays between the two texts.
    const std::string picture = std::string("color=c=") + colour + ":s=320x240:r=15[bg];" +
        "color=c=yellow:s=60x40:r=15[box];" +
        "[bg][box]overlay=x='mod(t*60,260)':y='120+30*sin(t*3)'" +
        ",drawtext=" + font + ":fontsize=18:y=24:text='" + plainText(title) + "'" +
        ",drawtext=" + font + ":fontsize=18:y=206:text='%{pts\\:hms}'";
    // Two notes a second from a pentatonic scale, each fading out before the next starts.
    const std::string tune = "aevalsrc=exprs='0.3*sin(2*PI*t*261.63*pow(2,floor(mod(floor(2*t)*3+" +
                             std::to_string(seed % 5) + ",5)*2.4)/12))*(1-mod(2*t,1))':s=22050";
    if (runProgram({ffmpeg_, "-nostdin", "-hide_banner", "-loglevel", "error", "-y", "-f", "lavfi", "-i", picture,
                    "-f", "lavfi", "-i", tune, "-t", length, "-c:v", "mpeg4", "-q:v", "10", "-g", "30",
                    "-c:a", "aac", "-b:a", "32k", "-ac", "1", "-threads", "1", "-f", "3gp", outPath},
                   error))
        return true;
    error += " making " + outPath;
    return false;
}

} // namespace assetgen
