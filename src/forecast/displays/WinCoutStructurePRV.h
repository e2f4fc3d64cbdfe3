#pragma once

// The cost of next year's structure per level: pupils, classes, hours by subject (with its election
// modality), optionally gathered under the sub-families of one subject family. Computed in the base's
// calculation mode: by forecast classes from the weighted needs of the class display model, by MEF from
// the MEF structures (weighting not applied).

#include <cstdint>
#include <string>
#include <vector>

struct TLigneNiveauCout {
    uint32_t Ordre = 0; // the level's rank in the standard order of levels
    uint32_t Niveau = 0;
    uint32_t NombreEleves = 0;
    uint32_t NombreClasses = 0;
    double TotalHeures = 0; // days
};

struct TLigneMatiereCout {
    uint32_t RangMatiere = 0;     // position in the subject index by label; 0 on a sub-family row
    int32_t RangSousFamille = -1; // rank of the sub-family within the chosen family; -1 without
    double TotalHeures = 0;
    uint8_t Modalite = 0;
};

struct TDonneesCoutStructure {
    std::vector<TLigneNiveauCout> Niveaux;   // in display order (by Ordre)
    std::vector<TLigneMatiereCout> Matieres; // in display order: sub-families and their subjects, then the rest
    std::vector<std::vector<double>> Heures; // [matiere][niveau]
    uint32_t Famille = 0;                    // the chosen FAMILLE record, 0 for none
    std::vector<uint32_t> NiveauxChoisis;    // sorted level records
};

// Process-wide: the levels chosen for the cost display (sorted), shared with its levels window.
std::vector<uint32_t>& NiveauxChoisis();
// Every level that has at least one MEF; run after a base is opened or converted.
void ChoisirNiveauxAvecMef();
// Registers the after-load step; called from InscrirePrevisions().
void InscrireCoutStructurePRV();

// Computes the whole display from d.NiveauxChoisis and d.Famille (the rest is replaced).
void CalculerCoutStructure(TDonneesCoutStructure& d);
// Both tables hold rows: the lists are shown, otherwise the background message.
bool CoutStructureAffichable(const TDonneesCoutStructure& d);

std::string TexteLibelleNiveauCout(const TLigneNiveauCout& n);
std::string TexteNombreElevesNiveau(const TLigneNiveauCout& n);
std::string TexteNombreClassesNiveau(const TLigneNiveauCout& n);
std::string TexteEffectifMoyenNiveau(const TLigneNiveauCout& n);
uint32_t TotalElevesCout(const TDonneesCoutStructure& d);
uint32_t TotalClassesCout(const TDonneesCoutStructure& d);
std::string TexteTotalEleves(const TDonneesCoutStructure& d);
std::string TexteTotalClasses(const TDonneesCoutStructure& d);
std::string TexteEffectifMoyenGeneral(const TDonneesCoutStructure& d);
std::string TexteMatiereCout(const TLigneMatiereCout& m);
std::string TexteModaliteCout(const TLigneMatiereCout& m);
std::string TexteSousFamilleCout(const TDonneesCoutStructure& d, const TLigneMatiereCout& m);
std::string TexteHeuresCellule(const TDonneesCoutStructure& d, size_t matiere, size_t niveau);
std::string TexteTotalHeuresNiveau(const TLigneNiveauCout& n);
std::string TexteHPENiveau(const TLigneNiveauCout& n);
std::string TexteTotalHeuresMatiere(const TLigneMatiereCout& m);
double TotalHeuresCout(const TDonneesCoutStructure& d);
std::string TexteTotalHeuresCout(const TDonneesCoutStructure& d);
std::string TexteHPEGeneral(const TDonneesCoutStructure& d);
// The levels label: "1 (6EME)" with one chosen level, else "(chosen / levels having a MEF)".
std::string TexteLabelNiveaux(const std::vector<uint32_t>& choisis);
// Keeps only the chosen levels that exist and have a MEF.
void FiltrerNiveauxChoisis(std::vector<uint32_t>& choisis);

// The levels window: one line per level having a MEF, by rank, ticked when chosen.
struct TLigneNiveauStructure {
    uint32_t Niveau = 0;
    uint32_t Rang = 0;
    std::string Libelle;
    bool Choisi = false;
};
std::vector<TLigneNiveauStructure> RemplirTableNiveauxStructure(const std::vector<uint32_t>& choisis);
// "Valider" is enabled only while at least one line is ticked.
bool ValidationNiveauxPossible(const std::vector<TLigneNiveauStructure>& lignes);
// The ticked levels, sorted: what NiveauxChoisis receives when the window is validated.
std::vector<uint32_t> NiveauxCoches(const std::vector<TLigneNiveauStructure>& lignes);
