// An order of the marked areas at the uplink, from the session to the
// mailer's outbound: what it needs, the lines and the netmail it makes, and
// the record of what the uplink was told. Batch mode and the order dialog
// both go through here.
#pragma once

#include <ctime>
#include <string>

#include "core/ordering/order.h"
#include "core/mailer/netmail_queue.h"
#include "core/startup/session.h"

struct OrderPlan {
    // The settings that are missing or hold no address, by keyword and
    // separated by ", "; empty when the order can go.
    std::string missing;
    // Why the catalogue cannot serve an order (code page 437, no full stop);
    // empty when it was read whole and without a problem. Areas a catalogue
    // lost on the way (past the area limit, on a damaged line, after a NUL,
    // or all of them when it could not be read) would look gone, and an
    // order would cancel them at the uplink while the sysop still wants them.
    std::string catalogueProblem;
    AreaOrder order;
    // The netmail to the robot; complete only when `missing` is empty.
    NetmailRequest message;
    NetmailFlavour flavour = kPktDefaultFlavour;
};

// The order the session's settings, catalogue, marks and record give; with
// `whole` the whole state instead of the changes. `now` dates the message.
OrderPlan orderPlan(const Session& session, bool whole, std::time_t now);

// Puts the plan's message into the outbound and, once it is there, records
// the ordered areas in `config` (AreaOrdered). A plan with settings missing,
// with a catalogue problem or without lines queues nothing and answers
// NetmailRefused. Otherwise the
// answer of netmailQueue, with its details in `report`; on any failure
// `config` stays as it was.
NetmailQueueResult orderQueue(const OrderPlan& plan, Config& config, BsoPause pause,
                              NetmailQueueReport& report);
