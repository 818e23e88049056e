#include "program/Version.h"

#include "program/BuildVersion.h"

std::string ProgramVersion()
{
    return kBuildVersion;
}

std::string SourceRevision()
{
    return kBuildRevision;
}

std::string VersionLine(const std::string& programName)
{
    return programName + " " + ProgramVersion() + " (revisi\xF3n " + SourceRevision() + ")";
}
