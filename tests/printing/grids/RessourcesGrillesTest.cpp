/*
 * Checks the sources that feed the printed timetable grids. A source gets its resources through
 * DefinirRessources, then Preparer lists and counts its grids from the options; Suivante,
 * Atteindre and Termine walk them, and titles, labels and the availability matrix are read for the
 * current grid. A change of resources, weeks or grid mode is followed by a new Preparer, while
 * title options are read at the call. A fixture adds printing options to a small school, and
 * installed hooks answer for publications and council sessions. The first two tests check a single
 * matrix cell without a school.
 */
#include "printing/grids/WinImpressionRessourceGrille.h"

#include "framework/base/Dictionnaire.h"
#include "model/calendar/JoursFeries.h"
#include "model/calendar/Periodes.h"
#include "model/records/Calendriers.h"
#include "model/records/Classes.h"
#include "model/records/Disciplines.h"
#include "model/records/Disponibilites.h"
#include "model/records/Eleves.h"
#include "model/records/Professeurs.h"
#include "model/records/RelationsRessourceEleve.h"
#include "printing/grids/CoursDansGrilleEmploiVariantes.h"
#include "model/records/RelationsGroupeComposante.h"
#include "model/records/JoursOuvres.h"
#include "model/records/GenresRessources.h"
#include "printing/grids/CoursDansGrilleEmploi.h"
#include "printing/WinImpressionCommunVOK.h"
#include "printing/grids/WinOptionsImpressionEmploi.h"
#include "settings/PreferencesUtilisateur.h"
#include "support/EcolePlacement.h"
#include "support/GardeValeur.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace ressources_grilles_test {

using S = TypeDomaineHebdomadaire;

// Element 0 is the whole place, 1 and 2 its halves for weeks A and B. Counts add up, while -1
// marks a place as taken without counting.
TEST(DisponibilitesImpVOK, OccupationsOfTheWholePlaceAndItsHalves)
{
    // (element, value) added in turn, then the occupation of the three elements (-2: none).
    struct Cas {
        std::vector<std::pair<uint32_t, int32_t>> ajouts;
        std::array<int32_t, 3> attendu;
    };
    // A count on one half splits a whole count: 3 on the whole and 2 on half 1 give 5 and 3, in
    // either order of adding. A -1 on a half changes nothing when the whole already holds a value,
    // and element 5, outside 0 to 2, is ignored.
    for (const Cas& c : {Cas{{{0, -1}, {1, -1}}, {-1, -2, -2}}, Cas{{{0, 3}, {1, 2}}, {-2, 5, 3}},
                         Cas{{{1, 2}, {0, 3}}, {-2, 5, 3}}, Cas{{{0, 2}, {0, 3}}, {5, -2, -2}},
                         Cas{{{0, 2}, {2, -1}}, {2, -2, -2}}, Cas{{{2, 4}, {5, 1}}, {-2, -2, 4}}}) {
        TDisponibilitesImpVOK d;
        std::string trace;
        for (const auto& [e, v] : c.ajouts) {
            d.AjouterOccupation(e, v);
            trace += "(" + std::to_string(e) + "," + std::to_string(v) + ")";
        }
        SCOPED_TRACE(trace);
        for (uint32_t e = 0; e < 3; ++e) {
            int32_t v = 0;
            EXPECT_EQ(d.OccupationSimple(v, e) ? v : -2, c.attendu[e]) << "élément " << e;
        }
    }
    TDisponibilitesImpVOK d;
    // A marked 0 is a value that only OccupationAvecMarque reports; for OccupationSimple the half
    // has nothing to give. Readers of counts that may be zero therefore need the first of the two.
    d.MarquerOccupation(1, 0);
    int32_t v = 7;
    EXPECT_FALSE(d.OccupationSimple(v, 1));
    EXPECT_TRUE(d.OccupationAvecMarque(v, 1));
    EXPECT_EQ(v, 0);
}

// The last argument of Noter says whether the mark holds all year, and Etat hands it back through
// entier. The whole place counts as marked when it was noted itself or when both halves are marked
// for the whole year.
TEST(DisponibilitesImpVOK, MarksOfTheHalves)
{
    TDisponibilitesImpVOK d;
    bool entier = true;
    d.Noter(impVoeu, 0, false);
    EXPECT_TRUE(d.Etat(impVoeu, 0, entier));
    EXPECT_FALSE(entier);
    d.Noter(impIndisponibilite, 2, true);
    EXPECT_TRUE(d.Etat(impIndisponibilite, 2, entier));
    EXPECT_TRUE(entier);
    EXPECT_FALSE(d.EstPresent(impIndisponibilite, 0)) << "une seule moitié";
    d.Noter(impIndisponibilite, 1, false);
    EXPECT_FALSE(d.EstPresent(impIndisponibilite, 0)) << "les deux moitiés, l'une sur une partie de l'année seulement";
    // Noting half 1 again with true raises its earlier partial mark, and only then do the two
    // halves make a mark on element 0.
    d.Noter(impIndisponibilite, 1, true);
    EXPECT_TRUE(d.Etat(impIndisponibilite, 0, entier));
    EXPECT_TRUE(entier);
    // Element 3 is outside the place and its halves: the note is dropped and nothing is found
    // there.
    d.Noter(impPriorite1, 3, true);
    EXPECT_FALSE(d.EstPresent(impPriorite1, 3));
}

// Options common to the tests: Monday to Friday, eight places a day from 0 to 7, the whole year. A
// place number in the week is day * 8 + place, so 17 is Wednesday's second place (2 * 8 + 1).
class RessourcesGrilles : public vok::test::EcolePlacement {
protected:
    void SetUp() override
    {
        EcolePlacement::SetUp();
        // The period found becomes the current one, and its number is kept in annee because tests
        // that create periods move the current record.
        ASSERT_TRUE(ChercherPeriodeAnneeComplete());
        annee = ::PeriodeCourante();
        options = std::make_unique<TOptionsImprimableEmploi>();
        options->RenduGrille.HeureDebut = 0;
        options->RenduGrille.HeureFin = 7;
        options->RenduGrille.JourDebut = 0;
        options->RenduGrille.JourFin = 4;
        options->FiltreCours = 0;
        options->Periode = annee;
        options->Semaines = S::Toutes();
    }

    static S Semaines(std::initializer_list<int32_t> liste)
    {
        S s = S::Vide();
        for (int32_t w : liste)
            s.Inclure(w);
        return s;
    }

    // The availability matrix of the source's current grid, laid out as the printable grid lays it.
    std::unique_ptr<TMatriceDisponibilitesVOK> Matrice(TRessourcesGrilles& source,
                                                       std::unique_ptr<TCoursDansGrille>& cours)
    {
        // The order matters: the grid of courses is filled and laid out before its coordinates
        // serve to build the matrix. cours is handed back to the caller because Cellule needs the
        // same coordinates to find a cell.
        cours = source.CreerCoursDansGrille(*options);
        cours->Remplir(*options, false);
        cours->Disposer(*options);
        std::unique_ptr<TMatriceDisponibilites> m = source.CreerDisponibilites(*options, *cours->Coordonnees());
        // release passes the matrix to the new pointer, which becomes its one owner. The cast is
        // unchecked, so this helper suits only sources whose CreerDisponibilites builds a
        // TMatriceDisponibilitesVOK.
        return std::unique_ptr<TMatriceDisponibilitesVOK>(static_cast<TMatriceDisponibilitesVOK*>(m.release()));
    }

    // Turns a day and a place of that day into the column and row of the laid-out grid. The cell
    // belongs to the matrix, so the reference is good only while the matrix lives.
    static TDisponibilitesImpVOK& Cellule(TMatriceDisponibilitesVOK& m, const TCoursDansGrille& cours, int32_t jour,
                                          uint32_t place)
    {
        const int32_t c = cours.Coordonnees()->IndiceTranche(jour), l = cours.Coordonnees()->IndiceLigne(place);
        EXPECT_GE(c, 0);
        EXPECT_GE(l, 0);
        // A day or place missing from the grid has already failed the expectations above; the 0
        // keeps its negative index from becoming a huge unsigned one.
        return m.CelluleVOK(static_cast<uint32_t>(std::max(c, 0)), static_cast<uint32_t>(std::max(l, 0)));
    }

    uint32_t annee = 0;
    std::unique_ptr<TOptionsImprimableEmploi> options;
};

TEST_F(RessourcesGrilles, TheWalkOfTheGrids)
{
    TTableRessourcesImp ressources;
    ressources.Ajouter(prof1, ProfesseurImp);
    ressources.Ajouter(prof2, ProfesseurImp);
    TRessourcesGrilles source(ProfesseurImp);
    EXPECT_EQ(source.Preparer(*options), 0u) << "sans ressource";
    EXPECT_TRUE(source.Termine());
    source.DefinirRessources(ressources);

    options->EstVOKParSemaine = true;
    options->Semaines = Semaines({3, 5});
    // Two teachers and two weeks make four grids. The weeks turn faster than the teachers, and a
    // weekly grid has period 0.
    ASSERT_EQ(source.Preparer(*options), 4u);
    std::vector<std::tuple<uint32_t, S, uint32_t, bool>> grilles;
    while (!source.Termine()) {
        grilles.emplace_back(source.RessourceCourante(), source.DomaineCourant(), source.PeriodeCourante(),
                             source.ChangementDeRessource());
        source.Suivante();
    }
    // ChangementDeRessource is true on the first grid of a new resource, but not on the very first
    // grid: here on grid 3 alone.
    EXPECT_EQ(grilles, (std::vector<std::tuple<uint32_t, S, uint32_t, bool>>{{prof1, Semaines({3}), 0, false},
                                                                             {prof1, Semaines({5}), 0, false},
                                                                             {prof2, Semaines({3}), 0, true},
                                                                             {prof2, Semaines({5}), 0, false}}));
    EXPECT_EQ(source.NumeroGrille(), 0u) << "plus de grille courante après la dernière";
    // Grids are numbered from 1 and can be reached after the walk has ended: grid 3 is prof2 in
    // week 3, where the teacher changes.
    source.Atteindre(3);
    EXPECT_EQ(source.NumeroGrille(), 3u);
    EXPECT_TRUE(source.ChangementDeRessource());
    source.Atteindre(1);
    EXPECT_FALSE(source.ChangementDeRessource());
    // Week 1 starts on Monday 03/09, so week 3 starts on 17/09 and its Tuesday is 18/09.
    EXPECT_EQ(source.TitreTranche(1, true, *options), NomJourDeRang(JourOuvreDeRang(-1, 1), true) + " 18/09")
        << "le mardi de la semaine 3";
    EXPECT_EQ(source.GrillesDeRessource(prof2), (std::vector<uint32_t>{3, 4}));

    options->Semaines = S::Vide();
    EXPECT_EQ(source.Preparer(*options), 0u) << "aucune semaine";

    // One grid for the chosen period, only for the timetables changed since their publication (a recording fake
    // stands for the publication records, not built yet).
    options->EstVOKParSemaine = false;
    options->Semaines = S::Toutes();
    options->ImprimerEmploisModifies = true;
    std::vector<uint32_t> demandes;
    auto& modifie = CrochetsDePublicationEmplois().ModifieDepuisPublication;
    // The fake records who was asked about and answers yes for prof2 only, so one grid is left of
    // two. demandes then shows that each teacher was asked about once, in the order of the list.
    Installer(modifie, [&](uint32_t r, uint8_t, uint32_t, uint8_t sorte, const S&) {
        demandes.push_back(r);
        EXPECT_EQ(sorte, 0);
        return r == prof2;
    });
    ASSERT_EQ(source.Preparer(*options), 1u);
    EXPECT_EQ(source.RessourceCourante(), prof2);
    EXPECT_EQ(source.PeriodeCourante(), annee);
    EXPECT_EQ(demandes, (std::vector<uint32_t>{prof1, prof2}));
}

TEST_F(RessourcesGrilles, OneGridPerPeriod)
{
    // A calendar of two terms and a period of the whole year.
    ASSERT_TRUE(CreerCalendrier("Trimestres", 0, 1));
    const uint32_t calendrier = XiNumeroCourant(cadre::Handle(TableCalendrier));
    S t1 = S::Vide(), t2 = S::Vide();
    for (int32_t s = 1; s <= 52; ++s)
        (s <= 26 ? t1 : t2).Inclure(s);
    ASSERT_TRUE(CreerPeriode("T1", t1, calendrier));
    // A newly created period is the current one, so its number must be read before the next one is
    // created.
    const uint32_t p1 = ::PeriodeCourante();
    ASSERT_TRUE(CreerPeriode("Tout", S::Toutes(), calendrier));
    ASSERT_TRUE(CreerPeriode("T2", t2, calendrier));
    const uint32_t p2 = ::PeriodeCourante();
    ASSERT_EQ(NombreCalendriers(), 1u);

    TTableRessourcesImp ressources;
    ressources.Ajouter(prof1, ProfesseurImp);
    ressources.Ajouter(prof2, ProfesseurImp);
    TRessourcesGrilles source(ProfesseurImp);
    source.DefinirRessources(ressources);
    options->GrilleAImprimer = impUneGrilleParPeriode;
    ASSERT_EQ(source.Preparer(*options), 4u) << "la période de toute l'année ne donne pas de grille";
    std::vector<std::pair<uint32_t, uint32_t>> grilles;
    for (; !source.Termine(); source.Suivante()) {
        grilles.emplace_back(source.RessourceCourante(), source.PeriodeCourante());
        // The weeks of a grid are those of its period here, not options->Semaines, which still
        // holds the whole year.
        EXPECT_EQ(source.DomaineCourant(), source.PeriodeCourante() == p1 ? t1 : t2);
    }
    std::vector<uint32_t> ordre;
    // The expected order of the terms is taken from the program's own walk of the periods, not
    // assumed from the order of creation. The filter leaves out periods other than T1 and T2.
    ParcourirPeriodes(
        3,
        [&] {
            if (::PeriodeCourante() == p1 || ::PeriodeCourante() == p2)
                ordre.push_back(::PeriodeCourante());
            return 0;
        },
        true);
    ASSERT_EQ(ordre.size(), 2u);
    EXPECT_EQ(grilles, (std::vector<std::pair<uint32_t, uint32_t>>{
                           {prof1, ordre[0]}, {prof1, ordre[1]}, {prof2, ordre[0]}, {prof2, ordre[1]}}));
}

TEST_F(RessourcesGrilles, Titles)
{
    TTableRessourcesImp ressources;
    ressources.Ajouter(salle1, SalleImp);
    TRessourcesGrilles source(SalleImp);
    source.DefinirRessources(ressources);
    options->ComplementTitre = BitImp(impTitreAvecCapacite);
    options->ContenuTitre = BitImp(impTitreAvecNom);
    ASSERT_EQ(source.Preparer(*options), 1u);
    EXPECT_EQ(source.Titre(*options, 0), "S101 [-]");
    // The comment is trimmed and put after one space, so a blank one still adds that space to the
    // title.
    options->CommentaireTitre = "   ";
    EXPECT_EQ(source.Titre(*options, 0), "S101 [-] ");
    EXPECT_EQ(source.LibelleComposantes(0), "") << "pas un groupe";

    // A group of a class and of a part of another; the information text of a class.
    ASSERT_TRUE(CreerRelationGroupeComposante(groupe, classe2, GClasse));
    ASSERT_TRUE(CreerRelationGroupeComposante(groupe, partie1, GPartie));
    // ModifierInfosClasseCourante writes to the current class record, so classe1 has to be read
    // first.
    ASSERT_TRUE(XiLireArticle(cadre::Handle(TableClasse), classe1));
    ASSERT_TRUE(ModifierInfosClasseCourante("Sortie le jeudi"));
    TTableRessourcesImp autres;
    autres.Ajouter(groupe, GroupeImp);
    autres.Ajouter(classe1, ClasseImp);
    // The list mixes a group and a class although the source is built for groups: the labels
    // follow the genre of the current resource.
    TRessourcesGrilles grilles(GroupeImp);
    grilles.DefinirRessources(autres);
    ASSERT_EQ(grilles.Preparer(*options), 2u);
    {
        vok::test::GardeValeur preference(PreferencesUtilisateur().AffichageNomParties, uint8_t(0));
        // A whole class is shown by its name and a part in angle brackets; the preference decides
        // whether the part's own name or its class stands inside them. The braces keep each
        // preference value to its own check.
        EXPECT_EQ(grilles.LibelleComposantes(0), "6B, <6A1>");
    }
    {
        vok::test::GardeValeur preference(PreferencesUtilisateur().AffichageNomParties, uint8_t(2));
        EXPECT_EQ(grilles.LibelleComposantes(0), "6B, <6A> 6A1") << "les parties nommées comme la préférence le dit";
    }
    EXPECT_EQ(grilles.InfosCourantes(), "");
    grilles.Suivante();
    EXPECT_EQ(grilles.LibelleComposantes(0), "");
    EXPECT_EQ(grilles.InfosCourantes(), "Sortie le jeudi");
}

TEST_F(RessourcesGrilles, AvailabilitiesNoted)
{
    // prof1: unavailable at the first two places of Monday (fixture); a wish at the first, a wish of weeks B
    // only at Tuesday's third place, an unavailability on Wednesday's second place, both priorities at
    // Thursday's first place.
    ASSERT_TRUE(CreerDisponibilite(GA_Professeur, prof1, GD_Voeu, S::Toutes(), 0, 0));
    // Place 10 is Tuesday's third (8 + 2), 17 Wednesday's second (16 + 1) and 24 Thursday's first
    // (3 * 8).
    ASSERT_TRUE(CreerDisponibilite(GA_Professeur, prof1, GD_Voeu, SemainesB(), 10, 10));
    ASSERT_TRUE(CreerDisponibilite(GA_Professeur, prof1, GD_IndisponibiliteDure, S::Toutes(), 17, 17));
    // Priority 2 is created first, so priority 1 does not win below merely by being the older
    // record.
    ASSERT_TRUE(CreerDisponibilite(GA_Professeur, prof1, GD_RemplacementPriorite2, S::Toutes(), 24, 24));
    ASSERT_TRUE(CreerDisponibilite(GA_Professeur, prof1, GD_RemplacementPriorite1, S::Toutes(), 24, 24));
    options->RenduGrille.Disponibilites = static_cast<uint8_t>(0x7F & ~BitImp(impOccupation));
    TTableRessourcesImp ressources;
    ressources.Ajouter(prof1, ProfesseurImp);
    TRessourcesGrilles source(ProfesseurImp);
    source.DefinirRessources(ressources);

    ASSERT_EQ(source.Preparer(*options), 1u);
    std::unique_ptr<TCoursDansGrille> cours;
    auto annuelle = Matrice(source, cours);
    TDisponibilitesImpVOK& lundi = Cellule(*annuelle, *cours, 0, 0);
    EXPECT_TRUE(lundi.EstPresent(impIndisponibilite, 0));
    EXPECT_TRUE(lundi.EstPresent(impVoeu, 0)) << "le vœu, noté avant l'indisponibilité, reste";
    TDisponibilitesImpVOK& mardi = Cellule(*annuelle, *cours, 1, 2);
    // Weeks B are half 2 in a grid of the whole year; the mark appears neither on half 1 nor on
    // the whole.
    EXPECT_TRUE(mardi.EstPresent(impVoeu, 2));
    EXPECT_FALSE(mardi.EstPresent(impVoeu, 1));
    EXPECT_FALSE(mardi.EstPresent(impVoeu, 0));
    TDisponibilitesImpVOK& jeudi = Cellule(*annuelle, *cours, 3, 0);
    EXPECT_TRUE(jeudi.EstPresent(impPriorite1, 0));
    EXPECT_FALSE(jeudi.EstPresent(impPriorite2, 0)) << "la priorité 1 empêche la priorité 2";

    // One week (week 10, whose Wednesday is a holiday): every mark on the whole place, none on the holiday.
    options->EstVOKParSemaine = true;
    options->Semaines = Semaines({10});
    ASSERT_EQ(source.Preparer(*options), 1u);
    auto semaine = Matrice(source, cours);
    // With a single week there are no halves to tell apart: week 10 is a week B, so the same
    // record now marks the whole place.
    EXPECT_TRUE(Cellule(*semaine, *cours, 1, 2).EstPresent(impVoeu, 0)) << "semaine B : le vœu sur toute la place";
    // The unavailability covers every week, yet the holiday removes it here; in week 12 below,
    // without the holiday, it shows again.
    EXPECT_FALSE(Cellule(*semaine, *cours, 2, 1).EstPresent(impIndisponibilite, 0)) << "jour férié";
    EXPECT_EQ(source.AnnotationTranche(2, 2, *options), TraduireCle("WinImpressionRessourceGrilleFerie"));
    EXPECT_EQ(source.AnnotationTranche(1, 1, *options), "");
    options->Semaines = Semaines({12});
    ASSERT_EQ(source.Preparer(*options), 1u);
    semaine = Matrice(source, cours);
    EXPECT_TRUE(Cellule(*semaine, *cours, 2, 1).EstPresent(impIndisponibilite, 0));
}

TEST_F(RessourcesGrilles, AvailabilitiesOfAStudentGridAndClosedHalfDays)
{
    // Two terms, so that a record of the first term only does not hold over the whole year.
    ASSERT_TRUE(CreerCalendrier("Trimestres", 0, 1));
    const uint32_t calendrier = XiNumeroCourant(cadre::Handle(TableCalendrier));
    S t1 = S::Vide(), t2 = S::Vide();
    for (int32_t s = 1; s <= 52; ++s)
        (s <= 26 ? t1 : t2).Inclure(s);
    ASSERT_TRUE(CreerPeriode("T1", t1, calendrier));
    ASSERT_TRUE(CreerPeriode("T2", t2, calendrier));
    // A student of the second class and of a part of the first, whose availabilities are those of the first
    // class: the class's records are noted before the part's.
    InitialiserArticleEleve();
    cadre::PoserTexte(cadre::Handle(TableEleve), offsetof(TEleve, Nom), 26, "DUPONT");
    cadre::PoserTexte(cadre::Handle(TableEleve), offsetof(TEleve, Prenom), 26, "Léa");
    // The student record is prepared and filled first, then added. The added record is the current
    // one, whose number the relations below need.
    ASSERT_TRUE(AjouterEleveCourant());
    const uint32_t eleve = XiNumeroCourant(cadre::Handle(TableEleve));
    ASSERT_TRUE(CreerRelationRessourceEleve(classe2, eleve, GenreRessource::Classe));
    ASSERT_TRUE(CreerRelationRessourceEleve(partie1, eleve, GenreRessource::Partie));
    // A part's availabilities are read from its class, so the records named for the part are
    // attached to classe1.
    const uint32_t laClasse = classe2, laPartie = classe1;
    const auto place = [](int32_t jour, uint32_t p) { return static_cast<uint32_t>(jour * 8) + p; };
    struct Fiche {
        uint32_t ressource;
        uint8_t genre;
        S semaines;
        uint32_t place;
    };
    // Pairs of records on one place test what hides what. An unavailability of the class for the
    // whole year, hard or soft, hides the part's wish. A wish does not hide an unavailability, and
    // a hard unavailability of one term does not hide the part's soft one.
    const std::vector<Fiche> fiches{
        {laClasse, GD_IndisponibiliteDure, S::Toutes(), place(3, 4)}, {laPartie, GD_Voeu, S::Toutes(), place(3, 4)},
        {laClasse, GD_Voeu, S::Toutes(), place(3, 6)}, {laPartie, GD_IndisponibiliteDure, S::Toutes(), place(3, 6)},
        {laClasse, GD_IndisponibiliteSouple, S::Toutes(), place(4, 2)}, {laPartie, GD_Voeu, S::Toutes(), place(4, 2)},
        {laClasse, GD_IndisponibiliteDure, t1, place(4, 4)}, {laPartie, GD_IndisponibiliteSouple, S::Toutes(), place(4, 4)},
        {laClasse, GD_RemplacementPriorite2, S::Toutes(), place(4, 6)}};
    for (const Fiche& f : fiches)
        ASSERT_TRUE(CreerDisponibilite(GA_Classe, f.ressource, f.genre,
                                       f.semaines, f.place, f.place));
    // Wednesday afternoon (from the fifth place) closed.
    Installer(InfosBase().MiJournee.DebutMiJournee, 4u);
    Installer(InfosBase().MiJournee.DebutApresMidi, 4u);
    Installer(InfosBase().ApresMidisFermes[2], true);
    options->RenduGrille.Disponibilites = static_cast<uint8_t>(0x7F & ~BitImp(impOccupation));
    TTableRessourcesImp ressources;
    ressources.Ajouter(eleve, EleveImp);
    TRessourcesGrilles source(EleveImp);
    source.DefinirRessources(ressources);
    ASSERT_EQ(source.Preparer(*options), 1u);
    // The title options change after Preparer without another call to it, since Titre reads them
    // each time. The class in brackets is the student's own, 6B, not that of the part.
    options->ComplementTitre = 0;
    options->ContenuTitre = BitImp(impTitreAvecNom);
    EXPECT_EQ(source.Titre(*options, 0), "DUPONT (6B)");
    options->ComplementTitre = BitImp(impTitreAvecPrenom);
    EXPECT_EQ(source.Titre(*options, 0), "DUPONT Léa (6B)");
    std::unique_ptr<TCoursDansGrille> cours;
    auto m = Matrice(source, cours);
    struct Cas {
        const char* quoi;
        int32_t jour;
        uint32_t place;
        TypeDisponibiliteImp genre;
        bool present;
    };
    // No record above touches Tuesday's first place: that wish comes from the base fixture and
    // reaches the student through the part's class. The closed afternoon is checked on its last
    // place, 7, and the open morning on place 0.
    for (const Cas& c : std::initializer_list<Cas>{
             {"indisponibilité de la classe", 3, 4, impIndisponibilite, true},
             {"vœu de la partie caché par l'indisponibilité de toute l'année de la classe", 3, 4, impVoeu, false},
             {"vœu de la classe", 3, 6, impVoeu, true},
             {"indisponibilité de la partie après le vœu de la classe", 3, 6, impIndisponibilite, true},
             {"indisponibilité souple de la classe", 4, 2, impIndisponibiliteSouple, true},
             {"vœu de la partie caché par l'indisponibilité souple de la classe", 4, 2, impVoeu, false},
             {"indisponibilité d'un trimestre seulement", 4, 4, impIndisponibilite, true},
             {"indisponibilité souple de la partie non cachée par celle d'un trimestre", 4, 4, impIndisponibiliteSouple, true},
             {"priorité 2", 4, 6, impPriorite2, true},
             {"vœu de la première classe, par la partie", 1, 0, impVoeu, true},
             {"après-midi du mercredi fermé", 2, 7, impDJnonTravaillees, true},
             {"matin du mercredi ouvert", 2, 0, impDJnonTravaillees, false},
             {"après-midi du lundi ouvert", 0, 7, impDJnonTravaillees, false},
         }) {
        TDisponibilitesImpVOK& cellule = Cellule(*m, *cours, c.jour, c.place);
        EXPECT_EQ(cellule.EstPresent(c.genre, 0), c.present) << c.quoi;
    }
    bool entier = true;
    ASSERT_TRUE(Cellule(*m, *cours, 4, 4).Etat(impIndisponibilite, 0, entier));
    EXPECT_FALSE(entier) << "un trimestre seulement";
    ASSERT_TRUE(Cellule(*m, *cours, 3, 4).Etat(impIndisponibilite, 0, entier));
    EXPECT_TRUE(entier);

    // One week whose Wednesday is a holiday: no closed half-day marked on it.
    options->EstVOKParSemaine = true;
    options->Semaines = Semaines({10});
    ASSERT_EQ(source.Preparer(*options), 1u);
    m = Matrice(source, cours);
    EXPECT_FALSE(Cellule(*m, *cours, 2, 7).EstPresent(impDJnonTravaillees, 0));
    options->Semaines = Semaines({11});
    ASSERT_EQ(source.Preparer(*options), 1u);
    m = Matrice(source, cours);
    EXPECT_TRUE(Cellule(*m, *cours, 2, 7).EstPresent(impDJnonTravaillees, 0));
}

TEST_F(RessourcesGrilles, MainTeachersServiceAndDiscipline)
{
    // prof1 is first main teacher of 6A and second of 6B, prof2 second of 6A. Each change applies
    // to the class record read just before it.
    ASSERT_TRUE(XiLireArticle(cadre::Handle(TableClasse), classe1));
    ASSERT_TRUE(ModifierProfPrincipalClasseCourante(prof1));
    ASSERT_TRUE(ModifierProfPrincipal2ClasseCourante(prof2));
    ASSERT_TRUE(XiLireArticle(cadre::Handle(TableClasse), classe2));
    ASSERT_TRUE(ModifierProfPrincipal2ClasseCourante(prof1));
    ASSERT_TRUE(CreerDiscipline("Lettres"));
    ASSERT_TRUE(ModifierDisciplineProfesseur(prof1, XiNumeroCourant(cadre::Handle(TableDiscipline))));

    TTableRessourcesImp profs;
    profs.Ajouter(prof1, ProfesseurImp);
    profs.Ajouter(prof2, ProfesseurImp);
    TRessourcesGrilles source(ProfesseurImp);
    source.DefinirRessources(profs);
    options->ComplementTitre = BitImp(impTitreAvecDiscipline);
    options->ContenuTitre = static_cast<uint8_t>(BitImp(impTitreAvecNom) | BitImp(impTitreAvecDate));
    ASSERT_EQ(source.Preparer(*options), 2u);
    // The range runs from the Monday of week 1 to the Friday of week 52: 51 weeks and 4 days after
    // 03/09/29 is 30/08/30.
    EXPECT_EQ(source.Titre(*options, 2), "MARTIN - Lettres (du 03/09/29 au 30/08/30)");
    EXPECT_EQ(source.LibelleProfesseursPrincipaux(*options, 0), "") << "sans l'information demandée";
    options->Infos = InfosEmploiImp::ProfesseurPrincipalDe;
    EXPECT_EQ(source.LibelleProfesseursPrincipaux(*options, 0), "Professeur principal des classes 6A, 6B")
        << "d'abord les classes dont il est le premier professeur principal";
    // The second argument picks the length of the wording: 0 in full, 1 shortened, 2 initials.
    EXPECT_EQ(source.LibelleProfesseursPrincipaux(*options, 2), "PP des classes 6A, 6B");
    EXPECT_EQ(source.LibelleServiceProfesseur(0), "");
    const std::string service = source.LibelleServiceProfesseur(
        static_cast<uint16_t>(InfosEmploiImp::Duree | InfosEmploiImp::AHE | InfosEmploiImp::HSA));
    // rfind from position 0 tests the beginning of the text. The amounts are not compared, only
    // the labels and their separators; the single AHE bit gives two labels, AHE-E and AHE-A.
    EXPECT_EQ(service.rfind("Durée: ", 0), 0u) << service;
    EXPECT_NE(service.find("; AHE-E: "), std::string::npos) << service;
    EXPECT_NE(service.find("; AHE-A: "), std::string::npos) << service;
    EXPECT_NE(service.find("; HSA: "), std::string::npos) << service;
    source.Suivante();
    EXPECT_EQ(source.Titre(*options, 2), "DURAND (du 03/09/29 au 30/08/30)") << "sans discipline";
    EXPECT_EQ(source.LibelleProfesseursPrincipaux(*options, 1), "Prof. princi. de la classe 6A");

    TTableRessourcesImp classes;
    classes.Ajouter(classe1, ClasseImp);
    classes.Ajouter(partie1, PartieImp);
    classes.Ajouter(classe2, ClasseImp);
    TRessourcesGrilles grilles(ClasseImp);
    grilles.DefinirRessources(classes);
    ASSERT_EQ(grilles.Preparer(*options), 3u);
    EXPECT_EQ(grilles.LibelleProfesseursPrincipaux(*options, 0), "") << "sans l'information demandée";
    EXPECT_EQ(grilles.LibelleServiceProfesseur(InfosEmploiImp::Duree), "") << "pas un professeur";
    options->Infos = InfosEmploiImp::ProfesseurPrincipal;
    options->FormatNomProf = FormatNomProfImp::Nom;
    EXPECT_EQ(grilles.LibelleProfesseursPrincipaux(*options, 0), "Professeurs principaux: MARTIN, DURAND");
    EXPECT_EQ(grilles.LibelleProfesseursPrincipaux(*options, 2), "PP: MARTIN, DURAND");
    grilles.Suivante();
    EXPECT_EQ(grilles.LibelleProfesseursPrincipaux(*options, 1), "Prof. princi.: MARTIN, DURAND") << "la classe de la partie";
    grilles.Suivante();
    // 6B was given a second main teacher and no first one; the second is then named alone, with
    // the label in the singular.
    EXPECT_EQ(grilles.LibelleProfesseursPrincipaux(*options, 0), "Professeur principal: MARTIN");
}

TEST_F(RessourcesGrilles, OccupationsAndFreeTeachers)
{
    // A room of three occurrences holding two courses of weeks A at Friday's first place.
    const uint32_t amphi = Salle("Amphi", 3);
    for (int i = 0; i < 2; ++i) {
        const uint32_t c = Cours(1, {{GSalle, amphi}}, PeriodeCours::SemaineA);
        // Place 32 is Friday's first (4 * 8). Both courses hold the room in the same weeks A, so
        // half 1 counts 2 and half 2 gets no value.
        Placer(c, 32, SemainesA());
    }
    options->RenduGrille.Disponibilites = BitImp(impOccupation);
    TTableRessourcesImp ressources;
    ressources.Ajouter(amphi, SalleImp);
    TRessourcesGrillesIndisponibilite source(SalleImp);
    source.DefinirRessources(ressources);
    ASSERT_EQ(source.Preparer(*options), 1u);
    std::unique_ptr<TCoursDansGrille> cours;
    auto m = Matrice(source, cours);
    int32_t v = 0;
    ASSERT_TRUE(Cellule(*m, *cours, 4, 0).OccupationSimple(v, 1));
    EXPECT_EQ(v, 2);
    EXPECT_FALSE(Cellule(*m, *cours, 4, 0).OccupationSimple(v, 2));

    // A single room: -1 on the whole place for one course of every week, on each half for two courses of
    // weeks A and B (Wednesday's second place).
    Placer(Cours(1, {{GSalle, salle1}}, PeriodeCours::SemaineA), 17, SemainesA());
    Placer(Cours(1, {{GSalle, salle1}}, PeriodeCours::SemaineB), 17, SemainesB());
    TTableRessourcesImp une;
    une.Ajouter(salle1, SalleImp);
    // The same source is reused: after a new list of resources, Preparer has to run again before
    // the grid of salle1 can be read.
    source.DefinirRessources(une);
    ASSERT_EQ(source.Preparer(*options), 1u);
    m = Matrice(source, cours);
    ASSERT_TRUE(Cellule(*m, *cours, 0, 2).OccupationSimple(v, 0));
    EXPECT_EQ(v, -1);
    const TDisponibilitesImpVOK& alternee = Cellule(*m, *cours, 2, 1);
    // Two -1 marks on the halves are not merged into one on the whole, unlike unavailabilities
    // noted all year on both halves.
    EXPECT_FALSE(alternee.OccupationSimple(v, 0));
    ASSERT_TRUE(alternee.OccupationSimple(v, 1));
    EXPECT_EQ(v, -1);
    ASSERT_TRUE(alternee.OccupationSimple(v, 2));
    EXPECT_EQ(v, -1);

    // The free teachers of the second class (prof1 at Tuesday's second place, prof2 at Thursday's first in
    // weeks A and B with two courses): a taken place gets no count; a free place counts both.
    // The fortnight course of prof1 and the second class in weeks A at Tuesday's fifth place: the class is free
    // there in weeks B only, where both teachers are free (prof1 busy in weeks A only).
    Placer(quinzaine, 12, SemainesA());
    options->AvecProfesseursLibres = true;
    // No kind of availability is asked for, so the values read below are the counts of free
    // teachers alone.
    options->RenduGrille.Disponibilites = 0;
    options->FiltreCours = BitImp(impAvecClassePourClasse);
    TTableRessourcesImp classe;
    classe.Ajouter(classe2, ClasseImp);
    classe.Ajouter(classe1, ClasseImp);
    TRessourcesGrillesIndisponibilite classes(ClasseImp);
    classes.DefinirRessources(classe);
    ASSERT_EQ(classes.Preparer(*options), 2u);
    // Building this matrix also builds the occupations of the two teachers, which the source keeps
    // for its next grids.
    m = Matrice(classes, cours);
    EXPECT_FALSE(Cellule(*m, *cours, 1, 1).OccupationAvecMarque(v, 0)) << "la classe a cours";
    ASSERT_TRUE(Cellule(*m, *cours, 1, 0).OccupationAvecMarque(v, 0));
    EXPECT_EQ(v, 2) << "les deux professeurs sont libres";
    ASSERT_TRUE(Cellule(*m, *cours, 0, 2).OccupationAvecMarque(v, 0));
    EXPECT_EQ(v, 1) << "prof1 fait cours à la 6A";
    const TDisponibilitesImpVOK& semainesB = Cellule(*m, *cours, 1, 4);
    EXPECT_FALSE(semainesB.OccupationAvecMarque(v, 0));
    EXPECT_FALSE(semainesB.OccupationAvecMarque(v, 1)) << "la classe a cours en semaine A";
    ASSERT_TRUE(semainesB.OccupationAvecMarque(v, 2));
    EXPECT_EQ(v, 2) << "prof1, pris en semaine A seulement, compte en semaine B";
    EXPECT_EQ(classes.NombreOccupationsGardees(), 2u);
    {
        // A grid printed with no row: no count, no teacher's occupation built.
        TRessourcesGrillesIndisponibilite vide(ClasseImp);
        // Five columns and no row leave no cell to count for, and the teachers' occupations are
        // then not built either.
        TMatriceDisponibilitesVOK sansLigne(5, 0);
        sansLigne.Allouer(3);
        vide.NoterProfesseursLibres({prof1, prof2}, S::Toutes(), sansLigne, *cours->Coordonnees());
        EXPECT_EQ(vide.NombreOccupationsGardees(), 0u);
    }
    classes.Suivante();
    // The matrix itself is thrown away; the call is made for its effect on the kept occupations,
    // which stay at 2 instead of growing to 4.
    Matrice(classes, cours);
    EXPECT_EQ(classes.NombreOccupationsGardees(), 2u) << "les deux classes partagent leurs professeurs";
}

// Stands for the council session of the councils subsystem (not built yet): its name, one participant.
class SessionConseils : public ISessionConseilImp {
public:
    double DateDebut() const override { return InfosBase().DateDebutAnnee; }
    // Fourteen days, first and last included: two full weeks from the start of the school year.
    double DateFin() const override { return DateDebut() + 13; }
    uint32_t Numero() const override { return 1; }
    std::vector<uint32_t> Participants(uint8_t) const override { return {}; }
    uint32_t PlacesParJour() const override { return 8; }
    std::string LibelleHoraire(int32_t, uint32_t) const override { return {}; }
    void ParcourirConseils(const TRoutineConseil&) override {}
    void ParcourirConseilsDuParticipant(uint32_t, const TRoutineConseil&) override {}
    TColor CouleurConseil(uint32_t) const override { return 0; }
    double DateClotureNotation(uint32_t) const override { return 0; }
    bool President(uint32_t, std::string&, std::string&) const override { return false; }
    // The spaces around this name, and after the one in Participant, are absent from the expected
    // titles, which shows that the titles trim them.
    std::string Nom() const override { return " Premier trimestre "; }
    bool Participant(uint32_t participant, std::string& civilite, std::string& nom) const override
    {
        civilite = "Mme";
        nom = "LEBLANC ";
        return participant == 7;
    }
    // 4 differs from Numero, which is 1, so a test can tell the participant's session from the
    // current one.
    uint32_t SessionDuParticipant(uint32_t participant) const override { return participant == 7 ? 4 : 0; }
};

TEST_F(RessourcesGrilles, CouncilTitlesAndHolidays)
{
    SessionConseils session;
    // The hook returns the address of a local, so session has to live as long as the sources may
    // ask for it.
    Installer(CrochetsDesConseilsImp().SessionCourante, [&] { return &session; });
    TTableRessourcesImp participants;
    participants.Ajouter(7, ParticipantConseilImp);
    // Weeks 10 and 11, Monday to Friday: ten working days, the Wednesday of week 10 a holiday.
    options->Semaines = Semaines({10, 11});
    options->NombreJoursParGrille = 4;
    options->ComplementTitre = BitImp(impTitreAvecCivilite);
    options->ContenuTitre = static_cast<uint8_t>(BitImp(impTitreAvecNom) | BitImp(impTitreAvecDate));
    TRessourcesGrillesConseil conseils(ParticipantConseilImp, false);
    conseils.DefinirRessources(participants);
    ASSERT_EQ(conseils.Preparer(*options), 3u) << "dix jours en grilles de quatre, la dernière complétée";
    EXPECT_EQ(conseils.PeriodeCourante(), 0u);
    // The dates cover the weeks asked for, not the days that complete the last grid: day 63 after
    // 03/09/29 is Monday 5 November and day 74 is Friday 16 November.
    EXPECT_EQ(conseils.Titre(*options, 1),
              "Mme LEBLANC - Conseils de classe de la session Premier trimestre (du 05 au 16 nov. 29)");
    // Slices of the council grids are day numbers, not ranks in the week: nine weeks and two days
    // after the start of the year is the Wednesday of week 10.
    const int32_t mercredi = static_cast<int32_t>(InfosBase().DateDebutAnnee) + 7 * 9 + 2;
    EXPECT_EQ(conseils.AnnotationTranche(mercredi, 0, *options), TraduireCle("WinImpressionRessourceGrilleFerie"));
    EXPECT_EQ(conseils.AnnotationTranche(mercredi + 1, 0, *options), "");
    {
        // A holiday among the days that complete the last grid: no note there.
        const int32_t apres = mercredi + 7 + 3; // the Monday after week 11
        ASSERT_TRUE(CreerJourFerie(apres, apres));
        EXPECT_EQ(conseils.AnnotationTranche(apres, 0, *options), "");
    }

    // With true, the source makes a planning: its title names no participant, although the name is
    // asked for, and its period is the participant's session instead of 0.
    TRessourcesGrillesConseil planning(ParticipantConseilImp, true);
    planning.DefinirRessources(participants);
    options->ContenuTitre = BitImp(impTitreAvecNom);
    options->CommentaireTitre = " salle B ";
    ASSERT_EQ(planning.Preparer(*options), 3u);
    EXPECT_EQ(planning.PeriodeCourante(), 4u) << "la session du participant";
    EXPECT_EQ(planning.Titre(*options, 0), "Planning des conseils de classe de la session Premier trimestre salle B");
}

TEST_F(RessourcesGrilles, PublicationMarkedAndPageLists)
{
    // A recording fake stands for the publication records (not built yet).
    std::vector<std::tuple<uint32_t, uint8_t, uint32_t, uint8_t, double, S>> notes;
    Installer(CrochetsDePublicationEmplois().NoterPublication,
              [&](uint32_t r, uint8_t genre, uint32_t calendrier, uint8_t sortes, double date, const S& semaines) {
                  notes.emplace_back(r, genre, calendrier, sortes, date, semaines);
              });
    ASSERT_TRUE(CreerCalendrier("Semestres", 0, 1));
    const uint32_t calendrier = XiNumeroCourant(cadre::Handle(TableCalendrier));
    ASSERT_TRUE(CreerPeriode("S1", Semaines({1, 2, 3}), calendrier));
    const uint32_t s1 = ::PeriodeCourante();
    TTableRessourcesImp ressources;
    ressources.Ajouter(classe2, ClasseImp);
    ressources.Ajouter(classe1, ClasseImp);
    TRessourcesGrilles source(ClasseImp);
    source.DefinirRessources(ressources);
    options->EstVOKParSemaine = true;
    options->Semaines = Semaines({4});
    ASSERT_EQ(source.Preparer(*options), 2u);
    // NoterPage files the current grid under a page. Both grids go on page 1, classe2 as grid 1
    // and classe1 as grid 2.
    source.NoterPage(1);
    source.Suivante();
    source.NoterPage(1);
    source.MarquerPublication(3, 47400);
    const uint8_t genre = TConvertisseurGenre::GenrePublicationDeGenreGrille(ClasseImp);
    EXPECT_EQ(notes, (std::vector<std::tuple<uint32_t, uint8_t, uint32_t, uint8_t, double, S>>{
                         {classe2, genre, 0, 3, 47400, Semaines({4})}, {classe1, genre, 0, 3, 47400, Semaines({4})}}))
        << "une grille sans période : le calendrier 0";
    // MarquerPublication covers every grid, not just the current one, and leaves the walk where it
    // was, so it can be called in the middle of a print.
    EXPECT_EQ(source.NumeroGrille(), 2u) << "la grille courante reste";
    // The page lists are ordered by resource, not by grid number: classe1 is grid 2 and comes
    // first, and RessourcesDePage gives the same order.
    EXPECT_EQ(source.GrillesDePage(1), (std::vector<uint32_t>{2, 1})) << "par ressource";
    EXPECT_EQ(source.RessourcesDePage(1), (std::vector<uint32_t>{classe1, classe2}));
    EXPECT_EQ(source.GenresDePage(1), (std::vector<TypeGenreRessourceGrilleImp>{ClasseImp, ClasseImp}));
    EXPECT_EQ(source.DomainesDePage(1), (std::vector<S>{Semaines({4}), Semaines({4})}));
    EXPECT_TRUE(source.GrillesDePage(2).empty());

    notes.clear();
    options->EstVOKParSemaine = false;
    options->Periode = s1;
    ASSERT_EQ(source.Preparer(*options), 2u);
    source.MarquerPublication(1, 47401);
    ASSERT_EQ(notes.size(), 2u);
    EXPECT_EQ(std::get<2>(notes[0]), calendrier) << "le calendrier de la période";
    // The weeks now come from the period: 1 to 3 are noted although options->Semaines still holds
    // week 4.
    EXPECT_EQ(std::get<5>(notes[0]), Semaines({1, 2, 3}));
    // The new Preparer has forgotten the pages noted before; grids without a noted page are found
    // under page 0.
    EXPECT_EQ(source.PeriodesDePage(0), (std::vector<uint32_t>{s1, s1}));
    std::unique_ptr<TTableRessourcesImp> copie = source.CopieRessources();
    ASSERT_NE(copie, nullptr);
    ASSERT_EQ(copie->Nombre(), 2u);
    EXPECT_EQ(copie->Ressource(0), classe2);
}

TEST_F(RessourcesGrilles, StudyHallAndCouncilSources)
{
    TTableRessourcesImp ressources;
    ressources.Ajouter(classe1, ClasseImp);
    ressources.Ajouter(classe2, ClasseImp);
    TRessourcesGrillesPermanence permanence(ClasseImp);
    permanence.DefinirRessources(ressources);
    options->Semaines = Semaines({11});
    // The two classes share one grid here, where TRessourcesGrilles would make one for each.
    // Without a week there is no grid at all.
    EXPECT_EQ(permanence.Preparer(*options), 1u) << "une seule grille";
    // Study hall grids have no availability matrix, so a caller has to accept a null pointer.
    EXPECT_EQ(permanence.CreerDisponibilites(*options, TCoordsUtilesEmploi(S::Toutes())), nullptr);
    options->Semaines = S::Vide();
    EXPECT_EQ(permanence.Preparer(*options), 0u);

    // Five days a grid from Monday of week 1 to Wednesday of week 2, Sunday closed: 9 working days, the second
    // grid completed with the Thursday of week 2, which has no title.
    TTableRessourcesImp participants;
    participants.Ajouter(7, ParticipantConseilImp);
    TRessourcesGrillesConseil conseils(ParticipantConseilImp, false);
    conseils.DefinirRessources(participants);
    options->Semaines = Semaines({1, 2});
    options->NombreJoursParGrille = 5;
    // The last day applies to the last week asked for: days 0 to 5 of week 1 and 0 to 2 of week 2
    // make the nine.
    options->RenduGrille.JourFin = 2;
    ASSERT_EQ(conseils.Preparer(*options), 2u);
    conseils.Suivante();
    // The days are listed from coordinates that were neither filled nor laid out; the Remplir and
    // Disposer steps of Matrice are not needed for it.
    auto cours = conseils.CreerCoursDansGrille(*options);
    TypeArrayTranchesImp dates;
    cours->Coordonnees()->ListerTranches(*options, dates);
    const int32_t lundi = static_cast<int32_t>(InfosBase().DateDebutAnnee);
    // The first grid takes days 0 to 4; the second goes on with Saturday, 5, skips Sunday, 6, and
    // ends on 10, the day added to reach five.
    EXPECT_EQ(dates, (TypeArrayTranchesImp{lundi + 5, lundi + 7, lundi + 8, lundi + 9, lundi + 10}));
    EXPECT_NE(conseils.TitreTranche(lundi + 9, true, *options), "");
    EXPECT_EQ(conseils.TitreTranche(lundi + 10, true, *options), "");
}

} // namespace ressources_grilles_test
