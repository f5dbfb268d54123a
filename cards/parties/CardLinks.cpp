#include "cards/parties/CardLinks.h"

#include "dictionary/rec/Remise.h"
#include "dossier/DossierApp.h"
#include "windows/InPlaceControl.h"
#include "windows/controls/GEditCombo.h"

#include <QAbstractButton>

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

} // namespace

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
