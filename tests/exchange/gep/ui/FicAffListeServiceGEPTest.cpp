/*
 * Checks the tree of GEP services, which groups them by discipline and then by teacher and adds up
 * their taught durations, and the week count shown with it. Helpers write the records, the rows
 * are computed from them into a separate table, and the level decides which of those rows are
 * shown. Tests read the rows as joined texts or drive the window with clicks, double-clicks and
 * typed keys. The level, the computed rows and the current tab are shared outside the window, so
 * SetUp and TearDown reset them around each test.
 */
#include "exchange/gep/ui/FicAffListeServiceGEP.h"
#include "exchange/gep/ui/CadreListeGEP.h"
#include "exchange/gep/ui/GroupeDeTravailGEP.h"

#include "controls/lists/QxSkinListe.h"
#include "controls/skin/QxSkinPanel.h"
#include "controls/panels/QxSkinPanelTitre.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "controls/edits/Saisies.h"
#include "controls/lists/VokStringList.h"
#include "controls/lists/WinAffichage.h"
#include "controls/gfx/Couleurs.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "exchange/gep/import/GEPStruc.h"
#include "exchange/gep/tables/WinAlternanceGEP.h"
#include "exchange/gep/tables/WinConstanteGEP.h"
#include "exchange/gep/tables/WinDisciplineGEP.h"
#include "exchange/gep/tables/WinMatiereGEP.h"
#include "exchange/gep/tables/WinModaliteGEP.h"
#include "exchange/gep/tables/WinProfesseurGEP.h"
#include "exchange/gep/tables/WinRelationGroupeDivisionGEP.h"
#include "exchange/gep/tables/WinServiceGEP.h"
#include "framework/services/QxConstantes.h"
#include "framework/base/Dictionnaire.h"
#include "model/records/WinDivisionGEP.h"
#include "model/records/WinEtablissement.h"
#include "model/records/WinGroupeGEP.h"
#include "settings/InfosBase.h"
#include "support/TablesDeTest.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace test_fic_aff_liste_service_gep {

using namespace vok::test;

// Must be called right after an insertion: it gives the table's current record, which is then the
// one just made.
uint32_t Numero(const cadre::Table& t) { return XiNumeroCourant(cadre::Handle(t)); }

// Owns the window under test and the few values that the helpers add to each record: the
// establishment, the modality and a running service number.
class ServicesGEPTest : public TablesDeTest {
protected:
    ServicesGEPTest()
        : TablesDeTest(37, {&TableServiceGEP, &TableProfesseurGEP, &TableDisciplineGEP, &TableMatiereGEP,
                            &TableDivisionGEP, &TableGroupeGEP, &TableConstanteGEP, &TableAlternanceGEP})
    {
    }
    void SetUp() override
    {
        TablesDeTest::SetUp();
        e = EtablissementParDefaut();
        FixerEtablissementGEPCourant(e);
        NiveauServicesGEP() = 0;
        // The column widths follow the chosen size only while the GEP workgroup is current, as the
        // last test shows, so the group is made current before any window is built.
        FixerGroupeGEPExiste(true);
        FixerGroupeGEPCourant(true);
        FixerOngletGEPCourant("SERV");
        Installer(CrochetsDesAffichages().ActualiserAffichageCourant, [this](int32_t) { ++actualisations; });
        // The school year's length that the GEP week count is compared with: at 36 no difference
        // is shown, at any other count the red label appears.
        InfosBase().NombreSemaines = 36;
    }
    void TearDown() override
    {
        // The window is destroyed before the computed rows are freed, since its list displays
        // them. The group and tab are then put back to a state where no GEP workgroup is open.
        fiche.reset();
        LibererServicesGEP();
        NiveauServicesGEP() = 0;
        FixerOngletGEPCourant("");
        FixerGroupeGEPCourant(false);
        FixerGroupeGEPExiste(false);
        TablesDeTest::TearDown();
    }
    static uint32_t Discipline(const char* nom)
    {
        EXPECT_TRUE(CreerDisciplineGEP(nom)) << nom;
        return Numero(TableDisciplineGEP);
    }
    static uint32_t Professeur(const char* numero, const char* nom, const char* prenom)
    {
        // Initialised first, so that a teacher made without a first name does not keep that of the
        // previous one. Such a teacher is shown by surname alone, without a trailing space.
        InitialiserProfesseurGEP();
        FixerIdentiteProfesseurGEPCourant(numero, nom, prenom);
        EXPECT_TRUE(AjouterProfesseurGEPCourant()) << nom;
        return Numero(TableProfesseurGEP);
    }
    static uint32_t Matiere(const char* code, const char* libelle, const char* libelleLong = "")
    {
        InitialiserMatiereGEP();
        FixerMatiereGEPCourante(code, code, libelle, libelleLong);
        EXPECT_TRUE(AjouterMatiereGEP()) << code;
        return Numero(TableMatiereGEP);
    }
    // A division with partie set is a part of another one. It shows under the whole division's
    // name once a relation links the two, as Ecole() does for 3A_GR1.
    uint32_t Division(const char* nom, bool partie = false)
    {
        InitialiserDivisionGEPCourante();
        FixerNomDivisionGEPCourante(nom);
        FixerPartieDivisionGEPCourante(partie);
        cadre::Article<TDivisionGEP>(TableDivisionGEP)->Etablissement = e;
        EXPECT_TRUE(AjouterDivisionGEPCourante()) << nom;
        return Numero(TableDivisionGEP);
    }
    // A service of `demiHeures` GEP half-hours to a division, or to a GEP group.
    uint32_t Service(uint32_t discipline, uint32_t professeur, uint32_t matiere, uint32_t cible, bool groupe,
                     int32_t demiHeures, uint32_t etablissement = 0)
    {
        InitialiserServiceGEP();
        TServiceGEP* s = cadre::Article<TServiceGEP>(TableServiceGEP);
        s->DisciplineGEP = discipline;
        s->ProfesseurGEP = professeur;
        s->MatiereGEP = matiere;
        s->GroupeOuDivision = cible;
        // Tells how GroupeOuDivision is to be read: with 1 it is a record number in the GEP group
        // table, with 0 in the division table. Both tables have numbers of their own, so the
        // number alone would not be enough.
        s->TypeGroupe = groupe ? 1 : 0;
        s->ModaliteGEP = modalite;
        // Taught and placed durations get the same value in half-hours: 3 is shown as 1h30, 4 as
        // 2h00.
        s->DureeEnseignee = demiHeures;
        s->DureeCoursPlaces = demiHeures;
        s->Etablissement = etablissement != 0 ? etablissement : e;
        // Each service has its own number.
        cadre::PoserTexte(s, offsetof(TServiceGEP, Matricule), sizeof s->Matricule, std::to_string(++numeros));
        EXPECT_TRUE(AjouterServiceGEP());
        return Numero(TableServiceGEP);
    }
    // The fixture: three disciplines (MATH made first, one without service), a service without discipline,
    // two teachers, a service without teacher, a group service over a part and a whole division.
    void Ecole()
    {
        EXPECT_TRUE(CreerModaliteGEP("S"));
        // Set before the first service, because Service() copies this member into each record it
        // makes.
        modalite = Numero(TableModaliteGEP);
        const uint32_t math = Discipline("MATH"), ang = Discipline("ANG");
        Discipline("ALL");
        const uint32_t martin = Professeur("1", "MARTIN", "Paul"), durand = Professeur("2", "DURAND", "");
        const uint32_t franc = Matiere("FRANC", "Français"), maths = Matiere("MATHS", "", "Mathématiques"),
                       anglais = Matiere("AGL1", "Anglais");
        // 3B is made before 3A, so the expected "3A, 3B" shows that the names are put in order and
        // not listed as created.
        const uint32_t b = Division("3B"), a = Division("3A"), partie = Division("3A_GR1", true);
        // Links the part 3A_GR1 to the whole division 3A. The group G1 below is made over the part
        // and 3B, and it is through this link that its row reads "3A, 3B" instead of naming the
        // part.
        EXPECT_TRUE(CreerRelationGroupeDivisionGEP(false, a, partie));
        EXPECT_TRUE(CreerGroupeGEP(e, "G1"));
        const uint32_t g = Numero(TableGroupeGEP);
        EXPECT_TRUE(CreerRelationGroupeDivisionGEP(true, g, partie));
        EXPECT_TRUE(CreerRelationGroupeDivisionGEP(true, g, b));
        // Half-hours by discipline: 4 without any, 6 + 3 + 2 = 11 for MATH and 4 for ANG, shown as
        // 2h00, 5h30 and 2h00. The group's service counts once, although it covers two divisions.
        Service(0, martin, franc, a, false, 4);
        Service(math, martin, maths, b, false, 6);
        Service(math, durand, maths, g, true, 3);
        Service(math, 0, maths, a, false, 2);
        Service(ang, durand, anglais, b, false, 4);
    }
    // The rows shown, each as its seven texts joined by "|".
    static std::vector<std::string> Lignes()
    {
        std::vector<std::string> lignes;
        for (uint32_t p = 1; p <= NombreLignesSansCleServicesGEP(); ++p) {
            // TexteServiceGEP takes no row, it reads the current one, so the move must succeed
            // before the seven texts are asked for.
            EXPECT_TRUE(AllerALigneServicesGEP(p));
            std::string l;
            for (char c = '1'; c <= '7'; ++c)
                l += (c == '1' ? "" : "|") + TexteServiceGEP(c);
            lignes.push_back(l);
        }
        return lignes;
    }
    TFicheAffListeServiceGep& Fiche()
    {
        // The old window is destroyed before the new one is made; an assignment alone would build
        // the second while the first still existed. References returned by earlier calls are no
        // longer valid after this.
        fiche.reset();
        fiche = std::make_unique<TFicheAffListeServiceGep>();
        fiche->resize(900, 500);
        fiche->show();
        fiche->Entrer();
        TypeTailleAffichage tailles;
        tailles.EtapeLargeur = 3;
        tailles.HauteurLigne = 19;
        fiche->Placer(tailles, {0, 0, 900, 500});
        return *fiche;
    }
    static void Niveau(TFicheAffListeServiceGep& f, int32_t niveau)
    {
        // The list counts its levels from 1 to 3 while NiveauServicesGEP counts from 0 to 2, so
        // level 2 here is stored as 1. Setting the level does not fill the rows; the click handler
        // does.
        f.ListeServiceGEP()->SetNiveauCourant(niveau);
        f.BtnGEPNivClick();
    }
    // Double-clicks the shown row (1-based) in column "1".
    static void DoubleCliquer(TFicheAffListeServiceGep& f, int32_t ligne, Qt::KeyboardModifiers touches = {})
    {
        TVokStringList* l = f.ListeServiceGEP()->Liste();
        // From a row counted from 1 to the grid's own index: the title rows are added and 1 is
        // taken off. The middle of the cell keeps the click away from its borders.
        const QPoint point = l->RectangleCellule(0, ligne + l->FixedRows() - 1).center();
        QTest::mouseDClick(l->viewport(), Qt::LeftButton, touches, point);
    }
    // Writes the week count in its two places, the constants and the alternation with code H. A
    // change typed in the window must reach both, and the tests check each of them.
    void Constantes(int32_t semaines)
    {
        // The record buffer is shared by all users of the table, so it is cleared before the one
        // field of interest is set.
        TConstanteGEP* k = cadre::Article<TConstanteGEP>(TableConstanteGEP);
        *k = {};
        k->CSTSEM = semaines;
        ASSERT_TRUE(AjouterConstanteGEP());
        TAlternanceGEP* a = cadre::Article<TAlternanceGEP>(TableAlternanceGEP);
        *a = {};
        cadre::PoserTexte(a, offsetof(TAlternanceGEP, ALTCOD), sizeof a->ALTCOD, "H");
        a->ALTNUM = semaines;
        ASSERT_TRUE(AjouterAlternanceGEP());
    }

    uint32_t e = 0;
    uint32_t modalite = 0;
    int32_t numeros = 0;
    int32_t actualisations = 0;
    std::unique_ptr<TFicheAffListeServiceGep> fiche;
};

// The full tree for Ecole(): 3 discipline rows, 5 teacher rows and 5 service rows, each total
// above what it sums. Services without discipline come first, then the names in order; within
// MATH, the service without teacher comes last. ALL has no service and so no row. The tests pick
// their expected rows by index in this table.
const std::vector<std::string> ToutesLesLignes = {
    "Sans discipline|||||2h00|",
    "Sans discipline|MARTIN Paul||||2h00|",
    "Sans discipline|MARTIN Paul|FRANC Français|3A||2h00|S",
    "ANG|||||2h00|",
    "ANG|DURAND||||2h00|",
    "ANG|DURAND|AGL1 Anglais|3B||2h00|S",
    "MATH|||||5h30|",
    "MATH|DURAND||||1h30|",
    "MATH|DURAND|MATHS Mathématiques|3A, 3B|G1|1h30|S",
    "MATH|MARTIN Paul||||3h00|",
    "MATH|MARTIN Paul|MATHS Mathématiques|3B||3h00|S",
    "MATH|Sans professeur||||1h00|",
    "MATH|Sans professeur|MATHS Mathématiques|3A||1h00|S",
};

TEST_F(ServicesGEPTest, TheTreeOrdersItsRowsAndSumsTheTaughtDurations)
{
    Ecole();
    // The level is read when the rows are computed, so it is set before that call.
    NiveauServicesGEP() = 2;
    CalculerServicesGEP();
    EXPECT_EQ(Lignes(), ToutesLesLignes);
    // At start only the discipline rows show; the count is that of the rows of Visible 1.
    NiveauServicesGEP() = 0;
    CalculerServicesGEP();
    EXPECT_EQ(Lignes(), (std::vector<std::string>{ToutesLesLignes[0], ToutesLesLignes[3], ToutesLesLignes[6]}));
    // All 13 rows are computed even when 3 are shown. The level hides rows, it does not leave them
    // out of the table.
    EXPECT_EQ(XiNombreArticles(TableServicesGEP()), ToutesLesLignes.size());
    // Another establishment's services are not listed.
    EXPECT_TRUE(XiLireArticle(cadre::Handle(TableEtablissement), e));
    EXPECT_TRUE(ModifierNumeroRNEEtablissementCourant("0751234A"));
    ASSERT_TRUE(CreerEtablissement(2));
    const uint32_t autre = EtablissementCourant();
    FixerEtablissementGEPCourant(autre);
    CalculerServicesGEP();
    EXPECT_EQ(NombreLignesSansCleServicesGEP(), 0u);
    // Zeros everywhere but in the duration: a service with no discipline, teacher, subject or
    // division is still counted, and its 2 half-hours give 1h00.
    Service(0, 0, 0, 0, false, 2, autre);
    CalculerServicesGEP();
    EXPECT_EQ(Lignes(), (std::vector<std::string>{"Sans discipline|||||1h00|"}));
}

TEST_F(ServicesGEPTest, TheLevelButtonAndTheDoubleClickShowAndHideTheRows)
{
    Ecole();
    TFicheAffListeServiceGep& f = Fiche();
    TQxSkinListe* l = f.ListeServiceGEP();
    EXPECT_EQ(l->NombreNiveaux(), 3);
    EXPECT_EQ(l->Liste()->RowCount() - l->Liste()->FixedRows(), 3);
    Niveau(f, 2);
    EXPECT_EQ(NiveauServicesGEP(), 1);
    // Indexes 2, 5, 8, 10 and 12 are left out: they are the service rows, which leaves 3
    // disciplines and 5 teachers.
    EXPECT_EQ(Lignes(), (std::vector<std::string>{ToutesLesLignes[0], ToutesLesLignes[1], ToutesLesLignes[3],
                                                  ToutesLesLignes[4], ToutesLesLignes[6], ToutesLesLignes[7],
                                                  ToutesLesLignes[9], ToutesLesLignes[11]}));
    Niveau(f, 3);
    EXPECT_EQ(Lignes(), ToutesLesLignes);
    EXPECT_EQ(l->Liste()->RowCount() - l->Liste()->FixedRows(), int32_t(ToutesLesLignes.size()));
    // The level kept survives leaving the display.
    f.Sortir();
    // Leaving frees the computed rows but not the level, which is stored apart. Entering again
    // computes them anew and shows all 13.
    EXPECT_EQ(TableServicesGEP(), nullptr);
    f.Entrer();
    EXPECT_EQ(Lignes(), ToutesLesLignes);
    Niveau(f, 1);
    const std::vector<std::string> disciplines = {ToutesLesLignes[0], ToutesLesLignes[3], ToutesLesLignes[6]};
    EXPECT_EQ(Lignes(), disciplines);

    // A discipline row shows its teachers, then hides them with their services.
    DoubleCliquer(f, 3);
    // Row 3 is MATH. Its three teachers appear under it at rows 4 to 6, while the other two
    // disciplines stay closed.
    const std::vector<std::string> professeurs = {ToutesLesLignes[0],  ToutesLesLignes[3], ToutesLesLignes[6],
                                                  ToutesLesLignes[7],  ToutesLesLignes[9], ToutesLesLignes[11]};
    EXPECT_EQ(Lignes(), professeurs);
    // A teacher row toggles its services; a service row changes nothing.
    DoubleCliquer(f, 5);
    // Row 5 is now MARTIN under MATH, so his single service, index 10 of the full table, appears
    // at row 6. The double-click on row 6 that follows falls on that service.
    const std::vector<std::string> services = {ToutesLesLignes[0], ToutesLesLignes[3], ToutesLesLignes[6],
                                               ToutesLesLignes[7], ToutesLesLignes[9], ToutesLesLignes[10],
                                               ToutesLesLignes[11]};
    EXPECT_EQ(Lignes(), services);
    DoubleCliquer(f, 6);
    EXPECT_EQ(Lignes(), services);
    // With Shift, Ctrl or Alt, and with a single click, nothing toggles.
    for (const Qt::KeyboardModifiers touches : {Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier}) {
        // A double-click on row 3 without a key would hide all the teachers of MATH, so unchanged
        // rows show that the modifier was taken into account.
        DoubleCliquer(f, 3, touches);
        EXPECT_EQ(Lignes(), services) << int(touches);
    }
    TVokStringList* liste = l->Liste();
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->RectangleCellule(0, 3).center());
    EXPECT_EQ(Lignes(), services);
    EXPECT_EQ(f.LignesSelectionnees().size(), 1u) << l->NombreLignesSelectionnees();
    DoubleCliquer(f, 5);
    EXPECT_EQ(Lignes(), professeurs);
    DoubleCliquer(f, 3);
    EXPECT_EQ(Lignes(), disciplines);
    // A discipline row whose service rows show hides them too.
    DoubleCliquer(f, 3);
    DoubleCliquer(f, 4);
    // MATH was opened at row 3 and DURAND at row 4. Closing MATH must take away both levels under
    // it, not just the teacher rows.
    DoubleCliquer(f, 3);
    EXPECT_EQ(Lignes(), disciplines);
    // The level already shown changes nothing, even after double-clicks.
    DoubleCliquer(f, 3);
    // MATH has been opened by hand while the stored level is still the first one. Choosing that
    // same level is no change, so the opened teachers stay. DURAND's service does not come back
    // either: closing MATH had closed him too.
    Niveau(f, 1);
    EXPECT_EQ(Lignes(), professeurs);
}

TEST_F(ServicesGEPTest, TheWeekCountShowsItsDifferenceAndIsTypedWithinTheYear)
{
    Ecole();
    {
        // Without a constants record there is no week count to show, so the panel stays hidden.
        // The block ends the life of this reference, as the next Fiche() destroys the window
        // behind it.
        TFicheAffListeServiceGep& f = Fiche();
        EXPECT_TRUE(f.PanelNombreSemainesGEP()->isHidden());
    }
    Constantes(36);
    TFicheAffListeServiceGep& f = Fiche();
    EXPECT_FALSE(f.PanelNombreSemainesGEP()->isHidden());
    EXPECT_EQ(f.LabelSemainesGEP()->text().toStdString(),
              TraduireCle("FicAffListeServiceGEPNombreSemaines") + " " + NomLogicielGestion(0));
    EXPECT_EQ(f.PanelNbSemainesGEP()->Caption(), QStringLiteral("36"));
    EXPECT_TRUE(f.LabelRougeSIDifferentAlternance()->isHidden());
    EXPECT_EQ(f.PanelNbSemainesGEP()->palette().color(QPalette::WindowText), QColor(Qt::black));
    struct Cas {
        int32_t Tape;
        int32_t Garde;
    };
    // The count is kept between 1 and 53: 0 and -4 become 1, 60 becomes 53, 35 stays. None of the
    // kept values equals the year's 36, so the difference must show in red in all four cases.
    for (const Cas c : {Cas{0, 1}, Cas{-4, 1}, Cas{60, 53}, Cas{35, 35}}) {
        FixerNombreSemainesGEPSaisi(c.Tape);
        f.Actualiser(0);
        // The record is read again from the table, so the check bears on what was stored and not
        // on what the buffer happened to hold.
        ASSERT_TRUE(XiPremier(cadre::Handle(TableConstanteGEP), 0));
        EXPECT_EQ(cadre::Article<TConstanteGEP>(TableConstanteGEP)->CSTSEM, c.Garde) << c.Tape;
        ASSERT_TRUE(ChercherAlternanceGEPParCode("H"));
        EXPECT_EQ(cadre::Article<TAlternanceGEP>(TableAlternanceGEP)->ALTNUM, c.Garde) << c.Tape;
        EXPECT_FALSE(f.LabelRougeSIDifferentAlternance()->isHidden()) << c.Tape;
        EXPECT_EQ(f.PanelNbSemainesGEP()->palette().color(QPalette::WindowText), QColor(Qt::red));
    }
    // The road of the click: the entry opens over the number with its text, the typed count is kept within the
    // year.
    std::string ouvert;
    // Planned before the click because the entry keeps control until it is closed: the timer fires
    // inside it, types and presses Return, and only then does mouseClick come back. A failed
    // ASSERT_NE leaves just this lambda, not the test.
    QTimer::singleShot(0, [&] {
        TChampsSaisieNumerique* champ = ChampNombreOuvert();
        ASSERT_NE(champ, nullptr);
        ouvert = champ->text().toStdString();
        // The entry opens with the present count, 35, in it. Selecting it all makes the typed 60
        // replace that text instead of being added to it.
        champ->selectAll();
        QTest::keyClicks(champ, QStringLiteral("60"));
        QTest::keyClick(champ, Qt::Key_Return);
    });
    QTest::mouseClick(f.PanelNbSemainesGEP(), Qt::LeftButton);
    EXPECT_EQ(ouvert, "35");
    // The typed 60 goes through the same limits as above and comes back as 53, in the panel and in
    // the alternation.
    EXPECT_EQ(f.PanelNbSemainesGEP()->Caption(), QStringLiteral("53"));
    ASSERT_TRUE(ChercherAlternanceGEPParCode("H"));
    EXPECT_EQ(cadre::Article<TAlternanceGEP>(TableAlternanceGEP)->ALTNUM, 53);
    // Without any service the list is empty and the count still shows.
    EXPECT_TRUE(SupprimerServiceGEP(1));
    for (const uint32_t n : cadre::NumerosDansIndex(TableServiceGEP, 0))
        EXPECT_TRUE(SupprimerServiceGEP(n));
    f.Actualiser(0);
    EXPECT_EQ(f.ListeServiceGEP()->Liste()->RowCount() - f.ListeServiceGEP()->Liste()->FixedRows(), 0);
    EXPECT_FALSE(f.PanelNombreSemainesGEP()->isHidden());
}

TEST_F(ServicesGEPTest, HintsTitlesAndTheEstablishmentChoice)
{
    Ecole();
    NiveauServicesGEP() = 2;
    TFicheAffListeServiceGep& f = Fiche();
    TQxSkinListe* l = f.ListeServiceGEP();
    EXPECT_EQ(f.TitreServiceGEP()->Caption().toStdString(),
              TraduireCle("FicAffListeServiceGEPServices") + " " + NomLogicielGestion(0));
    struct Cas {
        uint32_t Colonne, Ligne;
        const char* Conseil;
    };
    // Row 9 is DURAND's service for the group G1. Columns 2 to 4 give their text as a hint,
    // columns 1 and 5 give none, and row 1 is a discipline total whose teacher cell is empty.
    for (const Cas& c : {Cas{2, 9, "DURAND"}, Cas{3, 9, "MATHS Mathématiques"}, Cas{4, 9, "3A, 3B"}, Cas{5, 9, ""},
                         Cas{1, 9, ""}, Cas{2, 1, ""}}) {
        TypeNomColonne nom;
        int32_t x = 0;
        EXPECT_EQ(l->SurAccederHint(l, c.Colonne, c.Ligne, nom, x), c.Conseil) << c.Colonne << " " << c.Ligne;
    }
    // One establishment: no combo. Another chosen refreshes the display.
    EXPECT_TRUE(f.PanneauEtablissement()->Panel()->isHidden());
    EXPECT_TRUE(XiLireArticle(cadre::Handle(TableEtablissement), e));
    EXPECT_TRUE(ModifierNumeroRNEEtablissementCourant("0751234A"));
    ASSERT_TRUE(CreerEtablissement(2));
    const uint32_t autre = EtablissementCourant();
    f.Actualiser(0);
    EXPECT_FALSE(f.PanneauEtablissement()->Panel()->isHidden());
    EXPECT_EQ(f.PanneauEtablissement()->Combo()->count(), 2);
    // The order of the establishments in the combo is not assumed: the line of the new one is
    // looked up first, 0 or 1. The choice must then ask for exactly one refresh.
    f.PanneauEtablissement()->Choisir(EtablissementDeLigneGEP(1) == autre ? 1 : 0);
    EXPECT_EQ(EtablissementGEPCourant(), autre);
    EXPECT_EQ(actualisations, 1);
}

TEST_F(ServicesGEPTest, TheTotalsAreBoldAndTheThreeRowKindsHaveTheirColours)
{
    Ecole();
    NiveauServicesGEP() = 2;
    TFicheAffListeServiceGep& f = Fiche();
    TVokStringList* l = f.ListeServiceGEP()->Liste();
    // Level 2 is chosen before the window is built, so the image holds the three kinds of rows at
    // once.
    const QImage image = Capturer(*l->viewport(), QStringLiteral("ServicesGEPNiveau2"));
    TJeuxCouleurs jeu;
    TQxSkinListe::JeuCouleursListe(l, jeu);
    const auto fond = [&](int32_t colonne, int32_t ligne) {
        // Background is read one pixel inside the bottom left corner, where the cell's text does
        // not reach. The column counts from 0 and the row from 1.
        const QRect r = l->RectangleCellule(colonne, ligne + l->FixedRows() - 1);
        return image.pixelColor(r.left() + 1, r.bottom() - 1);
    };
    // Rows 7 (discipline MATH), 10 (teacher MARTIN) and 11 (his service).
    EXPECT_EQ(fond(0, 7), QCouleur(jeu.Couleurs[4]));
    EXPECT_EQ(fond(3, 7), QCouleur(jeu.Couleurs[4]));
    EXPECT_EQ(fond(0, 10), QCouleur(jeu.Couleurs[1]));
    EXPECT_EQ(fond(3, 10), QCouleur(jeu.Couleurs[2]));
    EXPECT_EQ(fond(0, 11), QCouleur(jeu.Couleurs[1]));
    EXPECT_EQ(fond(3, 11), QCouleur(jeu.Couleurs[1]));
    // The same teacher name, bold on its total row and plain on its service row.
    const auto encre = [&](int32_t ligne, const QColor& couleur) {
        // Measures how wide the name is drawn: the extent of what differs from the given
        // background, after one pixel has been cut off each side so that the grid lines do not
        // count as ink.
        const QRect r = l->RectangleCellule(1, ligne + l->FixedRows() - 1);
        return EtendueEncre(image, couleur, r.adjusted(1, 1, -1, -1)).width();
    };
    // Both cells have the same text and the same background, colour 1, so a wider extent on row 10
    // can come only from the bold type.
    EXPECT_GT(encre(10, QCouleur(jeu.Couleurs[1])), encre(11, QCouleur(jeu.Couleurs[1])));
    // The repeated values of the service rows take colour 3; the subject stays black.
    const QRect sujet = l->RectangleCellule(2, 11 + l->FixedRows() - 1);
    // One pure black pixel is enough. Smoothed letters also contain lighter shades, so the whole
    // cell is searched instead of a single point.
    bool noir = false;
    for (int x = sujet.left(); x < sujet.right(); ++x)
        for (int y = sujet.top(); y < sujet.bottom(); ++y)
            noir = noir || image.pixelColor(x, y) == QColor(Qt::black);
    EXPECT_TRUE(noir);
}

} // namespace test_fic_aff_liste_service_gep

namespace test_fic_aff_liste_service_gep {

// Found in the running program: the workgroup entered on its services tab without that tab's activation left
// the widths at their defaults, and a layout under a parent with updates off left the list unpainted.
TEST_F(ServicesGEPTest, TheWidthsFollowTheSizeWhileTheWorkgroupIsCurrentAndTheListStaysPainted)
{
    Ecole();
    // Another tab than the services one is current, which reproduces a workgroup entered without
    // that tab's activation. The widths must follow the size all the same.
    FixerOngletGEPCourant("MAT");
    QWidget hote;
    fiche.reset();
    fiche = std::make_unique<TFicheAffListeServiceGep>(&hote);
    hote.resize(900, 500);
    hote.show();
    fiche->Entrer();
    TypeTailleAffichage tailles;
    tailles.EtapeLargeur = 5;
    // While a parent has its updates off, Qt reports them off on its children too. A state read
    // from the list during Placer and put back afterwards would then keep it off once the parent
    // is on again.
    hote.setUpdatesEnabled(false);
    fiche->Placer(tailles, {0, 0, 900, 500});
    hote.setUpdatesEnabled(true);
    TQxSkinListe* l = fiche->ListeServiceGEP();
    EXPECT_TRUE(l->Liste()->updatesEnabled());
    EXPECT_EQ(l->LargeurColonneNommee("3"), 2 * l->LargeurColonneNommee("1"));
    EXPECT_GT(l->LargeurColonneNommee("1"), 92);
    // Outside the workgroup the widths are left as they are.
    FixerGroupeGEPCourant(false);
    // A smaller size is asked for while the workgroup is not current. The first column must stay
    // above 92, the same bound as before, which shows that the new size was not applied.
    tailles.EtapeLargeur = 1;
    fiche->Placer(tailles, {0, 0, 900, 500});
    EXPECT_EQ(l->LargeurColonneNommee("3"), 2 * l->LargeurColonneNommee("1"));
    EXPECT_GT(l->LargeurColonneNommee("1"), 92);
    // The window is a child of the local hote. It is destroyed here, before hote goes out of scope
    // and deletes its children, so that it is not deleted twice.
    fiche.reset();
}

} // namespace test_fic_aff_liste_service_gep
