// The prints of the repartition tab's teaching teams, allocation by discipline and allocation by teacher: how their lines fall on the
// pages, the rows and texts they take from the displays, and their PDF output reached from the print command.

#include "repartition/ui/FicImpRepartitionConsommationDiscipline.h"
#include "repartition/ui/FicImpRepartitionEquipePedagogique.h"
#include "repartition/ui/FicImpRepartitionParProfesseur.h"
#include "repartition/ui/FicheRepartitionParProfesseur.h"
#include "repartition/ui/ListeServicesRepartition.h"
#include "repartition/ui/FicheRepartitionParDiscipline.h"

#include "forecast/ui/FicAffRepartitionEquipePedagogique.h"
#include "repartition/TableRepartitionDisciplines.h"
#include "repartition/WinRelationServiceRepartClasse.h"
#include "repartition/WinServiceRepartition.h"

#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/lists/WinAffichage.h"
#include "datafile/CadreTables.h"
#include "datafile/CadreTablesOutils.h"
#include "datafile/Xi.h"
#include "framework/files/Proprietes.h"
#include "framework/time/ListeCardinaux.h"
#include "framework/time/OutilDuree.h"
#include "framework/base/Dictionnaire.h"
#include "lists/WinAffClasse.h"
#include "model/records/Disciplines.h"
#include "model/records/Professeurs.h"
#include "model/records/WinAffRessource.h"
#include "model/records/WinMatiere.h"
#include "printing/DefinitionsImpression.h"
#include "printing/DestinationPdf.h"
#include "printing/VCLPrint.h"
#include "printing/lists/VclQrReport.h"
#include "printing/ui/ApercuRapport.h"
#include "printing/ui/QxSkinImprimante.h"
#include "support/Commande.h"
#include "support/DossierTemporaire.h"
#include "support/EcolePlacement.h"
#include "support/MessagesEnregistres.h"
#include "support/ServicesRepartitionDeTest.h"
#include "support/ui/AffichageDeTest.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtPrintSupport/QPrintPreviewWidget>
#include <QtWidgets/QApplication>

#include <algorithm>
#include <string>
#include <vector>

namespace test_fic_imp_repartition {

constexpr double Heure = 1.0 / 24;
std::string H(double heures) { return TOutilDuree::DureeEnChaine(TypeDuree{heures * Heure}); }

// ---- the teaching teams' pages ----

namespace GE = GenreLigneEquipeImp;

TClasseImpEquipe Classe(const std::string& nom, size_t lignes)
{
    TClasseImpEquipe c;
    c.Titre = nom;
    c.Total = "T" + nom;
    for (size_t i = 0; i < lignes; ++i) {
        TLigneImpEquipePedagogique l;
        l.Matiere = nom + std::to_string(i);
        c.Lignes.push_back(l);
    }
    return c;
}

// Where each class title falls: "line:title", from 0.
std::string Titres(const std::vector<TLigneImpEquipePedagogique>& lignes)
{
    std::string v;
    for (size_t i = 0; i < lignes.size(); ++i)
        if (lignes[i].GenreLigne == GE::Titre)
            v += (v.empty() ? "" : " ") + std::to_string(i) + ":" + lignes[i].Titre;
    return v;
}

TEST(ImpressionEquipePedagogique, ClassesOnPagesOfFortyLines)
{
    struct TCas {
        const char* Nom;
        std::vector<std::pair<const char*, size_t>> Classes;
        bool UneClasseParPage;
        const char* Titres;
        size_t Lignes;
    };
    const TCas cas[] = {
        // A's 27 lines, its title, total and blank line leave 8 lines: B's 10 lines and 4 more go to the next page,
        // 4 lines and 4 more stay.
        {"10 lignes, 8 libres", {{"A", 27}, {"B", 10}}, false, "0:A 40:B", 55},
        {"4 lignes, 8 libres", {{"A", 27}, {"B", 4}}, false, "0:A 32:B", 40},
        // Longer than a page: its title, blank line and column titles again on the next page.
        {"plus d'une page", {{"A", 50}}, false, "0:A 40:A  (suite)", 58},
        // Its last team line ends the page: the total continues under the title.
        {"total en haut de page", {{"A", 37}}, false, "0:A 40:A  (suite)", 45},
        // Three lines left or fewer: a class that cannot be kept whole starts a page; four lines: it starts there.
        {"3 lignes libres", {{"A", 32}, {"B", 40}}, false, "0:A 40:B 80:B  (suite)", 88},
        {"4 lignes libres", {{"A", 31}, {"B", 40}}, false, "0:A 36:B 40:B  (suite) 80:B  (suite)", 87},
        {"une classe par page", {{"A", 3}, {"B", 3}, {"C", 3}}, true, "0:A 40:B 80:C", 120},
        {"classe sans équipe", {{"A", 0}, {"B", 2}}, false, "0:B", 7},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        std::vector<TClasseImpEquipe> classes;
        for (const auto& [nom, n] : c.Classes)
            classes.push_back(Classe(nom, n));
        const std::vector<TLigneImpEquipePedagogique> lignes =
            ConstruireImpressionEquipePedagogique(classes, 40, c.UneClasseParPage);
        EXPECT_EQ(Titres(lignes), c.Titres);
        EXPECT_EQ(lignes.size(), c.Lignes);
        for (size_t i = 0; i < lignes.size(); ++i)
            ASSERT_EQ(lignes[i].NumeroLigne, i + 1);
    }
}

// A class's lines in order: title, blank, column titles, its team lines, its total.
TEST(ImpressionEquipePedagogique, AClassTitleThenItsTeamThenItsTotal)
{
    const std::vector<TLigneImpEquipePedagogique> lignes = ConstruireImpressionEquipePedagogique({Classe("A", 2)}, 40, false);
    std::string genres;
    for (const TLigneImpEquipePedagogique& l : lignes)
        genres += std::to_string(l.GenreLigne);
    EXPECT_EQ(genres, "0412234");
    EXPECT_EQ(lignes[3].Matiere, "A0");
    EXPECT_EQ(lignes[5].Total, "TA");
}

TEST(ImpressionEquipePedagogique, TheTitleIsCutAtFiftyCharacters)
{
    const std::string long_ = std::string(30, 'X') + std::string(30, 'e') + "é";
    EXPECT_EQ(TitreImpEquipe("6A (25 élèves) Sixième", false), "6A (25 élèves) Sixième");
    EXPECT_EQ(TitreImpEquipe("6A (25 élèves) Sixième", true), "6A (25 élèves) Sixième  (suite)");
    EXPECT_EQ(TitreImpEquipe(long_, false), long_.substr(0, 50));
    EXPECT_EQ(TitreImpEquipe(long_, true), long_.substr(0, 41) + "  (suite)");
    std::string e;
    for (int i = 0; i < 60; ++i)
        e += "é";
    // Characters, not bytes.
    EXPECT_EQ(TitreImpEquipe(e, false).size(), 100u);
}

// The columns share what the hours column leaves in the weights 200, 30, 200, 200.
TEST(ImpressionEquipePedagogique, ColumnWidths)
{
    EXPECT_EQ(LargeursImpEquipe(1890 + 150, 150), (std::vector<double>{600, 90, 600, 600, 150}));
    const std::vector<double> c = LargeursImpConsommation(1400 * 10, 100);
    EXPECT_EQ(c, (std::vector<double>{3000, 5000, 1000, 1000, 1000, 1000, 1000, 1000}));
}

// ---- printing to PDF without a printer ----

class ImpressionPdf : public vok::test::EcolePlacement {
protected:
    ImpressionPdf() : EcolePlacement(0) { AvecCoursDeLEcole = false; }
    void TearDown() override
    {
        affichage.reset();
        EcolePlacement::TearDown();
    }
    // The text of the PDF, its ligatures undone.
    std::string TextePdf() const
    {
        std::string t = vok::test::SortieDeCommande("pdftotext -layout '" + (dossier / "impression.pdf").string() + "' -");
        for (const auto& [ligature, lettres] : {std::pair<std::string, std::string>{"ﬀ", "ff"}, {"ﬁ", "fi"}, {"ﬂ", "fl"}})
            for (size_t i = t.find(ligature); i != std::string::npos; i = t.find(ligature, i))
                t.replace(i, ligature.size(), lettres);
        return t;
    }
    std::string InfosPdf() const
    {
        return vok::test::SortieDeCommande("pdfinfo '" + (dossier / "impression.pdf").string() + "'");
    }
    static int32_t Pages(const std::string& texte) { return int32_t(std::count(texte.begin(), texte.end(), '\f')); }
    // The page count the preview shows for the form's button 1, its window closed then.
    static int32_t PagesApercu(TFicheImpListe& f)
    {
        int32_t pages = -1;
        vok::test::RepondreAuxModales([&] { EXPECT_FALSE(f.CliquerBouton(1)); },
                                      [&](QWidget& modale) {
                                          auto* apercu = dynamic_cast<TApercuRapport*>(&modale);
                                          ASSERT_NE(apercu, nullptr);
                                          QApplication::processEvents();
                                          pages = apercu->Apercu()->pageCount();
                                          apercu->reject();
                                      });
        return pages;
    }

    vok::test::MessagesEnregistres boite;
    vok::test::DossierTemporaire dossier{"vok-impression-repartition"};
    TInstallationPilotesImprimantes pilotes{{std::make_shared<TDestinationPdf>()}};
    TInstallationCrochet<std::function<std::string(const std::string&)>> fichier{
        CrochetsDeLImprimante().FichierPdf, [this](const std::string&) { return dossier.Fichier("impression.pdf"); }};
    std::unique_ptr<vok::test::AffichageDeTest> affichage;
};

// ---- the school: teams of 6A and 6B, maths allocated to MARTIN ----

class ImpressionRepartition : public ImpressionPdf {
protected:
    void SetUp() override
    {
        ImpressionPdf::SetUp();
        colonne = ColonneTriEquipePedagogique();
        maths = vok::test::DisciplineDeTest("MATHS", "Mathematiques");
        vok::test::ProfesseurDeDiscipline(prof1, maths, 19 * Heure, 1 * Heure);
        anglais = vok::test::MatiereDeTest("ANG", "Anglais");
        algebre = vok::test::MatiereDeTest("ALG", "Algebre");
        Service(anglais, prof1, 1, classe1);
        Service(anglais, prof2, 2, classe1);
        Service(algebre, prof1, 12, classe1);
        Service(algebre, prof1, 8, classe2);
        vok::test::ServiceRepartitionDeTest(maths, algebre, 3 * Heure, 0, EtatServiceRepartition::NonAttribue);
    }
    void TearDown() override
    {
        affichage.reset();
        ColonneTriEquipePedagogique() = colonne;
        ViderSelectionGenre(3);
        ImpressionPdf::TearDown();
    }
    void Service(uint32_t matiere, uint32_t professeur, double heures, uint32_t classe) const
    {
        const uint32_t s = vok::test::ServiceRepartitionDeTest(maths, matiere, heures * Heure, professeur,
                                                               EtatServiceRepartition::Attribue);
        ASSERT_TRUE(AjouterClasseAuServiceRepartition(s, classe));
    }
    static void Selectionner(std::initializer_list<uint32_t> classes)
    {
        ViderSelectionGenre(3);
        for (uint32_t c : classes)
            AjouterDansListeTrieeSansDoublon(CodeClasse(c, 0), InfosGenre(3).Selection);
    }

    uint8_t colonne = 1;
    uint32_t maths = 0, anglais = 0, algebre = 0;
};

// The rows are the display's for the class, in its order: English's subtotal (no service) over its two marked
// services, then algebra; the title names the class and its students.
TEST_F(ImpressionRepartition, TheTeamRowsAreTheDisplays)
{
    const TClasseImpEquipe c = ClasseImpEquipe(classe1);
    EXPECT_EQ(c.Titre, NomClasse(classe1) + " (- élèves) " + LibelleNiveauClasse(classe1));
    ASSERT_EQ(c.Lignes.size(), 4u);
    const std::string martin = NomCompletProfesseur(prof1, 2);
    struct TAttendu {
        const char* Matiere;
        std::string Enseignant, Heures;
        bool Marquee, SansService;
    };
    const TAttendu attendus[] = {{"Algebre", martin, H(12), false, false},
                                 {"Anglais", "", H(3), false, true},
                                 {"Anglais", martin, H(1), true, false},
                                 {"Anglais", NomCompletProfesseur(prof2, 2), H(2), true, false}};
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(c.Lignes[i].Matiere, attendus[i].Matiere);
        EXPECT_EQ(c.Lignes[i].Enseignant, attendus[i].Enseignant);
        EXPECT_EQ(c.Lignes[i].Heures, attendus[i].Heures);
        EXPECT_EQ(c.Lignes[i].Marquee, attendus[i].Marquee);
        EXPECT_EQ(c.Lignes[i].SansService, attendus[i].SansService);
    }
    EXPECT_EQ(c.Lignes[0].Discipline, "MATHS Mathematiques");
    EXPECT_EQ(c.Total, H(15));
    // The display's own team is left as it was.
    ConstruireEquipePedagogique(classe2);
    ClasseImpEquipe(classe1);
    EXPECT_EQ(LignesEquipePedagogique().size(), 1u);
}

TEST_F(ImpressionRepartition, TheTeamsPrintToPdf)
{
    // 6B's team runs over a page.
    for (int i = 0; i < 60; ++i)
        Service(anglais, prof2, 1, classe2);
    Selectionner({classe2, classe1});
    for (const bool unePage : {false, true}) {
        SCOPED_TRACE(unePage);
        TFicheImpRepartitionEquipePedagogique f;
        ASSERT_TRUE(f.Texte.empty());
        f.show();
        f.Imprimante()->SetRessourceSelection(true);
        EXPECT_EQ(f.ClassesImprimees(), (std::vector<uint32_t>{classe1, classe2}));
        f.CheckBoxUnBlocParPage()->SetChecked(unePage);
        f.CheckBoxUnBlocParPage()->OnClick(f.CheckBoxUnBlocParPage());
        ASSERT_TRUE(f.CliquerBouton(2));
        const std::string texte = TextePdf();
        for (const std::string& attendu :
             {std::string("6A (- élèves)"), std::string("6B (- élèves)"), std::string("(suite)"), std::string("Anglais"),
              std::string("Algebre"), NomCompletProfesseur(prof1, 2), std::string("MATHS Mathematiques"),
              TraduireCle("FicAffRepartitionEquipePedagogiqueEnseignant"), std::string("Total : "), H(15), H(68),
              TraduireCle("FicImpRepartitionEquipePedagogique")})
            EXPECT_NE(texte.find(attendu), std::string::npos) << attendu << "\n" << texte;
        // 6A then 6B's 62 lines: on two pages, or three with 6B on pages of its own.
        EXPECT_EQ(Pages(texte), unePage ? 3 : 2) << texte;
        EXPECT_NE(InfosPdf().find("(A4)"), std::string::npos) << InfosPdf();
        EXPECT_EQ(PagesApercu(f), unePage ? 3 : 2);
    }
    EXPECT_EQ(boite.Nombre(), 0u);
}

// The "Tout" choice is not offered: the extraction stands for it, also when the saved options chose it.
TEST_F(ImpressionRepartition, TheTeamsOfTheExtraction)
{
    ASSERT_TRUE(ExtraireRessource(GClasse, classe1, true));
    ASSERT_TRUE(ExtraireRessource(GClasse, classe2, false));
    std::vector<bool> choix;
    const auto ouvrir = [&](bool tout) {
        vok::test::RepondreAuxModales(
            [&] { DefinitionsImpression().ImprimerAffichage("VOK", "REPAR", nullptr, "LIBRE"); },
            [&](QWidget& modale) {
                auto* f = dynamic_cast<TFicheImpRepartitionEquipePedagogique*>(&modale);
                ASSERT_NE(f, nullptr);
                TQxSkinImprimante* p = f->Imprimante();
                choix = {p->RadioTout->isEnabled(), p->RessourceTout(), p->RessourceExtraction()};
                if (tout) {
                    p->SetRessourceExtraction(false);
                    p->SetRessourceTout(true);
                } else {
                    EXPECT_EQ(f->ClassesImprimees(), std::vector<uint32_t>{classe1});
                }
                f->close();
            });
    };
    ouvrir(true);
    ouvrir(false);
    EXPECT_EQ(choix, (std::vector<bool>{false, false, true}));
    // The print's options as the program starts with them, for the other tests.
    if (TProprietes* options = DefinitionsImpression().OptionsDe("RepartitionEquipePedagogique"))
        options->Vider();
}

// ---- the allocation by discipline ----

// A discipline running over a page shows its name again on the page's first line; the totals close the print.
TEST_F(ImpressionRepartition, TheDisciplineIsRecalledAtTheTopOfAPage)
{
    vok::test::ProfesseurDeDiscipline(prof2, maths, 18 * Heure, 0);
    const TTableRepartitionDisciplines table = ConstruireRepartitionDisciplines();
    ASSERT_EQ(table.Lignes.size(), 4u);
    const std::string m = "MATHS Mathematiques";
    struct TCas {
        uint32_t N;
        std::vector<std::string> Disciplines;
    };
    const TCas cas[] = {{40, {m, "", "", "", "", ""}}, {2, {m, "", m, "", "", ""}}, {3, {m, "", "", m, "", ""}}};
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.N);
        const std::vector<TLigneImpConsommationDiscipline> lignes = ConstruireImpressionConsommationDiscipline(table, c.N);
        std::string genres;
        std::vector<std::string> disciplines;
        for (const TLigneImpConsommationDiscipline& l : lignes) {
            genres += std::to_string(l.GenreLigne);
            disciplines.push_back(l.Discipline);
        }
        EXPECT_EQ(genres, "011123");
        EXPECT_EQ(disciplines, c.Disciplines);
    }
}

// The display's texts: the not-allocated line in the outside-discipline column, a negative gap as "- " and
// the duration.
TEST_F(ImpressionRepartition, TheDisciplineLinesTakeTheDisplaysTexts)
{
    const TTableRepartitionDisciplines table = ConstruireRepartitionDisciplines();
    const std::vector<TLigneImpConsommationDiscipline> l = ConstruireImpressionConsommationDiscipline(table, 40);
    ASSERT_EQ(l.size(), 5u);
    using V = std::array<std::string, 6>;
    EXPECT_EQ(l[0].Valeurs, (V{H(18), H(21), H(3), "", H(3), "- " + H(3)}));
    EXPECT_TRUE(l[1].NonAffecte);
    EXPECT_EQ(l[1].Enseignant, TraduireCle("FicAffRepartitionParDisciplineSansProfesseur"));
    EXPECT_EQ(l[1].Valeurs, (V{"", "", H(3), "", "", ""}));
    EXPECT_EQ(l[2].Enseignant, NomCompletProfesseur(prof1, 2));
    EXPECT_EQ(l[3].Enseignant, TraduireCle("FicAffRepartitionParDisciplineTotalNonAffecte"));
    EXPECT_EQ(l[3].Valeurs, (V{"", "", H(3), "", "", ""}));
    EXPECT_EQ(l[4].Enseignant, TraduireCle("FicAffRepartitionPardisciplineTotaux"));
    EXPECT_EQ(l[4].Valeurs[5], "- " + H(3));
}

// Not shown, the display's table is built for the print.
TEST_F(ImpressionRepartition, TheDisciplineTablePrintsToPdf)
{
    ASSERT_EQ(FicheRepartitionParDisciplineAffichee(), nullptr);
    TFicheImpRepartitionConsommationDiscipline f;
    ASSERT_TRUE(f.Texte.empty());
    f.show();
    ASSERT_TRUE(f.CliquerBouton(2));
    const std::string texte = TextePdf();
    // The subject's name whole, or cut to its column with a period, as the face's widths make it.
    for (const std::string& attendu :
         {std::string("MATHS Mathematiqu"), NomCompletProfesseur(prof1, 2),
          TraduireCle("FicAffRepartitionParDisciplineSansProfesseur"), TraduireCle("FicAffRepartitionParDisciplineHeuresAffectees"),
          TraduireCle("FicImpRepartitionConsommationDisciplineProfesseur"),
          TraduireCle("FicAffRepartitionParDisciplineTotalNonAffecte"), TraduireCle("FicAffRepartitionPardisciplineTotaux"),
          "- " + H(3), H(21), TraduireCle("WinPrAffectationParDiscipline")})
        EXPECT_NE(texte.find(attendu), std::string::npos) << attendu << "\n" << texte;
    EXPECT_EQ(Pages(texte), 1) << texte;
    EXPECT_NE(InfosPdf().find("(A4)"), std::string::npos) << InfosPdf();
    EXPECT_EQ(PagesApercu(f), 1);
    EXPECT_EQ(boite.Nombre(), 0u);
}

// The print definitions of the two displays open their prints; with the display shown, the discipline print
// reads the display's table.
TEST_F(ImpressionRepartition, TheDefinitionsOfTheDisplaysOpenTheirPrints)
{
    ASSERT_TRUE(ExtraireRessource(GClasse, classe1, true));
    struct TCas {
        const char* Affichage;
        std::string Titre;
    };
    const TCas cas[] = {{"LIBRE", TraduireCle("FicImpRepartitionEquipePedagogiqueImpression")},
                        {"DISCIPLINE", TraduireCle("FicImpRepartitionConsommationDisciplineImpression")}};
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Affichage);
        affichage = std::make_unique<vok::test::AffichageDeTest>("VOK", "REPAR", c.Affichage);
        ASSERT_NE(affichage->Fiche(), nullptr);
        std::string titre;
        const int ouvertes = vok::test::RepondreAuxModales(
            [&] { EXPECT_TRUE(DefinitionsImpression().ImprimerAffichage("VOK", "REPAR", nullptr, c.Affichage)); },
            [&](QWidget& modale) {
                auto* f = qobject_cast<TFicheImpListe*>(&modale);
                ASSERT_NE(f, nullptr);
                titre = f->Caption().toStdString();
                f->Imprimante()->OnClickButton(f->Imprimante(), 2);
            });
        EXPECT_EQ(ouvertes, 1);
        EXPECT_EQ(titre, c.Titre);
        const std::string texte = TextePdf();
        EXPECT_NE(texte.find(NomCompletProfesseur(prof1, 2)), std::string::npos) << texte;
        affichage.reset();
    }
    EXPECT_EQ(boite.Nombre(), 0u) << (boite.Nombre() != 0 ? boite.Recus[0].Texte : "");
}

// ---- the allocation by teacher: services of DURAND, then of MARTIN, grouped by proposed teacher ----

namespace GS = GenreLigneServicesImp;

class ImpressionServicesParProfesseur : public ImpressionPdf {
protected:
    void SetUp() override
    {
        ImpressionPdf::SetUp();
        etat = EtatListeServices();
        maths = vok::test::DisciplineDeTest("MATHS", "Mathematiques");
        algebre = vok::test::MatiereDeTest("ALG", "Algebre");
    }
    void TearDown() override
    {
        EtatListeServices() = etat;
        ImpressionPdf::TearDown();
    }
    std::vector<uint32_t> Services(uint32_t professeur, size_t n, uint8_t etatService = EtatServiceRepartition::Attribue) const
    {
        std::vector<uint32_t> services;
        for (size_t i = 0; i < n; ++i)
            services.push_back(vok::test::ServiceRepartitionDeTest(maths, algebre, 1 * Heure, professeur, etatService));
        return services;
    }
    static TTableLignesServices Table(uint8_t colonne, bool cumuls)
    {
        TTableLignesServices t;
        t.Colonne = colonne;
        t.LignesCumul = cumuls;
        t.Reconstruire(true);
        return t;
    }

    TEtatListeServices etat;
    uint32_t maths = 0, algebre = 0;
};

// Where the lines other than services fall, from 0: "line:kind" and a header's group value, else its total line.
std::string Reperes(const std::vector<TLigneImpRepartitionProfesseur>& lignes)
{
    std::string v;
    for (size_t i = 0; i < lignes.size(); ++i) {
        const TLigneImpRepartitionProfesseur& l = lignes[i];
        if (l.GenreLigne == GS::Service)
            continue;
        v += (v.empty() ? "" : " ") + std::to_string(i) + ":" + std::to_string(l.GenreLigne);
        if (l.GenreLigne == GS::Entete)
            v += l.TexteGroupe.empty() ? "|" + l.TexteEntete : ":" + l.TexteGroupe;
    }
    return v;
}

TEST_F(ImpressionServicesParProfesseur, GroupsOnPagesOfFortyLines)
{
    namespace C = ColonneServices;
    const std::string d = NomCompletProfesseur(prof2, 3), m = NomCompletProfesseur(prof1, 3);
    struct TCas {
        const char* Nom;
        size_t Durand, Martin;
        uint8_t Colonne;
        bool Cumuls;
        // "%E": the total line of the first group.
        std::string Reperes;
        size_t Lignes;
    };
    const TCas cas[] = {
        // MARTIN's header would be alone on line 40.
        {"en-tête en ligne 40", 38, 2, C::ProfPropose, true, "0:0:" + d + " 39:2 40:0:" + m + " 43:2", 44},
        {"groupe sur deux pages", 45, 0, C::ProfPropose, true, "0:0:" + d + " 40:0:" + d + "  (suite) 47:2", 48},
        // Only the continuation, with the group of the page's first row.
        {"lignes de cumul masquées", 39, 3, C::ProfPropose, false, "40:0:" + m + "  (suite) 43:2", 44},
        // A group without value: its total line carries the continuation.
        {"groupe sans valeur", 45, 0, C::Facultatif, true, "0:0|%E 40:0|%E  (suite) 47:2", 48},
        // The page's last row closes the table.
        {"page pleine", 39, 0, C::ProfPropose, true, "0:0:" + d, 40},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        ASSERT_TRUE(cadre::SupprimerChaque(TableServiceRepartition, SupprimerServiceRepartition));
        Services(prof2, c.Durand);
        Services(prof1, c.Martin);
        const TTableLignesServices table = Table(c.Colonne, c.Cumuls);
        std::string attendu = c.Reperes;
        for (size_t i = attendu.find("%E"); i != std::string::npos; i = attendu.find("%E"))
            attendu.replace(i, 2, table.TexteCumul(table.Ligne(0)));
        const std::vector<TLigneImpRepartitionProfesseur> lignes = ConstruireImpressionRepartitionParProfesseur(table, 40);
        EXPECT_EQ(Reperes(lignes), attendu);
        EXPECT_EQ(lignes.size(), c.Lignes);
        for (size_t i = 0; i < lignes.size(); ++i)
            ASSERT_EQ(lignes[i].NumeroLigne, i + 1);
    }
    // Nothing shown, nothing printed: the engine refuses an empty print.
    ASSERT_TRUE(cadre::SupprimerChaque(TableServiceRepartition, SupprimerServiceRepartition));
    EXPECT_TRUE(ConstruireImpressionRepartitionParProfesseur(Table(C::ProfPropose, true), 40).empty());
}

// The list's texts, cut to their fields; the discipline, flag and lock on the father only.
TEST_F(ImpressionServicesParProfesseur, TheLinesTakeTheListsTexts)
{
    const uint32_t seul = Services(prof1, 1, EtatServiceRepartition::VerrouilleRepart)[0];
    for (const char* nom : {"4A", "4B", "5A", "5B"})
        ASSERT_TRUE(AjouterClasseAuServiceRepartition(seul, Classe(nom)));
    ASSERT_TRUE(AjouterClasseAuServiceRepartition(seul, classe1));
    // Of different classes: identical services would be merged as they join a group.
    const std::vector<uint32_t> groupe = Services(0, 2, EtatServiceRepartition::NonAttribue);
    ASSERT_TRUE(AjouterClasseAuServiceRepartition(groupe[0], classe1));
    ASSERT_TRUE(AjouterClasseAuServiceRepartition(groupe[1], classe2));
    ASSERT_TRUE(RegrouperServicesPourUnProfesseur(groupe));
    const TTableLignesServices table = Table(ColonneServices::ProfPropose, true);
    const std::vector<TLigneImpRepartitionProfesseur> l = ConstruireImpressionRepartitionParProfesseur(table, 40);
    std::string genres;
    for (const TLigneImpRepartitionProfesseur& x : l)
        genres += std::to_string(x.GenreLigne) + (x.EstPere ? "p" : "");
    // MARTIN's service; the group without a teacher: its head and two sons.
    ASSERT_EQ(genres, "01p" "01p11" "2");
    EXPECT_EQ(l[0].TexteGroupe, NomCompletProfesseur(prof1, 3));
    EXPECT_EQ(l[0].TexteEntete, table.TexteCumul(table.Ligne(0)));
    EXPECT_EQ(l[1].TexteDiscipline, "MATHS");
    EXPECT_EQ(l[1].TexteMatiere, "Algebre");
    EXPECT_EQ(l[1].TexteProfPropose, NomCompletProfesseur(prof1, 3));
    EXPECT_EQ(l[1].TexteDuree, table.Texte(table.Ligne(1), ColonneServices::Duree));
    EXPECT_FALSE(l[1].TexteDuree.empty());
    ASSERT_EQ(table.Texte(table.Ligne(1), ColonneServices::Classe), "4A, 4B, 5A, 5B, 6A");
    EXPECT_EQ(l[1].TexteClasses, "4A, 4B, 5A, 5B, ");
    EXPECT_EQ(l[1].EtatService, EtatServiceRepartition::VerrouilleRepart);
    EXPECT_EQ(l[2].TexteGroupe, "");
    EXPECT_EQ(l[4].TexteDiscipline, "");
    EXPECT_EQ(l[4].TexteMatiere, "Algebre");
}

// From the print command with the display shown: the list as it stands, cumulative lines shown then hidden.
TEST_F(ImpressionServicesParProfesseur, TheDisplaysListPrintsToPdf)
{
    Services(prof2, 70);
    Services(prof1, 3);
    EtatListeServices().ColonneDeRegroupement = ColonneServices::ProfPropose;
    EtatListeServices().LignesCumulAffichees = true;
    affichage = std::make_unique<vok::test::AffichageDeTest>("VOK", "REPAR", "PROF");
    ASSERT_NE(ListeServicesRepartition(), nullptr);
    for (const bool cumuls : {true, false}) {
        SCOPED_TRACE(cumuls);
        if (!cumuls)
            ListeServicesRepartition()->BasculerCumuls();
        std::string titre;
        int32_t apercu = 0;
        const int ouvertes = vok::test::RepondreAuxModales(
            [&] { EXPECT_TRUE(DefinitionsImpression().ImprimerAffichage("VOK", "REPAR", nullptr, "PROF")); },
            [&](QWidget& modale) {
                auto* f = dynamic_cast<TFicheImpRepartitionParProfesseur*>(&modale);
                ASSERT_NE(f, nullptr);
                titre = f->Caption().toStdString();
                apercu = PagesApercu(*f);
                f->Imprimante()->OnClickButton(f->Imprimante(), 2);
            });
        EXPECT_EQ(ouvertes, 1);
        EXPECT_EQ(titre, TraduireCle("FicImpRepartitionParProfesseurImpression"));
        const std::string texte = TextePdf();
        for (const std::string& attendu :
             {NomCompletProfesseur(prof1, 3), NomCompletProfesseur(prof2, 3), std::string("MATHS"), std::string("Algebre"),
              std::string("(suite)"), TraduireCle("FicAffRepartitionParProfesseurProfPropose"),
              TraduireCle("FicImpRepartitionParProfesseur")})
            EXPECT_NE(texte.find(attendu), std::string::npos) << attendu << "\n" << texte;
        EXPECT_EQ(texte.find("Total") != std::string::npos, cumuls)
            << texte;
        EXPECT_EQ(Pages(texte), 2) << texte;
        EXPECT_EQ(apercu, 2);
        EXPECT_NE(InfosPdf().find("(A4)"), std::string::npos) << InfosPdf();
    }
    EXPECT_EQ(boite.Nombre(), 0u) << (boite.Nombre() != 0 ? boite.Recus[0].Texte : "");
}

} // namespace test_fic_imp_repartition
