#pragma once

// The rows of the list of the SMS sent over a period: one per SMS with its recipient, template, number, state
// and cost, grouped under totals by month, by kind of recipient or class, and by recipient, or sorted alone on
// one column; the totals folded and unfolded, the selected SMS deleted.

#include <cstdint>
#include <string>
#include <vector>

struct TLigneSMSEnvoye {
    bool Affiche = true;
    bool Deploye = false;
    uint8_t Niveau = 4; // 1 month, 2 kind or class, 3 recipient, 4 one SMS
    double Date = 0;    // a total's: the first day of its month
    std::string Classe;
    std::string NomDestinataire;
    std::string Etat;
    std::string LibelleType;
    std::string Telephone;
    double Cout = 0; // a total's: the sum of its SMS
    uint8_t GenreDestinataire = 0;
    uint32_t Destinataire = 0;
    uint32_t NumeroSMS = 0; // 0 on a total
    int32_t Nombre = 0;     // a total's count of SMS
    uint32_t CleTriEntier = 0;
    std::string CleTriTexte;
    bool EstTotal() const { return Niveau < 4; }
};

// The columns of the list, by number.
namespace ColonneSMSEnvoye {
constexpr uint8_t Date = 0, Classe = 1, NomDest = 2, SMSType = 3, TelDest = 4, Etat = 5, Nombre = 6, Cout = 7,
                  Aucune = 8;
}

class TInfosAffichageSMSEnvoyes {
public:
    TInfosAffichageSMSEnvoyes();

    uint8_t Niveau = 0;     // 0: the SMS alone, sorted on ColonneTri
    uint8_t ColonneTri = 0;
    double DateDebut = 0, DateFin = 0;
    std::vector<uint32_t> Selection; // the SMS records of the selected rows
    double CoutTotal = 0;

    // The SMS sent from the first day to the end of the last one, with their totals, sort keys and visibility.
    void Construire(double debut, double fin);
    void FixerNiveau(uint8_t niveau);
    void FixerColonneTri(uint8_t colonne);
    uint32_t NombreLignesAffichees() const;
    uint32_t NombreLignes() const { return uint32_t(FLignes.size()); }
    // The row at that position (from 1) of the order shown: grouped with a level, sorted at level 0.
    const TLigneSMSEnvoye* Ligne(uint32_t position) const;
    std::string TexteDate(const TLigneSMSEnvoye& ligne) const;
    // A total row folded or unfolded; nothing for an SMS row.
    void Basculer(uint32_t position);
    // After the user's confirmation, the SMS of the selection deleted; whether one was.
    bool SupprimerSelection();

private:
    void Trier();
    void Montrer();
    std::vector<TLigneSMSEnvoye> FLignes; // in the hierarchy's order, each total before what it totals
    std::vector<uint32_t> FGroupe, FTri;  // the rows shown first, in the grouped and the sorted orders
};
