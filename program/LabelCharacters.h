#pragma once
// The characters a label may hold: letters (with Ñ, ñ and the Spanish
// accented vowels), digits, space, "_", "+" and "-" (Windows-1252).
bool IsLabelCharacter(char c);
