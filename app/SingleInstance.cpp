#include "app/SingleInstance.h"

#include <wx/app.h>
#include <wx/filename.h>
#include <wx/ipc.h>
#include <wx/utils.h>

namespace {

const char* const kTopic = "abrir";

class ForwardedFiles : public wxConnection {
public:
    explicit ForwardedFiles(std::function<void(const wxString&)> open) : open(std::move(open)) {}

    bool OnExecute(const wxString&, const void* data, size_t size, wxIPCFormat format) override
    {
        const wxString file = GetTextFromData(data, size, format);
        // Answered first: the open may ask the user about unsaved changes.
        std::function<void(const wxString&)> opener = open;
        wxTheApp->CallAfter([opener, file] { opener(file); });
        return true;
    }

private:
    std::function<void(const wxString&)> open;
};

class EditorServer : public wxServer {
public:
    explicit EditorServer(std::function<void(const wxString&)> open) : open(std::move(open)) {}

    wxConnectionBase* OnAcceptConnection(const wxString& topic) override
    {
        return topic == wxASCII_STR(kTopic) ? new ForwardedFiles(open) : nullptr;
    }

private:
    std::function<void(const wxString&)> open;
};

} // namespace

SingleInstance::SingleInstance(const wxString& folder) : service(InstanceService(folder))
{
    checker.Create(InstanceLockName(), folder);
}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::AnotherIsRunning() const
{
    return checker.IsAnotherRunning();
}

bool SingleInstance::Forward(const wxString& file) const
{
    wxClient client;
    std::unique_ptr<wxConnectionBase> connection(
        client.MakeConnection(wxASCII_STR("localhost"), service, wxASCII_STR(kTopic)));
    if (!connection)
        return false;
    const wxString absolute = file.empty() ? file : wxFileName(file).GetAbsolutePath();
    const bool sent = connection->Execute(absolute);
    connection->Disconnect();
    return sent;
}

bool SingleInstance::Serve(std::function<void(const wxString&)> open)
{
    auto listening = std::make_unique<EditorServer>(std::move(open));
    if (!listening->Create(service))
        return false;
    server = std::move(listening);
    return true;
}
