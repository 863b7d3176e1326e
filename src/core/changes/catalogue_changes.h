// What changed in the area catalogue since the sysop last acknowledged it.
//
// The network sends QelAreas.DAT again whenever areas come, go or are
// renamed. The catalogue the sysop last acknowledged is kept beside
// VuzEduv.CFG as QelAreas.ACK, a copy of that catalogue's bytes, and every
// comparison is made with it, not with the catalogue before: a catalogue
// that changes back and forth while nobody looks shows, and loses, nothing.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/areas/catalogue.h"
#include "core/config/config.h"

// The file of the acknowledged catalogue, beside VuzEduv.CFG.
inline constexpr char kAcknowledgedName[] = "QelAreas.ACK";

struct GoneArea {
    Area area;
    bool linked = false;   // an AreaLink line names it
    bool ordered = false;  // an AreaOrdered line names it: the uplink still sends it
};

struct ChangedArea {
    Area before;
    Area after;
};

struct CatalogueChanges {
    std::vector<Area> added;           // in the current catalogue's order
    std::vector<GoneArea> gone;        // in the acknowledged catalogue's order
    std::vector<ChangedArea> changed;  // tag spelling, group, short name or description
    bool empty() const { return added.empty() && gone.empty() && changed.empty(); }
};

// Compares by tag, without regard to letter case; `config` tells which gone
// areas were linked and ordered.
CatalogueChanges changesBetween(const Catalogue& acknowledged, const Catalogue& current,
                                const Config& config);

// Whether `tag` matches an AutoLink pattern: '*' stands for any run of
// characters (none too), '?' for one; letter case does not count.
bool autoLinkMatches(std::string_view pattern, std::string_view tag);

// The catalogue's own date line: the text of its first comment line that
// begins with "Stand:" ("Stand: 04.12.1994"), blanks around it dropped;
// empty when it has none.
std::string catalogueDate(std::string_view text);

// The lines that tell the changes (code page 437, no line ends): the dates,
// then one line per area, new, gone, changed. None when nothing changed.
std::vector<std::string> changesLines(const CatalogueChanges& changes, std::string_view date,
                                      std::string_view acknowledgedDate);

// "3 neu, 1 entfallen (1 davon markiert), 2 ge\x84ndert".
std::string changesCounts(const CatalogueChanges& changes);

// The acknowledged catalogue as it was read.
struct Acknowledged {
    Catalogue catalogue;
    std::string date;  // its date line
};

enum AckReadResult : int {
    AckRead = 0,
    AckMissing = 1,     // none kept yet: the catalogue of the next start is the first
    AckUnreadable = 2,  // there, but it cannot be read whole
};

// Reads QelAreas.ACK from `directory` (the current one when empty). Its
// problems go nowhere: the sysop never edits it.
AckReadResult ackRead(Acknowledged& acknowledged, std::string_view directory = {});

enum AckWriteResult : int {
    AckWritten = 0,
    AckNotWritten = 1,  // the old file stays as it was
};

// Keeps `catalogueText` (a catalogue's bytes, as read) as the acknowledged
// catalogue, replacing the old one atomically.
AckWriteResult ackWrite(std::string_view catalogueText, std::string_view directory = {});

// Reads `text` (a whole file's bytes) as a catalogue into `catalogue`; the
// reason it cannot serve as the network's catalogue (German, code page
// 437), or nothing when it can. It cannot when it is empty, holds a NUL
// byte (the reader would stop there, the rest unread), has a line the
// reader counts as a problem (logged to `log`), or holds no area.
std::optional<std::string> catalogueRefusal(const std::string& text, Catalogue& catalogue,
                                            ScanLog& log);

// The current catalogue beside the acknowledged one, as the windows and
// "qelinfo changes" see it.
struct CatalogueReview {
    std::string text;  // QelAreas.DAT's bytes: what an acknowledgement keeps
    std::string date;
    std::string acknowledgedDate;
    CatalogueChanges changes;
    std::string refusal;  // ReviewNoCatalogue: why QelAreas.DAT cannot serve
};

enum ReviewResult : int {
    ReviewRead = 0,           // compared; `changes` may be empty
    ReviewFirst = 1,          // nothing acknowledged yet: this catalogue is the first
    ReviewNoCatalogue = 2,    // QelAreas.DAT cannot be read whole: `refusal`
    ReviewAckUnreadable = 3,  // QelAreas.ACK is there but cannot be read whole
};

// Reads QelAreas.DAT and QelAreas.ACK from the current directory and
// compares them; `config` tells the links and the record. Problems of the
// catalogue go to `log`.
ReviewResult catalogueReview(const Config& config, ScanLog& log, CatalogueReview& review);
