#pragma once
// A small consistent program for the review tests: every command and macro is
// used, every reference names a row that exists.
#include <string>

#include "review/ProgramView.h"
#include "records/ProgramDocument.h"

enum TableIndex { kButtons, kMacros, kNec, kRaw, kSerial, kSpeeds, kAliases, kRemote };

inline const std::string kLearntRawCode = std::string(512, 'A') + std::string(512, '5');

inline ProgramDocument CleanProgram()
{
    ProgramDocument document;
    document.Table(kButtons) = {{"Luz", "1", "PULSADO", "2"}, {"Cine", "2", "RETENIDO", "2 3"}};
    document.Table(kMacros) = {{"Encender", "2", "N12 D10 S3", ""}, {"Radio", "3", "c4 n13", ""}};
    document.Table(kNec) = {{"Televisor", "12", "20DF10EF", "R", "1", ""}, {"Volumen", "13", "807F40BF", "N", "2", ""}};
    document.Table(kRaw) = {{"Radio", "4", "", "512 bytes", kLearntRawCode}};
    document.Table(kSerial) = {{"Proyector", "3", "PWR ON", ""}};
    document.Table(kAliases) = {{"TV", "1", "9A806897", ""}};
    return document;
}
