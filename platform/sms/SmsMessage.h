// A text message: its recipients (a mobile number completed with its country's calling code,
// and the name shown for it) and its text, counted in the parts a network sends it in.
#pragma once

#include "core/Chaine.h"

#include <string>
#include <vector>

// How a provider sends texts: the GSM alphabet (a text outside it goes as UCS-2), or UCS-2.
enum class ESMSEncoding { Gsm7, Ucs2 };

class ESMSRecipient {
public:
    ESMSRecipient() = default;
    // `number` as typed on a card; `country` the two-letter code of the country it belongs to
    // (it completes a national number).
    ESMSRecipient(const Chaine& number, const Chaine& country, const Chaine& name);

    // A number that reads as an international mobile number once completed.
    bool IsValid() const { return !m_international.empty(); }
    // "+" and digits; empty when the number cannot be completed.
    const std::string& International() const { return m_international; }
    const Chaine& Name() const { return m_name; }
    // The same telephone, whatever the name shown for it.
    bool operator==(const ESMSRecipient& other) const {
        return m_international == other.m_international;
    }

private:
    std::string m_international;
    Chaine m_name;
};

class ESMSRecipientCollection {
public:
    void Add(const ESMSRecipient& recipient) { m_recipients.push_back(recipient); }
    int Count() const { return int(m_recipients.size()); }
    const std::vector<ESMSRecipient>& Items() const { return m_recipients; }

private:
    std::vector<ESMSRecipient> m_recipients;
};

class ESMSText {
public:
    ESMSText() = default;
    explicit ESMSText(const Chaine& text) : m_text(text) {}
    const Chaine& Text() const { return m_text; }
    bool IsEmpty(ESMSEncoding) const { return m_text.IsEmpty(); }
    // The parts the text is sent in (0 for an empty text).
    int SMSCount(ESMSEncoding encoding) const;

private:
    Chaine m_text;
};

struct ESMS {
    ESMSText text;
    ESMSRecipientCollection recipients;
    int RecipientCount() const { return recipients.Count(); }
};

using ESMSList = std::vector<ESMS>;
