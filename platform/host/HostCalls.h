#pragma once
// The host-call facility: the game calls static methods of host classes by (class, method, signature);
// the host side (headless or desktop) registers a handler per method. Calls are fire-and-forget for the
// game: a method without a handler is logged ("host method not found: Class.method") and skipped.
// Observers see every call, handled or not (the program logs "host: Class.method(arg)", tests record them).
// Every method is safe from any thread; handlers and observers run on the calling thread, without the
// facility's lock held (so they may call back into it).
#include "platform/host/HostCall.h"

#include <functional>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace eng {

// The outcome of one call: whether a handler ran, and what it returned.
struct HostResult {
    bool handled = false;
    HostValue value;
    bool isNone() const { return std::holds_alternative<std::monostate>(value); }
};

using HostHandler = std::function<HostValue(const HostCall&)>;
// Called after each call (or skipped call) with the call and whether a handler ran.
using HostObserver = std::function<void(const HostCall&, bool handled)>;

class HostCalls {
public:
    // The process-wide instance. Any thread.
    static HostCalls* getInstance();

    HostCalls(const HostCalls&) = delete;
    HostCalls& operator=(const HostCalls&) = delete;

    // Calls `cls`.`method` with `signature` and the optional text argument. The handler registered for the
    // full class path wins over one registered for the short class name. No handler, or an argument that
    // does not fit the signature: one log line, nothing called, result not handled. Observers run either way.
    HostResult callStatic(const std::string& cls, const std::string& method, const std::string& signature,
                          std::optional<std::string> argument = std::nullopt);
    // callStatic for a method without a result.
    void callStaticVoidMethod(const std::string& cls, const std::string& method, const std::string& signature);
    // callStatic for a method taking one text and returning nothing.
    void callStaticVoidMethod(const std::string& cls, const std::string& method, const std::string& signature,
                              const std::string& argument);

    // Registers (or replaces) the handler of `cls`.`method`. `cls` is a full class path
    // ("org/example/host/AppActivity") or a short name ("AppActivity", matching that class in any package).
    // A non-empty `signature` must equal the call's; an empty one accepts any.
    void registerMethod(const std::string& cls, const std::string& method, HostHandler handler,
                        const std::string& signature = "");
    // Removes the handler of `cls`.`method` (as registered); false when there was none.
    bool unregisterMethod(const std::string& cls, const std::string& method);
    // Removes every handler (observers stay).
    void clearMethods();
    // Whether a call of `cls`.`method` with `signature` would find a handler.
    bool hasMethod(const std::string& cls, const std::string& method, const std::string& signature = "") const;

    // Adds an observer; returns its id for removeObserver.
    int addObserver(HostObserver observer);
    // Removes the observer with `id`; unknown ids are ignored.
    void removeObserver(int id);

private:
    HostCalls() = default;

    struct Entry {
        std::string cls, method, signature;
        HostHandler handler;
    };
    const Entry* findLocked(const HostCall& call) const;

    mutable std::mutex mutex_;
    std::vector<Entry> methods_;
    std::vector<std::pair<int, HostObserver>> observers_;
    int nextObserverId_ = 1;
};

} // namespace eng
