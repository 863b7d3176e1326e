#include "core/host/host_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstdlib>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/host/cp437.h"
#include "core/text/str.h"

namespace {

std::function<std::time_t()> clockOverride;

bool isSeparator(char c) {
    return c == '\\' || c == '/';
}

bool isDirectory(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

void makeDirs(const std::string& path) {
    for (std::size_t i = 1; i <= path.size(); ++i) {
        if (i == path.size() || path[i] == '/') ::mkdir(path.substr(0, i).c_str(), 0777);
    }
}

enum class EntryKind { Missing, Directory, Other };

EntryKind kindOf(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return EntryKind::Missing;
    return S_ISDIR(st.st_mode) ? EntryKind::Directory : EntryKind::Other;
}

bool sameTime(const timespec& a, const timespec& b) {
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

// The names of the directory looked into last, by their case-folded
// spelling. Writing many new files into one directory (dummy and TIC
// files) would otherwise read the growing directory once per file. The
// listing is valid while the directory's modification time is the one seen
// when it was read or when this program last added a name to it.
struct Listing {
    std::string dir;
    timespec mtime{};
    std::unordered_map<std::string, std::string> names;
};
Listing lastListing;

bool directoryTime(const std::string& dir, timespec& mtime) {
    struct stat st {};
    if (::stat(dir.c_str(), &st) != 0) return false;
    mtime = st.st_mtim;
    return true;
}

const Listing* listingOf(const std::string& dir) {
    timespec mtime{};
    if (!directoryTime(dir, mtime)) return nullptr;
    if (lastListing.dir == dir && sameTime(lastListing.mtime, mtime)) return &lastListing;
    DIR* d = ::opendir(dir.c_str());
    if (!d) return nullptr;
    lastListing.dir = dir;
    lastListing.mtime = mtime;
    lastListing.names.clear();
    while (const dirent* e = ::readdir(d))
        lastListing.names.emplace(strFolded(e->d_name), e->d_name);
    ::closedir(d);
    return &lastListing;
}

void appendLevel(std::string& path, const std::string& level) {
    if (path.empty() || path.back() != '/') path.push_back('/');
    path.append(level);
}

// A name this program has just created in `dir` joins the cached listing.
void noteCreated(const std::string& hostPath) {
    const std::size_t slash = hostPath.rfind('/');
    if (slash == std::string::npos) return;
    const std::string dir = slash == 0 ? "/" : hostPath.substr(0, slash);
    if (lastListing.dir != dir) return;
    const std::string name = hostPath.substr(slash + 1);
    lastListing.names.emplace(strFolded(name), name);
    if (!directoryTime(dir, lastListing.mtime)) lastListing.dir.clear();
}

// The entry of `dir` whose name equals `name` without regard to ASCII case,
// preferring the exact spelling; the name as given when there is none.
std::string matchEntry(const std::string& dir, const std::string& name, EntryKind& kind) {
    kind = kindOf(dir + "/" + name);
    if (kind != EntryKind::Missing) return name;
    const Listing* listing = listingOf(dir);
    if (!listing) return name;
    const auto it = listing->names.find(strFolded(name));
    if (it == listing->names.end()) return name;
    kind = kindOf(dir + "/" + it->second);
    return it->second;
}

// Directory that holds one folder per drive letter ("C", "D", ...).
std::string hostDriveRoot() {
    if (const char* env = std::getenv("QELINFO_DRIVES"); env && *env) return env;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::string(xdg) + "/qelinfo/drives";
    const char* home = std::getenv("HOME");
    return std::string(home && *home ? home : ".") + "/.local/share/qelinfo/drives";
}

}  // namespace

std::string hostMapPath(std::string_view path) {
    std::string base;
    std::string_view rest = path;
    if (!path.empty() && path[0] == '/') {
        base = "";  // an absolute path of this machine
    } else if (path.size() >= 2 && path[1] == ':' &&
               ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z'))) {
        const char letter = static_cast<char>(path[0] & ~0x20);
        base = hostDriveRoot() + "/" + letter;
        if (!isDirectory(base)) makeDirs(base);
        rest = path.substr(2);
    } else if (!path.empty() && isSeparator(path[0])) {
        base = hostDriveRoot() + "/C";
        if (!isDirectory(base)) makeDirs(base);
    } else {
        base = ".";
    }

    // Levels below the base; ".." never climbs above a drive's root.
    std::vector<std::string> levels;
    const bool clampAtBase = base != "." && !base.empty();
    std::size_t i = 0;
    while (i < rest.size()) {
        while (i < rest.size() && isSeparator(rest[i])) ++i;
        std::size_t j = i;
        while (j < rest.size() && !isSeparator(rest[j])) ++j;
        if (j > i) {
            const std::string_view level = rest.substr(i, j - i);
            if (level == "..") {
                if (!levels.empty() && levels.back() != "..")
                    levels.pop_back();
                else if (!clampAtBase)
                    levels.emplace_back("..");
            } else if (level != ".") {
                levels.emplace_back(cp437ToUtf8(level));
            }
        }
        i = j;
    }

    std::string result = base;
    bool resolving = true;
    for (const std::string& level : levels) {
        const std::string dir = result.empty() ? "/" : result;
        if (resolving && level != "..") {
            EntryKind kind;
            const std::string name = matchEntry(dir, level, kind);
            appendLevel(result, name);
            resolving = kind == EntryKind::Directory;
        } else {
            appendLevel(result, level);
        }
    }
    if (result.empty()) result.push_back('/');
    return result;
}

std::optional<std::string> hostReadFile(std::string_view systemPath) {
    const std::string path = hostMapPath(systemPath);
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return std::nullopt;
    std::string text;
    // Room for the whole file at once: growing by doubling would need up to
    // three times the file's size while the text is moved.
    struct stat st {};
    if (::fstat(::fileno(f), &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0)
        text.reserve(static_cast<std::size_t>(st.st_size));
    char chunk[65536];
    std::size_t n;
    while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0) text.append(chunk, n);
    std::fclose(f);
    return text;
}

long long hostFileSize(std::string_view systemPath) {
    struct stat st {};
    const std::string path = hostMapPath(systemPath);
    if (::stat(path.c_str(), &st) != 0 || ::access(path.c_str(), R_OK) != 0) return -1;
    return static_cast<long long>(st.st_size);
}

bool hostCanRead(std::string_view systemPath) {
    const std::string path = hostMapPath(systemPath);
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    std::fclose(f);
    return !isDirectory(path);
}

int hostMakeDir(std::string_view systemPath) {
    const std::string path = hostMapPath(systemPath);
    if (::mkdir(path.c_str(), 0777) == 0) {
        noteCreated(path);
        return 0;
    }
    const int err = errno;
    return err == EEXIST && isDirectory(path) ? 0 : err;
}

std::tm hostLocalTime() {
    const std::time_t now = clockOverride ? clockOverride() : std::time(nullptr);
    std::tm result{};
    ::localtime_r(&now, &result);
    return result;
}

void hostSetClock(std::function<std::time_t()> clock) {
    clockOverride = std::move(clock);
}

// --- TextFile -----------------------------------------------------------------

TextFile::TextFile(TextFile&& other) noexcept
    : file_(std::exchange(other.file_, nullptr)),
      target_(std::move(other.target_)),
      temp_(std::move(other.temp_)),
      failed_(other.failed_),
      sync_(other.sync_) {}

TextFile& TextFile::operator=(TextFile&& other) noexcept {
    if (this != &other) {
        discard();
        file_ = std::exchange(other.file_, nullptr);
        target_ = std::move(other.target_);
        temp_ = std::move(other.temp_);
        failed_ = other.failed_;
        sync_ = other.sync_;
    }
    return *this;
}

TextFile::~TextFile() {
    discard();
}

void TextFile::discard() {
    if (!file_) return;
    std::fclose(file_);
    file_ = nullptr;
    if (!temp_.empty()) ::unlink(temp_.c_str());
    temp_.clear();
}

bool TextFile::open(std::string_view systemPath, Mode mode, bool ownerOnly) {
    discard();
    failed_ = false;
    target_ = hostMapPath(systemPath);
    if (mode == Mode::Append) {
        file_ = std::fopen(target_.c_str(), "ab");
        return file_ != nullptr;
    }
    if (isDirectory(target_)) return false;
    sync_ = mode == Mode::Replace;

    const std::size_t slash = target_.rfind('/');
    const std::string dir = slash == std::string::npos ? "." : target_.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? target_ : target_.substr(slash + 1);
    std::string pattern = dir + (dir.back() == '/' ? "" : "/") + "." + name + ".XXXXXX";
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0) return false;

    // A replaced file keeps its permissions; a new one gets the usual ones.
    mode_t perms;
    struct stat st {};
    if (ownerOnly) {
        perms = 0600;
    } else if (::stat(target_.c_str(), &st) == 0) {
        perms = st.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        perms = 0666 & ~mask;
    }
    ::fchmod(fd, perms);

    file_ = ::fdopen(fd, "wb");
    if (!file_) {
        ::close(fd);
        ::unlink(pattern.c_str());
        return false;
    }
    temp_ = std::move(pattern);
    return true;
}

void TextFile::write(std::string_view text) {
    if (!file_) return;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\n') continue;
        if (std::fwrite(text.data() + start, 1, i - start, file_) != i - start) failed_ = true;
        if (std::fwrite("\r\n", 1, 2, file_) != 2) failed_ = true;
        start = i + 1;
    }
    const std::size_t tail = text.size() - start;
    if (tail && std::fwrite(text.data() + start, 1, tail, file_) != tail) failed_ = true;
}

void TextFile::line(std::string_view text) {
    write(text);
    write("\n");
}

void TextFile::printf(const char* format, ...) {
    va_list args;
    va_start(args, format);
    va_list copy;
    va_copy(copy, args);
    char small[512];
    const int n = std::vsnprintf(small, sizeof small, format, args);
    va_end(args);
    if (n < 0) {
        failed_ = true;
    } else if (static_cast<std::size_t>(n) < sizeof small) {
        write(std::string_view(small, n));
    } else {
        std::string big(static_cast<std::size_t>(n) + 1, '\0');
        std::vsnprintf(big.data(), big.size(), format, copy);
        big.pop_back();
        write(big);
    }
    va_end(copy);
}

void TextFile::flush() {
    if (file_ && std::fflush(file_) != 0) failed_ = true;
}

bool TextFile::commit() {
    if (!file_) return false;
    bool ok = !failed_ && std::fflush(file_) == 0;
    if (!temp_.empty()) {
        if (sync_) ok = ok && ::fsync(::fileno(file_)) == 0;
        ok = (std::fclose(file_) == 0) && ok;
        file_ = nullptr;
        ok = ok && ::rename(temp_.c_str(), target_.c_str()) == 0;
        if (ok)
            noteCreated(target_);
        else
            ::unlink(temp_.c_str());
        temp_.clear();
        return ok;
    }
    ok = (std::fclose(file_) == 0) && ok;
    file_ = nullptr;
    return ok;
}
