#include "core/mailer/netmail_queue.h"

#include <cerrno>
#include <utility>

#include "core/host/host_files.h"
#include "core/host/host_spool.h"
#include "core/text/str.h"

namespace {

NetmailQueueResult fail(NetmailQueueReport& r, NetmailQueueResult result, std::string message) {
    r.message = std::move(message);
    return result;
}

// A step of the outbound's answer, as netmailQueue answers it.
NetmailQueueResult stepResult(BsoResult result) {
    return static_cast<NetmailQueueResult>(result);
}

// The waiting packet's bytes; `text` stays empty when there is none. Only a
// regular file that is no symbolic link is read, up to the limit.
// The file read is identified, so that the joined packet replaces just that
// file and nothing put at its name meanwhile.
NetmailQueueResult readWaiting(NetmailQueueReport& r, std::string& text, dev_t& device,
                               ino_t& inode) {
    HostSpoolFile waiting;
    int err = waiting.open(hostMapPath(r.packet), false);
    if (err == ENOENT) return NetmailQueued;
    if (err == 0) err = waiting.read(text, kNetmailPacketLimit);
    if (err == 0) err = waiting.identify(device, inode);
    if (err == 0) {
        r.joined = true;
        return NetmailQueued;
    }
    const std::string why = err == HostTooLarge ? strPrintf(
                                                      "es ist gr\x94\xE1"
                                                      "er als %zu MByte",
                                                      kNetmailPacketLimit / (1024 * 1024))
                                                : hostErrorText(err);
    return fail(r, NetmailWriteFailed,
                strPrintf("Das wartende Paket '%s' kann nicht gelesen oder erg\x84nzt werden (%s).",
                          r.packet.c_str(), why.c_str()));
}

NetmailQueueResult writePacket(NetmailQueueReport& r, std::string_view bytes, dev_t device,
                               ino_t inode) {
    TextFile out;
    // The outbound is shared with the mailer: no link is followed, a joined
    // packet keeps its owner, group and permissions but those of others (or
    // is not written), and a new one is private and never replaces a name
    // that appeared meanwhile.
    if (r.joined) out.expectFile(device, inode);
    if (out.open(r.packet, TextFile::Mode::Replace, TextFile::Access::NoOthers,
                 HostPlace::Shared)) {
        out.setLineEnd(TextFile::LineEnd::Lf);  // bytes as they are
        out.write(bytes);
        if (out.commit()) return NetmailQueued;
    }
    return fail(r, NetmailWriteFailed,
                strPrintf("Das Paket '%s' kann nicht geschrieben werden (%s).", r.packet.c_str(),
                          hostErrorText(out.error()).c_str()));
}

NetmailQueueResult queue(const NetmailQueueRequest& request, NetmailQueueReport& r) {
    const FidoAddress& to = request.message.to;
    r.packet = bsoSystemPath(request.outbound, pktOutboundName(to, request.flavour));
    // Refused requests never touch the outbound.
    std::string packet;
    std::string why;
    if (pktBuild(request.message, packet, why) != PacketMade)
        return fail(r, NetmailRefused, std::move(why));
    if (const BsoResult done = bsoCheckOutbound(request.outbound, r.message); done != BsoQueued)
        return stepResult(done);
    if (const BsoResult done = bsoMakePointDir(request.outbound, to, r.message); done != BsoQueued)
        return stepResult(done);
    BusyFlag flag;
    if (const BsoResult done =
            bsoTakeBusyFlag(flag, request.outbound, to, request.pause, r.message);
        done != BsoQueued)
        return stepResult(done);
    std::string waiting;
    dev_t device = 0;
    ino_t inode = 0;
    if (const NetmailQueueResult result = readWaiting(r, waiting, device, inode);
        result != NetmailQueued)
        return result;
    if (r.joined) {
        if (pktAppend(request.message, waiting, why) != PacketMade) {
            r.joined = false;
            return fail(r, NetmailDamaged,
                        strPrintf("Das wartende Paket '%s' bleibt, wie es ist: %s",
                                  r.packet.c_str(), why.c_str()));
        }
        packet = std::move(waiting);
    }
    if (const NetmailQueueResult result = writePacket(r, packet, device, inode);
        result != NetmailQueued)
        return result;
    // The packet is in the outbound: a flag left behind only delays it.
    bsoReleaseBusyFlag(flag, request.outbound, to, r.warning);
    return NetmailQueued;
}

}  // namespace

NetmailQueueResult netmailQueue(const NetmailQueueRequest& request, NetmailQueueReport& report) {
    report = NetmailQueueReport{};
    return queue(request, report);
}
