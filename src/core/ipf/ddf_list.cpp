#include "core/ipf/ddf_list.h"

#include "core/ipf/ipf_render.h"

std::string ddfRenderHtml(const DdfData& data) {
    std::string html;
    for (const DdfListData& list : data.lists) {
        if (list.items.empty()) continue;
        std::string block;
        const std::size_t width = list.termWidth > 0 ? static_cast<std::size_t>(list.termWidth) : 0;
        for (const DdfListItemData& item : list.items) {
            std::string line = item.term;
            if (line.size() < width) {
                line.append(width - line.size(), ' ');
            } else {
                line += ' ';
            }
            line += item.description;
            // A stray line end would break the two columns apart.
            for (char& c : line) {
                if (c == '\n' || c == '\r') c = ' ';
            }
            if (!block.empty() && list.doubleSpaced) block += '\n';
            block += line;
            block += '\n';
        }
        block.pop_back();
        html += "<pre>" + ipfHtmlText(block) + "</pre>\n";
    }
    return html;
}
