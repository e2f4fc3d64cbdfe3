/*
 * Checks what printed timetables put in their blocks: which courses give pieces and where, what a
 * block says and how it is coloured, for the ordinary, weekly, study-hall and council grids. A
 * grid is built for a resource and a set of weeks, then driven in a fixed order: Remplir makes the
 * pieces, Disposer lays them out, Suivant steps to the next block, and Textes, Couleurs or
 * DessinerComplements is asked about it. The fixtures share one school and start with the block
 * contents switched off, so a test turns on what it wants to see. Days and places count from 0,
 * but the council grid uses dates as days.
 */
#include "printing/grids/CoursDansGrilleEmploi.h"
#include "printing/grids/CoursDansGrilleEmploiVariantes.h"

#include "absences/FicheActualisee.h"
#include "absences/WinAnnulationCours.h"
#include "absences/WinRelationCoursSubstitut.h"
#include "model/calendar/Alternances.h"
#include "printing/ConvertisseurImp.h"
#include "model/calendar/Periodes.h"
#include "model/courses/SemainesCours.h"
#include "model/records/Calendriers.h"
#include "model/records/Classes.h"
#include "model/records/GenresRessources.h"
#include "placement/studyhalls/Permanences.h"
#include "printing/WinImpressionCommunVOK.h"
#include "printing/grids/WinOptionsImpressionEmploi.h"
#include "settings/Sites.h"
#include "support/EcolePlacement.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace cellules_emploi_test {

using S = TypeDomaineHebdomadaire;

// Inclure adds to a set, so the function starts from the empty one; the result holds week `s` and
// no other.
S Semaine(int32_t s)
{
    S d = S::Vide();
    d.Inclure(s);
    return d;
}

// The pieces of a grid as (course, day, first place, places, half, link).
using Piece = std::tuple<uint32_t, TypeTrancheImp, uint32_t, uint32_t, int32_t, uint32_t>;

// Fills the grid and turns its pieces into tuples, which compare and print as whole values.
// Disposer is not needed here, since the pieces exist once Remplir has run.
std::vector<Piece> Pieces(TCoursDansGrille& grille, const TOptionsImprimableGrille& options)
{
    // With false the filling goes through the courses to the end; with true it stops at the first
    // one, as a check further down shows.
    grille.Remplir(options, false);
    std::vector<Piece> pieces;
    for (const TPieceGrille& p : grille.Pieces())
        pieces.emplace_back(p.Cours, p.Tranche, p.Debut, p.Duree, p.Moitie, p.Lien);
    // Sorting makes the result independent of the order in which the grid met the courses. The
    // expected lists are not sorted, so they have to be written in ascending order, course number
    // first, then day and first place.
    std::sort(pieces.begin(), pieces.end());
    return pieces;
}

// The texts of each block, a new line as " / ", the same line as ", ".
std::map<uint32_t, std::string> Textes(TCoursDansGrilleEmploi& grille, const TOptionsImprimableGrille& options)
{
    // Fill, lay out, step: Suivant moves over the blocks that Disposer arranged from the pieces of
    // Remplir, so none of these calls can be swapped or dropped.
    grille.Remplir(options, false);
    grille.Disposer(options);
    std::map<uint32_t, std::string> textes;
    while (grille.Suivant()) {
        TypeInfosCours infos;
        grille.Textes(options, infos);
        std::string t;
        // Separation belongs to the text it comes with and says how that text follows the previous
        // one. The first text gets no separator, whatever its value: separations 2, 2, 3 on texts
        // a, b, c give "a / b, c".
        for (const TypeInfoCours& i : infos)
            t += (t.empty() ? "" : i.Separation == 2 ? " / " : ", ") + i.Texte;
        // The key is the course, so a course with several blocks keeps the text of the last one. A
        // block without texts still gets an entry, with an empty string, which differs from a
        // course that has no block.
        textes[grille.CoursCourant()] = t;
    }
    return textes;
}

// Base of the ordinary, study-hall and council tests. It supplies grids for one resource, helpers
// that edit records, and options under which a block names nothing until a test activates an
// element.
class CellulesEmploi : public vok::test::EcolePlacement {
protected:
    void SetUp() override
    {
        // The base fixture comes first: it creates the school whose year period is looked up on
        // the next line.
        EcolePlacement::SetUp();
        // The search makes the period of the full year the current one, and PeriodeCourante then
        // reads its number.
        ASSERT_TRUE(ChercherPeriodeAnneeComplete());
        annee = PeriodeCourante();
        options = std::make_unique<TOptionsImprimableEmploi>();
        // Both ends of a range are printed: places 0 to 7 are eight places and days 0 to 4 are
        // Monday to Friday.
        options->RenduGrille.HeureDebut = 0;
        options->RenduGrille.HeureFin = 7;
        options->RenduGrille.JourDebut = 0;
        options->RenduGrille.JourFin = 4;
        options->FiltreCours = 0;
        TRenduCoursVOK& r = options->RenduCoursVOK();
        // Clears the flag and the style of these elements. An element added to TRenduCoursVOK and
        // active by default would have to join this list, or its text would appear in the blocks
        // the tests compare.
        for (TypeInfoRenduCours* e : {&r.Matiere, &r.Professeur, &r.ClasseGroupePartie, &r.Salle,
                                      &r.AutresClassesGroupes, &r.Site, &r.Alternance, &r.Ponderation,
                                      &r.LibelleCours, &r.DateClotureNotation})
            *e = {0, 0};
    }

    // The defaults give the grid of the whole year with no period. A grid of fewer weeks needs a
    // period as well, usually `annee`, or it stays empty.
    std::unique_ptr<TCoursDansGrilleEmploi> Grille(uint32_t ressource, uint8_t genre, const S& semaines = S::Toutes(),
                                                   uint32_t periode = 0)
    {
        TTableRessources ressources(16);
        ressources.Ajouter(ressource, genre);
        return std::make_unique<TCoursDansGrilleEmploi>(ressource, periode, semaines, genre, ressources);
    }

    // CreerMatiere leaves the new subject as the current record, which the colour change and the
    // number read at the end both rely on; nothing may move the table in between. The checks are
    // EXPECT because an ASSERT cannot return from a function that has a result.
    static uint32_t Matiere(const char* code, const char* libelle, uint32_t couleur)
    {
        EXPECT_TRUE(CreerMatiere(code, libelle));
        EXPECT_TRUE(ModifierCouleurMatiereCourante(couleur));
        return XiNumeroCourant(cadre::Handle(TableMatiere));
    }
    // Reads the course into the table's current record, lets `changer` edit it there and writes it
    // back. A failed read leaves before the edit, so that no other course is changed. The function
    // has to stay void for its ASSERT checks.
    template <class F> static void Modifier(uint32_t cours, F&& changer)
    {
        TCours* c = TableCoursCourante();
        ASSERT_TRUE(XiLireArticle(c, cours));
        changer(*c);
        ASSERT_TRUE(XiModifier(c));
    }

    uint32_t annee = 0;
    std::unique_ptr<TOptionsImprimableEmploi> options;
};

TEST_F(CellulesEmploi, PiecesInsideThePrintedHoursAndWeeks)
{
    // Places 3 to 6 of Monday.
    const uint32_t long_ = Cours(4, {{GProf, prof1}});
    // The course covers places 3, 4, 5 and 6. With hours 4 to 5 printed, the piece is cut at both
    // ends instead of being dropped: it starts at 4 and lasts 2.
    Placer(long_, 3, S::Toutes());
    options->RenduGrille.HeureDebut = 4;
    options->RenduGrille.HeureFin = 5;
    EXPECT_EQ(Pieces(*Grille(prof1, ProfesseurImp), *options), (std::vector<Piece>{{long_, 0, 4, 2, 0, 0}}))
        << "c1 (2-3), c2 et c9 hors des heures imprimées";

    options->RenduGrille.HeureDebut = 0;
    options->RenduGrille.HeureFin = 7;
    // The fifth number is the half of the column: 1 for the week-A course, 2 for the week-B course
    // on the same places, 0 for a block of full width.
    EXPECT_EQ(Pieces(*Grille(prof2, ProfesseurImp), *options),
              (std::vector<Piece>{{c4, 2, 1, 2, 0, 0}, {coursA, 3, 0, 2, 1, 0}, {coursB, 3, 0, 2, 2, 0}, {c11, 4, 3, 1, 0, 0}}))
        << "toute l'année : semaine A à gauche, semaine B à droite ; c3 non placé";
    // Week 10 is a week B whose Wednesday is a holiday.
    EXPECT_EQ(Pieces(*Grille(prof2, ProfesseurImp, Semaine(10), annee), *options),
              (std::vector<Piece>{{coursB, 3, 0, 2, 0, 0}, {c11, 4, 3, 1, 0, 0}}));
    // Week 12 is also a week B but has no holiday on Wednesday, so c4 is back. The week-B course
    // keeps the full width, since no week-A course shares its places in a single week.
    EXPECT_EQ(Pieces(*Grille(prof2, ProfesseurImp, Semaine(12), annee), *options),
              (std::vector<Piece>{{c4, 2, 1, 2, 0, 0}, {coursB, 3, 0, 2, 0, 0}, {c11, 4, 3, 1, 0, 0}}));
    // Period 0 was enough over the full set of weeks above, but with a single week it links no
    // calendar and lets no course through. The same week with `annee` gave three pieces.
    EXPECT_TRUE(Pieces(*Grille(prof2, ProfesseurImp, Semaine(12)), *options).empty())
        << "moins que l'année sans période : aucun calendrier lié";

    auto premier = Grille(prof2, ProfesseurImp);
    // The same grid gave four pieces when filled with false.
    premier->Remplir(*options, true);
    EXPECT_EQ(premier->Pieces().size(), 1u) << "le premier cours seulement";

    // The week-B note in the bottom-right corner: over the year, never in a grid of one week.
    InfosBase().NomSemaineQ2 = "Sem. B";
    TGardeConvertisseurImp impression{std::make_unique<TConvertisseurUnitesImp>(96, 96, 96, 96)};
    QImage image(200, 160, QImage::Format_RGB32);
    QPainter canevas(&image);
    for (const auto& [semaines, periode, note] : {std::tuple{S::Toutes(), 0u, true}, std::tuple{Semaine(10), annee, false}}) {
        SCOPED_TRACE(note ? "l'année" : "la semaine 10");
        auto grille = Grille(prof2, ProfesseurImp, semaines, periode);
        grille->Remplir(*options, false);
        grille->Disposer(*options);
        // Suivant has to be called first, because it makes a block current before its course is
        // read. The loop ends on the wanted course or when the blocks run out; the assertion after
        // it tells the two apart.
        while (grille->Suivant() && grille->CoursCourant() != coursB) {
        }
        ASSERT_EQ(grille->CoursCourant(), coursB);
        // The drawing reports the size it took in each corner through this table. A corner that it
        // leaves alone keeps the default QSize, whose width is -1, so the test for a width above 0
        // fails there.
        TTaillesCoinsGrille coins{};
        grille->DessinerComplements(canevas, QRect(0, 0, 200, 160), coins, *options);
        EXPECT_EQ(coins[3].width() > 0, note);
    }
}

TEST_F(CellulesEmploi, TheCourseFilters)
{
    // A course without a place gives no piece, whatever the filters say, so the father and the
    // sons are placed before their rules can be observed.
    Placer(pere, 4, S::Toutes());
    Placer(fils1, 0, SemainesA());
    Placer(fils2, 1, SemainesB());
    S premieres = S::Vide();
    // Both ends count: weeks 1 to 10, a set that holds weeks A and weeks B.
    for (int32_t s = 1; s <= 10; ++s)
        premieres.Inclure(s);
    // Two calendars, the first with a period of the first ten weeks; courses and a class of each.
    ASSERT_TRUE(CreerCalendrier("Trimestres", 0, 1));
    const uint32_t k1 = CalendrierDuRang(1);
    ASSERT_TRUE(CreerCalendrier("Semestres", 1, 2));
    const uint32_t k2 = CalendrierDuRang(2);
    ASSERT_TRUE(CreerPeriode("T1", premieres, k1));
    // Read straight after the creation, while the new period is still the current one.
    const uint32_t t1 = PeriodeCourante();
    const uint32_t classeK1 = Classe("5C");
    {
        // Read, change, write back: the same steps as Modifier, which handles courses and not
        // classes.
        auto* k = cadre::Article<TClasse>(TableClasse);
        ASSERT_TRUE(XiLireArticle(k, classeK1));
        k->Calendrier = k1;
        ASSERT_TRUE(XiModifier(k));
    }
    // Three courses of the first teacher on the same place and the same weeks, so that neither can
    // explain a difference between them. Two have the class of the first calendar and differ in
    // their own calendar alone, which is what the class case compares.
    const uint32_t deK1 = Cours(1, {{GProf, prof1}, {GClasse, classeK1}});
    const uint32_t deK2 = Cours(1, {{GProf, prof1}});
    const uint32_t sansCalendrier = Cours(1, {{GProf, prof1}, {GClasse, classeK1}});
    for (const std::pair<uint32_t, uint32_t>& p : {std::pair{deK1, k1}, std::pair{deK2, k2}, std::pair{sansCalendrier, 0u}}) {
        Placer(p.first, 5, S::Toutes());
        Modifier(p.first, [&](TCours& c) { c.Calendrier = p.second; });
    }
    // One grid to fill, with a course that has to be in it (`garde`) and one that must not be
    // (`ecarte`). A case holds a pair because an empty grid would satisfy the second condition by
    // itself.
    struct Cas {
        const char* nom;
        uint32_t ressource;
        uint8_t genre;
        S semaines;
        TypeGrilleImprimer grilles;
        uint8_t filtre;
        uint32_t garde, ecarte;
        // UINT32_MAX stands for the year's period. It cannot be 0, since 0 is a real argument that
        // means no period, and a member's default cannot use the fixture's `annee`.
        uint32_t periode = UINT32_MAX; // the year's
        uint32_t heureDebut = 0, jourFin = 4;
    };
    const uint8_t duDomaine = BitImp(impQueCoursDuDomaine);
    const S toutes = S::Toutes();
    // Where a case narrows the range, the kept course shows that the limit is not too strict. With
    // hours from 2, c4 on places 1 and 2 still has place 2, while coursA on places 0 and 1 has
    // nothing left. With days up to 3, c4 on day 2 stays and c11 on day 4 goes.
    for (const Cas& c : {
             Cas{"non placé", prof2, ProfesseurImp, toutes, impUneGrillePourDomaine, 0, c4, c3},
             Cas{"père hors d'une grille de classe", prof1, ProfesseurImp, toutes, impUneGrillePourDomaine, 0, c1, pere},
             Cas{"fils dans une grille de professeur", prof1, ProfesseurImp, toutes, impUneGrillePourDomaine, 0, fils1, pere},
             Cas{"calendrier lié à la période", prof1, ProfesseurImp, premieres, impUneGrillePourDomaine, 0, deK1, deK2, t1},
             Cas{"calendrier de la classe", classeK1, ClasseImp, toutes, impUneGrillePourDomaine, 0, deK1, sansCalendrier},
             Cas{"que les cours du domaine", prof2, ProfesseurImp, toutes, impUneGrillePourDomaine, duDomaine, c11, coursA},
             Cas{"semaines dans celles de la relation", prof2, ProfesseurImp, premieres, impUneGrilleParPeriode, 0, c11, coursA},
             Cas{"heures imprimées", prof2, ProfesseurImp, toutes, impUneGrillePourDomaine, 0, c4, coursA, UINT32_MAX, 2},
             Cas{"jours imprimés", prof2, ProfesseurImp, toutes, impUneGrillePourDomaine, 0, c4, c11, UINT32_MAX, 0, 3},
             Cas{"semaines du cours", prof2, ProfesseurImp, Semaine(12), impUneGrillePourDomaine, 0, coursB, coursA},
             Cas{"jour férié de la semaine", prof2, ProfesseurImp, Semaine(10), impUneGrillePourDomaine, 0, c11, c4},
         }) {
        SCOPED_TRACE(c.nom);
        // These four options are written for each case, so none inherits the narrower hours or
        // days of the case before it.
        options->GrilleAImprimer = c.grilles;
        options->FiltreCours = c.filtre;
        options->RenduGrille.HeureDebut = c.heureDebut;
        options->RenduGrille.JourFin = c.jourFin;
        auto grille = Grille(c.ressource, c.genre, c.semaines, c.periode == UINT32_MAX ? annee : c.periode);
        grille->Remplir(*options, false);
        std::vector<uint32_t> cours;
        for (const TPieceGrille& p : grille->Pieces())
            cours.push_back(p.Cours);
        // Tests membership alone: the other courses of the resource may come and go without
        // disturbing the case.
        EXPECT_NE(std::find(cours.begin(), cours.end(), c.garde), cours.end());
        EXPECT_EQ(std::find(cours.begin(), cours.end(), c.ecarte), cours.end());
    }
    // Back to the fixture's values, so that what follows does not depend on which case comes last
    // in the table.
    options->RenduGrille.HeureDebut = 0;
    options->RenduGrille.JourFin = 4;
    options->GrilleAImprimer = impUneGrillePourDomaine;
    options->FiltreCours = 0;
    // A father printed as one block shows in a class grid in place of its sons; not marked, its sons show.
    auto classe = Grille(classe1, ClasseImp);
    // The question is put to the grid without filling it. The same object answers differently once
    // the father's record has changed, so the answer comes from the record at the time of the
    // call, not from the construction.
    EXPECT_FALSE(classe->CoursComplexeAffichable(pere, false));
    Modifier(pere, [](TCours& c) { c.Impression = 1; });
    EXPECT_TRUE(classe->CoursComplexeAffichable(pere, false));
    EXPECT_FALSE(classe->CoursComplexeAffichable(fils1, false));
    // The two checks go together: the second class's grid accepts its own course c2, so its
    // refusal of the father is about the father and not about the grid.
    EXPECT_TRUE(Grille(classe2, ClasseImp)->CoursComplexeAffichable(c2, false));
    EXPECT_FALSE(Grille(classe2, ClasseImp)->CoursComplexeAffichable(pere, false)) << "aucun fils avec la 6B";
}

// Follows the texts of a block through three subjects: resources shared by several grids, a father
// that speaks for its sons, and alternations. The options are changed step by step, so each
// expectation depends on the assignments above it.
TEST_F(CellulesEmploi, WhatABlockNames)
{
    const uint32_t maths = Matiere("MA", "Maths", 0xFF);
    // A course shared by both teachers, both classes and a room.
    const uint32_t partage = Cours(1, {{GProf, prof1}, {GProf, prof2}, {GClasse, classe1}, {GClasse, classe2}, {GSalle, salle1}});
    Placer(partage, 12, S::Toutes());
    TRenduCoursVOK& r = options->RenduCoursVOK();
    // `r` is a reference into the options, so these assignments reach the grids built below
    // without being passed on.
    r.Professeur.Actif = r.ClasseGroupePartie.Actif = r.Salle.Actif = 1;
    r.ClasseGroupePartie.Style = 0;

    // Teachers, classes and rooms make three lines, and the names of one kind share a line. The
    // grid's own teacher is left out of the first line, the other one stays.
    EXPECT_EQ(Textes(*Grille(prof1, ProfesseurImp), *options)[partage], "DURAND / 6A, 6B / S101")
        << "jamais le professeur de la grille";
    EXPECT_EQ(Textes(*Grille(salle1, SalleImp), *options)[partage], "DURAND, MARTIN / 6A, 6B")
        << "jamais la salle de la grille";
    // ClasseGroupePartie is still active here. In the class's grid the line holds the other class
    // alone, and in the teacher's grid the classes disappear, although the previous check on that
    // grid listed both.
    r.AutresClassesGroupes.Actif = 1;
    EXPECT_EQ(Textes(*Grille(classe1, ClasseImp), *options)[partage], "DURAND, MARTIN / 6B / S101");
    EXPECT_EQ(Textes(*Grille(prof1, ProfesseurImp), *options)[partage], "DURAND / S101")
        << "une grille de professeur ne nomme aucune classe";
    // Switched off again, so that the father's block below names no class.
    r.AutresClassesGroupes.Actif = 0;

    // The father printed as one block, its sons and itself of one subject: the subject once, a line a son.
    Placer(pere, 4, S::Toutes());
    Placer(fils1, 0, SemainesA());
    Placer(fils2, 1, SemainesB());
    // The father and both sons need the same subject for it to be written once at the top of the
    // block.
    for (uint32_t c : {pere, fils1, fils2})
        Modifier(c, [&](TCours& k) { k.Matiere = maths; });
    Modifier(pere, [](TCours& c) { c.Impression = 1; });
    r.Matiere.Actif = 1;
    r.Salle.Actif = 0;
    const std::map<uint32_t, std::string> classe = Textes(*Grille(classe1, ClasseImp), *options);
    // The sons have no block of their own beside the father's, which would print them twice.
    EXPECT_EQ(classe.count(fils1) + classe.count(fils2), 0u);
    ASSERT_EQ(classe.count(pere), 1u);
    // The subject first, then the teacher of each son on a line of its own.
    EXPECT_EQ(classe.at(pere), "Maths / MARTIN / DURAND");

    // Alternations: none for the weekly one; another as its code and numerator over the year's weeks.
    InfosBase().NombreSemaines = 36;
    // Replaces the whole rendering, still through the reference, so the zeros written by SetUp are
    // gone and the constructor's values hold. The loop clears the four elements that would add
    // text to the alternation.
    r = TRenduCoursVOK();
    for (TypeInfoRenduCours* e : {&r.Matiere, &r.Professeur, &r.ClasseGroupePartie, &r.Salle})
        *e = {0, 0};
    r.Alternance.Actif = 1;
    ASSERT_TRUE(CreerAlternance("Q3", 18, 0, S::Toutes()));
    const uint32_t q3 = AlternanceCourante();
    // The weekly alternation is looked up by its code and not created; the search makes it current
    // for the next line.
    ASSERT_TRUE(ChercherAlternanceDeCode(CodeAlternanceH()));
    const uint32_t h = AlternanceCourante();
    Modifier(c1, [&](TCours& k) { k.Alternance = q3; });
    Modifier(c9, [&](TCours& k) { k.Alternance = h; });
    const std::map<uint32_t, std::string> prof = Textes(*Grille(prof1, ProfesseurImp), *options);
    EXPECT_EQ(prof.at(c1), "Q3 (18/36)");
    // `at` throws when the course has no block, so this shows that c9 is in the grid and that its
    // block is empty.
    EXPECT_EQ(prof.at(c9), "");
}

TEST_F(CellulesEmploi, ColoursBySubjectPlainOrSite)
{
    // Subject and site get different colours and c1 receives both, so a mode that read the wrong
    // one would show at once.
    const uint32_t maths = Matiere("MA", "Maths", 0x0000FF);
    ASSERT_TRUE(CreerSite("Nord", 0x00FF00));
    const uint32_t nord = XiNumeroCourant(HandleSites());
    Modifier(c1, [&](TCours& k) {
        k.Matiere = maths;
        k.Site = nord;
    });
    options->RenduGrille.CouleurCoursUni = 0x123456;
    struct Cas {
        TypeCouleurCoursImp mode;
        TColor fond, texte;
    };
    // The modes follow one pattern. A background mode paints the colour and derives the text from
    // it by contrast; a text mode puts the colour on the text and leaves the background white;
    // with no colour at all it is black on white.
    for (const Cas& c : {Cas{impCouleurSans, 0xFFFFFF, 0}, Cas{impCouleurFondMatiere, 0x0000FF, CouleurTexteContrastee(0x0000FF)},
                         Cas{impCouleurTexteMatiere, 0xFFFFFF, 0x0000FF},
                         Cas{impCouleurFondUni, 0x123456, CouleurTexteContrastee(0x123456)},
                         Cas{impCouleurFondSite, 0x00FF00, CouleurTexteContrastee(0x00FF00)},
                         Cas{impCouleurTexteSite, 0xFFFFFF, 0x00FF00}}) {
        SCOPED_TRACE(int(c.mode));
        options->CouleurCours = c.mode;
        auto grille = Grille(prof1, ProfesseurImp);
        grille->Remplir(*options, false);
        grille->Disposer(*options);
        while (grille->Suivant() && grille->CoursCourant() != c1) {
        }
        ASSERT_EQ(grille->CoursCourant(), c1);
        TColor fond = 1, texte = 1;
        grille->Couleurs(*options, fond, texte);
        EXPECT_EQ(fond, c.fond);
        EXPECT_EQ(texte, c.texte);
    }
    // A course without a site, in a room without one: white, whose text is black.
    options->CouleurCours = impCouleurTexteSite;
    auto grille = Grille(prof1, ProfesseurImp);
    grille->Remplir(*options, false);
    grille->Disposer(*options);
    while (grille->Suivant() && grille->CoursCourant() != c2) {
    }
    // Starting from 1, which is neither the white nor the black expected, shows that Couleurs
    // writes both results even when it finds no site.
    TColor fond = 1, texte = 1;
    grille->Couleurs(*options, fond, texte);
    EXPECT_EQ(fond, 0xFFFFFFu);
    EXPECT_EQ(texte, 0u);
}

// ---- The timetable of one week ----

class EmploiParSemaine : public CellulesEmploi {
protected:
    void SetUp() override
    {
        CellulesEmploi::SetUp();
        // Places 1 to 3 of Monday with the first teacher and class; in week 11 the second teacher takes the
        // class at place 2 in its place (a replacement), and the course at place 6 of Thursday is cancelled.
        normal = Cours(3, {{GProf, prof1}, {GClasse, classe1}});
        // The course holds places 1, 2 and 3 and the substitute place 2 alone, which leaves places
        // 1 and 3 on either side for the checks on split blocks.
        Placer(normal, 1, S::Toutes());
        substitut = Cours(1, {{GProf, prof2}, {GClasse, classe1}});
        Placer(substitut, 2, Semaine(11));
        Modifier(substitut, [](TCours& c) { c.StatutCours = StatutCours::Remplacement; });
        // The substitute is an ordinary placed course with another status; this relation is what
        // ties it to the course it replaces, for week 11 alone.
        ASSERT_TRUE(AjouterRelationCoursSubstitut(normal, substitut, Semaine(11)));
        ASSERT_TRUE(AjouterAnnulation(c9, 0, Semaine(11)));
    }

    // Hides the base's Grille, so the tests of this fixture build the weekly type. The weekly grid
    // takes no period, hence the three arguments.
    std::unique_ptr<TCoursDansGrilleEmploiParSemaine> Grille(uint32_t ressource, uint8_t genre, const S& semaines)
    {
        TTableRessources ressources(16);
        ressources.Ajouter(ressource, genre);
        return std::make_unique<TCoursDansGrilleEmploiParSemaine>(ressource, semaines, genre, ressources);
    }
    // The pieces of these courses only.
    std::vector<Piece> PiecesDe(uint32_t ressource, uint8_t genre, const S& semaines, std::initializer_list<uint32_t> cours)
    {
        std::vector<Piece> pieces = Pieces(*Grille(ressource, genre, semaines), *options);
        // The school's other courses of the same teacher or class would fill the expected lists.
        // remove_if keeps the order of what remains, so the pieces are still sorted.
        pieces.erase(std::remove_if(pieces.begin(), pieces.end(),
                                    [&](const Piece& p) {
                                        return std::find(cours.begin(), cours.end(), std::get<0>(p)) == cours.end();
                                    }),
                     pieces.end());
        return pieces;
    }

    uint32_t normal = 0, substitut = 0;
};

// Over the weekly timetable of the absences, as the program keeps it.
TEST_F(EmploiParSemaine, CancelledCoursesAndTheirSubstitutes)
{
    // `auto` with braces makes a std::initializer_list of course numbers, the type PiecesDe
    // expects. Its values are copied here, after SetUp has created the courses.
    const auto tous = {normal, substitut, c9};
    EXPECT_EQ(PiecesDe(prof1, ProfesseurImp, Semaine(11), tous), std::vector<Piece>{})
        << "remplacé ou annulé, sans AvecCoursAnnules : aucun bloc";
    // The replaced course disappears as a whole, not just at place 2: without the cancelled
    // courses, places 1 and 3 stay blank and the substitute stands alone. The last number links it
    // to the course it replaces.
    EXPECT_EQ(PiecesDe(classe1, ClasseImp, Semaine(11), tous), (std::vector<Piece>{{substitut, 0, 2, 1, 0, normal}}))
        << "le remplacement est lié au cours qu'il remplace";
    EXPECT_EQ(PiecesDe(prof2, ProfesseurImp, Semaine(11), tous), (std::vector<Piece>{{substitut, 0, 2, 1, 0, normal}}));

    options->AvecCoursAnnules = true;
    // With the cancelled courses, places 1 to 3 less place 2 give two pieces of one place, at 1
    // and at 3. These pieces and the cancelled c9 are linked to their own course, whereas an
    // ordinary block has link 0.
    EXPECT_EQ(PiecesDe(classe1, ClasseImp, Semaine(11), tous),
              (std::vector<Piece>{{c9, 3, 6, 1, 0, c9}, {normal, 0, 1, 1, 0, normal}, {normal, 0, 3, 1, 0, normal},
                                  {substitut, 0, 2, 1, 0, normal}}))
        << "les places que le remplacement de la classe ne reprend pas, liées au cours";
    // The split depends on the grid: the substitute is not in the first teacher's, so nothing
    // covers place 2 and the course keeps its 3 places in one piece.
    EXPECT_EQ(PiecesDe(prof1, ProfesseurImp, Semaine(11), tous),
              (std::vector<Piece>{{c9, 3, 6, 1, 0, c9}, {normal, 0, 1, 3, 0, normal}}))
        << "le remplaçant n'est pas du professeur : le cours entier";
    // Taken without the course filter, to see that a course untouched by the replacement stays
    // whole and unlinked.
    const std::vector<Piece> avec = Pieces(*Grille(prof1, ProfesseurImp, Semaine(11)), *options);
    EXPECT_NE(std::find(avec.begin(), avec.end(), Piece{c1, 0, 2, 2, 0, 0}), avec.end()) << "un cours ordinaire";

    // Another week: the courses whole, not linked, without the substitute.
    EXPECT_EQ(PiecesDe(classe1, ClasseImp, Semaine(13), tous),
              (std::vector<Piece>{{c9, 3, 6, 1, 0, 0}, {normal, 0, 1, 3, 0, 0}}));
}

TEST_F(EmploiParSemaine, TheNoteOfTheWeek)
{
    using G = TCoursDansGrilleEmploiParSemaine;
    // Without colours the note is black whatever the status. Blue is the high byte of a colour, so
    // 0xFF0000 is blue and 0x0000FF is red.
    EXPECT_EQ(G::CouleurEtatSemaine(impCouleurSans, StatutCours::Remplacement), 0u);
    EXPECT_EQ(G::CouleurEtatSemaine(impCouleurFondMatiere, StatutCours::Remplacement), 0xFF0000u);
    EXPECT_EQ(G::CouleurEtatSemaine(impCouleurFondUni, StatutCours::Permanence), 0xFF0000u);
    EXPECT_EQ(G::CouleurEtatSemaine(impCouleurFondMatiere, StatutCours::Enseignement), 0x0000FFu);
    EXPECT_EQ(G::CouleurEtatSemaine(impCouleurFondMatiere, StatutCours::ConseilDeClasse), 0xC0C0C0u);

    TGardeConvertisseurImp impression{std::make_unique<TConvertisseurUnitesImp>(96, 96, 96, 96)};
    QImage image(400, 400, QImage::Format_RGB32);
    QPainter canevas(&image);
    QFont police("Arial");
    // A size in pixels, and widths measured with the same painter as the wrapping uses, so that
    // the line breaks do not hang on the font's exact metrics.
    police.setPixelSize(12);
    canevas.setFont(police);
    const QString texte = QStringLiteral("Remplacement de Mme DUPONT et de M. MARTIN");
    // As wide as the first two words, which forces the longer text onto at least three lines; the
    // limit of two further down then has something to gather.
    const int32_t largeur = canevas.fontMetrics().horizontalAdvance(QStringLiteral("Remplacement de"));
    const QStringList toutes = G::LignesNote(canevas, texte, largeur, 10);
    ASSERT_GT(toutes.size(), 2);
    // The text breaks at its blanks and nothing is lost: joined with a blank, the lines give it
    // back.
    EXPECT_EQ(toutes.join(' '), texte);
    const QStringList deux = G::LignesNote(canevas, texte, largeur, 2);
    ASSERT_EQ(deux.size(), 2);
    EXPECT_EQ(deux[0], toutes[0]);
    // When the limit is reached, the last line takes the rest even if it is wider than asked. The
    // limit on lines wins over the width.
    EXPECT_EQ(deux.join(' '), texte) << "le surplus rejoint la dernière ligne, un blanc entre";
    EXPECT_EQ(G::LignesNote(canevas, texte, largeur, 1), QStringList{texte});
    EXPECT_EQ(G::LignesNote(canevas, QStringLiteral("Annulé"), 400, 3), QStringList{QStringLiteral("Annulé")});

    // The note over the substitute's block, blue: what the weekly timetable says of the replacement in a
    // teacher grid, with the replaced teacher's names; the course that takes place has none.
    const std::string note = TexteEtatSubstitution(substitut, Semaine(11), true);
    EXPECT_FALSE(note.empty());
    EXPECT_EQ(TexteEtatSubstitution(normal, Semaine(12), true), "");
    auto grille = Grille(prof2, ProfesseurImp, Semaine(11));
    grille->Remplir(*options, false);
    grille->Disposer(*options);
    int32_t notes = 0;
    while (grille->Suivant()) {
        // Cleared for each block, or the blue of an earlier note could be found again under a
        // later one.
        image.fill(Qt::white);
        TTaillesCoinsGrille coins{};
        grille->DessinerComplements(canevas, QRect(0, 0, 200, 160), coins, *options);
        if (grille->CoursCourant() != substitut) {
            // A block without a note leaves the corner as it was declared.
            EXPECT_EQ(coins[1], QSize());
            continue;
        }
        ++notes;
        // The note takes the whole width of the block, not just that of its text.
        EXPECT_EQ(coins[1].width(), 200);
        EXPECT_GT(coins[1].height(), 0);
        bool bleu = false;
        // Looks inside the height that the note reported. Smoothed letters are seldom of pure
        // colour, hence the thresholds; white fails on its red of 255 and black on its blue of 0.
        for (int32_t y = 0; y < coins[1].height() && !bleu; ++y)
            for (int32_t x = 0; x < 200 && !bleu; ++x)
                bleu = image.pixelColor(x, y).blue() > 150 && image.pixelColor(x, y).red() < 100;
        EXPECT_TRUE(bleu);
    }
    // Without this count, a grid that lost the substitute would pass the loop with nothing
    // checked.
    EXPECT_EQ(notes, 1);
}

// ---- The study-hall timetable ----

TEST_F(CellulesEmploi, StudyHallRanges)
{
    // A class with courses at the first and fifth places of Monday: three free places between.
    const uint32_t classe = Classe("5A");
    // Courses of one place at 0 and at 4 leave places 1, 2 and 3 free: one range that starts at 1
    // and lasts 3.
    for (uint32_t place : {0u, 4u}) {
        const uint32_t c = Cours(1, {{GProf, prof1}, {GClasse, classe}});
        Placer(c, place, S::Toutes());
    }
    TTableRessources une(16);
    une.Ajouter(classe, RessClasse);
    // This grid takes its ranges from the study hall held by the options. As long as none has been
    // created there, filling it gives no pieces and no error.
    TCoursDansGrilleEmploiPermanence vide(classe, Semaine(11), ClasseImp, une);
    vide.Remplir(*options, false);
    EXPECT_TRUE(vide.EstVide()) << "sans calcul";

    // The calculation is for week 11, the week of the grids here.
    options->CreerPermanence(11, 0, MotifPermanence::PlacesSansCours, 0);
    ASSERT_NE(options->Permanence(), nullptr);
    TCoursDansGrilleEmploiPermanence grille(classe, Semaine(11), ClasseImp, une);
    grille.Remplir(*options, false);
    // The loop accepts a grid without any Monday piece, so the flag is what proves that the range
    // was found.
    bool trouvee = false;
    for (const TPieceGrille& p : grille.Pieces())
        if (p.Tranche == 0 && p.Debut == 1) {
            trouvee = true;
            EXPECT_EQ(p.Duree, 3u);
            // In this grid the Cours field holds a place and not a course number: Monday's place 1
            // gives 1. It must not be used to read a course.
            EXPECT_EQ(p.Cours, 1u) << "la place où la plage commence";
        } else
            EXPECT_FALSE(p.Tranche == 0 && p.Debut >= 2 && p.Debut <= 3) << "la suivante cherchée après la plage";
    EXPECT_TRUE(trouvee);
    TColor fond = 0, texte = 0;
    grille.Couleurs(*options, fond, texte);
    EXPECT_EQ(fond, 0xFFFFFFu);
    EXPECT_EQ(texte, 0u);

    TTableRessources deux(16);
    // The same class as before with a second one beside it: the calculation exists, so the number
    // of resources alone empties the grid.
    deux.Ajouter(classe, RessClasse);
    deux.Ajouter(classe1, RessClasse);
    TCoursDansGrilleEmploiPermanence plusieurs(classe, Semaine(11), ClasseImp, deux);
    plusieurs.Remplir(*options, false);
    EXPECT_TRUE(plusieurs.EstVide()) << "plusieurs ressources";
}

// ---- The council planning ----

// Stands for the council session of the councils subsystem (not built yet): fixed councils, dates and
// colours, the walks recorded.
class SessionDeTest : public ISessionConseilImp {
public:
    // Dates are day numbers kept as doubles; the test sets the first one before it builds a grid.
    double DateDebut() const override { return Debut; }
    double DateFin() const override { return DateDebut() + 13; }
    uint32_t Numero() const override { return 1; }
    std::vector<uint32_t> Participants(uint8_t) const override { return {}; }
    uint32_t PlacesParJour() const override { return 4; }
    std::string LibelleHoraire(int32_t genre, uint32_t place) const override
    {
        static const char* debuts[] = {"08h00", "09h00", "10h00", "11h00"};
        static const char* fins[] = {"09h00", "09h30", "11h00", "12h00"};
        // Genre 0 gives the start of a place, another value its end. The end of place 0 equals the
        // start of place 1, but place 1 ends at 09h30, half an hour before place 2 starts. A place
        // outside the four gives an empty text instead of reading past the tables.
        return place < 4 ? (genre == 0 ? debuts : fins)[place] : "";
    }
    void ParcourirConseils(const TRoutineConseil& routine) override
    {
        // The walk over all the councils is recorded as 0 and a participant's walk as the
        // participant's number, so a test can see which one a grid asked for. A routine that
        // returns true ends the walk.
        Parcours.push_back(0);
        for (uint32_t c : Conseils)
            if (routine(c, TypeDomaineHebdomadaire::Toutes()))
                return;
    }
    void ParcourirConseilsDuParticipant(uint32_t participant, const TRoutineConseil& routine) override
    {
        Parcours.push_back(participant);
        for (uint32_t c : Conseils)
            if (routine(c, TypeDomaineHebdomadaire::Toutes()))
                return;
    }
    TColor CouleurConseil(uint32_t) const override { return 0x336699; }
    double DateClotureNotation(uint32_t) const override { return 0; }
    bool President(uint32_t, std::string& civilite, std::string& nom) const override
    {
        civilite = "M.";
        nom = "LEROY";
        return true;
    }
    std::string Nom() const override { return "Premier trimestre"; }
    bool Participant(uint32_t participant, std::string& civilite, std::string& nom) const override
    {
        // One participant is known, number 7; for another number the outputs are left untouched.
        if (participant != 7)
            return false;
        civilite = "Mme";
        nom = "DURAND ";
        return true;
    }
    uint32_t SessionDuParticipant(uint32_t participant) const override { return participant == 7 ? 2 : 0; }

    double Debut = 0;
    std::vector<uint32_t> Conseils;
    std::vector<uint32_t> Parcours;
};

TEST_F(CellulesEmploi, CouncilsByDate)
{
    SessionDeTest session;
    session.Debut = InfosBase().DateDebutAnnee; // a Monday
    // The hook hands out the address of the local session, so the session has to outlive the grids
    // that ask for it.
    Installer(CrochetsDesConseilsImp().SessionCourante, [&] { return &session; });
    const int32_t lundi = static_cast<int32_t>(session.Debut);
    // Tuesday first place, Friday second place, the next Monday (after the dates).
    const uint32_t mardi = Cours(1, {{GClasse, classe1}, {GSalle, salle1}, {GSalle, salle2}});
    Placer(mardi, 4, S::Toutes());
    const uint32_t vendredi = Cours(1, {{GClasse, classe2}});
    // Places are split with the session's 4 places a day: 17 is day 4, place 1, and 4 is day 1,
    // place 0. The day is then added to the first date, which gives the dates in the expected
    // pieces.
    Placer(vendredi, 4 * 4 + 1, S::Toutes());
    const uint32_t apres = Cours(1, {{GClasse, classe2}});
    Placer(apres, 5 * 4, S::Toutes());
    for (uint32_t c : {mardi, vendredi, apres})
        Modifier(c, [](TCours& k) { k.StatutCours = StatutCours::ConseilDeClasse; });
    session.Conseils = {mardi, vendredi, apres};

    TTableRessources aucune(16);
    // The dates are given out of order on purpose: the list of days has to come back ascending.
    TCoursDansGrilleEmploiConseil grille(0, {lundi + 4, lundi, lundi + 1}, S::Toutes(), true, ParticipantConseilImp,
                                         aucune);
    TypeArrayTranchesImp tranches;
    grille.Coordonnees()->ListerTranches(*options, tranches);
    EXPECT_EQ(tranches, (TypeArrayTranchesImp{lundi, lundi + 1, lundi + 4})) << "les dates de la session";
    EXPECT_EQ(grille.Coordonnees()->LibelleHoraire(0, 1, false), "9h00");
    // The labels lose their leading zero. An end equal to the next start is left out when the last
    // argument is false and written when it is true.
    EXPECT_EQ(grille.Coordonnees()->LibelleHoraire(1, 0, false), "") << "la fin égale au début suivant";
    EXPECT_EQ(grille.Coordonnees()->LibelleHoraire(1, 0, true), "9h00");

    EXPECT_EQ(Pieces(grille, *options),
              (std::vector<Piece>{{mardi, lundi + 1, 0, 1, 0, 0}, {vendredi, lundi + 4, 1, 1, 0, 0}}))
        << "un conseil après la dernière date ne donne pas de bloc";
    EXPECT_EQ(session.Parcours, (std::vector<uint32_t>{0}));

    TCoursDansGrilleEmploiConseil participant(7, {lundi}, S::Toutes(), false, ParticipantConseilImp, aucune);
    // The list already holds the 0 of the first grid; this filling appends the participant's
    // number, so the two grids used different walks.
    participant.Remplir(*options, false);
    EXPECT_EQ(session.Parcours, (std::vector<uint32_t>{0, 7}));

    // Two rooms of two sites: black on white; the council's colour otherwise.
    ASSERT_TRUE(CreerSite("Nord", 0x00FF00));
    const uint32_t nord = XiNumeroCourant(HandleSites());
    ASSERT_TRUE(CreerSite("Sud", 0xFF0000));
    const uint32_t sud = XiNumeroCourant(HandleSites());
    ASSERT_TRUE(ModifierSiteSalle(salle1, nord));
    ASSERT_TRUE(ModifierSiteSalle(salle2, sud));
    // The grid is still filled from the call to Pieces above. The rooms got their sites after
    // that, so the sites are read later than the filling.
    grille.Disposer(*options);
    while (grille.Suivant() && grille.CoursCourant() != mardi) {
    }
    ASSERT_EQ(grille.CoursCourant(), mardi);
    TColor fond = 1, texte = 1;
    // The two rooms have different sites, so there is no single colour to take and the block falls
    // back to black on white.
    options->CouleurCours = impCouleurTexteSite;
    grille.Couleurs(*options, fond, texte);
    EXPECT_EQ(fond, 0xFFFFFFu);
    EXPECT_EQ(texte, 0u);
    options->CouleurCours = impCouleurFondMatiere;
    grille.Couleurs(*options, fond, texte);
    EXPECT_EQ(fond, 0x336699u);

    // Just the rooms are active here, yet the president and the class are in the texts: a
    // council's block names them without being asked.
    options->RenduCoursVOK().Salle.Actif = 1;
    TypeInfosCours infos;
    grille.Textes(*options, infos);
    std::vector<std::pair<std::string, int>> textes;
    for (const TypeInfoCours& i : infos)
        textes.emplace_back(i.Texte, i.Separation);
    // The first room opens a line (2) and the second continues it (3). The rooms do not follow the
    // order in which the course got them, since S101 was given first.
    EXPECT_EQ(textes, (std::vector<std::pair<std::string, int>>{{"M. LEROY", 2}, {"6A", 2}, {"Gymnase", 2}, {"S101", 3}}));
}

} // namespace cellules_emploi_test
