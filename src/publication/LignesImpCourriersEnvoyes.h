#pragma once

// The rows of the prints of the letters and SMS sent, as their windows show them. Letters: the rows of the
// archive list marked shown, in the order shown (grouped under class and person rows at a level, flat and sorted
// without), and the columns printed for the kind of addressee and the level. SMS: each row the list shows in its
// order with its level, then the total cost of the period.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class TInfosAffichageSMSEnvoyes;

struct TLigneImpArchiveCourrier {
    uint32_t TypeLigne = 3; // TypeLigneArchive: 1 class, 2 person, 3 letter
    std::string Classe, NomPrenom, DateEnvoi, NomModele, CategorieLettre, Cumul;
    bool SansLettreType = false;
    bool FinDePage = false; // the last row of a page or of the print
};

// The six columns: class, person, date, template, category, count.
namespace ColonneImpArchive {
constexpr uint8_t Classe = 0, Nom = 1, Date = 2, Modele = 3, Categorie = 4, Cumul = 5;
}
constexpr std::array<int32_t, 6> PoidsColonnesImpArchive = {50, 200, 100, 150, 100, 50};

// The columns printed, in order: the class for students, the count for students at a level above 0.
std::vector<uint8_t> ColonnesImpArchiveCourrier(uint8_t genre, uint8_t niveau);
// The title key of a column; the person's by the kind.
const char* TitreColonneImpArchive(uint8_t colonne, uint8_t genre);
// The rows shown by the archive list, each n-th one and the last closing a page (n the page's rows, 0 for
// none but the last).
std::vector<TLigneImpArchiveCourrier> LignesImpArchiveCourrier(uint8_t genre, uint8_t niveau, uint32_t parPage);
// The heading of the print: its text and the kind's name.
std::string EnteteImpArchiveCourrier(uint8_t genre);

struct TLigneImpSMSEnvoye {
    bool Total = false;  // the last row: the period's total cost alone
    uint8_t Niveau = 4;  // 1 month, 2 kind or class, 3 recipient, 4 one SMS
    std::string Date, Classe, Destinataire, Type, Telephone, Etat, Nombre, Cout;
};

// The eight columns of the print: title keys and weights.
struct TColonneImpSMSEnvoye {
    const char* Titre;
    int32_t Poids;
};
constexpr std::array<TColonneImpSMSEnvoye, 8> ColonnesImpSMSEnvoyes = {{{"WinAffSMSEnvoyesDate", 150},
                                                                        {"WinAffSMSEnvoyesClasse", 100},
                                                                        {"WinAffSMSEnvoyesDest", 150},
                                                                        {"WinAffSMSEnvoyesSMSType", 180},
                                                                        {"WinAffSMSEnvoyesTelDest", 100},
                                                                        {"WinAffSMSEnvoyesEtat", 80},
                                                                        {"WinAffSMSEnvoyesNb", 50},
                                                                        {"WinAffSMSEnvoyesCout", 70}}};
constexpr size_t ColonneImpSMSNombre = 6;

std::vector<TLigneImpSMSEnvoye> LignesImpSMSEnvoyes(const TInfosAffichageSMSEnvoyes& infos);
// "Période : " and the window's own period text, else its first and last days.
std::string PeriodeImpCourriersEnvoyes(const std::string& textePeriode, double debut, double fin);
