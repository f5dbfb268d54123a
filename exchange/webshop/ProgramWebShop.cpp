// The application's web-shop commands.
#include "exchange/webshop/ProgramWebShop.h"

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

bool RunWebShopCommand(unsigned id, CWnd* parent) {
    if (id != kCommandeCreerSite && !NeedsWholeAccount(id))
        return false;
    const COxaParams params;
    if (NeedsWholeAccount(id) && (params.GetUser().IsEmpty() || params.GetPassword().IsEmpty() ||
                                  params.GetURL().IsEmpty())) {
        OpenParamsOxatis(parent);
        return true;
    }
    ShellOpenFile(WebShopPage(id, params).c_str(), parent);
    return true;
}

} // namespace tx::webshop
