/*
 * Fills, sorts and reads the lists of teachers for the screen and for printing. A content owns a
 * table of rows, each holding a teacher's number and a sort key, while the cells are computed on
 * demand by the routines of the column table. Those routines read the current records of the
 * teacher tables, so a teacher must be made current first, and lookups that may move a cursor are
 * followed by a fresh read. Filling creates the rows and then sets their keys for one column;
 * sorting on another column only rewrites the keys. InscrireWinAffProfesseur connects the columns
 * and the sorter to the shared list code.
 */
#include "lists/WinAffProfesseur.h"
#include "placement/solver/ContextePlacement.h"

#include "lists/LignesListe.h"
#include "lists/WinColon.h"
#include "lists/WinTri.h"

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/base/ChaineUnicode.h"
#include "framework/base/DateUtils.h"
#include "framework/base/FormatSettings.h"
#include "framework/time/ComparaisonCles.h"
#include "framework/time/OutilDuree.h"
#include "framework/time/Temps.h"
#include "framework/base/Dictionnaire.h"
#include "model/records/Classes.h"
#include "model/records/DonneesRessources.h"
#include "model/records/Familles.h"
#include "model/records/InfosProfesseurs.h"
#include "model/records/Professeurs.h"
#include "model/records/TauxOccupation.h"
#include "placement/model/StatistiquesPlacement.h"
#include "settings/InfosBase.h"

#include <algorithm>
#include <cstddef>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>

TypeContenuListeProfesseurs ContenuListeProfesseurs;
// Starts null, and TrierContenuProf passes it on as it stands beside the screen content.
TypeContenuListeProfesseurs* ContenuImpressionProfesseurs = nullptr;

// Named, not anonymous: the batches of the build join the files of a folder.
namespace aff_professeurs {

// Also the sort key of a blank numeric cell, which puts blanks last in a rising order, and the
// base from which some columns subtract to show the largest figures first.
constexpr int32_t MaxProf = std::numeric_limits<int32_t>::max();
// This index gives both the order in which a full list is read and the rank that breaks ties
// between rows with equal keys.
constexpr int32_t IndexNomProfesseurs = 3;
using LignesProf = TTableLignesGenre<TypeLigneListeProfesseurs, offsetof(TypeLigneListeProfesseurs, Professeur),
                                     IndexLignesProfesseurs::Professeur, IndexLignesProfesseurs::Affichage>;

TProfesseur* ProfLigne() { return cadre::Article<TProfesseur>(TableProfesseur); }
uint32_t NumeroProfLigne() { return NumeroCourantDe(ProfLigne()); }

int32_t SecondesProf(double jours)
{
    // An infinite or undefined duration would have no usable integer value, so it counts as 0.
    if (!std::isfinite(jours))
        return 0;
    // Durations are in days: an hour and a half is 0.0625 and gives 5400. The result is rounded in
    // 64 bits and then held within plus or minus MaxProf, so it can be negated without overflow.
    return static_cast<int32_t>(std::clamp<long long>(std::llround(jours * 86400.0), -MaxProf, MaxProf));
}
std::string DureeProf(double jours) { return TOutilDuree::DureeEnChaine(TypeDuree{jours}); }
std::string NombreProf(int64_t n) { return std::to_string(n); }
// Date 0 stands for no date and is shown blank.
std::string DateProf(double date) { return date == 0 ? std::string() : DateToStr(date); }
// Rounds down, so the time of day is dropped: 45000.75 gives 45000. Dates of one day then share a
// sort key.
int32_t JourProf(double date) { return std::isfinite(date) ? static_cast<int32_t>(std::floor(date)) : 0; }

// The teacher's information record, when the table stands on it.
const TInfosProfesseur* InfosProfLigne()
{
    auto* i = cadre::Article<TInfosProfesseur>(TableInfosProfesseur);
    const uint32_t p = NumeroProfLigne();
    // The information table has its own cursor and may stand on another teacher. Without the
    // comparison of numbers, a cell would show someone else's details.
    if (i == nullptr || p == 0 || XiNumeroCourant(i) == 0 || i->Professeur != p)
        return nullptr;
    return i;
}
// Takes the routine and not its text, so that the routine runs only once the information record is
// known to belong to the current teacher.
std::string TexteInfosProf(std::string (*texte)()) { return InfosProfLigne() != nullptr ? texte() : std::string(); }

const TStatistiquesRessource* StatsProf()
{
    const uint32_t p = NumeroProfLigne();
    // No placement without a main base, so no statistics.
    if (p == 0 || ContextePlacementOuvert() == nullptr)
        return nullptr;
    // The lookup may move the teacher table. The number was noted beforehand, so the teacher can
    // be made current again for the cell routines that follow.
    TProfesseur* h = ProfLigne();
    const TStatistiquesRessource* s = StatistiquesDeRessource(ContextePlacement(), 0, p);
    if (XiNumeroCourant(h) != p)
        XiLireArticle(h, p);
    return s;
}
// One reader for the various counters, chosen by member pointer. Where there are no statistics the
// counter reads 0, so the columns need no test of their own.
uint32_t StatProf(uint32_t TStatistiquesRessource::*champ)
{
    const TStatistiquesRessource* s = StatsProf();
    return s != nullptr ? s->*champ : 0;
}

double OccupationProf()
{
    TypeDuree d{};
    const uint32_t p = NumeroProfLigne();
    if (p == 0 || !DureeRessource(0, p, d))
        return 0;
    // The duration is computed from other records, so the teacher is read again before the caller
    // goes on to use its fields.
    XiLireArticle(ProfLigne(), p);
    return d.Valeur;
}

// Weighted occupation + AHE + discharge - service, of the current teacher.
double HSAProf()
{
    const uint32_t p = NumeroProfLigne();
    const double v = OccupationPondereeProfesseurCourant() + AHEProfesseurCourant() + DechargeProfesseurCourant();
    // The service is a field of the current record, and the three calls above may have moved it.
    // The teacher must therefore be read again before the subtraction. An 18 hour occupation with
    // 1 hour of AHE, no discharge and an 18 hour service leaves 1 hour, expressed in days; a
    // negative result means the service is not filled.
    XiLireArticle(ProfLigne(), p);
    return v - ProfLigne()->QuotiteService;
}

uint32_t DemiJourneesTravaillees()
{
    // Each day counts two halves, so 5 days with 3 free halves give 7. A negative number of days
    // is taken as 0.
    const uint32_t total = static_cast<uint32_t>(std::max(InfosBase().NombreJours, 0)) * 2;
    const uint32_t libres = StatProf(&TStatistiquesRessource::DemiJourneesLibres);
    // The numbers are unsigned, so the comparison comes first: without it, more free halves than
    // the total would wrap round to a huge count.
    return total > libres ? total - libres : 0;
}

std::string NomFamilleProf()
{
    const auto& f = CrochetsDeLaListeProfesseurs().FamilleDuContexte;
    // Family 0 means that no family is chosen in the current context, and the cell stays blank.
    const uint32_t famille = f ? f() : 0;
    const uint32_t p = NumeroProfLigne();
    if (famille == 0 || p == 0)
        return {};
    auto* r = cadre::Article<TRelationFamille>(TableRelationFamille);
    if (r == nullptr)
        return {};
    XiPositionGuard garde(r);
    // A successful search leaves the relation as the current record, from which the subfamily is
    // then read. The guard covers the relation table during that move.
    return ChercherRelationFamille(famille, p) ? NomSousFamille(r->SousFamille) : std::string();
}

std::string ClassesProf()
{
    std::string texte;
    const uint32_t p = NumeroProfLigne();
    if (p == 0)
        return texte;
    ParcourirClassesDeProfPrincipal(p, [&] {
        // The separator goes in front of the second and later names only, so two classes read as
        // "3A, 4B" with nothing trailing.
        if (!texte.empty())
            texte += ", ";
        texte += NomClasseCourante();
        return false;
    });
    return texte;
}

// Shared by cells whose text comes from outside the list. An unset hook or the absence of a
// current teacher gives a blank cell.
std::string CrochetProf(const std::function<std::string(uint32_t)>& f)
{
    const uint32_t p = NumeroProfLigne();
    return f && p != 0 ? f(p) : std::string();
}

int32_t TauxOccupationProf()
{
    const uint32_t p = NumeroProfLigne();
    if (p == 0)
        return 0;
    const int32_t taux = TauxOccupationRessourceCourante(0);
    // The rate is worked out from other records, so the teacher is made current again before
    // returning.
    XiLireArticle(ProfLigne(), p);
    return taux;
}

// A rate of 99999 is written "99999%", while 100000 and above become "XXX" so that the cell keeps
// a bounded width.
std::string TexteTauxProf(int32_t taux) { return taux >= 100000 ? "XXX" : NombreProf(taux) + "%"; }

bool ToujoursFauxProf() { return false; }

// Adapts a routine that writes one field of the current teacher to the signature of the columns.
// Its answer is passed back, so a refused text is reported as such.
bool ModifierTexteProf(bool (*modifier)(std::string_view), TypeContenuListeProfesseurs& c)
{
    return modifier(c.ValeurEdition.Texte);
}

// Creation takes two cells. The surname alone creates nothing: it waits in the content until
// CreationPrenomProf has the first name as well.
bool CreationNomProf(TypeContenuListeProfesseurs& c)
{
    c.NomEnAttente = c.ValeurEdition.Texte;
    return true;
}

bool CreationPrenomProf(TypeContenuListeProfesseurs& c)
{
    // On refusal the surname is kept, so another first name can be typed for it.
    if (!CreerProfesseur(c.NomEnAttente, c.ValeurEdition.Texte))
        return false;
    c.NomEnAttente.clear();
    // These steps must come before the row is added. A content limited to extracted teachers skips
    // a teacher without the mark, and the row copies the content's marker at the moment it is
    // inserted, so marking later would leave it among the old rows.
    ExtraireProfesseurCourant(true);
    MarquerLignesNouvellesProfesseurs(c);
    AjouterLigneProfesseurCourant(c);
    return true;
}

using ColP = TypeContenuColonneProfesseur;
constexpr uint8_t EditeurPropreProf = 2; // the column's own editor
constexpr int16_t AlG = 0, AlC = 1, AlD = 2;

// The place of a row in this vector is its column number, from 0. Inserting or reordering rows
// would change the meaning of the numbers held elsewhere, such as the 30 and 31 tested in
// FondNormal.
std::vector<TypeColonneProfesseur> ColonnesProfs;

#define Tige(t) VOK_TITRES_TIGE(t)
#define UneCle(c) VOK_TITRE_UNIQUE(c)

// The half-hour, one-hour and longer gaps: in hours when the places last one hour, else in places.
constexpr TTitresColonne TitresTrous[3] = {
    {"WinColonDemiHCourt", "WinColonDemiHLong", "WinColonDemiSeqCourt", "WinColonDemiSeqLong", false},
    {"WinColonTrou1hCourt", "WinColonTrou1hCourt", "WinColonTrou1seqCourt", "WinColonTrou1seqCourt", false},
    {"WinColonTrouNhCourt", "WinColonTrouNhLong", "WinColonTrouNSeqCourt", "WinColonTrouNSeqCourt", false},
};

TVueColonne Dessinee(const char* conseil, const char* conseilSequences = nullptr)
{
    return {TVueColonne::Dessinee, conseil, conseilSequences};
}
TVueColonne Substitut() { return {TVueColonne::Substitut, nullptr, nullptr}; }
TVueColonne Absente() { return {}; }

// One row of the table: what the column definitions store, its default print position in the services
// workgroup, how the windows declare it, and its cell.
void AjouterColonneProf(const TColonneListe& colonne, uint8_t positionImpressionServices,
                        const std::array<TVueColonne, VueProfesseurs::Nombre>& vues, const ColP& contenu)
{
    TypeColonneProfesseur c;
    // The row is assembled from its two base parts and then its own fields. It is appended last,
    // so the order of the calls decides the numbering.
    static_cast<TColonneListe&>(c) = colonne;
    static_cast<ColP&>(c) = contenu;
    c.PositionImpressionServices = positionImpressionServices;
    c.Vues = vues;
    ColonnesProfs.push_back(c);
}

// A column of a text of the teacher's information record (blank without one), edited by its own editor.
template <std::string (*Texte)()>
ColP ColonneTexteInfosProf()
{
    return ColP{AlG, [] { return TexteInfosProf(Texte); }, nullptr, nullptr, nullptr, nullptr, EditeurPropreProf};
}

// A date of the teacher's information record at `Decalage` (0 without one); the record is packed, hence read
// by bytes.
template <size_t Decalage>
double DateInfosProf()
{
    // Stays 0 when the teacher has no information record, and DateProf then shows a blank.
    double date = 0;
    if (const TInfosProfesseur* i = InfosProfLigne())
        std::memcpy(&date, reinterpret_cast<const unsigned char*>(i) + Decalage, sizeof date);
    return date;
}
// A column of such a date, sorted by its day, edited by its own editor.
template <size_t Decalage>
ColP ColonneDateInfosProf()
{
    return ColP{AlG, [] { return DateProf(DateInfosProf<Decalage>()); },
                [] { return JourProf(DateInfosProf<Decalage>()); }, nullptr, nullptr, nullptr, EditeurPropreProf};
}

// What the column definitions take of the teacher columns, entered in the table's order.
void InscrireColonnesDefiniesProf();

// The teacher columns in the order of their stored names: a new column is a new row at the end.
void ConstruireColonnesProf()
{
    // Emptied first so that a second call rebuilds the table and does not double its rows.
    ColonnesProfs.clear();
    // Given to columns where zero is a real figure. Without it a zero would be treated as blank:
    // its sort key would become MaxProf and the cell would count as empty.
    const TRoutineVideProfesseur jamais = ColonneJamaisVide;
    // Holds number 0 and has no cell routine, so the first real column is number 1. Removing it
    // would shift the numbers of the rest.
    AjouterColonneProf(
        {"ColProfBidon", TTitresColonne{}, LargeursColonneBidon, 42, false}, 0, {},
        ColP{AlG, nullptr, nullptr, nullptr, nullptr, nullptr, EditeurPropreProf});
    AjouterColonneProf(
        {"ColProfCiv", Tige("Civ"), LargeursColonneCommunes, 42, true}, 1,
        {Dessinee("FicListeProfesseurHintCivilite"),
         Dessinee("FicListeVSProfesseurHintCivilite"),
         Dessinee("FicListeAbsenceProfesseurHintCivilite")},
        ColP{AlG, [] { return LibelleCiviliteProfesseurCourant(); }, nullptr, nullptr, nullptr, nullptr, EditeurPropreProf});
    // This column and the next are the only ones with a creation routine: here the surname is put
    // aside, and the next one creates the teacher. Existing names are changed through the
    // modification routine instead.
    AjouterColonneProf(
        {"ColProfNom", Tige("NomProf"), LargeursColonne(95, 105, 105, 115, 130, 140, 150, 108), 92, true}, 2,
        {Dessinee("FicListeProfesseurHintNom"),
         Dessinee("FicListeVSProfesseurHintNom"),
         Dessinee("FicListeAbsenceProfesseurHintNom")},
        ColP{AlG, [] { return NomProfesseurCourant(); }, nullptr, nullptr, CreationNomProf,
             [](TypeContenuListeProfesseurs& c) { return ModifierTexteProf(ModifierNomProfesseurCourant, c); }, 1, 30, 1});
    AjouterColonneProf(
        {"ColProfPrenom", Tige("Prenom"), LargeursColonne(80, 90, 90, 100, 110, 120, 130, 90), 92, true}, 3,
        {Dessinee("FicListeProfesseurHintPrenom"),
         Dessinee("FicListeVSProfesseurHintPrénom"),
         Dessinee("FicListeAbsenceProfesseurHintPrenom")},
        ColP{AlG, [] { return PrenomProfesseurCourant(); }, nullptr, nullptr, CreationPrenomProf,
             [](TypeContenuListeProfesseurs& c) { return ModifierTexteProf(ModifierPrenomProfesseurCourant, c); }, 1, 16});
    AjouterColonneProf(
        {"ColProfFamille", Tige("Famille"), LargeursColonneCommunes, 92, true}, 20,
        {Dessinee("FicListeProfesseurHintFamille"), Substitut(), {}},
        ColP{AlG, NomFamilleProf, nullptr, nullptr, nullptr, nullptr, EditeurPropreProf});
    AjouterColonneProf(
        {"ColProfAbreviation", Tige("Abrev"), LargeursColonneCommunes, 92, true}, 21,
        {Dessinee("FicListeProfesseurHintAbreviation"), Substitut(), {}},
        ColP{AlG, [] { return CodeProfesseurCourant(); }, nullptr, nullptr, nullptr,
             [](TypeContenuListeProfesseurs& c) { return ModifierTexteProf(ModifierAbreviationProfesseurCourant, c); }, 1, 5});
    // The text is a formatted duration, but the order follows the seconds, so 9 hours come before
    // 10 hours, which a comparison of texts would not ensure.
    AjouterColonneProf(
        {"ColProfApp", Tige("App"), LargeursColonneCommunes, 42, true}, 12,
        {Dessinee("FicListeProfesseurHintQuotite"), Dessinee("FicListeVSProfesseurHintApport"), {}},
        ColP{AlD, [] { return DureeProf(ProfLigne()->QuotiteService); }, [] { return SecondesProf(ProfLigne()->QuotiteService); }, jamais,
             nullptr, nullptr, EditeurPropreProf});
    AjouterColonneProf(
        {"ColProfOcc", Tige("Occ"), LargeursColonneCommunes, 42, false}, 0,
        {Dessinee("FicListeProfesseurHintOccupation"), Substitut(), {}},
        ColP{AlD, [] { return DureeProf(OccupationProf()); }, [] { return SecondesProf(OccupationProf()); }, jamais});
    // Text and value each compute the occupation afresh, and that is costlier than reading a
    // field. Sorts and painting therefore go through LireCelluleCourante, which runs each routine
    // once per cell.
    AjouterColonneProf(
        {"ColProfTrouGlobal", TitresColonne("WinColonTrouGlobalCourt", "WinColonTrouGlobal"), LargeursColonneCommunes, 42, false}, 0,
        {Dessinee("FicListeProfesseurHintTrousGlobal"), Substitut(), Dessinee("FicListeProfesseurHintTrousGlobal")},
        ColP{AlD, nullptr, [] { return int32_t(StatProf(&TStatistiquesRessource::NombreTrous)); }, jamais});
    // Like its neighbours, this column has no text routine: the cell shows the value itself as a
    // plain number, here the sum of the two duration counters.
    AjouterColonneProf(
        {"ColProfTrouCumul", Tige("TrouCumul"), LargeursColonneCommunes, 42, false}, 0,
        {Dessinee("FicListeProfesseurHintTrousCumul"), Substitut(), {}},
        ColP{AlD, nullptr,
             [] {
                 return int32_t(StatProf(&TStatistiquesRessource::DureeTrousHeures) +
                                StatProf(&TStatistiquesRessource::DureeTrousReste));
             },
             jamais});
    AjouterColonneProf(
        {"ColProfTrouDemiHeure", TitresTrous[0], LargeursColonneCommunes, 42, false}, 25,
        {Dessinee("FicListeProfesseurHintTousDemiHeure", "FicListeProfesseurHintTousDemiSeq"), Substitut(), {}},
        ColP{AlD, nullptr, [] { return int32_t(StatProf(&TStatistiquesRessource::TrousCourts)); }, jamais});
    AjouterColonneProf(
        {"ColProfTrou1h", TitresTrous[1], LargeursColonneCommunes, 42, false}, 26,
        {Dessinee("FicListeProfesseurHintTrous1h", "FicListeProfesseurHintTrous1Seq"), Substitut(), {}},
        ColP{AlD, nullptr, [] { return int32_t(StatProf(&TStatistiquesRessource::TrousMoyens)); }, jamais});
    AjouterColonneProf(
        {"ColProfTrouNh", TitresTrous[2], LargeursColonneCommunes, 42, false}, 27,
        {Dessinee("FicListeProfesseurHintTrousNh", "FicListeProfesseurHintTrousNSeq"), Substitut(), {}},
        ColP{AlD, nullptr, [] { return int32_t(StatProf(&TStatistiquesRessource::TrousLongs)); }, jamais});
    AjouterColonneProf(
        {"ColProfCoursIsoles", Tige("CoursIsoles"), LargeursColonneCommunes, 42, false}, 28,
        {Dessinee("FicListeProfesseurHintCoursIsoles"), Substitut(), {}},
        ColP{AlD, nullptr, [] { return int32_t(StatProf(&TStatistiquesRessource::NombreCoursIsoles)); }, jamais});
    // The text is in days and the key in half-days, so 7 half-days show as 3.5 with the local
    // decimal sign and sort as 7.
    AjouterColonneProf(
        {"ColProfDemiJour", Tige("DemiJour"), LargeursColonneCommunes, 42, false}, 29,
        {Dessinee("FicListeProfesseurHintDemiJour"), Substitut(), {}},
        ColP{AlD, [] { return TexteDemiJourneesEnJours(DemiJourneesTravaillees()); },
             [] { return int32_t(DemiJourneesTravaillees()); }, jamais});
    AjouterColonneProf(
        {"ColProfPond", Tige("HeurePond"), LargeursColonneCommunes, 42, false}, 30,
        {Dessinee("FicListeProfesseurHintOccupationPonderee"), Substitut(), {}},
        ColP{AlD, [] { return DureeProf(OccupationPondereeProfesseurCourant()); },
             [] { return SecondesProf(OccupationPondereeProfesseurCourant()); }, jamais});
    AjouterColonneProf(
        {"ColProfAHE", Tige("AHE"), LargeursColonneCommunes, 42, true}, 31,
        {Dessinee("FicListeProfesseurHintAHE"), Dessinee("FicListeProfesseurHintAHE"), {}},
        ColP{AlD, [] { return DureeProf(AHEProfesseurCourant()); }, [] { return SecondesProf(AHEProfesseurCourant()); }, jamais,
             nullptr, nullptr, EditeurPropreProf});
    AjouterColonneProf(
        {"ColProfDecharge", Tige("Decharge"), LargeursColonneCommunes, 42, true}, 32,
        {Dessinee("FicListeProfesseurHintDecharge"), Dessinee("FicListeProfesseurHintDecharge"), {}},
        ColP{AlD, [] { return DureeProf(DechargeProfesseurCourant()); }, [] { return SecondesProf(DechargeProfesseurCourant()); },
             jamais, nullptr, nullptr, EditeurPropreProf});
    AjouterColonneProf(
        {"ColProfHSA", Tige("HSA"), LargeursColonneCommunes, 42, false}, 33,
        {Dessinee("FicListeProfesseurHintHSA"), Substitut(), {}},
        ColP{AlD, [] { return DureeProf(HSAProf()); }, [] { return SecondesProf(HSAProf()); },
             jamais});
    AjouterColonneProf(
        {"ColProfDisci", Tige("Disci"), LargeursColonneCommunes, 92, true}, 13,
        {Dessinee("FicListeProfesseurHintDiscipline"), Dessinee("FicListeVSProfesseurHintDiscipline"), {}},
        ColP{AlG, [] { return NomDisciplineProfesseurCourant(); }, nullptr, nullptr, nullptr, nullptr, EditeurPropreProf});
    AjouterColonneProf(
        {"ColProfMh", Tige("Mh"), LargeursColonneCommunes, 42, true}, 14,
        {Dessinee("FicListeProfesseurHintMH"), Substitut(), {}},
        ColP{AlC, [] { return TexteMaxHeuresProfesseurCourant(); },
             [] {
                 // Packs three limits into one key: 6 for the day, 4 for the morning and 3 for the
                 // afternoon give 6430. The day then weighs most, followed by the morning, as long
                 // as the morning and afternoon values stay below ten.
                 const TProfesseur& p = *ProfLigne();
                 return int32_t(p.MaxHeuresParJour * 1000 + p.MaxHeuresMatin * 100 + p.MaxHeuresApresMidi);
             },
             jamais, nullptr, nullptr, EditeurPropreProf});
    AjouterColonneProf(
        {"ColProfJEG", Tige("JEG"), LargeursColonneCommunes, 82, true}, 34,
        {Dessinee("FicListeProfesseurHintJEG"), {}, {}},
        ColP{AlC,
             [] {
                 const TProfesseur& p = *ProfLigne();
                 return TexteJoursEcourtes(p.NombreMatinsEcourtes, p.HeureMatinsEcourtes, true) + "-" +
                        TexteJoursEcourtes(p.NombreApresMidisEcourtes, p.HeureApresMidisEcourtes, false);
             },
             [] {
                 const TProfesseur& p = *ProfLigne();
                 // A side counts only when both its number and its hour are set. With 2 and 3 for
                 // the mornings, 1 and 4 for the afternoons, the key is 20000 + 3000 + 100 + 4 =
                 // 23104. The sum is made in 64 bits and capped at MaxProf, so large values cannot
                 // turn negative.
                 int64_t v = 0;
                 if (p.NombreMatinsEcourtes != 0 && p.HeureMatinsEcourtes != 0)
                     v += int64_t{p.NombreMatinsEcourtes} * 10000 + int64_t{p.HeureMatinsEcourtes} * 1000;
                 if (p.NombreApresMidisEcourtes != 0 && p.HeureApresMidisEcourtes != 0)
                     v += int64_t{p.NombreApresMidisEcourtes} * 100 + p.HeureApresMidisEcourtes;
                 return static_cast<int32_t>(std::min<int64_t>(v, MaxProf));
             },
             jamais, nullptr, nullptr, EditeurPropreProf});
    // The key is negated to put the most generous guarantee first: 1 day and 2 half-days show
    // "1-2" and sort as -102, ahead of a teacher with none at 0.
    AjouterColonneProf(
        {"ColProfPLG", Tige("PLG"), LargeursColonneCommunes, 42, true}, 7,
        {Dessinee("FicListeProfesseurHintPLG"), Substitut(), {}},
        ColP{AlC,
             [] { return NombreProf(ProfLigne()->JoursLibresGarantis) + "-" + NombreProf(ProfLigne()->DemiJoursLibresGarantis); },
             [] { return -int32_t(ProfLigne()->JoursLibresGarantis * 100 + ProfLigne()->DemiJoursLibresGarantis); }, jamais,
             nullptr, nullptr, EditeurPropreProf});
    AjouterColonneProf(
        {"ColProfDJT", Tige("DJT"), LargeursColonneCommunes, 42, true}, 35,
        {Dessinee("FicListeProfesseurHintDJT"), Substitut(), {}},
        ColP{AlC,
             [] {
                 // The value 8 is shown as a star and not as a figure, so 3 mornings with 8
                 // afternoons read "3-*".
                 const auto texte = [](uint32_t n) { return n == 8 ? std::string("*") : NombreProf(n); };
                 return texte(ProfLigne()->MaxMatinsTravailles) + "-" + texte(ProfLigne()->MaxApresMidisTravailles);
             },
             [] {
                 // The starred value weighs nothing in the order. Mornings 3 with afternoons 8
                 // give -300, and 4 with 2 give -420, which comes first.
                 const auto v = [](uint32_t n) { return n == 8 ? 0 : int32_t(n); };
                 return -(v(ProfLigne()->MaxMatinsTravailles) * 100) - v(ProfLigne()->MaxApresMidisTravailles) * 10;
             },
             jamais, nullptr, nullptr, EditeurPropreProf});
    // Neither text nor value, only the test for blank. Marked teachers therefore get key 0 and
    // come before the others, which get 1.
    AjouterColonneProf(
        {"ColProfTravDemi", Tige("TravDemi"), LargeursColonneCommunes, 15, true}, 36,
        {Dessinee("FicListeProfesseurHintTravDemi"), Substitut(), {}},
        ColP{AlG, nullptr, nullptr, [] { return ProfLigne()->TravailEnDemiJournee == 0; }, nullptr, nullptr, EditeurPropreProf});
    AjouterColonneProf(
        {"ColProfSta", Tige("Sta"), LargeursColonneCommunes, 42, true}, 37,
        {Dessinee("FicListeProfesseurHintStatut"), Dessinee("FicListeVSProfesseurHintStatut"), {}},
        ColP{AlG, [] { return LibelleStatutProfesseurCourant(); }, nullptr, nullptr, nullptr, nullptr, EditeurPropreProf});
    // Subtracting from MaxProf puts the largest counts first: 3 half-days sort ahead of 2, and 0
    // comes last. The count is capped before its conversion to a signed number, so the result
    // never goes below zero.
    AjouterColonneProf(
        {"ColProfAbs", Tige("Abs"), LargeursColonneCommunes, 42, false}, 38,
        {Dessinee("FicListeProfesseurHintDJLibre"),
         Substitut(),
         Dessinee("FicListeAbsenceProfesseurHintDemiJourLibre")},
        ColP{AlD, [] { return NombreProf(DemiJourneesAbsenceProfesseurCourant()); },
             [] { return MaxProf - int32_t(std::min<uint32_t>(DemiJourneesAbsenceProfesseurCourant(), MaxProf)); }, jamais});
    AjouterColonneProf(
        {"ColProfCns", Tige("CNS"), LargeursColonneCommunes, 42, false}, 39,
        {Dessinee("FicListeProfesseurHintCNS"), Substitut(), {}},
        ColP{AlG,
             [] {
                 uint32_t total = 0, marques = 0;
                 return ConseilsProfesseurCourant(total, marques) ? NombreProf(total) : std::string();
             },
             [] {
                 // The answer is not tested because the call sets both counts to 0 when it finds
                 // nothing, and 0 gives the last place in the order.
                 uint32_t total = 0, marques = 0;
                 ConseilsProfesseurCourant(total, marques);
                 return MaxProf - int32_t(std::min<uint32_t>(total, MaxProf));
             },
             jamais});
    AjouterColonneProf(
        {"ColInfosProf", UneCle("WinColonInfosProf"), LargeursColonneCommunes, 42, true}, 16,
        {Dessinee("FicListeProfesseurHintInfos"), Substitut(), {}},
        ColP{AlG, [] { return InfosProfesseurCourant(); }, nullptr, nullptr, nullptr,
             [](TypeContenuListeProfesseurs& c) { return ModifierTexteProf(ModifierInfosProfesseurCourant, c); }, 1, 40});
    // A negative maximum is raised to 0 before the subtraction. Otherwise the key would exceed
    // MaxProf and overflow.
    AjouterColonneProf(
        {"ColProfHSMax", TitresColonne("WinColonProfHSMax", "WinColonProfHSMaxLong"), LargeursColonneCommunes, 42, true}, 40,
        {Dessinee("FicListeProfesseurHintHSMax"), Substitut(), {}},
        ColP{AlD, [] { return DureeProf(ProfLigne()->MaxHeuresServices); },
             [] { return MaxProf - std::max(SecondesProf(ProfLigne()->MaxHeuresServices), 0); }, jamais, nullptr, nullptr, EditeurPropreProf});
    AjouterColonneProf(
        {"ColProfRempPotentiel", Tige("ProfRempPot"), LargeursColonneCommunes, 42, true}, 41,
        {Dessinee("FicListeProfesseurHintStatutRemplacant"),
         Substitut(),
         Dessinee("FicListeAbsenceProfesseurHintRemplacant")},
        ColP{AlG, nullptr, nullptr, [] { return ProfLigne()->RemplacantPotentiel == 0; }, nullptr, nullptr, EditeurPropreProf});
    // Without a value routine the order comes from the text. A zero is written as a blank, which
    // places it after the filled cells.
    AjouterColonneProf(
        {"ColProfHeuresP1", Tige("ProfHeuresP1"), LargeursColonneCommunes, 42, true}, 42,
        {Absente(), {}, Dessinee("FicListeAbsenceProfesseurHintHeuresP1")},
        ColP{AlD, [] { return ProfLigne()->NombreHeuresP1 == 0 ? std::string() : NombreProf(ProfLigne()->NombreHeuresP1); },
             nullptr, nullptr, nullptr, nullptr, EditeurPropreProf});
    AjouterColonneProf(
        {"ColProfClasses", Tige("ProfClasses"), LargeursColonneCommunes, 42, true}, 43,
        {Dessinee("FicListeProfesseurHintClasses"), Substitut(), {}},
        ColP{AlG, ClassesProf, nullptr, nullptr, nullptr, nullptr, EditeurPropreProf});
    AjouterColonneProf(
        {"ColProfEmail", UneCle("WinColonEmailCourt"), LargeursColonne(160, 180, 200, 200, 210, 220, 230, 200), 42, true}, 44,
        {Dessinee("FicListeProfesseurHintEmail"), {}, {}},
        ColP{AlG, [] { return EMailProfesseurCourant(); }, nullptr, nullptr, nullptr,
             [](TypeContenuListeProfesseurs& c) { return ModifierTexteProf(ModifierEMailProfesseurCourant, c); }, 1, 60});
    AjouterColonneProf(
        {"ColProfCodeGrade", Tige("ProfCodeGrade"), LargeursColonneCommunes, 42, false}, 45,
        {Substitut(), Dessinee("FicListeVSProfesseurGrade"), {}},
        ColonneTexteInfosProf<GradeInfosProfesseurCourant>());
    AjouterColonneProf(
        {"ColProfDateGrade", Tige("ProfDateGrade"), LargeursColonneCommunes, 42, false}, 47,
        {Substitut(), Dessinee("FicListeVSProfesseurDateGrade"), {}},
        ColonneDateInfosProf<offsetof(TInfosProfesseur, DateGrade)>());
    // Blank when the record is missing as well as for echelon 0, so both cases sort last with key
    // MaxProf.
    AjouterColonneProf(
        {"ColProfEchelonGrade", Tige("ProfEchelonGrade"), LargeursColonneCommunes, 42, false}, 4,
        {Substitut(), Dessinee("FicListeVSProfesseurEchGrade"), {}},
        ColP{AlD, [] { return TexteInfosProf(EchelonGradeInfosProfesseurCourant); },
             [] { return InfosProfLigne() != nullptr ? InfosProfLigne()->EchelonGrade : 0; },
             // Echelon 0 is none, unlike the zero of a count.
             [] { return InfosProfLigne() == nullptr || InfosProfLigne()->EchelonGrade == 0; }, nullptr, nullptr, EditeurPropreProf});
    // This date is a field of the teacher's own record, whereas the grade, assignment and
    // inspection dates come from the information record. It is therefore shown even when that
    // record is missing.
    AjouterColonneProf(
        {"ColProfDateEchelon", Tige("ProfDateEchelon"), LargeursColonneCommunes, 42, false}, 5,
        {Substitut(), Dessinee("FicListeVSProfesseurDateEchelon"), {}},
        ColP{AlG, [] { return DateProf(ProfLigne()->DateEntreeEchelon); }, [] { return JourProf(ProfLigne()->DateEntreeEchelon); },
             nullptr, nullptr, nullptr, EditeurPropreProf});
    AjouterColonneProf(
        {"ColProfModAffectatuin", Tige("ProfModAffectatuin"), LargeursColonneCommunes, 42, false}, 6,
        {Substitut(), Dessinee("FicListeVSProfesseurModAffectation"), {}},
        ColonneTexteInfosProf<ModaliteAffectationInfosProfesseurCourant>());
    AjouterColonneProf(
        {"ColProfDateAffectation", Tige("ProfDateAffectation"), LargeursColonneCommunes, 42, false}, 8,
        {Substitut(), Dessinee("FicListeVSProfesseurDateAffectation"), {}},
        ColonneDateInfosProf<offsetof(TInfosProfesseur, DateAffectation)>());
    AjouterColonneProf(
        {"ColProfModService", Tige("ProfModService"), LargeursColonneCommunes, 42, false}, 9,
        {Substitut(), Dessinee("FicListeVSProfesseurModService"), {}},
        ColonneTexteInfosProf<ModaliteServiceInfosProfesseurCourant>());
    AjouterColonneProf(
        {"ColProfDateInspection", Tige("ProfDateInspection"), LargeursColonneCommunes, 42, false}, 10,
        {Substitut(), Dessinee("FicListeVSProfesseurDateInspection"), {}},
        ColonneDateInfosProf<offsetof(TInfosProfesseur, DateInspection)>());
    AjouterColonneProf(
        {"ColProfFonction", Tige("ProfFonction"), LargeursColonneCommunes, 42, false}, 11,
        {Substitut(), Dessinee("FicListeVSProfesseurFonction"), {}},
        ColonneTexteInfosProf<FonctionProfInfosProfesseurCourant>());
    AjouterColonneProf(
        {"ColProfNatureSupport", Tige("ProfNatureSupport"), LargeursColonneCommunes, 42, false}, 15,
        {Substitut(), Dessinee("FicListeVSProfesseurNatureSupport"), {}},
        ColonneTexteInfosProf<NatureSupportInfosProfesseurCourant>());
    AjouterColonneProf(
        {"ColProfSupport", Tige("ProfSupport"), LargeursColonneCommunes, 42, false}, 17,
        {Substitut(), Dessinee("FicListeVSProfesseurSupport"), {}},
        ColP{AlG, [] { return TexteInfosProf(SupportInfosProfesseurCourant); },
             [] { return InfosProfLigne() != nullptr ? int32_t(InfosProfLigne()->Support) : 0; }, jamais, nullptr, nullptr, EditeurPropreProf});
    AjouterColonneProf(
        {"ColProfCDS", Tige("ProfCDS"), LargeursColonneCommunes, 42, false}, 18,
        {Substitut(), Dessinee("FicListeVSProfesseurCDS"), {}},
        ColP{AlG,
             [] {
                 // The sign is tested after rounding to seconds, so a tiny residue of the floating
                 // sum does not count as a gap. Minus one hour gives the incomplete text, plus one
                 // hour the complete one, and exactly 0 a blank.
                 const int32_t s = SecondesProf(HSAProf());
                 return s == 0 ? std::string()
                               : TraduireCle(s < 0 ? "WinAffVSProfesseurServiceIncomplet"
                                                   : "WinAffVSProfesseurServiceComplet");
             },
             [] { return SecondesProf(HSAProf()); }, jamais});
    AjouterColonneProf(
        {"ColProfSalleRencontre", TitresFixesColonne("Salle", "Salle"), LargeursColonneCommunes, 42, false}, 19,
        {},
        ColP{AlG, [] { return CrochetProf(CrochetsDeLaListeProfesseurs().SalleRencontre); }, nullptr, nullptr, nullptr,
             nullptr, EditeurPropreProf});
    AjouterColonneProf(
        {"ColProfCivPrenomNom", TitresFixesColonne("Nom", "Nom"), LargeursColonne(130, 140, 150, 160, 170, 180, 190, 160), 42, false}, 48,
        {},
        ColP{AlG, [] { return NomCompletProfesseurCourant(9); }});
    AjouterColonneProf(
        {"ColProfNomEtPrenom", Tige("ProfNomEtPrenom"), LargeursColonneCommunes, 42, false}, 49, {},
        ColP{AlG, [] { return NomCompletProfesseurCourant(2); }});
    // One hook serves this column and the next; the flag passed to it is false here and true
    // there.
    AjouterColonneProf(
        {"ColProfNomProfesseurGEP", Tige("ProfNomProfesseurGEP"), LargeursColonneCommunes, 42, false}, 0, {},
        ColP{AlG,
             [] {
                 const auto& f = CrochetsDeLaListeProfesseurs().NomProfesseurGEP;
                 return f && NumeroProfLigne() != 0 ? f(NumeroProfLigne(), false) : std::string();
             },
             nullptr, nullptr, nullptr, nullptr, EditeurPropreProf});
    AjouterColonneProf(
        {"ColProfPrenomProfesseurGEP", Tige("ProfPrenomProfesseurGEP"), LargeursColonneCommunes, 42, false}, 0, {},
        ColP{AlG,
             [] {
                 const auto& f = CrochetsDeLaListeProfesseurs().NomProfesseurGEP;
                 return f && NumeroProfLigne() != 0 ? f(NumeroProfLigne(), true) : std::string();
             },
             nullptr, nullptr, nullptr, nullptr, EditeurPropreProf});
    // Negated so that the highest rates come first: 85 sorts as -85, ahead of 40. Rates shown as
    // "XXX" keep their true value in the key and lead the list.
    AjouterColonneProf(
        {"ColProfTOP", Tige("TOP"), LargeursColonneCommunes, 42, false}, 0,
        {Dessinee("FicListeProfesseurHintTOP"), {}, {}},
        ColP{AlD, [] { return TexteTauxProf(TauxOccupationProf()); }, [] { return -TauxOccupationProf(); }, jamais});
    AjouterColonneProf(
        {"ColProfMatierePref", Tige("ProfMatierePref"), LargeursColonneCommunes, 42, true}, 0,
        {Dessinee("FicListeProfesseurHintMatierePref"), {}, {}},
        ColP{AlG, [] { return LibelleMatierePrefProfesseurCourant(); }, nullptr, nullptr, nullptr, nullptr, EditeurPropreProf});
    AjouterColonneProf(
        {"ColProfTOPRencontre", Tige("ProfTOPRencontre"), LargeursColonneCommunes, 42, false}, 0, {},
        ColP{AlD, [] { return TexteTauxProf(TauxRencontreProfesseurCourant()); },
             [] { return -TauxRencontreProfesseurCourant(); }, jamais});
    AjouterColonneProf(
        {"ColProfPublicationImp", Tige("PublicationImp"), LargeursColonneCommunes, 42, false}, 0,
        {Dessinee("FicListeRessourceHintPublicationImp"), {}, {}},
        ColP{AlC, nullptr,
             [] {
                 const auto& f = CrochetsDeLaListeProfesseurs().ValeurPublication;
                 return f && NumeroProfLigne() != 0 ? f(NumeroProfLigne()) : 0;
             },
             jamais});
#undef Tige
#undef UneCle
}


// Goes through ColonnesProfesseurs so that the table is built if it was not yet. Callers test the
// result for null before using it.
const TypeColonneProfesseur* ColonneProf(uint8_t colonne) { return LigneDeColonne(ColonnesProfesseurs(), colonne); }

void EcrireTexteTriProf(TypeLigneListeProfesseurs& ligne, const std::string& utf8)
{
    // Sort keys and the text typed for a search are both written here, so the two have the same
    // form when the index compares them.
    cadre::PoserTexte(ligne.TexteTri, 0, sizeof ligne.TexteTri, utf8);
}

void CreerLignesProf(TypeContenuListeProfesseurs& c)
{
    auto* h = CreerTableLignes(c.Lignes, IndexLignesProfesseurs::Professeur,
                               offsetof(TypeLigneListeProfesseurs, Professeur),
                               IndexLignesProfesseurs::Affichage, 4);
    // The display order compares the marker first, inversely, so that new rows with marker 1 stand
    // ahead of the others. Then come the sort value, the text and, to settle ties, the rank in the
    // order of names.
    XiDefinirCle(h, IndexLignesProfesseurs::Affichage, 1, &h->Marqueur, 1, ComparerOctetInverse);
    // Compared as signed numbers, because several columns negate their key to reverse the order.
    XiDefinirCle(h, IndexLignesProfesseurs::Affichage, 2, &h->ValeurTri, 4, ComparerEntiers);
    XiDefinirCle(h, IndexLignesProfesseurs::Affichage, 3, h->TexteTri, sizeof h->TexteTri, ComparerChainesCourtes);
    XiDefinirCle(h, IndexLignesProfesseurs::Affichage, 4, &h->PositionNom, 4, ComparerCardinaux);
    // A second index on the text alone serves the search by typing, where neither marker nor value
    // may come before the text.
    XiDefinirIndex(h, IndexLignesProfesseurs::Texte, 1, false);
    XiDefinirCle(h, IndexLignesProfesseurs::Texte, 1, h->TexteTri, sizeof h->TexteTri, ComparerChainesCourtes);
}

// These two records stand for a missing teacher. The full list leaves them out, and their
// extraction mark cannot be changed.
bool EstProfFictif(uint32_t professeur)
{
    return professeur == ProfesseurSansNom() || professeur == ProfesseurNonDesigne();
}

void AjouterListeProf(TypeContenuListeProfesseurs& c, const TListeCardinaux& liste)
{
    TProfesseur* p = ProfLigne();
    for (uint32_t i = 0; i < liste.Nombre; ++i)
        if (XiLireArticle(p, liste.Elements[i]))
            AjouterLigneProfesseurCourant(c);
}

// The sorter of the teacher lists: the screen list's or the print's content re-sorted on its column.
bool TrierContenuProf(uint8_t liste, uint8_t colonne)
{
    return TrierContenuDuGenre(liste, ContenuListeProfesseurs, ContenuImpressionProfesseurs, colonne, FixerTriContenuListeProfesseurs);
}

} // namespace aff_professeurs

using namespace aff_professeurs;

uint32_t ProfesseurCourant() { return NumeroCourantDe(cadre::Handle(TableProfesseur)); }

bool RendreProfesseurCourant(uint32_t professeur) { return RendreCourantDe(cadre::Handle(TableProfesseur), professeur); }

bool RendreProfesseurCourantAvecInfos(uint32_t professeur)
{
    // The order matters: the information record is looked up for the current teacher, so the
    // teacher must be read first.
    return RendreProfesseurCourant(professeur) && ChercherInfosProfesseurCourant();
}

bool RendreCourantPremierProfesseurSelectionne(const TListeCardinaux& selection)
{
    void* p = cadre::Handle(TableProfesseur);
    // An empty selection is not a failure: the teacher already current is kept, and the last test
    // then checks that there is one.
    if (p == nullptr || (selection.Nombre > 0 && !XiLireArticle(p, selection.Elements[0])))
        return false;
    return XiNumeroCourant(p) != 0 && ChercherInfosProfesseurCourant();
}

std::vector<uint32_t> ProfesseursSelectionnesOuCourant(const TListeCardinaux& selection)
{
    // Copied into a vector, so the caller can go through the numbers even if the selection changes
    // meanwhile. The result is empty only when nothing is selected and no teacher is current.
    std::vector<uint32_t> professeurs(selection.Elements, selection.Elements + selection.Nombre);
    if (const uint32_t courant = ProfesseurCourant(); professeurs.empty() && courant != 0)
        professeurs.push_back(courant);
    return professeurs;
}

void InfosDesProfesseurs(const std::vector<uint32_t>& professeurs, TListeCardinaux& infos)
{
    void* p = cadre::Handle(TableProfesseur);
    void* i = cadre::Handle(TableInfosProfesseur);
    if (p == nullptr || i == nullptr)
        return;
    XiPositionGuard garde(p);
    for (uint32_t n : professeurs)
        if (XiLireArticle(p, n) && ChercherInfosProfesseurCourant())
            AjouterDansListeTrieeSansDoublon(XiNumeroCourant(i), infos);
}

// Its use is as the blank test of a column: being present, it overrides the rule that a zero value
// is blank.
bool ColonneJamaisVide() { return false; }

std::string TexteHSAProfesseur(uint32_t professeur)
{
    TProfesseur* h = ProfLigne();
    if (h == nullptr)
        return {};
    // The guard keeps this lookup from moving the teacher on which the caller stands, since
    // HSAProf works on the current record.
    XiPositionGuard garde(h);
    if (!XiLireArticle(h, professeur))
        return {};
    return DureeProf(HSAProf());
}

// Answers 0 both for a teacher that cannot be read and for one whose service is exactly filled, so
// a caller that needs to tell them apart must check the number first.
double HSAProfesseur(uint32_t professeur)
{
    TProfesseur* h = ProfLigne();
    if (h == nullptr)
        return 0;
    XiPositionGuard garde(h);
    if (!XiLireArticle(h, professeur))
        return 0;
    return HSAProf();
}

const std::vector<TypeColonneProfesseur>& ColonnesProfesseurs()
{
    // Built at the first request, so callers do not depend on the initialisation having run.
    return TableColonnesConstruite(ColonnesProfs, ConstruireColonnesProf);
}

void InitialiserColonnesProfesseurs() { ConstruireColonnesProf(); }

TColonneProfesseurAjoutee::TColonneProfesseurAjoutee(const TypeColonneProfesseur& colonne)
{
    // The table must exist before the row is appended. On an empty vector the added column would
    // take number 0 and the usual columns would be missing.
    ColonnesProfesseurs();
    ColonnesProfs.push_back(colonne);
    // Registered again because the table has grown, and the append may have moved its rows in
    // memory.
    InscrireTableColonnesDuGenre(GenreListeColonnes::Professeurs, ColonnesProfs);
}

TColonneProfesseurAjoutee::~TColonneProfesseurAjoutee()
{
    // Removes the last row, whichever it is. Two such objects must therefore end in the reverse
    // order of their creation, as local variables do.
    ColonnesProfs.pop_back();
    InscrireTableColonnesDuGenre(GenreListeColonnes::Professeurs, ColonnesProfs);
}

CrochetsListeProfesseurs& CrochetsDeLaListeProfesseurs()
{
    static CrochetsListeProfesseurs crochets;
    return crochets;
}

std::string TexteDemiJourneesEnJours(uint32_t demiJournees)
{
    std::string texte = NombreProf(demiJournees / 2);
    // Only an odd count needs the half: 6 gives "3", and 7 gives "3" followed by the local decimal
    // sign and "5".
    if (demiJournees % 2 != 0) {
        texte += FormatSettings().DecimalSeparator;
        texte += '5';
    }
    return texte;
}

bool ConseilsProfesseurCourant(uint32_t& total, uint32_t& marques)
{
    // Both counts are reset before the tests, so the caller can read them even after false. A
    // teacher whose total is 0 also answers false.
    total = marques = 0;
    const auto& f = CrochetsDeLaListeProfesseurs().Conseils;
    const uint32_t p = NumeroProfLigne();
    return f && p != 0 && f(p, total, marques) && total != 0;
}

int32_t TauxRencontreProfesseurCourant()
{
    const auto& f = CrochetsDeLaListeProfesseurs().TauxRencontre;
    const uint32_t p = NumeroProfLigne();
    // Without the hook or a current teacher the rate is 0, which the column writes as "0%".
    return f && p != 0 ? f(p) : 0;
}

std::string TexteTauxRencontre(int32_t taux) { return TexteTauxProf(taux); }

namespace aff_professeurs {

// The cell routines of a column for the teacher made current.
std::string TexteCourant(const TypeColonneProfesseur& c)
{
    // A column's own text has priority, and its number is written out only when there is none. A
    // column with just a blank test shows nothing.
    if (c.Texte != nullptr)
        return c.Texte();
    if (c.Valeur != nullptr)
        return NombreProf(c.Valeur());
    return {};
}

int32_t ValeurTriCourante(const TypeColonneProfesseur& c)
{
    if (c.Valeur != nullptr) {
        int32_t v = c.Valeur();
        // A zero is pushed to the end unless the column's own test says that it is not blank. A
        // count of 0 with ColonneJamaisVide keeps key 0, while the same 0 without a test gets
        // MaxProf.
        if (v == 0 && (c.Vide == nullptr || c.Vide()))
            v = MaxProf;
        return v;
    }
    if (c.Vide != nullptr)
        return c.Vide() ? 1 : 0;
    if (c.Texte != nullptr)
        return c.Texte().empty() ? 1 : 0;
    return 0;
}

bool VideCourant(const TypeColonneProfesseur& c)
{
    // The column's own test decides first, then the number, then the text. A 0 with
    // ColonneJamaisVide is thus not blank, though the number alone would say so.
    if (c.Vide != nullptr)
        return c.Vide();
    if (c.Valeur != nullptr)
        return c.Valeur() == 0;
    if (c.Texte != nullptr)
        return c.Texte().empty();
    return false;
}

// A cell's text and value with each of its routines run once (a sort reads every row, a paint every cell).
struct TLectureCelluleProf {
    std::string Texte;
    // Tells a column without a number from one whose number is 0, since the two follow different
    // rules for blanks.
    bool AValeur = false;
    int32_t Valeur = 0;
};
TLectureCelluleProf LireCelluleCourante(const TypeColonneProfesseur& c)
{
    TLectureCelluleProf l;
    if (c.Texte != nullptr)
        l.Texte = c.Texte();
    if (c.Valeur != nullptr) {
        l.AValeur = true;
        l.Valeur = c.Valeur();
        if (c.Texte == nullptr)
            l.Texte = NombreProf(l.Valeur);
    }
    return l;
}

// What TexteCourant with ValeurTriCourante, and with VideCourant, answer, from one reading.
TCleTriProfesseur CleTriCourante(const TypeColonneProfesseur& c)
{
    // The rules below must stay the same as those of ValeurTriCourante; a change to one has to be
    // made in the other, or a sort and a direct reading of the key would disagree.
    TLectureCelluleProf l = LireCelluleCourante(c);
    int32_t valeur = 0;
    if (l.AValeur)
        valeur = l.Valeur == 0 && (c.Vide == nullptr || c.Vide()) ? MaxProf : l.Valeur;
    else if (c.Vide != nullptr)
        valeur = c.Vide() ? 1 : 0;
    else if (c.Texte != nullptr)
        valeur = l.Texte.empty() ? 1 : 0;
    // The closing true marks the key as found. FixerTriContenuListeProfesseurs relies on it to
    // recognise rows whose teacher could not be read.
    return TCleTriProfesseur{std::move(l.Texte), valeur, true};
}

TCelluleProfesseur CelluleCourante(const TypeColonneProfesseur& c)
{
    TLectureCelluleProf l = LireCelluleCourante(c);
    // Follows the same precedence as VideCourant but reuses the number and text already read, so
    // that painting a cell does not compute them twice.
    bool vide = false;
    if (c.Vide != nullptr)
        vide = c.Vide();
    else if (l.AValeur)
        vide = l.Valeur == 0;
    else if (c.Texte != nullptr)
        vide = l.Texte.empty();
    return TCelluleProfesseur{std::move(l.Texte), vide};
}

// The teacher, its information record (a missing one read blank) and its statistics made current.
bool AccederProfesseur(uint32_t professeur)
{
    TProfesseur* p = ProfLigne();
    if (p == nullptr || professeur == 0 || !XiLireArticle(p, professeur))
        return false;
    // The result is kept and returned at the end, so a teacher whose information cannot be
    // prepared counts as not accessible and its cells take their default.
    const bool infos = LireInfosProfesseurPourLecture(professeur);
    // The teacher is read again after each of the two lookups, since either may leave the table on
    // another record while the cell routines rely on this one.
    XiLireArticle(p, professeur);
    // The answer is not used: the call is made to set the statistics on this teacher.
    StatistiquesDeRessource(ContextePlacement(), 0, professeur);
    XiLireArticle(p, professeur);
    return infos;
}

// Runs a cell routine for a teacher, every cursor put back; `defaut` for an unknown column or teacher.
template <class R, class F>
R SurCellule(uint32_t professeur, uint8_t colonne, R defaut, F f)
{
    const TypeColonneProfesseur* c = ColonneProf(colonne);
    if (c == nullptr || ProfLigne() == nullptr)
        return defaut;
    // Taken before the first move and held until the routine has returned, so the caller finds the
    // teacher and information tables where they were, including when the teacher cannot be read.
    GardePointeursProfesseurs garde;
    if (!AccederProfesseur(professeur))
        return defaut;
    return f(*c);
}

// The current-record routines of the cells, for the routines that already stand on the row's teacher.
template <class R, class F>
R SurCelluleDuContenu(TypeContenuListeProfesseurs& contenu, uint8_t colonne, bool chercher, R defaut, F f)
{
    // With `chercher` the teacher comes from the content's current row and the cursors are
    // protected. Without it the routine runs directly on the current teacher, which the caller
    // must have set up; this spares a read for each cell of a row.
    if (chercher)
        return contenu.Lignes != nullptr && XiNumeroCourant(contenu.Lignes) != 0
                   ? SurCellule(contenu.Lignes->Professeur, colonne, defaut, f)
                   : defaut;
    const TypeColonneProfesseur* c = ColonneProf(colonne);
    if (c == nullptr || ProfLigne() == nullptr || NumeroProfLigne() == 0)
        return defaut;
    return f(*c);
}

} // namespace aff_professeurs

std::string TModeleLignesProfesseurs::Texte(uint32_t professeur, uint8_t colonne) const
{
    return SurCellule(professeur, colonne, std::string(), TexteCourant);
}

TCelluleProfesseur TModeleLignesProfesseurs::Cellule(uint32_t professeur, uint8_t colonne) const
{
    return SurCellule(professeur, colonne, TCelluleProfesseur{}, CelluleCourante);
}

TCleTriProfesseur TModeleLignesProfesseurs::CleTri(uint32_t professeur, uint8_t colonne) const
{
    // For an unknown column or teacher the default key comes back, which the sort recognises by
    // its `Trouve` field.
    return SurCellule(professeur, colonne, TCleTriProfesseur{}, CleTriCourante);
}

bool TModeleLignesProfesseurs::Vide(uint32_t professeur, uint8_t colonne) const
{
    return SurCellule(professeur, colonne, false, VideCourant);
}

bool TModeleLignesProfesseurs::Conseils(uint32_t professeur, uint32_t& total, uint32_t& marques) const
{
    // Follows the rule of ConseilsProfesseurCourant, but for a number given by the caller, so no
    // teacher has to be made current first.
    total = marques = 0;
    const auto& f = CrochetsDeLaListeProfesseurs().Conseils;
    return f && professeur != 0 && f(professeur, total, marques) && total != 0;
}

int32_t TModeleLignesProfesseurs::TauxRencontre(uint32_t professeur) const
{
    const auto& f = CrochetsDeLaListeProfesseurs().TauxRencontre;
    return f && professeur != 0 ? f(professeur) : 0;
}

bool TModeleLignesProfesseurs::FondNormal(uint8_t colonne, uint8_t source) const
{
    // Counting ColProfBidon as 0, these are ColProfRempPotentiel and ColProfHeuresP1. In column
    // context 6 they keep their special background even when the source asks for a uniform one,
    // because this test comes first.
    if ((colonne == 30 || colonne == 31) && ContexteCourantColonnes() == 6)
        return false;
    const TypeColonneProfesseur* c = ColonneProf(colonne);
    // The background is normal for an unknown column, for one that cannot be edited, or when the
    // source carries the uniform bit.
    return c == nullptr || c->Edition == 0 || (source & SourceProfesseurs::FondUni) != 0;
}

const TypeColonneProfesseur* TModeleLignesProfesseurs::Editeur(uint8_t colonne) const { return ColonneProf(colonne); }

const TModeleLignesProfesseurs& ModeleLignesProfesseurs() { return ModeleUniqueDuGenre<TModeleLignesProfesseurs>(); }

std::string TexteCelluleProfesseur(TypeContenuListeProfesseurs& contenu, uint8_t colonne, bool chercher)
{
    return SurCelluleDuContenu(contenu, colonne, chercher, std::string(), TexteCourant);
}

std::string TexteCelluleProfesseurALaPosition(TypeContenuListeProfesseurs& contenu, uint32_t position, uint8_t colonne)
{
    // The position is in display order. It is turned into a teacher number first, and the cell is
    // then read without relying on the current row.
    return ModeleLignesProfesseurs().Texte(ProfesseurALaPosition(contenu, position), colonne);
}

int32_t ValeurTriCelluleProfesseur(TypeContenuListeProfesseurs& contenu, uint8_t colonne, bool chercher)
{
    return SurCelluleDuContenu(contenu, colonne, chercher, int32_t{0}, ValeurTriCourante);
}

bool CelluleProfesseurVide(TypeContenuListeProfesseurs& contenu, uint8_t colonne, bool chercher)
{
    return SurCelluleDuContenu(contenu, colonne, chercher, false, VideCourant);
}

bool FondNormalColonneProfesseur(const TypeContenuListeProfesseurs& contenu, uint8_t colonne)
{
    return ModeleLignesProfesseurs().FondNormal(colonne, contenu.Source);
}

// ---- Content ------------------------------------------------------------------------------------------

uint8_t NormaliserSourceProfesseurs(uint8_t source)
{
    // Keeps a single choice, the lowest bit set, together with the three top bits. For example
    // 0x26 holds choices 2 and 4 and becomes 0x22. Bit 0x10 is dropped.
    for (uint8_t bit : {uint8_t(1), uint8_t(2), uint8_t(4), uint8_t(8)})
        if ((source & bit) != 0)
            return static_cast<uint8_t>(bit | (source & 0xE0));
    // With no choice set, the list falls back on the extracted teachers, so a content always has
    // exactly one kind of source.
    return static_cast<uint8_t>((source & 0xE0) | SourceProfesseurs::Extraits);
}

void LibererContenuListeProfesseurs(TypeContenuListeProfesseurs& contenu) { LibererLignes(contenu.Lignes); }

void RemplirContenuListeProfesseurs(TypeContenuListeProfesseurs& contenu, uint8_t colonne, uint8_t source)
{
    // The surname typed in the creation row waits for the first name across the refresh that follows it.
    std::string nomEnAttente = std::move(contenu.NomEnAttente);
    // The rows must be released before the content is reset, as the reset overwrites the pointer
    // through which they are reached.
    LibererContenuListeProfesseurs(contenu);
    contenu = TypeContenuListeProfesseurs{};
    contenu.NomEnAttente = std::move(nomEnAttente);
    contenu.Source = NormaliserSourceProfesseurs(source);
    CreerLignesProf(contenu);
    TProfesseur* p = ProfLigne();
    if (p != nullptr) {
        XiPositionGuard garde(p);
        const auto& k = CrochetsDeLaListeProfesseurs();
        TListeCardinaux liste;
        InitialiserListeCardinaux(liste);
        // The tests follow the single choice left by the normalisation. An unset hook leaves the
        // list empty and the content without rows, which is still a valid content.
        if ((contenu.Source & (SourceProfesseurs::Selection | SourceProfesseurs::SecondeListe)) != 0) {
            if (k.Selection)
                k.Selection((contenu.Source & SourceProfesseurs::Selection) != 0 ? 1 : 2, liste);
            AjouterListeProf(contenu, liste);
        } else if ((contenu.Source & SourceProfesseurs::Rencontres) != 0) {
            if (k.ProfesseursRencontres)
                k.ProfesseursRencontres(liste);
            AjouterListeProf(contenu, liste);
        } else {
            // The extracted and the full list both go through the whole table in name order;
            // AjouterLigneProfesseurCourant then drops the teachers that the source leaves out.
            for (uint32_t n : cadre::NumerosDansIndex(TableProfesseur, IndexNomProfesseurs))
                if (XiLireArticle(p, n))
                    AjouterLigneProfesseurCourant(contenu);
        }
        LibererListeCardinaux(liste);
    }
    // Rows are inserted without a value or text key, so this pass is what puts them in the order
    // of the column. It comes after the guard has ended, as it sets its own.
    FixerTriContenuListeProfesseurs(contenu, colonne);
}

void FixerTriContenuListeProfesseurs(TypeContenuListeProfesseurs& contenu, uint8_t colonne)
{
    contenu.Colonne = colonne;
    TypeLigneListeProfesseurs* h = contenu.Lignes;
    TProfesseur* p = ProfLigne();
    if (h == nullptr || p == nullptr)
        return;
    const TModeleLignesProfesseurs& modele = ModeleLignesProfesseurs();
    // Computing keys moves the teacher table, and the loop moves the rows. Both return to their
    // place afterwards, so the current row stays current although its position may have changed.
    XiPositionGuard gardeProfesseur(p);
    XiPositionGuard gardeLignes(h);
    // Each row's key computed once; rewriting a row moves it in the display order, so the rows are walked
    // by record number.
    for (bool encore = XiPremier(h, 0); encore; encore = XiSuivant(h, 0)) {
        // The number is noted because the row is read again below, just before its fields are
        // written.
        const uint32_t ligne = XiNumeroCourant(h);
        const uint32_t professeur = h->Professeur;
        TCleTriProfesseur cle = modele.CleTri(professeur, colonne);
        // A row whose teacher is gone keeps its place until the content is checked.
        if (!cle.Trouve) {
            XiLireArticle(h, ligne);
            continue;
        }
        // Rows still marked as new get an empty key whatever the column, so only the rank by name
        // orders them among themselves until the list is reclassified.
        if (h->Marqueur != 0)
            cle = {};
        const uint32_t position = XiPositionDeArticle(p, professeur, IndexNomProfesseurs);
        // Read after the computing is finished, so the new fields go into this row and not into
        // one that became current in the meantime.
        XiLireArticle(h, ligne);
        h->ValeurTri = cle.Valeur;
        EcrireTexteTriProf(*h, cle.Texte);
        h->PositionNom = position;
        XiModifier(h);
    }
}

void AjouterLigneProfesseurCourant(TypeContenuListeProfesseurs& contenu)
{
    TProfesseur* p = ProfLigne();
    TypeLigneListeProfesseurs* h = contenu.Lignes;
    if (h == nullptr || p == nullptr || XiNumeroCourant(p) == 0)
        return;
    const uint32_t professeur = XiNumeroCourant(p);
    // In an extracted list a teacher without the mark is left out silently; in a full list the two
    // fictitious teachers are. Other sources take the teacher as given.
    if ((contenu.Source & SourceProfesseurs::Extraits) != 0 && p->EstExtrait == 0)
        return;
    if ((contenu.Source & SourceProfesseurs::Tous) != 0 && EstProfFictif(professeur))
        return;
    // The buffer still holds the row last read, so it is cleared first. Otherwise the old sort
    // value and text would be stored with the new teacher.
    std::memset(h, 0, sizeof *h);
    h->Professeur = professeur;
    // Copied from the content, so rows added after MarquerLignesNouvellesProfesseurs are grouped
    // ahead of the older ones.
    h->Marqueur = contenu.Marqueur;
    h->PositionNom = XiPositionDeArticle(p, professeur, IndexNomProfesseurs);
    XiAjouter(h);
}

void VerifierContenuListeProfesseurs(TypeContenuListeProfesseurs& contenu)
{
    if (contenu.Lignes == nullptr)
        return;
    GardePointeursProfesseurs garde;
    // A row stays only if its teacher can still be made current. The test moves the teacher tables
    // for each row, hence the guard above.
    EpurerLignes(contenu.Lignes, IndexLignesProfesseurs::Affichage, 1,
                 [&contenu](int) { return AccederProfesseurLigneCourante(contenu); });
}

void CopierContenuListeProfesseurs(const TypeContenuListeProfesseurs& contenu, TypeContenuListeProfesseurs& copie)
{
    CopierContenuEtLignes(contenu, copie);
}

// Affects the rows added from now on, while those already in the table keep the marker they were
// stored with.
void MarquerLignesNouvellesProfesseurs(TypeContenuListeProfesseurs& contenu) { contenu.Marqueur = 1; }

void ReclasserListeProfesseurs()
{
    TypeContenuListeProfesseurs& c = ContenuListeProfesseurs;
    ReclasserLignesNouvelles(c.Marqueur, c.Lignes, &TypeLigneListeProfesseurs::Marqueur,
                             EtatTriListes().TriProfesseursEnAttente, TrierListeProfesseurs);
}

uint32_t NombreLignesProfesseurs(const TypeContenuListeProfesseurs& c) { return LignesProf::Nombre(c.Lignes); }
uint32_t ProfesseurALaPosition(const TypeContenuListeProfesseurs& contenu, uint32_t position)
{
    return LignesProf::CodeALaPosition(contenu.Lignes, position);
}
uint32_t PositionDuProfesseur(const TypeContenuListeProfesseurs& contenu, uint32_t professeur)
{
    return LignesProf::PositionDuCode(contenu.Lignes, professeur);
}

// The statistics table is walked by its own readers, which put it back themselves.
GardePointeursProfesseurs::GardePointeursProfesseurs()
    : TGardeArticlesCourants({&TableProfesseur, &TableInfosProfesseur})
{
}

bool AccederProfesseurLigneCourante(TypeContenuListeProfesseurs& contenu)
{
    TypeLigneListeProfesseurs* h = contenu.Lignes;
    if (h == nullptr || XiNumeroCourant(h) == 0)
        return false;
    // No guard here: the teacher is left current on purpose, and a caller that needs the earlier
    // one must hold a guard itself.
    return AccederProfesseur(h->Professeur);
}

bool AccederProfesseurDeLigne(TypeContenuListeProfesseurs& contenu, uint32_t position)
{
    // Fails for a position that cannot be reached, before the teacher tables are touched. On
    // success the row itself is left current too.
    if (contenu.Lignes == nullptr ||
        !XiAllerALaPosition(contenu.Lignes, IndexLignesProfesseurs::Affichage, position))
        return false;
    return AccederProfesseurLigneCourante(contenu);
}

uint32_t PositionTexteListeProfesseurs(std::string_view texte)
{
    // The typed text is looked up in the index on text, but the answer is a position in the
    // display order. Only the screen list is searched.
    return PositionDuTexteTape(
        ContenuListeProfesseurs.Lignes, IndexLignesProfesseurs::Texte, IndexLignesProfesseurs::Affichage,
        [&](TypeLigneListeProfesseurs& l) { EcrireTexteTriProf(l, std::string(texte)); },
        [](TypeLigneListeProfesseurs&) { return true; });
}

std::string LibelleSelectionProfesseurs(const TListeCardinaux& selection)
{
    // No selection gives a blank label, one teacher its full name, and two or more a general
    // wording without names.
    if (selection.Nombre == 0)
        return {};
    if (selection.Nombre == 1)
        return NomCompletProfesseur(selection.Elements[0], 2);
    return TraduireCle("FicPreparationListeClasseSelection");
}

bool CreationProfesseurPermise() { return !cadre::ModeConsultation(); }

// ---- Extraction ---------------------------------------------------------------------------------------

bool ExtraireProfesseurCourant(bool extrait)
{
    // A fictitious teacher's mark is never changed (left as it is, it is done).
    TProfesseur* p = ProfLigne();
    // The condition is a refusal: it holds only when a fictitious teacher would really change.
    // Asking for the mark it already has is not refused.
    return FixerMarqueCourante(p, &TProfesseur::EstExtrait, extrait, [p, extrait] {
        return EstProfFictif(XiNumeroCourant(p)) && (p->EstExtrait != 0) != extrait;
    });
}

bool ExtraireProfesseur(uint32_t professeur, bool extrait)
{
    // The teacher is read first because the mark is set on the current record; false comes back
    // when it cannot be read.
    return SurArticleLu(ProfLigne(), professeur, false, [&] { return ExtraireProfesseurCourant(extrait); });
}

void ExtraireProfesseurs(uint8_t mode)
{
    const auto selection = [](TListeCardinaux& choisis) {
        // Asks for selection 1, the one that also fills a content of source Selection. Without the
        // hook the list of choices stays empty.
        if (const auto& s = CrochetsDeLaListeProfesseurs().Selection)
            s(1, choisis);
    };
    // The displays are refreshed once, after the whole group has been handled, and only when the
    // extraction answers true.
    if (ExtraireGenreSelonLeMode(ProfLigne(), &TProfesseur::EstExtrait, mode, selection,
                                 [](uint32_t code) { return code; }, ExtraireProfesseurCourant))
        ActualiserAffichagesListes(1);
}

void InscrireWinAffProfesseur()
{
    VOK_UNITE_INSCRITE();
    // The vector is registered directly in the next step, so it has to be filled before then.
    InitialiserColonnesProfesseurs();
    InscrireTableColonnesDuGenre(GenreListeColonnes::Professeurs, ColonnesProfs);
    // Gives the shared sorting code the routine that re-sorts a teacher content on another column.
    CrochetsDesTrisContenus().Professeurs = TrierContenuProf;
}
