/*
 * Works out what the school calendar print shows and where it goes, without drawing anything.
 * DonneesCalendrierImpCourantes takes a snapshot of the base's settings, and LigneCalendrierImp
 * turns it into week sets and column texts. The day, cell and fortnight functions then need both,
 * and both must come from the same snapshot, since holidays are looked up by week number and
 * weekday counted from its first date. The placement functions depend only on their arguments.
 */
#include "model/calendar/ImpressionCalendrier.h"

#include "framework/base/DateUtils.h"
#include "framework/base/FormatSettings.h"
#include "framework/base/Dictionnaire.h"
#include "model/calendar/JoursFeries.h"
#include "settings/InfosBase.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

namespace impression_calendrier {

int32_t Jour(double date) { return int32_t(std::floor(date)); }

int32_t IndexSemaine(const TDonneesCalendrierImp& d, double date)
{
    // Adding 7 before the second modulo keeps the index in 0 to 6: with Monday (2) first, Sunday
    // (1) gives -1, then 6.
    return ((DayOfWeek(date) - d.PremierJour) % 7 + 7) % 7;
}

bool DansAnnee(const TDonneesCalendrierImp& d, double date)
{
    // Whole days are compared, so a time of day on the last date doesn't push it out of the year.
    return Jour(date) >= Jour(d.Premiere) && Jour(date) <= Jour(d.Derniere);
}

bool DansMois(double date, int32_t annee, int32_t mois)
{
    return YearOf(date) == annee && MonthOf(date) == mois;
}

std::string DeuxChiffres(int32_t n)
{
    char texte[8];
    std::snprintf(texte, sizeof texte, "%02d", n % 100);
    return texte;
}

} // namespace impression_calendrier
namespace ica = impression_calendrier;

TDonneesCalendrierImp DonneesCalendrierImpCourantes()
{
    const TypeInfosBase& infos = InfosBase();
    TDonneesCalendrierImp d;
    d.Premiere = infos.DateDebutAnnee;
    d.Derniere = infos.DateFinAnnee;
    // An out-of-range setting falls back to Monday, which keeps the week index valid.
    d.PremierJour = infos.PremierJour >= 1 && infos.PremierJour <= 7 ? infos.PremierJour : 2;
    d.JoursOuverts = infos.JoursOuvres;
    d.SemainesQ1 = infos.SemainesQ1;
    d.SemainesQ2 = infos.SemainesQ2;
    d.NomQ1 = infos.NomSemaineQ1;
    d.NomQ2 = infos.NomSemaineQ2;
    d.CouleurQ1 = infos.CouleursQuinzaines[0];
    d.CouleurQ2 = infos.CouleursQuinzaines[1];
    d.Feries = PlagesFeriees();
    return d;
}

TMoisCalendrierImp MoisCalendrierImp(double premiere, int32_t decalage)
{
    // Months are counted from year 0 so that the year carries over: September 2024 plus 5 is
    // 24301, which gives 2025 and month 2.
    const int32_t rang = YearOf(premiere) * 12 + (MonthOf(premiere) - 1) + decalage;
    return {rang / 12, rang % 12 + 1};
}

std::string NomMoisCalendrierImp(int32_t mois)
{
    if (mois < 1 || mois > 12)
        return {};
    std::string nom = FormatSettings().LongMonthNames[size_t(mois - 1)];
    // A first byte of 0x80 or more belongs to a multi-byte character and is left alone, as
    // changing it by itself would break the character.
    if (!nom.empty() && static_cast<unsigned char>(nom[0]) < 0x80)
        nom[0] = char(std::toupper(static_cast<unsigned char>(nom[0])));
    return nom;
}

int32_t SemaineCalendrierImp(const TDonneesCalendrierImp& d, double date)
{
    return TMethodesCalendrier::NumeroDeSemaine(false, date, d.Premiere);
}

bool FerieCalendrierImp(const TLigneCalendrierImp& l, const TDonneesCalendrierImp& d, double date)
{
    return l.Feries[size_t(DayOfWeek(date) - 1)].Contient(SemaineCalendrierImp(d, date));
}

TLigneCalendrierImp LigneCalendrierImp(const TDonneesCalendrierImp& d, int32_t premierMois, int32_t moisApres)
{
    TLigneCalendrierImp l;
    l.Q1 = d.SemainesQ1;
    l.Q2 = d.SemainesQ2;
    // Starts from every week and loses those of either fortnight.
    l.Aucune = TypeDomaineHebdomadaire::Toutes();
    for (int32_t w = 1; w <= SemainesMaxAnnee; ++w)
        if (l.Q1.Contient(w) || l.Q2.Contient(w))
            l.Aucune.Exclure(w);
    // Each range is spread day by day, both ends included. A reversed range adds nothing, and days
    // whose week is outside 1 to 55 are left out.
    for (const PlageFeriee& f : d.Feries)
        for (int32_t jour = ica::Jour(f.DateDebut); jour <= ica::Jour(f.DateFin); ++jour) {
            const int32_t w = SemaineCalendrierImp(d, jour);
            if (w >= 1 && w <= 55)
                l.Feries[size_t(DayOfWeek(jour) - 1)].Inclure(w);
        }

    l.PremierMois = std::clamp(premierMois, 0, 11);
    // At least one month is printed and never past the twelfth: first month 10 with 5 more asked
    // gives 2 months.
    l.NombreMois = MoisApresBornesCalendrierImp(l.PremierMois, moisApres) + 1;
    std::vector<TMoisCalendrierImp> mois;
    for (int32_t k = 0; k < l.NombreMois; ++k) {
        mois.push_back(MoisCalendrierImp(d.Premiere, l.PremierMois + k));
        l.JoursMax = std::max(l.JoursMax, DaysInAMonth(mois.back().Annee, mois.back().Mois));
        l.Textes.push_back(NomMoisCalendrierImp(mois.back().Mois));
    }
    // The texts are stored row by row, as Texte reads them: with 3 months, day 2 of month index 1
    // is at 3 + 3 + 1 = 7. The week sets must already be filled, because the day texts look them
    // up.
    for (int32_t jour = 1; jour <= l.JoursMax; ++jour)
        for (const TMoisCalendrierImp& m : mois)
            l.Textes.push_back(TexteJourCalendrierImp(l, d, m.Annee, m.Mois, jour));
    return l;
}

std::string TexteJourCalendrierImp(const TLigneCalendrierImp& l, const TDonneesCalendrierImp& d, int32_t annee,
                                   int32_t mois, int32_t jour)
{
    if (jour < 1 || jour > DaysInAMonth(annee, mois))
        return {};
    const double date = EncodeDate(annee, mois, jour);
    std::string texte = FormatSettings().ShortDayNames[size_t(DayOfWeek(date) - 1)] + " " + ica::DeuxChiffres(jour);
    // Days outside the year, closed days and holidays keep their date but show no fortnight.
    if (!ica::DansAnnee(d, date) || !d.JoursOuverts[size_t(ica::IndexSemaine(d, date))] ||
        FerieCalendrierImp(l, d, date))
        return texte;
    const int32_t w = SemaineCalendrierImp(d, date);
    // The first fortnight wins when a week is in both sets.
    if (l.Q1.Contient(w))
        texte += MarqueQuinzaineCalendrierImp + d.NomQ1;
    else if (l.Q2.Contient(w))
        texte += MarqueQuinzaineCalendrierImp + d.NomQ2;
    return texte;
}

std::string TitreCalendrierImp(double premiere)
{
    // The second year comes from the first date plus JoursMaxAnnee, not from the school year's
    // real last date.
    return TraduireCle("FicImpCalendrierCalendrierScolaire") + " (" + TraduireCle("WinConstAnnee") + " " +
           std::to_string(YearOf(premiere)) + " - " + std::to_string(YearOf(premiere + JoursMaxAnnee)) + ")";
}

int32_t MoisApresBornesCalendrierImp(int32_t premier, int32_t apres)
{
    premier = std::clamp(premier, 0, 11);
    // The twelfth month is offset 11: the months after the first end there.
    return std::clamp(apres, 0, 11 - premier);
}

int32_t MoisApresChangementCalendrierImp(int32_t nouveau, int32_t ancien, int32_t apres)
{
    // From month 2 with 5 after it, the last month is 7: moving the first to 4 leaves 3 after it,
    // moving it to 1 leaves 6, and moving it to 8 leaves none.
    if (nouveau > ancien)
        apres = nouveau - ancien < apres ? apres - (nouveau - ancien) : 0;
    else
        apres += ancien - nouveau;
    return MoisApresBornesCalendrierImp(nouveau, apres);
}

std::vector<TRectCalendrierImp> CopiesCalendrierImp(int32_t copies, bool paysage, const TRectCalendrierImp& page)
{
    copies = std::clamp(copies, 1, 4);
    // Two copies sit side by side on a landscape page and one above the other on a portrait one.
    // Three or four share a two by two grid, three leaving the last place empty.
    const int32_t travers = copies >= 3 || (copies == 2 && paysage) ? 2 : 1;
    const int32_t bas = copies >= 3 || (copies == 2 && !paysage) ? 2 : 1;
    // The 20 dots between copies are taken off before halving: a width of 2000 gives copies of
    // 990, the second starting 1010 further on.
    const int32_t largeur = (page.Largeur - (travers == 2 ? 20 : 0)) / travers;
    const int32_t hauteur = (page.Hauteur - (bas == 2 ? 20 : 0)) / bas;
    std::vector<TRectCalendrierImp> rects;
    for (int32_t k = 0; k < copies; ++k) {
        const int32_t colonne = travers == 2 ? k % 2 : 0;
        const int32_t ligne = travers == 2 ? k / 2 : k;
        rects.push_back({page.X + colonne * (largeur + 20), page.Y + ligne * (hauteur + 20), largeur, hauteur});
    }
    return rects;
}

TRectCalendrierImp TableauCalendrierImp(int32_t rang, int32_t lignes, bool paysage, const TRectCalendrierImp& page)
{
    const int32_t travers = paysage ? 4 : 3, bas = paysage ? 3 : 4;
    // One more row than the table has is counted, as the gap below it. On a 2100 by 3000 portrait
    // page with 9 rows, u is 75, tables are 625 by 675, and rank 4 starts at 700, 750.
    const int32_t u = page.Hauteur / ((lignes + 1) * bas);
    const int32_t w = page.Largeur / travers;
    return {page.X + (rang % travers) * w, page.Y + (rang / travers) * (lignes + 1) * u, w - u, lignes * u};
}

double DebutTableauCalendrierImp(const TDonneesCalendrierImp& d, int32_t annee, int32_t mois)
{
    return DebutDeSemaine(EncodeDate(annee, mois, 1), d.PremierJour);
}

TCaseCalendrierImp CaseCalendrierImp(const TLigneCalendrierImp& l, const TDonneesCalendrierImp& d, int32_t annee,
                                     int32_t mois, int32_t r, int32_t j, bool couleurs, bool triangles)
{
    namespace F = FondCalendrierImp;
    const double debut = DebutTableauCalendrierImp(d, annee, mois);
    TCaseCalendrierImp c;
    // Column 2 is the table's first week and row 1 its first day: row 3 of column 4 is 16 days
    // after the start.
    c.Date = debut + (j - 2) * 7 + (r - 1);
    // A cell outside the month gets edges only on the table's border or beside a day of the month,
    // so neighbouring blank cells run together.
    if (!ica::DansMois(c.Date, annee, mois)) {
        if (r == 1 || ica::DansMois(c.Date - 1, annee, mois))
            c.Bords |= 8;
        if (r == 7)
            c.Bords |= 2;
        if (j == 2 || ica::DansMois(c.Date - 7, annee, mois))
            c.Bords |= 1;
        if (j == 7 || ica::DansMois(c.Date + 7, annee, mois))
            c.Bords |= 4;
        return c;
    }
    c.Jour = DayOf(c.Date);
    c.Bords = 15;
    const int32_t w = SemaineCalendrierImp(d, c.Date);
    // Closed days, days outside the year and holidays are silver even when colours are off, and
    // this comes before the fortnight colour.
    if (!d.JoursOuverts[size_t(ica::IndexSemaine(d, c.Date))] || !ica::DansAnnee(d, c.Date) ||
        FerieCalendrierImp(l, d, c.Date))
        c.Fond = F::Argent;
    else if (couleurs)
        c.Fond = l.Q1.Contient(w) ? F::Q1 : l.Q2.Contient(w) ? F::Q2 : F::Blanc;
    if (triangles) {
        // The triangle follows the week's first day, so the month's days in a column share it. A
        // week beginning before the school year gets none.
        const double semaine = debut + (j - 2) * 7;
        const int32_t ws = SemaineCalendrierImp(d, semaine);
        // A week absent from Aucune is in one of the fortnights, so one that isn't in the first is
        // in the second.
        if (ica::DansAnnee(d, semaine) && !l.Aucune.Contient(ws))
            c.Triangle = l.Q1.Contient(ws) ? TriangleCalendrierImp::Gauche : TriangleCalendrierImp::Droite;
    }
    return c;
}

std::string QuinzaineColonneCalendrierImp(const TLigneCalendrierImp& l, const TDonneesCalendrierImp& d,
                                          double debutSemaine)
{
    const int32_t w = SemaineCalendrierImp(d, debutSemaine);
    // Judged on the week's first day, like the triangles, with the first fortnight winning here
    // too.
    if (ica::DansAnnee(d, debutSemaine)) {
        if (l.Q1.Contient(w))
            return d.NomQ1;
        if (l.Q2.Contient(w))
            return d.NomQ2;
    }
    return TraduireCle("FicImpCalendrierAbrevSemaineFeriee");
}
