#pragma once
// The formats of infrared code files the program reads, recognised by their
// content, and reading one file whole.
#include <string>
#include <vector>

#include "irformats/ImportedCode.h"

// The names a user may give to choose a format: flipper, lirc, pronto, irdb,
// keymap, sendir, broadlink, tasmota.
const std::vector<std::string>& SourceFormatNames();

bool IsSourceFormatName(const std::string& name);

// The format the bytes look like, or "" when none fits.
std::string RecogniseSourceFormat(const std::string& bytes);

// Reads the bytes of one source file in the given format ("" to recognise
// it). A file nothing recognises is refused whole.
SourceReading ReadSourceBytes(const std::string& fileName, const std::string& bytes, const std::string& format);

// The same from the file; a file that cannot be read is refused whole.
SourceReading ReadSource(const std::string& fileName, const std::string& format);
