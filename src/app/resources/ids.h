// Every resource number of the program, named once: dialogs, their controls,
// menu items, icons, help tables and help panels. The templates, the dialog
// procedures, the help tables and the tests all use these names. The string
// ids come with the string table in the core, which batch mode reads too.
//
// Control ids are numbered near their dialog and repeat across dialogs (3072
// is a group box in one dialog and a check box in another), so every control
// is named after its dialog. Values never change: the help library, saved
// window positions and the tests know them.
#pragma once

#include <type_traits>

#include "core/text/string_table.h"
#include "pm/pm.h"

// Dialogs (and page windows). A dialog's frame icon has the dialog's number.
inline constexpr USHORT kMainDialogId = 3000;
inline constexpr USHORT kAreaMarkDialogId = 3010;
inline constexpr USHORT kNoticeDialogId = 3041;
inline constexpr USHORT kProductInfoDialogId = 3045;
inline constexpr USHORT kMaximusDialogId = 3053;
inline constexpr USHORT kTickerDialogId = 3065;
inline constexpr USHORT kDummyTicsDialogId = 3068;
inline constexpr USHORT kFormDialogId = 3500;
inline constexpr USHORT kFormGeneralPageId = 3510;
inline constexpr USHORT kFormLinesPageId = 3530;
inline constexpr USHORT kFormNetworkPageId = 3550;
inline constexpr USHORT kFormServerPageId = 3570;
inline constexpr USHORT kAdeptDialogId = 3600;
inline constexpr USHORT kFileboneDialogId = 3630;
inline constexpr USHORT kMailerDialogId = 3650;
inline constexpr USHORT kOrderDialogId = 3660;
inline constexpr USHORT kChangesDialogId = 3700;

// The main dialog's action bar.
inline constexpr USHORT kMainMenuId = 3000;

// Menu items. The pull-downs first, then their items; the push buttons of the
// main dialog that act as an item are named below.
inline constexpr USHORT kMenuInfo = 2000;
inline constexpr USHORT kMenuAreas = 2008;
inline constexpr USHORT kMenuServices = 2013;
inline constexpr USHORT kMenuHelp = 2016;
inline constexpr USHORT kCmdIdea = 2001;
inline constexpr USHORT kCmdRealisation = 2002;
inline constexpr USHORT kCmdEchos = 2003;
inline constexpr USHORT kCmdRouting = 2004;
inline constexpr USHORT kCmdMagics = 2005;
inline constexpr USHORT kCmdFormInfo = 2006;
inline constexpr USHORT kCmdMarkAreas = 2009;
inline constexpr USHORT kCmdMaximus = 2010;
inline constexpr USHORT kCmdTicker = 2011;
inline constexpr USHORT kCmdDummyTics = 2012;
inline constexpr USHORT kCmdForm = 2014;
inline constexpr USHORT kCmdExit = 2015;
inline constexpr USHORT kCmdHelpIndex = 2017;
inline constexpr USHORT kCmdGeneralHelp = 2018;
inline constexpr USHORT kCmdHelpForHelp = 2019;
inline constexpr USHORT kCmdProductInfo = 2020;
inline constexpr USHORT kCmdMembers = 2021;
inline constexpr USHORT kCmdAdept = 2022;
inline constexpr USHORT kCmdFilebone = 2024;
inline constexpr USHORT kCmdMailer = 2023;
inline constexpr USHORT kCmdOrderAreas = 2025;
inline constexpr USHORT kCmdCatalogueChanges = 2026;

// Icons. Push buttons name theirs in their text, "#" and the number.
inline constexpr USHORT kIconMagics = 1000;
inline constexpr USHORT kIconForm = 1001;
inline constexpr USHORT kIconRouting = 1002;
inline constexpr USHORT kIconProductInfo = 1003;
inline constexpr USHORT kIconCancel = 1004;
inline constexpr USHORT kIconOk = 1005;
inline constexpr USHORT kIconIdea = 1006;
inline constexpr USHORT kIconEchos = 1007;
inline constexpr USHORT kIconRealisation = 1008;
inline constexpr USHORT kIconHelp = 1009;
inline constexpr USHORT kIconSelectAll = 1011;
inline constexpr USHORT kIconDeselectAll = 1012;
inline constexpr USHORT kIconAreaMark = 1013;
inline constexpr USHORT kIconMembers = 1014;

// The text "#<icon>" of a push button (or icon control) showing icon `id`,
// which has four digits.
template <USHORT id, typename = std::enable_if_t<(id >= 1000 && id <= 9999)>>
inline constexpr char kIconText[] = {'#',
                                     static_cast<char>('0' + id / 1000),
                                     static_cast<char>('0' + id / 100 % 10),
                                     static_cast<char>('0' + id / 10 % 10),
                                     static_cast<char>('0' + id % 10),
                                     '\0'};

// Main dialog 3000.
inline constexpr USHORT kMainBannerBox = 3100;
inline constexpr USHORT kMainNetName = 3101;
inline constexpr USHORT kMainSubtitle = 3102;
inline constexpr USHORT kMainVersion = 3103;
inline constexpr USHORT kMainMadeBy = 3104;
inline constexpr USHORT kMainButtonBox = 3105;
inline constexpr USHORT kMainIdeaButton = 3001;
inline constexpr USHORT kMainRealisationButton = 3002;
inline constexpr USHORT kMainEchosButton = 3003;
inline constexpr USHORT kMainRoutingButton = 3004;
inline constexpr USHORT kMainMagicsButton = 3005;
inline constexpr USHORT kMainAreaMarkButton = 3006;
inline constexpr USHORT kMainFormButton = 3007;
inline constexpr USHORT kMainHelpButton = 3009;
inline constexpr USHORT kMainMembersButton = 3078;

// Product information 3045.
inline constexpr USHORT kProductTitle = 3046;
inline constexpr USHORT kProductWrittenFor = 3047;
inline constexpr USHORT kProductDesign = 3048;
inline constexpr USHORT kProductContributors = 3049;
inline constexpr USHORT kProductFree = 3050;
inline constexpr USHORT kProductIcon = 3051;
inline constexpr USHORT kProductMadeForYou = 3052;

// Notice 3041.
inline constexpr USHORT kNoticeText = 3042;
inline constexpr USHORT kNoticeOk = 3043;
inline constexpr USHORT kNoticeHelp = 3044;

// Area marking 3010.
inline constexpr USHORT kAreaMarkList = 3011;
inline constexpr USHORT kAreaMarkOk = 3012;
inline constexpr USHORT kAreaMarkCancel = 3013;
inline constexpr USHORT kAreaMarkSelectAll = 3014;
inline constexpr USHORT kAreaMarkDeselectAll = 3015;
inline constexpr USHORT kAreaMarkHelp = 3016;

// The push buttons every generator dialog (3053, 3600, 3630, 3065, 3068) has.
inline constexpr USHORT kGeneratorOk = 3043;
inline constexpr USHORT kGeneratorCancel = 3064;
inline constexpr USHORT kGeneratorHelp = 3009;

// Maximus/2 CBCS area file 3053.
inline constexpr USHORT kMaximusDirsBox = 3072;
inline constexpr USHORT kMaximusCtlFileLabel = 3075;
inline constexpr USHORT kMaximusCtlFile = 3054;
inline constexpr USHORT kMaximusAreasPathLabel = 3076;
inline constexpr USHORT kMaximusAreasPath = 3055;
inline constexpr USHORT kMaximusUseUpload = 3056;
inline constexpr USHORT kMaximusUploadPath = 3057;
inline constexpr USHORT kMaximusLevelBox = 3073;
inline constexpr USHORT kMaximusVisibleLabel = 3080;
inline constexpr USHORT kMaximusLevelVisible = 3058;
inline constexpr USHORT kMaximusDownloadLabel = 3081;
inline constexpr USHORT kMaximusLevelDownload = 3059;
inline constexpr USHORT kMaximusUploadLabel = 3082;
inline constexpr USHORT kMaximusLevelUpload = 3060;
inline constexpr USHORT kMaximusNumbersBox = 3074;
inline constexpr USHORT kMaximusUseNames = 3061;
inline constexpr USHORT kMaximusStartLabel = 3086;
inline constexpr USHORT kMaximusStart = 3062;
inline constexpr USHORT kMaximusDiffLabel = 3087;
inline constexpr USHORT kMaximusDiff = 3063;
// The grammar to write: Maximus/2 CBCS or Maximus 3 (MaximusVersion).
inline constexpr USHORT kMaximusGrammarLabel = 3091;
inline constexpr USHORT kMaximusGrammar2 = 3092;
inline constexpr USHORT kMaximusGrammar3 = 3093;

// AdeptXBBS area file 3600.
inline constexpr USHORT kAdeptDirsBox = 3601;
inline constexpr USHORT kAdeptAreaFileLabel = 3602;
inline constexpr USHORT kAdeptAreaFile = 3603;
inline constexpr USHORT kAdeptAreasPathLabel = 3604;
inline constexpr USHORT kAdeptAreasPath = 3605;
inline constexpr USHORT kAdeptUseUpload = 3606;
inline constexpr USHORT kAdeptUploadPath = 3607;
inline constexpr USHORT kAdeptNumbersBox = 3615;
inline constexpr USHORT kAdeptStartLabel = 3617;
inline constexpr USHORT kAdeptStart = 3618;
inline constexpr USHORT kAdeptDiffLabel = 3619;
inline constexpr USHORT kAdeptDiff = 3620;

// Ticker area definitions 3065.
inline constexpr USHORT kTickerSetupBox = 3072;
inline constexpr USHORT kTickerCfgFileLabel = 3073;
inline constexpr USHORT kTickerCfgFile = 3066;
inline constexpr USHORT kTickerLinksLabel = 3074;
inline constexpr USHORT kTickerDefaultLinks = 3067;
inline constexpr USHORT kTickerParamsLabel = 3083;
inline constexpr USHORT kTickerAreaParams = 3084;
inline constexpr USHORT kTickerAreasPathLabel = 3075;
inline constexpr USHORT kTickerAreasPath = 3055;
inline constexpr USHORT kTickerFormatBox = 3079;
inline constexpr USHORT kTickerJunkTick = 3080;
inline constexpr USHORT kTickerNef = 3081;
inline constexpr USHORT kTickerTTick = 3082;
inline constexpr USHORT kTickerFidoconfig = 3085;

// Dummy TIC files 3068.
inline constexpr USHORT kDummySetupBox = 3078;
inline constexpr USHORT kDummyPathLabel = 3072;
inline constexpr USHORT kDummyPath = 3069;
inline constexpr USHORT kDummyOriginLabel = 3073;
inline constexpr USHORT kDummyOrigin = 3070;
inline constexpr USHORT kDummyPasswordLabel = 3074;
inline constexpr USHORT kDummyPassword = 3071;
// Complete TICs (TicComplete, TicTo).
inline constexpr USHORT kDummyFormatBox = 3079;
inline constexpr USHORT kDummyComplete = 3075;
inline constexpr USHORT kDummyToLabel = 3076;
inline constexpr USHORT kDummyTo = 3077;

// FILEBONE.NA list 3630.
inline constexpr USHORT kFileboneBox = 3631;
inline constexpr USHORT kFileboneListLabel = 3632;
inline constexpr USHORT kFileboneList = 3633;

// Application form 3500 and its pages; no id repeats among them.
inline constexpr USHORT kFormNotebook = 3501;
inline constexpr USHORT kFormOk = 3502;
inline constexpr USHORT kFormCancel = 3503;
inline constexpr USHORT kFormHelp = 3504;
inline constexpr USHORT kFormSendCrash = 3505;  // shown only when Outbound is set
// Page 3510, general details.
inline constexpr USHORT kFormGeneralBox = 3511;
inline constexpr USHORT kFormSurnameLabel = 3512;
inline constexpr USHORT kFormSurname = 3018;
inline constexpr USHORT kFormFirstNameLabel = 3513;
inline constexpr USHORT kFormFirstName = 3019;
inline constexpr USHORT kFormCityLabel = 3514;
inline constexpr USHORT kFormPostCode = 3515;
inline constexpr USHORT kFormCity = 3020;
inline constexpr USHORT kFormVoicePrefix = 3021;
inline constexpr USHORT kFormVoiceArea = 3022;
inline constexpr USHORT kFormVoiceNumber = 3023;
inline constexpr USHORT kFormVoiceLabel = 3110;
inline constexpr USHORT kFormVoiceDash1 = 3078;
inline constexpr USHORT kFormVoiceDash2 = 3079;
// Page 3530, lines.
inline constexpr USHORT kFormLinesBox = 3531;
inline constexpr USHORT kFormFidoZone = 3027;
inline constexpr USHORT kFormFidoNet = 3028;
inline constexpr USHORT kFormFidoNode = 3029;
inline constexpr USHORT kFormFidoPoint = 3030;
inline constexpr USHORT kFormDataPrefix = 3024;
inline constexpr USHORT kFormDataArea = 3025;
inline constexpr USHORT kFormDataNumber = 3026;
inline constexpr USHORT kFormHasIsdn = 3072;
inline constexpr USHORT kFormIsdnZone = 3074;
inline constexpr USHORT kFormIsdnNet = 3075;
inline constexpr USHORT kFormIsdnNode = 3076;
inline constexpr USHORT kFormIsdnPoint = 3077;
inline constexpr USHORT kFormIsdnPrefix = 3532;
inline constexpr USHORT kFormIsdnArea = 3533;
inline constexpr USHORT kFormIsdnNumber = 3534;
inline constexpr USHORT kFormDataLabel = 3111;
inline constexpr USHORT kFormDataDash1 = 3081;
inline constexpr USHORT kFormDataDash2 = 3080;
inline constexpr USHORT kFormFidoLabel = 3085;
inline constexpr USHORT kFormFidoColon = 3088;
inline constexpr USHORT kFormFidoSlash = 3089;
inline constexpr USHORT kFormFidoDot = 3090;
inline constexpr USHORT kFormIsdnAkaLabel = 3095;
inline constexpr USHORT kFormIsdnColon = 3096;
inline constexpr USHORT kFormIsdnSlash = 3097;
inline constexpr USHORT kFormIsdnDot = 3098;
inline constexpr USHORT kFormIsdnDataLabel = 3535;
inline constexpr USHORT kFormIsdnDash1 = 3536;
inline constexpr USHORT kFormIsdnDash2 = 3537;
// Page 3550, QEL details.
inline constexpr USHORT kFormNetworkBox = 101;
inline constexpr USHORT kFormCityCodeLabel = 3034;
inline constexpr USHORT kFormCityCode = 3035;
inline constexpr USHORT kFormUplinkLabel = 3552;
inline constexpr USHORT kFormUplink = 3551;
inline constexpr USHORT kFormSessionPasswordLabel = 3086;
inline constexpr USHORT kFormSessionPassword = 3031;
inline constexpr USHORT kFormActionPasswordLabel = 3087;
inline constexpr USHORT kFormActionPassword = 3032;
// Page 3570, server.
inline constexpr USHORT kFormServerBox = 3571;
inline constexpr USHORT kFormServerWanted = 3033;
inline constexpr USHORT kFormHatchSourcesLabel = 3572;
inline constexpr USHORT kFormHatchSources = 3037;

// Mailer outbound 3650.
inline constexpr USHORT kMailerBox = 3651;
inline constexpr USHORT kMailerOutboundLabel = 3652;
inline constexpr USHORT kMailerOutbound = 3653;
inline constexpr USHORT kMailerNote = 3654;
inline constexpr USHORT kMailerOk = 3655;
inline constexpr USHORT kMailerCancel = 3656;
inline constexpr USHORT kMailerHelp = 3657;

// Ordering the marked areas at the uplink 3660.
inline constexpr USHORT kOrderBox = 3661;
inline constexpr USHORT kOrderOwnLabel = 3662;
inline constexpr USHORT kOrderOwn = 3663;
inline constexpr USHORT kOrderUplinkLabel = 3664;
inline constexpr USHORT kOrderUplink = 3665;
inline constexpr USHORT kOrderRobotLabel = 3666;
inline constexpr USHORT kOrderRobot = 3667;
inline constexpr USHORT kOrderPasswordLabel = 3668;
inline constexpr USHORT kOrderPassword = 3669;
inline constexpr USHORT kOrderPacketPasswordLabel = 3670;
inline constexpr USHORT kOrderPacketPassword = 3671;
inline constexpr USHORT kOrderSendLabel = 3672;
inline constexpr USHORT kOrderNormal = 3673;
inline constexpr USHORT kOrderCrash = 3674;
inline constexpr USHORT kOrderWhole = 3675;
inline constexpr USHORT kOrderLinesLabel = 3676;
inline constexpr USHORT kOrderLines = 3677;
inline constexpr USHORT kOrderStatus = 3678;
inline constexpr USHORT kOrderOk = 3679;
inline constexpr USHORT kOrderCancel = 3680;
inline constexpr USHORT kOrderHelp = 3681;

// The catalogue's changes since it was acknowledged 3700.
inline constexpr USHORT kChangesDate = 3701;
inline constexpr USHORT kChangesNewLabel = 3702;
inline constexpr USHORT kChangesNew = 3703;
inline constexpr USHORT kChangesOtherLabel = 3704;
inline constexpr USHORT kChangesOther = 3705;
inline constexpr USHORT kChangesOk = 3706;
inline constexpr USHORT kChangesCancel = 3707;
inline constexpr USHORT kChangesHelp = 3708;

// Help table 5000 and its subtables, one per dialog that has an entry.
inline constexpr USHORT kHelpTable = 5000;
inline constexpr USHORT kHelpSubtableMain = 5100;
inline constexpr USHORT kHelpSubtableAreaMark = 5200;
inline constexpr USHORT kHelpSubtableNotice = 5400;
inline constexpr USHORT kHelpSubtableProductInfo = 5500;
inline constexpr USHORT kHelpSubtableMaximus = 5600;
inline constexpr USHORT kHelpSubtableTicker = 5700;
inline constexpr USHORT kHelpSubtableDummyTics = 5800;
inline constexpr USHORT kHelpSubtableAdept = 5900;
inline constexpr USHORT kHelpSubtableFilebone = 5960;
inline constexpr USHORT kHelpSubtableMailer = 5950;
inline constexpr USHORT kHelpSubtableOrder = 5970;
inline constexpr USHORT kHelpSubtableChanges = 5980;

// Help panels (their res= numbers in help/VUZEDUV.IPF): one per dialog, and
// one per output for today's systems (shown for the control that selects it).
inline constexpr USHORT kPanelMain = 5101;
inline constexpr USHORT kPanelAreaMark = 5201;
inline constexpr USHORT kPanelForm = 5301;
inline constexpr USHORT kPanelNotice = 5401;
inline constexpr USHORT kPanelProductInfo = 5501;
inline constexpr USHORT kPanelMaximus = 5601;
inline constexpr USHORT kPanelTicker = 5701;
inline constexpr USHORT kPanelDummyTics = 5801;
inline constexpr USHORT kPanelAdept = 5901;
inline constexpr USHORT kPanelMaximus3 = 5602;
inline constexpr USHORT kPanelFidoconfig = 5702;
inline constexpr USHORT kPanelFilebone = 5961;
inline constexpr USHORT kPanelMailer = 5951;
inline constexpr USHORT kPanelOrder = 5971;
inline constexpr USHORT kPanelChanges = 5981;
