/*
 * Translates between two numberings of fortnightly weeks, the frequency kind and the alternation
 * kind, and derives the frequency kind of a course, date, week or week set. Dates are first turned
 * into week numbers counted from the start of the school year, then looked up in the week sets of
 * InfosBase(). The course functions read the course table's current record, so the caller must
 * position it first. The remaining functions fill, compare and order placings.
 */
#include "model/records/FrequencesCours.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "framework/base/Dictionnaire.h"
#include "model/records/CrochetsCoursRessources.h"
#include "model/records/Cours.h"
#include "settings/InfosBase.h"

const std::array<const char*, 4> TextesFrequence = {"Q1", "Q2", "H", "Q"};

namespace {
// Indexed by alternation kind, where 0 is all weeks, unlike TextesFrequence, where all weeks is 2.
// Convert with GenreAlternanceDeFrequence before indexing.
constexpr const char* ClesAlternance[3] = {"WinConstCoursPlaceFreqUnUn", "WinConstCoursPlaceFreqQz1",
                                           "WinConstCoursPlaceFreqQz2"};

bool RencontreFrequencesCours(const TypeDomaineHebdomadaire& a, const TypeDomaineHebdomadaire& b)
{
    return !(a & b).EstVide();
}

// The week index of a date in the school year, -1 when it cannot be one.
bool IndexSemaine(double date, int64_t& index)
{
    const double ecart = std::trunc(date - InfosBase().DateDebutAnnee);
    // Converting a NaN, an infinity or a value too large for int64_t would be undefined, so such
    // dates are refused before the cast.
    if (!std::isfinite(ecart) || std::fabs(ecart) > 1e12)
        return false;
    index = int64_t(ecart) / 7;
    return true;
}

bool DateDansSemaines(double date, const TypeDomaineHebdomadaire& semaines)
{
    int64_t index = 0;
    if (!IndexSemaine(date, index) || date > InfosBase().DateFinAnnee || index > 52)
        return false;
    // Week sets count from 1: a date 13 days after the start has index 1 and is looked up as week
    // 2. Index 52, week 53, is the last accepted.
    return semaines.Contient(int32_t(index + 1));
}
} // namespace

void NomGenreFrequence(uint8_t genre, std::string& texte)
{
    static constexpr const char* Noms[4] = {"SemaineA", "SemaineB", "SemaineAB", "SemaineQ"};
    if (genre < 4)
        texte = Noms[genre];
}

std::string TexteGenreFrequence(uint8_t genre)
{
    // Kind 3 has to stop here, since the conversion would turn it into 0 and give it the text of
    // all weeks.
    return genre < 3 ? TexteGenreAlternance(GenreAlternanceDeFrequence(genre)) : std::string();
}

std::string TexteGenreAlternance(uint8_t genre)
{
    return genre < 3 ? TraduireCle(ClesAlternance[genre]) : std::string();
}

std::string TexteEnsembleGenresAlternance(uint8_t ensemble)
{
    std::string texte = "[";
    bool premier = true;
    for (uint8_t g = 0; g < 3; ++g) {
        // Bits above 2 are ignored: 5 lists kinds 0 and 2, and 0 gives "[]".
        if (!(ensemble & (1u << g)))
            continue;
        if (!premier)
            texte += ", ";
        texte += TexteGenreAlternance(g);
        premier = false;
    }
    return texte + "]";
}

std::string TexteChoixSemaine(uint8_t choix)
{
    switch (choix) {
    case 0: return {};
    case 1: return "S1";
    case 2: return "S2";
    default: return TextesFrequence[PeriodeCours::SemaineAB];
    }
}

uint8_t GenreFrequenceDAlternance(uint8_t alternance)
{
    // Maps 0, 1, 2 to 2, 0, 1; any other value counts as all weeks.
    return alternance == 1 ? 0 : alternance == 2 ? 1 : 2;
}

uint8_t GenreAlternanceDeFrequence(uint8_t frequence)
{
    // Undoes GenreFrequenceDAlternance for 0 to 2. Kind 3 becomes 0, so it does not survive a
    // round trip.
    return frequence == 0 ? 1 : frequence == 1 ? 2 : 0;
}

uint8_t GenreFrequenceCoursCourant()
{
    const TCours* c = TableCoursCourante();
    if (!c)
        return PeriodeCours::SemaineAB;
    if (c->Parente != ParenteCours::Fils || CoursEstPlace(*c) || c->Periode == PeriodeCours::SemaineAB)
        return c->Periode;
    const uint8_t periode = c->Periode;
    const uint8_t periodePere = CrochetsDesCoursRessources().PeriodeCoursDe(c->CoursPere);
    // An unplaced son keeps its week A or B only under a father in SemaineAB; with a father in A,
    // even a son in A gives SemaineQ.
    return periodePere == PeriodeCours::SemaineAB ? periode : PeriodeCours::SemaineQ;
}

std::string TexteFrequenceCoursCourant(bool& fixe)
{
    fixe = false;
    const TCours* c = TableCoursCourante();
    if (!c)
        return {};
    const uint8_t choix = c->ChoixSemaine;
    // The clamp keeps a negative count from becoming a huge unsigned limit that would make
    // unplaced courses look placed.
    const bool place = c->Place < uint32_t(std::max(InfosBase().NombrePlacesParSemaine, 0));
    const uint8_t g = GenreFrequenceCoursCourant();
    const std::string texte = g < 4 ? TextesFrequence[g] : "";
    if (place) {
        fixe = (choix == 1 && g == PeriodeCours::SemaineA) || (choix == 2 && g == PeriodeCours::SemaineB);
        return texte;
    }
    fixe = (choix == 1 || choix == 2) && g != PeriodeCours::SemaineAB;
    // Before placing, the week choice overrides the text: choice 1 on a SemaineAB course shows
    // "Q1" while fixe stays false.
    return choix == 1 ? "Q1" : choix == 2 ? "Q2" : texte;
}

void SemainesDeGenreFrequence(uint8_t genre, TypeDomaineHebdomadaire& semaines)
{
    const TypeInfosBase& infos = InfosBase();
    switch (genre) {
    case PeriodeCours::SemaineA: semaines = infos.SemainesQ1; break;
    case PeriodeCours::SemaineB: semaines = infos.SemainesQ2; break;
    case PeriodeCours::SemaineAB: semaines = infos.SemainesAnnee; break;
    case PeriodeCours::SemaineQ: semaines = TypeDomaineHebdomadaire::Vide(); break;
    default: break;
    }
}

uint8_t GenreFrequenceDeSemaines(const TypeDomaineHebdomadaire& semaines)
{
    // One shared week is enough: a set meeting both week sets is SemaineAB, and an empty one is
    // SemaineQ.
    const TypeInfosBase& infos = InfosBase();
    const bool a = RencontreFrequencesCours(semaines, infos.SemainesQ1), b = RencontreFrequencesCours(semaines, infos.SemainesQ2);
    return a && b ? PeriodeCours::SemaineAB
           : a    ? PeriodeCours::SemaineA
           : b    ? PeriodeCours::SemaineB
                  : PeriodeCours::SemaineQ;
}

uint8_t GenreFrequenceDeSemaine(int32_t semaine)
{
    const TypeInfosBase& infos = InfosBase();
    // A week held by both sets counts as A here, whereas GenreFrequenceDeSemaines would give
    // SemaineAB for it.
    return infos.SemainesQ1.Contient(semaine)   ? PeriodeCours::SemaineA
           : infos.SemainesQ2.Contient(semaine) ? PeriodeCours::SemaineB
                                                : PeriodeCours::SemaineQ;
}

bool DateEnSemaineA(double date)
{
    return DateDansSemaines(date, InfosBase().SemainesQ1);
}

bool DateEnSemaineB(double date)
{
    return DateDansSemaines(date, InfosBase().SemainesQ2);
}

// The last school date belongs to its week, as for DateEnSemaineA and B.
uint8_t GenreFrequenceDeDate(double date)
{
    return DateEnSemaineA(date) ? PeriodeCours::SemaineA
           : DateEnSemaineB(date) ? PeriodeCours::SemaineB
                                  : PeriodeCours::SemaineQ;
}

void RemplirEmplacement(uint32_t place, uint32_t duree, uint8_t frequence, EmplacementCours& emplacement,
                        const TypeDomaineHebdomadaire& semaines)
{
    // The target is reset before semaines is read, so semaines must not refer to the target's own
    // Semaines.
    emplacement = EmplacementCours{};
    emplacement.Place = place;
    emplacement.Duree = duree;
    emplacement.Frequence = frequence;
    emplacement.Semaines = semaines;
}

bool EmplacementsEgaux(const EmplacementCours& a, const EmplacementCours& b)
{
    return a.Place == b.Place && a.Duree == b.Duree && a.Frequence == b.Frequence && a.Semaines == b.Semaines;
}

bool EmplacementsDifferents(const EmplacementCours& a, const EmplacementCours& b)
{
    return !EmplacementsEgaux(a, b);
}

bool EmplacementAvant(const EmplacementCours& a, const EmplacementCours& b)
{
    if (a.Place != b.Place)
        return a.Place < b.Place;
    // Frequency outranks duration: at the same place, kind 0 lasting 4 comes before kind 1 lasting
    // 2.
    if (a.Frequence != b.Frequence)
        return a.Frequence < b.Frequence;
    if (a.Duree != b.Duree)
        return a.Duree < b.Duree;
    return MotDeSemaines(a.Semaines.Octets) < MotDeSemaines(b.Semaines.Octets);
}
