// The header's own choices, through the program's start: a quote's status only goes forward and
// its comment is typed (cut to what the record keeps) or chosen among the dossier's comments;
// the billing and delivery countries are chosen in their combos; a purchase's lead time steps
// with its arrows within 0 and 365 days and moves the delivery date; an order opened after a
// part of it was delivered or received says so and stays open to changes; a saved invoice's
// dates change only where the dossier lets them.
#include "entry/tabs/EtatDevisEntete.h"
#include "entry/tabs/PaysEntete.h"
#include "lists/lookup/BrowseDlg.h"
#include "tables/base/AppTables.h"
#include "tables/parties/CClient.h"
#include "tables/parties/CFourn.h"
#include "tables/parties/CRepresentant.h"
#include "tables/reference/CDetailsEtatDevis.h"
#include "tables/reference/CPays.h"
#include "tests/entry/EntryFixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace tx::test;
using namespace tx::documents;

class HeaderControlsTest : public EntryFixture {
protected:
    QComboBox* Combo(UINT id) const {
        CWnd* control = Header()->GetDlgItem(int(id));
        return control ? qobject_cast<QComboBox*>(control->GetWidget()) : nullptr;
    }
    std::vector<std::string> Items(UINT id) const {
        std::vector<std::string> items;
        QComboBox* combo = Combo(id);
        for (int i = 0; combo != nullptr && i < combo->count(); ++i)
            items.push_back(combo->itemText(i).toStdString());
        return items;
    }
    // Chooses the item of `combo` whose data is `data`, as the user picks it in the list.
    void Choose(UINT id, int data) {
        QComboBox* combo = Combo(id);
        ASSERT_NE(combo, nullptr) << id;
        const int index = combo->findData(data);
        ASSERT_GE(index, 0) << data;
        combo->setCurrentIndex(index);
        emit combo->activated(index);
        QApplication::processEvents();
    }
    bool Hidden(UINT id) const { return Header()->GetDlgItem(int(id))->GetWidget()->isHidden(); }
    tx::rec::Piece Rec() const { return Doc()->Copie().Rec(); }
    // Two countries of the application's list other than `except`.
    static std::vector<int16_t> OtherCountries(int16_t except) {
        ChoiceList list;
        CPays::FillListePays(list, 0);
        std::vector<int16_t> others;
        for (const ChoiceList::Item& item : list.Items())
            if (item.data != except && others.size() < 2)
                others.push_back(int16_t(item.data));
        return others;
    }
};

// Only a quote has its status, comment and validity; elsewhere the number, the price basis and
// the transport mode go down into the row they leave free. The delivery date is entered up to
// the order.
TEST_F(HeaderControlsTest, EachSalesKindShowsItsHeaderFieldsWhereTheyBelong) {
    const UINT lowered[] = {
        EntetePieceView::kLienNumero,    EntetePieceView::kNumero,
        EntetePieceView::kLibelleBase,   EntetePieceView::kModeTTC,
        EntetePieceView::kModeTransport, EntetePieceView::kLibelleModeTransport};
    const auto top = [this](UINT id) {
        CRect place;
        Header()->GetDlgItem(int(id))->GetWindowRect(&place);
        Header()->ScreenToClient(&place);
        return place.top;
    };
    std::vector<int> quoteTops;
    int rowDistance = 0;
    const struct {
        int kind;
        bool quote, delivery;
    } cases[] = {{kDevis, true, true},
                 {kCommandeClient, false, true},
                 {kBonLivraison, false, false},
                 {kFacture, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        OpenNewDocument(c.kind, "C0001");
        ASSERT_NE(Header(), nullptr);
        for (UINT id : {UINT(EtatDevisEntete::kLibelle), UINT(EtatDevisEntete::kEtat),
                        UINT(EtatDevisEntete::kCommentaire), UINT(EntetePieceView::kValidite),
                        UINT(EntetePieceView::kLibelleValidite)})
            EXPECT_EQ(Hidden(id), !c.quote) << id;
        EXPECT_EQ(Hidden(25076), !c.delivery);
        EXPECT_EQ(Hidden(25235), !c.delivery);
        std::vector<int> tops;
        for (UINT id : lowered)
            tops.push_back(top(id));
        if (c.quote) {
            quoteTops = tops;
            rowDistance = top(EtatDevisEntete::kEtat) - top(EntetePieceView::kNumero);
            EXPECT_GT(rowDistance, 0) << "the status row is under the number's";
        } else {
            ASSERT_EQ(quoteTops.size(), tops.size());
            for (size_t i = 0; i < tops.size(); ++i)
                EXPECT_EQ(tops[i], quoteTops[i] + rowDistance) << lowered[i];
        }
        Discard();
    }
}

TEST_F(HeaderControlsTest, AQuotesStatusListStartsAtItsStatus) {
    const std::string preparation = "En pr\xC3\xA9paration", enCours = "En cours",
                      accepte = "Accept\xC3\xA9", refuse = "Refus\xC3\xA9";
    const struct {
        uint8_t status;
        std::vector<std::string> offered;
    } cases[] = {
        {0, {preparation, enCours, accepte, refuse}},
        {1, {enCours, accepte, refuse}},
        {3, {refuse}},
    };
    OpenNewDocument(kDevis, "C0001");
    ASSERT_NE(Header(), nullptr);
    for (UINT id :
         {EtatDevisEntete::kLibelle, EtatDevisEntete::kEtat, EtatDevisEntete::kCommentaire})
        EXPECT_FALSE(Hidden(id)) << id;
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.status));
        Rec().SetEtatDevis(c.status);
        Doc()->UpdateAllViews(nullptr, tx::entry::kHintNumero);
        EXPECT_EQ(Items(EtatDevisEntete::kEtat), c.offered);
        EXPECT_EQ(Combo(EtatDevisEntete::kEtat)->currentIndex(), 0);
    }
    Discard();

    OpenNewDocument(kFacture, "C0001");
    for (UINT id :
         {EtatDevisEntete::kLibelle, EtatDevisEntete::kEtat, EtatDevisEntete::kCommentaire})
        EXPECT_TRUE(Hidden(id)) << id;
    Discard();
}

// The status chosen is the quote's; after the save, the list starts at it.
TEST_F(HeaderControlsTest, TheStatusChosenIsSavedAndEarlierOnesAreNoLongerOffered) {
    OpenNewDocument(kDevis, "C0001");
    ASSERT_NE(Header(), nullptr);
    AddLine("QUINC001", "1");
    Doc()->SetModifiedFlag(FALSE);
    Choose(EtatDevisEntete::kEtat, 1);
    EXPECT_EQ(Rec().EtatDevis(), 1);
    EXPECT_TRUE(Doc()->IsModified());
    Save();
    ASSERT_TRUE(Doc()->IsStored());
    CPiece stored;
    ASSERT_GE(stored.GetEqualPiece(Doc()->Stocke().Key()), 0);
    EXPECT_EQ(stored.Rec().EtatDevis(), 1);
    EXPECT_EQ(Items(EtatDevisEntete::kEtat).front(), "En cours");
    Discard();
}

TEST_F(HeaderControlsTest, TheCommentIsTypedOrChosenAmongTheDossiers) {
    CDetailsEtatDevis details;
    ASSERT_GE(details.AddDetail("Relance client"), 0);
    OpenNewDocument(kDevis, "C0001");
    ASSERT_NE(Header(), nullptr);
    QLineEdit* edit = Combo(EtatDevisEntete::kCommentaire)->lineEdit();
    ASSERT_NE(edit, nullptr);

    // Typed: the record keeps its first 31 characters.
    Doc()->SetModifiedFlag(FALSE);
    const std::string typed = "Attente de la validation du bureau d'etudes";
    edit->clear();
    QTest::keyClicks(edit, QString::fromStdString(typed));
    EXPECT_EQ(TexteChamp(Rec().CommentaireEtatDevis()).c_str(), typed.substr(0, 31));
    EXPECT_TRUE(Doc()->IsModified());

    // Chosen: the dossier's comment, found in the list whatever the order it was added in.
    QComboBox* combo = Combo(EtatDevisEntete::kCommentaire);
    const int relance = combo->findText("Relance client");
    ASSERT_GE(relance, 0);
    Choose(EtatDevisEntete::kCommentaire, combo->itemData(relance).toInt());
    EXPECT_EQ(TexteChamp(Rec().CommentaireEtatDevis()), Chaine("Relance client"));
    Discard();
}

TEST_F(HeaderControlsTest, APartyPickedInTheListOnItsCodeIsTakenThroughItsChecks) {
    const struct {
        int kind;
        uint32_t table;
    } cases[] = {{kFacture, 1190}, {kCommandeFournisseur, 1427}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        OpenNewWaitingDocument(c.kind);
        ASSERT_NE(Header(), nullptr);
        ASSERT_FALSE(Doc()->IsModifiable());
        std::string picked;
        tx::ui::ModalScript script;
        script.ExpectDialog(IDD_BROWSE, [&](CWnd& list) {
            CGridCtrl& rows = static_cast<CBrowseDlg&>(list).Grid();
            for (int wait = 0; wait < 200 && rows.GetNumberRows() == 0; ++wait) {
                QApplication::processEvents();
                QThread::msleep(10);
            }
            rows.GotoRow(0, true);
            GDataTable parties(c.table);
            if (parties.RePos(rows.GetGridData()->GetPosition(0)) >= 0)
                picked = reinterpret_cast<const char*>(parties.GetBuffer());
            return IDOK;
        });
        CWnd* code = Header()->GetDlgItem(EntetePieceView::kCodeTiers);
        code->SetFocus();
        QKeyEvent f4(QEvent::KeyPress, Qt::Key_F4, Qt::NoModifier);
        QApplication::sendEvent(code->GetWidget(), &f4);
        QApplication::processEvents();
        EXPECT_EQ(script.Verify(), "");
        ASSERT_FALSE(picked.empty());
        EXPECT_EQ(std::string(Rec().CodeTiers()), picked);
        // Accepted by its checks, the party makes the document open to changes.
        EXPECT_TRUE(Doc()->IsModifiable());
        Discard();
    }
}

TEST_F(HeaderControlsTest, TheNextQuoteAfterSaveAndNewOffersBackItsOwnComment) {
    // A quote stored with a comment of its own, opened again.
    OpenNewDocument(kDevis, "C0001");
    ASSERT_NE(Header(), nullptr);
    AddLine("QUINC001", "1");
    Doc()->Copie().Rec().SetCommentaireEtatDevis("Ancien commentaire");
    Save();
    const sPieceKey key = Doc()->Stocke().Key();
    CloseWindow();
    ASSERT_NE(m_app->GetDocTemplate(tx::shell::DocTemplateSlot::Piece)
                  ->OpenDocumentFile(reinterpret_cast<const char*>(&key)),
              nullptr);
    QApplication::processEvents();
    ASSERT_NE(Doc(), nullptr);
    // Saved, and the window takes a new quote.
    Doc()->SetModifiedFlag(TRUE);
    tx::ui::ModalScript script;
    script.ExpectMessageBox(IDYES, "nregistrer");
    Command(5627);
    EXPECT_EQ(script.Verify(), "");
    ChooseParty("C0001");
    ASSERT_FALSE(Doc()->IsStored());
    // A comment typed on it is offered back as its own, not the former quote's.
    QLineEdit* edit = Combo(EtatDevisEntete::kCommentaire)->lineEdit();
    ASSERT_NE(edit, nullptr);
    edit->clear();
    QTest::keyClicks(edit, "Nouveau");
    Doc()->UpdateAllViews(nullptr, tx::entry::kHintTout);
    QApplication::processEvents();
    Choose(EtatDevisEntete::kCommentaire, -1);
    EXPECT_EQ(TexteChamp(Rec().CommentaireEtatDevis()), Chaine(""));
    Discard();
}

TEST_F(HeaderControlsTest, TheCountryCombosSetTheirAddressesCountries) {
    const struct {
        int kind;
        const char* party;
    } cases[] = {{kFacture, "C0001"}, {kCommandeFournisseur, "F0001"}};
    AddCountry(DossierCountry(), "FRANCE");
    AddCountry(901, "BELGIQUE");
    AddCountry(902, "SUISSE");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        OpenNewDocument(c.kind, c.party);
        EntetePieceView* header = Header();
        ASSERT_NE(header, nullptr);
        const UINT livraison = header->GetLivraison().pays;
        const int16_t billing = Rec().TiersAdresse1CodePa();
        ASSERT_NE(Combo(PaysEntete::kFacturation), nullptr);
        EXPECT_EQ(Combo(PaysEntete::kFacturation)->currentData().toInt(), billing);
        EXPECT_EQ(Combo(livraison)->currentData().toInt(), Rec().TiersAdresse2CodePa());

        const std::vector<int16_t> others = OtherCountries(billing);
        ASSERT_EQ(others.size(), 2u);
        Doc()->SetModifiedFlag(FALSE);
        Choose(livraison, others[0]);
        EXPECT_EQ(Rec().TiersAdresse2CodePa(), others[0]);
        EXPECT_EQ(Rec().TiersAdresse1CodePa(), billing) << "the billing country stays";
        EXPECT_TRUE(Doc()->IsModified());
        Choose(PaysEntete::kFacturation, others[1]);
        EXPECT_EQ(Rec().TiersAdresse1CodePa(), others[1]);

        // The same country again changes nothing.
        Doc()->SetModifiedFlag(FALSE);
        Choose(PaysEntete::kFacturation, others[1]);
        EXPECT_FALSE(Doc()->IsModified());
        Discard();
    }
}

TEST_F(HeaderControlsTest, TheLeadTimesArrowsMoveTheDeliveryDateWithinAYear) {
    const struct {
        const char* typed;
        int step;
        int leadTime;
        const char* delivery;
    } cases[] = {
        {"10", 1, 11, "13/02/2026"},
        {"10", -1, 9, "11/02/2026"},
        {"0", -1, 0, "02/02/2026"},
        {"365", 1, 365, "02/02/2027"},
    };
    OpenNewDocument(kCommandeFournisseur, "F0001");
    EntetePieceView* header = Header();
    ASSERT_NE(header, nullptr);
    auto* arrows =
        dynamic_cast<CSpinButtonCtrl*>(header->GetDlgItem(EntetePieceView::kDelaiFleches));
    ASSERT_NE(arrows, nullptr);
    CWnd* date = header->GetDlgItem(EntetePieceView::kDate);
    date->SetWindowText("02/02/2026");
    date->SendMessage(WM_KILLFOCUS, 0);
    QApplication::processEvents();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " " + std::to_string(c.step));
        header->SetDlgItemText(EntetePieceView::kDelai, c.typed);
        Doc()->SetModifiedFlag(FALSE);
        arrows->Step(c.step);
        QApplication::processEvents();
        QApplication::processEvents();
        EXPECT_EQ(Rec().DelaiLivraison(), c.leadTime);
        EXPECT_EQ(Rec().DateSeconde().DateToString(1).c_str(), std::string(c.delivery));
        EXPECT_TRUE(Doc()->IsModified());
    }
    Discard();
}

// With the dossier's option, a new document takes its party by the start of its name as by its
// code; without it, the name is the document's own text, and waits for the party's code.
TEST_F(HeaderControlsTest, ThePartyIsChosenByItsNameWhereTheDossierSaysSo) {
    {
        CClient customers;
        customers.InitBuffer();
        customers.Rec().SetsCliCode("NOM1");
        customers.Rec().SetsCliRaisonSoc("Boulangerie Nominale");
        ASSERT_GE(customers.Insert(), 0);
        CFourn suppliers;
        suppliers.InitBuffer();
        suppliers.Rec().SetsFrnCode("FNOM1");
        suppliers.Rec().SetsFrnRaisonSoc("Fournitures Nominales");
        ASSERT_GE(suppliers.Insert(), 0);
    }
    const struct {
        int kind;
        bool byName; // the dossier's option
        const char* typed;
        const char* code; // the party the document takes; empty: none
    } cases[] = {
        {kFacture, true, "Boulangerie Nom", "NOM1"},
        {kCommandeFournisseur, true, "Fournitures Nom", "FNOM1"},
        {kFacture, false, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        {
            CSociete company;
            ASSERT_GE(company.ReadSociete(), 0);
            company.Rec().SetRaisonSocialeVente(c.byName ? 1 : 0);
            company.Rec().SetRaisonSocialeAchat(c.byName ? 1 : 0);
            ASSERT_GE(company.Update(), 0);
        }
        OpenNewWaitingDocument(c.kind);
        ASSERT_NE(Header(), nullptr);
        CWnd* name = Header()->GetDlgItem(EntetePieceView::kNomTiers);
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->IsWindowEnabled() != FALSE, c.byName) << "while the party is awaited";
        if (c.byName) {
            auto* lookup = dynamic_cast<GEditCombo*>(name);
            ASSERT_NE(lookup, nullptr);
            lookup->SetWindowText(c.typed);
            lookup->CheckOnLeave(nullptr);
            QApplication::processEvents();
            EXPECT_EQ(TexteChamp(Rec().CodeTiers()), Chaine(c.code));
            EXPECT_EQ(Shown(*Header(), EntetePieceView::kCodeTiers), c.code);
            EXPECT_TRUE(Doc()->IsModifiable());
        } else {
            EXPECT_EQ(dynamic_cast<GEditCombo*>(name), nullptr);
            // Once the party is there, its name may be written otherwise on the document.
            ChooseParty("C0001");
            ASSERT_TRUE(name->IsWindowEnabled());
            name->SetWindowText("Autre nom");
            name->SendMessage(WM_KILLFOCUS, 0);
            QApplication::processEvents();
            EXPECT_EQ(TexteChamp(Rec().NomTiers()), Chaine("Autre nom"));
            EXPECT_EQ(TexteChamp(Rec().CodeTiers()), Chaine("C0001"));
        }
        Discard();
    }
}

// The representative is a lookup: a code, or the start of only one, is taken; the start of
// several opens the representatives' list, and the list closed without a choice changes nothing.
TEST_F(HeaderControlsTest, TheRepresentantIsTypedOrChosenInItsList) {
    for (const char* code : {"VND01", "VND02"}) {
        CRepresentant representants;
        representants.InitBuffer();
        representants.Rec().SetCodeRepresentant(code);
        representants.Rec().SetNom(code);
        ASSERT_GE(representants.Insert(), 0);
    }
    OpenNewDocument(kFacture, "C0001");
    ASSERT_NE(Header(), nullptr);
    auto* lookup = dynamic_cast<GEditCombo*>(Header()->GetDlgItem(EntetePieceView::kRepresentant));
    ASSERT_NE(lookup, nullptr);
    const struct {
        const char* typed;
        bool list; // the list opens (and is closed without a choice)
        const char* kept;
    } cases[] = {{"VND02", false, "VND02"}, {"VND", true, "VND02"}, {"VND01", false, "VND01"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        tx::ui::ModalScript script;
        if (c.list)
            script.ExpectDialog(IDD_BROWSE, IDCANCEL);
        lookup->SetWindowText(c.typed);
        lookup->CheckOnLeave(nullptr);
        QApplication::processEvents();
        EXPECT_EQ(script.Verify(), "");
        EXPECT_EQ(TexteChamp(Rec().CodeRepresentant()), Chaine(c.kept));
    }
    Discard();
}

// A customer order delivered in part, or a supplier order received in part, says so when it
// opens, and stays open to changes; a whole order opens without a word.
TEST_F(HeaderControlsTest, AnOrderDeliveredInPartSaysSoAndStaysModifiable) {
    const struct {
        int kind;
        const char* party;
        bool partial;
        const char* message; // empty: none
    } cases[] = {
        {kCommandeClient, "C0001", true,
         "a \xE9t\xE9 livr\xE9"
         "e partiellement"},
        {kCommandeFournisseur, "F0001", true,
         "a \xE9t\xE9 r\xE9"
         "ceptionn\xE9"
         "e partiellement"},
        {kCommandeClient, "C0001", false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        OpenNewDocument(c.kind, c.party);
        AddLine("QUINC001", "2");
        Save();
        ASSERT_TRUE(Doc()->IsStored());
        const sPieceKey key = Doc()->Stocke().Key();
        CloseWindow();
        CPiece stored;
        ASSERT_GE(stored.GetEqualPiece(key), 0);
        stored.Rec().SetPartiellementLivre(c.partial ? 1 : 0);
        ASSERT_GE(stored.GDataTable::Update(), 0);

        tx::ui::ModalScript script;
        if (*c.message != '\0')
            script.ExpectMessageBox(IDOK, c.message);
        ASSERT_NE(m_app->GetDocTemplate(tx::shell::DocTemplateSlot::Piece)
                      ->OpenDocumentFile(reinterpret_cast<const char*>(&key)),
                  nullptr);
        QApplication::processEvents();
        EXPECT_EQ(script.Verify(), "");
        ASSERT_NE(Doc(), nullptr);
        EXPECT_TRUE(Doc()->IsModifiable());
        // The customer order is named by its prefix and number.
        if (c.kind == kCommandeClient && c.partial) {
            ASSERT_FALSE(script.Seen().empty());
            EXPECT_NE(script.Seen().front().find(" " + std::to_string(key.numero) + " a "),
                      std::string::npos)
                << script.Seen().front();
        }
        Discard();
    }
}

// A saved invoice keeps its date and delivery date unless the dossier lets them change; then
// the date typed is the one the invoice is saved with. A new invoice always takes its dates.
TEST_F(HeaderControlsTest, ASavedInvoicesDatesChangeOnlyWhereTheDossierLetsThem) {
    for (const bool allowed : {false, true}) {
        SCOPED_TRACE(allowed);
        CSociete& company = *AppTables::Get().societe;
        company.Rec().SetDateFactureModifiable(allowed ? 1 : 0);
        ASSERT_GE(company.Update(-1), 0);
        OpenNewDocument(kFacture, "C0001");
        ASSERT_NE(Header(), nullptr);
        const auto enabled = [this](UINT id) {
            CWnd* control = Header()->GetDlgItem(int(id));
            return control != nullptr && control->IsWindowEnabled() != FALSE;
        };
        const UINT livraison = Header()->GetLivraison().date;
        EXPECT_TRUE(enabled(EntetePieceView::kDate)) << "a new invoice";
        EXPECT_TRUE(enabled(livraison)) << "a new invoice";
        AddLine("QUINC001", "1");
        Save();
        ASSERT_TRUE(Doc()->IsStored());
        const sPieceKey key = Doc()->Copie().Key();
        EDate later = Rec().DatePiece();
        later.Add(1, 0, 0);
        CloseWindow();

        ASSERT_TRUE(m_app->OpenSalesPiece(&key));
        QApplication::processEvents();
        ASSERT_NE(Header(), nullptr);
        ASSERT_TRUE(Doc()->IsModifiable());
        EXPECT_EQ(enabled(EntetePieceView::kDate), allowed);
        EXPECT_EQ(enabled(livraison), allowed);
        if (allowed) {
            CWnd* date = Header()->GetDlgItem(EntetePieceView::kDate);
            date->SetWindowText(later.DateToString(1).c_str());
            date->SendMessage(WM_KILLFOCUS, 0);
            QApplication::processEvents();
            tx::ui::ModalScript script;
            script.ExpectMessageBox(IDYES, "nregistrer");
            script.ExpectMessageBox(IDYES, "nouvelle date de livraison");
            Command(57603);
            EXPECT_EQ(script.Verify(), "");
            CPiece stored;
            ASSERT_GE(stored.GetEqualPiece(key), 0);
            EXPECT_EQ(stored.Rec().DatePiece(), later);
        }
        Discard();
    }
}

} // namespace
