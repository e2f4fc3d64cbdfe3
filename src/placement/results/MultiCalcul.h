#pragma once

// The multi-calculation: one automatic placement for every combination of the nine criteria's values,
// the base put back after each run, and the quality of each timetable appended to a result file. After
// the series the base is as it was (its tables, its weights and its modified mark); the results window
// then runs the chosen combination once more.

#include "framework/base/Crochets.h"
#include "placement/results/FichierResultats.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

struct TContextePlacement;

// What the series asks of the windows.
struct CrochetsMultiCalcul {
    // Before each run, and after a stopped one: the complex courses' extraction prepared for the run and
    // put back. Empty: the extraction stays as the user left it.
    std::function<void()> PreparerExtractionComplexes;
    VOK_PAR_INTERFACE(PreparerExtractionComplexes, "placement/ui/FicCalcu", "le dialogue du calcul");
    std::function<void()> RestaurerExtractionComplexes;
    VOK_PAR_INTERFACE(RestaurerExtractionComplexes, "placement/ui/FicCalcu", "le dialogue du calcul");
    // The run given has started (gauge, current values); the estimated remaining time has changed.
    std::function<void(uint32_t calcul)> AfficherAvancement;
    VOK_PAR_INTERFACE(AfficherAvancement, "placement/ui/FicMCalc", "l'interface (FicMCalc)");
    std::function<void(const std::string& texte)> AfficherTempsRestant;
    VOK_PAR_INTERFACE(AfficherTempsRestant, "placement/ui/FicMCalc", "l'interface (FicMCalc)");
    // The displays redrawn once the base is back.
    std::function<void()> RafraichirAffichages;
    VOK_PAR_INTERFACE(RafraichirAffichages, "placement/ui/FicMCalc", "l'interface (FicMCalc)");
};
VOK_CROCHETS(CrochetsMultiCalcul, PreparerExtractionComplexes, RestaurerExtractionComplexes, AfficherAvancement,
             AfficherTempsRestant, RafraichirAffichages);
CrochetsMultiCalcul& CrochetsDuMultiCalcul();

// The file a series writes: the whole file goes through the durable writer after each record (at most
// 500 records of 88 bytes), so that a crash leaves the last complete file; the first write keeps a
// former file under ".OLD".
class TEcrivainMultiCalcul {
public:
    // Magic, header (the number announced, origin 1), the current base's path and the criteria's ranges.
    bool Creer(const std::filesystem::path& chemin, uint32_t annonce, const TPlagesCriteres& plages);
    // One record, and the header's count set to the records written.
    bool Ajouter(const TValeursResultat& valeurs);
    // The header's count (a 32-bit value at offset 16).
    bool FixerNombre(uint32_t nombre);
    uint32_t Nombre() const { return FNombre; }
    const std::filesystem::path& Chemin() const { return FChemin; }

private:
    bool Ecrire(bool garderAncien);
    std::filesystem::path FChemin;
    std::string FOctets;
    uint32_t FNombre = 0;
};

// The figures of the timetable the base holds now (statistics of teachers and classes computed
// afresh, failed courses counted), with the current values of the nine criteria.
TValeursResultat MesurerResultatCalcul(TContextePlacement& contexte);

// The state of a series.
struct TEtatMultiCalcul {
    uint32_t Annonce = 0;  // timetables announced
    uint32_t Compteur = 0; // runs started
    uint64_t Debut = 0;    // ticks at the start
    std::string TempsRestant;
};
// The context's (its Fenetres.SerieMultiCalcul), made on its first use.
TEtatMultiCalcul& EtatMultiCalcul(TContextePlacement& contexte);

// The remaining time after n of N runs in `ecoule` milliseconds: "1h05mn", "09mn"; empty when under a
// minute.
std::string TexteTempsRestant(uint64_t ecoule, uint32_t n, uint32_t annonce);

// What a series did.
struct TBilanMultiCalcul {
    bool Lancee = false;    // the file was created and the runs started
    bool Interrompue = false;
    uint32_t Ecrits = 0;    // records in the file
};

// The launch: the name checked (a refused one is told), an existing file confirmed, the base saved when
// the user wishes, the file created; any refusal or failure is told and nothing runs. Then the series
// runs and the base is put back. `annonce` is the total of the criteria's table.
TBilanMultiCalcul LancerMultiCalcul(TContextePlacement& contexte, const std::filesystem::path& dossier,
                                    std::string_view nom, uint32_t annonce);

// The total of timetables of the criteria's table as the window shows it.
struct TTotalMultiCalcul {
    double Produit = 0;
    std::string Texte;      // "????" below 0, ">>>>" from 4294967295
    bool Valide = false;    // between 0 and 500 and no run under way
};
TTotalMultiCalcul TotalMultiCalcul(const TContextePlacement& contexte);
// End not below start for all nine criteria.
bool BornesCriteresValides(const TContextePlacement& contexte);

// An entry of the criteria list in the column of the start (0), end (1) or step (2) of criterion 1 to 9:
// a text that is not an integer changes nothing; a start above the end pulls the end up, an end below
// the start pulls the start down; a step of 0 or less is refused with a message and the step stays.
// True when a value was taken.
bool SaisirCritereMultiCalcul(TContextePlacement& contexte, int32_t critere, int32_t colonne, std::string_view texte);

// The base's settings keep a copy of the nine ranges (start, end, step of criteria 1 to 9, 27 signed
// little-endian 32-bit values) in their placement block, rewritten at each edit of the criteria's table
// and never read back: the ranges the user last set stay with the base.
void EcrireCopieBornesCriteres(const TContextePlacement& contexte);

// The base's weights set from a result for its placement again: weights 1 to 7 from criteria 1 to 7
// (signed as the criteria set them), weights 8 and 9 from criteria 8 and 9, weight 0 its standard value
// and weight 10 (fortnight courses superposed) left as the base has it. The base is marked modified when
// a weight changed.
void AppliquerCriteresResultat(const TValeursResultat& valeurs);
