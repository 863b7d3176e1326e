#include "core/mailer/bso.h"

#include <sys/types.h>

#include <cerrno>
#include <climits>
#include <utility>

#include "core/host/cp437.h"
#include "core/host/host_files.h"
#include "core/host/host_spool.h"
#include "core/text/str.h"

namespace {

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

// `systemPath` with its last `levels` names spelled as they are on disk
// (the lookup ignores letter case): "09900064.BSY" is named as the sysop
// finds it, not as this program would have created it.
std::string spelledOnDisk(const std::string& systemPath, int levels) {
    std::string shown = systemPath;
    std::size_t end = shown.size();
    for (int level = 0; level < levels && end > 0; ++level) {
        const std::size_t sep = shown.find_last_of("\\/", end - 1);
        const std::size_t start = sep == std::string::npos ? 0 : sep + 1;
        const std::string onDisk = hostNameOnDisk(std::string_view(shown).substr(0, end));
        if (!strEqualNoCase(onDisk, std::string_view(shown).substr(start, end - start))) break;
        shown.replace(start, end - start, onDisk);
        if (sep == std::string::npos) break;
        end = sep;
    }
    return shown;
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

std::string bsoAddressText(const FidoAddress& a) {
    if (a.point == 0) return strPrintf("%d:%d/%d", a.zone, a.net, a.node);
    return strPrintf("%d:%d/%d.%d", a.zone, a.net, a.node, a.point);
}

std::string bsoSystemPath(std::string_view outbound, std::string_view name) {
    const char separator = outbound.find('\\') != std::string_view::npos ||
                                   (outbound.size() >= 2 && outbound[1] == ':')
                               ? '\\'
                               : '/';
    std::string out(outbound);
    if (!out.empty() && out.back() != '\\' && out.back() != '/') out += separator;
    for (const char c : name) out += c == '/' ? separator : c;
    return out;
}

namespace {

BsoResult stepFailed(BsoResult result, std::string text, std::string& message) {
    message = std::move(text);
    return result;
}

}  // namespace

BsoResult bsoCheckOutbound(std::string_view outbound, std::string& message) {
    if (!outbound.empty() && hostIsDirectory(outbound)) return BsoQueued;
    return stepFailed(
        BsoNoOutbound,
        strPrintf("Das Outbound-Verzeichnis '%s' gibt es nicht.", std::string(outbound).c_str()),
        message);
}

BsoResult bsoMakePointDir(std::string_view outbound, const FidoAddress& a, std::string& message) {
    if (a.point == 0) return BsoQueued;
    const std::string pointDir = bsoSystemPath(outbound, strPrintf("%04x%04x.pnt", a.net, a.node));
    const int err = hostMakeDir(pointDir);
    if (err == 0) return BsoQueued;
    return stepFailed(BsoWriteFailed,
                      strPrintf("Das Verzeichnis '%s' kann nicht angelegt werden (%s).",
                                pointDir.c_str(), hostErrorText(err).c_str()),
                      message);
}

BsoResult bsoTakeBusyFlag(BusyFlag& flag, std::string_view outbound, const FidoAddress& a,
                          const BsoPause& pause, std::string& message) {
    const std::string busyName = bsoSystemPath(outbound, bsoBusyFlagName(a));
    const int err = flag.takeWaiting(busyName, pause);
    if (err == 0) return BsoQueued;
    if (err != EEXIST)
        return stepFailed(BsoWriteFailed,
                          strPrintf("Das Busy-Flag '%s' kann nicht angelegt werden (%s).",
                                    busyName.c_str(), hostErrorText(err).c_str()),
                          message);
    // The flag and a point's directory as they are on disk, so that the
    // sysop who removes a stale one finds it under that name.
    const std::string found = spelledOnDisk(busyName, a.point == 0 ? 1 : 2);
    return stepFailed(BsoBusy,
                      strPrintf("Der Mailer ist gerade mit %s besch\x84"
                                "ftigt (Busy-Flag "
                                "'%s'). Bitte sp\x84ter noch einmal versuchen; l\x84uft kein "
                                "Mailer, ist das Flag veraltet und kann gel\x94scht werden.",
                                bsoAddressText(a).c_str(), found.c_str()),
                      message);
}

BsoResult bsoReleaseBusyFlag(BusyFlag& flag, std::string_view outbound, const FidoAddress& a,
                             std::string& message) {
    const int err = flag.release();
    if (err == 0) return BsoQueued;
    return stepFailed(
        BsoWriteFailed,
        strPrintf("Das Busy-Flag '%s' kann nicht entfernt werden (%s); der Mailer "
                  "schickt erst, wenn es gel\x94scht ist.",
                  bsoSystemPath(outbound, bsoBusyFlagName(a)).c_str(), hostErrorText(err).c_str()),
        message);
}

std::string bsoFlowFileName(const FidoAddress& a) {
    if (a.point == 0) return strPrintf("%04x%04x.clo", a.net, a.node);
    return strPrintf("%04x%04x.pnt/%08x.clo", a.net, a.node, a.point);
}

std::string bsoBusyFlagName(const FidoAddress& a) {
    if (a.point == 0) return strPrintf("%04x%04x.bsy", a.net, a.node);
    return strPrintf("%04x%04x.pnt/%08x.bsy", a.net, a.node, a.point);
}

namespace {

// One call of bsoQueueFile, step by step. Each step answers BsoQueued to go
// on, or the result it failed with, its message in the report.
class Queueing {
  public:
    Queueing(const BsoRequest& request, BsoReport& report) : request_(request), r_(report) {}

    BsoResult parseAddress() {
        if (bsoParseAddress(request_.address, address_)) return BsoQueued;
        return fail(BsoBadAddress, strPrintf("'%s' ist keine FidoNet-Adresse.",
                                             std::string(request_.address).c_str()));
    }

    // The flow file names the file by its full path, which the mailer opens
    // when the session comes.
    BsoResult resolveLine() {
        const std::string shownFile = utf8ToCp437(request_.hostFile);
        r_.line = hostRealPath(std::string(request_.hostFile)).value_or("");
        if (r_.line.empty() || !hostIsRegularFile(r_.line))
            return fail(BsoNoFile, strPrintf("Das File '%s' gibt es nicht.", shownFile.c_str()));
        for (const char c : r_.line) {
            if (static_cast<unsigned char>(c) < 0x20)
                return fail(BsoNoFile,
                            strPrintf("Der Pfad des Files '%s' enth\x84lt ein Steuerzeichen "
                                      "und kann nicht in einem Flow-File stehen.",
                                      shownFile.c_str()));
        }
        return BsoQueued;
    }

    BsoResult checkOutbound() { return bsoCheckOutbound(request_.outbound, r_.message); }
    BsoResult makePointDir() { return bsoMakePointDir(request_.outbound, address_, r_.message); }
    BsoResult takeBusyFlag() {
        return bsoTakeBusyFlag(flag_, request_.outbound, address_, request_.pause, r_.message);
    }

    // Opens the flow file, or creates it, and reads its lines.
    BsoResult readFlowFile() {
        flowName_ = join(bsoFlowFileName(address_));
        r_.flowFile = hostMapPath(flowName_);
        if (const int err = flow_.open(r_.flowFile, true); err != 0) return flowFailed(err);
        if (const int err = flow_.read(lines_, kBsoFlowFileLimit); err != 0) return flowFailed(err);
        r_.alreadyListed = listsAlready(lines_, r_.line);
        return BsoQueued;
    }

    // Adds the line. A last line without its line end gets one first, so
    // that it stays the line it was.
    BsoResult append() {
        if (r_.alreadyListed) return BsoQueued;
        const std::string_view end = lineEndFor(lines_);
        std::string add;
        if (!lines_.empty() && lines_.back() != '\n') add += end;
        add += r_.line;
        add += end;
        // Someone who ignores the flag may have added to the file since it
        // was read; then nothing is written, and nothing of theirs is cut.
        const int err = flow_.append(add, static_cast<off_t>(lines_.size()));
        if (err == HostChanged)
            return fail(BsoWriteFailed,
                        strPrintf("Das Flow-File '%s' wurde gerade von einem anderen Programm "
                                  "ge\x84ndert. Bitte noch einmal versuchen.",
                                  flowName_.c_str()));
        if (err != 0) return flowFailed(err);
        return BsoQueued;
    }

    BsoResult finish() {
        if (const int err = flow_.close(); err != 0) return flowFailed(err);
        return bsoReleaseBusyFlag(flag_, request_.outbound, address_, r_.message);
    }

  private:
    BsoResult fail(BsoResult result, std::string message) {
        r_.message = std::move(message);
        return result;
    }

    BsoResult flowFailed(int err) {
        const std::string why = err == HostTooLarge ? strPrintf(
                                                          "es ist gr\x94\xE1"
                                                          "er als %zu MByte",
                                                          kBsoFlowFileLimit / (1024 * 1024))
                                                    : hostErrorText(err);
        return fail(BsoWriteFailed,
                    strPrintf("Das Flow-File '%s' kann nicht geschrieben werden (%s).",
                              flowName_.c_str(), why.c_str()));
    }

    std::string join(std::string_view name) const { return bsoSystemPath(request_.outbound, name); }

    const BsoRequest& request_;
    BsoReport& r_;
    FidoAddress address_;
    std::string flowName_;
    BusyFlag flag_;
    HostSpoolFile flow_;  // closed before the flag is given back
    std::string lines_;
};

}  // namespace

BsoResult bsoQueueFile(const BsoRequest& request, BsoReport& report) {
    report = BsoReport{};
    Queueing q(request, report);
    for (BsoResult (Queueing::*step)() :
         {&Queueing::parseAddress, &Queueing::resolveLine, &Queueing::checkOutbound,
          &Queueing::makePointDir, &Queueing::takeBusyFlag, &Queueing::readFlowFile,
          &Queueing::append, &Queueing::finish}) {
        if (const BsoResult result = (q.*step)(); result != BsoQueued) return result;
    }
    return BsoQueued;
}
