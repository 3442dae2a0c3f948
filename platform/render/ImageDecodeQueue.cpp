#include "platform/render/ImageDecodeQueue.h"

#include "platform/base/HeapSettings.h"
#include "platform/render/Image.h"

#include <algorithm>

namespace eng {

ImageDecodeQueue::Decoded ImageDecodeQueue::Pending::take()
{
    if (!result_.valid())
        return Decoded();
    if (job_ && !job_->taken.exchange(true))
        job_->result.set_value(decodeFile(job_->path));
    job_.reset();
    return result_.get();
}

ImageDecodeQueue::ImageDecodeQueue(unsigned workers)
{
    // Before the workers first allocate, so that they share the game thread's arena.
    HeapSettings::apply();
    for (unsigned i = 0; i < std::max(1u, workers); ++i)
        workers_.emplace_back([this] { work(); });
}

ImageDecodeQueue::~ImageDecodeQueue()
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
        // Pictures never decoded come out as failed decodes, so nobody waiting for one is left hanging.
        for (const std::shared_ptr<Job>& job : jobs_)
            if (!job->taken.exchange(true))
                job->result.set_value(Decoded());
        jobs_.clear();
    }
    wake_.notify_all();
    for (std::thread& t : workers_)
        t.join();
}

ImageDecodeQueue::Pending ImageDecodeQueue::decode(const std::string& path)
{
    auto job = std::make_shared<Job>();
    job->path = path;
    Pending pending;
    pending.result_ = job->result.get_future();
    pending.job_ = job;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
    return pending;
}

ImageDecodeQueue::Decoded ImageDecodeQueue::decodeFile(const std::string& path)
{
    Decoded out;
    Image image;
    if (image.initWithPngFile(path)) {
        out.width = image.getWidth();
        out.height = image.getHeight();
        out.rgba = std::move(image.getData());
        out.ok = true;
    }
    return out;
}

void ImageDecodeQueue::work()
{
    for (;;) {
        std::shared_ptr<Job> job;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            if (stopping_)
                return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        // Nobody waits for a picture whose texture has gone meanwhile (its screen was left): skipped.
        if (job.use_count() == 1)
            continue;
        if (!job->taken.exchange(true))
            job->result.set_value(decodeFile(job->path));
    }
}

} // namespace eng
