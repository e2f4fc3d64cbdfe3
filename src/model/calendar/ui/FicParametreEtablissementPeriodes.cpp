/*
 * Lets the user cut the school year into periods, within at most two calendars, and edit those
 * periods from a week grid and a list. The user's actions arrive through callbacks that carry the
 * calendar's rank, check consultation mode and closed periods, write to the tables, then mostly
 * end in ApresChangement, which recomputes the week data and redraws through ActualiserPage. Both
 * calendars can hold the same period, so a change made in one first gives the other a copy of its
 * own. The calls ending in "Courante" act on the table's current record, so the period must be
 * read just before them. The selected periods are common to both calendars and stay sorted,
 * because the refresh looks them up by binary search.
 */
#include "model/calendar/ui/FicParametreEtablissementPeriodes.h"

#include "controls/buttons/QxSkinBouton.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/panels/QxSkinPanelTitre.h"
#include "controls/dialogs/QxbsColorCtrls.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "controls/edits/Saisies.h"
#include "controls/calendar/VclEdDom.h"
#include "controls/lists/VclListe.h"
#include "controls/lists/VokStringList.h"
#include "controls/gfx/Couleurs.h"
#include "controls/gfx/DessinCellule.h"
#include "controls/gfx/ImagesRessources.h"
#include "controls/gfx/TexteTraduit.h"
#include "datafile/CadreTables.h"
#include "datafile/OuvertureBase.h"
#include "datafile/Xi.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/DateUtils.h"
#include "framework/time/ListeCardinaux.h"
#include "framework/base/Dictionnaire.h"
#include "lists/WinColon.h"
#include "model/calendar/Alternances.h"
#include "model/calendar/AlternancesPeriodesCalendriers.h"
#include "model/calendar/AnneeScolaire.h"
#include "model/calendar/CrochetsCalendrier.h"
#include "model/calendar/Periodes.h"
#include "model/calendar/PeriodesDecoupages.h"
#include "model/courses/CoursDesPeriodes.h"
#include "model/records/Calendriers.h"
#include "model/records/Domaines.h"
#include "settings/InfosBase.h"
#include "settings/ui/GroupesParametres.h"

#include <QtGui/QPainter>
#include <QtGui/QResizeEvent>
#include <QtWidgets/QLabel>

#include <algorithm>
#include <set>

namespace ficperiodes {

// The trailing space is part of the root: NumeroLibre skips exactly these 4 characters to read the
// number after it, so the two change together.
constexpr const char* RacineVOK = "VOK ";
// The rank a calendar waits under while the cutting that replaces it is made (a base has ranks 1 and 2).
constexpr uint32_t RangCalendrierRemplace = 3;
// The page width and the calendar height only serve the first geometry set by Construire; Disposer
// then computes both from the real size of the frame. The margin and the button height serve in
// both places.
constexpr int32_t LargeurPage = 740, HauteurCalendrier = 190, Marge = 6, HauteurBouton = 24;

// The periods of the calendar without the whole-year one. Empty for calendar 0 and for a calendar
// not cut yet, which CreationPeriode takes as the sign that the first cut must make two periods.
std::vector<uint32_t> PeriodesDuCalendrier(uint32_t calendrier)
{
    TListeCardinauxTemporaire liste;
    if (calendrier != 0)
        ListerPeriodesCalendrier(calendrier, false, liste.L);
    // A calendar without periods of its own lists the full year.
    std::vector<uint32_t> periodes(liste.L.Elements, liste.L.Elements + liste.L.Nombre);
    std::erase(periodes, IdentPeriodeAnneeComplete());
    return periodes;
}

// The first period, in listing order, that holds the week, or 0 when none does. Callers looking
// for a neighbour ask for the week before a boundary or the week after a run, and rely on that 0
// at the ends of the year.
uint32_t PeriodeDeSemaine(uint32_t calendrier, int32_t semaine)
{
    for (uint32_t p : PeriodesDuCalendrier(calendrier))
        if (DomaineSemainesPeriode(p).Contient(semaine))
            return p;
    return 0;
}

// The current period made the table's current record; false when it is gone.
bool SurPeriode(uint32_t periode)
{
    // A missing table, a zero number and a failed read all give false. On success the fields
    // reached through the handle are those of this period until another record is read.
    TPeriode* h = HandlePeriodes();
    return h != nullptr && periode != 0 && XiLireArticle(h, periode);
}

// -1 means that there is no such period; the grid turns it into the button face colour. SurPeriode
// is evaluated first, and it is this read that makes Couleur the right one.
int32_t CouleurDePeriode(uint32_t periode) { return SurPeriode(periode) ? HandlePeriodes()->Couleur : -1; }

// Empty when the period is gone, so the result then never equals the custom root that
// CreationPeriode compares it with.
std::string RacineDePeriode(uint32_t periode) { return SurPeriode(periode) ? LibelleRacinePeriodeCourante() : ""; }

std::string AbreviationDePeriode(uint32_t periode) { return SurPeriode(periode) ? AbreviationPeriodeCourante() : ""; }

// The run of consecutive weeks of the set that holds the week.
TypeDomaineHebdomadaire RunDe(const TypeDomaineHebdomadaire& semaines, int32_t semaine)
{
    // Stays empty when the week is not in the set.
    TypeDomaineHebdomadaire run;
    if (!semaines.Contient(semaine))
        return run;
    // Goes back to the first week of the run, then forward until a gap or week 52. With weeks 1 to
    // 10 and 20 to 30, week 22 brings d back to 20 and the run is 20 to 30; weeks 1 to 10 are left
    // out.
    int32_t d = semaine;
    while (d > 1 && semaines.Contient(d - 1))
        --d;
    for (int32_t w = d; w <= 52 && semaines.Contient(w); ++w)
        run.Inclure(w);
    return run;
}

// An empty set is no block at all; it is tested first so that the answer does not depend on what
// EstUnSeulBloc makes of it.
bool UnSeulBloc(const TypeDomaineHebdomadaire& semaines)
{
    return !semaines.EstVide() && TMethodesDomaine::EstUnSeulBloc(semaines);
}

// The colour of a new period: among the palette's sixth to fifteenth entries, the least used by the
// periods that are not the whole year, neither a nor b; the first such on a tie.
int32_t ChoisirCouleurPeriode(int32_t a, int32_t b)
{
    std::array<int32_t, PalettePeriodes.size()> usages{};
    TPeriode* h = HandlePeriodes();
    if (h != nullptr) {
        // The loop reads one record after another and so moves the table's current record, which
        // callers may be working on; hence the position guard around it.
        XiPositionGuard garde(h);
        for (uint32_t n : cadre::NumerosDansIndex(h, 0))
            if (XiLireArticle(h, n) && !(h->DomainePeriode == TypeDomaineHebdomadaire::Toutes()))
                for (size_t i = 0; i < PalettePeriodes.size(); ++i)
                    if (PalettePeriodes[i] == h->Couleur)
                        ++usages[i];
    }
    // An index into the palette, -1 until an entry is accepted. If the sixth, seventh and eighth
    // entries are used 2, 1 and 1 times and the others more, the seventh is kept: the eighth is
    // not strictly less used.
    int32_t candidat = -1;
    for (size_t i = 5; i < PalettePeriodes.size(); ++i) {
        if (PalettePeriodes[i] == a || PalettePeriodes[i] == b)
            continue;
        if (candidat < 0 || usages[i] < usages[size_t(candidat)])
            candidat = int32_t(i);
    }
    // The fallback is for a palette whose entries from the sixth on are all excluded by a and b; a
    // colour is then returned even though it repeats a neighbour's.
    return candidat < 0 ? PalettePeriodes[5] : PalettePeriodes[size_t(candidat)];
}

// The smallest positive number no custom period uses; labels without a number after the root count
// for nothing.
int32_t NumeroLibre()
{
    // Sorted set of the numbers already taken; the count below needs no order, only membership.
    std::set<int32_t> pris;
    TPeriode* h = HandlePeriodes();
    if (h != nullptr) {
        XiPositionGuard garde(h);
        for (uint32_t n : cadre::NumerosDansIndex(h, 0)) {
            if (!XiLireArticle(h, n) || LibelleRacinePeriodeCourante() != RacineVOK)
                continue;
            const std::string libelle = LibellePeriodeCourante();
            const std::string suite = libelle.size() > 4 ? libelle.substr(4) : "";
            // Only digits, and at most 8 of them: the largest value, 99999999, fits an int, so
            // stoi cannot throw. A label such as "VOK 2A" is ignored.
            if (!suite.empty() && suite.size() < 9 && std::all_of(suite.begin(), suite.end(), ::isdigit))
                pris.insert(std::stoi(suite));
        }
    }
    // With 1, 2 and 4 taken this stops at 3, so the number of a deleted period is given again.
    int32_t n = 1;
    while (pris.count(n) != 0)
        ++n;
    return n;
}

// Label, abbreviation, root, colour and open state given to the period just made.
bool Decorer(uint32_t periode, const std::string& abreviation, const std::string& racine, int32_t couleur,
             bool cloturee)
{
    // The period is made current first, then the writes follow one another on that record. The
    // chain stops at the first failure, so false can mean that some of the fields were written and
    // the later ones not.
    return SurPeriode(periode) && ModifierAbreviationPeriodeCourante(abreviation) &&
           ModifierLibelleRacinePeriodeCourante(racine) && ModifierCouleurPeriodeCourante(couleur) &&
           ModifierEstClotureePeriodeCourante(cloturee);
}

// A custom period "VOK n" over the weeks in the calendar; its record number, 0 on failure.
uint32_t CreerPeriodeVOK(const TypeDomaineHebdomadaire& semaines, uint32_t calendrier, int32_t eviterA, int32_t eviterB)
{
    // The number is chosen before the period exists; once created, the period would count among
    // those that use one.
    const std::string numero = std::to_string(NumeroLibre());
    const std::string libelle = RacineVOK + numero;
    if (!CreerPeriode(libelle, semaines, calendrier))
        return 0;
    // CreerPeriode leaves the new period current. Its number is taken at once, because choosing
    // the colour scans the whole table.
    const uint32_t p = PeriodeCourante();
    // The abbreviation is the first letter of the label and the number, cut to two characters:
    // "VOK 3" gives "V3" and "VOK 12" gives "V1".
    Decorer(p, (libelle.substr(0, 1) + numero).substr(0, 2), RacineVOK, ChoisirCouleurPeriode(eviterA, eviterB), false);
    return p;
}

// Before a period of C changes while the other calendar D holds it too: D is given a copy that takes
// over the period's relations in D. The copy, 0 when none was needed.
uint32_t DupliquerPourAutreCalendrier(uint32_t periode, uint32_t autre)
{
    // No copy is needed without another calendar, or when that calendar does not hold the period.
    // The caller passes the 0 on to TerminerDuplication, which then does nothing.
    if (autre == 0 || !PeriodeDansCalendrier(periode, autre) || !SurPeriode(periode))
        return 0;
    // All that the copy needs is put in local variables here, because the relation search and the
    // creation below change the current record.
    const std::string libelle = LibellePeriodeCourante();
    const std::string abreviation = AbreviationPeriodeCourante();
    const std::string racine = LibelleRacinePeriodeCourante();
    const int32_t couleur = HandlePeriodes()->Couleur;
    const bool cloturee = HandlePeriodes()->EstCloturee;
    const TypeDomaineHebdomadaire semaines = HandlePeriodes()->DomainePeriode;
    // The relation with the default alternation is removed rather than moved, so that
    // DeplacerRelationsPeriode carries only the others to the copy.
    if (ChercherRelation(IdentAlternanceParDefaut(), periode, autre))
        SupprimerRelationCourante(true);
    // The original still bears its label, so the copy waits under the label with "1" added: the
    // copy of "VOK 2" is first "VOK 21". TerminerDuplication gives it the true label back.
    if (!CreerPeriode(libelle + "1", semaines, autre))
        return 0;
    const uint32_t copie = PeriodeCourante();
    Decorer(copie, abreviation, racine, couleur, cloturee);
    DeplacerRelationsPeriode(autre, periode, copie);
    return copie;
}

// After the change of a duplicated period: the copy takes the former label, or D gets the period back.
void TerminerDuplication(uint32_t periode, uint32_t copie, uint32_t autre, const std::string& ancienLibelle,
                         bool reussi)
{
    // To be called after the change whether or not it succeeded. On success the period has gone
    // its own way and the copy stands for the former state in the other calendar; on failure the
    // two are still alike, so the period takes the copy's place there again.
    if (copie == 0)
        return;
    if (reussi)
        ModifierLibellePeriode(copie, ancienLibelle);
    else
        RemplacerPeriodeDansCalendrier(copie, autre, periode);
}

// Gives the period new weeks in one calendar while the other keeps the former weeks through a
// copy. The label is read first because it is what the copy must receive at the end. Pass 0 for
// autre when there is no other calendar to preserve. False means that the new weeks were not
// accepted.
bool ChangerSemaines(uint32_t periode, const TypeDomaineHebdomadaire& semaines, uint32_t autre)
{
    const std::string ancien = LibellePeriode(periode);
    const uint32_t copie = DupliquerPourAutreCalendrier(periode, autre);
    const bool reussi = ChangerDomainePeriode(periode, semaines);
    TerminerDuplication(periode, copie, autre, ancien, reussi);
    return reussi;
}

void Message(const std::string& texte, const std::string& titre)
{
    AfficherMessage(true, texte, titre, true, 0, BoutonsMessage::OK, 0);
}

// Only a plain Yes counts as agreement; whatever else the box returns is taken as No.
bool Question(const std::string& texte, const std::string& titre = "")
{
    return AfficherMessage(true, texte, titre, true, 0, BoutonsMessage::Oui | BoutonsMessage::Non, 1) ==
           ResultatMessage::Oui;
}

// The text shown when a closed period prevents an action, ending with the label of the period
// concerned.
std::string TexteCloture(uint32_t periode)
{
    return TraduireCle("FicParametreEtablissementPeriodesPeriodeCloturee") + " " + LibellePeriode(periode);
}

// A closed period among the giver and the taker refuses; otherwise the user is asked.
bool ConfirmerSuppressionPeriodes(uint32_t calendrier, uint32_t donneurDisparu, uint32_t preneur, uint32_t donneurGarde)
{
    // The giver comes either as the one that disappears or as the one that is kept, and the other
    // argument is 0. Zeros and periods that no longer exist are passed over, and the first closed
    // one found is named in the message. True therefore means both that nothing is closed and that
    // the user agreed.
    const std::string titre = TraduireCle("FicParametreEtablissementPeriodesSuppressionImpossible");
    for (uint32_t p : {calendrier != 0 ? donneurDisparu : 0u, preneur, donneurGarde})
        if (p != 0 && PeriodeExiste(p) && EstClotureePeriode(p)) {
            Message(TexteCloture(p), titre);
            return false;
        }
    return Question(TraduireCle("FicEtatRequeteSuppressionPeriode"));
}

// The periods of the selection whose own alternation in the calendar is neither the default nor none lose
// it when there are several; then every relation of the others in the calendar goes to the target.
void ReporterAlternancesPeriodes(const std::vector<uint32_t>& selection, uint32_t cible, uint32_t calendrier)
{
    // Pairs of period and alternation, kept apart from the removal so that the number of conflicts
    // is known before the first relation goes.
    std::vector<std::pair<uint32_t, uint32_t>> propres;
    for (uint32_t p : selection) {
        const uint32_t a = AlternanceDePeriode(p, calendrier);
        if (a != 0 && a != IdentAlternanceParDefaut())
            propres.emplace_back(p, a);
    }
    // A single alternation of its own can be carried over to the merged period. From two on there
    // is no telling which should win, so all of them are dropped: alternations 5 and 7 on two
    // selected periods both go, while 5 alone passes to the target.
    if (propres.size() >= 2)
        for (const auto& [p, a] : propres)
            if (ChercherRelation(a, p, calendrier))
                SupprimerRelationCourante(true);
    // The target is left out because its relations are already where they must be.
    for (uint32_t p : selection)
        if (p != cible)
            DeplacerRelationsPeriode(calendrier, p, cible);
}

// The hook is a std::function that stays empty until the course unit sets it, and calling an empty
// one throws; hence the test here and at the other hooks.
void RecalculerCoursDuCalendrier(uint32_t calendrier)
{
    if (const auto& recalculer = CrochetsDesCours().RecalculerSemainesCoursDuCalendrier)
        recalculer(calendrier);
}

// The course and publication updates of a moved or removed boundary.
void MettreAJourFrontiere(uint32_t calendrier, const TypeDomaineHebdomadaire& ancienE, const TypeDomaineHebdomadaire& nouveauE,
                          const TypeDomaineHebdomadaire& nouveauL, const TypeDomaineHebdomadaire& ancienL)
{
    // Four sets of the same type, in the order old E, new E, new L, old L. The compiler cannot
    // catch a swap, so keep to this order; E is the first of the two periods and L the second, and
    // an empty new set stands for a period that is gone.
    MettreAJourCoursFrontiere(calendrier, ancienE, nouveauE, nouveauL, ancienL);
    if (const auto& publications = CrochetsDeLaFichePeriodes().MettreAJourPublicationsFrontiere)
        publications(calendrier, ancienE, nouveauE, nouveauL, ancienL);
}

// With one period left in the table there is nothing to choose between, so the choice returns to
// the whole year. The chosen period and the current weeks are set together because they describe
// the same choice.
void AnneeCompleteSiSeulePeriode()
{
    if (NombrePeriodes() == 1) {
        PeriodeChoisie() = IdentPeriodeAnneeComplete();
        SemainesCourantes() = TypeDomaineHebdomadaire::Toutes();
    }
}

// The sort key of a row for the list's sort column.
uint32_t CleDeTri(const TLignePeriode& l, int32_t colonne, const std::vector<uint32_t>& ordreLibelles,
                  const std::vector<uint32_t>& ordreAbreviations, const std::vector<uint32_t>& ordreAlternances)
{
    // The weeks serve as the second criterion of several columns, so that rows equal on the first
    // are still ordered by date.
    const uint32_t premiere = uint32_t(TMethodesDomaine::PremiereSemaine(l.Semaines));
    const uint32_t derniere = uint32_t(TMethodesDomaine::DerniereSemaine(l.Semaines));
    // The position of the value in the sorted order. A value that appears twice has the rank of
    // its first place, so equal alternations stay together; a value that is absent gets the size
    // and so sorts last.
    const auto rang = [](const std::vector<uint32_t>& ordre, uint32_t v) {
        return uint32_t(std::find(ordre.begin(), ordre.end(), v) - ordre.begin());
    };
    // Week numbers and durations stay below 100, so multiplying the main criterion by 100 keeps
    // the two parts of a key apart. A period from week 5 to 16, 12 weeks long, has the key 512
    // when sorted by start and 1612 when sorted by end.
    switch (colonne) {
    case 1: return premiere + 100 * uint32_t(l.Couleur & 0xFFFFFF) % 1000000u;
    case 2: return rang(ordreLibelles, l.Periode);
    case 3: return rang(ordreAbreviations, l.Periode);
    case 5: return 100 * derniere + l.NombreSemaines;
    case 6: return premiere + 100 * l.NombreSemaines;
    case 7: return l.Alternance <= 1 ? premiere : premiere + 100 * rang(ordreAlternances, l.Alternance);
    case 8: return premiere + 100 * l.EstCloturee;
    default: return 100 * premiere + l.NombreSemaines;
    }
}

// The four tables share the column number as index, from 1 to 8; entry 0 is only there to avoid an
// offset. Column 1 has no title text because DessinerTitre draws the palette image there.
const char* const TitresColonnes[9] = {"",
                                       "",
                                       "WinConstPeriode",
                                       "FicEtatAbreviationPeriode",
                                       "FicEtatDateDebutPeriode",
                                       "FicEtatDateFinPeriode",
                                       "FicEtatDureePeriode",
                                       "FicEtatAlternancePeriode",
                                       "FicEtatCloturePeriode"};
// An empty entry gives the column no legend; the others are translation keys.
const char* const LegendesColonnes[9] = {"", "", "", "FicParametreEtablissementAbreviation", "", "",
                                         "FicParametreEtablissementNbSemainesOuvrees", "",
                                         "FicParametreEtablissementPeriodeCloturee"};
constexpr int32_t LargeursColonnes[9] = {0, 25, 130, 40, 120, 120, 67, 90, 30};
// The list knows its columns by these names and the page by their numbers. The sort callback goes
// from one to the other by looking the name up here, so a new column needs its entry in all of the
// tables.
const char* const NomsColonnes[9] = {"", "couleur", "libelle", "abreviation", "debut", "fin", "duree", "alternance",
                                     "cloture"};

} // namespace ficperiodes


// Built at the first call, so other units can set their hooks before any page exists, whatever the
// order in which the program initialises them.
CrochetsFichePeriodes& CrochetsDeLaFichePeriodes()
{
    static CrochetsFichePeriodes crochets;
    return crochets;
}

// The widgets must exist before Disposer places them, and the calendars must be known before both,
// since the layout depends on whether a second one is shown.
TFichePeriodes::TFichePeriodes(QWidget* owner) : TQxSkinFrame(owner)
{
    FCocheCroixRouge = ChargerImageRessource(TClasseGraphique::Png, "CocheCroixRouge");
    // The first and second calendars in rank order.
    std::vector<std::pair<uint32_t, uint32_t>> calendriers;
    // Rank first in the pair, so that the sort below orders by rank and then by record number.
    ParcourirCalendriers(0, [&] {
        const uint32_t c = CalendrierEnCours();
        calendriers.emplace_back(RangDuCalendrier(c), c);
        return false;
    });
    std::sort(calendriers.begin(), calendriers.end());
    // Slots 1 and 2 are filled in order and slot 0 is left unused, so the rank can be used
    // directly as index. A calendar alone goes to slot 1 whatever its stored rank.
    for (size_t i = 0; i < calendriers.size() && i < 2; ++i)
        FCalendriers[i + 1] = calendriers[i].second;
    // The page opens with the current period selected, except for the whole year, which has no row
    // of its own. A single element is sorted, as the binary searches require.
    if (PeriodeExiste(PeriodeChoisie()) && PeriodeChoisie() != IdentPeriodeAnneeComplete())
        FPeriodesSelectionnees.push_back(PeriodeChoisie());
    Construire();
    Disposer();
    ActualiserPage();
}

void TFichePeriodes::resizeEvent(QResizeEvent* e)
{
    // Construire resizes the frame before making any widget, so a size event can come while there
    // is nothing to place yet.
    TQxSkinFrame::resizeEvent(e);
    if (PanelTitrePeriodes != nullptr)
        Disposer();
}

// The two calendars share the height that the title and the row of buttons leave.
void TFichePeriodes::Disposer()
{
    using namespace ficperiodes;
    // Below 400 by 300 the layout stops shrinking and is cut off instead, which keeps the computed
    // widths and heights positive.
    const int32_t l = std::max(width(), 400) - 2 * Marge;
    const int32_t yBoutons = std::max(height(), 300) - Marge - HauteurBouton;
    // A calendar shown alone takes the whole height.
    const bool deux = Calendrier(2) != 0 || FSansModele[2];
    // With the first height of 460, yBoutons is 460 - 6 - 24 = 430 and two calendars get (430 - 34
    // - 12) / 2 = 192 each, where one alone gets 430 - 34 - 6 = 390. The floor of 120 leaves 30
    // pixels to the list, which starts 90 below the top of its panel.
    const int32_t h = std::max(120, deux ? (yBoutons - 34 - 2 * Marge) / 2 : yBoutons - 34 - Marge);
    PanelTitrePeriodes->setGeometry(Marge, Marge, l, 22);
    for (int32_t rang : {1, 2}) {
        const size_t i = size_t(rang);
        PanelCalendrier[i]->setGeometry(Marge, 34 + (rang - 1) * (h + Marge), l, h);
        BtnSupprimerCalendrier[i]->setGeometry(l - 200, 0, 200, 20);
        DomaineDesPeriodesCalendrier[i]->setGeometry(0, 24, l, 62);
        // The invitation to choose a type and the list share the same place; ActualiserCalendrier
        // shows one or the other according to whether the calendar exists.
        PanelTypeCalendrierPasChoisi[i]->setGeometry(0, 90, l, h - 90);
        ListePeriodesCalendrier[i]->setGeometry(0, 90, l, h - 90);
    }
    // Placed where the first calendar would be: this button is visible only while that calendar's
    // panel is not.
    BtnPremierCalendrier->setGeometry(Marge, 34, 200, HauteurBouton);
    BtnDeuxiemeCalendrier->setGeometry(Marge, yBoutons, 220, HauteurBouton);
    BtnReunionPeriodes->setGeometry(Marge + 230, yBoutons, 180, HauteurBouton);
    ButtonAideQuand->setGeometry(Marge + l - 200, yBoutons, 200, HauteurBouton);
}

// The flag gathers all the replacements of the current period made while the page was open, and
// the rest of the program is told once, on closing.
TFichePeriodes::~TFichePeriodes()
{
    if (const auto& rafraichir = CrochetsDesCours().RafraichirPeriodeCourante)
        rafraichir(FPeriodeCouranteRemplacee);
}

// Makes the widgets with a provisional geometry; the constructor calls Disposer right after. Qt's
// parent and child links own them all, so nothing is deleted by hand.
void TFichePeriodes::Construire()
{
    resize(ficperiodes::LargeurPage, 2 * ficperiodes::HauteurCalendrier + 80);
    PanelTitrePeriodes = new TQxSkinPanelTitre(this);
    PanelTitrePeriodes->SetCaption(TexteTraduit("FicEtatPériodes"));
    PanelTitrePeriodes->setGeometry(ficperiodes::Marge, ficperiodes::Marge, ficperiodes::LargeurPage - 2 * ficperiodes::Marge, 22);
    for (int32_t rang : {1, 2})
        ConstruireCalendrier(rang);
    // The row under two calendars of the initial height: 34 + 2 * (190 + 6) = 426.
    constexpr int32_t y = 34 + 2 * (ficperiodes::HauteurCalendrier + ficperiodes::Marge);
    const auto bouton = [this](const char* cle, int32_t x, int32_t largeur) {
        auto* b = new TQxbsSkinButton(this);
        b->SetCaption(TexteTraduit(cle));
        b->setGeometry(x, y, largeur, 24);
        return b;
    };
    BtnPremierCalendrier = bouton("FicParametreEtablissementPeriodesDecouperLAnnee", ficperiodes::Marge, 200);
    BtnPremierCalendrier->setGeometry(ficperiodes::Marge, 34, 200, 24);
    BtnPremierCalendrier->OnClick = [this](QObject*) { BtnCreerCalendrierClick(1); };
    BtnDeuxiemeCalendrier = bouton("FicParametreEtablissementPeriodesCreerDecoupage", ficperiodes::Marge, 220);
    BtnDeuxiemeCalendrier->OnClick = [this](QObject*) { BtnCreerCalendrierClick(2); };
    BtnReunionPeriodes = bouton("FicParametreEtablissementPeriodesReunirPeriodes", ficperiodes::Marge + 230, 180);
    BtnReunionPeriodes->OnClick = [this](QObject*) { BtnReunionPeriodesClick(); };
    ButtonAideQuand = bouton("FicParametreEtablissementPeriodesQuand", ficperiodes::LargeurPage - ficperiodes::Marge - 200, 200);
    ButtonAideQuand->OnClick = [this](QObject*) { ButtonAideQuandClick(); };
}

// Builds one calendar's panel. The callbacks capture the rank by value, so the same methods serve
// both calendars, and they look the calendar up through Calendrier(rang) when they run: the
// calendar may be created, replaced or renumbered after the widgets are made.
void TFichePeriodes::ConstruireCalendrier(int32_t rang)
{
    const size_t i = size_t(rang);
    auto* panneau = new QWidget(this);
    panneau->setProperty("tag", rang);
    panneau->setGeometry(ficperiodes::Marge, 34 + (rang - 1) * (ficperiodes::HauteurCalendrier + ficperiodes::Marge), ficperiodes::LargeurPage - 2 * ficperiodes::Marge, ficperiodes::HauteurCalendrier);
    PanelCalendrier[i] = panneau;
    LabelCalendrier[i] = new QLabel(TexteTraduit("FicParametreEtablissementPeriodesDecoupage"), panneau);
    LabelCalendrier[i]->setGeometry(0, 2, 90, 18);
    ComboCalendrier[i] = new TQxbsSkinComboBox(panneau);
    // The position in the box is used as the model number, both when ActualiserCalendrier sets the
    // current index and when ComboCalendrierChange receives it. The items must therefore stay in
    // the order of the model values.
    for (uint8_t m : {ModeleDeCalendrier::Trimestriel, ModeleDeCalendrier::Semestriel, ModeleDeCalendrier::Personnalise})
        ComboCalendrier[i]->addItem(QString::fromStdString(LibelleModeleCalendrier(m)));
    ComboCalendrier[i]->setGeometry(95, 1, 150, 17);
    // The activated signal comes only from the user, so setCurrentIndex in the refresh does not
    // start a replacement. It also comes when the item already shown is picked again, which is how
    // a calendar is reset.
    QObject::connect(ComboCalendrier[i], QOverload<int>::of(&QComboBox::activated), this,
                     [this, rang](int index) { ComboCalendrierChange(rang, index); });
    EditNomCalendrier[i] = new TQxbsSkinEdit(panneau);
    EditNomCalendrier[i]->setMaxLength(25);
    EditNomCalendrier[i]->setGeometry(255, 1, 180, 17);
    // Sent on Enter and again when the field loses focus; EditNomCalendrierExit ignores the second
    // call because the label is by then unchanged.
    QObject::connect(EditNomCalendrier[i], &QLineEdit::editingFinished, this, [this, rang] { EditNomCalendrierExit(rang); });
    BtnSupprimerCalendrier[i] = new TQxbsSkinButton(panneau);
    BtnSupprimerCalendrier[i]->SetCaption(TexteTraduit("FicParametreEtablissementPeriodesSupprimerDecoupage"));
    BtnSupprimerCalendrier[i]->setGeometry(panneau->width() - 200, 0, 200, 20);
    BtnSupprimerCalendrier[i]->OnClick = [this, rang](QObject*) { BtnSupprimerCalendrierClick(rang); };

    auto* domaine = new TCustomDomaine(panneau);
    DomaineDesPeriodesCalendrier[i] = domaine;
    domaine->setProperty("tag", rang);
    domaine->SetModeEdition(TypeModeEditionCustomDomaine::mePeriode);
    domaine->SetInfosMois(true);
    domaine->SetCellHint(true);
    domaine->SetAvecSuppressionPeriodeSurDblClick(false);
    domaine->setGeometry(0, 24, panneau->width(), 62);
    // The callbacks go in pairs: the "Requete" one says whether the gesture may begin and shows
    // the reason for a refusal, the other carries it out. The second checks again what it needs,
    // since it writes to the tables.
    domaine->SurRequeteCreationPeriode = [this, rang](TCustomDomaine*, int32_t s) { return RequeteCreationPeriode(rang, s); };
    domaine->SurCreationPeriode = [this, rang](TCustomDomaine*, int32_t s) { CreationPeriode(rang, s); };
    domaine->SurRequeteModificationPeriode = [this, rang](TCustomDomaine*, int32_t s) {
        return RequeteModificationPeriode(rang, s);
    };
    domaine->SurModificationPeriode = [this, rang](TCustomDomaine*, int32_t a, int32_t b) { ModificationPeriode(rang, a, b); };
    domaine->SurRequeteSuppressionPeriode = [this, rang](TCustomDomaine*, int32_t s) {
        return RequeteSuppressionPeriode(rang, s);
    };
    domaine->SurSuppressionPeriode = [this, rang](TCustomDomaine*, int32_t s, bool cote) { SuppressionPeriode(rang, s, cote); };
    domaine->SurSelectionPeriode = [this, rang](TCustomDomaine*, int32_t s) { SelectionPeriode(rang, s); };
    // Colour, name and abbreviation are looked up in the tables by week at the moment the grid
    // asks, so the grid holds no copy that a change could leave out of date.
    domaine->SurAccederCouleurPeriode = [this, rang](TCustomDomaine*, int32_t s) -> TColor {
        const int32_t c = ficperiodes::CouleurDePeriode(ficperiodes::PeriodeDeSemaine(Calendrier(rang), s));
        return c < 0 ? clBtnFace : TColor(c);
    };
    domaine->SurAccederNomPeriode = [this, rang](TCustomDomaine*, int32_t s) {
        const uint32_t p = ficperiodes::PeriodeDeSemaine(Calendrier(rang), s);
        return p != 0 ? LibellePeriode(p) : std::string();
    };
    domaine->SurAccederAbreviationPeriode = [this, rang](TCustomDomaine*, int32_t s) {
        return ficperiodes::AbreviationDePeriode(ficperiodes::PeriodeDeSemaine(Calendrier(rang), s));
    };
    // The grid counts weeks from 1 and the date function is given a count from 0: week 1 asks for
    // the date at 0 weeks from the start of the year.
    domaine->SurAccederInfoFantome = [](TCustomDomaine*, int32_t s) {
        return TMethodesCalendrier::DateDeLaSemaine(s - 1, InfosBase().DateDebutAnnee);
    };
    domaine->SurPostModificationDomaine = [this](QObject*) { ActualiserPage(); };

    PanelTypeCalendrierPasChoisi[i] = new QLabel(TexteTraduit("FicParametreEtablissementPeriodesChoissisezTypeCalendrier"), panneau);
    PanelTypeCalendrierPasChoisi[i]->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    PanelTypeCalendrierPasChoisi[i]->setAlignment(Qt::AlignCenter);
    PanelTypeCalendrierPasChoisi[i]->setGeometry(0, 90, panneau->width(), ficperiodes::HauteurCalendrier - 90);
    PreparerListePeriodes(rang);
}

// Sets up the list under the grid: eight columns, one title row and a single sort level. The
// drawing and entry routines capture the rank and the column, so all the columns go through the
// same three methods.
void TFichePeriodes::PreparerListePeriodes(int32_t rang)
{
    const size_t i = size_t(rang);
    auto* liste = new TQxSkinListe(PanelCalendrier[i]);
    ListePeriodesCalendrier[i] = liste;
    liste->setProperty("tag", rang);
    liste->Liste()->SetFixedCols(0);
    liste->Liste()->SetFixedRows(1);
    liste->SetScrollBars(TScrollStyle::ssVertical);
    liste->SetNombreTris(1);
    for (int32_t c = 1; c <= 8; ++c) {
        TRoutineSaisieColonne saisie;
        // Start, end and duration follow from the weeks and are changed only by moving boundaries
        // in the grid. These three columns keep an empty entry routine.
        if (c != 4 && c != 5 && c != 6)
            saisie = [this, rang, c](TVokStringList* l, int32_t, int32_t ligne, TypeToucheDeValidation&, bool& continuer) {
                continuer = false;
                SaisirCellule(rang, c, ligne, l);
            };
        liste->AjouterColonne(
            ficperiodes::NomsColonnes[c], ficperiodes::LargeursColonnes[c],
            [this, rang, c](TVokStringList*, int32_t, int32_t, QRect& r, TListVokDrawState) { DessinerTitre(rang, c, r); },
            nullptr,
            [this, rang, c](TVokStringList*, int32_t, int32_t ligne, QRect& r, TListVokDrawState) {
                DessinerCellule(rang, c, ligne, r);
            },
            saisie, *ficperiodes::LegendesColonnes[c] != '\0' ? TraduireCle(ficperiodes::LegendesColonnes[c]) : std::string());
    }
    liste->AffecterColonneDeTri(1, ficperiodes::NomsColonnes[4]);
    // The list gives the name of its sort column; the number found for it is what CleDeTri works
    // with. A name that matches nothing leaves the order as it was.
    liste->SurTrierColonnes = [this, rang, liste](QObject*, TypeTrisChanges) {
        const std::string nom = liste->ColonneDeTri(1);
        for (int32_t c = 1; c <= 8; ++c)
            if (nom == ficperiodes::NomsColonnes[c])
                TrierColonne(rang, c);
    };
    // The refresh selects rows itself, which comes back here. Without the test, SelectionnerLignes
    // would start a new refresh inside the first one, while the rows are only partly selected.
    liste->SurSelection = [this, rang, liste](QObject*) {
        if (FActualisation)
            return;
        // All the rows are read before SelectionnerLignes is called, because that method refreshes
        // the page and so empties the very selection being read. The list counts its selected rows
        // from 1.
        std::vector<uint32_t> lignes;
        for (int32_t k = 1; k <= liste->NombreLignesSelectionnees(); ++k)
            lignes.push_back(liste->LigneSelectionnee(k));
        SelectionnerLignes(rang, lignes);
    };
    liste->SurSuppression = [this, rang](QObject*) { SuppressionLigne(rang); };
    liste->SurAccederInfoFantome = [this, rang](QObject*, int32_t, int32_t ligne) {
        const TLigne* l = LigneDe(rang, uint32_t(ligne));
        return l != nullptr ? LibelleLigne(l->Donnees) : std::string();
    };
    liste->setGeometry(0, 90, PanelCalendrier[i]->width(), ficperiodes::HauteurCalendrier - 90);
}

// ---- Page refresh --------------------------------------------------------------------------------------

int32_t TFichePeriodes::DerniereSemaine() const
{
    // A school year without weeks has no last week; 52 is then used so that the grid and the first
    // cut still have an end.
    const int32_t d = TMethodesDomaine::DerniereSemaine(SemainesAnneeScolaire());
    return d > 0 ? d : 52;
}

// Rebuilds the rows from the tables and sorts them. Clearing the vector ends the life of pointers
// obtained from LigneDe, so none may be kept across a refresh.
void TFichePeriodes::ConstruireLignes(int32_t rang)
{
    std::vector<TLigne>& lignes = FLignes[size_t(rang)];
    lignes.clear();
    if (Calendrier(rang) == 0)
        return;
    TLignePeriode* table = nullptr;
    // The call allocates a temporary table. The rows are copied out of it with a key of 0, and it
    // is released before the sort, which needs only the copies.
    ListerPeriodesDuCalendrierDeRang(rang, table, ModeLignesCompletes);
    PourChaqueLigne(table, [&](TLignePeriode& l) {
        lignes.push_back({l, 0});
        return 0;
    });
    LibererTableTemporaire(table);
    // The orders of labels, abbreviations and alternation codes the sort keys count in.
    std::vector<uint32_t> libelles, abreviations, alternances;
    {
        // Text first and number second in the pairs, so that two periods with the same label still
        // have a fixed order.
        std::vector<std::pair<std::string, uint32_t>> a, b;
        for (const TLigne& l : lignes) {
            a.emplace_back(LibelleLigne(l.Donnees), l.Donnees.Periode);
            b.emplace_back(AbreviationLigne(l.Donnees), l.Donnees.Periode);
        }
        std::sort(a.begin(), a.end());
        std::sort(b.begin(), b.end());
        for (auto& x : a)
            libelles.push_back(x.second);
        for (auto& x : b)
            abreviations.push_back(x.second);
        // An alternation shared by several rows appears several times here; that does no harm,
        // since its rank is that of its first place.
        std::vector<std::pair<std::string, uint32_t>> c;
        for (const TLigne& l : lignes)
            c.emplace_back(CodeAlternance(l.Donnees.Alternance), l.Donnees.Alternance);
        std::sort(c.begin(), c.end());
        for (auto& x : c)
            alternances.push_back(x.second);
    }
    // The keys can only be computed now, because the rank of a label depends on all the rows.
    for (TLigne& l : lignes)
        l.Cle = ficperiodes::CleDeTri(l.Donnees, FColonneTri[size_t(rang)], libelles, abreviations, alternances);
    // Rows with equal keys keep the order in which they were listed, so they do not jump about
    // from one refresh to the next.
    std::stable_sort(lignes.begin(), lignes.end(), [](const TLigne& a, const TLigne& b) { return a.Cle < b.Cle; });
}

// Brings one calendar's widgets in line with the tables. It is called after refused changes too,
// and that is what puts a box or a grid back to the stored state.
void TFichePeriodes::ActualiserCalendrier(int32_t rang)
{
    const size_t i = size_t(rang);
    const uint32_t c = Calendrier(rang);
    // A panel is also shown for a calendar that was asked for but has no model yet; it then holds
    // only the box and the invitation to choose.
    const bool visible = c != 0 || FSansModele[i];
    PanelCalendrier[i]->setVisible(visible);
    const bool consultation = ::ModeConsultation();
    // -1 for a missing calendar, which leaves the box without a current item.
    const int32_t modele = c != 0 ? ModeleDuCalendrier(c) : -1;
    ComboCalendrier[i]->setCurrentIndex(modele);
    ComboCalendrier[i]->setEnabled(!consultation);
    EditNomCalendrier[i]->setVisible(modele == ModeleDeCalendrier::Personnalise);
    EditNomCalendrier[i]->setEnabled(!consultation);
    // While the user is typing in the field, a refresh must not replace the text with the stored
    // label.
    if (modele == ModeleDeCalendrier::Personnalise && !EditNomCalendrier[i]->hasFocus())
        EditNomCalendrier[i]->setText(QString::fromStdString(LibelleDuCalendrier(c)));
    BtnSupprimerCalendrier[i]->setVisible(c != 0);
    BtnSupprimerCalendrier[i]->setEnabled(!consultation);
    PanelTypeCalendrierPasChoisi[i]->setVisible(c == 0);
    TCustomDomaine* domaine = DomaineDesPeriodesCalendrier[i];
    domaine->setVisible(c != 0);
    ListePeriodesCalendrier[i]->setVisible(c != 0);
    // Done before the return for a missing calendar, so that the rows of a deleted one are emptied
    // as well; ReunionPossible reads them for both ranks.
    ConstruireLignes(rang);
    if (c == 0)
        return;
    const TypeInfosBase& infos = InfosBase();
    domaine->SetPremierJour(DateToStr(infos.DateDebutAnnee));
    domaine->SetNombreSemaines(DerniereSemaine());
    domaine->AffecterSemainesFeriees(SemainesFeriees());
    domaine->AffecterSemainesHachurees(SemainesClotureesDesCalendriers(rang));
    // The first week of every run of a period, and not only of the period itself: weeks 1 to 10
    // and 20 to 30 give starts at 1 and 20, so the grid has a boundary at both.
    TypeDomaineHebdomadaire debuts;
    TypeDomaineHebdomadaire choisies;
    for (uint32_t p : ficperiodes::PeriodesDuCalendrier(c)) {
        const TypeDomaineHebdomadaire d = DomaineSemainesPeriode(p);
        for (int32_t w = 1; w <= 52; ++w)
            if (d.Contient(w) && !d.Contient(w - 1))
                debuts.Inclure(w);
        // The selection must be sorted for this search. Its weeks are added up so that the grid
        // marks all the selected periods at once.
        if (std::binary_search(FPeriodesSelectionnees.begin(), FPeriodesSelectionnees.end(), p))
            choisies = choisies | d;
    }
    domaine->AffecterDebutsPeriodes(debuts);
    domaine->AffecterSemaines(choisies);
    domaine->setEnabled(!consultation);
    domaine->ToutRedessiner();

    TQxSkinListe* liste = ListePeriodesCalendrier[i];
    const std::vector<TLigne>& lignes = FLignes[i];
    TVokOptions options = consultation ? TVokOptions{} : TVokOptions(AvecMultiSelec | AvecSuppression | AvecModification);
    liste->Liste()->SetVokOptions(options);
    // Raised around the rows and the selection, for the selection callback to ignore what the
    // program does. It comes down before the option change below, which depends on the final
    // number of selected rows.
    FActualisation = true;
    liste->InitialiserLignes(int32_t(lignes.size()), 0, 0);
    liste->ViderSelection();
    for (size_t k = 0; k < lignes.size(); ++k)
        if (std::binary_search(FPeriodesSelectionnees.begin(), FPeriodesSelectionnees.end(), lignes[k].Donnees.Periode))
            liste->SelectionnerLigne(uint32_t(k + 1));
    FActualisation = false;
    // Editing only while one period is selected.
    if (!consultation && liste->NombreLignesSelectionnees() > 1)
        liste->Liste()->SetVokOptions(TVokOptions(AvecMultiSelec | AvecSuppression));
    liste->Liste()->viewport()->update();
}

void TFichePeriodes::ActualiserPage()
{
    // The layout comes first, since a created or deleted second calendar changes the height given
    // to the first.
    Disposer();
    for (int32_t rang : {1, 2})
        ActualiserCalendrier(rang);
    const int32_t nombre = int32_t(NombreCalendriers());
    const bool consultation = ::ModeConsultation();
    // The creation buttons give way as soon as the cutting is asked for, even before its model is
    // chosen, so it cannot be asked for twice. The second is offered only once the first calendar
    // really exists.
    BtnPremierCalendrier->setVisible(Calendrier(1) == 0 && !FSansModele[1]);
    BtnPremierCalendrier->setEnabled(!consultation);
    BtnDeuxiemeCalendrier->setVisible(Calendrier(1) != 0 && Calendrier(2) == 0 && !FSansModele[2]);
    BtnDeuxiemeCalendrier->setEnabled(!consultation && nombre == 1);
    BtnReunionPeriodes->setVisible(Calendrier(1) != 0 || Calendrier(2) != 0);
    // ReunionPossible reads the rows, so this must come after both calendars have been refreshed.
    BtnReunionPeriodes->setEnabled(!consultation && ReunionPossible());
    ButtonAideQuand->setVisible(true);
}

// Tells whether the selected periods may be merged. The test is made separately in both calendars,
// and one that holds none of the selected periods has no say.
bool TFichePeriodes::ReunionPossible() const
{
    if (FPeriodesSelectionnees.size() < 2)
        return false;
    for (int32_t rang : {1, 2}) {
        const std::vector<TLigne>& lignes = FLignes[size_t(rang)];
        TypeDomaineHebdomadaire semaines;
        size_t choisies = 0;
        for (const TLigne& l : lignes)
            if (std::binary_search(FPeriodesSelectionnees.begin(), FPeriodesSelectionnees.end(), l.Donnees.Periode)) {
                ++choisies;
                semaines = semaines | l.Donnees.Semaines;
            }
        if (choisies == 0)
            continue;
        // A calendar concerned by the merge must have at least two of the selected periods, and
        // must keep one that is not selected: merging all of them would leave it a single period
        // and so no cutting.
        if (choisies < 2 || choisies == lignes.size())
            return false;
        // The closed weeks are compared with the weeks themselves, so a selected period is refused
        // as soon as one of its weeks is closed in this calendar.
        if (!(semaines & SemainesClotureesDesCalendriers(rang)).EstVide())
            return false;
        // Weeks that follow one another are not merged here: 1 to 10 with 11 to 20 is refused,
        // while 1 to 10 with 20 to 30 is accepted. For neighbours, removing the boundary in the
        // grid joins them.
        if (ficperiodes::UnSeulBloc(semaines))
            return false;
    }
    return true;
}

// The common end of the changes. The week correspondence and the domains are recomputed before any
// display reads them, and the page itself is redrawn last, when the selection holds only periods
// that exist. Erasing keeps the order of the others, so the selection stays sorted.
void TFichePeriodes::ApresChangement()
{
    CalculerCorrespondanceSemaines();
    ActualiserDomaines(false);
    if (const auto& actualiser = cadre::CrochetsDuCadreTables().ActualiserAffichages)
        actualiser(0);
    // Selected periods that are gone leave the selection.
    std::erase_if(FPeriodesSelectionnees, [](uint32_t p) { return !PeriodeExiste(p); });
    ActualiserPage();
}

// The condition for writing to a calendar: not in consultation mode, and the calendar exists. The
// methods test it themselves and do not count on the widgets being disabled.
bool TFichePeriodes::ChangementPermis(int32_t rang) const { return !::ModeConsultation() && Calendrier(rang) != 0; }

// ---- Calendars -----------------------------------------------------------------------------------------

void TFichePeriodes::BtnCreerCalendrierClick(int32_t rang)
{
    // Creates nothing in the tables: it only marks the slot as waiting, which shows the panel with
    // its box. The calendar is made by ComboCalendrierChange once a model is chosen.
    if (::ModeConsultation() || (rang != 1 && rang != 2) || Calendrier(rang) != 0)
        return;
    // A second calendar makes sense only beside exactly one other.
    if (rang == 2 && NombreCalendriers() != 1)
        return;
    FSansModele[size_t(rang)] = true;
    CalculerCorrespondanceSemaines();
    AppliquerRegleCalendriers();
    ActualiserPage();
}

// Creates the calendar of this rank with the chosen model, or replaces the one that is there. From
// the first test of the existing calendar on, every way out goes through finir, so a refused
// choice is undone on screen by the refresh.
void TFichePeriodes::ComboCalendrierChange(int32_t rang, int32_t modele)
{
    if (::ModeConsultation() || (rang != 1 && rang != 2) || modele < 0 || modele > 2)
        return;
    const size_t i = size_t(rang);
    const uint32_t c = Calendrier(rang);
    // 3 - rang exchanges the two ranks: 1 gives 2 and 2 gives 1.
    const int32_t autre = 3 - rang;
    const auto finir = [&] {
        if (Calendrier(autre) == 0 && FSansModele[size_t(autre)])
            ComboCalendrier[size_t(autre)]->setCurrentIndex(-1);
        ApresChangement();
    };
    if (c != 0) {
        // Replacing a calendar deletes its periods, so it is refused while some are closed or
        // while courses depend on them by not running all year. The message names whichever reason
        // applies, or both.
        const bool clotures = !SemainesClotureesDesCalendriers(rang).EstVide();
        const bool cours = ExisteCoursNonAnnuel(c, 0);
        if (clotures || cours) {
            const char* cle = clotures && cours ? "FicParametreEtablissementCalendriersAvecCloturesPeriodesCoursPasAnnuels"
                              : clotures       ? "FicParametreEtablissementLesCalendriersAvecClotures"
                                               : "FicParametreEtablissementPeriodesCoursPasAnnuels";
            ficperiodes::Message(TraduireCle(cle), TraduireCle("FicParametreEtablissementPeriodesremplacementCalendrierimpossible"));
            finir();
            return;
        }
        // Picking the model the calendar already has means starting it again from the default
        // periods, so the user is asked first.
        if (modele == ModeleDuCalendrier(c) &&
            !ficperiodes::Question(TraduireCle("FicParametreEtablissementPeriodesReinitialisationCalendrier") + " " +
                      LibelleDuCalendrier(c) + "?")) {
            finir();
            return;
        }
    }
    // A custom calendar has a number added to its label: "1", or "2" when another custom calendar
    // already bears the "1". The search leaves the calendar it found current, which is how it is
    // compared with the one being replaced.
    std::string libelle = LibelleModeleCalendrier(uint8_t(modele));
    // The calendar being replaced does not count: its label goes with it.
    if (modele == ModeleDeCalendrier::Personnalise)
        libelle += ChercherCalendrierParCle(libelle + "1", ModeleDeCalendrier::Personnalise) &&
                           XiNumeroCourant(cadre::Handle(TableCalendrier)) != c
                       ? "2"
                       : "1";
    // The new cutting is built while the old calendar waits under a rank of its own, and takes its place only
    // once whole: a failure puts the old calendar back with its periods.
    const auto ranger = [](uint32_t calendrier, uint32_t r) {
        // The calendar is made current before its rank is written, because the write applies to
        // the current record. False covers both a failed read and a failed write.
        return XiLireArticle(cadre::Handle(TableCalendrier), calendrier) && ModifierRangCalendrierCourant(r);
    };
    if (c != 0 && !ranger(c, ficperiodes::RangCalendrierRemplace)) {
        finir();
        return;
    }
    uint32_t nouveau = 0;
    // CalendrierDuRang can find the new calendar by its rank only because the old one has just
    // left it.
    if (CreerCalendrier(libelle, uint8_t(modele), uint32_t(rang))) {
        nouveau = CalendrierDuRang(uint32_t(rang));
        CreerRelationsParDefautDuCalendrier(nouveau);
        // A custom calendar starts without periods and cannot fail here; its first two are made
        // when the user sets a first boundary in the grid.
        bool reussi = true;
        if (modele == ModeleDeCalendrier::Trimestriel)
            reussi = CreerTrimestresParDefaut(nouveau);
        else if (modele == ModeleDeCalendrier::Semestriel)
            reussi = CreerSemestresParDefaut(nouveau);
        // A calendar with only part of its periods is not kept. Setting the number back to 0 sends
        // the code below to the branch that restores the old one.
        if (!reussi) {
            SupprimerCalendrier(nouveau);
            nouveau = 0;
        }
    }
    if (c != 0) {
        if (nouveau != 0)
            SupprimerCalendrier(c);
        else
            ranger(c, uint32_t(rang));
    }
    if (nouveau != 0) {
        FCalendriers[i] = nouveau;
        FSansModele[i] = false;
        DonnerCalendrierAuxRessourcesSansCalendrier(nouveau);
        // A second calendar offers the calendar columns of the lists.
        AppliquerRegleCalendriers();
    } else if (c == 0) {
        // After a failure with no former calendar the panel stays open, so the user can choose
        // again.
        FSansModele[i] = true;
    }
    // The current period may have gone with the old calendar, or still exist without belonging to
    // any calendar. In both cases the choice falls back to the whole year, and the flag tells the
    // rest of the program on closing.
    const uint32_t courante = PeriodeChoisie();
    if (!PeriodeExiste(courante) ||
        (courante != IdentPeriodeAnneeComplete() && NombreCalendriersDePeriode(courante) == 0)) {
        FPeriodeCouranteRemplacee = true;
        PeriodeChoisie() = IdentPeriodeAnneeComplete();
    }
    finir();
}

// Only a custom calendar has a label of its own to edit. An empty or unchanged text writes
// nothing, which also absorbs the repeated signals of the field.
void TFichePeriodes::EditNomCalendrierExit(int32_t rang)
{
    const uint32_t c = Calendrier(rang);
    if (::ModeConsultation() || c == 0 || ModeleDuCalendrier(c) != ModeleDeCalendrier::Personnalise)
        return;
    const std::string libelle = EditNomCalendrier[size_t(rang)]->text().trimmed().toStdString();
    if (libelle.empty() || libelle == LibelleDuCalendrier(c))
        return;
    // The search makes the calendar current, which the label change needs.
    if (ChercherCalendrierDeRang(uint32_t(rang)))
        ModifierLibelleCalendrierCourant(libelle);
    ApresChangement();
}

// Deletes a calendar once nothing depends on it and the user has agreed. The other calendar, if
// there is one, then becomes the first.
void TFichePeriodes::BtnSupprimerCalendrierClick(int32_t rang)
{
    const uint32_t c = Calendrier(rang);
    if (!ChangementPermis(rang))
        return;
    const int32_t autreRang = 3 - rang;
    const uint32_t autre = Calendrier(autreRang);
    const std::string titre = TraduireCle("FicParametreEtablissementPeriodesSuppressionCalendrierImpossible");
    const bool clotures = !SemainesClotureesDesCalendriers(rang).EstVide();
    const bool cours = ExisteCoursNonAnnuel(c, autre);
    // Courses that do not run all year come first because they can be dealt with: the user is
    // offered to extract them. Nothing is deleted on this path even if they accept, and the
    // deletion has to be asked for again afterwards. A closed period adds its own text to the same
    // question.
    if (cours) {
        std::string texte = clotures ? TraduireCle("FicParametreEtablissementLesCalendriersAvecClotures") + "\\crlf\\" : "";
        texte += TraduireCle("FicParametreEtablissementPeriodesCoursPasAnnuels") + "\\crlf\\" +
                 TraduireCle("FicParametreEtablissementExtraireCoursPasAnnuels");
        if (ficperiodes::Question(texte, titre)) {
            if (const auto& extraire = CrochetsDeLaFichePeriodes().ExtraireCoursNonAnnuels)
                extraire(autre);
        }
        ficperiodes::AnneeCompleteSiSeulePeriode();
        return;
    }
    if (clotures) {
        ficperiodes::Message(TraduireCle("FicParametreEtablissementLesCalendriersAvecClotures"), titre);
        ficperiodes::AnneeCompleteSiSeulePeriode();
        return;
    }
    const std::string question = TraduireCle("FicParametreEtablissementPeriodesConfirmationSuppressionCalendrier") +
                                 " " + LibelleDuCalendrier(c) + "  ?";
    if (!ficperiodes::Question(question)) {
        ficperiodes::AnneeCompleteSiSeulePeriode();
        return;
    }
    SupprimerCalendrier(c);
    // Both slots are emptied, then the remaining calendar goes to slot 1 with rank 1. Deleting the
    // first calendar while the second is record 7 leaves 7 in slot 1 and nothing in slot 2, so the
    // page never shows a second calendar alone.
    FCalendriers = {};
    FSansModele = {};
    if (autre != 0 && ChercherCalendrierDIdent(IdentCalendrier(autre)))
        ModifierRangCalendrierCourant(1);
    FCalendriers[1] = autre;
    // Without any calendar left a period has no meaning as a choice, even if its record still
    // exists. The weeks follow the choice to the whole year.
    if (autre == 0 || !PeriodeExiste(PeriodeChoisie())) {
        PeriodeChoisie() = IdentPeriodeAnneeComplete();
        SemainesCourantes() = TypeDomaineHebdomadaire::Toutes();
        FPeriodeCouranteRemplacee = true;
    }
    DonnerCalendrierAuxRessourcesSansCalendrier(autre);
    ficperiodes::AnneeCompleteSiSeulePeriode();
    ApresChangement();
}

void TFichePeriodes::ButtonAideQuandClick()
{
    if (const auto& aide = CrochetsDeLaFichePeriodes().AfficherAide)
        aide("MficheQuandCreerDesPeriodes");
}

// ---- The week grid ---------------------------------------------------------------------------------------

bool TFichePeriodes::RequeteCreationPeriode(int32_t rang, int32_t semaine)
{
    if (!ChangementPermis(rang))
        return false;
    // A calendar without periods accepts its first boundary anywhere: there is no period yet that
    // could be closed.
    if (FLignes[size_t(rang)].empty())
        return true;
    const uint32_t p = ficperiodes::PeriodeDeSemaine(Calendrier(rang), semaine);
    if (p == 0)
        return false;
    // Cutting a period changes its weeks, which a closed one does not allow; the user is told
    // which one it is.
    if (EstClotureePeriode(p)) {
        ficperiodes::Message(ficperiodes::TexteCloture(p), TraduireCle("FicParametreEtablissementPeriodesCreationImpossible"));
        return false;
    }
    return true;
}

// Sets a boundary before the given week. The period that holds the week keeps what comes before,
// and a new period takes the rest of that run. A boundary before week 1 would leave nothing on its
// left, hence the minimum of 2.
void TFichePeriodes::CreationPeriode(int32_t rang, int32_t semaine)
{
    const uint32_t c = Calendrier(rang);
    if (!ChangementPermis(rang) || semaine < 2)
        return;
    const uint32_t autre = Calendrier(3 - rang);
    // The first cut makes two periods at once, so that the whole year is covered. With week 15 and
    // a year of 52 weeks they are 1 to 14 and 15 to 52. The second is given the first one's colour
    // to avoid, and is not made when the week lies after the end of the year.
    if (ficperiodes::PeriodesDuCalendrier(c).empty()) {
        const uint32_t premiere = ficperiodes::CreerPeriodeVOK(TypeDomaineHebdomadaire::DeA(1, semaine - 1), c, -1, -1);
        if (premiere != 0 && semaine <= DerniereSemaine())
            ficperiodes::CreerPeriodeVOK(TypeDomaineHebdomadaire::DeA(semaine, DerniereSemaine()), c, ficperiodes::CouleurDePeriode(premiere), -1);
        ApresChangement();
        return;
    }
    const uint32_t p = ficperiodes::PeriodeDeSemaine(c, semaine);
    if (p == 0 || EstClotureePeriode(p))
        return;
    const TypeDomaineHebdomadaire ancien = DomaineSemainesPeriode(p);
    // The new period takes the weeks from the boundary to the end of the run only. Cutting a
    // period of weeks 1 to 10 and 20 to 30 at week 5 moves 5 to 10; weeks 20 to 30 stay with the
    // old one.
    TypeDomaineHebdomadaire x;
    for (int32_t w = semaine; w <= 52 && ancien.Contient(w); ++w)
        x.Inclure(w);
    // The boundary is already the start of the period: moving all its weeks would only empty it.
    if (x == ancien)
        return;
    // Label, root and colour are read before the duplication and the write, which change the
    // current record. They are needed afterwards to name and colour the two halves.
    const std::string libelle = LibellePeriode(p);
    const std::string racine = ficperiodes::RacineDePeriode(p);
    const int32_t couleur = ficperiodes::CouleurDePeriode(p);
    // The period after the new one, if any: its colour is to be avoided, as is that of the period
    // being cut, so that neighbours in the grid can be told apart.
    const uint32_t suivante = ficperiodes::PeriodeDeSemaine(c, TMethodesDomaine::DerniereSemaine(x) + 1);
    const uint32_t copie = ficperiodes::DupliquerPourAutreCalendrier(p, autre);
    const bool reussi = ModifierDomainePeriode(p, ancien - x);
    ficperiodes::TerminerDuplication(p, copie, autre, libelle, reussi);
    if (!reussi) {
        ApresChangement();
        return;
    }
    uint32_t nouvelle = 0;
    if (racine == ficperiodes::RacineVOK) {
        nouvelle = ficperiodes::CreerPeriodeVOK(x, c, couleur, ficperiodes::CouleurDePeriode(suivante));
    } else {
        // k is the length of what the label has after its root, and 0 when it does not begin with
        // the root. An even length adds a letter and an odd one a digit, so successive cuts
        // alternate: with the root "T", "T" becomes "TA" and "TB", then "TA" becomes "TA1" and
        // "TA2".
        const size_t k = libelle.rfind(racine, 0) == 0 ? libelle.size() - racine.size() : 0;
        const bool pair = k % 2 == 0;
        const std::string libelleP = libelle + (pair ? "A" : "1");
        const std::string libelleN = libelle + (pair ? "B" : "2");
        // The abbreviation is the end of the label, where the two halves differ: "TA1" gives "A1".
        const auto deuxDerniers = [](const std::string& s) { return s.size() > 2 ? s.substr(s.size() - 2) : s; };
        if (ficperiodes::SurPeriode(p)) {
            ModifierLibellePeriodeCourante(libelleP);
            ModifierAbreviationPeriodeCourante(deuxDerniers(libelleP));
        }
        if (CreerPeriode(libelleN, x, c)) {
            // Read at once, while the created period is still the current record; Decorer and the
            // colour search then move it.
            nouvelle = PeriodeCourante();
            ficperiodes::Decorer(nouvelle, deuxDerniers(libelleN), racine, ficperiodes::ChoisirCouleurPeriode(couleur, ficperiodes::CouleurDePeriode(suivante)),
                    false);
        }
    }
    // The new period receives the relations of the one it came from, so the cut does not change
    // its alternation. If the cut period was the current one, the choice passes to the new half
    // together with its weeks.
    if (nouvelle != 0) {
        RecopierRelationsPeriode(nouvelle, p, c);
        if (PeriodeChoisie() == p) {
            PeriodeChoisie() = nouvelle;
            SemainesCourantes() = x;
            FPeriodeCouranteRemplacee = true;
        }
    }
    ApresChangement();
}

bool TFichePeriodes::RequeteModificationPeriode(int32_t rang, int32_t semaine)
{
    if (!ChangementPermis(rang))
        return false;
    const uint32_t c = Calendrier(rang);
    // The boundary lies between this week and the one before it. It can be moved only if there is
    // a period on both sides, as both will change their weeks, and if neither is closed.
    const uint32_t l = ficperiodes::PeriodeDeSemaine(c, semaine);
    const uint32_t e = ficperiodes::PeriodeDeSemaine(c, semaine - 1);
    const bool lClose = l != 0 && EstClotureePeriode(l);
    const bool eClose = e != 0 && EstClotureePeriode(e);
    if (l != 0 && e != 0 && !lClose && !eClose)
        return true;
    // A boundary that lacks one of its periods is refused without a message; only a closed period
    // is explained, the later one first.
    if (lClose || eClose)
        ficperiodes::Message(ficperiodes::TexteCloture(lClose ? l : e), TraduireCle("FicParametreEtablissementPeriodesModificationImpossible"));
    return false;
}

// Moves the boundary from week b to week e. The periods on its two sides are looked up at the old
// place, and the weeks between the two places change hands.
void TFichePeriodes::ModificationPeriode(int32_t rang, int32_t b, int32_t e)
{
    const uint32_t c = Calendrier(rang);
    if (!ChangementPermis(rang) || b == e)
        return;
    const uint32_t autre = Calendrier(3 - rang);
    const uint32_t pe = ficperiodes::PeriodeDeSemaine(c, b - 1);
    const uint32_t pl = ficperiodes::PeriodeDeSemaine(c, b);
    if (pe == 0 || pl == 0 || pe == pl)
        return;
    const TypeDomaineHebdomadaire oe = DomaineSemainesPeriode(pe), ol = DomaineSemainesPeriode(pl);
    TypeDomaineHebdomadaire ne, nl;
    // Towards the end of the year the earlier period grows. With 1 to 10 and 11 to 20, moving the
    // boundary from 11 to 14 hands over weeks 11 to 13: the periods become 1 to 13 and 14 to 20.
    // Crossing the band with ol leaves alone the weeks of a third period in between.
    if (e > b) {
        const TypeDomaineHebdomadaire bande = TypeDomaineHebdomadaire::DeA(b, e - 1);
        ne = oe | (bande & ol);
        nl = ol - bande;
    } else {
        // The same in the other direction: from 11 to 8, weeks 8 to 10 pass to the later period,
        // giving 1 to 7 and 8 to 20.
        const TypeDomaineHebdomadaire bande = TypeDomaineHebdomadaire::DeA(e, b - 1);
        ne = oe - bande;
        nl = ol | (bande & oe);
    }
    // A move that would swallow a whole period is dropped. Making a period disappear is the work
    // of SuppressionPeriode, which asks the user first.
    if (ne.EstVide() || nl.EstVide())
        return;
    if (!ficperiodes::ChangerSemaines(pe, ne, autre) || !ficperiodes::ChangerSemaines(pl, nl, autre)) {
        ApresChangement();
        return;
    }
    // The course update is given the weeks before and after, which is why the old sets were kept
    // from before the writes.
    ficperiodes::MettreAJourFrontiere(c, oe, ne, nl, ol);
    DomaineDesPeriodesCalendrier[size_t(rang)]->AffecterSemaines(nl);
    ApresChangement();
}

// The week is not looked at here: closed periods are checked, with their message, when
// SuppressionPeriode asks for confirmation.
bool TFichePeriodes::RequeteSuppressionPeriode(int32_t rang, int32_t) { return ChangementPermis(rang); }

// Removes the boundary before week a. With cote true the later period gives its weeks to the
// earlier one, with false the reverse. The giver disappears if it had no other weeks.
void TFichePeriodes::SuppressionPeriode(int32_t rang, int32_t a, bool cote)
{
    const uint32_t c = Calendrier(rang);
    if (!ChangementPermis(rang))
        return;
    const uint32_t autre = Calendrier(3 - rang);
    const uint32_t p1 = ficperiodes::PeriodeDeSemaine(c, a - 1);
    const uint32_t p2 = ficperiodes::PeriodeDeSemaine(c, a);
    if (p1 == 0 || p2 == 0 || p1 == p2)
        return;
    const uint32_t donneur = cote ? p2 : p1;
    const uint32_t preneur = cote ? p1 : p2;
    const TypeDomaineHebdomadaire ancienDonneur = DomaineSemainesPeriode(donneur);
    const TypeDomaineHebdomadaire ancienPreneur = DomaineSemainesPeriode(preneur);
    // Only the giver's run that touches the boundary moves. If the later period has weeks 11 to 20
    // and 30 to 35 and the boundary at 11 is removed with cote true, 11 to 20 are given and the
    // period remains with 30 to 35.
    const TypeDomaineHebdomadaire run = ficperiodes::RunDe(ancienDonneur, cote ? a : a - 1);
    const TypeDomaineHebdomadaire nouveauDonneur = ancienDonneur - run;
    const TypeDomaineHebdomadaire nouveauPreneur = ancienPreneur | run;
    const bool disparait = nouveauDonneur.EstVide();
    // Nothing has been written yet, so after a refusal a plain redraw is enough.
    if (!ficperiodes::ConfirmerSuppressionPeriodes(c, disparait ? donneur : 0, preneur, disparait ? 0 : donneur)) {
        ActualiserPage();
        return;
    }
    // Counted before the giver is taken out, since afterwards the answer would be one less.
    const bool deuxPeriodes = ficperiodes::PeriodesDuCalendrier(c).size() == 2;
    if (disparait)
        RetirerPeriodeDuCalendrier(donneur, c);
    else if (!ficperiodes::ChangerSemaines(donneur, nouveauDonneur, autre)) {
        ApresChangement();
        return;
    }
    bool preneurParti = false;
    if (deuxPeriodes && disparait) {
        // The calendar is left without periods.
        const uint32_t copie = ficperiodes::DupliquerPourAutreCalendrier(preneur, autre);
        (void)copie;
        RetirerPeriodeDuCalendrier(preneur, c);
        preneurParti = true;
    } else {
        ficperiodes::ChangerSemaines(preneur, nouveauPreneur, autre);
    }
    // The current period may have been the one that disappeared. The taker follows it, as it now
    // holds those weeks; if the taker has left too, the whole year is chosen.
    if (!PeriodeExiste(PeriodeChoisie())) {
        const bool reste = !preneurParti && PeriodeExiste(preneur);
        PeriodeChoisie() = reste ? preneur : IdentPeriodeAnneeComplete();
        SemainesCourantes() = reste ? nouveauPreneur : TypeDomaineHebdomadaire::Toutes();
        FPeriodeCouranteRemplacee = true;
    }
    ficperiodes::MettreAJourFrontiere(c, ancienDonneur, disparait ? TypeDomaineHebdomadaire{} : nouveauDonneur,
                         preneurParti ? TypeDomaineHebdomadaire{} : nouveauPreneur, ancienPreneur);
    // The boundary's course update has given the courses their weeks; only a calendar left without
    // periods has its courses' weeks computed again.
    if (preneurParti)
        ficperiodes::RecalculerCoursDuCalendrier(c);
    ficperiodes::AnneeCompleteSiSeulePeriode();
    ApresChangement();
}

// A click in one grid replaces the whole selection, including what was selected in the other
// calendar. A week outside every period simply clears it.
void TFichePeriodes::SelectionPeriode(int32_t rang, int32_t semaine)
{
    FPeriodesSelectionnees.clear();
    if (const uint32_t p = ficperiodes::PeriodeDeSemaine(Calendrier(rang), semaine))
        FPeriodesSelectionnees.push_back(p);
    ActualiserPage();
}

// ---- The lists ----------------------------------------------------------------------------------------------

const TFichePeriodes::TLigne* TFichePeriodes::LigneDe(int32_t rang, uint32_t ligne) const
{
    // Rows are counted from 1, so 0 is refused. The pointer leads into the row vector and is good
    // only until the next refresh.
    if (rang != 1 && rang != 2)
        return nullptr;
    const std::vector<TLigne>& lignes = FLignes[size_t(rang)];
    return ligne >= 1 && ligne <= lignes.size() ? &lignes[ligne - 1] : nullptr;
}

// The rows are a picture taken at the last refresh, so the period is checked again in the table
// before anyone writes to it; 0 if it is gone.
uint32_t TFichePeriodes::PeriodeDeLigne(int32_t rang, uint32_t ligne) const
{
    const TLigne* l = LigneDe(rang, ligne);
    return l != nullptr && PeriodeExiste(l->Donnees.Periode) ? l->Donnees.Periode : 0;
}

// Turns the selected rows into a sorted list of periods without repeats. Sorting is needed both by
// unique, which removes only neighbours, and by the binary searches of the refresh.
void TFichePeriodes::SelectionnerLignes(int32_t rang, const std::vector<uint32_t>& lignes)
{
    FPeriodesSelectionnees.clear();
    for (uint32_t l : lignes)
        if (const uint32_t p = PeriodeDeLigne(rang, l))
            FPeriodesSelectionnees.push_back(p);
    std::sort(FPeriodesSelectionnees.begin(), FPeriodesSelectionnees.end());
    FPeriodesSelectionnees.erase(std::unique(FPeriodesSelectionnees.begin(), FPeriodesSelectionnees.end()),
                                 FPeriodesSelectionnees.end());
    ActualiserPage();
}

void TFichePeriodes::TrierColonne(int32_t rang, int32_t colonne)
{
    if (rang != 1 && rang != 2)
        return;
    // Only the column is stored; the refresh recomputes the keys and sorts the rows.
    FColonneTri[size_t(rang)] = colonne;
    ActualiserPage();
}

// Deletes the period of the selected row by removing one of its boundaries, so the confirmation
// and the updates are those of the grid. Several rows at once are refused with a message.
void TFichePeriodes::SuppressionLigne(int32_t rang)
{
    const std::string titre = TraduireCle("FicParametreEtablissementPeriodesSuppressionImpossible");
    TQxSkinListe* liste = ListePeriodesCalendrier[size_t(rang)];
    if (liste->NombreLignesSelectionnees() > 1) {
        ficperiodes::Message(TraduireCle("FicParametreEtablissementPeriodesSelectionnezUnePeriode"), titre);
        return;
    }
    if (!ChangementPermis(rang) || liste->NombreLignesSelectionnees() != 1)
        return;
    const uint32_t ligne = liste->LigneSelectionnee(1);
    const TLigne* l = LigneDe(rang, ligne);
    const uint32_t p = PeriodeDeLigne(rang, ligne);
    if (l == nullptr || p == 0)
        return;
    if (EstClotureePeriode(p)) {
        ficperiodes::Message(ficperiodes::TexteCloture(p), titre);
        return;
    }
    // The row's run is given to the period before it, or, from week 1, to the one after it.
    const int32_t premiere = TMethodesDomaine::PremiereSemaine(l->Donnees.Semaines);
    const int32_t derniere = TMethodesDomaine::DerniereSemaine(l->Donnees.Semaines);
    // For weeks 11 to 20 the boundary at 11 goes and week 10's period takes the weeks. For weeks 1
    // to 10 there is nothing before, so the boundary at 11 goes in the other direction and week
    // 11's period takes them.
    if (premiere > 1)
        SuppressionPeriode(rang, premiere, true);
    else
        SuppressionPeriode(rang, derniere + 1, false);
}

// Renames a period. The other calendar keeps the old label through a copy, and if another period
// already has the same label and weeks the two are joined instead.
void TFichePeriodes::ModifierLibelle(int32_t rang, uint32_t ligne, const std::string& texte)
{
    const uint32_t p = PeriodeDeLigne(rang, ligne);
    // Trimmed before it is cut to length, so leading blanks do not use up characters. A text of
    // blanks only ends up empty and is refused below.
    std::string libelle = QString::fromStdString(texte).trimmed().left(LongueurLibellePeriode).toStdString();
    if (!ChangementPermis(rang) || p == 0 || EstClotureePeriode(p) || libelle.empty() || libelle == LibellePeriode(p))
        return;
    const uint32_t c = Calendrier(rang);
    const uint32_t autre = Calendrier(3 - rang);
    const std::string ancien = LibellePeriode(p);
    const TypeDomaineHebdomadaire semaines = DomaineSemainesPeriode(p);
    const uint32_t copie = ficperiodes::DupliquerPourAutreCalendrier(p, autre);
    uint32_t existante = 0;
    {
        TPeriode* h = HandlePeriodes();
        XiPositionGuard garde(h);
        // Both the period itself and its fresh copy are left out: the copy has the same weeks and
        // would otherwise be taken for a match.
        for (uint32_t n : cadre::NumerosDansIndex(h, IndexPeriodeLibelle))
            if (n != p && n != copie && XiLireArticle(h, n) && LibellePeriodeCourante() == libelle &&
                h->DomainePeriode == semaines) {
                existante = n;
                break;
            }
    }
    if (existante == 0) {
        const bool ecrit = ModifierLibellePeriode(p, libelle);
        ficperiodes::TerminerDuplication(p, copie, autre, ancien, ecrit);
        // In a custom calendar the new label also becomes the root. A later cut of this period
        // then builds on the name the user gave, with "A" and "B", instead of taking the next
        // number.
        if (ecrit && ModeleDuCalendrier(c) == ModeleDeCalendrier::Personnalise && ficperiodes::SurPeriode(p))
            ModifierLibelleRacinePeriodeCourante(libelle);
    } else {
        // Another period has those weeks and that label: the two become one.
        if (copie != 0)
            ModifierLibellePeriode(copie, ancien + "1");
        // Decides which of the two records survives. The period being renamed does only if it is a
        // default one in its calendar, renamed or not, and the existing one has no equal claim in
        // the other calendar.
        const bool pRemplace =
            (EstPeriodeParDefaut(p, c) && !EstPeriodeParDefaut(existante, autre)) ||
            (EstPeriodeParDefautRenommee(p, c) && !EstPeriodeParDefaut(existante, autre) &&
             !EstPeriodeParDefautRenommee(existante, autre));
        // When p survives, it takes the place of the existing period in the other calendar.
        // Otherwise p gives way to the existing one in this calendar.
        if (pRemplace && autre != 0 && PeriodeDansCalendrier(existante, autre))
            RemplacerPeriodeDansCalendrier(existante, autre, p);
        else
            RemplacerPeriodeDansCalendrier(p, c, existante);
    }
    ApresChangement();
}

void TFichePeriodes::ModifierAbreviation(int32_t rang, uint32_t ligne, const std::string& texte)
{
    const uint32_t p = PeriodeDeLigne(rang, ligne);
    if (!ChangementPermis(rang) || p == 0 || EstClotureePeriode(p))
        return;
    // Unlike a label, an abbreviation may be left empty.
    const std::string abreviation = QString::fromStdString(texte).trimmed().left(LongueurAbreviationPeriode).toStdString();
    if (ficperiodes::SurPeriode(p))
        ModifierAbreviationPeriodeCourante(abreviation);
    ApresChangement();
}

// Writes the colour as it was chosen, with no check against the colours of the other periods; only
// the automatic choice avoids repeats.
void TFichePeriodes::ModifierCouleur(int32_t rang, uint32_t ligne, int32_t couleur)
{
    const uint32_t p = PeriodeDeLigne(rang, ligne);
    if (!ChangementPermis(rang) || p == 0 || EstClotureePeriode(p))
        return;
    if (ficperiodes::SurPeriode(p))
        ModifierCouleurPeriodeCourante(couleur);
    ApresChangement();
}

// The one change of a period that is allowed while it is closed, since it is also the way to open
// it again.
void TFichePeriodes::BasculerCloture(int32_t rang, uint32_t ligne)
{
    const uint32_t p = PeriodeDeLigne(rang, ligne);
    if (!ChangementPermis(rang) || p == 0)
        return;
    // The closed weeks of each calendar holding the period follow from the stored state.
    if (ficperiodes::SurPeriode(p))
        ModifierEstClotureePeriodeCourante(!EstClotureePeriodeCourante());
    ApresChangement();
}

// Offers the alternations in the order of their codes and gives the period the chosen one. Without
// the hook there is no way to ask, so nothing happens.
void TFichePeriodes::ChoisirAlternance(int32_t rang, uint32_t ligne)
{
    const uint32_t p = PeriodeDeLigne(rang, ligne);
    const auto& choisir = CrochetsDeLaFichePeriodes().ChoisirAlternance;
    if (!ChangementPermis(rang) || p == 0 || EstClotureePeriode(p) || !choisir)
        return;
    std::vector<std::pair<std::string, uint32_t>> codes;
    TAlternance* h = HandleAlternances();
    if (h != nullptr) {
        XiPositionGuard garde(h);
        for (uint32_t n : cadre::NumerosDansIndex(h, IndexAlternanceCode))
            if (XiLireArticle(h, n))
                codes.emplace_back(CodeAlternanceCourante(), n);
    }
    std::vector<uint32_t> alternances;
    // The dialog needs only the numbers; the codes fixed their order through the index.
    for (const auto& [code, n] : codes)
        alternances.push_back(n);
    // No value means that the user gave up. The chosen alternation is looked up again before it is
    // written, as a number alone does not prove that its record exists.
    const std::optional<uint32_t> choisie = choisir(alternances, AlternanceDePeriode(p, Calendrier(rang)));
    if (choisie && AlternanceExiste(*choisie))
        ModifierAlternancePeriode(p, *choisie);
    ApresChangement();
}

void TFichePeriodes::SaisirCellule(int32_t rang, int32_t colonne, int32_t ligne, TVokStringList* liste)
{
    // From the list's row, title included, to the page's row counted from 1. With one fixed row,
    // row 1 stays 1 and the title row gives 0, for which PeriodeDeLigne finds no period.
    const uint32_t l = uint32_t(ligne - liste->FixedRows() + 1);
    const uint32_t p = PeriodeDeLigne(rang, l);
    if (p == 0 || !ChangementPermis(rang))
        return;
    // Treated before the test on closed periods; after it, a closed period could never be opened
    // again.
    if (colonne == 8) {
        BasculerCloture(rang, l);
        return;
    }
    if (EstClotureePeriode(p))
        return;
    switch (colonne) {
    case 1: {
        TQxbsSkinColorDialog dialogue;
        dialogue.Color = TColor(ficperiodes::CouleurDePeriode(p));
        // The colour is written only if the dialog is accepted; the dialog starts from the
        // period's present colour.
        if (dialogue.Executer(nullptr))
            ModifierCouleur(rang, l, int32_t(dialogue.Color));
        return;
    }
    case 2:
    case 3: {
        std::string texte = colonne == 2 ? LibellePeriode(p) : ficperiodes::AbreviationDePeriode(p);
        TypeToucheDeValidation finale{};
        // The columns may be shown in another order than their numbers, so the entry field is
        // placed by the visible position, counted from 0. The maximum length is the one the
        // writing method cuts to.
        if (SaisirTexteDansListe(liste, TypeDonnee::Texte, liste->PositionVisible(colonne) - 1, ligne,
                                 colonne == 2 ? LongueurLibellePeriode : LongueurAbreviationPeriode, true, false, nullptr,
                                 finale, texte)) {
            if (colonne == 2)
                ModifierLibelle(rang, l, texte);
            else
                ModifierAbreviation(rang, l, texte);
        }
        return;
    }
    case 7: ChoisirAlternance(rang, l); return;
    default: return;
    }
}

void TFichePeriodes::DessinerTitre(int32_t rang, int32_t colonne, QRect& rect)
{
    // Without a canvas no drawing is under way, and there is nothing to do.
    QPainter* canvas = ListePeriodesCalendrier[size_t(rang)]->Liste()->Canvas();
    if (canvas == nullptr)
        return;
    if (colonne == 1) {
        const QImage palette = ChargerImageRessource(TClasseGraphique::Png, "PaletteDesCouleurs");
        if (!palette.isNull())
            DessinerGraphiqueCentre(palette, *canvas, rect);
        return;
    }
    const QString texte = TexteTraduit(ficperiodes::TitresColonnes[colonne]);
    // The bold font is set between save and restore so that it does not carry over to the cells
    // drawn next.
    canvas->save();
    QFont police = canvas->font();
    police.setBold(true);
    canvas->setFont(police);
    DessinerTexteCellule(*canvas, rect, 3, 2, texte, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    canvas->restore();
}

// Draws one cell from the stored row, without reading the tables again except through the text
// functions. Columns drawn as pictures return early; the others only prepare a text, drawn to the
// left at the end.
void TFichePeriodes::DessinerCellule(int32_t rang, int32_t colonne, int32_t ligne, QRect& rect)
{
    TQxSkinListe* liste = ListePeriodesCalendrier[size_t(rang)];
    QPainter* canvas = liste->Liste()->Canvas();
    const TLigne* l = LigneDe(rang, uint32_t(ligne - liste->Liste()->FixedRows() + 1));
    if (canvas == nullptr || l == nullptr)
        return;
    const TLignePeriode& d = l->Donnees;
    const double premiere = InfosBase().DateDebutAnnee;
    QString texte;
    switch (colonne) {
    case 1: {
        // The square is smaller than the cell so that a margin separates the colours of two rows.
        // Hatching it in black marks a closed period while its colour stays visible.
        const QRect carre = rect.adjusted(4, 3, -4, -3);
        canvas->fillRect(carre, QCouleur(TColor(d.Couleur)));
        if (d.EstCloturee)
            HachurerRectangle(*canvas, carre, 4, clBlack, TColor(d.Couleur));
        return;
    }
    case 2: texte = QString::fromStdString(LibelleLigne(d)); break;
    case 3: texte = QString::fromStdString(AbreviationLigne(d)); break;
    case 4: texte = QString::fromStdString(TexteDateDebutDomaine(d, 0, premiere)); break;
    case 5: texte = QString::fromStdString(TexteDateFinDomaine(d, 0, premiere)); break;
    case 6: texte = QString::number(d.NombreSemaines); break;
    case 7: {
        const std::string alternance = TexteAlternanceLigne(d);
        // A question mark is centred and in red, and so has its own drawing and returns before the
        // common one, which aligns to the left.
        if (alternance == "?") {
            canvas->save();
            canvas->setPen(Qt::red);
            DessinerTexteCellule(*canvas, rect, 3, 2, QStringLiteral("?"), DT_CENTER | DT_VCENTER | DT_SINGLELINE);
            canvas->restore();
            return;
        }
        texte = QString::fromStdString(alternance);
        break;
    }
    case 8:
        // If the image could not be loaded the cell stays empty; the hatched colour still shows
        // that the period is closed.
        if (d.EstCloturee && !FCocheCroixRouge.isNull())
            DessinerGraphiqueCentre(FCocheCroixRouge, *canvas, rect);
        return;
    default: return;
    }
    DessinerTexteCellule(*canvas, rect, 3, 2, texte, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
}

// ---- Merge ------------------------------------------------------------------------------------------------

void TFichePeriodes::BtnReunionPeriodesClick()
{
    // ReunionPossible is asked again at the time of the click, as the button's state dates from
    // the last refresh.
    if (::ModeConsultation() || !ReunionPossible())
        return;
    // A copy, because the member is replaced by the merged period before the end.
    const std::vector<uint32_t> selection = FPeriodesSelectionnees;
    std::array<bool, 3> toutes{};
    TypeDomaineHebdomadaire u;
    // The merged period keeps the record of the one that starts first, and of the smallest number
    // on a tie. With periods starting at weeks 20 and 5, the second is the target. The starting
    // value of 99 lies beyond any week, so the first period is always accepted.
    uint32_t cible = 0;
    int32_t premiereCible = 99;
    for (uint32_t p : selection) {
        const TypeDomaineHebdomadaire d = DomaineSemainesPeriode(p);
        u = u | d;
        const int32_t premiere = TMethodesDomaine::PremiereSemaine(d);
        if (premiere < premiereCible || (premiere == premiereCible && p < cible)) {
            premiereCible = premiere;
            cible = p;
        }
    }
    // Finds the calendars that hold the whole selection. If both do, the merge is made in both; if
    // only one does, the other must be left as it is; if neither does, there is nothing to merge.
    for (int32_t rang : {1, 2})
        toutes[size_t(rang)] =
            Calendrier(rang) != 0 && std::all_of(selection.begin(), selection.end(), [&](uint32_t p) {
                return PeriodeDansCalendrier(p, Calendrier(rang));
            });
    const bool partout = toutes[1] && toutes[2];
    const int32_t rangSeul = toutes[1] ? 1 : toutes[2] ? 2 : 0;
    if (rangSeul == 0)
        return;
    // A course that runs on only some of the united weeks could no longer be tied to one period
    // after the merge, so it is refused before anything is written. 0 replaces the calendar when
    // the merge concerns both.
    if (ExisteCoursPartiellementSurSemaines(partout ? 0 : Calendrier(rangSeul), u)) {
        ficperiodes::Message(TraduireCle("FicParametreEtablissementCoursPasSurLesperiodesAReunir"),
                TraduireCle("FicParametreEtablissementReunionPeriodesImpossible"));
        return;
    }
    std::vector<int32_t> rangs;
    if (partout)
        rangs = {1, 2};
    else
        rangs = {rangSeul};
    uint32_t copie = 0;
    const std::string ancien = LibellePeriode(cible);
    const uint32_t autre = partout ? 0 : Calendrier(3 - rangSeul);
    // When both calendars merge, the target changes in both and no copy is wanted.
    if (!partout)
        copie = ficperiodes::DupliquerPourAutreCalendrier(cible, autre);
    // The relations pass to the target while the other periods are still in the calendar; once
    // these are taken out below, there would be nothing left to carry over.
    for (int32_t rang : rangs)
        ficperiodes::ReporterAlternancesPeriodes(selection, cible, Calendrier(rang));
    const bool reussi = ChangerDomainePeriode(cible, u);
    ficperiodes::TerminerDuplication(cible, copie, autre, ancien, reussi);
    if (reussi) {
        // The absorbed periods leave only once the target has received their weeks, so a failure
        // above leaves them in place.
        for (int32_t rang : rangs)
            for (uint32_t p : selection)
                if (p != cible)
                    RetirerPeriodeDuCalendrier(p, Calendrier(rang));
        // After all the removals, so that the courses' weeks are computed from the final periods.
        for (int32_t rang : rangs)
            ficperiodes::RecalculerCoursDuCalendrier(Calendrier(rang));
        FPeriodesSelectionnees = {cible};
        // The current period may be one of those absorbed; the merged one then takes its place,
        // with all the united weeks.
        if (!PeriodeExiste(PeriodeChoisie())) {
            PeriodeChoisie() = cible;
            SemainesCourantes() = u;
            FPeriodeCouranteRemplacee = true;
        }
    }
    ApresChangement();
}

// Makes the page known to the parameter window by its class name, with a function that builds it
// on demand. The parent passed in owns the page.
void InscrireFichePeriodes()
{
    VOK_UNITE_INSCRITE();
    InscrireClassePageParametre("TFichePeriodes", [](QWidget* proprietaire) { return new TFichePeriodes(proprietaire); });
}
