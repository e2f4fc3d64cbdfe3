#pragma once

// The short reference lists of a base that one small window edits: what each kind shows (columns, rows
// left out, built-in entries) and what its creation, renaming and deletion refuse, warn about and ask. The
// window only shows the answers; every change goes through the table's own routines. MEF and AHE types
// belong to the forecast: their kinds go through the hooks below.

#include "framework/base/Crochets.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

enum class TypeListeEdition : uint8_t {
    Grades = 0,
    ModalitesAffectation = 1,
    ModalitesService = 2,
    Fonctions = 3,
    NaturesSupport = 4,
    AHEEtablissement = 5,
    AHEAcademie = 6,
    TypesEtablissement = 7,
    Lieux = 8,
    Villes = 9,
    Nationalites = 10,
    Pays = 11,
    Formations = 12,
    Statuts = 13,
    EtablissementsVS = 14,
    Regimes = 15,
    RegimesSortie = 16,
};
constexpr int32_t NombreTypesListeEdition = 17;

struct ColonneListeEdition {
    const char* Nom;
    // In pixels, or in character widths of the list font.
    int32_t Largeur;
    bool EnCaracteres;
    int32_t LongueurMax;
    // Null: no title (the kind has no title row).
    const char* CleTitre;
};

struct DescriptionListeEdition {
    const char* CleTitre;
    std::vector<ColonneListeEdition> Colonnes;
    bool AvecLigneTitre;
    // The text of a row whose entry has an empty name (null: drawn empty).
    const char* CleAucun;
    // Several columns filled in turn on the creation row before the entry is made.
    bool CreationMulticolonne;
};
const DescriptionListeEdition& DescriptionListe(TypeListeEdition type);

// One row of a list: the entry's record and its order.
struct LigneEdition {
    uint32_t Article = 0;
    uint32_t Ordre = 0;
    friend bool operator==(const LigneEdition&, const LigneEdition&) = default;
};

// The answer to a creation or a change: refused with a message (after a beep when Bip).
struct ResultatEdition {
    bool Accepte = true;
    bool Bip = false;
    std::string Message;
    static ResultatEdition Refus(std::string message, bool bip = true) { return {false, bip, std::move(message)}; }
};

// The answer to a deletion asked: forbidden (the text shown under its title, nothing deleted) or the
// confirmation to ask.
struct ExamenSuppression {
    bool Interdite = false;
    std::string Texte;
    std::string Titre;
};

// The rows of the kind, in their order (rows left out are not there).
std::vector<LigneEdition> LignesListeEdition(TypeListeEdition type);
// The text of a column (its rank in the description) of an entry; empty for none.
std::string TexteEntree(TypeListeEdition type, uint32_t article, int32_t colonne);
bool EntreeIntegree(TypeListeEdition type, uint32_t article);
// The entry becomes the current record of the kind's table, which the callers of the list read.
bool RendreEntreeCourante(TypeListeEdition type, uint32_t article);
// The entry the kind's table holds current (where a choice in the list leaves it), 0 without one; the kinds
// kept under hooks (formations, AHE types) answer 0.
uint32_t EntreeCourante(TypeListeEdition type);

// The texts of the creation row's columns, in order.
ResultatEdition CreerEntree(TypeListeEdition type, const std::vector<std::string>& textes);
ResultatEdition ModifierEntree(TypeListeEdition type, uint32_t article, int32_t colonne, const std::string& texte);
// Whether the rows are filled again after a change of that column (a change of the order's field).
bool RemplirApresModification(TypeListeEdition type, int32_t colonne);

ExamenSuppression ExaminerSuppression(TypeListeEdition type, uint32_t article);
// Every reference to the entry cleared, then the entry deleted.
bool SupprimerEntree(TypeListeEdition type, uint32_t article);

// Statuses: a status that is not built-in cycles definitive, provisional, none.
bool BasculerStatutTRMD(uint32_t statut);
// The text of the second column of the statuses.
std::string TexteStatutTRMD(uint32_t statut);

// Kinds 9 and 11: the row (from 1) of the first entry whose name sorts at or after the text, else the last.
int32_t RechercherLigneEdition(TypeListeEdition type, const std::vector<LigneEdition>& lignes,
                               const std::string& texte);

// ---- AHE and discharge types (kinds 5 and 6) --------------------------------------------------------

struct TypeAHE {
    uint32_t Article = 0;
    std::string Code;
    std::string Libelle;
    std::string LibelleLong;
    uint8_t Genre = 0; // 0 establishment, 1 academy
    bool DepuisGEP = false;
};

// What the AHE tables of the forecast answer; the teachers are record numbers.
struct CrochetsTypesAHE {
    // The types of a genre in code order (index 3).
    std::function<std::vector<TypeAHE>(uint8_t genre)> Types;
    // False when the (code, short label) pair exists; the genre of the existing type then.
    std::function<bool(const TypeAHE& type, uint32_t& article, uint8_t& genreExistant)> Creer;
    // Field 0 code, 1 short label, 2 long label.
    std::function<bool(uint32_t article, int32_t champ, const std::string& texte, uint8_t& genreExistant)> Modifier;
    // The type deleted with all its teacher relations.
    std::function<bool(uint32_t article)> Supprimer;
    std::function<bool(uint32_t article)> RendreCourant;
    // The teacher's hours (days) on the type; false without a relation.
    std::function<bool(uint32_t professeur, uint32_t article, double& duree)> Duree;
    // Whether some teacher has a relation with the type.
    std::function<bool(uint32_t article)> AUnProfesseur;
    // Creates, changes or (0) deletes the relation; false when the relation table refuses it.
    std::function<bool(uint32_t professeur, uint32_t article, double duree)> AffecterDuree;
};
VOK_CROCHETS(CrochetsTypesAHE, Types, Creer, Modifier, Supprimer, RendreCourant, Duree, AUnProfesseur, AffecterDuree);
CrochetsTypesAHE& CrochetsDesTypesAHE();

// The kind's genre of type: 0 for kind 5, 1 for kind 6.
uint8_t GenreAHE(TypeListeEdition type);
// The hours editor's filter: only the ministry's types of kind 5; off when the program starts.
bool& FiltreAHECompatiblesSCONET();
// Whether the establishment was built from STS-Web: only then does kind 5 tell the ministry's types from
// the others (their column, the filter strip, the two totals).
bool AHEDistingueesSCONET();
// Whether kind 5 is filtered now: the filter on, for an STS-Web establishment (elsewhere the strip that
// switches it is not shown, so it does not apply).
bool FiltreAHEApplique(TypeListeEdition type);
// One teacher's hours on the types of the kind's genre (days): all, then the ministry's and the others.
struct TotauxAHE {
    double Tous = 0;
    double Compatibles = 0;
    double Autres = 0;
};
TotauxAHE TotalAHEProfesseur(TypeListeEdition type, uint32_t professeur);
// A label as the types store it: plain ASCII, upper case.
std::string LibelleAHENormalise(const std::string& texte);
// The rows: types of the kind's genre (filtered), assigned ones first (to a teacher of the list), each
// group in code order.
std::vector<LigneEdition> LignesAHE(TypeListeEdition type, const std::vector<uint32_t>& professeurs);
const TypeAHE* TypeAHEDeLigne(uint32_t article);
// Whether one of the teachers has the type.
bool TypeAHEAffecte(uint32_t article, const std::vector<uint32_t>& professeurs);
// The hours cell: each teacher's duration (0 without a relation) as a duration text, "xx,xx" when they
// differ; the start value of the entry (0 when they differ).
std::string TexteHeuresAHE(uint32_t article, const std::vector<uint32_t>& professeurs, double& depart);
// The entry's bounds in days (-10 h and 99 h, both accepted).
bool DureeAHEDansBornes(double jours);
// Every teacher given the duration (0 deletes its relation); the teachers the relation table refused are
// skipped.
void AffecterHeuresAHE(uint32_t article, const std::vector<uint32_t>& professeurs, double duree);
// The creation row's texts (short label, long label): the type added in the kind's genre.
ResultatEdition CreerTypeAHE(TypeListeEdition type, const std::string& libelle, const std::string& libelleLong,
                             uint32_t& article);
ResultatEdition ModifierTypeAHE(uint32_t article, int32_t champ, const std::string& texte);
ExamenSuppression ExaminerSuppressionAHE(uint32_t article);

// ---- MEF (kind 12) ------------------------------------------------------------------------------------

// What the MEF table of the forecast answers; columns 0 Code, 1 Code2, 2 LibelleLong.
struct CrochetsFormationsEditables {
    // The MEF in the order of their name index.
    std::function<std::vector<uint32_t>()> Formations;
    std::function<std::string(uint32_t mef, int32_t colonne)> Texte;
    // A MEF made by hand, with the head count per class of the school's parameters; false on a duplicate.
    std::function<bool(const std::string& code, const std::string& code2, const std::string& libelle)> Creer;
    std::function<bool(uint32_t mef, int32_t colonne, const std::string& texte)> Modifier;
    // Uses: 1 a class, 2 a student's record; 4 when made by hand.
    std::function<uint32_t(uint32_t mef)> Utilisations;
    // Cleared from every student, its subject relations deleted, then the MEF.
    std::function<bool(uint32_t mef)> Supprimer;
    std::function<bool(uint32_t mef)> RendreCourant;
    // The name of the student-exchange system ("GEP" or "SCONET").
    std::function<std::string()> NomLogicielEleves;
};
VOK_CROCHETS(CrochetsFormationsEditables, Formations, Texte, Creer, Modifier, Utilisations, Supprimer, RendreCourant,
             NomLogicielEleves);
CrochetsFormationsEditables& CrochetsDesFormationsEditables();
