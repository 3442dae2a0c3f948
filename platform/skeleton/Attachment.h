#pragma once
#include "platform/base/Ref.h"

#include <string>

namespace eng {

// Something a slot can show. Reference counted: a skin and any slot showing it each hold one
// reference, so an attachment replaced in its slot goes away when nothing else shows it.
class Attachment : public Ref {
public:
    // The name it is filed under in its skin (or was made with).
    const std::string& getName() const { return name_; }

protected:
    explicit Attachment(std::string name) : name_(std::move(name)) {}

private:
    std::string name_;
};

} // namespace eng
