#include "core/ordering/order_queue.h"

#include <string_view>
#include <vector>

#include "core/text/str.h"

namespace {

void addMissing(std::string& missing, std::string_view keyword) {
    if (!missing.empty()) missing += ", ";
    missing += keyword;
}

// The sysop's name: what TicTo holds after its address, else "Sysop".
std::string sysopName(const Config& config) {
    std::string_view to = config.TicTo;
    const std::size_t address = to.find_first_not_of(" \t");
    const std::size_t blank = to.find_first_of(" \t", address);
    const std::size_t name = to.find_first_not_of(" \t", blank);
    if (address == std::string_view::npos || name == std::string_view::npos) return "Sysop";
    std::string text(to.substr(name));
    while (text.back() == ' ' || text.back() == '\t') text.pop_back();
    return text.substr(0, kPktNameMax);
}

std::vector<std::string> tagsOf(const Links& links) {
    return {links.begin(), links.end()};
}

std::string catalogueProblem(const StartupStatus& status) {
    switch (status.areasResult) {
        case LoadClean:
            return {};
        case LoadCannotOpen:
            return "QelAreas.DAT kann nicht gelesen werden";
        case LoadNothingRead:
            return "QelAreas.DAT ist leer";
        default:
            return strPrintf(
                "QelAreas.DAT ist nicht fehlerfrei gelesen (%d Fehler, der erste in Zeile %d; "
                "siehe QelAreas.LOG), und Areas, die dabei fehlen, w\x81rden abbestellt",
                status.areasErrorCount, status.areasFirstErrorLine);
    }
}

}  // namespace

OrderPlan orderPlan(const Session& session, bool whole, std::time_t now) {
    const Config& config = session.config;
    OrderPlan plan;
    NetmailRequest& message = plan.message;
    if (config.Outbound.empty()) addMissing(plan.missing, cfgKeyword(&Config::Outbound));
    if (!bsoParseAddress(cfgOwnAddress(config), message.from))
        addMissing(plan.missing,
                   strPrintf("%s (oder %s)", std::string(cfgKeyword(&Config::OwnAddress)).c_str(),
                             std::string(cfgKeyword(&Config::TicTo)).c_str()));
    if (!bsoParseAddress(config.Uplink, message.to))
        addMissing(plan.missing, cfgKeyword(&Config::Uplink));
    if (config.FilefixRobot.empty()) addMissing(plan.missing, cfgKeyword(&Config::FilefixRobot));
    if (config.FilefixPassword.empty())
        addMissing(plan.missing, cfgKeyword(&Config::FilefixPassword));
    plan.catalogueProblem = catalogueProblem(session.status);

    std::vector<std::string> catalogueTags;
    catalogueTags.reserve(session.catalogue.areas.size());
    for (const Area& area : session.catalogue.areas) catalogueTags.push_back(area.tag);
    plan.order = orderLines(catalogueTags, tagsOf(config.links), tagsOf(config.ordered), whole);

    message.fromName = sysopName(config);
    message.toName = config.FilefixRobot;
    message.subject = config.FilefixPassword;
    message.lines = plan.order.lines;
    message.packetPassword = config.PacketPassword;
    message.time = now;
    message.msgidSerial = static_cast<std::uint32_t>(now);
    plan.flavour = config.FilefixCrash ? NetmailFlavour::Crash : NetmailFlavour::Normal;
    return plan;
}

NetmailQueueResult orderQueue(const OrderPlan& plan, Config& config, BsoPause pause,
                              NetmailQueueReport& report) {
    report = {};
    if (!plan.missing.empty() || !plan.catalogueProblem.empty() || plan.order.lines.empty())
        return NetmailRefused;
    const NetmailQueueRequest request{.outbound = config.Outbound,
                                      .message = plan.message,
                                      .flavour = plan.flavour,
                                      .pause = pause};
    if (const NetmailQueueResult result = netmailQueue(request, report); result != NetmailQueued)
        return result;
    config.ordered.clear();
    for (const std::string& tag : plan.order.ordered) config.ordered.add(tag);
    return NetmailQueued;
}
