/*
 * Fills the three option trees of a timetable print, reads them back as text or item states, and
 * checks how choices travel between them and one options object. The fixture holds those options
 * and the trees; Remplir runs the fill functions, then ReglerDependancesContenu, which greys the
 * items that hang on another choice. The Appliquer functions carry the trees back into the
 * options, and their last argument decides what a greyed item gives: true, as for printing, drops
 * it, false keeps its check. Tests set the options first, since filling is what brings them into
 * the trees, and apply afterwards.
 */
#include "printing/timetables/ui/ArbresContenuEmploi.h"

#include "controls/lists/QxSkinTreeControl.h"
#include "printing/WinImpressionCommunVOK.h"
#include "printing/grids/ImpressionOptionsGrille.h"
#include "printing/grids/ImpressionOptionsGrilleVOK.h"
#include "printing/grids/WinOptionsImpressionEmploi.h"
#include "support/ui/Fenetres.h"

#include <QtWidgets/QTreeWidgetItem>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace arbres_contenu_emploi_test {

// The three trees of the content tab over options of a timetable print.
class Arbres : public ::testing::Test {
protected:
    Arbres()
    {
        for (TQxSkinTreeControl* a : {&cours, &complementaires, &priorite})
            a->resize(220, 300);
    }
    // Every item's text, depth first, children indented by two blanks.
    static std::vector<std::string> Textes(const TQxSkinTreeControl& arbre)
    {
        std::vector<std::string> textes;
        // Held in a std::function because the lambda calls itself, through the captured reference
        // to its own variable; a lambda declared with auto could not name itself in its body.
        std::function<void(QTreeWidgetItem*, int)> parcourir = [&](QTreeWidgetItem* n, int niveau) {
            textes.push_back(std::string(size_t(2 * niveau), ' ') + n->text(0).toStdString());
            for (int i = 0; i < n->childCount(); ++i)
                parcourir(n->child(i), niveau + 1);
        };
        for (int i = 0; i < arbre.TreeControlFixe()->topLevelItemCount(); ++i)
            parcourir(arbre.TreeControlFixe()->topLevelItem(i), 0);
        return textes;
    }
    static bool Contient(const std::vector<std::string>& textes, const std::string& texte)
    {
        // Leading blanks are skipped, so an item is found at whatever depth it stands: "
        // Prénom" matches "Prénom". What remains must be equal in full, so "Professeur" is not
        // found in "Autres professeurs". The test against npos comes first because substr throws
        // when it is given npos as its start.
        for (const std::string& t : textes)
            if (t.find_first_not_of(' ') != std::string::npos && t.substr(t.find_first_not_of(' ')) == texte)
                return true;
        return false;
    }
    // May be called again within a test for another genre: the trees are then expected to hold the
    // new genre's items alone. ReglerDependancesContenu comes last because it works on the items
    // that the three fills have just made.
    void Remplir(uint8_t genre, int32_t sites = 1)
    {
        RemplirInfosCours(cours, genre, options.RenduCoursVOK(), sites);
        RemplirInfosComplementaires(complementaires, genre, options);
        RemplirPriorite(priorite, genre, options);
        ReglerDependancesContenu(cours, complementaires, priorite, genre, options);
    }

    TOptionsImprimableEmploi options;
    TQxSkinTreeControl cours, complementaires, priorite;
};

TEST_F(Arbres, EachGenreGetsItsItems)
{
    // This label is set apart from the trees and stays in force for later fills. It is therefore
    // chosen before Remplir, and the test puts it back to false when it ends.
    NommerItemClasseGroupePartie(false);
    Remplir(ProfesseurImp, 2);
    EXPECT_EQ(Textes(cours), (std::vector<std::string>{
                                 "Matière", "  Code", "  Libellé", "Classe/Groupe/Partie", "  Nom complet des parties",
                                 "Salle", "Site", "Autres professeurs", "  Abréviation", "  Nom", "    Civilité",
                                 "    Prénom", "      Uniquement l'initiale", "Pondération", "Alternance",
                                 "Libellé du cours"}));
    EXPECT_EQ(Textes(complementaires),
              (std::vector<std::string>{"Professeur principal de ...", "Durée", "AHE", "HSA", "Infos",
                                        "Composantes des groupes", "  Effectif des composantes"}));
    EXPECT_EQ(Textes(priorite), (std::vector<std::string>{"Priorité 1", "Priorité 2", "Imprimer la légende"}));
    vok::test::Capturer(cours, "arbre-infos-cours-professeur");

    // Lists just the items that tell the genres apart, not whole trees: a print by class offers
    // the other classes but not the other groups, a print by group the reverse.
    const struct {
        uint8_t Genre;
        std::vector<const char*> Presents, Absents;
    } cas[] = {
        {SalleImp, {"Autres salles", "Professeur"}, {"Salle", "Uniquement le nom des parties", "Autres classes"}},
        {EleveImp, {"Salle", "Uniquement le nom des parties"}, {"Autres classes", "Autres groupes", "Autres salles"}},
        {ClasseImp, {"Autres classes"}, {"Autres groupes"}},
        {GroupeImp, {"Autres groupes"}, {"Autres classes"}},
    };
    for (const auto& c : cas) {
        Remplir(c.Genre);
        const std::vector<std::string> t = Textes(cours);
        for (const char* p : c.Presents)
            EXPECT_TRUE(Contient(t, p)) << int(c.Genre) << " " << p;
        for (const char* a : c.Absents)
            EXPECT_FALSE(Contient(t, a)) << int(c.Genre) << " " << a;
        // One site: no site item.
        EXPECT_FALSE(Contient(t, "Site")) << int(c.Genre);
        // The same tree object held the teacher's three priority items a moment ago, so this also
        // shows that a fill empties what was there.
        EXPECT_TRUE(Textes(priorite).empty()) << int(c.Genre);
    }
    Remplir(SalleImp);
    EXPECT_TRUE(Textes(complementaires).empty());
    Remplir(EleveImp);
    EXPECT_FALSE(Contient(Textes(complementaires), "Infos"));
    EXPECT_TRUE(Contient(Textes(complementaires), "Équipe pédagogique"));
    NommerItemClasseGroupePartie(true);
    Remplir(ClasseImp);
    EXPECT_TRUE(Contient(Textes(cours), "Groupe/Partie"));
    NommerItemClasseGroupePartie(false);
}

TEST_F(Arbres, ATeachersGroupComponentsWaitForTheClassesOfTheCourses)
{
    TRenduCoursVOK& r = options.RenduCoursVOK();
    // With the classes left out of the courses, the components item has nothing to refer to: it is
    // greyed, yet it keeps the check that bits 6 and 7 gave it.
    r.ClasseGroupePartie.Actif = 0;
    options.Infos = uint16_t(1u << 6 | 1u << 7);
    Remplir(ProfesseurImp);
    EXPECT_TRUE(complementaires.EstCoche(InfoComplComposantes));
    EXPECT_FALSE(complementaires.EstActif(InfoComplComposantes));
    // At print the greyed item prints nothing; kept, its check survives.
    AppliquerInfosComplementaires(complementaires, options, true);
    EXPECT_EQ(options.Infos & (1u << 6 | 1u << 7), 0u);
    // The call before has cleared both bits in the options, so 64 + 128 = 192 can come back only
    // from the checks still held by the tree.
    AppliquerInfosComplementaires(complementaires, options, false);
    EXPECT_EQ(options.Infos & (1u << 6 | 1u << 7), 1u << 6 | 1u << 7);
    // The courses showing their classes again give the item back.
    cours.Cocher(InfoCoursClasseGroupePartie, true);
    ReglerDependancesContenu(cours, complementaires, priorite, ProfesseurImp, options);
    EXPECT_TRUE(complementaires.EstActif(InfoComplComposantes));
}

TEST_F(Arbres, AClassWithoutItsTeamKeepsTheChoicesUnderIt)
{
    // Team off, by the courses shown, with the subjects and hours.
    options.Infos = uint16_t(1u << 9 | 1u << 10 | 1u << 11);
    Remplir(ClasseImp);
    // Bit 8, the team itself, is clear while bits 9 to 11 are set. The parent is unchecked, and
    // the items under it show their bits but are greyed.
    EXPECT_FALSE(complementaires.EstCoche(InfoComplEquipe));
    EXPECT_TRUE(complementaires.EstCoche(InfoComplEquipeCoursAffiches));
    EXPECT_FALSE(complementaires.EstCoche(InfoComplEquipeComplete));
    EXPECT_FALSE(complementaires.EstActif(InfoComplMatiereEnseignee));
    AppliquerInfosComplementaires(complementaires, options, true);
    EXPECT_EQ(options.Infos, 0u);
    AppliquerInfosComplementaires(complementaires, options, false);
    EXPECT_EQ(options.Infos, 1u << 9 | 1u << 10 | 1u << 11);
    // Neither option: the whole team, as the item starts.
    options.Infos = 1u << 8;
    Remplir(ClasseImp);
    EXPECT_TRUE(complementaires.EstCoche(InfoComplEquipeComplete));
    // The whole team has no bit of its own: bit 8 with bit 9 clear means it, so 256 goes in and
    // 256 comes out.
    AppliquerInfosComplementaires(complementaires, options, true);
    EXPECT_EQ(options.Infos, 1u << 8);
}

TEST_F(Arbres, TheCoursesItemsStartFromTheOptionsAndGoBackIntoThem)
{
    TRenduCoursVOK& r = options.RenduCoursVOK();
    r.Professeur.Actif = 1;
    r.RenduProf = 0;
    r.Site.Actif = 1;
    r.Matiere.Actif = 1;
    r.RenduMatiere = BitImp(TRenduCoursVOK::impAffCode);
    Remplir(ClasseImp, 1);
    // Neither abbreviation nor name: the name, as the item starts.
    EXPECT_TRUE(cours.EstCoche(InfoCoursNom));
    EXPECT_FALSE(cours.EstCoche(InfoCoursAbreviation));
    // Unchecking the subject's last shown part checks the other.
    EXPECT_TRUE(cours.EstCoche(InfoCoursCode));
    EXPECT_FALSE(cours.EstCoche(InfoCoursLibelle));
    cours.Cocher(InfoCoursCode, false);
    EXPECT_TRUE(cours.EstCoche(InfoCoursLibelle));
    // Storing writes the choices as the tree has completed them: RenduProf went in as 0 and gains
    // the name's bit, and RenduMatiere goes from the code alone to the label alone.
    AppliquerInfosCours(cours, r, true);
    EXPECT_EQ(r.RenduMatiere, BitImp(TRenduCoursVOK::impAffLibelle));
    EXPECT_TRUE(r.RenduProf & BitImp(TRenduCoursVOK::impAffProfNom));
    // One site: the item is not there and the flag goes at the store.
    EXPECT_EQ(r.Site.Actif, 0);
}

TEST_F(Arbres, TheLegendOfPrioritiesNeedsAPriority)
{
    options.RenduGrille.Disponibilites = 0;
    options.LegendePriorite = true;
    Remplir(ProfesseurImp);
    EXPECT_TRUE(priorite.EstCoche(ItemLegendePriorite));
    EXPECT_FALSE(priorite.EstActif(ItemLegendePriorite));
    AppliquerPriorite(priorite, options, true);
    EXPECT_FALSE(options.LegendePriorite);
    priorite.Cocher(ItemPriorite2, true);
    // The legend's item is still greyed during this call, which is there to bring the newly
    // checked priority into the options. Once the dependencies are worked out again, a second call
    // stores the legend itself.
    AppliquerPriorite(priorite, options, true);
    ReglerDependancesContenu(cours, complementaires, priorite, ProfesseurImp, options);
    EXPECT_TRUE(priorite.EstActif(ItemLegendePriorite));
    AppliquerPriorite(priorite, options, true);
    EXPECT_EQ(options.RenduGrille.Disponibilites, BitImp(impPriorite2));
    EXPECT_TRUE(options.LegendePriorite);
}

} // namespace arbres_contenu_emploi_test
