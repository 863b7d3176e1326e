// Fuzz target for the help library reader: VUZEDUV.IPF lies outside the
// program and may be edited. Besides the sanitizers it checks what the help
// window relies on after any read:
//   - every panel's body is balanced: each begin element is closed by its
//     own end element, in order, and no end element stands alone;
//   - heading levels are 1 to 6, resource numbers 0 to 65535, and every
//     index entry points at an existing panel;
//   - panels are found again by their number and name;
//   - every panel renders, with dynamic data where it asks for some, and the
//     sorted index names existing entries.
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/ipf/ddf_list.h"
#include "core/ipf/ipf_index.h"
#include "core/ipf/ipf_library.h"
#include "core/ipf/ipf_render.h"
#include "fuzz_check.h"

namespace {

// The elements that open a part of a panel's body, each with the end
// element that closes it.
constexpr std::pair<IpfKind, IpfKind> kBeginEnd[] = {
    {IpfKind::LinesBegin, IpfKind::LinesEnd}, {IpfKind::XmpBegin, IpfKind::XmpEnd},
    {IpfKind::ListBegin, IpfKind::ListEnd},   {IpfKind::DlBegin, IpfKind::DlEnd},
    {IpfKind::HpBegin, IpfKind::HpEnd},       {IpfKind::LinkBegin, IpfKind::LinkEnd},
    {IpfKind::NtBegin, IpfKind::NtEnd},       {IpfKind::WarningBegin, IpfKind::WarningEnd},
};

// The end element that closes `kind`, or Text when `kind` opens nothing.
IpfKind closerOf(IpfKind kind) {
    for (const auto& [begin, end] : kBeginEnd)
        if (begin == kind) return end;
    return IpfKind::Text;
}

bool isCloser(IpfKind kind) {
    return std::any_of(std::begin(kBeginEnd), std::end(kBeginEnd),
                       [kind](const auto& pair) { return pair.second == kind; });
}

void checkBalanced(const IpfPanel& panel) {
    std::vector<const IpfElement*> open;
    for (const IpfElement& e : panel.body) {
        if (closerOf(e.kind) != IpfKind::Text) {
            open.push_back(&e);
        } else if (isCloser(e.kind)) {
            FUZZ_CHECK(!open.empty());
            FUZZ_CHECK(closerOf(open.back()->kind) == e.kind);
            if (e.kind == IpfKind::HpEnd) FUZZ_CHECK(open.back()->value == e.value);
            open.pop_back();
        }
    }
    FUZZ_CHECK(open.empty());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string_view source(reinterpret_cast<const char*>(data), size);
    const IpfLibrary library = ipfParse(source);

    const int panels = static_cast<int>(library.panels.size());
    for (int i = 0; i < panels; ++i) {
        const IpfPanel& p = library.panels[i];
        FUZZ_CHECK(p.level >= 1 && p.level <= 6);
        FUZZ_CHECK(p.res >= 0 && p.res <= 65535);
        checkBalanced(p);
        if (p.res != 0) {
            const int found = ipfFindPanelByRes(library, p.res);
            FUZZ_CHECK(found >= 0 && found <= i && library.panels[found].res == p.res);
        }
        if (!p.name.empty()) {
            const int found = ipfFindPanelByName(library, p.name);
            FUZZ_CHECK(found >= 0 && found < panels);
        }
        ipfRenderPanel(library, i, [&](int res) {
            DdfData data;
            data.lists.push_back({res % 40, res % 2 == 0, {{library.title, p.title}}});
            return ddfRenderHtml(data);
        });
    }
    for (const IpfIndexEntry& e : library.index) {
        FUZZ_CHECK(e.level == 1 || e.level == 2);
        FUZZ_CHECK(e.panel >= 0 && e.panel < panels);
    }
    ipfFindPanelByName(library, source.substr(0, 8));
    for (const IpfIndexGroup& g : ipfSortedIndex(library)) {
        FUZZ_CHECK(g.entry >= 0 && g.entry < static_cast<int>(library.index.size()));
        for (const int e : g.entries)
            FUZZ_CHECK(e >= 0 && e < static_cast<int>(library.index.size()));
    }
    return 0;
}
