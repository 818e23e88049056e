// The port search over recorded sysfs trees and private announce folders.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "link/CommPortList.h"
#include "link/MvcpLink.h"
#include "link/PortAnnouncement.h"
#include "link/PortNames.h"
#include "link/PortRefusal.h"
#include "link/Protocol.h"
#include "LinkTestSupport.h"

namespace fs = std::filesystem;

namespace {

using Names = std::vector<std::string>;

void WriteFile(const fs::path& file, const std::string& text)
{
    // Parent folders are created first, so any path under the temporary folder can be written in
    // one call.
    fs::create_directories(file.parent_path());
    // The stream is a temporary, so the file is closed at the end of the statement. Binary mode
    // writes the text unchanged.
    std::ofstream(file, std::ios::binary) << text;
}

// A sysfs tree as the kernel lays it out: class/tty/<name> entries whose
// "device" links into devices/, USB strings on the USB device above the
// interface.
class FakeSysfs {
public:
    // class/tty exists from the start, so even a tree without entries lists nothing rather than
    // failing to be read.
    explicit FakeSysfs(fs::path root) : root(std::move(root)) { fs::create_directories(this->root / "class" / "tty"); }

    // The entry has a dev file but no device link; SystemPortsInNameOrderWithUsbNames expects it
    // not to be listed.
    void VirtualConsole(const std::string& tty) { WriteFile(Entry(tty) / "dev", "4:0\n"); }

    // The type file decides whether the port counts: in that test, "4" is listed and "0" is not.
    void PlatformPort(const std::string& tty, const std::string& type)
    {
        const fs::path device = root / "devices" / "platform" / "serial8250" / tty;
        fs::create_directories(device);
        WriteFile(Entry(tty) / "type", type + "\n");
        // The link is relative, so it resolves inside the temporary tree and not against the
        // machine's real devices.
        fs::create_directory_symlink(fs::relative(device, Entry(tty)), Entry(tty) / "device");
    }

    // The tty sits under the interface, while the USB strings sit on the USB device one level
    // above it. An empty manufacturer or product leaves that file out entirely.
    void UsbPort(const std::string& tty, const std::string& usbDevice, const std::string& manufacturer,
                 const std::string& product)
    {
        const fs::path usb = root / "devices" / "pci0000:00" / "usb1" / usbDevice;
        const fs::path interface = usb / (usbDevice + ":1.0");
        fs::create_directories(interface / tty);
        WriteFile(usb / "idVendor", "1a2b\n");
        if (!manufacturer.empty())
            WriteFile(usb / "manufacturer", manufacturer + "\n");
        if (!product.empty())
            WriteFile(usb / "product", product + "\n");
        fs::create_directories(Entry(tty));
        fs::create_directory_symlink(fs::relative(interface, Entry(tty)), Entry(tty) / "device");
    }

    const fs::path root;

private:
    fs::path Entry(const std::string& tty) const { return root / "class" / "tty" / tty; }
};

class PortDiscoveryTest : public LinkTest {
protected:
    // Uses a fresh CommPortList each time, so nothing is kept between listings.
    void List()
    {
        CommPortList list;
        list.InitializeCom();
        list.ListPorts(ids, names);
        // ids and names start at different lengths, so this also shows that ListPorts replaces
        // both lists.
        ASSERT_EQ(ids.size(), names.size());
    }

    fs::path Sysfs() const { return folder.Path("sys"); }
    fs::path Announce() const { return folder.Path("ports"); }

    Names ids = {"left over"};
    Names names = {"left over", "and more"};
};

TEST_F(PortDiscoveryTest, NoPortsGiveEmptyLists)
{
    List();
    EXPECT_TRUE(ids.empty());
    EXPECT_TRUE(names.empty());
}

TEST_F(PortDiscoveryTest, SystemPortsInNameOrderWithUsbNames)
{
    FakeSysfs sysfs(Sysfs());
    sysfs.VirtualConsole("tty0");
    sysfs.PlatformPort("ttyS0", "4");
    sysfs.PlatformPort("ttyS1", "0"); // a slot without a UART
    sysfs.UsbPort("ttyUSB10", "1-3", "FTDI", "FT232R USB UART");
    sysfs.UsbPort("ttyUSB2", "1-2", "Mirvak", "Mirvak VCP");
    sysfs.UsbPort("ttyUSB0", "1-1", "Mirvak", "VCP");
    sysfs.UsbPort("ttyACM0", "2-1", "", "Mirvak VCP");
    List();
    // Name order compares the number as a number, so ttyUSB2 comes before ttyUSB10. tty0 and the
    // ttyS1 slot of type "0" are left out.
    EXPECT_EQ(ids, (Names{"/dev/ttyACM0", "/dev/ttyS0", "/dev/ttyUSB0", "/dev/ttyUSB2", "/dev/ttyUSB10"}));
    // A USB name is manufacturer, product and the tty in parentheses. The manufacturer is left out
    // when empty or when the product already starts with it. A platform port shows its bare tty
    // name.
    EXPECT_EQ(names, (Names{"Mirvak VCP (ttyACM0)", "ttyS0", "Mirvak VCP (ttyUSB0)", "Mirvak VCP (ttyUSB2)",
                            "FTDI FT232R USB UART (ttyUSB10)"}));
}

// Announcements name the device a whole program is sent to: only a live
// simulator of this user, naming a device of this user, in a private folder,
// is believed.
TEST_F(PortDiscoveryTest, AnnouncedPortsFollowTheSystemPortsAndOnlyTrustedOnesCount)
{
    FakeSysfs sysfs(Sysfs());
    sysfs.PlatformPort("ttyS0", "4");
    SimController::Options quiet;
    quiet.announce = false;
    SimController device(quiet);
    // This process's own PID is live but holds no announcement lock.
    const std::string self = std::to_string(getpid());
    PortAnnouncement live(Announce().string(), device.DevicePath(), "Mirvak VCP (simulated)");
    ASSERT_TRUE(live.Announced()) << live.Problem();
    // Left by a killed simulator whose PID now belongs to a live process
    // (this one): nobody holds its lock.
    WriteFile(Announce() / "sim-1-2", device.DevicePath() + "\tMirvak VCP left over\t" + self + "\n");
    // A dot-named file with only two fields is expected to be skipped.
    WriteFile(Announce() / ".sim-1-4", device.DevicePath() + "\tMirvak VCP half written\n");
    const std::string regular = folder.Path("not-a-device");
    WriteFile(regular, "");
    // The announced path exists but is a regular file, so it is not listed.
    PortAnnouncement notDevice(Announce().string(), regular, "Mirvak VCP file");
    PortAnnouncement gone(Announce().string(), "/dev/zentrola-gone", "Mirvak VCP gone");
    PortAnnouncement fieldless(Announce().string(), "no fields here", "");
    // The announcement created the folder readable, writable and searchable by its owner alone.
    ASSERT_EQ(fs::status(Announce()).permissions() & fs::perms::all, fs::perms::owner_all);

    List();
    // Of all the announcements, only the live simulator is listed, after the system ports.
    EXPECT_EQ(ids, (Names{"/dev/ttyS0", device.DevicePath()}));
    EXPECT_EQ(names, (Names{"ttyS0", "Mirvak VCP (simulated)"}));
    EXPECT_FALSE(fs::exists(Announce() / "sim-1-2")) << "a left-over is removed";

    // A device that another user controls.
    if (chown(device.DevicePath().c_str(), 65534, 65534) != 0)
        GTEST_SKIP() << "cannot give the device away without root";
    List();
    EXPECT_EQ(ids, Names{"/dev/ttyS0"});
}

// A folder someone else controls, or may write into, is not believed at all.
TEST_F(PortDiscoveryTest, AnnounceFolderThatIsNotPrivateIsIgnored)
{
    SimController::Options quiet;
    quiet.announce = false;
    SimController device(quiet);
    const fs::path elsewhere = folder.Path("elsewhere");
    PortAnnouncement live(elsewhere.string(), device.DevicePath(), "Mirvak VCP");
    ASSERT_TRUE(live.Announced()) << live.Problem();
    // The announce path becomes a link to a folder that holds a live announcement; listing must
    // not follow it.
    fs::create_directory_symlink(elsewhere, Announce());
    List();
    EXPECT_TRUE(ids.empty()) << "followed a link";
    // Announcing through the link is refused too, with a non-empty problem text.
    EXPECT_NE(PortAnnouncement(Announce().string(), device.DevicePath(), "x").Problem(), "");

    fs::remove(Announce());
    // Once the same folder is the real path, its announcement is listed.
    fs::rename(elsewhere, Announce());
    List();
    EXPECT_EQ(ids, Names{device.DevicePath()});

    // Both modes are refused: the first only lets group and others read and search, the second
    // lets anyone write.
    for (const fs::perms mode : {fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                     fs::perms::others_read | fs::perms::others_exec,
                                 fs::perms::all}) {
        fs::permissions(Announce(), mode);
        List();
        EXPECT_TRUE(ids.empty()) << "believed a folder of mode " << std::oct << static_cast<int>(mode);
        EXPECT_NE(PortAnnouncement(Announce().string(), device.DevicePath(), "x").Problem(), "");
    }
    // Restores the private mode first, so the chown step tests ownership alone.
    fs::permissions(Announce(), fs::perms::owner_all);
    if (chown(Announce().c_str(), 65534, 65534) != 0)
        GTEST_SKIP() << "cannot give the folder away without root";
    List();
    EXPECT_TRUE(ids.empty()) << "believed another user's folder";
}

TEST_F(PortDiscoveryTest, SimulatorAnnouncesItselfWhileConnected)
{
    StartAnnouncedSim();
    List();
    EXPECT_EQ(ids, Names{sim->DevicePath()});
    EXPECT_EQ(names, Names{"Mirvak VCP (simulated)"});

    // A disconnected simulator is no longer listed.
    sim->Disconnect();
    List();
    EXPECT_TRUE(ids.empty());

    StartAnnouncedSim();
    sim.reset();
    List();
    EXPECT_TRUE(ids.empty());
    // Destroying the simulator also removes its announcement file, leaving the folder empty.
    EXPECT_TRUE(fs::is_empty(Announce()));
}

TEST_F(PortDiscoveryTest, LinkUsesTheFirstPortCarryingTheDeviceName)
{
    SimController::Options options;
    options.announce = true;
    options.announceDir = AnnounceFolder();
    options.announceName = "Other device";
    SimController other(options);
    options.announceName = "Mirvak VCP (first)";
    SimController first(options);
    options.announceName = "Mirvak VCP (second)";
    SimController second(options);
    // An empty override makes the link use the port search.
    PortOverride().clear();

    {
        MvcpLink link(kExpectedIdentification);
    }
    EXPECT_TRUE(other.BytesIn().empty());
    // The link sent its identification only to the first port whose name matched and stopped
    // there. The non-matching port and the second match got nothing.
    EXPECT_EQ(first.CommandsReceived(), Names{"*"});
    EXPECT_TRUE(second.BytesIn().empty());
}

TEST_F(PortDiscoveryTest, DeviceNameIsMatchedCaseSensitively)
{
    SimController::Options options;
    options.announceName = "mirvak vcp (simulated)";
    // The name differs from the expected device name only in letter case.
    StartAnnouncedSim(options);
    try {
        MvcpLink link(kExpectedIdentification);
        ADD_FAILURE() << "found a port named in other letters";
    } catch (const MvcpException& failure) {
        EXPECT_STREQ(failure.what(), "hardware not found");
    }
    // Nothing was sent to the port, since its name never matched.
    EXPECT_TRUE(sim->BytesIn().empty());
}

// Which of a port's names shows the controller. Records as the Windows device
// installer gives them: Device Manager's name, the driver's description, the
// USB product string.
TEST(PortNameMatchTest, WindowsRecordsAreMatchedByAnyOfTheirNames)
{
    struct Case {
        const char* what;
        PortNames names;
        PortNameMatch expected;
        // Spanish text for the match, compared as UTF-8 bytes; empty when nothing matched.
        const char* told; // UTF-8
    };
    // Shown wins when the shown name carries the device name, even if the description and product
    // carry it too. Matching is case-sensitive, and the name split across two fields matches
    // neither.
    const Case cases[] = {
        {"the driver shows the product",
         {"Mirvak VCP (COM5)", "Mirvak VCP", "Mirvak VCP"},
         PortNameMatch::Shown,
         "controlador (por su nombre)"},
        {"Spanish generic name",
         {"Dispositivo serie USB (COM5)", "Dispositivo serie USB", "Mirvak VCP"},
         PortNameMatch::Product,
         "controlador (por el producto USB \u00abMirvak VCP\u00bb)"},
        {"English generic name",
         {"USB Serial Port (COM5)", "USB Serial Port", "Mirvak VCP"},
         PortNameMatch::Product,
         "controlador (por el producto USB \u00abMirvak VCP\u00bb)"},
        {"description only",
         {"Puerto de comunicaciones (COM3)", "Mirvak VCP Port", ""},
         PortNameMatch::Description,
         "controlador (por la descripci\u00f3n \u00abMirvak VCP Port\u00bb)"},
        {"another device", {"USB Serial Port (COM6)", "USB Serial Port", "FT232R USB UART"}, PortNameMatch::None, ""},
        {"no names at all", {"COM1", "", ""}, PortNameMatch::None, ""},
        {"other letters", {"USB Serial Port (COM5)", "", "MIRVAK VCP"}, PortNameMatch::None, ""},
        {"a part of the name", {"Mirvak (COM5)", "Mirvak", "VCP"}, PortNameMatch::None, ""},
    };
    for (const Case& c : cases) {
        const PortNameMatch match = MatchPortName(c.names, kControllerDeviceName);
        EXPECT_EQ(match, c.expected) << c.what;
        // PortMatchText quotes the field that matched, and returns an empty text when there is no
        // match.
        EXPECT_EQ(PortMatchText(c.names, match), c.told) << c.what;
    }
}

// On Linux the names come from sysfs: the USB device's manufacturer and
// product strings make the shown name, and the product is kept as it is.
TEST_F(PortDiscoveryTest, SysfsPortsCarryTheirUsbProductAndAreMatchedByIt)
{
    struct Case {
        const char* tty;
        const char* manufacturer;
        const char* product;
        PortNames expected;
        PortNameMatch match;
    };
    // On Linux, the description is always empty and the product is kept exactly as read. The shown
    // name follows the manufacturer and product rules seen in the listing test.
    const Case cases[] = {
        {"ttyUSB0", "Mirvak", "Mirvak VCP", {"Mirvak VCP (ttyUSB0)", "", "Mirvak VCP"}, PortNameMatch::Shown},
        {"ttyUSB1", "Mirvak", "VCP", {"Mirvak VCP (ttyUSB1)", "", "VCP"}, PortNameMatch::Shown},
        {"ttyACM0", "", "Mirvak VCP", {"Mirvak VCP (ttyACM0)", "", "Mirvak VCP"}, PortNameMatch::Shown},
        {"ttyUSB2",
         "FTDI",
         "FT232R USB UART",
         {"FTDI FT232R USB UART (ttyUSB2)", "", "FT232R USB UART"},
         PortNameMatch::None},
        {"ttyUSB3", "", "", {"ttyUSB3", "", ""}, PortNameMatch::None},
    };
    for (const Case& c : cases) {
        // Each case gets its own restorer and its own root, so the roots set below are undone at
        // the end of the iteration.
        const DiscoveryRootsRestorer restorer;
        const fs::path root = folder.Path(std::string("sys-") + c.tty);
        FakeSysfs sysfs(root);
        sysfs.UsbPort(c.tty, "1-1", c.manufacturer, c.product);
        CommPortList::SetDiscoveryRootsForTesting(root.string(), Announce().string());
        CommPortList list;
        const std::vector<ListedPort> ports = list.Ports();
        ASSERT_EQ(ports.size(), 1u) << c.tty;
        EXPECT_EQ(ports[0].id, std::string("/dev/") + c.tty);
        EXPECT_EQ(ports[0].names.shown, c.expected.shown) << c.tty;
        EXPECT_EQ(ports[0].names.description, c.expected.description) << c.tty;
        EXPECT_EQ(ports[0].names.product, c.expected.product) << c.tty;
        EXPECT_EQ(MatchPortName(ports[0].names, kControllerDeviceName), c.match) << c.tty;
    }
}

// Each error CreateFile leaves for a COM port, as the link and the port
// listing tell it.
TEST(PortRefusalTest, WindowsErrorsNameTheCause)
{
    using Reason = SerialPortCannotOpenException::Reason;
    struct Case {
        unsigned long error;
        Reason reason;
        const char* text; // Windows-1252
    };
    // Errors 87 and 0 are not recognised, so they fall to Other with the number in the text. The
    // texts are compared as bytes, so they stay in the one-byte encoding.
    const Case cases[] = {
        {5, Reason::Busy, "ocupado por otro programa"},     // held by another program
        {32, Reason::Busy, "ocupado por otro programa"},    // sharing violation
        {2, Reason::Missing, "no existe"},                  // no such port
        {3, Reason::Missing, "no existe"},                  // no such path
        {31, Reason::Missing, "sin dispositivo detr\xE1s"}, // unplugged
        {1167, Reason::Missing, "sin dispositivo detr\xE1s"},
        {87, Reason::Other, "no se puede abrir: error 87"},
        {0, Reason::Other, "no se puede abrir: error 0"},
    };
    for (const Case& c : cases) {
        const PortRefusal refusal = WindowsPortRefusal(c.error);
        EXPECT_EQ(refusal.reason, c.reason) << c.error;
        EXPECT_EQ(refusal.text, c.text) << c.error;
    }
}

} // namespace
