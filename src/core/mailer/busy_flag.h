// The busy flag of a node in a BinkleyTerm-style outbound (".bsy" beside the
// node's flow files): whoever changes the node's files there holds it for
// that time, and the mailer holds it during a session with the node. Every
// program that puts something into the outbound (a file to send, a netmail
// packet) takes it the same way.
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <string_view>

// How often a taken busy flag is tried and the pause between two tries.
inline constexpr int kBsoBusyTries = 11;
inline constexpr std::chrono::milliseconds kBsoBusyPause{500};

// Waits between two tries for a taken busy flag.
using BsoPause = std::function<void(std::chrono::milliseconds)>;
// The real pause: sleeps for it.
void bsoSleep(std::chrono::milliseconds pause);

// One node's busy flag, created exclusively and given back by release() or
// when dropped. While it is held it stands in the list of files that an
// ending signal in batch mode removes (host_temps.h), so that a killed run
// does not keep the mailer away from the node.
class BusyFlag {
  public:
    BusyFlag() = default;
    BusyFlag(const BusyFlag&) = delete;
    BusyFlag& operator=(const BusyFlag&) = delete;
    ~BusyFlag() { release(); }

    // One try, with the flag's path on this machine: 0 when taken; EEXIST
    // when someone else holds it (or this one holds a flag already);
    // another errno when it cannot be created.
    int take(const std::string& hostPath);

    // Up to kBsoBusyTries tries with `pause` between them. The flag's path
    // of the system is looked up anew on every try, so a flag of another
    // spelling ("09900064.BSY") is found as well, and taking it then fails.
    // 0, EEXIST when it stayed taken, or another errno.
    int takeWaiting(std::string_view systemPath, const BsoPause& pause);

    // 0, or the errno when the flag could not be removed: the mailer would
    // then leave the node alone until someone removes it.
    int release();

    bool held() const { return !path_.empty(); }

  private:
    std::string path_;
};
