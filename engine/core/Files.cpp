/*
 * Reads, writes and lists files through POSIX calls and std::filesystem, with Fail storing the
 * reason for LastError. Replace fills a `.tmp` neighbour and renames it over the target, while
 * AppendLine writes in place until the file would pass its limit and then rewrites a shortened one
 * through Replace. FailWrites feeds disk-full errors into both routes: PrepareWrite refuses before
 * a file is opened, and WriteAll stops after a given number of bytes.
 */
#include "engine/core/Files.h"

#include "engine/core/Strings.h"

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Engine::Files {
namespace {

namespace fs = std::filesystem;

// Success does not clear this, so it means something only right after a failure.
thread_local std::string s_LastError;
std::function<bool(const Path&)> s_FailWrites;
// Bytes that still fit. At 0, PrepareWrite refuses matching paths outright; above 0, WriteAll
// counts it down, and once it is used up later writes are refused at the start.
size_t s_Room = 0;

// Owns a file descriptor for one scope. A failed open leaves `id` negative and errno set for the
// caller. Copying is deleted because two owners would close the same number twice.
struct Descriptor {
    Descriptor(const Path& path, int flags) : id(open(path.c_str(), flags | O_CLOEXEC, 0666)) {}
    Descriptor(const Descriptor&) = delete;
    ~Descriptor()
    {
        if (id >= 0)
            close(id);
    }

    const int id;
};

bool Fail(const Path& path, std::string_view why)
{
    s_LastError = path.string() + ": " + std::string(why);
    return false;
}

// The default argument reads errno at the call, so no other system call may come between the
// failure and this one.
bool Fail(const Path& path, int code = errno) { return Fail(path, std::generic_category().message(code)); }

bool PrepareWrite(const Path& path)
{
    if (s_FailWrites && s_Room == 0 && s_FailWrites(path))
        return Fail(path, ENOSPC);
    return !path.has_parent_path() || CreateFolder(path.parent_path());
}

/// Sets errno when it fails.
bool WriteAll(int id, const Path& path, std::string_view contents)
{
    const bool full = s_Room > 0 && s_FailWrites && s_FailWrites(path);
    while (!contents.empty()) {
        // With 5 bytes of room and 8 to write, the first pass writes 5; the second finds no room
        // and reports ENOSPC, leaving a partial file as a full disk would.
        const size_t wanted = full ? std::min(contents.size(), s_Room) : contents.size();
        if (wanted == 0) {
            errno = ENOSPC;
            return false;
        }
        const ssize_t written = write(id, contents.data(), wanted);
        if (written < 0 && errno != EINTR)
            return false;
        // An interrupted write returns -1, which counts as 0 bytes, so the loop tries the same
        // part again.
        contents.remove_prefix(std::max<ssize_t>(written, 0));
        if (full)
            s_Room -= std::max<ssize_t>(written, 0);
    }
    return true;
}

bool Write(const Path& path, std::string_view contents, Sync sync)
{
    // O_TRUNC empties the file at once, so Replace passes the temporary name here, never the
    // target.
    const Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
    if (file.id < 0 || !WriteAll(file.id, path, contents))
        return Fail(path);
    return sync == Sync::No || fsync(file.id) == 0 || Fail(path);
}

/// A record is written whole or not at all, and always starts a line of its own: a line that a crash cut short
/// would otherwise swallow it, and the reader would drop both.
bool Append(const Path& path, std::string entry)
{
    // Appending needs only write access; reading is for the look at the last byte below.
    const Descriptor file(path, O_RDWR | O_CREAT | O_APPEND);
    struct stat status{};
    if (file.id < 0 || fstat(file.id, &status) != 0)
        return Fail(path);
    char last = '\n';
    if (status.st_size > 0 && pread(file.id, &last, 1, status.st_size - 1) == 1 && last != '\n')
        entry.insert(entry.begin(), '\n');
    if (WriteAll(file.id, path, entry))
        return true;
    // Should the undo fail too, the next record still begins on a line of its own.
    const int code = errno;
    // Cuts the file back to its size before the write. The error code was saved first because this
    // call may change errno.
    [[maybe_unused]] const int undone = ftruncate(file.id, status.st_size);
    return Fail(path, code);
}

} // namespace

bool Exists(const Path& path) { return access(path.c_str(), F_OK) == 0; }

std::optional<std::string> Read(const Path& path, size_t maxBytes)
{
    // Not blocking, so that opening a pipe with no writer returns at once; it is refused below.
    const Descriptor file(path, O_RDONLY | O_NONBLOCK);
    struct stat status{};
    if (file.id < 0 || fstat(file.id, &status) != 0) {
        Fail(path);
        return std::nullopt;
    }
    if (!S_ISREG(status.st_mode)) {
        Fail(path, S_ISDIR(status.st_mode) ? "Is a directory" : "Not a regular file");
        return std::nullopt;
    }
    // The size is only a hint: files of the kernel's own say 0.
    if (static_cast<uintmax_t>(status.st_size) > maxBytes) {
        Fail(path, EFBIG);
        return std::nullopt;
    }
    std::string contents;
    char buffer[1 << 16];
    for (;;) {
        const ssize_t count = read(file.id, buffer, sizeof buffer);
        if (count == 0)
            return contents;
        // Checked again while reading, since the file may grow or have reported a size of 0.
        if (count > 0 && contents.size() + count > maxBytes) {
            Fail(path, EFBIG);
            return std::nullopt;
        }
        if (count > 0)
            contents.append(buffer, count);
        else if (errno != EINTR)
            break;
    }
    Fail(path);
    return std::nullopt;
}

std::vector<std::string> ReadLines(const Path& path) { return Strings::Split(Read(path).value_or(""), '\n', true); }

std::vector<Path> List(const Path& folder, bool recursive)
{
    std::vector<Path> files;
    std::error_code error;
    // An error ends the walk, and the files found so far are returned.
    for (fs::recursive_directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        // Each step of the iterator turns recursion back on, so this is repeated for every entry.
        if (!recursive)
            entry.disable_recursion_pending();
        if (entry->is_regular_file(error))
            files.push_back(entry->path());
    }
    // Directory order is unspecified; sorting makes the result repeatable.
    std::ranges::sort(files);
    return files;
}

bool Replace(const Path& path, std::string_view contents, Sync sync)
{
    if (!PrepareWrite(path))
        return false;
    // Placed beside the target because a rename cannot cross file systems.
    const Path temporary = path.string() + ".tmp";
    if (!Write(temporary, contents, sync) || !Move(temporary, path)) {
        // The reason is already stored, so this call cannot overwrite it.
        unlink(temporary.c_str());
        return false;
    }
    // The rename itself lasts only once the folder is on disk too.
    if (sync == Sync::Yes)
        fsync(Descriptor(path.has_parent_path() ? path.parent_path() : ".", O_RDONLY).id);
    return true;
}

bool AppendLine(const Path& path, std::string_view line, size_t maxBytes)
{
    const std::string entry = std::string(line) + '\n';
    std::error_code error;
    const uintmax_t size = fs::file_size(path, error);
    // An error here usually means that there is no file yet, which Append then creates.
    if (error || size + entry.size() <= maxBytes)
        return PrepareWrite(path) && Append(path, entry);

    std::string all = Read(path).value_or("");
    // Ends a line that was cut short, so the new entry does not run into it.
    if (!all.empty() && all.back() != '\n')
        all += '\n';
    const size_t newest = all.size();
    all += entry;
    // Looks for the first line end within the last `maxBytes / 2` bytes and keeps what follows.
    // With a limit of 40, five old lines of 8 bytes and a new one of 8, the search starts at 48 -
    // 20 = 28, finds the newline at 31 and keeps 16 bytes. If the search already starts inside the
    // new entry, only that entry is kept.
    const size_t cut = all.find('\n', all.size() - std::min(all.size(), maxBytes / 2));
    return Replace(path, all.substr(cut < newest ? cut + 1 : newest));
}

bool Copy(const Path& from, const Path& to, Sync sync, size_t maxBytes)
{
    const std::optional<std::string> contents = Read(from, maxBytes);
    return contents && Replace(to, *contents, sync);
}

bool Flush(const Path& path)
{
    // A pipe in the file's place must not hold the caller up.
    const Descriptor file(path, O_RDONLY | O_NONBLOCK);
    if (file.id < 0 || fsync(file.id) != 0)
        return Fail(path);
    // Flushing the folder as well makes the entry of a newly created file last.
    fsync(Descriptor(path.has_parent_path() ? path.parent_path() : ".", O_RDONLY).id);
    return true;
}

bool Move(const Path& from, const Path& to) { return std::rename(from.c_str(), to.c_str()) == 0 || Fail(to); }

bool CreateFolder(const Path& path)
{
    std::error_code error;
    fs::create_directories(path, error);
    return !error || Fail(path, error.value());
}

bool Remove(const Path& path)
{
    std::error_code error;
    fs::remove_all(path, error);
    return !error || Fail(path, error.value());
}

std::string LastError() { return s_LastError; }
bool Refuse(const Path& path, std::string_view why) { return Fail(path, why); }
void FailWrites(std::function<bool(const Path&)> predicate, size_t room)
{
    s_FailWrites = std::move(predicate);
    s_Room = room;
}

} // namespace Engine::Files
