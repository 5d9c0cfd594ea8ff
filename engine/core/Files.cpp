#include "engine/core/Files.h"

#include "engine/core/Strings.h"

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

namespace Engine::Files {
namespace {

namespace fs = std::filesystem;

thread_local std::string s_LastError;
std::function<bool(const Path&)> s_FailWrites;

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

bool Fail(const Path& path, int code = errno)
{
    s_LastError = path.string() + ": " + std::generic_category().message(code);
    return false;
}

bool PrepareWrite(const Path& path)
{
    if (s_FailWrites && s_FailWrites(path))
        return Fail(path, ENOSPC);
    return !path.has_parent_path() || CreateFolder(path.parent_path());
}

bool Write(const Path& path, int mode, std::string_view contents, Sync sync)
{
    const Descriptor file(path, O_WRONLY | O_CREAT | mode);
    if (file.id < 0)
        return Fail(path);
    while (!contents.empty()) {
        const ssize_t written = write(file.id, contents.data(), contents.size());
        if (written < 0 && errno != EINTR)
            return Fail(path);
        contents.remove_prefix(std::max<ssize_t>(written, 0));
    }
    return sync == Sync::No || fsync(file.id) == 0 || Fail(path);
}

} // namespace

bool Exists(const Path& path) { return access(path.c_str(), F_OK) == 0; }

std::optional<std::string> Read(const Path& path)
{
    const Descriptor file(path, O_RDONLY);
    std::string contents;
    char buffer[1 << 16];
    while (file.id >= 0) {
        const ssize_t count = read(file.id, buffer, sizeof buffer);
        if (count == 0)
            return contents;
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
    for (fs::recursive_directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        if (!recursive)
            entry.disable_recursion_pending();
        if (entry->is_regular_file(error))
            files.push_back(entry->path());
    }
    std::ranges::sort(files);
    return files;
}

bool Replace(const Path& path, std::string_view contents, Sync sync)
{
    if (!PrepareWrite(path))
        return false;
    const Path temporary = path.string() + ".tmp";
    if (!Write(temporary, O_TRUNC, contents, sync) || !Move(temporary, path)) {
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
    if (error || size + entry.size() <= maxBytes)
        return PrepareWrite(path) && Write(path, O_APPEND, entry, Sync::No);

    const std::string all = Read(path).value_or("") + entry;
    const size_t newest = all.size() - entry.size();
    const size_t cut = all.find('\n', all.size() - std::min(all.size(), maxBytes / 2));
    return Replace(path, all.substr(cut < newest ? cut + 1 : newest));
}

bool Copy(const Path& from, const Path& to, Sync sync)
{
    const std::optional<std::string> contents = Read(from);
    return contents && Replace(to, *contents, sync);
}

bool Flush(const Path& path)
{
    const Descriptor file(path, O_RDONLY);
    if (file.id < 0 || fsync(file.id) != 0)
        return Fail(path);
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
void FailWrites(std::function<bool(const Path&)> predicate) { s_FailWrites = std::move(predicate); }

} // namespace Engine::Files
