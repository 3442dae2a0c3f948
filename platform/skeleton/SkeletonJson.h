#pragma once
#include "platform/base/RefPtr.h"
#include "platform/skeleton/Atlas.h"
#include "platform/skeleton/SkeletonData.h"

#include <string>
#include <string_view>

namespace eng {

// Reads skeleton ".json" files (format: platform/skeleton/FORMAT.md) against an atlas that holds the
// pictures their attachments name. Game thread only.
class SkeletonJson {
public:
    // `atlas` (retained) supplies the attachments' regions; it must not be null.
    explicit SkeletonJson(Atlas* atlas) : atlas_(atlas) {}

    // Multiplies positions and sizes while reading; 1 by default.
    void setScale(float scale) { scale_ = scale; }
    float getScale() const { return scale_; }

    // Reads `file` (a full path or a name resolved through FileUtils) into new autoreleased data that
    // keeps the atlas alive. nullptr and one log line naming the file and the problem when the file is
    // missing, is not valid JSON or does not describe a skeleton (e.g. an attachment whose region the
    // atlas lacks).
    SkeletonData* readSkeletonDataFile(const std::string& file);
    // The same for JSON text; `fileForErrors` names the source in the log line.
    SkeletonData* readSkeletonData(std::string_view json, const std::string& fileForErrors);

private:
    RefPtr<Atlas> atlas_;
    float scale_ = 1;
};

} // namespace eng
