#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

namespace tarn {

// A file operation that the system refused; names the file and the reason.
class FileError : public std::runtime_error {
  public:
    FileError(std::filesystem::path path, std::error_code code, const std::string& what);
    const std::filesystem::path& Path() const { return _path; }
    std::error_code Code() const { return _code; }

  private:
    std::filesystem::path _path;
    std::error_code _code;
};

// Whole-file text access for what the game keeps on disk (preferences, storage files,
// exported levels). Texts are bytes, UTF-8 by convention.
namespace Files {

// Whether a regular file (or a link to one) is there.
bool Exists(const std::filesystem::path& file);

// The whole content; empty when there is no such file. Throws FileError when the file is
// there but cannot be read (a folder of that name, no permission, a read error).
std::optional<std::string> ReadText(const std::filesystem::path& file);

// Replaces the file's content so that a crash at any moment leaves either the old or the new
// content: the text goes to a temporary file beside it, which is synced to disk and renamed
// over the old one, and then the folder is synced. The folder must exist. Throws FileError;
// on failure the old file is untouched and the temporary file is removed.
void WriteText(const std::filesystem::path& file, std::string_view text);

// Deletes the file; false when there was none. Throws FileError when it cannot be deleted
// (a folder of that name, no permission).
bool Delete(const std::filesystem::path& file);

// Whether a file name stays inside the folder it is meant for: not empty, not "." or "..",
// no "/" or "\" and no NUL character.
bool IsSafeName(std::string_view name);

// The path of a file in the data folder. Throws FileError (invalid_argument) for a name that
// is not safe, before anything is touched.
std::filesystem::path InDataFolder(std::string_view name);

// The temporary file WriteText uses for `file`: "<name>.tmp" beside it.
std::filesystem::path TemporaryPathFor(const std::filesystem::path& file);

// The steps of WriteText, for tests that make one of them fail.
enum class WriteStep { CreateTemporary, WriteTemporary, SyncTemporary, Rename, SyncFolder };

struct WriteFault {
    WriteStep step = WriteStep::Rename;
    // false: the step fails as a disk error would, and WriteText cleans up and throws.
    // true: the process "dies" just before the step: nothing is cleaned up (the temporary
    // file may stay behind), and WriteText throws.
    bool crash = false;
};

// Arms a fault for the next WriteText only (an empty value disarms it).
void SetWriteFaultForTests(std::optional<WriteFault> fault);

}  // namespace Files

}  // namespace tarn
