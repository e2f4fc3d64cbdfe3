#include "model/courses/SemainesCours.h"

#include "datafile/Xi.h"
#include "model/calendar/CrochetsCalendrier.h"
#include "model/calendar/Periodes.h"
#include "model/courses/Cours.h"
#include "model/courses/MasqueCours.h"
#include "model/courses/RelationsCours.h"
#include "model/courses/TableCours.h"
#include "model/records/Domaines.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/ParcoursRessources.h"

namespace {

// Runs `f` on the course with the course table's position put back; `defaut` when it is unknown.
template <typename T, typename F>
T SurCours(uint32_t cours, T defaut, F f)
{
    TCours* c = TableCoursCourante();
    if (!c)
        return defaut;
    XiPositionGuard garde(c);
    if (cours == 0 || !XiLireArticle(c, cours))
        return defaut;
    return f();
}

bool StatutRemplacant(uint8_t statut)
{
    return statut == StatutCours::Remplacement || statut == StatutCours::Annule || statut == StatutCours::Permanence;
}

} // namespace

TypeDomaineHebdomadaire SemainesCoursCourant()
{
    const TCours* c = TableCoursCourante();
    if (!c || XiNumeroCourant(const_cast<TCours*>(c)) == 0)
        return {};
    return c->DomainePotentiel & SemainesDesCalendriers(int32_t(RangCalendrierCoursCourant()));
}

TypeDomaineHebdomadaire SemainesCours(uint32_t cours)
{
    return SurCours(cours, TypeDomaineHebdomadaire{}, [] { return SemainesCoursCourant(); });
}

TypeDomaineHebdomadaire SemainesEffectivesCoursCourant(const TypeDomaineHebdomadaire& semaines, bool restreindre,
                                                       bool exclure)
{
    const TCours* c = TableCoursCourante();
    if (!c || XiNumeroCourant(const_cast<TCours*>(c)) == 0)
        return {};
    if (StatutRemplacant(c->StatutCours))
        // The closed weeks of the replaced course's calendar come with the absences.
        return c->DomaineCours & semaines;
    TypeDomaineHebdomadaire r = c->DomainePotentiel;
    if (c->Fractionnable || !restreindre)
        r = r & semaines;
    if (exclure)
        r = r - SemainesClotureesDesCalendriers(int32_t(RangCalendrierCoursCourant()));
    return DomaineSemainesCalendrier(r, c->Calendrier);
}

TypeDomaineHebdomadaire SemainesEffectivesCours(uint32_t cours, const TypeDomaineHebdomadaire& semaines,
                                                bool restreindre, bool exclure)
{
    return SurCours(cours, TypeDomaineHebdomadaire{},
                    [&] { return SemainesEffectivesCoursCourant(semaines, restreindre, exclure); });
}

int32_t NombreSemainesCoursCourant(const TypeDomaineHebdomadaire& semaines)
{
    const TCours* c = TableCoursCourante();
    if (!c || XiNumeroCourant(const_cast<TCours*>(c)) == 0)
        return 0;
    const int32_t n = NombreDeSemainesOuvrees(c->DomainePotentiel & semaines);
    return c->Periode == PeriodeCours::SemaineAB ? n : (n + 1) / 2;
}

int32_t NombreSemainesPlaceesCoursCourant(const TypeDomaineHebdomadaire& semaines)
{
    const TCours* c = TableCoursCourante();
    if (c && XiNumeroCourant(const_cast<TCours*>(c)) != 0 && CoursEstPlace(*c))
        return NombreDeSemainesOuvrees(c->DomaineCours & semaines);
    return NombreSemainesCoursCourant(semaines);
}

TypeDomaineHebdomadaire SemainesAlterneesDesFils(uint32_t cours, const TypeDomaineHebdomadaire& semaines)
{
    TypeDomaineHebdomadaire resultat{};
    TCours* c = TableCoursCourante();
    if (!c)
        return resultat;
    XiPositionGuard garde(c);
    if (cours == 0 || !XiLireArticle(c, cours))
        return resultat;
    if (c->Parente == ParenteCours::Fils && !LireCoursPereDuCoursCourant())
        return resultat;
    if (c->Parente != ParenteCours::Pere || c->Periode != PeriodeCours::SemaineAB)
        return resultat;
    const TypeDomaineHebdomadaire d = c->DomainePotentiel & semaines & SemainesCourantes();
    const TypeDomaineHebdomadaire a = d & SemainesDeFrequence(PeriodeCours::SemaineA);
    const TypeDomaineHebdomadaire b = d & SemainesDeFrequence(PeriodeCours::SemaineB);
    ParcourirCoursFilsDuCoursCourant([&] {
        const uint8_t periode = TableCoursCourante()->Periode;
        if (periode == PeriodeCours::SemaineA)
            resultat = resultat | b;
        else if (periode == PeriodeCours::SemaineB)
            resultat = resultat | a;
        return 0;
    });
    return resultat;
}

bool FilsHorsDuPereApresDecalage(uint32_t pere, uint32_t longueur, int32_t decalage)
{
    if (ParenteCoursDe(pere) != ParenteCours::Pere)
        return false;
    TCours* c = TableCoursCourante();
    if (!c)
        return false;
    XiPositionGuard garde(c);
    if (!XiLireArticle(c, pere))
        return false;
    return ParcourirCoursFilsDuCoursCourant([&] {
               const TCours& f = *TableCoursCourante();
               const int64_t place = int64_t(f.Place) + decalage;
               return int32_t(place < 0 || place + int64_t(f.Duree) > int64_t(longueur));
           }) != 0;
}

void ListerCoursDeRessourceALaPlace(uint8_t genre, uint32_t place, uint8_t periode, bool contenus,
                                    TListeCardinaux& liste, const TypeDomaineHebdomadaire& semaines)
{
    TCours* c = TableCoursCourante();
    if (!c)
        return;
    XiPositionGuard garde(c);
    DrapeauxParcours drapeaux;
    drapeaux.contenants = genre != GenreRessource::Salle;
    drapeaux.contenus = contenus;
    ParcourirRessourcesDeGenre(
        genre,
        [&](const TVisiteRessource& v) {
            ParcourirCoursDeRessourceParStatuts(v.Genre, v.Ressource, TousStatutsCours, semaines, {}, [&] {
                const TCours& k = *TableCoursCourante();
                if (k.Parente == ParenteCours::Pere || (k.DomaineCours & semaines).EstVide())
                    return 0;
                const bool semaine = k.Periode == PeriodeCours::SemaineAB || k.Periode == periode ||
                                     (k.Periode == PeriodeCours::SemaineQ && periode <= PeriodeCours::SemaineB);
                const uint64_t debut = PlaceCoursCourant();
                if (semaine && place >= debut && place < debut + k.Duree)
                    AjouterEnFinDeListe(CoursCourant(), liste);
                return 0;
            });
            return false;
        },
        nullptr, drapeaux);
}

bool CoursDeRessourceALaPlace(uint8_t genre, uint32_t place, uint8_t periode, const TypeDomaineHebdomadaire& semaines)
{
    TListeCardinaux liste{};
    InitialiserListeCardinaux(liste);
    ListerCoursDeRessourceALaPlace(genre, place, periode, false, liste, semaines);
    const bool trouve = liste.Nombre > 0 && ChercherCours(liste.Elements[0]);
    LibererListeCardinaux(liste);
    return trouve;
}

void InscrireSemainesCours()
{
    CrochetsCoursCalendrier& cours = CrochetsDesCours();
    cours.SemainesCoursCourant = [] { return SemainesCoursCourant(); };
    cours.NombreSemainesCoursCourant = [](const TypeDomaineHebdomadaire& semaines, int32_t regle) {
        if (regle != 1)
            return NombreSemainesCoursCourant(semaines);
        const TCours* c = TableCoursCourante();
        return c ? NombreDeSemainesOuvrees(c->DomainePotentiel & semaines) : 0;
    };
}
