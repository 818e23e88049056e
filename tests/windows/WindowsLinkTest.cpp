// The serial port and the port search on Windows, as far as they can be
// tried without a device: opening failures, and the announcements through
// which simulated controllers are found. Exchanges with a controller are
// tried by the command-line tests against the simulated controller.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "link/CommPortList.h"
#include "link/SerialPort.h"
#include "program/windows/WidePath.h"
#include "tests/windows/WindowsTestFolder.h"

namespace {

TEST(WindowsSerialPort, PortsThatCannotBeOpenedFailAsCannotOpen)
{
    for (const std::string& id : {std::string("COM250"), std::string("\\\\.\\COM251"), std::string(),
                                  std::string(200, '9'), std::string("COM1\0x", 6), std::string("COM\xFF")}) {
        try {
            SerialPort port(id, 9600, 8, 2);
            ADD_FAILURE() << "opened " << id;
        } catch (const SerialPortCannotOpenException& failure) {
            EXPECT_STREQ(failure.what(), "can't open port") << id;
        }
    }
}

TEST(WindowsSerialPort, SecondOpenOfAPortFails)
{
    if (RunningUnderWine())
        GTEST_SKIP() << "Not covered: Wine does not enforce exclusive opening of a COM port "
                        "(a second CreateFile with share mode 0 succeeds), so exclusivity is only "
                        "shown on Windows itself";
    std::vector<std::string> ids, names;
    CommPortList list;
    list.InitializeCom();
    list.ListPorts(ids, names);
    for (const std::string& id : ids) {
        try {
            SerialPort first(id, 9600, 8, 2);
            EXPECT_THROW(SerialPort(id, 9600, 8, 2), SerialPortCannotOpenException) << id;
            return;
        } catch (const SerialPortException&) {
            // in use or not a real port: try the next one
        }
    }
    GTEST_SKIP() << "Not covered here: this machine has no serial port that could be opened";
}

// Plays a simulated controller's announcement: the file, and the lock held
// on its liveness byte for as long as the object lives.
class Announcement {
public:
    Announcement(const std::string& path, const std::string& text, bool alive)
    {
        WriteAll(path, text);
        std::wstring wide;
        WidePath(path, wide);
        handle =
            CreateFileW(wide.c_str(), GENERIC_READ | GENERIC_WRITE,
                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING, 0, nullptr);
        OVERLAPPED at{};
        at.Offset = 0x40000000;
        if (alive) {
            EXPECT_TRUE(LockFileEx(handle, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &at));
        }
    }
    ~Announcement() { CloseHandle(handle); }
    Announcement(const Announcement&) = delete;
    Announcement& operator=(const Announcement&) = delete;

private:
    HANDLE handle = INVALID_HANDLE_VALUE;
};

class WindowsAnnouncementTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        portsFolder = folder.Path("ports");
        std::wstring wide;
        WidePath(portsFolder, wide);
        ASSERT_TRUE(CreateDirectoryW(wide.c_str(), nullptr));
        CommPortList::SetDiscoveryRootsForTesting("", portsFolder);
    }

    // The announced part of the list: "id=name" entries.
    std::vector<std::string> Announced()
    {
        std::vector<std::string> ids, names, all;
        CommPortList list;
        list.InitializeCom();
        list.ListPorts(ids, names);
        for (std::size_t i = 0; i < ids.size(); ++i)
            all.push_back(ids[i] + "=" + names[i]);
        std::vector<std::string> announced;
        for (const std::string& entry : all) {
            if (entry.find("(simulated)") != std::string::npos)
                announced.push_back(entry);
        }
        return announced;
    }

    DiscoveryRootsRestorer roots;
    WindowsTestFolder folder;
    std::string portsFolder;
};

TEST_F(WindowsAnnouncementTest, ALiveAnnouncementIsListedUntilItsAnnouncerGoes)
{
    {
        const Announcement live(portsFolder + "\\sim-1", "COM7\tMirvak VCP (simulated)\t42\n", true);
        EXPECT_EQ(Announced(), std::vector<std::string>{"COM7=Mirvak VCP (simulated)"});
    }
    EXPECT_TRUE(Announced().empty()); // the file stays, nobody holds it
}

TEST_F(WindowsAnnouncementTest, OnlyWellFormedLiveAnnouncementsCount)
{
    const Announcement stale(portsFolder + "\\sim-1", "COM3\tMirvak VCP (simulated)\t1\n", false);
    const Announcement notCom(portsFolder + "\\sim-2", "\\\\.\\pipe\\x\tMirvak VCP (simulated)\t2\n", true);
    const Announcement noName(portsFolder + "\\sim-3", "COM4\n", true);
    const Announcement unfinished(portsFolder + "\\.sim-4", "COM5\tMirvak VCP (simulated)\t4\n", true);
    const Announcement good(portsFolder + "\\sim-5", "com12\tMirvak VCP (simulated)\t5\r\n", true);
    EXPECT_EQ(Announced(), std::vector<std::string>{"com12=Mirvak VCP (simulated)"});
}

TEST_F(WindowsAnnouncementTest, NothingIsReadFromAFolderThatIsNotThere)
{
    CommPortList::SetDiscoveryRootsForTesting("", folder.Path("falta\\ports"));
    EXPECT_TRUE(Announced().empty());
}

TEST(WindowsPortSearch, StandardAnnounceFolderIsTheUsersLocalDataFolder)
{
    const std::string folder = CommPortList::AnnounceDirectory();
    EXPECT_NE(folder.find("\\Zentrola\\ports"), std::string::npos) << folder;
    EXPECT_NE(folder.find("AppData\\Local"), std::string::npos) << folder;
}

} // namespace
