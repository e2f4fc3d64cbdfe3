/*
 * Changes the export status and the print modes of the selected courses, and turns those stored
 * values into images and texts for the cells. A command narrows the main context's selection to
 * the courses it can change, asks for a value, stops if they all have it, confirms, then has a
 * routine run on the courses. The two print commands fill a TCommandeImpression and share
 * ExecuterImpression, while the status command follows its own similar path. Selection and current
 * course record are shared state: tests and routines work on the course the table stands on.
 * Narrowing must precede the treatment, which is given no list of its own.
 */
#include "courses/StatutsExportCours.h"
#include "model/courses/LectureCours.h"
#include "model/courses/SemainesCours.h"

#include "courses/FiltresCours.h"
#include "courses/SelectionCours.h"
#include "courses/WinAffCours.h"
#include "courses/WinTraiterCours.h"
#include "datafile/Xi.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/Dictionnaire.h"
#include "model/calendar/Periodes.h"
#include "model/courses/EtatsCours.h"
#include "model/courses/RelationsCours.h"
#include "model/courses/TableCours.h"
#include "model/courses/WinRubri.h"
#include "model/records/Cours.h"
#include "settings/PreferencesUtilisateur.h"

#include <algorithm>
#include <string_view>

namespace statuts_export {
namespace {

constexpr uint8_t GenreConfirmation = 1, GenreInformation = 3;
const std::string CRLF = "\r\n";

// A copy, so that FixerSelection can remove from the live list while walking this one.
std::vector<uint32_t> Selection()
{
    const TListeCardinaux& l = ContexteCoursCourant().Cours;
    return std::vector<uint32_t>(l.Elements, l.Elements + l.Nombre);
}

// The selection of the context made of these courses only.
void FixerSelection(const std::vector<uint32_t>& cours)
{
    // `cours` must be in ascending order for the binary search. GarderDansSelection ensures it by
    // keeping the order of the selection, itself a sorted list.
    TListeCardinaux& l = ContexteCoursCourant().Cours;
    for (uint32_t c : Selection())
        if (!std::binary_search(cours.begin(), cours.end(), c))
            RetirerDeListeTriee(c, l);
}

// The courses of the selection that pass the test (on the current course) stay in it.
std::vector<uint32_t> GarderDansSelection(const std::function<bool(const TCours&)>& garder)
{
    // Courses that can't be read leave the selection along with those that fail the test. With no
    // table the result is empty and the whole selection goes, so both commands check the table
    // before calling this.
    std::vector<uint32_t> gardes;
    if (TCours* h = TableCoursCourante()) {
        XiPositionGuard garde(h);
        for (uint32_t c : Selection())
            if (XiLireArticle(h, c) && garder(*h))
                gardes.push_back(c);
    }
    FixerSelection(gardes);
    return gardes;
}

// Applied first by the commands, so a son is not treated on its own account; the status routine
// reaches the sons through their father.
bool PasFils(const TCours& c) { return c.Parente != ParenteCours::Fils; }

void Informer(const std::string& texte, const std::string& titre = {})
{
    AfficherMessage(PreferencesUtilisateur().AfficherConfirmations, texte, titre, true, 0, BoutonsMessage::OK,
                    GenreInformation);
}

// Yes or no; a box not shown counts as yes.
bool Confirmer(bool forcee, const std::string& texte, const std::string& titre)
{
    // A forced question ignores the user's preference; an unforced one is answered yes without a
    // box when confirmations are off.
    if (!forcee && !PreferencesUtilisateur().AfficherConfirmations)
        return true;
    return AfficherMessage(forcee || PreferencesUtilisateur().AfficherConfirmations, texte, titre, true, 0,
                           BoutonsMessage::Oui | BoutonsMessage::Non, GenreConfirmation) == ResultatMessage::Oui;
}

std::string TitrePeriodeActive() { return TraduireCle("WinAffCoursPeriodeActive") + " " + LibellePeriode(PeriodeActive()); }

// From the cell nothing is asked while the change cannot reach outside the active period.
bool QuestionDepuisCellule(const std::vector<uint32_t>& cours)
{
    // With the whole year active this is false at once; otherwise a question is needed as soon as
    // one course isn't entirely within the active period.
    return !AnneeCompleteActive() && !TousCoursDansPeriodeActive(cours);
}

void Traiter(const TTraitementCours& routine, const TSemainesTraitement& semaines)
{
    // The commands have already narrowed the selection and asked their question, so the treatment
    // runs without its filter.
    TOptionsTraitementCours options;
    options.SansFiltre = true;
    options.AvecJauge = true;
    options.ActualiserGrillesClasses = true;
    TraiterCoursSelection(routine, nullptr, options, semaines);
}

void MettreAJourCles(std::string_view colonne) { MettreAJourClesSurColonnes({colonne}); }

// An empty list gives true, so callers for which that matters check the count first. An unreadable
// course either is passed over or makes the answer false, as `sauterIllisibles` says.
template <class Test>
bool Tous(const std::vector<uint32_t>& cours, bool sauterIllisibles, Test test)
{
    if (!TableCoursCourante())
        return false;
    for (uint32_t c : cours) {
        TCours k{};
        if (!LireCours(c, k)) {
            if (sauterIllisibles)
                continue;
            return false;
        }
        if (!test(k))
            return false;
    }
    return true;
}

// The two print commands differ only by their courses, chooser, keys and routine.
struct TCommandeImpression {
    // Called with the table standing on the course, so a test may use the parameter or the current
    // course.
    std::function<bool(const TCours&)> Possible; // after the sons left
    std::string_view CleImpossible;
    // The value chosen; false when cancelled.
    std::function<bool(uint8_t& valeur)> Choisir;
    // Receives only the courses that passed Possible.
    std::function<bool(const std::vector<uint32_t>&, uint8_t)> DejaFait;
    // Nothing more to do when every course has the value (the text shown from the menu, none: silent).
    std::function<std::string(uint8_t valeur)> TexteDejaFait;
    // `n` counts the possible courses and `n0` those that aren't sons; when they differ, the text
    // must say that some courses are left aside.
    std::function<std::string(uint8_t valeur, uint32_t n, uint32_t n0, bool anneeComplete)> TexteConfirmation;
    // Gives the value to the current course; false when the setter made no change it accepts.
    std::function<bool(uint8_t valeur)> Routine;
};

void ExecuterImpression(const TCommandeImpression& c, bool depuisMenu)
{
    if (!TableCoursCourante())
        return;
    // Saved before the two narrowings below, which shrink the main context's selection in place.
    std::vector<uint32_t> sauvee;
    SauverSelectionCours(sauvee);
    // Counted between the two narrowings. Of five selected courses with two sons, n0 is 3; if one
    // of those three can't take the mode, n is 2, and the confirmation can say 2 out of 3.
    const uint32_t n0 = uint32_t(GarderDansSelection(PasFils).size());
    const std::vector<uint32_t> possibles = GarderDansSelection(c.Possible);
    const uint32_t n = uint32_t(possibles.size());
    // Tested before the chooser, so the user isn't asked for a value that no course could take.
    // From a cell the selection is put back without a message.
    if (n0 > 0 && n == 0) {
        if (depuisMenu)
            Informer(TraduireCle(c.CleImpossible), TraduireCle("WinAffCoursModificationImpossible"));
        RestaurerSelectionCours(sauvee, &ContexteCoursCourant());
        return;
    }
    uint8_t valeur = 0;
    if (!c.Choisir(valeur))
        return;
    if (c.DejaFait(possibles, valeur)) {
        if (depuisMenu)
            if (const std::string texte = c.TexteDejaFait(valeur); !texte.empty())
                Informer(texte, TraduireCle("WinAffCoursImpressionTitreTousLesCoursDejaBons"));
        return;
    }
    const bool annee = AnneeCompleteActive();
    // From the menu the question is always put; from a cell only when the change would reach
    // outside the active period.
    if (depuisMenu || QuestionDepuisCellule(possibles)) {
        const std::string texte = c.TexteConfirmation(valeur, n, n0, annee);
        // Outside the whole year the box is forced, even with confirmations off, because the
        // change applies to every week and not just to the period named in the title.
        if (!Confirmer(!annee, texte, annee ? std::string() : TitrePeriodeActive()))
            return;
    }
    // All weeks are passed whatever the active period, since the print mode belongs to the whole
    // course.
    Traiter([&] { return c.Routine(valeur); }, SemainesUniformes(TypeDomaineHebdomadaire::Toutes()));
    // An empty selection after the treatment is taken to mean that no course was modified, so the
    // original one comes back.
    if (ContexteCoursCourant().Cours.Nombre == 0) {
        Informer(TraduireCle("WinAffCoursAucunCoursModifie"));
        RestaurerSelectionCours(sauvee, &ContexteCoursCourant());
        return;
    }
    // Compared with n0 and not n, so the courses set aside as not possible count among the
    // unmodified.
    SignalerCoursNonModifies(n0);
}

std::string Seuls(std::string_view cle, uint32_t n, uint32_t n0)
{
    return TraduireCleFormat(cle, {int32_t(n), int32_t(n0)});
}

} // namespace
} // namespace statuts_export

namespace se = statuts_export;

// ---- Cells ------------------------------------------------------------------------------------------------

uint16_t BloqueursExportCoursCourant()
{
    // A course with status 2 reports no blockers and isn't evaluated at all; the same holds when
    // the table stands on no record.
    const TCours* h = TableCoursCourante();
    if (!h || XiNumeroCourant(const_cast<TCours*>(h)) == 0 || h->StatutExportationSolvane == 2)
        return 0;
    // Only the low 16 bits are kept: an evaluation of 0x12345 would give 0x2345.
    return uint16_t(EvaluerCoursCourant() & 0xFFFF);
}

TImagesStatutExport ImagesStatutExportSolvane(uint8_t statut, uint16_t bloqueurs)
{
    TImagesStatutExport i;
    // From status 2 up the blockers play no part: the red cross is the whole answer.
    if (statut >= 2) {
        i.Gauche = "CocheCroixRouge";
        return i;
    }
    const bool bloque = (bloqueurs & (MasqueBloqueursExport | MasqueAutresBloqueursExport)) != 0;
    // The detail mark shows only when nothing blocks. The service blocker hides it for status 1
    // too, although it isn't signalled there.
    i.Detail = (bloqueurs & (MasqueBloqueursExport | MasqueAutresBloqueursExport | BloqueurNonPlaceService)) == 0 &&
               (bloqueurs & MasqueDetailExport) != 0;
    // The service blocker counts only for status 0, whose image includes the service. If it is the
    // one bit set and lies outside both masks, status 0 gets the red image and the information
    // mark, and status 1 the plain image without it.
    if (statut == 0) {
        i.Information = bloque || (bloqueurs & BloqueurNonPlaceService) != 0;
        i.Gauche = i.Information ? "CoursExportSVCours&ServiceRouge" : "CoursExportSVCours&Service";
    } else {
        i.Information = bloque;
        i.Gauche = bloque ? "CoursExportSVCoursRouge" : "CoursExportSVCours";
    }
    return i;
}

TImagesStatutExport ImagesStatutExportSTS(uint8_t statut, uint16_t diagnostics)
{
    TImagesStatutExport i;
    // 0 and 1 share the exportable image, 2 has its own, and anything above gets the red cross.
    // The diagnostics don't alter the image, only the information mark.
    i.Gauche = statut < 2 ? "CoursExportSTSExportable" : statut == 2 ? "CoursExportSTSNonExportable" : "CocheCroixRouge";
    i.Information = diagnostics != 0;
    return i;
}

TImpressionMonoBloc ImpressionMonoBlocCellule(uint8_t drapeaux)
{
    TImpressionMonoBloc i;
    // Bit 0 is the print mode itself; without it the other bits are ignored.
    if (!(drapeaux & 1))
        return i;
    i.Coche = true;
    // 3 gives groups, 5 gives parts and 1 a tick without text. Bit 1 is tested first, so 7 would
    // also read as groups.
    i.Texte = (drapeaux & 2) ? "WinConstGroupes" : (drapeaux & 4) ? "WinConstParties" : nullptr;
    return i;
}

// The result is a translation key, not a text, and null for 0 or an unknown mode; callers must
// handle the null.
const char* CleImpressionSeancesProfs(uint8_t mode)
{
    switch (mode) {
    case 1: return "WinCoursClasses";
    case 2: return "WinCoursParties";
    case 3: return "WinCoursGroupes";
    default: return nullptr;
    }
}

CrochetsStatutsExportCours& CrochetsDesStatutsExportCours()
{
    // Built at the first call and shared from then on, so hooks registered later are seen by every
    // caller.
    static CrochetsStatutsExportCours crochets;
    return crochets;
}

TEtatExportSTS EtatExportSTSCoursCourant()
{
    // Without a hook or a table the cell gets a default state rather than an error.
    const auto& evaluer = CrochetsDesStatutsExportCours().EvaluerSTSCoursCourant;
    return evaluer && TableCoursCourante() ? evaluer() : TEtatExportSTS{};
}

// ---- Per-course routines ----------------------------------------------------------------------------------

bool AffecterStatutExportSolvaneCoursCourant(uint8_t statut)
{
    TCours* h = TableCoursCourante();
    if (!h)
        return true;
    // The father is set first, then each of its sons, so the whole complex course carries one
    // status. The sort keys are refreshed once, after them.
    FixerStatutExportationCoursCourant(statut);
    if (h->Parente == ParenteCours::Pere)
        ParcourirCoursFilsDuCoursCourant([statut] {
            FixerStatutExportationCoursCourant(statut);
            return 0;
        });
    se::MettreAJourCles("ColCoursStatusExportSolvane");
    return true;
}

bool AffecterImpressionMonoBlocCoursCourant(uint8_t drapeaux)
{
    // When the setter returns false the column's keys are left alone and the false goes back to
    // the treatment.
    if (!FixerImpressionCoursCourant(drapeaux))
        return false;
    se::MettreAJourCles("ColCoursImpressionMonoBloc");
    return true;
}

bool AffecterImpressionSeancesProfsCoursCourant(uint8_t mode)
{
    if (!FixerTypeImpressionSeancesCoursCourant(mode))
        return false;
    se::MettreAJourCles("ColCoursImpressionSeancesprofs");
    return true;
}

// ---- Tests ------------------------------------------------------------------------------------------------

bool TousCoursDeStatutExport(const std::vector<uint32_t>& cours, uint8_t statut)
{
    // An unreadable course makes this false, so the command goes on; the two print tests below
    // pass over such courses instead.
    return se::Tous(cours, false, [&](const TCours& c) { return c.StatutExportationSolvane == statut; });
}

bool TousCoursDImpressionMonoBloc(const std::vector<uint32_t>& cours, uint8_t drapeaux)
{
    // All the flags must match: a course at 3 doesn't count as done when 1 is asked.
    return se::Tous(cours, true, [&](const TCours& c) { return c.Impression == drapeaux; });
}

bool TousCoursDImpressionSeancesProfs(const std::vector<uint32_t>& cours, uint8_t mode)
{
    return se::Tous(cours, true, [&](const TCours& c) { return c.TypeImpressionSeances == mode; });
}

// ---- Commands ---------------------------------------------------------------------------------------------

void ModifierStatutExportSolvane(bool depuisCellule)
{
    if (!TableCoursCourante())
        return;
    const std::vector<uint32_t> cours = se::GarderDansSelection(se::PasFils);
    const uint32_t n = uint32_t(cours.size());
    uint8_t statut = 0;
    const auto& choisir = CrochetsDesStatutsExportCours().ChoisirStatut;
    // A selection of sons only still opens the chooser, then reports that nothing changed.
    if (!choisir || !choisir(statut) || (n > 0 && TousCoursDeStatutExport(cours, statut)))
        return;
    const bool annee = AnneeCompleteActive();
    // With no course left there is nothing to confirm, and the question is skipped. From a cell it
    // is also skipped when the courses lie wholly within the active period.
    if (n > 0 && (!depuisCellule || se::QuestionDepuisCellule(cours))) {
        bool oui = true;
        if (!annee)
            oui = se::Confirmer(true,
                            TraduireCle("WinAffCoursLeStatutExportationSolvaneNePeutEtre") + se::CRLF +
                                TraduireCle(n == 1 ? "WinAffCoursConfirmezCetteModificationSurToutesLesPeriodesDuCours"
                                                   : "WinAffCoursConfirmezCetteModificationSurToutesLesPeriodesDesCours"),
                            se::TitrePeriodeActive());
        else
            oui = se::Confirmer(false, TraduireCle("WinAffCoursConfirmationModicationStatutExportationSolvane"), {});
        if (!oui)
            return;
    }
    // Unlike the print commands, which pass every week, the status goes through the modifiable
    // weeks.
    se::Traiter([statut] { return AffecterStatutExportSolvaneCoursCourant(statut); }, SemainesModifiables());
    SignalerCoursNonModifies(n);
}

void ModifierImpressionMonoBloc(bool depuisMenu, const TRectangleCellule& rectangle, int32_t valeur)
{
    se::TCommandeImpression c;
    // Ignores its parameter and tests the current course, which is the same one because the filter
    // has just read it into the table.
    c.Possible = [](const TCours&) { return ImpressionMonoBlocPossibleCoursCourant(); };
    c.CleImpossible = "WinAffCoursImpressionMonoBlocUniquementPossible";
    c.Choisir = [&](uint8_t& f) {
        // A value of 0 or more is taken as the flags, without opening the chooser; a negative one
        // opens it. The captures by reference hold because the command is run before this function
        // returns.
        if (valeur >= 0) {
            f = uint8_t(valeur);
            return true;
        }
        // Parallel to the labels below, so both must change together: row 0 (parts) gives 5, that
        // is 1 + 4, row 1 (groups) gives 3, that is 1 + 2, row 2 gives 1 and row 3 gives 0. A
        // missing chooser yields -1, treated as a cancel.
        static constexpr uint8_t Drapeaux[] = {5, 3, 1, 0};
        const auto& choisir = CrochetsDesStatutsExportCours().ChoisirDansListe;
        const int32_t i = choisir ? choisir(TraduireCle("WinaffcoursImprimerDansLesSeancesClasses"),
                                            {TraduireCle("WinAffCoursRegrouperSeancesParties"),
                                             TraduireCle("WinAffCoursRegrouperSeancesGroupes"),
                                             TraduireCle("WinAffCoursRegrouperSeancesAucun"),
                                             TraduireCle("WinAffCoursNePasRegrouperSeances")},
                                            rectangle)
                                  : -1;
        if (i < 0 || i > 3)
            return false;
        f = Drapeaux[i];
        return true;
    };
    c.DejaFait = TousCoursDImpressionMonoBloc;
    c.TexteDejaFait = [](uint8_t f) {
        return TraduireCle((f & 1) ? "WinAffCoursImpressionMonoBlocTousLesCoursDejaBons"
                                   : "WinAffCoursImpressionSeancesTousLesCoursDejaBons");
    };
    c.TexteConfirmation = [](uint8_t f, uint32_t n, uint32_t n0, bool annee) {
        // Only bit 0 chooses the wording; grouping by parts or by groups reads the same.
        const bool bloc = (f & 1) != 0;
        if (annee) {
            if (!bloc)
                return TraduireCle("WinAffCoursConfirmationModicationImpressionSeance");
            if (n == n0)
                return TraduireCle("WinAffCoursConfirmationModicationImpressionMonoBloc");
            return se::Seuls("WinAffCoursSeulsLesCoursAvecUnModeDeRepartitionStandart", n, n0) + se::CRLF +
                   TraduireCle("WinAffCoursConfirmationModicationImpressionMonoBlocUniquementPossible");
        }
        // Outside the whole year each text opens with this sentence, then asks about all periods.
        // The singular is used when n is 1, and the count of possible courses is added when some
        // were set aside.
        std::string texte = TraduireCle("WinAffCoursLImpressionMonoBlocNePeutEtre") + se::CRLF;
        if (!bloc)
            return texte + TraduireCle(n == 1 ? "WinAffCoursConfirmezCetteImpressionSeancesSurToutesLesPeriodesDuCours"
                                              : "WinAffCoursConfirmezCetteImpressionSeancesSurToutesLesPeriodesDesCours");
        if (n == n0)
            return texte + TraduireCle(n == 1 ? "WinAffCoursConfirmezCetteImpressionMonoBlocSurToutesLesPeriodesDuCours"
                                              : "WinAffCoursConfirmezCetteImpressionMonoBlocSurToutesLesPeriodesDesCours");
        return texte + se::Seuls("WinAffCoursSeulsLesCoursAvecUnModeDeRepartitionStandart", n, n0) + se::CRLF +
               TraduireCle("WinAffCoursConfirmezCetteImpressionMonoBlocSurToutesLesPeriodesDesCoursPossibles");
    };
    c.Routine = AffecterImpressionMonoBlocCoursCourant;
    se::ExecuterImpression(c, depuisMenu);
}

void ModifierImpressionSeancesProfs(bool depuisMenu, const TRectangleCellule& rectangle)
{
    se::TCommandeImpression c;
    // Only fathers qualify, so simple courses count in n0 but not in n and bring up the wording
    // about the courses set aside.
    c.Possible = [](const TCours& cours) { return cours.Parente == ParenteCours::Pere; };
    c.CleImpossible = "WinAffCoursImpressionSeancesprofsUniquementPossible";
    c.Choisir = [&](uint8_t& mode) {
        // In the order of the labels, which is the reverse of the stored numbers: row 0 (groups)
        // gives 3 and row 2 (classes) gives 1, matching CleImpressionSeancesProfs.
        static constexpr uint8_t Modes[] = {3, 2, 1};
        const auto& choisir = CrochetsDesStatutsExportCours().ChoisirDansListe;
        const int32_t i = choisir ? choisir(TraduireCle("WinaffcoursImprimerDansLesSeancesprofesseurs"),
                                            {TraduireCle("WinAffCoursGroupes"), TraduireCle("WinAffCoursParties"),
                                             TraduireCle("WinAffCoursClasses")},
                                            rectangle)
                                  : -1;
        if (i < 0 || i > 2)
            return false;
        mode = Modes[i];
        return true;
    };
    c.DejaFait = TousCoursDImpressionSeancesProfs;
    // The empty text makes the shared command end without a message when every course already has
    // the mode.
    c.TexteDejaFait = [](uint8_t) { return std::string(); };
    c.TexteConfirmation = [](uint8_t, uint32_t n, uint32_t n0, bool annee) {
        if (annee) {
            if (n == n0)
                return TraduireCle("WinAffCoursConfirmationModicationImpressionImpressionSeancesProfs");
            return se::Seuls("WinAffCoursSeulsLesCoursAvecUnModeDeRepartition", n, n0) + se::CRLF +
                   TraduireCle("WinAffCoursConfirmationModicationImpressionSeancesProfsUniquementPossible");
        }
        std::string texte = TraduireCle("WinAffCoursLImpressionSenacesProfsNePeutEtre") + se::CRLF;
        if (n == n0)
            return texte + TraduireCle(n == 1 ? "WinAffCoursConfirmezCetteImpressionSeancesProsSurToutesLesPeriodesDuCours"
                                              : "WinAffCoursConfirmezCetteImpressionSeancesProsSurToutesLesPeriodesDesCours");
        return texte + se::Seuls("WinAffCoursSeulsLesCoursAvecUnModeDeRepartition", n, n0) + se::CRLF +
               TraduireCle("WinAffCoursConfirmezCetteImpressionSeancesProsSurToutesLesPeriodesDesCoursPossibles");
    };
    c.Routine = AffecterImpressionSeancesProfsCoursCourant;
    se::ExecuterImpression(c, depuisMenu);
}
