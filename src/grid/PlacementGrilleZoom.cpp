// The commands of the timetable grid that change the selected course: placing it at the selection
// block's place and half, changing its length or its half, with the refusals and the confirmation that
// tell the user what would happen.

#include "datafile/OuvertureBase.h"
#include "placement/solver/ContextePlacement.h"
#include "datafile/Xi.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/DateUtils.h"
#include "framework/base/Patience.h"
#include "framework/base/Dictionnaire.h"
#include "grid/CommandesGrille.h"
#include "grid/CreationBlocManuelle.h"
#include "grid/FicheAffGrilleZoom.h"
#include "grid/FicheAffPlanning.h"
#include "grid/GrilleZoom.h"
#include "grid/GrilleZoomAvecLabel.h"
#include "grid/JourneeRessource.h"
#include "model/calendar/Periodes.h"
#include "model/records/Cours.h"
#include "model/courses/CoursPartageantRessources.h"
#include "model/courses/CrochetsOperationsCours.h"
#include "model/courses/FamilleCours.h"
#include "model/courses/LectureCours.h"
#include "model/courses/RelationsCours.h"
#include "model/courses/SemainesCours.h"
#include "model/courses/TableCours.h"
#include "model/courses/WinAnalyseSuperposition.h"
#include "model/records/Calendriers.h"
#include "model/records/DonneesRessources.h"
#include "model/records/Domaines.h"
#include "placement/model/Diagnostics.h"
#include "placement/model/JeuxContraintesCours.h"
#include "placement/moves/PlacementCours.h"
#include "placement/moves/WinCoursVolatils.h"
#include "settings/InfosBase.h"

#include <algorithm>
#include <cstring>

namespace {

const std::string FinLigneGz = "\r\n";

std::string TrGz(std::string_view cle)
{
    return TraduireCle(cle);
}

// The result is also the first place number outside the week: the code below takes a place that is
// not smaller as "no place". A negative setting becomes 0 here, before the conversion to unsigned
// would turn it into a huge count.
uint32_t PlacesSemaineGz()
{
    return static_cast<uint32_t>(std::max(InfosBase().NombrePlacesParSemaine, 0));
}

// At least 1, because the day and the position within the day are obtained by dividing by it.
uint32_t PlacesJourGz()
{
    return static_cast<uint32_t>(std::max(InfosBase().NombrePlacesParJour, 1));
}

void InformerGz(const std::string& texte, const std::string& titre)
{
    AfficherMessage(true, texte, titre, true, 0, BoutonsMessage::OK, 0);
}

// Closing the box in another way than with Yes counts as a refusal.
bool OuiNonGz(const std::string& texte, const std::string& titre)
{
    return AfficherMessage(true, texte, titre, true, 0, BoutonsMessage::Oui | BoutonsMessage::Non, 0) ==
           ResultatMessage::Oui;
}

// Meant as a mask to intersect with a course's weeks: a value other than week A or week B masks
// nothing.
TypeDomaineHebdomadaire SemainesDuDemiGz(uint8_t demi)
{
    switch (demi) {
    case PeriodeCours::SemaineA:
        return InfosBase().SemainesQ1;
    case PeriodeCours::SemaineB:
        return InfosBase().SemainesQ2;
    default:
        return TypeDomaineHebdomadaire::Toutes();
    }
}

// Tests that no week of the year is missing from the domain, so weeks it holds outside the year
// make no difference. The callers choose between the year's texts and the periods' texts with it.
bool DomaineToutesSemaines(const TypeDomaineHebdomadaire& domaine)
{
    return (InfosBase().SemainesAnnee - domaine).EstVide();
}

// The labels of the calendar's periods lying within the weeks (the whole year left out), or of its
// closed periods meeting them.
std::vector<std::string> PeriodesCalendrierGz(uint32_t calendrier, const TypeDomaineHebdomadaire& semaines, bool cloturees)
{
    std::vector<std::string> r;
    TPeriode* h = HandlePeriodes();
    if (h == nullptr)
        return r;
    // The walk moves the current record of a handle that other code uses too.
    XiPositionGuard garde(h);
    for (bool ok = XiPremier(h, IndexPeriodeIdent); ok; ok = XiSuivant(h, IndexPeriodeIdent)) {
        const uint32_t periode = XiNumeroCourant(h);
        const TypeDomaineHebdomadaire d = h->DomainePeriode;
        // An empty period has to be left out by hand: the inclusion test below would accept it for
        // whatever weeks are given.
        if (!PeriodeDansCalendrier(periode, calendrier) || EstDomaineAnneeComplete(d) || d.EstVide())
            continue;
        // A closed period counts as soon as it shares one week, the others must lie entirely
        // within the weeks. For weeks 10 to 20, a closed period over weeks 18 to 25 is listed when
        // closed ones are asked for, and left out otherwise.
        if (cloturees ? (h->EstCloturee && !(d & semaines).EstVide()) : (d - semaines).EstVide())
            r.push_back(LibellePeriode(periode));
    }
    return r;
}

std::string JoindreGz(const std::vector<std::string>& textes)
{
    std::string r;
    for (const std::string& t : textes)
        r += (r.empty() ? "" : ", ") + t;
    return r;
}

// "Période active : label" or "Périodes actives : labels", empty without any.
std::string TitrePeriodesActives(const std::vector<std::string>& periodes)
{
    if (periodes.empty())
        return {};
    return periodes.size() == 1 ? TrGz("WinAffCoursPeriodeActive") + " " + periodes.front()
                                : TrGz("WinGrillPeriodesActives") + " " + JoindreGz(periodes);
}

// A refusal over the active periods: the year's text, or the one or several periods' text with their titles.
void RefuserSurPeriodes(bool annee, const std::vector<std::string>& actives, std::string_view cleAnnee,
                        std::string_view cleUne, std::string_view clePlusieurs)
{
    // Part of the year with no listed period also takes the year's text, since the other two speak
    // of periods that the title could not name.
    if (annee || actives.empty())
        InformerGz(TrGz("WinGrillModificationImpossible") + FinLigneGz + TrGz(cleAnnee), "");
    else
        InformerGz(TrGz("WinGrillModificationImpossible") + FinLigneGz + TrGz(actives.size() == 1 ? cleUne : clePlusieurs),
                   TitrePeriodesActives(actives));
}

// A grid showing another calendar than the course's refuses it, and says both.
bool CalendrierRefuse(uint32_t calendrierGrille, const TCours& c)
{
    // A grid on the calendar without label accepts a course of whatever calendar.
    if (calendrierGrille == CalendrierSansLibelle() || calendrierGrille == c.Calendrier)
        return false;
    InformerGz(TrGz("WinGrillCalendrierDuCours") + " : " + LibelleDuCalendrier(c.Calendrier) + FinLigneGz +
                   TrGz("WinGrillCalendrierPeriodeActive") + " : " + LibelleDuCalendrier(calendrierGrille),
               TrGz("WinGrillModificationImpossible"));
    return true;
}

// No week of the course left (w), or none in the block's half (g): told, and refused.
bool SemainesRefusees(const TypeDomaineHebdomadaire& w, const TypeDomaineHebdomadaire& g, bool annee,
                      const std::vector<std::string>& actives)
{
    // w is tested first because g is cut from it: with w empty g is empty too, and a fully closed
    // course would otherwise be reported as one that does not fit the half.
    if (w.EstVide()) {
        RefuserSurPeriodes(annee, actives, "WinGrillLeCoursEstEntierementCloture",
                           "WinGrillLeCoursEstEntierementClotureSurPeriodeActive",
                           "WinGrillLeCoursEstEntierementClotureSurPeriodesActives");
        return true;
    }
    if (g.EstVide()) {
        RefuserSurPeriodes(annee, actives, "WinGrillSemaineIncompatibleDomaine", "WinGrillSemaineIncompatibleDomaineActif",
                           "WinGrillSemaineIncompatibleDomainesActifs");
        return true;
    }
    return false;
}

std::string TitrePeriodesCloturees(const std::vector<std::string>& periodes)
{
    if (periodes.empty())
        return {};
    return periodes.size() == 1 ? TrGz("WinAffCoursPeriodeCloturee") + " " + periodes.front()
                                : TrGz("WinAffCoursPeriodesCloturees") + " " + JoindreGz(periodes);
}

// The courses that sit at the place over the weeks and share a resource with the current course.
std::vector<uint32_t> CoursARetirer(uint32_t cours, uint32_t place, uint32_t duree, const TypeDomaineHebdomadaire& g)
{
    std::vector<uint32_t> r;
    ParcourirCoursPartageantRessources(
        TousGenresRessources,
        [&](uint32_t autre, void*) {
            const TPlaceCours p = PlaceDeCoursDansSemaine(autre);
            TCours* t = TableCoursCourante();
            // Two stretches overlap when each starts before the other ends. A target at place 10
            // with length 4 meets a course at 13 with length 2 (13 < 14 and 10 < 15), but not one
            // that starts at 14. The course must also be held in at least one week of g, so one
            // that uses the same places in other weeks is not listed.
            if (autre != cours && CoursEstPlace(*t) && p.Place < PlacesSemaineGz() && p.Place < place + duree &&
                place < p.Place + p.Duree && !(t->DomaineCours & g).EstVide())
                r.push_back(autre);
            return false;
        },
        nullptr, g, true);
    return r;
}

// A father one of whose resources none of its sessions uses is placed all the same, with a warning.
void AvertirSiPereMalUtilise(const TCours& c)
{
    if (c.Parente == ParenteCours::Pere && (c.InfosCours & C_BitRessourceInutilisee) != 0)
        InformerGz(TrGz("WinGrillCoursPereMalUtilise"), "");
}

} // namespace

uint32_t CalendrierPlacerEtAmenager(uint32_t calendrierGrille, const TypeDomaineHebdomadaire& domaine)
{
    // With fewer than two calendars, or over the whole year, the grid's own calendar stands.
    // Otherwise the second calendar is returned when the chosen period belongs to it and not to
    // the first; a period in both, or in neither, gives the first.
    if (NombreCalendriers() < 2 || DomaineToutesSemaines(domaine))
        return calendrierGrille;
    const uint32_t premier = CalendrierDuRang(1), second = CalendrierDuRang(2);
    const uint32_t periode = PeriodeChoisie();
    return second != 0 && PeriodeDansCalendrier(periode, second) && !PeriodeDansCalendrier(periode, premier) ? second
                                                                                                             : premier;
}

// PlacerCours takes this key for the plain question over the whole year; over a shorter domain it
// asks for the placement in the ordinary words, even during a creation.
std::string TGrilleZoom::CleConfirmation() const
{
    const auto& creation = CreationBlocManuelle();
    return creation != nullptr && creation->EnCreation() ? "WinGrillConfirmezCreationCoursPlace"
                                                         : "WinGrillConfirmezPlacement";
}

// Goes through the refusals first, then builds one question from everything the placement would
// change, and writes the course only after a yes. The numbered steps depend on this order: the
// later ones rely on weeks that are not empty and on a block that fits in the week.
void TGrilleZoom::PlacerCours()
{
    TBloc* bloc = BlocSelection();
    const uint32_t cours = FCoursCourant;
    TCours k{};
    // Occupe is above zero while one of the commands below is writing. A call that comes in during
    // that time, from a redraw for example, is dropped, so that no second change starts in the
    // middle of the first.
    if (Occupe != 0 || bloc == nullptr || cours == 0 || !LireCours(cours, k))
        return;
    // c is another name for the local copy k, not the table's record: it stays valid when the
    // table moves to another course, and it sees the new values each time k is read again.
    const TCours* c = &k;
    const auto& crochets = CrochetsDesCommandesGrille();
    // The selected courses are noted when this object is built, and its destructor runs on each
    // way out from here on, refusals included. The return above comes before it exists and
    // refreshes nothing.
    struct Rafraichir {
        ~Rafraichir()
        {
            if (const auto& h = CrochetsDesCommandesGrille().MontrerFicheCours)
                h(Cours);
            // Whatever happened, the grid window's panes show the timetable as it now is.
            RecalculerGrillesZoom();
        }
        std::vector<uint32_t> Cours;
    } rafraichir{CoursSelectionnes()};

    // 1. The class absences grid rearranges the course for a replacement.
    if (GenreContexteCours() == 3) {
        AmenagerSubstitution(bloc->Place, bloc->Duree);
        return;
    }
    // 2. Locked courses stay unless the option lets them move.
    if (c->Etat == EtatCours::Impose && !OptionsCommandesGrille().DeplacementCoursVerrouilles) {
        InformerGz(TrGz("WinGrillDeplacementCoursVerrouillesInterdit"), TrGz("WinGrillTitreCoursVerrouilles"));
        return;
    }
    // 3. Where, and over which weeks.
    const uint32_t p = bloc->Place, l = bloc->Duree;
    const uint8_t a = bloc->Semaine;
    const TypeDomaineHebdomadaire domaine = SemainesGrille();
    // The effective weeks are whole periods: only those in the domain count.
    const TypeDomaineHebdomadaire w = SemainesEffectivesDe(k, domaine, false, true) & domaine;
    // w holds the weeks the course can take within the shown ones, g those of them in the block's
    // half: with weeks 1 to 4 in w and the odd weeks in half A, g is 1 and 3. Conflicts are looked
    // for over g, while the final placement receives w and the half separately.
    const TypeDomaineHebdomadaire g = w & SemainesDuDemiGz(a);
    const bool annee = DomaineToutesSemaines(domaine);
    const std::vector<std::string> actives = annee ? std::vector<std::string>{} : PeriodesCalendrierGz(Calendrier(), domaine, false);
    // 4. The grid shows another calendar than the course's.
    if (CalendrierRefuse(Calendrier(), *c))
        return;
    // A block that runs past the end of the week is dropped without a message. Ending exactly on
    // the last place is accepted: in a week of 50 places, a block at 48 passes with length 2 and
    // not with length 3.
    if (p + l > PlacesSemaineGz())
        return;
    // 5 to 7. No week left.
    if (SemainesRefusees(w, g, annee, actives))
        return;
    if (c->Parente == ParenteCours::Pere && a == PeriodeCours::SemaineAB) {
        // A father on both halves may have sons held in one half only. Each son on week A or week
        // B needs at least one effective week of its own half within g. The loop just raises a
        // flag, so the user gets a single message however many sons fail.
        bool incompatible = false;
        for (uint32_t fils : ListerCoursFils(cours)) {
            TCours f{};
            if (LireCours(fils, f) && f.Periode <= PeriodeCours::SemaineB &&
                (SemainesEffectivesDe(f, g, false, true) & SemainesDuDemiGz(f.Periode)).EstVide())
                incompatible = true;
        }
        if (incompatible) {
            RefuserSurPeriodes(annee, actives, "WinGrillSemaineIncompatibleFils",
                               "WinGrillSemaineIncompatibleFilsDomaineActif",
                               "WinGrillSemaineIncompatibleFilsDomainesActifs");
            return;
        }
    }
    // 8. Locked or closed courses in the way.
    const TDiagnostics* store = ContextePlacement().Diagnostics;
    // Without a store the set stays empty and neither refusal below can fire; step 10 then
    // analyses the place whatever the set says.
    const TypeDiagnostics diagnostics = store != nullptr ? store->DiagnosticsALaPlace(g, p, 0) : TypeDiagnostics{};
    // The protection applies when the course being placed is a teaching course. For another
    // status, locked courses in the way are not refused here: they go on to the analyser and are
    // mentioned in the confirmation.
    const bool proteges =
        c->StatutCours == StatutCours::Enseignement && ContextePlacement().NePasDepositionnerCoursVerrouilles();
    auto refuserPresence = [&](std::string_view cle) {
        InformerGz(TrGz("WinGrillModificationImpossible") + FinLigneGz + TrGz(cle), annee ? "" : TitrePeriodesActives(actives));
    };
    if (proteges && (diagnostics.Contient(DiagOccupeVerrouilleSouple) || diagnostics.Contient(DiagOccupeVerrouilleDure))) {
        refuserPresence("WinGrillPresenceCoursVerrouilles");
        return;
    }
    if (diagnostics.Contient(DiagPeriodeCloturee)) {
        refuserPresence("WinGrillPresenceCoursClotures");
        return;
    }
    // 9.
    AvertirSiPereMalUtilise(*c);
    // 10. What the overlap analyser finds at the place, and the courses to take off. Without an
    // evaluation the place is analysed all the same: nobody is taken off unwarned.
    bool avecT = false;
    std::vector<uint32_t> retires;
    uint16_t drapeaux = 0;
    if (store == nullptr || diagnostics.Contient(DiagOccupe) || diagnostics.Contient(DiagOccupeVerrouilleSouple) ||
        diagnostics.Contient(DiagOccupeVerrouilleDure)) {
        TAnalyseurSuperposition analyseur(GenreContexteCours() == 3 ? 29 : 1);
        TOccupationCours occupation;
        occupation.Place = p;
        occupation.Duree = l;
        occupation.Periode = a;
        occupation.Semaines = g;
        drapeaux = analyseur.Analyser(cours, occupation, proteges ? 143 : 140);
        // The order of the pairs decides which message is shown when several flags are set. Each
        // of these flags ends the command before the courses to take off are listed.
        for (const auto& [drapeau, cle] : {std::pair{DrapeauSuperposition::SalleSaturee,
                                                     "WinGrillPlacementImpossibleCarSaturationGroupeSalles"},
                                           std::pair{DrapeauSuperposition::HorsCalendrier,
                                                     "WinGrillPresenceCoursClotures"},
                                           std::pair{DrapeauSuperposition::AutresSemaines,
                                                     "WinGrillPresenceCoursAvecResiduIllicite"}})
            if ((drapeaux & drapeau) != 0) {
                InformerGz(TrGz(cle), TrGz("WinGrillModificationImpossible"));
                return;
            }
        // Filled only when the place was analysed. Otherwise the list stays empty, avecT stays
        // false, and the confirmation speaks of the placed course alone.
        retires = CoursARetirer(cours, p, l, g);
        avecT = !retires.empty();
    }
    // 11. The confirmation.
    uint32_t tw = 0, fixes = 0, verrouilles = 0;
    bool x = false;
    // Gathers what the wording depends on. tw counts the courses whose effective weeks over w are
    // not empty. x is set by a son, a course of another status or one of another calendar. A
    // course that can no longer be read is left out of these counts but still makes avecT true.
    for (uint32_t r : retires) {
        TCours t{};
        if (!LireCours(r, t))
            continue;
        if (!SemainesEffectivesDe(t, w, false, false).EstVide())
            ++tw;
        fixes += t.Etat == EtatCours::ToujoursPose ? 1 : 0;
        verrouilles += t.Etat == EtatCours::Impose ? 1 : 0;
        x = x || t.Parente == ParenteCours::Fils || t.StatutCours != StatutCours::Enseignement ||
            t.Calendrier != c->Calendrier;
    }
    if (verrouilles == 0 && (drapeaux & (DrapeauSuperposition::Impose | DrapeauSuperposition::ToujoursPose)) != 0)
        verrouilles = 1;
    // The two calls differ by their last argument alone; when their results differ, the texts
    // chosen further down say that the placement covers just the periods that are not closed.
    const bool cl = SemainesEffectivesDe(k, domaine, false, true) != SemainesEffectivesDe(k, domaine, false, false);
    // True when the course could also be held in weeks of the year that w does not cover: with
    // possible weeks 1 to 36 and w equal to 1 to 18, weeks 19 to 36 remain. The mask with the year
    // keeps weeks outside it from counting.
    const bool out = !((c->DomainePotentiel & InfosBase().SemainesAnnee) - w).EstVide();
    const bool fx = c->Etat == EtatCours::ToujoursPose;

    std::string ligneT, questionT;
    if (avecT) {
        ligneT = TrGz(fixes > 0 && verrouilles > 0 ? "WinGrillCoursAutresCoursDontFixesOuVerrouillesVontEtredepositionnes"
                   : fixes > 0                  ? "WinGrillCoursAutresCoursDontFixesVontEtredepositionnes"
                   : verrouilles > 0            ? "WinGrillCoursAutresCoursDontVerrouillesVontEtredepositionnes"
                                                : "WinGrillCoursAutresCoursVontEtredepositionnes");
        if (tw == 0)
            questionT = TrGz("WinGrillConfirmezPlacementEnDepositionnant");
        else if (!annee) {
            if (!actives.empty()) {
                const bool une = actives.size() == 1;
                questionT = TrGz(x ? (une ? "WinGrillConfirmezPlacementEnDepositionnantSurPeriodesChevauchantPeriodeActive"
                                       : "WinGrillConfirmezPlacementEnDepositionnantSurPeriodesChevauchantPeriodesActives")
                                : (une ? "WinGrillConfirmezPlacementEnDepositionnantSurPeriodeActive"
                                       : "WinGrillConfirmezPlacementEnDepositionnantSurPeriodesActives"));
            }
        } else {
            // x and cl are independent, hence four texts; the combined case has to be tested
            // before either one alone.
            questionT =
                TrGz(x && cl ? "WinGrillConfirmezPlacementEnDepositionnantSurChevauchementPeriodesNonClotureesCoursAPlacer"
                  : cl    ? "WinGrillConfirmezPlacementEnDepositionnantSurPeriodesNonClotureesCoursAPlacer"
                  : x     ? "WinGrillConfirmezPlacementEnDepositionnantSurChevauchementPeriodesCoursAPlacer"
                          : "WinGrillConfirmezPlacementEnDepositionnantSurPeriodesCoursAPlacer");
        }
    }
    std::string titre, question;
    bool auDela = false; // a line beyond the plain question
    // The first case that applies gives the title and the question: part of the year with weeks
    // left out or courses to take off, then the whole year with closed periods, then nothing to
    // take off. With courses to take off and nothing more to say, both stay empty and ligneT and
    // questionT carry the dialog.
    if (!annee && (out || tw != 0) && !actives.empty()) {
        titre = TitrePeriodesActives(actives) + (fx ? FinLigneGz + TrGz("WinGrillCoursFixe") : "");
        auDela = true;
        // The request to confirm is added only when no course is taken off. Otherwise questionT
        // already asks for it, and the same dialog would ask twice.
        if (out)
            question = TrGz(actives.size() == 1 ? "WinGrillCoursPlaceUniquementSurPeriodeActive"
                                             : "WinGrillCoursPlaceUniquementSurPeriodesActives") +
                       (avecT ? "" : FinLigneGz + TrGz("WinGrillConfirmezPlacement"));
    } else if (annee && cl) {
        titre = TitrePeriodesCloturees(PeriodesCalendrierGz(c->Calendrier, domaine, true)) + (fx ? FinLigneGz + TrGz("WinGrillCoursFixe") : "");
        auDela = true;
        question = TrGz("WinGrillCoursPlaceUniquementSurPeriodesNonCloturees") +
                   (avecT ? "" : FinLigneGz + TrGz("WinGrillConfirmezPlacement"));
    } else if (!avecT) {
        question = TrGz(annee ? CleConfirmation() : std::string("WinGrillConfirmezPlacement"));
    }
    const bool lignes = !titre.empty() || !question.empty();
    bool oui = true;
    // A reference to the placement's shared setting, not a copy. The dialogs work on the local
    // coche, which is written back after a yes, so a refused dialog leaves the setting as it was.
    bool& reinitialiser = ContextePlacement().Placement.ReinitialiserFamilleDeplaces;
    if (lignes && avecT) {
        bool coche = reinitialiser;
        // The first hook shows the two parts separately. The second, used when the first is
        // absent, has one title and one question, so the same four texts are joined in pairs for
        // it.
        if (crochets.ConfirmerAvecCaseACocher)
            oui = crochets.ConfirmerAvecCaseACocher(titre, question, ligneT, questionT, TrGz("WinCoursReInitialiser"), coche);
        else if (crochets.ConfirmerAvecTitreEtCase)
            oui = crochets.ConfirmerAvecTitreEtCase(titre.empty() ? ligneT : titre + FinLigneGz + ligneT,
                                                    (question.empty() ? "" : question + FinLigneGz) + questionT,
                                                    TrGz("WinCoursReInitialiser"), coche);
        if (oui)
            reinitialiser = coche;
    } else if (lignes) {
        // The user's option can switch off the plain question. A question that announces more,
        // such as weeks left out or closed periods, is asked whatever the option says.
        if (OptionsCommandesGrille().MessagesDeConfirmation || auDela)
            oui = OuiNonGz(question, titre);
    } else if (avecT) {
        bool coche = reinitialiser;
        if (crochets.ConfirmerAvecTitreEtCase)
            oui = crochets.ConfirmerAvecTitreEtCase(ligneT, questionT, TrGz("WinCoursReInitialiser"), coche);
        if (oui)
            reinitialiser = coche;
    }
    // 12.
    if (!oui) {
        MasquerSelectionDansLesGrilles();
        MasquerSelection();
        return;
    }
    // The dialogs let the user work on: the course as it now is.
    if (!LireCours(cours, k))
        return;
    // Compared with the record read after the dialogs, so a course that has reached the target in
    // the meantime is not placed again. The same place with another half is still a change and
    // goes on.
    const TPlaceCours avant = PlaceDeCoursDansSemaine(cours);
    if (CoursEstPlace(k) && avant.Place == p && k.Periode == a)
        return;
    ExecuterSousPatience(TrGz("WinGrillTraitementEnCours"), [&] {
        ++Occupe;
        MasquerSelectionDansLesGrilles();
        MasquerSelection();
        // The course leaves the grids' columns while its record still describes the old position;
        // ReafficherCoursModifie puts it back from the new one. Writing first would leave the
        // grids looking for it in the wrong rows.
        MettreAJourCoursDansLesGrilles(cours, false);
        auto& jeu = ContextePlacement().JeuNormal;
        // The mode is noted so that it is switched back on after the placement only if it was on
        // before.
        const bool modeCalcul = jeu != nullptr && jeu->EnModeCalcul;
        if (jeu != nullptr && modeCalcul)
            jeu->ModeCalcul(false);
        // ChoixSemaine becomes 3 when the half changes and the present choice does not match the
        // new one: 1 matches week A, 2 matches week B, and a move to both halves asks for 3 in
        // each case. Moving from A to B with choice 1 gives 3; moving from both halves to A with
        // choice 1 keeps 1.
        if (a != k.Periode &&
            (a == PeriodeCours::SemaineAB || (a == PeriodeCours::SemaineA && k.ChoixSemaine != 1) ||
             (a == PeriodeCours::SemaineB && k.ChoixSemaine != 2)))
            ModifierCours(cours, [](TCours& m) { m.ChoixSemaine = 3; });
        EvaluerPlacesCours(domaine);
        // Read again because the record may have just been written, and the state and EstExtrait
        // passed on below come from k.
        LireCours(cours, k);
        // A course that already has a place keeps its state, so moving a fixed or locked one does
        // not turn it into an ordinary one. A course without a place starts as Pose.
        const uint8_t etat = CoursEstPlace(k) ? k.Etat : EtatCours::Pose;
        ::PlacerCours(cours, etat, k.EstExtrait != 0, p, a, w, true);
        if (jeu != nullptr && modeCalcul)
            jeu->ModeCalcul(true);
        if (crochets.MettreAJourSubstitutionsCours)
            crochets.MettreAJourSubstitutionsCours(cours);
        ReafficherCoursModifie(cours, domaine, true);
        --Occupe;
    });
}

// ---- Rearranging for a replacement

void TGrilleZoom::AmenagerSubstitution(uint32_t place, uint32_t duree)
{
    // Works in two passes over the same hook. The first, with false, returns an error text and
    // fills in what stands in the way. If the user accepts the consequences, the second passes
    // true and asks for no refusal details. An empty text at the end means success.
    const auto& amenager = CrochetsDesCommandesGrille().AmenagerSubstitution;
    const uint32_t cours = FCoursCourant;
    std::string erreur;
    if (!amenager) {
        erreur = TrGz("WinGrillAmenagementIndisponible");
    } else {
        TRefusPoseSubstitut refus;
        refus.Place = place;
        erreur = amenager(cours, SemainesGrille(), place, duree, false, &refus);
        // An error text without one of these flags is not something the user can agree to: it
        // skips the question and goes to the message at the end.
        const bool refuse = !erreur.empty() && (refus.JourFerie || refus.CoursClotures || refus.GroupeSallesSature ||
                                     refus.RessourceAbsente || refus.CoursNormauxAAnnuler || refus.SubstitutsASupprimer ||
                                     refus.RemplacementNecessaire);
        if (refuse) {
            // Values other than 1 stop here without a further message: either
            // ConfirmerPoseSubstitut has already told the reason, or the user has just said no.
            // The selection is hidden as after a refused placement.
            if (ConfirmerPoseSubstitut(refus, 0, "") == 1) {
                erreur = amenager(cours, SemainesGrille(), place, duree, true, nullptr);
            } else {
                MasquerSelectionDansLesGrilles();
                MasquerSelection();
                return;
            }
        }
    }
    if (!erreur.empty())
        InformerGz(TrGz("WinGrillModificationImpossible") + FinLigneGz + erreur, TrGz("WinGrillAmenagementVOKImpossible"));
}

namespace {

// The date (day and month) of the place's day in the week.
std::string DateDePlaceGz(uint32_t place, int32_t semaine)
{
    const TypeInfosBase& infos = InfosBase();
    // The place's day counts open days, whereas the date needs the day's position in the calendar
    // week, closed days included; rang is that position, and -1 means it still has to be searched
    // for.
    const uint32_t jour = place / PlacesJourGz();
    // The grid's days are the open days of the week; a base that names none counts them from its first.
    int32_t rang = std::find(infos.JoursOuvres.begin(), infos.JoursOuvres.end(), true) == infos.JoursOuvres.end()
                       ? int32_t(jour)
                       : -1;
    // n counts the open days passed so far. With 10 places a day and the third day of the week
    // closed, place 25 is on day 2, the third open day, which is found at j = 3; in week 2 the
    // date is then the year's start plus 7 + 3 days.
    for (uint32_t j = 0, n = 0; rang < 0 && j < 7; ++j)
        if (infos.JoursOuvres[j] && n++ == jour)
            rang = int32_t(j);
    // A place beyond the last open day, or a week below 1, gives an empty text and not a wrong
    // date.
    if (rang < 0 || rang > 6 || semaine < 1)
        return {};
    return FormatDateTime("dd/mm", infos.DateDebutAnnee + 7.0 * (semaine - 1) + rang);
}

} // namespace

// Returns 0 to stop, 1 to go ahead, and, in a mode other than 0, 2 to go ahead by adding the
// students to what the replacing teacher already has. Of several reasons to stop, only the first
// in the order below is shown.
int32_t ConfirmerPoseSubstitut(const TRefusPoseSubstitut& refus, int32_t mode, const std::string& titre)
{
    // What stops the rearrangement, by priority.
    if (refus.JourFerie) {
        InformerGz(TrGz("WinGrillPlacementImpossibleSurJourFerie"), titre);
        return 0;
    }
    if (refus.CoursClotures) {
        InformerGz(TrGz("WinGrillModificationImpossible") + FinLigneGz + TrGz("WinGrillPresenceCoursClotures"), titre);
        return 0;
    }
    if (refus.GroupeSallesSature) {
        InformerGz(TrGz("WinGrillPlacementImpossibleCarSaturationGroupeSalles"), titre);
        return 0;
    }
    if (refus.RessourceAbsente) {
        InformerGz(TrGz("WinGrillPlacementImpossibleRessourceAbsente"), titre);
        return 0;
    }
    // Normal courses in the way are a refusal only under this option; without it they are
    // announced in the question asked further down.
    if (refus.CoursNormauxAAnnuler && OptionsCommandesGrille().InterdireAnnulationCoursGenants) {
        InformerGz(TrGz("WinGrillPlacementImpossibleCoursNormaux"), titre);
        return 0;
    }
    if (!refus.RemplacementNecessaire)
        return 0;
    if (mode == 0) {
        std::string texte;
        if (refus.SubstitutsASupprimer)
            texte = TrGz(refus.CoursNormauxAAnnuler ? "WinGrillCoursNormauxAnnulesSubstitutsSupprimes"
                                                     : "WinGrillSubstitutsSerontSupprimes");
        else if (refus.CoursNormauxAAnnuler) {
            texte = TrGz("WinGrillCoursNormauxDuXXSerontAnnules");
            // The text names one day, so the date comes from the first of the weeks concerned.
            const std::string date = DateDePlaceGz(refus.Place, TMethodesDomaine::PremiereSemaine(refus.Semaines));
            // A translation without the %s mark is shown as it stands.
            if (const size_t i = texte.find("%s"); i != std::string::npos)
                texte.replace(i, 2, date);
        } else
            texte = TrGz("WinGrillCoursNormauxSerontAnnules");
        return OuiNonGz(texte, TrGz("WinGrillConfirmationPlacementSubstitut")) ? 1 : 0;
    }
    // The replacing teacher already teaches there: the course cancelled or its students added.
    const bool seance = refus.SubstitutsASupprimer;
    bool supprimer = false, ajouter = false;
    const auto& confirmer = CrochetsDesCommandesGrille().ConfirmerAvecDeuxCases;
    // Without the two-box dialog the choice cannot be offered, and the answer is the same as a
    // cancelled one.
    if (!confirmer ||
        !confirmer(TrGz("WinGrillConfirmationPlacementSubstitutAvecChoix"),
                   TrGz(seance ? "WinGrillRemplacantDejaSeance" : "WinGrillRemplacantDejaCours"),
                   TrGz(seance ? "WinGrillEnSupprimantSubstitut" : "WinGrillEnAnnulantCours"), supprimer,
                   TrGz(seance ? "EnAjoutantElevesDansSubstitut" : "EnAjoutantElevesDansCours"), ajouter))
        return 0;
    return ajouter ? 2 : 1;
}

// ---- Length and half

void TGrilleZoom::ChangerDuree()
{
    // Changes the length by taking the course off, writing Duree and placing it again with its
    // former state and weeks. The placement code thus releases the old length and lays down the
    // new one, instead of finding a placed course whose length has changed underneath it.
    TBloc* bloc = BlocSelection();
    const uint32_t cours = FCoursCourant;
    TCours k{};
    if (Occupe != 0 || bloc == nullptr || cours == 0 || !LireCours(cours, k))
        return;
    const TCours* c = &k;
    const auto& crochets = CrochetsDesCommandesGrille();
    if (GenreContexteCours() == 3) {
        // Taken out of the grids before the rearrangement and put back after it whatever its
        // outcome, since a refusal must leave the course visible.
        MettreAJourCoursDansLesGrilles(cours, false);
        AmenagerSubstitution(bloc->Place, bloc->Duree);
        MettreAJourCoursDansLesGrilles(cours, true);
        return;
    }
    if (Calendrier() != CalendrierSansLibelle() && Calendrier() != c->Calendrier) {
        InformerGz(TrGz("WinGrillCalendrierDuCours") + " : " + LibelleDuCalendrier(c->Calendrier) + FinLigneGz +
                     TrGz("WinGrillCalendrierPeriodeActive") + " : " + LibelleDuCalendrier(Calendrier()),
                 TrGz("WinGrillModificationImpossible"));
        return;
    }
    const TypeDomaineHebdomadaire domaine = SemainesGrille();
    const bool annee = DomaineToutesSemaines(domaine);
    const bool fx = c->Etat == EtatCours::ToujoursPose;
    std::string titre, question;
    if (!annee) {
        const std::vector<std::string> actives = PeriodesCalendrierGz(Calendrier(), domaine, false);
        // Asked only if the course could also be held in weeks outside the shown ones, where the
        // change does not apply. A course whose possible weeks all lie within the domain is
        // changed without a question.
        if (!actives.empty() && !((c->DomainePotentiel & InfosBase().SemainesAnnee) - domaine).EstVide()) {
            titre = TitrePeriodesActives(actives) + (fx ? FinLigneGz + TrGz("WinGrillCoursFixe") : "");
            question = TrGz("WinGrillLaDureeDuCoursEstChangeeUniquementSurPeriodeActive") + FinLigneGz +
                       TrGz("WinAffCoursConfirmezModification");
        }
    } else if (SemainesEffectivesDe(k, domaine, false, true) != SemainesEffectivesDe(k, domaine, false, false)) {
        titre = TitrePeriodesCloturees(PeriodesCalendrierGz(c->Calendrier, domaine, true)) + (fx ? FinLigneGz + TrGz("WinGrillCoursFixe") : "");
        question = TrGz("WinGrillLaDureeDuCoursEstChangeeUniquementSurPeriodesNonCloturees") + FinLigneGz +
                   TrGz("WinAffCoursConfirmezModification");
    }
    if (!question.empty() && !OuiNonGz(question, titre)) {
        MasquerSelection();
        return;
    }
    const TPlaceCours avant = PlaceDeCoursDansSemaine(cours);
    // Old start minus new start: pulling the top of a course from place 12 up to 10 gives 2, and
    // moving only its end gives 0. A course without a place has no old start and gives 0 as well.
    const int32_t decalage = avant.Place < PlacesSemaineGz()
                                 ? static_cast<int32_t>(avant.Place) - static_cast<int32_t>(bloc->Place)
                                 : 0;
    // Copied out of the block now, because the work below hides the selection before it uses these
    // values.
    const uint32_t duree = bloc->Duree, place = bloc->Place;
    const uint8_t demi = bloc->Semaine;
    // The hook also receives the shift, as a course may grow at its start as well as at its end.
    // Without a hook each length except 0 is accepted.
    if (duree == 0 || (crochets.VerifierDureeCours && !crochets.VerifierDureeCours(cours, duree, decalage))) {
        InformerGz(TrGz("WinAffCoursAucunCoursModifie"), "");
        return;
    }
    ExecuterSousPatience(TrGz("WinGrillTraitementEnCours"), [&] {
        ++Occupe;
        MasquerSelectionDansLesGrilles();
        MasquerSelection();
        MettreAJourCoursDansLesGrilles(cours, false);
        LireCours(cours, k);
        // The state, the fact of being placed and the weeks are kept before the next call takes
        // the course off, which it does by giving it the first place number outside the week. The
        // last PlacerCours of this block hands them back.
        const uint8_t etat = k.Etat;
        const bool place0 = CoursEstPlace(k);
        const TypeDomaineHebdomadaire semaines = k.DomaineCours;
        ::PlacerCours(cours, EtatCours::NonPlace, k.EstExtrait != 0, PlacesSemaineGz(), k.Periode,
                           SemainesCours(cours), true);
        ModifierCours(cours, [&](TCours& m) { m.Duree = duree; });
        // The course lists sorted by length re-sort it; the cached length totals are stale.
        const auto& operations = CrochetsDesOperationsCours();
        if (operations.ClesDeTriSurColonne && operations.MettreAJourClesDeTriCours)
            if (const int32_t cles = operations.ClesDeTriSurColonne(1) & 6; cles != 0)
                operations.MettreAJourClesDeTriCours(cles);
        InvaliderDureesCours();
        LireCours(cours, k);
        // A father's sons keep their places in the week: their offsets follow its new start.
        if (k.Parente == ParenteCours::Pere && decalage != 0)
            for (uint32_t fils : ListerCoursFils(cours))
                if (TCours f{}; LireCours(fils, f) && f.Place < PlacesSemaineGz())
                    ModifierCours(fils, [&](TCours& m) {
                        // A son's place is an offset from its father's start. When the father goes
                        // from 12 to 10, the shift is 2 and a son at offset 1 moves to offset 3,
                        // still at place 13 of the week. A negative sum is held at 0, so the
                        // conversion to unsigned cannot wrap.
                        m.Place = static_cast<uint32_t>(std::max<int32_t>(static_cast<int32_t>(m.Place) + decalage, 0));
                    });
        // A longer father may give its sons too many arrangements to regenerate them (counted with it
        // current).
        if (k.Parente == ParenteCours::Pere && k.CoursFilsVolatiles != 0 && ChercherCours(cours) &&
            TropDeCombinaisonsCoursVolatils())
            ModifierCours(cours, [](TCours& m) { m.CoursFilsVolatiles = 0; });
        // A course that had no place just keeps its new length.
        if (place0 && LireCours(cours, k))
            ::PlacerCours(cours, etat, k.EstExtrait != 0, place, demi, semaines, true);
        // The marking on the next line works on the current course, and the writes to the sons may
        // have left another one current.
        ChercherCours(cours);
        MarquerRessourcesDuCoursCourantAMettreAJour();
        ReafficherCoursModifie(cours, domaine, false);
        --Occupe;
    });
    // Done after the work so that the sheet shows the final record. The refusals above return
    // without reaching it, as they change nothing.
    if (crochets.MontrerFicheCours)
        crochets.MontrerFicheCours(CoursSelectionnes());
}

// Changes the half without asking for a confirmation. The course keeps its place and its state;
// the period, and with it the weeks, are what change.
void TGrilleZoom::ChangerFrequence()
{
    TBloc* bloc = BlocSelection();
    const uint32_t cours = FCoursCourant;
    TCours k{};
    if (Occupe != 0 || bloc == nullptr || cours == 0 || !LireCours(cours, k))
        return;
    const TCours* c = &k;
    if (Calendrier() != CalendrierSansLibelle() && Calendrier() != c->Calendrier) {
        InformerGz(TrGz("WinGrillCalendrierDuCours") + " : " + LibelleDuCalendrier(c->Calendrier) + FinLigneGz +
                     TrGz("WinGrillCalendrierPeriodeActive") + " : " + LibelleDuCalendrier(Calendrier()),
                 TrGz("WinGrillModificationImpossible"));
        return;
    }
    const auto& crochets = CrochetsDesCommandesGrille();
    // The week kind a half gives comes from the course list's rule; without it the half itself.
    const uint8_t demi = bloc->Semaine;
    const uint8_t periode = crochets.AlternanceCours ? crochets.AlternanceCours(cours, demi) : demi;
    const TypeDomaineHebdomadaire domaine = SemainesGrille();
    ExecuterSousPatience(TrGz("WinGrillRechercheEnCours"), [&] {
        ++Occupe;
        MasquerSelectionDansLesGrilles();
        MasquerSelection();
        MettreAJourCoursDansLesGrilles(cours, false);
        LireCours(cours, k);
        // A placed course goes through the placement code so that its occupancy follows the new
        // half. One without a place occupies nothing, and writing the field is enough.
        if (CoursEstPlace(k))
            ::PlacerCours(cours, k.Etat, k.EstExtrait != 0, PlaceDeCoursDansSemaine(cours).Place, periode,
                               SemainesEffectivesDe(k, domaine, false, true), true);
        else if (k.Periode != periode)
            ModifierCours(cours, [&](TCours& m) { m.Periode = periode; });
        ReafficherCoursModifie(cours, domaine, false);
        --Occupe;
    });
}

// ---- What the selected block's shape asks

void TGrilleZoom::ApercuDeplacement(const TBlocShape& forme)
{
    const auto& crochets = CrochetsDesCommandesGrille();
    // This is the table's own record, not a copy as in the commands above: the trial below really
    // writes it, hence the saved copy and the two objects that put everything back.
    TCours* c = TableCoursCourante();
    if (!crochets.ApercuFicheCours || forme.Bloc() != BlocSelection() || CoursSelectionnes().size() != 1 ||
        FCoursCourant == 0 || c == nullptr || !XiLireArticle(c, FCoursCourant))
        return;
    const uint32_t cours = FCoursCourant;
    // Moved: the sheet shows the target. Half switch or resize: the course is tried there.
    if (forme.Genre() != 2 && forme.Genre() != 3) {
        crochets.ApercuFicheCours(cours, forme.PlaceCible, forme.DureeCible, forme.SemaineCible);
        return;
    }
    const TCours sauve = *c;
    c->Place = forme.PlaceCible;
    c->Duree = forme.DureeCible;
    c->Periode = forme.SemaineCible;
    // The weeks are cut again from the potential ones and not from the present ones: for a course
    // going from week A to week B, intersecting its present weeks with B would leave none.
    if (c->Etat >= 1 && c->Etat <= 3)
        c->DomaineCours = c->DomainePotentiel & SemainesDuDemiGz(forme.SemaineCible);
    XiModifier(c);
    // Puts the course back on leaving the method. It is declared before the sons' object, so it is
    // destroyed after it: the sons get their records back first, then the father.
    struct Remise {
        TCours* c;
        const TCours& sauve;
        uint32_t cours;
        ~Remise()
        {
            // Every field the trial wrote goes back.
            if (XiLireArticle(c, cours)) {
                std::memcpy(static_cast<void*>(c), &sauve, sizeof(TCours));
                XiModifier(c);
            }
        }
    } remise{c, sauve, cours};
    // A father moved to another place: its sons, placed from its start, are shifted by the difference so
    // that they stay where they are, and get their records back after.
    struct Fils {
        // Parallel lists: Sauves[i] is the record of course Numeros[i] as it was before the trial.
        std::vector<TCours> Sauves;
        std::vector<uint32_t> Numeros;
        ~Fils()
        {
            TCours* f = TableCoursCourante();
            XiPositionGuard garde(f);
            for (size_t i = 0; i < Numeros.size(); ++i)
                if (XiLireArticle(f, Numeros[i])) {
                    std::memcpy(static_cast<void*>(f), &Sauves[i], sizeof(TCours));
                    XiModifier(f);
                }
        }
    } fils;
    if (sauve.Parente == ParenteCours::Pere && forme.PlaceCible != sauve.Place && sauve.Place < PlacesSemaineGz()) {
        // Old start minus target, in signed 64 bits because both are unsigned and the result may
        // be negative. A father tried at 23 in place of 20 gives -3, and a son at offset 5 goes to
        // 2, still at place 25 of the week.
        const int64_t difference = int64_t(sauve.Place) - int64_t(forme.PlaceCible);
        TCours* f = TableCoursCourante();
        XiPositionGuard garde(f);
        for (uint32_t numero : ListerCoursFils(cours))
            if (XiLireArticle(f, numero)) {
                fils.Numeros.push_back(numero);
                fils.Sauves.push_back(*f);
                f->Place = uint32_t(std::max<int64_t>(int64_t(f->Place) + difference, 0));
                XiModifier(f);
            }
    }
    // The walk through the sons moved the table to other records; the course has to be current
    // again before the sheet is shown.
    XiLireArticle(c, cours);
    // The records are restored as soon as this call returns, so the sheet must have read what it
    // shows by then.
    crochets.ApercuFicheCours(cours, forme.PlaceCible, forme.DureeCible, forme.SemaineCible);
}

void TGrilleZoom::AppliquerDeplacementBloc(TBloc* bloc)
{
    // Only the selection block stands for the current course. Events from other blocks are ignored
    // here and in the two handlers below, since the commands would otherwise change a course that
    // was not touched.
    if (bloc == BlocSelection())
        PlacerCours();
}

void TGrilleZoom::DureeBlocChangee(TBloc* bloc)
{
    if (bloc == BlocSelection())
        ChangerDuree();
}

void TGrilleZoom::DemiBlocChange(TBloc* bloc)
{
    if (bloc == BlocSelection())
        ChangerFrequence();
}

uint32_t TGrilleZoom::DureeMaximaleBloc(int32_t direction) const
{
    // The length is computed for the current course, so SurCours is given the grid's course to
    // work on. Its second argument, 0, is the result to fall back on, and with it
    // PermissionRedimensionnement refuses to extend.
    return SurCours(FCoursCourant, uint32_t{0}, [direction] {
        return DureeExtensibleCoursCourant(direction < 0 ? -1 : 1, true, false, false, false);
    });
}

bool TGrilleZoom::PermissionRedimensionnement(int32_t direction) const
{
    TCours copie{};
    if (FCoursCourant == 0 || ModeConsultation() || !LireCours(FCoursCourant, copie))
        return false;
    // Directions 1 and 3 shorten the course, which needs more than one place. Direction 0 extends
    // it at its start and the remaining ones at its end.
    if (direction == 1 || direction == 3)
        return copie.Duree > 1;
    const bool conseil = copie.StatutCours == StatutCours::ConseilDeClasse;
    const TPlaceCours p = PlaceDeCoursDansSemaine(FCoursCourant);
    if (conseil) {
        if (p.Place >= PlacesSemaineGz())
            return false;
        // A class council may grow only within its day. With 10 places a day, one at place 27 is
        // at position 7 and has 3 places up to the day's end: length 2 may still grow, length 3
        // may not. At its start it may grow unless it is on the day's first place.
        return direction == 0 ? p.Place % PlacesJourGz() != 0 : copie.Duree < PlacesJourGz() - p.Place % PlacesJourGz();
    }
    // The maximum includes the present length, hence a strict comparison: equality means that
    // there is no room left.
    return DureeMaximaleBloc(direction == 0 ? -1 : 1) > copie.Duree;
}

void TGrilleZoom::ReafficherCoursModifie(uint32_t cours, const TypeDomaineHebdomadaire& domaine, bool selectionListe)
{
    const auto& crochets = CrochetsDesCommandesGrille();
    // The last step shared by the three commands. The places are evaluated first, because the best
    // place shown below depends on them; the course then returns to the grids, and the best-place
    // and selection blocks come after it so that they are not left under its block.
    EvaluerPlacesCours(domaine);
    MettreAJourCoursDansLesGrilles(cours, true);
    if (MontrerMeilleurePlace())
        BlocMeilleurePlace()->Forme()->raise();
    if (PlacerBlocSelection(nullptr))
        BlocSelection()->Montrer(true);
    MarquerCoursDansLesGrilles(CoursSelectionnes());
    // A placement passes true; the length and half commands pass false and leave the list's
    // selection alone.
    if (selectionListe && crochets.SelectionListeCours)
        crochets.SelectionListeCours(CoursSelectionnes());
    if (crochets.ActualiserListeCours)
        crochets.ActualiserListeCours();
    MarquerBaseModifiee();
}

bool TGrilleZoom::PlacerEtAmenagerPermis()
{
    // Repeats the calendar, week and locked-course refusals of PlacerCours, with their messages,
    // but changes nothing: a true result only lets the window open.
    TBloc* bloc = BlocSelection();
    TCours k{};
    if (Occupe != 0 || bloc == nullptr || FCoursCourant == 0 || !LireCours(FCoursCourant, k))
        return false;
    const TCours* c = &k;
    const uint32_t p = bloc->Place;
    const uint8_t a = bloc->Semaine;
    // The weeks of the active period, not the pane's own.
    const TypeDomaineHebdomadaire domaine = SemainesCourantes();
    const TypeDomaineHebdomadaire w = SemainesEffectivesDe(k, domaine, false, true) & domaine;
    const TypeDomaineHebdomadaire g = w & SemainesDuDemiGz(a);
    const bool annee = DomaineToutesSemaines(domaine);
    // The weeks come from the active period, so the calendar compared with the course's has to go
    // with that period too and may differ from the grid's own.
    const uint32_t calendrier = CalendrierPlacerEtAmenager(Calendrier(), domaine);
    const std::vector<std::string> actives = annee ? std::vector<std::string>{} : PeriodesCalendrierGz(calendrier, domaine, false);
    if (CalendrierRefuse(calendrier, *c) || SemainesRefusees(w, g, annee, actives))
        return false;
    // Locked courses hold the place while the option protects them.
    const TDiagnostics* store = ContextePlacement().Diagnostics;
    const TypeDiagnostics diagnostics = store != nullptr ? store->DiagnosticsALaPlace(g, p, 0) : TypeDiagnostics{};
    if (c->StatutCours == StatutCours::Enseignement && ContextePlacement().NePasDepositionnerCoursVerrouilles() &&
        (diagnostics.Contient(DiagOccupeVerrouilleSouple) || diagnostics.Contient(DiagOccupeVerrouilleDure))) {
        InformerGz(TrGz("WinGrillPresenceCoursVerrCettePlageHoraire"), TrGz("WinGrillModificationImpossible"));
        return false;
    }
    // A warning only: the answer stays yes.
    AvertirSiPereMalUtilise(*c);
    return true;
}

TGrilleZoom* GrillePlacerEtAmenager()
{
    // The grid window's current pane comes first, then the planning. A grid window that has no
    // pane at its current position does not end the search, and null is returned when neither
    // gives a grid.
    if (TFicheAffGrilleZoom* f = FicheAffGrilleZoom(); f != nullptr && GrilleZoomAffichee())
        if (TGrilleZoomAvecLabel* volet = f->Grille(f->GrilleCourante()))
            return volet->Grille();
    if (TFicheAffPlanning* planning = FicheAffPlanning(); planning != nullptr && PlanningAffiche())
        return planning->Grille();
    return nullptr;
}

void PlacerEtAmenager(const std::function<void()>& ouvrirFenetre)
{
    // Hidden before the checks, so the course sheet is also gone when they refuse.
    if (const auto& masquer = CrochetsDeFenetreGrilleZoom().MasquerFicheCours)
        masquer();
    // Without a grid shown the window works on the current course with its own checks.
    TGrilleZoom* grille = GrillePlacerEtAmenager();
    if (grille != nullptr && !grille->PlacerEtAmenagerPermis())
        return;
    if (ouvrirFenetre)
        ouvrirFenetre();
}
