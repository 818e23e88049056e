#pragma once
// While a LoadMessages lives, the messages the tables give while loading or
// merging are kept instead of shown, so a whole load is told in one report.
#include "records/RecordKind.h"

class LoadMessages {
public:
    LoadMessages();
    ~LoadMessages();
    LoadMessages(const LoadMessages&) = delete;
    LoadMessages& operator=(const LoadMessages&) = delete;

    const Messages& Collected() const { return messages; }

    // The innermost one alive, or null: then messages are shown at once.
    static LoadMessages* Active();
    void Add(const std::string& message) { messages.push_back(message); }

private:
    Messages messages;
    LoadMessages* outer;
};
