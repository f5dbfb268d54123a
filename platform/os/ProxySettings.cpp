/*
 * Loads and saves one proxy per protocol in a private settings file, with the password going
 * through ReadSecret and KeepSecret. ReadHttpProxySettings first moves settings found under the
 * old registry key into that file, then reads the file like any other caller.
 */
#include "platform/os/ProxySettings.h"

#include "core/ResourceText.h"
#include "platform/os/IniDocument.h"
#include "platform/os/PrivateFile.h"
#include "platform/os/PrivateSecret.h"
#include "platform/os/RegKey.h"
#include "resources/StringIds.h"

namespace tx::os {

namespace {

const char* ProxySection(ProxyProtocol protocol) {
    return protocol == ProxyProtocol::Http ? "HTTP" : "FTP";
}

// These names are the keys in the file; with a changed one, values already saved would no longer
// be found.
constexpr const char* kProxyUse = "Utiliser";
constexpr const char* kProxyServer = "Serveur";
constexpr const char* kProxyPort = "Port";
constexpr const char* kProxyUser = "Utilisateur";
constexpr const char* kProxyPassword = "MotDePasse";

// The values an older version kept under "Paramètres du Réseau".
constexpr const char* kOldProxyValues[] = {"Proxy", "Address IP", "Port", "Login", "Password"};

} // namespace

InetProxy ReadProxyFile(ProxyProtocol protocol) {
    InetProxy proxy;
    const Chaine path = PrivateFilePath(kProxyFile);
    // Tested before anything is read. A missing or readable-by-others file gives the default
    // proxy, and the keyring is not asked either.
    if (!IsPrivateFile(path))
        return proxy;
    const IniDocument file(path);
    const char* section = ProxySection(protocol);
    proxy.useProxy = file.GetInt(section, kProxyUse) != 0;
    proxy.server = file.GetText(section, kProxyServer);
    proxy.port = int(file.GetInt(section, kProxyPort));
    proxy.user = file.GetText(section, kProxyUser);
    proxy.password = ReadSecret({kProxyFile, section, kProxyPassword});
    return proxy;
}

bool WriteProxyFile(ProxyProtocol protocol, const InetProxy& proxy) {
    const Chaine path = PrivateFilePath(kProxyFile);
    // The file has to be private before any value goes into it; when that fails, nothing is
    // written.
    if (!MakePrivateFile(path))
        return false;
    IniDocument file(path);
    const char* section = ProxySection(protocol);
    file.SetInt(section, kProxyUse, proxy.useProxy ? 1 : 0);
    file.SetText(section, kProxyServer, proxy.server);
    file.SetInt(section, kProxyPort, proxy.port);
    file.SetText(section, kProxyUser, proxy.user);
    // Comes before Save because it may add the password to `file` or remove it from there.
    KeepSecret(file, {kProxyFile, section, kProxyPassword}, proxy.password);
    return file.Save();
}

InetProxy ReadHttpProxySettings() {
    ERegKey old(kRegAppUser, tx::core::ResourceText(tx::res::ids::kReseauKey));
    // The presence of "Proxy" marks settings still to be moved; once it is deleted below, later
    // calls go straight to the file.
    if (ERegValue(old, "Proxy").Exists()) {
        InetProxy moved;
        // With 0 the default proxy is written, so the old server and account are dropped, not
        // moved.
        if (ERegValue(old, "Proxy").Get(0) != 0) {
            moved.useProxy = true;
            moved.server = ERegValue(old, "Address IP").Get("");
            moved.port = ERegValue(old, "Port").Get(0);
            moved.user = ERegValue(old, "Login").Get("");
            moved.password = ERegValue(old, "Password").Get("");
        }
        // The old values, the password among them, go only once they are kept in the file.
        if (WriteProxyFile(ProxyProtocol::Http, moved)) {
            for (const char* name : kOldProxyValues)
                old.DeleteValue(name);
            // The key stays when it holds other values or keys.
            old.DeleteIfEmpty();
        }
    }
    return ReadProxyFile(ProxyProtocol::Http);
}

} // namespace tx::os
