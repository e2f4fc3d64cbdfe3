/*
 * Exercises the subject list against real subject records: which rows are shown, typed search,
 * deletion with its questions, the row model and the column table. The fixture plays the window's
 * part: its `selection` vector feeds the Selection hook and is overwritten by the Reselectionner
 * hook, so a test sets it before an operation and reads it back afterwards. `matieres` keeps the
 * four record numbers in creation order, whereas rows follow the current sort, so an index in one
 * is not a position in the other. Message boxes are answered and recorded by `boite`, whose texts
 * are compared with dictionary entries.
 */
#include "lists/WinMatiere.h"

#include "lists/WinColon.h"
#include "lists/WinTri.h"

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/base/Dictionnaire.h"
#include "model/courses/FixtureOperationsCours.h"
#include "model/records/WinMatiere.h"
#include "support/MessagesEnregistres.h"
#include "support/TableColonnesDuGenre.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace matieres_test {

using namespace vok::test;

class MatieresTest : public FixtureOperationsCours {
protected:
    void SetUp() override
    {
        FixtureOperationsCours::SetUp();
        ReinitialiserTris();
        // Copied before the test body runs, since a test may register its own probe on the subject
        // table; TearDown puts this state back.
        cascades = cadre::CopierCascades(TableMatiere);
        // The hook reads `selection` at each call, so a test can change it between two operations.
        // Insertion sorts and drops duplicates, so the order in which a test lists the subjects
        // does not matter.
        Installer(CrochetsDeLaListeMatieres().Selection, [this](TListeCardinaux& s) {
            for (uint32_t m : selection)
                AjouterDansListeTrieeSansDoublon(m, s);
        });
        Installer(CrochetsDeLaListeMatieres().Reselectionner, [this](const TListeCardinaux& l) {
            selection.assign(l.Elements, l.Elements + l.Nombre);
        });
        for (const auto& [code, libelle] : std::vector<std::pair<const char*, const char*>>{
                 {"FR", "Français"}, {"MAT", "Mathématiques"}, {"ANG", "Anglais"}, {"PHY", "Physique"}}) {
            // Creation leaves the new subject current, which is why its number can be read
            // straight afterwards.
            ASSERT_TRUE(CreerMatiere(code, libelle));
            matieres.push_back(XiNumeroCourant(Mat()));
        }
        TrierListeMatieres(0, false, false); // keys in label order
    }
    void TearDown() override
    {
        cadre::RemettreCascades(TableMatiere, cascades);
        ReinitialiserTris();
        FixtureOperationsCours::TearDown();
    }
    static TMatiere* Mat() { return cadre::Article<TMatiere>(TableMatiere); }
    // Sets the flag of all four subjects, not just the listed ones, so `Extraire({})` empties the
    // list. The arguments are indices into `matieres`, not rows. A failed ASSERT here leaves only
    // this helper; the calling test goes on.
    void Extraire(std::initializer_list<size_t> lesquelles)
    {
        for (size_t i = 0; i < matieres.size(); ++i)
            ASSERT_TRUE(FixerExtractionMatiere(matieres[i], std::find(lesquelles.begin(), lesquelles.end(), i) !=
                                                         lesquelles.end()));
    }
    // Relies on `Cours` leaving the new course current: the subject is put in that record's
    // buffer, and XiModifier then writes it.
    void DansUnCours(uint32_t matiere)
    {
        Cours(Semaines(1, 52));
        TableCoursCourante()->Matiere = matiere;
        ASSERT_TRUE(XiModifier(TableCoursCourante()));
    }
    std::vector<std::string> Lignes()
    {
        // Rows are numbered from 1 up to and including the count.
        std::vector<std::string> l;
        for (uint32_t r = 1; r <= NombreMatieresExtraites(); ++r)
            l.push_back(CodeMatiere(MatiereALaLigne(r)));
        return l;
    }

    std::shared_ptr<const void> cascades;
    std::vector<uint32_t> matieres, selection; // FR, MAT, ANG, PHY
    MessagesEnregistres boite{ResultatMessage::Oui};
};

TEST_F(MatieresTest, RowsAreTheExtractedSubjectsAndModeThreeOnlyAdds)
{
    Extraire({0, 3});
    EXPECT_EQ(NombreMatieresExtraites(), 2u);
    EXPECT_EQ(Lignes(), (std::vector<std::string>{"FR", "PHY"}));
    // The inverse of MatiereALaLigne: PHY is the second of the rows FR and PHY, and 0 means the
    // subject is not shown.
    EXPECT_EQ(LigneDeMatiere(matieres[3]), 2u);
    EXPECT_EQ(LigneDeMatiere(matieres[1]), 0u);
    selection = {matieres[1]};
    // Only MAT is selected, yet FR and PHY stay: the mode adds the selection to the two rows
    // already there, giving three.
    ExtraireMatieres(3);
    EXPECT_EQ(Lignes(), (std::vector<std::string>{"FR", "MAT", "PHY"}));
    EXPECT_EQ(selection, std::vector<uint32_t>{matieres[1]}); // the selection written back
    EXPECT_FALSE(FixerExtractionMatiere(MatiereSansNom(), true));
    Extraire({});
    EXPECT_EQ(NombreMatieresExtraites(), 0u);
    EXPECT_EQ(ChercherMatiereTapee("MA", 0), 0);
}

TEST_F(MatieresTest, TypedSearchGoesToTheFirstShownSubjectAtOrAfterTheTextInTheSortedColumn)
{
    Extraire({0, 1, 2, 3});
    EXPECT_EQ(Lignes(), (std::vector<std::string>{"ANG", "FR", "MAT", "PHY"}));
    // Among ANG, FR, MAT, PHY the first row not before "MA" is MAT, the third.
    EXPECT_EQ(ChercherMatiereTapee("MA", 0), 3);
    // Shows that case is ignored and that labels are compared: "Français" is at or after "fran",
    // hence row 2, whereas the code FR would sort before it and give row 3.
    EXPECT_EQ(ChercherMatiereTapee("fran", 0), 2);
    // Sorted by colour: the first selected row, or nowhere.
    EtatTriListes().TriMatieres = 1;
    // The sort column lives in shared state, so the list must be sorted again after it changes;
    // ReinitialiserTris undoes it in TearDown.
    TrierListeMatieres(0, false, false);
    EXPECT_EQ(ChercherMatiereTapee("MA", 3), 3);
    EXPECT_EQ(ChercherMatiereTapee("MA", 0), 0);
}

TEST_F(MatieresTest, DeletionKeepsTheSubjectsUsedByCoursesSelected)
{
    Extraire({0, 1, 2, 3});
    DansUnCours(matieres[1]);
    selection = {matieres[0], matieres[1]};
    SupprimerMatieresSelectionnees();
    ASSERT_EQ(boite.Nombre(), 1u);
    // The leading 1 counts the used subjects, here MAT alone. The default answer Oui then lets FR
    // be deleted.
    EXPECT_EQ(boite.Recus[0].Texte, "1 " + TraduireCle("FicMatieMatiere") + " " +
                                        TraduireCle("FicMatieUtiliseeNeSeraPasSupprimee") + "\\crlf\\" +
                                        TraduireCle("FicMatiereVVSupprimerAutres"));
    EXPECT_FALSE(cadre::Existe(TableMatiere, matieres[0]));
    EXPECT_TRUE(cadre::Existe(TableMatiere, matieres[1]));
    EXPECT_EQ(selection, std::vector<uint32_t>{matieres[1]});

    // Every selected subject in a course: told, nothing deleted, all stay selected.
    DansUnCours(matieres[2]);
    // MAT is still in the first course and ANG has just joined one, so nothing in this selection
    // can go.
    selection = {matieres[1], matieres[2]};
    SupprimerMatieresSelectionnees();
    // `boite` keeps the earlier message, so the new one is at index 1.
    ASSERT_EQ(boite.Nombre(), 2u);
    EXPECT_EQ(boite.Recus[1].Texte, TraduireCle("FicMAtiereToutesLesMatieresSontUtilisees") + "\\crlf\\" +
                                        TraduireCle("FicMAtiereEllesNeSerontPasSuprimees"));
    EXPECT_EQ(boite.Recus[1].Boutons, BoutonsMessage::OK);
    EXPECT_TRUE(cadre::Existe(TableMatiere, matieres[1]));
    EXPECT_TRUE(cadre::Existe(TableMatiere, matieres[2]));
    EXPECT_EQ(selection.size(), 2u);
}

TEST_F(MatieresTest, ASubjectOfAMEFAsksAgainAndNoKeepsIt)
{
    // The MEF relations are not built yet: a probe stands for them.
    cadre::InscrireSondeUtilisation(TableMatiere, BitUtilisationMatiere::RelationMatiereMEF,
                                    [this](uint32_t m) { return m == matieres[2]; });
    selection = {matieres[2], matieres[3]};
    // Answers are used in order: Oui to deleting the selection, then Non to the question about
    // ANG.
    boite.Repondre({ResultatMessage::Oui, ResultatMessage::Non});
    SupprimerMatieresSelectionnees();
    ASSERT_EQ(boite.Nombre(), 2u);
    EXPECT_EQ(boite.Recus[0].Texte, TraduireCle("FicMatieVoulezVousSupprimerSelection"));
    EXPECT_EQ(boite.Recus[1].Texte, TraduireCle("FicMatieUneMatiereEstUtilisee") + "\\crlf\\\t- " +
                                        TraduireCle("FicMatieLesMefs") + "\\crlf\\" +
                                        TraduireCle("FicMatieVoulezVousLaSupprimer"));
    // The Non spares ANG only; PHY, selected with it, is still deleted.
    EXPECT_TRUE(cadre::Existe(TableMatiere, matieres[2]));
    EXPECT_FALSE(cadre::Existe(TableMatiere, matieres[3]));
    EXPECT_EQ(selection, std::vector<uint32_t>{matieres[2]});
}

// The row model reads a subject by its record number and puts the table's cursor back: texts, unset values
// and colour, the sub-family through the families' hook; an unknown subject or column answers nothing.
TEST_F(MatieresTest, TheRowModelAnswersByRecordNumberAndLeavesTheCursorWhereItWas)
{
    ASSERT_TRUE(XiLireArticle(Mat(), matieres[0]));
    Mat()->EffectifParGroupe = 0;
    ASSERT_TRUE(XiModifier(Mat()));
    ASSERT_TRUE(XiLireArticle(Mat(), matieres[1]));
    Mat()->EffectifParGroupe = 12;
    Mat()->CouleurMatiere = 0x00FF00;
    ASSERT_TRUE(XiModifier(Mat()));
    Installer(CrochetsDeLaListeMatieres().SousFamille,
              [this](uint32_t m) { return m == matieres[1] ? std::string("Sciences") : std::string(); });
    // The cursor is parked on ANG, which none of the cases below reads, so a model that failed to
    // restore it would be noticed.
    ASSERT_TRUE(XiLireArticle(Mat(), matieres[2]));
    const TModeleLignesMatieres& modele = ModeleLignesMatieres();
    // Text and unset flag are checked separately because one does not imply the other: a group
    // size of 0 reads "-" but counts as set, a missing family is empty and unset, and the colour
    // column is empty yet set.
    const struct {
        size_t matiere;
        uint8_t colonne;
        const char* texte;
        bool nonRenseignee;
    } cas[] = {
        {0, ColonneMatiere::Code, "FR", false},          {0, ColonneMatiere::Libelle, "Français", false},
        {0, ColonneMatiere::EffectifParGroupe, "-", false}, {1, ColonneMatiere::EffectifParGroupe, "12", false},
        {1, ColonneMatiere::Famille, "Sciences", false}, {0, ColonneMatiere::Famille, "", true},
        {0, ColonneMatiere::Discipline, "", true},       {1, ColonneMatiere::Couleur, "", false},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(modele.Texte(matieres[c.matiere], c.colonne), c.texte) << c.matiere << " " << int(c.colonne);
        EXPECT_EQ(modele.NonRenseignee(matieres[c.matiere], c.colonne), c.nonRenseignee)
            << c.matiere << " " << int(c.colonne);
        EXPECT_EQ(XiNumeroCourant(Mat()), matieres[2]);
    }
    EXPECT_EQ(modele.Couleur(matieres[1]), 0x00FF00u);
    EXPECT_EQ(modele.Texte(0, ColonneMatiere::Code), "");
    // The column count is one past the last valid index, the smallest unknown column.
    EXPECT_EQ(modele.Texte(matieres[0], static_cast<uint8_t>(ColonnesMatieres().size())), "");
    EXPECT_EQ(XiNumeroCourant(Mat()), matieres[2]);
}

// The subject column table is the definitions' list of names, in its order, with their widths.
TEST_F(MatieresTest, TheSubjectColumnTableIsTheDefinitionsNames)
{
    const auto& colonnes = ColonnesMatieres();
    ASSERT_EQ(colonnes.size(), 7u);
    VerifierTableColonnesDuGenre(colonnes, GenreListeColonnes::Matieres, IndiceColonneMatieres);
    EXPECT_EQ(colonnes[ColonneMatiere::Famille].Nom, "ColMatiereFamille");
}

} // namespace matieres_test
