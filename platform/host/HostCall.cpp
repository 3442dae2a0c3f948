/*
 * Cuts, prints and checks the text fields of one host call, with no state beyond those fields.
 */
#include "platform/host/HostCall.h"

namespace eng {

std::string HostCall::shortClassName() const
{
    const auto cut = className.find_last_of("/.");
    return cut == std::string::npos ? className : className.substr(cut + 1);
}

std::string HostCall::toString() const
{
    // An absent argument and an empty one both print as "()".
    return shortClassName() + "." + method + "(" + argument.value_or("") + ")";
}

int HostCall::signatureArgumentCount() const
{
    // "()V" has its ')' at 1, so the parameter text is empty and the count is 0; "()" gives -1
    // because a return type must follow.
    const auto close = signature.find(')');
    if (signature.empty() || signature.front() != '(' || close == std::string::npos || close + 1 >= signature.size())
        return -1;
    const std::string params = signature.substr(1, close - 1);
    if (params.empty())
        return 0;
    if (params == "Ljava/lang/String;")
        return 1;
    return -1;
}

} // namespace eng
