// A small dossier with customers, the per-user settings kept in the test's own folder, and
// helpers that read the rows a grid holds as customer codes.
#pragma once

#include "lists/grid/GridData.h"
#include "tables/parties/CClient.h"
#include "tests/support/TablesFixture.h"
#include "windows/controls/GEditCombo.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

// A customer code field on `host`, as a card holds one: it searches `clients` by code.
struct CodeField {
    void Create(CWnd& host, CClient& clients) {
        ASSERT_TRUE(edit.Create(nullptr, "", WS_CHILD, CRect(0, 0, 80, 20), &host, 90));
        ASSERT_TRUE(edit.Bind(kTypeZString, value, sizeof value));
        edit.AttachTable(&clients, 0, 1);
    }
    GEditCombo edit;
    char value[11] = "";
};

class ListsTest : public TablesFixture {
protected:
    void SetUp() override {
        TablesFixture::SetUp();
        if (const char* config = std::getenv("XDG_CONFIG_HOME"))
            m_savedConfig = config;
        ::setenv("XDG_CONFIG_HOME", (folder + "/config").c_str(), 1);
    }
    void TearDown() override {
        if (m_savedConfig.empty())
            ::unsetenv("XDG_CONFIG_HOME");
        else
            ::setenv("XDG_CONFIG_HOME", m_savedConfig.c_str(), 1);
        TablesFixture::TearDown();
    }

    static std::string Code(int n) {
        char code[16];
        std::snprintf(code, sizeof code, "C%05d", n);
        return code;
    }

    // Customers C00000 .. C<count-1>, named so that the name order is the reverse of the code
    // order; every third one carries the filter mark.
    void AddClients(CClient& clients, int count, int from = 0) {
        for (int n = from; n < from + count; ++n)
            ASSERT_GE(AddClient(clients, Code(n), n), 0);
    }
    int32_t AddClient(CClient& clients, const std::string& code, int n) {
        clients.InitBuffer();
        auto r = clients.Rec();
        r.SetsCliCode(code);
        char name[32];
        std::snprintf(name, sizeof name, "Nom %05d", 99999 - n);
        r.SetsCliRaisonSoc(name);
        r.SetIndicateurFiltre(n % 3 == 0 ? 1 : 0);
        return clients.Insert();
    }

    // The customer code of every row; "-" for a placeholder, "?" for a record gone.
    static std::vector<std::string> Codes(CGridData& data, CClient& clients) {
        std::vector<std::string> codes;
        for (long row = 0; row < data.GetRowsLoaded(); ++row) {
            const int32_t pos = data.GetPosition(row);
            if (pos == CGridData::kPlaceholder)
                codes.push_back("-");
            else if (clients.RePos(pos) < 0)
                codes.push_back("?");
            else
                codes.push_back(std::string(clients.Rec().sCliCode()));
        }
        return codes;
    }

    static std::vector<std::string> Range(int from, int to) {
        std::vector<std::string> codes;
        for (int n = from; n < to; ++n)
            codes.push_back(Code(n));
        return codes;
    }

private:
    std::string m_savedConfig;
};
