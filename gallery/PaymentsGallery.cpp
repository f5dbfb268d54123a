// The payments windows of the gallery: a customer's and a supplier's payments, each with open
// due dates and a payment assigned to some of them, over a throw-away dossier; the due-date
// change of one of them and the ignoring of the customer's lines up to two dates.
#include "dictionary/rec/Client.h"
#include "dictionary/rec/Fourn.h"
#include "gallery/GalleryFrame.h"
#include "payments/ModifDateEchDlg.h"
#include "payments/ReglementsView.h"
#include "payments/SolderEcheancierDlg.h"
#include "tables/base/AppTables.h"
#include "tables/parties/CClient.h"
#include "tables/parties/CFourn.h"
#include "tables/payments/AffectationPaiement.h"
#include "tables/payments/CModeRegl.h"
#include "tables/payments/LignesReglements.h"
#include "tests/support/BenchDossier.h"

#include <QSize>

namespace {

// Three open due dates of the third party, and a cheque of 1,000.00 assigned to two of them.
void AddPayments(uint8_t cote, const char* code) {
    CGEcheance echeances;
    std::vector<int32_t> positions;
    int32_t numero = 0;
    // The first two amounts come to 1,000.03, so the payment of 1,000 falls 0.03 short of them,
    // and the third due date stays wholly open.
    for (double montant : {400.0, 600.03, 250.0}) {
        echeances.InitBuffer();
        auto e = echeances.Rec();
        // Side 0, used for the customer, takes piece type 23; any other side takes 12, which here
        // means the supplier's side 2.
        e.SetTypePiece(cote == 0 ? 23 : 12);
        e.SetPrefixe("FA");
        e.SetNumero(++numero);
        e.SetCote(cote);
        e.SetCodeTiers(code);
        e.SetMontant(montant);
        EDate aujourdhui;
        aujourdhui.Today();
        e.SetDateEcheance(aujourdhui);
        // Called once the piece type is set, because the type is its argument, and before Insert,
        // so that the line number goes into the record.
        echeances.SetNextNumLigne(e.TypePiece(), false);
        // The positions are kept in insertion order, so entries 0 and 1 are the 400.00 and 600.03
        // that the payment is assigned to below.
        positions.push_back(echeances.Insert());
    }
    sFenetreReglements fenetre;
    fenetre.cote = cote;
    fenetre.code = code;
    fenetre.devise = AppTables::Get().DeviseDossier().c_str();
    CPaiement paiements;
    // Prepares the new line for this third party first; the fields set afterwards complete it.
    // CalculeMontantPiece comes after the amount in currency, from which it works.
    PrepareNouvelleLigne(paiements, fenetre);
    paiements.Rec().SetCodeModeRegl("CHQ");
    paiements.Rec().SetMontantDevise(1000);
    paiements.Rec().SetTexte("Ch\xE8que 0001234");
    CalculeMontantPiece(paiements);
    // The line is written first, since the assignment needs the result of that write to know which
    // payment it handles.
    AffectationPaiement(fenetre, EcrireLigne(paiements, -1)).Pointer({positions[0], positions[1]});
}

void AddPaymentRecords() {
    // The payment mode, the customer and the supplier are inserted before the payments that refer
    // to them by code.
    CModeRegl modes;
    modes.InitBuffer();
    modes.Rec().SetCodeModeRegl("CHQ");
    modes.Rec().SetLibelle("Ch\xE8que");
    modes.Insert();
    CClient customers;
    customers.InitBuffer();
    customers.Rec().SetsCliCode("C0001");
    customers.Rec().SetsCliRaisonSoc("Boulangerie Marchand");
    customers.Insert();
    CFourn suppliers;
    suppliers.InitBuffer();
    suppliers.Rec().SetsFrnCode("F0001");
    suppliers.Rec().SetsFrnRaisonSoc("Metallerie du Rhone");
    suppliers.Insert();
    AddPayments(0, "C0001");
    AddPayments(2, "F0001");
}

} // namespace

void PaymentWindows(void (*save)(CWnd&, const char*, QSize)) {
    tx::bench::Dossier dossier;
    AddPaymentRecords();
    // Declared after the dossier and therefore destroyed before it, so the frame is gone while the
    // records still exist.
    GalleryMasterFiles frame;
    const struct {
        uint32_t table;
        const CRuntimeClass* vue;
        const char* name;
    } windows[] = {
        {tx::rec::Client::kTable, RUNTIME_CLASS(CReglementsClientView), "payments-customer"},
        {tx::rec::Fourn::kTable, RUNTIME_CLASS(CReglementsFournView), "payments-supplier"}};
    for (const auto& window : windows) {
        // The dossier was given one customer and one supplier, so the first record of each table
        // is the one whose payments were just added.
        GDataTable tiers(int(window.table));
        frame.SaveView(save, window.table, window.vue, tiers.GetFirst(), window.name,
                       QSize(1000, 620));
    }
    CGEcheance echeances;
    // Takes the first due date of the table, whichever third party it belongs to.
    CModifDateEchDlg date(echeances.GetFirst(), nullptr);
    date.Create(CModifDateEchDlg::IDD, nullptr);
    save(date, "payments-due-date-4060", date.GetWidget()->size());
    date.DestroyWindow();
    sFenetreReglements client;
    // The code must be that of the customer inserted above, so that the dialog has lines to work
    // on.
    client.code = "C0001";
    client.devise = AppTables::Get().DeviseDossier().c_str();
    CSolderEcheancierDlg solder(client, 1, nullptr);
    solder.Create(CSolderEcheancierDlg::IDD, nullptr);
    save(solder, "payments-ignore-4774", solder.GetWidget()->size());
    solder.DestroyWindow();
}
