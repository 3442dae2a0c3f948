#include "platform/store/UserDefault.h"

#include "platform/base/Log.h"
#include "platform/files/FileUtils.h"

#include <sqlite3.h>

#include <array>
#include <bit>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <filesystem>
#include <limits>
#include <system_error>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>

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

// One row of dump(): a corrupt value shows the text the file held.
StoreEntry entryOf(const std::string& key, const StoreValue& value)
{
    return {key, value.typeName(), value.isCorrupt() ? value.text() : value.asString("")};
}

// The commit cannot wait for a frame's end that will never come.
void flushAtExit() { UserDefault::getInstance()->checkpoint(); }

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

namespace {

// While flushes keep failing, at most one log line in this many seconds.
constexpr auto kFailureLogInterval = std::chrono::seconds(10);

bool stepDone(sqlite3_stmt* stmt)
{
    const int rc = sqlite3_step(stmt);
    sqlite3_reset(stmt);
    return rc == SQLITE_DONE;
}

} // namespace

void UserDefault::reportFlushFailureLocked(const char* why)
{
    ++failedFlushes_;
    ++unreportedFailures_;
    const auto now = std::chrono::steady_clock::now();
    if (failedFlushes_ > 1 && now - lastFailureLog_ < kFailureLogInterval)
        return;
    const std::string where = db_ ? " to " + path_ : std::string();
    if (unreportedFailures_ > 1)
        logTagged(LogPriority::Warn, "store", "store not saved%s: %s (%d failed saves since the last report; the values are kept in memory)",
                  where.c_str(), why, unreportedFailures_);
    else
        logTagged(LogPriority::Warn, "store", "store not saved%s: %s (the values are kept in memory)", where.c_str(), why);
    unreportedFailures_ = 0;
    lastFailureLog_ = now;
}

bool UserDefault::commitLocked()
{
    if (pending_.empty())
        return true;
    if (db_ && !stillAtPathLocked()) {
        // Another file took the store's name (a restore, a copy renamed over it) or the file went away: commits
        // would go on reaching a file no launch will ever read.
        logTagged(LogPriority::Warn, "store", "store %s is no longer the file that was open; saving to the file now at that path",
                  path_.c_str());
        disconnectLocked(true);
    }
    // A file that could not be opened (a full disk, a read-only directory) may be openable now.
    if (!db_ && !path_.empty()) {
        std::string why;
        connectLocked(path_, true, why);
    }
    if (!db_) {
        // Without a file the open said so already, and one more line is enough (none after a read-only open,
        // whose line said that nothing is saved).
        if (failedFlushes_ == 0 && !readOnly_)
            reportFlushFailureLocked("no store file is open");
        else
            ++failedFlushes_;
        return false;
    }
    bool ok = stepDone(begin_.get());
    for (auto it = pending_.begin(); ok && it != pending_.end(); ++it) {
        const StoreValue* value = nullptr;
        if (it->second) {
            auto found = values_.find(it->first);
            value = found == values_.end() ? nullptr : &found->second;
        }
        ok = writeLocked(it->first, value);
    }
    if (ok)
        ok = stepDone(commit_.get());
    if (!ok) {
        const std::string why = sqlite3_errmsg(db_.get());
        if (!sqlite3_get_autocommit(db_.get()))
            stepDone(rollback_.get());
        reportFlushFailureLocked(why.c_str());
        return false;
    }
    if (failedFlushes_ > 0)
        logTagged(LogPriority::Info, "store", "store saved to %s again after %d failed saves", path_.c_str(),
                  failedFlushes_);
    failedFlushes_ = 0;
    unreportedFailures_ = 0;
    pending_.clear();
    return true;
}

bool UserDefault::flushLocked()
{
    frameFlushed_ = false;
    return commitLocked();
}

bool UserDefault::flush()
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (!opened_)
        return true;
    if (frameThread_ != std::thread::id() && frameThread_ == std::this_thread::get_id()) {
        frameFlushed_ = true;
        return true;
    }
    return flushLocked();
}

bool UserDefault::checkpoint()
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (!opened_)
        return true;
    const bool ok = flushLocked();
    if (db_)
        foldLogLocked();
    return ok;
}

void UserDefault::beginFrame()
{
    std::lock_guard<std::mutex> lock(mutex_);
    frameThread_ = std::this_thread::get_id();
}

void UserDefault::endFrame()
{
    std::lock_guard<std::mutex> lock(mutex_);
    frameThread_ = std::thread::id();
    if (opened_ && frameFlushed_)
        flushLocked();
}

std::vector<StoreEntry> UserDefault::dump()
{
    std::lock_guard<std::mutex> lock(mutex_);
    ensureOpenLocked();
    std::vector<StoreEntry> out;
    out.reserve(values_.size());
    for (const auto& [key, value] : values_)
        out.push_back(entryOf(key, value));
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

namespace {

struct Opened {
    OpenResult result;
    std::string why;
};

// The write-ahead log of a ~12 KB store stays small enough for a nearly full disk: past this many pages the
// checkpointer folds it into the file in the background ...
constexpr int kCheckpointPages = 8;
// ... and past this many (the checkpointer fell behind, or a burst of commits outside a frame, as at start-up,
// outran it) the commit folds it itself. A passive fold only catches up with a writer that pauses, and start-up
// does not: left to the checkpointer its log grew to 160 KB, more than a nearly full disk has.
constexpr int kForcedCheckpointPages = 16;

// SQLite's own answer for a statement that failed, as text.
std::string errorOf(sqlite3* db, int rc) { return db ? sqlite3_errmsg(db) : sqlite3_errstr(rc); }

bool prepare(sqlite3* db, const char* sql, unsigned flags, sqlite3_stmt** stmt)
{
    return sqlite3_prepare_v3(db, sql, -1, flags, stmt, nullptr) == SQLITE_OK;
}

// What the file's schema says: the store's table with its three columns, a database that is empty (a new
// file), or a database of something else.
enum class Schema { Store, Empty, Other, Unreadable };

Schema schemaOf(sqlite3* db, int& rc)
{
    sqlite3_stmt* raw = nullptr;
    rc = sqlite3_prepare_v2(db, "SELECT count(*), sum(type = 'table' AND name = 'store') FROM sqlite_master", -1, &raw,
                            nullptr);
    std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> stmt(raw, &sqlite3_finalize);
    if (rc != SQLITE_OK)
        return Schema::Unreadable;
    rc = sqlite3_step(raw);
    if (rc != SQLITE_ROW)
        return Schema::Unreadable;
    rc = SQLITE_OK;
    if (sqlite3_column_int64(raw, 0) == 0)
        return Schema::Empty;
    if (sqlite3_column_int64(raw, 1) == 0)
        return Schema::Other;
    // A table called "store" that lacks a column the store reads and writes is someone else's table.
    for (const char* column : {"key", "type", "value"})
        if (sqlite3_table_column_metadata(db, nullptr, "store", column, nullptr, nullptr, nullptr, nullptr, nullptr) !=
            SQLITE_OK)
            return Schema::Other;
    return Schema::Store;
}

// Reads every row of an open store into `values`; an SQLite result code.
int readRows(sqlite3* db, std::map<std::string, StoreValue, std::less<>>& values)
{
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v2(db, "SELECT key, type, value FROM store", -1, &raw, nullptr);
    std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> select(raw, &sqlite3_finalize);
    while (rc == SQLITE_OK) {
        const int step = sqlite3_step(raw);
        if (step == SQLITE_DONE)
            break;
        if (step != SQLITE_ROW)
            return step;
        const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(raw, 0));
        if (!keyText)
            continue;
        std::string key(keyText, size_t(sqlite3_column_bytes(raw, 0)));
        values.insert_or_assign(std::move(key), rowValue(raw));
    }
    return rc;
}

// `path`.broken, or the first of `path`.broken.1, .2, ... that no file (nor its log) takes.
std::string asideName(const std::string& path)
{
    std::error_code ec;
    auto taken = [&](const std::string& name) {
        return std::filesystem::exists(name, ec) || std::filesystem::exists(name + "-wal", ec);
    };
    std::string name = path + ".broken";
    for (int n = 1; taken(name); ++n)
        name = path + ".broken." + std::to_string(n);
    return name;
}

// Moves a broken store (and its log files) aside; false with the reason when the file cannot be moved.
bool moveAside(const std::string& path, const std::string& aside, std::string& why)
{
    // A plain rename would replace a file that appeared since the name was chosen.
    int rc = ::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE);
    if (rc != 0 && (errno == EINVAL || errno == ENOSYS))
        rc = std::rename(path.c_str(), aside.c_str());   // a file system without the no-replace flag
    if (rc != 0) {
        why = std::strerror(errno);
        return false;
    }
    for (const char* suffix : {"-wal", "-shm"}) {
        std::error_code ignored;
        if (std::filesystem::exists(path + suffix, ignored))
            std::filesystem::rename(path + suffix, aside + suffix, ignored);
    }
    return true;
}

// `path` as the path of a "file:" URI: every byte but the plainest percent-escaped, so '?', '#' and '%' in a
// directory name stay part of the path.
std::string fileUri(const std::string& path)
{
    static const char kHex[] = "0123456789ABCDEF";
    std::string uri = path.starts_with('/') ? "file://" : "file:";
    for (unsigned char c : path) {
        if (std::isalnum(c) || c == '/' || c == '.' || c == '-' || c == '_') {
            uri += char(c);
        } else {
            uri += '%';
            uri += kHex[c >> 4];
            uri += kHex[c & 15];
        }
    }
    return uri;
}

// Opens the store file for reading without creating any file beside it. With no log beside the file no writer
// has it open and none left commits behind, so the file alone is the store: opened immutable, SQLite makes no
// -wal or -shm (a plain read-only open would, and would fail where it cannot). With a log, read-only through
// it, so a running writer's commits are seen (immutable would ignore them).
int openForReading(const std::string& path, sqlite3** db)
{
    std::error_code ec;
    const bool logBeside = std::filesystem::exists(path + "-wal", ec) || std::filesystem::exists(path + "-shm", ec);
    if (logBeside)
        return sqlite3_open_v2(path.c_str(), db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
    return sqlite3_open_v2((fileUri(path) + "?immutable=1").c_str(), db,
                           SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_URI, nullptr);
}

// Reads every row of the store file at `path` into `values`, changing no file; false with the reason in `why`.
bool readStoreFile(const std::string& path, std::map<std::string, StoreValue, std::less<>>& values, std::string& why)
{
    sqlite3* raw = nullptr;
    int rc = openForReading(path, &raw);
    std::unique_ptr<sqlite3, decltype(&sqlite3_close_v2)> db(raw, &sqlite3_close_v2);
    if (rc == SQLITE_OK) {
        sqlite3_busy_timeout(raw, 5000);
        const Schema schema = schemaOf(raw, rc);
        if (rc == SQLITE_OK && schema != Schema::Store) {
            why = schema == Schema::Empty ? "an empty database" : "a database without the store's table";
            return false;
        }
    }
    if (rc == SQLITE_OK)
        rc = readRows(raw, values);
    if (rc != SQLITE_OK) {
        why = errorOf(raw, rc);
        return false;
    }
    return true;
}

// The device and inode of the file at `path`; nullopt when nothing is there.
std::optional<std::pair<std::uint64_t, std::uint64_t>> fileIdentity(const std::string& path)
{
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0)
        return std::nullopt;
    return std::make_pair(std::uint64_t(st.st_dev), std::uint64_t(st.st_ino));
}

} // namespace

void UserDefault::closeLocked()
{
    if (opened_ && !flushLocked() && !readOnly_) {
        // The last chance to save: the sparing failure lines may have left this one out, so it is said (but for
        // a read-only store, whose open said that nothing is saved).
        const std::string where = path_.empty() ? std::string() : " to " + path_;
        logTagged(LogPriority::Warn, "store", "store not saved%s at close: %zu unsaved %s lost", where.c_str(),
                  pending_.size(), pending_.size() == 1 ? "change is" : "changes are");
    }
    disconnectLocked(true);
    values_.clear();
    pending_.clear();
    warned_.clear();
    opened_ = false;
    readOnly_ = false;
    frameFlushed_ = false;
    failedFlushes_ = 0;
    unreportedFailures_ = 0;
    path_.clear();
}

bool UserDefault::foldLogLocked()
{
    if (sqlite3_wal_checkpoint_v2(db_.get(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr) == SQLITE_OK)
        return true;
    logTagged(LogPriority::Warn, "store", "cannot fold the write-ahead log of %s: %s", path_.c_str(),
              sqlite3_errmsg(db_.get()));
    return false;
}

void UserDefault::disconnectLocked(bool fold)
{
    checkpointer_.stop();
    // The whole store in its main file and an empty log, also when a reader keeps the close from deleting it.
    if (db_ && fold)
        foldLogLocked();
    for (auto* slot : {&upsert_, &erase_, &begin_, &commit_, &rollback_})
        slot->reset();
    db_.reset();
}

bool UserDefault::stillAtPathLocked()
{
    const auto now = fileIdentity(path_);
    if (!now)
        return errno != ENOENT && errno != ENOTDIR;   // a path that cannot be looked at is not known to be gone
    return now->first == fileDevice_ && now->second == fileInode_;
}

bool UserDefault::openLocked(const std::string& path)
{
    opened_ = true;
    path_ = path;
    std::string why;
    const Connect result = connectLocked(path, false, why);
    if (result == Connect::Ok)
        return true;
    if (result == Connect::Failed) {
        // A store that cannot be written (a read-only directory or medium, a full disk) is still the child's:
        // its values are read, and later saves try the file again.
        std::string readWhy;
        if (!path.empty() && readStoreFile(path, values_, readWhy)) {
            readOnly_ = true;
            logTagged(LogPriority::Warn, "store",
                      "cannot open store %s for writing (%s); its values are read, and nothing is saved while it "
                      "cannot be written",
                      path.c_str(), why.c_str());
            return false;
        }
        values_.clear();
        logTagged(LogPriority::Warn, "store", "cannot open store %s (%s); values are kept in memory only",
                  path.c_str(), why.c_str());
    }
    return false;
}

UserDefault::Connect UserDefault::connectLocked(const std::string& path, bool quiet, std::string& why)
{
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
            Opened failed{OpenResult::Failed, errorOf(raw, rc)};
            db_.reset();
            return failed;
        }
        const auto identity = fileIdentity(path);
        sqlite3_extended_result_codes(raw, 1);
        sqlite3_busy_timeout(raw, 5000);
        bool notAStore = false;
        const Schema schema = schemaOf(raw, rc);
        if (schema == Schema::Other)
            notAStore = true;
        // WAL + NORMAL: a commit is in the log file when it returns, which a killed process cannot undo. The
        // log is folded into the file every few pages (see onWalCommit) and cut back after each fold.
        if (rc == SQLITE_OK && !notAStore) {
            const std::string setup = std::string("PRAGMA journal_mode=WAL;"
                                                  "PRAGMA synchronous=NORMAL;"
                                                  "PRAGMA journal_size_limit=65536;") +
                                      (schema == Schema::Empty ? "CREATE TABLE IF NOT EXISTS store(key TEXT PRIMARY "
                                                                 "KEY NOT NULL, type TEXT NOT NULL, value);"
                                                               : "");
            rc = sqlite3_exec(raw, setup.c_str(), nullptr, nullptr, nullptr);
        }
        struct Statement {
            const char* sql;
            std::unique_ptr<sqlite3_stmt, StmtFinalizer>* slot;
        };
        const Statement statements[] = {
            {"INSERT OR REPLACE INTO store(key, type, value) VALUES(?1, ?2, ?3)", &upsert_},
            {"DELETE FROM store WHERE key = ?1", &erase_},
            {"BEGIN IMMEDIATE", &begin_},
            {"COMMIT", &commit_},
            {"ROLLBACK", &rollback_},
        };
        for (const Statement& statement : statements) {
            if (rc != SQLITE_OK || notAStore)
                break;
            sqlite3_stmt* stmt = nullptr;
            if (!prepare(raw, statement.sql, SQLITE_PREPARE_PERSISTENT, &stmt))
                rc = sqlite3_errcode(raw);
            statement.slot->reset(stmt);
        }
        std::map<std::string, StoreValue, std::less<>> disk;
        if (rc == SQLITE_OK && !notAStore)
            rc = readRows(raw, disk);
        if (rc == SQLITE_OK && !notAStore && identity) {
            mergeLocked(std::move(disk));
            fileDevice_ = identity->first;
            fileInode_ = identity->second;
            readOnly_ = false;
            sqlite3_wal_hook(raw, &UserDefault::onWalCommit, this);
            checkpointer_.start(path);
            return {OpenResult::Ok, ""};
        }
        Opened failed{isBrokenFileError(rc) || notAStore ? OpenResult::Broken : OpenResult::Failed,
                      notAStore ? std::string("a database without the store's table")
                      : rc == SQLITE_OK ? std::string("the file went away as it was opened")
                                        : errorOf(raw, rc)};
        disconnectLocked(false);
        return failed;
    };

    Opened first = attempt();
    if (first.result == OpenResult::Ok)
        return Connect::Ok;
    if (first.result == OpenResult::Broken) {
        // A store that cannot be read would lose every later write too: keep it for inspection, start anew.
        const std::string aside = asideName(path);
        std::string moveWhy;
        if (!moveAside(path, aside, moveWhy)) {
            if (!quiet)
                logTagged(LogPriority::Warn, "store",
                          "store %s is not readable (%s) and cannot be moved to %s (%s); values are kept in memory only",
                          path.c_str(), first.why.c_str(), aside.c_str(), moveWhy.c_str());
            return Connect::Unmovable;
        }
        logTagged(LogPriority::Warn, "store", "store %s is not readable (%s); moved it to %s and started a new one",
                  path.c_str(), first.why.c_str(), aside.c_str());
        Opened second = attempt();
        if (second.result == OpenResult::Ok)
            return Connect::Ok;
        first = second;
    }
    why = first.why;
    return Connect::Failed;
}

void UserDefault::mergeLocked(std::map<std::string, StoreValue, std::less<>> disk)
{
    // Values held before the file opened (a first open holds none) are the game's: they win over the file,
    // and every key the file holds that the game never touched stays.
    for (const auto& [key, value] : values_) {
        if (value.isCorrupt())
            continue;
        disk.insert_or_assign(key, value);
        pending_[key] = true;
    }
    for (const auto& [key, write] : pending_)
        if (!write)
            disk.erase(key);
    values_ = std::move(disk);
}

int UserDefault::onWalCommit(void* self, sqlite3* db, const char*, int pages)
{
    auto* store = static_cast<UserDefault*>(self);
    if (pages >= kForcedCheckpointPages) {
        sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    } else if (pages >= kCheckpointPages) {
        store->checkpointer_.request();
    }
    return SQLITE_OK;
}

bool UserDefault::readFile(const std::string& path, std::vector<StoreEntry>& out, std::string& why)
{
    out.clear();
    std::map<std::string, StoreValue, std::less<>> values;
    if (!readStoreFile(path, values, why))
        return false;
    for (const auto& [key, value] : values)
        out.push_back(entryOf(key, value));
    return true;
}

} // namespace eng
