#pragma once
// A window that only shows a list (lines that did not load, differences,
// the session's messages) closes with Enter as with Escape, wherever the
// focus is inside it, even in the list itself.
class wxDialog;

void CloseOnEnterAndEscape(wxDialog& dialog, int answer);
