#pragma once

// The list behind the archive window of the letters sent: one in-memory row per letter of one kind of addressee
// over a period, and a header row per class (students) and per person, each header counting its group's
// letters; the indexes give the grouped display order (1) and the orders of the window's sort columns (3, 4), the
// rows shown (Visible) before the others in 1 and 3.

#include <cstdint>
#include <functional>
#include <string_view>

#pragma pack(push, 1)
struct TLigneArchiveCourrier {
    uint8_t Nom[256];    // empty in class headers
    uint8_t Prenom[256]; // empty in class headers
    uint8_t GenreDestinataire;
    uint32_t Destinataire; // letter rows
    uint8_t Classe[17];    // a student's class
    double Date;
    uint8_t LibelleLettreType[41]; // or the deleted-template text; empty in headers
    uint32_t LettreType;
    uint8_t Categorie;
    uint8_t Texte[51]; // the window's
    uint32_t NombreCourriers;
    uint8_t NomFichierArchive[13];
    uint32_t TypeLigne; // TypeLigneArchive
    uint8_t Visible;
    uint8_t Deplie;
    uint8_t EstLettre;
    uint8_t Cle1[256]; // sort keys of letter rows
    uint8_t Cle2[256];
    uint32_t CourrierEnvoye;
};
#pragma pack(pop)

namespace TypeLigneArchive {
constexpr uint32_t Classe = 1, Personne = 2, Lettre = 3;
}
namespace IndexArchiveCourrier {
constexpr int32_t Affichage = 1, ClasseNom = 2, TriAffiche = 3, Tri = 4, Courrier = 5;
}

// The list, none before its first creation or after its destruction.
TLigneArchiveCourrier* ListeArchiveCourrier();
void CreerListeArchiveCourrier();
void DetruireListeArchiveCourrier();
// The sort keys of a row, set on it before it is added.
using TClesArchiveCourrier = std::function<void(TLigneArchiveCourrier& ligne)>;
// Rebuilt from the letters sent to that kind of addressee from the day du to the end of the day au. The sort keys
// are those `cles` gives, else a student's class and name, another addressee's name and first name.
void ConstruireListeArchiveCourrier(uint8_t genre, double du, double au, const TClesArchiveCourrier& cles = {});
// A header row of type 1 or 2 for the group's texts, with its count; the list's position kept.
void AjouterEnTeteArchiveCourrier(uint32_t typeLigne, std::string_view classe, std::string_view nom, std::string_view prenom,
                                  uint32_t nombre);
