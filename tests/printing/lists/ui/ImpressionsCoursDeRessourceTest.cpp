// The prints of the courses of teachers, classes and groups: the rows and pages for N rows a page (legend,
// one page per resource, resource text once a page), the columns and titles, the refusals, the PDF, and the
// mailing of the teachers' lists captured at the sending hook.

#include "printing/lists/ui/FicImpRessourceCours.h"

#include "courses/FixtureCommandesCours.h"

#include "controls/buttons/QxSkinBouton.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/lists/WinAffichage.h"
#include "courses/WinAffCoursDeRessource.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/services/QxConstantes.h"
#include "framework/base/Dictionnaire.h"
#include "lists/WinAffClasse.h"
#include "lists/WinAffGroupe.h"
#include "lists/WinColon.h"
#include "lists/WinTri.h"
#include "model/calendar/AlternancesPeriodesCalendriers.h"
#include "model/calendar/Periodes.h"
#include "model/records/Calendriers.h"
#include "model/records/Groupes.h"
#include "model/records/Professeurs.h"
#include "model/records/RelationsGroupeComposante.h"
#include "model/records/WinAffRessource.h"
#include "printing/DestinationPdf.h"
#include "printing/VCLPrint.h"
#include "printing/lists/GestionnaireEmailProfCours.h"
#include "printing/MetafichierImp.h"
#include "printing/lists/VclQrReport.h"
#include "printing/ui/QxSkinImprimante.h"
#include "publication/ParametresSmtp.h"
#include "publication/ui/FicheEmailEmploi.h"
#include "support/Commande.h"
#include "support/DossierTemporaire.h"
#include "support/MessagesEnregistres.h"
#include "support/RegistreDeTest.h"
#include "support/ServeurSmtpDeTest.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace impressions_cours_de_ressource_test {

using namespace vok::test;
namespace G = GenreRessource;
using C = TColonneImpRessourceCours;
using L = TLigneImpRessourceCours;

// Switches on the choice of all resources and turns the two others off, so that one choice alone
// is in force. The rows depend on it, so call this before ConstruireLignes.
void Tout(TFicheImpListe& f)
{
    f.Imprimante()->SetRessourceTout(true);
    f.Imprimante()->SetRessourceExtraction(false);
    f.Imprimante()->SetRessourceSelection(false);
}

// Keeps the order of declaration, so comparing the result with a list checks both which columns
// there are and where they stand.
std::vector<C> Colonnes(const TFicheImpRessourceCours& f)
{
    std::vector<C> c;
    for (const auto& d : f.ColonnesDeclarees())
        c.push_back(d.Colonne);
    return c;
}

// Row kinds as letters: D a data row, B blank, 1.. legend rows; a page break as "|".
std::string Forme(const TLignesRessourceCours& lignes)
{
    // Rows count from 1. The break goes in after each row whose number is a multiple of N, except
    // after the last row: five data rows with N = 2 give "DD|DD|D". With N = 0 there is no break.
    // Each break shifts the later rows by one character in the string.
    std::string s;
    for (uint32_t i = 1; i <= lignes.Nombre(); ++i) {
        const L& l = *lignes.Lignes().Ligne(i);
        s += l.Legende == 0 ? 'D' : l.Legende < 0 ? 'B' : char('0' + l.Legende);
        if (lignes.N() != 0 && i % lignes.N() == 0 && i != lignes.Nombre())
            s += '|';
    }
    return s;
}

// A base without periods but the full year: one teacher with a course.
class CoursDeRessourceSansPeriodes : public FixtureOperationsCours {
protected:
    // Columns, sorts, selections and levels are kept outside the fixture, so they are put into a
    // known state before the course is made. The course is then marked as extracted and in the
    // domain, and tied to the teacher.
    void SetUp() override
    {
        FixtureOperationsCours::SetUp();
        CreerTableColonnes(true);
        ConstruireTableColonnes();
        ReinitialiserTris();
        LibererSelectionsParGenre();
        for (uint8_t g = 0; g < 3; ++g)
            FixerNiveauCoursDeRessource(g, 3);
        prof = Professeur("DURAND");
        const uint32_t c = Cours(S::Toutes());
        Changer(c, [](TCours& t) { t.EstExtrait = 1; t.DansDomaine = 1; });
        Relation(c, G::Professeur, prof);
    }
    void TearDown() override
    {
        LibererTableCoursDeRessource();
        LibererSelectionsParGenre();
        CreerTableColonnes(true);
        ReinitialiserTris();
        FixtureOperationsCours::TearDown();
    }
    // Loads the course into the current record, lets the caller change it there and writes it
    // back. Without the final XiModifier the change would stay in memory only. A failed ASSERT
    // ends this helper, not the test.
    static void Changer(uint32_t cours, const std::function<void(TCours&)>& changer)
    {
        TCours* t = TableCoursCourante();
        ASSERT_TRUE(XiLireArticle(t, cours));
        changer(*t);
        ASSERT_TRUE(XiModifier(t));
    }
    uint32_t prof = 0;
    MessagesEnregistres messages;
};

TEST_F(CoursDeRessourceSansPeriodes, OnePeriodGivesOneTitleLineAndNeitherPeriodsNorLegendNorAnnualColumns)
{
    // The precondition of the whole test: with a second period the titles would take two lines and
    // the annual columns would appear, as the other fixture shows.
    ASSERT_LE(NombrePeriodes(), 1);
    TFicheImpRessourceProfesseurCours f;
    EXPECT_TRUE(f.Texte.empty());
    f.show();
    Tout(f);
    ASSERT_GT(f.ConstruireLignes(40), 0u);
    EXPECT_FALSE(f.Lignes().Legende());
    EXPECT_FALSE(f.DeuxLignesTitre());
    // Nine columns: against the full set of thirteen, the legend, the periods and the two annual
    // ones are left out.
    EXPECT_EQ(Colonnes(f), (std::vector<C>{C::Ressource, C::Matiere, C::Modalite, C::Autres, C::Duree, C::Alternance,
                                           C::Hebdo, C::Ponderation, C::PondereHebdo}));
    EXPECT_EQ(f.TitreColonne(C::Hebdo, 0), TraduireCle("FicAffCoursDeRessourceOcc"));
    EXPECT_EQ(f.TitreColonne(C::PondereHebdo, 0), TraduireCle("FicAffCoursDeRessourceDPond"));
    // Guards the comparison above: if the dictionary had no entry and gave the key back, both
    // sides would be equal and the title would still be wrong.
    EXPECT_NE(TraduireCle("FicAffCoursDeRessourceDPond"), "FicAffCoursDeRessourceDPond");
    // The period box stays hidden.
    EXPECT_TRUE(f.CheckBoxPeriodeDansLeTitre()->isHidden());
    f.LibererLignes();

    // The print's own report: one fixed line, the columns fill the printable width.
    TQRVCLBande bande(f.Rapport());
    // The column handler is called directly here instead of through a print, so the page being
    // defined is set by hand and the rows are built first.
    f.Rapport().PageEnDefinition = 1;
    ASSERT_GT(f.ConstruireLignes(40), 0u);
    f.Rapport().OnDefinirColonne(f.Rapport(), bande);
    // The widths are counted in units ten times finer than the page's: a page 210 wide with
    // margins of 10 on each side would need columns that add up to 1900. Index 0 below is the
    // resource and index 4 the duration, as in the list of columns above.
    double somme = 0;
    for (int32_t i = 0; i < bande.RecupereNombreColonnes(); ++i)
        somme += bande.Colonne(i).Largeur;
    const TQRVCLReport& r = f.Rapport();
    EXPECT_NEAR(somme, (r.PageLargeur - r.MargeGauche - r.MargeDroite) * 10, 1e-6);
    // The widths keep their proportions: resource 275 against duration 105.
    EXPECT_NEAR(bande.Colonne(0).Largeur / bande.Colonne(4).Largeur, 275.0 / 105.0, 1e-9);
    f.LibererLignes();
}

// Zero rows a page must be caught before any row is built or any division by N. The refusal leaves
// the list empty and gives one message, recorded as its two texts joined by a bar.
TEST_F(CoursDeRessourceSansPeriodes, PagesTooSmallAreRefusedBeforeAnyRow)
{
    TFicheImpRessourceProfesseurCours f;
    f.show();
    Tout(f);
    EXPECT_EQ(f.ConstruireLignes(0), 0u);
    EXPECT_EQ(f.Lignes().Nombre(), 0u);
    ASSERT_EQ(messages.Nombre(), 1u);
    EXPECT_EQ(messages.Textes()[0], TraduireCle("WinImpressionImpressionImpossible") + "|" +
                                        TraduireCle("FicImpStructureMEFServicesEspaceImpressionInsuffisant"));
}

// Teachers DURAND (maths to 3A over the first term, french to part A, a son course) and MARTIN (the other
// son), classes 3A (parts A and B) and 4B, groups G1 and G2; calendars of terms and semesters.
// The decoded picture of that name in a received mail ("" when it holds none).
std::string ImageDuCourrier(const std::string& message, const std::string& nom)
{
    // The search takes the header together with the blank line after it, so it finds the picture
    // only if Content-Location is the last header of its part.
    const std::string entete = "Content-Location: " + nom + "\r\n\r\n";
    const size_t debut = message.find(entete);
    if (debut == std::string::npos)
        return {};
    // The body runs up to the next blank line. If there is none, find gives npos and the length
    // becomes so large that substr takes everything up to the end of the message.
    const size_t corps = debut + entete.size();
    return vok::test::DecoderBase64(message.substr(corps, message.find("\r\n\r\n", corps) - corps));
}

class CoursDeRessourceImpression : public FixtureCommandesCours {
protected:
    // The display flags, levels, sorts and columns are set first, then the records. Only some
    // courses get the calendar of terms; those made with CoursDe(0) do not, which lets the tests
    // pick out the term courses by their calendar. The father course holds both teachers, and each
    // son one teacher with one part of 3A.
    void SetUp() override
    {
        FixtureCommandesCours::SetUp();
        CreerTableColonnes(true);
        ConstruireTableColonnes();
        ReinitialiserTris();
        LibererSelectionsParGenre();
        Installer(AfficherPartiesDesClasses, true);
        Installer(AfficherClassesDesParties, true);
        for (uint8_t g = 0; g < 3; ++g)
            FixerNiveauCoursDeRessource(g, 3);
        ASSERT_TRUE(CreerMatiere("MA", "Maths"));
        maths = XiNumeroCourant(cadre::Handle(TableMatiere));
        ASSERT_TRUE(CreerMatiere("FR", "Français"));
        francais = XiNumeroCourant(cadre::Handle(TableMatiere));
        durand = Professeur("DURAND");
        martin = Professeur("MARTIN");
        classe = Classe("3A");
        a = Partie("A", classe);
        b = Partie("B", classe);
        classe2 = Classe("4B");
        // The only maths course in the calendar of terms, and limited to weeks 1 to 12; the test
        // of the period slots finds it by these two traits.
        c1 = Avec(CoursDe(trimestres, Semaines(1, 12)), maths, {{G::Professeur, durand}, {G::Classe, classe}});
        c2 = Avec(CoursDe(trimestres), francais, {{G::Professeur, durand}, {G::Partie, a}});
        pere = Avec(CoursDe(0), maths, {{G::Professeur, durand}, {G::Professeur, martin}});
        f1 = Avec(CoursDe(0), maths, {{G::Professeur, durand}, {G::Partie, a}});
        f2 = Avec(CoursDe(0), maths, {{G::Professeur, martin}, {G::Partie, b}});
        Famille(pere, f1);
        Famille(pere, f2);
        c3 = Avec(CoursDe(trimestres), francais, {{G::Professeur, martin}, {G::Classe, classe2}});
        // The classes are marked as extracted so that the class form's extraction holds them.
        for (uint32_t c : {classe, classe2})
            ASSERT_TRUE(FixerClasseExtraite(c, true));
    }
    // The course table and the selections go while the base is still there; the parent's TearDown
    // comes last.
    void TearDown() override
    {
        LibererTableCoursDeRessource();
        LibererSelectionsParGenre();
        for (uint8_t g = 0; g < 3; ++g)
            FixerNiveauCoursDeRessource(g, 3);
        CreerTableColonnes(true);
        ReinitialiserTris();
        FixtureCommandesCours::TearDown();
    }
    // Sets the subject, ties each listed resource to the course and returns the same course, so
    // that the call can wrap CoursDe. An empty list is allowed: the caller then ties the resources
    // itself, for instance with weeks of its own.
    uint32_t Avec(uint32_t cours, uint32_t matiere, std::initializer_list<std::pair<uint8_t, uint32_t>> ressources)
    {
        Changer(cours, [&](TCours& c) { c.Matiere = matiere; });
        for (const auto& [g, r] : ressources)
            Relation(cours, g, r);
        return cours;
    }
    // The number comes from the current record and is read straight after the creation. The group
    // is also marked as extracted, like the classes in SetUp.
    static uint32_t Groupe(const std::string& nom)
    {
        EXPECT_TRUE(groupes::CreerGroupe(nom));
        const uint32_t g = XiNumeroCourant(cadre::Handle(groupes::TableGroupe));
        EXPECT_TRUE(FixerGroupeExtrait(g, true));
        return g;
    }
    // The change applies to the current teacher, so his record must be read first. An empty string
    // takes the address away again.
    static void Adresse(uint32_t prof, const std::string& adresse)
    {
        ASSERT_TRUE(XiLireArticle(cadre::Handle(TableProfesseur), prof));
        ASSERT_TRUE(ModifierEMailProfesseurCourant(adresse));
    }
    // Skips the blank and legend rows, whose Legende is not 0, and keeps the order of the rows.
    std::vector<std::string> TextesRessource(const TFicheImpRessourceCours& f) const
    {
        std::vector<std::string> t;
        for (uint32_t i = 1; i <= f.Lignes().Nombre(); ++i)
            if (f.Lignes().Lignes().Ligne(i)->Legende == 0)
                t.push_back(Lire(f.Lignes().Lignes().Ligne(i)->TexteRessource));
        return t;
    }

    MessagesEnregistres messages;
    uint32_t maths = 0, francais = 0, durand = 0, martin = 0, classe = 0, a = 0, b = 0, classe2 = 0;
    uint32_t c1 = 0, c2 = 0, pere = 0, f1 = 0, f2 = 0, c3 = 0;
};

// The first term adds two columns to those of the whole year, the legend and the periods: 13
// against 11 for teachers, 10 against 8 for classes. The class form lacks the three weighting
// columns in both cases.
TEST_F(CoursDeRessourceImpression, ColumnsFollowThePeriodsAndTheActiveWeeks)
{
    struct Cas {
        const char* Nom;
        bool AnneeEntiere;
        std::vector<C> Prof, Classe;
    };
    const std::vector<Cas> cas = {
        {"whole year", true,
         {C::Ressource, C::Matiere, C::Modalite, C::Autres, C::Duree, C::Alternance, C::Hebdo, C::Annuel,
          C::Ponderation, C::PondereHebdo, C::PondereAnnuel},
         {C::Ressource, C::Matiere, C::Modalite, C::Autres, C::Duree, C::Alternance, C::Hebdo, C::Annuel}},
        {"first term", false,
         {C::Legende, C::Ressource, C::Matiere, C::Modalite, C::Autres, C::Periodes, C::Duree, C::Alternance, C::Hebdo,
          C::Annuel, C::Ponderation, C::PondereHebdo, C::PondereAnnuel},
         {C::Legende, C::Ressource, C::Matiere, C::Modalite, C::Autres, C::Periodes, C::Duree, C::Alternance, C::Hebdo,
          C::Annuel}},
    };
    for (const Cas& c : cas) {
        // The active weeks are chosen before the forms are made and the rows built, because the
        // columns and the legend follow from them. Fresh forms on each turn keep the first case
        // from affecting the second.
        Activer(c.AnneeEntiere ? IdentPeriodeAnneeComplete() : t1);
        TFicheImpRessourceProfesseurCours p;
        p.show();
        Tout(p);
        ASSERT_GT(p.ConstruireLignes(40), 0u) << c.Nom;
        EXPECT_EQ(Colonnes(p), c.Prof) << c.Nom;
        EXPECT_TRUE(p.DeuxLignesTitre()) << c.Nom;
        EXPECT_EQ(p.Lignes().Legende(), !c.AnneeEntiere) << c.Nom;
        p.LibererLignes();
        TFicheImpRessourceClasseCours k;
        k.show();
        Tout(k);
        ASSERT_GT(k.ConstruireLignes(40), 0u) << c.Nom;
        EXPECT_EQ(Colonnes(k), c.Classe) << c.Nom;
        k.LibererLignes();
    }
    // Pair titles over two lines.
    TFicheImpRessourceProfesseurCours p;
    EXPECT_EQ(p.TitreColonne(C::Hebdo, 0), TraduireCle("FicAffCoursDeRessourceOccupation"));
    EXPECT_EQ(p.TitreColonne(C::Hebdo, 1), TraduireCle("FicAffCoursDeRessourceHebdo"));
    EXPECT_EQ(p.TitreColonne(C::Annuel, 0), "");
    EXPECT_EQ(p.TitreColonne(C::Annuel, 1), TraduireCle("FicAffCoursDeRessourceAnnuel"));
    EXPECT_EQ(p.TitreColonne(C::PondereHebdo, 0), TraduireCle("FicAffCoursDeRessourceDureePond"));
    EXPECT_EQ(p.TitreColonne(C::Autres, 0), TraduireCle("FicAffCoursDeRessourceClasse"));
    EXPECT_EQ(TFicheImpRessourceGroupeCours().TitreColonne(C::Ressource, 0), TraduireCle("FicAffCoursDeRessourceGroupe"));
}

// Walks the rows once and sorts out what each level must look like: level 2 names the teacher,
// level 4 holds the courses, and the rows above level 4 are bold.
TEST_F(CoursDeRessourceImpression, TeacherRowsLevelsColoursStylesAndPeriodSlots)
{
    Activer(t1);
    TFicheImpRessourceProfesseurCours f;
    f.show();
    Tout(f);
    ASSERT_GT(f.ConstruireLignes(60), 0u);
    const TLignesRessourceCours& lignes = f.Lignes();
    // The legend: terms (T1 to T3) and semesters (S1), one row each.
    ASSERT_EQ(lignes.T(), 2u);
    // These flags are set inside the loop and checked after it. Without them the test would pass
    // even if no row matched and none of the inner checks ran.
    bool fils = false, cours = false;
    std::vector<std::string> profs;
    for (uint32_t i = 1; i <= lignes.Nombre(); ++i) {
        const L l = *lignes.Lignes().Ligne(i);
        if (l.Legende != 0)
            continue;
        // With 60 rows a page each teacher fits on one page, so his name is expected on a single
        // level 2 row.
        if (l.Niveau == 2)
            profs.push_back(Lire(l.TexteRessource));
        EXPECT_EQ((l.Style & StyleLigneRessourceCours::Gras) != 0, l.Niveau < 4) << i;
        if (l.Niveau == 4) {
            EXPECT_EQ(uint32_t(l.Fond), uint32_t(clWhite));
            EXPECT_EQ(uint32_t(l.CouleurTexte1), 0x808080u);
        }
        // Italic marks a son course. The maths sons come from the family made in SetUp, and one
        // such row is enough.
        if (l.Niveau == 4 && Lire(l.Matiere) == "Maths" && (l.Style & StyleLigneRessourceCours::Italique) != 0)
            fils = true;
        // The maths course of the first term: its T1 slot coloured and labelled, the others white.
        if (l.Niveau == 4 && l.Calendrier == trimestres && Lire(l.Matiere) == "Maths") {
            // Weeks 1 to 12 touch the first term alone, so of the three slots only index 0 may
            // have a colour. The number of slots follows the calendar, not the weeks of the
            // course.
            cours = true;
            EXPECT_EQ(l.NombrePeriodes, 3u);
            EXPECT_NE(uint32_t(l.CouleursPeriodes[0]), uint32_t(clWhite));
            EXPECT_FALSE(Lire(l.LibellesPeriodes[0]).empty());
            EXPECT_EQ(uint32_t(l.CouleursPeriodes[1]), uint32_t(clWhite));
            EXPECT_EQ(uint32_t(l.CouleursPeriodes[2]), uint32_t(clWhite));
        }
    }
    EXPECT_TRUE(fils);
    EXPECT_TRUE(cours);
    EXPECT_EQ(profs, (std::vector<std::string>{"DURAND", "MARTIN"}));
    f.LibererLignes();

    // A course whose weeks meet no period of its calendar: every slot white (borders only).
    Activer(IdentPeriodeAnneeComplete());
    // The new calendar has a single period, weeks 40 and 41, while the course runs in weeks 1 to
    // 12. They share no week, yet the slot must still be there, counted and white.
    ASSERT_TRUE(CreerCalendrier("Vide", 0, 3));
    const uint32_t vide = XiNumeroCourant(cadre::Handle(TableCalendrier));
    CreerRelationsParDefautDuCalendrier(vide);
    ASSERT_TRUE(CreerPeriode("V1", Semaines(40, 41), vide));
    // The teacher is tied separately because his relation is limited to the same weeks as the
    // course, which Avec cannot express.
    const uint32_t hors = Avec(CoursDe(vide, Semaines(1, 12)), maths, {});
    Relation(hors, G::Professeur, durand, Semaines(1, 12));
    // The same form builds its rows a second time after LibererLignes and must take up the new
    // active weeks and the new course.
    ASSERT_GT(f.ConstruireLignes(60), 0u);
    bool trouve = false;
    for (uint32_t i = 1; i <= f.Lignes().Nombre(); ++i) {
        const L l = *f.Lignes().Lignes().Ligne(i);
        if (l.Legende == 0 && l.Niveau == 4 && l.Calendrier == vide) {
            trouve = true;
            EXPECT_EQ(l.NombrePeriodes, 1u);
            EXPECT_EQ(uint32_t(l.CouleursPeriodes[0]), uint32_t(clWhite));
        }
    }
    EXPECT_TRUE(trouve);
    f.LibererLignes();
}

TEST_F(CoursDeRessourceImpression, LegendEndsEveryFullPageAndThePrintWithoutOnePagePerResource)
{
    Activer(t1);
    TFicheImpRessourceProfesseurCours f;
    f.show();
    Tout(f);
    f.SetUnePageParRessource(false);
    // The teacher form always prints a teacher to a page: the legend closes each teacher.
    ASSERT_GT(f.ConstruireLignes(6), 0u);
    // Two legend rows, plus the blank one before them, leave at most 6 - 3 = 3 data rows on a
    // page.
    EXPECT_EQ(f.Lignes().T(), 2u);
    const std::string forme = Forme(f.Lignes());
    // Every full page ends with a blank row and the two legend rows; so does the last one after its last row.
    size_t debut = 0;
    // Looks at the three characters before each break. A full page of six rows therefore reads,
    // for instance, "DDDB12|".
    for (size_t p = forme.find('|'); p != std::string::npos; debut = p + 1, p = forme.find('|', debut))
        EXPECT_EQ(forme.substr(p - 3, 3), "B12") << forme;
    // The last page has no break after it, so the end of the string is checked instead; that page
    // may be shorter than N.
    EXPECT_EQ(forme.substr(forme.size() - 3), "B12") << forme;
    // After a legend comes a break or the end. A data row right behind it would mean that a
    // teacher's legend did not close his page.
    EXPECT_EQ(forme.find("DB12D"), std::string::npos) << forme;
    f.LibererLignes();

    // The group and class forms without one page per resource: the legend only at the foot of the pages.
    const uint32_t g1 = Groupe("G1");
    // A group with a class in it, and a course of its own, gives the class form further rows to
    // spread over its pages.
    ASSERT_TRUE(CreerRelationGroupeComposante(g1, classe, 2));
    Avec(CoursDe(trimestres), maths, {{G::Groupe, g1}, {G::Professeur, durand}});
    TFicheImpRessourceClasseCours k;
    k.show();
    Tout(k);
    k.SetUnePageParRessource(false);
    // With N = 5 the blank row and the two legend rows leave two data rows to a full page, so the
    // classes run over several pages and the foot of each can be checked.
    ASSERT_GT(k.ConstruireLignes(5), 0u);
    const std::string fk = Forme(k.Lignes());
    debut = 0;
    for (size_t p = fk.find('|'); p != std::string::npos; debut = p + 1, p = fk.find('|', debut))
        EXPECT_EQ(fk.substr(p - 3, 3), "B12") << fk;
    EXPECT_EQ(fk.substr(fk.size() - 3), "B12") << fk;
    // No blank row but before a legend.
    EXPECT_EQ(fk.find("BD"), std::string::npos) << fk;
    k.LibererLignes();
}

// The limit is T + 2. With T = 2, three rows are refused and four are enough: one for data, one
// blank and two of legend.
TEST_F(CoursDeRessourceImpression, ALegendTallerThanThePageIsRefused)
{
    Activer(t1);
    TFicheImpRessourceProfesseurCours f;
    f.show();
    Tout(f);
    // T = 2: a page needs a data row, the blank row and the legend.
    EXPECT_EQ(f.ConstruireLignes(3), 0u);
    ASSERT_EQ(messages.Nombre(), 1u);
    EXPECT_EQ(messages.Textes()[0], TraduireCle("WinImpressionImpressionImpossible") + "|" +
                                        TraduireCle("FicImpStructureMEFServicesEspaceImpressionInsuffisant"));
    // The refusal must leave the form usable: the same object builds its rows straight afterwards
    // with a larger page.
    EXPECT_GT(f.ConstruireLignes(4), 0u);
    f.LibererLignes();
}

// First measures DURAND's rows on a page large enough for everything, then takes that very number
// as the page height. This is the edge case in which filling up the page of a resource could add a
// whole blank page.
TEST_F(CoursDeRessourceImpression, OnePagePerResourceStartsEachOnANewPageWithoutBlankPages)
{
    TFicheImpRessourceProfesseurCours f;
    f.show();
    Tout(f);
    // Whole year: no legend. Count DURAND's rows, then make his rows fill a page exactly.
    ASSERT_GT(f.ConstruireLignes(100), 0u);
    uint32_t durandLignes = 0;
    for (uint32_t i = 1; i <= f.Lignes().Nombre(); ++i)
        durandLignes += f.Lignes().Lignes().Ligne(i)->Ressource == durand ? 1 : 0;
    const std::string large = Forme(f.Lignes());
    f.LibererLignes();
    ASSERT_GT(durandLignes, 1u);
    // No break comes before the first blank, so its index in the string equals the number of data
    // rows in front of it. It shows that DURAND's rows come first and that the rest of his page is
    // filled with blanks.
    ASSERT_EQ(large.find('B'), durandLignes) << large;

    ASSERT_GT(f.ConstruireLignes(durandLignes), 0u);
    const std::string exacte = Forme(f.Lignes());
    // With four rows, for example, the string must begin with "DDDD|" and have a D at index 5:
    // MARTIN starts at once on the second page.
    EXPECT_EQ(exacte.substr(0, durandLignes + 1), std::string(durandLignes, 'D') + "|") << exacte;
    EXPECT_EQ(exacte[durandLignes + 1], 'D') << exacte;
    // Each teacher's first row is the first of a page and holds his name; later course rows do not.
    const L premiere = *f.Lignes().Lignes().Ligne(durandLignes + 1);
    // The row numbered durandLignes + 1 is the first one after the break, because rows count from
    // 1 and the break itself is not a row.
    EXPECT_EQ(premiere.PremiereDePage, 1u);
    EXPECT_EQ(premiere.Ressource, martin);
    f.LibererLignes();

    // The class form: each class on its own page.
    TFicheImpRessourceClasseCours k;
    k.show();
    Tout(k);
    ASSERT_GT(k.ConstruireLignes(30), 0u);
    const std::string fk = Forme(k.Lignes());
    EXPECT_NE(fk.find("|D"), std::string::npos) << fk;
    // The extraction lists each class with its parts.
    const std::vector<std::string> textes = TextesRessource(k);
    // Searches the texts of the data rows only. The part's text has two leading spaces and its
    // class in angle brackets, so the expected strings must match to the character.
    const auto contient = [&](const std::string& t) { return std::find(textes.begin(), textes.end(), t) != textes.end(); };
    EXPECT_TRUE(contient("3A et ses parties")) << testing::PrintToString(textes);
    EXPECT_TRUE(contient("  <3A> A")) << testing::PrintToString(textes);
    EXPECT_TRUE(contient("4B")) << testing::PrintToString(textes);
    // The whole-class totals: white on the darkest colour of the skin set, bold.
    bool total = false;
    for (uint32_t i = 1; i <= k.Lignes().Nombre(); ++i) {
        const L l = *k.Lignes().Lignes().Ligne(i);
        // Level 1 occurs here for the totals of whole classes. The flag total makes sure that at
        // least one such row was seen.
        if (l.Legende == 0 && l.Niveau == 1) {
            total = true;
            EXPECT_EQ(l.ClasseEntiere, 1u);
            EXPECT_EQ(uint32_t(l.CouleurTexte1), uint32_t(clWhite));
            EXPECT_EQ(uint32_t(l.CouleurTexte2), uint32_t(clWhite));
            EXPECT_EQ(uint32_t(l.Fond), uint32_t(JeuCouleursParDefaut().Couleurs[6]));
        }
    }
    EXPECT_TRUE(total);
    k.LibererLignes();
}

TEST_F(CoursDeRessourceImpression, GroupRowsOfOneGroupAreOneResourceAndLongTitlesAreCut)
{
    // This flag is global and is read when the rows are built, so it is set before
    // ConstruireLignes and put back to false once the rows are freed.
    AfficherComposantesGroupes = true;
    const uint32_t g1 = Groupe("G1");
    ASSERT_TRUE(CreerRelationGroupeComposante(g1, classe, 2));
    ASSERT_TRUE(CreerRelationGroupeComposante(g1, classe2, 2));
    const uint32_t g2 = Groupe("G2");
    Avec(CoursDe(0), maths, {{G::Groupe, g1}, {G::Professeur, durand}});
    Avec(CoursDe(0), francais, {{G::Groupe, g2}, {G::Professeur, martin}});
    TFicheImpRessourceGroupeCours f;
    EXPECT_TRUE(f.Texte.empty());
    f.show();
    Tout(f);
    ASSERT_GT(f.ConstruireLignes(20), 0u);
    // G1's content rows (the group, its two classes) make one resource: one page, then G2's.
    const std::string forme = Forme(f.Lignes());
    // One break means two pages. If the rows of G1's classes counted as resources of their own,
    // there would be more breaks.
    EXPECT_EQ(std::count(forme.begin(), forme.end(), '|'), 1) << forme;
    std::vector<uint32_t> ressources;
    // Level 2 stands for the group itself. Each group must appear once there, G1 too, although it
    // has two classes.
    for (uint32_t i = 1; i <= f.Lignes().Nombre(); ++i)
        if (const L& l = *f.Lignes().Lignes().Ligne(i); l.Legende == 0 && l.Niveau == 2)
            ressources.push_back(l.Ressource);
    EXPECT_EQ(ressources, (std::vector<uint32_t>{g1, g2}));
    f.LibererLignes();
    AfficherComposantesGroupes = false;

    // Close keeps the first 80 characters of the page title (the teacher form keeps it whole).
    const std::string titre(90, 'x');
    f.Imprimante()->SetA_TitrePage(titre);
    EXPECT_TRUE(f.CliquerBouton(3));
    EXPECT_EQ(f.TitreSauve(), std::string(80, 'x'));
    TFicheImpRessourceProfesseurCours p;
    p.show();
    p.Imprimante()->SetA_TitrePage(titre);
    EXPECT_TRUE(p.CliquerBouton(3));
    EXPECT_EQ(p.TitreSauve(), titre);
}

// The display and the print work on the same table of rows. The table is first filled with MARTIN
// alone, then the form builds rows for every teacher. Once the form is gone, the selection and the
// number of rows must be as before.
TEST_F(CoursDeRessourceImpression, PrintingPutsBackTheDisplayRows)
{
    TSelectionCoursDeRessource s;
    s.GenreAffichage = G::Professeur;
    s.Elements = {{G::Professeur, martin}};
    RemplirTableCoursDeRessource(s);
    const uint32_t avant = NombreLignesCoursDeRessource();
    {
        TFicheImpRessourceProfesseurCours f;
        f.show();
        Tout(f);
        ASSERT_GT(f.ConstruireLignes(30), 0u);
        f.LibererLignes();
    }
    // Asserted, not expected, because the next line reads element 0.
    ASSERT_EQ(SelectionTableCoursDeRessource().Elements.size(), 1u);
    EXPECT_EQ(SelectionTableCoursDeRessource().Elements[0].Ressource, martin);
    EXPECT_EQ(NombreLignesCoursDeRessource(), avant);
    EXPECT_TRUE(AfficherPartiesDesClasses);
}

// The selection mixes a part of 3A with the whole class 4B. Without one page per resource the
// print must give the very rows the display shows, with no blank or added row.
TEST_F(CoursDeRessourceImpression, ClassSelectionOnOnePagePrintsTheDisplayRowsAsTheyAre)
{
    TSelectionCoursDeRessource s;
    s.GenreAffichage = G::Classe;
    s.Elements = {{G::Partie, a}, {G::Classe, classe2}};
    RemplirTableCoursDeRessource(s);
    FixerNiveauCoursDeRessource(G::Classe, 3);
    // Counted after the level is set, since the level decides which rows are visible. This number
    // is what the print is compared with.
    const uint32_t affichees = NombreLignesVisibles();
    ASSERT_GT(affichees, 0u);
    TFicheImpRessourceClasseCours f;
    f.show();
    f.Imprimante()->SetRessourceSelection(true);
    f.Imprimante()->SetRessourceExtraction(false);
    f.Imprimante()->SetRessourceTout(false);
    f.SetUnePageParRessource(false);
    ASSERT_EQ(f.ConstruireLignes(100), affichees);
    // The last row must close its resource even though no other one follows it.
    EXPECT_EQ(f.Lignes().Lignes().Ligne(affichees)->DerniereDeRessource, 1u);
    f.LibererLignes();
    // One page per resource: each selected element on a page of its own.
    f.SetUnePageParRessource(true);
    ASSERT_GT(f.ConstruireLignes(100), 0u);
    const std::string forme = Forme(f.Lignes());
    // Two selected elements make two pages, hence one break.
    EXPECT_EQ(std::count(forme.begin(), forme.end(), '|'), 1) << forme;
    f.LibererLignes();
    // Building the rows twice, in both modes, must leave the display's selection of two elements
    // as it was.
    EXPECT_EQ(SelectionTableCoursDeRessource().Elements.size(), 2u);
}

// Goes through the whole print with button 2 and reads the result back with pdfinfo and pdftotext.
// The file hook captures dossier by reference, so the folder is declared before it.
TEST_F(CoursDeRessourceImpression, TeacherPrintToPdfNamesEachTeacherOnHisPagesAndEverySubject)
{
    DossierTemporaire dossier{"vok-cours-ressources"};
    TInstallationPilotesImprimantes pilotes{{std::make_shared<TDestinationPdf>()}};
    TInstallationCrochet<std::function<std::string(const std::string&)>> fichier{
        CrochetsDeLImprimante().FichierPdf, [&](const std::string&) { return dossier.Fichier("cours.pdf"); }};
    TFicheImpRessourceProfesseurCours f;
    f.show();
    Tout(f);
    ASSERT_TRUE(f.CliquerBouton(2));
    // An error during the print would show up as a recorded message, so none may be there.
    EXPECT_EQ(messages.Nombre(), 0u) << testing::PrintToString(messages.Textes());
    const std::string pdf = (dossier / "cours.pdf").string();
    const std::string info = SortieDeCommande("pdfinfo '" + pdf + "'");
    ASSERT_NE(info.find("Pages:           2\n"), std::string::npos) << info;
    // The options -f and -l limit the text to one page, so a name can be tied to the page it
    // stands on.
    const std::string p1 = SortieDeCommande("pdftotext -f 1 -l 1 '" + pdf + "' -");
    const std::string p2 = SortieDeCommande("pdftotext -f 2 -l 2 '" + pdf + "' -");
    // Counts the occurrences of a word. The search goes on one character after each hit, and a
    // word that is absent gives 0.
    const auto fois = [](const std::string& texte, const std::string& mot) {
        size_t n = 0;
        for (size_t p = texte.find(mot); p != std::string::npos; p = texte.find(mot, p + 1))
            ++n;
        return n;
    };
    // Each teacher on his own page, the other's name nowhere on it.
    EXPECT_GE(fois(p1, "DURAND"), 1u) << p1;
    EXPECT_EQ(fois(p1, "MARTIN"), 0u) << p1;
    EXPECT_GE(fois(p2, "MARTIN"), 1u) << p2;
    EXPECT_EQ(fois(p2, "DURAND"), 0u) << p2;
    for (const char* matiere : {"Maths", "Français"})
        EXPECT_NE((p1 + p2).find(matiere), std::string::npos) << matiere;
}

TEST_F(CoursDeRessourceImpression, ACalendarOfMoreThan52PeriodsKeeps52Slots)
{
    ASSERT_TRUE(CreerCalendrier("Semaines", 0, 4));
    const uint32_t semaines = XiNumeroCourant(cadre::Handle(TableCalendrier));
    CreerRelationsParDefautDuCalendrier(semaines);
    // The week wraps round after 52: i = 53 gives week 1 again and i = 54 week 2. There are thus
    // 54 distinct periods without a week above 52.
    for (int32_t i = 1; i <= 54; ++i)
        ASSERT_TRUE(CreerPeriode("W" + std::to_string(i), Semaines(1 + (i - 1) % 52, 1 + (i - 1) % 52), semaines)) << i;
    EXPECT_EQ(PeriodesSlotsCalendrier(semaines).size(), size_t(MaxPeriodesLigneRessourceCours));
    Avec(CoursDe(semaines), maths, {{G::Professeur, durand}});
    TFicheImpRessourceProfesseurCours f;
    f.show();
    Tout(f);
    ASSERT_GT(f.ConstruireLignes(80), 0u);
    bool vu = false;
    for (uint32_t i = 1; i <= f.Lignes().Nombre(); ++i)
        if (const L l = *f.Lignes().Lignes().Ligne(i); l.Legende == 0 && l.Calendrier == semaines) {
            vu = true;
            // The row has a fixed number of slots, so the periods beyond it must be dropped rather
            // than written past the end.
            EXPECT_EQ(l.NombrePeriodes, MaxPeriodesLigneRessourceCours);
        }
    EXPECT_TRUE(vu);
    f.LibererLignes();
}

TEST_F(CoursDeRessourceImpression, BlackAndWhitePeriodBoxesShowTheLabels)
{
    Activer(t1);
    TFicheImpRessourceProfesseurCours f;
    f.show();
    Tout(f);
    f.Imprimante()->SetImprimerNoirEtBlanc(true);
    ASSERT_GT(f.ConstruireLignes(60), 0u);
    // The labels kept in the rows are the periods' two-character abbreviations; the legend row draws them too.
    XiPositionGuard garde(HandlePeriodes());
    // The expected abbreviation is read from the period's own record, so the test does not depend
    // on the names the fixture gives.
    ASSERT_TRUE(XiLireArticle(HandlePeriodes(), t1));
    const std::string abreviation = LireChaineImp(HandlePeriodes()->Abreviation);
    ASSERT_FALSE(abreviation.empty());
    bool vu = false;
    // A white slot means that the course does not meet the period, so only rows whose first slot
    // is coloured are compared. Black and white leaves this colour in the row; it affects the
    // drawing only.
    for (uint32_t i = 1; i <= f.Lignes().Nombre(); ++i)
        if (const L l = *f.Lignes().Lignes().Ligne(i); l.Legende == 0 && l.Niveau == 4 && l.Calendrier == trimestres &&
                                                       uint32_t(l.CouleursPeriodes[0]) != uint32_t(clWhite)) {
            vu = true;
            EXPECT_EQ(Lire(l.LibellesPeriodes[0]), abreviation);
        }
    EXPECT_TRUE(vu);
    f.LibererLignes();
}

TEST_F(CoursDeRessourceImpression, PreviewPagesPaintPeriodColoursOnlyInColour)
{
    Activer(t1);
    ASSERT_TRUE(XiLireArticle(HandlePeriodes(), t1));
    // Red and blue are both 0 in this colour, so it reads the same in either byte order and can be
    // compared directly with qRgb(0, 0xC0, 0).
    HandlePeriodes()->Couleur = 0x00C000;
    ASSERT_TRUE(XiModifier(HandlePeriodes()));
    for (const bool noirEtBlanc : {false, true}) {
        // Starts at -1, which neither check below accepts: if the preview hook is never called,
        // the test fails in both modes.
        int64_t verts = -1;
        TInstallationCrochet apercu{CrochetsDuRapportListe().Apercu,
                                    std::function<void(TQRVCLReport&)>([&](TQRVCLReport& r) {
                                        ASSERT_GE(r.NombrePagesApercu(), 1);
                                        // The image has the proportions of an A4 page, four pixels
                                        // to the millimetre: 210 x 4 = 840 and 297 x 4 = 1188.
                                        // Pixels are then counted on an exact match of colour.
                                        const QImage image = r.PageApercu(1)->Image(840, 1188);
                                        verts = 0;
                                        for (int32_t y = 0; y < image.height(); ++y)
                                            for (int32_t x = 0; x < image.width(); ++x)
                                                verts += image.pixel(x, y) == qRgb(0, 0xC0, 0) ? 1 : 0;
                                    })};
        TFicheImpRessourceProfesseurCours f;
        f.show();
        Tout(f);
        f.Imprimante()->SetImprimerNoirEtBlanc(noirEtBlanc);
        // The preview returns false, unlike printing with button 2, which returns true.
        EXPECT_FALSE(f.CliquerBouton(1));
        // The T1 boxes of the course rows and of the legend, green in colour; none in black and white.
        if (noirEtBlanc)
            EXPECT_EQ(verts, 0);
        else
            EXPECT_GT(verts, 0);
    }
}

// ---- mailing ----

TEST(GestionnaireEmailProfCours, PagesGoToTheirTeachersAsNumberedPictures)
{
    // Follows the manager's sequence without a form: options, then the range of pages of each
    // teacher, then the pictures of the pages, then PreparerMessages, and last Envoyer. Messages
    // are prepared only when pages and recipients are all known.
    TOptionsEmailProfCours o = OptionsEmailListesCours();
    o.GenresChoisis = GenreDestinataireEmail::Professeurs | GenreDestinataireEmail::Autres;
    o.Direct = "direction@college.fr";
    o.EnCopie = "vie.scolaire@college.fr; cpe@college.fr";
    o.ObjetAutre = "Cours " + BaliseNomProfesseur();
    TGestionnaireEmailProfCours g(o);
    // The two numbers are the first and last page of the teacher: DURAND has pages 1 and 2, MARTIN
    // page 3 alone. The spaces round DURAND's address are there to check that they are removed.
    g.EntrerPages({1, "DURAND", "Anne", " anne.durand@college.fr "}, 1, 2);
    g.EntrerPages({2, "MARTIN", "Paul", "paul.martin@college.fr"}, 3, 3);
    const uint8_t octets[] = {'G', 'I', 'F'};
    for (int32_t p = 1; p <= 3; ++p)
        g.AjouterPage(p, octets, sizeof octets);
    g.PreparerMessages();
    const std::vector<TMessageEmail>& m = g.Messages();
    // Two teachers times two kinds of recipient. The order is fixed: 0 and 1 belong to DURAND, 2
    // and 3 to MARTIN, the others' message first in each pair.
    ASSERT_EQ(m.size(), 4u);
    // Per teacher, the others' message then his own.
    const auto noms = [](const TMessageEmail& message) {
        std::vector<std::string> n;
        for (const auto& i : message.Images)
            n.push_back(i.Nom);
        return n;
    };
    // The pictures keep the page number of the whole print and do not start again at 1 for each
    // teacher, so MARTIN's only picture is number 003.
    EXPECT_EQ(noms(m[0]), (std::vector<std::string>{"REPORT001.gif", "REPORT002.gif"}));
    EXPECT_EQ(noms(m[1]), (std::vector<std::string>{"REPORT001.gif", "REPORT002.gif"}));
    EXPECT_EQ(noms(m[2]), (std::vector<std::string>{"REPORT003.gif"}));
    EXPECT_EQ(m[0].Objet, "Cours DURAND Anne");
    // One direct address and the two copies, which were given in a single string and split at the
    // semicolon.
    EXPECT_EQ(m[0].Destinataires.size(), 3u);
    EXPECT_EQ(m[0].Destinataires[2].Sorte, SorteDestinataireEmail::EnCopie);
    ASSERT_EQ(m[1].Destinataires.size(), 1u);
    EXPECT_EQ(m[1].Destinataires[0].Adresse, "anne.durand@college.fr");
    EXPECT_EQ(m[1].Objet, TraduireCle("FicImpCoursDeRessourceVotreListe"));
    EXPECT_EQ(m[3].Destinataires[0].Nom, "MARTIN");

    // Sent to a server of the test's own through the user's settings: one mail per message, its pictures whole.
    DossierTemporaire dossier{"vok-listes-courriel"};
    vok::test::RegistreDeTest registre{dossier / "registre.ini"};
    vok::test::ServeurSmtpDeTest serveur;
    // The settings go to a registry in the temporary folder and name the local test server, so
    // they must be written before Envoyer reads them.
    ASSERT_TRUE(EcrireParametresSmtp(serveur.Parametres()));
    vok::test::MessagesEnregistres messages;
    EXPECT_TRUE(g.Envoyer());
    const auto recus = serveur.Courriers();
    ASSERT_EQ(recus.size(), 4u);
    // The server's list holds direct and copy recipients alike, here in alphabetical order and not
    // in the order of entry.
    EXPECT_EQ(recus[0].Pour, (std::vector<std::string>{"<cpe@college.fr>", "<direction@college.fr>",
                                                      "<vie.scolaire@college.fr>"}));
    EXPECT_EQ(recus[1].Pour, std::vector<std::string>{"<anne.durand@college.fr>"});
    // The three bytes given to AjouterPage must come back unchanged after the base64 coding of the
    // mail.
    EXPECT_EQ(ImageDuCourrier(recus[1].Message, "REPORT002.gif"), "GIF");
    EXPECT_EQ(messages.Textes(), std::vector<std::string>{"Les 4 courriers électroniques ont été envoyés avec succès."});
}

TEST(GestionnaireEmailProfCours, HeadersAddressesAndBodiesAreSafe)
{
    struct Cas {
        const char* Adresse;
        bool Valide;
    };
    // An address needs one at sign with text on both sides and a domain that does not begin with a
    // dot. Spaces, line breaks, commas and angle brackets make it invalid, because one entry must
    // stay one address.
    for (const Cas& c : {Cas{"a@b.fr", true}, Cas{"a.b-c@college.fr", true}, Cas{"", false}, Cas{"a@", false},
                         Cas{"@b.fr", false}, Cas{"a@b@c.fr", false}, Cas{"a b@c.fr", false},
                         Cas{"a@b.fr\r\nBcc: x@y.fr", false}, Cas{"a@b.fr, c@d.fr", false}, Cas{"<a@b.fr>", false},
                         Cas{"a@.fr", false}})
        EXPECT_EQ(AdresseEmailValide(c.Adresse), c.Valide) << c.Adresse;
    std::vector<std::string> adresses;
    // Both separators are accepted, the spaces are trimmed and the empty pieces between and after
    // the commas are skipped. A single piece that is not an address makes the whole call return
    // false.
    EXPECT_TRUE(DecouperAdressesEmail(" a@b.fr ;c@d.fr,, ", adresses));
    EXPECT_EQ(adresses, (std::vector<std::string>{"a@b.fr", "c@d.fr"}));
    EXPECT_FALSE(DecouperAdressesEmail("a@b.fr; pas une adresse", adresses));
    // A line break in a header would end it and begin a new one. Only the break is taken out; the
    // rest of the text stays in the same line.
    EXPECT_EQ(TexteEnTeteEmail("DURAND\r\nBcc: x@y.fr"), "DURANDBcc: x@y.fr");
    // The markup characters are escaped so that they show as text, and CR LF counts as one line
    // break, just like a lone LF: two breaks give two BR tags.
    EXPECT_EQ(CorpsHtmlEmail("<b>Liste</b> & co\r\nsuite\n"), "&lt;b&gt;Liste&lt;/b&gt; &amp; co<BR>suite<BR>");

    // A name with a line break never breaks the subject; a teacher without a valid address, with the others'
    // kind off, gives no message at all.
    TOptionsEmailProfCours o = OptionsEmailListesCours();
    o.GenresChoisis = GenreDestinataireEmail::Professeurs | GenreDestinataireEmail::Autres;
    o.Direct = "direction@college.fr";
    TGestionnaireEmailProfCours g(o);
    g.EntrerPages({1, "DURAND\r\nBcc: x@y.fr", "Anne", "pas une adresse"}, 1, 1);
    const uint8_t octet = 0;
    g.AjouterPage(1, &octet, 1);
    g.PreparerMessages();
    // The one message left is the others': it does not need the teacher's address, while his own
    // is dropped because the address is invalid.
    ASSERT_EQ(g.Messages().size(), 1u);
    EXPECT_EQ(g.Messages()[0].Objet.find('\n'), std::string::npos);
    EXPECT_NE(g.Messages()[0].Objet.find("DURANDBcc"), std::string::npos);

    o.GenresChoisis = GenreDestinataireEmail::Professeurs;
    TGestionnaireEmailProfCours seul(o);
    seul.EntrerPages({1, "DURAND", "Anne", "pas une adresse"}, 1, 1);
    seul.AjouterPage(1, &octet, 1);
    seul.PreparerMessages();
    EXPECT_TRUE(seul.Messages().empty());
    // Sending with nothing prepared reports failure rather than success.
    EXPECT_FALSE(seul.Envoyer());
}

// The teachers' form shows the mail button: it opens the e-mail window on the lists' own texts (teachers and
// others, no "A l'attention de"), and confirmed, each teacher with an address receives his list; cancelled,
// nothing leaves. The other forms have no mail button.
TEST_F(CoursDeRessourceImpression, TheMailButtonOpensTheEmailWindowThenMails)
{
    // Only DURAND gets an address. MARTIN has courses but no address, so a confirmed run must give
    // exactly one mail.
    Adresse(durand, "anne.durand@college.fr");
    DossierTemporaire dossier{"vok-cours-ressources-bouton"};
    vok::test::RegistreDeTest registre{dossier / "registre.ini"};
    vok::test::ServeurSmtpDeTest serveur;
    ASSERT_TRUE(EcrireParametresSmtp(serveur.Parametres()));
    TFicheImpRessourceClasseCours classes;
    EXPECT_FALSE(classes.Imprimante()->BoutonMailAffichage());
    TFicheImpRessourceProfesseurCours f;
    f.show();
    Tout(f);
    ASSERT_TRUE(f.Imprimante()->BoutonMailAffichage());
    // Cancelling comes first because the server keeps the mails it has received: the count must
    // still be 0 after the first turn and 1 after the second.
    for (const bool confirmer : {false, true}) {
        int fenetres = 0;
        vok::test::RepondreAuxModales([&] { f.Imprimante()->BoutonMail->OnClick(f.Imprimante()->BoutonMail); },
                                      [&](QWidget& modale) {
                                          // The handler may be given other modal windows too, such
                                          // as a message after sending. Those are passed over here
                                          // and not counted.
                                          auto* e = dynamic_cast<TFicheEmailEmploi*>(&modale);
                                          if (e == nullptr)
                                              return;
                                          ++fenetres;
                                          EXPECT_FALSE(e->PanelDestProfesseur->isHidden());
                                          EXPECT_FALSE(e->PanelDestAutres->isHidden());
                                          EXPECT_TRUE(e->PanelDestEleve->isHidden());
                                          EXPECT_TRUE(e->CBTxtImpression->isHidden());
                                          if (confirmer)
                                              e->ButtonOK->OnClick(e->ButtonOK);
                                          else
                                              e->ButtonAnnuler->OnClick(e->ButtonAnnuler);
                                      });
        // Shows that the button did open the window, once; the checks inside the handler would
        // otherwise be skipped without a trace.
        EXPECT_EQ(fenetres, 1);
        const auto envoyes = serveur.Courriers();
        ASSERT_EQ(envoyes.size(), confirmer ? 1u : 0u);
        if (confirmer) {
            EXPECT_EQ(envoyes[0].Pour, std::vector<std::string>{"<anne.durand@college.fr>"});
            EXPECT_NE(envoyes[0].Message.find("\r\nSubject: " + TraduireCle("FicImpCoursDeRessourceVotreListe")),
                      std::string::npos);
        }
    }
}

// One form runs through three mailings in turn with modes 2, 1 and 0, while addresses are taken
// away step by step. The server keeps its mails from one run to the next, so the counts are
// running totals: 4, then 6, then still 6.
TEST_F(CoursDeRessourceImpression, MailingRunSendsEachTeacherHisPagesAndPrintsOnPaperByMode)
{
    Adresse(durand, "anne.durand@college.fr");
    Adresse(martin, "paul.martin@college.fr");
    // A teacher with an address and no course: no row, no page, no message.
    Adresse(Professeur("PETIT"), "petit@college.fr");
    DossierTemporaire dossier{"vok-cours-ressources-courriel"};
    // The user's connection settings name a server of the test's own.
    vok::test::RegistreDeTest registre{dossier / "registre.ini"};
    vok::test::ServeurSmtpDeTest serveur;
    ASSERT_TRUE(EcrireParametresSmtp(serveur.Parametres()));
    TInstallationPilotesImprimantes pilotes{{std::make_shared<TDestinationPdf>()}};
    // Counts the calls for a PDF file name, which stand here for print jobs on paper. It is set
    // back to 0 before the second run.
    int32_t impressions = 0;
    TInstallationCrochet<std::function<std::string(const std::string&)>> fichier{
        CrochetsDeLImprimante().FichierPdf, [&](const std::string&) {
            ++impressions;
            return dossier.Fichier("papier.pdf");
        }};
    TFicheImpRessourceProfesseurCours f;
    f.show();
    Tout(f);
    // Set to false on purpose. The run needs each teacher on pages of his own, and the check after
    // it proves that the user's choice is put back.
    f.SetUnePageParRessource(false);
    TOptionsEmailProfCours o = OptionsEmailListesCours();
    o.GenresChoisis = GenreDestinataireEmail::Professeurs | GenreDestinataireEmail::Autres;
    o.Direct = "direction@college.fr";
    o.Mode = 2;
    ASSERT_TRUE(f.ImprimerEtEnvoyerListesCours(o));
    // Two teachers, two mails each, a page each; PETIT nowhere.
    auto envoyes = serveur.Courriers();
    // The order is that of the manager: the others' mail about DURAND, his own, then the same pair
    // for MARTIN. Index 3 is thus MARTIN's own mail.
    ASSERT_EQ(envoyes.size(), 4u);
    EXPECT_EQ(envoyes[1].Pour, std::vector<std::string>{"<anne.durand@college.fr>"});
    // MARTIN's list is the second page of the run, so his picture is number 002. Picture 001 is
    // DURAND's page and must not be in his mail.
    EXPECT_EQ(ImageDuCourrier(envoyes[3].Message, "REPORT002.gif").substr(0, 3), "GIF");
    EXPECT_EQ(ImageDuCourrier(envoyes[3].Message, "REPORT001.gif"), "");
    EXPECT_NE(envoyes[2].Message.find("\r\nSubject: " + TraduireCle("FicImpCoursDeRessourceListeDesCoursDe") +
                                      " MARTIN " + PrenomProfesseur(martin) + "\r\n"),
              std::string::npos);
    // Mode 2 printed every list on paper first, each teacher's name on top of his page.
    EXPECT_EQ(impressions, 1);
    const std::string papier = SortieDeCommande("pdftotext '" + (dossier / "papier.pdf").string() + "' -");
    EXPECT_NE(papier.find("DURAND"), std::string::npos) << papier;
    EXPECT_NE(papier.find("MARTIN"), std::string::npos) << papier;
    // The run put the form back.
    EXPECT_FALSE(f.UnePageParRessource());
    EXPECT_FALSE(f.EnvoiEmail());
    EXPECT_TRUE(f.Rapport().ImprimeNumeroPage);

    // Mode 1: only the teacher without an address goes on paper; he gets no message, nor do the others for him.
    Adresse(martin, "");
    impressions = 0;
    o.Mode = 1;
    ASSERT_TRUE(f.ImprimerEtEnvoyerListesCours(o));
    EXPECT_EQ(impressions, 1);
    envoyes = serveur.Courriers();
    // Four from the first run and two from this one, both about DURAND. The loop starts at 4 to
    // look at the new mails only.
    ASSERT_EQ(envoyes.size(), 6u);
    for (size_t i = 4; i < envoyes.size(); ++i)
        EXPECT_EQ(envoyes[i].Message.find("MARTIN"), std::string::npos) << envoyes[i].Message;
    // The same file name is used again, so the text read here is that of the second paper print.
    const std::string papier1 = SortieDeCommande("pdftotext '" + (dossier / "papier.pdf").string() + "' -");
    EXPECT_NE(papier1.find("MARTIN"), std::string::npos) << papier1;
    EXPECT_EQ(papier1.find("DURAND"), std::string::npos) << papier1;

    // Nobody with an address: no message, the form stays open with the box.
    Adresse(durand, "");
    // A single space must count as no address, just like the empty string given to DURAND.
    Adresse(martin, " ");
    o.Mode = 0;
    // This time the options are stored in the form and the run starts from button 4, as the user
    // would do it. The false result means that the form does not close.
    f.OptionsEmail() = o;
    EXPECT_FALSE(f.CliquerBouton(4));
    EXPECT_EQ(serveur.Courriers().size(), 6u);
    ASSERT_GE(messages.Nombre(), 1u);
    // Only the last message is compared, because the earlier runs left messages of their own in
    // the same recorder.
    EXPECT_EQ(messages.Textes().back(), TraduireCle("FicImpressionEmploi_RS_AucunCourrierEnvoye"));
}

} // namespace impressions_cours_de_ressource_test
