/*
 * Lists GEP subjects, divisions, groups and teachers in selectors and checks which rows appear,
 * which can be chosen and what a choice answers. The first tests handle a selector as a plain
 * object: Remplir builds the rows, and the texts, fonts, selection and Valider then work on row
 * indexes in that listing, so it has to come first. The later tests run a command that opens the
 * modal window and answer it with simulated mouse clicks. Records are made through each table's
 * current record, whose number is read back just after the creation.
 */
#include "exchange/gep/ui/SelecRessourcesGEP.h"

#include "controls/lists/QxSelec.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/lists/VokStringList.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "exchange/gep/WinGEP.h"
#include "exchange/gep/tables/WinMatiereGEP.h"
#include "exchange/gep/tables/WinProfesseurGEP.h"
#include "exchange/gep/tables/WinRelationProfesseurProfesseurGEP.h"
#include "exchange/gep/tables/WinRelationGroupeDivisionGEP.h"
#include "exchange/gep/tables/WinRelationMatiereMatiereGEP.h"
#include "model/records/Classes.h"
#include "model/records/Groupes.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/Professeurs.h"
#include "model/records/Partitions.h"
#include "model/records/RelationsGroupeComposante.h"
#include "model/records/WinDivisionGEP.h"
#include "model/records/WinEtablissement.h"
#include "model/records/WinGroupeGEP.h"
#include "model/records/WinMatiere.h"
#include "support/MessagesEnregistres.h"
#include "support/TablesDeTest.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtTest/QTest>

#include <string>
#include <vector>

namespace test_selec_ressources_gep {

// Gives the number of the record the table currently stands on. It has to be read right after a
// creation, because the next creation in the same table moves that position.
uint32_t Numero(const cadre::Table& t) { return XiNumeroCourant(cadre::Handle(t)); }

class SelecRessourcesGEPTest : public vok::test::TablesDeTest {
protected:
    static constexpr int32_t Slot = 35;
    SelecRessourcesGEPTest() : TablesDeTest(Slot, {&TableMatiereGEP, &TableDivisionGEP, &TableGroupeGEP}) {}
    void SetUp() override
    {
        TablesDeTest::SetUp();
        e = EtablissementParDefaut();
    }
    void TearDown() override
    {
        // The function returns a reference, so the value outlives the selector and the test that
        // set it. Clearing it here stops one test's box from filtering the listing of the next.
        SansCorrespondanceGEPMemorise() = false;
        TablesDeTest::TearDown();
    }
    // Passes the code for both of the first two arguments; a test that needs them to differ builds
    // its record by hand. The establishment is written straight into the record between the
    // initialisation and the add, since the add is what stores it. EXPECT is used because gtest's
    // ASSERT macros cannot stand in a function that returns a value.
    static uint32_t MatiereGEP(const char* code, const char* libelle, uint32_t etablissement)
    {
        InitialiserMatiereGEP();
        FixerMatiereGEPCourante(code, code, libelle, "");
        cadre::Article<TMatiereGEP>(TableMatiereGEP)->Etablissement = etablissement;
        EXPECT_TRUE(AjouterMatiereGEP());
        return Numero(TableMatiereGEP);
    }
    // With `partie` set, the record is a part of a division, which the class selector must leave
    // out.
    static uint32_t Division(const char* nom, bool partie = false)
    {
        InitialiserDivisionGEPCourante();
        FixerNomDivisionGEPCourante(nom);
        cadre::Article<TDivisionGEP>(TableDivisionGEP)->Partie = partie ? 1 : 0;
        EXPECT_TRUE(AjouterDivisionGEPCourante());
        return Numero(TableDivisionGEP);
    }
    // Returns one text for each listed row, the none row included, so an index in the result is
    // also the row index used in selections.
    static std::vector<std::string> Textes(const TSelecRessourcesGEP& s, int32_t colonne)
    {
        std::vector<std::string> t;
        bool lie = false;
        for (size_t i = 0; i < s.Lignes().size(); ++i)
            t.push_back(s.TexteCellule(colonne, int32_t(i), lie));
        return t;
    }
    static void Cliquer(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center()); }
    // The selector's row whose text holds `texte` clicked (the first row, "none", for an empty text), then
    // validated or closed.
    static void Repondre(QWidget& modale, const std::string& texte, bool valider)
    {
        // A failed ASSERT leaves only this helper, without clicking anything; the calling test
        // goes on and its own expectations then fail.
        auto* s = qobject_cast<TQxSelec*>(&modale);
        ASSERT_NE(s, nullptr);
        // -1 means no row found yet. An empty text starts at 0, which makes the search loop end
        // before its first pass.
        int32_t ligne = texte.empty() ? 0 : -1;
        for (int32_t l = 0; ligne < 0 && l < s->NombreLignes(); ++l)
            for (int32_t c = 0; c < int32_t(s->LargeursColonnes().size()); ++c) {
                TCelluleSelec cellule;
                s->TexteCellule(c, l, false, cellule);
                // The text may lie in the middle of a cell and in whichever column comes first.
                // The break leaves the column loop, and the row loop then stops because `ligne` is
                // no longer negative, so the first matching row wins.
                if (cellule.Texte.find(texte) != std::string::npos) {
                    ligne = l;
                    break;
                }
            }
        ASSERT_GE(ligne, 0) << texte;
        TVokStringList* liste = s->ListeChoix->Liste();
        // Cell rectangles are in the viewport's coordinates, so the click is sent there and not to
        // the list itself. The list's fixed rows come before the choices: with one fixed row,
        // selector row 2 would be list row 3.
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, Qt::NoModifier,
                          liste->RectangleCellule(1, liste->FixedRows() + ligne).center());
        Cliquer(valider ? s->BoutonValider : s->BoutonFermer);
    }
    uint32_t e = 0;
};

TEST_F(SelecRessourcesGEPTest, TheBoxKeepsTheChosenRowsStillListedAndBoldMarksTheUnmatched)
{
    // Created in the order ANG, MAT, FRA, so the expected ANG, FRA, MAT can only come from sorting
    // by code.
    const uint32_t anglais = MatiereGEP("ANG", "ANGLAIS", e), maths = MatiereGEP("MAT", "MATHS", e);
    MatiereGEP("FRA", "FRANCAIS", e);
    // Belongs to another establishment, so it must not appear in the listings below.
    MatiereGEP("AUT", "AILLEURS", e + 1000);
    ASSERT_TRUE(CreerMatiere("MAT", "Maths"));
    // This relation is what makes MAT, row 3, a matched subject; ANG and FRA stay without one.
    ASSERT_TRUE(CreerRelationMatiereMatiereGEP(Numero(TableMatiere), maths, "MAT", "MAT"));
    TSelecMatiereGEP s(e, true);
    TSelectionSelec selection;
    int32_t lignes = 0;
    EXPECT_FALSE(s.Remplir(nullptr, selection, lignes, 0));
    EXPECT_EQ(Textes(s, 0), (std::vector<std::string>{"", "ANG", "FRA", "MAT"})) << "none first, then by code";
    EXPECT_EQ(Textes(s, 1)[0], "Aucune");
    EXPECT_EQ(lignes, 4);

    TFrameDecoCorrespondanceGEP deco(s);
    TCelluleSelec cellule;
    deco.DessinerCellule(0, 1, cellule);
    EXPECT_TRUE(cellule.Police.bold()) << "ANG has no correspondence";
    // The same cell is drawn again after a bold one, so this also shows that the decoration takes
    // bold away and does not only add it.
    deco.DessinerCellule(0, 3, cellule);
    EXPECT_FALSE(cellule.Police.bold());
    deco.DessinerCellule(1, 0, cellule);
    EXPECT_FALSE(cellule.Police.bold()) << "the none row";

    // MAT and ANG chosen, then the box: MAT goes, ANG stays chosen.
    selection = {3, 1};
    s.SansCorrespondance = true;
    // The selection is both read and rewritten. Rows 3 (MAT) and 1 (ANG) go in; MAT is no longer
    // listed, and ANG is again at row 1, so {1} comes out.
    s.Remplir(nullptr, selection, lignes, 1);
    EXPECT_EQ(Textes(s, 0), (std::vector<std::string>{"", "ANG", "FRA"}));
    EXPECT_EQ(selection, TSelectionSelec{1});
    deco.DessinerCellule(0, 1, cellule);
    EXPECT_FALSE(cellule.Police.bold()) << "nothing bold while the box is ticked";
    ASSERT_TRUE(s.Valider(nullptr, selection));
    // ElementChoisi counts from 1 and answers a record number, not a row index.
    EXPECT_EQ(s.ElementChoisi(1), anglais);
    // Choosing the none row is accepted and answers 0, so a caller tells it from a refusal by the
    // result of Valider, not by the number.
    ASSERT_TRUE(s.Valider(nullptr, {0}));
    EXPECT_EQ(s.ElementChoisi(1), 0u) << "the none row";
}

TEST_F(SelecRessourcesGEPTest, OnlyWholeDivisionsAndSubjectsWithoutEquivalent)
{
    Division("3A");
    Division("3A LV2", true);
    // The second argument asks for the none row. Its text is in column 0 here, whereas the
    // subjects' selector shows it in column 1.
    TSelecClasseGEP classes(e, true);
    TSelectionSelec selection;
    int32_t lignes = 0;
    classes.Remplir(nullptr, selection, lignes, 0);
    EXPECT_EQ(Textes(classes, 0), (std::vector<std::string>{"Aucune", "3A"}));

    MatiereGEP("MAT", "MATHS", e);
    MatiereGEP("LAT", "LATIN", e);
    // No relation is created: a subject with the same code and label is enough here to give the
    // GEP subject an equivalent.
    ASSERT_TRUE(CreerMatiere("MAT", "MATHS"));
    // LAT was added last, so the current number less one is that of MAT.
    EXPECT_FALSE(MatiereGEPSansEquivalent(Numero(TableMatiereGEP) - 1));
    TSelecMatiereGEPSansMatiereEquivalente sans(e);
    sans.Remplir(nullptr, selection, lignes, 0);
    EXPECT_EQ(Textes(sans, 0), (std::vector<std::string>{"LAT"})) << "no none row";
}

TEST_F(SelecRessourcesGEPTest, AGEPGroupShowsItsDivisionsUnderItAndListingChangesNothing)
{
    // The group is built to match the GEP group fully: 3A and 3B join as whole classes, 3C through
    // one of its parts, and each class is tied to its own division.
    const uint32_t d1 = Division("3A"), d2 = Division("3B"), d3 = Division("3C");
    ASSERT_TRUE(CreerGroupeGEP(e, "LV2"));
    const uint32_t g = Numero(TableGroupeGEP);
    for (uint32_t d : {d1, d2, d3})
        ASSERT_TRUE(CreerRelationGroupeDivisionGEP(true, g, d));
    ASSERT_TRUE(groupes::CreerGroupe("Espagnol"));
    const uint32_t groupe = Numero(groupes::TableGroupe);
    uint32_t partie = 0;
    for (auto [nom, d] : {std::pair{"3A", d1}, std::pair{"3B", d2}, std::pair{"3C", d3}}) {
        ASSERT_TRUE(CreerClasse(nom));
        const uint32_t c = Numero(TableClasse);
        // Works on the current class, so it has to follow that class's creation.
        ASSERT_TRUE(ModifierDivisionGEPClasseCourante(d));
        if (d == d3) {
            ASSERT_TRUE(CreerPartition("Langues", c, 0));
            ASSERT_TRUE(CreerPartieDeClasse("Esp", c, Numero(TablePartition), false));
            partie = Numero(TablePartieDeClasse);
            ASSERT_TRUE(CreerRelationGroupeComposante(groupe, partie, GenreRessource::Partie));
        } else
            ASSERT_TRUE(CreerRelationGroupeComposante(groupe, c, GenreRessource::Classe));
    }
    TSelecGroupeGEPCompatible s(e, true, groupe);
    TSelectionSelec selection;
    int32_t lignes = 0;
    s.Remplir(nullptr, selection, lignes, 0);
    ASSERT_EQ(lignes, 5) << "none, the group and its three divisions";
    EXPECT_EQ(Textes(s, 0)[1], "LV2");
    EXPECT_TRUE(s.LigneSelectionnable(nullptr, 1, 0));
    // The division rows are there to be read under their group and cannot be selected.
    for (int32_t ligne : {2, 3, 4})
        EXPECT_FALSE(s.LigneSelectionnable(nullptr, ligne, 0)) << ligne;
    // Row 2 is the division 3A and row 1 the group. Although the division comes first in the
    // selection, rank 1 answers the group and rank 2 answers 0.
    ASSERT_TRUE(s.Valider(nullptr, {2, 1}));
    EXPECT_EQ(s.ElementChoisi(1), g);
    EXPECT_EQ(s.ElementChoisi(2), 0u) << "a division row is not a choice";
    // The part that would receive its class's division on a match has none after the listing.
    EXPECT_EQ(cadre::SurArticle(TablePartieDeClasse, partie, 1u,
                                [](void* h) { return static_cast<TPartieDeClasse*>(h)->DivisionGEP; }),
              0u);
}

TEST_F(SelecRessourcesGEPTest, TheModalSelectorAnswersNoneOrCancel)
{
    MatiereGEP("MAT", "MATHS", e);
    struct Cas {
        const char* Nom;
        bool Valider;
        bool Attendu;
    };
    // Both cases leave `choisi` at 0, so only the returned value separates a chosen none from a
    // cancel. Starting from 99 and from the opposite answer makes a call that writes nothing fail.
    for (const Cas& c : {Cas{"none chosen", true, true}, Cas{"cancelled", false, false}}) {
        uint32_t choisi = 99;
        bool reponse = !c.Attendu;
        const int repondues = vok::test::RepondreAuxModales(
            [&] { reponse = CrochetsDesSelecteursGEP().ChoisirRessourceGEP(SelecteurGEP::Matiere, e, choisi); },
            [&](QWidget& m) {
                auto* s = qobject_cast<TQxSelec*>(&m);
                ASSERT_NE(s, nullptr);
                // The none row and MAT.
                EXPECT_EQ(s->NombreLignes(), 2) << c.Nom;
                TVokStringList* l = s->ListeChoix->Liste();
                QTest::mouseClick(l->viewport(), Qt::LeftButton, Qt::NoModifier,
                                  l->RectangleCellule(1, l->FixedRows()).center());
                Cliquer(c.Valider ? s->BoutonValider : s->BoutonFermer);
            });
        EXPECT_EQ(repondues, 1) << c.Nom;
        EXPECT_EQ(reponse, c.Attendu) << c.Nom;
        EXPECT_EQ(choisi, 0u) << c.Nom;
    }
}

// The teacher's correspondence command goes through the teachers' selector: a choice, a cancel, "none".
TEST_F(SelecRessourcesGEPTest, ATeacherTakesTheGEPTeacherChosenInTheSelector)
{
    const auto professeurGEP = [this](const char* numero) {
        InitialiserProfesseurGEP();
        FixerIdentiteProfesseurGEPCourant(numero, numero, "");
        cadre::Article<TProfesseurGEP>(TableProfesseurGEP)->Etablissement = e;
        EXPECT_TRUE(AjouterProfesseurGEPCourant());
        return Numero(TableProfesseurGEP);
    };
    // A first teacher who is not the one wanted, so that taking the first row by mistake would
    // show.
    professeurGEP("100");
    const uint32_t p1 = professeurGEP("101");
    ASSERT_TRUE(CreerProfesseur("DURAND", "ANNE"));
    const uint32_t t = Numero(TableProfesseur);
    struct Cas {
        const char* nom;
        std::string texte;
        bool valider, rendu;
        uint32_t attendu;
    };
    // The cases build on one another and must keep this order: the first sets p1, the cancel has
    // to find it still there, and the last removes it. Repondre clicks the row even when it
    // cancels, so closing must discard a row already selected.
    for (const Cas& c : {Cas{"chosen", "101", true, true, p1}, Cas{"cancelled: nothing changes", "101", false, false, p1},
                         Cas{"none: the correspondence goes", "", true, true, 0}}) {
        bool rendu = !c.rendu;
        const int repondues = vok::test::RepondreAuxModales([&] { rendu = CorrespondanceProfesseur(e, t); },
                                                            [&](QWidget& m) { Repondre(m, c.texte, c.valider); });
        EXPECT_EQ(repondues, 1) << c.nom;
        EXPECT_EQ(rendu, c.rendu) << c.nom;
        EXPECT_EQ(ProfesseurGEPDuProfesseur(t, e), c.attendu) << c.nom;
    }
}

// A subject is made, or another rewritten, from the GEP subject chosen among those without equivalent.
TEST_F(SelecRessourcesGEPTest, ASubjectIsMadeOrRewrittenFromAGEPSubjectWithoutEquivalent)
{
    const uint32_t matiereGEP = MatiereGEP("MAT", "", e);
    InitialiserMatiereGEP();
    // Here the first two arguments differ, which shows below that the new subject takes LAT as its
    // code and not 7.
    FixerMatiereGEPCourante("7", "LAT", "LATIN", "");
    cadre::Article<TMatiereGEP>(TableMatiereGEP)->Etablissement = e;
    ASSERT_TRUE(AjouterMatiereGEP());
    const uint32_t latinGEP = Numero(TableMatiereGEP);
    vok::test::MessagesEnregistres messages;
    uint32_t matiere = 0;
    bool fait = false;
    // With true a subject is created, so no existing one is given (0) and `matiere` receives the
    // new number.
    EXPECT_EQ(vok::test::RepondreAuxModales([&] { fait = AjouterOuRemplacerMatiereDepuisGEP(true, e, 0, matiere); },
                                            [](QWidget& m) { Repondre(m, "LATIN", true); }),
              1);
    ASSERT_TRUE(fait);
    ASSERT_NE(matiere, 0u);
    EXPECT_EQ(CodeMatiere(matiere), "LAT");
    EXPECT_EQ(LibelleMatiere(matiere), "LATIN");
    EXPECT_EQ(MatiereGEPAssociee(matiere, e), latinGEP);
    EXPECT_FALSE(MatiereGEPSansEquivalent(latinGEP));
    // Rewriting another subject from the remaining GEP subject (label empty: its code's subject "MAT").
    ASSERT_TRUE(CreerMatiere("X", "Autre"));
    const uint32_t autre = Numero(TableMatiere);
    // Gives the subject an older GEP relation, which the rewriting must remove.
    MettreEnCorrespondanceMatiere(e, autre, latinGEP);
    uint32_t reecrite = 0;
    EXPECT_EQ(vok::test::RepondreAuxModales([&] { fait = AjouterOuRemplacerMatiereDepuisGEP(false, e, autre, reecrite); },
                                            [](QWidget& m) { Repondre(m, "MAT", true); }),
              1);
    ASSERT_TRUE(fait);
    EXPECT_EQ(reecrite, autre);
    EXPECT_EQ(CodeMatiere(autre), "MAT");
    EXPECT_EQ(MatiereGEPAssociee(autre, e), matiereGEP) << "its old GEP relations go";
    EXPECT_FALSE(ChercherRelationMatiereMatiereGEP(autre, latinGEP));
    // Nothing left without equivalent: said, nothing chosen.
    messages.Effacer();
    // Both GEP subjects now have an equivalent, LAT through the created subject and MAT through
    // the rewritten one. No window is expected, so the call is made without anything to answer
    // one.
    EXPECT_FALSE(AjouterOuRemplacerMatiereDepuisGEP(true, e, 0, matiere));
    EXPECT_TRUE(messages.Contient("GEP"));
}

} // namespace test_selec_ressources_gep
