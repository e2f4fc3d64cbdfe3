// The course precisions window on the offscreen platform and the filter of the courses it works on: the
// exclusion reports, the mode boxes and their clicks, and what the window hands the distribution engine (a
// recording fake: the engine is not built yet).

#include "courses/FixtureCommandesCours.h"

#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/buttons/QxSkinGroupBox.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/lists/QxSkinListe.h"
#include "courses/ListeCours.h"
#include "courses/ModesPrecisions.h"
#include "controls/edits/Saisies.h"
#include "controls/gfx/TexteTraduit.h"
#include "model/records/Professeurs.h"
#include "model/records/WinMatiere.h"
#include "model/calendar/Alternances.h"
#include "model/records/DonneesRessources.h"
#include "forecast/tables/WinPonderation.h"
#include "controls/lists/WinAffichage.h"
#include "courses/ui/FicheCours.h"
#include "lists/WinTri.h"
#include "model/records/WinPrioriteRessourceGroupeDeSalles.h"
#include "model/courses/FamilleCours.h"
#include "controls/lists/VokStringList.h"
#include "courses/ui/FicPreci.h"
#include "lists/ui/FicSelec.h"
#include "model/courses/PrecisionCours.h"
#include "model/courses/PrecisionsProfesseurs.h"
#include "model/records/GenresRessources.h"
#include "model/records/Groupes.h"
#include "model/records/RelationsGroupeComposante.h"
#include "model/records/WinRelationCoursRessource.h"
#include "datafile/OuvertureBase.h"
#include "datafile/Xi.h"
#include "framework/base/Dictionnaire.h"
#include "grid/Blocs.h"
#include "model/courses/TableCours.h"
#include "model/records/Cours.h"
#include "support/GardeValeur.h"
#include "support/MessagesEnregistres.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QTimer>
#include <QtWidgets/QLineEdit>
#include <QtTest/QTest>

namespace test_fic_preci {

using namespace vok::test;
namespace M = ModePrecision;

// Stands in for the distribution engine (not built yet): modes answered from a table, every call recorded, the
// overlap check answered as told, and the window's four call-backs driven as the engine drives them.
struct MoteurFactice {
    std::vector<std::string> Appels;
    std::function<bool(uint8_t)> Possible = [](uint8_t m) { return m == 0 || m == 1 || m == 3; };
    bool Accepter = true;
    CrochetsRepartitionPrecisions Crochets()
    {
        CrochetsRepartitionPrecisions k;
        k.ModeRepartitionPossible = [this](uint8_t m) { return Possible(m); };
        k.CalculerRepartition = [this](uint8_t m) { Appels.push_back("Calculer " + std::to_string(m)); };
        k.CalculerRepartitionSelection = [this](uint8_t m) { Appels.push_back("Selection " + std::to_string(m)); };
        k.AppliquerRepartition = [this] { Appels.push_back("Appliquer"); };
        k.VerifierChevauchementsRepartition = [this] {
            Appels.push_back("Verifier");
            return Accepter;
        };
        k.RepartitionConformeAuMode = [] { return false; };
        k.LibererListesRepartition = [this] { Appels.push_back("Liberer"); };
        k.ActualiserRessourcesRepartition = [this] { Appels.push_back("Actualiser"); };
        k.AjouterCoursARepartir = [this](uint32_t) { Appels.push_back("AjouterCours"); };
        k.CoursARePlacer = [] { return false; };
        k.CoursRepartis = [] { return false; };
        return k;
    }
    // What the engine does after it changed the distribution while the window is open.
    static void Rappeler()
    {
        CrochetsFenetrePrecisions& f = CrochetsDeLaFenetrePrecisions();
        f.MettreAJourLesBoutons();
        f.DeclarerColonnesPrecisions();
        f.DimensionnerColonnesPrecisions(2);
        f.AfficherSeancesPrecisions();
    }
};

TEST(FicPreciRegles, BoutonsOrdonnesDepuisHuit)
{
    std::array<bool, 8> visibles{};
    visibles.fill(true);
    std::array<int32_t, 8> largeurs{};
    largeurs.fill(40);
    auto x = PositionsBoutonsModes(visibles, largeurs);
    // Order 0, 1, 3, 2, 4, 6, 7, 5, each box followed by 6 pixels.
    const int32_t attendus[8] = {8, 54, 146, 100, 192, 330, 238, 284};
    for (uint8_t m = 0; m < 8; ++m)
        EXPECT_EQ(x[m], attendus[m]) << int(m);
    visibles = {true, false, false, false, false, true, true, true};
    x = PositionsBoutonsModes(visibles, largeurs);
    EXPECT_EQ(x[0], 8);
    EXPECT_EQ(x[6], 54);
    EXPECT_EQ(x[7], 100);
    EXPECT_EQ(x[5], 146);
    EXPECT_EQ(x[1], -1);
    EXPECT_EQ(LargeurColonnePrecisions(640, 9, 42, 42, 17), (640 - 84 - 9 - 17) / 7);
}

TEST(FicPreciRegles, ModeCommunEtClics)
{
    uint8_t commun = 9;
    EXPECT_TRUE(ModeCommunDesCours({7, 2}, commun));
    EXPECT_EQ(commun, 2);
    EXPECT_TRUE(ModeCommunDesCours({6, 3, 3}, commun));
    EXPECT_EQ(commun, 3);
    EXPECT_FALSE(ModeCommunDesCours({1, 2}, commun));
    EXPECT_EQ(commun, 0);
    // One course: 6 stays 6.
    EXPECT_TRUE(ModeCommunDesCours({6}, commun));
    EXPECT_EQ(commun, 6);

    // Courses 1..4: modes 1, 2 (father), 5, 1; course 5: mode 3.
    const std::vector<TCoursModePrecision> cours = {{1, 1, false}, {2, 2, true}, {3, 5, false}, {4, 1, false}, {5, 3, false}};
    const auto tout = [](uint32_t, uint8_t) { return true; };
    struct Cas {
        const char* Nom;
        uint8_t Tag;
        bool Coche, Grise, Commun;
        std::function<bool(uint32_t, uint8_t)> Possible;
        std::vector<int32_t> Attendus;
    };
    const std::vector<Cas> cas = {
        // A grayed box resets to 0 the courses of that mode only.
        {"grise", 1, true, true, false, tout, {0, -1, -1, 0, -1}},
        // The ticked common box unticked: 0 for all but mode 5 and fathers.
        {"commun decoche", 3, false, false, true, tout, {0, -1, -1, 0, 0}},
        // "Alt. gr." on several: 2 where possible, else 7 (single-teacher courses), else kept.
        {"alterne", 2, true, false, false,
         [](uint32_t c, uint8_t m) { return c == 1 ? m == 2 : c == 4 ? m == 7 : false; }, {2, -1, -1, 7, -1}},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(ModesApresClic(cours, c.Tag, c.Coche, c.Grise, c.Commun, c.Possible), c.Attendus) << c.Nom;
}

class FicPreciTest : public FixtureCommandesCours {
protected:
    // A course with two teachers and one class.
    uint32_t CoursDeuxProfesseurs()
    {
        const uint32_t c = CoursDe(trimestres);
        Changer(c, [](TCours& k) {
            k.Duree = 2;
            k.Periode = 2;
        });
        Relation(c, 0, Professeur("MARTIN" + std::to_string(c)));
        Relation(c, 0, Professeur("DUBOIS" + std::to_string(c)));
        Relation(c, 2, Classe("3A" + std::to_string(c)));
        return c;
    }
    MoteurFactice moteur;
};

TEST_F(FicPreciTest, FiltreDuCoEnseignementEtDesPeres)
{
    const uint32_t a = CoursDeuxProfesseurs(), b = CoursDeuxProfesseurs();
    Changer(b, [](TCours& k) { k.CoEnseignement = 1; });
    {
        MessagesEnregistres messages;
        std::vector<uint32_t> cours{a, b};
        const TExclusionsPrecisions e = FiltrerCoursPrecisables(cours);
        EXPECT_EQ(cours, std::vector<uint32_t>{a});
        EXPECT_EQ(e.A, std::vector<uint32_t>{b});
        ASSERT_EQ(messages.Nombre(), 1u);
        EXPECT_EQ(messages.Textes()[0], TraduireCle("FicPreciDesCoursPasPrisEnCompte") + " (1/2) :\r\n" +
                                            TraduireCle("FicPreciUnCoursDeCoenseignement"));
        // The course list's own filter words its report apart.
        messages.Effacer();
        std::vector<uint32_t> liste{a, b};
        FiltrerCoursAPreciser(liste);
        ASSERT_EQ(messages.Nombre(), 1u);
        EXPECT_EQ(messages.Textes()[0].find(" (1/2) :"), std::string::npos);
    }
    {
        // All co-teaching: the titled box, nothing left.
        Changer(a, [](TCours& k) { k.CoEnseignement = 1; });
        MessagesEnregistres messages;
        std::vector<uint32_t> cours{a, b};
        FiltrerCoursPrecisables(cours);
        EXPECT_TRUE(cours.empty());
        ASSERT_EQ(messages.Nombre(), 1u);
        EXPECT_EQ(messages.Textes()[0],
                  TraduireCle("FicPreciPrecisionImpossible") + "|" + TraduireCle("FicPreciLesCoursdeCoEnseignement"));
        Changer(a, [](TCours& k) { k.CoEnseignement = 0; });
    }
    {
        // Among several, a father or a personalised course leaves with its own box.
        const uint32_t c = CoursDeuxProfesseurs();
        Changer(b, [](TCours& k) {
            k.CoEnseignement = 0;
            k.ModeRepartition = M::Personnalise;
        });
        Changer(c, [](TCours& k) { k.Parente = ParenteCours::Pere; });
        MessagesEnregistres messages;
        std::vector<uint32_t> cours{a, b, c};
        const TExclusionsPrecisions e = FiltrerCoursPrecisables(cours);
        EXPECT_EQ(cours, std::vector<uint32_t>{a});
        EXPECT_EQ(e.C.size(), 2u);
        EXPECT_TRUE(messages.Contient(TraduireCle("FicPreciLesPrecisionsdesCoursPersonnalises")));
    }
}

TEST(FicPreciRegles, TextesDeRefus)
{
    struct Cas {
        TExclusionsPrecisions E;
        size_t N;
        const char* Cle;
        bool Titre;
        const char* Compte;
    };
    const std::vector<Cas> cas = {
        {{{}, {}, {}, {1, 2}, {}}, 2, "FicPreciPrecisionAppliqueeAEnsembleDesPeriodes", true, nullptr},
        {{{}, {}, {}, {}, {1, 2}}, 2, "FicPreciPrecisionDomaineVide", true, nullptr},
        {{{1}, {}, {}, {}, {2}}, 2, "FicPreciPrecisionRessourcesEtDomaineVide", true, nullptr},
        {{{}, {}, {}, {}, {2}}, 3, "FicPreciPrecisionDomaineVide", false, " (1/3) :"},
        {{{}, {}, {}, {2}, {}}, 3, "FicPreciPrecisionAppliqueeAEnsembleDesPeriodes", false, " (1/3) :"},
        {{{1}, {}, {}, {2}, {}}, 3, "FicPreciPrecisionRessourcesEtDomaineVide", false, " (2/3) :"},
    };
    for (const Cas& c : cas) {
        bool titre = false;
        const std::string t = TexteRefusPrecisions(c.E, c.N, titre);
        EXPECT_EQ(titre, c.Titre) << c.Cle;
        EXPECT_NE(t.find(TraduireCle(c.Cle)), std::string::npos) << t;
        if (c.Compte != nullptr)
            EXPECT_NE(t.find(c.Compte), std::string::npos) << t;
    }
    bool titre = true;
    EXPECT_TRUE(TexteRefusPrecisions({}, 2, titre).empty());
}

TEST_F(FicPreciTest, BoutonsDUnCoursUnProfesseurDeuxClasses)
{
    moteur.Possible = [](uint8_t m) { return m == 0 || m == 6 || m == 7; };
    GardeValeur garde(CrochetsDeRepartitionPrecisions(), moteur.Crochets());
    const uint32_t c = CoursDe(trimestres);
    Changer(c, [](TCours& k) {
        k.Duree = 2;
        k.Periode = 2;
    });
    Relation(c, 0, Professeur("SEUL"));
    Relation(c, 2, Classe("4A"));
    Relation(c, 2, Classe("4B"));
    TFichePrecisions fiche({c});
    fiche.show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(FenetrePrecisionsAffichee());
    EXPECT_TRUE(CrochetsDesBlocsGrille().FenetrePrecisionsCoursOuverte());
    std::vector<uint8_t> visibles;
    for (uint8_t m = 0; m < 8; ++m)
        if (!fiche.Boutons[m]->isHidden())
            visibles.push_back(m);
    EXPECT_EQ(visibles, (std::vector<uint8_t>{0, 5, 6, 7}));
    EXPECT_FALSE(fiche.Boutons[M::Personnalise]->isEnabled());
    EXPECT_TRUE(fiche.UnSeulProfesseur);
    // Laid out 0, 6, 7, 5 from x = 8.
    const int32_t x0 = fiche.Boutons[0]->x(), x6 = fiche.Boutons[6]->x(), x7 = fiche.Boutons[7]->x(),
                  x5 = fiche.Boutons[5]->x();
    EXPECT_EQ(x0, 8);
    EXPECT_EQ(x6, x0 + fiche.Boutons[0]->width() + 6);
    EXPECT_EQ(x7, x6 + fiche.Boutons[6]->width() + 6);
    EXPECT_EQ(x5, x7 + fiche.Boutons[7]->width() + 6);
    const QImage image = Capturer(*fiche.GroupeModeRepartition, QStringLiteral("fic-preci-boutons"));
    // Ink of the captions reaches past the last box's left.
    const QRect encre = EtendueEncre(image, image.pixelColor(2, image.height() - 3));
    EXPECT_GE(encre.right(), x5);
    // Keys are swallowed on the boxes.
    QTest::keyClick(fiche.Boutons[6], Qt::Key_Space);
    EXPECT_EQ(Lu(c).ModeRepartition, 0);
    // The column of the group name stays read-only for one teacher: the course's single row.
    EXPECT_EQ(fiche.Lignes().size(), 1u);
    fiche.hide();
    EXPECT_FALSE(FenetrePrecisionsAffichee());
}

TEST_F(FicPreciTest, ClicSurUneCaseEcritLeModeEtRappelDuMoteur)
{
    GardeValeur garde(CrochetsDeRepartitionPrecisions(), moteur.Crochets());
    const uint32_t c = CoursDeuxProfesseurs();
    Changer(c, [](TCours& k) { k.PersonnaliseForce = 1; });
    TFichePrecisions fiche({c});
    fiche.show();
    QCoreApplication::processEvents();
    ASSERT_FALSE(fiche.Boutons[M::Simple]->isHidden());
    EXPECT_EQ(fiche.Boutons[0]->State(), TCheckBoxState::cbChecked);
    QTest::mouseClick(fiche.Boutons[M::Simple], Qt::LeftButton, {}, QPoint(4, 4));
    EXPECT_EQ(Lu(c).ModeRepartition, M::Simple);
    EXPECT_EQ(Lu(c).PersonnaliseForce, 0);
    EXPECT_EQ(fiche.Boutons[M::Simple]->State(), TCheckBoxState::cbChecked);
    EXPECT_NE(std::find(moteur.Appels.begin(), moteur.Appels.end(), "Calculer 1"), moteur.Appels.end());
    // The engine calls the window back; the boxes follow the course.
    Changer(c, [](TCours& k) { k.ModeRepartition = M::SimpleQ; });
    MoteurFactice::Rappeler();
    EXPECT_EQ(fiche.Boutons[M::SimpleQ]->State(), TCheckBoxState::cbChecked);
    EXPECT_FALSE(fiche.ButtonReinitialiser->isVisible());
    fiche.hide();
}

TEST_F(FicPreciTest, ChevauchementRefuseNEcritAucunMode)
{
    moteur.Accepter = false;
    GardeValeur garde(CrochetsDeRepartitionPrecisions(), moteur.Crochets());
    const uint32_t c = CoursDeuxProfesseurs();
    Changer(c, [](TCours& k) { k.PersonnaliseForce = 1; });
    TFichePrecisions fiche({c});
    // The distribution display on: a mode click asks the overlap check first.
    fiche.AffichageRepartition = true;
    fiche.show();
    QCoreApplication::processEvents();
    const TCours avant = Lu(c);
    QTest::mouseClick(fiche.Boutons[M::Simple], Qt::LeftButton, {}, QPoint(4, 4));
    EXPECT_NE(std::find(moteur.Appels.begin(), moteur.Appels.end(), "Verifier"), moteur.Appels.end());
    const TCours apres = Lu(c);
    EXPECT_EQ(apres.ModeRepartition, avant.ModeRepartition);
    EXPECT_EQ(apres.PersonnaliseForce, avant.PersonnaliseForce);
    EXPECT_NE(fiche.Boutons[M::Simple]->State(), TCheckBoxState::cbChecked);
    EXPECT_EQ(fiche.Boutons[M::Personnalise]->State(), TCheckBoxState::cbChecked);
    fiche.hide();
}

TEST_F(FicPreciTest, PlusieursCoursModesUnProfesseurRepartisAuMasquage)
{
    GardeValeur garde(CrochetsDeRepartitionPrecisions(), moteur.Crochets());
    const uint32_t a = CoursDeuxProfesseurs(), b = CoursDeuxProfesseurs();
    Changer(a, [](TCours& k) { k.ModeRepartition = M::QUnProf; });
    Changer(b, [](TCours& k) { k.ModeRepartition = M::SimpleQ; });
    TFichePrecisions fiche({a, b});
    fiche.show();
    QCoreApplication::processEvents();
    // Several courses: boxes 0, 1, 3, 2, 4 only; 6 counts as 3, so "Std Q" is the common mode.
    for (uint8_t m : {5, 6, 7})
        EXPECT_TRUE(fiche.Boutons[m]->isHidden()) << int(m);
    EXPECT_EQ(fiche.Boutons[M::SimpleQ]->State(), TCheckBoxState::cbChecked);
    moteur.Appels.clear();
    fiche.hide();
    // Only the mode 6 course is distributed alone.
    EXPECT_EQ(std::count(moteur.Appels.begin(), moteur.Appels.end(), "Calculer 6"), 1);
    EXPECT_EQ(std::count(moteur.Appels.begin(), moteur.Appels.end(), "Calculer 3"), 0);
    EXPECT_NE(std::find(moteur.Appels.begin(), moteur.Appels.end(), "Liberer"), moteur.Appels.end());
    EXPECT_NE(std::find(moteur.Appels.begin(), moteur.Appels.end(), "Actualiser"), moteur.Appels.end());
}

TEST_F(FicPreciTest, ConsultationDesactiveLesCases)
{
    GardeValeur garde(CrochetsDeRepartitionPrecisions(), moteur.Crochets());
    const uint32_t c = CoursDeuxProfesseurs();
    EntrerModeConsultation();
    struct Sortie {
        ~Sortie() { QuitterModeConsultation(); }
    } sortie;
    TFichePrecisions fiche({c});
    fiche.show();
    QCoreApplication::processEvents();
    for (TQxSkinCheckBox* b : fiche.Boutons)
        EXPECT_FALSE(b->isEnabled());
    EXPECT_FALSE(fiche.ButtonReinitialiser->isEnabled());
    fiche.hide();
}

TEST(FicPreciRegles, NomDeGroupeSaisi)
{
    struct Cas {
        const char* Saisie;
        const char* Attendu;
    };
    const Cas cas[] = {
        {"  Gr A  ", "Gr A"},
        {"ABCDEFGHIJKLMNOPQR", "ABCDEFGHIJKLMNOP"},
        // Sixteen letters, not sixteen bytes: an accented name is not cut in the middle of a letter.
        {"ÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉ", "ÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉ"},
        {"ABCDEFGHIJKLMNO QR", "ABCDEFGHIJKLMNO"},
        {"   ", ""},
        {"", ""},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(NomGroupeSaisi(c.Saisie), c.Attendu) << c.Saisie;
}

// The in-place entry of the group name, answered as the user would once it opens.
void TaperDansLaCellule(const QString& texte, QString* offert = nullptr, QRect* place = nullptr)
{
    QTimer::singleShot(0, [texte, offert, place] {
        QLineEdit* champ = ChampTexteOuvert();
        ASSERT_NE(champ, nullptr);
        if (offert != nullptr)
            *offert = champ->text();
        if (place != nullptr)
            *place = champ->geometry();
        if (texte == QStringLiteral("\x1b")) {
            QTest::keyClick(champ, Qt::Key_Escape);
            return;
        }
        champ->selectAll();
        if (texte.isEmpty())
            QTest::keyClick(champ, Qt::Key_Delete);
        else
            champ->insert(texte);
        QTest::keyClick(champ, Qt::Key_Return);
    });
}

TEST_F(FicPreciTest, NomDeGroupeDansLaCellule)
{
    GardeValeur garde(CrochetsDeRepartitionPrecisions(), moteur.Crochets());
    // Teacher P in two courses whose links bear different names: its row shows the mixed value.
    const uint32_t p = Professeur("PARTAGE"), q = Professeur("AUTRE");
    const uint32_t a = CoursDe(trimestres), b = CoursDe(trimestres);
    const uint32_t ra = Relation(a, 0, p), rb = Relation(b, 0, p);
    Relation(a, 0, q);
    Relation(b, 0, q);
    Relation(a, 2, Classe("5A"));
    Relation(b, 2, Classe("5B"));
    ASSERT_TRUE(ModifierNomGroupeRelation(ra, "G1"));
    ASSERT_TRUE(ModifierNomGroupeRelation(rb, "G2"));
    // A one-teacher course whose link names a group of its own: made consistent when the window opens.
    const uint32_t seul = CoursDe(trimestres);
    const uint32_t profSeul = Professeur("SEUL");
    const uint32_t rs = Relation(seul, 0, profSeul);
    Relation(seul, 2, Classe("5C"));
    ASSERT_TRUE(ModifierNomGroupeRelation(rs, "ISOLE"));

    TFichePrecisions fiche({a, b});
    fiche.show();
    QCoreApplication::processEvents();
    int32_t ligneP = 0;
    for (int32_t i = 1; i <= int32_t(fiche.Lignes().size()); ++i)
        if (fiche.Lignes()[size_t(i) - 1]->Professeur == p)
            ligneP = i;
    ASSERT_GT(ligneP, 0);
    EXPECT_FALSE(fiche.NomGroupeFige(ligneP));
    EXPECT_EQ(fiche.TexteCellule("9", ligneP), "XXX");
    // The mixed value is never offered: the entry opens empty; Escape keeps both names.
    QString offert = QStringLiteral("?");
    TaperDansLaCellule(QStringLiteral("\x1b"), &offert);
    fiche.CliquerCellule("9", ligneP);
    EXPECT_TRUE(offert.isEmpty()) << offert.toStdString();
    std::string nom;
    NomGroupeRelation(ra, nom);
    EXPECT_EQ(nom, "G1");
    // A typed name, trimmed, goes to every link of the row; the entry lies over the row's name cell, the last
    // one shown (hidden columns come before it).
    QRect place;
    TaperDansLaCellule(QStringLiteral("  Demi-groupe é  "), nullptr, &place);
    fiche.CliquerCellule("9", ligneP);
    TVokStringList* l = fiche.ListePrecisions->Liste();
    const QRect cellule = l->RectangleCellule(l->ColCount() - 1, l->FixedRows() + ligneP - 1);
    EXPECT_FALSE(cellule.isEmpty());
    EXPECT_EQ(place.left(), cellule.left());
    EXPECT_EQ(place.top(), cellule.top());
    NomGroupeRelation(ra, nom);
    EXPECT_EQ(nom, "Demi-groupe é");
    NomGroupeRelation(rb, nom);
    EXPECT_EQ(nom, "Demi-groupe é");
    EXPECT_EQ(fiche.TexteCellule("9", ligneP), "Demi-groupe é");
    // Offered as it stands; an empty entry clears it.
    TaperDansLaCellule(QString(), &offert);
    fiche.CliquerCellule("9", ligneP);
    EXPECT_EQ(offert, QStringLiteral("Demi-groupe é"));
    NomGroupeRelation(rb, nom);
    EXPECT_EQ(nom, "");
    EXPECT_EQ(fiche.TexteCellule("9", ligneP), "");
    fiche.hide();

    {
        // Alone in each of its courses, a teacher's name would go back to the courses' own on closing: not offered.
        const uint32_t autre = CoursDe(trimestres);
        Relation(autre, 0, profSeul);
        Relation(autre, 2, Classe("5D"));
        TFichePrecisions deux({seul, autre});
        deux.show();
        QCoreApplication::processEvents();
        ASSERT_EQ(deux.Lignes().size(), 1u);
        EXPECT_FALSE(deux.UnSeulProfesseur);
        EXPECT_TRUE(deux.NomGroupeFige(1));
        deux.CliquerCellule("9", 1);
        EXPECT_EQ(ChampTexteOuvert(), nullptr);
        deux.hide();
    }
    TFichePrecisions unProfesseur({seul});
    NomGroupeRelation(rs, nom);
    EXPECT_EQ(nom, "");
    unProfesseur.show();
    QCoreApplication::processEvents();
    ASSERT_TRUE(unProfesseur.UnSeulProfesseur);
    // Read-only for one teacher: no entry opens.
    unProfesseur.CliquerCellule("9", 1);
    EXPECT_EQ(ChampTexteOuvert(), nullptr);
    unProfesseur.hide();
}

TEST_F(FicPreciTest, MatieresPrefereesParLeCrayon)
{
    GardeValeur garde(CrochetsDeRepartitionPrecisions(), moteur.Crochets());
    const uint32_t c = CoursDe(trimestres);
    const uint32_t martin = Professeur("MARTIN");
    Relation(c, 0, martin);
    Relation(c, 0, Professeur("DUBOIS"));
    Relation(c, 2, Classe("3A"));
    ASSERT_TRUE(CreerMatiere("PHYS", "Physique"));
    const uint32_t physique = XiNumeroCourant(cadre::Handle(TableMatiere));
    {
        void* h = cadre::Handle(TableProfesseur);
        XiPositionGuard position(h);
        ASSERT_TRUE(XiLireArticle(h, martin));
        ASSERT_TRUE(ModifierMatierePrefProfesseurCourant(physique));
    }
    TFichePrecisions fiche({c});
    fiche.show();
    QCoreApplication::processEvents();
    int32_t ligne = 0;
    for (int32_t i = 1; i <= int32_t(fiche.Lignes().size()); ++i)
        if (fiche.Lignes()[size_t(i) - 1]->Professeur == martin)
            ligne = i;
    ASSERT_GT(ligne, 0);
    const std::string avant = fiche.TexteCellule("2", ligne);
    {
        // Refused: nothing changes.
        MessagesEnregistres messages(ResultatMessage::Non);
        fiche.AppliquerMatieresPreferees();
        ASSERT_EQ(messages.Nombre(), 1u);
        EXPECT_EQ(messages.Recus[0].Texte, TraduireCle("FicPreciConfirmerPrecisionMatierePref"));
    }
    EXPECT_EQ(fiche.TexteCellule("2", ligne), avant);
    {
        MessagesEnregistres messages(ResultatMessage::Oui);
        fiche.AppliquerMatieresPreferees();
    }
    const std::string apres = fiche.TexteCellule("2", ligne);
    EXPECT_TRUE(apres.find("PHYS") != std::string::npos || apres.find("Physique") != std::string::npos) << apres;
    fiche.hide();
}

TEST_F(FicPreciTest, ChoixDesClassesDUnProfesseur)
{
    GardeValeur garde(CrochetsDeRepartitionPrecisions(), moteur.Crochets());
    const uint32_t c = CoursDe(trimestres);
    Changer(c, [](TCours& k) {
        k.Duree = 2;
        k.Periode = 2;
    });
    Relation(c, 0, Professeur("MARTIN"));
    Relation(c, 0, Professeur("DUBOIS"));
    const uint32_t a = Classe("4A"), b = Classe("4B");
    Relation(c, 2, a);
    Relation(c, 2, b);
    // 4B reaches the course only through a group of it.
    ASSERT_TRUE(groupes::CreerGroupe("GRB"));
    const uint32_t g = XiNumeroCourant(cadre::Handle(groupes::TableGroupe));
    ASSERT_TRUE(CreerRelationGroupeComposante(g, b, GenreRessource::Classe));
    Relation(c, 1, g);

    TFichePrecisions fiche({c});
    fiche.show();
    QCoreApplication::processEvents();
    ASSERT_EQ(fiche.Lignes().size(), 2u);
    ASSERT_TRUE(fiche.ChoisirLigne(1));
    std::vector<uint32_t> ordre;
    for (const TRessourceLigne* r : RessourcesLigne(GenreRessource::Classe))
        ordre.push_back(r->Ressource);
    ASSERT_EQ(ordre.size(), 2u);
    const int32_t rangA = ordre[0] == a ? 0 : 1, rangB = 1 - rangA;

    MessagesEnregistres messages;
    GardeValeur<std::function<QRect()>> ecran{TFicheSelection::GeometrieEcran, [] { return QRect(0, 0, 1280, 1024); }};
    fiche.move(40, 30);
    bool grise = false;
    const auto ReponseChoix = [&](TFicheSelection* f) {
        EXPECT_EQ(f->Caption(), TexteTraduit("FicPreciClasse"));
        // Beside the window, at its top; the teacher's classes may be validated as they come.
        EXPECT_EQ(f->pos(), QPoint(fiche.x() + fiche.width(), fiche.y()));
        EXPECT_TRUE(f->BoutonValider->isEnabled());
        TVokStringList* l = f->ListeSelection->Liste();
        const QImage image = Capturer(*f->ListeSelection, QStringLiteral("fic-preci-choix-classes"));
        // The class reached through its group is written in grey.
        const QRect rB = l->RectangleCellule(1, l->FixedRows() + rangB).translated(l->viewport()->mapTo(f->ListeSelection, QPoint()));
        int32_t sombre = 255;
        for (int32_t x = rB.left(); x < rB.right(); ++x)
            for (int32_t y = rB.top(); y < rB.bottom(); ++y)
                sombre = std::min(sombre, image.pixelColor(x, y).green());
        // Grey ink: its darkest pixel is neither black nor the background.
        grise = sombre > 90 && sombre < 180;
        // A click on it is refused with the reason; a click on 4A takes it out; then validated.
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->RectangleCellule(1, l->FixedRows() + rangB).center());
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->RectangleCellule(1, l->FixedRows() + rangA).center());
        // The tick shows the choice, the row stays unselected, and the choice may still be validated.
        EXPECT_EQ(f->ListeSelection->NombreLignesSelectionnees(), 0);
        EXPECT_TRUE(f->BoutonValider->isEnabled());
        QTest::mouseClick(f->BoutonValider, Qt::LeftButton);
    };
    int n = 0;
    QTimer veille;
    veille.setInterval(5);
    QObject::connect(&veille, &QTimer::timeout, [&] {
        TFicheSelection* f = FicheSelection();
        if (f == nullptr || !f->isVisible())
            return;
        veille.stop();
        ++n;
        ReponseChoix(f);
        if (f->isVisible())
            f->Annuler();
    });
    veille.start();
    fiche.CliquerCellule("4", 1);
    veille.stop();
    EXPECT_EQ(n, 1);
    EXPECT_TRUE(grise);
    ASSERT_EQ(messages.Nombre(), 1u);
    EXPECT_NE(messages.Textes()[0].find(TraduireCle("FicCrsCoManipulerViaGroupe")), std::string::npos);
    EXPECT_NE(messages.Textes()[0].find("GRB"), std::string::npos);
    // The first teacher no longer serves 4A; the course now holds precisions.
    EXPECT_EQ(fiche.TexteCellule("4", 1).find("4A"), std::string::npos) << fiche.TexteCellule("4", 1);
    EXPECT_NE(EtatPrecisionsDuCours(c) & 1, 0u);
    fiche.hide();
}

TEST_F(FicPreciTest, AlternanceEtPonderationDUneLigne)
{
    GardeValeur garde(CrochetsDeRepartitionPrecisions(), moteur.Crochets());
    if (IdentAlternanceParDefaut() == 0)
        CreerAlternancesParDefaut();
    ASSERT_TRUE(CreerAlternance("QY", 1, 0, S::Toutes()));
    const uint32_t qy = AlternanceCourante();
    ASSERT_TRUE(CreerAlternance("QZ", 1, 0, S::Toutes()));
    const uint32_t qz = AlternanceCourante();
    ASSERT_TRUE(CreerPonderation(2.5, 2, false));
    const uint32_t ponderation = XiNumeroCourant(cadre::Handle(TablePonderation));
    ASSERT_TRUE(CreerMatiere("PHYS", "Physique"));
    const uint32_t physique = XiNumeroCourant(cadre::Handle(TableMatiere));
    // MARTIN in two courses, its links of different alternations and of one subject; DUBOIS with neither.
    const uint32_t martin = Professeur("MARTIN"), dubois = Professeur("DUBOIS");
    const uint32_t a = CoursDe(trimestres), b = CoursDe(trimestres);
    const uint32_t ra = Relation(a, 0, martin), rb = Relation(b, 0, martin), rd = Relation(a, 0, dubois);
    Relation(b, 0, dubois);
    const uint32_t classeA = Classe("4A"), classeB = Classe("4B");
    Relation(a, 2, classeA);
    Relation(b, 2, classeB);
    ASSERT_TRUE(ModifierAlternanceRelation(ra, qy));
    ASSERT_TRUE(ModifierMatiereRelation(ra, physique));
    ASSERT_TRUE(ModifierMatiereRelation(rb, physique));

    TFichePrecisions fiche({a, b});
    fiche.show();
    QCoreApplication::processEvents();
    int32_t ligneMartin = 0, ligneDubois = 0;
    for (int32_t i = 1; i <= int32_t(fiche.Lignes().size()); ++i)
        (fiche.Lignes()[size_t(i) - 1]->Professeur == martin ? ligneMartin : ligneDubois) = i;
    ASSERT_GT(ligneMartin, 0);
    ASSERT_GT(ligneDubois, 0);
    // Links that disagree show "++", links with none of their own an empty cell.
    EXPECT_EQ(fiche.TexteCellule("7", ligneMartin), "++");
    EXPECT_EQ(fiche.TexteCellule("7", ligneDubois), "");
    EXPECT_EQ(fiche.TexteCellule("8", ligneDubois), "");

    // The chooser sees the subject table on the row's one subject, and is answered QZ; then the weighting
    // chooser, on a row without a subject, the subject table on its first subject, answered the weighting;
    // then that one closed.
    // Both choosers open over the window moved 12 pixels down (beside it, 12 pixels above that rectangle's top),
    // on a screen wide enough for them to stand there.
    std::vector<uint32_t> matieresVues;
    std::vector<QPoint> places;
    const auto matiereCourante = [] { return XiNumeroCourant(cadre::Handle(TableMatiere)); };
    vok::test::ReponsesSelection utilisateur({"QZ", LibellePonderation(ponderation), ""}, [&] {
        matieresVues.push_back(matiereCourante());
        places.emplace_back(fiche.x() + fiche.width(), fiche.y());
    });
    GardeValeur<std::function<QRect()>> ecran{TFicheSelection::GeometrieEcran, [] { return QRect(0, 0, 4000, 3000); }};
    fiche.move(40, 30);
    InitialiserMAJRessources();
    ASSERT_FALSE(RessourceMarquee(GenreRessource::Classe, classeA));
    fiche.CliquerCellule("7", ligneMartin);
    EXPECT_EQ(utilisateur.Places, places);
    EXPECT_EQ(matieresVues, std::vector<uint32_t>{physique});
    EXPECT_EQ(AlternanceDeRelation(ra), qz);
    EXPECT_EQ(AlternanceDeRelation(rb), qz);
    EXPECT_NE(AlternanceDeRelation(rd), qz);
    const std::string alternance = fiche.TexteCellule("7", ligneMartin);
    EXPECT_EQ(alternance.substr(0, 2), std::to_string(NumerateurAlternance(qz)) + "/") << alternance;
    // Its classes are counted again.
    EXPECT_TRUE(RessourceMarquee(GenreRessource::Classe, classeA));
    EXPECT_TRUE(RessourceMarquee(GenreRessource::Classe, classeB));

    XiPremier(cadre::Handle(TableMatiere), 3);
    const uint32_t premiere = matiereCourante();
    XiLireArticle(cadre::Handle(TableMatiere), physique);
    fiche.CliquerCellule("8", ligneDubois);
    EXPECT_EQ(utilisateur.Places, places);
    EXPECT_EQ(places.size(), 2u);
    EXPECT_EQ(matieresVues, (std::vector<uint32_t>{physique, premiere}));
    EXPECT_EQ(PonderationDeRelation(rd), ponderation);
    EXPECT_NE(PonderationDeRelation(ra), ponderation);
    EXPECT_EQ(fiche.TexteCellule("8", ligneDubois), LibellePonderation(ponderation));
    EXPECT_FALSE(fiche.TexteCellule("8", ligneDubois).empty());
    EXPECT_EQ(fiche.TexteCellule("8", ligneMartin), "");
    // Cancelled: nothing changes.
    fiche.CliquerCellule("8", ligneMartin);
    EXPECT_EQ(utilisateur.Places.size(), 3u);
    EXPECT_NE(PonderationDeRelation(ra), ponderation);
    fiche.hide();
}

TEST_F(FicPreciTest, LaCommandeOuvreLaFenetreEtTrieLaListeDesClasses)
{
    GardeValeur garde(CrochetsDeRepartitionPrecisions(), moteur.Crochets());
    const uint32_t c = CoursDeuxProfesseurs();
    Selectionner({c});
    // The timetable workgroup shows the class list, whose sort waits.
    Installer(CrochetsDeLaFicheCours().GroupeDeTravail, [] { return uint8_t(3); });
    Installer(CrochetsDesAffichages().GenreAffichageCourant, [] { return GenreAffichage::Classes; });
    GardeValeur tri(EtatTriListes());
    EtatTriListes().TriClassesEnAttente = true;
    EtatTriListes().TriGroupesEnAttente = true;
    MessagesEnregistres messages(ResultatMessage::Oui);
    int32_t vue = 0;
    std::string titre;
    QTimer veille;
    veille.setInterval(5);
    QObject::connect(&veille, &QTimer::timeout, [&] {
        TFichePrecisions* f = FichePrecisions();
        if (f == nullptr || !f->isVisible())
            return;
        veille.stop();
        ++vue;
        titre = f->Caption().toStdString();
        QTest::mouseClick(f->BoutonFermer, Qt::LeftButton);
    });
    veille.start();
    PreciserParProfesseur();
    veille.stop();
    EXPECT_EQ(vue, 1);
    EXPECT_EQ(titre, (TexteTraduit("FicPreciTitreFiche") + QStringLiteral(" (1 ") + TexteTraduit("FicPrecicours") +
                      QStringLiteral(")")).toStdString());
    EXPECT_FALSE(FenetrePrecisionsAffichee());
    EXPECT_EQ(Selection(), std::vector<uint32_t>{c});
    // The class list sorted again, the group list left for when it shows.
    EXPECT_FALSE(EtatTriListes().TriClassesEnAttente);
    EXPECT_TRUE(EtatTriListes().TriGroupesEnAttente);
}

TEST_F(FicPreciTest, AuMasquageEtatDeRepartitionEtPrioritesDesSalles)
{
    GardeValeur garde(CrochetsDeRepartitionPrecisions(), moteur.Crochets());
    const uint32_t c = CoursDeuxProfesseurs();
    const uint32_t gymnase = Salle("GYMNASE", 3);
    Relation(c, 4, gymnase);
    // A stale distribution mark on a course without mode.
    Changer(c, [](TCours& k) { k.InfosCours = uint16_t(k.InfosCours | C_BitRessourceInutilisee); });
    const auto priorites = [gymnase] {
        int32_t n = 0;
        ParcourirPrioritesDeGroupeDeSalles(gymnase, [&n] {
            ++n;
            return false;
        });
        return n;
    };
    EXPECT_EQ(priorites(), 0);
    {
        TFichePrecisions fiche({c});
        fiche.show();
        QCoreApplication::processEvents();
        fiche.hide();
    }
    EXPECT_EQ(Lu(c).InfosCours & C_BitRessourceInutilisee, 0);
    // The two teachers and the class that use the room group, ranked.
    EXPECT_EQ(priorites(), 3);
}

} // namespace test_fic_preci
