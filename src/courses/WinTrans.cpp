/*
 * Keeps a table of transformation lines for each base (duration, number of courses, weekly or
 * fortnightly, ticked) and replaces unplaced courses by new ones built from the ticked lines. The
 * table is filled with defaults, from the settings stream or from a service's forecast types, and
 * TypesDepuisLignes turns lines back into such types. Loading a service wipes the table, so a
 * caller that wants its lines back saves them before and restores them after. For the command, the
 * selection is filtered and confirmed, then TransformerSelection hands TransformerCoursCourant to
 * the common course runner and selects the courses created.
 */
#include "courses/WinTrans.h"

#include "courses/FiltresCours.h"
#include "courses/SelectionCours.h"
#include "courses/WinTraiterCours.h"
#include "datafile/BaseCourante.h"
#include "datafile/EtatBase.h"
#include "datafile/Xi.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/Crochets.h"
#include "framework/base/Octets.h"
#include "framework/base/Serialisation.h"
#include "framework/files/QxStream.h"
#include "framework/base/Dictionnaire.h"
#include "lists/WinExtra.h"
#include "model/calendar/Periodes.h"
#include "model/courses/CopiesCours.h"
#include "model/courses/SemainesCours.h"
#include "model/courses/TableCours.h"
#include "model/courses/WinCompactageCours.h"
#include "model/courses/WinCrsCo.h"
#include "model/courses/WinRubri.h"
#include "model/records/Calendriers.h"
#include "model/records/Cours.h"
#include "placement/model/CrochetsPlacement.h"
#include "settings/DefautsParametres.h"
#include "settings/InfosBase.h"
#include "settings/PreferencesUtilisateur.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <tuple>

namespace win_trans {
namespace {

using S = TypeDomaineHebdomadaire;

uint32_t PasParJour()
{
    // At least 1, so that the duration check made on reading always has a usable upper limit.
    return uint32_t(std::max(InfosBase().NombrePlacesParJour, 1));
}

// Returns positions, not sorted lines: the table itself keeps its order, and the positions held in
// the dedoublees lists stay valid. The stable sort leaves equal lines in table order.
std::vector<size_t> Ordre(const std::vector<TLigneTransformation>& lignes,
                          bool (*avant)(const TLigneTransformation&, const TLigneTransformation&))
{
    std::vector<size_t> ordre(lignes.size());
    std::iota(ordre.begin(), ordre.end(), size_t(0));
    std::stable_sort(ordre.begin(), ordre.end(), [&](size_t a, size_t b) { return avant(lignes[a], lignes[b]); });
    return ordre;
}

} // namespace
} // namespace win_trans
namespace wtr = win_trans;

std::vector<TLigneTransformation>& TableTransformation()
{
    static std::array<std::vector<TLigneTransformation>, NombreEtatsBase> tables;
    // The base number is clamped into the array, so -1 uses the table of state 0.
    return tables[size_t(std::clamp<int32_t>(NumeroBaseCourante, 0, NombreEtatsBase - 1))];
}

// Shortest duration first and, for equal durations, weekly lines (Quinzaine 0) before fortnightly
// ones.
std::vector<size_t> LignesParDuree(const std::vector<TLigneTransformation>& lignes)
{
    return wtr::Ordre(lignes, [](const TLigneTransformation& a, const TLigneTransformation& b) {
        return a.Duree != b.Duree ? a.Duree < b.Duree : a.Quinzaine < b.Quinzaine;
    });
}

// Unticked lines come first, weekly before fortnightly, whatever their duration.
std::vector<size_t> LignesParCoche(const std::vector<TLigneTransformation>& lignes)
{
    return wtr::Ordre(lignes, [](const TLigneTransformation& a, const TLigneTransformation& b) {
        return a.Cochee != b.Cochee ? a.Cochee < b.Cochee : a.Quinzaine < b.Quinzaine;
    });
}

bool LigneTransformationPresente(const std::vector<TLigneTransformation>& lignes, const TLigneTransformation& ligne)
{
    return std::any_of(lignes.begin(), lignes.end(), [&ligne](const TLigneTransformation& l) { return l.MemeType(ligne); });
}

// Gives sixteen unticked lines of one course each, weekly then fortnightly for each duration from
// 1 to 8. Duration 3 is therefore at position 4 when weekly and 5 when fortnightly.
void InitialiserLignesTransformation()
{
    std::vector<TLigneTransformation>& t = TableTransformation();
    t.clear();
    for (uint32_t duree = 1; duree <= 8; ++duree)
        for (uint8_t quinzaine : {uint8_t(0), uint8_t(1)})
            t.push_back(TLigneTransformation{duree, 1, quinzaine, 0, {0, 0}});
}

// A null stream counts as success and leaves the table empty. Any failure puts the defaults back,
// so a half-read table is never kept.
bool LireLignesTransformation(TStream* flux)
{
    std::vector<TLigneTransformation>& t = TableTransformation();
    t.clear();
    if (flux == nullptr)
        return true;
    const auto echec = [] {
        InitialiserLignesTransformation();
        return false;
    };
    uint8_t compte[4] = {};
    if (!TQxStream::LireBloc(*flux, compte, 4))
        return echec();
    const uint32_t n = octets::GetU32(compte);
    // Each line takes its 4-byte length and 12 bytes: a count the stream cannot hold is no block of ours.
    if (uint64_t(n) * (4 + TailleLigneTransformation) > uint64_t(std::max<int64_t>(flux->Restant(), 0)))
        return echec();
    const uint32_t pas = wtr::PasParJour();
    for (uint32_t i = 0; i < n; ++i) {
        uint8_t b[TailleLigneTransformation] = {};
        if (!TQxStream::LireBloc(*flux, b, int32_t(TailleLigneTransformation)))
            return echec();
        // The last two bytes are not interpreted; they are kept in Reste so that writing gives
        // them back unchanged.
        TLigneTransformation l{octets::GetU32(b), octets::GetU32(b + 4), b[8], b[9], {b[10], b[11]}};
        // One bad line rejects the whole block. The duration may not exceed the places in a day of
        // the current base, so the same block can be accepted in one base and refused in another.
        if (l.Duree == 0 || l.Duree > pas || l.Quinzaine > 1 || l.Cochee > 1)
            return echec();
        // Of several lines of the same type, the first is kept and the others are dropped without
        // an error.
        if (!LigneTransformationPresente(t, l))
            t.push_back(l);
    }
    return true;
}

// Writes every line, ticked or not. The byte positions must stay those that
// LireLignesTransformation reads: duration at 0, number at 4, fortnight flag at 8, tick at 9, then
// the two kept bytes.
bool EcrireLignesTransformation(TStream& flux)
{
    const std::vector<TLigneTransformation>& t = TableTransformation();
    uint8_t compte[4];
    octets::PutU32(compte, uint32_t(t.size()));
    if (!TQxStream::EcrireBloc(flux, compte, 4))
        return false;
    for (const TLigneTransformation& l : t) {
        uint8_t b[TailleLigneTransformation];
        octets::PutU32(b, l.Duree);
        octets::PutU32(b + 4, l.Nombre);
        b[8] = l.Quinzaine;
        b[9] = l.Cochee;
        b[10] = l.Reste[0];
        b[11] = l.Reste[1];
        if (!TQxStream::EcrireBloc(flux, b, int32_t(TailleLigneTransformation)))
            return false;
    }
    return true;
}

TTotauxTransformation TotauxTransformation(const std::vector<TLigneTransformation>& lignes,
                                           const std::vector<size_t>& dedoublees)
{
    TTotauxTransformation t;
    for (size_t i = 0; i < lignes.size(); ++i) {
        const TLigneTransformation& l = lignes[i];
        if (l.Cochee == 0 || l.Nombre == 0)
            continue;
        // A doubled line gives two courses for each one asked.
        const uint32_t f = std::find(dedoublees.begin(), dedoublees.end(), i) != dedoublees.end() ? 2 : 1;
        t.Cours += f * l.Nombre;
        // The duration is counted over two weeks, so a weekly course counts twice. A doubled
        // weekly line of duration 3 and number 2 adds 4 courses and 2 x 3 x 2 x 2 = 24; a plain
        // fortnightly line of duration 3 and number 1 adds 1 course and 3.
        t.DureeQuinzaine += f * l.Duree * l.Nombre * (l.Quinzaine != 0 ? 1 : 2);
    }
    return t;
}

// Lines that differ only by their number count as one type, while a doubled line and a plain one
// of the same duration and frequency count as two. TypesDepuisLignes merges lines by the same
// rule.
uint32_t NombreTypesTransformation(const std::vector<TLigneTransformation>& lignes, const std::vector<size_t>& dedoublees)
{
    std::vector<std::tuple<uint32_t, uint8_t, bool>> types;
    for (size_t i = 0; i < lignes.size(); ++i) {
        const TLigneTransformation& l = lignes[i];
        if (l.Cochee == 0 || l.Nombre == 0)
            continue;
        const auto type = std::make_tuple(l.Duree, l.Quinzaine,
                                          std::find(dedoublees.begin(), dedoublees.end(), i) != dedoublees.end());
        if (std::find(types.begin(), types.end(), type) == types.end())
            types.push_back(type);
    }
    return uint32_t(types.size());
}

bool TransformationPossible(const std::vector<TLigneTransformation>& lignes)
{
    return std::any_of(lignes.begin(), lignes.end(),
                       [](const TLigneTransformation& l) { return l.Cochee != 0 && l.Nombre > 0; });
}

// Looks for total = classe + d x dedoublee + e x reduite, where d and e must be at least 1 when
// their step is not zero. With total 11, classe 4, dedoublee 2 and reduite 3, 7 remains: d = 1
// leaves 5, which 3 does not divide, and d = 2 leaves 3, so the answer is true.
bool TotalConformeAuService(uint32_t total, uint32_t classe, uint32_t dedoublee, uint32_t reduite)
{
    if (total < classe)
        return false;
    // Every d and e are bounded by what remains, and a zero step is tried once: the search always ends.
    const uint64_t reste = uint64_t(total) - classe;
    // With no doubled step the loop makes a single pass at d = 0. A doubled step larger than the
    // remainder gives a maximum of 0 below the minimum of 1, hence false without a pass.
    const uint64_t dMin = dedoublee > 0 ? 1 : 0, dMax = dedoublee > 0 ? reste / dedoublee : 0;
    for (uint64_t d = dMin; d <= dMax; ++d) {
        const uint64_t partie = d * dedoublee;
        if (partie > reste)
            break;
        const uint64_t r = reste - partie;
        // Without a reduced step nothing may remain; with one, a remainder of 0 is refused because
        // at least one reduced step is required.
        if (reduite == 0 ? r == 0 : (r >= reduite && r % reduite == 0))
            return true;
    }
    return false;
}

// ---- Forecast services ----

namespace win_trans {
namespace {
// One store shared by all bases, unlike the table itself: a second save overwrites the first.
std::vector<TLigneTransformation>& LignesSauvees()
{
    static std::vector<TLigneTransformation> lignes;
    return lignes;
}
} // namespace
} // namespace win_trans

void SauverLignesTransformation()
{
    wtr::LignesSauvees() = TableTransformation();
}

// The defaults come back first, then the saved lines whose type is not among them are added at the
// end. The store is emptied, so a second call without a new save gives the defaults alone.
void RestaurerLignesTransformation()
{
    InitialiserLignesTransformation();
    std::vector<TLigneTransformation>& t = TableTransformation();
    for (const TLigneTransformation& l : wtr::LignesSauvees())
        if (!LigneTransformationPresente(t, l))
            t.push_back(l);
    wtr::LignesSauvees().clear();
}

// Each forecast type takes over one unticked line and ticks it, so no later type can take the same
// line. Types with a zero number are skipped.
void ChargerLignesDepuisService(const TTypesCoursPrevisionnels& types, std::vector<size_t>& dedoublees)
{
    InitialiserLignesTransformation();
    dedoublees.clear();
    std::vector<TLigneTransformation>& t = TableTransformation();
    for (const TTypeCoursPrevisionnel& type : types) {
        if (type.Nombre == 0)
            continue;
        const uint8_t quinzaine = type.Periode != 2 ? 1 : 0;
        size_t choisie = t.size();
        // Takes the shortest free line of the same frequency that is long enough. A weekly type of
        // duration 3 takes position 4; a second one finds that line ticked, takes the weekly line
        // of duration 4 and changes its duration to 3. The order is worked out again for each type
        // because durations and ticks have just changed.
        for (size_t i : LignesParDuree(t))
            if (t[i].Cochee == 0 && t[i].Quinzaine == quinzaine && t[i].Duree >= type.DureePas) {
                choisie = i;
                break;
            }
        // When no line fits, as for a duration above 8, the first free line is used whatever its
        // duration, and its frequency is overwritten too.
        if (choisie == t.size())
            for (size_t i : LignesParCoche(t))
                if (t[i].Cochee == 0) {
                    choisie = i;
                    break;
                }
        if (choisie == t.size())
            return;
        t[choisie].Duree = type.DureePas;
        t[choisie].Quinzaine = quinzaine;
        t[choisie].Nombre = type.Nombre;
        t[choisie].Cochee = 1;
        // The position is inserted in order, so dedoublees stays sorted as the binary search
        // requires.
        if (type.Genre == 1 && !std::binary_search(dedoublees.begin(), dedoublees.end(), choisie))
            dedoublees.insert(std::lower_bound(dedoublees.begin(), dedoublees.end(), choisie), choisie);
    }
}

// Works in a local array and assigns types only at the end, so a refusal leaves the caller's types
// untouched.
bool TypesDepuisLignes(const std::vector<TLigneTransformation>& lignes, const std::vector<size_t>& dedoublees,
                       TTypesCoursPrevisionnels& types)
{
    TTypesCoursPrevisionnels construits{};
    size_t nombre = 0;
    for (size_t i : LignesParDuree(lignes)) {
        const TLigneTransformation& l = lignes[i];
        if (l.Cochee == 0 || l.Nombre == 0)
            continue;
        // Fortnightly lines are written as 3 and weekly ones as 2; ChargerLignesDepuisService
        // reads any value but 2 as fortnightly, so both survive the round trip.
        const uint8_t periode = l.Quinzaine != 0 ? 3 : 2;
        const uint8_t genre = std::find(dedoublees.begin(), dedoublees.end(), i) != dedoublees.end() ? 1 : 0;
        auto meme = std::find_if(construits.begin(), construits.begin() + nombre, [&](const TTypeCoursPrevisionnel& t) {
            return t.DureePas == l.Duree && t.Periode == periode && t.Genre == genre;
        });
        if (meme != construits.begin() + nombre) {
            // Lines of equal duration, frequency and genre add up: numbers 1 and 3 become one type
            // of number 4.
            meme->Nombre += l.Nombre;
            continue;
        }
        // Nothing is cut silently: beyond twelve types the service keeps what it had.
        if (nombre == construits.size())
            return false;
        construits[nombre++] = TTypeCoursPrevisionnel{l.Duree, l.Nombre, periode, genre};
    }
    types = construits;
    return true;
}

// ---- The command on the selection ----

void FiltrerSelectionTransformation(int32_t& avant, int32_t& apres)
{
    ContexteCours& x = ContexteCoursCourant();
    // A copy, because the context's own list shrinks in the loop below.
    const std::vector<uint32_t> selection(x.Cours.Elements, x.Cours.Elements + x.Cours.Nombre);
    avant = int32_t(selection.size());
    std::vector<uint32_t> gardes = selection;
    std::string rapport;
    FiltrerCoursNonTraitables(gardes, rapport);
    for (uint32_t c : selection)
        if (std::find(gardes.begin(), gardes.end(), c) == gardes.end())
            RetirerDeListeTriee(c, x.Cours);
    // Placed courses go as well, since TransformerCoursCourant only accepts courses that are
    // unplaced or in failure.
    RetirerCoursPlacesDuContexte(x, true);
    apres = int32_t(x.Cours.Nombre);
}

// An empty Texte means that nothing needs asking. A question is due when part of the selection
// lies outside the active period or, with the whole year active, on closed weeks.
TQuestionTransformation QuestionTransformation()
{
    const TListeCardinaux& l = ContexteCoursCourant().Cours;
    const std::vector<uint32_t> selection(l.Elements, l.Elements + l.Nombre);
    TQuestionTransformation q;
    if (selection.empty())
        return q;
    const bool un = selection.size() == 1;
    const std::string fin = "\r\n";
    if (!AnneeCompleteActive() && !TousCoursDansPeriodeActive(selection)) {
        q.Titre = TraduireCle("WinAffCoursPeriodeActive") + " " + LibellePeriode(PeriodeActive());
        q.Texte = TraduireCle(un ? "WinTransCoursTransformeUniquementSurPeriodeActive"
                                 : "WinTransCoursTransformesUniquementSurPeriodeActive");
    } else if (AnneeCompleteActive() && ExisteCoursSurSemainesCloturees(selection)) {
        q.Titre = TraduireCle(PlusieursPeriodesCloturees(selection) ? "WinAffCoursPeriodesCloturees"
                                                                      : "WinAffCoursPeriodeCloturee") +
                  " " + LibellesPeriodesCloturees(selection);
        q.Texte = TraduireCle(un ? "WinTransCoursTransformeUniquementSurPeriodesNonCloturees"
                                 : "WinTransCoursTransformesUniquementSurPeriodesNonCloturees");
    } else {
        return q;
    }
    q.Texte += fin + TraduireCle("WinTransConfirmezTransformation");
    // The warning about fixed courses only goes with a question already due; fixed courses alone
    // do not raise one.
    if (const uint32_t fixes = NombreCoursFixes(selection); fixes > 0)
        q.Titre += fin + TraduireCle(fixes > 1 ? "WinAffCoursAttentionCoursFixes" : "WinAffCoursAttentionCoursFixe");
    return q;
}

bool ConfirmerTransformation()
{
    const TQuestionTransformation q = QuestionTransformation();
    if (q.Texte.empty())
        return true;
    // Always asked: the weeks left unchanged are not what the user may expect.
    return AfficherMessage(true, q.Texte, q.Titre, true, 0, BoutonsMessage::Oui | BoutonsMessage::Non, 1) ==
           ResultatMessage::Oui;
}

// Uses the original record as the model: it is altered for each course to create, copied, then
// given back its own values and deleted. The numbers of the new courses are added to nouveaux,
// which is not emptied here.
bool TransformerCoursCourant(const std::vector<TLigneTransformation>& lignes, std::vector<uint32_t>& nouveaux)
{
    TCours* h = TableCoursCourante();
    if (h == nullptr || CoursCourant() == 0)
        return false;
    if ((h->Etat != EtatCours::EnEchec && h->Etat != EtatCours::NonPlace) || h->StatutCours != StatutCours::Enseignement ||
        h->Parente != ParenteCours::Simple || !TransformationPossible(lignes))
        return false;
    const uint32_t cours = CoursCourant();
    // Only the weeks that both the course and the run allow are transformed; with none in common
    // the course is left as it is and does not count as treated.
    const wtr::S w = SemainesCoursCourant() & SemainesDuTraitement(RangDuCalendrier(h->Calendrier));
    if (w.EstVide())
        return false;
    // Taken before the course is isolated, to tell later whether its potential domain has changed.
    const wtr::S potentielAvant = h->DomainePotentiel;
    // The weeks outside the calendar's periods that W covers stay in a course of their own.
    IsolerCoursSurSemaines(DomaineSemainesCalendrier(w, h->Calendrier));
    if (!ChercherCours(cours))
        return false;
    h = TableCoursCourante();
    const uint8_t periode = h->Periode, choix = h->ChoixSemaine;
    const uint32_t alternance = h->Alternance;
    {
        // The timetable recalculation stays suspended for the whole block, while the copies are
        // made, and the suspension ends before the original is restored and deleted.
        TSuspensionRecalcul suspension = SuspendreRecalculEmploiDuTemps();
        for (const TLigneTransformation& l : lignes) {
            if (l.Cochee == 0 || l.Nombre == 0)
                continue;
            for (uint32_t k = 0; k < l.Nombre; ++k) {
                h->Periode = l.Quinzaine != 0 ? PeriodeCours::SemaineQ : PeriodeCours::SemaineAB;
                // A fortnightly copy keeps the original's ChoixSemaine; a weekly one gets 3.
                h->ChoixSemaine = l.Quinzaine != 0 ? choix : 3;
                // The new period is written to the record before the alternation is worked out
                // from the current course.
                XiModifier(h);
                // The original alternation is only valid for the same period and the same
                // potential domain; otherwise it is computed again.
                h->Alternance = h->Periode == periode && h->DomainePotentiel == potentielAvant
                                    ? alternance
                                    : AlternanceEffectiveCoursCourant();
                XiModifier(h);
                bool fait = false;
                CopierCoursSurSemaines(l.Duree, h->DomainePotentiel & w, false, fait, false);
                // A copy shows by the current course having changed; if the table still stands on
                // the original, there is no new number to record.
                if (CoursCourant() != cours)
                    nouveaux.push_back(CoursCourant());
                // Back to the original, which the next pass alters and copies again.
                ChercherCours(cours);
                h = TableCoursCourante();
            }
        }
    }
    // Without this the record would keep the settings of the last line copied, and so might any
    // part of the course that the deletion keeps.
    h->Periode = periode;
    h->ChoixSemaine = choix;
    h->Alternance = alternance;
    XiModifier(h);
    SupprimerCoursCourant();
    return true;
}

std::vector<uint32_t> TransformerSelection()
{
    std::vector<uint32_t> nouveaux;
    // The run handles pending messages between courses, so it works on a copy that a change to the
    // table cannot reach.
    const std::vector<TLigneTransformation> lignes = TableTransformation();
    // Only a table without any line stops here. With lines but none ticked the run goes on, and
    // TransformerCoursCourant refuses each course.
    if (lignes.empty()) {
        AfficherMessage(true, TraduireCle("WinTransPasTransformationAEffectuer"), std::string(), true, 0,
                        BoutonsMessage::OK, 3);
        if (const auto& a = CrochetsDeLExtraction().ActualiserListeCours)
            a();
        return nouveaux;
    }
    ContexteCours& x = ContexteCoursCourant();
    // Copied before the run, which rewrites the selection in this same context.
    const std::vector<uint32_t> selection(x.Cours.Elements, x.Cours.Elements + x.Cours.Nombre);
    // The courses leave the open grids while they are replaced.
    if (const auto& grilles = CrochetsDuPlacement().MettreAJourCoursDansLesGrilles)
        for (uint32_t c : selection)
            grilles(c);
    TOptionsTraitementCours options;
    options.AvecJauge = true;
    TraiterCoursSelection([&lignes, &nouveaux] { return TransformerCoursCourant(lignes, nouveaux); }, nullptr,
                          options, SemainesModifiables());
    if (const auto& grilles = CrochetsDuPlacement().MettreAJourCoursDansLesGrilles)
        for (uint32_t c : nouveaux)
            grilles(c);
    // The runner has just selected the courses it counted as treated; the new courses, in
    // ascending order, take their place in the selection.
    std::sort(nouveaux.begin(), nouveaux.end());
    RestaurerSelectionCours(nouveaux, &x);
    return nouveaux;
}

void InscrireTransformationCours()
{
    VOK_UNITE_INSCRITE();
    // Registers the defaults with the settings stage as well, so the table is filled even when no
    // settings block is read.
    InscrireDefautParametres(EtapeDefautsParametres::ConversionsEtAffichages, InitialiserLignesTransformation);
    // The block of the base's settings file; a file without it, or that fails to read it, gives the defaults.
    InscrireProprietairePreferences(ItemPreferences::TransformationCours,
                                    {[](TBinaryFormatterWithSize& flux) { return LireLignesTransformation(&flux.Flux()); },
                                     [](TBinaryFormatterWithSize& flux) { return EcrireLignesTransformation(flux.Flux()); },
                                     [](bool) { InitialiserLignesTransformation(); }});
}
