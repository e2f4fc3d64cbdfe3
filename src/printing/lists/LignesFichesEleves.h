#pragma once

// The lines of the student identity sheets: per student a page title and three framed blocks (identity,
// schooling, guardians), each sheet starting on a new page of N lines. The rows carry their kind and
// texts only; the form draws every cell from the kind.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// More than 18 years (6575 days) between the birth and now makes an adult.
inline constexpr double JoursMajoriteFicheEleve = 6575;
// The option text (code, " - ", label) is cut to this many characters.
inline constexpr size_t LongueurOptionFicheEleve = 39;

// The seven columns of the sheet, tenths of a millimetre (190 mm: an A4 portrait page within 10 mm margins).
inline constexpr std::array<double, 7> LargeursColonnesFicheEleve{50, 50, 400, 300, 180, 430, 490};

// The eleven row kinds (and the empty kind of a blank row).
namespace GenreLigneFicheEleve {
inline const std::string Blanche;
inline const std::string TitrePage = "TITREPAGE", Titre = "TITRE", Intitule = "INTITULE", Intitule2 = "INTITULE2",
                         Intitule3 = "INTITULE3", IdentNom = "IdentNom", IdentNaissance = "IdentNaissance",
                         IdentEMailEtTel = "IdentEMailEtTel", IntituleBis = "INTITULEbis", Scolarite = "Scolarite",
                         ScolaritePortable = "ScolaritePortable", Regime = "Regime",
                         DerniereLigneBloc = "DerniereLigneBloc";
} // namespace GenreLigneFicheEleve

struct TResponsableFicheEleve {
    std::string Civilite, Nom, Prenoms;
    std::array<std::string, 4> Adresse;
    std::string CodePostal, Ville, EMail, Telephone, TelephonePortable, AutreTelephone;
    bool AvecSMS = false;
};

struct TFicheEleveImprimee {
    std::string Prenom, Nom, NumeroNational;
    double Naissance = 0; // 0 or less: not set
    bool Feminin = false;
    std::string LieuNaissance, Nationalite, Email, Telephone;
    bool AvecSMS = false;
    bool Redoublant = false;
    std::string Classe, Formation;
    std::vector<std::string> Parties;
    // Code and label of each option subject, in the student's order.
    std::vector<std::pair<std::string, std::string>> Options;
    bool AvecRegimes = true;
    std::string Regime, RegimeSortie;
    std::optional<TResponsableFicheEleve> Responsables[2];
};

struct TLigneFicheEleve {
    std::string Genre;
    std::string Titre;
    std::string Texte3, Texte4, Texte5, Texte6, Texte7;
    bool SMS1 = false, SMS2 = false;
};

// The texts of the birth line: the short date (empty when not set), two blanks, adult or minor at `maintenant`.
std::string TexteNaissanceFicheEleve(double naissance, double maintenant);

// The rows of one student's sheet, not padded.
std::vector<TLigneFicheEleve> LignesFicheEleve(const TFicheEleveImprimee& fiche, double maintenant);
// Every sheet on its own pages of N lines; none for N = 0 (the print is refused before).
std::vector<TLigneFicheEleve> LignesFichesEleves(uint32_t N, const std::vector<TFicheEleveImprimee>& fiches,
                                                 double maintenant);
