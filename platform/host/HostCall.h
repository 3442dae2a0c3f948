#pragma once
// One call from the game into the host: a static method of a host class, named by class path, method name
// and a method signature in the host's type notation ("()V", "(Ljava/lang/String;)V"), with no argument or
// one text argument.
#include <optional>
#include <string>
#include <variant>

namespace eng {

// What a host method returns to the game: nothing, a bool, an int or a text.
using HostValue = std::variant<std::monostate, bool, int, std::string>;

struct HostCall {
    std::string className;                // as the game names it, e.g. "org/example/host/AppActivity"
    std::string method;                   // e.g. "call_multilang"
    std::string signature;                // e.g. "(Ljava/lang/String;)V"
    std::optional<std::string> argument;  // the one text argument, if the signature takes one

    // The class name without its package: the part after the last '/' or '.'.
    std::string shortClassName() const;
    // "Class.method(arg)" with the short class name, e.g. "AppActivity.call_multilang(13)" or
    // "AppActivity.stopListnening()": the text of the program's "host: ..." log line.
    std::string toString() const;
    // The number of parameters the signature declares (0 or 1), or -1 when the signature is malformed or
    // declares parameters other than one text.
    int signatureArgumentCount() const;
};

} // namespace eng
