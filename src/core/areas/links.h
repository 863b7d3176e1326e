// The areas the sysop has linked: their tags, at most 512, in the order they
// were linked and searched without regard to letter case.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

inline constexpr int kLinkSlots = 512;
// The longest tag an "AreaLink" line of VuzEduv.CFG gives back whole.
inline constexpr std::size_t kLinkTagCapacity = 1023;

// Result of Links::add.
enum LinksResult : int {
    LinksStored = 0,
    LinksFull = 1,     // all 512 slots taken; nothing stored
    LinksTooLong = 2,  // longer than kLinkTagCapacity: it would not read back; nothing stored
};

class Links {
  public:
    LinksResult add(std::string_view tag);
    void remove(std::string_view tag);
    bool contains(std::string_view tag) const;
    bool any() const { return !tags_.empty(); }
    bool full() const { return tags_.size() >= static_cast<std::size_t>(kLinkSlots); }
    int count() const { return static_cast<int>(tags_.size()); }
    void clear() { tags_.clear(); }

    auto begin() const { return tags_.begin(); }
    auto end() const { return tags_.end(); }

    // The same tags in the same order, letter case included.
    bool operator==(const Links& other) const { return tags_ == other.tags_; }
    bool operator!=(const Links& other) const { return tags_ != other.tags_; }

  private:
    std::vector<std::string> tags_;
};
