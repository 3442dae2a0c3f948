#include "platform/store/UserDefault.h"

#include "platform/base/Log.h"
#include "platform/files/FileUtils.h"

#include <sqlite3.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <filesystem>
#include <limits>
#include <system_error>

namespace eng {
namespace {

const char* const kFileName = "UserDefault.sqlite";

enum class OpenResult { Ok, Broken, Failed };

bool isBrokenFileError(int code)
{
    const int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// A float or double column: a REAL, an INTEGER, or the 8 bytes of a NaN.
std::optional<double> realOf(sqlite3_stmt* row, int storage)
{
    if (storage == SQLITE_FLOAT || storage == SQLITE_INTEGER)
        return sqlite3_column_double(row, 2);
    if (storage == SQLITE_BLOB && sqlite3_column_bytes(row, 2) == 8) {
        std::array<unsigned char, 8> bits{};
        std::memcpy(bits.data(), sqlite3_column_blob(row, 2), bits.size());
        return std::bit_cast<double>(bits);
    }
    return std::nullopt;
}

// One row as the file holds it, checked against its type name; anything that does not fit is corrupt.
StoreValue rowValue(sqlite3_stmt* row)
{
    const auto* typeText = reinterpret_cast<const char*>(sqlite3_column_text(row, 1));
    std::string typeName = typeText ? std::string(typeText, size_t(sqlite3_column_bytes(row, 1))) : std::string();
    const int storage = sqlite3_column_type(row, 2);
    const auto* valueText = reinterpret_cast<const char*>(sqlite3_column_text(row, 2));
    std::string text = valueText ? std::string(valueText, size_t(sqlite3_column_bytes(row, 2))) : std::string();

    switch (StoreValue::typeFromName(typeName)) {
    case StoreValue::Type::Bool:
        if (storage == SQLITE_INTEGER)
            return StoreValue::fromBool(sqlite3_column_int64(row, 2) != 0);
        break;
    case StoreValue::Type::Int:
        if (storage == SQLITE_INTEGER) {
            const sqlite3_int64 v = sqlite3_column_int64(row, 2);
            if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max())
                return StoreValue::fromInt(int(v));
        }
        break;
    case StoreValue::Type::Float:
        if (auto d = realOf(row, storage))
            return StoreValue::fromFloat(static_cast<float>(*d));
        break;
    case StoreValue::Type::Double:
        if (auto d = realOf(row, storage))
            return StoreValue::fromDouble(*d);
        break;
    case StoreValue::Type::String:
        if (storage == SQLITE_TEXT)
            return StoreValue::fromString(std::move(text));
        break;
    case StoreValue::Type::Corrupt:
        break;
    }
    return StoreValue::corrupt(std::move(typeName), std::move(text));
}

void flushAtExit() { UserDefault::getInstance()->flush(); }

} // namespace

void UserDefault::DbCloser::operator()(sqlite3* db) const { sqlite3_close_v2(db); }
void UserDefault::StmtFinalizer::operator()(sqlite3_stmt* stmt) const { sqlite3_finalize(stmt); }

UserDefault* UserDefault::getInstance()
{
    static UserDefault instance;
    // A normal exit keeps sets made since the last flush; a killed process keeps only what was flushed.
    static const bool registered = std::atexit(flushAtExit) == 0;
    (void)registered;
    return &instance;
}

UserDefault::~UserDefault()
{
    std::lock_guard<std::mutex> lock(mutex_);
    closeLocked();
}

// --- reads ---

const StoreValue* UserDefault::findLocked(const std::string& key)
{
    ensureOpenLocked();
    auto it = values_.find(key);
    if (it == values_.end())
        return nullptr;
    if (it->second.isCorrupt()) {
        if (warned_.insert(key).second)
            logTagged(LogPriority::Warn, "store", "store key \"%s\" has an unreadable value (type \"%s\"); using the default",
                      key.c_str(), it->second.typeName().c_str());
        return nullptr;
    }
    return &it->second;
}

bool UserDefault::getBoolForKey(const std::string& key, bool def)
{
    std::lock_guard<std::mutex> lock(mutex_);
    const StoreValue* v = findLocked(key);
    return v ? v->asBool(def) : def;
}

int UserDefault::getIntegerForKey(const std::string& key, int def)
{
    std::lock_guard<std::mutex> lock(mutex_);
    const StoreValue* v = findLocked(key);
    return v ? v->asInt(def) : def;
}

float UserDefault::getFloatForKey(const std::string& key, float def)
{
    std::lock_guard<std::mutex> lock(mutex_);
    const StoreValue* v = findLocked(key);
    return v ? v->asFloat(def) : def;
}

double UserDefault::getDoubleForKey(const std::string& key, double def)
{
    std::lock_guard<std::mutex> lock(mutex_);
    const StoreValue* v = findLocked(key);
    return v ? v->asDouble(def) : def;
}

std::string UserDefault::getStringForKey(const std::string& key, const std::string& def)
{
    std::lock_guard<std::mutex> lock(mutex_);
    const StoreValue* v = findLocked(key);
    return v ? v->asString(def) : def;
}

// --- writes ---

void UserDefault::setLocked(const std::string& key, StoreValue value)
{
    ensureOpenLocked();
    auto it = values_.find(key);
    if (it != values_.end()) {
        // The hub writes its meters every frame; an unchanged value costs no disk write.
        if (it->second.sameAs(value))
            return;
        it->second = std::move(value);
    } else {
        values_.emplace(key, std::move(value));
    }
    warned_.erase(key);
    pending_[key] = true;
}

void UserDefault::setBoolForKey(const std::string& key, bool value)
{
    std::lock_guard<std::mutex> lock(mutex_);
    setLocked(key, StoreValue::fromBool(value));
}

void UserDefault::setIntegerForKey(const std::string& key, int value)
{
    std::lock_guard<std::mutex> lock(mutex_);
    setLocked(key, StoreValue::fromInt(value));
}

void UserDefault::setFloatForKey(const std::string& key, float value)
{
    std::lock_guard<std::mutex> lock(mutex_);
    setLocked(key, StoreValue::fromFloat(value));
}

void UserDefault::setDoubleForKey(const std::string& key, double value)
{
    std::lock_guard<std::mutex> lock(mutex_);
    setLocked(key, StoreValue::fromDouble(value));
}

void UserDefault::setStringForKey(const std::string& key, const std::string& value)
{
    std::lock_guard<std::mutex> lock(mutex_);
    setLocked(key, StoreValue::fromString(value));
}

void UserDefault::deleteValueForKey(const std::string& key)
{
    std::lock_guard<std::mutex> lock(mutex_);
    ensureOpenLocked();
    if (values_.erase(key) == 0)
        return;
    warned_.erase(key);
    pending_[key] = false;
}

// --- flush ---

bool UserDefault::writeLocked(const std::string& key, const StoreValue* value)
{
    sqlite3_stmt* stmt = value ? upsert_.get() : erase_.get();
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    sqlite3_bind_text(stmt, 1, key.data(), int(key.size()), SQLITE_TRANSIENT);
    if (value) {
        const std::string typeName = value->typeName();
        sqlite3_bind_text(stmt, 2, typeName.data(), int(typeName.size()), SQLITE_TRANSIENT);
        switch (value->type()) {
        case StoreValue::Type::Bool:
        case StoreValue::Type::Int: sqlite3_bind_int64(stmt, 3, value->integer()); break;
        case StoreValue::Type::Float:
        case StoreValue::Type::Double:
            if (std::isnan(value->real())) {
                // SQLite turns a NaN REAL into NULL; keep its bits instead.
                const auto bits = std::bit_cast<std::array<unsigned char, 8>>(value->real());
                sqlite3_bind_blob(stmt, 3, bits.data(), int(bits.size()), SQLITE_TRANSIENT);
            } else {
                sqlite3_bind_double(stmt, 3, value->real());
            }
            break;
        case StoreValue::Type::String:
        case StoreValue::Type::Corrupt:
            sqlite3_bind_text(stmt, 3, value->text().data(), int(value->text().size()), SQLITE_TRANSIENT);
            break;
        }
    }
    const int rc = sqlite3_step(stmt);
    sqlite3_reset(stmt);
    return rc == SQLITE_DONE;
}

bool UserDefault::flushLocked()
{
    if (pending_.empty())
        return true;
    if (!db_) {
        if (!flushFailureLogged_)
            logTagged(LogPriority::Warn, "store", "store not saved: no store file is open");
        flushFailureLogged_ = true;
        return false;
    }
    sqlite3* db = db_.get();
    bool ok = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
    for (auto it = pending_.begin(); ok && it != pending_.end(); ++it) {
        const StoreValue* value = nullptr;
        if (it->second) {
            auto found = values_.find(it->first);
            value = found == values_.end() ? nullptr : &found->second;
        }
        ok = writeLocked(it->first, value);
    }
    if (ok)
        ok = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    if (!ok) {
        if (!flushFailureLogged_)
            logTagged(LogPriority::Warn, "store", "store not saved to %s: %s", path_.c_str(), sqlite3_errmsg(db));
        flushFailureLogged_ = true;
        if (!sqlite3_get_autocommit(db))
            sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        return false;
    }
    flushFailureLogged_ = false;
    pending_.clear();
    return true;
}

bool UserDefault::flush()
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (!opened_)
        return true;
    return flushLocked();
}

std::vector<StoreEntry> UserDefault::dump()
{
    std::lock_guard<std::mutex> lock(mutex_);
    ensureOpenLocked();
    std::vector<StoreEntry> out;
    out.reserve(values_.size());
    for (const auto& [key, value] : values_)
        out.push_back({key, value.typeName(), value.isCorrupt() ? value.text() : value.asString("")});
    return out;
}

// --- open and close ---

void UserDefault::ensureOpenLocked()
{
    if (!opened_)
        openLocked(FileUtils::getInstance()->getWritablePath() + kFileName);
}

bool UserDefault::open(const std::string& path)
{
    std::lock_guard<std::mutex> lock(mutex_);
    closeLocked();
    return openLocked(path);
}

void UserDefault::close()
{
    std::lock_guard<std::mutex> lock(mutex_);
    closeLocked();
}

std::string UserDefault::getFilePath()
{
    std::lock_guard<std::mutex> lock(mutex_);
    return db_ ? path_ : std::string();
}

void UserDefault::closeLocked()
{
    if (opened_)
        flushLocked();
    upsert_.reset();
    erase_.reset();
    db_.reset();
    values_.clear();
    pending_.clear();
    warned_.clear();
    opened_ = false;
    flushFailureLogged_ = false;
    path_.clear();
}

namespace {

struct Opened {
    OpenResult result;
    std::string why;
};

} // namespace

bool UserDefault::openLocked(const std::string& path)
{
    opened_ = true;
    path_ = path;

    auto attempt = [&]() -> Opened {
        if (path.empty())
            return {OpenResult::Failed, "no file name"};
        std::error_code ec;
        const auto parent = std::filesystem::path(path).parent_path();
        if (!parent.empty())
            std::filesystem::create_directories(parent, ec);
        sqlite3* raw = nullptr;
        int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                                 nullptr);
        db_.reset(raw);
        if (rc != SQLITE_OK) {
            Opened failed{OpenResult::Failed, raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc)};
            db_.reset();
            return failed;
        }
        sqlite3_extended_result_codes(raw, 1);
        sqlite3_busy_timeout(raw, 5000);
        // WAL + NORMAL: a commit is in the log file when it returns, which a killed process cannot undo.
        const char* setup =
            "PRAGMA journal_mode=WAL;"
            "PRAGMA synchronous=NORMAL;"
            "CREATE TABLE IF NOT EXISTS store(key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value);";
        rc = sqlite3_exec(raw, setup, nullptr, nullptr, nullptr);
        if (rc == SQLITE_OK) {
            sqlite3_stmt* stmt = nullptr;
            rc = sqlite3_prepare_v3(raw, "INSERT OR REPLACE INTO store(key, type, value) VALUES(?1, ?2, ?3)", -1,
                                    SQLITE_PREPARE_PERSISTENT, &stmt, nullptr);
            upsert_.reset(stmt);
        }
        if (rc == SQLITE_OK) {
            sqlite3_stmt* stmt = nullptr;
            rc = sqlite3_prepare_v3(raw, "DELETE FROM store WHERE key = ?1", -1, SQLITE_PREPARE_PERSISTENT, &stmt,
                                    nullptr);
            erase_.reset(stmt);
        }
        if (rc == SQLITE_OK) {
            sqlite3_stmt* select = nullptr;
            rc = sqlite3_prepare_v2(raw, "SELECT key, type, value FROM store", -1, &select, nullptr);
            std::unique_ptr<sqlite3_stmt, StmtFinalizer> guard(select);
            while (rc == SQLITE_OK) {
                const int step = sqlite3_step(select);
                if (step == SQLITE_DONE)
                    break;
                if (step != SQLITE_ROW) {
                    rc = step;
                    break;
                }
                const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
                if (!keyText)
                    continue;
                std::string key(keyText, size_t(sqlite3_column_bytes(select, 0)));
                values_.insert_or_assign(std::move(key), rowValue(select));
            }
        }
        if (rc == SQLITE_OK)
            return {OpenResult::Ok, ""};
        Opened failed{isBrokenFileError(rc) ? OpenResult::Broken : OpenResult::Failed, sqlite3_errmsg(raw)};
        upsert_.reset();
        erase_.reset();
        db_.reset();
        values_.clear();
        return failed;
    };

    Opened first = attempt();
    if (first.result == OpenResult::Ok)
        return true;
    if (first.result == OpenResult::Broken) {
        // A store that cannot be read would lose every later write too: keep it for inspection, start anew.
        const std::string aside = path + ".broken";
        std::error_code ec;
        std::filesystem::rename(path, aside, ec);
        for (const char* suffix : {"-wal", "-shm"}) {
            std::error_code ignored;
            std::filesystem::rename(path + suffix, aside + suffix, ignored);
        }
        logTagged(LogPriority::Warn, "store", "store %s is not readable (%s); moved it to %s and started a new one",
                  path.c_str(), first.why.c_str(), aside.c_str());
        Opened second = attempt();
        if (second.result == OpenResult::Ok)
            return true;
        first = second;
    }
    logTagged(LogPriority::Warn, "store", "cannot open store %s (%s); values are kept in memory only", path.c_str(),
              first.why.c_str());
    path_.clear();
    return false;
}

} // namespace eng
