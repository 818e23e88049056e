// The eight table editors in the main window: their wiring, the cells they
// fill, and what "Probar" and "Aprender" do with the controller.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/dcclient.h>
#include <wx/textctrl.h>

#include "wxtext/WxText.h"
#include "tables/ListaAliasIR.h"
#include "tables/ListaBotones.h"
#include "tables/ListaComandosIRCrudos.h"
#include "tables/ListaComandosIRNEC.h"
#include "tables/ListaComandosSerial.h"
#include "tables/ListaMacros.h"
#include "tables/ListaParametrosRemotos.h"
#include "tables/ListaVelocidadesSerial.h"
#include "records/RawIrRecords.h"
#include "tests/gui/EditorFixture.h"

namespace {

using TableEditorsTest = EditorTest;

// Collects the text of every column in one row, converted with FromWx, so that a whole row can be
// checked against a vector of std::string in a single expectation. The row must exist in the grid.
std::vector<std::string> RowTexts(Lista& table, int row)
{
    std::vector<std::string> texts;
    wxGrid* grid = table.GetGrid();
    for (int col = 0; col < grid->GetNumberCols(); ++col)
        texts.push_back(FromWx(grid->GetCellValue(row, col)));
    return texts;
}

// True only when some entry in the simulated controller's log equals the command exactly. An entry
// that merely contains the command inside a longer text does not count.
bool Received(const SimController& sim, const std::string& command)
{
    // Holds the log in one local vector so that begin and end come from the same container.
    const std::vector<std::string> commands = sim.CommandsReceived();
    return std::find(commands.begin(), commands.end(), command) != commands.end();
}

// Writes each byte as two uppercase hex digits, high half first, with no separators. For example,
// {0x00, 0x07, 0x0E} gives "00070E", so 512 bytes become 1024 characters.
std::string Hex(const std::vector<unsigned char>& bytes)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string text;
    for (unsigned char byte : bytes) {
        // The shift takes the high four bits and the mask takes the low four. For example, 0xA7
        // appends 'A' and then '7'.
        text += digits[byte >> 4];
        text += digits[byte & 0x0F];
    }
    return text;
}

// Holds the first two lines of the syntax error. The tests append a newline and the place (table
// title, row counted from 1, column header) to build the whole expected message.
const char* const kBadNumber = "Error de sintaxis:\nn\xFAmero no v\xE1lido";

// Walks Listas in order and checks each table's class, title, background, headers, row buttons,
// legend and fresh unmodified state.
TEST_F(TableEditorsTest, TheRegistryHoldsTheEightTablesWiredInOrder)
{
    // These rows are paired with Listas by index, so the two lists must stay in the same order.
    const struct {
        std::function<bool(Lista*)> isClass;
        const char* title;
        wxColour background;
        std::vector<std::string> headers; // every grid column
        bool rowButtons;
        const char* legend;
    } tables[] = {
        {[](Lista* t) { return dynamic_cast<ListaBotones*>(t); },
         "LISTA DE BOTONES",
         wxColour(233, 255, 230),
         {"Etiqueta", "N\xFAmero", "          Tipo          ", "Macros", "Probar"},
         true,
         nullptr},
        {[](Lista* t) { return dynamic_cast<ListaMacros*>(t); },
         "LISTA DE MACROS",
         wxColour(255, 229, 255),
         {"Etiqueta", "N\xFAmero de macro", "Comandos", "Probar"},
         true,
         "N -> Infrarrojo NEC\nC -> Infrarojo Crudo\nS -> Comando Serial\nD -> Retardo de Tiempo\n"
         "I -> Redireccionamiento de Infrarojo\nP -> Redireccionamiento Serial"},
        {[](Lista* t) { return dynamic_cast<ListaComandosIRNEC*>(t); },
         "LISTA DE COMANDOS INFRARROJOS NEC",
         wxColour(255, 255, 211),
         {"Etiqueta", "N\xFAmero de comando",
          "C\xF3"
          "digo NEC",
          "C\xF3"
          "digo repetici\xF3n",
          "Cantidad de frames", "Aprender", "Probar"},
         true,
         nullptr},
        {[](Lista* t) { return dynamic_cast<ListaComandosIRCrudos*>(t); },
         "LISTA DE COMANDOS INFRARROJOS CRUDOS",
         wxColour(233, 233, 255),
         {"Etiqueta", "N\xFAmero de comando", "Aprender",
          "C\xF3"
          "digo",
          "Probar"},
         true,
         nullptr},
        {[](Lista* t) { return dynamic_cast<ListaComandosSerial*>(t); },
         "LISTA DE COMANDOS SERIAL",
         wxColour(221, 255, 255),
         {"Etiqueta", "N\xFAmero de comando", "Comando", "Probar"},
         true,
         nullptr},
        {[](Lista* t) { return dynamic_cast<ListaVelocidadesSerial*>(t); },
         "LISTA DE VELOCIDADES SERIAL",
         wxColour(255, 255, 255),
         {"Port serie", "Velocidad"},
         false,
         nullptr},
        {[](Lista* t) { return dynamic_cast<ListaAliasIR*>(t); },
         "LISTA DE ALIAS INFRARROJOS",
         wxColour(255, 255, 143),
         {"Etiqueta", "N\xFAmero de alias",
          "C\xF3"
          "digo NEC",
          "Aprender"},
         true,
         nullptr},
        {[](Lista* t) { return dynamic_cast<ListaParametrosRemotos*>(t); },
         "LISTA DE PAR\xC1METROS REMOTOS",
         wxColour(255, 255, 255),
         {"Par\xE1metro", "Valor"},
         false,
         nullptr},
    };
    // Checking the count first keeps the index into tables from running past its end inside the
    // loop.
    ASSERT_EQ(Listas.size(), std::size(tables));
    for (size_t i = 0; i < Listas.size(); ++i) {
        Lista* table = Listas[i];
        const auto& expected = tables[i];
        SCOPED_TRACE(expected.title);
        // isClass turns the dynamic_cast pointer into a bool, so a table of any other class fails
        // here.
        EXPECT_TRUE(expected.isClass(table));
        EXPECT_EQ(table->GetParent(), frame->GetColumn());
        EXPECT_EQ(FromWx(table->GetTitle()), expected.title);
        wxGrid* grid = table->GetGrid();
        EXPECT_EQ(grid->GetDefaultCellBackgroundColour(), expected.background);
        std::vector<std::string> headers;
        for (int col = 0; col < grid->GetNumberCols(); ++col)
            headers.push_back(FromWx(grid->GetColLabelValue(col)));
        EXPECT_EQ(headers, expected.headers);
        // The add and delete buttons are found by id. Only the speeds table and the
        // remote-parameters table, whose rows are fixed, have neither button.
        EXPECT_EQ(table->FindWindow(kAddRowButtonId) != nullptr, expected.rowButtons);
        EXPECT_EQ(table->FindWindow(kDeleteRowButtonId) != nullptr, expected.rowButtons);
        // Keeps the last wxTextCtrl among the table's children as the legend. Only the macros
        // table expects one.
        wxTextCtrl* legend = nullptr;
        for (wxWindow* child : table->GetChildren())
            if (auto* text = dynamic_cast<wxTextCtrl*>(child))
                legend = text;
        // Stops the case when a legend is present where none is expected, or missing where one is,
        // before its value is read.
        ASSERT_EQ(legend != nullptr, expected.legend != nullptr);
        if (legend) {
            EXPECT_EQ(FromWx(legend->GetValue()), expected.legend);
            // Every line of the legend shows: the box is at least 192 x 88
            // and never smaller than its text.
            wxClientDC dc(legend);
            // Measuring with the legend's own font makes the extent match what the box actually
            // draws.
            dc.SetFont(legend->GetFont());
            wxCoord textWidth = 0, textHeight = 0;
            // Gives the width of the widest line and the height of all lines together.
            dc.GetMultiLineTextExtent(legend->GetValue(), &textWidth, &textHeight);
            const wxSize box = legend->GetSize();
            // The box must be at least as wide as both 192 and the text. A text measured at 250
            // needs 250, while a text measured at 150 still needs 192.
            EXPECT_GE(box.x, std::max(192, textWidth));
            EXPECT_GE(box.y, std::max(88, textHeight));
        }
        // A table that was just built must not count as changed.
        EXPECT_FALSE(table->IsModified());
    }
}

// Loads the example program and checks each table's row count and first row, in registry order.
TEST_F(TableEditorsTest, LoadingTheExampleFillsEveryTable)
{
    LoadAllFromProgram(ExampleProgram());
    // Listed in the same order as Listas. The raw table's code column shows the code's size rather
    // than the code itself.
    const struct {
        int rows;
        std::vector<std::string> firstRow; // every grid column
    } tables[] = {
        {2, {"Luz sala", "1", "PULSADO", "1", ""}},
        {3, {"Encender TV", "1", "N1 D10 N2", ""}},
        {3, {"TV encender", "1", "20DF10EF", "R", "1", "", ""}},
        {1, {"Aire acondicionado", "1", "", "512 bytes", ""}},
        {2, {"Proyector encender", "1", "PWR ON", ""}},
        {2, {"1", "9600"}},
        {2, {"Mando TV", "1", "20DF10EF", ""}},
        {12, {"HABILITADO", "N"}},
    };
    // Indexes tables by the registry position. The registry test checks that both lists hold eight
    // entries.
    for (size_t i = 0; i < Listas.size(); ++i) {
        SCOPED_TRACE(FromWx(Listas[i]->GetTitle()));
        EXPECT_EQ(Listas[i]->GetGrid()->GetNumberRows(), tables[i].rows);
        EXPECT_EQ(RowTexts(*Listas[i], 0), tables[i].firstRow);
    }
    EXPECT_EQ(RowTexts(Get<ListaAliasIR>(), 1)[0], "Ba\xF1o");
    // Row 3 of the remote parameters holds the SSID value taken from the example program.
    EXPECT_EQ(RowTexts(Get<ListaParametrosRemotos>(), 3), (std::vector<std::string>{"SSID", "Red de casa"}));
    // Tables that add rows while loading count as changed; the fixed ones
    // whose rows only took values need not.
    EXPECT_TRUE(Get<ListaBotones>().IsModified());
    // Both tables gain rows while loading, so both must report a change.
    EXPECT_TRUE(Get<ListaComandosIRCrudos>().IsModified());
}

// For each listed column, checks the read-only flag and the kind of editor on every row. For
// choice columns it then opens the editor to read its list.
TEST_F(TableEditorsTest, ChoiceColumnsAndReadOnlyCells)
{
    // Gives the buttons, NEC, alias and speeds tables rows to inspect. The remote-parameters table
    // is expected to have its rows without any line for it here.
    LoadAllFromProgram({"B4 1 2 7", "N12 20DF10EF R 1", "A1 20DF10EF", "V1 9600"});
    const struct {
        Lista* table;
        int col;
        std::vector<std::string> choices; // empty: a text column
        bool readOnly;
    } columns[] = {
        {&Get<ListaBotones>(), 2, {"PULSADO", "RETENIDO"}, false},
        {&Get<ListaBotones>(), 4, {}, true}, // Probar
        {&Get<ListaComandosIRNEC>(), 3, {"R", "N"}, false},
        {&Get<ListaComandosIRNEC>(), 5, {}, true}, // Aprender
        {&Get<ListaAliasIR>(), 3, {}, true},
        {&Get<ListaVelocidadesSerial>(), 0, {}, true},
        {&Get<ListaVelocidadesSerial>(),
         1,
         {"", "300", "600", "1200", "2400", "4800", "9600", "19200", "38400", "57600", "115200"},
         false},
        {&Get<ListaParametrosRemotos>(), 0, {}, true},
        {&Get<ListaParametrosRemotos>(), 1, {}, false},
    };
    for (const auto& c : columns) {
        SCOPED_TRACE(FromWx(c.table->GetTitle()) + " column " + std::to_string(c.col));
        wxGrid* grid = c.table->GetGrid();
        // Every row is checked, so a setting that was applied to only some rows fails with the row
        // named in the message.
        for (int row = 0; row < grid->GetNumberRows(); ++row) {
            EXPECT_EQ(grid->IsReadOnly(row, c.col), c.readOnly) << "row " << row;
            // The pointer holds the editor reference returned by GetCellEditor and releases it
            // when it goes out of scope.
            const wxGridCellEditorPtr editor(grid->GetCellEditor(row, c.col));
            auto* choice = dynamic_cast<wxGridCellChoiceEditor*>(editor.get());
            // Stops at the first mismatch, so the combo box below is never looked for in a column
            // without a choice editor.
            ASSERT_EQ(choice != nullptr, !c.choices.empty()) << "row " << row;
        }
        if (c.choices.empty())
            continue;
        // The editor offers exactly the choices, in order, and no free text.
        grid->SetFocus();
        // EnableCellEditControl opens the editor at the grid cursor, so the cursor has to be
        // placed on the cell first.
        grid->SetGridCursor(0, c.col);
        grid->EnableCellEditControl();
        const wxGridCellEditorPtr editor(grid->GetCellEditor(0, c.col));
        // The choice editor's control is a wxComboBox. A null pointer here means the editor was
        // not shown.
        auto* box = dynamic_cast<wxComboBox*>(editor->GetControl());
        ASSERT_NE(box, nullptr);
        std::vector<std::string> offered;
        for (const wxString& item : box->GetStrings())
            offered.push_back(FromWx(item));
        EXPECT_EQ(offered, c.choices);
        EXPECT_TRUE(box->HasFlag(wxCB_READONLY));
        // Closes the editor so that the next column starts with none open.
        grid->DisableCellEditControl();
    }
}

// A second load and then a clear: fixed rows are never removed, and clearing puts their default
// values back.
TEST_F(TableEditorsTest, FixedTablesComeBackAfterClearing)
{
    LoadAllFromProgram({"V2 115200", "R PORT 80", "R SSID Mi red"});
    // After this load, speed 1 reads 300 and speed 2 reads empty, while the remote PORT row still
    // shows 80 from the first load.
    LoadAllFromProgram({"V1 300"});
    auto& speeds = Get<ListaVelocidadesSerial>();
    ASSERT_EQ(speeds.GetGrid()->GetNumberRows(), 2);
    EXPECT_EQ(RowTexts(speeds, 0), (std::vector<std::string>{"1", "300"}));
    EXPECT_EQ(RowTexts(speeds, 1), (std::vector<std::string>{"2", ""}));
    auto& remote = Get<ListaParametrosRemotos>();
    EXPECT_EQ(RowTexts(remote, 5), (std::vector<std::string>{"PORT", "80"}));

    // Keeps all 12 remote rows and resets their values, as the checks below show: SSID goes back
    // to "-" and PORT to "9835".
    ClearAllRows();
    EXPECT_EQ(RowTexts(speeds, 0), (std::vector<std::string>{"1", ""}));
    ASSERT_EQ(remote.GetGrid()->GetNumberRows(), 12);
    EXPECT_EQ(RowTexts(remote, 3), (std::vector<std::string>{"SSID", "-"}));
    EXPECT_EQ(RowTexts(remote, 5), (std::vector<std::string>{"PORT", "9835"}));
    // The last row's name column is still read-only after clearing, so the cell attributes survive
    // the clear as well.
    EXPECT_TRUE(remote.GetGrid()->IsReadOnly(11, 0));
}

// "Probar" on one row of each table that has the column: the program goes to
// the controller first, then the row's item is tried; the row ends selected.
TEST_F(TableEditorsTest, ProbarTriesTheRowAndSelectsIt)
{
    // Each case names the row to try and the item the controller should be told to test. For
    // example, buttons row 1 is "B2".
    const struct {
        Lista* table;
        int row;
        const char* target;
    } cases[] = {
        {&Get<ListaBotones>(), 1, "B2"},        {&Get<ListaMacros>(), 2, "M3"},
        {&Get<ListaComandosIRNEC>(), 0, "N1"},  {&Get<ListaComandosIRCrudos>(), 0, "C1"},
        {&Get<ListaComandosSerial>(), 1, "S2"},
    };
    LoadAllFromProgram(ExampleProgram());
    // Clears the flags left by loading, so the IsModified check below sees only what Probar
    // changes.
    SetAllModified(false);
    SimController& controller = StartSim();
    // Answers every question with wxYES and records it, including the question about writing the
    // program first.
    QuestionAnswerer yes(wxYES); // write the program first, yes
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target);
        wxGrid* grid = c.table->GetGrid();
        // Probar is the last column in each of these tables.
        const int probar = grid->GetNumberCols() - 1;
        ClickCell(*grid, c.row, probar); // any message would fail the test
        // The test command is "T " followed by the target. For example, the buttons case expects
        // "T B2" in the log.
        EXPECT_TRUE(Received(controller, std::string("T ") + c.target));
        // Exactly one row is selected, the tried row, and the cursor sits on its Probar cell with
        // no editor open.
        const wxArrayInt selected = grid->GetSelectedRows();
        EXPECT_EQ(std::vector<int>(selected.begin(), selected.end()), std::vector<int>{c.row});
        EXPECT_EQ(grid->GetGridCursorCoords(), wxGridCellCoords(c.row, probar));
        EXPECT_FALSE(grid->IsCellEditControlShown());
        // Trying a row must not mark its table as changed.
        EXPECT_FALSE(c.table->IsModified());
    }
    // The program was written once, with the first test, asked once.
    EXPECT_EQ(yes.Questions().size(), 1u);
    const std::vector<std::string> commands = controller.CommandsReceived();
    // Across all five tries, the log holds exactly one "@".
    EXPECT_EQ(std::count(commands.begin(), commands.end(), "@"), 1);
    // The controller ends up holding three N entries, matching the three NEC rows of the example
    // program.
    EXPECT_EQ(controller.Stored('N').size(), 3u);
}

// A bad number in any row of the table stops Probar on row 0, even when the bad cell is in another
// row. The message names the cell and the cursor moves to it.
TEST_F(TableEditorsTest, ProbarWithABadCellShowsItAndSendsNothing)
{
    const struct {
        Lista* table;
        // For example, badRow 1 and badCol 1 in the buttons table appear in the message as row 2
        // of column "Número".
        int badRow, badCol; // the test is on row 0
        const char* place;
    } cases[] = {
        {&Get<ListaBotones>(), 1, 1, "LISTA DE BOTONES, fila 2, columna N\xFAmero"},
        {&Get<ListaMacros>(), 0, 1, "LISTA DE MACROS, fila 1, columna N\xFAmero de macro"},
        {&Get<ListaComandosIRNEC>(), 2, 4, "LISTA DE COMANDOS INFRARROJOS NEC, fila 3, columna Cantidad de frames"},
        {&Get<ListaComandosIRCrudos>(), 0, 1,
         "LISTA DE COMANDOS INFRARROJOS CRUDOS, fila 1, columna N\xFAmero de comando"},
        {&Get<ListaComandosSerial>(), 1, 1, "LISTA DE COMANDOS SERIAL, fila 2, columna N\xFAmero de comando"},
    };
    LoadAllFromProgram(ExampleProgram());
    SimController& controller = StartSim();
    for (const auto& c : cases) {
        SCOPED_TRACE(FromWx(c.table->GetTitle()));
        wxGrid* grid = c.table->GetGrid();
        // "7x" is not a valid number in any of these columns.
        grid->SetCellValue(c.badRow, c.badCol, "7x");
        // wxTEST_DIALOG fails the test unless the click shows exactly this message.
        wxTEST_DIALOG(ClickCell(*grid, 0, grid->GetNumberCols() - 1),
                      ExpectMessage(kBadNumber + std::string("\n") + c.place));
        // The cursor is moved onto the offending cell.
        EXPECT_EQ(grid->GetGridCursorCoords(), wxGridCellCoords(c.badRow, c.badCol));
        // Restores a valid number, so this table holds no bad cell once its case is over.
        grid->SetCellValue(c.badRow, c.badCol, "9");
    }
    // None of the five failed tries sent anything to the controller.
    EXPECT_TRUE(controller.CommandsReceived().empty());
}

TEST_F(TableEditorsTest, AliasLearnsItsCode)
{
    auto& aliases = Get<ListaAliasIR>();
    // The X line gives alias 12 the label "TV", as the row shows after learning.
    LoadAllFromProgram({"A12 00000000", "XAL12|TV"});
    SetAllModified(false);
    SimController& controller = StartSim();
    // The simulated controller replies to the learn request with this code.
    controller.SetLearnedAliasCode("A1B2C3D4");
    // Column 3 is the alias table's Aprender column.
    ClickCell(*aliases.GetGrid(), 0, 3);
    // The learned code replaces 00000000 in column 2, and the Aprender cell stays empty.
    EXPECT_EQ(RowTexts(aliases, 0), (std::vector<std::string>{"TV", "12", "A1B2C3D4", ""}));
    // The controller sees exactly these four commands, in this order.
    EXPECT_EQ(controller.CommandsReceived(), (std::vector<std::string>{"*", "A12 L", "*", "A"}));
    // A learned code marks the table as changed.
    EXPECT_TRUE(aliases.IsModified());
}

// A learn that brings no code changes nothing: an empty code stays empty, and
// the program is not marked modified.
TEST_F(TableEditorsTest, AliasLearnFailureLeavesTheRow)
{
    auto& aliases = Get<ListaAliasIR>();
    LoadAllFromProgram({"A13 X", "A14 11111111"});
    // Row 0 has its code emptied after loading, while row 1 keeps a code, so the test covers both
    // cases.
    aliases.GetGrid()->SetCellValue(0, 2, "");
    SetAllModified(false);
    for (int row : {0, 1}) {
        // No simulated controller was started, so every learn shows the no-controller message.
        wxTEST_DIALOG(ClickCell(*aliases.GetGrid(), row, 3), ExpectMessage(kNoControllerMessage));
    }
    EXPECT_EQ(RowTexts(aliases, 0)[2], "");
    EXPECT_EQ(RowTexts(aliases, 1)[2], "11111111");
    // A failed learn leaves both rows as they were and the table unmodified.
    EXPECT_FALSE(aliases.IsModified());
}

TEST_F(TableEditorsTest, NecLearnsCodeRepeatAndFrames)
{
    auto& nec = Get<ListaComandosIRNEC>();
    LoadAllFromProgram({"N12 00000000 N 2", "N5 11111111 N 1"});
    SetAllModified(false);
    SimController& controller = StartSim();
    // The reply holds the code, the repeat choice and the frame count, separated by spaces, and
    // these fill columns 2 to 4.
    controller.SetLearnedNecFields("20DF10EF R 3");
    ClickCell(*nec.GetGrid(), 0, 5);
    // Loading with no X line gives row 0 the label "IRNEC12".
    EXPECT_EQ(RowTexts(nec, 0), (std::vector<std::string>{"IRNEC12", "12", "20DF10EF", "R", "3", "", ""}));
    // Only the clicked row changes; row 1 keeps its code.
    EXPECT_EQ(RowTexts(nec, 1)[2], "11111111");
    EXPECT_EQ(controller.CommandsReceived(), (std::vector<std::string>{"*", "N12 L", "*", "N"}));
    EXPECT_TRUE(nec.IsModified());
}

TEST_F(TableEditorsTest, NecLearnFailureLeavesTheRow)
{
    auto& nec = Get<ListaComandosIRNEC>();
    LoadAllFromProgram({"N12 00000000 N 2"});
    SetAllModified(false);
    wxTEST_DIALOG(ClickCell(*nec.GetGrid(), 0, 5), ExpectMessage(kNoControllerMessage));
    // With no controller, the row keeps every value it was loaded with.
    EXPECT_EQ(RowTexts(nec, 0), (std::vector<std::string>{"IRNEC12", "12", "00000000", "N", "2", "", ""}));
    EXPECT_FALSE(nec.IsModified());
}

TEST_F(TableEditorsTest, LearnWithABadNumberSendsNothing)
{
    // Gives each learning table one row to spoil.
    LoadAllFromProgram({"A1 20DF10EF", "N1 20DF10EF R 1", "C1 " + EmptyRawCode()});
    SetAllModified(false);
    SimController& controller = StartSim();
    const struct {
        Lista* table;
        int learnCol;
        const char* place;
    } cases[] = {
        {&Get<ListaAliasIR>(), 3, "LISTA DE ALIAS INFRARROJOS, fila 1, columna N\xFAmero de alias"},
        {&Get<ListaComandosIRNEC>(), 5, "LISTA DE COMANDOS INFRARROJOS NEC, fila 1, columna N\xFAmero de comando"},
        {&Get<ListaComandosIRCrudos>(), 2,
         "LISTA DE COMANDOS INFRARROJOS CRUDOS, fila 1, columna N\xFAmero de comando"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(FromWx(c.table->GetTitle()));
        wxGrid* grid = c.table->GetGrid();
        // "1a" in the number column makes the number invalid before anything is asked of the
        // controller.
        grid->SetCellValue(0, 1, "1a");
        wxTEST_DIALOG(ClickCell(*grid, 0, c.learnCol), ExpectMessage(kBadNumber + std::string("\n") + c.place));
        // The cursor moves to the number cell that the message names.
        EXPECT_EQ(grid->GetGridCursorCoords(), wxGridCellCoords(0, 1));
        EXPECT_FALSE(c.table->IsModified());
    }
    // Even with the controller running, none of the three learns sent anything.
    EXPECT_TRUE(controller.CommandsReceived().empty());
}

TEST_F(TableEditorsTest, RawIrLearnsItsCode)
{
    auto& raw = Get<ListaComandosIRCrudos>();
    LoadAllFromProgram({"C3 " + EmptyRawCode(), "XCL3|Radio"});
    SetAllModified(false);
    SimController& controller = StartSim();
    std::vector<unsigned char> learned(512);
    for (size_t i = 0; i < learned.size(); ++i)
        learned[i] = static_cast<unsigned char>(i * 7);
    controller.SetLearnedRawCode(learned);
    ClickCell(*raw.GetGrid(), 0, 2);
    ASSERT_EQ(raw.RawCodes().size(), 1u);
    // The learned bytes are kept as text, two hex digits per byte, which is exactly the form Hex
    // produces.
    EXPECT_EQ(raw.RawCodes()[0], Hex(learned));
    // The grid shows only the code's size, "512 bytes". The label comes from the XCL3 line.
    EXPECT_EQ(RowTexts(raw, 0), (std::vector<std::string>{"Radio", "3", "", "512 bytes", ""}));
    // The controller sees exactly these four commands, in this order.
    EXPECT_EQ(controller.CommandsReceived(), (std::vector<std::string>{"*", "C3", "*", "U3"}));
    EXPECT_TRUE(raw.IsModified());
}

TEST_F(TableEditorsTest, RawIrLearnWithoutACodeKeepsTheRowsCode)
{
    auto& raw = Get<ListaComandosIRCrudos>();
    // 1024 characters are the length of a full 512-byte code in text form.
    const std::string code(1024, 'A');
    LoadAllFromProgram({"C3 " + code});
    // The controller holds no code under the number afterwards.
    SimController& controller = StartSim();
    // The simulated controller has a learned code ready, yet the learn ends in the syntax error
    // and the row keeps its code.
    controller.SetLearnedRawCode(std::vector<unsigned char>(512, 0xFF));
    wxTEST_DIALOG(ClickCell(*raw.GetGrid(), 0, 2), ExpectMessage("Error de sintaxis: "));
    EXPECT_EQ(raw.RawCodes()[0], code);
    // No controller at all.
    sim.reset();
    wxTEST_DIALOG(ClickCell(*raw.GetGrid(), 0, 2), ExpectMessage(kNoControllerMessage));
    EXPECT_EQ(raw.RawCodes()[0], code);
}

// The raw codes are kept alongside the grid rows and must keep the same count and order through
// delete, add, merge, save, clear and reload.
TEST_F(TableEditorsTest, RawCodesStayInStepWithTheRows)
{
    auto& raw = Get<ListaComandosIRCrudos>();
    wxGrid* grid = raw.GetGrid();
    // The code column shows whether each row holds a code, and its size.
    const auto sizes = [&] {
        std::vector<std::string> texts;
        for (int row = 0; row < grid->GetNumberRows(); ++row)
            texts.push_back(RowTexts(raw, row)[3]);
        return texts;
    };
    const std::string a(1024, 'A'), b(1024, 'B'), c(1024, 'C'), d(1024, 'D');
    // A full code shows "512 bytes", and an empty code shows the empty marker.
    const std::string bytes = "512 bytes", empty = "vac\xEDo";
    LoadAllFromProgram({"C1 " + a, "C2 " + b, "C3 " + c});
    EXPECT_EQ(raw.RawCodes(), (std::vector<std::string>{a, b, c}));
    EXPECT_EQ(sizes(), (std::vector<std::string>{bytes, bytes, bytes}));

    grid->SelectRow(1);
    // Deleting the selected row 1 removes its code b as well, and a and c move up.
    PressButton(*raw.FindWindow(kDeleteRowButtonId));
    EXPECT_EQ(raw.RawCodes(), (std::vector<std::string>{a, c}));
    EXPECT_EQ(sizes(), (std::vector<std::string>{bytes, bytes}));

    // A new row is appended with an empty code at the end.
    PressButton(*raw.FindWindow(kAddRowButtonId));
    ASSERT_EQ(grid->GetNumberRows(), 3);
    EXPECT_EQ(raw.RawCodes(), (std::vector<std::string>{a, c, EmptyRawCode()}));
    EXPECT_EQ(sizes(), (std::vector<std::string>{bytes, bytes, empty}));
    // Gives the added row the number 9.
    grid->SetCellValue(2, 1, "9");

    // Merging appends rows after the existing ones instead of replacing them. The XCL7 line sets
    // row 7's label.
    MergeAllFromProgram({"C7 " + d, "XCL7|Luz", "C8 " + EmptyRawCode()});
    EXPECT_EQ(raw.RawCodes(), (std::vector<std::string>{a, c, EmptyRawCode(), d, EmptyRawCode()}));
    EXPECT_EQ(sizes(), (std::vector<std::string>{bytes, bytes, empty, bytes, empty}));
    // Each row is saved as its C line followed by its label line. Loaded or merged rows without a
    // label get IRCRUDO plus their number, while the row added by the button saves an empty label.
    EXPECT_EQ(raw.SaveToProgram(),
              (ProgramLines{"C1 " + a, "XCL1|IRCRUDO1", "C3 " + c, "XCL3|IRCRUDO3", "C9 " + EmptyRawCode(), "XCL9|",
                            "C7 " + d, "XCL7|Luz", "C8 " + EmptyRawCode(), "XCL8|IRCRUDO8"}));

    // Clearing empties this table completely, both the grid rows and the codes.
    ClearAllRows();
    EXPECT_EQ(grid->GetNumberRows(), 0);
    EXPECT_TRUE(raw.RawCodes().empty());
    // A load after clearing starts again from an empty list of codes.
    LoadAllFromProgram({"C5 " + d});
    EXPECT_EQ(raw.RawCodes(), (std::vector<std::string>{d}));
}

} // namespace
