#include "learn/LearnFlow.h"

#include <cctype>

#include "link/ControllerProxy.h"
#include "program/TextSplit.h"
#include "records/AliasRecords.h"
#include "records/NecRecords.h"
#include "records/RawIrRecords.h"

namespace {

const std::string kNoCode;

// Whether the controller's reply holds a record line for the item.
bool ReplyNames(const std::string& item, const ProgramLines& reply)
{
    for (const std::string& line : reply) {
        const std::vector<std::string> pieces = SplitAtSpaces(line);
        if (!pieces.empty() && pieces[0] == item)
            return true;
    }
    return false;
}

bool SameLetters(const std::string& text, const std::string& expected)
{
    if (text.size() != expected.size())
        return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (std::toupper(static_cast<unsigned char>(text[i])) != expected[i])
            return false;
    }
    return true;
}

LearnResult LearnQueried(const std::string& learn, const std::string& query, const std::string& item, Row& row,
                         const std::string& notice,
                         void (*apply)(const std::string&, const ProgramLines&, Row&, Messages&))
{
    LearnResult result;
    if (TheControllerProxy().SendAndWait(learn, notice) != 0) {
        result.outcome = LearnOutcome::ControllerFailed;
        return result;
    }
    ProgramLines reply;
    if (TheControllerProxy().QueryLines(query, reply) != 0) {
        result.outcome = LearnOutcome::ControllerFailed;
        return result;
    }
    apply(row[1], reply, row, result.messages);
    result.outcome = ReplyNames(item, reply) ? LearnOutcome::Learnt : LearnOutcome::NothingLearnt;
    return result;
}

} // namespace

bool KindLearns(const RecordKind& kind)
{
    return kind.Letter() == 'A' || kind.Letter() == 'N' || kind.Letter() == 'C';
}

LearnResult LearnRowCode(const RecordKind& kind, Row& row, const std::string& notice)
{
    const std::string number = row.at(1);
    switch (kind.Letter()) {
    case 'A': {
        LearnResult result = LearnQueried(AliasLearnCommand(number), AliasQueryCommand(), "A" + number, row, notice,
                                          ApplyAliasLearnReply);
        if (result.outcome == LearnOutcome::ControllerFailed)
            ApplyAliasLearnFailure(row);
        return result;
    }
    case 'N':
        return LearnQueried(NecLearnCommand(number), NecQueryCommand(), "N" + number, row, notice, ApplyNecLearnReply);
    case 'C': {
        LearnResult result;
        if (row.size() <= kRawIrCodeField)
            SetRawCode(row, EmptyRawCode());
        if (TheControllerProxy().SendAndWait(RawIrLearnCommand(number), notice) != 0) {
            SetRawCode(row, RawIrLearnFailureCode(row[kRawIrCodeField]));
            result.outcome = LearnOutcome::ControllerFailed;
            return result;
        }
        const std::string text = TheControllerProxy().ReadRawIr(number);
        ApplyRawIrLearnText(text, row, result.messages);
        result.outcome = text.empty() ? LearnOutcome::NothingLearnt : LearnOutcome::Learnt;
        return result;
    }
    default:
        return {};
    }
}

const std::string& LearntCode(const RecordKind& kind, const Row& row)
{
    switch (kind.Letter()) {
    case 'A':
        return row.size() > kAliasCodeColumn ? row[kAliasCodeColumn] : kNoCode;
    case 'N':
        return row.size() > kNecCodeColumn ? row[kNecCodeColumn] : kNoCode;
    case 'C':
        return row.size() > kRawIrCodeField ? row[kRawIrCodeField] : kNoCode;
    default:
        return kNoCode;
    }
}

bool RowHasCode(const RecordKind& kind, const Row& row)
{
    const std::string& code = LearntCode(kind, row);
    if (Trim(code).empty())
        return false;
    if (kind.Letter() == 'C')
        return !SameLetters(code.substr(0, 2), "FF");
    return !SameLetters(Trim(code), "FFFFFFFF");
}
