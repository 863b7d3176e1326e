// Settings and the configuration file VuzEduv.CFG.
//
// Every setting is named by its keyword in the file. Text settings are
// fixed-size buffers (capacity + 1 bytes); the others are integers.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct Settings {
    char MaximusCtl[1024];
    char JunkTickCfg[1024];
    char UploadPath[1024];
    char AreasPath[1024];
    int32_t UseAreaNames;
    int32_t AreaNoStart;
    int32_t AreaNoDiff;
    char LevelVisible[256];
    char LevelDownload[256];
    char LevelUpload[256];
    char DefaultLinks[4097];
    char DummyPath[1024];
    char TicPassword[33];
    char TicOrigin[65];
    char AreaParams[100];
    char AdeptPath[1024];
    int32_t TicComplete;     // 1: the dummy TICs carry Size, Crc, To, Created and Path
    char TicTo[65];          // the sysop's own address, for the To line of complete TICs
    char Outbound[1024];     // the mailer's outbound (BSO) for the administrator's zone
    int32_t MaximusVersion;  // 2: Maximus/2 CBCS, 3: Maximus 3
    char FileboneList[1024];
};
extern Settings settings;

// Keywords of VuzEduv.CFG; the index selects the reader's handling.
inline constexpr int kCfgKeywordCount = 22;
extern const char* const cfgKeywords[kCfgKeywordCount];

// Puts every setting back to its built-in default.
void cfgResetDefaults();

// Reads VuzEduv.CFG (in directory, or the current directory) into the
// settings and the LinkList. Returns a LoadResult.
int cfgRead(std::optional<std::string_view> directory = std::nullopt);

// The parsing half of cfgRead, for a text from scanLoadFile or scanTakeText:
// empties the LinkList, reads the entries and returns 0 or 1.
int cfgParseText(const std::string& text);

// Writes VuzEduv.CFG whole, replacing the old file atomically and readable
// by its owner only. 0 when written; 1 when it could not be written, in
// which case the old file is left as it was.
int cfgWrite(std::optional<std::string_view> directory = std::nullopt);

// The text cfgWrite puts into the file, with LF line ends (CR LF on disk).
std::string cfgFormat();

// Text setters ignore a text longer than the setting's capacity.
const char* cfgGetMaximusCtl();
const char* cfgGetJunkTickCfg();
const char* cfgGetUploadPath();
const char* cfgGetAreasPath();
int32_t cfgGetUseAreaNames();
int32_t cfgGetAreaNoStart();
int32_t cfgGetAreaNoDiff();
const char* cfgGetLevelVisible();
const char* cfgGetLevelDownload();
const char* cfgGetLevelUpload();
const char* cfgGetDefaultLinks();
const char* cfgGetDummyPath();
const char* cfgGetTicPassword();
const char* cfgGetTicOrigin();
const char* cfgGetAreaParams();
const char* cfgGetAdeptPath();
int32_t cfgGetTicComplete();
const char* cfgGetTicTo();
const char* cfgGetOutbound();
int32_t cfgGetMaximusVersion();
const char* cfgGetFileboneList();

void cfgSetMaximusCtl(std::string_view text);
void cfgSetJunkTickCfg(std::string_view text);
void cfgSetUploadPath(std::string_view text);
void cfgSetAreasPath(std::string_view text);
void cfgSetUseAreaNames(int32_t value);
void cfgSetAreaNoStart(int32_t value);
void cfgSetAreaNoDiff(int32_t value);
void cfgSetLevelVisible(std::string_view text);
void cfgSetLevelDownload(std::string_view text);
void cfgSetLevelUpload(std::string_view text);
void cfgSetDefaultLinks(std::string_view text);
void cfgSetDummyPath(std::string_view text);
void cfgSetTicPassword(std::string_view text);
void cfgSetTicOrigin(std::string_view text);
void cfgSetAreaParams(std::string_view text);
void cfgSetAdeptPath(std::string_view text);
void cfgSetTicComplete(int32_t value);
void cfgSetTicTo(std::string_view text);
void cfgSetOutbound(std::string_view text);
void cfgSetMaximusVersion(int32_t value);  // 3 selects Maximus 3; any other value 2
void cfgSetFileboneList(std::string_view text);
