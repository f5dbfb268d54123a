// The dossier's web-shop settings: the shop account (identifier, password, address), the picture
// sizes and compression rate the platform applies to item pictures, the plain-text switch for
// item descriptions, and the texts the shop shows for each cause of unavailability. They are
// kept in "Oxatis.ini" in the dossier's folder, read whole when an instance is built and written
// whole by Save.
//
// The password is a secret: it is never written to "Oxatis.ini" (a file of the dossier, shared
// by every workstation) but to the current user's keyring or private password file (see
// OxaPasswordFile.h); a password found in clear in an old file is moved there and removed.
#pragma once

#include "core/Chaine.h"

#include <cstdint>
#include <map>
#include <utility>

class COxaParams {
public:
    // The cause of unavailability an item or family shows on the shop.
    enum StockScenario : uint8_t {
        None = 0,
        OutOfStock = 1,
        SupplierAvailable = 2,
        Discontinued = 3
    };

    COxaParams();

    void Load();
    // Writes the whole file; nothing when it cannot be opened.
    void Save();

    const Chaine& GetUser() const { return m_user; }
    const Chaine& GetPassword() const { return m_password; }
    const Chaine& GetURL() const { return m_url; }
    void SetUser(const Chaine& text) { m_user = text; }
    void SetPassword(const Chaine& text) { m_password = text; }
    void SetURL(const Chaine& text) { m_url = text; }
    int32_t GetFileVersion() const { return m_fileVersion; }
    std::pair<int32_t, int32_t> GetBigImageSize() const { return m_bigImageSize; }
    std::pair<int32_t, int32_t> GetSmallImageSize() const { return m_smallImageSize; }
    uint16_t GetCompressRate() const { return m_compressRate; }
    bool GetNoHTML() const { return m_noHTML; }
    void SetNoHTML(bool flag) { m_noHTML = flag; }
    // Empty for a scenario without text.
    Chaine GetLabel(StockScenario scenario) const;
    void SetLabel(StockScenario scenario, const Chaine& text) { m_labels[scenario] = text; }

    // "Oxatis.ini" in the open dossier's folder; empty without an open dossier.
    static Chaine GetIniPath();
    // The shop address without a leading "http://".
    Chaine GetDestination() const;

private:
    Chaine m_user;
    Chaine m_password;
    Chaine m_url;
    int32_t m_fileVersion = 0;
    std::pair<int32_t, int32_t> m_bigImageSize{0, 0};
    std::pair<int32_t, int32_t> m_smallImageSize{0, 0};
    uint16_t m_compressRate = 0;
    std::map<StockScenario, Chaine> m_labels;
    bool m_noHTML = false;
};
