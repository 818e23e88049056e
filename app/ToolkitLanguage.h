#pragma once
// The toolkit's own texts in Spanish whatever the desktop's language: the
// buttons and places of its file dialogs, and the stock labels (Cancelar,
// Abrir, Guardar) that come from its catalogue.
class wxTranslationsLoader;

// Called first thing, before the toolkit starts: on Linux the desktop's
// dialogs take their texts from the process's message language.
void PrepareToolkitLanguage();

// Where the toolkit's Spanish catalogue is read from: the system's
// translations on Linux, the catalogue carried in the executable on Windows.
wxTranslationsLoader* NewToolkitCatalogueLoader();
