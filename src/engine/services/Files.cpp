#include "engine/services/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <sstream>

#include "engine/services/DataFolder.h"

namespace tarn {

FileError::FileError(std::filesystem::path path, std::error_code code, const std::string& what)
    : std::runtime_error(what), _path(std::move(path)), _code(code) {}

namespace Files {

namespace {

std::optional<WriteFault>& ArmedFault() {
    static std::optional<WriteFault> fault;
    return fault;
}

[[noreturn]] void Fail(const std::filesystem::path& file, int error, const char* action) {
    std::error_code code(error, std::generic_category());
    throw FileError(file, code,
                    std::string("cannot ") + action + " " + file.string() + ": " + code.message());
}

// Closes a descriptor when the write leaves early.
struct Descriptor {
    int fd = -1;
    ~Descriptor() {
        if (fd >= 0) {
            ::close(fd);
        }
    }
};

}  // namespace

bool Exists(const std::filesystem::path& file) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(file, ignored);
}

std::optional<std::string> ReadText(const std::filesystem::path& file) {
    std::error_code code;
    auto status = std::filesystem::status(file, code);
    if (status.type() == std::filesystem::file_type::not_found) {
        return std::nullopt;
    }
    if (code) {
        Fail(file, code.value(), "read");
    }
    if (status.type() == std::filesystem::file_type::directory) {
        Fail(file, EISDIR, "read");
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Fail(file, errno != 0 ? errno : EIO, "open");
    }
    std::ostringstream content;
    content << in.rdbuf();
    if (in.bad()) {
        Fail(file, EIO, "read");
    }
    return std::move(content).str();
}

void SetWriteFaultForTests(std::optional<WriteFault> fault) {
    ArmedFault() = fault;
}

std::filesystem::path TemporaryPathFor(const std::filesystem::path& file) {
    std::filesystem::path temporary = file;
    temporary += ".tmp";
    return temporary;
}

void WriteText(const std::filesystem::path& file, std::string_view text) {
    std::optional<WriteFault> fault = ArmedFault();
    ArmedFault().reset();
    const std::filesystem::path temporary = TemporaryPathFor(file);
    std::filesystem::path folder = file.parent_path();
    if (folder.empty()) {
        folder = ".";
    }

    Descriptor out;
    bool temporaryExists = false;
    // Runs one step, or plays the armed fault instead of it.
    auto step = [&](WriteStep which, const char* action, auto&& body) {
        if (fault && fault->step == which) {
            if (fault->crash) {
                if (out.fd >= 0) {
                    ::close(out.fd);
                    out.fd = -1;
                }
                Fail(file, EIO, action);
            }
            errno = EIO;
        } else if (body()) {
            return;
        }
        const int error = errno != 0 ? errno : EIO;
        if (out.fd >= 0) {
            ::close(out.fd);
            out.fd = -1;
        }
        if (temporaryExists) {
            ::unlink(temporary.c_str());
        }
        Fail(which == WriteStep::Rename || which == WriteStep::SyncFolder ? file : temporary, error,
             action);
    };

    step(WriteStep::CreateTemporary, "create", [&] {
        out.fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        temporaryExists = out.fd >= 0;
        return out.fd >= 0;
    });
    step(WriteStep::WriteTemporary, "write", [&] {
        const char* data = text.data();
        size_t left = text.size();
        while (left > 0) {
            ssize_t written = ::write(out.fd, data, left);
            if (written < 0) {
                if (errno == EINTR) {
                    continue;
                }
                return false;
            }
            data += written;
            left -= static_cast<size_t>(written);
        }
        return true;
    });
    step(WriteStep::SyncTemporary, "sync", [&] {
        if (::fsync(out.fd) != 0) {
            return false;
        }
        const int fd = out.fd;
        out.fd = -1;
        return ::close(fd) == 0;
    });
    step(WriteStep::Rename, "replace", [&] {
        if (::rename(temporary.c_str(), file.c_str()) != 0) {
            return false;
        }
        temporaryExists = false;
        return true;
    });
    step(WriteStep::SyncFolder, "sync the folder of", [&] {
        Descriptor dir;
        dir.fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        return dir.fd >= 0 && ::fsync(dir.fd) == 0;
    });
}

bool Delete(const std::filesystem::path& file) {
    std::error_code code;
    auto status = std::filesystem::symlink_status(file, code);
    if (status.type() == std::filesystem::file_type::not_found) {
        return false;
    }
    if (status.type() == std::filesystem::file_type::directory) {
        Fail(file, EISDIR, "delete");
    }
    if (::unlink(file.c_str()) != 0) {
        if (errno == ENOENT) {
            return false;
        }
        Fail(file, errno, "delete");
    }
    return true;
}

bool IsSafeName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

std::filesystem::path InDataFolder(std::string_view name) {
    if (!IsSafeName(name)) {
        throw FileError(std::filesystem::path(std::string(name)),
                        std::make_error_code(std::errc::invalid_argument),
                        "refused file name \"" + std::string(name) +
                            "\": a data file name must not be empty, \".\" or \"..\", nor "
                            "contain \"/\" or \"\\\"");
    }
    return DataFolder() / std::string(name);
}

}  // namespace Files

}  // namespace tarn
