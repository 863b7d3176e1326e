// Files in places other accounts can write: the outbound the mailer shares,
// the ticker's inbound, the area directories uploads arrive in. Run as root
// beside a second local account made for the test, which plants what such
// an account can: links, device nodes, FIFOs, directories, and a name that
// appears between the program's check and its create.
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <map>
#include <vector>

#include "batch_run.h"
#include "core/host/host_files.h"
#include "gen_catalogues.h"

namespace gentest {
namespace {

// The second account, "the mailer": made once for the suite, removed after.
struct OtherAccount {
    std::string name;
    uid_t uid = 0;
    gid_t gid = 0;
};
OtherAccount other;

const std::string kVictim = "sysop's own, FileFix password inside\r\n";

enum class Plant { OtherLink, SysopLink, Device, Fifo, Directory, Dangling, Appears };

const char* nameOf(Plant plant) {
    switch (plant) {
        case Plant::OtherLink:
            return "a link by the other account";
        case Plant::SysopLink:
            return "a link by the sysop";
        case Plant::Device:
            return "a device node";
        case Plant::Fifo:
            return "a FIFO";
        case Plant::Directory:
            return "a directory";
        case Plant::Dangling:
            return "a link to nothing";
        case Plant::Appears:
            return "a link appearing between check and create";
    }
    return "";
}

enum class Target { Output, FilesBbs, Dummy, Tic, Packet, FlowFile };

// Every writer of an output at a path the sysop set, all at D:\QelAreas.CTL.
const char* const kFormats[] = {"maximus", "adept",    "junktick",   "nef",
                                "ttick",   "maximus3", "fidoconfig", "filebone"};

class SharedPlacesTest : public TempWorld {
  public:
    static void SetUpTestSuite() {
        if (::geteuid() != 0) return;
        other.name = "qelmail" + std::to_string(::getpid());
        const std::string add =
            "useradd --no-create-home --home-dir /nonexistent --shell "
            "/usr/sbin/nologin --user-group " +
            other.name;
        if (std::system(add.c_str()) != 0) return;
        if (const passwd* pw = ::getpwnam(other.name.c_str())) {
            other.uid = pw->pw_uid;
            other.gid = pw->pw_gid;
        }
    }
    static void TearDownTestSuite() {
        if (other.uid == 0) return;
        (void)!std::system(("userdel " + other.name).c_str());
        other = {};
    }
    void SetUp() override {
        if (::geteuid() != 0) GTEST_SKIP() << "needs root: plants files as a second local account";
        if (other.uid == 0) GTEST_SKIP() << "no second local account could be made";
        TempWorld::SetUp();
    }
    void TearDown() override {
        hostSetCheckSeam({});
        if (::geteuid() == 0 && other.uid != 0) TempWorld::TearDown();
    }

    fs::path victim() const { return root_ / "victim.txt"; }
    fs::path outb() const { return root_ / "outb"; }
    fs::path packet() const { return outb() / "09900064.out"; }
    fs::path flowFile() const { return outb() / "09900064.clo"; }

    fs::path pathOf(Target target) const {
        switch (target) {
            case Target::Output:
                return drive('D') / "QelAreas.CTL";
            case Target::FilesBbs:
                return drive('D') / "Files/NET/OS2/UTIL/FILES.BBS";
            case Target::Dummy:
                return drive('D') / "Dummy/Import/DUMMY.0";
            case Target::Tic:
                return drive('D') / "Dummy/Import/00000000.TIC";
            case Target::Packet:
                return packet();
            case Target::FlowFile:
                return flowFile();
        }
        return {};
    }

    void writeInputs() {
        writeBytes(root_ / "VuzEduv.CFG",
                   "MaximusCtl    D:\\QelAreas.CTL\r\n"
                   "AdeptPath     D:\\QelAreas.CTL\r\n"
                   "JunkTickCfg   D:\\QelAreas.CTL\r\n"
                   "FileboneList  D:\\QelAreas.CTL\r\n"
                   "AreasPath     D:\\Files\r\n"
                   "DummyPath     D:\\Dummy\\Import\r\n"
                   "TicOrigin     2:2448/12\r\n"
                   "TicPassword   GEHEIM\r\n"
                   "AreaLink      NET.OS2.UTIL\r\n"
                   "TicTo         2:2448/12 Test Sysop\r\n"
                   "Outbound      " +
                       outb().string() +
                       "\r\n"
                       "Uplink        2:2448/100\r\n"
                       "FilefixPassword FFSECRET\r\n");
        writeBytes(root_ / "QelAreas.DAT", mixedCatalogueFile());
        writeBytes(root_ / "24480012.QEL", "form\r\n");
        writeBytes(victim(), kVictim);
        fs::create_directories(outb());
    }

    // Puts `plant` at `at`; Appears puts the other account's link there
    // once the program has checked the name.
    void plant(Plant what, const fs::path& at) {
        fs::create_directories(at.parent_path());
        const auto otherLink = [this](const fs::path& where) {
            fs::create_symlink(victim(), where);
            ASSERT_EQ(::lchown(where.c_str(), other.uid, other.gid), 0);
        };
        switch (what) {
            case Plant::OtherLink:
                otherLink(at);
                break;
            case Plant::SysopLink:
                fs::create_symlink(victim(), at);
                break;
            case Plant::Device:
                ASSERT_EQ(::mknod(at.c_str(), S_IFCHR | 0600, ::makedev(1, 3)), 0);
                break;
            case Plant::Fifo:
                ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0);
                break;
            case Plant::Directory:
                fs::create_directory(at);
                break;
            case Plant::Dangling:
                fs::create_symlink(root_ / "gone.txt", at);
                break;
            case Plant::Appears:
                hostSetCheckSeam([at, otherLink](const std::string& hostPath) {
                    const fs::path checked(hostPath);
                    if (checked.filename() != at.filename() ||
                        !fs::equivalent(checked.parent_path(), at.parent_path()))
                        return;
                    // Once; the seam's own captures go with it.
                    const fs::path where = at;
                    const auto put = otherLink;
                    hostSetCheckSeam({});
                    put(where);
                });
                break;
        }
    }

    BatchRun run(Target target, const std::string& format = "maximus") {
        const BatchOptions options{.mailerPause = [](std::chrono::milliseconds) {}};
        switch (target) {
            case Target::Output:
            case Target::FilesBbs:
                return runArgs({"generate", format});
            case Target::Dummy:
            case Target::Tic:
                return runArgs({"generate", "dummytics"});
            case Target::Packet:
                return runArgs({"order-areas"}, options);
            case Target::FlowFile:
                return runArgs({"send-form", "24480012.QEL"}, options);
        }
        return {};
    }
};

// One table of planted names through every kind of place: an output at a
// path the sysop set, a FILES.BBS, a dummy file in the ticker's inbound,
// the netmail packet and the flow file in the outbound. Nothing is ever
// written through a link other than the sysop's own in his own directory,
// no device, FIFO or directory is replaced, and every refusal is named.
TEST_F(SharedPlacesTest, PlantedNamesThroughEveryWriter) {
    const std::string ctl = "D:\\QelAreas.CTL";
    const std::string bbs = "D:\\Files\\NET\\OS2\\UTIL\\FILES.BBS";
    const std::string dummy = "D:\\Dummy\\Import\\DUMMY.0";
    const std::string tic = "D:\\Dummy\\Import\\00000000.TIC";
    const std::string untrusted =
        "symbolischer Link eines anderen Kontos oder in einem Verzeichnis, in das andere "
        "schreiben";
    const std::string link = "es ist ein symbolischer Link";
    const std::string notRegular = "es ist kein gewöhnliches File";
    const std::string dirInWay = "ein Verzeichnis dieses Namens ist im Weg";
    const std::string appeared = "es ist gerade entstanden";
    const auto leftAlone = [](const std::string& path, const std::string& why) {
        return "qelinfo: Bleibt unverändert: " + path + " (" + why + ")\n";
    };
    const auto notCreated = [](const std::string& path) {
        return "qelinfo: Konnte nicht angelegt werden: " + path + "\n";
    };
    const auto waiting = [this](const std::string& why) {
        return "qelinfo: Nichts bestellt: Das wartende Paket '" + packet().string() +
               "' kann nicht gelesen oder ergänzt werden (" + why + ").\n";
    };
    const auto newPacket = [this](const std::string& why) {
        return "qelinfo: Nichts bestellt: Das Paket '" + packet().string() +
               "' kann nicht geschrieben werden (" + why + ").\n";
    };
    const auto flow = [this](const std::string& why) {
        return "qelinfo: 24480012.QEL nicht eingetragen: Das Flow-File '" + flowFile().string() +
               "' kann nicht geschrieben werden (" + why + ").\n";
    };
    struct Case {
        Target target;
        Plant plant;
        int code;
        std::string err;
        bool throughLink = false;  // the sysop's own link: the victim gets the bytes
    };
    const Case cases[] = {
        // An output at a path the sysop set.
        {Target::Output, Plant::OtherLink, BatchNotWritten, leftAlone(ctl, untrusted)},
        {Target::Output, Plant::SysopLink, BatchOk, "", true},
        {Target::Output, Plant::Device, BatchNotWritten, leftAlone(ctl, notRegular)},
        {Target::Output, Plant::Fifo, BatchNotWritten, leftAlone(ctl, notRegular)},
        {Target::Output, Plant::Directory, BatchNotWritten, notCreated(ctl)},
        {Target::Output, Plant::Dangling, BatchNotWritten,
         leftAlone(ctl, "symbolischer Link, dessen Ziel fehlt")},
        // The rename replaces the link itself, never what it points to.
        {Target::Output, Plant::Appears, BatchOk, ""},
        // FILES.BBS: whatever is there stays; what cannot be read is named.
        {Target::FilesBbs, Plant::OtherLink, BatchOk, ""},
        {Target::FilesBbs, Plant::SysopLink, BatchOk, ""},
        {Target::FilesBbs, Plant::Device, BatchOk, ""},
        {Target::FilesBbs, Plant::Fifo, BatchOk, ""},
        {Target::FilesBbs, Plant::Directory, BatchNotWritten,
         leftAlone(bbs, "kann nicht gelesen werden")},
        {Target::FilesBbs, Plant::Dangling, BatchNotWritten,
         leftAlone(bbs, "kann nicht gelesen werden")},
        {Target::FilesBbs, Plant::Appears, BatchNotWritten, leftAlone(bbs, appeared)},
        // The ticker's inbound: no link is followed, not even the sysop's.
        {Target::Dummy, Plant::OtherLink, BatchNotWritten, leftAlone(dummy, link)},
        {Target::Dummy, Plant::SysopLink, BatchNotWritten, leftAlone(dummy, link)},
        {Target::Dummy, Plant::Device, BatchNotWritten, leftAlone(dummy, notRegular)},
        {Target::Dummy, Plant::Fifo, BatchNotWritten, leftAlone(dummy, notRegular)},
        {Target::Dummy, Plant::Directory, BatchNotWritten, notCreated(dummy)},
        {Target::Dummy, Plant::Dangling, BatchNotWritten, leftAlone(dummy, link)},
        {Target::Dummy, Plant::Appears, BatchNotWritten, leftAlone(dummy, link)},
        // A TIC file there: the same, and it would carry TicPassword.
        {Target::Tic, Plant::OtherLink, BatchNotWritten, leftAlone(tic, link)},
        {Target::Tic, Plant::SysopLink, BatchNotWritten, leftAlone(tic, link)},
        {Target::Tic, Plant::Device, BatchNotWritten, leftAlone(tic, notRegular)},
        {Target::Tic, Plant::Fifo, BatchNotWritten, leftAlone(tic, notRegular)},
        {Target::Tic, Plant::Directory, BatchNotWritten, notCreated(tic)},
        {Target::Tic, Plant::Dangling, BatchNotWritten, leftAlone(tic, link)},
        {Target::Tic, Plant::Appears, BatchNotWritten, leftAlone(tic, link)},
        // The outbound: the netmail packet.
        {Target::Packet, Plant::OtherLink, BatchNotWritten, waiting(link)},
        {Target::Packet, Plant::SysopLink, BatchNotWritten, waiting(link)},
        {Target::Packet, Plant::Device, BatchNotWritten, waiting(notRegular)},
        {Target::Packet, Plant::Fifo, BatchNotWritten, waiting(notRegular)},
        {Target::Packet, Plant::Directory, BatchNotWritten, waiting(dirInWay)},
        {Target::Packet, Plant::Dangling, BatchNotWritten, waiting(link)},
        {Target::Packet, Plant::Appears, BatchNotWritten, newPacket(appeared)},
        // The outbound: the flow file send-form adds to.
        {Target::FlowFile, Plant::OtherLink, BatchNotWritten, flow(link)},
        {Target::FlowFile, Plant::SysopLink, BatchNotWritten, flow(link)},
        {Target::FlowFile, Plant::Device, BatchNotWritten, flow(notRegular)},
        {Target::FlowFile, Plant::Fifo, BatchNotWritten, flow(notRegular)},
        {Target::FlowFile, Plant::Directory, BatchNotWritten, flow(dirInWay)},
        {Target::FlowFile, Plant::Dangling, BatchNotWritten, flow(link)},
        {Target::FlowFile, Plant::Appears, BatchNotWritten, flow(appeared)},
    };
    // What each writer writes where nothing is planted: the bytes a link of
    // the sysop's must carry to its target, and a link that appeared must
    // give way to.
    std::map<std::string, std::string> clean;
    for (const char* format : kFormats) {
        freshWorld();
        writeInputs();
        const BatchRun result = run(Target::Output, format);
        ASSERT_EQ(result.code, BatchOk) << format << ": " << result.err;
        clean[format] = readBytes(pathOf(Target::Output));
        ASSERT_FALSE(clean[format].empty()) << format;
    }
    for (const Case& c : cases) {
        const fs::path at = pathOf(c.target);
        std::vector<std::string> formats{"maximus"};
        if (c.target == Target::Output) formats.assign(std::begin(kFormats), std::end(kFormats));
        for (const std::string& format : formats) {
            SCOPED_TRACE(at.string() + ", " + nameOf(c.plant) + ", generate " + format);
            freshWorld();
            writeInputs();
            plant(c.plant, at);
            struct stat before {};
            const bool plantedFirst = ::lstat(at.c_str(), &before) == 0;

            const BatchRun result = run(c.target, format);
            hostSetCheckSeam({});
            EXPECT_EQ(result.code, c.code);
            EXPECT_EQ(result.err, c.err);
            EXPECT_EQ(result.err.find("FFSECRET"), std::string::npos);

            struct stat after {};
            ASSERT_EQ(::lstat(at.c_str(), &after), 0);
            if (c.throughLink) {
                // Written through the sysop's link in his own directory.
                EXPECT_TRUE(S_ISLNK(after.st_mode));
                EXPECT_EQ(readBytes(victim()), clean[format]);
                continue;
            }
            EXPECT_EQ(readBytes(victim()), kVictim);
            if (plantedFirst) {
                // Left as it was planted: the same kind, owner and inode.
                EXPECT_EQ(after.st_mode & S_IFMT, before.st_mode & S_IFMT);
                EXPECT_EQ(after.st_uid, before.st_uid);
                EXPECT_EQ(after.st_ino, before.st_ino);
            } else if (c.code == BatchOk) {
                // An output written over a link that appeared: the link is
                // gone, the output is a regular file of the sysop's.
                EXPECT_TRUE(S_ISREG(after.st_mode));
                EXPECT_EQ(after.st_uid, 0u);
                EXPECT_EQ(readBytes(at), clean[format]);
            } else {
                // The link that appeared stays, the other account's.
                EXPECT_TRUE(S_ISLNK(after.st_mode));
                EXPECT_EQ(after.st_uid, other.uid);
            }
            // Beside a dummy file left alone its TIC is written, without
            // access for others: it holds TicPassword; beside a TIC left
            // alone its dummy file.
            if (c.target == Target::Dummy && c.plant != Plant::Directory) {
                const fs::path tic = pathOf(Target::Tic);
                struct stat st {};
                ASSERT_EQ(::lstat(tic.c_str(), &st), 0);
                EXPECT_TRUE(S_ISREG(st.st_mode));
                EXPECT_EQ(st.st_mode & 0007, 0u);
                EXPECT_NE(readBytes(tic).find("Pw GEHEIM\r\n"), std::string::npos);
            }
            if (c.target == Target::Tic && c.plant != Plant::Directory) {
                struct stat st {};
                ASSERT_EQ(::lstat(pathOf(Target::Dummy).c_str(), &st), 0);
                EXPECT_TRUE(S_ISREG(st.st_mode));
            }
            // Nothing was left half made beside the name.
            for (const auto& entry : fs::directory_iterator(at.parent_path()))
                EXPECT_EQ(entry.path().filename().string().find(".qel-"), std::string::npos);
        }
    }
}

// A directory level on the way that another account linked elsewhere: an
// area directory below AreasPath (the uploads' tree, writable by the BBS's
// group), the point directory in the outbound. Nothing is created or
// written at the link's end, the link stays, and the run names it. The
// sysop's own link in his own directory is followed.
TEST_F(SharedPlacesTest, LinkedDirectoryLevelsAreFollowedOnlyWhenTheSysopsOwn) {
    const std::string untrusted =
        "symbolischer Link eines anderen Kontos oder in einem Verzeichnis, in das andere "
        "schreiben";
    const std::string areaDir = "D:\\Files\\NET\\OS2\\UTIL";
    const std::string areaFailed = "qelinfo: Konnte nicht angelegt werden: " + areaDir +
                                   "\nqelinfo: Bleibt unverändert: " + areaDir + "\\FILES.BBS (" +
                                   untrusted + ")\n";
    struct Case {
        std::string name;
        fs::path shared;  // made writable by the other account's group
        fs::path link;    // where the link is planted
        bool bySysop;
        bool point;  // order-areas to a point of the uplink, else generate maximus
        int code;
        std::string err;  // "%P" stands for the outbound's path
    };
    const fs::path files = drive('D') / "Files";
    const Case cases[] = {
        {"an area directory's first level", files, files / "NET", false, false, BatchNotWritten,
         areaFailed},
        {"an area directory's last level", files / "NET/OS2", files / "NET/OS2/UTIL", false, false,
         BatchNotWritten, areaFailed},
        {"the sysop's link in his own directory", {}, files / "NET", true, false, BatchOk, ""},
        {"the sysop's link where others write", files, files / "NET", true, false, BatchNotWritten,
         areaFailed},
        {"the uplink's point directory", outb(), outb() / "09900064.pnt", false, true,
         BatchNotWritten,
         "qelinfo: Nichts bestellt: Das Verzeichnis '%P/09900064.pnt' kann nicht angelegt werden "
         "(" +
             untrusted + ").\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshWorld();
        writeInputs();
        if (c.point)
            writeBytes(root_ / "VuzEduv.CFG",
                       readBytes(root_ / "VuzEduv.CFG") + "Uplink        2:2448/100.5\r\n");
        const fs::path elsewhere = root_ / "elsewhere";
        fs::create_directories(elsewhere);
        if (!c.shared.empty()) {
            fs::create_directories(c.shared);
            for (fs::path level = c.shared; level != root_.parent_path() && level != drives_;
                 level = level.parent_path())
                fs::permissions(level, fs::perms(0755), fs::perm_options::add);
            ASSERT_EQ(::chown(c.shared.c_str(), 0, other.gid), 0);
            fs::permissions(c.shared, fs::perms(02775));
        }
        fs::create_directories(c.link.parent_path());
        fs::create_directory_symlink(elsewhere, c.link);
        if (!c.bySysop) {
            ASSERT_EQ(::lchown(c.link.c_str(), other.uid, other.gid), 0);
        }

        const BatchOptions options{.mailerPause = [](std::chrono::milliseconds) {}};
        const BatchRun result =
            c.point ? runArgs({"order-areas"}, options) : runArgs({"generate", "maximus"});
        std::string err = c.err;
        if (const std::size_t at = err.find("%P"); at != std::string::npos)
            err.replace(at, 2, outb().string());
        EXPECT_EQ(result.code, c.code);
        EXPECT_EQ(result.err, err);

        struct stat st {};
        ASSERT_EQ(::lstat(c.link.c_str(), &st), 0);
        EXPECT_TRUE(S_ISLNK(st.st_mode));
        EXPECT_EQ(st.st_uid, c.bySysop ? 0u : other.uid);
        if (c.code == BatchOk) {
            // Followed: the banner is at the link's end.
            EXPECT_TRUE(fs::is_regular_file(elsewhere / "OS2/UTIL/FILES.BBS"));
        } else {
            EXPECT_TRUE(fs::is_empty(elsewhere));
        }
    }
}

// A working directory that others may write (it counts as a shared place):
// the parse log is appended only to a regular file that no link leads to,
// and the catalogue is read only from one; a FIFO or device there neither
// holds the run nor is read. Each run gives what the same run gives
// without the planted name: the log as no log, the catalogue as none.
TEST_F(SharedPlacesTest, LogAndCatalogueInASharedWorkingDirectory) {
    // One damaged line, so that the run writes to the log.
    const std::string damaged = std::string(mixedCatalogueFile()) + "BAD.\x01TAG X Y Z\r\n";
    const auto baseline = [this, &damaged](bool withCatalogue) {
        freshWorld();
        writeInputs();
        if (withCatalogue) {
            writeBytes(root_ / "QelAreas.DAT", damaged);
        } else {
            fs::remove(root_ / "QelAreas.DAT");
        }
        const BatchRun result = runArgs({"check"});
        EXPECT_TRUE(withCatalogue ? fs::exists(root_ / "QelAreas.LOG")
                                  : !fs::exists(root_ / "QelAreas.LOG"));
        return result;
    };
    const BatchRun logged = baseline(true);
    const BatchRun noCatalogue = baseline(false);
    EXPECT_NE(logged.code, BatchOk);

    struct Case {
        const char* name;  // of the planted file
        Plant plant;
        bool sharedDir;
    };
    const Case cases[] = {
        {"QelAreas.LOG", Plant::OtherLink, true},  {"QelAreas.LOG", Plant::SysopLink, true},
        {"QelAreas.LOG", Plant::Fifo, true},       {"QelAreas.LOG", Plant::Device, true},
        {"QelAreas.DAT", Plant::OtherLink, true},  {"QelAreas.DAT", Plant::SysopLink, true},
        {"QelAreas.DAT", Plant::Fifo, true},       {"QelAreas.DAT", Plant::Device, true},
        {"QelAreas.DAT", Plant::OtherLink, false}, {"QelAreas.DAT", Plant::Fifo, false},
        {"QelAreas.DAT", Plant::Device, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + ", " + nameOf(c.plant) +
                     (c.sharedDir ? ", working directory shared" : ", working directory own"));
        freshWorld();
        writeInputs();
        const bool catalogue = std::string(c.name) == "QelAreas.DAT";
        writeBytes(victim(), catalogue ? damaged : kVictim);
        if (catalogue) fs::remove(root_ / "QelAreas.DAT");
        if (!catalogue) writeBytes(root_ / "QelAreas.DAT", damaged);
        if (c.sharedDir) {
            ASSERT_EQ(::chown(root_.c_str(), 0, other.gid), 0);
            fs::permissions(root_, fs::perms(02775));
        }
        const fs::path at = root_ / c.name;
        // A device that would never end: the zero device, made here.
        if (c.plant == Plant::Device) {
            ASSERT_EQ(::mknod(at.c_str(), S_IFCHR | 0600, ::makedev(1, 5)), 0);
        } else {
            plant(c.plant, at);
        }
        struct stat before {};
        ASSERT_EQ(::lstat(at.c_str(), &before), 0);

        const BatchRun result = runArgs({"check"});
        const BatchRun& expected = catalogue ? noCatalogue : logged;
        EXPECT_EQ(result.code, expected.code);
        EXPECT_EQ(result.out, expected.out);
        EXPECT_EQ(result.err, expected.err);

        EXPECT_EQ(readBytes(victim()), catalogue ? damaged : kVictim);
        struct stat after {};
        ASSERT_EQ(::lstat(at.c_str(), &after), 0);
        EXPECT_EQ(after.st_mode & S_IFMT, before.st_mode & S_IFMT);
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(after.st_uid, before.st_uid);
    }
}

// Reads `path` as the other account in a child process: true when it can.
bool otherCanRead(const fs::path& path) {
    const pid_t child = ::fork();
    if (child == 0) {
        if (::setgroups(0, nullptr) != 0 || ::setgid(other.gid) != 0 || ::setuid(other.uid) != 0)
            ::_exit(2);
        std::FILE* f = std::fopen(path.c_str(), "rb");
        ::_exit(f ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A packet the mailer's account left in the outbound (its own, 0640) and
// the sysop joins as root keeps its owner, group and group's rights: the
// mailer still reads it, others do not. A new packet is the sysop's alone.
TEST_F(SharedPlacesTest, JoinedPacketKeepsTheMailersOwnerAndGroup) {
    writeInputs();
    // The other account must reach the outbound to read its packet.
    fs::permissions(root_.parent_path(), fs::perms(0755));
    ASSERT_EQ(::chown(outb().c_str(), other.uid, other.gid), 0);
    fs::permissions(outb(), fs::perms(0770));

    const BatchOptions options{.mailerPause = [](std::chrono::milliseconds) {}};
    BatchRun first = runArgs({"order-areas"}, options);
    ASSERT_EQ(first.code, BatchOk) << first.err;
    struct stat st {};
    ASSERT_EQ(::stat(packet().c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, 0u);
    EXPECT_EQ(st.st_mode & 07777, 0600u);
    EXPECT_FALSE(otherCanRead(packet()));

    // The mailer's account takes the packet over, as a tosser under it would
    // have made it; the sysop orders again.
    const std::string waitingBytes = readBytes(packet());
    ASSERT_EQ(::chown(packet().c_str(), other.uid, other.gid), 0);
    ASSERT_EQ(::chmod(packet().c_str(), 0644), 0);
    writeBytes(root_ / "VuzEduv.CFG",
               readBytes(root_ / "VuzEduv.CFG") + "AreaLink      NET.DOS.GAMES\r\n");
    BatchRun second = runArgs({"order-areas"}, options);
    ASSERT_EQ(second.code, BatchOk) << second.err;
    ASSERT_EQ(::lstat(packet().c_str(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
    EXPECT_EQ(st.st_uid, other.uid);
    EXPECT_EQ(st.st_gid, other.gid);
    EXPECT_EQ(st.st_mode & 07777, 0640u);  // others' rights dropped: it holds the password
    EXPECT_TRUE(otherCanRead(packet()));
    // Joined: the first message kept byte for byte up to its terminator.
    const std::string joined = readBytes(packet());
    ASSERT_GT(joined.size(), waitingBytes.size());
    EXPECT_EQ(joined.substr(0, waitingBytes.size() - 2),
              waitingBytes.substr(0, waitingBytes.size() - 2));
}

}  // namespace
}  // namespace gentest
