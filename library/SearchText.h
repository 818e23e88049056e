#pragma once
// Text as the library's search compares it: Windows-1252 letters without
// accents and in lower case, cut into words at everything that is not a
// letter or a digit ("Samsung_UE40-TV/Power" gives samsung, ue40, tv, power).
#include <string>
#include <vector>

std::string FoldForSearch(const std::string& text);
std::vector<std::string> SearchWords(const std::string& text);
