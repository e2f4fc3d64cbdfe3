#pragma once

// The working tables behind the teacher and class service displays, computed from the courses of every
// open base: four name dictionaries that give every name a rank (so that lines of several bases merge and
// sort by name), the service lines with their totals, and the GEP exchange's service lines. Nothing here
// is saved; each computation starts from scratch.

#include "framework/base/Crochets.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace AffichageServices {
constexpr uint8_t Professeur = 0;
constexpr uint8_t Classe = 1;
} // namespace AffichageServices

// Program-wide settings the computation reads (both detail levels 1 at start).
struct TReglagesServices {
    uint8_t NiveauDetailProfesseur = 1; // 1 to 4
    uint8_t NiveauDetailClasse = 1;     // 1 to 3
    uint8_t Affichage = AffichageServices::Professeur;
    bool AvecPonderationNulle = false;
    bool SeulementCoursExtraits = false;
};
TReglagesServices& ReglagesServices();

// ---- Dictionaries ----------------------------------------------------------------------------------------

struct TEntreeDiscipline {
    std::string Code, Libelle;
};
struct TEntreeProfesseur {
    std::string Nom; // full name, second form
    uint32_t Civilite = 0;
    double Apport = 0; // AHE plus discharge, days
    double QuotiteAnnuelle = 0, QuotiteService = 0;
    uint32_t Professeur = 0;
    int32_t Base = 0;
};
struct TEntreeRessource {
    std::string NomClasse;
    uint8_t Genre = 0; // 1 group, 2 class, 3 part of class
    std::string Nom;
    uint32_t Ressource = 0;
    int32_t Base = 0;
};
struct TEntreeMatiere {
    std::string Libelle, Code;
};

// Entries numbered from 1 in creation order, unique by a collation key (the user's order, case ignored);
// a rank is an entry's position, from 1, in key order, valid after Classer.
template <class E>
class TDictionnaireServices {
public:
    // The entry of the key, created empty when new (`cree` then true).
    uint32_t Entree(const std::string& cle, bool& cree)
    {
        auto [it, nouvelle] = FCles.try_emplace(cle, uint32_t(FEntrees.size() + 1));
        cree = nouvelle;
        if (nouvelle)
            FEntrees.emplace_back();
        return it->second;
    }
    uint32_t Chercher(const std::string& cle) const
    {
        const auto it = FCles.find(cle);
        return it == FCles.end() ? 0 : it->second;
    }
    E* Article(uint32_t entree) { return entree >= 1 && entree <= FEntrees.size() ? &FEntrees[entree - 1] : nullptr; }
    const E* Article(uint32_t entree) const
    {
        return entree >= 1 && entree <= FEntrees.size() ? &FEntrees[entree - 1] : nullptr;
    }
    // The ranks of the key order, once per computation.
    void Classer()
    {
        FRangs.assign(FEntrees.size(), 0);
        FParRang.clear();
        FParRang.reserve(FEntrees.size());
        for (const auto& [cle, entree] : FCles) {
            FParRang.push_back(entree);
            FRangs[entree - 1] = uint32_t(FParRang.size());
        }
    }
    uint32_t Rang(uint32_t entree) const { return entree >= 1 && entree <= FRangs.size() ? FRangs[entree - 1] : 0; }
    uint32_t EntreeDeRang(uint32_t rang) const { return rang >= 1 && rang <= FParRang.size() ? FParRang[rang - 1] : 0; }
    const E* ArticleDeRang(uint32_t rang) const { return Article(EntreeDeRang(rang)); }
    size_t Nombre() const { return FEntrees.size(); }
    std::vector<E>& Entrees() { return FEntrees; }
    void Vider()
    {
        FCles.clear();
        FEntrees.clear();
        FRangs.clear();
        FParRang.clear();
    }

private:
    std::map<std::string, uint32_t> FCles;
    std::vector<E> FEntrees;
    std::vector<uint32_t> FRangs, FParRang;
};

struct TDictionnairesServices {
    TDictionnaireServices<TEntreeDiscipline> Disciplines;
    TDictionnaireServices<TEntreeProfesseur> Professeurs;
    TDictionnaireServices<TEntreeRessource> Ressources;
    TDictionnaireServices<TEntreeMatiere> Matieres;
};
TDictionnairesServices& DictionnairesServices();

// Collation keys of the dictionaries: the texts cut to their field's width (Windows-1252 characters).
std::string CleTexteServices(const std::string& utf8, size_t largeur);
std::string CleRessourceServices(const std::string& nomClasse, uint8_t genre, const std::string& nom);
std::string CleMatiereServices(const std::string& libelle, const std::string& code);

// ---- Service lines ---------------------------------------------------------------------------------------

struct TLigneService {
    bool Visible = false;
    bool LigneDePartie = false;
    uint32_t Cours = 0, Modalite = 0, Ponderation = 0;
    uint32_t Discipline = 0, RangDiscipline = 0;
    uint32_t Ressource = 0, Classe = 0;
    uint32_t RangPrincipal = 0, RangSecondaire = 0;
    int32_t Base = 0;
    uint32_t Matiere = 0, RangMatiere = 0;
    uint32_t Alternance = 0;
    std::vector<uint32_t> Ressources;             // sorted
    std::array<std::vector<uint32_t>, 5> CoursAvec; // per resource genre, sorted
    double Quotite = 0, Apport = 0, HeuresEnPlus = 0, HeuresEnMoins = 0; // days; HeuresEnMoins <= 0
    double Duree = 0, Ecart = 0, DureeComplementaire = 0, DureePonderee = 0;
};

// The seven grand totals of the teacher display (days).
struct TTotauxServices {
    double Duree = 0, DureeComplementaire = 0, Quotite = 0, Apport = 0, Ecart = 0, HeuresEnPlus = 0,
           HeuresEnMoins = 0;
};
TTotauxServices& TotauxServices();

// What the computation reads of units built later.
struct CrochetsServicesAffiches {
    // The disciplines held by a slot of the forecast structures (each call one discipline).
    std::function<void(const std::function<void(uint32_t discipline)>& routine)> PourChaquePosteStructurePRV;
};
VOK_CROCHETS(CrochetsServicesAffiches, PourChaquePosteStructurePRV);
CrochetsServicesAffiches& CrochetsDesServicesAffiches();

void CreerTableServices();
void LibererTableServices();
void CreerDictionnairesServices();
// The computation of the display the settings select, under the wait window.
void CalculerServices();
// The same without the wait window (what the wait window runs).
void CalculerServicesSansPatience();
// Lines with `Visible` set.
uint32_t NombreLignesServicesVisibles();
uint32_t NombreLignesServices();
// Calls the routine for each line in record order, the line current; its first non-zero answer; the
// current line restored.
int32_t PourChaqueLigneService(const std::function<int32_t()>& routine);
// For PourChaqueLigneService: adds the current line's record number when its course is the current course.
int32_t AjouterLigneDuCoursCourant(std::vector<uint32_t>& liste);
// The civility of the current teacher refreshed in the teacher dictionary.
void MettreAJourProfesseurDictionnaire();

// The current line (record number from 1, 0 none) and the lines in display order (index 1: visible first,
// then discipline, teacher or class, subject, resources, modality, base, course).
uint32_t& NumeroLigneServiceCourante();
TLigneService* LigneServiceCourante();
TLigneService* LigneService(uint32_t numero);
// The record number of the n-th line (from 1) of the display order; 0 beyond.
uint32_t LigneServiceDAffichage(uint32_t n);
// The display order again, after lines were shown or hidden.
void TrierLignesServices();
// The lines whose `Visible` changes are written back through here (the display order follows).
void ModifierVisibiliteLigneService(uint32_t numero, bool visible);

// The list of the current course's lines and the two lists of expanded lines, emptied when a display is
// entered.
std::vector<uint32_t>& LignesDuCoursCourant();
std::vector<uint32_t>& LignesDepliees(int32_t liste);
// The shared list of the selected service lines (record numbers), which the service displays empty and fill
// again; its lines' courses of the current base, a son standing for its father, sorted.
std::vector<uint32_t>& ListeServicesSelectionnes();
std::vector<uint32_t> CoursDesServicesSelectionnes();
// The course extraction becomes those courses, or loses them (refused while the base is consulted).
void ExtraireCoursDesServicesSelectionnes();
void EnleverCoursDesServicesSelectionnes();

// ---- GEP service lines -----------------------------------------------------------------------------------

struct TLigneServiceGEP {
    uint8_t Genre = 0; // 0 teacher relation, 1 class, 2 group component, 3 class's own resource
    uint32_t Professeur = 0, MatiereGEP = 0;
    std::string Modalite; // "CG" without modality
    uint8_t GenreRessource = 0;
    uint32_t Ressource = 0;
    uint8_t GenreCours = 0;
    double TotalGroupe = 0, Duree = 0, DureePonderee = 0, DureeGenres1A3 = 0;
};

// What the GEP exchange gives the table: the course test, its links re-applied, its teachers' test, the
// GEP subject of a subject, a class's GEP division, a group's component, the alternation it finds for a
// course of the first alternation (0 none), the mode in which every course counts, and the course's
// course kind. Empty members mean: every course passes, no GEP subject (the course is skipped), no
// division, no component, no other alternation.
struct TGEPServices {
    std::function<bool(uint32_t cours)> TesterCours;
    std::function<void(uint32_t cours)> RecalerCours;
    std::function<bool(uint32_t professeur)> TesterProfesseur;
    std::function<uint32_t(uint32_t matiere)> MatiereGEP;
    std::function<uint32_t(uint32_t classe)> DivisionGEP;
    std::function<uint32_t(uint32_t groupe)> ComposanteGroupe;
    std::function<uint32_t(uint32_t cours)> AutreAlternance;
    bool TousLesCours = false;
    std::function<uint8_t(uint32_t cours)> GenreCours;
};

void CreerTableServicesGEP();
void LibererTableServicesGEP();
// Fills the GEP table from the courses of the current base; each course keeps its line's record number
// (LigneGEPDuCours).
void RemplirServicesGEP(const TGEPServices& gep);
const std::vector<TLigneServiceGEP>& LignesServicesGEP();
uint32_t LigneGEPDuCours(uint32_t cours);

// Start-up: the dictionaries made, and again at each base opening; the teacher rename followed.
void InscrireServicesAffiches();
