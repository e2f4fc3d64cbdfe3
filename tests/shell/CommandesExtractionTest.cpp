// The Extract menu's commands in the example school under the started program: each item run from the command
// table on the display it belongs to, with the rows selected as a click leaves them, through the extraction module
// as it is; what is extracted afterwards is read from the tables.

#include "controls/lists/WinAffichage.h"
#include "datafile/Xi.h"
#include "framework/time/ListeCardinaux.h"
#include "model/courses/TableCours.h"
#include "model/records/Cours.h"
#include "model/records/GenresRessources.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/Professeurs.h"
#include "settings/InfosBase.h"
#include "shell/EcoleExempleOuverte.h"
#include "shell/ElementDeMenu.h"
#include "shell/EtatMenus.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QLineEdit>

#include <algorithm>
#include <string>
#include <vector>

namespace commandes_extraction {

using N = std::vector<uint32_t>;

class CommandesExtraction : public vok::test::EcoleExempleDemarree {
protected:
    // The display shown, with its list's genre.
    uint8_t Aller(const std::string& chemin)
    {
        EXPECT_EQ(Afficher(chemin), chemin);
        return LieuCommande().Genre;
    }
    static void Lancer(const char* element)
    {
        vok::test::LancerElementDeMenu(element);
        vok::test::TraiterEvenementsAffichages();
    }
    // The teachers, and those extracted, as their table holds them.
    static N Professeurs(bool extraitsSeulement)
    {
        N professeurs;
        auto* p = static_cast<TProfesseur*>(TableDeGenreRessource(0));
        XiPositionGuard garde(p);
        for (bool ok = XiPremier(p, 0); ok; ok = XiSuivant(p, 0))
            if (!extraitsSeulement || p->EstExtrait != 0)
                professeurs.push_back(XiNumeroCourant(p));
        std::sort(professeurs.begin(), professeurs.end());
        return professeurs;
    }
    // The rows selected in the list of that genre, as a click leaves them.
    static void Selectionner(uint8_t genre, const N& elements)
    {
        TListeCardinaux& selection = InfosGenre(genre).Selection;
        ReinitialiserListeCardinaux(selection);
        for (uint32_t e : elements)
            AjouterDansListeTrieeSansDoublon(e, selection);
    }
    // The extracted teaching courses that are no sons, as the course table holds them.
    static N CoursExtraits()
    {
        N cours;
        TCours* c = TableCoursCourante();
        XiPositionGuard garde(c);
        for (bool ok = XiPremier(c, 0); ok; ok = XiSuivant(c, 0))
            if (c->StatutCours == StatutCours::Enseignement && c->Parente != ParenteCours::Fils && c->EstExtrait != 0)
                cours.push_back(XiNumeroCourant(c));
        std::sort(cours.begin(), cours.end());
        return cours;
    }
    // The teaching courses of a resource, a son standing for its father.
    static N CoursDe(uint8_t genre, uint32_t ressource)
    {
        N cours;
        TCours* c = TableCoursCourante();
        XiPositionGuard garde(c);
        ParcourirCoursDeRessource(genre, ressource, StatutCours::Enseignement, TypeDomaineHebdomadaire::Toutes(), {},
                                  [&]() -> int32_t {
                                      const TCours* t = TableCoursCourante();
                                      cours.push_back(t->Parente == ParenteCours::Fils ? t->CoursPere
                                                                                       : XiNumeroCourant(TableCoursCourante()));
                                      return 0;
                                  });
        std::sort(cours.begin(), cours.end());
        cours.erase(std::unique(cours.begin(), cours.end()), cours.end());
        return cours;
    }
};

// The four variants by tag on the list of the display's genre: every row, the selection alone, the selection
// taken out, the selection added.
TEST_F(CommandesExtraction, VariantsNarrowTheListOfTheCurrentGenre)
{
    struct Cas {
        const char* Chemin;
        N (*Extraits)();
        N (*Tous)();
    };
    const Cas cas[] = {
        {"VOK.PROF.LISTE", [] { return Professeurs(true); }, [] {
             Lancer("CmdToutExtraire");
             return Professeurs(true);
         }},
        {"VOK.COURS.LISTE", CoursExtraits, [] {
             Lancer("CmdToutExtraire");
             return CoursExtraits();
         }},
    };
    for (const Cas& c : cas) {
        const uint8_t genre = Aller(c.Chemin);
        const N tous = c.Tous();
        ASSERT_GE(tous.size(), 3u) << c.Chemin;
        Lancer("CmdToutExtraire");
        EXPECT_EQ(c.Extraits(), tous) << c.Chemin;
        const uint32_t a = tous[0], b = tous[1], d = tous[2];
        Selectionner(genre, {a, b});
        Lancer("CmdExtraireSelection");
        EXPECT_EQ(c.Extraits(), (N{a, b})) << c.Chemin;
        Selectionner(genre, {a});
        Lancer("CmdEnleverSelection");
        EXPECT_EQ(c.Extraits(), N{b}) << c.Chemin;
        Selectionner(genre, {d});
        Lancer("CmdAjouterSelection");
        EXPECT_EQ(c.Extraits(), (N{b, d})) << c.Chemin;
        Lancer("CmdToutExtraire");
        EXPECT_EQ(c.Extraits(), tous) << c.Chemin;
    }
    EXPECT_EQ(messages.Nombre(), 0u) << ::testing::PrintToString(messages.Textes());
}

// From a teacher's list the courses of the selected teacher, alone, taken out of the extraction or added back;
// from the subjects' list the courses of the selected subject.
TEST_F(CommandesExtraction, CoursesOfTheSelectionComeFromTheResourcesShown)
{
    uint8_t genre = Aller("VOK.PROF.LISTE");
    Lancer("CmdToutExtraire");
    const N profs = Professeurs(true);
    ASSERT_GE(profs.size(), 2u);
    const N cours0 = CoursDe(0, profs[0]);
    ASSERT_FALSE(cours0.empty());
    Selectionner(genre, {profs[0]});
    Lancer("CmdExtraireCoursDeSelection");
    EXPECT_EQ(CoursExtraits(), cours0);
    // From every course: the teacher's taken out.
    Aller("VOK.COURS.LISTE");
    Lancer("CmdToutExtraire");
    const N tous = CoursExtraits();
    genre = Aller("VOK.PROF.LISTE");
    Selectionner(genre, {profs[0]});
    Lancer("CmdEnleverCoursDeSelection");
    N reste;
    std::set_difference(tous.begin(), tous.end(), cours0.begin(), cours0.end(), std::back_inserter(reste));
    EXPECT_EQ(CoursExtraits(), reste);
    // The course list was shown: back on the teachers, the same teacher's courses added back.
    EXPECT_EQ(ApplicationVok().CheminAffichageCourant(), "VOK.COURS.LISTE");
    genre = Aller("VOK.PROF.LISTE");
    Selectionner(genre, {profs[0]});
    Lancer("CmdAjouterCoursDeSelection");
    EXPECT_EQ(CoursExtraits(), tous);

    genre = Aller("VOK.MAT.LISTE");
    TCours* t = TableCoursCourante();
    ASSERT_TRUE(XiLireArticle(t, cours0.front()));
    const uint32_t matiere = t->Matiere;
    Selectionner(genre, {matiere});
    Lancer("CmdExtraireCoursDeSelection");
    const N extraits = CoursExtraits();
    ASSERT_FALSE(extraits.empty());
    for (uint32_t c : extraits) {
        ASSERT_TRUE(XiLireArticle(t, c));
        const uint32_t sienne = t->Matiere; // a packed field: read into a copy
        EXPECT_EQ(sienne, matiere) << c;
    }
}

// A family named after the current extraction, then chosen, taken out and added back; the courses of a kind.
TEST_F(CommandesExtraction, FamiliesKeepAnExtractionAndTheKindsOfCoursesAreExtracted)
{
    const uint8_t genre = Aller("VOK.COURS.LISTE");
    Lancer("CmdToutExtraire");
    const N tous = CoursExtraits();
    ASSERT_GE(tous.size(), 3u);
    const N famille{tous[0], tous[2]};
    Selectionner(genre, famille);
    Lancer("CmdExtraireSelection");
    ASSERT_EQ(CoursExtraits(), famille);
    const int fenetres = vok::test::RepondreAuxModales([] { Lancer("CmdNommerFamille2"); },
                                                       [](QWidget& modale) {
                                                           auto* saisie = modale.findChild<QLineEdit*>();
                                                           ASSERT_NE(saisie, nullptr);
                                                           saisie->setText(QStringLiteral("Sciences"));
                                                           static_cast<QDialog&>(modale).accept();
                                                       });
    EXPECT_EQ(fenetres, 1);
    EXPECT_EQ(InfosBase().NomsFamilles[1], "Sciences");
    Lancer("CmdToutExtraire");
    EXPECT_EQ(CoursExtraits(), tous);
    Lancer("CmdChoisirFamille2");
    EXPECT_EQ(CoursExtraits(), famille);
    Lancer("CmdEnleverFamille2");
    EXPECT_EQ(CoursExtraits(), N{});
    Lancer("CmdAjouterFamille2");
    EXPECT_EQ(CoursExtraits(), famille);

    // The complex courses (several resources of a kind): among them every father of the school, and not every
    // course.
    Lancer("CmdExtraireCoursComplexes");
    N peres;
    TCours* t = TableCoursCourante();
    for (bool ok = XiPremier(t, 0); ok; ok = XiSuivant(t, 0))
        if (t->StatutCours == StatutCours::Enseignement && t->Parente == ParenteCours::Pere)
            peres.push_back(XiNumeroCourant(TableCoursCourante()));
    std::sort(peres.begin(), peres.end());
    ASSERT_FALSE(peres.empty());
    const N complexes = CoursExtraits();
    EXPECT_TRUE(std::includes(complexes.begin(), complexes.end(), peres.begin(), peres.end()));
    EXPECT_LT(complexes.size(), tous.size());
    EXPECT_EQ(messages.Nombre(), 0u) << ::testing::PrintToString(messages.Textes());
}

} // namespace commandes_extraction
