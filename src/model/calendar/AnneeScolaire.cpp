/*
 * Keeps the current base's school year: its two dates, its week numbering and its holiday weeks,
 * all read from or written to the shared settings record. A change of dates chooses a date, aligns
 * it on whole weeks, asks for confirmation, runs the registered shift steps in enum order, and
 * then stores the new dates. The steps count weeks from the old first date, so the stored dates
 * must stay the old ones until the last step has run. Other subsystems plug in through the step
 * table and the hook record, and an empty entry in either is skipped.
 */
#include "model/calendar/AnneeScolaire.h"
#include "framework/base/Crochets.h"

#include "framework/base/DateUtils.h"
#include "settings/DemiPension.h"
#include "settings/Horaires.h"
#include "settings/FluxInfosBase.h"
#include "settings/InfosBase.h"
#include "framework/base/AfficherMessage.h"
#include "datafile/ApresChargement.h"
#include "datafile/OuvertureBase.h"
#include "framework/codes/DataChange.h"
#include "framework/base/Dictionnaire.h"
#include "model/calendar/CrochetsCalendrier.h"
#include "model/calendar/JoursFeries.h"
#include "model/calendar/Periodes.h"
#include "model/calendar/Quinzaines.h"

#include <array>
#include <cmath>
#include <utility>

namespace {

// The table is built on first call, so a subsystem can register its step from a static
// initialiser, whatever the order in which units are initialised.
std::array<DecalageSemaines, size_t(EtapeChangementDates::Nombre)>& Etapes()
{
    static std::array<DecalageSemaines, size_t(EtapeChangementDates::Nombre)> etapes;
    return etapes;
}

// Drops the time of day, so that day comparisons and equality tests work on whole days.
double JourEntier(double date)
{
    return std::trunc(date);
}

// Weekday before a weekday, both 1 Sunday .. 7 Saturday.
int32_t VeilleDe(int32_t jour)
{
    return jour == 1 ? 7 : jour - 1;
}

// A weekday out of 1..7 (a corrupt record) stands for Monday, so the day walks always end.
int32_t JourValide(int32_t jour)
{
    return jour >= 1 && jour <= 7 ? jour : 2;
}

int32_t Semaine(double date, double premiere)
{
    return TMethodesCalendrier::NumeroDeSemaine(false, date, premiere);
}

// Declared here because ChangerDatesAnnee calls it before its body, which stands in a later block
// of the same unnamed namespace.
void ChangerDatesAnneeSansAttente(double n1, double n2, double o1, double o2);

// A step without a routine is passed over. The context goes by reference, so what one step writes
// in it, such as the fortnight week sets, is seen by the steps after it.
void Executer(EtapeChangementDates etape, ContexteChangementDates& contexte)
{
    if (const DecalageSemaines& routine = Etapes()[size_t(etape)])
        routine(contexte);
}

} // namespace

double PremiereDate()
{
    return InfosBase().DateDebutAnnee;
}

double DerniereDate()
{
    return InfosBase().DateFinAnnee;
}

// Takes at most six steps back. With Monday (2) as first day, a Wednesday (4) moves back two days,
// and a Monday stays where it is.
double DebutDeSemaine(double date, int32_t premierJour)
{
    premierJour = JourValide(premierJour);
    while (DayOfWeek(date) != premierJour)
        date -= 1;
    return date;
}

double FinDeSemaine(double date, int32_t premierJour)
{
    // The last day of a week is the weekday before its first: a week that starts on Monday (2)
    // ends on Sunday (1), one that starts on Sunday (1) ends on Saturday (7).
    const int32_t dernier = VeilleDe(JourValide(premierJour));
    while (DayOfWeek(date) != dernier)
        date += 1;
    return date;
}

double DebutDeSemaine(double date)
{
    return DebutDeSemaine(date, InfosBase().PremierJour);
}

double FinDeSemaine(double date)
{
    return FinDeSemaine(date, InfosBase().PremierJour);
}

double RentreeDeLAnneeScolaire(double jour)
{
    const int32_t annee = YearOf(jour);
    // 15 March 2024 gives 1 September 2023, while 10 June 2024 already gives 1 September 2024.
    return EncodeDate(MonthOf(jour) >= 6 ? annee : annee - 1, 9, 1);
}

void DatesAnneeParDefaut()
{
    TypeInfosBase& infos = InfosBase();
    infos.DateDebutAnnee = DebutDeSemaine(RentreeDeLAnneeScolaire(Today()), infos.PremierJour);
    // 363 is 51 x 7 + 6, so a first date on the first day of a week puts the last date on the last
    // day of the 52nd week.
    infos.DateFinAnnee = infos.DateDebutAnnee + JoursMaxAnnee;
}

void AlignerDatesAnnee()
{
    TypeInfosBase& infos = InfosBase();
    infos.DateDebutAnnee = DebutDeSemaine(infos.DateDebutAnnee, infos.PremierJour);
    infos.DateFinAnnee = FinDeSemaine(infos.DateFinAnnee, infos.PremierJour);
    // Aligning can stretch the year past 52 weeks. From Monday 1 September 2025 to Monday 31
    // August 2026, the end moves to Sunday 6 September, 370 days on, and is cut back to 30 August,
    // 363 days on. Comparing with 364 leaves alone a span of 363 days and a fraction.
    if (infos.DateFinAnnee - infos.DateDebutAnnee >= JoursMaxAnnee + 1)
        infos.DateFinAnnee = infos.DateDebutAnnee + JoursMaxAnnee;
}

int32_t SemaineDeLaDate(double date)
{
    return Semaine(date, PremiereDate());
}

int32_t NombreSemainesAnnee()
{
    return SemaineDeLaDate(DerniereDate());
}

// The results count from 0: the range 3..10 in the window 5..20 becomes 0..5. When the answer is
// true the two references are left untouched, so the caller must test it before using them.
bool RamenerDansFenetre(int32_t& premiere, int32_t& derniere, int32_t debut, int32_t fin)
{
    if (debut > derniere || fin < premiere)
        return true;
    premiere = std::max(premiere, debut) - debut;
    derniere = std::min(derniere, fin) - debut;
    return false;
}

std::string LibelleAnneeScolaire(std::string_view prefixe)
{
    std::string texte(prefixe);
    if (!texte.empty())
        texte += ' ';
    texte += std::to_string(YearOf(PremiereDate())) + "/" + std::to_string(YearOf(DerniereDate()));
    return texte;
}

// A week is examined when a record holds its first day, and it counts as a holiday week when its
// worked days up to the last one are covered, by one record or by several together. The records
// must come in date order, since the first one that holds a day is taken as its owner.
TypeDomaineHebdomadaire CalculerSemainesFeriees(double premiere, double derniere,
                                                const std::vector<PlageFeriee>& feries,
                                                int32_t premierJour, const std::array<bool, 7>& joursOuvres)
{
    premierJour = JourValide(premierJour);
    TypeDomaineHebdomadaire resultat{};
    // Offset of the week's last worked day from its first day: 4 for a week that starts on Monday
    // and is worked Monday to Friday. It stays 0 when no day is worked.
    int32_t dernierOuvre = 0;
    for (int32_t rang = 6; rang >= 0; --rang)
        if (joursOuvres[size_t(rang)]) {
            dernierOuvre = rang;
            break;
        }
    // joursOuvres is indexed from the week's first day, not from Sunday. With Monday (2) first,
    // Sunday (1) gives (1 - 2 + 7) % 7 = 6; the + 7 keeps the index from going negative.
    auto ouvre = [&](double jour) { return joursOuvres[size_t((DayOfWeek(jour) - premierJour + 7) % 7)]; };
    // The first record in date order that holds the day, or none.
    auto recordDe = [&](double jour) -> const PlageFeriee* {
        for (const PlageFeriee& plage : feries)
            if (JourEntier(plage.DateDebut) <= jour && jour <= JourEntier(plage.DateFin))
                return &plage;
        return nullptr;
    };
    for (const PlageFeriee& plage : feries) {
        const double fin = JourEntier(plage.DateFin);
        for (double e = JourEntier(plage.DateDebut); e <= fin; e += 1) {
            if (DayOfWeek(e) != premierJour)
                continue;
            // Jumps from the week's first day to its last worked day. The loop then goes on from
            // the day after, so the same week is not met twice for this record.
            e += dernierOuvre;
            const PlageFeriee* tenant = recordDe(e);
            // The last worked day is not a holiday, so the week is not wholly off.
            if (!tenant)
                continue;
            bool ajouter = tenant == &plage;
            // Another record owns the last worked day, for example one record for Monday and
            // Tuesday and a second for Wednesday to Friday. The week still counts if each day from
            // this record's start up to that day is in some record or is not worked.
            if (!ajouter) {
                ajouter = true;
                for (double jour = JourEntier(plage.DateDebut); jour < e && ajouter; jour += 1)
                    ajouter = recordDe(jour) != nullptr || !ouvre(jour);
            }
            const int32_t semaine = Semaine(e, premiere);
            if (ajouter && semaine >= 1 && semaine <= SemainesMaxAnnee)
                resultat.Inclure(semaine);
        }
    }
    // Weeks beyond the end of the year are marked too: a year of 45 weeks gets 46 to 52 included.
    // A full year of 52 weeks adds nothing here.
    for (int32_t semaine = Semaine(derniere, premiere) + 1; semaine <= SemainesMaxAnnee; ++semaine)
        resultat.Inclure(semaine);
    return resultat;
}

// The weekday and worked days come from the current base, but the dates are parameters, so a new
// year can be computed before its dates are stored.
TypeDomaineHebdomadaire CalculerSemainesFeriees(double premiere, double derniere)
{
    const TypeInfosBase& infos = InfosBase();
    std::vector<PlageFeriee> feries;
    if (const SourceJoursFeries& source = CrochetsDeLAnneeScolaire().JoursFeries)
        feries = source();
    return CalculerSemainesFeriees(premiere, derniere, feries, infos.PremierJour, infos.JoursOuvres);
}

TypeDomaineHebdomadaire& SemainesFeriees(int numeroBase)
{
    int numero = NumeroBase(numeroBase);
    // A number outside the array falls back to entry 0, so the reference returned designates an
    // existing record.
    if (numero < 0 || numero >= NombreInfosBases)
        numero = 0;
    return InfosBase(numero).SemainesFeriees;
}

void InscrireDecalageSemaines(EtapeChangementDates etape, DecalageSemaines routine)
{
    const auto rang = size_t(etape);
    // The cast turns a negative value into a very large one, so this single test rejects both
    // ends, Nombre included.
    if (rang < Etapes().size())
        Etapes()[rang] = std::move(routine);
}

bool DecalageSemainesInscrit(EtapeChangementDates etape)
{
    const auto rang = size_t(etape);
    return rang < Etapes().size() && Etapes()[rang];
}

TInstallationDecalageSemaines::TInstallationDecalageSemaines(EtapeChangementDates etape, DecalageSemaines routine)
    : FEtape(etape)
{
    // Keeps the former routine for the destructor. Two objects on the same step must be destroyed
    // in the reverse order of their creation, or the wrong routine is put back.
    if (size_t(etape) < Etapes().size())
        FAncienne = std::exchange(Etapes()[size_t(etape)], std::move(routine));
}

TInstallationDecalageSemaines::~TInstallationDecalageSemaines()
{
    InscrireDecalageSemaines(FEtape, std::move(FAncienne));
}

void ChangerDatesAnnee(double n1, double n2, double o1, double o2)
{
    if (const auto& attente = CrochetsDeLAnneeScolaire().SousFenetreAttente) {
        // The work holds the dates by reference, so the wait window must run it before returning,
        // and once: a second run would shift week sets that are already shifted.
        auto travail = [&] { ChangerDatesAnneeSansAttente(n1, n2, o1, o2); };
        attente(TraduireCle("WinParametreEtablissementAnneeScolairePatientez"), travail);
        return;
    }
    ChangerDatesAnneeSansAttente(n1, n2, o1, o2);
}

namespace {

void ChangerDatesAnneeSansAttente(double n1, double n2, double o1, double o2)
{
    ContexteChangementDates contexte;
    contexte.NouvellePremiere = n1;
    contexte.NouvelleDerniere = n2;
    contexte.AnciennePremiere = o1;
    contexte.AncienneDerniere = o2;
    // All three weeks are counted from the old first date. If the year now starts two weeks later,
    // SemainePremiere is 3.
    contexte.SemainePremiere = Semaine(n1, o1);
    contexte.SemaineDerniere = Semaine(n2, o1);
    contexte.SemaineAncienneDerniere = Semaine(o2, o1);
    // The holiday records are cut to the new year first because the holiday weeks on the next line
    // are computed from them. The remaining steps then find the new holiday weeks already stored.
    Executer(EtapeChangementDates::ClipperJoursFeries, contexte);
    SemainesFeriees() = CalculerSemainesFeriees(n1, n2);
    for (size_t rang = size_t(EtapeChangementDates::ContexteQuinzaines); rang < Etapes().size(); ++rang)
        Executer(EtapeChangementDates(rang), contexte);
}

} // namespace

TypeDomaineHebdomadaire DecalerDomaine(const TypeDomaineHebdomadaire& domaine, int32_t semainePremiere,
                                       int32_t semaineDerniere)
{
    // A set that covers the whole year means every week, so it is kept whole; shifting it would
    // leave gaps at one end.
    if (domaine == TypeDomaineHebdomadaire::Toutes())
        return domaine;
    TypeDomaineHebdomadaire resultat{};
    // With wF = 3 and wL = 40, week 3 becomes 1, week 40 becomes 38, and weeks 2 and 41 are
    // dropped. With wF = -1, a year that starts two weeks earlier, week 1 becomes 3. Starting from
    // 0 avoids asking the set for a negative week.
    for (int32_t semaine = std::max(semainePremiere, 0); semaine <= semaineDerniere && semaine < 56; ++semaine)
        if (domaine.Contient(semaine))
            resultat.Inclure(semaine - semainePremiere + 1);
    return resultat;
}

// ---- Confirmation and commands of a change of the year's dates --------------------------------

bool AnneeModifiee = false;

CrochetsAnneeScolaire& CrochetsDeLAnneeScolaire()
{
    static CrochetsAnneeScolaire crochets;
    return crochets;
}

void InitialiserChangementDate(TypeChangementDate& c)
{
    c = TypeChangementDate();
    c.Titre = ' ';
    c.DateInitiale = c.DateChoisie = Now();
    c.MoisAvant = 12;
    c.MoisApres = 12;
    c.PremierJourSemaine = InfosBase().PremierJour;
}

namespace {

// The date moved by whole months, its day kept but cut to the length of the target month.
double DecalerMois(double date, int64_t mois)
{
    const int32_t annee = YearOf(date), m = MonthOf(date), jour = DayOf(date);
    // Months are counted on one scale from year 0, which carries over year ends: January 2024 is
    // 24288, one month less is 24287, which gives year 2023 and month 12.
    const int64_t rang = int64_t(annee) * 12 + (m - 1) + mois;
    // Integer division rounds towards zero, so a negative rank is lowered by 11 first to round
    // down.
    const auto anneeCible = int32_t(rang >= 0 ? rang / 12 : (rang - 11) / 12);
    const auto moisCible = int32_t(rang - int64_t(anneeCible) * 12) + 1;
    if (anneeCible < 1 || anneeCible > 9999)
        return date;
    // 31 March 2024 moved back one month gives 29 February. A target year outside 1 to 9999 has
    // already returned the date unchanged.
    return EncodeDate(anneeCible, moisCible, std::min(jour, DaysInAMonth(anneeCible, moisCible)));
}

} // namespace

BornesCalendrier CalculerBornesCalendrier(double date, const TypeChangementDate& c)
{
    BornesCalendrier b;
    const double jour = JourEntier(date);
    // The month counts are unsigned, so they are widened before the sign is changed; negating 12
    // as it stands would wrap to a huge positive number.
    b.Min = DecalerMois(jour, -int64_t(c.MoisAvant));
    if (c.DateMin != 0 && JourEntier(c.DateMin) > b.Min)
        b.Min = JourEntier(c.DateMin);
    b.Max = DecalerMois(jour, int64_t(c.MoisApres));
    if (c.DateMax != 0 && JourEntier(c.DateMax) < b.Max)
        b.Max = JourEntier(c.DateMax);
    return b;
}

double DateDansBornes(double date, const BornesCalendrier& bornes)
{
    // The lower bound is applied last, so it wins if the bounds ever cross.
    return std::max(bornes.Min, std::min(bornes.Max, date));
}

void RecalculerSemainesFeriees(bool demander, bool rafraichir)
{
    // A copy is needed: SemainesFeriees returns a reference to the stored set, which is
    // overwritten just below, and the renumbering needs both sets.
    const TypeDomaineHebdomadaire anciennes = SemainesFeriees();
    const TypeDomaineHebdomadaire nouvelles = CalculerSemainesFeriees(PremiereDate(), DerniereDate());
    SemainesFeriees() = nouvelles;
    // Unchanged weeks end here, with no question, no renumbering and no refresh.
    if (anciennes == nouvelles)
        return;
    bool decaler = false;
    if (demander)
        decaler = AfficherMessage(true, TraduireCle("FicEtatModifSemainesFeriees"), "", true, 0,
                                  BoutonsMessage::Oui | BoutonsMessage::Non, 1) == ResultatMessage::Oui;
    RenumeroterQuinzainesApresFeries(anciennes, nouvelles, decaler, rafraichir);
    if (rafraichir)
        if (const auto& f = CrochetsDeLAnneeScolaire().RafraichirDomainesSemaines)
            f();
}

bool ConfirmerChangementDates(double n1, double n2, double o1, double o2)
{
    // A closed period that would fall outside the new dates is refused outright, before any
    // question is put.
    if (PeriodeClotureeHorsDates(n1, n2)) {
        AfficherMessage(true, TraduireCle("WinParametreEtablissementAnneeScolairePresencePeriodeCloturee"),
                        TraduireCle("WinParametreEtablissementAnneeScolaireModificationImpossible"), true, 0,
                        BoutonsMessage::OK, 3);
        return false;
    }
    const CrochetsAnneeScolaire& crochets = CrochetsDeLAnneeScolaire();
    // Absences and periods are tested by week, counted from the old first date because their week
    // sets are not shifted yet. Holidays, councils and sessions are tested by date.
    const int32_t wF = Semaine(n1, o1), wL = Semaine(n2, o1);
    const bool feries = JoursFeriesHorsDates(n1, n2);
    const bool absences = crochets.AbsencesHorsSemaines && crochets.AbsencesHorsSemaines(wF, wL);
    const bool periodes = PeriodeHorsSemaines(wF, wL);
    const bool conseils = crochets.ConseilsHorsDates && crochets.ConseilsHorsDates(n1, n2);
    const bool sessions = crochets.SessionsPartielles && crochets.SessionsPartielles(n1, n2);
    // An end counts as cut when the year shrinks there: a later first date or an earlier last
    // date. The message names just the stretches that are lost.
    const bool debut = o1 < n1, fin = o2 > n2;
    auto cle = [](const char* nom) { return TraduireCle(std::string("WinParametreEtablissementAnneeScolaire") + nom); };
    // Pieces joined by single blanks, the last one followed by a full stop.
    auto phrase = [](std::initializer_list<std::string> morceaux) {
        std::string texte;
        for (const std::string& m : morceaux)
            texte += (texte.empty() ? "" : " ") + m;
        return texte + ".";
    };
    const std::string au = TraduireCle("FicEtatAu");
    std::string texte;
    if (feries || absences) {
        texte = cle(feries && absences ? "AbsencesEtJrFeries" : feries ? "JrFeries" : "Absences");
        if (debut && fin)
            texte += " " + phrase({cle("Du"), DateToStr(o1), au, DateToStr(n1), cle("EtDu"), DateToStr(n2), au,
                                   DateToStr(o2)});
        else if (debut)
            texte += " " + phrase({cle("Du"), DateToStr(o1), au, DateToStr(n1)});
        else if (fin)
            texte += " " + phrase({cle("Du"), DateToStr(n2), au, DateToStr(o2)});
    }
    if (periodes || conseils) {
        if (!texte.empty())
            texte += "\r\n" + cle(periodes && conseils ? "LesPeriodesEtConseils" : periodes ? "LesPeriodes" : "LesConseils");
        else
            texte = cle(periodes && conseils ? "AttentionPeriodesEtConseils"
                        : periodes           ? "AttentionPeriodes"
                                             : "AttentionConseils");
        if (debut && fin)
            texte += " " + phrase({cle("FinissantAvant"), DateToStr(n1), cle("OuCommencantApres"), DateToStr(n2)});
        else if (debut)
            texte += " " + phrase({cle("FinissantAvant"), DateToStr(n1)});
        else if (fin)
            texte += " " + phrase({cle("CommencantApres"), DateToStr(n2)});
    }
    if (sessions) {
        if (!texte.empty())
            texte += "\r\n" + cle("DePlusSessionsPartielles");
        else
            texte = cle("AttentionSessions");
    }
    // Nothing falls outside the new dates, so the change goes on without a question.
    if (texte.empty())
        return true;
    texte += "\r\n" + cle("VoulezVousContinuer");
    return AfficherMessage(true, texte, "", true, 0, BoutonsMessage::Oui | BoutonsMessage::Non, 1) ==
           ResultatMessage::Oui;
}

int32_t ChoisirDate(const RectangleDialogueDate& rectangle, TypeChangementDate& changement)
{
    const auto& dialogue = CrochetsDeLAnneeScolaire().Dialogue;
    if (!dialogue) {
        // Callers compare the result with OK, so without a dialog the commands stop and change
        // nothing.
        changement.DateChoisie = changement.DateInitiale;
        return ResultatMessage::Aucun;
    }
    const int32_t resultat = dialogue(rectangle, changement);
    // Whatever the dialog did, the chosen date stays inside its bounds.
    changement.DateChoisie =
        DateDansBornes(changement.DateChoisie, CalculerBornesCalendrier(changement.DateInitiale, changement));
    return resultat;
}

// The order matters. The shift needs the old dates, still stored while its steps run; the year's
// weeks, the current period and the windows are refreshed after the new dates are in place.
void AppliquerNouvellesDates(double n1, double n2)
{
    TypeInfosBase& infos = InfosBase();
    ChangerDatesAnnee(n1, n2, infos.DateDebutAnnee, infos.DateFinAnnee);
    AnneeModifiee = true;
    infos.DateDebutAnnee = n1;
    infos.DateFinAnnee = n2;
    const CrochetsAnneeScolaire& crochets = CrochetsDeLAnneeScolaire();
    if (crochets.CalculerSemainesAnnee)
        crochets.CalculerSemainesAnnee();
    RecalculerPeriodeCourante();
    if (crochets.ApresChangementDates)
        crochets.ApresChangementDates(n1, n2);
    MarkCurrentBaseModified();
}

void ModifierPremiereDate(const RectangleDialogueDate& rectangle)
{
    TypeChangementDate c;
    InitialiserChangementDate(c);
    c.DateInitiale = c.DateChoisie = PremiereDate();
    // The first date can be chosen up to 20 days before the last one, which keeps the year from
    // being emptied or reversed.
    c.DateMax = DerniereDate() - 20;
    c.Titre = TraduireCle("FicParametreEtablissementAnneeScolaireDateDebut");
    if (ChoisirDate(rectangle, c) != ResultatMessage::OK || c.DateChoisie == c.DateInitiale)
        return;
    const double n1 = DebutDeSemaine(JourEntier(c.DateChoisie));
    double n2 = DerniereDate();
    // The end just chosen has priority and the other one gives way. Moving the start of a 52-week
    // year back 7 days makes a span of 370 days, so the last date also comes back 7 days.
    if (n2 - n1 >= JoursMaxAnnee + 1)
        n2 = n1 + JoursMaxAnnee;
    if (!ConfirmerChangementDates(n1, n2, PremiereDate(), DerniereDate()))
        return;
    AppliquerNouvellesDates(n1, n2);
}

void ModifierDerniereDate(const RectangleDialogueDate& rectangle)
{
    TypeChangementDate c;
    InitialiserChangementDate(c);
    c.DateInitiale = c.DateChoisie = DerniereDate();
    c.DateMin = PremiereDate() + 20;
    // The choice may go past 52 weeks. From a Monday first date, day 366 is a Wednesday, aligned
    // to the Sunday at day 370; the first date then moves forward to day 7.
    c.DateMax = PremiereDate() + 366;
    c.Titre = TraduireCle("FicParametreEtablissementAnneeScolaireDateFin");
    if (ChoisirDate(rectangle, c) != ResultatMessage::OK || c.DateChoisie == c.DateInitiale)
        return;
    const double n2 = FinDeSemaine(JourEntier(c.DateChoisie));
    double n1 = PremiereDate();
    if (n2 - n1 >= JoursMaxAnnee + 1)
        n1 = n2 - JoursMaxAnnee;
    if (!ConfirmerChangementDates(n1, n2, PremiereDate(), DerniereDate()))
        return;
    AppliquerNouvellesDates(n1, n2);
}

void RecalculerPeriodeCourante()
{
    if (NombrePeriodes() == 1)
        ChercherPeriodeAnneeComplete();
    if (const auto& f = CrochetsDesCours().RafraichirPeriodeCourante)
        f(false);
}

namespace {
// What the settings and the calendar set in a base just created, after its dates and comment.
void DefautsNouvelleBase()
{
    TypeInfosBase& infos = InfosBase();
    // The default dates read PremierJour from this record, so the record's values must be set
    // before them.
    FixerValeursNouvelleBase(infos);
    DatesAnneeParDefaut();
    CouleursQuinzainesParDefaut();
    ActiverQuinzaines();
    QuinzainesParDefaut(false);
    InitialiserDemiPension(infos.MiJournee);
    InitialiserJoursDemiPension(infos.JoursDemiPension);
    ReinitialiserRecreations();
}
} // namespace

void InscrireAnneeScolaire()
{
    VOK_UNITE_INSCRITE();
    InscrireDefautNouvelleBase(DefautsNouvelleBase);
    // The year's dates read from a base are aligned on its weeks.
    CrochetsFluxInfosBase().NormaliserDatesAnnee = [](TypeInfosBase&) { AlignerDatesAnnee(); };
    InscrireEtapeApresChargement(EtapeApresChargement::SemainesFeriees, [] {
        // Runs after a base is loaded, without asking the user: if the holiday weeks differ from
        // the stored ones, the fortnights are renumbered without shifting those that follow.
        RecalculerSemainesFeriees(false, true);
        return true;
    });
}

void DesinscrireAnneeScolaire()
{
    DesinscrireEtapeApresChargement(EtapeApresChargement::SemainesFeriees);
}
