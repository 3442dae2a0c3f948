#include "fuzz/FuzzTargets.h"

#include "desktop/ScriptParser.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/base/Log.h"
#include "platform/engine/ParticleSystemQuad.h"
#include "platform/files/FileUtils.h"
#include "platform/files/PlistReader.h"
#include "platform/skeleton/Atlas.h"
#include "platform/skeleton/SkeletonJson.h"
#include "platform/store/StoreValue.h"
#include "platform/store/UserDefault.h"
#include "platform/video/VideoDecoder.h"

#include <array>
#include <chrono>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

namespace fuzz {
namespace {

// A directory that cannot exist, so nothing a fuzzed file names (page images, textures) is ever read.
const char* const kNoDir = "/nonexistent-tobble-fuzz/";

std::string_view text(const std::uint8_t* data, std::size_t size)
{
    return {reinterpret_cast<const char*>(data), size};
}

// Fuzzed files are malformed by design: their log lines are noise, and slow.
void quiet()
{
    static const bool done = [] {
        eng::setLogSink([](eng::LogPriority, const std::string&, const std::string&) {});
        return true;
    }();
    (void)done;
}

void plist(const std::uint8_t* data, std::size_t size)
{
    quiet();
    eng::PlistReader::parse(reinterpret_cast<const char*>(data), size);
}

void particles(const std::uint8_t* data, std::size_t size)
{
    quiet();
    eng::ValueMap dictionary = eng::FileUtils::getValueMapFromData(reinterpret_cast<const char*>(data), size);
    // Textures are files; what a fuzzed list names is never opened.
    dictionary.erase("textureFileName");
    dictionary.erase("textureImageData");
    if (eng::ParticleSystemQuad* system = eng::ParticleSystemQuad::create(dictionary))
        for (int frame = 0; frame < 4; ++frame)
            system->update(1.0f / 60);
    eng::AutoreleasePool::instance().drain();
}

// The atlas of the skeleton target (as tests/skeleton/fixtures/pet.atlas): the regions attachments may name.
const char* const kSkeletonAtlas =
    "pet.png\n"
    "size: 64,64\n"
    "format: RGBA8888\n"
    "filter: Linear,Linear\n"
    "repeat: none\n"
    "body\n"
    "  rotate: false\n"
    "  xy: 0, 0\n"
    "  size: 32, 32\n"
    "  orig: 32, 32\n"
    "  offset: 0, 0\n"
    "  index: -1\n"
    "head\n"
    "  rotate: false\n"
    "  xy: 32, 0\n"
    "  size: 16, 16\n"
    "  orig: 16, 16\n"
    "  offset: 0, 0\n"
    "  index: -1\n"
    "eye\n"
    "  rotate: false\n"
    "  xy: 48, 0\n"
    "  size: 8, 8\n"
    "  orig: 8, 8\n"
    "  offset: 0, 0\n"
    "  index: -1\n"
    "eyelid\n"
    "  rotate: true\n"
    "  xy: 56, 0\n"
    "  size: 8, 4\n"
    "  orig: 8, 4\n"
    "  offset: 0, 0\n"
    "  index: -1\n"
    "arm\n"
    "  rotate: false\n"
    "  xy: 0, 32\n"
    "  size: 16, 16\n"
    "  orig: 16, 16\n"
    "  offset: 0, 0\n"
    "  index: -1\n";

void skeletonJson(const std::uint8_t* data, std::size_t size)
{
    quiet();
    eng::Atlas* atlas = eng::Atlas::createFromText(kSkeletonAtlas, kNoDir, "fuzz.atlas");
    if (atlas) {
        eng::SkeletonJson json(atlas);
        json.readSkeletonData(text(data, size), "fuzz.json");
    }
    eng::AutoreleasePool::instance().drain();
}

void atlas(const std::uint8_t* data, std::size_t size)
{
    quiet();
    if (eng::Atlas* parsed = eng::Atlas::createFromText(text(data, size), kNoDir, "fuzz.atlas"))
        for (const eng::AtlasRegion& region : parsed->getRegions())
            parsed->findRegion(region.name);
    eng::AutoreleasePool::instance().drain();
}

void script(const std::uint8_t* data, std::size_t size)
{
    const std::array<EntryPointSpec, 2> entryPoints = {EntryPointSpec{"TalkingEventStartTalking", false},
                                                       EntryPointSpec{"getDownloadedVideoPath", true}};
    parseScript(text(data, size), entryPoints);
    parseScript(text(data, size));
}

// The store's reading of what a file holds: the value conversions of any text, and, for input that is an
// SQLite file, every row decoded as the game and `store dump` read it.
void store(const std::uint8_t* data, std::size_t size)
{
    quiet();
    const std::string bytes(text(data, size));
    for (const eng::StoreValue& value :
         {eng::StoreValue::fromString(bytes), eng::StoreValue::corrupt(bytes, bytes)}) {
        value.asBool(false);
        value.asInt(0);
        value.asFloat(0);
        value.asDouble(0);
        value.asString("");
        eng::StoreValue::typeFromName(value.typeName());
    }
    static const char kMagic[] = "SQLite format 3";
    if (size < sizeof kMagic || std::memcmp(data, kMagic, sizeof kMagic) != 0)
        return;
    static const std::string path = "/tmp/tobble-fuzz-store-" + std::to_string(::getpid()) + ".sqlite";
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), std::streamsize(bytes.size()));
    std::vector<eng::StoreEntry> entries;
    std::string why;
    eng::UserDefault::readFile(path, entries, why);
    ::unlink(path.c_str());
}

// A downloaded video as the widget reads it: opened from a file, a few pictures asked for along its length
// and its sound drained, then closed with the worker still running.
void video(const std::uint8_t* data, std::size_t size)
{
    quiet();
    static const std::string path = "/tmp/tobble-fuzz-video-" + std::to_string(::getpid());
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), std::streamsize(size));
    std::string why;
    if (auto decoder = eng::VideoDecoder::open(path, eng::VideoDecoder::AudioFormat{44100, 2}, why)) {
        decoder->duration();
        decoder->start(0);
        std::vector<std::int16_t> sound(2048 * 2);
        for (int step = 0; step < 6 && !decoder->finished(); ++step) {
            decoder->frameAt(step * 0.25, std::chrono::milliseconds(100));
            decoder->readAudio(sound.data(), 2048);
        }
        decoder->failure();
    }
    ::unlink(path.c_str());
}

const Target kTargets[] = {
    {"plist", plist}, {"particles", particles}, {"skeleton_json", skeletonJson},
    {"atlas", atlas}, {"script", script},       {"store", store},
    {"video", video},
};

} // namespace

std::span<const Target> targets() { return kTargets; }

const Target* findTarget(const char* name)
{
    for (const Target& target : kTargets)
        if (std::strcmp(target.name, name) == 0)
            return &target;
    return nullptr;
}

} // namespace fuzz
