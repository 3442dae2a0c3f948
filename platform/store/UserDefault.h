#pragma once
// The persisted key-value store: typed values by text key, kept in one SQLite file ("UserDefault.sqlite" in
// the writable directory, WAL mode). Sets are seen by reads at once and reach the disk at flush(); a commit is
// one transaction, so a killed process leaves every earlier commit intact and never a half-written store.
//
// The game flushes after every set, many times a frame. Between beginFrame() and endFrame() (the director's
// frame) a flush on the frame's thread only marks the changes for the commit that endFrame() makes, so a frame
// costs at most one transaction and a kill loses at most that frame. A flush from any other thread (the host's
// entry points), outside a frame, at exit or through checkpoint() commits at once. The write-ahead log is
// folded into the main file every few pages, in the background, or by the commit itself when a burst of commits
// outruns that (start-up's), so it stays small on a nearly full disk; close() leaves it empty.
//
// Every method is safe from any thread (one mutex): the host's entry points write while the game reads.
#include "platform/store/StoreValue.h"
#include "platform/store/WalCheckpointer.h"

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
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

    // Commits every set and delete since the last commit in one transaction; inside a frame on the frame's
    // thread the commit waits for endFrame() and this returns true. Returns false when the file cannot be
    // written: the changes stay in memory and the next flush tries again. Failures are logged, at most one
    // line every few seconds while they last, and the first commit that succeeds again says so.
    bool flush();
    // Commits at once (inside a frame too), then folds the write-ahead log into the store file and empties
    // it: for the game going to the background, where it may be killed without notice. False as flush().
    bool checkpoint();

    // Opens the frame of the calling thread: its flushes wait for endFrame(). The director calls both.
    void beginFrame();
    // Closes the frame: one commit when the frame flushed changes, none otherwise.
    void endFrame();

    // Every key with its type and value, sorted by key (byte order); pending changes included.
    std::vector<StoreEntry> dump();

    // Flushes and closes the current file, then opens (creating if needed) the store at `path`. A file that is
    // not a readable store (not SQLite, damaged, or a database without the store's table) is moved aside to
    // `path`.broken, or .broken.1, .broken.2, ... when that name is taken (an earlier file is never
    // overwritten), logged, and a fresh store is made. Returns false, logged, when no file can be opened for
    // writing or a broken one cannot be moved: the store then works in memory, holding the file's values when
    // it can be read (a read-only directory), and each later commit tries to open the file again; once it
    // opens, the values set meanwhile win over the file's, and the file's other keys stay. A commit that finds
    // another file (or none) at `path` than the one open, as after a rename over it, saves to the path from
    // then on, logged.
    bool open(const std::string& path);
    // Flushes and closes the file, leaving the whole store in it and an empty write-ahead log; changes that
    // cannot be saved then are logged as lost. The next call of any other method reopens the store from the
    // writable directory (a simulated relaunch).
    void close();
    // The file in use ("" while closed or in memory only).
    std::string getFilePath();

    // Reads the store file at `path` without changing any file (nothing is created, moved or written, also
    // on a read-only medium): every key as dump() gives it, as committed, also while a running game holds the
    // store. False, with the reason in `why`, when the file is not a readable store.
    static bool readFile(const std::string& path, std::vector<StoreEntry>& out, std::string& why);

private:
    UserDefault() = default;

    enum class Connect { Ok, Failed, Unmovable };

    void ensureOpenLocked();
    bool openLocked(const std::string& path);
    Connect connectLocked(const std::string& path, bool quiet, std::string& why);
    void mergeLocked(std::map<std::string, StoreValue, std::less<>> disk);
    void disconnectLocked(bool fold);
    bool foldLogLocked();
    bool stillAtPathLocked();
    void closeLocked();
    bool flushLocked();
    bool commitLocked();
    static int onWalCommit(void* self, sqlite3* db, const char* name, int pages);
    void reportFlushFailureLocked(const char* why);
    const StoreValue* findLocked(const std::string& key);
    void setLocked(const std::string& key, StoreValue value);
    bool writeLocked(const std::string& key, const StoreValue* value);

    std::mutex mutex_;
    bool opened_ = false;      // open() or the lazy open has run since the last close()
    bool readOnly_ = false;    // no file is open, but the file's values were read (the open said nothing is saved)
    std::string path_;         // the store's file, open or to be opened again at the next commit
    std::uint64_t fileDevice_ = 0, fileInode_ = 0;   // the file that is open, to notice another one at path_
    struct DbCloser { void operator()(sqlite3* db) const; };
    struct StmtFinalizer { void operator()(sqlite3_stmt* stmt) const; };
    std::unique_ptr<sqlite3, DbCloser> db_;                  // declared before the statements: closed last
    std::unique_ptr<sqlite3_stmt, StmtFinalizer> upsert_;
    std::unique_ptr<sqlite3_stmt, StmtFinalizer> erase_;
    std::unique_ptr<sqlite3_stmt, StmtFinalizer> begin_;
    std::unique_ptr<sqlite3_stmt, StmtFinalizer> commit_;
    std::unique_ptr<sqlite3_stmt, StmtFinalizer> rollback_;
    std::map<std::string, StoreValue, std::less<>> values_;
    std::map<std::string, bool, std::less<>> pending_;   // key -> true: write it, false: delete it
    std::set<std::string, std::less<>> warned_;          // corrupt keys already logged
    std::thread::id frameThread_;   // the thread inside beginFrame()/endFrame(); none outside a frame
    bool frameFlushed_ = false;     // a flush waits for the frame's end
    int failedFlushes_ = 0;         // failed commits since the last one that succeeded
    int unreportedFailures_ = 0;    // of those, failures not yet in the log
    std::chrono::steady_clock::time_point lastFailureLog_{};
    WalCheckpointer checkpointer_;   // keeps the write-ahead log small without the frame waiting for the disk
};

} // namespace eng
