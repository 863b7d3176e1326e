// The help library reader and renderer on arbitrary bytes: neither may
// crash, and what the reader hands on must keep its start and end elements
// balanced.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/ipf/ddf_list.h"
#include "platform/ipf/ipf_index.h"
#include "platform/ipf/ipf_library.h"
#include "platform/ipf/ipf_render.h"

namespace {

int depthChange(IpfKind kind) {
    switch (kind) {
        case IpfKind::LinesBegin:
        case IpfKind::XmpBegin:
        case IpfKind::ListBegin:
        case IpfKind::DlBegin:
        case IpfKind::HpBegin:
        case IpfKind::LinkBegin:
        case IpfKind::NtBegin:
        case IpfKind::WarningBegin:
            return 1;
        case IpfKind::LinesEnd:
        case IpfKind::XmpEnd:
        case IpfKind::ListEnd:
        case IpfKind::DlEnd:
        case IpfKind::HpEnd:
        case IpfKind::LinkEnd:
        case IpfKind::NtEnd:
        case IpfKind::WarningEnd:
            return -1;
        default:
            return 0;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view source(reinterpret_cast<const char*>(data), size);
    const IpfLibrary library = ipfParse(source);
    for (std::size_t p = 0; p < library.panels.size(); ++p) {
        int depth = 0;
        for (const IpfElement& e : library.panels[p].body) {
            depth += depthChange(e.kind);
            if (depth < 0) std::abort();
        }
        if (depth != 0) std::abort();
        ipfRenderPanel(library, static_cast<int>(p), [&](int res) {
            DdfData data;
            data.lists.push_back(
                {res % 40, res % 2 == 0, {{library.title, library.panels[p].title}}});
            return ddfRenderHtml(data);
        });
    }
    ipfSortedIndex(library);
    ipfFindPanelByName(library, source.substr(0, 8));
    return 0;
}
