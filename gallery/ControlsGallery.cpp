// The shared controls of the gallery: the data list with a linked column, the decimals editor,
// the cumulative options list, the option tree, the edit list box, the combinations tree, the
// sort-key and report model combos, the mail edit and its address-book button, the small-image
// static, the attachments and the option pictures drawn plain and grey, over a throw-away
// dossier with a few records.
#include "dictionary/rec/ArtMaster.h"
#include "dictionary/rec/Client.h"
#include "dictionary/rec/CombiGammes.h"
#include "dictionary/rec/Fourn.h"
#include "dictionary/rec/Gamme1.h"
#include "dictionary/rec/Gamme2.h"
#include "dictionary/rec/StatCli.h"
#include "platform/dictionary/DDico.h"
#include "platform/dictionary/DRubricTable.h"
#include "platform/engine/EDataTable.h"
#include "platform/ui/Text.h"
#include "tests/support/BenchDossier.h"
#include "windows/bound/EButton.h"
#include "windows/bound/EEditBtn.h"
#include "windows/controls/AddressBookButton.h"
#include "windows/controls/AttachmentsCtrl.h"
#include "windows/controls/CategoryEditorCtrl.h"
#include "windows/controls/CumulOptionsList.h"
#include "windows/controls/DataListCtrl.h"
#include "windows/controls/DateEdits.h"
#include "windows/controls/EditListBox.h"
#include "windows/controls/EditVariable.h"
#include "windows/controls/GammeTreeCtrl.h"
#include "windows/controls/GreyImageList.h"
#include "windows/controls/MailEdit.h"
#include "windows/controls/ModelesCombo.h"
#include "windows/controls/OptionTreeCtrl.h"
#include "windows/controls/SortKey.h"
#include "windows/controls/SortKeyCombo.h"
#include "windows/controls/StaticIcon.h"
#include "windows/frames/SearchDateDlg.h"
#include "windows/frames/SearchPanel.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QSize>
#include <QTemporaryDir>
#include <QWidget>
#include <cstdio>

namespace {

// Adds one record: clears the table's buffer, sets the named fields and inserts it. Field names
// are looked up as text, so each must exist in the table passed; a field left out keeps what
// InitBuffer gave it.
void Put(EDataTable& table, std::initializer_list<std::pair<const char*, EVariant>> values) {
    // The callers reuse one table object for several records, so the buffer is cleared first;
    // otherwise a field left out could keep the value of the record before.
    table.InitBuffer();
    for (const auto& [field, value] : values)
        table.Fields().Field(field).SetValue(value);
    table.Insert();
}

// Fills the tables that the controls read: three customers, two yearly figures for each, three
// sizes, two colours and their combinations. It needs an open dossier, so ControlWindows creates
// that first.
void AddRecords() {
    EDataTable clients(tx::rec::Client::kTable), stats(tx::rec::StatCli::kTable),
        sizes(tx::rec::Gamme1::kTable), colours(tx::rec::Gamme2::kTable),
        combis(tx::rec::CombiGammes::kTable);
    const char* names[] = {"Boulangerie Dupr\xE9", "Garage Martin", "Fleurs de Lys"};
    for (int n = 0; n < 3; ++n) {
        char code[16];
        // The number is padded to four digits: n = 0 gives "CLI0001", the code typed later into
        // the value editor. Seven characters and the closing null fit the 16 bytes.
        std::snprintf(code, sizeof code, "CLI%04d", n + 1);
        Put(clients, {{"sCliCode", code}, {"sCliRaisonSoc", names[n]}});
        // The same code goes into CodeClient, which ties the figures to the customer just added.
        // The amount depends on the customer and not on the year: 1250.5, 2501 and 3751.5.
        for (int year = 2024; year <= 2025; ++year)
            Put(stats, {{"CodeClient", code}, {"Annee", year}, {"NetHT", 1250.5 * (n + 1)}});
    }
    for (const char* size : {"S", "M", "L"})
        Put(sizes, {{"Code", size}, {"Libelle", size}});
    for (const char* colour : {"Rouge", "Bleu"})
        Put(colours, {{"Code", colour}, {"Libelle", colour}});
    // Pairs each size with each colour, 3 x 2 = 6 records, all under the tree code "T1" that the
    // combinations tree asks for. The codes repeat those inserted above, so change both lists
    // together.
    for (const char* size : {"S", "M", "L"})
        for (const char* colour : {"Rouge", "Bleu"})
            Put(combis, {{"CodeArbre", "T1"}, {"Gamme1", size}, {"Gamme2", colour}});
}

// Starting rectangle of the top window and of the larger controls. The size of each picture is
// passed to save separately.
const CRect kArea{0, 0, 360, 240};

// A search pane with a date group and a customer group searched by code.
class GalleryPanel : public CSearchPanel {
public:
    // The numbers 1 and 2 are the ones that AddControlItem and ExpandGroup use further down, so
    // they must stay the same in both places.
    void CreateSearchGroups() override {
        AddGroup(1, "Dates");
        AddGroup(2, "Client");
    }
    // Builds nothing: it hands back the index the panel already holds.
    const SortKey* BuildSearchIndex() override { return GetSearchIndex(); }
    bool ExpandDefaultGroup() override { return ExpandGroup(1); }
    bool ExpandMainGroup() override { return ExpandGroup(1); }
    // No field is tied to a group here, so the answer is false whatever the field.
    bool ExpandGroupForField(uint32_t) override { return false; }
};

// Two invoice models, the second a label model.
class GalleryModels : public IReportModelLibrary {
public:
    void Refresh() override {}
    // The argument is ignored, so any report type gets the same two names. IsLabel and GetModelId
    // compare against the second name literally; a change here has to be made there too.
    std::vector<Chaine> GetModelNames(const Chaine&) override {
        return {"Facture standard", "Etiquettes colis"};
    }
    bool IsLabel(const Chaine&, const Chaine& model) override {
        return model == "Etiquettes colis";
    }
    bool IsForPreview(const Chaine&, const Chaine&) override { return true; }
    // "Etiquettes colis" gives 2; any other name, even one not in the list, gives 1.
    uint64_t GetModelId(const Chaine&, const Chaine& model) override {
        return model == "Etiquettes colis" ? 2 : 1;
    }
};

// Runs `build` with a throw-away top window for its controls.
template <class Build> void InTop(Build build) {
    // The controls are locals of `build`, so they are destroyed when it returns, while the top
    // window still exists. Only then is the top window itself destroyed.
    CWnd top;
    top.Create(nullptr, "", 0, kArea, nullptr, 0);
    build(top);
    top.DestroyWindow();
}

} // namespace

void ControlWindows(void (*save)(CWnd&, const char*, QSize)) {
    // Declared first so that it outlives every block below: they open its tables and use its
    // dictionary.
    tx::bench::Dossier dossier;
    AddRecords();
    InTop([&](CWnd& top) {
        // Declared before the list, which is given its address, so that the table is destroyed
        // after the list.
        EDataTable stats(tx::rec::StatCli::kTable);
        EDataListCtrl list;
        list.Create(nullptr, "", WS_CHILD | WS_VISIBLE, kArea, &top, 100);
        // Three columns are fields of the figures themselves; the dotted one takes the customer's
        // name from the linked Client record.
        list.SetColumns(&stats, "CodeClient,Client.sCliRaisonSoc,Annee,NetHT");
        list.CheckAll(true);
        list.Fill();
        save(list, "controls-data-list", QSize(360, 200));
    });
    InTop([&](CWnd& top) {
        ECategoryEditorCtrl editor;
        editor.Create(nullptr, "", WS_CHILD | WS_VISIBLE, kArea, &top, 101);
        // Only a plain pointer is passed; the dossier keeps the ownership of the dictionary.
        editor.Load(dossier.dico.get());
        save(editor, "controls-decimals-editor", QSize(320, 260));
    });
    InTop([&](CWnd& top) {
        COptionsCumulListBox cumul;
        cumul.Create(nullptr, "", WS_CHILD | WS_VISIBLE, kArea, &top, 102);
        for (uint32_t table : {tx::rec::ArtMaster::kTable, tx::rec::Gamme1::kTable,
                               tx::rec::Gamme2::kTable, tx::rec::Fourn::kTable})
            cumul.AddOption({0, table});
        cumul.SetCheck(1, true);
        save(cumul, "controls-cumulative-options", QSize(220, 120));
    });
    InTop([&](CWnd& top) {
        CCheckOptionTreeCtrl options;
        options.Create(nullptr, "", WS_CHILD | WS_VISIBLE, kArea, &top, 103);
        // The returned group is kept because both check items below are added under it.
        auto* group = options.AddGroup(1, "Message du 12/03", nullptr, TRUE, nullptr);
        options.AddCheckItem(2, "Facture FA00042", group, 0, 0, nullptr, 1);
        options.AddCheckItem(3, "Avoir AV00007", group, 0, 0, nullptr, 1);
        options.SetCheck(2, true);
        save(options, "controls-option-tree", QSize(240, 120));
        EListBox edits;
        edits.Create(nullptr, "", WS_CHILD | WS_VISIBLE, kArea, &top, 104);
        for (const char* text : {"Commande", "Livraison", "Facture"})
            edits.AddString(text);
        save(edits, "controls-edit-list", QSize(240, 160));
    });
    InTop([&](CWnd& top) {
        EDataTable combis(tx::rec::CombiGammes::kTable);
        GGammeDataTreeCtrl tree(3);
        tree.Create(nullptr, "", WS_CHILD | WS_VISIBLE, kArea, &top, 27575);
        tree.InitGammeTree(&combis);
        // Sets bits 1 and 2, which makes 2 + 4 = 6. The records of AddRecords fill Gamme1 and
        // Gamme2 only.
        tree.SetGammeMask((1u << 1) | (1u << 2));
        tree.SetPrefix("CodeArbre", "T1");
        // Comes last, once the table, the mask and the prefix are all set, since they decide what
        // the tree is filled from.
        tree.Refill();
        save(tree, "controls-combinations-tree", QSize(240, 260));
    });
    InTop([&](CWnd& top) {
        GalleryPanel panel;
        panel.CreatePanel(&top, nullptr);
        // The groups must exist before AddControlItem puts controls into them by number.
        panel.CreateSearchGroups();
        CSearchDateDlg dates;
        dates.SetHostPanel(&panel);
        dates.Create(&panel, SearchPeriodSetup{});
        // Keeps the pane's layout from squeezing the date controls below 80 pixels.
        dates.GetWidget()->setMinimumHeight(80);
        panel.AddControlItem(1, dates);
        EEditVariable editor;
        editor.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 22), &panel, 7);
        // One editor supplies three windows, each a separate item of group 2. The items returned
        // are kept so that SetPanelItems can give them back to the editor, in the order text,
        // check box, date.
        ISearchPanelItem* text = panel.AddControlItem(2, static_cast<CWnd&>(editor.TextEdit()));
        ISearchPanelItem* check = panel.AddControlItem(2, static_cast<CWnd&>(editor.CheckBox()));
        ISearchPanelItem* date = panel.AddControlItem(2, static_cast<CWnd&>(editor.DateEdit()));
        editor.SetPanelItems(text, check, date);
        const DDico& dico = dossier.dico->GetDico();
        // If the dictionary has no customer table the editor is left without a variable. front()
        // takes the first key, so the table must have at least one.
        if (const DRubricTable* customers = dico.GetTable(tx::rec::Client::kTable))
            editor.SetVariable(DictionaryKeys(*customers).front(), 0, dico);
        editor.SetValue(Chaine("CLI0001"));
        // The same panel serves for two pictures: the dates with group 1 open, then the value
        // editor with group 2 open.
        panel.ExpandGroup(1);
        panel.GetWidget()->resize(240, 220);
        save(panel, "controls-search-panel", QSize(240, 220));
        panel.ExpandGroup(2);
        save(panel, "controls-value-editor", QSize(240, 220));
    });
    InTop([&](CWnd& top) {
        CTriVariableCombo orders;
        orders.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 24), &top, 105);
        orders.AttachFile(dossier.dico->GetDico().GetTable(tx::rec::StatCli::kTable),
                          CTriVariableCombo::kCallersSegmentLength);
        save(orders, "controls-sort-key", QSize(200, 24));
        GalleryModels models;
        // The library is shared by the whole class, so it is set before the combo is filled and
        // the previous one is put back at the end. `models` is a local: a pointer to it left
        // behind would dangle after this block.
        IReportModelLibrary* previous = CModelesCombo::SetModelLibrary(&models);
        CModelesCombo combo;
        combo.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 24), &top, 106);
        combo.Fill("Factures", true);
        combo.SetCurSel(1);
        save(combo, "controls-report-models", QSize(200, 24));
        CModelesCombo::SetModelLibrary(previous);
    });
    InTop([&](CWnd& top) {
        ETarlenMailEdit mail;
        mail.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 22), &top, 107);
        mail.SetWindowText("contact@fleurs-de-lys.fr");
        save(mail, "controls-mail-edit", QSize(200, 22));
        CButtonAdrBook book;
        book.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 40, 40), &top, 108);
        book.SetRecipients({{"Fleurs de Lys", "contact@fleurs-de-lys.fr"}});
        save(book, "controls-address-book", QSize(40, 40));
        CStaticIcon icon;
        icon.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 16, 16), &top, 109);
        save(icon, "controls-static-icon", QSize(16, 16));
    });
    InTop([&](CWnd& top) {
        // The folder and its files are deleted when this object goes. Being declared before the
        // attachments control, it outlives it.
        QTemporaryDir files;
        CAttachementsCtrl attachments;
        attachments.Create(nullptr, "", WS_CHILD | WS_VISIBLE, kArea, &top, 110);
        for (const char* name : {"Facture FA00042.pdf", "Conditions.txt"}) {
            QFile file(files.filePath(name));
            // If the file can't be opened nothing is written, but its path is still added to the
            // list.
            if (file.open(QIODevice::WriteOnly))
                file.write(QByteArray(2048, 'x'));
            // Closing flushes the 2048 bytes to disk before the control is told of the file.
            file.close();
            attachments.AddFile(tx::ui::ToCp1252(file.fileName()).c_str());
        }
        save(attachments, "controls-attachments", QSize(320, 120));
    });
    InTop([&](CWnd& top) {
        // The option pictures as they are, then in grey.
        UTImageList options;
        // Cuts the bitmap into pictures 16 pixels wide, with light grey (0xC0C0C0) as the
        // transparent colour.
        options.LoadMasked(27262, 16, 0, 0xC0C0C0);
        // One 16-pixel column for each picture and two 16-pixel rows: five pictures would need 80
        // x 32.
        QPixmap sheet(16 * options.GetImageCount(), 32);
        // A new pixmap has undefined content, which would show through the transparent parts of
        // the pictures.
        sheet.fill(Qt::white);
        QPainter painter(&sheet);
        for (int i = 0; i < options.GetImageCount(); ++i) {
            // Picture i starts at x = 16 * i, so the third (i = 2) is at 32; the plain one is at
            // the top and its grey twin 16 pixels below.
            options.DrawIcon(i, painter, QRect(16 * i, 0, 16, 16), 0);
            options.DrawIcon(i, painter, QRect(16 * i, 16, 16, 16), UTImageList::kStateGrey);
        }
        // The painter has to let go of the pixmap before the label takes it.
        painter.end();
        CStatic strip;
        strip.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, sheet.width(), 32), &top, 111);
        // The cast gives null if the static is not backed by a QLabel, and the strip then stays
        // without the sheet.
        if (auto* label = qobject_cast<QLabel*>(strip.GetWidget()))
            label->setPixmap(sheet);
        save(strip, "controls-image-list", sheet.size());
    });
    // Handles what the closed windows left in the event queue while the dossier is still there.
    QApplication::processEvents();
}
