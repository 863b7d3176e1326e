// One order of the marked areas at the uplink, every step of it: the plan,
// what must be there for it, the netmail into the mailer's outbound and the
// record of what the uplink was told (AreaOrdered in VuzEduv.CFG). Batch
// mode's "order-areas", the order dialog and "update --order" all order
// through here and only word the outcome each in its own way.
#pragma once

#include <ctime>

#include "core/ordering/order_queue.h"
#include "core/startup/session.h"

enum OrderRunResult : int {
    OrderQueued = 0,            // in the outbound, and the record written
    OrderNothingToSay = 1,      // the uplink knows the state already: nothing queued or written
    OrderSettingsMissing = 2,   // the plan's `missing` names them; nothing queued
    OrderConfigNotClean = 3,    // refused: writing the record would lose lines of VuzEduv.CFG
    OrderNotQueued = 4,         // the queue's report says why; nothing changed
    OrderRecordNotWritten = 5,  // in the outbound, but VuzEduv.CFG could not be written
    OrderCatalogueProblem = 6   // the catalogue was not read whole: the plan's catalogueProblem
};

struct OrderRunRequest {
    bool whole = false;  // the whole state instead of the changes ("--all")
    // Refuse when start-up did not read VuzEduv.CFG cleanly (batch mode: the
    // record is written with the whole file, and the windows are not there
    // to keep the lines they could not read).
    bool refuseUncleanConfig = false;
    std::time_t now = 0;  // dates the message
    BsoPause pause = bsoSleep;
};

struct OrderRunReport {
    OrderPlan plan;
    NetmailQueueReport queue;
};

// Orders what the session's marks, catalogue and record give. On
// OrderQueued and OrderRecordNotWritten the session's config holds the new
// record; otherwise it is as it was.
OrderRunResult orderRun(Session& session, const OrderRunRequest& request, OrderRunReport& report);
