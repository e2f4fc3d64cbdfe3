/*
 * Changes one attribute of the selected courses at a time: label, weighting, alternation,
 * discipline, site, modality, co-teaching or break between classes. A command fills a
 * TCommandeSurPeriodes and hands it to Executer, which filters the selection, asks for the value,
 * confirms, has TraiterCoursSelection run the per-course routine and refreshes the displays. Most
 * routines go through AffecterChamp, driven by a ChampCours that tells how to read and write the
 * attribute and which follow-ups it needs. The chosen value travels from chooser to routine
 * through static variables, so the chooser must run first. The course table's current record is
 * shared by the routines, hence the position guards around table walks.
 */
#include "courses/WinAffCours.h"
#include "model/courses/SemainesCours.h"
#include "placement/solver/ContextePlacement.h"

#include "courses/CrochetsCommandesCours.h"
#include "courses/FiltresCours.h"
#include "datafile/Xi.h"
#include "datafile/CadreTables.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/Dictionnaire.h"
#include "lists/WinColon.h"
#include "lists/WinTri.h"
#include "model/calendar/Alternances.h"
#include "model/calendar/Periodes.h"
#include "model/courses/CrochetsOperationsCours.h"
#include "model/courses/CrochetsRoutinesCours.h"
#include "model/courses/EtatsCours.h"
#include "model/courses/LibellesCours.h"
#include "model/courses/RelationsCours.h"
#include "model/courses/RemplacementRessource.h"
#include "model/courses/TableCours.h"
#include "model/courses/WinCompactageCours.h"
#include "model/courses/WinCrsCo.h"
#include "model/courses/WinRubri.h"
#include "model/records/Calendriers.h"
#include "model/records/Cours.h"
#include "model/records/Disciplines.h"
#include "model/records/DonneesRessources.h"
#include "model/records/GenresRessources.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/WinRelationCoursRessource.h"
#include "placement/model/JeuxContraintesCours.h"
#include "settings/PreferencesUtilisateur.h"
#include "settings/Sites.h"

#include <algorithm>
#include <functional>
#include <initializer_list>

namespace aff_cours {
namespace {

constexpr uint8_t GenreConfirmation = 1, GenreInformation = 3;
const std::string CRLF = "\r\n";

// Tells whether a value was accepted in the chooser. Executer clears it just before the chooser
// step, and the discipline and site choosers set it; the other choosers here leave it false even
// when they succeed. It stays true if the user then refuses the confirmation.
bool& ChoixValide()
{
    static bool valide = false;
    return valide;
}

// An independent copy of the selected course numbers, so that callers can filter it or loop over
// it while the context's list changes.
std::vector<uint32_t> Selection()
{
    const TListeCardinaux& l = ContexteCoursCourant().Cours;
    return std::vector<uint32_t>(l.Elements, l.Elements + l.Nombre);
}

// The courses that left a filtered copy leave the selection itself.
void ReduireSelection(const std::vector<uint32_t>& gardes)
{
    // `gardes` must be sorted, because it is searched by binary search. The loop runs over a copy
    // since each removal alters the list itself. With a selection of 3, 5, 8 and `gardes` of 3, 8,
    // course 5 is removed.
    TListeCardinaux& l = ContexteCoursCourant().Cours;
    for (uint32_t c : Selection())
        if (!std::binary_search(gardes.begin(), gardes.end(), c))
            RetirerDeListeTriee(c, l);
}

// An information message with a single OK button and no title, submitted to the user's
// confirmation preference.
void Informer(const std::string& texte)
{
    AfficherMessage(PreferencesUtilisateur().AfficherConfirmations, texte, std::string(), true, 0, BoutonsMessage::OK,
                    GenreInformation);
}

// The sort keys of the current course recomputed when the course list sorts on one of the columns.
void MettreAJourCles(const std::vector<std::string_view>& colonnes)
{
    // The masks of the columns are merged, then cut down to bits 1 and 2. Masks 1 and 4 merge into
    // 5 and recompute with 4; a merged mask of 9 leaves 0 and nothing is recomputed.
    int32_t cles = 0;
    for (std::string_view nom : colonnes)
        cles |= ClesDeTriSurColonne(IndiceColonneCours(nom));
    if ((cles & 6) != 0)
        MettreAJourClesDeTriCours(cles & 6);
}

// One attribute of a course as the routines change it.
struct ChampCours {
    // Must give the value in the same form as the one passed to AffecterChamp, since the two are
    // compared directly to decide whether there is anything to change.
    std::function<uint32_t(const TCours&)> Lire;
    // On the current course, over the weeks; false when the course model refuses the value.
    std::function<bool(uint32_t valeur, const TypeDomaineHebdomadaire& semaines)> Ecrire;
    // The list columns whose sort may depend on this attribute; they include the periods and
    // alternation columns because separating a course on weeks can affect those too.
    std::vector<std::string_view> Colonnes;
    bool SemainesDuCours = false;   // the weeks met with the course's own
    // When true, AffecterChamp returns true for an eligible course whatever happened, even if the
    // model refused the value. Set it to false when the caller needs to know that a change really
    // took place.
    bool CompteSiInchange = true;   // a course that keeps its value still counts as treated
    // Sons follow when they still hold the value the father had before the change; a son with a
    // value of its own keeps it.
    bool AvecFils = true;           // a father's sons follow
    bool FilsExclu = false;         // a son is left alone
    bool ClesPourFils = true;       // a son's sort keys recomputed too
    // Receives the record as it was after the separation and before the write, so it can still
    // read the former parentage and father.
    std::function<void(const TCours& avant)> Apres; // after a change of the current course
};

// The worker: the current course, when it still holds the old value, separated on the calendar's periods
// covering the weeks and changed there.
bool ChangerSurSemaines(const ChampCours& champ, uint32_t ancienne, uint32_t nouvelle, const TypeDomaineHebdomadaire& w)
{
    // Everything is checked before the course is separated: a course that no longer holds the old
    // value, or whose calendar has no period over the weeks, is left whole. The comparison with
    // the old value is what protects sons that were given a different one.
    TCours* h = TableCoursCourante();
    if (!h || CoursCourant() == 0 || champ.Lire(*h) != ancienne)
        return false;
    // The weeks are turned into the periods of this course's own calendar. A son may have another
    // calendar than its father, so this is worked out again for each course rather than once in
    // AffecterChamp.
    const TypeDomaineHebdomadaire d = DomaineSemainesCalendrier(w, h->Calendrier);
    if (d.EstVide())
        return false;
    // The separation comes before the write, so that the new value touches the wanted periods and
    // the rest of the course keeps the old one.
    IsolerCoursSurSemaines(d);
    // Copied after the separation, so that it describes the very course about to be written, and
    // before the write, for the sake of Apres.
    const TCours avant = *h;
    if (!champ.Ecrire(nouvelle, w))
        return false;
    // The follow-ups come after a successful write, because the sort keys and the resources to
    // update must be worked out from the new value.
    SignalerModificationCoursCourant();
    if (champ.ClesPourFils || avant.Parente != ParenteCours::Fils)
        MettreAJourCles(champ.Colonnes);
    MarquerRessourcesDuCoursCourantAMettreAJour();
    if (champ.Apres)
        champ.Apres(avant);
    return true;
}

// Changes the current course, then its sons if it is a father. Courses whose status is not
// Enseignement are refused with false, as are sons when the field excludes them. The result speaks
// for the course itself: a change made on sons alone is not reported.
bool AffecterChamp(const ChampCours& champ, uint32_t valeur)
{
    TCours* h = TableCoursCourante();
    if (!h || CoursCourant() == 0 || h->StatutCours != StatutCours::Enseignement)
        return false;
    if (champ.FilsExclu && h->Parente == ParenteCours::Fils)
        return false;
    // Read before anything is written, because the same old value serves to recognise the sons
    // that must follow.
    const uint32_t ancienne = champ.Lire(*h);
    if (ancienne == valeur)
        return champ.CompteSiInchange;
    // The weeks come from the calendar of the course being treated and, where the field asks for
    // it, are cut to its potential domain. The sons receive this same set, not one worked out from
    // their own domain.
    TypeDomaineHebdomadaire w = SemainesDuTraitement(RangDuCalendrier(h->Calendrier));
    if (champ.SemainesDuCours)
        w = h->DomainePotentiel & w;
    const bool change = ChangerSurSemaines(champ, ancienne, valeur, w);
    // The parentage is read again from the table, after the change, rather than from a value kept
    // before it. The father is done first and the sons after; returning 0 from the callback lets
    // the walk go on.
    if (champ.AvecFils && TableCoursCourante()->Parente == ParenteCours::Pere)
        ParcourirCoursFilsDuCoursCourant([&] {
            ChangerSurSemaines(champ, ancienne, valeur, w);
            return 0;
        });
    return champ.CompteSiInchange || change;
}

// When a son is changed on its own account or through its father, the father's real distribution
// mode is set to 5. Fathers and simple courses need nothing here.
void PersonnaliserPere(const TCours& avant)
{
    if (avant.Parente == ParenteCours::Fils)
        FixerModeRepartitionReelCours(avant.CoursPere, 5);
}

// The descriptor is built once, on first use, and shared afterwards as a constant. A routine that
// needs a variant must copy it, as ImposerAlternanceCoursCourant does. The same holds for the
// descriptors that follow.
const ChampCours& ChampLibelle()
{
    static const ChampCours c = [] {
        ChampCours x;
        x.Lire = [](const TCours& k) { return k.LibelleCours; };
        x.Ecrire = [](uint32_t v, const TypeDomaineHebdomadaire&) { return FixerLibelleCoursCourant(v); };
        x.Colonnes = {"ColCoursPeriodes", "ColCoursAlt", "ColLibelleCours"};
        x.SemainesDuCours = true;
        return x;
    }();
    return c;
}
// Unlike the label, the weighting is written with the weeks, which are therefore passed on to the
// model. Both limit the weeks to the course's potential domain.
const ChampCours& ChampPonderation()
{
    static const ChampCours c = [] {
        ChampCours x;
        x.Lire = [](const TCours& k) { return k.Ponderation; };
        x.Ecrire = [](uint32_t v, const TypeDomaineHebdomadaire& w) { return FixerPonderationCoursCourant(v, w); };
        x.Colonnes = {"ColCoursPeriodes", "ColCoursAlt", "ColCoursPond"};
        x.SemainesDuCours = true;
        x.Apres = PersonnaliserPere;
        return x;
    }();
    return c;
}
// A course that already has the alternation, or whose model refuses it, does not count as treated,
// so it can show up in the report of unmodified courses.
const ChampCours& ChampAlternance()
{
    static const ChampCours c = [] {
        ChampCours x;
        x.Lire = [](const TCours& k) { return k.Alternance; };
        x.Ecrire = [](uint32_t v, const TypeDomaineHebdomadaire&) { return FixerAlternanceCoursCourant(v); };
        x.Colonnes = {"ColCoursPeriodes", "ColCoursAlt"};
        x.CompteSiInchange = false;
        // A changed son sets the mode of its father, a changed father sets its own. In both cases
        // the durations are invalidated; a simple course needs neither.
        x.Apres = [](const TCours& avant) {
            if (avant.Parente == ParenteCours::Fils)
                FixerModeRepartitionReelCours(avant.CoursPere, 5);
            else if (avant.Parente == ParenteCours::Pere)
                FixerModeRepartitionReelCoursCourant(5);
            if (avant.Parente != ParenteCours::Simple)
                InvaliderDureesCours();
        };
        return x;
    }();
    return c;
}
const ChampCours& ChampDiscipline()
{
    static const ChampCours c = [] {
        ChampCours x;
        x.Lire = [](const TCours& k) { return k.Discipline; };
        x.Ecrire = [](uint32_t v, const TypeDomaineHebdomadaire&) { return FixerDisciplineCoursCourant(v); };
        x.Colonnes = {"ColCoursPeriodes", "ColCoursDiscipline", "ColCoursAlt"};
        return x;
    }();
    return c;
}
const ChampCours& ChampSite()
{
    static const ChampCours c = [] {
        ChampCours x;
        x.Lire = [](const TCours& k) { return k.Site; };
        x.Ecrire = [](uint32_t v, const TypeDomaineHebdomadaire&) { return FixerSiteCoursCourant(v); };
        x.Colonnes = {"ColCoursPeriodes", "ColCoursSite", "ColCoursAlt"};
        return x;
    }();
    return c;
}
// The keys of a son are not recomputed for this attribute, although the son itself is changed and
// its resources are marked.
const ChampCours& ChampModalite()
{
    static const ChampCours c = [] {
        ChampCours x;
        x.Lire = [](const TCours& k) { return k.Modalite; };
        x.Ecrire = [](uint32_t v, const TypeDomaineHebdomadaire&) { return FixerModaliteCoursCourant(v); };
        x.Colonnes = {"ColCoursPeriodes", "ColCoursAlt", "ColCoursMod"};
        x.ClesPourFils = false;
        return x;
    }();
    return c;
}
// The stored flag is brought down to 0 or 1 to match what AffecterInterClasseCoursCourant passes;
// a stored 2 would otherwise differ from 1 and trigger a needless separation. Sons are neither
// followed from the father nor accepted directly.
const ChampCours& ChampInterClasse()
{
    static const ChampCours c = [] {
        ChampCours x;
        x.Lire = [](const TCours& k) { return uint32_t(k.AvecInterClasse != 0); };
        x.Ecrire = [](uint32_t v, const TypeDomaineHebdomadaire&) { return FixerAvecInterClasseCoursCourant(v != 0); };
        x.Colonnes = {"ColCoursPeriodes", "ColCoursInterclasse", "ColCoursAlt"};
        x.AvecFils = false;
        x.FilsExclu = true;
        return x;
    }();
    return c;
}

// Co-teaching set on the current course over the weeks: its room links go first; cleared freely.
bool EcrireCoEnseignement(bool co, const TypeDomaineHebdomadaire& w)
{
    // The number is noted before the loop and the course is looked up again after it, so that the
    // flag is written on the right course even if reading or removing the links moved the current
    // record.
    if (co) {
        const uint32_t cours = CoursCourant();
        for (uint32_t relation : RelationsDuCours(cours))
            if (GenreRessourceDeRelation(relation) == GenreRessource::Salle)
                RetirerRessourceDuCours(GenreRessource::Salle, RessourceDeRelation(relation), w);
        ChercherCours(cours);
    }
    return FixerCoEnseignementCoursCourant(co);
}

// Co-teaching changed on the current course (separated on the weeks first) when the course model allows
// it; `aucunObstacle`: not even an obstacle that could be cleared.
bool ChangerCoEnseignement(bool co, bool aucunObstacle)
{
    // The pointer is used without a test: both callers have already checked the table, the current
    // course and its status.
    TCours* h = TableCoursCourante();
    if ((h->CoEnseignement != 0) == co)
        return false;
    const TypeDomaineHebdomadaire w = SemainesDuTraitement(RangDuCalendrier(h->Calendrier));
    if (co) {
        uint8_t raisons = 0;
        // The strict form merely looks at the conditions and refuses if there is any. The other
        // form calls PreparerCoEnseignement and goes on if that succeeds. Clearing the co-teaching
        // needs neither test.
        if (aucunObstacle ? ConditionsCoEnseignement(w) != 0 : !PreparerCoEnseignement(w, raisons))
            return false;
    }
    // Done after the obstacles are examined, so a refused request does not split the course.
    const TypeDomaineHebdomadaire d = DomaineSemainesCalendrier(w, h->Calendrier);
    if (d.EstVide())
        return false;
    IsolerCoursSurSemaines(d);
    if (!EcrireCoEnseignement(co, w))
        return false;
    SignalerModificationCoursCourant();
    MarquerRessourcesDuCoursCourantAMettreAJour();
    return true;
}

} // namespace
} // namespace aff_cours

using namespace aff_cours;

// ---- Confirmation -------------------------------------------------------------------------------------

TTextesConfirmationCours TextesModificationCours()
{
    // The keys go by pairs, one course then several, and within each pair the active period comes
    // before the closed periods. TextesAlternanceCours keeps the same order.
    return {"WinAffCoursLeCoursEstModifieSurPeriodeActive", "WinAffCoursLeCoursEstModifieSurPeriodesNonCloturees",
            "WinAffCoursLesCoursSontModifiésSurPeriodeActive", "WinAffCoursLesCoursSontModifiésSurperiodesNonCloturees"};
}

TTextesConfirmationCours TextesLibelleCours()
{
    // Starts from the common texts and changes two points: the key for several courses over closed
    // periods, and the question about a single course outside the active period, which is no
    // longer forced on a user who has turned confirmations off. A command in place forces it all
    // the same.
    TTextesConfirmationCours t = TextesModificationCours();
    t.PlusieursCloturees = "WinAffCoursLesCoursSonTModifiésSurperiodesNonCloturees";
    t.ForceeUnCoursHorsPeriode = false;
    return t;
}

TTextesConfirmationCours TextesAlternanceCours()
{
    return {"WinAffCoursAlternanceAffecteeAuCoursSurPeriodeActive",
            "WinAffCoursAlternanceAffecteeAuCoursSurperiodesNonCloturees",
            "WinAffCoursAlternanceAffecteeAuxCoursSurPeriodeActive",
            "WinAffCoursAlternanceAffecteeAuxCoursSurperiodesNonCloturees"};
}

// Gathers what the question depends on, so that ComposerConfirmationCours can decide from plain
// data without reading the tables. `enPlace` is carried along because it makes the question
// singular and forced.
TSituationConfirmationCours SituationConfirmationCours(const std::vector<uint32_t>& cours, bool enPlace)
{
    TSituationConfirmationCours s;
    s.Nombre = uint32_t(cours.size());
    s.AnneeComplete = AnneeCompleteActive();
    s.TousDansPeriode = TousCoursDansPeriodeActive(cours);
    s.SurSemainesCloturees = ExisteCoursSurSemainesCloturees(cours);
    s.PeriodesCloturees = uint32_t(PeriodesClotureesDeLaSelection(cours).size());
    s.LibellesCloturees = LibellesPeriodesCloturees(cours);
    s.LibellePeriodeActive = LibellePeriode(PeriodeActive());
    s.Fixes = NombreCoursFixes(cours);
    s.EnPlace = enPlace;
    return s;
}

// Three cases, tried in order. Outside a full year with a course beyond the active period, the
// title names that period. In a full year with courses on closed weeks, it names the closed
// periods. Otherwise several courses get a plain question and a single one gets none. Three
// courses with one outside the active period thus give the plural text, forced; one course fully
// inside it gives no question.
TConfirmationCours ComposerConfirmationCours(const TSituationConfirmationCours& s, const TTextesConfirmationCours& t)
{
    TConfirmationCours q;
    if (s.Nombre == 0)
        return q;
    // A command in place speaks of one course even if the selection holds several.
    const bool un = s.Nombre == 1 || s.EnPlace;
    const std::string titrePeriode = TraduireCle("WinAffCoursPeriodeActive") + " " + s.LibellePeriodeActive;
    const std::string titreClotures =
        TraduireCle(s.PeriodesCloturees > 1 ? "WinAffCoursPeriodesCloturees" : "WinAffCoursPeriodeCloturee") + " " +
        s.LibellesCloturees;
    // A forced question ignores the user's wish not to see confirmations. The caller chooses that
    // for its case, and a command in place imposes it whatever the case.
    auto avecEnonce = [&](std::string_view enonce, std::string titre, bool forcee) {
        q.Poser = true;
        q.Forcee = forcee || s.EnPlace;
        q.Titre = std::move(titre);
        q.Texte = TraduireCle(enonce) + CRLF + TraduireCle("WinAffCoursConfirmezModification");
    };
    if (!s.AnneeComplete && !s.TousDansPeriode)
        avecEnonce(un ? t.UnCoursPeriodeActive : t.PlusieursPeriodeActive, titrePeriode,
                   un ? t.ForceeUnCoursHorsPeriode : true);
    else if (s.AnneeComplete && s.SurSemainesCloturees)
        avecEnonce(un ? t.UnCoursCloturees : t.PlusieursCloturees, titreClotures, true);
    else if (!un) {
        q.Poser = true;
        q.Texte = TraduireCle(t.TexteSeul);
    }
    // The warning about fixed courses completes an existing title, so it is not added to the plain
    // question, which has none. Its singular depends on the real number of courses, not on `un`.
    if (s.Fixes > 0 && !q.Titre.empty())
        q.Titre += CRLF + TraduireCle(s.Nombre == 1 ? "WinAffCoursAttentionCoursFixe" : "WinAffCoursAttentionCoursFixes");
    return q;
}

// With no question to ask, the answer is yes and the command goes on. Otherwise anything but an
// explicit Yes stops it.
bool ConfirmerModificationCours(const TConfirmationCours& q)
{
    if (!q.Poser)
        return true;
    return AfficherMessage(q.Forcee || PreferencesUtilisateur().AfficherConfirmations, q.Texte, q.Titre, true, 0,
                           BoutonsMessage::Oui | BoutonsMessage::Non, GenreConfirmation) == ResultatMessage::Oui;
}

// Must be called after the treatment: what is left in the selection is counted as modified and
// compared with the number asked for. With 5 asked and 3 left, the message ends with (2/5); with
// none left it has its own text; with 5 left nothing is said.
void SignalerCoursNonModifies(uint32_t demandes)
{
    const uint32_t modifies = ContexteCoursCourant().Cours.Nombre;
    if (modifies == 0)
        Informer(TraduireCle("WinAffCoursAucunCoursModifie"));
    else if (modifies != demandes)
        Informer(TraduireCle("WinAffCoursDesCoursPasModifies") + " (" + std::to_string(demandes - modifies) + "/" +
                 std::to_string(demandes) + ")");
}

// ---- Per-course routines ---------------------------------------------------------------------------------

bool AffecterLibelleCoursCourant(uint32_t libelle) { return AffecterChamp(ChampLibelle(), libelle); }
bool AffecterPonderationCoursCourant(uint32_t ponderation) { return AffecterChamp(ChampPonderation(), ponderation); }
bool AffecterAlternanceCoursCourant(uint32_t alternance) { return AffecterChamp(ChampAlternance(), alternance); }
bool AffecterDisciplineCoursCourant(uint32_t discipline) { return AffecterChamp(ChampDiscipline(), discipline); }
bool AffecterSiteCoursCourant(uint32_t site) { return AffecterChamp(ChampSite(), site); }
bool AffecterModaliteCoursCourant(uint32_t modalite) { return AffecterChamp(ChampModalite(), modalite); }
bool AffecterInterClasseCoursCourant(bool avecInterClasse)
{
    return AffecterChamp(ChampInterClasse(), avecInterClasse ? 1u : 0u);
}

// Gives the alternation to a course and, for a father, settles each son separately instead of
// making them follow the old value. The result concerns the course itself: false can come back
// although sons were changed.
bool ImposerAlternanceCoursCourant(uint32_t alternance)
{
    TCours* h = TableCoursCourante();
    if (!h || CoursCourant() == 0 || h->StatutCours != StatutCours::Enseignement)
        return false;
    // A copy, so that switching off the sons does not alter the shared descriptor.
    ChampCours seul = ChampAlternance();
    seul.AvecFils = false;
    const bool traite = AffecterChamp(seul, alternance);
    if (TableCoursCourante()->Parente != ParenteCours::Pere)
        return traite;
    const uint8_t frequence = ChoixFrequenceAlternance(alternance);
    ParcourirCoursFilsDuCoursCourant([&] {
        const TCours* fils = TableCoursCourante();
        // A son whose period equals the frequency derived from the alternation receives that
        // alternation; any other son is brought to its own effective alternation. Sons already
        // right are skipped, which spares the marking and the keys.
        const uint32_t voulue = fils->Periode == frequence ? alternance : AlternanceEffectiveCoursCourant();
        if (fils->Alternance != voulue && FixerAlternanceCoursCourant(voulue)) {
            SignalerModificationCoursCourant();
            MettreAJourCles({"ColCoursPeriodes", "ColCoursAlt"});
            MarquerRessourcesDuCoursCourantAMettreAJour();
        }
        return 0;
    });
    return traite;
}

// Applies both attributes and returns true if at least one really changed. Here co-teaching is set
// under the strict test, so any obstacle refuses it, while the modality may still have been
// changed.
bool AffecterModaliteEtCoEnseignementCoursCourant(uint32_t modalite, bool coEnseignement)
{
    TCours* h = TableCoursCourante();
    if (!h || CoursCourant() == 0 || h->StatutCours != StatutCours::Enseignement)
        return false;
    bool change = false;
    if (h->Modalite != modalite) {
        ChampCours champ = ChampModalite();
        // Without this the routine would count a refused modality as a change.
        champ.CompteSiInchange = false;
        change = AffecterChamp(champ, modalite);
    }
    if (ChangerCoEnseignement(coEnseignement, true))
        change = true;
    return change;
}

// Co-teaching alone, with the more tolerant test: obstacles that can be cleared do not prevent it.
bool AffecterCoEnseignementCoursCourant(bool coEnseignement)
{
    TCours* h = TableCoursCourante();
    if (!h || CoursCourant() == 0 || h->StatutCours != StatutCours::Enseignement)
        return false;
    return ChangerCoEnseignement(coEnseignement, false);
}

// ---- Commands -------------------------------------------------------------------------------------------

namespace aff_cours {
namespace {

using CommandeCours = TCommandeSurPeriodes;

// The list is refreshed in all cases; the grids and the course mask only on request, the grids
// also needing a current grid or an open planning. Hooks not installed are skipped.
void Rafraichir(bool redessiner)
{
    const CrochetsCommandesCours& c = CrochetsDesCommandesCours();
    if (c.ActualiserListe)
        c.ActualiserListe(false);
    if (!redessiner)
        return;
    const TSituationAffichagesCours s = SituationAffichagesCours();
    if ((s.GrilleCourante || s.PlanningOuvert) && c.RedessinerCoursDansGrilles)
        c.RedessinerCoursDansGrilles(Selection());
    if (c.AfficherMasqueCours)
        c.AfficherMasqueCours();
}

// Runs a command from start to end. The order matters: the filter shortens the selection before
// the question is composed, the value is chosen before testing whether the courses already have
// it, and the confirmation comes only when there is really something to change.
void Executer(const CommandeCours& commande)
{
    if (!TableCoursCourante())
        return;
    std::vector<uint32_t> selection = Selection();
    // Counted before the filter, so that courses it removes also appear as not modified in the
    // final report.
    const uint32_t n0 = uint32_t(selection.size());
    std::string rapport;
    if (commande.Filtrer) {
        FiltrerCoursNonTraitables(selection, rapport);
        ReduireSelection(selection);
    }
    if (selection.empty()) {
        // An empty selection at the start ends in silence; one emptied by the filter shows the
        // filter's report.
        if (n0 != 0)
            Informer(rapport);
        return;
    }
    // Composed from the filtered selection before the chooser opens, but put to the user after it.
    const TConfirmationCours question =
        ComposerConfirmationCours(SituationConfirmationCours(selection, commande.EnPlace), commande.Textes);
    ChoixValide() = false;
    if (commande.Choisir && !commande.Choisir(selection)) {
        // The refresh takes place even on cancelling, since the filter may already have removed
        // courses from the selection.
        Rafraichir(commande.Redessiner);
        return;
    }
    if (commande.DejaFait && commande.DejaFait(selection)) {
        Rafraichir(commande.Redessiner);
        return;
    }
    if (!ConfirmerModificationCours(question)) {
        Rafraichir(commande.Redessiner);
        return;
    }
    // A last step that can still stop the command after the user has agreed. It receives a fresh
    // copy of the selection.
    if (commande.AvantTraitement) {
        std::vector<uint32_t> avant = Selection();
        if (!commande.AvantTraitement(avant)) {
            Rafraichir(commande.Redessiner);
            return;
        }
    }
    TOptionsTraitementCours options;
    options.AvecJauge = true;
    options.ActualiserGrillesClasses = true;
    // A command that did not filter here tells the treatment not to filter either.
    options.SansFiltre = !commande.Filtrer;
    TraiterCoursSelection(commande.Routine, nullptr, options, SemainesModifiables());
    if (commande.Rapport)
        SignalerCoursNonModifies(n0);
    Rafraichir(commande.Redessiner);
}

// True when a row was really chosen. Rows count from 1, so 0 is treated as a cancellation, and a
// missing chooser hook has the same effect.
bool Demander(TDemandeChoixCours& demande, TReponseChoixCours& reponse)
{
    const auto& choisir = CrochetsDesCommandesCours().Choisir;
    demande.TexteAnnuler = TraduireCle("WinAffCoursAnnuler");
    return choisir && choisir(demande, reponse) && reponse.Ligne > 0;
}

// The value chosen by the last chooser, shared with the per-course routine.
uint32_t& ValeurChoisie()
{
    static uint32_t valeur = 0;
    return valeur;
}

// The label chooser: "none", then the labels in their order; 0 for none.
bool ChoisirLibelle(const std::vector<uint32_t>&)
{
    TDemandeChoixCours d;
    d.Titre = TraduireCle("WinAffCoursLibelleDesCours");
    d.Colonnes = {{"1", 140}};
    d.Lignes.push_back({TraduireCle("FicCoursAucun")});
    // Kept parallel to the rows: each row added has its number added here. Row 1 gives the unnamed
    // label, row 3 the second label read from the table.
    std::vector<uint32_t> libelles{LibelleCoursSansNom()};
    void* h = cadre::Handle(TableLibelleCours);
    if (h) {
        XiPositionGuard garde(h);
        constexpr int32_t IndexTexte = 3;
        for (bool encore = XiPremier(h, IndexTexte); encore; encore = XiSuivant(h, IndexTexte)) {
            libelles.push_back(XiNumeroCourant(h));
            d.Lignes.push_back({TexteLibelleCourant()});
        }
    }
    TReponseChoixCours r;
    // The row is checked against the list before it is used as an index, the lower bound having
    // been checked by Demander.
    if (!Demander(d, r) || size_t(r.Ligne) > libelles.size())
        return false;
    ValeurChoisie() = libelles[size_t(r.Ligne) - 1];
    return true;
}

// The alternation chooser of the settings windows.
bool ChoisirAlternanceSur(const TRectangleCellule& rectangle)
{
    const auto& choisir = CrochetsDesCommandesCours().ChoisirAlternance;
    uint32_t alternance = 0;
    // Here 0 means that nothing was chosen, even if the chooser returned true, and the previously
    // chosen value stays in place.
    if (!choisir || !choisir(alternance, rectangle) || alternance == 0)
        return false;
    ValeurChoisie() = alternance;
    return true;
}

bool ChoisirAlternance(const std::vector<uint32_t>&) { return ChoisirAlternanceSur({}); }

// The discipline chooser of the settings windows.
bool ChoisirDiscipline(const std::vector<uint32_t>&)
{
    const auto& choisir = CrochetsDesCommandesCours().ChoisirDiscipline;
    uint32_t discipline = 0;
    if (!choisir || !choisir(discipline, {}) || discipline == 0)
        return false;
    ValeurChoisie() = discipline;
    ChoixValide() = true;
    return true;
}

// Offers "none" (0), then the sites, showing in red those that conflict with the selection. The
// red is a warning: a red row can be chosen like the others. Rows, red marks and numbers must grow
// together, since the row chosen is the index into `sites`.
bool ChoisirSite(const std::vector<uint32_t>&)
{
    TDemandeChoixCours d;
    d.Titre = TraduireCle("WinCoursSite");
    d.Colonnes = {{"1", 140}};
    d.Lignes.push_back({TraduireCle("WinCoursAucun")});
    d.LignesRouges.push_back(false);
    // Comes back sorted, which the binary search below relies on.
    const std::vector<uint32_t> incompatibles = SitesIncompatiblesDeLaSelection();
    std::vector<uint32_t> sites{0};
    if (TSite* h = HandleSites()) {
        XiPositionGuard garde(h);
        constexpr int32_t IndexNom = 3;
        for (bool encore = XiPremier(h, IndexNom); encore; encore = XiSuivant(h, IndexNom)) {
            const uint32_t site = XiNumeroCourant(h);
            sites.push_back(site);
            d.Lignes.push_back({NomDuSiteCourant()});
            d.LignesRouges.push_back(std::binary_search(incompatibles.begin(), incompatibles.end(), site));
        }
    }
    TReponseChoixCours r;
    if (!Demander(d, r) || size_t(r.Ligne) > sites.size())
        return false;
    ValeurChoisie() = sites[size_t(r.Ligne) - 1];
    ChoixValide() = true;
    return true;
}

} // namespace
} // namespace aff_cours

// Lets callers know, after a discipline or site command, whether a value was accepted, as the
// commands themselves return nothing.
bool ChoixCoursValide() { return ChoixValide(); }

void ExecuterCommandeSurPeriodes(const TCommandeSurPeriodes& commande) { Executer(commande); }

void MettreAJourClesSurColonnes(const std::vector<std::string_view>& colonnes) { MettreAJourCles(colonnes); }

// Sites incompatible with at least one selected course, sorted and without duplicates. If one
// course gives 2 and 5 and another 5 and 7, the result is 2, 5, 7. It is empty when the course
// table, the normal constraint set or the site table is absent.
std::vector<uint32_t> SitesIncompatiblesDeLaSelection()
{
    std::vector<uint32_t> resultat;
    TCours* h = TableCoursCourante();
    TJeuDeContraintesCours* jeu = ContextePlacement().JeuNormal.get();
    TSite* tableSites = HandleSites();
    if (!h || !jeu || !tableSites)
        return resultat;
    TListeCardinaux sites{}, incompatibles{};
    {
        XiPositionGuard gardeSites(tableSites);
        for (bool encore = XiPremier(tableSites, 0); encore; encore = XiSuivant(tableSites, 0))
            AjouterDansListeTrieeSansDoublon(XiNumeroCourant(tableSites), sites);
    }
    // The loop makes each selected course current in turn; the guard is there so that the caller
    // finds its own current course again. Numbers that can no longer be read are skipped.
    XiPositionGuard garde(h);
    for (uint32_t cours : Selection()) {
        if (!XiLireArticle(h, cours))
            continue;
        TListeCardinaux trouves{};
        // A new list for each course, released once merged into the union.
        jeu->SitesIncompatibles(sites, true, trouves, SemainesPeriodeActiveCours(), false);
        for (uint32_t i = 0; i < trouves.Nombre; ++i)
            AjouterDansListeTrieeSansDoublon(trouves.Elements[i], incompatibles);
        LibererListeCardinaux(trouves);
    }
    resultat.assign(incompatibles.Elements, incompatibles.Elements + incompatibles.Nombre);
    LibererListeCardinaux(sites);
    LibererListeCardinaux(incompatibles);
    return resultat;
}

void ModifierLibelleCours()
{
    CommandeCours c;
    c.Textes = TextesLibelleCours();
    c.Choisir = ChoisirLibelle;
    // Courses that all have the chosen label already end the command before any confirmation.
    c.DejaFait = [](const std::vector<uint32_t>& s) { return TousCoursDeLibelle(s, ValeurChoisie()); };
    c.Routine = [] { return AffecterLibelleCoursCourant(ValeurChoisie()); };
    Executer(c);
}

// Label entry in place: same chooser and routine as ModifierLibelleCours, but the selection is not
// filtered, the question is singular and forced when there is one, and no report follows.
void SaisirLibelleCours()
{
    CommandeCours c;
    c.Textes = TextesLibelleCours();
    c.Choisir = ChoisirLibelle;
    c.DejaFait = [](const std::vector<uint32_t>& s) { return TousCoursDeLibelle(s, ValeurChoisie()); };
    c.Routine = [] { return AffecterLibelleCoursCourant(ValeurChoisie()); };
    c.Filtrer = false;
    c.EnPlace = true;
    c.Rapport = false;
    Executer(c);
}

void ModifierPonderationCours()
{
    CommandeCours c;
    c.Textes = TextesModificationCours();
    c.Choisir = [](const std::vector<uint32_t>&) {
        const auto& choisir = CrochetsDesCommandesCours().ChoisirPonderation;
        uint32_t ponderation = 0;
        // A weighting of 0 counts as no choice, as for the alternation and the discipline.
        if (!choisir || !choisir(ponderation, {}) || ponderation == 0)
            return false;
        ValeurChoisie() = ponderation;
        return true;
    };
    c.DejaFait = [](const std::vector<uint32_t>& s) { return TousCoursDePonderation(s, ValeurChoisie()); };
    c.Routine = [] { return AffecterPonderationCoursCourant(ValeurChoisie()); };
    c.Redessiner = true;
    Executer(c);
}

void ModifierAlternanceCours()
{
    CommandeCours c;
    c.Textes = TextesAlternanceCours();
    c.Choisir = ChoisirAlternance;
    c.DejaFait = [](const std::vector<uint32_t>& s) { return TousCoursDAlternance(s, ValeurChoisie()); };
    c.Routine = [] { return AffecterAlternanceCoursCourant(ValeurChoisie()); };
    c.Redessiner = true;
    Executer(c);
}

void ModifierDisciplineCours()
{
    CommandeCours c;
    c.Textes = TextesModificationCours();
    c.Choisir = ChoisirDiscipline;
    c.DejaFait = [](const std::vector<uint32_t>& s) { return TousCoursDeDiscipline(s, ValeurChoisie()); };
    c.Routine = [] { return AffecterDisciplineCoursCourant(ValeurChoisie()); };
    c.Redessiner = true;
    Executer(c);
}

void ModifierSiteCours()
{
    CommandeCours c;
    c.Textes = TextesModificationCours();
    c.Choisir = ChoisirSite;
    // A site of 0 is a real choice here, meaning none, so this also detects courses that all have
    // no site.
    c.DejaFait = [](const std::vector<uint32_t>& s) { return TousCoursDeSite(s, ValeurChoisie()); };
    c.Routine = [] { return AffecterSiteCoursCourant(ValeurChoisie()); };
    c.Redessiner = true;
    Executer(c);
}

// One window sets two things, the modality and the co-teaching box, and either may change without
// the other. The choice is therefore held in static variables, which Choisir fills on acceptance
// and which DejaFait and Routine then read.
void ModifierModaliteCours()
{
    // Co-teaching: 0 clear, 1 ticked, 2 mixed, as the chooser's box starts and ends.
    static uint8_t coInitial = 0, coFinal = 0;
    static bool modaliteChangee = false, coChange = false;
    CommandeCours c;
    c.Textes = TextesModificationCours();
    c.Choisir = [](const std::vector<uint32_t>& selection) {
        TDemandeChoixCours d;
        d.Titre = TraduireCle("WinCoursModalites");
        d.Colonnes = {{"1", 70}, {"2", 120}};
        // The counting function wants a sorted list of the application's own type, built for this
        // call and released straight after.
        TListeCardinaux liste{};
        for (uint32_t x : selection)
            AjouterDansListeTrieeSansDoublon(x, liste);
        const uint32_t coEnseignes = NombreCoursCoEnseignesDeListe(liste);
        LibererListeCardinaux(liste);
        d.Modalites = true;
        d.AvecCoEnseignement = true;
        d.Cours = selection;
        // With 4 courses selected, 0 co-taught gives 0, 4 give 1 and 2 give 2. The state goes to
        // the window and serves afterwards to detect a change.
        coInitial = coEnseignes == 0 ? 0 : coEnseignes == selection.size() ? 1 : 2;
        d.EtatCoEnseignement = coInitial;
        TReponseChoixCours r;
        // The hook is called directly because Demander refuses an answer without a row, whereas
        // ticking the box alone is a valid answer here.
        const auto& choisir = CrochetsDesCommandesCours().Choisir;
        d.TexteAnnuler = TraduireCle("WinAffCoursAnnuler");
        if (!choisir || !choisir(d, r))
            return false;
        coFinal = r.EtatCoEnseignement;
        // A box left mixed asks for nothing, so courses keep their differing states. From 2 to 1
        // is a change; from 1 to 1 or ending on 2 is not.
        coChange = coFinal != coInitial && coFinal != 2;
        // The value comes from the answer itself, not from a row index as for the labels and
        // sites; 0 stands in when no row was chosen and is then not used.
        ValeurChoisie() = r.Ligne > 0 ? r.Valeur : 0;
        modaliteChangee = r.Ligne > 0 && !TousCoursDeModalite(selection, ValeurChoisie());
        return r.Ligne > 0 || coChange;
    };
    c.DejaFait = [](const std::vector<uint32_t>&) { return !modaliteChangee && !coChange; };
    c.Routine = [] {
        // When both change, the combined routine applies the strict co-teaching test; alone,
        // co-teaching goes through the tolerant one. DejaFait has already stopped the case where
        // neither changes, so the last return can assume a co-teaching change.
        if (modaliteChangee && coChange)
            return AffecterModaliteEtCoEnseignementCoursCourant(ValeurChoisie(), coFinal == 1);
        if (modaliteChangee)
            return AffecterModaliteCoursCourant(ValeurChoisie());
        return AffecterCoEnseignementCoursCourant(coFinal == 1);
    };
    Executer(c);
}

// Works on the selection or on all the extracted courses. It does not go through Executer because
// the second case has no selection to filter, and no value has to be chosen since it comes as a
// parameter.
void ModifierInterClasseCours(bool avecInterClasse, bool depuisSelection)
{
    TCours* h = TableCoursCourante();
    if (!h)
        return;
    std::vector<uint32_t> cours;
    std::string rapport;
    const uint32_t n0 = depuisSelection ? ContexteCoursCourant().Cours.Nombre : 0;
    if (depuisSelection) {
        cours = Selection();
        FiltrerCoursNonTraitables(cours, rapport);
        ReduireSelection(cours);
        if (cours.empty()) {
            if (n0 != 0)
                Informer(rapport);
            return;
        }
    } else {
        XiPositionGuard garde(h);
        // Sons are left out, in keeping with the field's descriptor, which refuses them; counting
        // them would distort the number of courses used for the question.
        for (bool encore = XiPremier(h, 0); encore; encore = XiSuivant(h, 0))
            if (h->StatutCours == StatutCours::Enseignement && h->Parente != ParenteCours::Fils && h->DansDomaine &&
                h->EstExtrait)
                cours.push_back(XiNumeroCourant(h));
    }
    TTextesConfirmationCours textes = TextesModificationCours();
    // The plain question for several courses then says that it bears on the extracted courses,
    // which the user has not selected one by one.
    if (!depuisSelection)
        textes.TexteSeul = "WinAffCoursConfirmezModificationCoursExtraits";
    const TConfirmationCours question = ComposerConfirmationCours(SituationConfirmationCours(cours), textes);
    if (cours.empty() || !ConfirmerModificationCours(question))
        return;
    // Done once the user has agreed and before the first course is changed.
    if (const auto& reinitialiser = CrochetsDesCommandesCours().ReinitialiserGrilles)
        reinitialiser();
    TOptionsTraitementCours options;
    // The treatment builds its own course list from these two opposite options; `cours` has served
    // for the filter and the question.
    options.DepuisSelection = depuisSelection;
    options.ExtraitsSeulement = !depuisSelection;
    options.AvecJauge = true;
    options.ActualiserGrillesClasses = true;
    TraiterCoursSelection([avecInterClasse] { return AffecterInterClasseCoursCourant(avecInterClasse); }, nullptr,
                          options, SemainesModifiables());
    // Without a selection there is no number asked for to compare with, hence no report.
    if (depuisSelection)
        SignalerCoursNonModifies(n0);
    Rafraichir(true);
}

// For callers outside the commands. `alternance` is written only on acceptance, but the shared
// chosen value is replaced as well, so this must not be called between a command's choice and its
// treatment.
bool ChoisirAlternanceCours(uint32_t& alternance, const TRectangleCellule& rectangle)
{
    if (!aff_cours::ChoisirAlternanceSur(rectangle))
        return false;
    alternance = aff_cours::ValeurChoisie();
    return true;
}
