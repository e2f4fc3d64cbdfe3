/*
 * Builds a grid of subjects by classes for one level from the forecast services, and answers
 * questions on its rows, columns and cells. Construire reads the classes and their father services
 * into local maps, then turns these into sorted rows, columns and cells that refer to each other
 * by position. The texts and the state of a cell are read through the current positions in
 * FCourants, so a Positionner call must come first. A rebuild drops the current cell, which is why
 * ChangerActivationCase positions again after it.
 */
#include "forecast/preparation/WinAffPreparationRecapitulatifServiceClasse.h"
#include "forecast/preparation/WinAffPreparationServiceClasse.h"

#include "forecast/services/WinServicePrevisionnel.h"

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/time/OutilDuree.h"
#include "model/records/Classes.h"
#include "model/records/GenresRessources.h"
#include "model/records/Niveaux.h"
#include "model/records/WinMatiere.h"

#include <algorithm>
#include <map>
#include <set>
#include <tuple>

namespace {

// The key of a subject row: election modality, subject rank, occurrence.
using TCleLigneRSC = std::tuple<uint8_t, uint32_t, uint32_t>;

// A zero or negative duration gives an empty text, so a cell shows nothing for a kind of hours it
// lacks.
std::string TexteDureeRSC(double duree)
{
    return duree > 0 ? TOutilDuree::DureeEnChaine(TypeDuree{duree}) : std::string();
}

} // namespace


// The level returned by NiveauSansLibelle is brought down to 0, so a class that has it counts with
// those without level everywhere in the summary.
uint32_t NiveauRecapitulatifDeClasse(uint32_t classe)
{
    const uint32_t niveau = NiveauClasse(classe);
    return niveau == NiveauSansLibelle() ? 0 : niveau;
}

// Classes with an empty name are left out, as in the grid, so the count matches the columns that
// level 0 shows.
uint32_t NombreClassesSansNiveauRecapitulatif()
{
    uint32_t nombre = 0;
    ParcourirClasses(0, [&] {
        const uint32_t classe = XiNumeroCourant(cadre::Handle(TableClasse));
        if (!NomClasse(classe).empty() && NiveauRecapitulatifDeClasse(classe) == 0)
            ++nombre;
        return false;
    });
    return nombre;
}

TInfosAffichagePreparationRecapitulatifServiceClasse::TInfosAffichagePreparationRecapitulatifServiceClasse(uint32_t niveau)
    : FNiveau(niveau)
{
    Construire();
}

// Asking for the level already shown does nothing: the services are not read again.
void TInfosAffichagePreparationRecapitulatifServiceClasse::ChangerNiveau(uint32_t niveau)
{
    if (niveau == FNiveau)
        return;
    FNiveau = niveau;
    Construire();
}

void TInfosAffichagePreparationRecapitulatifServiceClasse::Construire()
{
    FMatieres.clear();
    FClasses.clear();
    FCases.clear();
    // Record order of the classes; the columns then go in name order.
    std::vector<uint32_t> classes;
    ParcourirClasses(0, [&] {
        const uint32_t classe = XiNumeroCourant(cadre::Handle(TableClasse));
        // With FNiveau at 0 this keeps the named classes without level.
        if (!::NomClasse(classe).empty() && NiveauRecapitulatifDeClasse(classe) == FNiveau)
            classes.push_back(classe);
        return false;
    });
    std::map<TCleLigneRSC, TMatiereRecapitulatifServiceClasse> lignes;
    // The pairs of row and class already taken; they keep a cell from receiving two services.
    std::set<std::pair<TCleLigneRSC, uint32_t>> occupees;
    std::vector<std::tuple<TCleLigneRSC, uint32_t, TCaseRecapitulatifServiceClasse>> cases;
    std::vector<TClasseRecapitulatifServiceClasse> colonnes;
    for (const uint32_t classe : classes) {
        TClasseRecapitulatifServiceClasse colonne;
        colonne.Classe = classe;
        colonne.RangClasse = PositionDeRessource(2, classe);
        // Fathers and their sons: the sons' hours are their father's, so only the fathers are placed.
        PourChaqueServiceDeLaClasse(
            classe,
            [&] {
                const TServicePrevisionnel* s = ServicePrevisionnelCourant();
                if (s == nullptr || s->EstPere == 0 || !MatiereReelle(s->Matiere))
                    return false;
                const uint32_t rang = RangMatiere(s->Matiere);
                // Finds the first free row for this subject and modality in the class. If a class
                // has two fathers of the same subject and modality, the first takes occurrence 1;
                // the second fails to insert there and goes on to occurrence 2. Another class with
                // one such service fills only occurrence 1, and its cell in the second row stays
                // empty.
                for (uint32_t occurrence = 1;; ++occurrence) {
                    const TCleLigneRSC cle{s->ModaliteDElection, rang, occurrence};
                    if (!occupees.insert({cle, classe}).second)
                        continue;
                    // The first class to need the row creates it; later classes find it and leave
                    // it unchanged.
                    lignes.try_emplace(cle, TMatiereRecapitulatifServiceClasse{s->Matiere, rang, occurrence,
                                                                               s->ModaliteDElection});
                    TCaseRecapitulatifServiceClasse c;
                    c.Service = NumeroServicePrevisionnelCourant();
                    c.DureeClasse = s->DureeClasse;
                    c.DureeDedoublee = s->DureeDedoublee;
                    c.DureeReduite = s->DureeReduite;
                    // A service switched off keeps its cell and its hours; only this flag tells it
                    // apart.
                    c.Actif = s->Desactive == 0;
                    cases.emplace_back(cle, classe, c);
                    break;
                }
                // The kinds add up over all the fathers placed for the class, switched off or not.
                if (s->DureeClasse > 0)
                    colonne.Genres |= GenreRecapitulatifServiceClasse::Classe;
                if (s->DureeDedoublee > 0)
                    colonne.Genres |= GenreRecapitulatifServiceClasse::Dedoublee;
                if (s->DureeReduite > 0)
                    colonne.Genres |= GenreRecapitulatifServiceClasse::Reduite;
                return false;
            },
            true);
        // A class without any service placed still gets its column.
        colonnes.push_back(colonne);
    }
    std::stable_sort(colonnes.begin(), colonnes.end(),
                     [](const auto& a, const auto& b) { return a.RangClasse < b.RangClasse; });
    FClasses = std::move(colonnes);
    // The map runs through its keys in order, so rows go by modality, then subject rank, then
    // occurrence, and the position of each is its index in FMatieres.
    std::map<TCleLigneRSC, uint32_t> rangsLignes;
    for (const auto& [cle, ligne] : lignes) {
        rangsLignes[cle] = uint32_t(FMatieres.size());
        FMatieres.push_back(ligne);
    }
    // Taken only after the sort of the columns, as their positions are final from there.
    std::map<uint32_t, uint32_t> rangsColonnes;
    for (uint32_t k = 0; k < FClasses.size(); ++k)
        rangsColonnes[FClasses[k].Classe] = k;
    // The cells carry the positions of their row and column.
    for (auto& [cle, classe, c] : cases) {
        c.RangLigne = rangsLignes[cle];
        c.RangColonne = rangsColonnes[classe];
        FCases.push_back(c);
    }
    // Case searches by halves and needs this order by row, then column.
    std::sort(FCases.begin(), FCases.end(), [](const auto& a, const auto& b) {
        return std::tie(a.RangLigne, a.RangColonne) < std::tie(b.RangLigne, b.RangColonne);
    });
    // What was current stays current when it still exists.
    if (FCourants.Matiere >= int64_t(FMatieres.size()))
        FCourants.Matiere = -1;
    if (FCourants.Classe >= int64_t(FClasses.size()))
        FCourants.Classe = -1;
    // The index of a cell means nothing in the new FCases, so it is dropped even when the row and
    // the column stay.
    FCourants.Case = -1;
}

// A position out of range leaves no current subject and returns false. The current cell is not
// touched here.
bool TInfosAffichagePreparationRecapitulatifServiceClasse::PositionnerSurMatiere(uint32_t position)
{
    FCourants.Matiere = position < FMatieres.size() ? int64_t(position) : -1;
    return FCourants.Matiere >= 0;
}

bool TInfosAffichagePreparationRecapitulatifServiceClasse::PositionnerSurClasse(uint32_t position)
{
    FCourants.Classe = position < FClasses.size() ? int64_t(position) : -1;
    return FCourants.Classe >= 0;
}

// Null for an empty cell or a position outside the grid. The pointer leads into FCases, so it must
// not be kept across a rebuild.
const TCaseRecapitulatifServiceClasse* TInfosAffichagePreparationRecapitulatifServiceClasse::Case(uint32_t ligne,
                                                                                                  uint32_t colonne) const
{
    const auto it = std::lower_bound(FCases.begin(), FCases.end(), std::pair{ligne, colonne},
                                     [](const TCaseRecapitulatifServiceClasse& c, const std::pair<uint32_t, uint32_t>& p) {
                                         return std::tie(c.RangLigne, c.RangColonne) < std::tie(p.first, p.second);
                                     });
    return it != FCases.end() && it->RangLigne == ligne && it->RangColonne == colonne ? &*it : nullptr;
}

// The row and the column become current even when the cell is empty: the subject and class texts
// then still answer, while Service gives 0 and the durations are empty.
bool TInfosAffichagePreparationRecapitulatifServiceClasse::PositionnerSurCase(uint32_t ligne, uint32_t colonne)
{
    PositionnerSurMatiere(ligne);
    PositionnerSurClasse(colonne);
    const TCaseRecapitulatifServiceClasse* c = Case(ligne, colonne);
    FCourants.Case = c != nullptr ? int64_t(c - FCases.data()) : -1;
    return c != nullptr;
}

std::string TInfosAffichagePreparationRecapitulatifServiceClasse::LibelleMatiere() const
{
    // The leading :: reaches the free function, which the method of the same name hides here.
    return FCourants.Matiere >= 0 ? ::LibelleMatiere(FMatieres[size_t(FCourants.Matiere)].Matiere) : std::string();
}

// The modality is part of the row key, so one subject can fill several rows; the suffix tells them
// apart. Values outside 1 to 5 give none.
std::string TInfosAffichagePreparationRecapitulatifServiceClasse::SuffixeModalite() const
{
    if (FCourants.Matiere < 0)
        return {};
    switch (FMatieres[size_t(FCourants.Matiere)].ModaliteDElection) {
    case 1: return "(S)";
    case 2: return "(O)";
    case 3: return "(F)";
    case 4: return "(N)";
    case 5: return "(X)";
    default: return {};
    }
}

std::string TInfosAffichagePreparationRecapitulatifServiceClasse::NomClasse() const
{
    return FCourants.Classe >= 0 ? ::NomClasse(FClasses[size_t(FCourants.Classe)].Classe) : std::string();
}

// Works on the column given, not on the current one; 0 out of range.
uint8_t TInfosAffichagePreparationRecapitulatifServiceClasse::Genres(uint32_t colonne) const
{
    return colonne < FClasses.size() ? FClasses[colonne].Genres : 0;
}

// False also without a current cell; Service tells the two cases apart.
bool TInfosAffichagePreparationRecapitulatifServiceClasse::Actif() const
{
    return FCourants.Case >= 0 && FCases[size_t(FCourants.Case)].Actif;
}

uint32_t TInfosAffichagePreparationRecapitulatifServiceClasse::Service() const
{
    return FCourants.Case >= 0 ? FCases[size_t(FCourants.Case)].Service : 0;
}

std::string TInfosAffichagePreparationRecapitulatifServiceClasse::TexteDureeClasse() const
{
    return FCourants.Case >= 0 ? TexteDureeRSC(FCases[size_t(FCourants.Case)].DureeClasse) : std::string();
}

std::string TInfosAffichagePreparationRecapitulatifServiceClasse::TexteDureeDedoublee() const
{
    return FCourants.Case >= 0 ? TexteDureeRSC(FCases[size_t(FCourants.Case)].DureeDedoublee) : std::string();
}

std::string TInfosAffichagePreparationRecapitulatifServiceClasse::TexteDureeReduite() const
{
    return FCourants.Case >= 0 ? TexteDureeRSC(FCases[size_t(FCourants.Case)].DureeReduite) : std::string();
}

bool TInfosAffichagePreparationRecapitulatifServiceClasse::ChangerActivationCase(bool desactive)
{
    // The switch is the service preparation's: its warnings for services aligned or with teachers, then the switch.
    const uint32_t service = Service();
    // Without a current cell the method stops before any question is asked.
    if (service == 0 || !ConfirmerDesactivationServices({service}, desactive))
        return false;
    const bool bascule = BasculerActivationService(service, desactive);
    // Copied before the rebuild, which resets the current cell. With row 2 and column 1 current,
    // the rebuild leaves no cell, and PositionnerSurCase(2, 1) finds it again in the new FCases.
    const TPointeurs courants = FCourants;
    Construire();
    if (courants.Matiere >= 0 && courants.Classe >= 0)
        PositionnerSurCase(uint32_t(courants.Matiere), uint32_t(courants.Classe));
    // The grid has been rebuilt whatever this result is.
    return bascule;
}

// The list is emptied first, then gets each level with at least one named class once: classes of
// levels 4, 2 and 4 give two entries. Level 0 is never added.
void TInfosAffichagePreparationRecapitulatifServiceClasse::NiveauxAvecClasses(TListeCardinaux& liste)
{
    ReinitialiserListeCardinaux(liste);
    ParcourirClasses(0, [&] {
        const uint32_t classe = XiNumeroCourant(cadre::Handle(TableClasse));
        if (const uint32_t niveau = NiveauRecapitulatifDeClasse(classe); niveau != 0 && !::NomClasse(classe).empty())
            AjouterDansListeTrieeSansDoublon(niveau, liste);
        return false;
    });
}
