/*
 * Computes, place by place over a week's grid, the ranges that tell which classes, parts or
 * students are in study hall, and statistics on them. The common step reads the grid, parts and
 * groups; a derived one then retains resources, whose occupancy and spans are read on first
 * request and shared by the ranges, and makes the ranges through CreerPlage. Week computations
 * merge equal neighbours. Domain computations keep one range per place and an image of the course
 * records, so that ActualiserApresDeplacements redoes only what moves changed. Reading a resource
 * moves the tables' current records.
 */
#include "placement/studyhalls/Permanences.h"

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "datafile/XiEnPlace.h"
#include "datafile/XiEstampilles.h"
#include "model/calendar/JoursFeries.h"
#include "model/records/Cours.h"
#include "model/courses/RelationsCours.h"
#include "model/courses/TableCours.h"
#include "model/records/Classes.h"
#include "model/records/Disponibilites.h"
#include "model/records/EffectifsCalcules.h"
#include "model/records/OperationsEleves.h"
#include "model/records/Eleves.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/RelationsGroupeComposante.h"
#include "model/records/RelationsRessourceEleve.h"
#include "model/records/RelationsPartiesDeClasse.h"
#include "model/records/TablesReference.h"
#include "model/records/WinAffRessource.h"
#include "placement/moves/WinEvaluation.h"
#include "settings/InfosBase.h"

#include <algorithm>
#include <cstring>
#include <tuple>
#include <cmath>

namespace {

using S = TypeDomaineHebdomadaire;

// The flag that keeps a cell without a course from counting as free, unless the Indisponibilites
// option is on.
constexpr uint32_t Dur = CaseAnnuelle::Genre2;

// Each record of a table in the order of an index, made current in turn, with no snapshot taken (a
// computation walks the tables many times a second and changes no record); `f` must not move the table.
template <class F> void PourChaqueArticle(const cadre::Table& table, int32_t index, F&& f)
{
    void* h = cadre::Handle(table);
    if (!h)
        return;
    XiPositionGuard garde(h);
    for (bool present = XiPremier(h, index); present; present = XiSuivant(h, index))
        f(XiNumeroCourant(h));
}

// A cell mixes a value with flag bits. A value of 0 means no course there, even when flags are
// set, so cells are tested through this mask and not as whole numbers.
inline uint32_t ValeurCase(uint32_t cellule) { return cellule & CaseAnnuelle::Valeur; }
inline bool EstPermanence(uint32_t cellule) { return (cellule & CaseAnnuelle::CoursPermanence) != 0; }

} // namespace


// ---- IEvaluationPermanence ----------------------------------------------------------------------------

bool IEvaluationPermanence::EstMeilleureQue(const IEvaluationPermanence& autre) const
{
    // Less is better, in this order: the maximum, the number of places at it, then mean plus
    // standard deviation. A maximum of 5 beats one of 6 whatever the means. Two equal results give
    // false both ways, so neither replaces the other.
    if (Maximum() != autre.Maximum())
        return Maximum() < autre.Maximum();
    if (NombreAuMaximum() != autre.NombreAuMaximum())
        return NombreAuMaximum() < autre.NombreAuMaximum();
    return Moyenne() + EcartType() < autre.Moyenne() + autre.EcartType();
}

// ---- TPermanenceCommun -----------------------------------------------------------------------------------

TPermanenceCommun::TPermanenceCommun(const S& domaine)
{
    FDomaine = domaine;
    FSemaine = TMethodesDomaine::PremiereSemaine(domaine);
    // Before FDepart below, which takes the number of places of a day from it. The pick-up bounds
    // then start as the whole day.
    LireGrille();
    FArrivee = 0;
    FDepart = int32_t(FPlacesParJour);
}

TPermanenceCommun::~TPermanenceCommun() = default;

bool TPermanenceCommun::LireGrille()
{
    const TypeInfosBase& infos = InfosBase();
    FPlacesParJour = uint32_t(std::max(infos.NombrePlacesParJour, 0));
    // At most 7 days, the size of the per-day arrays and of the day masks. The mid-day bounds
    // below are likewise held within the day, and an empty grid gives false.
    FNombreJours = uint32_t(std::clamp(infos.NombreJours, 0, 7));
    FDebutMidi = std::min(infos.MiJournee.DebutMiJournee, FPlacesParJour);
    FFinMidi = std::min(infos.MiJournee.DebutApresMidi, FPlacesParJour);
    FSemainesA = infos.SemainesQ1;
    FSemainesB = infos.SemainesQ2;
    return FPlacesParJour > 0 && FNombreJours > 0;
}

void TPermanenceCommun::FixerSemaine(int32_t semaine)
{
    // The week joins the domain already kept; the week computations have their own version, which
    // makes it the whole domain.
    FSemaine = semaine;
    FDomaine.Inclure(semaine);
}

void TPermanenceCommun::FixerDomaine(const S& domaine)
{
    FDomaine = domaine;
    FSemaine = TMethodesDomaine::PremiereSemaine(domaine);
}

void TPermanenceCommun::FixerEntite(uint8_t entite)
{
    // Another entity may change the value at every place, so the statistics are made again in
    // full, without a list of places. When none were computed yet, Statistiques does it on
    // request.
    const bool change = entite != FEntite;
    FEntite = entite;
    if (change && FStatistiquesCalculees)
        CalculerStatistiques();
}

// Closed only when both halves are. A day with one closed half is sorted out place by place
// through PlaceDansDemiJourneeFermee.
bool TPermanenceCommun::JourFerme(uint32_t jour) const
{
    const TypeInfosBase& infos = InfosBase();
    return jour < 8 && infos.MatinsFermes[jour] && infos.ApresMidisFermes[jour];
}

bool TPermanenceCommun::JourFerie(uint32_t jour) const { return jour < 7 && FJoursFeries[jour]; }

// Forgets the results but keeps the objects: ranges go to the reserve, from which NouvellePlage
// takes them again, and the resource records stay in FInfos to be refilled.
void TPermanenceCommun::Vider()
{
    FCalcule = false;
    FStatistiquesCalculees = false;
    FStatistiques = {};
    FValeursPlacesValides = false;
    for (auto& plage : FPlages)
        FReserve.push_back(std::move(plage));
    FPlages.clear();
    std::fill(FPlagesParPlace.begin(), FPlagesParPlace.end(), nullptr);
    // Only the index entries in use are put back to -1, "not read". Genre - 2 leads classes (2) to
    // row 0 and parts (3) to row 1. The count is cleared after the loop, which needs it.
    for (size_t i = 0; i < FNombreInfos; ++i) {
        const TInfosRessource& infos = *FInfos[i];
        FIndexInfos[infos.Genre - 2][infos.Ressource] = -1;
    }
    FNombreInfos = 0;
    FRetenues[0].clear();
    FRetenues[1].clear();
}

// Prepares what the derived computations share and makes no range itself. They call it first and
// stop when it gives false, which happens with no motive chosen or an empty grid; the earlier
// results are gone by then.
bool TPermanenceCommun::Calculer()
{
    Vider();
    LireGrille();
    FPlagesParPlace.assign(PlacesSemaine(), nullptr);
    FJoursFeries.fill(false);
    if (EstSemaine() && HandleJoursFeries() && FSemaine >= 1 && FSemaine <= 52) {
        // The date of the week's first day, without its time: week 3 begins 14 days after the
        // start of the year. Holidays are read for a single week only, since a domain's places
        // stand for many dates.
        const double premier = std::trunc(InfosBase().DateDebutAnnee) + 7.0 * (FSemaine - 1);
        for (uint32_t j = 0; j < FNombreJours; ++j)
            FJoursFeries[j] = EstJourFerie(premier + j);
    }
    if (FMotifs == 0 || PlacesSemaine() == 0)
        return false;
    LireParties();
    // Record numbers start at 1, hence one entry more than there are classes.
    FMarquesClasses.assign(size_t{XiNombreArticles(cadre::Handle(TableClasse))} + 1, 0);
    FMarque = 0;
    // Only a domain computation keeps an image of the courses; a week is computed in full each
    // time, so it has nothing to compare.
    if (!EstSemaine()) {
        ImagerCours();
        FCalcule = true;
        // The resources touched by the courses changed together: once per relation before they are made
        // unique, with the parts of their classes. Room for every class and part twice, so that the updates
        // after moves do not grow the list.
        FTouchees.reserve(2 * (size_t{XiNombreArticles(cadre::Handle(TableClasse))} + FPartiesDesClasses.size()));
        FOccupationsChangees.reserve(FTouchees.capacity());
        FJoursTouchees.reserve(FTouchees.capacity());
        // ActualiserApresDeplacements exchanges this pair with a resource's occupancy, so it needs
        // the same size from the start.
        AllouerOccupationAB(FAncienne, PlacesSemaine());
        FListePlacesChangees.reserve(PlacesSemaine());
        FJoursChangesClasse.assign(size_t{XiNombreArticles(cadre::Handle(TableClasse))} + 1, 0);
    }
    return true;
}

// Copies each course record's bytes to the row of its number (row 0 is unused), with the table's
// birth and stamp. CoursChanges later asks the table what was written since that stamp and
// compares those records with their rows.
void TPermanenceCommun::ImagerCours()
{
    TCours* c = TableCoursCourante();
    const uint32_t n = c ? NombreCours() : 0;
    FTailleCours = sizeof(TCours);
    FImageCours.resize(size_t(n + 1) * FTailleCours);
    FNaissanceCours = XiNaissance(c);
    FEstampilleCours = XiEstampille(c);
    FNombreCoursImage = n;
    if (!c)
        return;
    XiPositionGuard garde(c);
    for (uint32_t i = 1; i <= n; ++i) {
        unsigned char* image = FImageCours.data() + size_t(i) * FTailleCours;
        // An unreadable record is kept as zeros, which CoursChanges takes to mean that nothing was
        // there.
        if (XiLireArticle(c, i))
            std::memcpy(image, c, FTailleCours);
        else
            std::memset(image, 0, FTailleCours);
    }
}

// Gives the numbers of the courses whose bytes differ from the image and brings the image up to
// date on the way, so each change is reported once. When the table is the same one with as many
// records, only those written since the stamp are compared; otherwise all are.
void TPermanenceCommun::CoursChanges(std::vector<uint32_t>& cours)
{
    cours.clear();
    TCours* c = TableCoursCourante();
    const uint32_t n = c ? NombreCours() : 0;
    // Room for every course (twice: the sons of those changed join them), so that no later change grows
    // the lists.
    cours.reserve(2 * size_t{n});
    FFils.reserve(n);
    FCoursEcrits.reserve(n);
    // The number of rows before any growth: a row from here on has no earlier bytes, so its course
    // counts as changed without a comparison.
    const size_t avant = FImageCours.size() / FTailleCours;
    if (n + 1 > avant)
        FImageCours.resize(size_t(n + 1) * FTailleCours, 0);
    if (!c) {
        // A birth of 0 keeps the next call from relying on the stamp: it will compare every
        // record.
        FNaissanceCours = 0;
        return;
    }
    // The same table with as many records: the records it has not changed since are still as imaged.
    const bool suivi = FNaissanceCours != 0 && XiNaissance(c) == FNaissanceCours && n == FNombreCoursImage;
    if (suivi) {
        XiArticlesChangesDepuis(c, FEstampilleCours, FCoursEcrits);
        if (TVerificationPermanences& v = *Verification; v.Active) {
            // Every record's stamp read.
            uint32_t nombre = 0;
            // Stamps are stored from 0 and records numbered from 1, so entry i belongs to record i
            // + 1.
            const uint64_t* estampilles = XiEstampillesEnPlace(c, nombre);
            std::vector<uint32_t> tous;
            for (uint32_t i = 0; i < nombre; ++i)
                if (estampilles[i] > FEstampilleCours)
                    tous.push_back(i + 1);
            ++v.CoursChangesVerifies;
            v.CoursChangesDifferents += tous != FCoursEcrits;
        }
    }
    // Renewed only after the written records were listed: set earlier, the new stamp would have
    // been the starting point and hidden them.
    FNaissanceCours = XiNaissance(c);
    FEstampilleCours = XiEstampille(c);
    FNombreCoursImage = n;
    XiPositionGuard garde(c);
    const size_t nombre = suivi ? FCoursEcrits.size() : n;
    for (size_t k = 0; k < nombre; ++k) {
        const uint32_t i = suivi ? FCoursEcrits[k] : uint32_t(k + 1);
        if (i > n)
            break;
        unsigned char* image = FImageCours.data() + size_t(i) * FTailleCours;
        const bool lu = XiLireArticle(c, i);
        if (!lu) {
            // A record gone: its resources were those of the image.
            if (std::any_of(image, image + FTailleCours, [](unsigned char o) { return o != 0; })) {
                cours.push_back(i);
                std::memset(image, 0, FTailleCours);
            }
            continue;
        }
        // A record written back with the same bytes is no change, even if its stamp moved, and
        // causes no work further on.
        if (i >= avant || std::memcmp(image, c, FTailleCours) != 0) {
            cours.push_back(i);
            std::memcpy(image, c, FTailleCours);
        }
    }
}

void TPermanenceCommun::RelireRessource(TInfosRessource& infos)
{
    FGroupes.clear();
    // The genre fills the high 32 bits and the number the low ones, so one sorted list serves
    // classes and parts. Searching for the key with group 0 lands on its first group, and the walk
    // ends at the next key.
    const uint64_t cle = (uint64_t(infos.Genre) << 32) | infos.Ressource;
    for (auto it = std::lower_bound(FGroupesDe.begin(), FGroupesDe.end(), std::make_pair(cle, 0u));
         it != FGroupesDe.end() && it->first == cle; ++it)
        FGroupes.push_back(it->second);
    RemplirReelleDomaine(infos, true);
}

// All that decides whether flags already read may be kept: the stamps of the two tables, the
// domain and both fortnight halves. A write to either table or another domain changes the key, and
// the flags are read again.
TCleDisponibilites TPermanenceCommun::CleDisponibilites() const
{
    return {XiEstampille(cadre::Handle(TableDisponibilite)), XiEstampille(cadre::Handle(TablePartieDeClasse)),
            FDomaine, InfosBase().SemainesQ1, InfosBase().SemainesQ2};
}

// Builds the occupancy in two layers, the courses first and the unavailability flags joined after.
// FGroupes must already hold this resource's groups. Moves of courses alter the first layer only,
// so with `garder` the second is reused while its key and its number of places still agree.
void TPermanenceCommun::RemplirReelleDomaine(TInfosRessource& infos, bool garder)
{
    const uint32_t places = PlacesSemaine();
    RemplirCoursOccupationAB(infos.Genre, infos.Ressource, FDomaine, false, infos.Reelle, places, &FGroupes);
    TVerificationPermanences& v = *Verification;
    const TCleDisponibilites cle = CleDisponibilites();
    if (garder && infos.CleDisponibilites == cle && infos.Disponibilites[0].size() == places) {
        ++v.DisponibilitesGardees;
        // The check reads the flags afresh into a pair of its own and only counts a difference;
        // the kept ones are used either way.
        if (v.Active) {
            TOccupationAB lues;
            AllouerOccupationAB(lues, places);
            AjouterDisponibilitesAB(infos.Genre, infos.Ressource, FDomaine, lues);
            ++v.DisponibilitesVerifiees;
            v.DisponibilitesDifferentes += lues != infos.Disponibilites;
        }
    } else {
        ++v.DisponibilitesLues;
        AllouerOccupationAB(infos.Disponibilites, places);
        AjouterDisponibilitesAB(infos.Genre, infos.Ressource, FDomaine, infos.Disponibilites);
        infos.CleDisponibilites = cle;
    }
    // No course writes a flag bit: the flags added to the courses' pair make the whole one.
    for (size_t m = 0; m < 2; ++m) {
        uint32_t* cellules = infos.Reelle[m].data();
        const uint32_t* drapeaux = infos.Disponibilites[m].data();
        const size_t n = std::min(infos.Reelle[m].size(), infos.Disponibilites[m].size());
        for (size_t p = 0; p < n; ++p)
            cellules[p] |= drapeaux[p];
    }
}

// Follows the moves in narrowing steps: the changed courses, the classes and parts they hold, the
// days and places where those read differently, then the ranges and statistics there alone.
// Without an image to compare with, or for a week, it computes everything again and returns that
// result.
bool TPermanenceCommun::ActualiserApresDeplacements()
{
    if (EstSemaine() || !FCalcule || FImageCours.empty())
        return Calculer();
    std::vector<uint32_t>& cours = FTemp;
    CoursChanges(cours);
    if (cours.empty())
        return true;
    // A son's places follow its father's: the sons of those courses count as changed.
    FFils.clear();
    // The sons are gathered apart and added after the loop, since growing `cours` during its own
    // walk would invalidate the iteration.
    for (uint32_t numero : cours)
        ParcourirCoursFilsDeCours(numero, [this] {
            FFils.push_back(XiNumeroCourant(TableCoursCourante()));
            return 0;
        });
    cours.insert(cours.end(), FFils.begin(), FFils.end());
    // The classes and parts those courses hold, directly or through a group.
    FTouchees.clear();
    for (uint32_t numero : cours)
        ParcourirRessourcesDuCours(
            numero,
            [this](const TVisiteRessource& v) {
                // A course of a group counts for each class and part in it. FGroupesDe is sorted
                // by component, not by group, so the group's members take a full walk; the key
                // found is split back into genre and number.
                if (v.Genre == GenreRessource::Classe || v.Genre == GenreRessource::Partie)
                    FTouchees.emplace_back(v.Genre, v.Ressource);
                else if (v.Genre == GenreRessource::Groupe)
                    for (const auto& [composante, groupe] : FGroupesDe)
                        if (groupe == v.Ressource)
                            FTouchees.emplace_back(uint8_t(composante >> 32), uint32_t(composante));
                return 0;
            },
            nullptr, S::Toutes(), true, false);
    // Those whose own courses or groups changed: their occupancy is read again.
    std::sort(FTouchees.begin(), FTouchees.end());
    FTouchees.erase(std::unique(FTouchees.begin(), FTouchees.end()), FTouchees.end());
    FOccupationsChangees.assign(FTouchees.begin(), FTouchees.end());
    // A part's span reads its class's courses: the parts of a touched class come with it, their own
    // occupancy unchanged (it holds their courses and groups only).
    const size_t directes = FTouchees.size();
    // By index and only up to the old size: adding may move the elements in memory, and the parts
    // added bring no others.
    for (size_t i = 0; i < directes; ++i)
        if (FTouchees[i].first == GenreRessource::Classe)
            for (auto it = std::lower_bound(FPartiesDesClasses.begin(), FPartiesDesClasses.end(),
                                            std::make_pair(FTouchees[i].second, 0u));
                 it != FPartiesDesClasses.end() && it->first == FTouchees[i].second; ++it)
                FTouchees.emplace_back(GenreRessource::Partie, it->second);
    // Classes (genre 2) before parts (genre 3). The places at which one of them changed, and the days on
    // which its spans changed: a range reads the resources at its own place and their spans of its day
    // only (a students' range, their whole day).
    std::sort(FTouchees.begin(), FTouchees.end());
    FTouchees.erase(std::unique(FTouchees.begin(), FTouchees.end()), FTouchees.end());
    // Two grains of change: `jours` marks days whose ranges are all made again, FPlacesChangees
    // single places. The two are joined once every resource has been looked at.
    std::array<bool, 7> jours{};
    FPlacesChangees.assign(PlacesSemaine(), false);
    const bool jourEntier = PlagesLisentLeJour();
    // With the starts and ends of days counted, a classes' range reads of a resource's day only whether it
    // holds a course: neither its spans nor a part's own courses, which change no range then.
    const bool seulementJours = !jourEntier && (FOptionsPlages & OptionPlagePermanence::DebutsEtFins) != 0;
    // Every day for a class not read again below.
    for (const auto& [genre, ressource] : FOccupationsChangees)
        if (genre == GenreRessource::Classe && ressource < FJoursChangesClasse.size())
            FJoursChangesClasse[ressource] = 0x7F;
    // Runs parallel to FTouchees; a resource never read keeps 0 and so asks for no range to be
    // looked at again.
    FJoursTouchees.assign(FTouchees.size(), 0);
    for (size_t i = 0; i < FTouchees.size(); ++i) {
        const auto [genre, ressource] = FTouchees[i];
        if (genre != GenreRessource::Classe && genre != GenreRessource::Partie)
            continue;
        const std::vector<int32_t>& index = FIndexInfos[genre - 2];
        // A resource never read is read when a range asks for it.
        if (ressource >= index.size() || index[ressource] < 0)
            continue;
        TInfosRessource& infos = *FInfos[size_t(index[ressource])];
        const bool occupation = std::binary_search(FOccupationsChangees.begin(), FOccupationsChangees.end(),
                                                   std::make_pair(genre, ressource));
        // Copies, not references: the spans are rewritten below, and only a comparison with the
        // old ones tells which days and places to redo.
        const auto avecCours = infos.JoursAvecCours, propres = infos.JoursCoursPropres;
        const auto amplitudes = infos.Amplitudes, amplitudesPropres = infos.AmplitudesPropres;
        uint8_t joursChanges = 0;
        if (occupation) {
            // The old occupancy kept by exchange: the new one is made in the room of the one kept before.
            std::swap(FAncienne, infos.Reelle);
            RelireRessource(infos);
            // The days on which its occupancy changed: the spans of its parts read no other.
            uint8_t masque = 0;
            // One bit per day, in either half of the fortnight: changes on days 0 and 2 give 5.
            // Pairs of different sizes cannot be compared and count as changed.
            for (uint32_t jour = 0; jour < FNombreJours; ++jour)
                for (size_t rang = 0; rang < 2; ++rang) {
                    const std::vector<uint32_t>& a = FAncienne[rang];
                    const std::vector<uint32_t>& b = infos.Reelle[rang];
                    const size_t debut = size_t(jour) * FPlacesParJour, fin = debut + FPlacesParJour;
                    if (a.size() != b.size() ||
                        (fin <= a.size() && !std::equal(a.begin() + ptrdiff_t(debut), a.begin() + ptrdiff_t(fin),
                                                        b.begin() + ptrdiff_t(debut))))
                        masque = uint8_t(masque | (1u << jour));
                }
            // Taken before the mask is widened, so it keeps only the days whose occupancy changed.
            // On a grid of 5 days the widening adds 0x60, days 5 and 6.
            joursChanges = masque;
            // Days past the week's places, if any, made again as before.
            masque = uint8_t(masque | (0x7Fu & ~((1u << FNombreJours) - 1u)));
            if (genre == GenreRessource::Classe) {
                if (ressource >= FJoursChangesClasse.size())
                    FJoursChangesClasse.resize(size_t{ressource} + 1, 0);
                // Read by the class's parts further on in this same walk; it is ready by then
                // because the sort puts classes first.
                FJoursChangesClasse[ressource] = masque;
            } else if (infos.Classe &&
                       std::binary_search(FOccupationsChangees.begin(), FOccupationsChangees.end(),
                                          std::make_pair(GenreRessource::Classe, infos.Classe)))
                // A part's spans read its class's courses too (the class, read again above, sets its days).
                masque = uint8_t(masque | (infos.Classe < FJoursChangesClasse.size() ? FJoursChangesClasse[infos.Classe]
                                                                                       : uint8_t(0x7F)));
            // Its spans on the other days read the same occupancy as when they were made.
            CalculerAmplitudes(infos, masque);
        } else {
            // A part of a touched class: its own occupancy as it was, its spans on its class's changed days
            // made again (what they read of its class), its own spans kept.
            const uint8_t masque =
                infos.Classe < FJoursChangesClasse.size() ? FJoursChangesClasse[infos.Classe] : uint8_t(0x7F);
            // With `propres` false the part's own spans stay, as they read only its own courses,
            // which did not change.
            CalculerAmplitudes(infos, masque, false);
        }
        const auto memeAmplitude = [](const TInfosRessource::Amplitude& a, const TInfosRessource::Amplitude& b) {
            return a.Debut == b.Debut && a.Fin == b.Fin;
        };
        // The days on which a range reads something else of it: its occupancy, whether it holds a course,
        // and unless only that counts, its spans.
        uint8_t lus = joursChanges;
        for (uint32_t jour = 0; jour < FNombreJours; ++jour)
            if (avecCours[jour] != infos.JoursAvecCours[jour] ||
                (!seulementJours && (propres[jour] != infos.JoursCoursPropres[jour] ||
                                     !memeAmplitude(amplitudes[jour], infos.Amplitudes[jour]) ||
                                     !memeAmplitude(amplitudesPropres[jour], infos.AmplitudesPropres[jour]))))
                lus = uint8_t(lus | (1u << jour));
        // Kept resource by resource for ActualiserPlages, which looks at a class only on its own
        // days; `jours` below joins all the resources.
        FJoursTouchees[i] = lus;
        for (uint32_t jour = 0; jour < FNombreJours; ++jour) {
            if (jours[jour])
                continue;
            // When a resource gains its first course of the day or loses its last, the whole day
            // is redone, because every range of the day may read that fact.
            bool change = avecCours[jour] != infos.JoursAvecCours[jour] ||
                          (!seulementJours && propres[jour] != infos.JoursCoursPropres[jour]);
            const bool amplitudeChangee =
                !seulementJours && (!memeAmplitude(amplitudes[jour], infos.Amplitudes[jour]) ||
                                    !memeAmplitude(amplitudesPropres[jour], infos.AmplitudesPropres[jour]));
            if (amplitudeChangee && (change || jourEntier))
                change = true;
            else if (amplitudeChangee) {
                // A classes' range reads a span only as whether its place lies from the start on and up to
                // the end: the places between the old and the new bounds are the ones it changes.
                MarquerEntreBornes(jour, amplitudes[jour], infos.Amplitudes[jour]);
                MarquerEntreBornes(jour, amplitudesPropres[jour], infos.AmplitudesPropres[jour]);
            }
            // A day whose own occupancy is the same in both halves has no changed place.
            const bool jourInchange = !(joursChanges & (1u << jour));
            for (uint32_t p = 0; p < FPlacesParJour && occupation && !change && !jourInchange; ++p) {
                const size_t place = size_t(jour) * FPlacesParJour + p;
                for (size_t rang = 0; rang < 2; ++rang) {
                    const std::vector<uint32_t>& a = FAncienne[rang];
                    const std::vector<uint32_t>& b = infos.Reelle[rang];
                    if (a.size() != b.size() || (place < a.size() && a[place] != b[place])) {
                        FPlacesChangees[place] = true;
                        // For ranges that read the whole day one differing place is enough: the
                        // day is marked and the loop ends. For the others the walk goes on to mark
                        // each place.
                        change = jourEntier;
                    }
                }
            }
            jours[jour] = change;
        }
    }
    // The ranges of those days and the statistics built anew from the resources as they now stand.
    FStatistiquesCalculees = false;
    FStatistiques = {};
    FListePlacesChangees.clear();
    for (uint32_t jour = 0; jour < FNombreJours; ++jour)
        for (uint32_t p = 0; p < FPlacesParJour; ++p) {
            const uint32_t place = jour * FPlacesParJour + p;
            // A marked day marks all its places, so the list below holds everything to redo, in
            // rising order and once each.
            FPlacesChangees[place] = jours[jour] || FPlacesChangees[place];
            if (FPlacesChangees[place])
                FListePlacesChangees.push_back(place);
        }
    // With nothing changed only the statistics are refreshed. Otherwise ActualiserPlages may
    // correct the ranges where they stand; when it answers false, those of the changed places are
    // handed back and made again below.
    if (FListePlacesChangees.empty() || ActualiserPlages(FTouchees, FJoursTouchees, FPlacesChangees)) {
        CalculerStatistiques(&FListePlacesChangees);
        return true;
    }
    for (uint32_t place = 0; place < PlacesSemaine(); ++place)
        if (FPlacesChangees[place]) {
            // Handed back before any is made, so that the new ranges come from the reserve.
            TPlagePermanence*& plage = FPlagesParPlace[place];
            if (plage)
                RendrePlage(plage);
            plage = nullptr;
        }
    PreparerPlages();
    for (uint32_t jour = 0; jour < FNombreJours; ++jour) {
        // A single place is made without lists of students. That suits class ranges; where ranges
        // read the whole day, a change has marked the day and the day's own step makes them, lists
        // included.
        if (jours[jour]) {
            CreerPlagesDuJour(jour);
            continue;
        }
        for (uint32_t p = 0; p < FPlacesParJour; ++p)
            if (const uint32_t place = jour * FPlacesParJour + p; FPlacesChangees[place])
                FPlagesParPlace[place] = CreerPlage(place, nullptr, nullptr);
    }
    CalculerStatistiques(&FListePlacesChangees);
    return true;
}

// Marks the places whose answer to "within the span?" may differ. A start going from 3 to 5 marks
// 3 and 4, an end going from 8 to 6 marks 7 and 8, equal bounds mark none. The limits are cut to
// the day because an empty span has the bounds FPlacesParJour and -1.
void TPermanenceCommun::MarquerEntreBornes(uint32_t jour, const TInfosRessource::Amplitude& avant,
                                           const TInfosRessource::Amplitude& apres)
{
    const int32_t parJour = int32_t(FPlacesParJour);
    auto marquer = [&](int32_t de, int32_t a) {
        for (int32_t p = std::max(de, 0); p <= std::min(a, parJour - 1); ++p)
            FPlacesChangees[size_t(jour) * FPlacesParJour + uint32_t(p)] = true;
    };
    // "p >= Debut" differs from min to max - 1, "p <= Fin" from min + 1 to max.
    marquer(std::min(avant.Debut, apres.Debut), std::max(avant.Debut, apres.Debut) - 1);
    marquer(std::min(avant.Fin, apres.Fin) + 1, std::max(avant.Fin, apres.Fin));
}

// Loads three relations as flat lists of pairs: class to parts, part to linked parts, component to
// groups. They are read once per computation, so an update after moves takes them as still true.
void TPermanenceCommun::LireParties()
{
    FPartiesDesClasses.clear();
    FLiens.clear();
    if (const auto* partie = cadre::Article<TPartieDeClasse>(TablePartieDeClasse)) {
        PourChaqueArticle(TablePartieDeClasse, 1, [this, partie](uint32_t numero) {
            const uint32_t classe = partie->Classe; // packed record: read by value
            FPartiesDesClasses.emplace_back(classe, numero);
        });
    }
    if (const auto* lien = cadre::Article<TRelationPartiesDeClasse>(TableRelationPartiesDeClasse))
        PourChaqueArticle(TableRelationPartiesDeClasse, 1, [this, lien](uint32_t) {
            const uint32_t a = lien->Partie1, b = lien->Partie2;
            // A link is entered both ways, so that either part finds the other: 4 and 9 give (4,
            // 9) and (9, 4). A part linked to itself is left out, and repeated links go with the
            // unique below.
            if (a != b) {
                FLiens.emplace_back(a, b);
                FLiens.emplace_back(b, a);
            }
        });
    FGroupesDe.clear();
    if (const auto* composante = cadre::Article<TRelationGroupeComposante>(TableRelationGroupeComposante))
        PourChaqueArticle(TableRelationGroupeComposante, 1, [this, composante](uint32_t) {
            const uint64_t cle = (uint64_t(composante->GenreComposante) << 32) | composante->Composante;
            const uint32_t groupe = composante->Groupe;
            FGroupesDe.emplace_back(cle, groupe);
        });
    // The sorting is a condition for the readers, which find a key's pairs by lower_bound and stop
    // at the first other key.
    std::sort(FGroupesDe.begin(), FGroupesDe.end());
    std::sort(FPartiesDesClasses.begin(), FPartiesDesClasses.end());
    std::sort(FLiens.begin(), FLiens.end());
    FLiens.erase(std::unique(FLiens.begin(), FLiens.end()), FLiens.end());
}

// Gives the record of a class or part, filling it on the first request, and null for another genre
// or a resource that does not exist. The index holds its position in FInfos, or -1 while it is not
// read.
TInfosRessource* TPermanenceCommun::NouvellesInfosRessource(uint8_t genre, uint32_t ressource)
{
    if (genre != GenreRessource::Classe && genre != GenreRessource::Partie)
        return nullptr;
    std::vector<int32_t>& index = FIndexInfos[genre - 2];
    if (ressource < index.size() && index[ressource] >= 0)
        return FInfos[size_t(index[ressource])].get();
    const bool existe = genre == GenreRessource::Classe ? ClasseExiste(ressource) : PartieDeClasseExiste(ressource);
    if (!existe)
        return nullptr;
    if (ressource >= index.size())
        index.resize(size_t(ressource) + 1, -1);
    // The objects of an earlier computation serve again. Each is held by its own pointer, so its
    // address stays when FInfos grows, as it may during the filling below.
    if (FNombreInfos == FInfos.size())
        FInfos.push_back(std::make_unique<TInfosRessource>());
    TInfosRessource& infos = *FInfos[FNombreInfos];
    // Entered and counted before the filling: a part asks for its class in the middle of its own,
    // and the class must take the next slot, not this one.
    index[ressource] = int32_t(FNombreInfos++);
    infos.Genre = genre;
    infos.Ressource = ressource;
    RemplirInfos(infos);
    return &infos;
}

void TPermanenceCommun::RemplirInfos(TInfosRessource& infos)
{
    const uint32_t places = PlacesSemaine();
    const bool semaine = EstSemaine();
    const S semaines = semaine ? S::DeA(FSemaine, FSemaine) : FDomaine;
    // A working list shared by all resources. It is used before the nested reading of a part's
    // class below, which fills it anew.
    FGroupes.clear();
    const uint64_t cle = (uint64_t(infos.Genre) << 32) | infos.Ressource;
    for (auto it = std::lower_bound(FGroupesDe.begin(), FGroupesDe.end(), std::make_pair(cle, 0u));
         it != FGroupesDe.end() && it->first == cle; ++it)
        FGroupes.push_back(it->second);
    // A week reads the occupancy twice, as held and as planned, since comparing the two shows a
    // course that is not held. Over a domain the planned pair only gets its size.
    if (semaine) {
        RemplirOccupationAB(infos.Genre, infos.Ressource, semaines, true, infos.Reelle, places, &FGroupes);
        RemplirOccupationAB(infos.Genre, infos.Ressource, semaines, false, infos.Prevue, places, &FGroupes);
    } else {
        RemplirReelleDomaine(infos, false);
        AllouerOccupationAB(infos.Prevue, places);
    }
    infos.Liees.clear();
    infos.Eleves.clear();
    infos.Effectif = EffectifRessource(infos.Genre, infos.Ressource);
    // Liees holds different things by genre: the class's own parts for a class, the parts linked
    // to it for a part. Both come from sorted pairs by the same search.
    auto lister = [&infos](const std::vector<std::pair<uint32_t, uint32_t>>& paires, uint32_t cle) {
        for (auto it = std::lower_bound(paires.begin(), paires.end(), std::make_pair(cle, 0u));
             it != paires.end() && it->first == cle; ++it)
            infos.Liees.push_back(it->second);
    };
    if (infos.Genre == GenreRessource::Classe) {
        infos.Classe = infos.Ressource;
        infos.Partition = 0;
        lister(FPartiesDesClasses, infos.Ressource);
    } else {
        infos.Classe = ClasseDePartie(infos.Ressource);
        infos.Partition = PartitionDePartie(infos.Ressource);
        lister(FLiens, infos.Ressource);
        // The class first: a part's span reads the class's courses.
        if (infos.Classe)
            InfosRessource(GenreRessource::Classe, infos.Classe);
    }
    // Last, because the spans read the occupancy, the class and the linked parts set above.
    CalculerAmplitudes(infos);
}

const TOccupationAB* TPermanenceCommun::OccupationReelle(uint8_t genre, uint32_t ressource)
{
    const TInfosRessource* infos = InfosRessource(genre, ressource);
    return infos ? &infos->Reelle : nullptr;
}

const TOccupationAB* TPermanenceCommun::OccupationPrevue(uint8_t genre, uint32_t ressource)
{
    const TInfosRessource* infos = InfosRessource(genre, ressource);
    return infos ? &infos->Prevue : nullptr;
}

// Finds for each day in `jours` the span between the first and the last block of courses. With 8
// places and courses at 1, 2, 5 and 6, Debut is 3 and Fin 4. With courses at 1 and 2 only, Debut
// is 3 and Fin stays 0, an empty span. `propres` says whether a part's own spans are made again
// too.
void TPermanenceCommun::CalculerAmplitudes(TInfosRessource& infos, uint8_t jours, bool propres)
{
    const uint8_t rang = RangAlternance();
    const int32_t parJour = int32_t(FPlacesParJour);
    const TInfosRessource* classe =
        infos.Genre == GenreRessource::Partie && infos.Classe ? InfosRessource(GenreRessource::Classe, infos.Classe)
                                                              : nullptr;
    // The course test: a class on its own courses, a part on its class's and then its own.
    auto masqueLie = [&](uint32_t place) -> uint8_t {
        // With rang 2 both halves are read at once. A class course in one half and a part course
        // in the other join as 1 | 2 = 3 and give 7, a place taken in both; with one half only,
        // the first course found settles it.
        uint8_t m = 0, total = 0;
        if (classe && CoursALaPlace(*classe, place, rang, false, &m)) {
            if (rang != 2)
                return 7;
            total |= m;
        }
        if (CoursALaPlace(infos, place, rang, false, &m)) {
            if (rang != 2)
                return 7;
            total |= m;
        }
        return (total & 3) == 3 ? 7 : total;
    };
    auto masquePropre = [&](uint32_t place) -> uint8_t {
        uint8_t m = 0;
        return CoursALaPlace(infos, place, rang, false, &m) ? m : 0;
    };
    auto calculer = [&](uint32_t jour, auto& masque, bool propre, bool& avecCours, TInfosRessource::Amplitude& a) {
        // These bounds hold no place. A closed day, a holiday of the week or a day without a
        // course keeps them.
        a.Debut = parJour;
        a.Fin = -1;
        avecCours = false;
        if (JourFerme(jour) || (rang != 2 && JourFerie(jour)))
            return;
        const uint32_t base = jour * FPlacesParJour;
        int32_t p = 0;
        while (p < parJour && masque(base + uint32_t(p)) == 0)
            ++p;
        if (p == parJour)
            return;
        // The place before the first course, which remains the end when no second block follows.
        a.Fin = p - 1;
        avecCours = true;
        // With this option only whether the day has a course counts, so the start and the last
        // block are not looked for.
        if (FOptionsPlages & OptionPlagePermanence::DebutsEtFins)
            return;
        const uint8_t premier = masque(base + uint32_t(p));
        // The first block goes on while the places have the same halves taken as its first place,
        // or both; a course of the other half alone ends it.
        auto dansBloc = [&](int32_t q, uint8_t reference) {
            const uint8_t m = masque(base + uint32_t(q));
            return m != 0 && (rang != 2 || m == reference || m == 7);
        };
        while (p < parJour && dansBloc(p, premier))
            ++p;
        a.Debut = p;
        // A part's own span needs just the two sides of its first block: own courses at 3 and 4
        // give Debut 5 and Fin 2.
        if (propre || p >= parJour)
            return;
        int32_t q = parJour - 1;
        while (q >= a.Debut && masque(base + uint32_t(q)) == 0)
            --q;
        if (q < a.Debut)
            return;
        // The last course lies right after Debut, so the span is Debut alone. Walking the block
        // back could take Debut as well, when it holds a course of the same half as the last one.
        if (q - 1 == a.Debut) {
            a.Fin = a.Debut;
            return;
        }
        const uint8_t dernier = masque(base + uint32_t(q));
        while (q >= a.Debut && dansBloc(q, dernier))
            --q;
        a.Fin = q;
    };
    for (uint32_t jour = 0; jour < 7; ++jour) {
        if (!(jours & (1u << jour)))
            continue;
        // A chosen day is cleared first, so one past the grid ends up empty and not with the
        // values of an earlier grid.
        infos.JoursAvecCours[jour] = false;
        infos.Amplitudes[jour] = {};
        if (propres) {
            infos.JoursCoursPropres[jour] = false;
            infos.AmplitudesPropres[jour] = {};
        }
        if (jour >= FNombreJours)
            continue;
        // A part's day depends on its class's courses and its own together, and its own are looked
        // at apart only when it has linked parts. A class has one set of courses, so its
        // own-course fields stay cleared.
        if (infos.Genre == GenreRessource::Partie) {
            calculer(jour, masqueLie, false, infos.JoursAvecCours[jour], infos.Amplitudes[jour]);
            if (propres && !infos.Liees.empty())
                calculer(jour, masquePropre, true, infos.JoursCoursPropres[jour], infos.AmplitudesPropres[jour]);
        } else
            calculer(jour, masquePropre, false, infos.JoursAvecCours[jour], infos.Amplitudes[jour]);
    }
}

void TPermanenceCommun::RetenirRessource(uint8_t genre, uint32_t ressource)
{
    // Only resources that can be read are retained, which also keeps other genres away from the
    // index genre - 2.
    if (InfosRessource(genre, ressource))
        AjouterIndiceTrie(FRetenues[genre - 2], ressource);
}

// Gives a range of type T lasting one place, taken from the reserve when it has one of that type
// and made otherwise. FPlages owns it until RendrePlage or Vider moves it to the reserve;
// FPlagesParPlace holds plain pointers, which the caller sets.
template <class T> T* TPermanenceCommun::NouvellePlage(uint32_t place)
{
    for (size_t i = FReserve.size(); i-- > 0;)
        if (auto* plage = dynamic_cast<T*>(FReserve[i].get())) {
            FPlages.push_back(std::move(FReserve[i]));
            // The last element fills the gap, as the order of the reserve has no meaning.
            FReserve[i] = std::move(FReserve.back());
            FReserve.pop_back();
            plage->Reinitialiser(place);
            plage->Reserver(FRetenues[0].size(), FRetenues[1].size());
            return plage;
        }
    FPlages.push_back(std::make_unique<T>(place, this, 1));
    FPlages.back()->Reserver(FRetenues[0].size(), FRetenues[1].size());
    // Room in both lists for every range made: handing ranges back and forth then grows neither.
    FReserve.reserve(FPlages.size() + FReserve.size());
    FPlages.reserve(FPlages.size() + FReserve.size());
    return static_cast<T*>(FPlages.back().get());
}

// Moves the range from FPlages to the reserve, searching from the end, where those just made are.
// The entry of FPlagesParPlace is not touched: the caller has to replace it, or it would point to
// a range that may serve elsewhere.
void TPermanenceCommun::RendrePlage(TPlagePermanence* plage)
{
    for (size_t i = FPlages.size(); i-- > 0;)
        if (FPlages[i].get() == plage) {
            FReserve.push_back(std::move(FPlages[i]));
            FPlages.erase(FPlages.begin() + ptrdiff_t(i));
            return;
        }
}

void TPermanenceCommun::CreerPlages()
{
    // First, because the students' version fills the ranks and spans that each day then reads.
    PreparerPlages();
    for (uint32_t jour = 0; jour < FNombreJours; ++jour)
        CreerPlagesDuJour(jour);
}

void TPermanenceCommun::CreerPlagesDuJour(uint32_t jour)
{
    for (uint32_t p = 0; p < FPlacesParJour; ++p) {
        const uint32_t place = jour * FPlacesParJour + p;
        FPlagesParPlace[place] = CreerPlage(place, nullptr, nullptr);
    }
}

void TPermanenceCommun::FusionnerPlages()
{
    // Equal ranges at places 2, 3 and 4 become one of duration 3 to which all three entries point:
    // once 3 is merged, 4 is compared with the range begun at 2. The first place of a day is
    // skipped, so no range runs over into the next day.
    for (uint32_t place = 0; place < PlacesSemaine(); ++place) {
        if (place % FPlacesParJour == 0)
            continue;
        TPlagePermanence* avant = FPlagesParPlace[place - 1];
        TPlagePermanence* plage = FPlagesParPlace[place];
        if (!avant || !plage || avant == plage || !avant->MemeContenu(*plage))
            continue;
        avant->FixerDuree(avant->Duree() + plage->Duree());
        FPlagesParPlace[place] = avant;
        RendrePlage(plage);
    }
}

// Keeps a count per value with running sums, so that a place can change without the others being
// read. Values 2, 2 and 5 give a number of 3, a sum of 9, squares of 33 and a maximum of 5.
void TPermanenceCommun::AjouterValeur(uint32_t valeur)
{
    if (valeur >= FNombresParValeur.size())
        FNombresParValeur.resize(size_t{valeur} + 1, 0);
    ++FNombresParValeur[valeur];
    FValeurMaximum = std::max(FValeurMaximum, valeur);
    ++FNombreValeurs;
    FSommeValeurs += valeur;
    FSommeCarres += uint64_t{valeur} * valeur;
}

// Takes away a value that was added before; the counters are unsigned and cannot go under 0. The
// maximum falls to the next value still present: with 2, 2 and 5, removing 5 brings it to 2.
void TPermanenceCommun::RetirerValeur(uint32_t valeur)
{
    --FNombresParValeur[valeur];
    --FNombreValeurs;
    FSommeValeurs -= valeur;
    FSommeCarres -= uint64_t{valeur} * valeur;
    // 0 when none is left.
    while (FValeurMaximum > 0 && FNombresParValeur[FValeurMaximum] == 0)
        --FValeurMaximum;
}

void TPermanenceCommun::CalculerStatistiques(const std::vector<uint32_t>* changees)
{
    // The ranges at the other places are those the last computation read, as are their values.
    const size_t places = FPlagesParPlace.size();
    // Only the listed places are read when the last values are valid, as many as the places, and
    // made under the same options. Failing one of these, all counts restart from nothing, since
    // the kept values would mix two computations.
    const bool partielles =
        changees && FValeursPlacesValides && FValeursPlaces.size() == places && FOptionsValeurs == FOptionsPlages;
    TVerificationPermanences& v = *Verification;
    v.StatistiquesPartielles += partielles;
    if (!partielles) {
        FValeursPlaces.assign(places, -1);
        std::fill(FNombresParValeur.begin(), FNombresParValeur.end(), 0u);
        FNombreValeurs = FValeurMaximum = 0;
        FSommeValeurs = FSommeCarres = 0;
    }
    const auto prendre = [this](size_t place) {
        TPlagePermanence* plage = FPlagesParPlace[place];
        // -1 stands for a place that does not count, which differs from a counted 0. A 0 counts
        // only with the starts and ends of days included or when the range is concerned; otherwise
        // it would pull down the minimum and the mean.
        int64_t retenue = -1;
        if (plage && plage->EstPermanence()) {
            const uint32_t valeur = plage->Valeur();
            if (valeur != 0 || (FOptionsPlages & OptionPlagePermanence::DebutsEtFins) || plage->EstConcernee())
                retenue = valeur;
        }
        const int64_t avant = FValeursPlaces[place];
        // An unchanged place leaves the counts alone. Otherwise its old value goes out before the
        // new one comes in.
        if (retenue == avant)
            return;
        if (avant >= 0)
            RetirerValeur(uint32_t(avant));
        if (retenue >= 0)
            AjouterValeur(uint32_t(retenue));
        FValeursPlaces[place] = retenue;
    };
    if (partielles)
        for (const uint32_t place : *changees)
            prendre(place);
    else
        for (size_t place = 0; place < places; ++place)
            prendre(place);
    FValeursPlacesValides = true;
    FOptionsValeurs = FOptionsPlages;
    TStatistiquesPermanence s;
    if (const uint32_t n = FNombreValeurs; n > 0) {
        // Most often 0.
        s.Minimum = 0;
        // Ends without a bound, because at least one value was counted.
        while (FNombresParValeur[s.Minimum] == 0)
            ++s.Minimum;
        s.Maximum = FValeurMaximum;
        s.NombreAuMaximum = FNombresParValeur[FValeurMaximum];
        // Sums of whole numbers: a double holds them exactly, as it held them added place by place.
        const double somme = double(FSommeValeurs), carres = double(FSommeCarres);
        s.Moyenne = somme / n;
        // The mean of the squares less the square of the mean: 2, 2 and 5 give 11 - 9 = 2.
        // Rounding can bring equal values slightly under 0, hence the test before the root.
        const double variance = carres / n - s.Moyenne * s.Moyenne;
        s.EcartType = variance > 0 ? std::sqrt(variance) : 0;
    }
    FStatistiques = s;
    FStatistiquesCalculees = true;
    // Called without a list, the check recomputes everything and so does not check itself again.
    // The first result is then put back.
    if (partielles && v.Active) {
        // The same from every place's range.
        CalculerStatistiques();
        ++v.StatistiquesVerifiees;
        v.StatistiquesDifferentes += s.Maximum != FStatistiques.Maximum || s.Minimum != FStatistiques.Minimum ||
                                     s.NombreAuMaximum != FStatistiques.NombreAuMaximum ||
                                     s.Moyenne != FStatistiques.Moyenne || s.EcartType != FStatistiques.EcartType;
        FStatistiques = s;
    }
}

TPlagePermanence* TPermanenceCommun::PlageALaPlace(uint32_t place) const
{
    return place < FPlagesParPlace.size() ? FPlagesParPlace[place] : nullptr;
}

std::unique_ptr<TListePlagePermanence> TPermanenceCommun::ListePlages() const
{
    auto liste = std::make_unique<TListePlagePermanence>();
    RemplirListePlages(*liste);
    return liste;
}

void TPermanenceCommun::RemplirListePlages(TListePlagePermanence& liste) const
{
    liste.Vider();
    for (TPlagePermanence* plage : FPlagesParPlace)
        if (plage)
            liste.Ajouter(plage);
}

TStatistiquesPermanence TPermanenceCommun::Statistiques()
{
    // The week computations leave their statistics to this first request; the domain ones make
    // them at the end of Calculer.
    if (!FStatistiquesCalculees)
        CalculerStatistiques();
    return FStatistiques;
}

// Walks the retained classes, then the parts, with one running index. The caller starts at -1;
// with 3 classes, 2 is the last class and 3 the first part. After the last, the index is back at
// -1 and the answer is false.
bool TPermanenceCommun::RessourceSuivante(int32_t& index, uint8_t& genre, uint32_t& ressource) const
{
    const size_t i = size_t(index + 1), classes = FRetenues[0].size();
    if (index >= -1 && i < classes) {
        genre = GenreRessource::Classe;
        ressource = FRetenues[0][i];
    } else if (index >= -1 && i - classes < FRetenues[1].size()) {
        genre = GenreRessource::Partie;
        ressource = FRetenues[1][i - classes];
    } else {
        index = -1;
        return false;
    }
    index = int32_t(i);
    return true;
}

int32_t TPermanenceCommun::BorneRamassage(uint8_t laquelle) const { return laquelle == 1 ? FArrivee : FDepart; }

// Keeps the arrival before the departure: a place that would break that is ignored, and the bound
// in force is returned in either case. With an arrival at 2 and a departure at 8, asking for an
// arrival at 8 returns 2.
int32_t TPermanenceCommun::FixerBorneRamassage(uint8_t laquelle, int32_t place)
{
    if (laquelle == 1) {
        if (place < FDepart)
            FArrivee = place;
        return FArrivee;
    }
    if (place <= int32_t(FPlacesParJour) && place > FArrivee)
        FDepart = place;
    return FDepart;
}

// ---- Classes ----------------------------------------------------------------------------------------

namespace {

// The classes and parts of the current list selection.
void RessourcesSelectionnees(std::vector<std::pair<uint8_t, uint32_t>>& choisies)
{
    choisies.clear();
    TSelectionRessources* selection = CrochetsDeAffRessource().Selection;
    if (!selection)
        return;
    {
        for (uint32_t element : selection->Selection(GenreAffichage::Classes)) {
            int32_t ligne = 0;
            uint8_t genre = 0, drapeau = 0;
            uint32_t ressource = 0;
            if (selection->LocaliserElement(GenreAffichage::Classes, element, ligne, genre, ressource, drapeau) &&
                (genre == GenreRessource::Classe || genre == GenreRessource::Partie))
                choisies.emplace_back(genre, ressource);
        }
    }
    // Sorted for the binary search made by TPermanenceClasse::Calculer.
    std::sort(choisies.begin(), choisies.end());
}

} // namespace

bool TPermanenceClasse::Calculer()
{
    if (!TPermanenceCommun::Calculer())
        return false;
    std::vector<std::pair<uint8_t, uint32_t>> choisies;
    if (FChoixClasses == 1)
        RessourcesSelectionnees(choisies);
    TSelectionRessources* selection = CrochetsDeAffRessource().Selection;
    auto choisie = [&](uint8_t genre, uint32_t ressource) {
        // 0 takes every resource, 1 those selected in the list, 2 those checked; any other value
        // takes none.
        switch (FChoixClasses) {
        case 0:
            return true;
        case 1:
            return std::binary_search(choisies.begin(), choisies.end(), std::make_pair(genre, ressource));
        case 2:
            return selection && selection->EstRessourceCochee(genre, ressource);
        default:
            return false;
        }
    };
    // A class brings its parts and a part brings its class, so a choice of either is examined with
    // what surrounds it. Walking Liees while more resources are read is sound because each record
    // keeps its address.
    auto retenir = [&](uint8_t genre, uint32_t ressource) {
        if (!choisie(genre, ressource))
            return;
        TInfosRessource* infos = InfosRessource(genre, ressource);
        if (!infos)
            return;
        if (genre == GenreRessource::Classe) {
            RetenirRessource(genre, ressource);
            for (uint32_t partie : infos->Liees)
                RetenirRessource(GenreRessource::Partie, partie);
        } else {
            if (infos->Classe)
                RetenirRessource(GenreRessource::Classe, infos->Classe);
            RetenirRessource(genre, ressource);
        }
    };
    // The records first: retaining a resource moves the tables.
    std::vector<uint32_t>& numeros = FTemp;
    for (const auto& [table, genre, sansNom] :
         {std::tuple{&TableClasse, GenreRessource::Classe, ClasseSansNom()},
          std::tuple{&TablePartieDeClasse, GenreRessource::Partie, PartieDeClasseSansNom()}}) {
        numeros.clear();
        PourChaqueArticle(*table, 3, [&numeros](uint32_t numero) { numeros.push_back(numero); });
        // The nameless class and part are passed over. All the others go through the choice,
        // classes before parts.
        for (uint32_t numero : numeros)
            if (numero != sansNom)
                retenir(genre, numero);
    }
    CreerPlages();
    return true;
}

// ---- Students ---------------------------------------------------------------------------------------

TPermanenceEleve::TPermanenceEleve(const S& domaine) : TPermanenceCommun(domaine)
{
    FChoixClasses = 0;
    FEntite = EntitePermanence::Eleves;
}

void TPermanenceEleve::FixerRegimes(const std::vector<uint32_t>& regimes)
{
    // Regimes that do not exist are dropped and the rest kept sorted for the search. With an empty
    // list no student is taken.
    FRegimes.clear();
    for (uint32_t regime : regimes)
        if (RegimeExiste(regime))
            AjouterIndiceTrie(FRegimes, regime);
}

bool TPermanenceEleve::Regimes(std::vector<uint32_t>& regimes) const
{
    regimes = FRegimes;
    return true;
}

void TPermanenceEleve::Vider()
{
    TPermanenceCommun::Vider();
    FEleves.clear();
}

// Takes the students of the chosen regimes, then retains only the classes and parts to which at
// least one of them belongs, and gives each resource its own students.
bool TPermanenceEleve::Calculer()
{
    if (!TPermanenceCommun::Calculer())
        return false;
    const TEleve* eleve = cadre::Article<TEleve>(TableEleve);
    void* table = cadre::Handle(TableEleve);
    if (eleve && table)
        PourChaqueArticle(TableEleve, 3, [this, eleve](uint32_t numero) {
            if (ContientIndice(FRegimes, eleve->Regime))
                FEleves.push_back(numero);
        });
    // The order matters beyond the search: a student's position here is the rank by which the
    // marks are indexed.
    std::sort(FEleves.begin(), FEleves.end());
    // The memberships in one walk of their table rather than a walk per student, read before the
    // resources are examined (which moves the tables).
    FAppartenances.clear();
    if (const auto* relation = cadre::Article<TRelationRessourceEleve>(TableRelationRessourceEleve))
        PourChaqueArticle(TableRelationRessourceEleve, 1, [this, relation](uint32_t) {
            const uint32_t numero = relation->Eleve, ressource = relation->Ressource;
            const uint8_t genre = relation->GenreRessource;
            if ((genre == GenreRessource::Classe || genre == GenreRessource::Partie) && ContientIndice(FEleves, numero))
                FAppartenances.push_back({genre, ressource, numero});
        });
    for (const Appartenance& a : FAppartenances)
        if (TInfosRessource* infos = InfosRessource(a.Genre, a.Ressource)) {
            AjouterIndiceTrie(FRetenues[a.Genre - 2], a.Ressource);
            AjouterIndiceTrie(infos->Eleves, a.Eleve);
        }
    CreerPlages();
    return true;
}

// Gives each resource the ranks of its students and a span per day that, unlike Amplitudes,
// includes the first and last courses: courses at 1, 2 and 5 give 1 to 5. With the starts and ends
// of days counted, a day with a course spans all its places.
void TPermanenceEleve::ElevesParPlace()
{
    const uint8_t rang = RangAlternance();
    const int32_t parJour = int32_t(FPlacesParJour);
    for (size_t i = 0; i < FNombreInfos; ++i) {
        TInfosRessource& infos = *FInfos[i];
        infos.RangsEleves.clear();
        for (uint32_t eleve : infos.Eleves)
            infos.RangsEleves.push_back(
                uint32_t(std::lower_bound(FEleves.begin(), FEleves.end(), eleve) - FEleves.begin()));
        for (uint32_t jour = 0; jour < 7; ++jour) {
            TInfosRessource::Amplitude& a = infos.AmplitudesEleves[jour];
            a = {};
            if (infos.Eleves.empty() || jour >= FNombreJours)
                continue;
            const uint32_t base = jour * FPlacesParJour;
            int32_t premier = 0;
            while (premier < parJour && !CoursALaPlace(infos, base + uint32_t(premier), rang, true))
                ++premier;
            if (premier == parJour)
                continue;
            a.Debut = 0;
            a.Fin = parJour - 1;
            if (!(FOptionsPlages & OptionPlagePermanence::DebutsEtFins)) {
                a.Debut = premier;
                while (a.Fin > premier && !CoursALaPlace(infos, base + uint32_t(a.Fin), rang, true))
                    --a.Fin;
            }
        }
    }
}

// Gives a fresh mark that no student carries yet, so the three arrays need no clearing between
// places: an entry counts only when it equals the current mark.
uint32_t TPermanenceEleve::NouvelleMarque()
{
    const size_t n = FEleves.size();
    if (FMarqueEtude.size() < n) {
        FMarqueEtude.resize(n, 0);
        FMarqueCours.resize(n, 0);
        FMarqueVu.resize(n, 0);
    }
    // When the counter wraps round, old marks could equal new ones. The arrays are then cleared
    // and counting restarts at 1, as 0 means never marked.
    if (++FMarque == 0) {
        std::fill(FMarqueEtude.begin(), FMarqueEtude.end(), 0);
        std::fill(FMarqueCours.begin(), FMarqueCours.end(), 0);
        std::fill(FMarqueVu.begin(), FMarqueVu.end(), 0);
        FMarque = 1;
    }
    return FMarque;
}

// Lists the students whose day, through any of their classes or parts, includes this place. A
// student reached through several resources is added once, thanks to the mark.
void TPermanenceEleve::ElevesDeLAmplitude(uint32_t place, TIndicesPermanence& eleves)
{
    eleves.clear();
    const uint32_t marque = NouvelleMarque();
    const uint32_t jour = place / FPlacesParJour;
    const int32_t p = int32_t(place % FPlacesParJour);
    for (size_t i = 0; i < FNombreInfos; ++i) {
        const TInfosRessource& infos = *FInfos[i];
        const TInfosRessource::Amplitude& a = infos.AmplitudesEleves[jour];
        if (p < a.Debut || p > a.Fin)
            continue;
        for (uint32_t r : infos.RangsEleves)
            if (FMarqueVu[r] != marque) {
                FMarqueVu[r] = marque;
                eleves.push_back(FEleves[r]);
            }
    }
    std::sort(eleves.begin(), eleves.end());
}

void TPermanenceEleve::ElevesEnPermanence(uint32_t place, TIndicesPermanence& eleves)
{
    eleves.clear();
    if (place >= PlacesSemaine())
        return;
    if (FEtats.size() < FNombreInfos)
        FEtats.resize(FNombreInfos);
    const uint32_t marque = NouvelleMarque();
    for (size_t i = 0; i < FNombreInfos; ++i) {
        const TInfosRessource& infos = *FInfos[i];
        // The state is 1 for study hall, 2 for a course and 0 for neither. A resource without
        // students is not examined and marks nobody.
        FEtats[i] = infos.RangsEleves.empty() ? 0 : EtatRessource(infos, place);
        std::vector<uint32_t>& marques = FEtats[i] == 1 ? FMarqueEtude : FMarqueCours;
        if (FEtats[i] != 0)
            for (uint32_t r : infos.RangsEleves)
                marques[r] = marque;
    }
    // A student with a course through any of its resources is never in study hall.
    for (size_t i = 0; i < FNombreInfos; ++i) {
        // A second pass is needed because a part with a course may come after its class. A student
        // whose class is free (1) and whose part has a course (2) carries both marks and is left
        // out here.
        if (FEtats[i] != 1)
            continue;
        for (uint32_t r : FInfos[i]->RangsEleves)
            if (FMarqueCours[r] != marque && FMarqueVu[r] != marque) {
                FMarqueVu[r] = marque;
                eleves.push_back(FEleves[r]);
            }
    }
    std::sort(eleves.begin(), eleves.end());
}

void TPermanenceEleve::PreparerPlages() { ElevesParPlace(); }

void TPermanenceEleve::CreerPlagesDuJour(uint32_t jour)
{
    if (JourExclu(jour))
        return;
    for (uint32_t p = 0; p < FPlacesParJour; ++p) {
        const uint32_t place = jour * FPlacesParJour + p;
        bool midi = false;
        if (PlaceExclue(place, midi))
            continue;
        // Reached when PlaceExclue reports mid-day without excluding the place, as the domain
        // version does: the place then has a range, but no lists of students.
        if (midi) {
            FPlagesParPlace[place] = CreerPlage(place, nullptr, nullptr);
            continue;
        }
        // Two separate lists, since each call takes a new mark and the range needs both at once:
        // who is in study hall, and whose day covers the place.
        ElevesEnPermanence(place, FEnPermanence);
        ElevesDeLAmplitude(place, FAmplitude);
        FPlagesParPlace[place] = CreerPlage(place, &FEnPermanence, &FAmplitude);
    }
}

// ---- Week computations --------------------------------------------------------------------------------

namespace {

// An empty domain stands for the active period. Only its first week is kept, and a domain without
// any week gives an empty one, for which nothing is computed.
S PremiereSemaineDe(const S& semaines)
{
    const S source = semaines.EstVide() ? SemainesPeriodeActive() : semaines;
    const int32_t premiere = TMethodesDomaine::PremiereSemaine(source);
    return premiere ? S::DeA(premiere, premiere) : S::Vide();
}

S DomaineDe(const S& semaines) { return semaines.EstVide() ? SemainesPeriodeActive() : semaines; }

// 0 for a week of the first half, 1 for the second and 3 for neither. A week in both reads as 0,
// because the first is tested first.
uint8_t RangSemaine(int32_t semaine)
{
    if (InfosBase().SemainesQ1.Contient(semaine))
        return 0;
    if (InfosBase().SemainesQ2.Contient(semaine))
        return 1;
    return 3;
}

// A week outside the school year, or none, computes nothing.
bool SemaineCalculable(int32_t semaine)
{
    return semaine >= 1 && semaine <= 55 && InfosBase().SemainesAnnee.Contient(semaine);
}

} // namespace

TPermanenceClasseSemaine::TPermanenceClasseSemaine(const S& domaine) : TPermanenceClasse(domaine) {}

void TPermanenceClasseSemaine::FixerSemaine(int32_t semaine)
{
    // The domain holds this week alone, so going from week 5 to week 6 leaves nothing of week 5 to
    // be read.
    FSemaine = semaine;
    FDomaine = S::Vide();
    FDomaine.Inclure(semaine);
}

uint8_t TPermanenceClasseSemaine::RangAlternance() const
{
    // A week outside both halves reads as week A: its pair is filled in neither row.
    const uint8_t rang = RangSemaine(FSemaine);
    return rang > 1 ? 0 : rang;
}

bool TPermanenceClasseSemaine::Calculer()
{
    if (!SemaineCalculable(FSemaine)) {
        // Emptied all the same, so that the ranges of an earlier week are not shown for this one.
        Vider();
        return false;
    }
    if (!TPermanenceClasse::Calculer())
        return false;
    // Done for weeks only: a domain keeps one range per place, as its updates correct ranges place
    // by place.
    FusionnerPlages();
    return true;
}

TPlagePermanence* TPermanenceClasseSemaine::CreerPlage(uint32_t place, const TIndicesPermanence*,
                                                      const TIndicesPermanence*)
{
    if (JourFerie(place / FPlacesParJour) || PlaceDansDemiJourneeFermee(place))
        return nullptr;
    if (!(FOptionsPlages & OptionPlagePermanence::Midi) && DansPlageMidi(place))
        return nullptr;
    auto* plage = NouvellePlage<TPlagePermanenceClasseSemaine>(place);
    // The range must exist before it can tell whether it has something to show. When it has not,
    // it returns to the reserve and the place keeps a null entry.
    if (plage->RemplirPlage())
        return plage;
    RendrePlage(plage);
    return nullptr;
}

bool TPermanenceClasseDomaine::Calculer()
{
    if (!TPermanenceClasse::Calculer())
        return false;
    // Room for every class and part, so that the updates after moves grow none of the day's lists.
    const size_t classes = size_t{XiNombreArticles(cadre::Handle(TableClasse))} + 1;
    FJoursClasses.assign(classes, 0);
    FClassesTouchees.reserve(classes);
    FClassesDuJour.reserve(classes);
    FPartiesDuJour.reserve(FPartiesDesClasses.size());
    // Made at once, so that the values of all places are known and later updates can change only
    // some.
    CalculerStatistiques();
    return true;
}

TPlagePermanence* TPermanenceClasseDomaine::CreerPlage(uint32_t place, const TIndicesPermanence*,
                                                      const TIndicesPermanence*)
{
    if (PlaceDansDemiJourneeFermee(place))
        return nullptr;
    // Kept even when nobody is in study hall there: ActualiserPlages corrects existing ranges and
    // takes a missing one for a closed half-day.
    auto* plage = NouvellePlage<TPlagePermanenceClasseDomaine>(place);
    plage->RemplirPlage();
    return plage;
}

// Corrects the ranges where they stand by examining again only the classes concerned, day by day.
// A changed part concerns its own class and those of its linked parts: a part of class 7 linked to
// one of class 9 brings both. The true returned tells the caller that no range has to be made
// again.
bool TPermanenceClasseDomaine::ActualiserPlages(const std::vector<std::pair<uint8_t, uint32_t>>& touchees,
                                                const std::vector<uint8_t>& jours, const std::vector<bool>& places)
{
    // A class's examination at a place reads the class, its parts and the parts linked to them, on the
    // place's day only: a class is examined again on the days on which one of those changed. A resource not
    // read yet was read by no range.
    FClassesTouchees.clear();
    const auto ajouter = [this](uint32_t classe, uint8_t masque) {
        if (!classe || !masque)
            return;
        AjouterIndiceTrie(FClassesTouchees, classe);
        if (classe >= FJoursClasses.size())
            FJoursClasses.resize(size_t{classe} + 1, 0);
        // Days add up when several resources lead to one class: day 0 from a part and day 2 from
        // the class give 5.
        FJoursClasses[classe] = uint8_t(FJoursClasses[classe] | masque);
    };
    for (size_t i = 0; i < touchees.size(); ++i) {
        const auto& [genre, ressource] = touchees[i];
        // A resource without a mask of its own counts as changed on all 7 days.
        const uint8_t masque = i < jours.size() ? jours[i] : uint8_t(0x7F);
        if (genre == GenreRessource::Classe)
            ajouter(ressource, masque);
        else if (const TInfosRessource* infos = genre == GenreRessource::Partie ? InfosLues(genre, ressource) : nullptr) {
            ajouter(infos->Classe, masque);
            for (uint32_t liee : infos->Liees)
                if (const TInfosRessource* autre = InfosLues(GenreRessource::Partie, liee))
                    ajouter(autre->Classe, masque);
        }
    }
    for (uint32_t jour = 0; jour < FNombreJours; ++jour) {
        const uint32_t debut = jour * FPlacesParJour;
        bool aRevoir = false;
        // A place without a range is one of a closed half-day, whatever the courses.
        for (uint32_t place = debut; place < debut + FPlacesParJour && place < places.size() && !aRevoir; ++place)
            aRevoir = places[place] && FPlagesParPlace[place];
        if (!aRevoir)
            continue;
        FClassesDuJour.clear();
        FPartiesDuJour.clear();
        for (uint32_t classe : FClassesTouchees)
            if (FJoursClasses[classe] & (1u << jour)) {
                FClassesDuJour.push_back(classe);
                if (const TInfosRessource* infos = InfosLues(GenreRessource::Classe, classe))
                    FPartiesDuJour.insert(FPartiesDuJour.end(), infos->Liees.begin(), infos->Liees.end());
            }
        std::sort(FPartiesDuJour.begin(), FPartiesDuJour.end());
        TVerificationPermanences& v = *Verification;
        for (uint32_t place = debut; place < debut + FPlacesParJour && place < places.size(); ++place) {
            if (!places[place] || !FPlagesParPlace[place])
                continue;
            // The cast holds because CreerPlage of this computation makes no other type.
            auto* plage = static_cast<TPlagePermanenceClasseDomaine*>(FPlagesParPlace[place]);
            plage->Reexaminer(FClassesDuJour, FPartiesDuJour, Concernee(place));
            v.ClassesReexaminees += FClassesDuJour.size();
            v.ClassesEpargnees += FClassesTouchees.size() - FClassesDuJour.size();
            if (v.Active) {
                // The range a full examination of the place gives.
                auto* complete = NouvellePlage<TPlagePermanenceClasseDomaine>(place);
                complete->RemplirPlage();
                ++v.PlagesVerifiees;
                v.PlagesDifferentes += !plage->MemeContenu(*complete) || plage->EstPermanence() != complete->EstPermanence() ||
                                       plage->EstConcernee() != complete->EstConcernee();
                RendrePlage(complete);
            }
        }
    }
    // The masks are added to, not set, by the next call, so those used are cleared here; the
    // entries of other classes are already 0.
    for (uint32_t classe : FClassesTouchees)
        FJoursClasses[classe] = 0;
    return true;
}

// True when a retained class or part has a course at the place in either half. It looks only at
// resources already read and stops at the first one found.
bool TPermanenceClasseDomaine::Concernee(uint32_t place) const
{
    // Most places hold a course of one of the first classes.
    for (const uint8_t genre : {GenreRessource::Classe, GenreRessource::Partie})
        for (uint32_t ressource : FRetenues[genre - 2u]) {
            const TInfosRessource* infos = InfosLues(genre, ressource);
            if (infos && place < infos->Reelle[0].size() &&
                (ValeurCase(infos->Reelle[0][place]) || ValeurCase(infos->Reelle[1][place])))
                return true;
        }
    return false;
}

TPermanenceEleveSemaine::TPermanenceEleveSemaine(const S& domaine) : TPermanenceEleve(domaine) {}

void TPermanenceEleveSemaine::FixerSemaine(int32_t semaine)
{
    FSemaine = semaine;
    FDomaine = S::Vide();
    FDomaine.Inclure(semaine);
}

uint8_t TPermanenceEleveSemaine::RangAlternance() const
{
    const uint8_t rang = RangSemaine(FSemaine);
    return rang > 1 ? 0 : rang;
}

bool TPermanenceEleveSemaine::Calculer()
{
    if (!SemaineCalculable(FSemaine)) {
        Vider();
        return false;
    }
    if (!TPermanenceEleve::Calculer())
        return false;
    FusionnerPlages();
    return true;
}

// A holiday belongs to one week, so it closes the day here; the domain version looks at the closed
// days alone.
bool TPermanenceEleveSemaine::JourExclu(uint32_t jour) const { return JourFerme(jour) || JourFerie(jour); }

bool TPermanenceEleveSemaine::PlaceExclue(uint32_t place, bool& midi) const
{
    // Without the Midi option a mid-day place is excluded outright and gets no range.
    midi = !(FOptionsPlages & OptionPlagePermanence::Midi) && DansPlageMidi(place);
    return midi || PlaceDansDemiJourneeFermee(place);
}

// Answers 1 for study hall, 2 for a course and 0 for neither, by comparing what is held with what
// was planned. Planned but not held gives 1 under the motive CoursNonRemplaces. Neither planned
// nor held gives 1 under PlacesSansCours, unless the cell is flagged unavailable and the option
// does not admit it.
uint8_t TPermanenceEleveSemaine::EtatRessource(const TInfosRessource& infos, uint32_t place) const
{
    const uint8_t rang = RangAlternance();
    const uint32_t tenu = infos.Reelle[rang][place], prevu = infos.Prevue[rang][place];
    const bool libre = (FMotifs & MotifPermanence::PlacesSansCours) && !ValeurCase(tenu) && !ValeurCase(prevu) &&
                       ((FOptionsPlages & OptionPlagePermanence::Indisponibilites) || !(tenu & Dur));
    // Planned and not held: cancelled or replaced in the week.
    const bool annule = (FMotifs & MotifPermanence::CoursNonRemplaces) && !ValeurCase(tenu) && ValeurCase(prevu);
    const bool permanence = (FMotifs & MotifPermanence::CoursPermanence) && ValeurCase(tenu) && EstPermanence(tenu);
    // Tested before the plain course: a study hall course also has a value and would otherwise
    // answer 2.
    if (libre || annule || permanence)
        return 1;
    return ValeurCase(tenu) ? 2 : 0;
}

TPlagePermanence* TPermanenceEleveSemaine::CreerPlage(uint32_t place, const TIndicesPermanence* eleves,
                                                     const TIndicesPermanence* amplitude)
{
    if (JourFerie(place / FPlacesParJour) || PlaceDansDemiJourneeFermee(place))
        return nullptr;
    auto* plage = NouvellePlage<TPlagePermanenceEleveSemaine>(place);
    // A refusal of the lists means that there is nothing to show, and the place stays without a
    // range.
    if (plage->FixerEleves(eleves, amplitude))
        return plage;
    RendrePlage(plage);
    return nullptr;
}

bool TPermanenceEleveDomaine::Calculer()
{
    if (!TPermanenceEleve::Calculer())
        return false;
    CalculerStatistiques();
    return true;
}

bool TPermanenceEleveDomaine::JourExclu(uint32_t jour) const { return JourFerme(jour); }

bool TPermanenceEleveDomaine::PlaceExclue(uint32_t place, bool& midi) const
{
    // Mid-day is reported but does not exclude the place, so that it still gets a range.
    midi = !(FOptionsPlages & OptionPlagePermanence::Midi) && DansPlageMidi(place);
    return PlaceDansDemiJourneeFermee(place);
}

// Both halves count together: a course in either gives 2. Without one, a place flagged unavailable
// in either half gives 0 unless the option admits it, so 1 means free in both.
uint8_t TPermanenceEleveDomaine::EtatRessource(const TInfosRessource& infos, uint32_t place) const
{
    const bool indispo = FOptionsPlages & OptionPlagePermanence::Indisponibilites;
    const uint32_t a = infos.Reelle[0][place], b = infos.Reelle[1][place];
    if (ValeurCase(a) || ValeurCase(b))
        return 2;
    return (indispo || !(a & Dur)) && (indispo || !(b & Dur)) ? 1 : 0;
}

TPlagePermanence* TPermanenceEleveDomaine::CreerPlage(uint32_t place, const TIndicesPermanence* eleves,
                                                     const TIndicesPermanence* amplitude)
{
    if (PlaceDansDemiJourneeFermee(place))
        return nullptr;
    auto* plage = NouvellePlage<TPlagePermanenceEleveDomaine>(place);
    // The result is not looked at: in a domain each open place has its range, even without
    // students.
    plage->FixerEleves(eleves, amplitude);
    return plage;
}

// ---- Factory ------------------------------------------------------------------------------------------

std::unique_ptr<TPermanence> CreerPermanence(bool parSemaine, const S& semaines, bool pourEleves)
{
    // One week takes the first of those given, a domain takes them all, and an empty set stands
    // for the active period in both. The caller owns the object, which holds no range until its
    // Calculer is called.
    if (parSemaine) {
        const S semaine = PremiereSemaineDe(semaines);
        if (pourEleves)
            return std::make_unique<TPermanenceEleveSemaine>(semaine);
        return std::make_unique<TPermanenceClasseSemaine>(semaine);
    }
    if (pourEleves)
        return std::make_unique<TPermanenceEleveDomaine>(DomaineDe(semaines));
    return std::make_unique<TPermanenceClasseDomaine>(DomaineDe(semaines));
}
