/*
 * Answers the game's host calls on the desktop: some handlers just flip a flag, bump a counter or
 * store a number, others do nothing. A video request goes further: it is queued with a frame
 * countdown, which advanceDownloads lowers on each call, and a name that runs out is copied from
 * the asset pack and reported back through the game's entry point. enableDownloads has to come
 * before the first request, since requests are ignored until an asset directory is set. One mutex
 * guards that directory and the queue.
 */
#include "desktop/DesktopHost.h"

#include "desktop/PrintableText.h"

#include "frame/HostClasses.h"
#include "platform/host/HostCalls.h"

#include "platform/base/Log.h"
#include "platform/files/FileUtils.h"
#include "platform/testing/Harness.h"

#include <cstdlib>
#include <filesystem>

namespace {

namespace fs = std::filesystem;

// The name check runs before the path is built, so a rejected name never reaches the file system.
// With the error_code overload a missing folder reads as false instead of throwing.
bool packHasVideo(const std::string& assetDir, const std::string& name)
{
    std::error_code ec;
    return eng::FileUtils::isPlainFileName(name) && fs::is_regular_file(fs::path(assetDir) / "videos" / name, ec);
}

// Whether the data directory holds `name` as a file of its own (a link there does not count).
bool dataDirHasFile(const eng::Harness& harness, const std::string& name)
{
    std::error_code ec;
    // symlink_status looks at the link itself where status would follow it, so even a link to a
    // regular file gives false.
    return fs::is_regular_file(fs::symlink_status(fs::path(harness.dataDir()) / name, ec));
}

} // namespace

void DesktopHost::registerMethods()
{
    eng::HostCalls* host = eng::HostCalls::getInstance();
    // Each handler holds its own copy of `act`, as it runs after this function has returned. Those
    // that capture `this` need the DesktopHost to be alive whenever the game calls them.
    auto activity = [&](const char* method, auto&& act) {
        host->registerMethod(kHostActivityClass, method,
                             [act](const eng::HostCall&) {
                                 act();
                                 // The activity's methods return the activity object; there is none here.
                                 return eng::HostValue{};
                             },
                             kSigReturnsActivity);
    };
    activity("startListening", [this] { listening_ = true; });
    activity("stopListnening", [this] { listening_ = false; });
    activity("startSound", [this] { soundOn_ = true; });
    activity("stopSound", [this] { soundOn_ = false; });
    activity("askpermission", [] {});
    activity("getInstance", [] {});

    host->registerMethod(kHostActivityClass, "call_multilang",
                         [this](const eng::HostCall& call) {
                             // A missing or non-numeric argument gives language 0; "3" gives 3.
                             languageIndex_ = std::atoi(call.argument.value_or("").c_str());
                             return eng::HostValue{};
                         },
                         kSigOneText);
    // Sharing would hand the saved screenshot to another app; the desktop has none, so it only counts.
    host->registerMethod(kHostShareClass, "SaveImageAndroidJNI",
                         [this](const eng::HostCall&) {
                             ++shares_;
                             return eng::HostValue{};
                         },
                         kSigOneText);
    host->registerMethod(kHostActivityClass, "downloadVideo",
                         [this](const eng::HostCall& call) {
                             requestDownload(call.argument.value_or(""));
                             return eng::HostValue{};
                         },
                         kSigOneText);
    host->registerMethod(kHostActivityBaseClass, "showInterstitialAd",
                         [](const eng::HostCall&) { return eng::HostValue{}; }, kSigNoArgs);
    host->registerMethod(kHostAnalyticsClass, "sendScreen", [](const eng::HostCall&) { return eng::HostValue{}; },
                         kSigOneText);
}

void DesktopHost::enableDownloads(const std::string& assetDir)
{
    std::lock_guard<std::mutex> lock(downloadsMutex_);
    downloadAssetDir_ = assetDir;
}

int DesktopHost::pendingDownloads() const
{
    std::lock_guard<std::mutex> lock(downloadsMutex_);
    return int(downloads_.size());
}

void DesktopHost::requestDownload(const std::string& name)
{
    std::lock_guard<std::mutex> lock(downloadsMutex_);
    if (downloadAssetDir_.empty())
        return;
    // A repeated request leaves the pending countdown as it is, so the game hears of that video
    // once. After delivery the same name can be queued again.
    for (const Download& pending : downloads_)
        if (pending.name == name)
            return;
    if (!packHasVideo(downloadAssetDir_, name)) {
        eng::log("DesktopHost: no video \"%s\" in the asset pack's videos/; its download never completes",
                 name.c_str());
        return;
    }
    downloads_.push_back({name, kDownloadFrames});
}

void DesktopHost::advanceDownloads(eng::Harness& harness)
{
    // Due names are gathered first because std::mutex is not recursive: a handler reaching
    // requestDownload on this thread while the lock was held would deadlock.
    std::vector<std::string> due;
    {
        std::lock_guard<std::mutex> lock(downloadsMutex_);
        for (auto it = downloads_.begin(); it != downloads_.end();) {
            // The decrement comes before the test, so an entry with 3 frames left goes to 2, then
            // 1, and is due on the third call.
            if (--it->framesLeft > 0) {
                ++it;
                continue;
            }
            due.push_back(it->name);
            it = downloads_.erase(it);
        }
    }
    // Outside the lock: the game may ask for another download from its handler.
    for (const std::string& name : due)
        deliverVideo(harness, name);
}

void DesktopHost::deliverVideo(eng::Harness& harness, const std::string& name)
{
    if (!eng::FileUtils::isPlainFileName(name)) {
        eng::log("DesktopHost: \"%s\" is not a plain file name; nothing copied, nothing reported",
                 printableText(name).c_str());
        return;
    }
    if (packHasVideo(harness.assetDir(), name)) {
        // A failed copy (a link in the way, a full disk) is no download: the game must not count the video.
        if (!dataDirHasFile(harness, name) && !harness.copyAssetToDataDir("videos/" + name))
            return;
    } else {
        eng::log("DesktopHost: no video \"%s\" in the asset pack's videos/; nothing copied", name.c_str());
    }
    // Reached after a fresh copy, when the file was already there, and also for a name the pack
    // lacks, which is only logged.
    harness.callEntryPoint("downloadVideoSuccess", name);
}
