/*
 * Fills the drop-downs of the party pages, reads back what the user chose, and shows dates, labels
 * and the last document. The Show functions put entries in a combo, each carrying a number as its
 * data, and the Chosen functions turn the current entry's number back into a currency, a warehouse
 * code or a country. A page without the control asked for is simply left alone. The opener set
 * through SetPieceOpener is kept for the whole program and used by OpenLastPiece.
 */
#include "cards/parties/PartyChoices.h"

#include "cards/parties/ReferenceCard.h"
#include "core/ResourceText.h"
#include "dictionary/rec/NAF.h"
#include "dossier/DossierApp.h"
#include "platform/engine/EDate.h"
#include "platform/ui/Text.h"
#include "resources/StringIds.h"
#include "tables/base/AppTables.h"
#include "tables/base/ChoiceList.h"
#include "tables/reference/CDepot.h"
#include "tables/reference/CDevises.h"
#include "tables/reference/CPays.h"
#include "tables/reference/PetitesTables.h"
#include "windows/InPlaceControl.h"
#include "windows/controls/GEditCombo.h"

#include <QComboBox>
#include <algorithm>
#include <cstring>

namespace tx::parties {

// On success `controls` owns the edit and the caller gets a plain pointer, valid as long as that
// entry stays. On failure the local unique_ptr destroys the edit and `controls` is left as it was.
CWnd* PlaceLookup(CWnd& page, std::vector<std::unique_ptr<CWnd>>& controls, UINT id,
                  const DDico& dico, uint32_t variable, unsigned char* record, uint32_t table) {
    auto lookup = std::make_unique<GEditCombo>();
    tx::windows::CreateInPlaceOf(*lookup, page, id);
    if (!lookup->IsWindow() || !lookup->BindVariable(dico, variable, record))
        return nullptr;
    lookup->AdoptTable(DossierApp::AllocTable(table), 0, -1);
    controls.push_back(std::move(lookup));
    return controls.back().get();
}

void ShowCurrencies(CWnd& page, UINT id, std::string_view code) {
    if (QComboBox* currencies = FormCombo(page, id)) {
        ChoiceList list;
        const std::string text(code);
        // An empty code goes in as a null pointer, which stands for no code given.
        CDevises::FillComboDevises(list, text.empty() ? nullptr : text.c_str(), false, true);
        FillFormCombo(*currencies, list);
    }
}

bool ChosenCurrency(CWnd& page, UINT id, CDevises& currency) {
    QComboBox* currencies = FormCombo(page, id);
    // The entry's data is a position in the currency table, so RePos reads that row into
    // `currency`; a negative result means it could not be read and counts as no choice.
    return currencies && currencies->currentIndex() >= 0 &&
           currency.RePos(currencies->currentData().toInt()) >= 0;
}

void ShowWarehouses(CWnd& page, UINT id, std::string_view code) {
    if (QComboBox* warehouses = FormCombo(page, id)) {
        ChoiceList list;
        CDepot::FillComboDepots(list, std::string(code).c_str(), true, Chaine(), false);
        FillFormCombo(*warehouses, list);
    }
}

std::optional<std::string> ChosenWarehouse(CWnd& page, UINT id) {
    QComboBox* warehouses = FormCombo(page, id);
    if (!warehouses || warehouses->currentIndex() < 0)
        return std::nullopt;
    const int32_t position = warehouses->currentData().toInt();
    std::string code;
    // Position 0 marks the empty entry, so it matches no warehouse and the code stays empty. A
    // position absent from the list gives the same empty code, which differs from the nullopt
    // returned when nothing is selected.
    for (const InfoDepot& warehouse : AppTables::Get().ListeDepots)
        if (position != 0 && warehouse.position == position)
            code = warehouse.code.c_str();
    return code;
}

namespace {

constexpr int kChoiceDateFormat = 229;

// A static inside the function is built at the first call, so the opener can be set or read at any
// point of the program's start.
PieceOpener& InstalledPieceOpener() {
    static PieceOpener opener;
    return opener;
}

} // namespace

void ShowCountries(CWnd& page, UINT id) {
    if (QComboBox* countries = FormCombo(page, id)) {
        ChoiceList list;
        CPays::FillListePays(list, 0);
        FillFormCombo(*countries, list);
    }
}

void SelectCountry(CWnd& page, UINT id, int16_t country) {
    if (QComboBox* countries = FormCombo(page, id)) {
        // Signals stay blocked until the end of this scope, so the page's handlers do not take the
        // change for the user's. A country not in the list gives index -1, which leaves nothing
        // selected.
        const QSignalBlocker quiet(countries);
        countries->setCurrentIndex(countries->findData(country));
    }
}

std::optional<int16_t> ChosenCountry(CWnd& page, UINT id) {
    QComboBox* countries = FormCombo(page, id);
    if (!countries || countries->currentIndex() < 0)
        return std::nullopt;
    return int16_t(countries->currentData().toInt());
}

void ShowDate(CWnd& page, UINT id, const EDate& date) {
    if (CWnd* text = page.GetDlgItem(int(id)))
        text->SetWindowText(
            (date.IsValid() ? date.DateToString(kChoiceDateFormat) : Chaine()).c_str());
}

void ShowActivityLabel(CWnd& page, UINT id, std::string_view code) {
    CWnd* label = page.GetDlgItem(int(id));
    if (label == nullptr)
        return;
    constexpr size_t kCodeWidth = tx::rec::NAF::kCodeWidth;
    // `code` need not end with a zero. The key is cleared, one byte longer than the code, and
    // receives at most kCodeWidth bytes, so it stays terminated and a longer code is cut.
    char key[kCodeWidth + 1] = {};
    std::memcpy(key, code.data(), std::min(code.size(), kCodeWidth));
    CNAF activities;
    Chaine text;
    if (key[0] && activities.GetEqual(0, key, int(kCodeWidth)) >= 0) {
        const std::string_view name = tx::rec::NAF(activities.GetBuffer()).Libelle();
        text = Chaine(name.data(), int(name.size()), true);
    }
    label->SetWindowText(text.c_str());
}

void SetPieceOpener(PieceOpener opener) {
    InstalledPieceOpener() = std::move(opener);
}

void ShowLastPiece(CWnd& page, UINT numberId, UINT dateId, const sPieceKey& key,
                   const EDate& date) {
    // The date alone decides whether there is a document: without a valid one the number is
    // blanked too, whatever the key holds. With one, prefix "FA" and number 1023 show as "FA
    // 1023".
    const bool shown = date.IsValid();
    if (CWnd* number = page.GetDlgItem(int(numberId)))
        number->SetWindowText(
            (shown ? Chaine().Format("%s %ld", std::string(key.Prefixe()).c_str(), long(key.numero))
                   : Chaine())
                .c_str());
    ShowDate(page, dateId, date);
    for (UINT id : {numberId, dateId})
        if (CWnd* button = page.GetDlgItem(int(id)); button && button->GetWidget())
            button->GetWidget()->setToolTip(tx::ui::LoadText(tx::res::ids::kVisualiserPiece));
}

// The right is tested before the key, so a user without it gets the message even when the party
// has no document. A key counts as empty only when both its prefix is empty and its number is 0.
void OpenLastPiece(CWnd& page, int right, const sPieceKey& key) {
    if (!ReferenceCard::HasRight(right)) {
        TaskMessageBox(&page, tx::core::ResourceText(tx::res::ids::kPasLeDroit), kTaskOk, nullptr,
                       TaskIcon::Error, 0);
        return;
    }
    if (key.Prefixe().empty() && key.numero == 0)
        return;
    // Until an opener is installed the function object is empty, and the click does nothing.
    if (const PieceOpener& open = InstalledPieceOpener())
        open(key);
}

} // namespace tx::parties
