#include "platform/video/VideoPlayer.h"

#include "platform/audio/SimpleAudioEngine.h"
#include "platform/base/Log.h"
#include "platform/engine/Director.h"
#include "platform/files/FileUtils.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture2D.h"
#include "platform/video/VideoAudioOut.h"
#include "platform/video/VideoDecoder.h"
#include "platform/video/VideoModule.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <vector>

namespace eng {
namespace {

// Time accumulates frame by frame; the end counts as reached within this much, so 5 s is 300 frames.
constexpr double kEndTolerance = 1e-6;
// With the device as the clock the game may not stall on a slow picture: it shows the last one it has.
constexpr std::chrono::milliseconds kDeviceWait(4);
// Headless, the game waits for the picture it must show; this only ends a wait on a decoder that hangs.
constexpr std::chrono::milliseconds kStepWait(10000);

// The full path `fileName` plays from, or "" when it does not exist.
std::string resolve(const std::string& fileName)
{
    if (fileName.empty())
        return "";
    const std::string full = FileUtils::getInstance()->fullPathForFilename(fileName);
    if (!full.empty() && FileUtils::getInstance()->isFileExist(full))
        return full;
    // A relative writable directory gives relative paths: a file there is no asset name but plays as given.
    std::error_code ec;
    return std::filesystem::is_regular_file(fileName, ec) ? fileName : "";
}

} // namespace

VideoPlayer::VideoPlayer() = default;

VideoPlayer::~VideoPlayer()
{
    stopAndRewind();
}

bool VideoPlayer::init()
{
    return Node::init();
}

double VideoPlayer::getPlaybackLength() const
{
    if (lengthOverride_ > 0)
        return lengthOverride_;
    if (decoder_)
        return decoder_->duration();
    if (probedFile_ != fileName_) {
        probedFile_ = fileName_;
        probedLength_ = 0;
        std::string error;
        const std::string full = resolve(fileName_);
        if (!full.empty())
            if (auto probe = VideoDecoder::open(full, VideoDecoder::AudioFormat{0, 0}, error))
                probedLength_ = probe->duration();
    }
    return probedLength_;
}

void VideoPlayer::setFileName(const std::string& fileName)
{
    if (fileName == fileName_)
        return;
    stopAndRewind();
    fileName_ = fileName;
}

bool VideoPlayer::openDecoder()
{
    closeDecoder();
    const std::string full = resolve(fileName_);
    if (full.empty()) {
        fail("no such file");
        return false;
    }
    deviceClock_ = false;
    audioRate_ = 44100;
    audioChannels_ = 2;
    const bool device = VideoAudioOut::deviceFormat(audioRate_, audioChannels_);
    std::string error;
    decoder_ = VideoDecoder::open(full, VideoDecoder::AudioFormat{audioRate_, audioChannels_}, error);
    if (!decoder_) {
        fail(error);
        return false;
    }
    decoder_->start(position_);
    audioRead_ = 0;
    audioLevel_ = 0;
    clockBase_ = position_;
    if (device && decoder_->hasAudio()) {
        deviceClock_ = true;
        VideoAudioOut::attach(decoder_.get());
    }
    return true;
}

void VideoPlayer::holdModule()
{
    if (moduleHeld_)
        return;
    moduleHeld_ = true;
    VideoModule::loadAhead();
}

void VideoPlayer::dropPendingOpen()
{
    openPending_ = false;
    if (moduleHeld_) {
        moduleHeld_ = false;
        VideoModule::release();
    }
}

void VideoPlayer::closeDecoder()
{
    if (!decoder_)
        return;
    VideoAudioOut::detach(decoder_.get());
    decoder_.reset();
    deviceClock_ = false;
}

void VideoPlayer::stopAndRewind()
{
    closeDecoder();
    dropPendingOpen();
    state_ = State::Stopped;
    position_ = 0;
    texture_ = nullptr;
}

void VideoPlayer::fail(const std::string& why)
{
    log("VideoPlayer: cannot play \"%s\": %s", fileName_.c_str(), why.c_str());
    stopAndRewind();
    send(EventType::ERROR);
}

void VideoPlayer::play()
{
    if (state_ == State::Playing)
        return;
    if (state_ == State::Paused) {
        resume();
        return;
    }
    // A completed or stopped video plays again from its start; a seek made while stopped is kept.
    if (state_ == State::Completed)
        position_ = 0;
    if (!VideoModule::isReady()) {
        if (resolve(fileName_).empty()) {
            fail("no such file");
            return;
        }
        openPending_ = true;
        // Played while its scene is being built: the load starts when the scene is entered, so that it runs
        // while the new scene is on show.
        if (isRunning())
            holdModule();
    } else if (!openDecoder()) {
        return;
    }
    startPlaying();
    send(EventType::PLAYING);
}

bool VideoPlayer::openPendingFile()
{
    const bool opened = openDecoder();
    dropPendingOpen();  // the decoder holds the module now
    if (opened && deviceClock_) {
        clockBase_ = position_ - double(VideoAudioOut::framesPlayed()) / audioRate_;
        VideoAudioOut::beat();
    }
    return opened;
}

void VideoPlayer::startPlaying()
{
    state_ = State::Playing;
    // Like an action run now, playback takes its first step in the next frame.
    startedFrame_ = Director::getInstance()->getTotalFrames();
    if (deviceClock_) {
        clockBase_ = position_ - double(VideoAudioOut::framesPlayed()) / audioRate_;
        VideoAudioOut::beat();
    }
}

void VideoPlayer::pause()
{
    if (treeChange_) {
        Node::pause();
        return;
    }
    if (state_ != State::Playing)
        return;
    state_ = State::Paused;
    if (deviceClock_)
        VideoAudioOut::hush();
    send(EventType::PAUSED);
}

void VideoPlayer::resume()
{
    if (treeChange_) {
        Node::resume();
        return;
    }
    if (state_ != State::Paused)
        return;
    startPlaying();
    send(EventType::PLAYING);
}

void VideoPlayer::stop()
{
    if (state_ != State::Playing && state_ != State::Paused)
        return;
    stopAndRewind();
    send(EventType::STOPPED);
}

void VideoPlayer::seekTo(float seconds)
{
    position_ = std::clamp(double(seconds), 0.0, getPlaybackLength());
    if (decoder_ && state_ != State::Completed) {
        // The decoder only runs forwards: a new one starts at the key frame before the new position.
        const State was = state_;
        if (!openDecoder())
            return;
        state_ = was;
        if (deviceClock_)
            clockBase_ = position_ - double(VideoAudioOut::framesPlayed()) / audioRate_;
        // The new decoder's sound starts out heard: a paused video keeps still until it resumes.
        if (deviceClock_ && was == State::Paused)
            VideoAudioOut::hush();
        showDuePicture();
    }
}

void VideoPlayer::onEnter()
{
    // Node::onEnter calls resume() and Node::onExit calls pause(): those are the node's, not the video's.
    treeChange_ = true;
    Node::onEnter();
    treeChange_ = false;
    scheduleUpdate();
    if (openPending_)
        holdModule();
}

void VideoPlayer::onExit()
{
    treeChange_ = true;
    Node::onExit();
    treeChange_ = false;
}

void VideoPlayer::cleanup()
{
    Node::cleanup();
    const bool hadModule = decoder_ || moduleHeld_;
    stopAndRewind();
    if (hadModule)
        VideoModule::unloadUnused();
}

void VideoPlayer::update(float dt)
{
    if (state_ == State::Playing && openPending_ && !openPendingFile())
        return;
    if (state_ != State::Playing || !decoder_)
        return;
    if (deviceClock_)
        VideoAudioOut::setVolume(SimpleAudioEngine::getInstance()->getBackgroundMusicVolume());
    if (Director::getInstance()->getTotalFrames() != startedFrame_)
        advanceClock(dt);
    showDuePicture();
    if (state_ != State::Playing)
        return;
    const std::string failure = decoder_->failure();
    if (!failure.empty()) {
        fail(failure);
        return;
    }
    const double length = getPlaybackLength();
    const bool ended = length > 0 ? position_ + kEndTolerance >= length
                                  : decoder_->finished() && decoder_->audioAvailable() == 0;
    if (!ended)
        return;
    if (length > 0)
        position_ = length;
    closeDecoder();
    state_ = State::Completed;
    send(EventType::COMPLETED);
}

void VideoPlayer::advanceClock(float dt)
{
    if (deviceClock_) {
        VideoAudioOut::beat();
        // When the sound has run out (a file whose sound is shorter) the frame step carries the clock on.
        const double heard = clockBase_ + double(VideoAudioOut::framesPlayed()) / audioRate_;
        const bool soundLeft = !decoder_->finished() || decoder_->audioAvailable() > 0;
        position_ = soundLeft ? std::max(position_, heard) : position_ + dt;
        return;
    }
    position_ += dt;
    if (!decoder_->hasAudio())
        return;
    // No device: the sound due by now is taken (and measured) so that it does not pile up.
    const auto due = uint64_t(std::llround(std::max(0.0, position_ - clockBase_) * audioRate_));
    float peak = 0;
    std::vector<int16_t> samples(1024 * size_t(audioChannels_));
    while (audioRead_ < due) {
        const size_t want = size_t(std::min<uint64_t>(due - audioRead_, 1024));
        const size_t got = decoder_->readAudio(samples.data(), want);
        for (size_t i = 0; i < got * size_t(audioChannels_); ++i)
            peak = std::max(peak, std::abs(samples[i]) / 32768.0f);
        audioRead_ += got;
        if (got < want)
            break;  // not decoded yet: taken next frame
    }
    audioLevel_ = peak;
}

void VideoPlayer::showDuePicture()
{
    const auto* picture = decoder_->frameAt(position_, deviceClock_ ? kDeviceWait : kStepWait);
    if (!picture)
        return;
    const int w = decoder_->width(), h = decoder_->height();
    if (!texture_ || texture_->getPixelsWide() != w || texture_->getPixelsHigh() != h) {
        texture_ = RefPtr<Texture2D>(new Texture2D());
        texture_->release();
        texture_->initWithData(picture->rgba.data(), w, h);
    } else {
        texture_->updateWithData(picture->rgba.data(), 0, 0, w, h);
    }
}

void VideoPlayer::send(EventType event)
{
    if (!callback_)
        return;
    // The listener may remove this widget or replace itself; both stay alive until it returns.
    RefPtr<VideoPlayer> keep(this);
    EventCallback callback = callback_;
    callback(this, event);
}

void VideoPlayer::draw(Renderer& renderer, const AffineTransform& nodeToWorld)
{
    Size box = getContentSize();
    AffineTransform transform = nodeToWorld;
    if (fullScreen_) {
        box = Director::getInstance()->getWinSize();
        transform = AffineTransform::IDENTITY;
    }
    if (box.width <= 0 || box.height <= 0)
        return;
    const uint8_t alpha = getDisplayedOpacity();
    renderer.drawQuad(nullptr, Renderer::makeQuad(transform, Rect(0, 0, box.width, box.height), 0, 0, 1, 1,
                                                  Color4B(24, 24, 32, alpha)));
    if (!texture_)
        return;
    // The picture as large as fits, centred, its aspect kept.
    const float w = float(texture_->getPixelsWide()), h = float(texture_->getPixelsHigh());
    const float scale = std::min(box.width / w, box.height / h);
    const Rect picture((box.width - w * scale) / 2, (box.height - h * scale) / 2, w * scale, h * scale);
    // The texture's top row is the picture's top; the quad's v runs from the rectangle's top.
    renderer.drawQuad(texture_.get(), Renderer::makeQuad(transform, picture, 0, 0, 1, 1,
                                                         Color4B(255, 255, 255, alpha)));
}

} // namespace eng
