// The stock shortage question: its texts, the check box offered only when a warehouse dialog
// is there and ticked as last answered Yes with, the answer and the box's state handed back to
// the check, closing as No.
#include "windows/frames/RuptureStockDlg.h"
#include "MainFrameTest.h"
#include "platform/os/RegKey.h"
#include "platform/ui/ModalRunner.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <gtest/gtest.h>

namespace {

using tx::documents::ListesDepots;
using tx::documents::RuptureStockDialogues;

QWidget* Item(CWnd& dlg, int id) {
    return dlg.GetDlgItem(id)->GetWidget();
}

using RuptureStockDlgTest = MainFrameTest;

// The box starts as the user last answered Yes with it ("GenerateBT" of the user's "Settings":
// -1 for no value); only Yes with the box offered keeps its state there.
TEST_F(RuptureStockDlgTest, AnswersWithTheBoxStateWhenAWarehouseDialogIsThere) {
    struct Case {
        bool avecDialogue, caseDepots;
        int memorise, cocher; // cocher: -1 leaves the box as shown
        int bouton;
        bool oui, coche;
        int memoriseApres;
    } cases[] = {
        {true, true, -1, 1, IDYES, true, true, 1},
        {true, true, 1, -1, IDYES, true, true, 1}, // shown ticked as last time
        {true, true, 1, 0, IDYES, true, false, 0},
        {true, true, -1, -1, IDYES, true, false, 0},
        {true, true, 0, 1, IDNO, false, true, 0},     // No keeps the last state
        {true, true, 0, 1, IDCANCEL, false, true, 0}, // closed: No
        {false, true, -1, 1, IDYES, true, false, -1}, // no warehouse dialog: no box to tick
        {true, false, -1, 1, IDYES, true, false, -1}, // the company does not offer it
        {true, false, 1, 0, IDYES, true, false, 1},
    };
    ERegValue memorise(ERegKey(kRegAppUser, "Settings"), "GenerateBT");
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.avecDialogue << c.caseDepots << c.memorise << c.cocher << c.bouton);
        if (c.memorise < 0)
            memorise.Delete();
        else
            memorise.Set(c.memorise);
        std::vector<ListesDepots> ouverts;
        RuptureStockFenetres::DispoParDepotFn dispo;
        if (c.avecDialogue)
            dispo = [&](const ListesDepots& l) {
                ouverts.push_back(l);
                return true;
            };
        RuptureStockFenetres fenetres("Tarlenix", dispo);
        ASSERT_EQ(RuptureStockDialogues::Installes(), &fenetres);
        bool visible = false;
        std::string titre, details;
        tx::ui::ModalScript script;
        script.ExpectDialog(IDD_RUPTURE_STOCK, [&](CWnd& dlg) {
            titre = dlg.GetWindowText();
            auto* box = qobject_cast<QCheckBox*>(Item(dlg, IDC_RUPTURE_DEPOTS));
            visible = box != nullptr && !box->isHidden();
            if (visible && c.cocher >= 0)
                box->setChecked(c.cocher == 1);
            details = dlg.GetDlgItemText(IDC_RUPTURE_DETAILS);
            if (c.bouton == IDCANCEL)
                return int(IDCANCEL);
            qobject_cast<QAbstractButton*>(Item(dlg, c.bouton))->click();
            return c.bouton;
        });
        bool coche = !c.coche;
        EXPECT_EQ(fenetres.Question("Rupture", "A Item A\nB Item B", c.caseDepots, coche), c.oui);
        EXPECT_EQ(coche, c.coche);
        EXPECT_EQ(visible, c.avecDialogue && c.caseDepots);
        EXPECT_EQ(memorise.Exists() ? memorise.Get(-2) : -1, c.memoriseApres);
        EXPECT_EQ(titre, "Tarlenix");
        EXPECT_NE(details.find("A Item A"), std::string::npos);
        EXPECT_NE(details.find("B Item B"), std::string::npos);
        EXPECT_EQ(script.Verify(), "");
        EXPECT_EQ(fenetres.DispoParDepot(ListesDepots{{"A"}, {"D1"}, {3}}), c.avecDialogue);
        EXPECT_EQ(ouverts.size(), c.avecDialogue ? 1u : 0u);
    }
    memorise.Delete();
    EXPECT_EQ(RuptureStockDialogues::Installes(), nullptr);
}

} // namespace
