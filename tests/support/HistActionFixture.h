// A dossier with customer C1 keeping its history, for the customer-relations history tests; the
// agenda in force is put back after each test.
#pragma once

#include "dictionary/rec/Client.h"
#include "tables/parties/CClient.h"
#include "tables/parties/CHistAction.h"
#include "tests/support/ReferenceFixture.h"

#include <cstring>

// Turns the history switch of the stored customer `code` on or off.
inline void SetClientHistorise(const char* code, uint8_t on) {
    CClient clients;
    char key[11] = {};
    std::strncpy(key, code, 10);
    ASSERT_GE(clients.GetEqualKey(key, 0, sizeof key), 0);
    clients.Rec().SetHistoriserPieces(on);
    ASSERT_GE(clients.Update(), 0);
}

class HistActionTest : public ReferenceFixture {
protected:
    void SetUp() override {
        ReferenceFixture::SetUp();
        m_agenda = AgendaHistorique::Get();
        AddClient("C1", 1);
    }
    void TearDown() override {
        AgendaHistorique::Get() = m_agenda;
        ReferenceFixture::TearDown();
    }
    void AddClient(const char* code, uint8_t historise) {
        GDataTable clients(tx::rec::Client::kTable);
        clients.InitBuffer();
        tx::rec::Client c(clients.GetBuffer());
        c.SetsCliCode(code);
        c.SetHistoriserPieces(historise);
        ASSERT_GE(clients.Insert(), 0);
    }
    static void SetHistorise(const char* code, uint8_t on) { SetClientHistorise(code, on); }
    int32_t Action(CHistAction& history, int type, const char* objet) {
        history.InitBuffer();
        history.Rec().SetCodeClient("C1");
        history.SetNextNum();
        history.Rec().SetTypeAction(int16_t(type));
        history.Rec().SetObjet(objet);
        return history.Insert();
    }

private:
    AgendaHistorique* m_agenda = nullptr; // the one in force, put back after each test
};
