#include "settings/ui/FicSaisiePonderation.h"

#include "controls/buttons/QxSkinBouton.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "courses/CrochetsCommandesCours.h"
#include "courses/WinAffCours.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "forecast/tables/WinPonderation.h"
#include "framework/base/Format.h"
#include "framework/base/Dictionnaire.h"
#include "lists/ui/FicSelec.h"
#include "model/calendar/Alternances.h"
#include "model/records/Disciplines.h"
#include "settings/InfosBase.h"
#include "support/GardeValeur.h"
#include "support/MessagesEnregistres.h"
#include "support/TablesDeTest.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtCore/QTimer>
#include <QtWidgets/QLabel>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace test_fic_saisie_ponderation {

using vok::test::GardeValeur;
using vok::test::MessagesEnregistres;
using vok::test::RepondreAuxModales;
using vok::test::ReponsesSelection;

// The main base with its default alternations and weightings, on a screen of 4000 x 3000; message boxes
// recorded.
class FicSaisiePonderationTest : public vok::test::TablesDeTest {
protected:
    FicSaisiePonderationTest() : TablesDeTest(0, {}) {}

    GardeValeur<std::function<QRect()>> ecran{TFicheSelection::GeometrieEcran, [] { return QRect(0, 0, 4000, 3000); }};
    MessagesEnregistres boite{ResultatMessage::Oui};
};

// The weighting entry: what it shows as it opens, what each edit gives the others, and when it validates.
TEST_F(FicSaisiePonderationTest, TheEntryKeepsTheFractionAndItsDecimalInStep)
{
    TFichePonderation vide;
    vide.show();
    EXPECT_TRUE(vide.PanelNumerateurSaisi->text().isEmpty());
    EXPECT_TRUE(vide.PanelValeurDecimaleSaisie->text().isEmpty());
    EXPECT_EQ(vide.PanelDenominateurSaisi->text(), QStringLiteral("1"));
    EXPECT_EQ(vide.focusWidget(), vide.PanelNumerateurSaisi);
    EXPECT_FALSE(vide.BtnValider->isEnabled());

    struct Cas {
        const char* Numerateur; // typed in order; null: left
        const char* Denominateur;
        const char* Decimale;
        double N, D;
        const char* TexteNumerateur;
        const char* TexteDecimale;
        bool Valide;
    };
    const Cas cas[] = {
        {nullptr, nullptr, "0,5", 0.5, 1, "0,5", "0,5", true},
        {"3", "4", nullptr, 3, 4, "3", "0,75", true},
        {"3", "0", nullptr, 3, 0, "3", "0", false},
        {"-6", "4", nullptr, 6, 4, "6", "1,5", true},
    };
    for (const Cas& c : cas) {
        TFichePonderation f;
        f.show();
        if (c.Decimale != nullptr)
            f.PanelValeurDecimaleSaisie->setText(QString::fromLatin1(c.Decimale));
        if (c.Numerateur != nullptr)
            f.PanelNumerateurSaisi->setText(QString::fromLatin1(c.Numerateur));
        if (c.Denominateur != nullptr)
            f.PanelDenominateurSaisi->setText(QString::fromLatin1(c.Denominateur));
        SCOPED_TRACE(c.TexteDecimale);
        EXPECT_DOUBLE_EQ(f.Numerateur, c.N);
        EXPECT_DOUBLE_EQ(f.Denominateur, c.D);
        EXPECT_EQ(f.PanelNumerateurSaisi->text().toStdString(), c.TexteNumerateur);
        EXPECT_EQ(f.PanelValeurDecimaleSaisie->text().toStdString(), c.TexteDecimale);
        EXPECT_EQ(f.BtnValider->isEnabled(), c.Valide);
        EXPECT_EQ(f.PanelEquivalence->text().isEmpty(), !c.Valide);
    }

    // What one weighted hour is worth.
    TFichePonderation f;
    f.Numerateur = 3665;
    f.Denominateur = 3600;
    f.show();
    EXPECT_EQ(f.focusWidget(), f.PanelNumerateurSaisi);
    EXPECT_EQ(f.PanelEquivalence->text().toStdString(),
              Format(TraduireCle("FicSaisiePonderationValeurHMS"), {std::string("1h, 1mn et 5,0 s.")}));
    EXPECT_EQ(TexteHeurePonderee(0.5), "0h, 30mn et 0,0 s.");
    EXPECT_EQ(TexteHeurePonderee(59.99 / 3600), "0h, 1mn et 0,0 s.");
    // 21/2 is above 10: refused and the window stays; 10/1 closes it.
    f.PanelNumerateurSaisi->setText(QStringLiteral("21"));
    f.PanelDenominateurSaisi->setText(QStringLiteral("2"));
    f.BtnValider->Cliquer();
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(boite.Textes(), std::vector<std::string>{TraduireCle("FicSaisiePonderationValeurTropGrande")});
    f.PanelNumerateurSaisi->setText(QStringLiteral("10"));
    f.PanelDenominateurSaisi->setText(QStringLiteral("1"));
    f.BtnValider->Cliquer();
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.result(), 1);
}

// The entry answers true only for a validated change, and hands the fraction back then.
TEST_F(FicSaisiePonderationTest, TheEntryAnswersOnlyAValidatedChange)
{
    struct Cas {
        const char* Numerateur;
        bool Valider;
        bool Resultat;
        double N;
    };
    for (const Cas& c : {Cas{"3", true, false, 3}, Cas{"5", false, false, 3}, Cas{"5", true, true, 5}}) {
        double n = 3, d = 2;
        bool resultat = false;
        RepondreAuxModales([&] { resultat = SaisirPonderation(n, d); },
                           [&](QWidget& modale) {
                               auto* f = dynamic_cast<TFichePonderation*>(&modale);
                               ASSERT_NE(f, nullptr);
                               f->PanelNumerateurSaisi->setText(QString::fromLatin1(c.Numerateur));
                               (c.Valider ? f->BtnValider : f->BtnAnnuler)->Cliquer();
                           });
        EXPECT_EQ(resultat, c.Resultat) << c.Numerateur;
        EXPECT_DOUBLE_EQ(n, c.N) << c.Numerateur;
        EXPECT_DOUBLE_EQ(d, 2) << c.Numerateur;
    }
}

// The course list's alternation chooser is this one: its rows read code = weeks/weeks of the year, it opens
// beside the default rectangle, and a cancel leaves the caller's value.
TEST_F(FicSaisiePonderationTest, TheAlternationChooserOfTheCoursesShowsTheWeeksOfTheYear)
{
    InfosBase().NombreSemaines = 36;
    ASSERT_TRUE(ChercherAlternanceDeCode(CodeAlternanceQ1()));
    const uint32_t q1 = AlternanceCourante();
    ASSERT_TRUE(ModifierNumerateurAlternanceCourante(18));
    EXPECT_EQ(TexteLigneAlternance(q1), CodeAlternanceQ1() + " = 18/36");
    EXPECT_EQ(RectangleChoixParDefaut(), QRect(1333, 2000, 110, 300));

    ReponsesSelection utilisateur({CodeAlternanceQ1()});
    uint32_t alternance = 0;
    ASSERT_TRUE(ChoisirAlternanceCours(alternance));
    EXPECT_EQ(alternance, q1);
    // Cancelled.
    alternance = 77;
    EXPECT_FALSE(ChoisirAlternance(true, {}, alternance));
    EXPECT_EQ(alternance, 77u);
    EXPECT_EQ(utilisateur.Places, std::vector<QPoint>(2, QPoint(1333 + 110, 2000 - 12)));
}

// The weighting chooser the course and forecast windows open: the weighting of the row chosen, the caller's own
// when cancelled.
TEST_F(FicSaisiePonderationTest, TheWeightingChooserGivesTheRowChosenOrTheCallersValue)
{
    ASSERT_TRUE(CreerPonderation(3, 2, false));
    const uint32_t troisDemis = XiNumeroCourant(cadre::Handle(TablePonderation));
    const auto& choisir = CrochetsDesCommandesCours().ChoisirPonderation;
    ASSERT_TRUE(bool(choisir));
    ReponsesSelection utilisateur({LibellePonderation(troisDemis)});
    uint32_t ponderation = PonderationParDefaut();
    ASSERT_TRUE(choisir(ponderation, {}));
    EXPECT_EQ(ponderation, troisDemis);
    // Cancelled, beside the caller's rectangle.
    ponderation = PonderationParDefaut();
    EXPECT_FALSE(choisir(ponderation, {10, 20, 100, 30}));
    EXPECT_EQ(ponderation, PonderationParDefaut());
    EXPECT_EQ(utilisateur.Places, (std::vector<QPoint>{{1333 + 110, 2000 - 12}, {10 + 100, 20 - 12}}));
}

// The discipline chooser the course and forecast windows open: every discipline in label order, the caller's one
// selected as it opens; a typed text finds the first label at or after it on 15 characters; the caller's value
// when cancelled.
TEST_F(FicSaisiePonderationTest, TheDisciplineChooserSearchesFifteenCharactersOfTheLabels)
{
    const auto creer = [](const char* code, const char* libelle) {
        EXPECT_TRUE(CreerDiscipline(code));
        EXPECT_TRUE(ModifierLibelleDiscipline(libelle));
        return XiNumeroCourant(cadre::Handle(TableDiscipline));
    };
    const uint32_t lettres = creer("LETT", "Lettres modernes et classiques");
    const uint32_t maths = creer("MATH", "Mathématiques");
    const auto& choisir = CrochetsDesCommandesCours().ChoisirDiscipline;
    ASSERT_TRUE(bool(choisir));
    std::vector<uint32_t> selectionnees;
    int32_t lignes = 0;
    // Past its 15 characters "Lettres modernes z" would come after the label.
    ReponsesSelection utilisateur({"Lettres modernes z", ""}, [&] {
        const TFicheSelection& s = *FicheSelection();
        lignes = s.ListeSelection->RowCount() - s.ListeSelection->Liste()->FixedRows();
        selectionnees.push_back(s.ListeSelection->NombreLignesSelectionnees() > 0 ? s.ListeSelection->LigneSelectionnee(1) : 0);
    });
    const std::vector<uint32_t> ordre = cadre::NumerosDansIndex(TableDiscipline, 6);
    const auto rang = [&ordre](uint32_t d) { return uint32_t(std::find(ordre.begin(), ordre.end(), d) - ordre.begin()) + 1; };
    uint32_t discipline = maths;
    ASSERT_TRUE(choisir(discipline, {}));
    EXPECT_EQ(discipline, lettres);
    EXPECT_EQ(XiNumeroCourant(cadre::Handle(TableDiscipline)), lettres);
    EXPECT_EQ(lignes, int32_t(NombreDeDisciplines()));
    discipline = maths;
    EXPECT_FALSE(choisir(discipline, {}));
    EXPECT_EQ(discipline, maths);
    EXPECT_EQ(selectionnees, (std::vector<uint32_t>{rang(maths), rang(maths)}));
}

// The discipline without name is the chooser's way to give none: its row reads so in the code column, the others
// their code.
TEST_F(FicSaisiePonderationTest, TheDisciplineWithoutNameReadsNone)
{
    ASSERT_TRUE(CreerDiscipline("MATH"));
    const uint32_t maths = XiNumeroCourant(cadre::Handle(TableDiscipline));
    const uint32_t sansNom = DisciplineSansNom();
    ASSERT_NE(sansNom, 0u);
    const std::vector<uint32_t> ordre = cadre::NumerosDansIndex(TableDiscipline, 6);
    std::vector<int> largeurs;
    ReponsesSelection utilisateur({""}, [&] {
        TQxSkinListe& l = *FicheSelection()->ListeSelection;
        const QImage vue = l.Liste()->viewport()->grab().toImage();
        for (uint32_t d : {sansNom, maths}) {
            const int32_t ligne = int32_t(std::find(ordre.begin(), ordre.end(), d) - ordre.begin()) + l.Liste()->FixedRows();
            const QRect cellule = l.RectangleCellule(0, ligne).adjusted(2, 2, -2, -2);
            largeurs.push_back(vok::test::EtendueEncre(vue, vue.pixelColor(cellule.topRight()), cellule).width());
        }
    });
    uint32_t discipline = maths;
    EXPECT_FALSE(CrochetsDesCommandesCours().ChoisirDiscipline(discipline, {}));
    ASSERT_EQ(largeurs.size(), 2u);
    EXPECT_GT(largeurs[0], 10) << "the row of none is blank";
    EXPECT_GT(largeurs[1], 10);
}

} // namespace test_fic_saisie_ponderation
