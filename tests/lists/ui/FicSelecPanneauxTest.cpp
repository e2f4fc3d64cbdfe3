#include "lists/ui/FicSelec.h"

#include "controls/base/QxLabel.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/lists/QxSkinListe.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/base/Crochets.h"
#include "lists/ChoixRessourcesCours.h"
#include "model/calendar/ui/FicParametreEtablissementPeriodes.h"
#include "model/records/Groupes.h"
#include "model/records/RelationsGroupeComposante.h"
#include "support/EcoleCalcul.h"
#include "support/GardeValeur.h"

#include <gtest/gtest.h>

#include <QtCore/QTimer>

#include <algorithm>
#include <string>
#include <vector>

// The selection window's panels over the placed school: which show for the kind and its options, stacked
// without overlap around the list, and the constraint choice wired to the accepted sets; the rows that may
// join a multiple choice of groups; the co-teaching box.

namespace fic_selec_panneaux_test {

using namespace vok::test;

// Runs `action` once the window shows, within the test's scope; the window is then cancelled.
class Pendant {
public:
    explicit Pendant(std::function<void(TFicheSelection&)> action) : FAction(std::move(action))
    {
        FVeille.setInterval(5);
        QObject::connect(&FVeille, &QTimer::timeout, [this] {
            TFicheSelection* f = FicheSelection();
            if (!f->isVisible())
                return;
            FVeille.stop();
            FFaite = true;
            FAction(*f);
            if (f->isVisible())
                f->Annuler();
        });
        FVeille.start();
    }
    ~Pendant() { EXPECT_TRUE(FFaite) << "la fenêtre de sélection ne s'est pas montrée"; }

private:
    std::function<void(TFicheSelection&)> FAction;
    QTimer FVeille;
    bool FFaite = false;
};

class FicSelecPanneauxTest : public EcoleCalcul {
protected:
    void SetUp() override
    {
        EcoleCalcul::SetUp();
        Installer(TableOptionsSelection(), TableOptionsSelection());
        Installer(ContraintesAcceptees(), ContraintesAcceptees());
        InitialiserOptionsSelection();
        InitialiserContraintesAcceptees();
        for (OptionsTypeSelection& o : TableOptionsSelection())
            o.UniquementExtraits = 0;
    }
    void TearDown() override
    {
        FicheSelection()->Contexte = {};
        EcoleCalcul::TearDown();
    }
    GardeValeur<uint8_t> type{TypeSelection()};
    GardeValeur<bool> placer{PlacerAuProchainAffichage(), false};
    GardeValeur<std::function<QRect()>> ecran{TFicheSelection::GeometrieEcran, [] { return QRect(0, 0, 1280, 1024); }};

    TFicheSelection& F() { return *FicheSelection(); }
    // A course choice of the kind for the one placed course c1, as a course window asks it.
    void PreparerPourC1(uint8_t type)
    {
        F().Contexte = {};
        F().Contexte.CoursContexte = {c1};
        F().Preparer(type, 0, false, true, false);
    }
    // The visible panels of the client area, by name, and whether they and the list overlap.
    static std::vector<std::string> Visibles(TFicheSelection& f, bool& chevauchement)
    {
        std::vector<QWidget*> montres;
        for (QWidget* w : {f.PanelSTSWEB, f.PanelModalite, static_cast<QWidget*>(f.LabelExportSolvane),
                           static_cast<QWidget*>(f.CheckBoxExtrait), f.PanelCorrespondance1, f.PanelCorrespondance2,
                           f.PanelContraintesRessource, f.PanelContraintesDetaillees, f.PanelMEF,
                           f.PanelCheckBoxAffectation, f.PanelCoEnseignement})
            if (!w->isHidden())
                montres.push_back(w);
        std::vector<std::string> noms;
        for (QWidget* w : montres)
            noms.push_back(w->objectName().toStdString());
        montres.push_back(f.ListeSelection);
        montres.push_back(f.PanelBoutons);
        chevauchement = false;
        for (size_t i = 0; i < montres.size(); ++i) {
            const QRect a = montres[i]->geometry();
            if (a.bottom() >= f.ClientHeight() || a.right() >= f.ClientWidth())
                chevauchement = true;
            for (size_t j = i + 1; j < montres.size(); ++j)
                if (a.intersects(montres[j]->geometry()))
                    chevauchement = true;
        }
        std::sort(noms.begin(), noms.end());
        return noms;
    }
};

TEST(FicSelecDetails, HeightFollowsTheLines)
{
    for (auto [lignes, hauteur] : std::vector<std::pair<size_t, int32_t>>{{3, 62}, {6, 62}, {7, 80}, {8, 98}, {9, 118}, {11, 118}})
        EXPECT_EQ(HauteurDetailsContraintes(lignes), hauteur) << lignes;
}

// Each option shows its panel, and only it; the panels and the list never overlap.
TEST_F(FicSelecPanneauxTest, PanelsShownByKindAndOption)
{
    struct Cas {
        uint8_t Type;
        std::function<void(OptionsTypeSelection&)> Option;
        std::vector<std::string> Panneaux;
    };
    for (const Cas& c : std::vector<Cas>{
             {0, [](OptionsTypeSelection&) {}, {}},
             {0, [](OptionsTypeSelection& o) { o.AvecExtraction = 1; }, {"CheckBoxExtrait"}},
             {14, [](OptionsTypeSelection& o) { o.ControleSTSWeb = 1; }, {"PanelSTSWEB"}},
             {15, [](OptionsTypeSelection& o) { o.ControleModalite = 1; o.AvecCoEnseignement = 1; },
              {"PanelCoEnseignement", "PanelModalite"}},
             {16, [](OptionsTypeSelection&) {}, {"LabelExportSolvane"}},
             {0, [](OptionsTypeSelection& o) { o.AvecCorrespondance = 1; }, {"PanelCorrespondance1", "PanelCorrespondance2"}},
             {0, [](OptionsTypeSelection& o) { o.AvecAffectation = 1; }, {"PanelCheckBoxAffectation"}},
             {0, [](OptionsTypeSelection& o) { o.ControleMEF = 1; }, {"PanelMEF"}},
         }) {
        F().Contexte = {};
        F().Preparer(c.Type, 0, false, false, false);
        OptionsTypeSelection& o = TableOptionsSelection()[c.Type];
        const OptionsTypeSelection avant = o;
        c.Option(o);
        std::vector<std::string> vus;
        bool chevauchement = true;
        int32_t largeur = 0;
        {
            const Pendant attente([&](TFicheSelection& f) {
                vus = Visibles(f, chevauchement);
                largeur = f.ClientWidth();
            });
            F().Executer(QRect(), 3);
        }
        o = avant;
        EXPECT_EQ(vus, c.Panneaux) << int(c.Type);
        EXPECT_FALSE(chevauchement) << int(c.Type);
        EXPECT_GE(largeur, 100);
    }
}

// One placed course: the constraint choice shows; the radio buttons and boxes change the kind's accepted set,
// the details fold with their button and the window shortens by their height.
TEST_F(FicSelecPanneauxTest, ConstraintChoiceForOnePlacedCourse)
{
    PreparerPourC1(2);
    ASSERT_TRUE(F().AvecDiagnostic());
    const std::vector<size_t> lignes = DisposerLignesContraintes(2);
    bool libresAuDebut = false, detailsAuDebut = true, detailsAvec = false, avecDefaut = false, souple = true,
         libres = false, detailsSans = true, chevauchement = true;
    int32_t hauteurDetails = 0, lignesMontrees = 0, avant = 0, apres = 0;
    {
        const Pendant attente([&](TFicheSelection& f) {
            libresAuDebut = f.RBSansContraintes->Checked() && !f.FiltreContraintes();
            detailsAuDebut = f.PanelContraintesDetaillees->isVisible();
            f.RBAvecContraintes->Cliquer();
            detailsAvec = f.PanelContraintesDetaillees->isVisible() && f.BtnLegende->isVisible();
            avecDefaut = ContraintesAcceptees()[2] == ContraintesParDefaut(2);
            hauteurDetails = f.PanelContraintesDetaillees->height();
            for (QWidget* p : f.PanelsContraintes)
                lignesMontrees += p->isHidden() ? 0 : 1;
            Visibles(f, chevauchement);
            f.CasesContraintes[2]->Cliquer();
            souple = (ContraintesAcceptees()[2] & (uint64_t{1} << TagIndisponibiliteSouple(2))) != 0;
            avant = f.ClientHeight();
            f.BtnLegendeClick();
            apres = f.ClientHeight();
            f.RBSansContraintes->Cliquer();
            libres = ContraintesAcceptees()[2] == ContraintesLibres;
            detailsSans = f.PanelContraintesDetaillees->isVisible();
        });
        F().Executer(QRect(), F().ListeSelection->RowCount());
    }
    EXPECT_TRUE(libresAuDebut);
    EXPECT_FALSE(detailsAuDebut);
    EXPECT_TRUE(detailsAvec);
    EXPECT_TRUE(avecDefaut);
    EXPECT_EQ(lignesMontrees, static_cast<int32_t>(lignes.size()));
    EXPECT_EQ(hauteurDetails, HauteurDetailsContraintes(lignes.size()));
    EXPECT_FALSE(chevauchement);
    EXPECT_FALSE(souple) << "la case décochée retire son type";
    EXPECT_EQ(avant - apres, hauteurDetails + 2);
    EXPECT_TRUE(libres);
    EXPECT_FALSE(detailsSans);
}

// Several courses in the selection: the free-period buttons show and set LibreTotalement.
TEST_F(FicSelecPanneauxTest, FreeOverAllOrSomeCourses)
{
    F().Contexte = {};
    F().Contexte.CoursContexte = {c1, c2};
    F().Preparer(2, 0, false, true, false);
    EXPECT_FALSE(F().AvecDiagnostic());
    TableOptionsSelection()[2].LibreTotalement = 1;
    bool montres = false, total = false;
    uint8_t apres = 1;
    {
        const Pendant attente([&](TFicheSelection& f) {
            montres = f.BtnTotalementLibre->isVisible() && f.BtnPartiellementLibre->isVisible();
            total = f.BtnTotalementLibre->Checked();
            f.BtnPartiellementLibre->Cliquer();
            apres = TableOptionsSelection()[2].LibreTotalement;
        });
        F().Executer(QRect(), F().ListeSelection->RowCount());
    }
    EXPECT_TRUE(montres);
    EXPECT_TRUE(total);
    EXPECT_EQ(apres, 0);
    EXPECT_GE(F().ClientWidth(), 200);
}

// A multiple choice of groups for a course: with Ctrl, a group sharing students with one already chosen does
// not join, one of other students does; a plain click still takes any group alone.
TEST_F(FicSelecPanneauxTest, GroupsSharingStudentsDoNotJoinTheChoice)
{
    auto nouveauGroupe = [](const char* nom, uint32_t classe) {
        EXPECT_TRUE(groupes::CreerGroupe(nom));
        const uint32_t g = XiNumeroCourant(cadre::Handle(groupes::TableGroupe));
        EXPECT_TRUE(CreerRelationGroupeComposante(g, classe, GClasse));
        return g;
    };
    // Latin and Greek over the first class, sport over the second.
    ASSERT_TRUE(CreerRelationGroupeComposante(groupe, classe1, GClasse));
    const uint32_t grec = nouveauGroupe("Grec", classe1);
    const uint32_t sport = nouveauGroupe("Sport", classe2);
    const uint32_t cours = CoursSeul(1);
    auto ligne = [](uint32_t g) {
        EXPECT_TRUE(ChercherLigneSelection(GGroupe, g));
        return uint32_t(LigneListeCourante());
    };
    struct Cas {
        int32_t ContexteCours;
        std::vector<uint32_t> Joints;
    };
    // An extraction window open (context 3) leaves the rows free to join.
    for (const Cas& c : {Cas{0, {groupe, sport}}, Cas{3, {grec, groupe, sport}}}) {
        F().Contexte = {};
        F().Contexte.CoursContexte = {cours};
        F().Contexte.ContexteCours = c.ContexteCours;
        F().Preparer(3, 0, false, true, false);
        F().ListeSelection->Liste()->SetVokOptions(AvecMultiSelec | AvecModification);
        std::vector<uint32_t> joints, attendus, seul;
        {
            const Pendant attente([&](TFicheSelection& f) {
                f.ListeSelection->CliquerLignes({ligne(groupe), ligne(grec), ligne(sport)});
                for (int32_t i = 1; i <= f.ListeSelection->NombreLignesSelectionnees(); ++i)
                    joints.push_back(f.ListeSelection->LigneSelectionnee(i));
                f.ListeSelection->CliquerLigne(ligne(grec));
                for (int32_t i = 1; i <= f.ListeSelection->NombreLignesSelectionnees(); ++i)
                    seul.push_back(f.ListeSelection->LigneSelectionnee(i));
            });
            F().Executer(QRect(), F().ListeSelection->RowCount());
        }
        for (uint32_t g : c.Joints)
            attendus.push_back(ligne(g));
        std::sort(attendus.begin(), attendus.end());
        std::sort(joints.begin(), joints.end());
        EXPECT_EQ(joints, attendus) << "contexte " << c.ContexteCours;
        EXPECT_EQ(seul, (std::vector<uint32_t>{ligne(grec)})) << "contexte " << c.ContexteCours;
    }
}

// The co-teaching box of the modality choice: ticked for a course of one teacher it unticks and the help page
// opens; for a course of two teachers it stays ticked and the choice may be validated without a modality.
TEST_F(FicSelecPanneauxTest, CoTeachingBoxOnlyForCoursesThatCanBeCoTaught)
{
    // The help pages are not built yet: the page asked is recorded.
    std::vector<std::string> pages;
    TInstallationCrochet aide(CrochetsDeLaFichePeriodes().AfficherAide,
                              std::function<void(const std::string&)>([&](const std::string& page) {
                                  pages.push_back(page);
                              }));
    const uint32_t deux = Cours(1, {{GProf, prof1}, {GProf, prof2}, {GClasse, classe2}});
    Modifier(deux, [](TCours& k) {
        k.DansDomaine = 1;
        k.EstExtrait = 1;
    });
    struct Cas {
        uint32_t Cours;
        bool Coche;
        size_t Pages;
    };
    for (const Cas& c : {Cas{c1, false, 1}, Cas{deux, true, 0}}) {
        pages.clear();
        TableOptionsSelection()[15].AvecCoEnseignement = 1;
        TableOptionsSelection()[15].CoursCoEnseignement = 0;
        F().Contexte = {};
        F().Contexte.CoursContexte = {c.Cours};
        F().Preparer(15, 4, false, true, false);
        bool montre = false, coche = !c.Coche, validable = !c.Coche;
        uint8_t option = 9;
        {
            const Pendant attente([&](TFicheSelection& f) {
                montre = f.PanelCoEnseignement->isVisible() && f.BoutonAideCoEnseignement->isVisible();
                f.CBCoursCoEnseignement->Cliquer();
                coche = f.CBCoursCoEnseignement->Checked();
                option = TableOptionsSelection()[15].CoursCoEnseignement;
                validable = f.BoutonValider->isEnabled();
            });
            F().Executer(QRect(), F().ListeSelection->RowCount());
        }
        EXPECT_TRUE(montre);
        EXPECT_EQ(coche, c.Coche) << c.Cours;
        EXPECT_EQ(option, c.Coche ? 1 : 0) << c.Cours;
        EXPECT_EQ(validable, c.Coche) << c.Cours;
        EXPECT_EQ(pages, std::vector<std::string>(c.Pages, "MFicheCoEnseignement")) << c.Cours;
    }
    pages.clear();
    const Pendant attente([](TFicheSelection& f) { f.BoutonAideCoEnseignement->Cliquer(); });
    F().Executer(QRect(), F().ListeSelection->RowCount());
    EXPECT_EQ(pages, std::vector<std::string>{"MFicheCoEnseignement"});
}

} // namespace fic_selec_panneaux_test
