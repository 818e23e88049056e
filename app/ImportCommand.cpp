#include "app/ImportCommand.h"

#include <wx/arrstr.h>
#include <wx/filedlg.h>

#include "app/FileSystemName.h"
#include "app/ImportDialog.h"
#include "app/MyFrame.h"
#include "app/StatusMessages.h"
#include "irformats/SourceFormat.h"
#include "program/wx/WxText.h"
#include "records/NecRecords.h"
#include "tables/Listas.h"
#include "tables/RecordLista.h"
#include "tables/UndoHistory.h"

namespace {

RecordLista* NecTable()
{
    for (Lista* table : Listas) {
        auto* records = dynamic_cast<RecordLista*>(table);
        if (records && records->Kind().Letter() == 'N')
            return records;
    }
    return nullptr;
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
    const ImportPlan& plan = preview.Plan();
    Rows rows;
    for (const PlannedCode& code : plan.codes)
        rows.push_back(code.row);
    // One change of the table, one undo step: the rows arrive as a merge of
    // their lines.
    table->GetGrid()->DisableCellEditControl();
    {
        UndoStep step;
        table->MergeFromProgram(NecRecords().Save(rows));
        table->SetModified(true);
    }
    frame.RefreshTitleAndStatus();
    const std::size_t count = rows.size();
    ShowStatusMessage(count == 1 ? "Importado 1 c\xF3"
                                   "digo NEC (N" +
                                       rows.front()[1] + ")"
                                 : "Importados " + std::to_string(count) +
                                       " c\xF3"
                                       "digos NEC (N" +
                                       rows.front()[1] + " a N" + rows.back()[1] + ")");
    return count;
}
