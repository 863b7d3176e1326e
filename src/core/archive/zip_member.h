// Taking one file out of a ZIP archive: the network's catalogue may arrive
// packed. The archive code is minizip's (zlib's contrib), behind this one
// function, so that the core knows nothing of it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

enum ZipResult : int {
    ZipTaken = 0,
    ZipNotAnArchive = 1,  // not a ZIP archive (or one that cannot be opened)
    ZipNoMember = 2,      // no file of that name in it
    ZipSeveral = 3,       // more than one file of that name (in different folders or cases)
    ZipTooLarge = 4,      // the file unpacks to more than the bound
    ZipBroken = 5,        // the file cannot be unpacked whole (damaged, encrypted)
    ZipUnsupported = 6,   // this build has no unpacker (no minizip)
};

// Whether the bytes begin as a ZIP archive does ("PK\3\4", or "PK\5\6" for
// an empty one).
bool zipLooksLikeArchive(std::string_view bytes);

// Unpacks the one file of the archive `archive` (its bytes, as read once
// from its file) whose name, without its folders and letter case, is
// `name`, into `bytes`, at most `bound` bytes.
ZipResult zipTakeMember(std::string_view archive, std::string_view name, std::size_t bound,
                        std::string& bytes);

// Why, in German (code page 437), for a message.
std::string zipResultText(ZipResult result, std::string_view name);
