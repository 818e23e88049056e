// The desktop's own dialogs (GTK's file dialog: its buttons, "Recientes",
// "Otras ubicaciones") speak Spanish whatever language or locale the
// desktop has, even none at all.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <dlfcn.h>
#include <libintl.h>
#include <map>
#include <string>

#include <wx/filedlg.h>

#include "app/ToolkitLanguage.h"
#include "tests/gui/EditorFixture.h"

namespace {

using ToolkitLanguageTest = EditorTest;

const char* const kLocaleVariables[] = {
    "LC_ALL",       "LC_MESSAGES",    "LC_CTYPE",          "LC_NUMERIC", "LC_TIME",
    "LC_COLLATE",   "LC_MONETARY",    "LC_PAPER",          "LC_NAME",    "LC_ADDRESS",
    "LC_TELEPHONE", "LC_MEASUREMENT", "LC_IDENTIFICATION", "LANG",       "LANGUAGE"};

// The locale variables as they were, put back when the test ends.
class SavedEnvironment {
public:
    SavedEnvironment()
    {
        for (const char* name : kLocaleVariables)
            if (const char* value = std::getenv(name))
                saved[name] = value;
    }
    ~SavedEnvironment()
    {
        Clear();
        for (const auto& [name, value] : saved)
            setenv(name.c_str(), value.c_str(), 1);
        std::setlocale(LC_ALL, locale.c_str());
    }
    static void Clear()
    {
        for (const char* name : kLocaleVariables)
            unsetenv(name);
    }

private:
    std::map<std::string, std::string> saved;
    std::string locale = std::setlocale(LC_ALL, nullptr);
};

std::string Gtk(const char* text)
{
    return dgettext("gtk30", text);
}

TEST_F(ToolkitLanguageTest, GtkSpeaksSpanishUnderAnyDesktopLanguage)
{
    const struct {
        const char* name;
        std::map<std::string, std::string> environment;
    } cases[] = {
        {"no locale at all", {}},
        {"LANG=C", {{"LANG", "C"}}},
        {"LC_ALL=C overrides the rest", {{"LC_ALL", "C"}, {"LANG", "es_ES.UTF-8"}}},
        {"a language not installed", {{"LANG", "en_US.UTF-8"}}},
        {"one category not installed", {{"LANG", "C.UTF-8"}, {"LC_PAPER", "de_DE.UTF-8"}}},
        {"English first in LANGUAGE", {{"LC_ALL", "C.UTF-8"}, {"LANGUAGE", "en"}}},
        {"POSIX messages", {{"LC_MESSAGES", "POSIX"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SavedEnvironment saved;
        SavedEnvironment::Clear();
        for (const auto& [name, value] : c.environment)
            setenv(name.c_str(), value.c_str(), 1);
        std::setlocale(LC_ALL, "C"); // as a program starts, and the toolkit leaves it
        PrepareToolkitLanguage();
        EXPECT_EQ(Gtk("_Cancel"), "_Cancelar");
        EXPECT_EQ(Gtk("Recent"), "Recientes");
        // Only the messages: numbers and characters as the program expects.
        EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
        EXPECT_STREQ(std::setlocale(LC_CTYPE, nullptr), "C");
    }
}

// GTK's own description of a stock button.
struct StockItem {
    char* id;
    char* label;
    unsigned modifier;
    unsigned keyval;
    char* domain;
};

// This process started as the editor does: its file dialog's own buttons,
// which GTK labels from its stock items.
TEST_F(ToolkitLanguageTest, TheFileDialogsButtonsAreSpanish)
{
    using ButtonOfResponse = void* (*)(void*, int);
    using ButtonLabel = const char* (*)(void*);
    using StockLookup = int (*)(const char*, StockItem*);
    const auto buttonOf = reinterpret_cast<ButtonOfResponse>(dlsym(RTLD_DEFAULT, "gtk_dialog_get_widget_for_response"));
    const auto idOf = reinterpret_cast<ButtonLabel>(dlsym(RTLD_DEFAULT, "gtk_button_get_label"));
    const auto stock = reinterpret_cast<StockLookup>(dlsym(RTLD_DEFAULT, "gtk_stock_lookup"));
    ASSERT_NE(buttonOf, nullptr);
    ASSERT_NE(idOf, nullptr);
    ASSERT_NE(stock, nullptr);
    const auto labelOf = [&](void* button) {
        StockItem item{};
        return stock(idOf(button), &item) ? std::string(item.label) : std::string(idOf(button));
    };
    const struct {
        long style;
        const char* accept;
    } cases[] = {{wxFD_OPEN, "_Abrir"}, {wxFD_SAVE, "_Guardar"}};
    for (const auto& c : cases) {
        wxFileDialog dialog(frame, "Abrir", wxString(), wxString(), "*.zolp", c.style);
        void* cancel = buttonOf(dialog.GetHandle(), -6); // GTK_RESPONSE_CANCEL
        void* accept = buttonOf(dialog.GetHandle(), -3); // GTK_RESPONSE_ACCEPT
        ASSERT_NE(cancel, nullptr);
        ASSERT_NE(accept, nullptr);
        EXPECT_EQ(labelOf(cancel), "_Cancelar");
        EXPECT_EQ(labelOf(accept), c.accept);
    }
}

} // namespace
