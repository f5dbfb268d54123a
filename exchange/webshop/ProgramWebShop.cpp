// The application's web-shop commands.
#include "exchange/webshop/ProgramWebShop.h"

#include "exchange/webshop/OxaExportConfigUI.h"
#include "exchange/webshop/OxaParams.h"
#include "exchange/webshop/ParamsOxatis.h"
#include "platform/os/ShellOpen.h"
#include "resources/StringIds.h"

namespace tx::webshop {

namespace {

namespace ids = tx::res::ids;

// Consulting or administering needs the whole account; creating a site does not.
bool NeedsWholeAccount(unsigned id) {
    return id == kCommandeConsulterSite || id == kCommandeAdministrerSite;
}

} // namespace

Chaine WebShopPage(unsigned id, const COxaParams& params) {
    Chaine site = params.GetURL();
    if (site.IsEmpty())
        site.FormatRes(ids::kOxaUrlModele, params.GetUser().c_str());
    const uint32_t page = id == kCommandeCreerSite       ? ids::kOxaPageCreation
                          : id == kCommandeConsulterSite ? ids::kOxaPageConsultation
                                                         : ids::kOxaPageAdministration;
    Chaine address;
    address.FormatRes(page, site.c_str());
    return address;
}

namespace {

bool HasWholeAccount(const COxaParams& params) {
    return !params.GetUser().IsEmpty() && !params.GetPassword().IsEmpty() &&
           !params.GetURL().IsEmpty();
}

} // namespace

void SendItemsToWebShop(const std::vector<int32_t>& positions, CWnd* parent) {
    if (!HasWholeAccount(COxaParams()) && OpenParamsOxatis(parent) != IDOK)
        return;
    COxaExportConfigUI publication(parent, 0);
    publication.SetExplicitItems(positions);
    publication.SetFlags(COxaExportConfig::kSendItems | COxaExportConfig::kIncremental);
    publication.Run();
}

bool RunWebShopCommand(unsigned id, CWnd* parent) {
    if (id != kCommandeCreerSite && !NeedsWholeAccount(id))
        return false;
    const COxaParams params;
    if (NeedsWholeAccount(id) && !HasWholeAccount(params)) {
        OpenParamsOxatis(parent);
        return true;
    }
    ShellOpenFile(WebShopPage(id, params).c_str(), parent);
    return true;
}

} // namespace tx::webshop
