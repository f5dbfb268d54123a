#include "cards/parties/CardLinks.h"

#include "cards/parties/ReferenceCard.h"
#include "dictionary/rec/Remise.h"
#include "dossier/DossierApp.h"
#include "tables/company/CInfos.h"
#include "tables/parties/PartyKeys.h"
#include "tables/reference/CPays.h"
#include "windows/InPlaceControl.h"
#include "windows/controls/GEditCombo.h"

#include <QAbstractButton>
#include <cstring>

namespace tx::parties {

namespace {

DiscountOpener& InstalledDiscountOpener() {
    static DiscountOpener opener;
    return opener;
}

AccountEntriesOpener& InstalledAccountEntriesOpener() {
    static AccountEntriesOpener opener;
    return opener;
}

// The two-letter code of country `number` (none: the dossier's country); metropolitan France
// ("FX") is given as "FR".
std::string CountryCode(int16_t number) {
    const InfoPays* country = CPays::FindInfoPays(number);
    if (country == nullptr)
        return {};
    const std::string code(country->codeIso.c_str());
    return code == "FX" ? "FR" : code;
}

std::string BlockText(const unsigned char* block, size_t offset, size_t width) {
    const char* text = reinterpret_cast<const char*>(block) + offset;
    return std::string(text, strnlen(text, width));
}

} // namespace

tx::windows::LinkFields PartyLinkFields(std::string_view name, std::string_view vat,
                                        std::initializer_list<const unsigned char*> blocks) {
    using Slot = tx::windows::LinkFields::Slot;
    tx::windows::LinkFields fields;
    const sInfos firm = LitIdentiteDossier();
    fields[Slot::kFirmName] = firm.Text(infos::kRaisonSociale).c_str();
    fields[Slot::kFirmAddress] = firm.Text(infos::kAdresse).c_str();
    fields[Slot::kFirmPostcode] = firm.Text(infos::kCodePostal).c_str();
    fields[Slot::kFirmTown] = firm.Text(infos::kVille).c_str();
    fields[Slot::kFirmCountry] = CountryCode(CompanyCountry());
    fields[Slot::kName] = std::string(name);
    fields[Slot::kVatNumber] = std::string(vat);
    // Text, postcode, town, then the country's number.
    constexpr size_t kPostcodeAt = kBlocTextWidth, kTownAt = kPostcodeAt + kBlocPostcodeWidth,
                     kCountryAt = kTownAt + kBlocCityWidth;
    const unsigned char* chosen = nullptr;
    for (const unsigned char* block : blocks) {
        chosen = block;
        if (!BlockText(block, kPostcodeAt, kBlocPostcodeWidth).empty())
            break;
    }
    if (chosen == nullptr)
        return fields;
    fields[Slot::kAddress] = BlockText(chosen, 0, kBlocTextWidth);
    fields[Slot::kPostcode] = BlockText(chosen, kPostcodeAt, kBlocPostcodeWidth);
    fields[Slot::kTown] = BlockText(chosen, kTownAt, kBlocCityWidth);
    int16_t country = 0;
    std::memcpy(&country, chosen + kCountryAt, sizeof country);
    fields[Slot::kCountry] = CountryCode(country);
    return fields;
}

void ShowPartyLinks(CWnd& owner, CWnd& button, tx::windows::LinkKind kind, std::string_view name,
                    std::string_view vat, const unsigned char* record) {
    tx::windows::ShowLinksMenu(owner, button, kind,
                               PartyLinkFields(name, vat, {record + kBlocFact, record + kBlocLiv}));
}

void SetDiscountOpener(DiscountOpener opener) {
    InstalledDiscountOpener() = std::move(opener);
}

void OpenDiscount(const std::string& code) {
    if (const DiscountOpener& open = InstalledDiscountOpener())
        open(code);
}

std::unique_ptr<CWnd> MakeDiscountLink(CWnd& page, const DDico& dico, unsigned char* record,
                                       UINT link, UINT lookup, uint32_t variable) {
    auto codes = std::make_unique<GEditCombo>();
    tx::windows::CreateInPlaceOf(*codes, page, lookup);
    if (!codes->IsWindow() || !codes->BindVariable(dico, variable, record))
        return nullptr;
    codes->AdoptTable(DossierApp::AllocTable(tx::rec::Remise::kTable), 0, -1);
    CWnd* button = page.GetDlgItem(int(link));
    if (auto* clickable = button ? qobject_cast<QAbstractButton*>(button->GetWidget()) : nullptr) {
        GEditCombo* shown = codes.get();
        QObject::connect(clickable, &QAbstractButton::clicked, clickable, [shown] {
            std::string code = shown->GetWindowText();
            code.erase(code.find_last_not_of(' ') + 1);
            code.erase(0, code.find_first_not_of(' '));
            OpenDiscount(code);
        });
    }
    return codes;
}

void SetAccountEntriesOpener(AccountEntriesOpener opener) {
    InstalledAccountEntriesOpener() = std::move(opener);
}

void OpenAccountEntries(int32_t pos) {
    if (const AccountEntriesOpener& open = InstalledAccountEntriesOpener())
        open(pos);
}

} // namespace tx::parties
