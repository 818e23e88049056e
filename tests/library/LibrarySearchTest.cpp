// Finding remotes by words: prefixes, case and accents, signal names, and
// exact brand and model words first.
#include <gtest/gtest.h>

#include "library/LibrarySearch.h"
#include "library/SearchText.h"
#include "tests/library/LibraryTestSupport.h"

namespace {

using namespace librarytest;

LibraryIndex SmallIndex()
{
    LibraryIndex index;
    index.remotes = {
        Remote("TVs/Samsung/Samsung_UE40.ir", {Signal("Power", 1), Signal("Vol_up", 2)}), // 1
        Remote("TVs/LG/LG_42LB.ir", {Signal("Power", 3), Signal("Subt\xEDtulos", 4)}),    // 2
        Remote("Proyectores/C\xE1mara_Sams.ir", {Signal("Encender", 5)}),                 // 3
        Remote("TVs/Samsunglike/Otra.ir", {Signal("Power", 6)}),                          // 4
        Remote("Audio/Denon/AVR.ir", {Signal("Samsung_link", 7)}),                        // 5
    };
    return index;
}

struct SearchCase {
    const char* words;
    std::vector<std::size_t> ids;
};

class LibrarySearchTest : public ::testing::TestWithParam<SearchCase> {};

TEST_P(LibrarySearchTest, FindsTheRemotesInRankOrder)
{
    const LibraryIndex index = SmallIndex();
    const LibrarySearch search(index);
    EXPECT_EQ(search.Find(GetParam().words), GetParam().ids) << GetParam().words;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LibrarySearchTest,
    ::testing::Values(SearchCase{"", {1, 2, 3, 4, 5}},
                      // The whole brand first, then descriptions starting with it, then signal names.
                      SearchCase{"samsung", {1, 4, 5}}, SearchCase{"SAMS", {3, 1, 4, 5}}, SearchCase{"camara", {3}},
                      SearchCase{"C\xC1MARA", {3}},
                      // A word may be found in a signal name; every word must be found.
                      SearchCase{"lg subtitulos", {2}}, SearchCase{"tvs power", {1, 2, 4}},
                      SearchCase{"tvs encender", {}}, SearchCase{"ue40 vol", {1}},
                      // Words are cut at punctuation; a piece of a word is no prefix.
                      SearchCase{"42lb", {2}}, SearchCase{"amsung", {}}, SearchCase{"  tvs,,LG ", {2}}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST(SearchText, FoldsCaseAndAccentsAndCutsWords)
{
    EXPECT_EQ(SearchWords("\xC1ngel_PE\xD1"
                          "A-Tv/Se\xF1"
                          "al \x8Akoda"),
              (std::vector<std::string>{"angel", "pena", "tv", "senal", "skoda"}));
    EXPECT_TRUE(SearchWords(" _-/ ").empty());
}

} // namespace
