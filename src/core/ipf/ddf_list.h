// Dynamic data that an application hands to the help manager for a panel's
// `:ddf res=N.` block: here, the definition lists built with DdfBeginList,
// DdfListItem and DdfEndList.
#pragma once

#include <string>
#include <vector>

struct DdfListItemData {
    std::string term;  // code page 437
    std::string description;
};

struct DdfListData {
    int termWidth = 0;          // characters
    bool doubleSpaced = false;  // a blank line between items
    std::vector<DdfListItemData> items;
};

struct DdfData {
    std::vector<DdfListData> lists;
    bool listOpen = false;
};

// Each list as a compact two-column block in a monospaced font: the term
// padded to its column's width; a longer term pushes the description to the
// right by one blank (no line break, as for HMBT_NONE). UTF-8 HTML.
std::string ddfRenderHtml(const DdfData& data);
