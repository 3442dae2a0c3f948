/*
 * Runs the whole generation: it reads the tables, checks the outside tools and the font, queues
 * one job per clip, sound, skeleton and picture plus one each for particles and texts, and runs
 * them on several threads. Jobs write their files and record them in the shared manifest, whose
 * methods lock. Errors from the jobs are gathered and printed together, and the manifest is
 * written last, when there are none. The jobs hold references to locals of buildPack, so those
 * must stay in place until runJobs returns.
 */
#include "tools/assetgen/PackBuilder.h"

#include "tools/assetgen/AnimationTable.h"
#include "tools/assetgen/Canvas.h"
#include "tools/assetgen/ClipEncoder.h"
#include "tools/assetgen/ImageTable.h"
#include "tools/assetgen/LanguagePlist.h"
#include "tools/assetgen/Mp3Encoder.h"
#include "tools/assetgen/PackManifest.h"
#include "tools/assetgen/ParticleWriter.h"
#include "tools/assetgen/PlaceholderPainter.h"
#include "tools/assetgen/RigRegistry.h"
#include "tools/assetgen/SkeletonBuilder.h"
#include "tools/assetgen/SoundTable.h"
#include "tools/assetgen/TextRenderer.h"
#include "tools/assetgen/ToneSynth.h"
#include "tools/assetgen/TsvFile.h"
#include "tools/assetgen/WavFile.h"
#include "tools/assetgen/WorkQueue.h"

#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <thread>

namespace assetgen {

namespace {

namespace fs = std::filesystem;

// SDL2_image's PNG writer and SDL2_ttf, started before the first picture and shut after the last font is closed.
struct LibrarySession {
    // TTF_Init runs only when IMG_Init has returned a nonzero value.
    bool ok = IMG_Init(IMG_INIT_PNG) != 0 && TTF_Init() == 0;
    ~LibrarySession() {
        TTF_Quit();
        IMG_Quit();
    }
};

void report(const std::string& message) { std::fprintf(stderr, "assetgen: error: %s\n", message.c_str()); }

// One check after the write covers a failed open too: the stream is then already in a failed state
// and the write does nothing.
bool writeBytes(const std::string& path, const std::vector<uint8_t>& bytes, std::string& error) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) error = "cannot write " + path;
    return static_cast<bool>(out);
}

struct Tables {
    std::vector<ImageSpec> images;
    std::vector<SoundSpec> sounds;
    std::vector<AnimationSpec> animations;
    std::vector<TsvRow> videos;
};

// Reads every table, reporting each one that fails, so one run names all the problems.
bool readTables(const std::string& dir, Tables& t) {
    // Shared by the four reads; `note` prints it straight after each one, before the next read can
    // replace it.
    std::string error;
    bool ok = true;
    auto note = [&](bool read) {
        if (!read) report(error);
        ok = ok && read;
    };
    note(readImageTable(dir + "/images.tsv", t.images, error));
    note(readSoundTable(dir + "/sounds.tsv", t.sounds, error));
    note(readAnimationTable(dir + "/animations.tsv", t.animations, error));
    note(readTsv(dir + "/videos.tsv", t.videos, error));
    return ok;
}

// The job keeps references to `spec`, `text` and `manifest`, which must outlive it; `outDir` is
// copied. The picture is recorded after it has been saved, so a failed one stays out of the
// manifest.
Job imageJob(const ImageSpec& spec, const std::string& outDir, TextRenderer& text, PackManifest& manifest) {
    return [&spec, outDir, &text, &manifest](std::string& error) {
        Canvas canvas(1, 1);
        if (!paintPlaceholder(spec, text, canvas, error)) return false;
        if (!canvas.savePng(outDir + "/" + spec.name, error)) {
            error = spec.name + ": " + error;
            return false;
        }
        manifest.addImage(spec.name, "image", spec.width, spec.height);
        return true;
    };
}

// `index` must differ between sounds: it names the scratch WAV, and two jobs sharing one would
// overwrite each other's samples while running at the same time.
Job soundJob(const SoundSpec& spec, size_t index, const std::string& outDir, const std::string& scratch,
             const Mp3Encoder& encoder, PackManifest& manifest) {
    return [&spec, index, outDir, scratch, &encoder, &manifest](std::string& error) {
        const std::vector<int16_t> pcm = synthesize(spec.name, spec.seconds, spec.style);
        // The scratch file has a plain name; the MP3 keeps the real one (blanks, apostrophes, brackets).
        const std::string wav = scratch + "/sound" + std::to_string(index) + ".wav";
        if (!writeBytes(wav, encodeWav(pcm, kSampleRate), error)) return false;
        const bool ok = encoder.encode(wav, outDir + "/" + spec.name, error);
        std::error_code ec;
        // Removed before `ok` is looked at, so a failed encode leaves no WAV behind either. The
        // error code overload keeps a failed removal from throwing, and its result is ignored.
        fs::remove(wav, ec);
        if (!ok) {
            error = spec.name + ": " + error;
            return false;
        }
        // The length comes from the samples made, not from the table: 1.5 times kSampleRate
        // samples are recorded as 1.5 seconds.
        manifest.addSound(spec.name, static_cast<double>(pcm.size()) / kSampleRate);
        return true;
    };
}

// Builds one skeleton with all of its animations in a single job, because they share one builder.
// The vector of pointers is copied into the job, but the specs it points to stay in the tables.
Job skeletonJob(const std::string& name, const std::vector<const AnimationSpec*>& animations,
                const std::string& outDir, PackManifest& manifest) {
    return [name, animations, outDir, &manifest](std::string& error) {
        SkeletonBuilder builder(name);
        RigRoles rig;
        // Fills `rig` with the bones by role, which the recipes below need, so it has to come
        // before them.
        if (!buildRig(name, builder, rig)) {
            error = "animations.tsv names the skeleton \"" + name + "\", which has no rig";
            return false;
        }
        for (const AnimationSpec* a : animations)
            applyRecipe(a->recipe, builder.animation(a->name, a->seconds), rig);
        std::vector<WrittenFile> written;
        if (!builder.write(outDir, written, error)) return false;
        for (const WrittenFile& f : written) {
            // An atlas is recorded without a size; the other kinds carry their width and height.
            if (f.kind == "skeleton-atlas") manifest.addFile(f.name, f.kind);
            else manifest.addImage(f.name, f.kind, f.width, f.height);
        }
        return true;
    };
}

} // namespace

bool buildPack(const PackOptions& options) {
    const auto started = std::chrono::steady_clock::now();
    Tables tables;
    if (!readTables(options.manifestDir, tables)) return false;

    // Both commands are looked up before any folder is made or job queued, so a missing one ends
    // the run at once.
    const std::string lame = Mp3Encoder::findLame();
    if (lame.empty()) {
        report("the 'lame' command is missing, so no MP3 can be made: install the Debian package 'lame' "
               "(scripts/install-deps.sh does)");
        return false;
    }
    const std::string ffmpeg = ClipEncoder::findFfmpeg();
    if (ffmpeg.empty()) {
        report("the 'ffmpeg' command is missing, so no video can be made: install the Debian package 'ffmpeg' "
               "(scripts/install-deps.sh does)");
        return false;
    }
    // Must be declared before `text`: locals are destroyed in reverse order, so the renderer goes
    // first and the libraries shut down after it.
    const LibrarySession session;
    if (!session.ok) {
        report(std::string("cannot start SDL2_image or SDL2_ttf: ") + IMG_GetError());
        return false;
    }
    TextRenderer text(options.fontPath);
    std::string error;
    if (!text.check(error)) {
        report(error + " (install the Debian package fonts-dejavu-core)");
        return false;
    }

    const std::string out = options.outDir;
    // Lies inside the output folder and is removed again once the jobs are done.
    const std::string scratch = out + "/.assetgen-scratch";
    std::error_code ec;
    fs::create_directories(out + "/videos", ec);
    fs::create_directories(scratch, ec);
    if (ec) {
        report("cannot create " + out + ": " + ec.message());
        return false;
    }

    PackManifest manifest;
    const Mp3Encoder encoder(lame);
    const ClipEncoder clips(ffmpeg, options.fontPath);
    std::vector<Job> jobs;
    // The clips run ffmpeg as child processes and take longest: they go first, then the sounds (lame).
    for (size_t i = 0; i < tables.videos.size(); ++i) {
        const TsvRow& row = tables.videos[i];
        // `row` and `i` are copied because they end with the loop pass, while the job runs later.
        // The other captures are references to locals that live until buildPack returns.
        jobs.push_back([&, row, i](std::string& e) {
            const std::string name = row.cells[0];
            // A missing cell gives 0, and so does text that atof cannot read; both are refused
            // below. A missing title falls back to the file name.
            const double seconds = row.cells.size() > 1 ? std::atof(row.cells[1].c_str()) : 0;
            const std::string title = row.cells.size() > 2 ? row.cells[2] : name;
            if (seconds <= 0) {
                e = "videos.tsv: " + name + " has no length";
                return false;
            }
            if (!clips.encode(out + "/videos/" + name, title, seconds, unsigned(i), e)) return false;
            manifest.addFile("videos/" + name, "video");
            return true;
        });
    }

    // The sounds run lame as child processes: queue them first so they overlap with the drawing.
    for (size_t i = 0; i < tables.sounds.size(); ++i)
        jobs.push_back(soundJob(tables.sounds[i], i, out, scratch, encoder, manifest));
    // Groups the animations by skeleton, so that each skeleton gets one job. The pointers lead
    // into tables.animations, which must not grow or shrink from here on.
    std::map<std::string, std::vector<const AnimationSpec*>> bySkeleton;
    for (const AnimationSpec& a : tables.animations) bySkeleton[a.skeleton].push_back(&a);
    // Rigs without animations are noted here and reported with the job errors, so the jobs still
    // run. The reverse case, animations without a rig, is caught in skeletonJob.
    std::vector<std::string> problems;
    for (const std::string& rig : rigNames())
        if (!bySkeleton.count(rig)) problems.push_back("the skeleton \"" + rig + "\" has no animations in animations.tsv");
    for (const auto& [name, list] : bySkeleton) jobs.push_back(skeletonJob(name, list, out, manifest));
    for (const ImageSpec& spec : tables.images) jobs.push_back(imageJob(spec, out, text, manifest));

    // Filled by one job and read again only after runJobs has returned, so it needs no lock.
    std::vector<ParticleFile> particles;
    jobs.push_back([&](std::string& e) {
        if (!writeParticles(options.manifestDir + "/particles.json", out, particles, e)) return false;
        for (const ParticleFile& p : particles) manifest.addFile(p.name, "particle");
        return true;
    });
    jobs.push_back([&](std::string& e) {
        int keys = 0;
        if (!writeLanguagePlist(options.manifestDir + "/texts.json", out, keys, e)) return false;
        // The number of keys takes the place of a width in this manifest line.
        manifest.addImage("MultiLanguage.plist", "data-plist", keys, 55);
        return true;
    });
    // hardware_concurrency may return 0 when the count is unknown; the floor of 2 covers that case
    // and single-core machines.
    const unsigned threads = options.threads ? options.threads : std::max(2u, std::thread::hardware_concurrency());
    std::vector<std::string> errors = runJobs(jobs, threads);
    errors.insert(errors.begin(), problems.begin(), problems.end());
    // Has to wait for runJobs: while jobs are running, a texture may simply not be recorded yet.
    for (const ParticleFile& p : particles)
        if (!manifest.has(p.texture))
            errors.push_back(p.name + " names the texture \"" + p.texture + "\", which images.tsv does not make");
    fs::remove_all(scratch, ec);
    for (const std::string& e : errors) report(e);
    // Leaves before the manifest is written, so after a failed run the previous manifest.tsv still
    // stands and the next good run can use it to find stale files.
    if (!errors.empty()) return false;
    if (!manifest.write(out, error)) {
        report(error);
        return false;
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("assetgen: wrote %zu files (%zu images, %zu sounds, %zu skeletons, %zu particles) to %s in %.1f s\n",
                manifest.size(), tables.images.size(), tables.sounds.size(), bySkeleton.size(), particles.size(),
                out.c_str(), seconds);
    return true;
}

} // namespace assetgen
