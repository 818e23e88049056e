// The public remote definitions Debian ships (LIRC's and the kernel's
// keymaps): the same remote read from both must give the same codes. Skipped where the packages are not installed.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "irformats/SourceFormat.h"

namespace {

const char* const kLircRemotes = "/usr/share/lirc/remotes";
const char* const kKeymaps = "/lib/udev/rc_keymaps";

std::map<uint32_t, std::string> CodesByValue(const std::string& path, const char* format)
{
    const SourceReading reading = ReadSource(path, "");
    EXPECT_EQ(reading.format, format) << path;
    std::map<uint32_t, std::string> codes;
    for (const ImportedCode& code : reading.codes)
        codes[code.code] = code.name;
    return codes;
}

struct SameRemote {
    const char* lirc;
    const char* keymap;
    std::size_t keys;
};

TEST(PublicRemotes, LircAndKeymapOfTheSameRemoteAgreeKeyForKey)
{
    if (!std::filesystem::exists(kLircRemotes) || !std::filesystem::exists(kKeymaps))
        GTEST_SKIP() << "lirc-compat-remotes and ir-keytable are not installed";
    for (const SameRemote& remote : {SameRemote{"dvico/lircd.conf.fusionHDTV", "dvico_mce.toml", 45},
                                     SameRemote{"pixelview/lircd.conf.playtv_pro", "pixelview_mk12.toml", 27}}) {
        const auto lirc = CodesByValue(std::string(kLircRemotes) + "/" + remote.lirc, "lirc");
        const auto keymap = CodesByValue(std::string(kKeymaps) + "/" + remote.keymap, "keymap");
        ASSERT_EQ(lirc.size(), remote.keys) << remote.lirc;
        // The two name their keys differently ("1" and "KEY_NUMERIC_1"); the codes agree.
        for (const auto& [code, name] : lirc)
            EXPECT_EQ(keymap.count(code), 1u) << remote.lirc << " " << name;
    }
}

TEST(PublicRemotes, EveryFileIsReadOrRefusedWithAReason)
{
    for (const char* folder : {kLircRemotes, kKeymaps}) {
        if (!std::filesystem::exists(folder))
            GTEST_SKIP() << folder << " is not installed";
        std::size_t codes = 0;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            if (!entry.is_regular_file())
                continue;
            const SourceReading reading = ReadSource(entry.path().string(), "");
            EXPECT_FALSE(reading.codes.empty() && reading.refusals.empty()) << entry.path();
            for (const Refusal& refusal : reading.refusals)
                EXPECT_FALSE(refusal.reason.empty()) << refusal.place;
            codes += reading.codes.size();
        }
        EXPECT_GT(codes, 300u) << folder;
    }
}

} // namespace
