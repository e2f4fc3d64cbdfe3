#pragma once

// The model behind the pedagogical weights window: the week limit derived from the establishment's
// limits, the weekly load of every class with its overload flag, the summary per subject of the classes
// selected, the three working tables that hold them while the weights display is shown, and the lookups
// that the print of subject weights and the coherence checker call as well. The class loads themselves
// come from the weights unit of the records, which calls back through its hooks (installed here).

#include "framework/base/Crochets.h"

#include <cstdint>
#include <functional>
#include <vector>

#pragma pack(push, 1)
struct TClassePoids {
    uint32_t Classe;
    uint8_t Nom[17]; // length byte, Windows-1252
    uint32_t Charge; // weight x places
    uint8_t Surcharge;
};
struct TMatierePoids {
    uint32_t Matiere;
    double DureeTotale;   // hours of the selected classes
    double DureePonderee; // hours x weight
    int32_t CleTri;
    uint16_t Poids; // the weights met, bit w for weight w (0..10)
    uint8_t Code[7];
    uint8_t Libelle[31];
};
struct TDureeClasseMatiere {
    uint32_t Classe;
    uint32_t Matiere;
    double Duree; // average weekly hours
};
#pragma pack(pop)
static_assert(sizeof(TClassePoids) == 26 && sizeof(TMatierePoids) == 64 && sizeof(TDureeClasseMatiere) == 16);

// Index 1: class, unique; 2: name, unique.
TClassePoids* TableClassesPoids();
// Index 1: subject, unique; 2: sort key, label, code.
TMatierePoids* TableMatieresPoids();
// Index 1: (class, subject), unique.
TDureeClasseMatiere* TableDureesClasseMatiere();
void CreerTableClassesPoids();
void LibererTableClassesPoids();
void CreerTableMatieresPoids();
void LibererTableMatieresPoids();
void CreerTableDureesClasseMatiere();
void LibererTableDureesClasseMatiere();

// What the weights window shows again after the model changed.
namespace AffichagePoids {
constexpr int32_t Classes = 0;         // the classes list, its selection put back
constexpr int32_t Matieres = 1;        // the subject list shown, laid out, its selection put back
constexpr int32_t AucuneClasse = 2;    // the subject list hidden, the panel asking for a class shown, the chooser closed
constexpr int32_t RepeindreMatieres = 3;
} // namespace AffichagePoids
struct CrochetsFenetrePoids {
    std::function<void(int32_t quoi)> Afficher;
    VOK_PAR_INTERFACE(Afficher, "placement/ui/FenetresPlacement", "l'interface (FenetresPlacement)");
};
VOK_CROCHETS(CrochetsFenetrePoids, Afficher);
CrochetsFenetrePoids& CrochetsDeLaFenetrePoids();

// The display's selections and sort (TEtatPoidsMatieres) are the context's: the functions below are handed
// them, the records' hook reads the open base's.
struct TEtatPoidsMatieres;

// ---- Limits ----
// 0: no week limit.
uint32_t LimiteSemaine();
uint32_t CalculerLimiteSemaine();

// ---- Class loads ----
// Does nothing while the weights display is not shown (its class table absent); above 700 courses,
// runs under the wait window. Modes: 0 the selected classes, 1 every class with its load kept (limits
// changed), 2 the classes new to the table only, 3 every class.
void ActualiserPoidsPedagogiques(TEtatPoidsMatieres& etat, int32_t mode);
// The records' hook: the open base's context's display, nothing while none is open.
void ActualiserPoidsPedagogiques(int32_t mode);
// Mode 0 computes the classes of `selection` again.
void ActualiserClassesPoids(int32_t mode, const std::vector<uint32_t>& selection);

// ---- Subject summary ----
// The subject list of the selected classes in the state's sort; subjects no longer listed leave its selection.
void ConstruireListeMatieresPoids(TEtatPoidsMatieres& etat);
void CalculerClesDeTriMatieres(int32_t tri);
// The subjects of one class as its weights print shows them: those with hours in the class, with their
// hours, weighted hours and weights, in the subject list's order for the sort.
std::vector<TMatierePoids> MatieresPoidsDeLaClasse(uint32_t classe, int32_t tri);
// The class's row of the class table while the weights display is shown; false otherwise.
bool LireClassePoids(uint32_t classe, TClassePoids& ligne);
// Weight 0..10 given to the selected subjects of the selected classes (11: none); true when the
// chooser may close.
bool AppliquerPoidsChoisi(TEtatPoidsMatieres& etat, uint32_t poids);

// ---- Lookups ----
void OublierDureesDeLaClasse(uint32_t classe);
void CumulerDureeClasseMatiere(uint32_t classe, uint32_t matiere, double duree);
// Each left unchanged when absent.
void DureeEtPoidsClasseMatiere(uint32_t classe, uint32_t matiere, double& duree, uint32_t& poids);
// The subjects of the class's relations in (class, subject) order; the list emptied first.
void MatieresDeLaClasse(uint32_t classe, std::vector<uint32_t>& matieres);
// 1 when the class has no relation for the subject.
uint32_t PoidsClasseMatiere(uint32_t classe, uint32_t matiere);
// The largest weight of the set, -1 for an empty set.
int32_t PoidsMaximumDeLEnsemble(uint16_t poids);

// Installs the hooks of the weights unit of the records.
void InscrirePoidsPedagogiques();
