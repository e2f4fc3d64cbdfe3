/*
 * Tries the ways of laying out a father's sons inside its duration and keeps, for each start
 * place, the one that gives the best value. The enumeration writes each trial into the sons'
 * records, because the evaluation reads them there, and puts the sons back at the end. The
 * evaluation stores its winners in the context as texts of one letter per son, and
 * ArrangerCoursVolatils later decodes them to place the sons, evaluating first if the texts are
 * another father's or out of date. Letters and sons are matched by position alone, so both sides
 * must list the sons in the same order. The neighbour update flag of the context is off while
 * trials are written.
 */
#include "placement/moves/WinCoursVolatils.h"
#include "framework/base/Crochets.h"

#include "datafile/Xi.h"
#include "model/records/Cours.h"
#include "model/courses/RelationsCours.h"
#include "model/courses/TableCours.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/ParcoursRessources.h"
#include "placement/moves/ContextePlacementDeplacements.h"
#include "placement/model/Diagnostics.h"
#include "placement/model/JeuxContraintesCours.h"
#include "placement/moves/PlacementCours.h"
#include "placement/model/ValeursPlaces.h"
#include "placement/moves/WinCousi.h"
#include "placement/moves/WinEvaluation.h"
#include "settings/InfosBase.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace {

using S = TypeDomaineHebdomadaire;

// A son as loaded and as currently tried. Places are offsets from the father's start, and the
// initial pair is what the enumeration restores.
struct TFils {
    uint32_t Cours = 0;
    uint32_t Duree = 0;
    // Taken from the record at loading; it stays fixed while the tried week kind changes.
    bool ChaqueSemaine = true;
    uint32_t PlaceInitiale = 0;
    uint8_t PeriodeInitiale = 0;
    uint32_t Place = 0;
    uint8_t Periode = 0;
};

// The sons of a father (in the order of its sons) and which pairs share a resource (groups left out).
struct TFamille {
    uint32_t Pere = 0;
    uint32_t Duree = 0;
    uint8_t Periode = 0;
    std::vector<TFils> Fils;
    std::vector<std::vector<bool>> Conflits;

    // Fills the family from the records and leaves the father current. It may be called again on a
    // family already used: the sons and the conflicts are rebuilt, keeping the room.
    bool Charger(uint32_t pere)
    {
        TCours* c = TableCoursCourante();
        if (!c || !XiLireArticle(c, pere))
            return false;
        Pere = pere;
        Duree = c->Duree;
        Periode = c->Periode;
        Fils.clear();
        // Runs parallel to the sons: a list is added only once its son has been read, so the
        // indices agree.
        std::vector<std::vector<std::pair<uint8_t, uint32_t>>> ressources;
        for (uint32_t fils : ListerCoursFils(pere)) {
            if (!XiLireArticle(c, fils))
                continue;
            TFils f;
            f.Cours = fils;
            f.Duree = c->Duree;
            f.ChaqueSemaine = c->Periode == PeriodeCours::SemaineAB;
            f.PlaceInitiale = f.Place = c->Place;
            f.PeriodeInitiale = f.Periode = c->Periode;
            Fils.push_back(f);
            auto& liste = ressources.emplace_back();
            ParcourirRessourcesDuCours(
                fils,
                [&](const TVisiteRessource& v) -> int32_t {
                    if (v.Genre != GenreRessource::Groupe)
                        liste.emplace_back(v.Genre, v.Ressource);
                    return 0;
                },
                nullptr, S::Toutes(), true, false);
            // The set intersection below needs sorted lists.
            std::sort(liste.begin(), liste.end());
        }
        const size_t n = Fils.size();
        Conflits.assign(n, std::vector<bool>(n, false));
        for (size_t s = 0; s < n; ++s)
            for (size_t t = 0; t < s; ++t) {
                std::vector<std::pair<uint8_t, uint32_t>> communes;
                std::set_intersection(ressources[s].begin(), ressources[s].end(), ressources[t].begin(),
                                      ressources[t].end(), std::back_inserter(communes));
                // Symmetric, so that either index may come first; the diagonal stays false.
                Conflits[s][t] = Conflits[t][s] = !communes.empty();
            }
        XiLireArticle(c, pere);
        return true;
    }

    // The largest sum of the durations of a chain of sons before s (and s) that all conflict pairwise.
    uint32_t Etendue(size_t s, bool quinzaine) const
    {
        // The son s seeds the chain but adds nothing to the sum. If sons 0 and 1, lasting 1 and 2,
        // conflict with each other and with son 2, the answer for son 2 is 3.
        std::vector<size_t> chaine{s};
        uint32_t meilleure = 0;
        std::function<void(uint32_t)> etendre = [&](uint32_t somme) {
            meilleure = std::max(meilleure, somme);
            for (size_t t = 0; t < s; ++t) {
                if (std::find(chaine.begin(), chaine.end(), t) != chaine.end())
                    continue;
                if (t < chaine.back() && chaine.size() > 1)
                    continue; // each chain visited once, in increasing order after s
                bool tous = true;
                for (size_t u : chaine)
                    tous = tous && Conflits[t][u];
                if (!tous)
                    continue;
                chaine.push_back(t);
                // For a fortnightly son the offsets are counted once per week kind, so an
                // every-week son, which blocks both kinds, weighs double.
                etendre(somme + Fils[t].Duree * (quinzaine && Fils[t].ChaqueSemaine ? 2 : 1));
                chaine.pop_back();
            }
        };
        etendre(0);
        return meilleure;
    }
};

// The son's place and week kind written in its record.
void EcrireFils(const TFils& f)
{
    TCours* c = TableCoursCourante();
    if (!XiLireArticle(c, f.Cours))
        return;
    // An unchanged son is not marked as modified, which matters as the enumeration comes here at
    // each trial.
    if (c->Place == f.Place && c->Periode == f.Periode)
        return;
    c->Place = f.Place;
    c->Periode = f.Periode;
    XiModifier(c);
}

char Lettre(uint32_t decalage, uint8_t periode)
{
    // Offset and week share one letter: offset 3 in week B gives 65 + 6 + 1 = 72, and (72 - 65) /
    // 2 gives 3 back. Week A and every week give the same letter.
    return char(65 + 2 * decalage + (periode == PeriodeCours::SemaineB ? 1 : 0));
}

// Every arrangement of the sons: each son tried at every offset and week kind that keeps it off the
// earlier sons it conflicts with in compatible weeks. The routine gets the arrangement and whether every
// son stands where it started; a non-zero answer stops. The sons are put back at the end.
class TEnumeration {
public:
    using TRappel = std::function<int32_t(const std::string& arrangement, bool initial)>;
    TEnumeration(TFamille& famille, TRappel rappel) : F(famille), FRappel(std::move(rappel))
    {
        FArrangement.assign(F.Fils.size(), 'A');
    }
    int32_t Lancer()
    {
        // Enumerer reads its son before any test, so an empty family must stop here.
        if (F.Fils.empty())
            return 0;
        const int32_t r = Enumerer(0, F.Periode);
        // Runs after an early stop as well, since Enumerer returns without undoing its trial. It
        // leaves a son as current record, so callers go back to the father themselves.
        for (TFils& f : F.Fils) {
            f.Place = f.PlaceInitiale;
            f.Periode = f.PeriodeInitiale;
            EcrireFils(f);
        }
        return r;
    }

private:
    static bool Compatibles(uint8_t a, uint8_t b)
    {
        return a == PeriodeCours::SemaineAB || b == PeriodeCours::SemaineAB || a == b;
    }
    int32_t Enumerer(size_t i, uint8_t donnee)
    {
        // Places son i against the sons before it, then recurses for the next. The given week kind
        // is the father's, or, for a father whose fortnight is not chosen, the one the first son
        // took, so that all its sons share a fortnight.
        TFils& f = F.Fils[i];
        uint8_t genres[2];
        int nombre = 0;
        // A fortnightly son of an every-week father is tried in both weeks, independently of the
        // other sons.
        if (donnee == PeriodeCours::SemaineQ ||
            (donnee == PeriodeCours::SemaineAB && !f.ChaqueSemaine)) {
            genres[nombre++] = PeriodeCours::SemaineA;
            genres[nombre++] = PeriodeCours::SemaineB;
        } else if (donnee == PeriodeCours::SemaineAB) {
            genres[nombre++] = PeriodeCours::SemaineAB;
        } else {
            genres[nombre++] = donnee;
        }
        for (int g = 0; g < nombre; ++g) {
            const uint8_t genre = genres[g];
            uint32_t j = 0;
            // A father of 4 gives a son of 2 the offsets 0, 1 and 2. A son longer than its father
            // has none, and then no arrangement is reported.
            while (j + f.Duree <= F.Duree) {
                bool saut = false;
                for (size_t t = 0; t < i; ++t) {
                    const TFils& autre = F.Fils[t];
                    if (F.Conflits[i][t] && Compatibles(autre.Periode, genre) && autre.Place < j + f.Duree &&
                        j < autre.Place + autre.Duree) {
                        // Jumps to the end of the blocking son, then checks all earlier sons
                        // again, as the new offset may meet another one. The offset grows at each
                        // jump, so the loop ends.
                        j = autre.Place + autre.Duree;
                        saut = true;
                        break;
                    }
                }
                if (saut)
                    continue;
                f.Place = j;
                f.Periode = genre;
                // Written before going deeper, so that all the records stand as described when the
                // routine is called.
                EcrireFils(f);
                FArrangement[i] = Lettre(j, genre);
                // Only an unchosen fortnight is narrowed by the son's choice; otherwise each son
                // starts again from the father's own kind.
                const uint8_t suivante = F.Periode == PeriodeCours::SemaineQ ? genre : F.Periode;
                int32_t r;
                if (i + 1 == F.Fils.size()) {
                    bool initial = true;
                    for (const TFils& x : F.Fils)
                        initial = initial && x.Place == x.PlaceInitiale && x.Periode == x.PeriodeInitiale;
                    r = FRappel(FArrangement, initial);
                } else {
                    r = Enumerer(i + 1, suivante);
                }
                if (r != 0)
                    return r;
                ++j;
            }
        }
        return 0;
    }

    TFamille& F;
    TRappel FRappel;
    std::string FArrangement;
};

} // namespace

// The father last loaded, kept by the base's placement context from one call to the next.
struct TFamilleVolatils {
    TFamille Famille;
};

// Defined here because the family type is complete only in this file, and the context holds it by
// pointer.
void TLibererFamilleVolatils::operator()(TFamilleVolatils* famille) const { delete famille; }

namespace {

// The family kept in the context, so that a father's evaluations reuse its room.
TFamille& FamilleDuContexte(TContextePlacementDeplacements& contexte)
{
    auto& famille = contexte.FamilleVolatils;
    if (!famille)
        famille.reset(new TFamilleVolatils);
    return famille->Famille;
}

} // namespace

// Estimates the number of arrangements from durations and conflicts, without trying them; the
// current record must be the father. For a father of 4 and two conflicting weekly sons of 2, the
// first has 3 offsets and the second 3 - 2 = 1, so the result is 3. Without a readable course it
// is 1.
uint32_t NombreDeCombinaisonsCoursVolatils()
{
    TCours* c = TableCoursCourante();
    if (!c || XiNumeroCourant(c) == 0)
        return 1;
    XiPositionGuard garde(c);
    // Asked by the course windows, not by the passes: a family of its own.
    TFamille famille;
    if (!famille.Charger(CoursCourant()))
        return 1;
    uint32_t resultat = 1;
    for (size_t s = 0; s < famille.Fils.size(); ++s) {
        const TFils& f = famille.Fils[s];
        const bool quinzaine = !f.ChaqueSemaine;
        uint32_t a = famille.Duree >= f.Duree ? famille.Duree - f.Duree + 1 : 1;
        if (quinzaine)
            a *= 2;
        const uint32_t etendue = famille.Etendue(s, quinzaine);
        // A son keeps at least one possibility, or two if fortnightly, so the product never falls
        // to zero.
        a = etendue < a ? a - etendue : quinzaine ? 2 : 1;
        resultat *= a;
        // Stops as soon as the limit is passed, which also keeps the product from growing on;
        // above the limit the result is not the full product.
        if (resultat > LimiteCombinaisonsCoursVolatils)
            break;
    }
    return resultat;
}

bool TropDeCombinaisonsCoursVolatils()
{
    TCours* c = TableCoursCourante();
    if (!c || XiNumeroCourant(c) == 0)
        return false;
    XiPositionGuard garde(c);
    // The count works on a father, so a son first gives way to its own; the guard brings the
    // current record back.
    if (c->Parente == ParenteCours::Fils && !XiLireArticle(c, c->CoursPere))
        return false;
    return NombreDeCombinaisonsCoursVolatils() > LimiteCombinaisonsCoursVolatils;
}

// Takes the sons of the current record and returns the routine's stopping answer, or 0 when all
// arrangements were seen or there are none. The routine is called with a son as current record.
int32_t ParcourirArrangementsCoursVolatils(
    TContextePlacementDeplacements& contexte,
    const std::function<int32_t(const std::string& arrangement, bool initial)>& routine)
{
    TCours* c = TableCoursCourante();
    if (!c || XiNumeroCourant(c) == 0)
        return 0;
    XiPositionGuard garde(c);
    TFamille famille;
    if (!famille.Charger(CoursCourant()))
        return 0;
    bool& majVoisins = contexte.Placement.MajCoursVoisins;
    const bool maj = majVoisins;
    majVoisins = false;
    TEnumeration enumeration(famille, routine);
    const int32_t r = enumeration.Lancer();
    majVoisins = maj;
    return r;
}

std::string ArrangementCourant()
{
    TCours* c = TableCoursCourante();
    std::string texte;
    if (!c || XiNumeroCourant(c) == 0)
        return texte;
    XiPositionGuard garde(c);
    // Same listing as in loading and placing, on which the position of each letter rests.
    for (uint32_t fils : ListerCoursFils(CoursCourant()))
        if (XiLireArticle(c, fils))
            texte.push_back(Lettre(c->Place, c->Periode));
    return texte;
}

void EvaluerArrangementsCoursVolatils(TContextePlacementDeplacements& contexte, uint32_t pere, const S& semaines,
                                      int32_t mode, bool avecDiagnostics, TValeursPlaces& valeurs,
                                      TypeDiagnostics typesIgnores)
{
    // The values with the sons as they stand come first, then each other arrangement replaces them
    // wherever it does better.
    TCours* c = TableCoursCourante();
    auto& jeu = contexte.JeuNormal;
    if (!jeu || !LireCoursTraite(c, pere))
        return;
    TArrangementsFils& arrangements = contexte.Arrangements;
    arrangements.CoursArrange = pere;
    const std::string initial = ArrangementCourant();
    const size_t n = initial.size();
    const uint32_t places = valeurs.NombrePlaces();
    // Place p owns the n letters from p * n: with 3 sons, place 4 has letters 12 to 14. Every
    // place starts with the present arrangement, which fits the values computed first.
    for (std::string& texte : arrangements.Textes) {
        texte.clear();
        texte.reserve(size_t(places) * n);
        for (uint32_t p = 0; p < places; ++p)
            texte += initial;
    }
    XiLireArticle(c, pere);
    jeu->CalculerValeurs(pere, semaines, mode, nullptr, valeurs, typesIgnores, avecDiagnostics);
    valeurs.Invalider(0);
    if (n == 0)
        return;

    const TypeInfosBase& infos = InfosBase();
    const uint64_t mot = MotSemaines(semaines);
    XiLireArticle(c, pere);
    const bool chaqueSemaine = c->Periode == PeriodeCours::SemaineAB;
    struct TGenre {
        uint64_t Semaines;
        int Texte;
    };
    TGenre genres[2];
    int nombreGenres = 0;
    // Text 0 serves an every-week father or the first fortnight, text 1 the second;
    // ArrangerCoursVolatils picks its text by the same rule.
    if (chaqueSemaine) {
        genres[nombreGenres++] = {mot & MotSemaines(infos.SemainesAnnee), 0};
    } else {
        genres[nombreGenres++] = {mot & MotSemaines(infos.SemainesQ1), 0};
        genres[nombreGenres++] = {mot & MotSemaines(infos.SemainesQ2), 1};
    }
    auto& autres = contexte.ValeursArrangement;
    // The second set of values is reused between fathers as long as the number of places is the
    // same.
    if (!autres || autres->NombrePlaces() != places)
        autres = std::make_unique<TValeursPlaces>(valeurs.Dimensions(), valeurs.ReserveIntermediaires());

    TFamille& famille = FamilleDuContexte(contexte);
    famille.Charger(pere);
    TEnumeration enumeration(famille, [&](const std::string& arrangement, bool estInitial) -> int32_t {
        // Already evaluated above, before the enumeration.
        if (estInitial)
            return 0;
        // The trial writes left a son as current record.
        XiLireArticle(c, pere);
        // The reasons of an arrangement go to stores of its own, not to the shared ones.
        TDiagnostics* placement = contexte.Diagnostics;
        TDiagnostics* assouplissements = contexte.DiagnosticsAssouplissements;
        std::unique_ptr<TDiagnostics> propres;
        if (avecDiagnostics) {
            propres = std::make_unique<TDiagnostics>(places > 0 ? places - 1 : 0, S::Toutes());
            contexte.Diagnostics = propres.get();
        }
        jeu->CalculerValeurs(pere, semaines, mode, nullptr, *autres, typesIgnores, avecDiagnostics);
        // Must come before the routine returns, as the temporary store is destroyed with it.
        contexte.Diagnostics = placement;
        contexte.DiagnosticsAssouplissements = assouplissements;
        autres->Invalider(0);
        for (int g = 0; g < nombreGenres; ++g) {
            const uint64_t w = genres[g].Semaines;
            if (w == 0)
                continue;
            for (uint32_t p = 0; p < places; ++p) {
                // A tie keeps what is there, so the sons stay put unless another arrangement is
                // strictly better.
                if (autres->MinimumMot(w, p) <= valeurs.MinimumMot(w, p))
                    continue;
                // Values and text change together, so the text names the arrangement its values
                // came from. The replacement has the same length and leaves the other places'
                // letters where they are.
                valeurs.ReprendreSemaines(*autres, w, p);
                arrangements.Textes[genres[g].Texte].replace(size_t(p) * n, n, arrangement);
            }
        }
        return 0;
    });
    const bool maj = contexte.Placement.MajCoursVoisins;
    contexte.Placement.MajCoursVoisins = false;
    enumeration.Lancer();
    contexte.Placement.MajCoursVoisins = maj;
    XiLireArticle(c, pere);
}

void ArrangerCoursVolatils(TContextePlacementDeplacements& contexte, uint32_t pere, uint8_t semaine, uint32_t place,
                           const S& /*semaines*/)
{
    TCours* c = TableCoursCourante();
    if (!LireCoursTraite(c, pere))
        return;
    TArrangementsFils& arrangements = contexte.Arrangements;
    // The texts hold one father at a time; another father, or one awaiting a new evaluation, is
    // evaluated first. If the texts are still not its own afterwards, the sons stay where they
    // are.
    if (arrangements.CoursArrange != pere || contexte.Reevaluation.Attend(pere)) {
        EvaluerPlacesCoursSemaines(contexte, pere, SemainesEffectivesCalcul(pere, SemainesPeriodeActive(), ModeCalculActif(contexte.JeuNormal.get())));
        XiLireArticle(c, pere);
    }
    if (arrangements.CoursArrange != pere)
        return;
    const bool chaqueSemaine = c->Periode == PeriodeCours::SemaineAB;
    const std::vector<uint32_t> fils = ListerCoursFils(pere);
    const std::string& texte = arrangements.Textes[semaine == PeriodeCours::SemaineB ? 1 : 0];
    const size_t n = fils.size();
    // Covers a place beyond the evaluated ones: 50 places and 2 sons make 100 letters, and place
    // 50 would need 102.
    if (size_t(place) * n + n > texte.size())
        return;
    XiPositionGuard garde(c);
    for (size_t i = 0; i < n; ++i) {
        if (!XiLireArticle(c, fils[i]))
            continue;
        const uint8_t code = uint8_t(texte[size_t(place) * n + i]);
        uint8_t periode = c->Periode;
        // Codes start at 65, which is odd, so odd means week A and even week B. Only a fortnightly
        // son of an every-week father takes its week from the letter; the others keep theirs.
        if (chaqueSemaine && c->Periode != PeriodeCours::SemaineAB)
            periode = code % 2 == 0 ? PeriodeCours::SemaineB : PeriodeCours::SemaineA;
        // The place given is the offset inside the father, not a place of the week.
        PlacerCours(contexte, fils[i], EtatCours::NonPlace, c->EstExtrait, uint32_t(code - 65) / 2, periode,
                    S::Toutes(), true);
    }
}

void InscrireCoursVolatils()
{
    VOK_UNITE_INSCRITE();
    CrochetsCoursVolatils& crochets = CrochetsDesCoursVolatils();
    // Until both hooks are set, fathers are evaluated and placed with their sons where they stand.
    crochets.Arranger = ArrangerCoursVolatils;
    crochets.Evaluer = EvaluerArrangementsCoursVolatils;
}
