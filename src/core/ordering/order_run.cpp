#include "core/ordering/order_run.h"

OrderRunResult orderRun(Session& session, const OrderRunRequest& request, OrderRunReport& report) {
    report = {};
    report.plan = orderPlan(session, request.whole, request.now);
    if (!report.plan.missing.empty()) return OrderSettingsMissing;
    if (request.refuseUncleanConfig && session.status.configResult != LoadClean)
        return OrderConfigNotClean;
    if (!report.plan.catalogueProblem.empty()) return OrderCatalogueProblem;
    if (report.plan.order.lines.empty()) return OrderNothingToSay;
    if (orderQueue(report.plan, session.config, request.pause, report.queue) != NetmailQueued)
        return OrderNotQueued;
    // The record goes to disk at once: the request is in the outbound now.
    return cfgWrite(session.config) == CfgWritten ? OrderQueued : OrderRecordNotWritten;
}
