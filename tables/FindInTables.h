#pragma once
// Find over the registry's tables: from the cell under the cursor of the
// table last worked in, the next (or previous) cell holding the text gets the
// cursor and is scrolled into view. The keyboard focus stays where it was.
#include <string>

class Lista;

// False when no cell holds the text (Windows-1252); nothing moves then.
bool FindInTables(const std::string& needle, bool forward);

// The table whose grid last had the cursor moved by the user or the program;
// null before any.
Lista* CurrentTable();
void SetCurrentTable(Lista* table);
