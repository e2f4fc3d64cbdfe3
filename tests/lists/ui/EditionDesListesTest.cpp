/*
 * Drives the column-choice window on a real list widget and checks what it writes to the
 * process-wide column table, to the list and to the sort keys. Tests call the window's handlers
 * directly instead of clicking, then read the result back. The table is read through one current
 * record: a lookup or a walk moves it, and the fields are then read from the table pointer, so a
 * test positions the table again after a window call before it reads a field. Byte snapshots of
 * the table serve where it must come back unchanged, and a counter records how often the window
 * calls its owner back.
 */
#include "lists/ui/Ficcolon.h"

#include "lists/WinColon.h"
#include "lists/WinTri.h"

#include "controls/lists/QxSkinListe.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/lists/QxSkinTransfert.h"
#include "datafile/Xi.h"
#include "support/GardeValeur.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtTest/QTest>

#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace edition_des_listes_test {

using namespace vok::test;

// The column table and the sort state are process-wide: each test starts from the defaults and leaves them.
class EditionDesListes : public ::testing::Test {
protected:
    // The table must exist before the window is opened on it. The list receives the subject
    // columns except the first name of the list of names; their routines stay null because the
    // tests look at column places and visibility, not at cell contents.
    void SetUp() override
    {
        CreerTableColonnes(true);
        ReinitialiserTris();
        for (std::string_view nom : NomsColonnes(GenreListeColonnes::Matieres))
            if (nom != NomsColonnes(GenreListeColonnes::Matieres)[0])
                liste.AjouterColonne(std::string(nom), 60, nullptr, nullptr, nullptr, nullptr, "");
    }
    // The window is destroyed first, while the table it edits is still the one it was opened on;
    // the table and the sort keys are then rebuilt for the next test.
    void TearDown() override
    {
        fiche.reset();
        CreerTableColonnes(true);
        ReinitialiserTris();
    }
    // The new window is built before the assignment destroys the old one, so a test that opens a
    // second window calls fiche.reset() first and the two never overlap on the shared table.
    void Ouvrir(uint8_t genre)
    {
        fiche = std::make_unique<TFicheEditionDesListes>(&liste, genre, [this] { ++applications; });
        fiche->show();
    }
    // Copies whole records in the order of key 0, so a change in any field, or a record added or
    // removed, makes two snapshots differ. The guard is taken before the walk starts, since the
    // walk moves the current record.
    static std::vector<uint8_t> Octets()
    {
        std::vector<uint8_t> octets;
        TDefinitionColonne* t = TableColonnes();
        XiPositionGuard garde(t);
        for (bool encore = XiPremier(t, 0); encore; encore = XiSuivant(t, 0)) {
            const auto* p = reinterpret_cast<const uint8_t*>(t);
            octets.insert(octets.end(), p, p + sizeof(TDefinitionColonne));
        }
        return octets;
    }
    // Gives the record number, or 0 when the context and list kind have no such column. A
    // successful lookup also leaves the table on that record, so a call here changes what
    // TableColonnes() shows afterwards.
    static uint32_t Numero(uint8_t contexte, uint8_t genre, std::string_view nom)
    {
        return ChercherDefinitionColonne(contexte, genre, nom) ? XiNumeroCourant(TableColonnes()) : 0;
    }

    // Declared before the window that receives its address: members are destroyed in reverse
    // order, so the list outlives the window.
    TQxSkinListe liste;
    std::unique_ptr<TFicheEditionDesListes> fiche;
    // Number of times the window called the function it was given by Ouvrir.
    int applications = 0;
};

TEST_F(EditionDesListes, OfferedColumnsAreSplitByTheirShownBitInPositionOrder)
{
    // One subject column offered but hidden.
    ASSERT_TRUE(ModifierDrapeauColonne(GenreListeColonnes::Matieres, "ColMatiereFamille", false, OptionsColonne::Affichee));
    Ouvrir(GenreListeColonnes::Matieres);
    const TQxSkinTransfert& t = *fiche->VokSelectionColonnes;
    // The origin side holds the hidden columns and the destination side the shown ones, as record
    // numbers of the table.
    ASSERT_EQ(t.ElementsOrigine.Nombre, 1u);
    EXPECT_EQ(t.ElementsOrigine.Elements[0], Numero(3, GenreListeColonnes::Matieres, "ColMatiereFamille"));
    // Starting from 0 with a strict comparison also demands that the first position be at least 1
    // and that no two shown columns share a position.
    uint32_t precedente = 0;
    for (uint32_t i = 0; i < t.ElementsDestination.Nombre; ++i) {
        ASSERT_TRUE(XiRevenir(TableColonnes(), t.ElementsDestination.Elements[i]));
        EXPECT_GT(TableColonnes()->Position, precedente);
        precedente = TableColonnes()->Position;
    }
    // The offered columns are the shown ones plus the single one hidden above.
    EXPECT_EQ(fiche->NombreColonnesProposees(), static_cast<int32_t>(t.ElementsDestination.Nombre + 1));
    // Nine columns or fewer: the small panel.
    EXPECT_EQ(fiche->VokSelectionColonnes->height(), 170);
}

TEST_F(EditionDesListes, LockedColumnsNeverPassAndTheFirstNameIsFreeOnlyInAbsences)
{
    Ouvrir(GenreListeColonnes::Professeurs);
    EXPECT_FALSE(fiche->VokSelectionColonnesSurRequetePassage(Numero(3, 4, "ColProfNom")));
    EXPECT_FALSE(fiche->VokSelectionColonnesSurRequetePassage(Numero(3, 4, "ColProfPrenom")));
    EXPECT_TRUE(fiche->VokSelectionColonnesSurRequetePassage(Numero(3, 4, "ColProfEmail")));
    // The first window is closed before the context changes, so that the second one is built
    // entirely under context 6.
    fiche.reset();
    GardeValeur garde(CrochetsDesColonnes().ContexteCourant, std::function<uint8_t()>([] { return uint8_t{6}; }));
    Ouvrir(GenreListeColonnes::Professeurs);
    // The same column has a separate record per context, so its number is looked up again with 6;
    // the number found for context 3 would designate another record.
    EXPECT_TRUE(fiche->VokSelectionColonnesSurRequetePassage(Numero(6, 4, "ColProfPrenom")));
    EXPECT_FALSE(fiche->VokSelectionColonnesSurRequetePassage(Numero(6, 4, "ColProfNom")));
}

TEST_F(EditionDesListes, HidingASortColumnFallsBackAsTheTableSays)
{
    Ouvrir(GenreListeColonnes::Cours);
    // A sort key holds an index into these names: key value x means the column noms[x].
    const auto& noms = NomsColonnes(GenreListeColonnes::Cours);
    // A course column other than the first and the two fallbacks, with a definition in the timetable context.
    uint8_t x = 0;
    // Starts at 2 because 1 serves below as the neutral value of the other key; 0 is left free to
    // mean that no column was found.
    for (uint8_t i = 2; i < noms.size() && x == 0; ++i)
        if (i != 11 && i != 12 && Numero(3, 0, noms[i]) != 0)
            x = i;
    ASSERT_NE(x, 0);
    struct Cas {
        uint8_t Cle1, Cle2;
        uint8_t Attendu1, Attendu2;
    };
    // Key 1 on the column: "ColCoursProf", or "ColCoursMatiere" when key 2 already is "ColCoursProf".
    const Cas cas[] = {{x, 1, 11, 1}, {x, 11, 12, 11}, {1, x, 1, 11}, {11, x, 11, 12}};
    for (const Cas& c : cas) {
        EtatTriListes().TriCours1 = c.Cle1;
        EtatTriListes().TriCours2 = c.Cle2;
        // The request is accepted and the keys are rewritten within the same call. The test does
        // not move the column itself, so the same column can be asked about again for the next
        // row.
        EXPECT_TRUE(fiche->VokSelectionColonnesSurRequetePassage(Numero(3, 0, noms[x])));
        EXPECT_EQ(EtatTriListes().TriCours1, c.Attendu1);
        EXPECT_EQ(EtatTriListes().TriCours2, c.Attendu2);
    }
    // Ties the literal 11 and 12 used above to their column names: if the order of the names
    // changed, this would tell it apart from a wrong fallback.
    ASSERT_EQ(NomColonneDIndice(GenreListeColonnes::Cours, 11), "ColCoursProf");
    ASSERT_EQ(NomColonneDIndice(GenreListeColonnes::Cours, 12), "ColCoursMatiere");
}

TEST_F(EditionDesListes, CancelGivesBackTheTableExactlyAndTheCallerAppliesItsColumns)
{
    // Taken before the window opens, so whatever opening it writes to the table must be undone as
    // well.
    const std::vector<uint8_t> avant = Octets();
    Ouvrir(GenreListeColonnes::Matieres);
    TQxSkinTransfert& t = *fiche->VokSelectionColonnes;
    // The family column hidden, the widths put back, then cancel.
    const uint32_t famille = Numero(3, 2, "ColMatiereFamille");
    // Does by hand what a transfer between the two sides does: the number leaves one list, enters
    // the other, and the change handler is called last, once both lists are final.
    ASSERT_TRUE(RetirerDeListe(famille, t.ElementsDestination));
    AjouterDansListeTriee(famille, t.ElementsOrigine);
    fiche->VokSelectionColonnesListeChange();
    // The change takes effect at once, in the list and in the table, without waiting for the
    // window to close; this is why cancelling has something to give back.
    EXPECT_FALSE(liste.ColonneEstAffichee("ColMatiereFamille"));
    ASSERT_TRUE(XiRevenir(TableColonnes(), famille));
    EXPECT_EQ(TableColonnes()->Options & OptionsColonne::Affichee, 0);
    fiche->LargeursParDefautClick();
    // Without this check the final equality could pass simply because nothing had been changed.
    EXPECT_NE(Octets(), avant);
    fiche->BtnAnnulerClick();
    // The comparison comes after the window is destroyed, so that anything written while it closes
    // is covered too.
    fiche.reset();
    EXPECT_EQ(Octets(), avant);
    // Two changes and a cancel amount to a single call of the owner's function.
    EXPECT_EQ(applications, 1);
}

TEST_F(EditionDesListes, DefaultWidthsResetTheTenEntriesOfTheCurrentContextAndKindOnly)
{
    // Fills the widths of one record with 777, a value easy to recognise afterwards, and writes
    // the record back. An ASSERT in a lambda leaves the lambda and not the test.
    const auto marquer = [](uint8_t contexte, uint8_t genre, std::string_view nom) {
        ASSERT_TRUE(ChercherDefinitionColonne(contexte, genre, nom));
        std::fill(std::begin(TableColonnes()->Largeurs), std::end(TableColonnes()->Largeurs), 777u);
        XiModifier(TableColonnes());
    };
    // The first record is the one to be reset; the other two differ from it by context alone, then
    // by list kind, so each condition of the reset is tested separately.
    marquer(3, 2, "ColMatiereCode");
    marquer(1, 2, "ColMatiereCode");
    marquer(3, 4, "ColProfNom");
    Ouvrir(GenreListeColonnes::Matieres);
    fiche->LargeursParDefautClick();
    // Looked up again because the click may have left the table on another record.
    ASSERT_TRUE(ChercherDefinitionColonne(3, 2, "ColMatiereCode"));
    const auto defaut = LargeursParDefautColonne(2, IndiceColonneMatieres("ColMatiereCode"));
    for (size_t i = 0; i < 10; ++i)
        EXPECT_EQ(TableColonnes()->Largeurs[i], defaut[i]) << i;
    for (auto [contexte, genre, nom] : {std::tuple<uint8_t, uint8_t, const char*>{1, 2, "ColMatiereCode"},
                                        std::tuple<uint8_t, uint8_t, const char*>{3, 4, "ColProfNom"}}) {
        ASSERT_TRUE(ChercherDefinitionColonne(contexte, genre, nom));
        // The first and last of the ten widths are enough to show that the record was not touched.
        EXPECT_EQ(TableColonnes()->Largeurs[0], 777u) << nom;
        EXPECT_EQ(TableColonnes()->Largeurs[9], 777u) << nom;
    }
}

TEST_F(EditionDesListes, MovingUpPutsTheColumnAtItsNeighboursPlaceAndRewritesPositions)
{
    Ouvrir(GenreListeColonnes::Matieres);
    const uint32_t code = Numero(3, 2, "ColMatiereCode"), libelle = Numero(3, 2, "ColMatiereLibelle");
    const int32_t avant = liste.PositionColonneNommee("ColMatiereCode");
    // The first argument is the column that moves and the second the neighbour whose place it
    // takes.
    fiche->VokSelectionColonnesClicUp(libelle, code);
    EXPECT_EQ(liste.PositionColonneNommee("ColMatiereLibelle"), avant);
    ASSERT_TRUE(XiRevenir(TableColonnes(), libelle));
    // The position stored in the table must match the place in the list, otherwise the order would
    // differ the next time the columns are read from the table.
    EXPECT_EQ(TableColonnes()->Position, static_cast<uint32_t>(avant));
    ASSERT_TRUE(XiRevenir(TableColonnes(), code));
    // The neighbour is compared with the place the list now gives it, not with a fixed number, so
    // the check holds wherever the move pushed it.
    EXPECT_EQ(TableColonnes()->Position, static_cast<uint32_t>(liste.PositionColonneNommee("ColMatiereCode")));
}

TEST_F(EditionDesListes, EscapeIsCancelOnceAChangeWasMade)
{
    const std::vector<uint8_t> avant = Octets();
    Ouvrir(GenreListeColonnes::Matieres);
    // Nothing changed yet: Escape closes, nothing to give back.
    QTest::keyClick(fiche.get(), Qt::Key_Escape);
    EXPECT_FALSE(fiche->isVisible());
    fiche.reset();
    // Closing without a change does not call the owner's function, unlike the cancel further down,
    // which calls it once.
    EXPECT_EQ(applications, 0);
    Ouvrir(GenreListeColonnes::Matieres);
    TQxSkinTransfert& t = *fiche->VokSelectionColonnes;
    const uint32_t famille = Numero(3, 2, "ColMatiereFamille");
    ASSERT_TRUE(RetirerDeListe(famille, t.ElementsDestination));
    AjouterDansListeTriee(famille, t.ElementsOrigine);
    fiche->VokSelectionColonnesListeChange();
    fiche->activateWindow();
    // Two preconditions for the key press: cancelling is available, and the table really differs
    // from the snapshot. Otherwise the comparison after Escape would prove nothing.
    ASSERT_TRUE(fiche->BtnAnnuler->isEnabled());
    ASSERT_NE(Octets(), avant);
    QTest::keyClick(fiche.get(), Qt::Key_Escape);
    EXPECT_FALSE(fiche->isVisible());
    fiche.reset();
    EXPECT_EQ(Octets(), avant);
    EXPECT_EQ(applications, 1);
}

TEST_F(EditionDesListes, TwentyFiveOfferedColumnsKeepTheWindowAsDesigned)
{
    Ouvrir(GenreListeColonnes::Matieres);
    // The geometry of the subject window serves as the reference for the teacher window, so no
    // pixel position is written into the test.
    const QRect panneau = fiche->VokSelectionColonnes->geometry();
    const QRect fermer = fiche->BtnFermer->geometry();
    const int32_t hauteur = fiche->height();
    fiche.reset();
    // Exactly 25 teacher columns offered in the timetable context.
    int32_t offertes = 0;
    {
        // The inner block ends the guard before the second window is opened on the table.
        TDefinitionColonne* t = TableColonnes();
        XiPositionGuard garde(t);
        // The increment stands last in the condition, so it counts offered teacher columns and
        // nothing else. With 27 of them, the 26th and 27th lose their offered bit while the
        // counter ends at 27; the check after the block therefore asks for at least 25, not
        // exactly 25.
        for (bool encore = XiPremier(t, 0); encore; encore = XiSuivant(t, 0))
            if (t->Contexte == 3 && t->GenreListe == GenreListeColonnes::Professeurs && t->Position != 0 &&
                (t->Options & OptionsColonne::Proposee) != 0 && ++offertes > 25) {
                // The complement is computed as an int; the cast brings it back to the width of
                // the option byte.
                t->Options &= static_cast<uint8_t>(~OptionsColonne::Proposee);
                XiModifier(t);
            }
    }
    ASSERT_GE(offertes, 25);
    Ouvrir(GenreListeColonnes::Professeurs);
    ASSERT_EQ(fiche->NombreColonnesProposees(), 25);
    EXPECT_EQ(fiche->VokSelectionColonnes->geometry(), panneau);
    EXPECT_EQ(fiche->BtnFermer->geometry(), fermer);
    // QRect::bottom() is the last row inside the rectangle, so a button starting on the very next
    // row passes.
    EXPECT_GT(fermer.top(), panneau.bottom()) << "the buttons stand under the panel, not over it";
    EXPECT_EQ(fiche->height(), hauteur);
}

} // namespace edition_des_listes_test
