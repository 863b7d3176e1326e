// The help index: the library's :i1 entries in alphabetical order, each
// with the :i2 entries that refer to it.
#pragma once

#include <vector>

#include "core/ipf/ipf_library.h"

struct IpfIndexGroup {
    int entry = 0;             // into IpfLibrary::index
    std::vector<int> entries;  // :i2 entries under it, sorted
};

// An :i2 whose refid names no :i1 stands on its own as a group.
std::vector<IpfIndexGroup> ipfSortedIndex(const IpfLibrary& library);
