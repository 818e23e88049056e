// LIRC remote definitions (lircd.conf): a remote is NEC when it is space
// encoded with the 9 ms / 4.5 ms header, 560 us marks, a 560 and a 1690 us
// space for the two bit values, and 32 bits in all. Codes are written most
// significant bit first, pre_data and post_data around them.
#include <map>
#include <set>

#include "irformats/NecTimings.h"
#include "irformats/SourceReaders.h"

namespace {

// The two numbers of a three-word header line such as "header 9000 4500". given tells a missing
// pair apart from one holding zeros.
struct Pair {
    double first = 0, second = 0;
    bool given = false;
};

// One "begin remote" block. present records every header key seen, even if its value was
// unreadable. Two-word lines go to numbers and three-word lines to pairs. raw is set when a
// raw_codes section begins.
struct LircRemote {
    int line = 0;
    std::string name;
    std::set<std::string> flags;
    std::map<std::string, unsigned long long> numbers;
    std::map<std::string, Pair> pairs;
    std::set<std::string> present;
    struct Code {
        int line;
        std::string name;
        std::vector<std::string> values;
        std::vector<double> timings; // raw_codes
    };
    std::vector<Code> codes;
    bool raw = false;
};

bool Near(double value, double nominal)
{
    return NearNecTiming(value, nominal);
}

// A missing key reads as 0. So missing bit counts add nothing to the total, and a missing
// frequency gives 0, which NotNecReason does not check against the carrier.
unsigned long long Number(const LircRemote& remote, const char* key)
{
    const auto found = remote.numbers.find(key);
    return found == remote.numbers.end() ? 0 : found->second;
}

// Works as a state machine over the lines. Nothing counts until "begin remote". Any "end" other
// than "end remote" returns from a codes section to the header. "end remote" returns to Outside,
// where later lines are ignored until the next remote.
std::vector<LircRemote> ReadRemotes(const std::vector<SourceLine>& lines)
{
    std::vector<LircRemote> remotes;
    enum { Outside, Header, Codes, RawCodes } state = Outside;
    for (const SourceLine& line : lines) {
        const std::string text = TrimSpace(line.text);
        if (text.empty() || text[0] == '#')
            continue;
        const auto words = SplitWords(text);
        const std::string first = AsciiLower(words[0]);
        const std::string second = words.size() > 1 ? AsciiLower(words[1]) : std::string();
        if (first == "begin" && second == "remote") {
            remotes.push_back({});
            remotes.back().line = line.number;
            state = Header;
        } else if (state == Outside) {
            continue;
        } else if (first == "end" && second == "remote") {
            state = Outside;
        } else if (first == "begin" && (second == "codes" || second == "raw_codes")) {
            state = second == "codes" ? Codes : RawCodes;
            // raw follows the most recently begun section, and codes from every section share one
            // list.
            remotes.back().raw = second == "raw_codes";
        } else if (first == "end") {
            state = Header;
        } else if (state == Codes) {
            // Each line holds a key name followed by its values. ReadCodes refuses the line unless
            // there is exactly one value.
            remotes.back().codes.push_back(
                {line.number, words[0], std::vector<std::string>(words.begin() + 1, words.end()), {}});
        } else if (state == RawCodes) {
            LircRemote& remote = remotes.back();
            // In raw_codes, "name X" starts a code and later numbers are appended to it. Numbers
            // before the first name are dropped, and unreadable words are skipped without a
            // refusal.
            if (first == "name" && words.size() > 1) {
                remote.codes.push_back({line.number, words[1], {}, {}});
            } else if (!remote.codes.empty()) {
                for (const std::string& word : words) {
                    unsigned long long value;
                    if (ParseUnsigned(word, value))
                        remote.codes.back().timings.push_back(static_cast<double>(value));
                }
            }
        } else {
            LircRemote& remote = remotes.back();
            remote.present.insert(first);
            if (first == "name" && words.size() > 1) {
                remote.name = SourceTextToCp1252(words[1]);
            } else if (first == "flags" && words.size() > 1) {
                // Only the second word is split on "|", as in SPACE_ENC|CONST_LENGTH. Flags
                // written with spaces around "|" keep only the first one.
                for (const std::string& flag : SplitWords(words[1], "|"))
                    remote.flags.insert(AsciiLower(flag));
            } else if (words.size() == 3) {
                unsigned long long a, b;
                if (ParseUnsigned(words[1], a) && ParseUnsigned(words[2], b))
                    remote.pairs[first] = {static_cast<double>(a), static_cast<double>(b), true};
            } else if (words.size() == 2) {
                unsigned long long value;
                if (ParseUnsigned(words[1], value))
                    remote.numbers[first] = value;
            }
        }
    }
    return remotes;
}

// Why the remote is not NEC, or "" when it is.
std::string NotNecReason(const LircRemote& remote)
{
    // The checks run in this order: encoding flags, header keys NEC lacks, then carrier. Raw
    // remotes are accepted at that point without timing checks, since their timings go to
    // AddTimedCode. Only coded remotes go on to the header, bit and total-length checks.
    for (const char* flag : {"rc5", "rc6", "shift_enc", "rcmm", "grundig", "bo", "xmp", "serial"})
        if (remote.flags.count(flag))
            return std::string("codificaci\xF3n ") + flag + ", no es NEC";
    for (const char* key : {"plead", "pre", "post"})
        if (remote.present.count(key))
            return std::string("tiene ") + key + ", que NEC no usa";
    const double frequency = static_cast<double>(Number(remote, "frequency"));
    if (frequency > 0 && !IsNecCarrier(frequency))
        return CarrierRefusal(frequency);
    if (remote.raw)
        return {};
    if (!remote.flags.count("space_enc"))
        return "no es de espacios codificados (SPACE_ENC)";
    const Pair header = remote.pairs.count("header") ? remote.pairs.at("header") : Pair{};
    if (!header.given || !Near(header.first, 9000) || !Near(header.second, 4500))
        return header.given && Near(header.first, 4500) ? "header de 4,5 ms + 4,5 ms (Samsung u otro), no es NEC"
                                                        : "header distinto de 9000 4500";
    const Pair one = remote.pairs.count("one") ? remote.pairs.at("one") : Pair{};
    const Pair zero = remote.pairs.count("zero") ? remote.pairs.at("zero") : Pair{};
    // A remote whose one and zero spaces are swapped still passes as inverted; ReadCodes then
    // inverts the whole word.
    const bool normal = FitsNecBit(one.second, NecBitPart::OneSpace) && FitsNecBit(zero.second, NecBitPart::ZeroSpace);
    const bool inverted =
        FitsNecBit(one.second, NecBitPart::ZeroSpace) && FitsNecBit(zero.second, NecBitPart::OneSpace);
    if (!one.given || !zero.given || !FitsNecBit(one.first, NecBitPart::Mark) ||
        !FitsNecBit(zero.first, NecBitPart::Mark) || !(normal || inverted))
        return "one y zero no son los bits de NEC (560 1690 y 560 560)";
    // For example, pre_data_bits 16, bits 16 and post_data_bits 0 give 32.
    const unsigned long long bits =
        Number(remote, "pre_data_bits") + Number(remote, "bits") + Number(remote, "post_data_bits");
    if (bits != 32)
        return std::to_string(bits) + " bits en total; NEC tiene 32";
    return {};
}

// Mirrors the lowest width bits of value; for example, 0b0011 with width 4 gives 0b1100. Higher
// bits are dropped.
unsigned long long Reversed(unsigned long long value, unsigned long long width)
{
    unsigned long long result = 0;
    for (unsigned long long i = 0; i < width; ++i)
        if (value >> i & 1u)
            result |= 1ull << (width - 1 - i);
    return result;
}

// Called only after NotNecReason returned "", so the one and zero pairs exist and at() finds them.
// The doubts computed here are shared by every code of the remote.
void ReadCodes(const LircRemote& remote, const std::string& file, SourceReading& reading)
{
    const unsigned long long bits = Number(remote, "bits");
    const unsigned long long preBits = Number(remote, "pre_data_bits");
    const unsigned long long postBits = Number(remote, "post_data_bits");
    const bool reverse = remote.flags.count("reverse") > 0;
    const Pair one = remote.pairs.at("one"), zero = remote.pairs.at("zero");
    // The same test as the inverted case in NotNecReason. When the one space has the length of a
    // NEC zero space, every bit is read the other way.
    const bool invert = FitsNecBit(one.second, NecBitPart::ZeroSpace);
    // Each of the four timings is noted under the part of the NEC bit it plays in this remote, so
    // an inverted remote is measured against the right nominal values.
    BitSpread spread;
    spread.Note(one.first, NecBitPart::Mark);
    spread.Note(zero.first, NecBitPart::Mark);
    spread.Note(one.second, invert ? NecBitPart::ZeroSpace : NecBitPart::OneSpace);
    spread.Note(zero.second, invert ? NecBitPart::OneSpace : NecBitPart::ZeroSpace);
    std::vector<std::string> doubts;
    for (const std::string& doubt : {CarrierDoubt(static_cast<double>(Number(remote, "frequency"))), spread.Doubt()})
        if (!doubt.empty())
            doubts.push_back(doubt);
    // A repeat pair means the remote sends the short repeat frame; otherwise the whole frame is
    // resent.
    const bool shortRepeat = remote.pairs.count("repeat") > 0;
    auto field = [&](unsigned long long value, unsigned long long width) {
        return reverse ? Reversed(value, width) : value;
    };
    // With the reverse flag, each field is mirrored within its own width before the word is
    // assembled.
    const unsigned long long pre = field(Number(remote, "pre_data"), preBits);
    const unsigned long long post = field(Number(remote, "post_data"), postBits);
    for (const LircRemote::Code& entry : remote.codes) {
        const std::string name = SourceTextToCp1252(entry.name);
        const std::string place = SourcePlace(file, entry.line, name);
        unsigned long long value;
        if (entry.values.size() != 1 || !ParseUnsigned(entry.values[0], value)) {
            reading.refusals.push_back({place, entry.values.size() > 1 ? "varios c\xF3"
                                                                         "digos en una tecla"
                                                                       : "c\xF3"
                                                                         "digo ilegible"});
            continue;
        }
        // Tested only below 64 bits, because shifting by 64 or more is undefined. For example,
        // with bits 16 the value 0x1FFFF is refused.
        if (bits < 64 && value >> bits) {
            reading.refusals.push_back({place,
                                        "el c\xF3"
                                        "digo no cabe en " +
                                            std::to_string(bits) + " bits"});
            continue;
        }
        // Puts pre_data, code and post_data in that order from the most significant bit. For
        // example, pre_data 0x20DF over 16 bits with code 0x10EF over 16 bits gives 0x20DF10EF.
        // After inversion, the mask keeps the low 32 bits.
        unsigned long long word = pre << (bits + postBits) | field(value, bits) << postBits | post;
        if (invert)
            word = ~word;
        ImportedCode code;
        code.name = name;
        code.place = place;
        code.code = static_cast<uint32_t>(word & 0xFFFFFFFFu);
        code.repeat = shortRepeat ? RepeatStyle::ShortFrame : RepeatStyle::WholeFrame;
        code.doubts = doubts;
        reading.codes.push_back(code);
    }
}

} // namespace

// A rejected remote gives one refusal that counts its codes. Raw remotes pass each code's timings
// to AddTimedCode with the remote's frequency, which is 0 when none was given.
void ReadLircConf(const std::vector<SourceLine>& lines, SourceReading& reading)
{
    const std::string file = ShownFileName(reading.fileName);
    for (const LircRemote& remote : ReadRemotes(lines)) {
        const std::string reason = NotNecReason(remote);
        if (!reason.empty()) {
            reading.refusals.push_back({SourcePlace(file, remote.line, "remoto " + remote.name),
                                        reason + "; " + std::to_string(remote.codes.size()) +
                                            " c\xF3"
                                            "digos sin importar"});
            continue;
        }
        if (!remote.raw) {
            ReadCodes(remote, file, reading);
            continue;
        }
        const double carrier = static_cast<double>(Number(remote, "frequency"));
        for (const LircRemote::Code& entry : remote.codes) {
            const std::string name = SourceTextToCp1252(entry.name);
            AddTimedCode(reading, SourcePlace(file, entry.line, name), name, entry.timings, carrier);
        }
    }
}
