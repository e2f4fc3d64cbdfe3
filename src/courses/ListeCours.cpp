/*
 * Answers the questions the course list asks about its rows and selection: which course stands on
 * a row, which courses complete a selected family, which are blocked, closed or still lack
 * precisions. Nearly everything goes through one shared table, where a course is first read and
 * the helpers then judge whatever record is current, so the order of reads matters. Position
 * guards keep the caller's place during these walks. The extraction flag decides what is listed;
 * it is changed when sons are shown or hidden, and when unprecised courses are taken out and later
 * put back. The last function makes one of these tests available to the extraction through a hook.
 */
#include "courses/ListeCours.h"

#include "courses/EtatsSuppressionCours.h"
#include "courses/FiltresCours.h"
#include "courses/WinTraiterCours.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/Crochets.h"
#include "framework/base/Dictionnaire.h"
#include "lists/WinExtra.h"
#include "model/calendar/CrochetsCalendrier.h"
#include "model/calendar/Periodes.h"
#include "model/courses/EtatsCours.h"
#include "model/courses/LectureCours.h"
#include "model/courses/RelationsCours.h"
#include "model/courses/SemainesCours.h"
#include "model/courses/TableCours.h"
#include "model/courses/WinCrsCo.h"
#include "model/courses/WinPrecisionCoursComplexe.h"
#include "model/records/Calendriers.h"
#include "model/records/Cours.h"
#include "model/records/Domaines.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/ParcoursRessources.h"

#include <algorithm>

namespace liste_cours {
namespace {

// On success the course is the table's current record and h shows its fields. A null table or the
// number 0 gives false before any read, so callers can pass unchecked numbers.
bool LireCours(TCours* h, uint32_t cours) { return h != nullptr && cours != 0 && XiLireArticle(h, cours); }

// Every readable course passes the test; `vide` is the answer for a list without readable course.
template <class Test>
bool TousLisibles(const std::vector<uint32_t>& cours, bool vide, Test test)
{
    TCours* h = TableCoursCourante();
    if (!h)
        return vide;
    XiPositionGuard garde(h);
    bool lu = false;
    for (uint32_t c : cours) {
        // An unreadable number is skipped and does not count as a failure: {0, 12} gives the same
        // answer as {12}.
        if (!LireCours(h, c))
            continue;
        lu = true;
        // The test receives the table's own record, not a copy. If it reads another course, its
        // reference shows that other course from then on.
        if (!test(*h))
            return false;
    }
    return lu || vide;
}

// The list must already be sorted, and stays sorted without duplicates: 5 added to {3, 7} gives
// {3, 5, 7}, and 7 added again changes nothing.
void AjouterTrie(std::vector<uint32_t>& liste, uint32_t valeur)
{
    if (auto i = std::lower_bound(liste.begin(), liste.end(), valeur); i == liste.end() || *i != valeur)
        liste.insert(i, valeur);
}

bool Intersecte(const TypeDomaineHebdomadaire& a, const TypeDomaineHebdomadaire& b) { return !(a & b).EstVide(); }

} // namespace
} // namespace liste_cours

using namespace liste_cours;

// Sons follow their father's extraction when shown, and all leave the extraction when hidden.
void ChangerAffichageCoursFils(bool afficher)
{
    AffichageCoursFils() = afficher;
    TCours* h = TableCoursCourante();
    if (!h)
        return;
    XiPositionGuard garde(h);
    for (uint32_t pere : cadre::NumerosDansIndex(h, 0)) {
        if (!XiLireArticle(h, pere) || h->Parente != ParenteCours::Pere)
            continue;
        // Taken while the father is still the current record; the loop below reads the sons into
        // the same h.
        const uint8_t voulu = afficher && h->EstExtrait != 0 ? 1 : 0;
        for (uint32_t fils : ListerCoursFils(pere))
            if (XiLireArticle(h, fils) && h->EstExtrait != voulu) {
                h->EstExtrait = voulu;
                XiModifier(h);
            }
    }
}

// The rows occupy positions 1 to this number in the sort index, which is why it serves as the
// upper bound of a row.
uint32_t NombreLignesCours() { return ChercherPremierCoursSelonEtat(true); }

uint32_t CoursDeLaLigne(uint32_t ligne)
{
    TCours* h = TableCoursCourante();
    // Rows count from 1. With 40 rows, 0 and 41 both give 0 instead of a position of the index
    // that is not a row.
    if (!h || ligne == 0 || ligne > NombreLignesCours())
        return 0;
    return XiArticleALaPosition(h, ligne, IndexCours::Tri);
}

// The reverse of CoursDeLaLigne, with 0 for a course that is not listed.
uint32_t LigneDuCours(uint32_t cours)
{
    TCours* h = TableCoursCourante();
    if (!h)
        return 0;
    XiPositionGuard garde(h);
    // A course may have a position in the sort index without being a row, so these conditions are
    // checked before the position is trusted as a row number.
    if (!LireCours(h, cours) || h->StatutCours != StatutCours::Enseignement || !h->DansDomaine || !h->EstExtrait)
        return 0;
    return XiPositionDeArticle(h, cours, IndexCours::Tri);
}

void CompteursListeCours(int32_t& total, int32_t& affiches)
{
    total = int32_t(ChercherPremierCoursFils());
    affiches = int32_t(ChercherPremierCoursSelonEtat(false));
}

// Extends the selection to whole families. A family enters when its father is selected or when all
// its sons are; a few sons alone stay as they are. Nothing is touched while sons are hidden.
// Otherwise the list comes back sorted by course number, even when the answer is false.
bool CompleterSelectionParFamilles(std::vector<uint32_t>& cours)
{
    TCours* h = TableCoursCourante();
    if (cours.empty() || !AffichageCoursFils() || !h)
        return false;
    XiPositionGuard garde(h);
    // Positions in display order, not course numbers: the walk below relies on the sons of one
    // father following each other.
    std::vector<uint32_t> positions;
    positions.reserve(cours.size());
    for (uint32_t c : cours)
        if (LireCours(h, c))
            AjouterTrie(positions, XiPositionDeArticle(h, c, IndexCours::Tri));
    // Sorted and made unique first, because AjouterTrie searches by halves.
    std::vector<uint32_t> resultat(cours.begin(), cours.end());
    std::sort(resultat.begin(), resultat.end());
    resultat.erase(std::unique(resultat.begin(), resultat.end()), resultat.end());
    const size_t avant = cours.size();

    const auto ajouterFamille = [&](uint32_t pere) {
        AjouterTrie(resultat, pere);
        for (uint32_t fils : ListerCoursFils(pere))
            AjouterTrie(resultat, fils);
    };
    // `ouvert` is the family waiting to be added, which happens when another one opens or after
    // the loop. `dernierPere` keeps the following sons of the same father from being tested again.
    uint32_t ouvert = 0, dernierPere = 0;
    bool parLesFils = false;
    for (size_t i = 0; i < positions.size(); ++i) {
        const uint32_t c = XiArticleALaPosition(h, positions[i], IndexCours::Tri);
        if (!LireCours(h, c))
            continue;
        if (h->Parente == ParenteCours::Pere) {
            if (ouvert != 0)
                ajouterFamille(ouvert);
            ouvert = c;
        } else if (h->Parente == ParenteCours::Fils && h->CoursPere != dernierPere) {
            // Copied before the next read, which replaces the current record by the last son's.
            const uint32_t pere = h->CoursPere;
            dernierPere = pere;
            const size_t k = NombreCoursFils(pere);
            // With k sons, the family is complete if the selected position k - 1 further on still
            // belongs to the same father. For 3 sons met at i = 4, positions[6] is examined; if
            // only two were selected, it holds another course or does not exist.
            if (k > 0 && i + k <= positions.size()) {
                const uint32_t dernier = XiArticleALaPosition(h, positions[i + k - 1], IndexCours::Tri);
                if (LireCours(h, dernier) && h->Parente == ParenteCours::Fils && h->CoursPere == pere) {
                    if (ouvert != 0 && ouvert != pere)
                        ajouterFamille(ouvert);
                    AjouterTrie(resultat, pere);
                    ouvert = pere;
                    parLesFils = true;
                }
            }
        }
    }
    // No later course closes the last family, so it is added here.
    if (ouvert != 0)
        ajouterFamille(ouvert);
    cours = std::move(resultat);
    return parLesFils || cours.size() != avant;
}

// One state shared by the whole program, created at the first call and refilled by
// CalculerEtatsSelectionCours.
TEtatsSelectionCours& EtatsSelectionCours()
{
    static TEtatsSelectionCours etats;
    return etats;
}

void CalculerEtatsSelectionCours(const std::vector<uint32_t>& selection)
{
    TEtatsSelectionCours& etats = EtatsSelectionCours();
    // Defaults come back first, so an empty selection or a missing table leaves them and not the
    // previous selection's answers.
    etats = TEtatsSelectionCours{};
    TCours* h = TableCoursCourante();
    if (!h || selection.empty())
        return;
    XiPositionGuard garde(h);
    etats.Place = false;
    etats.Evaluation = false;
    const uint32_t places = NONPLACE();
    for (uint32_t c : selection) {
        if (!LireCours(h, c))
            continue;
        // Only a son has a father that may forbid: a simple course or a father leaves both permissions on
        // (evaluated as a session, it has no sister and would forbid its own deletion).
        if (h->Parente != ParenteCours::Fils) {
            etats.Place = etats.Evaluation = true;
            break;
        }
        // Works on the course just read and leaves its result in EtatSeanceCourante, so it has to
        // come between the two.
        EvaluerSeanceCourante();
        const TEtatSeance& seance = EtatSeanceCourante();
        etats.Place = seance.PremierePlaceLibre < places;
        etats.Evaluation = seance.ProfesseurDansPlusieursSeances;
        if (etats.Place && etats.Evaluation)
            break;
    }
}

bool TousCoursSelectionnesBloques(const std::vector<uint32_t>& cours)
{
    const uint32_t periode = PeriodeActive();
    // FamilleHorsPeriode judges the current record, which TousLisibles has just read; the lambda's
    // argument is therefore not needed.
    return TousLisibles(cours, true, [&](const TCours&) { return FamilleHorsPeriode(periode); });
}

bool TousCoursSelectionnesNonTraitables(const std::vector<uint32_t>& cours)
{
    const uint32_t periode = PeriodeActive();
    const TypeDomaineHebdomadaire& active = SemainesPeriodeActiveCours();
    return TousLisibles(cours, true, [&](const TCours& c) {
        if (TesterCalendrierCoursCourant(periode) == 0)
            return true;
        if (c.StatutCours != StatutCours::Enseignement)
            return false;
        // Only the potential weeks inside the active period count. With potential weeks 10 and 11
        // and a period starting at 11, week 11 alone remains, and the course cannot be processed
        // if its calendar has that week closed.
        const TypeDomaineHebdomadaire dans = c.DomainePotentiel & active;
        if (dans.EstVide())
            return true;
        return (dans - SemainesClotureesDesCalendriers(int32_t(RangDuCalendrier(c.Calendrier)))).EstVide();
    });
}

bool TousCoursSelectionnesClotures(const std::vector<uint32_t>& cours)
{
    // An empty selection is not closed, unlike the two tests above, which answer true for it.
    if (cours.empty())
        return false;
    const TypeDomaineHebdomadaire annee = SemainesAnneeScolaire();
    return TousLisibles(cours, false, [&](const TCours& c) {
        // The whole school year must be closed for the calendar; the course's own weeks play no
        // part.
        return (annee - SemainesClotureesDesCalendriers(int32_t(RangDuCalendrier(c.Calendrier)))).EstVide();
    });
}

bool TousCalendriersEntierementModifiables(const std::vector<uint32_t>& cours)
{
    const TSemainesTraitement modifiables = SemainesModifiables();
    return TousLisibles(cours, true, [&](const TCours& c) {
        const uint32_t rang = RangDuCalendrier(c.Calendrier);
        // Ranks 0 to 2 use their own entry and a higher rank falls back on entry 0, which also
        // keeps the index in range.
        return modifiables[rang < 3 ? rang : 0] == TypeDomaineHebdomadaire::Toutes();
    });
}

bool CoursCourantBloqueSurPeriodeActive()
{
    TCours* h = TableCoursCourante();
    return h != nullptr && XiNumeroCourant(h) != 0 && FamilleHorsPeriode(PeriodeActive());
}

bool CoursBloqueSurPeriodeActive(uint32_t cours)
{
    return SurCours(cours, false, [] { return CoursCourantBloqueSurPeriodeActive(); });
}

// Not the opposite of the next test. With potential weeks 1 and 2 and modifiable weeks 2 and 3,
// both are true: week 2 touches and week 1 lies outside. With no potential week, both are false.
bool CoursCourantTouchantSemainesModifiables()
{
    TCours* h = TableCoursCourante();
    if (!h || XiNumeroCourant(h) == 0)
        return false;
    const uint32_t rang = RangDuCalendrier(h->Calendrier);
    return Intersecte(h->DomainePotentiel, SemainesModifiables()[rang < 3 ? rang : 0]);
}

bool CoursCourantHorsSemainesModifiables()
{
    TCours* h = TableCoursCourante();
    if (!h || XiNumeroCourant(h) == 0)
        return false;
    const uint32_t rang = RangDuCalendrier(h->Calendrier);
    return !(TypeDomaineHebdomadaire(h->DomainePotentiel) - SemainesModifiables()[rang < 3 ? rang : 0]).EstVide();
}

namespace liste_cours {
namespace {

// The rows (not sons) that are complex courses without precisions; the table's position is the caller's.
std::vector<uint32_t> LignesComplexesNonPrecisees(TCours* h)
{
    std::vector<uint32_t> cours;
    const uint32_t lignes = NombreLignesCours();
    for (uint32_t ligne = 1; ligne <= lignes; ++ligne) {
        const uint32_t c = XiArticleALaPosition(h, ligne, IndexCours::Tri);
        // The read must come first, since the test judges the current record.
        if (LireCours(h, c) && CoursCourantComplexeNonPrecise())
            cours.push_back(c);
    }
    return cours;
}

} // namespace
} // namespace liste_cours

// A course is complex from two teachers on. A son is never reported itself; its father answers for
// it.
bool CoursCourantComplexeNonPrecise()
{
    TCours* h = TableCoursCourante();
    if (!h || XiNumeroCourant(h) == 0 || h->Parente == ParenteCours::Fils)
        return false;
    const TypeDomaineHebdomadaire toutes = TypeDomaineHebdomadaire::Toutes();
    XiPositionGuard garde(h);
    if (NombreRessourcesDeGenreDuCoursCourant(GenreRessource::Professeur, toutes) < 2)
        return false;
    const uint32_t cours = XiNumeroCourant(h);
    const std::vector<uint32_t> fils = h->Parente == ParenteCours::Pere ? ListerCoursFils(cours) : std::vector<uint32_t>{};
    // Without sessions, only entered precisions can tell who teaches what.
    if (fils.empty())
        return !TUtilPrecisions::APrecisionsSaisies(cours, toutes);
    // Sessions tell who teaches what: a complex course is precised once each of its teachers has one.
    std::vector<uint32_t> enSeance;
    for (uint32_t f : fils)
        for (uint32_t p : RessourcesDeGenreDuCours(f, GenreRessource::Professeur, toutes))
            enSeance.push_back(p);
    // One teacher without a session is enough: with A, B and C on the father and sons holding A
    // and B, C makes the course unprecised.
    for (uint32_t p : RessourcesDeGenreDuCours(cours, GenreRessource::Professeur, toutes))
        if (std::find(enSeance.begin(), enSeance.end(), p) == enSeance.end())
            return true;
    return false;
}

bool CoursCourantNonPrecise(bool semainesDuCalendrier)
{
    TCours* h = TableCoursCourante();
    if (!h || XiNumeroCourant(h) == 0 || h->StatutCours != StatutCours::Enseignement)
        return false;
    if (CoursCourantComplexeNonPrecise())
        return true;
    // The second test concerns simple courses with fewer than two teachers and a calendar of their
    // own.
    if (!semainesDuCalendrier || h->Parente != ParenteCours::Simple || h->Calendrier == 0 ||
        NombreRessourcesDeGenreDuCoursCourant(GenreRessource::Professeur, TypeDomaineHebdomadaire::Toutes()) >= 2)
        return false;
    const TypeDomaineHebdomadaire annee = SemainesDeLAnneeScolaire();
    const TypeDomaineHebdomadaire potentiel = TypeDomaineHebdomadaire(h->DomainePotentiel) & annee;
    // True when a potential week of the school year is missing from the calendar: potential weeks
    // 1 to 10 with a calendar covering 1 to 5 leave 6 to 10.
    return !(potentiel - DomaineSemainesCalendrier(TypeDomaineHebdomadaire::Toutes(), h->Calendrier)).EstVide();
}

bool ExisteCoursComplexesNonPrecises()
{
    TCours* h = TableCoursCourante();
    if (!h)
        return false;
    XiPositionGuard garde(h);
    return !liste_cours::LignesComplexesNonPrecisees(h).empty();
}

// Returns exactly the courses whose flag was cleared, sorted, so that RemettreDansLExtraction can
// undo this and nothing else.
std::vector<uint32_t> RetirerNonPrecisesDeLExtraction()
{
    TCours* h = TableCoursCourante();
    if (!h)
        return {};
    XiPositionGuard garde(h);
    std::vector<uint32_t> retires;
    // The list is complete before any flag is cleared; rows are extracted courses, so clearing
    // during the walk would shift those still to come.
    for (uint32_t c : liste_cours::LignesComplexesNonPrecisees(h)) {
        std::vector<uint32_t> famille{c};
        if (LireCours(h, c) && h->Parente == ParenteCours::Pere)
            for (uint32_t fils : ListerCoursFils(c))
                famille.push_back(fils);
        // A course already out of the extraction is not recorded, otherwise putting the list back
        // would show it.
        for (uint32_t f : famille)
            if (LireCours(h, f) && h->EstExtrait != 0) {
                h->EstExtrait = 0;
                XiModifier(h);
                AjouterTrie(retires, f);
            }
    }
    return retires;
}

void RemettreDansLExtraction(const std::vector<uint32_t>& cours)
{
    TCours* h = TableCoursCourante();
    if (!h)
        return;
    XiPositionGuard garde(h);
    for (uint32_t c : cours)
        if (LireCours(h, c) && h->EstExtrait == 0) {
            h->EstExtrait = 1;
            XiModifier(h);
        }
}

bool RessourceAvecCoursNonPlaces(uint8_t genre, uint32_t ressource)
{
    TCours* h = TableCoursCourante();
    if (!h || ressource == 0)
        return false;
    XiPositionGuard garde(h);
    // The visitor answers 1 for an unplaced course, so a result other than 0 means that at least
    // one was met.
    return ParcourirCoursDeRessource(genre, ressource, StatutCours::Enseignement, SemainesPeriodeActiveCours(), {},
                                     [h]() -> int32_t { return CoursEstPlace(*h) ? 0 : 1; }) != 0;
}

// Leaves in `cours` those that can be precised and returns the others by reason. A course may have
// several reasons, for instance no teacher (A) and no usable week (E).
TFiltrePrecision FiltrerCoursAPreciser(std::vector<uint32_t>& cours)
{
    TFiltrePrecision g;
    TCours* h = TableCoursCourante();
    if (!h || cours.empty())
        return g;
    XiPositionGuard garde(h);
    const size_t n = cours.size();
    const TypeDomaineHebdomadaire toutes = TypeDomaineHebdomadaire::Toutes();
    const bool anneeActive = AnneeCompleteActive();
    const TypeDomaineHebdomadaire annee = SemainesAnneeScolaire();
    std::vector<uint32_t> gardes;
    for (uint32_t c : cours) {
        // An unreadable number is kept and gets no reason; it still counts in n.
        if (!LireCours(h, c)) {
            gardes.push_back(c);
            continue;
        }
        const TypeDomaineHebdomadaire w = SemainesCoursCourant();
        bool exclu = false;
        if (NombreRessourcesDeGenreDuCoursCourant(GenreRessource::Professeur, toutes) == 0) {
            g.A.push_back(c);
            exclu = true;
        }
        if (h->CoEnseignement != 0) {
            g.C.push_back(c);
            // Co-teaching settles the matter, so none of the later reasons is looked for.
            continue;
        }
        // W only feeds the warning below and does not exclude: its courses can still be kept. A
        // single course gives no such warning.
        if (n > 1 && CoursCourantAvecRessourceDeGenre(GenreRessource::Professeur, toutes))
            g.W.push_back(c);
        if (anneeActive && RelationPartiellementDansSemaines(w, false)) {
            g.D.push_back(c);
            exclu = true;
        }
        // A placed course is judged on the weeks it occupies, an unplaced one on its potential
        // weeks within the school year.
        if (CoursEstPlace(*h)) {
            if (!Intersecte(w, h->DomaineCours)) {
                g.E.push_back(c);
                exclu = true;
            }
        } else if ((annee & w & h->DomainePotentiel).EstVide()) {
            g.E.push_back(c);
            exclu = true;
        }
        if (!exclu)
            gardes.push_back(c);
    }
    cours = std::move(gardes);

    if (!g.W.empty())
        AfficherMessage(true,
                        TraduireCle("FicPreciAttentionLesCours") + "\r\n" + TraduireCle("FicPreciNouveauPrecises") +
                            "\r\n" + TraduireCle("FicPreciApparaitrontPrecisions"),
                        std::string(), true, 0, BoutonsMessage::OK, 3);
    // Merged without duplicates, so a course with two reasons is counted once in the message.
    std::vector<uint32_t> exclus;
    for (const auto* groupe : {&g.A, &g.C, &g.D, &g.E})
        for (uint32_t c : *groupe)
            AjouterTrie(exclus, c);
    if (exclus.empty())
        return g;
    std::string texte;
    // One reason covering the whole list gives its own text, and the first match wins: if every
    // course is in both D and E, the text for D is shown.
    if (g.D.size() == n)
        texte = TraduireCle("FicPreciPrecisionAppliqueeAEnsembleDesPeriodes");
    else if (g.E.size() == n)
        texte = TraduireCle("FicPreciPrecisionDomaineVide");
    else if (g.C.size() == n)
        texte = TraduireCle("FicPreciLesCoursdeCoEnseignement");
    else if (exclus.size() == n)
        texte = TraduireCle("FicPreciPrecisionRessourcesEtDomaineVide");
    else {
        size_t k = 0;
        std::string raison;
        if (g.E.empty() && g.C.empty() && g.A.empty()) {
            k = g.D.size();
            raison = TraduireCle("FicPreciPrecisionAppliqueeAEnsembleDesPeriodes") + "\r\n";
        } else if (g.D.empty() && g.C.empty() && g.A.empty()) {
            k = g.E.size();
            raison = TraduireCle("FicPreciPrecisionDomaineVide");
        } else if (!g.E.empty() || !g.D.empty() || !g.A.empty()) {
            // Mixed reasons count the merged list; adding the sizes would count a course in A and
            // E twice. With 5 courses, one in both and one in D, the message shows (2/5).
            k = exclus.size();
            raison = TraduireCle("FicPreciPrecisionRessourcesEtDomaineVide");
        } else {
            k = g.C.size();
            raison = TraduireCle("FicPreciUnCoursDeCoenseignement");
        }
        texte = TraduireCle("FicPreciDesCoursPasPrisEnCompte") + " (" + std::to_string(k) + "/" +
                std::to_string(n) + ")\r\n" + raison;
    }
    AfficherMessage(true, texte, TraduireCle("FicPreciPrecisionImpossible"), true, 0, BoutonsMessage::OK, 3);
    return g;
}

void SupprimerCoursDeListe(const std::vector<uint32_t>& cours)
{
    TCours* h = TableCoursCourante();
    if (!h)
        return;
    XiPositionGuard garde(h);
    for (uint32_t c : cours)
        if (LireCours(h, c))
            SupprimerCoursEtDependances();
}

void InscrireListeCours()
{
    VOK_UNITE_INSCRITE();
    // The calculation asks with its second option on: the same test, so that what it leaves out is what its
    // warning counted.
    CrochetsDeLExtraction().CoursCourantNonPrecise = [](bool semainesDuCalendrier, bool) {
        return CoursCourantNonPrecise(semainesDuCalendrier);
    };
}
