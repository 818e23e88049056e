#pragma once
// The toolkit's own texts (Yes/No, Cancel, Open, Save of its dialogs) in
// Spanish whatever the system's language: its Spanish catalogue is used
// directly. Without the catalogue installed they stay in English.
void UseSpanishTranslations();
