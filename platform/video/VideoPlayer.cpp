#include "platform/video/VideoPlayer.h"

#include "platform/base/Log.h"
#include "platform/engine/Director.h"
#include "platform/engine/Label.h"
#include "platform/files/FileUtils.h"
#include "platform/render/Renderer.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <sstream>

namespace eng {
namespace {

constexpr double kStandardLength = 5.0;
// Time accumulates frame by frame; the end counts as reached within this much, so 5 s is 300 frames.
constexpr double kEndTolerance = 1e-6;

struct LengthTables {
    double defaultLength = kStandardLength;
    std::map<std::string, double> byName;                               // last path component -> seconds
    std::map<std::string, std::map<std::string, double>> byDirectory;   // directory -> name -> seconds
};

LengthTables& tables()
{
    static LengthTables t;
    return t;
}

std::string baseName(const std::string& path)
{
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The "video-lengths.tsv" of `dir` (read once; an absent file gives an empty table).
const std::map<std::string, double>& directoryTable(const std::string& dir)
{
    auto& cache = tables().byDirectory;
    if (auto it = cache.find(dir); it != cache.end())
        return it->second;
    std::map<std::string, double>& table = cache[dir];
    FileUtils* files = FileUtils::getInstance();
    const std::string path = dir + "video-lengths.tsv";
    if (!files->isFileExist(path))
        return table;
    std::istringstream in(files->getStringFromFile(path));
    std::string line;
    while (std::getline(in, line)) {
        const auto tab = line.find('\t');
        if (tab == std::string::npos)
            continue;
        double seconds = 0;
        const char* first = line.data() + tab + 1;
        const char* last = line.data() + line.size();
        if (last > first && last[-1] == '\r')
            --last;
        const auto result = std::from_chars(first, last, seconds, std::chars_format::fixed);
        if (result.ec == std::errc() && seconds > 0)
            table[line.substr(0, tab)] = seconds;
    }
    return table;
}

// The full path `fileName` plays from, or "" when it does not exist.
std::string resolve(const std::string& fileName)
{
    if (fileName.empty())
        return "";
    const std::string full = FileUtils::getInstance()->fullPathForFilename(fileName);
    return !full.empty() && FileUtils::getInstance()->isFileExist(full) ? full : "";
}

} // namespace

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

bool VideoPlayer::init()
{
    return Node::init();
}

void VideoPlayer::setPlaybackLengthForFile(const std::string& name, double seconds)
{
    if (seconds > 0)
        tables().byName[baseName(name)] = seconds;
    else
        tables().byName.erase(baseName(name));
}

void VideoPlayer::setDefaultPlaybackLength(double seconds)
{
    tables().defaultLength = seconds > 0 ? seconds : kStandardLength;
}

void VideoPlayer::resetPlaybackLengths()
{
    tables() = LengthTables{};
}

double VideoPlayer::getPlaybackLength() const
{
    if (lengthOverride_ > 0)
        return lengthOverride_;
    const std::string name = baseName(fileName_);
    if (auto it = tables().byName.find(name); it != tables().byName.end())
        return it->second;
    const std::string full = resolve(fileName_);
    if (!full.empty()) {
        const auto& table = directoryTable(full.substr(0, full.find_last_of('/') + 1));
        if (auto it = table.find(name); it != table.end())
            return it->second;
    }
    return tables().defaultLength;
}

void VideoPlayer::setFileName(const std::string& fileName)
{
    if (fileName == fileName_)
        return;
    fileName_ = fileName;
    state_ = State::Stopped;
    position_ = 0;
}

void VideoPlayer::play()
{
    if (state_ == State::Playing)
        return;
    if (state_ == State::Paused) {
        resume();
        return;
    }
    if (resolve(fileName_).empty()) {
        log("VideoPlayer: cannot play \"%s\": no such file", fileName_.c_str());
        state_ = State::Stopped;
        position_ = 0;
        send(EventType::ERROR);
        return;
    }
    // A completed or stopped video plays again from its start; a seek made while stopped is kept.
    if (state_ == State::Completed)
        position_ = 0;
    startPlaying();
    send(EventType::PLAYING);
}

void VideoPlayer::startPlaying()
{
    state_ = State::Playing;
    // Like an action run now, playback takes its first step in the next frame.
    startedFrame_ = Director::getInstance()->getTotalFrames();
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
    state_ = State::Stopped;
    position_ = 0;
    send(EventType::STOPPED);
}

void VideoPlayer::seekTo(float seconds)
{
    position_ = std::clamp(double(seconds), 0.0, getPlaybackLength());
}

void VideoPlayer::onEnter()
{
    // Node::onEnter calls resume() and Node::onExit calls pause(): those are the node's, not the video's.
    treeChange_ = true;
    Node::onEnter();
    treeChange_ = false;
    scheduleUpdate();
}

void VideoPlayer::onExit()
{
    treeChange_ = true;
    Node::onExit();
    treeChange_ = false;
}

void VideoPlayer::update(float dt)
{
    if (state_ != State::Playing || Director::getInstance()->getTotalFrames() == startedFrame_)
        return;
    position_ += dt;
    const double length = getPlaybackLength();
    if (position_ + kEndTolerance < length)
        return;
    position_ = length;
    state_ = State::Completed;
    send(EventType::COMPLETED);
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
    const Rect panel(0, 0, box.width, box.height);
    renderer.drawQuad(nullptr, Renderer::makeQuad(transform, panel, 0, 0, 1, 1, Color4B(24, 24, 32, alpha)));

    const float barHeight = std::max(8.0f, box.height * 0.03f);
    const float margin = box.width * 0.05f;
    const Rect track(margin, barHeight, box.width - 2 * margin, barHeight);
    renderer.drawQuad(nullptr, Renderer::makeQuad(transform, track, 0, 0, 1, 1, Color4B(80, 80, 96, alpha)));
    const double length = getPlaybackLength();
    const float done = length > 0 ? float(std::clamp(position_ / length, 0.0, 1.0)) : 0.0f;
    if (done > 0) {
        const Rect fill(track.origin.x, track.origin.y, track.size.width * done, barHeight);
        renderer.drawQuad(nullptr, Renderer::makeQuad(transform, fill, 0, 0, 1, 1, Color4B(230, 120, 40, alpha)));
    }

    const std::string text = baseName(fileName_).empty() ? "(no video)" : baseName(fileName_);
    if (!label_ || labelText_ != text) {
        label_ = Label::createWithSystemFont(text, "sans", std::max(12.0f, box.height * 0.04f));
        labelText_ = text;
    }
    if (label_) {
        label_->setPosition(box.width / 2, box.height / 2);
        label_->visit(renderer, transform);
    }
}

} // namespace eng
