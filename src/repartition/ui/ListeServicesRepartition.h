#pragma once

// The services list of the allocation-by-teacher display: every service to distribute in one row, grouped
// under cumulative lines by one of nine columns, with the commands that change services (discipline, the
// discipline-teacher flag, wished and proposed teacher, lock, groups) and the launch and validation of the
// allocation. The row table is rebuilt from the service table after every command; the list is a list of the
// list-window base over it.

#include "lists/ui/FicheListeGenre.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class QRect;
class TQxSkinListe;
class TQxbsSkinButton;
class TVokStringList;

// ---- The rows -------------------------------------------------------------------------------------------

// The nine columns, in the order they are made; the index is the grouping column.
namespace ColonneServices {
constexpr uint8_t Vide = 0, Discipline = 1, Facultatif = 2, Duree = 3, Matiere = 4, Classe = 5, ProfSouhaite = 6,
                  ProfPropose = 7, Verrou = 8, Nombre = 9;
const char* Nom(uint8_t colonne);
// The index of a column name; `Nombre` when none.
uint8_t DuNom(const std::string& nom);
} // namespace ColonneServices

struct TLigneServiceRepart {
    double DureeService = 0; // days; on a cumulative line, the group's total
    uint32_t Matiere = 0;
    uint32_t ServicePere = 0; // 0 on a cumulative line
    uint32_t Discipline = 0;  // 0 for the placeholder discipline
    uint32_t PositionProfPropose = 0, PositionProfSouhaite = 0;
    uint32_t ProfPropose = 0, ProfSouhaite = 0; // the records behind the positions
    uint32_t Service = 0;
    int32_t CleDeTri = 0;
    std::vector<uint32_t> Classes; // positions in the classes' alphabetical order, sorted
    uint8_t EtatService = 0, CauseEchec = 0;
    bool EstPere = false, Visible = false, Deploye = false, SansProfDeLaDiscipline = false;
    bool Cumul() const { return ServicePere == 0; }
};

// What the cumulative line of a group tells; the contribution and difference only when grouping by a
// teacher column and the group has a teacher.
struct TCumulServices {
    double Total = 0;
    bool AvecApport = false;
    double Apport = 0;
    // Total less contribution; a positive one is written "-" in red.
    double Ecart = 0;
};

class TTableLignesServices {
public:
    uint8_t Colonne = ColonneServices::ProfSouhaite;
    bool LignesCumul = true;
    bool Deployes = true;

    // With `fraiches`, the rows made again from the services; the grouping keys and cumulative lines always.
    void Reconstruire(bool fraiches);
    // The rows in display order, the visible ones first.
    size_t NombreVisibles() const { return FVisibles; }
    size_t NombreLignes() const { return FOrdre.size(); }
    const TLigneServiceRepart& Ligne(size_t rang) const { return FLignes[FOrdre[rang]]; }
    // The display rank of a service's row; npos when none.
    size_t RangDuService(uint32_t service) const;
    // The row model as the list reads it (data rows from 1): a shown row's service (0 on a cumulative line or
    // past the shown rows), and a service's shown row (0 when hidden or none).
    uint32_t ServiceDeLigne(uint32_t ligne) const;
    uint32_t LigneDuService(uint32_t service) const;
    // A father row's group folded or shown, its sons' visibility toggled.
    void BasculerGroupe(size_t rang);
    // Every son shown or hidden, every father marked so.
    void Deployer(bool deployes);
    TCumulServices Cumul(const TLigneServiceRepart& ligne) const;
    // The texts of a row's cells as drawn (columns 1 to 7); a cumulative line's own value for its grouping
    // column only.
    std::string Texte(const TLigneServiceRepart& ligne, uint8_t colonne) const;
    // The cumulative line as the print writes it on one line.
    std::string TexteCumul(const TLigneServiceRepart& ligne) const;

private:
    void Ordonner();
    std::vector<TLigneServiceRepart> FLignes;
    std::vector<size_t> FOrdre, FRangs;
    std::unordered_map<uint32_t, size_t> FParService;
    size_t FVisibles = 0;
    // The classes in alphabetical order: the rows hold their positions.
    std::vector<uint32_t> FClasses;
};

// ---- Commands on services: each refused in consultation mode; each change marks the base modified --------

// Each father: not allocated locked on its wished teacher; allocated and locked swapped; failed unchanged.
bool VerrouillerServices(const std::vector<uint32_t>& services);
// Only for a father of a real discipline.
bool BasculerProfDeLaDiscipline(uint32_t service);
// Each father not allocated or failed, with its sons and their courses; the placeholder discipline also
// clears the discipline-teacher flag.
bool AffecterDisciplineAuxServices(const std::vector<uint32_t>& services, uint32_t discipline);
// The other fathers into the group of the first.
bool RegrouperServicesPourUnProfesseur(const std::vector<uint32_t>& services);
// Each son out of its group; a group left with one son dissolved.
bool EnleverServicesDuRegroupement(const std::vector<uint32_t>& services);
// Each father's sons out of its group; a father without sons split by the course shares `choisir` picks
// (none: nothing), the new services grouped together when more than one.
bool RepartirServicesSurPlusieursProfesseurs(const std::vector<uint32_t>& services,
                                             const std::function<std::vector<uint32_t>(uint32_t)>& choisir);
// The disciplines of the services, sorted without duplicates: with the discipline-teacher flag, without.
void DisciplinesDesServices(const std::vector<uint32_t>& services, std::vector<uint32_t>& avecProf,
                            std::vector<uint32_t>& sansProf);
std::vector<uint32_t> MatieresDesServices(const std::vector<uint32_t>& services);
// The number of course shares of a service.
uint32_t NombreDeCoursDuService(uint32_t service);
// Where the discipline chooser opens: left at a third of the screen, top at two thirds.
QRect RectangleChoixDiscipline();

// ---- The list in the display ------------------------------------------------------------------------------

struct TControlesServicesRepartition {
    TQxSkinListe* Liste = nullptr;
    TQxbsSkinButton *Regrouper = nullptr, *Repartir = nullptr, *Enlever = nullptr, *Lancer = nullptr,
                    *Valider = nullptr;
};

class TListeServicesRepartition : protected TListeFiche {
public:
    explicit TListeServicesRepartition(const TControlesServicesRepartition& controles);
    ~TListeServicesRepartition();

    void Entrer();
    void Sortir();
    void ReconstruireListeServices(bool fraiches);

    const TTableLignesServices& Table() const { return FTable; }
    const std::vector<uint32_t>& ServicesSelectionnes() const { return FSelection; }
    void SelectionnerServices(const std::vector<uint32_t>& services);
    // After a change of the list's selection; the services of hidden rows stay selected only with `garderMasques`.
    void SurSelection(bool garderMasques = false);
    bool BoutonActif(const std::string& nom) const;
    bool LigneSelectionnee() const { return !FSelection.empty(); }
    bool Entree() const { return FEntree; }
    // The display text size, from 1 to 7.
    void FixerTaille(uint8_t taille) { FTaille = taille; }
    void Trier(const std::string& colonne);
    void BasculerCumuls();
    void BasculerDeploiement();

    // A click on a cell (display row from 0).
    void CliquerCellule(uint8_t colonne, size_t rang);
    // The commands of the buttons and of the main menu.
    void ChoisirDiscipline();
    // The teacher selection list, for the selected services' wished or proposed teacher.
    void ModifierProfesseur(bool propose);
    void Verrouiller();
    void Regrouper();
    void Repartir();
    void Enlever();
    void Lancer();
    void Valider();
    void ReporterProfesseursDesCours();
    void EnleverProfesseursSouhaites();
    void AfficherDetails(size_t rang, const QRect& cellule);
    // The hint of a cell; the failure reason on a failed service's lock cell.
    std::string Conseil(uint8_t colonne, size_t rang) const;
    bool RaisonEchec(uint8_t colonne, size_t rang, std::string& texte) const;
    // The program's cursor over a cell: pointing (1) where a click shows the courses, the failure cursor (24)
    // where the reason shows; 0 elsewhere.
    int32_t CurseurCellule(uint8_t colonne, size_t rang) const;

private:
    void CreerColonnes();
    void Dessiner(uint8_t colonne, TVokStringList* l, int32_t ligne, QRect& rect, uint8_t etat);
    void DessinerCumul(TVokStringList* l, int32_t ligne, uint8_t colonne, const TLigneServiceRepart& service,
                       const QRect& rect);
    void Apres(bool fait);
    // After the question answered yes: the operation, the base marked, the rows made again.
    void ApresQuestion(const char* question, const std::function<void()>& operation);
    void Rafraichir();

    TControlesServicesRepartition FC;
    TTableLignesServices FTable;
    std::vector<uint32_t> FSelection;
    bool FSeulementFils = false, FPereManquant = false;
    size_t FPeres = 0;
    int32_t FFilsDernier = 0;
    uint32_t FCoursDernier = 0;
    bool FEntree = false;
    uint8_t FTaille = 4;
};
// The gap after a cumulative line's total, and the list's font size, at a display text size.
int32_t EcartApresTotal(uint8_t taille);
int32_t TaillePoliceServices(uint8_t taille);

// The services list of the display shown; null otherwise.
TListeServicesRepartition* ListeServicesRepartition();
// The state kept across displays for the whole run.
struct TEtatListeServices {
    uint8_t ColonneDeRegroupement = ColonneServices::ProfSouhaite;
    std::string NomColonneDeTri = "ColNomProfSouhaite";
    bool LignesCumulAffichees = true;
    bool ServicesDeployes = true;
};
TEtatListeServices& EtatListeServices();
