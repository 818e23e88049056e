#pragma once
// Before the open program gives way (closing, "Nuevo", "Abrir", reading the
// controller) with unsaved changes, the user chooses "Guardar", "Descartar
// cambios" or "Cancelar".
class MyFrame;

// True when the open program may now be dropped: nothing was modified (an
// edit in progress counts), or the user discarded the changes, or chose to
// save them and they were saved. False when the user cancelled or the save
// did not happen.
bool OpenProgramMayBeDropped(MyFrame& frame);
