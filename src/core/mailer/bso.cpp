#include "core/mailer/bso.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <utility>

#include "core/host/cp437.h"
#include "core/host/host_files.h"
#include "core/host/host_temps.h"
#include "core/text/str.h"

namespace {

std::function<void(std::chrono::milliseconds)> pauseOverride;

void pauseBetweenTries() {
    if (pauseOverride)
        pauseOverride(kBsoBusyPause);
    else
        std::this_thread::sleep_for(kBsoBusyPause);
}

// Reads a decimal number of at most `max` from the front of text.
bool readNumber(std::string_view& text, int max, int& value) {
    std::size_t n = 0;
    long long v = 0;
    while (n < text.size() && text[n] >= '0' && text[n] <= '9') {
        v = v * 10 + (text[n] - '0');
        if (v > max) return false;
        ++n;
    }
    if (n == 0) return false;
    value = static_cast<int>(v);
    text.remove_prefix(n);
    return true;
}

bool take(std::string_view& text, char c) {
    if (text.empty() || text.front() != c) return false;
    text.remove_prefix(1);
    return true;
}

bool isDirectory(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Why a file operation failed, in the program's language.
std::string reason(int err) {
    switch (err) {
        case EACCES:
        case EPERM:
            return "keine Schreibrechte";
        case ENOSPC:
        case EDQUOT:
            return "kein Platz mehr auf dem Datentr\x84ger";
        case EROFS:
            return "Datentr\x84ger nur lesbar";
        case ENOENT:
        case ENOTDIR:
            return "Verzeichnis fehlt";
        case EISDIR:
            return "ein Verzeichnis dieses Namens ist im Weg";
        default:
            return utf8ToCp437(std::strerror(err));
    }
}

// A name below the outbound, in the form the sysop gave the outbound: with
// backslashes for an OS/2 path, with slashes for a path of this machine.
std::string systemJoin(std::string_view outbound, std::string_view name) {
    const char separator = outbound.find('\\') != std::string_view::npos ||
                                   (outbound.size() >= 2 && outbound[1] == ':')
                               ? '\\'
                               : '/';
    std::string out(outbound);
    if (!out.empty() && out.back() != '\\' && out.back() != '/') out += separator;
    for (const char c : name) out += c == '/' ? separator : c;
    return out;
}

// The busy flag of one node, taken exclusively and given back by release().
// While it is held it stands in the list of files that an ending signal in
// batch mode removes, so that a killed run does not keep the mailer away
// from the node.
class BusyFlag {
  public:
    BusyFlag() = default;
    BusyFlag(const BusyFlag&) = delete;
    BusyFlag& operator=(const BusyFlag&) = delete;
    ~BusyFlag() { release(); }

    // 0 when taken; EEXIST when someone else holds it; another errno when
    // it cannot be created at all.
    int take(const std::string& hostPath) {
        const HostTempGuard guard;  // listed before a signal can look
        const int fd = ::open(hostPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0) return errno;
        hostTempAdd(hostPath);
        // The process id, as mailers write it, tells a stale flag from a live one.
        const std::string pid = std::to_string(::getpid()) + "\n";
        const bool written =
            ::write(fd, pid.data(), pid.size()) == static_cast<ssize_t>(pid.size());
        ::close(fd);
        path_ = hostPath;
        (void)written;  // an empty flag blocks the node just as well
        return 0;
    }

    // 0, or the errno when the flag could not be removed: the mailer would
    // then leave the node alone until someone removes it.
    int release() {
        if (path_.empty()) return 0;
        const HostTempGuard guard;  // removed and unlisted as one step
        const int err = ::unlink(path_.c_str()) == 0 || errno == ENOENT ? 0 : errno;
        hostTempDrop(path_);
        path_.clear();
        return err;
    }

  private:
    std::string path_;
};

bool readAll(int fd, std::string& text) {
    char chunk[8192];
    for (;;) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) return true;
        text.append(chunk, static_cast<std::size_t>(n));
    }
}

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Whether a line of a flow file sends `path`. A leading '#', '^', '-' or
// '@' only says what becomes of the file after sending; '~' and '!' mark
// lines the mailer skips (already sent, or a comment), which send nothing.
bool linesSend(std::string_view line, std::string_view path) {
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t'))
        line.remove_suffix(1);
    if (!line.empty() && std::string_view("#^-@").find(line.front()) != std::string_view::npos)
        line.remove_prefix(1);
    return line == path;
}

bool listsAlready(std::string_view flow, std::string_view path) {
    while (!flow.empty()) {
        const std::size_t end = flow.find('\n');
        if (linesSend(flow.substr(0, end), path)) return true;
        if (end == std::string_view::npos) break;
        flow.remove_prefix(end + 1);
    }
    return false;
}

// The line end for a new line: the flow file's own when it has lines with
// CR LF, else LF, the line end of this machine, where the mailer that
// reads these paths runs.
std::string_view lineEndFor(std::string_view flow) {
    const std::size_t lf = flow.find('\n');
    return lf != std::string_view::npos && lf > 0 && flow[lf - 1] == '\r' ? "\r\n" : "\n";
}

}  // namespace

bool bsoParseAddress(std::string_view text, FidoAddress& address) {
    FidoAddress a;
    if (!readNumber(text, INT_MAX, a.zone) || a.zone < 1) return false;
    if (!take(text, ':') || !readNumber(text, 0xFFFF, a.net)) return false;
    if (!take(text, '/') || !readNumber(text, 0xFFFF, a.node)) return false;
    if (take(text, '.') && !readNumber(text, 0xFFFF, a.point)) return false;
    if (!text.empty()) return false;
    address = a;
    return true;
}

std::string bsoFlowFileName(const FidoAddress& a) {
    if (a.point == 0) return strPrintf("%04x%04x.clo", a.net, a.node);
    return strPrintf("%04x%04x.pnt/%08x.clo", a.net, a.node, a.point);
}

std::string bsoBusyFlagName(const FidoAddress& a) {
    if (a.point == 0) return strPrintf("%04x%04x.bsy", a.net, a.node);
    return strPrintf("%04x%04x.pnt/%08x.bsy", a.net, a.node, a.point);
}

void bsoSetPause(std::function<void(std::chrono::milliseconds)> pause) {
    pauseOverride = std::move(pause);
}

int bsoQueueFile(std::string_view outbound, std::string_view address, std::string_view hostFile,
                 BsoReport* report) {
    BsoReport local;
    BsoReport& r = report ? *report : local;
    r = BsoReport{};
    const auto fail = [&r](int result, std::string message) {
        r.result = result;
        r.message = std::move(message);
        return result;
    };
    const std::string shownFile = utf8ToCp437(hostFile);

    FidoAddress a;
    if (!bsoParseAddress(address, a))
        return fail(BsoBadAddress,
                    strPrintf("'%s' ist keine FidoNet-Adresse.", std::string(address).c_str()));

    // The flow file names the file by its full path, which the mailer opens
    // when the session comes.
    struct stat st {};
    char* resolved = ::realpath(std::string(hostFile).c_str(), nullptr);
    if (resolved) {
        r.line = resolved;
        std::free(resolved);
    }
    if (r.line.empty() || ::stat(r.line.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return fail(BsoNoFile, strPrintf("Das File '%s' gibt es nicht.", shownFile.c_str()));
    for (const char c : r.line) {
        if (static_cast<unsigned char>(c) < 0x20)
            return fail(BsoNoFile, strPrintf("Der Pfad des Files '%s' enth\x84lt ein Steuerzeichen "
                                             "und kann nicht in einem Flow-File stehen.",
                                             shownFile.c_str()));
    }

    const std::string outboundText(outbound);
    if (outbound.empty() || !isDirectory(hostMapPath(outbound)))
        return fail(BsoNoOutbound, strPrintf("Das Outbound-Verzeichnis '%s' gibt es nicht.",
                                             outboundText.c_str()));

    if (a.point != 0) {
        const std::string pointDir = systemJoin(outbound, strPrintf("%04x%04x.pnt", a.net, a.node));
        if (const int err = hostMakeDir(pointDir); err != 0)
            return fail(BsoWriteFailed,
                        strPrintf("Das Verzeichnis '%s' kann nicht angelegt werden (%s).",
                                  pointDir.c_str(), reason(err).c_str()));
    }

    // The flag is looked up anew on every try: a flag of another spelling
    // ("09900064.BSY") is found as well, and taking it then fails.
    const std::string busyName = systemJoin(outbound, bsoBusyFlagName(a));
    BusyFlag flag;
    for (int tries = 1;; ++tries) {
        const int err = flag.take(hostMapPath(busyName));
        if (err == 0) break;
        if (err != EEXIST)
            return fail(BsoWriteFailed,
                        strPrintf("Das Busy-Flag '%s' kann nicht angelegt werden (%s).",
                                  busyName.c_str(), reason(err).c_str()));
        if (tries >= kBsoBusyTries)
            return fail(BsoBusy,
                        strPrintf("Der Mailer ist gerade mit %s besch\x84"
                                  "ftigt (Busy-Flag "
                                  "'%s'). Bitte sp\x84ter noch einmal versuchen; l\x84uft kein "
                                  "Mailer, ist das Flag veraltet und kann gel\x94scht werden.",
                                  std::string(address).c_str(), busyName.c_str()));
        pauseBetweenTries();
    }

    const std::string flowName = systemJoin(outbound, bsoFlowFileName(a));
    r.flowFile = hostMapPath(flowName);
    const auto flowFailed = [&](int err) {
        return fail(BsoWriteFailed,
                    strPrintf("Das Flow-File '%s' kann nicht geschrieben werden (%s).",
                              flowName.c_str(), reason(err).c_str()));
    };

    bool created = false;
    int fd = ::open(r.flowFile.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0 && errno == ENOENT) {
        fd = ::open(r.flowFile.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        created = fd >= 0;
    }
    if (fd < 0) return flowFailed(errno);

    std::string flow;
    if (!readAll(fd, flow)) {
        const int err = errno;
        ::close(fd);
        return flowFailed(err);
    }
    if (listsAlready(flow, r.line)) {
        ::close(fd);
        r.alreadyListed = true;
    } else {
        // A last line without its line end gets one first, so that it stays
        // the line it was.
        const std::string_view end = lineEndFor(flow);
        std::string add;
        if (!flow.empty() && flow.back() != '\n') add += end;
        add += r.line;
        add += end;
        // Someone who ignores the flag may have added to the file since it
        // was read; then nothing is written, and nothing of theirs is cut.
        const off_t endAt = ::lseek(fd, 0, SEEK_END);
        if (endAt != static_cast<off_t>(flow.size())) {
            const int err = endAt < 0 ? errno : 0;
            ::close(fd);
            if (err != 0) return flowFailed(err);
            return fail(BsoWriteFailed,
                        strPrintf("Das Flow-File '%s' wurde gerade von einem anderen Programm "
                                  "ge\x84ndert. Bitte noch einmal versuchen.",
                                  flowName.c_str()));
        }
        const bool ok = writeAll(fd, add) && ::fsync(fd) == 0;
        const int err = errno;
        if (!ok) {
            // Nothing half written stays behind: the old lines as they were,
            // or no flow file at all.
            const int truncated = ::ftruncate(fd, endAt);
            (void)truncated;  // the failure that matters is reported below
            ::close(fd);
            if (created) ::unlink(r.flowFile.c_str());
            return flowFailed(err);
        }
        if (::close(fd) != 0) return flowFailed(errno);
    }

    if (const int err = flag.release(); err != 0)
        return fail(BsoWriteFailed,
                    strPrintf("Das Busy-Flag '%s' kann nicht entfernt werden (%s); der Mailer "
                              "schickt erst, wenn es gel\x94scht ist.",
                              busyName.c_str(), reason(err).c_str()));
    return BsoQueued;
}
