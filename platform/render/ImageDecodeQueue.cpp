#include "platform/render/ImageDecodeQueue.h"

#include "platform/render/Image.h"

#include <algorithm>

namespace eng {

ImageDecodeQueue::ImageDecodeQueue(unsigned workers)
{
    for (unsigned i = 0; i < std::max(1u, workers); ++i)
        workers_.emplace_back([this] { work(); });
}

ImageDecodeQueue::~ImageDecodeQueue()
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
        // Pictures never decoded come out as failed decodes, so nobody waiting for one is left hanging.
        for (Job& job : jobs_)
            job.result.set_value(Decoded());
        jobs_.clear();
    }
    wake_.notify_all();
    for (std::thread& t : workers_)
        t.join();
}

std::future<ImageDecodeQueue::Decoded> ImageDecodeQueue::decode(const std::string& path)
{
    Job job{path, {}};
    std::future<Decoded> future = job.result.get_future();
    {
        std::lock_guard<std::mutex> lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
    return future;
}

void ImageDecodeQueue::work()
{
    for (;;) {
        Job job;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            if (stopping_)
                return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        Decoded out;
        Image image;
        if (image.initWithPngFile(job.path)) {
            out.width = image.getWidth();
            out.height = image.getHeight();
            out.rgba = std::move(image.getData());
            out.ok = true;
        }
        job.result.set_value(std::move(out));
    }
}

} // namespace eng
