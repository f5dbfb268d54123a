// The element objects of the exchanged documents file: one object per document, line,
// component line, line description, promotion, texts, shipping cost and payment, each bound to
// one XML element and to one table of the dictionary, writing a record of that table into its
// element and reading it back. A document object keeps the registry of the child kinds; every
// object owns its children, the XML elements belong to the tree.
#pragma once

#include "platform/xml/XmlTree.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

class DRubricTable;
class EDataTable;
class EToEDoc;

namespace tx::exchange {

// Element and group names of the file.
inline constexpr const char* kRacine = "QVX_EToE";
inline constexpr const char* kPieces = "Pieces";
inline constexpr const char* kPiece = "Piece";
inline constexpr const char* kLigne = "Ligne";
inline constexpr const char* kSubLine = "SubLine";
inline constexpr const char* kLigDesc = "LigDesc";
inline constexpr const char* kPromo = "Promo";
inline constexpr const char* kPieceTxt = "PieceTxt";
inline constexpr const char* kFraisPort = "FraisPort";
inline constexpr const char* kPaiement = "Paiement";

// Orders names without regard to case first, then with case, so that a lookup still finds only
// the exact name.
struct NoCaseThenCase {
    bool operator()(const std::string& a, const std::string& b) const;
};

// The dictionary table `number` of the open dossier, or null.
const DRubricTable* FindRubric(uint32_t number);

} // namespace tx::exchange

class EToEElement {
public:
    virtual ~EToEElement();

    // Writes the record (the table's record buffer; `blobs` gives the long fields' values when
    // the record is a table object's) into the bound element, or reads it back.
    virtual void WriteRecord(const unsigned char* record, EDataTable* blobs = nullptr) = 0;
    virtual void ReadRecord(unsigned char* record, EDataTable* blobs = nullptr) = 0;

    // A new child of the registered kind `name` (none for an unknown name): its group element
    // is made the first time, the child's "n" is the count of its kind before it.
    EToEElement* AddChild(const std::string& name);
    // Binds the object to `element` and builds its children from the element's: kinds inside
    // their groups, kinds without a group directly. Gives the number of child elements.
    int Load(tx::xml::XmlNode& element);
    uint32_t GetChildCount(const std::string& name) const;
    EToEElement* GetChild(const std::string& name, uint32_t index);
    void ClearChildren();
    void RemoveChildren(const std::string& name);

    tx::xml::XmlNode* Element() const { return m_element; }

    EToEElement* AddLigne() { return AddChild(tx::exchange::kLigne); }
    EToEElement* AddPieceTxt() { return AddChild(tx::exchange::kPieceTxt); }
    EToEElement* AddFraisPort() { return AddChild(tx::exchange::kFraisPort); }
    EToEElement* AddPaiement() { return AddChild(tx::exchange::kPaiement); }
    EToEElement* AddSubLine() { return AddChild(tx::exchange::kSubLine); }
    EToEElement* AddPromo() { return AddChild(tx::exchange::kPromo); }
    EToEElement* AddLigDesc() { return AddChild(tx::exchange::kLigDesc); }
    uint32_t GetLigneCount() const { return GetChildCount(tx::exchange::kLigne); }
    EToEElement* GetLigne(uint32_t i) { return GetChild(tx::exchange::kLigne, i); }
    uint32_t GetPieceTxtCount() const { return GetChildCount(tx::exchange::kPieceTxt); }
    EToEElement* GetPieceTxt(uint32_t i) { return GetChild(tx::exchange::kPieceTxt, i); }
    uint32_t GetFraisPortCount() const { return GetChildCount(tx::exchange::kFraisPort); }
    EToEElement* GetFraisPort(uint32_t i) { return GetChild(tx::exchange::kFraisPort, i); }
    uint32_t GetPaiementCount() const { return GetChildCount(tx::exchange::kPaiement); }
    EToEElement* GetPaiement(uint32_t i) { return GetChild(tx::exchange::kPaiement, i); }
    uint32_t GetSubLineCount() const { return GetChildCount(tx::exchange::kSubLine); }
    EToEElement* GetSubLine(uint32_t i) { return GetChild(tx::exchange::kSubLine, i); }
    uint32_t GetPromoCount() const { return GetChildCount(tx::exchange::kPromo); }
    EToEElement* GetPromo(uint32_t i) { return GetChild(tx::exchange::kPromo, i); }
    uint32_t GetLigDescCount() const { return GetChildCount(tx::exchange::kLigDesc); }
    EToEElement* GetLigDesc(uint32_t i) { return GetChild(tx::exchange::kLigDesc, i); }

protected:
    tx::xml::XmlNode* m_element = nullptr;
    const DRubricTable* m_rubric = nullptr;
    EToEDoc* m_registry = nullptr;
    std::map<std::string, std::vector<std::unique_ptr<EToEElement>>, tx::exchange::NoCaseThenCase>
        m_children;
    std::set<uint32_t> m_exclusions;

private:
    std::vector<std::unique_ptr<EToEElement>>& ChildrenOf(const std::string& name);
};

// One registered child kind.
struct sNode {
    std::function<std::unique_ptr<EToEElement>()> create;
    std::string element;
    std::string group; // may be empty
    uint32_t table = 0;
};

class EToEDoc : public EToEElement {
public:
    EToEDoc();

    // Stores the kind under its element name (replacing one of that name) and its group name.
    void RegisterNode(std::function<std::unique_ptr<EToEElement>()> create,
                      const std::string& element, const std::string& group, uint32_t table);
    // The kind named `element`; with `withoutGroup`, only a kind that has no group.
    const sNode* FindNode(const std::string& element, bool withoutGroup) const;
    const sNode* IsGroupName(const std::string& name) const;
    // Rebinds the object to a read "Piece" element and builds all its children.
    bool Attach(tx::xml::XmlNode& element);

    friend class EToEElement;

private:
    std::map<std::string, sNode, tx::exchange::NoCaseThenCase> m_byElement;
    std::map<std::string, sNode, tx::exchange::NoCaseThenCase> m_byGroup;
};

// The generic kind: its table's fields written and read by the field rules.
class EToERubricElement : public EToEElement {
public:
    void WriteRecord(const unsigned char* record, EDataTable* blobs = nullptr) override;
    void ReadRecord(unsigned char* record, EDataTable* blobs = nullptr) override;

protected:
    explicit EToERubricElement(std::initializer_list<uint32_t> exclusions);
};

// The document: its table's fields, then its kind and the names of its two countries.
class EtoESaisie : public EToEDoc {
public:
    EtoESaisie();
    void WriteRecord(const unsigned char* record, EDataTable* blobs = nullptr) override;
    void ReadRecord(unsigned char* record, EDataTable* blobs = nullptr) override;
    // The country name of address 1 or 2 as the file holds it; empty for another number.
    std::string GetCountryCode(int address) const;
};

class CEToELine : public EToERubricElement {
public:
    CEToELine();
};
class CEToESubLine : public EToERubricElement {
public:
    CEToESubLine();
};
class CEToELigDesc : public EToERubricElement {
public:
    CEToELigDesc();
};
class CEToEPieceTxt : public EToERubricElement {
public:
    CEToEPieceTxt();
};
class CEToEPromo : public EToERubricElement {
public:
    CEToEPromo();
};
class CEToEFraisPort : public EToERubricElement {
public:
    CEToEFraisPort();
};
class CEToEPaiement : public EToERubricElement {
public:
    CEToEPaiement();
};
