/*
 * Checks the choice of a subject, first through the ordered list of subjects and then through the
 * modal window built on it. The fixture adds three subjects to the placement school, with sort
 * values that differ from their creation order and two of them marked as extracted. The window
 * test answers the modal from a callback, notes what it showed, and compares that with the list
 * function once the window has closed.
 */
#include "absences/ui/SelectionMatiere.h"

#include "controls/lists/QxSelec.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/lists/VokStringList.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "model/records/WinMatiere.h"
#include "support/EcolePlacement.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtTest/QTest>

#include <algorithm>
#include <vector>

namespace test_selection_matiere {

class SelectionMatiereTest : public vok::test::EcolePlacement {
protected:
    void SetUp() override
    {
        EcolePlacement::SetUp();
        // Sort values 3, 1, 2; history and maths extracted.
        hg = Matiere("HG", "Histoire-géographie", 3, true);
        ang = Matiere("ANG", "Anglais", 1, false);
        mat = Matiere("MAT", "Mathématiques", 2, true);
    }
    // Creates a subject, then reads its record again by number before changing the sort value and
    // the extracted mark, and returns that number. The checks are EXPECT because ASSERT can only
    // be used in a function returning void.
    static uint32_t Matiere(const char* code, const char* libelle, int32_t tri, bool extraite)
    {
        EXPECT_TRUE(CreerMatiere(code, libelle));
        auto* m = static_cast<TMatiere*>(cadre::Handle(TableMatiere));
        const uint32_t n = XiNumeroCourant(m);
        EXPECT_TRUE(XiLireArticle(m, n));
        m->ValeurTriMatiere = tri;
        m->EstExtraite = extraite ? 1 : 0;
        EXPECT_TRUE(XiModifier(m));
        return n;
    }
    // Ours among the listed, in their order.
    std::vector<uint32_t> Nos(const std::vector<uint32_t>& liste) const
    {
        // The school may hold subjects of its own, so only the three known ones are kept, without
        // touching their relative order.
        std::vector<uint32_t> nos;
        for (uint32_t m : liste)
            if (m == hg || m == ang || m == mat)
                nos.push_back(m);
        return nos;
    }
    static TQxSelec& Fenetre(QWidget& modale)
    {
        auto* f = qobject_cast<TQxSelec*>(&modale);
        EXPECT_NE(f, nullptr);
        return *f;
    }
    static void Cliquer(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center()); }
    uint32_t hg = 0, ang = 0, mat = 0;
};

TEST_F(SelectionMatiereTest, TheListFollowsTheSortValueOrOnlyTheExtractedSubjects)
{
    // Sort values 1, 2 and 3 give English, maths, history. Keeping the extracted ones leaves maths
    // then history, compared unfiltered because no other subject may appear there.
    EXPECT_EQ(Nos(MatieresDeSelection(false)), (std::vector<uint32_t>{ang, mat, hg}));
    EXPECT_EQ(MatieresDeSelection(true), (std::vector<uint32_t>{mat, hg}));
    // The subject without code nor label is never listed.
    const auto tout = MatieresDeSelection(false);
    EXPECT_EQ(std::count(tout.begin(), tout.end(), MatiereSansNom()), 0);
}

// The current subject is preselected; the box refills the list; validating the current subject or
// cancelling gives none.
TEST_F(SelectionMatiereTest, TheDialogPreselectsRefillsAndGivesOnlyAnotherSubject)
{
    struct Cas {
        const char* nom;
        bool cocher;
        uint32_t ligneChoisie; // 0: the preselected row kept; else the row (from 1) clicked
        bool valider;
        uint32_t attendu;
    };
    // The current subject is maths in each case. With the box ticked the rows are maths and
    // history, so clicking row 2 gives history; validating the untouched row gives maths itself,
    // hence 0.
    for (const Cas& k : {Cas{"autre matière des extraites", true, 2, true, hg},
                         Cas{"matière courante", false, 0, true, 0}, Cas{"annulé", false, 0, false, 0}}) {
        int32_t lignesAvant = -1, lignesApres = -1;
        TSelectionSelec preselection;
        QString caption;
        // The first callback opens the window and blocks until the second has answered it, so the
        // captured values are complete when the count of answered windows comes back.
        const int repondues = vok::test::RepondreAuxModales(
            [&] { EXPECT_EQ(ChoisirMatiereDansListe(mat, false, QRect(100, 100, 200, 300)), k.attendu) << k.nom; },
            [&](QWidget& m) {
                TQxSelec& s = Fenetre(m);
                caption = s.Caption();
                lignesAvant = s.NombreLignes();
                preselection = s.Selection();
                TVokStringList* l = s.ListeChoix->Liste();
                if (k.cocher) {
                    auto* boite = s.findChild<TQxSkinCheckBox*>(QStringLiteral("SkinCheckBoxExtraites"));
                    EXPECT_NE(boite, nullptr);
                    if (boite != nullptr)
                        Cliquer(boite);
                }
                lignesApres = s.NombreLignes();
                // Chosen rows count from 1 while the grid counts its title rows too: row 2 becomes
                // 2 - 1 + FixedRows().
                if (k.ligneChoisie != 0)
                    QTest::mouseClick(l->viewport(), Qt::LeftButton, Qt::NoModifier,
                                      l->RectangleCellule(1, int32_t(k.ligneChoisie) - 1 + l->FixedRows()).center());
                Cliquer(k.valider ? s.BoutonValider : s.BoutonFermer);
            });
        EXPECT_EQ(repondues, 1) << k.nom;
        const auto tout = MatieresDeSelection(false);
        // The preselection is a rank from 0 in the full list, because it is read before the box is
        // clicked.
        const int32_t rangMat = int32_t(std::find(tout.begin(), tout.end(), mat) - tout.begin());
        EXPECT_EQ(preselection, (TSelectionSelec{rangMat})) << k.nom;
        EXPECT_EQ(lignesAvant, int32_t(tout.size())) << k.nom;
        EXPECT_EQ(lignesApres, k.cocher ? 2 : int32_t(tout.size())) << k.nom;
        EXPECT_EQ(caption, QStringLiteral("Sélection matière")) << k.nom;
    }
}

} // namespace test_selection_matiere
