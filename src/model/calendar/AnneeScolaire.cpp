#include "model/calendar/AnneeScolaire.h"

#include "framework/base/DateUtils.h"
#include "settings/Horaires.h"
#include "settings/InfosBase.h"

#include <array>
#include <cmath>
#include <utility>

namespace {

SourceJoursFeries& SourceFeries()
{
    static SourceJoursFeries source;
    return source;
}

std::array<DecalageSemaines, size_t(EtapeChangementDates::Nombre)>& Etapes()
{
    static std::array<DecalageSemaines, size_t(EtapeChangementDates::Nombre)> etapes;
    return etapes;
}

std::array<TypeDomaineHebdomadaire, NombreInfosBases>& Feriees()
{
    static std::array<TypeDomaineHebdomadaire, NombreInfosBases> feriees{};
    return feriees;
}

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

double DebutDeSemaine(double date, int32_t premierJour)
{
    premierJour = JourValide(premierJour);
    while (DayOfWeek(date) != premierJour)
        date -= 1;
    return date;
}

double FinDeSemaine(double date, int32_t premierJour)
{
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

void DatesAnneeParDefaut()
{
    TypeInfosBase& infos = InfosBase();
    infos.DateDebutAnnee = DebutDeSemaine(JourEntier(Today()), infos.PremierJour);
    infos.DateFinAnnee = infos.DateDebutAnnee + JoursMaxAnnee;
}

void AlignerDatesAnnee()
{
    TypeInfosBase& infos = InfosBase();
    infos.DateDebutAnnee = DebutDeSemaine(infos.DateDebutAnnee, infos.PremierJour);
    infos.DateFinAnnee = FinDeSemaine(infos.DateFinAnnee, infos.PremierJour);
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

void InstallerSourceJoursFeries(SourceJoursFeries source)
{
    SourceFeries() = std::move(source);
}

TypeDomaineHebdomadaire CalculerSemainesFeriees(double premiere, double derniere,
                                                const std::vector<PlageFeriee>& feries,
                                                int32_t premierJour, const std::array<bool, 7>& joursOuvres)
{
    premierJour = JourValide(premierJour);
    TypeDomaineHebdomadaire resultat{};
    int32_t dernierOuvre = 0;
    for (int32_t rang = 6; rang >= 0; --rang)
        if (joursOuvres[size_t(rang)]) {
            dernierOuvre = rang;
            break;
        }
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
            e += dernierOuvre;
            const PlageFeriee* tenant = recordDe(e);
            if (!tenant)
                continue;
            bool ajouter = tenant == &plage;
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
    for (int32_t semaine = Semaine(derniere, premiere) + 1; semaine <= SemainesMaxAnnee; ++semaine)
        resultat.Inclure(semaine);
    return resultat;
}

TypeDomaineHebdomadaire CalculerSemainesFeriees(double premiere, double derniere)
{
    const TypeInfosBase& infos = InfosBase();
    std::vector<PlageFeriee> feries;
    if (SourceFeries())
        feries = SourceFeries()();
    return CalculerSemainesFeriees(premiere, derniere, feries, infos.PremierJour, infos.JoursOuvres);
}

TypeDomaineHebdomadaire& SemainesFeriees(int numeroBase)
{
    int numero = NumeroBase(numeroBase);
    if (numero < 0 || numero >= NombreInfosBases)
        numero = 0;
    return Feriees()[size_t(numero)];
}

void InscrireDecalageSemaines(EtapeChangementDates etape, DecalageSemaines routine)
{
    const auto rang = size_t(etape);
    if (rang < Etapes().size())
        Etapes()[rang] = std::move(routine);
}

void ChangerDatesAnnee(double n1, double n2, double o1, double o2)
{
    ContexteChangementDates contexte;
    contexte.NouvellePremiere = n1;
    contexte.NouvelleDerniere = n2;
    contexte.AnciennePremiere = o1;
    contexte.AncienneDerniere = o2;
    contexte.SemainePremiere = Semaine(n1, o1);
    contexte.SemaineDerniere = Semaine(n2, o1);
    contexte.SemaineAncienneDerniere = Semaine(o2, o1);
    Executer(EtapeChangementDates::ClipperJoursFeries, contexte);
    SemainesFeriees() = CalculerSemainesFeriees(n1, n2);
    for (size_t rang = size_t(EtapeChangementDates::ContexteQuinzaines); rang < Etapes().size(); ++rang)
        Executer(EtapeChangementDates(rang), contexte);
}

TypeDomaineHebdomadaire DecalerDomaine(const TypeDomaineHebdomadaire& domaine, int32_t semainePremiere,
                                       int32_t semaineDerniere)
{
    if (domaine == TypeDomaineHebdomadaire::Toutes())
        return domaine;
    TypeDomaineHebdomadaire resultat{};
    for (int32_t semaine = std::max(semainePremiere, 0); semaine <= semaineDerniere && semaine < 56; ++semaine)
        if (domaine.Contient(semaine))
            resultat.Inclure(semaine - semainePremiere + 1);
    return resultat;
}
