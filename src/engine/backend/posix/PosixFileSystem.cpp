#include "engine/backend/posix/PosixFileSystem.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdio>

#include "engine/base/InstalledService.h"

namespace tarn {

namespace {

[[noreturn]] void Fail(const std::filesystem::path& file, int error, const char* action,
                       const std::string& reason = {}) {
    std::error_code code(error, std::generic_category());
    throw FileError(file, code,
                    std::string("cannot ") + action + " " + file.string() + ": " +
                        (reason.empty() ? code.message() : reason));
}

// Closes a descriptor when the operation leaves early.
struct Descriptor {
    int fd = -1;
    Descriptor() = default;
    explicit Descriptor(int f) : fd(f) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() { Reset(); }
    void Reset() {
        if (fd >= 0) {
            ::close(fd);
            fd = -1;
        }
    }
    // Closes and reports whether the close went well.
    bool Close() {
        // The number is forgotten before the close, so the destructor does not try a failed close
        // again. With nothing open the result is true.
        const int f = fd;
        fd = -1;
        return f < 0 || ::close(f) == 0;
    }
};

// write may take fewer bytes than asked, so the loop moves on by what was taken: if 4 of 10 bytes
// are taken, data moves 4 further and 6 are left. An interrupted call is repeated. On false, errno
// still holds the reason, and part of the bytes may already be in the file.
bool WriteAll(int fd, std::string_view bytes) {
    const char* data = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    return true;
}

std::string TemporaryPrefix(const std::filesystem::path& file) {
    return file.filename().string() + ".tmp";
}

// Six letters or digits that no other write is likely to pick at the same moment.
std::string UniqueSuffix() {
    static std::atomic<std::uint64_t> counter{0};
    std::uint64_t x =
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
        (std::uint64_t(::getpid()) << 40) ^ (counter.fetch_add(1) * 0x9E3779B97F4A7C15ull);
    x ^= x >> 31;
    x *= 0xBF58476D1CE4E5B9ull;
    x ^= x >> 29;
    static constexpr char kDigits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    std::string suffix;
    // The digits come out lowest first: an x of 37 gives "110000". Six base-36 digits allow about
    // 2.2 billion names, so a clash is unlikely but possible, which is why the caller creates the
    // file with O_EXCL and tries again.
    for (int i = 0; i < 6; ++i) {
        suffix += kDigits[x % 36];
        x /= 36;
    }
    return suffix;
}

// Whether the temporary file `name` (for a file whose temporaries start with `prefix`) was
// left by a write that is over: one of this process (whose writes never overlap), of a
// process that is gone, or of the fixed name older versions used.
bool IsLeftOver(std::string_view name, std::string_view prefix) {
    if (name == prefix) {
        return true;
    }
    // The name must already have passed IsTemporaryOf; one shorter than the prefix would make
    // substr throw. For "save.dat.tmp-4321-a1b2c3" the rest is "4321-a1b2c3", and from_chars stops
    // at its dash with pid 4321.
    std::string_view rest = name.substr(prefix.size() + 1);  // after "<name>.tmp-"
    pid_t pid = 0;
    auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), pid);
    if (error != std::errc() || pid <= 0) {
        return false;
    }
    // Signal 0 sends nothing and only asks whether the process exists. ESRCH alone counts as gone:
    // EPERM means a live process of another user, whose file must stay.
    return pid == ::getpid() || (::kill(pid, 0) != 0 && errno == ESRCH);
}

// Keeps the first error for good: after it, writes are refused and Close returns false, so a
// caller may check once at the end.
class PosixOutputFile : public IOutputFile {
  public:
    explicit PosixOutputFile(int fd) : _fd(fd) {}
    ~PosixOutputFile() override { Close(); }

    bool Write(std::string_view bytes) override {
        if (_error || _fd.fd < 0) {
            return false;
        }
        if (!WriteAll(_fd.fd, bytes)) {
            _error = std::error_code(errno, std::generic_category());
            return false;
        }
        return true;
    }
    // May be called repeatedly, and the destructor calls it too. A close can be the first to
    // report a failed write, so its error is kept unless an earlier one is held.
    bool Close() override {
        if (_fd.fd >= 0 && !_fd.Close() && !_error) {
            _error = std::error_code(errno, std::generic_category());
        }
        return !_error;
    }
    std::error_code Error() const override { return _error; }

  private:
    Descriptor _fd;
    std::error_code _error;
};

class PosixFolderLock : public IFolderLock {
  public:
    explicit PosixFolderLock(int fd) : _fd(fd) {}
    ~PosixFolderLock() override { ::flock(_fd.fd, LOCK_UN); }

  private:
    Descriptor _fd;
};

}  // namespace

// Only ENOENT gives nullopt; other failures to open, inspect or read throw, so a caller can tell a
// missing file from an unreadable one.
std::optional<std::string> PosixFileSystem::ReadWhole(const std::filesystem::path& file,
                                                      std::size_t maxBytes) {
    // Not blocking on open: a pipe with no writer must not hang the game.
    Descriptor in(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (in.fd < 0) {
        if (errno == ENOENT) {
            return std::nullopt;
        }
        Fail(file, errno, "read");
    }
    struct stat info {};
    if (::fstat(in.fd, &info) != 0) {
        Fail(file, errno, "read");
    }
    if (S_ISDIR(info.st_mode)) {
        Fail(file, EISDIR, "read");
    }
    if (!S_ISREG(info.st_mode)) {
        Fail(file, EINVAL, "read", "it is not a regular file");
    }
    if (static_cast<std::uint64_t>(info.st_size) > maxBytes) {
        Fail(file, static_cast<int>(std::errc::file_too_large), "read",
             "it is larger than " + std::to_string(maxBytes) + " bytes");
    }
    std::string text;
    text.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(in.fd, buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            Fail(file, errno, "read");
        }
        if (got == 0) {
            break;
        }
        // A file that grows while it is read is held to the same limit.
        if (text.size() + static_cast<std::size_t>(got) > maxBytes) {
            Fail(file, static_cast<int>(std::errc::file_too_large), "read",
                 "it is larger than " + std::to_string(maxBytes) + " bytes");
        }
        text.append(buffer, static_cast<std::size_t>(got));
    }
    return text;
}

// For "save.dat" this accepts "save.dat.tmp" and "save.dat.tmp-x", but neither "save.dat.tmp2" nor
// a name that ends at the dash.
bool PosixFileSystem::IsTemporaryOf(const std::filesystem::path& file, std::string_view name) {
    const std::string prefix = TemporaryPrefix(file);
    return name == prefix || (name.size() > prefix.size() + 1 && name.starts_with(prefix) &&
                              name[prefix.size()] == '-');
}

void PosixFileSystem::WriteWhole(const std::filesystem::path& file, std::string_view text,
                                 std::optional<WriteFault> fault) {
    std::filesystem::path folder = file.parent_path();
    if (folder.empty()) {
        folder = ".";
    }
    struct stat info {};
    // lstat looks at the name itself. A folder or a device is refused, but a symbolic link is let
    // through, and the rename then replaces the link, not the file it points to.
    if (::lstat(file.c_str(), &info) == 0 && !S_ISREG(info.st_mode) && !S_ISLNK(info.st_mode)) {
        Fail(file, S_ISDIR(info.st_mode) ? EISDIR : EINVAL, "replace",
             S_ISDIR(info.st_mode) ? std::string() : "it is not a regular file");
    }

    const std::string prefix = TemporaryPrefix(file);
    std::filesystem::path temporary;
    Descriptor out;
    bool temporaryExists = false;
    // Runs one step, or plays the armed fault instead of it.
    auto step = [&](WriteStep which, const char* action, auto&& body) {
        int error = 0;
        if (fault && fault->step == which) {
            error = fault->error != 0 ? fault->error : EIO;
            // A played crash closes the descriptor but leaves the temporary on disk, as a dying
            // process would. Any other fault cleans up like a real failure.
            if (fault->crash) {
                out.Reset();
                Fail(file, error, action);
            }
        } else if (body()) {
            return;
        } else {
            // errno is read before the close and the unlink below, which may change it.
            error = errno != 0 ? errno : EIO;
        }
        out.Reset();
        // Once the rename is done the flag is false, so a failing folder sync has nothing to
        // delete: it throws with the new content already in place.
        if (temporaryExists) {
            ::unlink(temporary.c_str());
        }
        Fail(which == WriteStep::Rename || which == WriteStep::SyncFolder || temporary.empty()
                 ? file
                 : temporary,
             error, action);
    };

    step(WriteStep::CreateTemporary, "create a temporary file for", [&] {
        // A fresh name each time, created only if nothing (not even a link) is there.
        for (int attempt = 0; attempt < 100; ++attempt) {
            temporary = folder / (prefix + "-" + std::to_string(::getpid()) + "-" + UniqueSuffix());
            out.fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                            0644);
            if (out.fd >= 0) {
                temporaryExists = true;
                return true;
            }
            if (errno != EEXIST) {
                break;
            }
        }
        temporary.clear();
        return false;
    });
    step(WriteStep::WriteTemporary, "write", [&] { return WriteAll(out.fd, text); });
    // The data has to reach the disk before the rename, or a power cut could leave the target's
    // name on an empty or partial file. The rename is itself a change to the folder, hence the
    // folder's own sync at the end.
    step(WriteStep::SyncTemporary, "sync", [&] { return ::fsync(out.fd) == 0 && out.Close(); });
    step(WriteStep::Rename, "replace", [&] {
        if (::rename(temporary.c_str(), file.c_str()) != 0) {
            return false;
        }
        temporaryExists = false;
        return true;
    });
    step(WriteStep::SyncFolder, "sync the folder of", [&] {
        Descriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        return dir.fd >= 0 && ::fsync(dir.fd) == 0;
    });

    // What earlier writes of this file left behind when their process died.
    std::vector<std::string> names;
    try {
        names = ListFolder(folder);
    } catch (const FileError&) {
        return;  // the new content is in place; the leftovers wait for the next write
    }
    for (const std::string& name : names) {
        // Both tests are needed: the first ensures the shape of name that IsLeftOver cuts up, the
        // second spares a temporary that another live process may still be writing.
        if (IsTemporaryOf(file, name) && IsLeftOver(name, prefix)) {
            ::unlink((folder / name).c_str());
        }
    }
}

// Failures to open come back through `error` with a null result, not as a FileError. The mode 0644
// of a new file is narrowed by the process's umask.
std::unique_ptr<IOutputFile> PosixFileSystem::OpenForWriting(const std::filesystem::path& file,
                                                             OpenMode mode,
                                                             std::error_code& error) {
    const int flags = O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY | O_NONBLOCK |
                      (mode == OpenMode::Append ? O_APPEND : O_TRUNC);
    const int fd = ::open(file.c_str(), flags, 0644);
    if (fd < 0) {
        error = std::error_code(errno, std::generic_category());
        return nullptr;
    }
    // Non-blocking only to open a pipe without a reader; writes wait as usual.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    error.clear();
    return std::make_unique<PosixOutputFile>(fd);
}

std::unique_ptr<IFolderLock> PosixFileSystem::LockFolder(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / FolderLockFileName;
    Descriptor lock(::open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644));
    if (lock.fd < 0) {
        Fail(file, errno, "lock");
    }
    while (::flock(lock.fd, LOCK_EX) != 0) {
        if (errno != EINTR) {
            Fail(file, errno, "lock");
        }
    }
    // If the allocation throws, `lock` still closes the descriptor. Once the new object holds it,
    // the -1 below gives up ownership, so it is closed once.
    auto held = std::make_unique<PosixFolderLock>(lock.fd);
    lock.fd = -1;
    return held;
}

std::vector<std::string> PosixFileSystem::ListFolder(const std::filesystem::path& folder) {
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) {
        Fail(folder, errno, "list");
    }
    std::vector<std::string> names;
    while (const dirent* entry = ::readdir(dir)) {
        std::string_view name = entry->d_name;
        if (name != "." && name != "..") {
            names.emplace_back(name);
        }
    }
    ::closedir(dir);
    return names;
}

bool PosixFileSystem::Remove(const std::filesystem::path& file) {
    // unlink removes a link itself and refuses a folder, so nothing is followed.
    if (::unlink(file.c_str()) == 0) {
        return true;
    }
    if (errno == ENOENT) {
        return false;
    }
    struct stat info {};
    // Linux says EISDIR for a folder, other systems EPERM.
    if (::lstat(file.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) {
        Fail(file, EISDIR, "delete");
    }
    Fail(file, errno, "delete");
}

void PosixFileSystem::MoveAside(const std::filesystem::path& file,
                                const std::filesystem::path& newName) {
#if defined(__linux__) && !defined(__EMSCRIPTEN__)
    if (::renameat2(AT_FDCWD, file.c_str(), AT_FDCWD, newName.c_str(), RENAME_NOREPLACE) == 0) {
        return;
    }
    if (errno != EINVAL && errno != ENOSYS) {
        Fail(file, errno, "move aside");
    }
#endif
    // link() makes the new name only where none is, and does not follow a link at `file`.
    if (::link(file.c_str(), newName.c_str()) == 0) {
        if (::unlink(file.c_str()) != 0) {
            const int error = errno;
            ::unlink(newName.c_str());
            Fail(file, error, "move aside");
        }
        return;
    }
    if (errno != EPERM && errno != ENOSYS && errno != EMLINK) {
        Fail(file, errno, "move aside");
    }
    // No hard links here (the browser's in-memory files): one program alone writes there, so
    // nothing can take the name between the look and the rename.
    struct stat info {};
    if (::lstat(newName.c_str(), &info) == 0) {
        Fail(file, EEXIST, "move aside");
    }
    if (::rename(file.c_str(), newName.c_str()) != 0) {
        Fail(file, errno, "move aside");
    }
}

// ---- the file system in use ----

IFileSystem& CurrentFileSystem() {
    return InstalledService<IFileSystem, PosixFileSystem>::Current();
}

void InstallFileSystem(IFileSystem* fileSystem) {
    InstalledService<IFileSystem, PosixFileSystem>::Install(fileSystem);
}

}  // namespace tarn
