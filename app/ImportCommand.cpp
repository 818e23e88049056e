#include "app/ImportCommand.h"

#include <wx/arrstr.h>
#include <wx/filedlg.h>

#include "app/FileSystemName.h"
#include "app/ImportDialog.h"
#include "app/MessageDialog.h"
#include "app/MyFrame.h"
#include "app/StatusMessages.h"
#include "irformats/SourceFormat.h"
#include "wxtext/WxText.h"
#include "records/NecRecords.h"
#include "tables/Listas.h"
#include "tables/RecordLista.h"
#include "tables/UndoHistory.h"

namespace {

RecordLista* TableOfKind(char letter)
{
    for (Lista* table : Listas) {
        RecordLista* records = table->RecordTable();
        if (records && records->Kind().Letter() == letter)
            return records;
    }
    return nullptr;
}

RecordLista* NecTable()
{
    return TableOfKind('N');
}

const char* const kNecCode =
    "c\xF3"
    "digo NEC";
const char* const kNecCodes =
    "c\xF3"
    "digos NEC";

// The planned rows join the table as one change, one undo step; the status
// line says which rows came.
std::size_t AppendPlannedRows(MyFrame& frame, RecordLista& table, const ImportPlan& plan, const char* one,
                              const char* several)
{
    Rows rows;
    for (const PlannedCode& code : plan.codes)
        rows.push_back(code.row);
    if (rows.empty())
        return 0;
    table.GetGrid()->DisableCellEditControl();
    {
        UndoStep step;
        if (table.Kind().Letter() == 'N')
            table.MergeFromProgram(NecRecords().Save(rows));
        else
            table.ReplaceRows(table.CurrentRows().size(), 0, rows);
        table.SetModified(true);
    }
    table.Relayout();
    frame.RefreshTitleAndStatus();
    const std::string letter(1, table.Kind().Letter());
    const std::size_t count = rows.size();
    ShowStatusMessage(count == 1 ? std::string("Importado 1 ") + one + " (" + letter + rows.front()[1] + ")"
                                 : "Importados " + std::to_string(count) + " " + several + " (" + letter +
                                       rows.front()[1] + " a " + letter + rows.back()[1] + ")");
    return count;
}

} // namespace

void RunImportCommand(MyFrame& frame)
{
    wxFileDialog dialog(&frame,
                        ToWx("Importar c\xF3"
                             "digos IR"),
                        wxString(), wxString(),
                        ToWx("Archivos de c\xF3"
                             "digos IR (*.ir;*.conf;*.txt;*.csv;*.toml;*.json)|"
                             "*.ir;*.conf;*.txt;*.csv;*.toml;*.json|Todos los archivos|*"),
                        wxFD_OPEN | wxFD_FILE_MUST_EXIST | wxFD_MULTIPLE);
    if (dialog.ShowModal() != wxID_OK)
        return;
    wxArrayString chosen;
    dialog.GetPaths(chosen);
    std::vector<std::string> paths;
    for (const wxString& path : chosen)
        paths.push_back(FileSystemName(path));
    ImportFiles(frame, paths);
}

std::size_t ImportFiles(MyFrame& frame, const std::vector<std::string>& paths)
{
    RecordLista* table = NecTable();
    if (!table || paths.empty())
        return 0;
    table->GetGrid()->SaveEditControlValue();
    std::vector<SourceReading> sources;
    for (const std::string& path : paths)
        sources.push_back(ReadSource(path, ""));
    ImportDialog preview(&frame, table->CurrentRows(), std::move(sources));
    if (preview.ShowModal() != wxID_OK || preview.Plan().codes.empty())
        return 0;
    return AppendPlannedRows(frame, *table, preview.Plan(), kNecCode, kNecCodes);
}

std::size_t AddCodesToProgram(MyFrame& frame, const std::vector<SourceReading>& readings, bool asAliases)
{
    RecordLista* table = TableOfKind(asAliases ? 'A' : 'N');
    if (!table)
        return 0;
    table->GetGrid()->SaveEditControlValue();
    const ImportPlan plan =
        asAliases ? PlanAliasImport(table->CurrentRows(), readings) : PlanImport(table->CurrentRows(), readings, {});
    const std::size_t count = asAliases ? AppendPlannedRows(frame, *table, plan, "alias IR", "alias IR")
                                        : AppendPlannedRows(frame, *table, plan, kNecCode, kNecCodes);
    // What was left out is said, never dropped silently.
    std::string notes;
    for (const std::string& line : WarningLines(plan))
        if (line.rfind("Omitido: ", 0) == 0)
            notes += line + "\n";
    for (const std::string& line : RefusalLines(plan))
        notes += line + "\n";
    if (!notes.empty())
        ShowMessage(notes);
    return count;
}
