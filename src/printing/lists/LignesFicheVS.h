#pragma once

// The lines of the teachers' service sheets (the ministry's statement of services): per teacher the title and
// the school year, the framed Establishment, Teacher and Post blocks on 18 columns, the teaching service and
// the complementary activities with their totals, the complement in another establishment, the overtime
// statement and the signature places; each sheet padded to the end of its last page of N lines.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

inline constexpr int32_t ColonnesFicheVS = 18;
// Weights 50, 40 and 110 over 1900: the eighteen columns cover 1850/1900 of the printable width.
double LargeurColonneFicheVS(int32_t colonne, double largeurImprimable);

namespace GenreLigneFicheVS {
constexpr uint8_t Titre = 0, Annee = 1, Section = 2, Signatures = 3, EtablissementCode = 4, EtablissementAdresse = 5,
                  Nom = 6, Adresse = 7, Naissance = 8, Diplome = 9, Inspection = 10, Affectation = 11, Grade = 12,
                  Poste = 13, Support = 14, Commentaire = 15, EnteteService = 16, EnteteActivites = 17,
                  CalculHSA = 18;
// A label line's values are on the next kind: label + 15 (4 to 18 give 19 to 33).
constexpr uint8_t Valeurs = 15;
constexpr uint8_t LigneService = 31, TotalService = 32, LigneActivite = 33, TotalActivites = 34, StatutHSA = 35,
                  Vide = 36;
} // namespace GenreLigneFicheVS

// The twelve choices of the print.
struct TOptionsFicheVS {
    bool Telephone1 = false, Telephone2 = false, DateNaissance = false, LieuNaissance = false, Email = false,
         DiplomePlusEleve = false, NoInsee = false, NoteInspection = false, DateEntreeEchelon = false,
         PosteCommentaire = false, ComplementService = false, SignatureChefEtb = true;
};

struct TServiceFicheVS {
    std::string Code, Matiere, Classes, Effectif, Heures;
    // Empty for a coefficient of 1.
    std::string Taux, HeuresPonderees;
};

// What a teacher's sheet shows, as texts.
struct TDonneesFicheVS {
    std::string Civilite, Prenom, Nom, NomJeuneFille;
    // The year of the first day of the school year.
    int32_t Annee = 0;
    std::string CodeEtablissement, NomEtablissement, TelephoneEtablissement, AdresseEtablissement;
    // The address split into lines (one at least).
    std::vector<std::string> Adresse;
    std::string Telephone1, Telephone2;
    bool AvecSMS = false;
    std::string DateNaissance, LieuNaissance, EMail, Diplome, NumeroINSEE;
    std::string DisciplineRecrutement, DateInspection, NoteInspection, Inspecteur;
    std::string DateAffectation, ModaliteAffectation, ModaliteService;
    std::string DateGrade, Grade, DateEchelon, Echelon;
    std::string Discipline, Fonction, Support, Statut, Apport, Commentaire;
    std::vector<TServiceFicheVS> Services;
    std::string TotalHeures, TotalPonderees;
    // Label (with its kind's mark) and hours.
    std::vector<std::pair<std::string, std::string>> Activites;
    std::string TotalComplementaire;
    std::string AutreEtablissement, HeuresAutreEtablissement;
    std::string CalculHSA, StatutHSA;
};

struct TLigneFicheVS {
    uint8_t Genre = GenreLigneFicheVS::Vide;
    std::array<std::string, ColonnesFicheVS> Textes{}; // column k at k - 1
    bool SMS = false;
    bool Gras = true;
    uint32_t Fond = 0xFFFFFF;
    bool AutreEtablissement = false;
    // On the teacher's name labels: the lines of the address.
    uint32_t LignesAdresse = 0;
    // On the first label line of a block: the rows its frame covers.
    uint32_t LignesCadre = 0;
    const std::string& Texte(int32_t colonne) const { return Textes[size_t(colonne - 1)]; }
};

// A cell a line draws: the columns it covers, over the line alone or the next too, centred or right-aligned,
// inset by a pixel on each side, framed.
struct TCelluleFicheVS {
    int32_t Premiere = 0, Derniere = 0;
    uint32_t Lignes = 1;
    bool Centre = false, Droite = false, Retrait = false, Bordures = false;
    bool operator==(const TCelluleFicheVS&) const = default;
};
// The cells of a line, left to right, by its kind and the choices (a choice off leaves its cell out).
std::vector<TCelluleFicheVS> CellulesFicheVS(const TLigneFicheVS& ligne, const TOptionsFicheVS& options);

// The lines of one teacher's sheet, not padded; the totals on `couleurTotaux`.
std::vector<TLigneFicheVS> LignesFicheVS(const TDonneesFicheVS& donnees, const TOptionsFicheVS& options,
                                         uint32_t couleurTotaux);
// Blank lines up to the end of the page of N lines (none when the lines end a page).
void CompleterPageFicheVS(std::vector<TLigneFicheVS>& lignes, uint32_t N);
