/*
 * Reads the allocation's service records into rows, groups them under a sort key, shows them in a
 * grid and runs commands on the selected ones. TTableLignesServices holds the rows without
 * touching a widget, free functions write to the base, and TListeServicesRepartition ties both to
 * the grid and its buttons. A click runs a command on FSelection; when the command reports a
 * change, the table is rebuilt from the base and the selection put back. Grouping, cumulative
 * lines and expansion live in one shared state, so a list built later starts with them. Buttons
 * stay disabled until Entrer has run.
 */
#include "repartition/ui/ListeServicesRepartition.h"

#include "controls/base/ImagesApplication.h"
#include "controls/dialogs/QxBoiteDeDialogue.h"
#include "controls/dialogs/QxMessagesNCheckBox.h"
#include "controls/dialogs/QxSkinBoiteDeDialogue.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/lists/VokStringList.h"
#include "controls/gfx/Couleurs.h"
#include "controls/gfx/Curseurs.h"
#include "controls/gfx/DessinCellule.h"
#include "datafile/CadreTables.h"
#include "datafile/OuvertureBase.h"
#include "datafile/Xi.h"
#include "forecast/ui/FicLstSelection.h"
#include "framework/base/AfficherMessage.h"
#include "framework/time/OutilDuree.h"
#include "framework/time/ListeCardinaux.h"
#include "framework/base/Dictionnaire.h"
#include "lists/WinAffProfesseur.h"
#include "lists/ui/FicSelec.h"
#include "model/calendar/Periodes.h"
#include "model/courses/TableCours.h"
#include "model/records/Classes.h"
#include "model/records/Disciplines.h"
#include "model/records/Professeurs.h"
#include "model/records/WinMatiere.h"
#include "repartition/CalculRepartition.h"
#include "repartition/ServicesRepartition.h"
#include "repartition/WinRelationServiceRepartClasse.h"
#include "repartition/WinRelationServiceRepartCours.h"
#include "repartition/WinRelationServicesRepartition.h"
#include "repartition/WinServiceRepartition.h"
#include "repartition/ui/FicAffCoursServiceRepart.h"
#include "repartition/ui/FicCalRepartition.h"
#include "settings/PreferencesUtilisateur.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QPainter>
#include <QtGui/QScreen>

#include <algorithm>
#include <climits>
#include <cmath>
#include <map>
#include <set>
#include <tuple>

namespace liste_services_repartition {

constexpr int32_t IndexAlphabetique = 3;
// The largest key there is, so rows with nothing to group on sort after the others and form one
// group together. Keys too big for 32 bits are brought back to it too.
constexpr int32_t SansValeur = INT32_MAX;

// The last list built. It is not owned: the constructor sets it and the destructor clears it.
TListeServicesRepartition* Instance = nullptr;

// Indexed by the column constants and also used as the grid's column names, so the order here must
// follow the constants: Nom reads by index and DuNom searches by text.
const char* const Noms[ColonneServices::Nombre] = {"ColonneVide",       "ColCodeDiscipline", "ColServiceFacultatif",
                                                   "ColDureeService",   "ColLibelleMatiere", "ColNomClasse",
                                                   "ColNomProfSouhaite", "ColNomProfAffecte", "ColServiceVerrouille"};

// Maps a record number to its rank from 1 in the table's alphabetical index. Starting at 1 leaves
// 0 free to mean "not in the index", which Position returns and the sort keys rely on.
std::unordered_map<uint32_t, uint32_t> Positions(const cadre::Table& table)
{
    std::unordered_map<uint32_t, uint32_t> positions;
    const std::vector<uint32_t> ordre = cadre::NumerosDansIndex(table, IndexAlphabetique);
    positions.reserve(ordre.size());
    for (size_t i = 0; i < ordre.size(); ++i)
        positions.emplace(ordre[i], uint32_t(i + 1));
    return positions;
}

uint32_t Position(const std::unordered_map<uint32_t, uint32_t>& positions, uint32_t n)
{
    const auto it = positions.find(n);
    return it == positions.end() ? 0 : it->second;
}

std::string Duree(double jours) { return TOutilDuree::DureeEnChaine(TypeDuree{jours}); }

// Copies record n into s and returns false, with s untouched, when the table is closed, n is 0 or
// the record cannot be read. The caller gets its own copy, so later moves in the table do not
// change it.
bool LireService(uint32_t n, TServiceRepartition& s)
{
    void* h = cadre::Handle(TableServiceRepartition);
    if (h == nullptr || n == 0 || !cadre::Existe(TableServiceRepartition, n))
        return false;
    XiPositionGuard garde(h);
    if (!XiLireArticle(h, n))
        return false;
    s = *cadre::Article<TServiceRepartition>(TableServiceRepartition);
    return true;
}

// Record n changed and written, the base marked modified: every command of the list marks it.
bool EcrireService(uint32_t n, uint8_t variante, const std::function<void(TServiceRepartition&)>& changer)
{
    // ModifierCourant works on the current record, so the search has to come first. Consultation
    // mode is not tested here: callers check Modifiable before they write.
    if (!cadre::Chercher(TableServiceRepartition, n))
        return false;
    const bool fait = cadre::ModifierCourant(TableServiceRepartition, variante,
                                             [&](void* a) { changer(*static_cast<TServiceRepartition*>(a)); });
    if (fait)
        MarquerBaseModifiee();
    return fait;
}

bool Modifiable() { return !ModeConsultation() && cadre::Handle(TableServiceRepartition) != nullptr; }

// The fathers among the services, each once, in record order.
std::vector<uint32_t> Peres(const std::vector<uint32_t>& services)
{
    std::vector<uint32_t> peres;
    // The set removes duplicates and gives ascending record numbers whatever the order of the
    // selection. RegrouperServicesPourUnProfesseur depends on this, as it takes the first father
    // as head.
    for (uint32_t n : std::set<uint32_t>(services.begin(), services.end())) {
        TServiceRepartition s{};
        if (LireService(n, s) && s.EstPere)
            peres.push_back(n);
    }
    return peres;
}

std::vector<uint32_t> Fils(uint32_t pere) { return FilsDeServiceRepartition(pere); }

// A teacher's contribution: his service less his AHE hours and his discharge, never below 0.
double Apport(uint32_t professeur)
{
    void* h = cadre::Handle(TableProfesseur);
    if (h == nullptr || professeur == 0 || !cadre::Existe(TableProfesseur, professeur))
        return 0;
    XiPositionGuard garde(h);
    if (!XiLireArticle(h, professeur))
        return 0;
    const TProfesseur& p = *cadre::Article<TProfesseur>(TableProfesseur);
    // In days, like the other durations: a service of 0.75 less 0.125 of AHE and no discharge
    // gives 0.625, which is 15 hours. A negative result would reverse the gap computed in Cumul,
    // hence the floor at 0.
    return std::max(0.0, p.QuotiteService - p.AHE - p.Decharge);
}

std::string Cle(const char* cle) { return TraduireCle(cle); }

} // namespace liste_services_repartition
namespace lsr = liste_services_repartition;

const char* ColonneServices::Nom(uint8_t colonne)
{
    return colonne < Nombre ? lsr::Noms[colonne] : "";
}

// Returns Nombre for an unknown name, so callers must treat that value as "no column" before they
// use it as an index.
uint8_t ColonneServices::DuNom(const std::string& nom)
{
    for (uint8_t i = 0; i < Nombre; ++i)
        if (nom == lsr::Noms[i])
            return i;
    return Nombre;
}

// One state for the whole program run. The constructor copies it into the table, and the sort,
// cumulative and expansion commands write both, so the two stay equal.
TEtatListeServices& EtatListeServices()
{
    static TEtatListeServices etat;
    return etat;
}

// ---- The row table ------------------------------------------------------------------------------------------

void TTableLignesServices::Reconstruire(bool fraiches)
{
    // 1. The cumulative lines go.
    std::erase_if(FLignes, [](const TLigneServiceRepart& l) { return l.Cumul(); });
    const auto positionsProfs = lsr::Positions(TableProfesseur);
    // Fresh rows are read again from the base and lose the groups opened one by one: each son
    // takes the general Deployes setting. Without it the rows keep their visibility, and just the
    // keys, cumulative lines and order are computed again.
    if (fraiches) {
        FLignes.clear();
        void* h = cadre::Handle(TableServiceRepartition);
        if (h != nullptr) {
            const auto positionsClasses = lsr::Positions(TableClasse);
            const uint32_t sansNom = DisciplineSansNom();
            XiPositionGuard garde(h);
            // The order of this index becomes the build order, which the stable sort in Ordonner
            // keeps between rows that compare equal.
            const std::vector<uint32_t> ordre =
                cadre::NumerosDansIndex(TableServiceRepartition, IndexServiceRepartition::Groupe);
            FLignes.reserve(ordre.size());
            for (uint32_t n : ordre) {
                if (!XiLireArticle(h, n))
                    continue;
                const TServiceRepartition s = *cadre::Article<TServiceRepartition>(TableServiceRepartition);
                TLigneServiceRepart l;
                l.Service = n;
                l.DureeService = s.DureeService;
                l.Matiere = s.Matiere;
                // A father carries his own number here, so he and his sons share the same value.
                // Ordonner uses it to keep a group together, and BasculerGroupe to find the sons.
                l.ServicePere = s.EstPere ? n : s.NumeroServicePere;
                // The nameless discipline is treated as no discipline: the cell stays empty and
                // the row sorts with those that have no value.
                l.Discipline = s.Discipline == sansNom ? 0 : s.Discipline;
                l.ProfPropose = s.Professeur;
                l.PositionProfPropose = lsr::Position(positionsProfs, s.Professeur);
                // The desired teacher is kept only when his index is 0; otherwise the row shows
                // none and sorts as having none.
                if (s.ProfInitial != 0 && s.IndiceProfInitial == 0) {
                    l.ProfSouhaite = s.ProfInitial;
                    l.PositionProfSouhaite = lsr::Position(positionsProfs, s.ProfInitial);
                }
                l.EstPere = s.EstPere != 0;
                l.EtatService = s.EtatService;
                l.CauseEchec = s.CauseEchec;
                l.SansProfDeLaDiscipline = s.ProfDeLaDiscipline == 0;
                // Fathers always have a visible row. Visible and Deploye start from the same
                // setting, which lets BasculerGroupe flip both and keep them in step.
                l.Visible = l.EstPere || Deployes;
                l.Deploye = Deployes;
                ParcourirClassesDeServiceRepartition(n, [&] {
                    // Classes are stored as alphabetical positions instead of record numbers, so
                    // that sorting the list puts the names in order and equal sets of classes give
                    // equal vectors. The walk leaves the visited class as the current record of
                    // its table.
                    l.Classes.push_back(lsr::Position(positionsClasses, XiNumeroCourant(cadre::Handle(TableClasse))));
                    return false;
                });
                std::sort(l.Classes.begin(), l.Classes.end());
                l.Classes.erase(std::unique(l.Classes.begin(), l.Classes.end()), l.Classes.end());
                FLignes.push_back(std::move(l));
            }
        }
    }
    // The way back from a class position to its record: position p is at index p - 1. Texte needs
    // it to write the class names.
    FClasses = cadre::NumerosDansIndex(TableClasse, lsr::IndexAlphabetique);

    // 3. The grouping keys of the fathers, copied to their sons.
    std::map<std::vector<uint32_t>, int32_t> rangsClasses;
    // A list of classes cannot be a 32-bit key itself, so each distinct list gets a rank. With
    // {4}, {3} and {3, 5}, the map orders them {3}, {3, 5}, {4} and gives 1, 2 and 3.
    if (Colonne == ColonneServices::Classe) {
        // The distinct class lists ranked in lexicographic order: {3, 5} before {4}, no two lists alike.
        for (const TLigneServiceRepart& l : FLignes)
            if (l.EstPere && !l.Classes.empty())
                rangsClasses.emplace(l.Classes, 0);
        int32_t rang = 0;
        for (auto& [classes, r] : rangsClasses)
            r = ++rang;
    }
    // An alphabetical index is read only when the grouping column needs it. The comparison covers
    // the empty colour column as well as the discipline column, since both group by discipline.
    const auto positionsDisciplines =
        Colonne <= ColonneServices::Discipline ? lsr::Positions(TableDiscipline) : std::unordered_map<uint32_t, uint32_t>();
    const auto positionsMatieres =
        Colonne == ColonneServices::Matiere ? lsr::Positions(TableMatiere) : std::unordered_map<uint32_t, uint32_t>();
    // The key of a father for the current grouping column, worked out in 64 bits so that a huge
    // duration cannot wrap round. Both 0 and anything beyond the limit become SansValeur, which
    // places them last.
    const auto cle = [&](const TLigneServiceRepart& l) -> int32_t {
        int64_t k = 0;
        switch (Colonne) {
        case ColonneServices::Vide:
        case ColonneServices::Discipline:
            k = l.Discipline == 0 ? lsr::SansValeur : lsr::Position(positionsDisciplines, l.Discipline);
            break;
        // A father whose teacher must come from the discipline gets 1, the others 0 and so
        // SansValeur: the ticked services come first.
        case ColonneServices::Facultatif: k = l.SansProfDeLaDiscipline ? 0 : 1; break;
        // Whole seconds, so that rounding noise in the day fractions does not split a group:
        // 0.0625 day gives 5400, or one hour and a half. A duration of 0 goes with the rows
        // without a value.
        case ColonneServices::Duree: k = std::llround(std::max(0.0, l.DureeService) * 86400.0); break;
        case ColonneServices::Matiere: k = lsr::Position(positionsMatieres, l.Matiere); break;
        case ColonneServices::Classe: k = l.Classes.empty() ? 0 : rangsClasses[l.Classes]; break;
        case ColonneServices::ProfSouhaite: k = l.PositionProfSouhaite; break;
        case ColonneServices::ProfPropose: k = l.PositionProfPropose; break;
        case ColonneServices::Verrou: k = l.EtatService; break;
        default: k = lsr::SansValeur;
        }
        return k == 0 || k > lsr::SansValeur ? lsr::SansValeur : int32_t(k);
    };
    // Built before the cumulative lines are added, so these never enter the map. They go at the
    // end of FLignes, which leaves the stored indices right.
    FParService.clear();
    for (size_t i = 0; i < FLignes.size(); ++i)
        FParService.emplace(FLignes[i].Service, i);
    // Fathers need a pass of their own before the sons, because a son may come earlier in the
    // build order than the father whose key he copies.
    for (TLigneServiceRepart& l : FLignes)
        if (l.EstPere)
            l.CleDeTri = cle(l);
    for (TLigneServiceRepart& l : FLignes)
        if (!l.EstPere) {
            // A son takes his father's key whatever his own subject, classes or teacher, otherwise
            // the sort would pull him out of the group. If the father has no row, the son goes
            // last.
            const auto it = FParService.find(l.ServicePere);
            l.CleDeTri = it != FParService.end() ? FLignes[it->second].CleDeTri : lsr::SansValeur;
        }

    // 4. One cumulative line per key, from the first father of its group.
    if (LignesCumul) {
        std::unordered_map<int32_t, size_t> cumuls;
        // The count is fixed before the loop because cumulative lines are appended to the same
        // vector; testing the growing size would make the loop visit them.
        const size_t n = FLignes.size();
        for (size_t i = 0; i < n; ++i) {
            if (!FLignes[i].EstPere)
                continue;
            // The size of the vector is the index the new line will have if it is pushed. When the
            // key is already known, emplace changes nothing and returns the index of the existing
            // line.
            const auto [it, nouveau] = cumuls.emplace(FLignes[i].CleDeTri, FLignes.size());
            if (nouveau) {
                // A copy of the first father, so that the line can show the group's discipline,
                // subject, classes or teacher. It is taken before push_back, which may move the
                // rows in memory.
                TLigneServiceRepart c = FLignes[i];
                // A father number of 0 sorts before that of any real service with the same key,
                // which puts the cumulative line at the head of its group.
                c.ServicePere = 0;
                c.Service = 0;
                c.EstPere = true;
                c.Visible = true;
                c.DureeService = 0;
                FLignes.push_back(std::move(c));
            }
            // Only fathers are added, sons are left out of the total. Two fathers of 2 and 3 hours
            // under one key give a line of 5 hours. The index is used again here because push_back
            // may have moved the rows.
            FLignes[it->second].DureeService += FLignes[i].DureeService;
        }
    }
    Ordonner();
}

// Sorts row indices and leaves the rows in place, so FParService stays right. It must run after
// any change of visibility or key, since FOrdre, FRangs and FVisibles are all worked out here.
void TTableLignesServices::Ordonner()
{
    FOrdre.resize(FLignes.size());
    for (size_t i = 0; i < FOrdre.size(); ++i)
        FOrdre[i] = i;
    // Visible first, then by key, group and head before its sons; the build order among equals.
    std::stable_sort(FOrdre.begin(), FOrdre.end(), [this](size_t a, size_t b) {
        // False sorts before true, hence the negations: visible rows fill the ranks from 0 to
        // FVisibles - 1 and hidden ones follow. A rank can thus be compared with FVisibles to know
        // whether the row shows.
        const TLigneServiceRepart& x = FLignes[a];
        const TLigneServiceRepart& y = FLignes[b];
        return std::tuple(!x.Visible, x.CleDeTri, x.ServicePere, !x.EstPere) <
               std::tuple(!y.Visible, y.CleDeTri, y.ServicePere, !y.EstPere);
    });
    FVisibles = size_t(std::count_if(FLignes.begin(), FLignes.end(), [](const auto& l) { return l.Visible; }));
    // FRangs is the inverse of FOrdre. If FOrdre is {2, 0, 1}, row 2 has rank 0, row 0 has rank 1
    // and row 1 has rank 2.
    FRangs.assign(FLignes.size(), 0);
    for (size_t r = 0; r < FOrdre.size(); ++r)
        FRangs[FOrdre[r]] = r;
}

// The rank from 0, hidden rows included, or size_t(-1) when the service has no row. Callers must
// test for that value before they pass the rank to Ligne.
size_t TTableLignesServices::RangDuService(uint32_t service) const
{
    const auto it = FParService.find(service);
    if (service == 0 || it == FParService.end())
        return size_t(-1);
    return FRangs[it->second];
}

uint32_t TTableLignesServices::ServiceDeLigne(uint32_t ligne) const
{
    return ligne >= 1 && ligne <= FVisibles && !Ligne(ligne - 1).Cumul() ? Ligne(ligne - 1).Service : 0;
}

uint32_t TTableLignesServices::LigneDuService(uint32_t service) const
{
    const size_t rang = RangDuService(service);
    // The "not found" rank is the largest size_t, so this one comparison turns away both unknown
    // and hidden services.
    return rang < FVisibles ? uint32_t(rang + 1) : 0;
}

// Opens or closes one father's group without reading the base. The sons' visibility is flipped
// along with Deploye, and the general Deployes setting is left as it is, so the next fresh rebuild
// undoes it.
void TTableLignesServices::BasculerGroupe(size_t rang)
{
    if (rang >= FOrdre.size())
        return;
    TLigneServiceRepart& pere = FLignes[FOrdre[rang]];
    if (!pere.EstPere || pere.Cumul())
        return;
    pere.Deploye = !pere.Deploye;
    for (TLigneServiceRepart& l : FLignes)
        if (!l.EstPere && l.ServicePere == pere.Service)
            l.Visible = !l.Visible;
    Ordonner();
}

// Sets every group to the same state, including those opened one by one. Keys do not depend on
// visibility, so a new order is enough and no rebuild is needed.
void TTableLignesServices::Deployer(bool deployes)
{
    Deployes = deployes;
    for (TLigneServiceRepart& l : FLignes) {
        if (!l.EstPere)
            l.Visible = deployes;
        else if (!l.Cumul())
            l.Deploye = deployes;
    }
    Ordonner();
}

// The contribution and the gap have a meaning only when the rows are grouped by a teacher column,
// as the line then stands for one teacher. A teacher missing from the alphabetical index has no
// key of his own and gets the total alone.
TCumulServices TTableLignesServices::Cumul(const TLigneServiceRepart& ligne) const
{
    TCumulServices c;
    c.Total = ligne.DureeService;
    const uint32_t professeur = Colonne == ColonneServices::ProfSouhaite  ? ligne.ProfSouhaite
                                : Colonne == ColonneServices::ProfPropose ? ligne.ProfPropose
                                                                          : 0;
    if (professeur != 0 && ligne.CleDeTri != lsr::SansValeur) {
        c.AvecApport = true;
        c.Apport = lsr::Apport(professeur);
        // Positive when the services exceed what the teacher owes: a total of 20 hours against a
        // contribution of 18 gives a gap of 2.
        c.Ecart = c.Total - c.Apport;
    }
    return c;
}

std::string TTableLignesServices::Texte(const TLigneServiceRepart& l, uint8_t colonne) const
{
    const bool fils = !l.EstPere;
    if (l.Cumul()) {
        // A cumulative line has text in its grouping column alone. The empty column and the
        // discipline column count as one grouping, so either gives the discipline's name.
        const bool grouping = colonne == Colonne || (Colonne <= ColonneServices::Discipline && colonne <= 1);
        if (!grouping)
            return {};
    }
    switch (colonne) {
    case ColonneServices::Vide:
    case ColonneServices::Discipline: return fils || l.Discipline == 0 ? std::string() : NomDeDiscipline(l.Discipline);
    // The total of a cumulative line is left out because DessinerCumul and TexteCumul write it
    // themselves.
    case ColonneServices::Duree: return l.Cumul() ? std::string() : lsr::Duree(l.DureeService);
    case ColonneServices::Matiere: return l.Matiere == 0 ? std::string() : LibelleMatiere(l.Matiere);
    case ColonneServices::Classe: {
        std::string texte;
        for (uint32_t position : l.Classes) {
            // Position 0 means that the class was not in the alphabetical index when the row was
            // built; it is passed over, as is a position beyond the index, so neither leaves an
            // empty name between commas.
            const uint32_t classe = position != 0 && position <= FClasses.size() ? FClasses[position - 1] : 0;
            if (classe == 0)
                continue;
            if (!texte.empty())
                texte += ", ";
            texte += NomClasse(classe);
        }
        return texte;
    }
    case ColonneServices::ProfSouhaite:
        // The desired teacher is hidden once the service is locked; the proposed column then shows
        // the teacher alone.
        return l.ProfSouhaite == 0 || l.EtatService == EtatServiceRepartition::VerrouilleRepart
                   ? std::string()
                   : NomCompletProfesseur(l.ProfSouhaite, 3);
    case ColonneServices::ProfPropose: return l.ProfPropose == 0 ? std::string() : NomCompletProfesseur(l.ProfPropose, 3);
    default: return {};
    }
}

// The same content as DessinerCumul draws, as one plain string. The two must change together.
std::string TTableLignesServices::TexteCumul(const TLigneServiceRepart& ligne) const
{
    const TCumulServices c = Cumul(ligne);
    std::string texte = lsr::Cle("FicAffRepartitionParProfesseurTotalHeures") + lsr::Duree(c.Total);
    if (c.AvecApport) {
        texte += "   " + lsr::Cle("FicAffRepartitionParProfesseurApport") + lsr::Duree(c.Apport);
        // The gap comes from sums of fractions, so a tiny remainder counts as zero; 1e-9 day is
        // under a thousandth of a second. The sign is turned round: an excess of 2 hours over the
        // contribution is written with "-".
        if (std::abs(c.Ecart) > 1e-9)
            texte += "   " + lsr::Cle("FicAffRepartitionParProfesseurEcart") + (c.Ecart > 0 ? "-" : "+") +
                     lsr::Duree(std::abs(c.Ecart));
    }
    return texte;
}

// ---- Commands on services -------------------------------------------------------------------------------------

bool VerrouillerServices(const std::vector<uint32_t>& services)
{
    // Toggles the lock of each father in the selection; sons are ignored. A service not yet
    // allocated is locked on its initial teacher, so unlocking it later leaves it allocated, not
    // back in its first state.
    if (!lsr::Modifiable())
        return false;
    bool fait = false;
    // The write stands before "|| fait" on purpose: the other way round, the first success would
    // short-circuit the expression and the remaining services would not be written.
    for (uint32_t n : lsr::Peres(services))
        fait = lsr::EcrireService(n, 0x0D, [](TServiceRepartition& s) {
                   switch (s.EtatService) {
                   case EtatServiceRepartition::NonAttribue:
                       s.Professeur = s.ProfInitial;
                       s.EtatService = EtatServiceRepartition::VerrouilleRepart;
                       break;
                   case EtatServiceRepartition::Attribue: s.EtatService = EtatServiceRepartition::VerrouilleRepart; break;
                   case EtatServiceRepartition::VerrouilleRepart: s.EtatService = EtatServiceRepartition::Attribue; break;
                   default: break;
                   }
               }) ||
               fait;
    return fait;
}

// Refused for a son, for a discipline below 2 and for the nameless one. The sons' own flag is not
// changed.
bool BasculerProfDeLaDiscipline(uint32_t service)
{
    TServiceRepartition s{};
    if (!lsr::Modifiable() || !lsr::LireService(service, s) || !s.EstPere || s.Discipline < 2 ||
        s.Discipline == DisciplineSansNom())
        return false;
    return lsr::EcrireService(service, 0x08, [](TServiceRepartition& x) { x.ProfDeLaDiscipline = x.ProfDeLaDiscipline ? 0 : 1; });
}

bool AffecterDisciplineAuxServices(const std::vector<uint32_t>& services, uint32_t discipline)
{
    if (!lsr::Modifiable() || !DisciplineExiste(discipline))
        return false;
    const bool sansNom = discipline == DisciplineSansNom();
    bool fait = false;
    for (uint32_t pere : lsr::Peres(services)) {
        TServiceRepartition s{};
        // Services already allocated or locked are passed over, with their whole group. Only those
        // not allocated or in failure take the new discipline.
        if (!lsr::LireService(pere, s) ||
            (s.EtatService != EtatServiceRepartition::NonAttribue && s.EtatService != EtatServiceRepartition::EnEchecRepart))
            continue;
        // The discipline goes to the father and to all his sons, so that the group stays uniform.
        // The list is complete before the first write.
        std::vector<uint32_t> groupe = lsr::Fils(pere);
        groupe.insert(groupe.begin(), pere);
        for (uint32_t n : groupe) {
            fait = lsr::EcrireService(n, 0x02, [&](TServiceRepartition& x) {
                       x.Discipline = discipline;
                       // Without a named discipline no teacher can be required to belong to it, so
                       // the flag is cleared. BasculerProfDeLaDiscipline refuses to set it again
                       // in that case.
                       if (sansNom)
                           x.ProfDeLaDiscipline = 0;
                   }) ||
                   fait;
            // The courses of each service follow too, otherwise they would keep the old
            // discipline. The walk makes each course current in turn, which is what the setter
            // works on.
            ParcourirCoursDeServiceRepartition(n, [&] {
                if (FixerDisciplineCoursCourant(discipline))
                    MarquerBaseModifiee();
                return false;
            });
        }
    }
    return fait;
}

bool RegrouperServicesPourUnProfesseur(const std::vector<uint32_t>& services)
{
    // Two fathers are the least that make a group; selected sons do not count. Since Peres sorts
    // by number, the head is the father with the lowest record number, not the first one clicked.
    const std::vector<uint32_t> peres = lsr::Peres(services);
    if (!lsr::Modifiable() || peres.size() < 2)
        return false;
    // The head's record stays in the group it heads or joins: through it the next service finds the group.
    const uint32_t tete = peres.front();
    for (size_t i = 1; i < peres.size(); ++i) {
        // The attach call takes no number for the service to attach: it is the current record, so
        // the search must come just before it. The head is checked each time because the previous
        // attachment may have changed the table.
        if (!cadre::Chercher(TableServiceRepartition, peres[i]) || !ServiceRepartitionExiste(tete))
            continue;
        // A fresh copy of the head at each turn, as the call is given a variable it may change.
        uint32_t cible = tete;
        RattacherServiceRepartition(0, cible, false);
    }
    MarquerBaseModifiee();
    return true;
}

bool EnleverServicesDuRegroupement(const std::vector<uint32_t>& services)
{
    if (!lsr::Modifiable())
        return false;
    std::vector<uint32_t> fils;
    // Only sons can be taken out of a group; fathers in the selection are dropped, and nothing is
    // marked when no son is left.
    for (uint32_t n : std::set<uint32_t>(services.begin(), services.end())) {
        TServiceRepartition s{};
        if (lsr::LireService(n, s) && !s.EstPere)
            fils.push_back(n);
    }
    if (fils.empty())
        return false;
    std::set<uint32_t> tetes;
    for (uint32_t f : fils) {
        if (!cadre::Chercher(TableServiceRepartition, f))
            continue;
        // The head must be noted before the son is detached, as the link that leads to it is gone
        // afterwards.
        tetes.insert(PereDeServiceRepartition(f));
        uint32_t ancien = 0;
        RattacherServiceRepartitionCourant(0, 0, false, ancien);
    }
    // No group of one is left.
    for (uint32_t t : tetes) {
        // The head is read again because the detachments may have changed or removed it. With sons
        // 11, 12 and 13, taking out 11 and 12 leaves 13 alone, so 13 is detached too.
        TServiceRepartition s{};
        if (!lsr::LireService(t, s) || !s.EstPere || NombreDeFilsDeServiceRepartition(t) != 1)
            continue;
        const std::vector<uint32_t> reste = lsr::Fils(t);
        if (reste.size() == 1 && cadre::Chercher(TableServiceRepartition, reste.front())) {
            uint32_t ancien = 0;
            RattacherServiceRepartitionCourant(0, 0, false, ancien);
        }
    }
    MarquerBaseModifiee();
    return true;
}

bool RepartirServicesSurPlusieursProfesseurs(const std::vector<uint32_t>& services,
                                             const std::function<std::vector<uint32_t>(uint32_t)>& choisir)
{
    if (!lsr::Modifiable())
        return false;
    bool fait = false;
    for (uint32_t pere : lsr::Peres(services)) {
        // A group and a single service are handled differently. A father with sons is broken up,
        // each son becoming independent, and no question is asked; only a father without sons goes
        // on to the choice of courses.
        const std::vector<uint32_t> fils = lsr::Fils(pere);
        if (!fils.empty()) {
            for (uint32_t f : fils)
                if (cadre::Chercher(TableServiceRepartition, f)) {
                    uint32_t ancien = 0;
                    RattacherServiceRepartitionCourant(0, 0, false, ancien);
                    fait = true;
                }
            continue;
        }
        // No callback or an empty answer leaves the service as it is, which is how a cancelled
        // dialog ends.
        const std::vector<uint32_t> partages = choisir ? choisir(pere) : std::vector<uint32_t>();
        std::vector<uint32_t> nouveaux;
        for (uint32_t partage : partages) {
            // The split works on the current record and leaves another one current, so the father
            // has to be found again before each share.
            if (!cadre::Chercher(TableServiceRepartition, pere))
                break;
            uint32_t ancien = 0;
            DetacherPartage(partage, ancien);
            // After the split, the current record is the service that received the share. If it is
            // still the father, nothing new was made and it must not be regrouped.
            const uint32_t courant = XiNumeroCourant(cadre::Handle(TableServiceRepartition));
            if (courant != 0 && courant != pere)
                nouveaux.push_back(courant);
        }
        // The shares chosen together stay together: with new services 21, 22 and 23, the last two
        // are attached to 21. A single new service stays on its own.
        for (size_t i = 1; i < nouveaux.size(); ++i)
            if (cadre::Chercher(TableServiceRepartition, nouveaux[i]) && ServiceRepartitionExiste(nouveaux.front())) {
                uint32_t cible = nouveaux.front();
                RattacherServiceRepartition(0, cible, false);
            }
        fait = fait || !nouveaux.empty();
    }
    if (fait)
        MarquerBaseModifiee();
    return fait;
}

void DisciplinesDesServices(const std::vector<uint32_t>& services, std::vector<uint32_t>& avecProf,
                            std::vector<uint32_t>& sansProf)
{
    // Sets give each discipline once, in ascending order. The same discipline can appear in both
    // results when some services require a teacher from it and others do not.
    std::set<uint32_t> avec, sans;
    for (uint32_t n : services) {
        TServiceRepartition s{};
        if (lsr::LireService(n, s))
            (s.ProfDeLaDiscipline ? avec : sans).insert(s.Discipline);
    }
    avecProf.assign(avec.begin(), avec.end());
    sansProf.assign(sans.begin(), sans.end());
}

// Each subject once, in ascending number. A service without a subject adds 0 to the result, so
// callers must expect it.
std::vector<uint32_t> MatieresDesServices(const std::vector<uint32_t>& services)
{
    std::set<uint32_t> matieres;
    for (uint32_t n : services) {
        TServiceRepartition s{};
        if (lsr::LireService(n, s))
            matieres.insert(s.Matiere);
    }
    return {matieres.begin(), matieres.end()};
}

uint32_t NombreDeCoursDuService(uint32_t service)
{
    void* h = cadre::Handle(TableServiceRepartition);
    if (h == nullptr || !cadre::Existe(TableServiceRepartition, service))
        return 0;
    // The count works on the current service, so the record has to be read first; the guard covers
    // that move in the table.
    XiPositionGuard garde(h);
    return XiLireArticle(h, service) ? NombreDeCoursDuServiceRepartitionCourant() : 0;
}

// ---- The list in the display ----------------------------------------------------------------------------------

TListeServicesRepartition* ListeServicesRepartition()
{
    // Gives null outside the time between Entrer and Sortir, even though the object exists, so
    // callers must test the result.
    return lsr::Instance != nullptr && lsr::Instance->Entree() ? lsr::Instance : nullptr;
}

TListeServicesRepartition::TListeServicesRepartition(const TControlesServicesRepartition& controles) : FC(controles)
{
    // The display builds the list; its rows and selection go through the list-window base.
    FListe = FC.Liste;
    const TEtatListeServices& e = EtatListeServices();
    FTable.Colonne = e.ColonneDeRegroupement;
    FTable.LignesCumul = e.LignesCumulAffichees;
    FTable.Deployes = e.ServicesDeployes;
    TQxSkinListe* liste = FC.Liste;
    TVokStringList* l = liste->Liste();
    l->SetFixedRows(1);
    l->SetFixedCols(0);
    l->SetDefaultRowHeight(16);
    l->SetVokOptions(AvecMultiSelec | AvecModification);
    CreerColonnes();
    // Titles and cumulative lines cannot be selected, since neither stands for a service a command
    // could work on.
    liste->SurRequeteSelection = [this](QObject*, TListCoord c) {
        return c.Y >= 1 && size_t(c.Y - 1) < FTable.NombreVisibles() && !FTable.Ligne(size_t(c.Y - 1)).Cumul();
    };
    liste->SurRequeteModification = [](QObject*, TListCoord) { return true; };
    liste->SurSelection = [this](QObject*) { SurSelection(); };
    liste->SetNombreTris(1);
    liste->SurTrierColonnes = [this](QObject*, TypeTrisChanges) { Trier(FC.Liste->ColonneDeTri(1)); };
    liste->SurAccederHint = [this](QObject*, uint32_t ligne, uint32_t, TypeNomColonne& colonne, int32_t&) {
        return ligne >= 1 ? Conseil(ColonneServices::DuNom(colonne), size_t(ligne - 1)) : std::string();
    };
    // The grid gives columns from 0 but NomColonneVisible counts from 1, hence the + 1 here and in
    // the two handlers below. Going through the name keeps the right column when some are hidden
    // or moved.
    liste->SurAccederInfoFantome = [this](QObject*, int32_t colonne, int32_t ligne) {
        std::string texte;
        if (ligne >= 1 && colonne >= 0 &&
            RaisonEchec(ColonneServices::DuNom(FC.Liste->NomColonneVisible(colonne + 1)), size_t(ligne - 1), texte))
            return std::string(22, ' ') + texte + std::string(22, ' ');
        return std::string();
    };
    // Answers yes only on a lock cell that has a failure to explain, the same condition as for the
    // text above.
    liste->SurRequeteSuppression = [this](QObject*, TListCoord c) {
        std::string texte;
        return c.Y >= 1 && c.X >= 0 &&
               RaisonEchec(ColonneServices::DuNom(FC.Liste->NomColonneVisible(c.X + 1)), size_t(c.Y - 1), texte);
    };
    // Runs at each mouse move. Number 0 stands for the default cursor, and a cursor that cannot be
    // found falls back to it too.
    liste->OnMouseMove = [this](QObject*, Qt::KeyboardModifiers, int32_t x, int32_t y) {
        TVokStringList* grille = FC.Liste->Liste();
        const TListCoord c = grille->CelluleAuPoint(x, y);
        const int32_t numero =
            c.Y >= 1 && c.X >= 0 ? CurseurCellule(ColonneServices::DuNom(FC.Liste->NomColonneVisible(c.X + 1)), size_t(c.Y - 1)) : 0;
        if (const QCursor* curseur = numero != 0 ? CurseurProgramme(numero) : nullptr)
            grille->viewport()->setCursor(*curseur);
        else
            grille->viewport()->unsetCursor();
    };
    liste->SurAccederCouleursFantome = [this](QObject*, TColor& fond, TColor& forme) {
        fond = FC.Liste->JeuCouleurs().Couleurs[0];
        forme = clBlack;
    };
    // The expand button shows or hides every son; the cumulative-lines button shows or hides the lines.
    liste->SetAvecBoutonDeploiement(true);
    liste->SetEstDeployee(FTable.Deployes);
    liste->OnBoutonDeploiementClick = [this](QObject*) { BasculerDeploiement(); };
    liste->SetNombreNiveaux(1);
    liste->SetAvecBoutonSansCumul(true);
    liste->OnBoutonNiveauClick = [this](QObject*) { BasculerCumuls(); };
    liste->AffecterConseilBoutonNiveau(0, QString::fromStdString(lsr::Cle(
                                              FTable.LignesCumul ? "FicAffRepartitionParProfesseurMasquerLignesCumul"
                                                                 : "FicAffRepartitionParProfesseurAfficherLignesCumul")));
    liste->AffecterColonneDeTri(1, EtatListeServices().NomColonneDeTri);

    // Buttons and their commands in pairs, so that one loop connects them all. A display may leave
    // a button null, and it is then passed over here and in SurSelection.
    const std::pair<TQxbsSkinButton*, void (TListeServicesRepartition::*)()> boutons[] = {
        {FC.Regrouper, &TListeServicesRepartition::Regrouper}, {FC.Repartir, &TListeServicesRepartition::Repartir},
        {FC.Enlever, &TListeServicesRepartition::Enlever},     {FC.Lancer, &TListeServicesRepartition::Lancer},
        {FC.Valider, &TListeServicesRepartition::Valider}};
    for (const auto& bouton : boutons)
        if (bouton.first != nullptr)
            bouton.first->OnClick = [this, commande = bouton.second](QObject*) { (this->*commande)(); };
    lsr::Instance = this;
}

TListeServicesRepartition::~TListeServicesRepartition()
{
    // A newer list may have taken the place already, and it must stay registered when the older
    // one is destroyed.
    if (lsr::Instance == this)
        lsr::Instance = nullptr;
}

void TListeServicesRepartition::CreerColonnes()
{
    static constexpr const char* conseils[ColonneServices::Nombre] = {
        "FicAffRepartitionParProfesseurHintCouleurRegroupment",
        "FicAffRepartitionParProfesseurHintDisciplineRegroupment",
        "FicAffRepartitionParProfesseurHintORegroupment",
        "FicAffRepartitionParProfesseurHintBesoins",
        "FicAffRepartitionParProfesseurHintMatiereRegroupement",
        "FicAffRepartitionParProfesseurHintClasseRegroupement",
        "FicAffRepartitionParProfesseurHintProfSouhaiteRegroupement",
        "FicAffRepartitionParProfesseurHintProfAffecteRegroupement",
        "FicAffRepartitionParProfesseurHintVerrouRegroupement"};
    static constexpr const char* titres[ColonneServices::Nombre] = {
        nullptr,
        "FicAffRepartitionParProfesseurDiscipline",
        "FicAffRepartitionParProfesseurFacultative",
        "FicAffRepartitionParProfesseurBesoins",
        "FicAffRepartitionParProfesseurTitreMatiere",
        "FicAffRepartitionParProfesseurClasse",
        "FicAffRepartitionParProfesseurProfSouhaite",
        "FicAffRepartitionParProfesseurProfPropose",
        nullptr};
    for (uint8_t c = 0; c < ColonneServices::Nombre; ++c) {
        const char* cleConseil = conseils[c];
        const char* titre = titres[c];
        TRoutineSaisieColonne saisie;
        // The empty colour column and the class column have no click routine. The others use the
        // grid's cell-entry hook as a click.
        if (c != ColonneServices::Vide && c != ColonneServices::Classe)
            saisie = [this, c](TVokStringList* l, int32_t colonneGrille, int32_t ligne, TypeToucheDeValidation&,
                               bool& continuer) {
                continuer = false;
                if (ligne < 1)
                    return;
                // The duration cell needs its rectangle to place the details box beside it, so it
                // does not go through CliquerCellule.
                if (c == ColonneServices::Duree)
                    AfficherDetails(size_t(ligne - 1), l->RectangleCellule(colonneGrille, ligne));
                else
                    CliquerCellule(c, size_t(ligne - 1));
            };
        // The lambdas outlive this method, so they capture the column and the title pointer by
        // value; the titles are static and stay valid.
        FC.Liste->AjouterColonne(
            ColonneServices::Nom(c), 100,
            [titre, c](TVokStringList* l, int32_t, int32_t, QRect& rect, TListVokDrawState) {
                QPainter* p = l->Canvas();
                if (p == nullptr)
                    return;
                if (c == ColonneServices::Verrou) {
                    const QImage image = ImageRessource("VerrouRouge");
                    if (!image.isNull())
                        p->drawImage(rect.center() - QPoint(image.width() / 2, image.height() / 2), image);
                    return;
                }
                if (titre == nullptr)
                    return;
                QFont f = p->font();
                f.setBold(true);
                p->setFont(f);
                DessinerTexteCellule(*p, rect, 2, 1, QString::fromStdString(TraduireCle(titre)),
                                     DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
            },
            nullptr,
            [this, c](TVokStringList* l, int32_t, int32_t ligne, QRect& rect, TListVokDrawState etat) {
                Dessiner(c, l, ligne, rect, etat);
            },
            saisie, TraduireCle(cleConseil));
    }
}

void TListeServicesRepartition::Entrer()
{
    // Set before the rebuild, because the rebuild ends in SurSelection, where BoutonActif reads
    // the flag. Set afterwards, the buttons would stay disabled until the next selection.
    FEntree = true;
    // The needs' hint follows the periods of the base shown.
    FC.Liste->AffecterConseilColonne(FC.Liste->PositionColonneNommee(ColonneServices::Nom(ColonneServices::Duree)),
                                     lsr::Cle(NombrePeriodes() >= 2 ? "FicAffRepartitionParProfesseurHintBesoinsPeriodes"
                                                                    : "FicAffRepartitionParProfesseurHintBesoins"));
    ReconstruireListeServices(true);
}

void TListeServicesRepartition::Sortir()
{
    FEntree = false;
}

// The one way back from any change in the base to the screen: table first, then grid, then
// selection. The order matters, since the grid takes its row count from the table and the
// selection looks up the new rows.
void TListeServicesRepartition::ReconstruireListeServices(bool fraiches)
{
    FTable.Reconstruire(fraiches);
    // 5. The services selected before are selected again where they still have a row.
    const std::vector<uint32_t> retenus = FSelection;
    Rafraichir();
    SelectionnerServices(retenus);
}

void TListeServicesRepartition::Rafraichir()
{
    // The selection goes first: it holds line numbers of the former order, which would point to
    // other services once the rows change.
    FC.Liste->ViderSelection();
    RemplirLignes(int32_t(FTable.NombreVisibles()), 0);
    FC.Liste->Liste()->Invalidate();
}

// Selects by service number, not by line, so it works across a new order. Pass a copy of
// FSelection and not the member itself, which can change while the lines are being selected.
void TListeServicesRepartition::SelectionnerServices(const std::vector<uint32_t>& services)
{
    TListeCardinauxTemporaire selection;
    for (uint32_t s : services)
        AjouterDansListeTrieeSansDoublon(s, selection.L);
    SelectionnerElements(*FListe, selection.L, [this](uint32_t s) { return FTable.LigneDuService(s); });
    FC.Liste->MontrerSelection();
    // Hidden son rows keep their place in the selection.
    FSelection = services;
    SurSelection(true);
}

// Works out again, from the grid, everything the buttons depend on. After a user's click, hidden
// services drop out of the selection; after a rebuild, garderMasques keeps those that still have a
// row.
void TListeServicesRepartition::SurSelection(bool garderMasques)
{
    // 1. and 2. The services of the selected rows, cumulative lines left out; across a rebuild, the services
    // whose rows are hidden too.
    std::set<uint32_t> selection;
    for (uint32_t s : garderMasques ? FSelection : std::vector<uint32_t>()) {
        const size_t rang = FTable.RangDuService(s);
        if (rang != size_t(-1) && rang >= FTable.NombreVisibles())
            selection.insert(s);
    }
    FPeres = 0;
    FFilsDernier = 0;
    FCoursDernier = 0;
    uint32_t dernierPere = 0;
    TListeCardinauxTemporaire lues;
    LireElementsSelectionnes(lues.L, [this](uint32_t ligne) { return FTable.ServiceDeLigne(ligne); });
    selection.insert(lues.L.Elements, lues.L.Elements + lues.L.Nombre);
    // A cumulative line never stays selected.
    std::vector<uint32_t> cumuls;
    // The lines are collected first and deselected afterwards, as removing one during the loop
    // would shift the numbering of the selected lines.
    for (int32_t i = 1; i <= FC.Liste->NombreLignesSelectionnees(); ++i)
        if (const uint32_t ligne = FC.Liste->LigneSelectionnee(i);
            ligne >= 1 && ligne <= FTable.NombreVisibles() && FTable.Ligne(ligne - 1).Cumul())
            cumuls.push_back(ligne);
    for (uint32_t ligne : cumuls)
        FC.Liste->DeselectionnerLigne(ligne);
    FSelection.assign(selection.begin(), selection.end());
    std::set<uint32_t> peresSelectionnes;
    for (uint32_t s : FSelection) {
        const size_t rang = FTable.RangDuService(s);
        if (rang == size_t(-1))
            continue;
        const TLigneServiceRepart& l = FTable.Ligne(rang);
        if (l.EstPere) {
            // The set is in ascending order, so dernierPere ends as the father with the highest
            // number. BoutonActif uses his son and course counts only when he is the sole father
            // selected.
            ++FPeres;
            dernierPere = s;
            peresSelectionnes.insert(s);
        }
    }
    if (dernierPere != 0) {
        TServiceRepartition s{};
        if (lsr::LireService(dernierPere, s))
            FFilsDernier = s.NombreDeFils;
        FCoursDernier = NombreDeCoursDuService(dernierPere);
    }
    // 3. and 4.
    FSeulementFils = !FSelection.empty() && FPeres == 0;
    // True when a selected son's own father is not selected with him. With father 10, his son 11
    // and son 21 of father 20 selected, it is 21 that sets it, and grouping and splitting are both
    // refused.
    FPereManquant = false;
    if (FPeres > 0)
        for (uint32_t s : FSelection) {
            const TLigneServiceRepart& l = FTable.Ligne(FTable.RangDuService(s));
            if (!l.EstPere && peresSelectionnes.count(l.ServicePere) == 0)
                FPereManquant = true;
        }
    // 5. The buttons; none changes a base in consultation mode.
    const bool modifiable = FEntree && !ModeConsultation();
    if (FC.Regrouper)
        FC.Regrouper->setEnabled(BoutonActif("BtnRegrouperPour1Prof"));
    if (FC.Repartir)
        FC.Repartir->setEnabled(BoutonActif("BtnRepartirSurPlusieursProfs"));
    if (FC.Enlever)
        FC.Enlever->setEnabled(BoutonActif("BtnEnleverduregroupement"));
    if (FC.Lancer)
        FC.Lancer->setEnabled(modifiable && BoutonActif("BtnLancerAffectation"));
    if (FC.Valider)
        FC.Valider->setEnabled(modifiable && BoutonActif("BtnValiderAffectation"));
}

// The single rule for the buttons' state. The commands test it again before they act, so a call
// from elsewhere obeys the same conditions.
bool TListeServicesRepartition::BoutonActif(const std::string& nom) const
{
    if (!FEntree || ModeConsultation())
        return false;
    if (nom == "BtnRegrouperPour1Prof")
        return FPeres >= 2 && !FPereManquant;
    // One father only, and there must be something to split: more than one son or more than one
    // course.
    if (nom == "BtnRepartirSurPlusieursProfs")
        return FPeres == 1 && !FPereManquant && (FFilsDernier > 1 || FCoursDernier > 1);
    if (nom == "BtnEnleverduregroupement")
        return FSeulementFils;
    // These two work on the whole allocation, so they depend on the number of services in the base
    // and not on the selection.
    if (nom == "BtnLancerAffectation" || nom == "BtnValiderAffectation")
        return NombreDeServicesRepartition() > 0;
    return false;
}

void TListeServicesRepartition::Trier(const std::string& colonne)
{
    // An unknown column name is ignored and the former grouping stays.
    const uint8_t c = ColonneServices::DuNom(colonne);
    if (c >= ColonneServices::Nombre)
        return;
    TEtatListeServices& e = EtatListeServices();
    e.ColonneDeRegroupement = FTable.Colonne = c;
    e.NomColonneDeTri = colonne;
    ReconstruireListeServices(true);
}

void TListeServicesRepartition::BasculerCumuls()
{
    TEtatListeServices& e = EtatListeServices();
    e.LignesCumulAffichees = FTable.LignesCumul = !FTable.LignesCumul;
    FC.Liste->AffecterConseilBoutonNiveau(0, QString::fromStdString(lsr::Cle(
                                                 FTable.LignesCumul ? "FicAffRepartitionParProfesseurMasquerLignesCumul"
                                                                    : "FicAffRepartitionParProfesseurAfficherLignesCumul")));
    ReconstruireListeServices(true);
}

// Changes visibility in the rows already loaded, without reading the base, unlike sorting and
// cumulative lines, which rebuild. The selection is copied before the refresh and put back after
// it.
void TListeServicesRepartition::BasculerDeploiement()
{
    TEtatListeServices& e = EtatListeServices();
    e.ServicesDeployes = !FTable.Deployes;
    FC.Liste->AffecterConseilBoutonDeploiement(QString());
    FC.Liste->SetEstDeployee(e.ServicesDeployes);
    FTable.Deployer(e.ServicesDeployes);
    const std::vector<uint32_t> retenus = FSelection;
    Rafraichir();
    SelectionnerServices(retenus);
}

void TListeServicesRepartition::Apres(bool fait)
{
    // A command that was refused or changed nothing keeps the rows, the selection and the groups
    // opened one by one.
    if (fait)
        ReconstruireListeServices(true);
}

void TListeServicesRepartition::CliquerCellule(uint8_t colonne, size_t rang)
{
    if (rang >= FTable.NombreVisibles())
        return;
    // A copy and not a reference, because the commands below can rebuild the table and destroy the
    // row.
    const TLigneServiceRepart l = FTable.Ligne(rang);
    if (l.Cumul() || !l.EstPere)
        return;
    // Discipline, teachers and lock act on the whole selection, whichever father was clicked. The
    // optional column acts on the clicked service alone.
    switch (colonne) {
    case ColonneServices::Discipline: ChoisirDiscipline(); break;
    case ColonneServices::Facultatif: Apres(BasculerProfDeLaDiscipline(l.Service)); break;
    case ColonneServices::Matiere:
        // Only a father without a subject opens and closes his group from this cell, the same case
        // in which Dessiner shows the expand image. With a subject, the click does nothing.
        if (l.Matiere == 0) {
            FTable.BasculerGroupe(rang);
            const std::vector<uint32_t> retenus = FSelection;
            Rafraichir();
            SelectionnerServices(retenus);
        }
        break;
    case ColonneServices::ProfSouhaite: ModifierProfesseur(false); break;
    case ColonneServices::ProfPropose: ModifierProfesseur(true); break;
    case ColonneServices::Verrou: Verrouiller(); break;
    default: break;
    }
}

QRect RectangleChoixDiscipline()
{
    // Left at a third of the screen, top at two thirds.
    const QScreen* ecran = QGuiApplication::primaryScreen();
    const QRect e = ecran != nullptr ? ecran->geometry() : QRect(0, 0, 1024, 768);
    // Integer division comes first: a screen of 1024 by 768 gives a left of 341 and a top of 256 *
    // 2 = 512.
    return QRect(e.width() / 3, e.height() / 3 * 2, 110, 300);
}

void TListeServicesRepartition::ChoisirDiscipline()
{
    if (!lsr::Modifiable() || FSelection.empty())
        return;
    // The rows of the choice follow this vector, so the chosen row is directly an index into it.
    // Both columns must be filled in the same order.
    const std::vector<uint32_t> disciplines = cadre::NumerosDansIndex(TableDiscipline, lsr::IndexAlphabetique);
    // The code and the name; typing searches the code.
    std::vector<TColonneDeTextes> colonnes{{70, {}}, {120, {}}};
    for (uint32_t d : disciplines) {
        colonnes[0].Textes.push_back(NomDeDiscipline(d));
        colonnes[1].Textes.push_back(LibelleDeDiscipline(d));
    }
    int32_t choisie = -1;
    if (ChoisirLigneDansLaSelection(lsr::Cle("FicAffRepartitionParProfesseurDisciplines"),
                                    lsr::Cle("FicAffRepartitionParProfesseurAnnuler"), colonnes, 0,
                                    RectangleChoixDiscipline(), choisie) != 1 ||
        choisie < 0 || size_t(choisie) >= disciplines.size())
        return;
    Apres(AffecterDisciplineAuxServices(FSelection, disciplines[size_t(choisie)]));
}

// False edits the desired teacher and true the proposed one, for the whole selection.
void TListeServicesRepartition::ModifierProfesseur(bool propose)
{
    if (!lsr::Modifiable() || FSelection.empty())
        return;
    Apres(ExecuterFicheListeSelection(FSelection, propose));
}

void TListeServicesRepartition::Verrouiller() { Apres(VerrouillerServices(FSelection)); }

void TListeServicesRepartition::Regrouper()
{
    if (BoutonActif("BtnRegrouperPour1Prof"))
        Apres(RegrouperServicesPourUnProfesseur(FSelection));
}

void TListeServicesRepartition::Enlever()
{
    if (BoutonActif("BtnEnleverduregroupement"))
        Apres(EnleverServicesDuRegroupement(FSelection));
}

void TListeServicesRepartition::Repartir()
{
    if (!BoutonActif("BtnRepartirSurPlusieursProfs"))
        return;
    // The question is asked only for a father without sons; the function called breaks up an
    // existing group by itself.
    Apres(RepartirServicesSurPlusieursProfesseurs(FSelection, [](uint32_t service) {
        TQxSkinBoiteDeDialogue boite(nullptr, {QxBYes, QxBNo},
                                     QString::fromStdString(lsr::Cle("FicAffrepartitionParrofesseurSelectionnerLesCours")),
                                     ClasseCadre<TCadreListeCoursServicerepart>());
        auto* cadreCours = static_cast<TCadreListeCoursServicerepart*>(boite.Cadre());
        // Saved before the courses are listed and restored on every way out, whether the answer is
        // yes or no, because the frame moves in the course tables.
        cadreCours->SauverPositionsCours();
        cadreCours->Remplir(service, true);
        std::vector<uint32_t> choisis;
        boite.Executer();
        // The choice has to be read while the box exists, as its frame goes with it. Any other
        // answer returns an empty list, which leaves the service whole.
        if (boite.BoutonPresse() == QxBYes)
            cadreCours->LireSelection(choisis);
        cadreCours->RestaurerPositionsCours();
        return choisis;
    }));
}

void TListeServicesRepartition::Lancer()
{
    if (!BoutonActif("BtnLancerAffectation"))
        return;
    ExecuterFicheRepartiteur([] { CalculerRepartition(); });
    // Rebuilt in every case: the calculation runs inside the dialog and gives no result here to
    // tell whether it changed anything.
    ReconstruireListeServices(true);
}

void TListeServicesRepartition::Valider()
{
    if (!BoutonActif("BtnValiderAffectation"))
        return;
    bool& option = PreferencesUtilisateur().NePlusDemanderValidationRepartition;
    // The tick is edited in a copy and stored only after a yes, so a refusal does not also silence
    // the question for the next time.
    bool coche = option;
    if (DemanderConfirmationAvecCase(QString::fromStdString(lsr::Cle("FicAffRepartitionParProfesseurValiderAffectation")),
                                     QString::fromStdString(lsr::Cle("FicAffRepartitionParProfesseurValiderAffectation2")),
                                     true, coche) != ResultatModal(QxBYes))
        return;
    option = coche;
    AppliquerRepartitionAuxCours();
    MarquerBaseModifiee();
    ReconstruireListeServices(true);
}

void TListeServicesRepartition::ApresQuestion(const char* question, const std::function<void()>& operation)
{
    // Modifiable is tested first, so in consultation mode the question is not even shown. The
    // operation, the marking and the rebuild then follow in that order.
    if (!lsr::Modifiable() || AfficherMessage(true, lsr::Cle(question), "", 0, BoutonsMessage::Oui | BoutonsMessage::Non,
                                              nullptr, 0, 0, 0, true) != ResultatMessage::Oui)
        return;
    operation();
    MarquerBaseModifiee();
    ReconstruireListeServices(true);
}

void TListeServicesRepartition::ReporterProfesseursDesCours()
{
    ApresQuestion("FicAffRepartitionParProfesseurConfirmerTransfert", AffecterProfsInitiauxDepuisCours);
}

void TListeServicesRepartition::EnleverProfesseursSouhaites()
{
    ApresQuestion("FicAffRepartitionParProfesseurConfirmerAnnulation", EffacerProfsInitiaux);
}

// Gives the cursor number, 0 for the default one. A failure reason comes first; otherwise a
// father's duration cell with several courses gets the cursor that announces the details box.
int32_t TListeServicesRepartition::CurseurCellule(uint8_t colonne, size_t rang) const
{
    std::string raison;
    if (RaisonEchec(colonne, rang, raison))
        return 24;
    if (colonne != ColonneServices::Duree || rang >= FTable.NombreVisibles())
        return 0;
    const TLigneServiceRepart& l = FTable.Ligne(rang);
    // The course count reads the base, so it is left for last, after the tests that cost nothing.
    return !l.Cumul() && l.EstPere && NombreDeCoursDuService(l.Service) > 1 ? 1 : 0;
}

void TListeServicesRepartition::AfficherDetails(size_t rang, const QRect& cellule)
{
    if (rang >= FTable.NombreVisibles())
        return;
    const TLigneServiceRepart l = FTable.Ligne(rang);
    // One course or none has no details to show. Unlike the other clicks, this one also works on a
    // son's row.
    if (l.Cumul() || NombreDeCoursDuService(l.Service) <= 1)
        return;
    TQxSkinBoiteDeDialogue boite(nullptr, {QxBFermer},
                                 QString::fromStdString(lsr::Cle("FicAffrepartitionParrofesseurDetailsDesCours")),
                                 ClasseCadre<TCadreListeCoursServicerepart>());
    auto* cadreCours = static_cast<TCadreListeCoursServicerepart*>(boite.Cadre());
    cadreCours->SauverPositionsCours();
    cadreCours->Remplir(l.Service, false);
    // At the clicked cell, kept within the list's screen rectangle.
    const QRect ecranListe(FC.Liste->mapToGlobal(QPoint(0, 0)), FC.Liste->size());
    QPoint coin = FC.Liste->Liste()->viewport()->mapToGlobal(cellule.topLeft());
    // The outer max wins when the box is larger than the list, so its left edge stays visible.
    // With a list from 0 to 799, a box 300 wide and a click at 700, x becomes 499.
    coin.setX(std::max(ecranListe.left(), std::min(coin.x(), ecranListe.right() - boite.width())));
    coin.setY(std::max(ecranListe.top(), std::min(coin.y(), ecranListe.bottom() - boite.height())));
    boite.move(coin);
    boite.Executer();
    cadreCours->RestaurerPositionsCours();
}

// A failure reason replaces the cell's text in the hint. Elsewhere the full text is given, which
// helps where the cell cuts it short.
std::string TListeServicesRepartition::Conseil(uint8_t colonne, size_t rang) const
{
    if (rang >= FTable.NombreVisibles())
        return {};
    std::string texte;
    if (RaisonEchec(colonne, rang, texte))
        return texte;
    return FTable.Texte(FTable.Ligne(rang), colonne);
}

// True only for the lock cell of a father in failure whose cause has a text; texte is left alone
// otherwise. The hint, the cursor and the ghost text all rely on this one test.
bool TListeServicesRepartition::RaisonEchec(uint8_t colonne, size_t rang, std::string& texte) const
{
    static constexpr const char* raisons[] = {
        "FicAffRepartitionParProfesseurParProfcePasDeProfPourMatiere",
        "FicAffRepartitionParProfesseurParProfcePasDeProfPourNiveau",
        "FicAffRepartitionParProfesseurParProfcePasDeProfPourDiscipline",
        "FicAffRepartitionParProfesseurParProfceProfAutoIncompatible",
        "FicAffRepartitionParProfesseurParProfceProfsIncompatibles",
        "FicAffRepartitionParProfesseurParProfceMemeProfPourCoursComplexe",
        "FicAffRepartitionParProfesseurParProfceIncompatibiliteIndispProfs",
        "FicAffRepartitionParProfesseurParProfceHSMaxProfAtteint",
        "FicAffRepartitionParProfesseurMaxClasseAtteintPourNiveau"};
    if (colonne != ColonneServices::Verrou || rang >= FTable.NombreVisibles())
        return false;
    const TLigneServiceRepart& l = FTable.Ligne(rang);
    // Causes count from 1 and the table from 0, so cause 1 reads the first entry. Cause 0 or one
    // beyond the table has no text.
    if (l.Cumul() || !l.EstPere || l.EtatService != EtatServiceRepartition::EnEchecRepart || l.CauseEchec == 0 ||
        l.CauseEchec > std::size(raisons))
        return false;
    texte = lsr::Cle(raisons[l.CauseEchec - 1]);
    return true;
}

// ---- Drawing --------------------------------------------------------------------------------------------------

void TListeServicesRepartition::Dessiner(uint8_t colonne, TVokStringList* liste, int32_t ligne, QRect& rect,
                                         uint8_t etat)
{
    QPainter* p = liste != nullptr ? liste->Canvas() : nullptr;
    if (p == nullptr || ligne < 1 || size_t(ligne - 1) >= FTable.NombreVisibles())
        return;
    const TLigneServiceRepart& l = FTable.Ligne(size_t(ligne - 1));
    TJeuxCouleurs jeu;
    TQxSkinListe::JeuCouleursListe(liste, jeu);
    const QColor fond = QCouleur(TQxSkinListe::CouleurFondListe(liste));
    const bool selectionnee = (etat & gdSelected) != 0;
    // Each way out below needs its own restore, otherwise pens, fonts and clips set for one cell
    // would carry over to the next.
    p->save();
    if (l.Cumul()) {
        if (colonne == ColonneServices::Vide)
            p->fillRect(rect, QCouleur(jeu.Couleurs[4]));
        else
            DessinerCumul(liste, ligne, colonne, l, rect);
        p->restore();
        return;
    }
    if (colonne == ColonneServices::Vide) {
        // White, joined to the neighbouring rows of the same group.
        p->fillRect(rect.adjusted(0, -1, 0, 1), Qt::white);
        p->restore();
        return;
    }
    // The three cells are tinted on fathers only, which sets them apart from their sons. A
    // selected row is not filled here, so the grid's selection colour shows through.
    const bool colore = l.EstPere && !selectionnee &&
                        (colonne == ColonneServices::Duree || colonne == ColonneServices::Matiere ||
                         colonne == ColonneServices::Classe);
    if (colore)
        p->fillRect(rect, QCouleur(jeu.Couleurs[2]));
    else if (!selectionnee)
        p->fillRect(rect, fond);
    if (!l.EstPere && colonne == ColonneServices::ProfSouhaite && !selectionnee)
        p->setPen(QCouleur(jeu.Couleurs[4]));
    const auto image = [&](const char* nom) {
        const QImage i = ImageRessource(nom);
        if (!i.isNull())
            p->drawImage(rect.center() - QPoint(i.width() / 2, i.height() / 2), i);
    };
    switch (colonne) {
    case ColonneServices::Facultatif:
        if (l.EstPere && !l.SansProfDeLaDiscipline)
            image("CocheVerte");
        break;
    case ColonneServices::Verrou:
        if (l.EstPere && l.EtatService == EtatServiceRepartition::VerrouilleRepart)
            image("VerrouRouge");
        else if (l.EstPere && l.EtatService == EtatServiceRepartition::EnEchecRepart)
            image("i+Vert");
        break;
    case ColonneServices::Matiere:
        // A father without a subject shows the expand image in place of a text. Any other row
        // falls through to the ordinary text.
        if (l.EstPere && l.Matiere == 0) {
            image(selectionnee ? "DeployerPourLigneSelection" : "DeployerPourLigne");
            break;
        }
        [[fallthrough]];
    default: {
        const std::string texte = FTable.Texte(l, colonne);
        const uint16_t alignement = colonne == ColonneServices::Duree ? DT_RIGHT : DT_LEFT;
        EcrireTexteCellule(*p, rect, colonne == ColonneServices::Discipline ? 8 : 3, 1, QString::fromStdString(texte),
                           uint16_t(alignement | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS));
    }
    }
    p->restore();
}

void TListeServicesRepartition::DessinerCumul(TVokStringList* liste, int32_t ligne, uint8_t colonne,
                                              const TLigneServiceRepart& l, const QRect& rect)
{
    QPainter* p = liste->Canvas();
    TJeuxCouleurs jeu;
    TQxSkinListe::JeuCouleursListe(liste, jeu);
    const QColor bande = QCouleur(TQxSkinListe::CouleurFondListe(liste));
    p->fillRect(rect, QCouleur(jeu.Couleurs[4]));
    p->fillRect(rect.adjusted(0, 3, 0, -3), bande);
    // The line's text runs across the row from the first text column: each cell draws its part of it.
    const int32_t premiere = FTable.Colonne <= ColonneServices::Discipline ? 2 : 1;
    if (colonne < premiere)
        return;
    p->setClipRect(rect);
    // Each cell starts from the same x, that of the first text column, and draws the whole line;
    // the clip lets through its own part, and the parts join up across the row.
    int32_t x = liste->RectangleCellule(premiere, ligne).left() + 3;
    QFont police = p->font();
    police.setPointSize(TaillePoliceServices(FTaille));
    QFont petite = police;
    // One point smaller for the captions, but at least 1, since Qt refuses a point size of 0 or
    // less.
    petite.setPointSize(std::max(1, police.pointSize() - 1));
    const auto ecrire = [&](const std::string& texte, const QFont& f, const QColor& couleur) {
        const QString t = QString::fromStdString(texte);
        p->setFont(f);
        p->setPen(couleur);
        // The width of 4000 is there so that the text is not cut by its own rectangle; the clip
        // sets the real limit. x then moves on by the width drawn, ready for the next piece.
        p->drawText(QRect(x, rect.top(), 4000, rect.height()), Qt::AlignLeft | Qt::AlignVCenter, t);
        x += QFontMetrics(f).horizontalAdvance(t);
    };
    const TCumulServices c = FTable.Cumul(l);
    ecrire(lsr::Cle("FicAffRepartitionParProfesseurTotalHeures"), petite, Qt::black);
    ecrire(lsr::Duree(c.Total), police, Qt::black);
    if (c.AvecApport) {
        x += EcartApresTotal(FTaille);
        ecrire(lsr::Cle("FicAffRepartitionParProfesseurApport"), petite, Qt::black);
        ecrire(lsr::Duree(c.Apport), police, Qt::black);
        if (std::abs(c.Ecart) > 1e-9) {
            x += EcartApresTotal(FTaille);
            ecrire(lsr::Cle("FicAffRepartitionParProfesseurEcart"), petite, Qt::black);
            // The sign is reversed as in TexteCumul: an excess is written with "-" and in red, a
            // shortfall with "+" and in black.
            ecrire((c.Ecart > 0 ? "-" : "+") + lsr::Duree(std::abs(c.Ecart)), police,
                   c.Ecart > 0 ? QColor(Qt::red) : QColor(Qt::black));
        }
    }
    // The group's value over the grouping column's own cell.
    const std::string valeur = FTable.Texte(l, colonne);
    if (!valeur.empty()) {
        // The running text may pass under this cell, so the band is painted again before the value
        // is written.
        p->fillRect(rect.adjusted(0, 3, 0, -3), bande);
        p->setFont(police);
        p->setPen(Qt::black);
        // The width given for the ellipsis is the cell less 5 pixels, the margins of 3 at the left
        // and 2 at the right.
        p->drawText(rect.adjusted(3, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter,
                    QFontMetrics(police).elidedText(QString::fromStdString(valeur), Qt::ElideRight, rect.width() - 5));
    }
    p->setClipping(false);
}

int32_t EcartApresTotal(uint8_t taille)
{
    static constexpr int32_t ecarts[] = {2, 2, 8, 20, 29, 38, 47};
    // Sizes outside 1 to 7 are brought to the nearest end, so the index stays within the table:
    // size 3 gives 8, and size 0 gives 2 like size 1.
    return ecarts[std::clamp<uint8_t>(taille, 1, 7) - 1];
}

int32_t TaillePoliceServices(uint8_t taille)
{
    static constexpr int32_t grandes[] = {8, 8, 8, 9, 9, 9, 10}, petites[] = {6, 7, 7, 7, 7, 7, 8};
    const size_t i = size_t(std::clamp<uint8_t>(taille, 1, 7) - 1);
    // An application font of exactly 12 points selects the larger sizes. Display size 4 gives 9
    // points in that case and 7 otherwise.
    return QGuiApplication::font().pointSize() == 12 ? grandes[i] : petites[i];
}
