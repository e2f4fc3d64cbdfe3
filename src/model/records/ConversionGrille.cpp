/*
 * Rebuilds the parameters of a merge's new base when its time grid differs from the source's.
 * ConvertirParametresBase drives the work: it sets the new grid's fields aside, copies the source
 * over the destination, puts the grid back, then converts dates, places and hour tables to it. The
 * order matters, because ConvertirPasConversion reads the destination's live parameters and is
 * right only once their dimensions are recomputed. InscrireConversionGrille puts that driver in
 * the merge's hook.
 */
#include "model/records/ConversionGrille.h"
#include "framework/base/Crochets.h"

#include "datafile/NetBase.h"
#include "framework/base/DateUtils.h"
#include "model/calendar/Fusion.h"
#include "model/records/WinMultiBases.h"
#include "settings/DemiPension.h"
#include "settings/Horaires.h"
#include "settings/Sites.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace conversion_grille {

constexpr uint8_t AucunePause = 255;

// Works on whole seconds so that step boundaries can be compared by exact integer remainder. A
// duration that is not finite gives 0, which ConvertirHorairesConversion takes as an unusable
// step.
int64_t Secondes(double duree)
{
    return std::isfinite(duree) ? int64_t(std::llround(duree * 86400.0)) : 0;
}

TGrilleHorairesConversion Grille(const TypeInfosBase& infos)
{
    return {infos.NombrePlacesParJour, infos.NombrePlacesParHeure, Secondes(infos.DureePlace), infos.DureeHeure};
}

// The whole entry is copied, visibility flags included. The text is formatted again only when the
// hour moves, so an unshifted copy keeps the source's own text.
void Copier(TypeHoraire& cible, const TypeHoraire& source, double decalageHeure)
{
    cible = source;
    if (decalageHeure != 0) {
        cible.Valeur += decalageHeure;
        cible.Texte = FormaterHoraire(cible.Valeur);
    }
}

// The steps after the source's day, from `o` on, copy the entry a sequence earlier per sequence passed,
// an hour later each; the filling stops at an entry without hour.
void Prolonger(TableauHoraires& table, int32_t o, int32_t n, int32_t s)
{
    // With s = 4 and o = 32, steps 32 to 35 have g = 1 and read 28 to 31, and step 36 has g = 2
    // and reads 28 again, two hours later. The origin thus stays in the last sequence of the
    // source's day.
    int32_t g = 0;
    for (int32_t x = o; x <= n; ++x) {
        if (x % s == 0)
            ++g;
        const int64_t origine = int64_t(x) - int64_t(g) * s;
        if (origine < 0 || table[size_t(origine)].Valeur == 0)
            return;
        Copier(table[size_t(x)], table[size_t(origine)], g / 24.0);
    }
}

} // namespace conversion_grille

TDatesAnneeConversion AlignerDatesConversion(double debut, double fin, int32_t premierJour)
{
    const int32_t d = DayOfWeek(debut);
    const int32_t dFin = DayOfWeek(fin);
    TDatesAnneeConversion r;
    // The remainder lies in 0..6, so the shift lies in -3..3. For a week starting on Monday (2), a
    // Sunday start (1) gives 11 % 7 - 3 = 1, the next day, and a Thursday (5) gives 7 % 7 - 3 =
    // -3.
    r.Debut = std::trunc(debut) + ((premierJour - d + 10) % 7 + 7) % 7 - 3;
    // The constant is 9 instead of 10 because the target is the day before `premierJour`, the last
    // of its week.
    r.Fin = std::trunc(fin) + ((premierJour - dFin + 9) % 7 + 7) % 7 - 3;
    // Start and end now span whole weeks, so the difference is a multiple of 7 less 1: 363 for 52
    // weeks, 370 for 53, which comes back to 363.
    if (r.Fin - r.Debut >= 364)
        r.Fin -= 7;
    return r;
}

uint32_t ConvertirPasConversion(uint32_t nombre, int32_t source, int32_t destination, int32_t decalage)
{
    const TypeInfosBase& d = InfosBase(destination);
    // The sum is made in signed 64 bits, so that a negative `decalage` goes below zero and is
    // clamped instead of wrapping.
    const int64_t pas = int64_t(ConvertirNombreDePas(nombre, source, destination)) +
                        int64_t(decalage) * std::max(d.NombrePlacesParHeure, 0);
    return uint32_t(std::clamp<int64_t>(pas, 0, std::max(d.NombrePlacesParJour, 0)));
}

void ConvertirHorairesConversion(const TableauHoraires& debutSource, const TableauHoraires& finSource,
                                 const TGrilleHorairesConversion& source, const TGrilleHorairesConversion& cible,
                                 int32_t decalage, TableauHoraires& debut, TableauHoraires& fin)
{
    using namespace conversion_grille;
    const int32_t n = std::max(cible.PasParJour, 0);
    // At least 1, since the steps are divided by it below.
    const int32_t s = std::max(cible.PasParSequence, 1);
    debut.assign(size_t(n) + 1, TypeHoraire{});
    fin.assign(size_t(n) + 1, TypeHoraire{});
    // On an unchanged grid the entries keep their places, and a source table that is too short
    // leaves the remaining entries at their defaults.
    if (source.PasParJour == cible.PasParJour && decalage == 0) {
        for (size_t i = 0; i <= size_t(n); ++i) {
            if (i < debutSource.size())
                debut[i] = debutSource[i];
            if (i < finSource.size())
                fin[i] = finSource[i];
        }
        return;
    }
    const int64_t ms = source.SecondesParPas;
    const int64_t md = cible.SecondesParPas;
    if (ms <= 0 || md <= 0)
        return;
    // The destination step a boundary k of the source's steps falls on; none when between two steps.
    auto borne = [&](int64_t k, int64_t& pas) {
        // With steps of 900 s going to 1800 s, boundary 2 falls on step 1 while boundary 3 (2700
        // s) falls between two steps and is dropped.
        if ((k * ms) % md != 0)
            return false;
        pas = int64_t(s) * decalage + k * ms / md;
        return true;
    };
    // A start entry sits on boundary i, an end entry on boundary i + 1 and is stored one step
    // before it. From 1800 s to 900 s, the end of step 0 falls on boundary 2 and so goes to entry
    // 1.
    for (int64_t i = 0; i <= std::max(source.PasParJour, 0); ++i) {
        int64_t pas = 0;
        if (borne(i, pas) && pas >= 0 && pas <= n && size_t(i) < debutSource.size())
            debut[size_t(pas)] = debutSource[size_t(i)];
        if (borne(i + 1, pas) && pas - 1 >= 0 && pas - 1 <= n && size_t(i) < finSource.size())
            fin[size_t(pas - 1)] = finSource[size_t(i)];
    }
    // The sequences added before the source's day repeat its first ones, moved back.
    for (int64_t j = 0; j < int64_t(decalage) * s && j <= n; ++j) {
        // With s = 4 and `decalage` = 2, entries 1 and 5 both read entry 9, moved back two
        // sequences and one sequence.
        const int64_t c = int64_t(s) * decalage + j % s;
        if (c > n)
            continue;
        const double recul = -double(decalage - j / s) * cible.DureeSequence;
        for (TableauHoraires* table : {&debut, &fin})
            if ((*table)[size_t(c)].Valeur != 0)
                Copier((*table)[size_t(j)], (*table)[size_t(c)], recul);
    }
    // `o` is the first step after the source's day. When it falls between two steps or outside the
    // new day, there is nothing to extend.
    int64_t o = 0;
    if (!borne(source.PasParJour, o) || o < 1 || o > n)
        return;
    // Set before Prolonger, which copies whole entries, so the end of each added sequence taken
    // from this one inherits both flags.
    fin[size_t(o - 1)].VisibleGrille = false;
    if (o - s - 1 >= 0)
        fin[size_t(o - 1)].VisibleImpression = fin[size_t(o - s - 1)].VisibleImpression;
    Prolonger(debut, int32_t(o), n, s);
    Prolonger(fin, int32_t(o), n, s);
}

bool ConvertirParametresBase(TypeTransfertBases& transfert)
{
    using namespace conversion_grille;
    const int32_t source = transfert.Source;
    const int32_t destination = transfert.Destination;
    // Each refusal comes before the first write to `d`, so the new base is left as it was.
    if (source < 0 || source >= NombreInfosBases || destination < 0 || destination >= NombreInfosBases ||
        source == destination)
        return false;
    TypeInfosBase& d = InfosBase(destination);
    const TypeInfosBase& s = InfosBase(source);
    if (d.NombrePlacesParHeure <= 0 || d.NombreHeuresParJour <= 0 || d.NombreJours <= 0 || !(d.DureeHeure > 0))
        return false;
    const TOptionsFusion* options = OptionsFusion(transfert);
    const int32_t decalage = options != nullptr ? options->Decalage : 0;

    // What the grid window set, and what the new base already is, stay; the rest comes from the source.
    TypeInfosBase gardee;
    CopierInfosBase(d, gardee);
    CopierInfosBase(s, d);
    d.VersionBase = gardee.VersionBase;
    d.NombrePlacesParHeure = gardee.NombrePlacesParHeure;
    d.NombreHeuresParJour = gardee.NombreHeuresParJour;
    d.DureeHeure = gardee.DureeHeure;
    d.NombreJours = gardee.NombreJours;
    d.PremierJour = gardee.PremierJour;
    d.JoursOuvres = gardee.JoursOuvres;
    d.SemainesFeriees = gardee.SemainesFeriees;
    // The sizes read below, such as NombrePlacesParJour and DureePlace, are not put back by hand.
    // This call must therefore follow the fields above and precede every conversion.
    CalculerDimensionsGrille(d);

    const TDatesAnneeConversion dates = AlignerDatesConversion(s.DateDebutAnnee, s.DateFinAnnee, d.PremierJour);
    d.DateDebutAnnee = dates.Debut;
    d.DateFinAnnee = dates.Fin;

    const uint32_t n = uint32_t(d.NombrePlacesParJour);
    const uint32_t pasParSequence = uint32_t(d.NombrePlacesParHeure);
    const auto convertir = [&](uint32_t pas) { return ConvertirPasConversion(pas, source, destination, decalage); };
    ConvertirMiJournee(d.MiJournee, convertir, n, pasParSequence);
    // 255 means no break; a converted place never becomes that mark.
    for (uint8_t* pause : {&d.PlaceRecreationMatin, &d.PlaceRecreationApresMidi})
        if (*pause != AucunePause)
            *pause = uint8_t(std::min<uint32_t>({convertir(*pause), n, AucunePause - 1u}));
    ConvertirParametresSites(d.ParametresSites, convertir, n);

    auto debut = std::make_unique<TableauHoraires>();
    auto fin = std::make_unique<TableauHoraires>();
    // Stands for a missing source table, so the new tables still get their full length.
    static const TableauHoraires vide;
    ConvertirHorairesConversion(s.HorairesDebut ? *s.HorairesDebut : vide, s.HorairesFin ? *s.HorairesFin : vide,
                                Grille(s), Grille(d), decalage, *debut, *fin);
    d.HorairesDebut = std::move(debut);
    d.HorairesFin = std::move(fin);

    // Sequences are matched by index, without `decalage`. Going from 8 to 10, the last two are
    // named "9" and "10"; going down, the surplus is dropped.
    auto sequences = std::make_unique<TableauSequences>(size_t(d.NombreHeuresParJour));
    for (size_t k = 0; k < sequences->size(); ++k)
        (*sequences)[k] = s.Sequences && k < s.Sequences->size() ? (*s.Sequences)[k]
                                                                  : TypeSequence{std::to_string(k + 1), true, true};
    d.Sequences = std::move(sequences);

    // The weeks shown are those of the new school year.
    const auto& crochets = CrochetsDeLaFusion();
    // A year of 363 days gives floor(51.86) + 1 = 52 weeks. An end before the start gives no week
    // at all.
    const int64_t derniere = int64_t(std::floor((d.DateFinAnnee - d.DateDebutAnnee) / 7.0)) + 1;
    TypeDomaineHebdomadaire semaines;
    for (int32_t w = 1; w <= std::min<int64_t>(derniere, 52); ++w)
        semaines.Inclure(w);
    if (TDonneesFusion* donnees = DonneesFusion(transfert))
        donnees->SemainesAffichees = semaines;
    if (crochets.FixerSemainesAffichees) {
        BaseCouranteGuard courante(destination);
        crochets.FixerSemainesAffichees(semaines);
    }
    return true;
}

void InscrireConversionGrille()
{
    VOK_UNITE_INSCRITE();
    CrochetsDeLaFusion().ConvertirParametresBase = ConvertirParametresBase;
}
