// "Envoi des données" (6314) on the program's dossier against the stand-in platform library: the
// send wizard's pages and the way they follow the choices, what a send of a range publishes and
// writes to the send journal and the event log, and what a cancelled wizard leaves.
#include "dictionary/rec/Article.h"
#include "dictionary/rec/EventLog.h"
#include "dictionary/rec/Famille.h"
#include "dictionary/rec/Remise.h"
#include "exchange/webshop/OxaRecords.h"
#include "exchange/webshop/OxaWebFields.h"
#include "exchange/webshop/WizXMLExport.h"
#include "exchange/webshop/WizXMLImport.h"
#include "platform/os/RegKey.h"
#include "tables/base/AppTables.h"
#include "tables/items/CArtFourn.h"
#include "tables/items/CArticle.h"
#include "tables/items/PromosRemises.h"
#include "tables/parties/CEtatAffaire.h"
#include "tables/parties/CFourn.h"
#include "tables/reference/CDepot.h"
#include "tables/reference/CImages.h"
#include "tables/reference/JlEnvoiOxatis.h"
#include "tests/exchange/webshop/WebShopProgramTest.h"

#include <QAbstractButton>
#include <QImage>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace tx::test {
namespace {

using tx::rec::Article;
namespace web = tx::webshop::web;
namespace product = tx::webshop::product;

// Each command number goes to Run and each wizard number is the dialog that ModalScript expects
// the command to open.
constexpr unsigned kSendCommand = 6314, kSendWizard = 6122;
constexpr unsigned kSendDownloadCommand = 6315, kSendDownloadWizard = 6123;
// The picture slot that MakeCatalogue fills through ReplaceImage.
constexpr int kSendBigPicture = 4;

// Send runs the command and hands the open wizard to a callback, which clicks through the pages
// and answers how it ended. The tests then compare the uploads recorded by m_fake, the message
// boxes in m_boxes, the send journal and the event log. MakeCatalogue must come first in a test
// that expects given items to be sent.
class SendWizardTest : public WebShopProgramTest {
protected:
    // F1 on the wizards' pages is pressed as at the program's very first start, while no window
    // of the program is the active one.
    bool StartsOnPreparedDemonstration() const override { return false; }
    // Items A1 and A2 of family FAMA, B1 and B2 of family FAMB, all published; A1 and B1 have a
    // picture.
    void MakeCatalogue() {
        // Emptied first, so that the items uploaded later can be compared with exact sets. The
        // loop asks for the first record again after each deletion, since the position just
        // deleted is no longer one to move on from.
        GDataTable stored{int(Article::kTable)};
        for (int32_t pos = stored.GetFirst(); pos >= 0; pos = stored.GetFirst())
            ASSERT_TRUE(stored.DeleteOne(pos));
        GDataTable families{int(tx::rec::Famille::kTable)};
        for (const char* code : {"FAMA", "FAMB"}) {
            families.InitBuffer();
            tx::rec::Famille family(families.GetBuffer());
            family.SetCodeFam(code);
            family.SetLibFam(std::string("Famille ") + code);
            // The web flag is set directly in the buffer. It must be there before Insert, as must
            // the items' own flag below.
            families.GetBuffer()[web::kFamilyFlag] = 1;
            ASSERT_GE(families.Insert(), 0);
        }
        // The picture is made on the spot in the test's folder, so the test needs no image file of
        // its own.
        const std::string picture = (m_folder / "picture.bmp").string();
        QImage image(32, 32, QImage::Format_RGB32);
        image.fill(Qt::red);
        ASSERT_TRUE(image.save(QString::fromStdString(picture), "BMP"));
        CArticle items;
        for (const char* code : {"A1", "A2", "B1", "B2"}) {
            items.InitBuffer();
            Article item(items.GetBuffer());
            item.SetCode(code);
            item.SetDesignation("Article web");
            // The first letter of the code picks the family: A2 goes to FAMA, B1 to FAMB.
            item.SetCodeFam(code[0] == 'A' ? "FAMA" : "FAMB");
            item.SetPxVenteHT(0, 12.5);
            items.GetBuffer()[web::kItemFlag] = 1;
            ASSERT_GE(items.Insert(), 0);
            // The second character decides on the picture: A1 and B1 get one, A2 and B2 do not.
            // The tests rely on this when they expect a picture where code[1] is '1'.
            if (code[1] == '1') {
                CImages images;
                images.InitBuffer();
                ASSERT_TRUE(images.LoadFromFile(Chaine(picture.c_str())));
                ASSERT_GE(images.ReplaceImage(kSendBigPicture, code), 0);
            }
        }
    }
    // The record position of a family, the form in which the range pages take their bounds. The
    // key is filled with zeros to its 9 bytes, so "FAMB" is searched as 4 letters and 5 zeros. A
    // negative result means that the code was not found.
    static int32_t FamilyPosition(const char* code) {
        GDataTable families{int(tx::rec::Famille::kTable)};
        std::string key(code);
        key.resize(9, '\0');
        return families.GetEqual(0, key.data(), 9);
    }

    // Presses the control as a user would, then lets the pending events run, so that the wizard's
    // buttons are up to date when the caller checks them. The control must be a Qt button of some
    // sort: a check box, a radio button or a push button. A missing id ends this helper but not
    // its caller.
    static void Click(CWnd& page, UINT id) {
        CWnd* item = page.GetDlgItem(int(id));
        ASSERT_NE(item, nullptr) << id;
        qobject_cast<QAbstractButton*>(item->GetWidget())->click();
        QApplication::processEvents();
    }
    static UINT Active(CWizXMLExport& sheet) { return sheet.GetActivePage()->GetTemplateId(); }
    static CWnd& Page(CWizXMLExport& sheet) { return *sheet.GetActivePage(); }
    // Not hidden: the page itself may not be on screen yet.
    static bool Shown(CWnd& page, UINT id) {
        return !page.GetDlgItem(int(id))->GetWidget()->isHidden();
    }
    static bool Checked(CWnd& page, UINT id) {
        return page.GetDlgItem(int(id))->SendMessage(BM_GETCHECK) != 0;
    }

    // The command, its wizard worked by `act`, which answers how it ended.
    std::string Send(const std::function<int(CWizXMLExport&)>& act) {
        // The script is set up before the command runs, because the wizard is modal: Run does not
        // return until `act` has ended it. Callers expect an empty answer from Verify; other text
        // tells what did not go as scripted.
        tx::ui::ModalScript script;
        script.ExpectDialog(kSendWizard,
                            [&](CWnd& w) { return act(dynamic_cast<CWizXMLExport&>(w)); });
        Run(kSendCommand);
        return script.Verify();
    }
    // Presses Finish, which must be enabled, and gives the result with which the dialog is to end.
    // Meant as the last step of a Send callback.
    static int Finish(CWizXMLExport& sheet) {
        EXPECT_TRUE(sheet.PressButton(PSBTN_FINISH));
        return int(ID_WIZFINISH);
    }

    // The codes of the journal's item records, read from the table as it now stands. Byte 0 of a
    // record is its kind and the code follows from byte 1, so the settings and the other kinds are
    // left out.
    static std::set<std::string> JournalItems() {
        std::set<std::string> codes;
        CJlEnvoiOxatis journal;
        for (int32_t pos = journal.GetFirst(); pos >= 0; pos = journal.GetNext())
            if (journal.GetBuffer()[0] == CJlEnvoiOxatis::kArticle)
                codes.insert(reinterpret_cast<const char*>(journal.GetBuffer() + 1));
        return codes;
    }
    struct Event {
        std::string code, text;
        int count = 0;
    };
    // Walks the whole log and keeps the last record in reading order, with the number of records
    // read. The new count is worked out from the old one before `last` is replaced. An empty log
    // gives empty texts and a count of 0.
    static Event LastEvent() {
        Event last;
        CEventLog log;
        for (int32_t pos = log.GetFirst(); pos >= 0; pos = log.GetNext()) {
            const tx::rec::EventLog e(log.GetBuffer());
            last = {std::string(e.Code()), std::string(e.Texte()), last.count + 1};
        }
        return last;
    }
    // Reads the switch where the options page keeps it, in the user's registry key. The name is
    // spelt with its single-byte accent, \xE9.
    static bool EmptyLabelsKept() {
        return ERegValue(ERegKey(kRegAppUser, Chaine("Oxatis\\Envoi du Catalogue")),
                         Chaine("Libell\xE9 Vides"))
            .GetBool(false);
    }
};

TEST_F(SendWizardTest, AFamilyRangeWithoutPicturesSendsThoseItemsAloneAndJournalsThem) {
    MakeCatalogue();
    const std::string script = Send([&](CWizXMLExport& sheet) {
        // Nothing ticked yet: neither Next nor Finish.
        EXPECT_EQ(sheet.GetWizardButtons(), 0u);
        Click(sheet.m_envoi, CWizXMLExport1::kArticles);
        // Items lead on to the options page, so the first page offers Next and not yet Finish.
        EXPECT_EQ(sheet.GetWizardButtons(), DWORD(PSWIZB_NEXT));
        EXPECT_TRUE(sheet.PressButton(PSBTN_NEXT));
        EXPECT_EQ(Active(sheet), UINT(IDD_XMLEXPORT_OPTIONS));
        // With every item as the initial choice, there is nothing more to ask and the options page
        // can end the wizard.
        EXPECT_EQ(sheet.GetWizardButtons(), DWORD(PSWIZB_BACK | PSWIZB_FINISH));
        // A selection goes on only once one of its kinds is ticked.
        Click(sheet.m_options, CWizXMLExport2::kSelection);
        // A selection without a kind has no page to go to, so neither Next nor Finish is offered
        // until a box is ticked.
        EXPECT_EQ(sheet.GetWizardButtons(), DWORD(PSWIZB_BACK));
        Click(sheet.m_options, CWizXMLExport2::kSelFamilles);
        EXPECT_EQ(sheet.GetWizardButtons(), DWORD(PSWIZB_BACK | PSWIZB_NEXT));
        // Leaving the pictures out makes the choice about resizing them pointless, so its box is
        // greyed.
        Click(sheet.m_options, CWizXMLExport2::kSansImages);
        EXPECT_FALSE(
            sheet.m_options.GetDlgItem(CWizXMLExport2::kSansRedimension)->IsWindowEnabled());
        EXPECT_TRUE(sheet.PressButton(PSBTN_NEXT));
        EXPECT_EQ(Active(sheet), UINT(IDD_XMLEXPORT_FAMILLES));
        EXPECT_EQ(sheet.GetWizardButtons(), DWORD(PSWIZB_BACK | PSWIZB_FINISH));
        // The same position at both ends gives a range of one family, FAMB, with its items B1 and
        // B2.
        sheet.m_familleDe.SetData(FamilyPosition("FAMB"));
        sheet.m_familleA.SetData(FamilyPosition("FAMB"));
        return Finish(sheet);
    });
    EXPECT_EQ(script, "");
    ASSERT_EQ(m_fake->uploads.size(), 1u);
    EXPECT_EQ(UploadedCodes(), (std::set<std::string>{"B1", "B2"}));
    for (const auto& record : Uploaded("products")) {
        // B1 has a picture in the dossier, so zeros here come from the option and not from the
        // catalogue.
        EXPECT_EQ(tx::webshop::GetInt32(record.data(), product::kBigPicture), 0);
        EXPECT_EQ(tx::webshop::GetInt32(record.data(), product::kSmallPicture), 0);
    }
    EXPECT_TRUE(m_fake->pictures.empty());
    // Two families are flagged for the web, but the range lets one category through.
    ASSERT_EQ(Uploaded("categories").size(), 1u);
    EXPECT_EQ(JournalItems(), (std::set<std::string>{"B1", "B2"}));
    ASSERT_FALSE(m_boxes.shown.empty());
    // The literal is cut after \xE9 because the next letter, f, is a hexadecimal digit and would
    // be read as part of the escape. The second \xE9 is followed by r, which is not one, and needs
    // no cut.
    EXPECT_NE(m_boxes.shown.back().find("2 r\xE9"
                                        "f\xE9rence(s) articles"),
              std::string::npos);
    const Event sent = LastEvent();
    EXPECT_EQ(sent.code, "ENV");
    // The log text lists the kinds sent, each followed by a space, hence the space at the end.
    EXPECT_EQ(sent.text, "Articles Familles d'articles ");
    ASSERT_FALSE(m_fake->sessionBlocks.empty());
    // 0 for this send without pictures, against 1 for the second one below, which takes them
    // unresized.
    EXPECT_EQ(tx::webshop::GetInt32(m_fake->sessionBlocks.back().data(),
                                    tx::webshop::session::kPublishOption),
              0);

    // Every item now, pictures included and not resized: the family range's items were sent and
    // only B1's picture is new; FAMA's items go for the first time.
    EXPECT_EQ(Send([&](CWizXMLExport& sheet) {
                  // Each Send opens a new wizard, so the choices start afresh and the family range
                  // of the first send no longer applies.
                  Click(sheet.m_envoi, CWizXMLExport1::kArticles);
                  EXPECT_TRUE(sheet.PressButton(PSBTN_NEXT));
                  Click(sheet.m_options, CWizXMLExport2::kSansRedimension);
                  return Finish(sheet);
              }),
              "");
    ASSERT_EQ(m_fake->uploads.size(), 2u);
    // B2 has no picture and has not changed, so it stays behind. B1 goes again because the first
    // send left its picture out. UploadedCodes therefore speaks of the latest upload and not of
    // the two together.
    EXPECT_EQ(UploadedCodes(), (std::set<std::string>{"A1", "A2", "B1"}));
    for (const auto& record : Uploaded("products")) {
        const std::string code(reinterpret_cast<const char*>(record.data() + product::kCode));
        // Holds both ways: A1 and B1 must carry a picture, and A2 must not.
        EXPECT_EQ(tx::webshop::GetInt32(record.data(), product::kBigPicture) != 0, code[1] == '1')
            << code;
    }
    EXPECT_EQ(tx::webshop::GetInt32(m_fake->sessionBlocks.back().data(),
                                    tx::webshop::session::kPublishOption),
              1);
    // The journal adds up over the sends: B2, absent from the second upload, is still there from
    // the first.
    EXPECT_EQ(JournalItems(), (std::set<std::string>{"A1", "A2", "B1", "B2"}));
}

TEST_F(SendWizardTest, CodeAndSupplierRangesKeepTheirItemsAndForcingSendsThemAgain) {
    MakeCatalogue();
    // Items A2 and B2 are bought from supplier FRN1, A1 from FRN2.
    CFourn suppliers;
    // The suppliers come before the links that name them by code. B1 is given no supplier, so a
    // supplier range cannot reach it.
    for (const char* code : {"FRN1", "FRN2"}) {
        suppliers.InitBuffer();
        suppliers.Rec().SetsFrnCode(code);
        suppliers.Rec().SetsFrnRaisonSoc(std::string("Fournisseur ") + code);
        ASSERT_GE(suppliers.Insert(), 0);
    }
    CArtFourn links;
    for (const auto& [item, supplier] :
         {std::pair{"A2", "FRN1"}, std::pair{"B2", "FRN1"}, std::pair{"A1", "FRN2"}}) {
        links.InitBuffer();
        links.Rec().SetCodeArticle(item);
        links.Rec().SetCodeFournisseur(supplier);
        ASSERT_GE(links.Insert(), 0);
    }
    // The range controls take record positions, so the codes are looked up at the moment each page
    // is filled in.
    auto itemAt = [](const char* code) { return CArticle().GetEqualCode(code); };
    auto supplierAt = [](const char* code) {
        std::string key(code);
        // The supplier key is 11 bytes long: "FRN1" is searched as 4 letters followed by 7 zeros.
        key.resize(11, '\0');
        return CFourn().GetEqual(0, key.data(), 11);
    };
    // The order of the cases matters, since they share one journal: what one sends, the next finds
    // as already sent. `box` is the kind ticked on the options page, `page` the range page it must
    // lead to, and `sent` the exact content of the upload.
    const struct {
        const char* what;
        UINT box;
        UINT page;
        std::function<void(CWizXMLExport&)> bounds;
        std::set<std::string> sent;
    } cases[] = {
        {"items A2 to B1",
         CWizXMLExport2::kSelArticles,
         IDD_XMLEXPORT_ARTICLES,
         [&](CWizXMLExport& sheet) {
             // Both ends belong to the range: of A1, A2, B1 and B2 in code order, A2 to B1 takes
             // the two in the middle.
             sheet.m_articleDe.SetData(itemAt("A2"));
             sheet.m_articleA.SetData(itemAt("B1"));
         },
         {"A2", "B1"}},
        {"supplier FRN1",
         CWizXMLExport2::kSelFournisseurs,
         IDD_XMLEXPORT_FOURNISSEURS,
         [&](CWizXMLExport& sheet) {
             sheet.m_fournDe.SetData(supplierAt("FRN1"));
             sheet.m_fournA.SetData(supplierAt("FRN1"));
         },
         {"B2"}}, // A2 went with the first range and has not changed since
        {"the same supplier again, forced",
         CWizXMLExport2::kSelFournisseurs,
         IDD_XMLEXPORT_FOURNISSEURS,
         [&](CWizXMLExport& sheet) {
             // The bounds are those of the case before. With forcing ticked, A2 and B2 both go,
             // though neither has changed since its sending.
             sheet.m_fournDe.SetData(supplierAt("FRN1"));
             sheet.m_fournA.SetData(supplierAt("FRN1"));
         },
         {"A2", "B2"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Forcing is read from the label, so a case is forced when its text contains "forced".
        // Rewording a label can change what the case does.
        const bool forced = std::string(c.what).find("forced") != std::string::npos;
        EXPECT_EQ(Send([&](CWizXMLExport& sheet) {
                      Click(sheet.m_envoi, CWizXMLExport1::kArticles);
                      // The box is on the first page and must be ticked before Next.
                      if (forced)
                          Click(sheet.m_envoi, CWizXMLExport1::kForcer);
                      EXPECT_TRUE(sheet.PressButton(PSBTN_NEXT));
                      Click(sheet.m_options, CWizXMLExport2::kSelection);
                      Click(sheet.m_options, c.box);
                      EXPECT_TRUE(sheet.PressButton(PSBTN_NEXT));
                      // Checked before the bounds are set, so that a wrong turn in the wizard
                      // shows here and not just as a wrong set of items.
                      EXPECT_EQ(Active(sheet), c.page);
                      c.bounds(sheet);
                      return Finish(sheet);
                  }),
                  "");
        EXPECT_EQ(UploadedCodes(), c.sent);
    }
    // Without forcing, what was sent and has not changed stays behind.
    const size_t uploads = m_fake->uploads.size();
    // The third case sent the same range, forced. Repeated without forcing, it finds both items
    // recorded as sent and unchanged.
    EXPECT_EQ(Send([&](CWizXMLExport& sheet) {
                  Click(sheet.m_envoi, CWizXMLExport1::kArticles);
                  EXPECT_TRUE(sheet.PressButton(PSBTN_NEXT));
                  Click(sheet.m_options, CWizXMLExport2::kSelection);
                  Click(sheet.m_options, CWizXMLExport2::kSelFournisseurs);
                  EXPECT_TRUE(sheet.PressButton(PSBTN_NEXT));
                  sheet.m_fournDe.SetData(supplierAt("FRN1"));
                  sheet.m_fournA.SetData(supplierAt("FRN1"));
                  return Finish(sheet);
              }),
              "");
    // With nothing left to send, no upload is made at all, not even an empty one, and the log says
    // that no item was found.
    EXPECT_EQ(m_fake->uploads.size(), uploads);
    EXPECT_EQ(LastEvent().text, "Aucun article trouv\xE9 !\n");
}

TEST_F(SendWizardTest, ThePagesFollowTheChoices) {
    // On the active page: click a control, or press Back or Next; then the page shown and its
    // buttons.
    constexpr UINT kNext = 1, kBack = 2;
    // The two usual button states of the pages in the middle: Next while another page follows,
    // Finish on the last one. The set must match exactly, so a page showing both Next and Finish
    // would fail.
    constexpr DWORD BN = PSWIZB_BACK | PSWIZB_NEXT, BF = PSWIZB_BACK | PSWIZB_FINISH;
    // One move and what must be seen after it. The actions 1 and 2 stand for Next and Back, and
    // other values are control ids on the active page.
    struct Step {
        UINT action;
        UINT page;
        DWORD buttons;
    };
    // Each case walks one wizard from its first page, and each step starts from the state left by
    // the one before. Ticking contacts puts their page after the items' pages: the options page
    // then shows Next where items alone give Finish. Back must pass through the same pages in
    // reverse, leaving out those of kinds not ticked.
    const struct {
        const char* what;
        std::vector<Step> steps;
    } cases[] = {
        {"items and contacts, every item",
         {{CWizXMLExport1::kArticles, IDD_XMLEXPORT_ENVOI, PSWIZB_NEXT},
          {CWizXMLExport1::kContacts, IDD_XMLEXPORT_ENVOI, PSWIZB_NEXT},
          {kNext, IDD_XMLEXPORT_OPTIONS, BN},
          {kNext, IDD_XMLEXPORT_CONTACTS, BF},
          {kBack, IDD_XMLEXPORT_OPTIONS, BN},
          // Every item after a selection: Finish, contacts or not.
          {CWizXMLExport2::kSelection, IDD_XMLEXPORT_OPTIONS, PSWIZB_BACK},
          {CWizXMLExport2::kTous, IDD_XMLEXPORT_OPTIONS, BF}}},
        {"families and suppliers, then contacts",
         {{CWizXMLExport1::kArticles, IDD_XMLEXPORT_ENVOI, PSWIZB_NEXT},
          {CWizXMLExport1::kContacts, IDD_XMLEXPORT_ENVOI, PSWIZB_NEXT},
          {kNext, IDD_XMLEXPORT_OPTIONS, BN},
          {CWizXMLExport2::kSelection, IDD_XMLEXPORT_OPTIONS, PSWIZB_BACK},
          {CWizXMLExport2::kSelFamilles, IDD_XMLEXPORT_OPTIONS, BN},
          {CWizXMLExport2::kSelFournisseurs, IDD_XMLEXPORT_OPTIONS, BN},
          {kNext, IDD_XMLEXPORT_FAMILLES, BN},
          {kNext, IDD_XMLEXPORT_FOURNISSEURS, BN},
          {kNext, IDD_XMLEXPORT_CONTACTS, BF},
          {kBack, IDD_XMLEXPORT_FOURNISSEURS, BN},
          {kBack, IDD_XMLEXPORT_FAMILLES, BN},
          {kBack, IDD_XMLEXPORT_OPTIONS, BN}}},
        {"items alone by code: the range page ends the wizard",
         {{CWizXMLExport1::kArticles, IDD_XMLEXPORT_ENVOI, PSWIZB_NEXT},
          {kNext, IDD_XMLEXPORT_OPTIONS, BF},
          {CWizXMLExport2::kSelection, IDD_XMLEXPORT_OPTIONS, PSWIZB_BACK},
          {CWizXMLExport2::kSelArticles, IDD_XMLEXPORT_OPTIONS, BN},
          {kNext, IDD_XMLEXPORT_ARTICLES, BF},
          {kBack, IDD_XMLEXPORT_OPTIONS, BN}}},
        {"contacts alone, by customers and customer families",
         {{CWizXMLExport1::kContacts, IDD_XMLEXPORT_ENVOI, PSWIZB_NEXT},
          {kNext, IDD_XMLEXPORT_CONTACTS, BF},
          {CWizXMLExport7::kSelection, IDD_XMLEXPORT_CONTACTS, PSWIZB_BACK},
          {CWizXMLExport7::kSelClients, IDD_XMLEXPORT_CONTACTS, BN},
          {CWizXMLExport7::kSelFamilles, IDD_XMLEXPORT_CONTACTS, BN},
          {kNext, IDD_XMLEXPORT_CLIENTS, BN},
          {kNext, IDD_XMLEXPORT_FAMILLES_CLIENTS, BF},
          {kBack, IDD_XMLEXPORT_CLIENTS, BN},
          {kBack, IDD_XMLEXPORT_CONTACTS, BN},
          {kBack, IDD_XMLEXPORT_ENVOI, PSWIZB_NEXT}}},
        {"grids, then contacts ticked and unticked",
         {{CWizXMLExport1::kRemises, IDD_XMLEXPORT_ENVOI, PSWIZB_FINISH},
          {CWizXMLExport1::kContacts, IDD_XMLEXPORT_ENVOI, PSWIZB_NEXT},
          {CWizXMLExport1::kContacts, IDD_XMLEXPORT_ENVOI, PSWIZB_FINISH},
          {CWizXMLExport1::kRemises, IDD_XMLEXPORT_ENVOI, 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Send([&](CWizXMLExport& sheet) {
                      for (size_t i = 0; i < c.steps.size(); ++i) {
                          const Step& step = c.steps[i];
                          // With the case's label, the index names the failing step. A failed
                          // expectation does not stop the walk, so the first step reported is the
                          // one to look at.
                          SCOPED_TRACE(i);
                          // Next and Back are buttons of the sheet; other actions are clicks on
                          // whichever page is active at that moment.
                          if (step.action == kNext || step.action == kBack)
                              EXPECT_TRUE(sheet.PressButton(step.action == kNext ? PSBTN_NEXT
                                                                                 : PSBTN_BACK));
                          else
                              Click(Page(sheet), step.action);
                          EXPECT_EQ(Active(sheet), step.page);
                          EXPECT_EQ(sheet.GetWizardButtons(), step.buttons);
                      }
                      return int(IDCANCEL);
                  }),
                  "");
    }
    // Ten or more moves through the pages, cancelled at the end, must not open a session with the
    // shop.
    EXPECT_TRUE(m_fake->sessionBlocks.empty());
}

TEST_F(SendWizardTest, CancelSendsNothingAndKeepsWhatThePagesSaved) {
    MakeCatalogue();
    // The switch is read before the first wizard, since the page flips whatever state the dossier
    // holds. The expected value is its opposite, not a fixed true or false.
    const bool noHTML = COxaParams().GetNoHTML();
    // The log may already hold events, so its length is compared instead of being expected to be
    // 0.
    const int events = LastEvent().count;
    const struct {
        const char* what;
        std::function<void(CWizXMLExport&)> act;
        bool settingsChanged;
    } cases[] = {
        {"on the first page",
         [](CWizXMLExport& sheet) { Click(sheet.m_envoi, CWizXMLExport1::kArticles); }, false},
        {"on the item options, after changing the two saved switches",
         [](CWizXMLExport& sheet) {
             // The options page saves these two switches when the user changes them or leaves the
             // wizard, so cancelling does not take them back.
             Click(sheet.m_envoi, CWizXMLExport1::kArticles);
             EXPECT_TRUE(sheet.PressButton(PSBTN_NEXT));
             Click(sheet.m_options, CWizXMLExport2::kSansHTML);
             Click(sheet.m_options, CWizXMLExport2::kSansLibellesVides);
         },
         true},
        {"on a range page",
         [](CWizXMLExport& sheet) {
             // The wizard is left further on here, with a selection made, to show that reaching a
             // range page sends nothing either.
             Click(sheet.m_envoi, CWizXMLExport1::kArticles);
             EXPECT_TRUE(sheet.PressButton(PSBTN_NEXT));
             Click(sheet.m_options, CWizXMLExport2::kSelection);
             Click(sheet.m_options, CWizXMLExport2::kSelArticles);
             EXPECT_TRUE(sheet.PressButton(PSBTN_NEXT));
             EXPECT_EQ(Active(sheet), UINT(IDD_XMLEXPORT_ARTICLES));
         },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Send([&](CWizXMLExport& sheet) {
                      c.act(sheet);
                      return int(IDCANCEL);
                  }),
                  "");
        // No session, no upload, no journal record and no event: the four places where a send
        // leaves its mark.
        EXPECT_TRUE(m_fake->sessionBlocks.empty());
        EXPECT_TRUE(m_fake->uploads.empty());
        EXPECT_TRUE(JournalItems().empty());
        EXPECT_EQ(LastEvent().count, events);
        // The settings are checked just for the case that touches them. The third case changes
        // neither, so they still hold the values of the second when the wizard is opened again
        // below.
        if (c.settingsChanged) {
            EXPECT_EQ(COxaParams().GetNoHTML(), !noHTML);
            EXPECT_TRUE(EmptyLabelsKept());
        }
    }
    // The page shows the kept state the next time.
    EXPECT_EQ(Send([&](CWizXMLExport& sheet) {
                  Click(sheet.m_envoi, CWizXMLExport1::kArticles);
                  EXPECT_TRUE(sheet.PressButton(PSBTN_NEXT));
                  CWizXMLExport2& options = sheet.m_options;
                  // The saved values must come back as ticks on a new wizard's page, not just in
                  // the places where they are stored.
                  EXPECT_TRUE(Checked(options, CWizXMLExport2::kSansLibellesVides));
                  EXPECT_EQ(Checked(options, CWizXMLExport2::kSansHTML), !noHTML);
                  return int(IDCANCEL);
              }),
              "");
}

TEST_F(SendWizardTest, DeletingTheOnlineCatalogueIsAskedFirst) {
    MakeCatalogue();
    EXPECT_EQ(Send([&](CWizXMLExport& sheet) {
                  Click(sheet.m_envoi, CWizXMLExport1::kArticles);
                  EXPECT_TRUE(sheet.PressButton(PSBTN_NEXT));
                  CWizXMLExport2& options = sheet.m_options;
                  // Yes gives the deletion up; No keeps it.
                  m_boxes.answer = kResultYes;
                  // The question comes up inside the click, so the answer must be set beforehand.
                  // Yes unticks the box again, so it is found empty after the click.
                  Click(options, CWizXMLExport2::kSupprimerCatalogue);
                  EXPECT_FALSE(Checked(options, CWizXMLExport2::kSupprimerCatalogue));
                  m_boxes.answer = kResultNo;
                  Click(options, CWizXMLExport2::kSupprimerCatalogue);
                  EXPECT_TRUE(Checked(options, CWizXMLExport2::kSupprimerCatalogue));
                  // Back to Yes before Finish, so that the boxes shown during the send itself are
                  // answered with it.
                  m_boxes.answer = kResultYes;
                  return Finish(sheet);
              }),
              "");
    // Two questions, one for each click, and at least one more box from the send.
    ASSERT_GE(m_boxes.shown.size(), 3u);
    // rfind with position 0 looks at the start of the text alone, so this tests how the message
    // begins. The rest of it may change freely.
    EXPECT_EQ(m_boxes.shown[0].rfind("Attention, la suppression du catalogue en ligne", 0), 0u);
    EXPECT_EQ(m_boxes.shown[1], m_boxes.shown[0]);
    // The shop's lists are emptied before the items go.
    EXPECT_NE(std::find(m_fake->calls.begin(), m_fake->calls.end(), "EOAProductsBegin:11,0"),
              m_fake->calls.end());
    // The four items of the catalogue go, with no earlier send in this test to hold any of them
    // back.
    EXPECT_EQ(UploadedCodes().size(), 4u);
}

TEST_F(SendWizardTest, TheWarehouseChoiceIsKeptInTheSendJournalAtOnce) {
    // One warehouse: no choice, and the journal keeps what it had.
    EXPECT_EQ(Send([&](CWizXMLExport& sheet) {
                  // Both the list and the frame around it are hidden when there is a single
                  // warehouse to choose from.
                  EXPECT_FALSE(Shown(sheet.m_envoi, CWizXMLExport1::kDepot));
                  EXPECT_FALSE(Shown(sheet.m_envoi, CWizXMLExport1::kGroupeDepot));
                  return int(IDCANCEL);
              }),
              "");
    EXPECT_TRUE(CJlEnvoiOxatis().GetDepotCode().IsEmpty());

    // A second warehouse is what makes the choice appear in the wizards opened from here on.
    CDepot depots;
    depots.InitBuffer();
    depots.Rec().SetCode("D2");
    depots.Rec().SetLibelle("Depot D2");
    ASSERT_GE(depots.Insert(), 0);
    // The entry chosen and the one shown the next time; the first entry stands for them all.
    const struct {
        // `label` is the entry to choose, `shown` the one selected when the wizard opens, and
        // `stored` the code the journal must hold afterwards. The rows depend on each other: the
        // first opens on all warehouses and stores D2, and the second opens on that D2 and stores
        // an empty code.
        const char* label;
        const char* shown;
        const char* stored;
    } cases[] = {{"Depot D2", "Tous les d\xE9p\xF4ts", "D2"},
                 {"Tous les d\xE9p\xF4ts", "Depot D2", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(
            Send([&](CWizXMLExport& sheet) {
                auto* combo =
                    dynamic_cast<CComboBox*>(sheet.m_envoi.GetDlgItem(CWizXMLExport1::kDepot));
                EXPECT_NE(combo, nullptr);
                // An explicit test and return, because an ASSERT macro returns nothing and cannot
                // be used in a lambda that answers an int.
                if (combo == nullptr)
                    return int(IDCANCEL);
                EXPECT_TRUE(Shown(sheet.m_envoi, CWizXMLExport1::kDepot));
                EXPECT_TRUE(Shown(sheet.m_envoi, CWizXMLExport1::kGroupeDepot));
                EXPECT_EQ(combo->GetLBText(combo->GetCurSel()), std::string(c.shown));
                // Setting the selection from code does not notify the page, so the change message
                // that a user's choice would cause is sent by hand just after. Without it the page
                // would not learn of the new entry.
                combo->SetCurSel(combo->FindStringExact(-1, c.label));
                sheet.m_envoi.SendMessage(
                    WM_COMMAND, MAKELONG(WORD(CWizXMLExport1::kDepot), WORD(CBN_SELCHANGE)), 0);
                // Written at once: the wizard need not be finished.
                return int(IDCANCEL);
            }),
            "");
        // Read through a new journal object after the wizard was cancelled, so the code must have
        // reached the table.
        EXPECT_EQ(CJlEnvoiOxatis().GetDepotCode(), Chaine(c.stored));
    }
}

// Every page of the send wizard shows the shop's pictures; the pages of what to send and of the
// items answer F1 with their topic, the contacts' pages have none. The download wizard's page
// stands beside the watermark and has its topic.
TEST_F(SendWizardTest, TheShopWizardsShowTheirPicturesAndTheirHelpTopics) {
    // The help topics in the order in which the pages ask for them. The list is used for both
    // wizards and emptied in between.
    std::vector<DWORD_PTR> asked;
    // The choices made on each page so that Next goes through them all.
    const std::vector<std::vector<UINT>> clicks = {
        {CWizXMLExport1::kArticles, CWizXMLExport1::kContacts},
        {CWizXMLExport2::kSelection, CWizXMLExport2::kSelArticles, CWizXMLExport2::kSelFamilles,
         CWizXMLExport2::kSelFournisseurs},
        {},
        {},
        {},
        {CWizXMLExport7::kSelection, CWizXMLExport7::kSelClients, CWizXMLExport7::kSelFamilles},
        {},
        {}};
    // Filled by WalkPages with the pages met, in order. The eight entries of `clicks` go with
    // these eight pages. The empty ones belong to pages where Next, or the end of the walk, needs
    // no choice.
    std::vector<UINT> pages;
    EXPECT_EQ(Send([&](CWizXMLExport& sheet) {
                  WalkPages(sheet, clicks, IDB_BOUTIQUE_FILIGRANE, IDB_BOUTIQUE_BANDEAU, pages,
                            asked);
                  return int(IDCANCEL);
              }),
              "");
    EXPECT_EQ(pages, (std::vector<UINT>{IDD_XMLEXPORT_ENVOI, IDD_XMLEXPORT_OPTIONS,
                                        IDD_XMLEXPORT_ARTICLES, IDD_XMLEXPORT_FAMILLES,
                                        IDD_XMLEXPORT_FOURNISSEURS, IDD_XMLEXPORT_CONTACTS,
                                        IDD_XMLEXPORT_CLIENTS, IDD_XMLEXPORT_FAMILLES_CLIENTS}));
    // Five topics for eight pages: the last three, all about contacts, add nothing to the list.
    EXPECT_EQ(asked, (std::vector<DWORD_PTR>{IDD_XMLEXPORT_ENVOI, IDD_XMLEXPORT_OPTIONS,
                                             IDD_XMLEXPORT_ARTICLES, IDD_XMLEXPORT_FAMILLES,
                                             IDD_XMLEXPORT_FOURNISSEURS}));

    asked.clear();
    tx::ui::ModalScript script;
    script.ExpectDialog(kSendDownloadWizard, [&](CWnd& w) {
        auto& sheet = dynamic_cast<CWizXMLImport&>(w);
        EXPECT_TRUE(SheetShowsImage(sheet, IDB_BOUTIQUE_FILIGRANE, {164, 314}));
        // The help is asked for while the wizard is still open, since its page goes away with the
        // dialog.
        PressPageHelp(*sheet.GetActivePage(), m_app->helpTopics, asked);
        return int(IDCANCEL);
    });
    Run(kSendDownloadCommand);
    EXPECT_EQ(script.Verify(), "");
    EXPECT_EQ(asked, std::vector<DWORD_PTR>{CWizXMLImport1::kTemplate});
}

// The download wizard offers the warehouses alone, and shares the choice with the send wizard
// both ways.
TEST_F(SendWizardTest, TheDownloadWizardSharesTheWarehouseChoice) {
    CDepot depots;
    depots.InitBuffer();
    depots.Rec().SetCode("D2");
    depots.Rec().SetLibelle("Depot D2");
    ASSERT_GE(depots.Insert(), 0);
    // The code is stored through the journal directly, as if the send wizard had chosen it, before
    // the download wizard opens.
    CJlEnvoiOxatis().SetDepotCode(Chaine("D2"));
    std::vector<std::string> offered;
    tx::ui::ModalScript script;
    script.ExpectDialog(kSendDownloadWizard, [&](CWnd& w) {
        CWnd& page = *dynamic_cast<CWizXMLImport&>(w).GetActivePage();
        auto* combo = dynamic_cast<CComboBox*>(page.GetDlgItem(CWizXMLImport1::kDepot));
        EXPECT_NE(combo, nullptr);
        if (combo == nullptr)
            return int(IDCANCEL);
        EXPECT_TRUE(Shown(page, CWizXMLImport1::kGroupeDepot));
        // The entries are copied out here because the list is gone once the wizard has closed.
        for (int i = 0; i < combo->GetCount(); ++i)
            offered.push_back(combo->GetLBText(i));
        // The choice stored beforehand is the one selected, which shows the sharing from the
        // journal to this wizard.
        EXPECT_EQ(combo->GetLBText(combo->GetCurSel()), "Depot D2");
        // The first entry is a real warehouse here, whereas in the send wizard it stands for them
        // all. As before, the page has to be told of the change by a message.
        combo->SetCurSel(0);
        page.SendMessage(WM_COMMAND, MAKELONG(WORD(CWizXMLImport1::kDepot), WORD(CBN_SELCHANGE)),
                         0);
        return int(IDCANCEL);
    });
    Run(kSendDownloadCommand);
    EXPECT_EQ(script.Verify(), "");
    // The two warehouses and nothing else: an entry for all of them would make three.
    ASSERT_EQ(offered.size(), 2u);
    EXPECT_EQ(std::find(offered.begin(), offered.end(), "Tous les d\xE9p\xF4ts"), offered.end());
    EXPECT_EQ(offered.back(), "Depot D2");
    // Entry 0 of this list matches index 1 of ListeDepots, so the code expected in the journal is
    // taken from there.
    const Chaine first = AppTables::Get().ListeDepots[1].code;
    EXPECT_EQ(CJlEnvoiOxatis().GetDepotCode(), first);
    // The send wizard shows the warehouse chosen for the downloads.
    EXPECT_EQ(Send([&](CWizXMLExport& sheet) {
                  auto* combo =
                      dynamic_cast<CComboBox*>(sheet.m_envoi.GetDlgItem(CWizXMLExport1::kDepot));
                  EXPECT_NE(combo, nullptr);
                  if (combo != nullptr) {
                      // The other direction: what the download wizard stored is selected when the
                      // send wizard opens.
                      EXPECT_EQ(combo->GetLBText(combo->GetCurSel()), offered.front());
                  }
                  return int(IDCANCEL);
              }),
              "");
}

TEST_F(SendWizardTest, GridsAloneEndOnTheFirstPageAndAreLogged) {
    // The grids already in the dossier are removed, so that the upload can be expected to hold
    // exactly one.
    GDataTable stored{int(tx::rec::Remise::kTable)};
    for (int32_t pos = stored.GetFirst(); pos >= 0; pos = stored.GetFirst())
        ASSERT_TRUE(stored.DeleteOne(pos));
    CRemise grids;
    grids.InitBuffer();
    tx::rec::Remise grid(grids.GetBuffer());
    grid.SetCodeRemise("R1");
    grid.SetLibelle("Remise web");
    ASSERT_GE(grids.Insert(), 0);
    EXPECT_EQ(Send([&](CWizXMLExport& sheet) {
                  Click(sheet.m_envoi, CWizXMLExport1::kRemises);
                  // Grids need no options or range, so the first page offers Finish at once and no
                  // Next is pressed.
                  return Finish(sheet);
              }),
              "");
    ASSERT_EQ(m_fake->uploads.size(), 1u);
    EXPECT_EQ(Uploaded("grids").size(), 1u);
    // Items were not ticked, so none may slip into the upload, whatever the dossier holds.
    EXPECT_TRUE(Uploaded("products").empty());
    EXPECT_EQ(LastEvent().text, "Remise ");
}

} // namespace
} // namespace tx::test
