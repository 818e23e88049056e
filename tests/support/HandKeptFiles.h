#pragma once
// Program files kept by hand, shared by the tests of loading and checking,
// of the command-line tool's check and normalize, and of the editor's Open:
// every case either comes back identical from a save and a reopen, or what
// it loses is told, with its line.
#include <ostream>
#include <string>
#include <vector>

namespace handkept {

struct HandKeptFile {
    const char* name;
    std::string bytes;
    std::vector<std::string> told; // UTF-8, in the order Open tells them
    bool lost;                     // lines or characters left out: nothing may be written
    int dialogsOnOpen;             // the editor's windows telling them
};

inline void PrintTo(const HandKeptFile& c, std::ostream* out)
{
    *out << c.name;
}

inline std::vector<HandKeptFile> HandKeptFiles()
{
    return {
        {"Indented",
         "N1 20DF10EF R 1\n N2 20DF10EF R 1\n",
         {"l\u00ednea 2: no se reconoce, se ignora:  N2 20DF10EF R 1"},
         true,
         1},
        {"Lowercase",
         "N1 20DF10EF R 1\nXNL1|TV\nn3 20DF10EF R 1\nxnl3|Radio\n",
         {"l\u00ednea 3: no se reconoce, se ignora: n3 20DF10EF R 1",
          "l\u00ednea 4: no se reconoce, se ignora: xnl3|Radio"},
         true,
         1},
        {"UnknownKindAndLabelPrefix",
         "Q1 2\nXQL1|Nada\nB1 0 1\nXBL1|Luz\n",
         {"l\u00ednea 1: no se reconoce, se ignora: Q1 2", "l\u00ednea 2: no se reconoce, se ignora: XQL1|Nada"},
         true,
         1},
        {"LabelWithoutRow",
         "N1 20DF10EF R 1\nXNL1|TV\nXNL5|Radio\n",
         {"l\u00ednea 3: etiqueta sin fila, se ignora: XNL5|Radio"},
         true,
         1},
        // Of two label lines for one row, the first is told; rows sharing a
        // number each keep the label line after them.
        {"LabelOverridden",
         "N5 20DF10EF R 1\nXNL5|Sala\nXNL5|Patio\nS1 A\nXSL1|Uno\nS1 B\nXSL1|Dos\nXSL1|Tres\n",
         {"l\u00ednea 2: etiqueta reemplazada por otra de la misma fila, se ignora: XNL5|Sala",
          "l\u00ednea 8: etiqueta reemplazada por otra de la misma fila, se ignora: XSL1|Tres",
          "Aviso: el n\u00famero 1 est\u00e1 en las filas 1 y 2 de LISTA DE COMANDOS SERIAL: el controlador guarda "
          "un solo registro por n\u00famero."},
         true,
         1},
        // A rejected record's own label is not told a second time.
        {"RejectedRecordAndItsLabel", "N1 20DF10EF R\nXNL1|TV\n", {"l\u00ednea 1: N1 20DF10EF R"}, true, 1},
        {"UnknownRemoteParameter",
         "R PORT 80\nR PUERTO 81\nRPIN 3\n",
         {"l\u00ednea 2: R PUERTO 81", "l\u00ednea 3: RPIN 3"},
         true,
         1},
        {"YesNoParameterWithoutValue", "R HABILITADO\n", {"l\u00ednea 1: R HABILITADO"}, true, 1},
        {"NoSuchSerialPort", "V1 9600\nV3 9600\n", {"l\u00ednea 2: V3 9600"}, true, 1},
        {"EmptyFieldsComeBack", "B4 0 \nXBL4|Luz\nM3 \nXML3|Nada\nS2 \nXSL2|Vacio\nR PORT\n", {}, false, 0},
        // Told by Save and check, not by Open: nothing is lost.
        {"EachSharedNumberKeepsItsLabel",
         "N4 20DF10EF R 1\nXNL4|Ventilador\nN4 20DF40BF R 1\nXNL4|Luz\n",
         {"Aviso: el n\u00famero 4 est\u00e1 en las filas 1 y 2 de LISTA DE COMANDOS INFRARROJOS NEC: el "
          "controlador guarda un solo registro por n\u00famero."},
         false,
         0},
        // Valid UTF-8 is read as UTF-8: the arrow is told where it stands,
        // the accented letter elsewhere is read right.
        {"Utf8OutsideTheCodePage",
         "S1 VOL\xE2\x86\x92UP\nXSL1|Canci\xC3\xB3n\n",
         {"l\u00ednea 1, columna 7: '\u2192' no existe en Windows-1252"},
         true,
         2},
    };
}

} // namespace handkept
