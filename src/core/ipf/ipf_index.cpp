#include "core/ipf/ipf_index.h"

#include <algorithm>
#include <string>
#include <unordered_map>

#include "core/text/str.h"

namespace {

// Sort key: letters without regard to case, German umlauts as their base
// letter and sharp s as "ss" (code page 437).
std::string sortKey(const std::string& text) {
    std::string key;
    for (char c : text) {
        switch (static_cast<unsigned char>(c)) {
            case 0x84:
            case 0x8E:
                key += 'a';
                break;
            case 0x94:
            case 0x99:
                key += 'o';
                break;
            case 0x81:
            case 0x9A:
                key += 'u';
                break;
            case 0xE1:
                key += "ss";
                break;
            default:
                key += strFoldCase(c);
        }
    }
    return key;
}

}  // namespace

std::vector<IpfIndexGroup> ipfSortedIndex(const IpfLibrary& library) {
    const std::vector<IpfIndexEntry>& index = library.index;
    std::vector<std::string> keys;
    keys.reserve(index.size());
    for (const IpfIndexEntry& e : index) keys.push_back(sortKey(e.text));
    auto before = [&](int a, int b) { return keys[a] != keys[b] ? keys[a] < keys[b] : a < b; };

    std::vector<IpfIndexGroup> groups;
    std::unordered_map<std::string, std::size_t> groupById;
    for (std::size_t i = 0; i < index.size(); ++i) {
        if (index[i].level != 1) continue;
        if (!index[i].id.empty()) groupById.emplace(strFolded(index[i].id), groups.size());
        groups.push_back({static_cast<int>(i), {}});
    }
    for (std::size_t i = 0; i < index.size(); ++i) {
        if (index[i].level != 2) continue;
        auto it = groupById.find(strFolded(index[i].refid));
        if (it == groupById.end()) {
            groups.push_back({static_cast<int>(i), {}});
        } else {
            groups[it->second].entries.push_back(static_cast<int>(i));
        }
    }
    for (IpfIndexGroup& g : groups) std::sort(g.entries.begin(), g.entries.end(), before);
    std::sort(groups.begin(), groups.end(), [&](const IpfIndexGroup& a, const IpfIndexGroup& b) {
        return before(a.entry, b.entry);
    });
    return groups;
}
