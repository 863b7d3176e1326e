// The program's settings and linked areas, and their file VuzEduv.CFG.
//
// Every setting is a member of Config named by its keyword in the file. One
// table in config.cpp describes each of them (keyword, member, default,
// capacity, how the file gives it and when it is written) and drives
// reading, writing, resetting and cfgSet; a new setting is a member here
// and a row there (and a line in operator==).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/areas/links.h"
#include "core/scan/scanner.h"

struct Config {
    std::string MaximusCtl;
    std::string AdeptPath;
    std::string JunkTickCfg;
    std::string UploadPath;
    std::string AreasPath;
    int32_t UseAreaNames = 0;
    int32_t AreaNoStart = 0;
    int32_t AreaNoDiff = 0;
    std::string LevelVisible;
    std::string LevelDownload;
    std::string LevelUpload;
    std::string DefaultLinks;
    std::string AreaParams;
    std::string DummyPath;
    std::string TicOrigin;
    std::string TicPassword;
    Links links;  // AreaLink lines
    // Settings added later; each is written only when it differs from its default.
    int32_t TicComplete = 0;     // 1: the dummy TICs carry Size, Crc, To, Created and Path
    std::string TicTo;           // the sysop's own address, for the To line of complete TICs
    std::string Outbound;        // the mailer's outbound (BSO) for the administrator's zone
    int32_t MaximusVersion = 0;  // 2: Maximus/2 CBCS, 3: Maximus 3
    std::string FileboneList;
    // The request to the uplink's file robot (FileFix).
    std::string OwnAddress;       // the sysop's address; empty: the address TicTo begins with
    std::string Uplink;           // the uplink's address
    std::string FilefixRobot;     // the robot's name, "FileFix"
    std::string FilefixPassword;  // the robot's password: never shown, logged or quoted
    std::string PacketPassword;   // the packet header's password; empty when the uplink has none
    Links ordered;                // AreaOrdered lines: what the uplink was last asked for
    int32_t FilefixCrash = 0;     // 1: the request goes crash (".cut"), else normal (".out")
    // "qelinfo update": what it does besides showing a new catalogue's changes.
    Links autoLinks;          // AutoLink lines: patterns ('*', '?') of new areas to link
    Links updateOutputs;      // UpdateOutput lines: the formats written before, by batch name
    int32_t UpdateOrder = 0;  // 1: the order goes to the uplink as with "update --order"

    Config();  // every setting at its default, no area linked
};

// Equal in every member, the links and the ordered areas in their order. A
// new member is compared here too: the settings tests compare whole Configs
// through this alone.
bool operator==(const Config& a, const Config& b);
inline bool operator!=(const Config& a, const Config& b) {
    return !(a == b);
}

// Stores a text setting; a text longer than the setting's capacity is
// ignored, as the dialogs' fields never give one.
void cfgSet(Config& config, std::string Config::*setting, std::string_view text);
// Stores a number setting; MaximusVersion takes 3, any other value gives 2.
void cfgSet(Config& config, int32_t Config::*setting, int32_t value);

// The bytes a text setting holds, for the fields that show it.
std::size_t cfgCapacity(std::string Config::*setting);

// The keyword of a setting, for messages that name it.
std::string_view cfgKeyword(std::string Config::*setting);
std::string_view cfgKeyword(int32_t Config::*setting);
std::string_view cfgLinkKeyword();          // the keyword of the links' lines
std::string_view cfgOrderedKeyword();       // the keyword of the ordered areas' lines
std::string_view cfgUpdateOutputKeyword();  // the keyword of the written formats' lines

// The sysop's own address: OwnAddress, or when that is empty the address at
// the front of TicTo ("2:2448/12 Test Sysop"), which older files hold alone.
// Empty when neither gives one.
std::string cfgOwnAddress(const Config& config);

// Reads the entries of a configuration's text into `config`: the links and
// the ordered areas are emptied first, every other setting keeps its value unless an entry sets
// it. Problems go to `log`. LoadClean or LoadProblems.
LoadResult cfgParse(const std::string& text, Config& config, ScanLog& log);

// Reads VuzEduv.CFG from `directory` (the current directory when empty). A
// LoadResult; with LoadCannotOpen or LoadNothingRead nothing changes.
LoadResult cfgRead(Config& config, ScanLog& log, std::string_view directory = {});

// The text cfgWrite puts into the file, with LF line ends (CR LF on disk).
std::string cfgFormat(const Config& config);

// Results of cfgWrite.
enum CfgWriteResult : int {
    CfgWritten = 0,
    CfgNotWritten = 1,  // the old file is left as it was
};

// Writes VuzEduv.CFG whole, replacing the old file atomically and readable
// by its owner only. A CfgWriteResult.
CfgWriteResult cfgWrite(const Config& config, std::string_view directory = {});

// Records in `config` that the output `batchName` was written, so that
// "qelinfo update" writes it again. True when it was not recorded before.
bool cfgRecordOutput(Config& config, std::string_view batchName);

// Adds the line "UpdateOutput NAME" to VuzEduv.CFG in `directory` and
// leaves every other byte of it as it is (a batch run must not reformat a
// file the sysop keeps by hand): before its end-of-file comment when it
// has one, else at the end, in the file's own line ends. Replaces the file
// atomically, readable by its owner only. A CfgWriteResult.
CfgWriteResult cfgAppendOutput(std::string_view batchName, std::string_view directory = {});
