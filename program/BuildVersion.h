#pragma once
// Written by the build (program/SourceRevision.cmake) into the build folder's
// SourceRevision.cpp; use program/Version.h instead.

extern const char* const kBuildVersion;
extern const char* const kBuildRevision;
