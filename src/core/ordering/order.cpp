#include "core/ordering/order.h"

#include <set>
#include <string_view>

#include "core/rules/consumer_values.h"
#include "core/text/str.h"

namespace {

// Tags folded to one letter case, for the comparisons.
std::set<std::string> foldedSet(const std::vector<std::string>& tags) {
    std::set<std::string> set;
    for (const std::string& tag : tags) set.insert(strFolded(tag));
    return set;
}

// Why the tag must not go out; empty when it may.
std::string_view refusal(std::string_view tag) {
    if (genHasControlByte(tag)) return kOrderControlByte;
    if (tag.find_first_of("*?") != std::string_view::npos) return kOrderPattern;
    // "-" before it, "--" would make "---": where a robot stops reading.
    if (tag.starts_with("--")) return kOrderTearLine;
    if (tag.find_first_of("-+%") == 0) return kOrderCommand;
    return {};
}

}  // namespace

AreaOrder orderLines(const std::vector<std::string>& catalogue,
                     const std::vector<std::string>& marked,
                     const std::vector<std::string>& ordered, bool whole) {
    const std::set<std::string> isMarked = foldedSet(marked);
    const std::set<std::string> wasOrdered = foldedSet(ordered);
    std::set<std::string> inCatalogue;
    AreaOrder order;

    bool anyMarked = false;
    for (const std::string& tag : catalogue)
        anyMarked = anyMarked || (refusal(tag).empty() && isMarked.contains(strFolded(tag)));
    // A first order without a marked area would only cancel what the
    // uplink was never asked for.
    const bool tellAll = whole || (ordered.empty() && anyMarked);

    for (const std::string& tag : catalogue) {
        const std::string folded = strFolded(tag);
        if (!inCatalogue.insert(folded).second) continue;  // the same area again
        if (const std::string_view why = refusal(tag); !why.empty()) {
            order.leftOut.push_back({tag, why});
            continue;
        }
        const bool want = isMarked.contains(folded);
        const bool has = wasOrdered.contains(folded);
        if (want) order.ordered.push_back(tag);
        if (tellAll || want != has) order.lines.push_back((want ? "+" : "-") + tag);
    }
    // An ordered area the catalogue lacks but the sysop still links is kept:
    // the catalogue may only have lost it on the way, and a cancellation
    // would take from the sysop what they want. It stays in the record.
    std::set<std::string> cancelled;
    for (const std::string& tag : ordered) {
        const std::string folded = strFolded(tag);
        if (inCatalogue.contains(folded) || !refusal(tag).empty() ||
            !cancelled.insert(folded).second)
            continue;
        if (isMarked.contains(folded))
            order.ordered.push_back(tag);
        else
            order.lines.push_back("-" + tag);
    }
    return order;
}
