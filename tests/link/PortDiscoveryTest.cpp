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
#include "LinkTestSupport.h"

namespace fs = std::filesystem;

namespace {

using Names = std::vector<std::string>;

void WriteFile(const fs::path& file, const std::string& text)
{
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// A sysfs tree as the kernel lays it out: class/tty/<name> entries whose
// "device" links into devices/, USB strings on the USB device above the
// interface.
class FakeSysfs {
public:
    explicit FakeSysfs(fs::path root) : root(std::move(root)) { fs::create_directories(this->root / "class" / "tty"); }

    void VirtualConsole(const std::string& tty) { WriteFile(Entry(tty) / "dev", "4:0\n"); }

    void PlatformPort(const std::string& tty, const std::string& type)
    {
        const fs::path device = root / "devices" / "platform" / "serial8250" / tty;
        fs::create_directories(device);
        WriteFile(Entry(tty) / "type", type + "\n");
        fs::create_directory_symlink(fs::relative(device, Entry(tty)), Entry(tty) / "device");
    }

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
    void List()
    {
        CommPortList list;
        list.InitializeCom();
        list.ListPorts(ids, names);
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
    EXPECT_EQ(ids, (Names{"/dev/ttyACM0", "/dev/ttyS0", "/dev/ttyUSB0", "/dev/ttyUSB2", "/dev/ttyUSB10"}));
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
    const std::string self = std::to_string(getpid());
    PortAnnouncement live(Announce().string(), device.DevicePath(), "Mirvak VCP (simulated)");
    ASSERT_TRUE(live.Announced()) << live.Problem();
    // Left by a killed simulator whose PID now belongs to a live process
    // (this one): nobody holds its lock.
    WriteFile(Announce() / "sim-1-2", device.DevicePath() + "\tMirvak VCP left over\t" + self + "\n");
    WriteFile(Announce() / ".sim-1-4", device.DevicePath() + "\tMirvak VCP half written\n");
    const std::string regular = folder.Path("not-a-device");
    WriteFile(regular, "");
    PortAnnouncement notDevice(Announce().string(), regular, "Mirvak VCP file");
    PortAnnouncement gone(Announce().string(), "/dev/zentrola-gone", "Mirvak VCP gone");
    PortAnnouncement fieldless(Announce().string(), "no fields here", "");
    ASSERT_EQ(fs::status(Announce()).permissions() & fs::perms::all, fs::perms::owner_all);

    List();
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
    fs::create_directory_symlink(elsewhere, Announce());
    List();
    EXPECT_TRUE(ids.empty()) << "followed a link";
    EXPECT_NE(PortAnnouncement(Announce().string(), device.DevicePath(), "x").Problem(), "");

    fs::remove(Announce());
    fs::rename(elsewhere, Announce());
    List();
    EXPECT_EQ(ids, Names{device.DevicePath()});

    for (const fs::perms mode : {fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                     fs::perms::others_read | fs::perms::others_exec,
                                 fs::perms::all}) {
        fs::permissions(Announce(), mode);
        List();
        EXPECT_TRUE(ids.empty()) << "believed a folder of mode " << std::oct << static_cast<int>(mode);
        EXPECT_NE(PortAnnouncement(Announce().string(), device.DevicePath(), "x").Problem(), "");
    }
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

    sim->Disconnect();
    List();
    EXPECT_TRUE(ids.empty());

    StartAnnouncedSim();
    sim.reset();
    List();
    EXPECT_TRUE(ids.empty());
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
    PortOverride().clear();

    {
        MvcpLink link(kExpectedIdentification);
    }
    EXPECT_TRUE(other.BytesIn().empty());
    EXPECT_EQ(first.CommandsReceived(), Names{"*"});
    EXPECT_TRUE(second.BytesIn().empty());
}

TEST_F(PortDiscoveryTest, DeviceNameIsMatchedCaseSensitively)
{
    SimController::Options options;
    options.announceName = "mirvak vcp (simulated)";
    StartAnnouncedSim(options);
    try {
        MvcpLink link(kExpectedIdentification);
        ADD_FAILURE() << "found a port named in other letters";
    } catch (const MvcpException& failure) {
        EXPECT_STREQ(failure.what(), "hardware not found");
    }
    EXPECT_TRUE(sim->BytesIn().empty());
}

} // namespace
