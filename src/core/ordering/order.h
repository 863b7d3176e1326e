// The request lines that order the marked areas at the uplink's file robot
// (FileFix): "+TAG" links an area, "-TAG" cancels it, one line each.
//
// Tags go out exactly as the catalogue spells them and one by one, never as
// a pattern: a "-*" would also cancel the sysop's areas of other networks.
// Tags are compared without regard to letter case, as the link list does.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// Why a tag never goes out (German, code page 437): the robot would read a
// '*' or '?' as a pattern over many areas, and a control byte could break
// the request's lines or end its text early. A line is read by its first
// byte after the "+" or "-": a tag beginning with "-", "+" or "%" would be
// read as a command of its own ("%" begins the robot's commands, "++TAG" or
// "--TAG" the opposite of what was meant), and "---" at the start of a line
// is a tear line, after which robots read no further while the record
// would count every later line as ordered.
inline constexpr std::string_view kOrderPattern = "der Robot l\x84se ihren Namen als Muster";
inline constexpr std::string_view kOrderControlByte = "ihr Name enth\x84lt ein Steuerzeichen";
inline constexpr std::string_view kOrderCommand = "der Robot l\x84se ihren Namen als Befehl";
inline constexpr std::string_view kOrderTearLine =
    "ihr Name erg\x84"
    "be eine Trennlinie (---), nach der der Robot nicht weiterliest";

struct OrderLeftOut {
    std::string tag;
    std::string_view why;  // one of the kOrder... reasons above
    bool operator==(const OrderLeftOut& other) const {
        return tag == other.tag && why == other.why;
    }
};

struct AreaOrder {
    // The lines to send, in catalogue order; cancellations of ordered areas
    // that have left the catalogue follow, in the record's order.
    std::vector<std::string> lines;
    // What the uplink has been asked for once these lines are sent: the
    // marked areas of the catalogue, in catalogue order and spelling, then
    // the ordered areas missing from it that are still marked.
    std::vector<std::string> ordered;
    // Catalogue tags left out, in catalogue order, each with the reason.
    std::vector<OrderLeftOut> leftOut;
};

// The lines for the uplink. `catalogue` holds the catalogue's tags in file
// order, `marked` the areas the sysop has marked, `ordered` those the uplink
// was last asked for. The first order (nothing ordered yet) and an order
// with `whole` tell the whole state: "+" for every marked area of the
// catalogue, "-" for every other one and for ordered areas gone from it.
// A later order says only what changed: "+" for areas marked since, "-" for
// areas unmarked since and for ordered areas gone from the catalogue. An
// area still marked is never cancelled, even when the catalogue lacks it. No
// lines: nothing to say (also for a first order without a marked area,
// unless `whole` asks for the cancellations all the same). A tag that must
// not go out is left out, also from the record's cancellations.
AreaOrder orderLines(const std::vector<std::string>& catalogue,
                     const std::vector<std::string>& marked,
                     const std::vector<std::string>& ordered, bool whole = false);
