// A real tosser for the tests: Debian's crashmail as the hub 2:2448/100
// (and its point .5), tossing a packet into a *.msg netmail area, where the
// test reads back what it stored.
//
// crashmail exits 0 whatever it refused; a refused packet is renamed to
// *.bad in the inbound, and its log says why.
#pragma once

// crashmail is a Linux program: nothing of this on Windows.
#ifndef _WIN32

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "child_process.h"
#include "core/text/str.h"
#include "packet_support.h"

namespace packettest {

namespace fs = std::filesystem;

// One message as crashmail stored it: the FTS-0001 stored message.
struct StoredMessage {
    std::string from, to, subject, date, text;
    unsigned origNet = 0, origNode = 0, destNet = 0, destNode = 0;
};

inline std::string cString(const std::string& bytes, std::size_t at, std::size_t room) {
    const std::string field = bytes.substr(at, room);
    return field.substr(0, field.find('\0'));
}

inline StoredMessage readStored(const fs::path& file) {
    const std::string b = gentest::readBytes(file);
    StoredMessage m;
    if (b.size() < 190) return m;
    m.from = cString(b, 0, 36);
    m.to = cString(b, 36, 36);
    m.subject = cString(b, 72, 72);
    m.date = cString(b, 144, 20);
    m.destNode = wordAt(b, 166);
    m.origNode = wordAt(b, 168);
    m.origNet = wordAt(b, 172);
    m.destNet = wordAt(b, 174);
    m.text = b.substr(190, b.find('\0', 190) - 190);
    return m;
}

inline std::string crashmailPath() {
    const char* path = std::getenv("PATH");
    std::string_view dirs = path ? path : "/usr/bin:/bin";
    while (!dirs.empty()) {
        const std::size_t colon = dirs.find(':');
        const fs::path candidate = fs::path(dirs.substr(0, colon)) / "crashmail";
        if (::access(candidate.c_str(), X_OK) == 0) return candidate.string();
        if (colon == std::string_view::npos) break;
        dirs.remove_prefix(colon + 1);
    }
    return {};
}

// The hub's areas in `dir`, with the sysop's system as its one link.
// Without routes, crashmail puts a netmail into the netmail area only when
// its INTL and TOPT lines address one of the hub's AKAs; anything else goes
// to BAD as lost.
class CrashmailHub {
  public:
    CrashmailHub(fs::path dir, std::string crashmail)
        : crashmail_(std::move(crashmail)), dir_(std::move(dir)) {}

    // Tosses `packet` into empty areas, with a node line for `link` that
    // asks for `linkPassword`; answers crashmail's exit code.
    int toss(const std::string& packet, const FidoAddress& link, const std::string& linkPassword) {
        fs::remove(dir_ / "crashmail.log");
        for (const char* sub : {"in", "out", "tmp", "netmail", "bad"}) {
            fs::remove_all(dir_ / sub);
            fs::create_directories(dir_ / sub);
        }
        std::string prefs = R"(SYSOP "Hub Sysop"
LOGFILE "@/crashmail.log"
LOGLEVEL 6
DUPEFILE "@/dupes" 200
DUPEMODE IGNORE
DEFAULTZONE 2
INBOUND "@/in"
OUTBOUND "@/out"
TEMPDIR "@/tmp"
CREATEPKTDIR "@/tmp"
PACKETDIR "@/out"
STATSFILE "@/stats"
AKA 2:2448/100
AKA 2:2448/100.5
NETMAIL "NETMAIL" 2:2448/100 MSG "@/netmail"
AREA "BAD" 2:2448/100 MSG "@/bad"
)";
        const std::string dir = dir_.string();
        for (std::size_t at = prefs.find('@'); at != std::string::npos;
             at = prefs.find('@', at + dir.size()))
            prefs.replace(at, 1, dir);
        prefs += strPrintf("NODE %d:%d/%d.%d \"\" \"%s\"\n", link.zone, link.net, link.node,
                           link.point, linkPassword.c_str());
        gentest::writeBytes(dir_ / "crashmail.prefs", prefs);
        gentest::writeBytes(dir_ / "in" / "0000abcd.pkt", packet);
        const std::string prefsPath = (dir_ / "crashmail.prefs").string();
        const std::string output = (dir_ / "crashmail.out").string();
        return exitCodeInChild([&] {
            const int fd = ::open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            if (fd < 0) return 126;
            ::dup2(fd, 1);
            ::dup2(fd, 2);
            ::execl(crashmail_.c_str(), "crashmail", "SETTINGS", prefsPath.c_str(), "TOSS",
                    static_cast<char*>(nullptr));
            return 127;
        });
    }

    // The stored netmails in message number order.
    std::vector<StoredMessage> netmail() const {
        std::vector<std::pair<int, fs::path>> files;
        for (const auto& entry : fs::directory_iterator(dir_ / "netmail")) {
            const std::string name = entry.path().filename().string();
            if (entry.path().extension() == ".msg")
                files.emplace_back(std::atoi(name.c_str()), entry.path());
        }
        std::sort(files.begin(), files.end());
        std::vector<StoredMessage> messages;
        for (const auto& file : files) messages.push_back(readStored(file.second));
        return messages;
    }

    // Packets crashmail refused, and what it logged.
    std::vector<std::string> refused() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir_ / "in"))
            if (entry.path().extension() == ".bad") names.push_back(entry.path().filename());
        return names;
    }
    std::string log() const { return gentest::readBytes(dir_ / "crashmail.log"); }

  private:
    std::string crashmail_;
    fs::path dir_;
};

}  // namespace packettest
#endif
