// The review of a 10 000-row program and the import of a 5 000-signal file,
// each beside the reading of the same file in the same run.
//   bench_review_import FOLDER
// Writes its two files into FOLDER. Exit status 3 when a target is missed.
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "bench/BenchSupport.h"
#include "irformats/NecFrame.h"
#include "irformats/NecTimings.h"
#include "irformats/SourceFormat.h"
#include "irformats/SourceText.h"
#include "irimport/CodeImport.h"
#include "program/ProgramFile.h"
#include "records/ProgramDocument.h"
#include "review/ProgramReview.h"

namespace {

// Runs per pair; every figure reported is a median over these runs.
const int kRuns = 11;

// 10 000 rows that reference each other: 1 000 buttons, 2 000 macros, 5 000
// NEC commands, 500 raw IR commands, 1 500 serial commands, with labels.
ProgramLines ReviewedProgram()
{
    ProgramLines lines;
    // One payload shared by all 500 raw rows: 512 'A' then 512 '5', 1 024 characters.
    const std::string raw = std::string(512, 'A') + std::string(512, '5');
    for (int i = 1; i <= 1000; ++i) {
        // Button i names i and i + 1000, both within the 2 000 macros; button 7 gets the fields 1
        // 7 1007.
        lines.push_back("B" + std::to_string(i) + " " + std::to_string(i % 2) + " " + std::to_string(i) + " " +
                        std::to_string(i + 1000));
        lines.push_back("XBL" + std::to_string(i) + "|Boton " + std::to_string(i));
    }
    for (int i = 1; i <= 2000; ++i) {
        // Macro i names N i and N i + 2000 (at most 4 000 of the 5 000 NEC rows), a serial row in
        // 1..1500 and a raw row in 1..500; macro 1999 gives N1999 D10 N3999 S500 C500.
        lines.push_back("M" + std::to_string(i) + " N" + std::to_string(i) + " D10 N" + std::to_string(i + 2000) +
                        " S" + std::to_string(i % 1500 + 1) + " C" + std::to_string(i % 500 + 1));
        lines.push_back("XML" + std::to_string(i) + "|Macro " + std::to_string(i));
    }
    for (int i = 1; i <= 5000; ++i) {
        // Address i / 256 and command i % 256, so row 300 carries address 1, command 44.
        lines.push_back("N" + std::to_string(i) + " " + NecHexText(NecCodeFromAddressCommand(i / 256, i % 256)) +
                        " R 1");
        lines.push_back("XNL" + std::to_string(i) + "|Codigo " + std::to_string(i));
    }
    for (int i = 1; i <= 500; ++i) {
        lines.push_back("C" + std::to_string(i) + " " + raw);
        lines.push_back("XCL" + std::to_string(i) + "|Crudo " + std::to_string(i));
    }
    for (int i = 1; i <= 1500; ++i) {
        lines.push_back("S" + std::to_string(i) + " PWR ON " + std::to_string(i));
        lines.push_back("XSL" + std::to_string(i) + "|Serial " + std::to_string(i));
    }
    return lines;
}

// 5 000 signals in a Flipper file: parsed NEC and NECext, and raw timings.
std::string FlipperFile()
{
    std::string text = "Filetype: IR signals file\nVersion: 1\n";
    char bytes[64];
    for (int i = 0; i < 5000; ++i) {
        text += "#\nname: Tecla " + std::to_string(i) + "\n";
        // Every fifth signal (i % 5 == 4, 1 000 of the 5 000) is raw: the NEC frame timings
        // truncated to whole numbers; the rest are parsed.
        if (i % 5 == 4) {
            text += "type: raw\nfrequency: 38000\nduty_cycle: 0.330000\ndata:";
            for (double t : NecFrameTimings(NecCodeFromAddressCommand(i / 256, i % 256)))
                text += " " + std::to_string(static_cast<long>(t));
            text += "\n";
        } else {
            // Odd i become NECext with 0x10 as the second address byte, even i plain NEC with 00;
            // i = 257 gives address 01 10 00 00 and command 01 00 00 00.
            std::snprintf(bytes, sizeof bytes, "address: %02X %02X 00 00\ncommand: %02X 00 00 00\n", i / 256,
                          i % 2 ? 0x10 : 0, i % 256);
            text += std::string("type: parsed\nprotocol: ") + (i % 2 ? "NECext" : "NEC") + "\n" + bytes;
        }
    }
    return text;
}

template <class Work>
double Seconds(Work work)
{
    // Wall time of one call of work.
    const auto start = bench::Clock::now();
    work();
    return bench::SecondsSince(start);
}

// The two measured one right after the other, run after run, so that the
// shared machine's load weighs on both alike: medians of each and of the ratio.
struct Pair {
    double floor, measured, ratio;
};

template <class Floor, class Measured>
Pair MedianPair(Floor floor, Measured measured)
{
    std::vector<double> floors, times, ratios;
    // Within each run the floor goes first and the measured work right after; the ratio is taken
    // per run, so its median can differ from the ratio of the two medians.
    for (int run = 0; run < kRuns; ++run) {
        floors.push_back(Seconds(floor));
        times.push_back(Seconds(measured));
        ratios.push_back(times.back() / floors.back());
    }
    return {bench::Median(floors), bench::Median(times), bench::Median(ratios)};
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "uso: bench_review_import CARPETA\n");
        return 2;
    }
    const std::string folder = argv[1];
    bool met = true;

    const std::string programPath = folder + "/review10000.zolp";
    if (!WriteProgramFile(programPath, ReviewedProgram()))
        return 1;
    std::size_t findings = 0;
    ProgramLines lines;
    ReadProgramFile(programPath, lines);
    // The reviewed document is loaded once, outside the timing, while the floor reads and loads
    // the file afresh in every run.
    ProgramDocument document;
    Messages messages;
    document.LoadAll(lines, messages);
    const Pair review = MedianPair(
        [&] {
            ProgramLines read;
            ReadProgramFile(programPath, read);
            ProgramDocument loaded;
            Messages loadMessages;
            loaded.LoadAll(read, loadMessages);
        },
        [&] { findings = ReviewProgram(ViewOf(document)).size(); });
    // substr(0, 6) keeps six characters of std::to_string's six-decimal text, so 12.345678 ms
    // shows as 12.345.
    met &= bench::Report("review of 10 000 rows / reading the file", review.ratio, "%.2f", 1.0, true,
                         "review " + std::to_string(review.measured * 1000).substr(0, 6) + " ms, reading " +
                             std::to_string(review.floor * 1000).substr(0, 6) + " ms, " + std::to_string(findings) +
                             " findings");

    const std::string sourcePath = folder + "/import5000.ir";
    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file before it is read.
    std::ofstream(sourcePath, std::ios::binary) << FlipperFile();
    std::size_t imported = 0;
    const Pair import = MedianPair(
        [&] {
            std::string bytes;
            ReadSourceFile(sourcePath, bytes);
            SplitSourceLines(bytes);
        },
        [&] { imported = PlanImport(document.Table(2), {ReadSource(sourcePath, "")}, {}).codes.size(); });
    // Inform only prints this ratio; the absolute import time below is what counts toward the exit
    // status.
    bench::Inform("import of 5 000 signals / reading the file", import.ratio, "%.1f",
                  "import " + std::to_string(import.measured * 1000).substr(0, 6) + " ms, reading its lines " +
                      std::to_string(import.floor * 1000).substr(0, 6) + " ms, " + std::to_string(imported) + " codes");
    met &= bench::Report("import of 5 000 signals (s)", import.measured, "%.3f", 1.0, true,
                         "into a program of 5 000 NEC rows");
    return met ? 0 : 3;
}
