// The web-shop send journal: one record per object the catalogue publication sent (kind byte,
// then the object's code), with when each aspect of it (the record, its pictures, its
// descriptions) was last sent and, for items, customers and families, a copy of the values
// sent. The publication asks it what changed, records each addition in a temporary journal and
// folds that into the journal once the whole publication was uploaded, so a failed publication
// leaves the journal as it was. A settings record keeps the warehouse whose stock is published.
//
// The stock quantities the journal compares are the caller's: the item's own figures, or those
// of the publication's warehouse worked out by the caller from the item statistics.
//
// The partner stock table keeps, per item and warehouse, the quantities last sent to the
// exchange partner.
#pragma once

#include "dictionary/rec/JlEnvoi.h"
#include "dossier/GDataTable.h"
#include "platform/dictionary/RecordView.h"

#include <cstdint>

class EDate;

// True when record time a is not later than record time b.
bool BtrTimeLessOrEqual(const tx::dico::RecTime& a, const tx::dico::RecTime& b);

class CJlEnvoiOxatis : public GDataTable {
public:
    enum Kind : uint8_t {
        kArticle = 0,
        kContact = 1,
        kRepresentant = 2,
        kRemise = 3,
        kClient = 4,
        kParametres = 5,
        kFamille = 6,
    };
    // The two stock figures of an item as the publication sends them.
    struct ArticleStock {
        double reel = 0;
        double commandee = 0;
        // The item record's own figures (no warehouse).
        static ArticleStock OfItem(const uint8_t* item);
    };

    explicit CJlEnvoiOxatis(bool partner = false);

    tx::rec::JlEnvoi Rec() const { return tx::rec::JlEnvoi(GetBuffer()); }
    void SetPartnerMode(bool partner) { m_partner = partner; }
    bool IsPartnerMode() const { return m_partner; }

    // Reads the record of kind and code; false when there is none (the buffer then holds a new
    // record of that kind and code).
    bool Find(uint8_t kind, const Chaine& code);
    // Deletes every record of `kind`.
    void DeleteKind(uint8_t kind);
    // The warehouse chosen for the publication; empty when none was.
    Chaine GetDepotCode();
    void SetDepotCode(const Chaine& depot);

    // The comparisons answer true when the object must be sent. `supplierDelay` is the main
    // supplier's delivery delay, used when the item asks for it.
    bool IsArticleModified(const uint8_t* item, const ArticleStock& stock, int16_t supplierDelay);
    bool IsClientModified(const uint8_t* customer);
    bool IsFamilleModified(const uint8_t* family);
    bool IsContactModified(const uint8_t* contact);
    bool IsRepresentantModified(const uint8_t* representative);
    bool IsRemiseModified(const uint8_t* grid);
    bool IsImage1Modified(const uint8_t* picture);
    bool IsImage2Modified(const uint8_t* picture);
    bool IsImageFamilleModified(const uint8_t* picture);
    bool IsDescArt0Modified(const uint8_t* description);
    bool IsDescArt2Modified(const uint8_t* description);
    bool IsDescFamille4Modified(const uint8_t* description);
    bool IsDescFamille3Modified(const uint8_t* description);

    void SetArticleSent(const uint8_t* item, const ArticleStock& stock, int16_t supplierDelay);
    void SetClientSent(const uint8_t* customer);
    void SetFamilleSent(const uint8_t* family);
    void SetContactSent(const uint8_t* contact);
    void SetRepresentantSent(const uint8_t* representative);
    void SetRemiseSent(const uint8_t* grid);
    void SetImage1Sent(const Chaine& item);
    void SetImage2Sent(const Chaine& item);
    void SetImageFamilleSent(const Chaine& family);
    // With `cleared`, the description is recorded as gone (empty date, time 0), and nothing is
    // created for an object the journal does not know.
    void SetDescArt0Sent(const Chaine& item, bool cleared);
    void SetDescArt2Sent(const Chaine& item, bool cleared);
    void SetDescFamille4Sent(const Chaine& family);
    void SetDescFamille3Sent(const Chaine& family);

protected:
    // The journal's layout over another file (the temporary journal).
    CJlEnvoiOxatis(const char* fileName, int placement, bool partner);

private:
    bool IsDatedModified(uint8_t kind, const Chaine& code, uint32_t dateOffset,
                         const uint8_t* source, uint32_t sourceDateOffset);
    void SetDatedSent(uint8_t kind, const Chaine& code, uint32_t dateOffset, bool cleared);
    int16_t DelaiEnvoye(const uint8_t* item, int16_t supplierDelay) const;
    bool SameArticleValues(const uint8_t* item, const ArticleStock& stock, int16_t supplierDelay);

    bool m_partner = false;
};

// A journal of one publication: an empty temporary table of the journal's layout, folded into
// the journal after a successful upload.
class CJlEnvoiOxatisTemp : public CJlEnvoiOxatis {
public:
    explicit CJlEnvoiOxatisTemp(bool partner = false);
    // Inserts the records the journal lacks and brings the others up to date: the later date
    // and time of each aspect, and every value copied.
    void MergeIntoJournal();
};

// The partner stock table.
class CISVStock : public EDataTable {
public:
    CISVStock();
    // The position of the record of the item and warehouse (an empty warehouse when none); -1
    // when it is absent or no item is given.
    int32_t Find(const Chaine& item, const Chaine& depot);
    // False, with both quantities 0, when nothing was stored.
    bool ReadStock(const Chaine& item, const Chaine& depot, double& first, double& second,
                   int64_t* sent = nullptr);
    // Rounded to the quantity decimals and stamped with the current time; true when the write
    // failed.
    bool WriteStock(const Chaine& item, const Chaine& depot, double first, double second);
};
