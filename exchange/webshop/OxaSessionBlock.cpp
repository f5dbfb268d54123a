// The web-shop session's start block.
#include "exchange/webshop/OxaSessionBlock.h"

#include "env/AppIdentity.h"
#include "exchange/webshop/OxaParams.h"
#include "platform/os/ProxySettings.h"

#include <cstring>

namespace tx::webshop {

std::vector<uint8_t> OxaSessionBlock(const COxaParams& params, uint16_t mode,
                                     EOAProgressFn progress, uintptr_t value) {
    std::vector<uint8_t> block = NewRecord(kSessionBlockSize);
    CEOAWModule::Instance().FillInitQVXOxAPI(block.data(), params.GetUser().c_str(),
                                             params.GetPassword().c_str(),
                                             GetAppShortName().c_str());
    PutInt16(block.data(), session::kConnectionMode, int16_t(mode));
    std::memcpy(block.data() + session::kProgressFunction, &progress, sizeof progress);
    std::memcpy(block.data() + session::kProgressValue, &value, sizeof value);

    const tx::os::InetProxy proxy = tx::os::ReadHttpProxySettings();
    PutInt32(block.data(), session::kDirect, proxy.useProxy ? 0 : 1);
    if (proxy.useProxy) {
        PutText(block.data(), session::kProxyServer, 128, proxy.server.c_str());
        PutInt16(block.data(), session::kProxyPort, int16_t(proxy.port));
        PutText(block.data(), session::kProxyUser, 64, proxy.user.c_str());
        PutText(block.data(), session::kProxyUserAgain, 64, proxy.user.c_str());
    }
    return block;
}

} // namespace tx::webshop
