/*
 * Routes calls by class, method and signature to registered handlers and then tells the observers.
 * One mutex guards both lists and the id counter, but a call holds it only while copying out what
 * it needs, so handlers and observers run unlocked. Registration keeps one entry per class and
 * method pair, which lookup relies on.
 */
#include "platform/host/HostCalls.h"

#include "platform/base/Log.h"

#include <algorithm>

namespace eng {
namespace {

bool classMatches(const std::string& registered, const HostCall& call)
{
    return registered == call.className || registered == call.shortClassName();
}

} // namespace

HostCalls* HostCalls::getInstance()
{
    static HostCalls instance;
    return &instance;
}

// The caller must hold mutex_ and finish with the returned pointer before releasing it, since a
// later registration or removal can move or destroy the entry.
const HostCalls::Entry* HostCalls::findLocked(const HostCall& call) const
{
    const Entry* byShortName = nullptr;
    for (const auto& e : methods_) {
        if (e.method != call.method || !classMatches(e.cls, call))
            continue;
        if (!e.signature.empty() && e.signature != call.signature)
            continue;
        // A full-path match ends the search at once, while a short-name match is only remembered,
        // so registration order does not matter. With both "AppActivity" and
        // "org/example/host/AppActivity" registered, a call on the full path gets the second,
        // unless that entry's signature ruled it out above.
        if (e.cls == call.className)
            return &e;
        byShortName = &e;
    }
    return byShortName;
}

HostResult HostCalls::callStatic(const std::string& cls, const std::string& method, const std::string& signature,
                                 std::optional<std::string> argument)
{
    HostCall call{cls, method, signature, std::move(argument)};
    HostHandler handler;
    std::vector<HostObserver> observers;
    {
        // Copies are taken because a handler or observer may register, remove or call again; that
        // would deadlock on this non-recursive mutex or invalidate the loop over observers_. A
        // copied observer can therefore still run once after its removal.
        std::lock_guard<std::mutex> lock(mutex_);
        if (const Entry* e = findLocked(call))
            handler = e->handler;
        for (const auto& [id, observer] : observers_)
            observers.push_back(observer);
    }

    HostResult result;
    const int declared = call.signatureArgumentCount();
    // The argument must agree with the signature before a handler is considered: "()V" with a text
    // gives 0 against 1 and is refused even when a handler exists.
    if (declared < 0 || declared != (call.argument ? 1 : 0)) {
        logTagged(LogPriority::Warn, "host", "host call %s does not fit its signature %s", call.toString().c_str(),
                  signature.c_str());
    } else if (!handler) {
        logTagged(LogPriority::Warn, "host", "host method not found: %s.%s", call.shortClassName().c_str(),
                  method.c_str());
    } else {
        result.value = handler(call);
        result.handled = true;
    }
    // Observers run after the handler, in the order they were added, so a call made from inside a
    // handler is reported before the outer one.
    for (const auto& observer : observers)
        observer(call, result.handled);
    return result;
}

void HostCalls::callStaticVoidMethod(const std::string& cls, const std::string& method, const std::string& signature)
{
    callStatic(cls, method, signature);
}

void HostCalls::callStaticVoidMethod(const std::string& cls, const std::string& method, const std::string& signature,
                                     const std::string& argument)
{
    callStatic(cls, method, signature, argument);
}

void HostCalls::registerMethod(const std::string& cls, const std::string& method, HostHandler handler,
                               const std::string& signature)
{
    std::lock_guard<std::mutex> lock(mutex_);
    for (auto& e : methods_) {
        // The signature is not part of the key: registering the same pair with another signature
        // replaces the entry instead of adding an overload.
        if (e.cls == cls && e.method == method) {
            e.signature = signature;
            e.handler = std::move(handler);
            return;
        }
    }
    methods_.push_back({cls, method, signature, std::move(handler)});
}

bool HostCalls::unregisterMethod(const std::string& cls, const std::string& method)
{
    std::lock_guard<std::mutex> lock(mutex_);
    const auto it = std::find_if(methods_.begin(), methods_.end(),
                                 [&](const Entry& e) { return e.cls == cls && e.method == method; });
    if (it == methods_.end())
        return false;
    methods_.erase(it);
    return true;
}

void HostCalls::clearMethods()
{
    std::lock_guard<std::mutex> lock(mutex_);
    methods_.clear();
}

bool HostCalls::hasMethod(const std::string& cls, const std::string& method, const std::string& signature) const
{
    std::lock_guard<std::mutex> lock(mutex_);
    HostCall call{cls, method, signature, std::nullopt};
    for (const auto& e : methods_) {
        // Unlike the lookup for a real call, an empty signature here matches an entry with any
        // signature.
        if (e.method == method && classMatches(e.cls, call) &&
            (e.signature.empty() || signature.empty() || e.signature == signature))
            return true;
    }
    return false;
}

int HostCalls::addObserver(HostObserver observer)
{
    std::lock_guard<std::mutex> lock(mutex_);
    // Ids count up from 1 and are not reused after a removal, so a stale id cannot remove a newer
    // observer.
    const int id = nextObserverId_++;
    observers_.emplace_back(id, std::move(observer));
    return id;
}

void HostCalls::removeObserver(int id)
{
    std::lock_guard<std::mutex> lock(mutex_);
    std::erase_if(observers_, [id](const auto& entry) { return entry.first == id; });
}

} // namespace eng
