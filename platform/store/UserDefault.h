#pragma once
// The persisted key-value store: typed values by text key, kept in one SQLite file ("UserDefault.sqlite" in
// the writable directory, WAL mode). Sets are seen by reads at once and reach the disk at flush(); a flush is
// one transaction, so a killed process leaves every earlier flush intact and never a half-written store.
// Every method is safe from any thread (one mutex): the host's entry points write while the game reads.
#include "platform/store/StoreValue.h"

#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace eng {

// One row of UserDefault::dump(): the key, its type name ("bool", "int", "float", "double", "string", or the
// unknown name found in the file) and its value as text (the same text getStringForKey gives).
struct StoreEntry {
    std::string key;
    std::string type;
    std::string value;
    bool operator==(const StoreEntry&) const = default;
};

class UserDefault {
public:
    // The process-wide store; opens <writable path>/UserDefault.sqlite on first use. Any thread.
    static UserDefault* getInstance();

    UserDefault(const UserDefault&) = delete;
    UserDefault& operator=(const UserDefault&) = delete;
    ~UserDefault();

    // Reads: an absent key gives `def`. A key stored under another type is converted (see StoreValue.h);
    // a key whose stored type is unknown or corrupt gives `def` and one log line naming the key.
    bool getBoolForKey(const std::string& key, bool def = false);
    int getIntegerForKey(const std::string& key, int def = 0);
    float getFloatForKey(const std::string& key, float def = 0);
    double getDoubleForKey(const std::string& key, double def = 0);
    std::string getStringForKey(const std::string& key, const std::string& def = "");

    // Writes: replace the key's value and type; visible to reads at once, on disk after flush().
    void setBoolForKey(const std::string& key, bool value);
    void setIntegerForKey(const std::string& key, int value);
    // Floats and doubles round-trip bit-exactly.
    void setFloatForKey(const std::string& key, float value);
    void setDoubleForKey(const std::string& key, double value);
    void setStringForKey(const std::string& key, const std::string& value);
    // Removes the key (reads give the default again); on disk after flush().
    void deleteValueForKey(const std::string& key);

    // Commits every set and delete since the last flush in one transaction. Returns false, logged, when the
    // file cannot be written (the changes stay pending and the next flush tries again).
    bool flush();

    // Every key with its type and value, sorted by key (byte order); pending changes included.
    std::vector<StoreEntry> dump();

    // Flushes and closes the current file, then opens (creating if needed) the store at `path`. A file that is
    // not a readable store is moved aside to `path`.broken (logged) and a fresh store is made. Returns false,
    // logged, when no file can be opened: the store then works in memory only.
    bool open(const std::string& path);
    // Flushes and closes the file; the next call of any other method reopens the store from the writable
    // directory (a simulated relaunch).
    void close();
    // The file in use ("" while closed or in memory only).
    std::string getFilePath();

private:
    UserDefault() = default;

    void ensureOpenLocked();
    bool openLocked(const std::string& path);
    void closeLocked();
    bool flushLocked();
    const StoreValue* findLocked(const std::string& key);
    void setLocked(const std::string& key, StoreValue value);
    bool writeLocked(const std::string& key, const StoreValue* value);

    std::mutex mutex_;
    bool opened_ = false;      // open() or the lazy open has run since the last close()
    std::string path_;
    struct DbCloser { void operator()(sqlite3* db) const; };
    struct StmtFinalizer { void operator()(sqlite3_stmt* stmt) const; };
    std::unique_ptr<sqlite3, DbCloser> db_;                  // declared before the statements: closed last
    std::unique_ptr<sqlite3_stmt, StmtFinalizer> upsert_;
    std::unique_ptr<sqlite3_stmt, StmtFinalizer> erase_;
    std::map<std::string, StoreValue, std::less<>> values_;
    std::map<std::string, bool, std::less<>> pending_;   // key -> true: write it, false: delete it
    std::set<std::string, std::less<>> warned_;          // corrupt keys already logged
    bool flushFailureLogged_ = false;
};

} // namespace eng
