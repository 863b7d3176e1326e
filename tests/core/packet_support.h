// The FileFix request the packet tests send, and the local time they write
// it in.
#pragma once

#include <stdlib.h>
#include <time.h>

#include <string>

#include "core/mailer/packet.h"
#include "gen_test_support.h"

namespace packettest {

inline constexpr FidoAddress kSysop{2, 2448, 12, 0};
inline constexpr FidoAddress kSysopPoint{2, 2448, 12, 1};
inline constexpr FidoAddress kUplink{2, 2448, 100, 0};

// The little-endian 16-bit word at `at`, as every FidoNet format stores them.
inline unsigned wordAt(const std::string& bytes, std::size_t at) {
    return static_cast<unsigned char>(bytes[at]) |
           static_cast<unsigned>(static_cast<unsigned char>(bytes[at + 1])) << 8;
}

// From the sysop to the uplink's FileFix, written at the tests' fixed time
// (Thu Mar 5 07:08:09 2026 UTC).
inline NetmailRequest fileFixRequest(FidoAddress from = kSysop, FidoAddress to = kUplink) {
    NetmailRequest r;
    r.from = from;
    r.to = to;
    r.fromName = "Test Sysop";
    r.toName = "FileFix";
    r.subject = "FFSECRET";
    r.lines = {"+QEL.INFO", "-QEL.NEWS"};
    r.packetPassword = "PKTPW";
    r.time = gentest::kFixedTime;
    r.msgidSerial = 0x69a92b59;
    return r;
}

// Local time is UTC while a test runs, so that dates do not depend on where
// the tests run.
class UtcTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (const char* zone = ::getenv("TZ")) saved_ = zone;
        hadZone_ = ::getenv("TZ") != nullptr;
        setZone("UTC0");
    }
    void TearDown() override {
        if (hadZone_)
            testSetEnv("TZ", saved_.c_str());
        else
            testUnsetEnv("TZ");
        testZoneChanged();
    }
    static void setZone(const char* zone) {
        testSetEnv("TZ", zone);
        testZoneChanged();
    }

  private:
    std::string saved_;
    bool hadZone_ = false;
};

}  // namespace packettest
