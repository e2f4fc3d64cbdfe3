#include "absences/ui/FicheImpAbsencesClassesCoursNonAssures.h"
#include "absences/ui/FicheImpAbsencesProfesseursCoursNonAssures.h"
#include "absences/ui/FicheImpAbsencesProfesseursListe.h"

#include "absences/CoursNonAssures.h"
#include "absences/LignesImpCoursNonAssures.h"
#include "absences/TextesCoursNonAssures.h"

#include "absences/WinAbsen.h"
#include "absences/WinAbsence.h"
#include "absences/WinRelationCoursSubstitut.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/lists/WinAffichage.h"
#include "datafile/Xi.h"
#include "framework/base/DateUtils.h"
#include "framework/time/ListeCardinaux.h"
#include "framework/base/Dictionnaire.h"
#include "lists/WinAffClasse.h"
#include "model/courses/TableCours.h"
#include "model/records/Classes.h"
#include "printing/DefinitionsImpression.h"
#include "printing/DestinationPdf.h"
#include "printing/VCLPrint.h"
#include "printing/lists/VclQrReport.h"
#include "printing/ui/QxSkinImprimante.h"
#include "settings/InfosBase.h"
#include "support/Commande.h"
#include "support/DossierTemporaire.h"
#include "support/EcolePlacement.h"
#include "support/GardeValeur.h"
#include "support/MessagesEnregistres.h"
#include "support/ui/AffichageDeTest.h"
#include "support/ui/ConsultationDeTest.h"

#include <gtest/gtest.h>

#include <QtCore/QTimer>
#include <QtWidgets/QApplication>

#include <functional>
#include <memory>
#include <type_traits>

namespace test_impression_absences_professeurs {

using G = TLigneImpAbsencesProfesseurs;
namespace GL = GenreLigneAbsencesProfesseurs;

// The placement school (5 days of 8 places): MARTIN away all of week 2 (c1 and c9 taken over) and on the
// Tuesday of week 4, DURAND all of week 3 with nobody replacing.
class ImpressionAbsencesProfesseursTest : public vok::test::EcolePlacement {
protected:
    static constexpr uint32_t J = 8;
    void SetUp() override
    {
        EcolePlacement::SetUp();
        InfosBase().JoursOuvres = {true, true, true, true, true, false, false};
        debut = std::make_unique<vok::test::GardeValeur<double>>(DateDebutPeriode(), InfosBase().DateDebutAnnee);
        fin = std::make_unique<vok::test::GardeValeur<double>>(DateFinPeriode(), InfosBase().DateFinAnnee);
        ASSERT_TRUE(AjouterAbsence(P(2, 0, 0), P(2, 4, 7), 1, prof1, 0));
        ASSERT_TRUE(AjouterAbsence(P(4, 1, 0), P(4, 1, 7), 1, prof1, 0));
        ASSERT_TRUE(AjouterAbsence(P(3, 0, 0), P(3, 4, 7), 1, prof2, 0));
        Substitut(c1, 2, 2, 2);
        Substitut(c9, 1, 30, 2);
        ViderOptions();
    }
    void TearDown() override
    {
        if (ModeConsultation())
            QuitterModeConsultation();
        ViderSelectionGenre(GenreAffichage::Professeurs);
        ViderOptions();
        EcolePlacement::TearDown();
    }
    // MARTIN away on the Tuesday of week 5, applied to the timetable: 6B loses c2.
    void AbsenceAppliquee() { ASSERT_TRUE(AjouterAbsenceEtAppliquer(P(5, 1, 0), P(5, 1, 7), 1, prof1, 0)); }
    // A print's options as at the first opening.
    static TProprietes* OptionsVides(const char* definition)
    {
        TProprietes* options = DefinitionsImpression().OptionsDe(definition);
        if (options != nullptr)
            options->Vider();
        return options;
    }
    static void ViderOptions()
    {
        if (TProprietes* options = DefinitionsImpression().OptionsDe("AbsencesProfesseursListe"))
            options->Vider();
    }
    // The display made current with both teachers chosen in the workgroup's list.
    std::unique_ptr<vok::test::AffichageDeTest> Afficher(const char* nom) const
    {
        auto affichage = std::make_unique<vok::test::AffichageDeTest>("ABS", "PROF", nom);
        ViderSelectionGenre(GenreAffichage::Professeurs);
        for (uint32_t p : {prof1, prof2})
            AjouterDansListeTrieeSansDoublon(p, InfosGenre(GenreAffichage::Professeurs).Selection);
        if (affichage->Fiche() != nullptr)
            affichage->Fiche()->Actualiser(0);
        return affichage;
    }
    static uint32_t P(int32_t semaine, int32_t jour, uint32_t creneau) { return uint32_t((semaine - 1) * 7 + jour) * J + creneau; }
    void Substitut(uint32_t normal, uint32_t duree, uint32_t place, int32_t semaine)
    {
        const S w = S::DeA(semaine, semaine);
        const uint32_t s = Cours(duree, {{GProf, prof2}, {GClasse, classe1}});
        Placer(s, place, w);
        TCours* c = TableCoursCourante();
        ASSERT_TRUE(XiLireArticle(c, s));
        c->StatutCours = StatutCours::Remplacement;
        c->DomainePotentiel = w;
        ASSERT_TRUE(XiModifier(c));
        ASSERT_TRUE(AjouterRelationCoursSubstitut(normal, s, w));
    }
    // The print of the display opened by the print command, handed to `action` while it shows.
    template <class F = TFicheImpAbsencesProfesseursListe>
    void Imprimer(const char* affichage, const std::type_identity_t<std::function<void(F&)>>& action)
    {
        bool ouverte = false;
        QTimer::singleShot(0, [&] {
            auto* f = qobject_cast<F*>(QApplication::activeModalWidget());
            if (f == nullptr)
                return;
            ouverte = true;
            action(*f);
            if (f->isVisible())
                f->close();
        });
        DefinitionsImpression().ImprimerAffichage("ABS", onglet, nullptr, affichage);
        EXPECT_TRUE(ouverte) << "la fiche s'ouvre en modal";
    }
    // The rows of each preview.
    template <class F = TFicheImpAbsencesProfesseursListe, class L = G>
    std::vector<std::vector<L>> Apercus(const char* affichage, const std::type_identity_t<std::function<void(F&)>>& action)
    {
        std::vector<std::vector<L>> apercus;
        F* fiche = nullptr;
        TInstallationCrochet<std::function<void(TQRVCLReport&)>> crochet(
            CrochetsDuRapportListe().Apercu, [&](TQRVCLReport& r) {
                apercus.push_back(fiche->Lignes());
                pages.push_back(r.NombrePagesApercu());
            });
        Imprimer<F>(affichage, [&](F& f) {
            fiche = &f;
            action(f);
        });
        return apercus;
    }
    // A page length that holds n lines under the fixed row.
    static void PageDeLignes(TQRVCLReport& r, uint32_t n)
    {
        for (double longueur = 297; longueur > 20; longueur -= 0.5) {
            r.PageLongueur = longueur;
            r.CalculerCapacitePageSansControle();
            if (r.LignesParPage == n)
                return;
        }
        ADD_FAILURE() << "aucune page de " << n << " lignes";
    }
    static std::vector<std::string> Professeurs(const std::vector<G>& lignes)
    {
        std::vector<std::string> noms;
        for (const G& l : lignes)
            noms.push_back(l.Genre == GL::Titre ? "T" : l.Genre == GL::Totaux ? "Σ" : l.Professeur);
        return noms;
    }
    // How many rows of each kind the builder gives at the three levels.
    template <class O, class F>
    static std::array<std::array<size_t, 5>, 3> GenresParNiveau(O o, F lignes)
    {
        std::array<std::array<size_t, 5>, 3> genres{};
        for (uint8_t niveau = 0; niveau < 3; ++niveau) {
            o.Niveau = niveau;
            for (const auto& l : lignes(o))
                ++genres[niveau][l.Genre];
        }
        return genres;
    }
    std::vector<int32_t> pages;
    // The tab whose display prints.
    const char* onglet = "PROF";
    std::unique_ptr<vok::test::GardeValeur<double>> debut, fin;
};

// From the list of absences: a title row, the absences in the list's order with their dated rows as asked, the
// totals; a small page repeats the title row and the teacher at its top.
TEST_F(ImpressionAbsencesProfesseursTest, TheListPrintTakesTheListsRowsAndItsTotals)
{
    const auto affichage = Afficher("LISTE");
    ASSERT_NE(affichage->Fiche(), nullptr);
    vok::test::MessagesEnregistres messages;
    const auto apercus = Apercus("LISTE", [](TFicheImpAbsencesProfesseursListe& f) {
        EXPECT_FALSE(f.Grille());
        EXPECT_TRUE(f.CheckBoxIdentiqueAffichage()->Checked());
        f.CliquerBouton(1);
        f.CheckBoxAvecDetailDates()->Cliquer();
        f.CliquerBouton(1);
        // Five lines a page: four rows of data after the title.
        PageDeLignes(f.Rapport(), 5);
        f.CliquerBouton(1);
    });
    EXPECT_EQ(messages.Nombre(), 0u);
    ASSERT_EQ(apercus.size(), 3u);
    EXPECT_EQ(Professeurs(apercus[0]), (std::vector<std::string>{"T", "DURAND", "MARTIN", "MARTIN", "Σ"}));
    EXPECT_EQ(apercus[0][0].Professeur, TraduireCle("FicLsAbsAbsNom"));
    EXPECT_EQ(apercus[0][0].Heures[0], TraduireCle("FicImpAbsencesProfesseursListeHA"));
    EXPECT_EQ(apercus[0].back().Professeur.rfind(TraduireCle("FicLsAbsTotaux"), 0), 0u);
    EXPECT_EQ(pages[0], 1);
    // With the detail: the two occurrences taken over under MARTIN's first absence, plain.
    ASSERT_EQ(apercus[1].size(), 7u);
    size_t details = 0;
    for (const G& l : apercus[1])
        details += l.Detail ? 1 : 0;
    EXPECT_EQ(details, 2u);
    EXPECT_FALSE(apercus[1][0].Detail);
    // The small page: every page begins with the title row, MARTIN's dated rows going on under his name again.
    const std::vector<G>& petites = apercus[2];
    EXPECT_EQ(Professeurs(petites), (std::vector<std::string>{"T", "DURAND", "MARTIN", "MARTIN", "MARTIN",
                                                               "T", "MARTIN", "Σ"}));
    EXPECT_EQ(pages[2], 2);
    EXPECT_EQ(petites[6].RangDansGroupe, 1u);
    EXPECT_EQ(petites[4].RangDansGroupe, 3u);
}

// The two content options exclude each other; "as shown" holds only for the display's own selection.
TEST_F(ImpressionAbsencesProfesseursTest, TheContentOptionsExcludeEachOtherAndFollowTheResourceChoice)
{
    const auto affichage = Afficher("LISTE");
    Imprimer("LISTE", [&](TFicheImpAbsencesProfesseursListe& f) {
        TQxSkinCheckBox* detail = f.CheckBoxAvecDetailDates();
        TQxSkinCheckBox* identique = f.CheckBoxIdentiqueAffichage();
        EXPECT_FALSE(detail->Checked());
        EXPECT_TRUE(identique->Checked());
        detail->Cliquer();
        EXPECT_TRUE(detail->Checked());
        EXPECT_FALSE(identique->Checked());
        identique->Cliquer();
        EXPECT_FALSE(detail->Checked());
        EXPECT_TRUE(identique->Checked());
        TQxSkinImprimante* imprimante = f.Imprimante();
        for (TQxSkinRadioButton* radio : {imprimante->RadioExtraction, imprimante->RadioTout}) {
            identique->Cliquer();
            if (!identique->Checked())
                identique->Cliquer();
            radio->Cliquer();
            EXPECT_FALSE(identique->Checked());
            EXPECT_FALSE(identique->isEnabled());
            EXPECT_FALSE(f.OptionsLignes().IdentiqueAffichage);
        }
        imprimante->RadioSelection->Cliquer();
        EXPECT_TRUE(identique->isEnabled());
        EXPECT_FALSE(identique->Checked());
        f.close();
    });
    // Written at the closing, read again at the next opening.
    Imprimer("LISTE", [&](TFicheImpAbsencesProfesseursListe& f) {
        EXPECT_FALSE(f.CheckBoxIdentiqueAffichage()->Checked());
        EXPECT_FALSE(f.CheckBoxAvecDetailDates()->Checked());
    });
}

// From the absences grid: its list's rows (a course row counted as an absence when nothing is left not held),
// no totals; restricted in consultation, without reasons.
TEST_F(ImpressionAbsencesProfesseursTest, TheGridPrintTakesTheGridsListWithoutTotals)
{
    const auto affichage = Afficher("GRILLE");
    ASSERT_NE(affichage->Fiche(), nullptr);
    const auto apercus = Apercus("GRILLE", [](TFicheImpAbsencesProfesseursListe& f) {
        EXPECT_TRUE(f.Grille());
        f.CliquerBouton(1);
        f.CheckBoxAvecDetailDates()->Cliquer();
        f.CliquerBouton(1);
    });
    ASSERT_EQ(apercus.size(), 2u);
    const std::vector<G>& l = apercus[0];
    ASSERT_EQ(l.size(), 4u);
    EXPECT_EQ(l[0].Professeur, TraduireCle("FicGrAbsAbsenStrProfesseur"));
    EXPECT_EQ(l[0].Heures[0], TraduireCle("FicGrAbsAbsenStrHeure"));
    EXPECT_EQ(l[0].Matiere, TraduireCle("FicGrAbsAbsenStrMatiere"));
    for (const G& g : l)
        EXPECT_NE(g.Genre, GL::Totaux);
    // With the detail, every occurrence the absences touch; the two MARTIN's substitutes took, "-" not held,
    // print as absence rows with their reason.
    const std::vector<G>& d = apercus[1];
    ASSERT_GT(d.size(), l.size());
    size_t tirets = 0;
    for (const G& g : d)
        if (g.Genre == GL::Donnee && g.Heures[0] == "-") {
            ++tirets;
            EXPECT_TRUE(g.AvecCouleur);
            EXPECT_FALSE(g.Remplacant.empty());
        }
    EXPECT_EQ(tirets, 2u);
}

TEST_F(ImpressionAbsencesProfesseursTest, RestrictedConsultationLeavesTheReasonsOut)
{
    // A user of the absences who may not see their reasons.
    DroitsConsultation droits = DroitsConsultationParDefaut(1);
    droits.MotifsAbsence = false;
    const vok::test::ConsultationDeTest consultation{droits};
    ASSERT_TRUE(consultation.Accepte());
    const auto affichage = Afficher("LISTE");
    const auto apercus = Apercus("LISTE", [](TFicheImpAbsencesProfesseursListe& f) {
        f.CliquerBouton(1);
        EXPECT_TRUE(f.Restreint());
        EXPECT_EQ(f.Largeurs().Motif, 0);
        EXPECT_EQ(f.Largeurs().Statut, 0);
        EXPECT_EQ(f.Largeurs().Couleur, 0);
    });
    ASSERT_EQ(apercus.size(), 1u);
    ASSERT_FALSE(apercus[0].empty());
    EXPECT_EQ(apercus[0][0].Heures[1], TraduireCle("FicLsAbsAbsHeure"));
    EXPECT_EQ(apercus[0][0].Heures[2], TraduireCle("FicLsAbsAbsHeureR"));
}

// A page of four lines; a page where the other columns alone leave the date no room (the grid without the
// reasons, in consultation): refused, told once each, nothing shown.
TEST_F(ImpressionAbsencesProfesseursTest, APageWithoutRoomIsRefused)
{
    vok::test::MessagesEnregistres messages;
    std::vector<std::vector<G>> apercus;
    {
        const auto affichage = Afficher("LISTE");
        apercus = Apercus("LISTE", [](TFicheImpAbsencesProfesseursListe& f) {
            PageDeLignes(f.Rapport(), 4);
            EXPECT_FALSE(f.CliquerBouton(1));
        });
    }
    DroitsConsultation droits = DroitsConsultationParDefaut(1);
    droits.MotifsAbsence = false;
    const vok::test::ConsultationDeTest consultation{droits};
    ASSERT_TRUE(consultation.Accepte());
    {
        const auto affichage = Afficher("GRILLE");
        apercus = Apercus("GRILLE", [](TFicheImpAbsencesProfesseursListe& f) {
            TQRVCLReport& r = f.Rapport();
            r.PageLargeur = 70;
            EXPECT_FALSE(f.CliquerBouton(1));
            EXPECT_TRUE(f.Restreint());
            EXPECT_FALSE(f.Largeurs().Place);
            EXPECT_EQ(f.Largeurs().Date, 0);
        });
    }
    EXPECT_TRUE(apercus.empty());
    ASSERT_EQ(messages.Nombre(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(messages.Recus[i].Texte, TraduireCle("FicImpStructureMEFServicesEspaceImpressionInsuffisant"));
        EXPECT_EQ(messages.Recus[i].Titre, TraduireCle("WinImpressionImpressionImpossible"));
    }
}

// Printed to the PDF destination: the teachers, the totals and the period above the table in list mode; no
// period line from the grid.
TEST_F(ImpressionAbsencesProfesseursTest, ThePdfHoldsTheTeachersTheTotalsAndThePeriod)
{
    vok::test::DossierTemporaire dossier{"vok-absences-professeurs"};
    TInstallationPilotesImprimantes pilotes{{std::make_shared<TDestinationPdf>()}};
    std::string fichier;
    TInstallationCrochet<std::function<std::string(const std::string&)>> pdf{
        CrochetsDeLImprimante().FichierPdf, [&](const std::string&) { return dossier.Fichier(fichier); }};
    DateDebutPeriode() = InfosBase().DateDebutAnnee + 7;
    DateFinPeriode() = InfosBase().DateDebutAnnee + 40;
    const std::string periode = TraduireCle("WinPrLspDu") + DateToStr(DateDebutPeriode()) + TraduireCle("WinPrLspAu") +
                                DateToStr(DateFinPeriode());
    for (const char* nom : {"LISTE", "GRILLE"}) {
        SCOPED_TRACE(nom);
        fichier = std::string(nom) + ".pdf";
        const auto affichage = Afficher(nom);
        vok::test::MessagesEnregistres messages;
        bool imprimee = false;
        Imprimer(nom, [&](TFicheImpAbsencesProfesseursListe& f) { imprimee = f.CliquerBouton(2); });
        ASSERT_TRUE(imprimee);
        EXPECT_EQ(messages.Nombre(), 0u);
        const std::string texte = vok::test::SortieDeCommande("pdftotext -layout '" + dossier.Fichier(fichier) + "' -");
        for (const char* professeur : {"MARTIN", "DURAND"})
            EXPECT_NE(texte.find(professeur), std::string::npos) << texte;
        const bool liste = std::string(nom) == "LISTE";
        EXPECT_EQ(texte.find(periode) != std::string::npos, liste) << texte;
        EXPECT_EQ(texte.find("Totaux") != std::string::npos, liste) << texte;
    }
}

// ---- Courses not assured by class ----

// The display's level decides the rows: one per class, with the subjects' totals, every course.
TEST_F(ImpressionAbsencesProfesseursTest, TheClassPrintFollowsTheDisplaysLevel)
{
    TDetailParClasse detail;
    AbsenceAppliquee();
    detail.Construire({{GenreRessource::Classe, classe1}, {GenreRessource::Classe, classe2}});
    namespace L = GenreLigneImpNonAssure;
    const auto genres = GenresParNiveau(TOptionsImpNonAssuresClasses{},
                                        [&](const auto& o) { return LignesImpNonAssuresClasses(detail, o, 100); });
    EXPECT_EQ(genres[0], (std::array<size_t, 5>{1, 0, 2, 0, 0})) << "6A et 6B";
    EXPECT_EQ(genres[1][L::TotalClasse], 2u);
    EXPECT_GT(genres[1][L::TotalMatiere], 0u);
    EXPECT_EQ(genres[1][L::Cours], 0u);
    EXPECT_EQ(genres[2][L::TotalMatiere], genres[1][L::TotalMatiere]);
    EXPECT_GT(genres[2][L::Cours], 0u);
}

// One class per page: each class at the top of a page under its title row, blank rows to the page's end, none
// after a class that fills its page; without it, a page breaking inside a class opens with the title row and
// names the class and subject again in grey.
TEST_F(ImpressionAbsencesProfesseursTest, TheClassPrintPagesItsClasses)
{
    TDetailParClasse detail;
    AbsenceAppliquee();
    detail.Construire({{GenreRessource::Classe, classe1}, {GenreRessource::Classe, classe2}});
    namespace L = GenreLigneImpNonAssure;
    TOptionsImpNonAssuresClasses o;
    o.Niveau = 2;
    const std::vector<TLigneImpNonAssure> toutes = LignesImpNonAssuresClasses(detail, o, 1000);
    // The rows of the first class under the title row: a page of exactly that many holds it whole.
    size_t premiere = 1;
    while (premiere + 1 < toutes.size() && toutes[premiere + 1].Genre != L::TotalClasse)
        ++premiere;
    const uint32_t juste = uint32_t(premiere + 1);
    o.UneClasseParPage = true;
    const std::vector<TLigneImpNonAssure> parPage = LignesImpNonAssuresClasses(detail, o, juste);
    ASSERT_GT(parPage.size(), juste);
    EXPECT_TRUE(parPage[juste - 1].FinDeGroupe);
    EXPECT_EQ(parPage[juste].Genre, L::Titres) << "la classe suivante en haut de page, sans page de titres seuls";
    EXPECT_EQ(parPage[juste + 1].Genre, L::TotalClasse);
    for (size_t i = 0; i < parPage.size(); i += juste)
        EXPECT_EQ(parPage[i].Genre, L::Titres) << i;
    // A page one row longer: a blank row closes the first class's page.
    const std::vector<TLigneImpNonAssure> blanche = LignesImpNonAssuresClasses(detail, o, juste + 1);
    EXPECT_EQ(blanche[juste].Genre, L::Blanche);
    EXPECT_EQ(blanche[juste + 1].Genre, L::Titres);

    o.UneClasseParPage = false;
    const std::vector<TLigneImpNonAssure> suite = LignesImpNonAssuresClasses(detail, o, 4);
    ASSERT_GT(suite.size(), 6u);
    EXPECT_EQ(suite[4].Genre, L::Titres);
    ASSERT_EQ(suite[5].Genre, L::Cours);
    EXPECT_EQ(suite[5].Textes[CelluleImpNonAssure::Classe], NomClasse(classe1));
    EXPECT_EQ(suite[5].CouleursTexte[CelluleImpNonAssure::Classe], 0x808080u);
    // Further courses of the page leave them out.
    for (size_t i = 6; i < suite.size() && suite[i].Genre == L::Cours && i % 4 != 1; ++i)
        EXPECT_TRUE(suite[i].Textes[CelluleImpNonAssure::Classe].empty()) << i;
}

// From the class display's print command: the substitutes and study halls as the display shows them, given back
// after the print; the PDF names the classes and the period.
TEST_F(ImpressionAbsencesProfesseursTest, TheClassPrintPrintsToPdfAndGivesTheDisplayItsOptionsBack)
{
    AbsenceAppliquee();
    vok::test::GardeValeur<TOptionsCoursNonAssures> garde(OptionsCoursNonAssures(), TOptionsCoursNonAssures{});
    OptionsCoursNonAssures().AfficherRemplacement = false;
    OptionsCoursNonAssures().NiveauDetailClasses = 2;
    if (TProprietes* options = DefinitionsImpression().OptionsDe("AbsencesClassesCoursNonAssures"))
        options->Vider();
    auto affichage = std::make_unique<vok::test::AffichageDeTest>("ABS", "CLA", "CNASS");
    ViderSelectionGenre(GenreAffichage::Classes);
    for (uint32_t c : {classe1, classe2})
        AjouterDansListeTrieeSansDoublon(CodeClasse(c, 0), InfosGenre(GenreAffichage::Classes).Selection);
    vok::test::DossierTemporaire dossier{"vok-cours-non-assures-classes"};
    TInstallationPilotesImprimantes pilotes{{std::make_shared<TDestinationPdf>()}};
    TInstallationCrochet<std::function<std::string(const std::string&)>> pdf{
        CrochetsDeLImprimante().FichierPdf, [&](const std::string&) { return dossier.Fichier("classes.pdf"); }};
    vok::test::MessagesEnregistres messages;
    bool ouverte = false, imprimee = false;
    QTimer::singleShot(0, [&] {
        auto* f = qobject_cast<TFicheImpAbsencesClassesCoursNonAssures*>(QApplication::activeModalWidget());
        if (f == nullptr)
            return;
        ouverte = true;
        EXPECT_FALSE(f->OptionsFiche().AvecRemplacants);
        EXPECT_TRUE(f->OptionsFiche().AvecPermanences);
        EXPECT_FALSE(f->Case(0)->Checked());
        f->Case(1)->Cliquer();
        EXPECT_TRUE(f->OptionsFiche().AvecRemplacants);
        imprimee = f->CliquerBouton(2);
    });
    DefinitionsImpression().ImprimerAffichage("ABS", "CLA", nullptr, "CNASS");
    ASSERT_TRUE(ouverte);
    ASSERT_TRUE(imprimee);
    EXPECT_EQ(messages.Nombre(), 0u);
    EXPECT_FALSE(OptionsCoursNonAssures().AfficherRemplacement) << "l'affichage retrouve son option";
    const std::string texte = vok::test::SortieDeCommande("pdftotext -layout '" + dossier.Fichier("classes.pdf") + "' -");
    for (uint32_t c : {classe1, classe2})
        EXPECT_NE(texte.find(NomClasse(c)), std::string::npos) << texte;
    EXPECT_NE(texte.find("MARTIN"), std::string::npos) << texte;
    EXPECT_NE(texte.find(TraduireCle("WinPrLspDu") + DateToStr(DateDebutPeriode())), std::string::npos) << texte;
    ViderSelectionGenre(GenreAffichage::Classes);
    if (TProprietes* options = DefinitionsImpression().OptionsDe("AbsencesClassesCoursNonAssures"))
        options->Vider();
}

// ---- Courses not assured by teacher ----

// By teacher the display's level decides the rows, a teacher per page on demand, a page breaking inside a teacher
// naming him again in grey on its first course; by reason one row per reason with its count of teachers.
TEST_F(ImpressionAbsencesProfesseursTest, TheTeacherPrintsRowsFollowTheLayoutAndTheLevel)
{
    TDetailParEnseignant detail;
    detail.Construire({prof1, prof2});
    namespace L = GenreLigneImpNonAssureProfesseur;
    namespace C = CelluleImpNonAssureProfesseur;
    TOptionsImpNonAssuresProfesseurs suivis;
    suivis.UnProfesseurParPage = false;
    const auto genres =
        GenresParNiveau(suivis, [&](const auto& o) { return LignesImpNonAssuresProfesseurs(detail, o, 100); });
    EXPECT_EQ(genres[0], (std::array<size_t, 5>{1, 2, 0, 0, 0})) << "MARTIN et DURAND";
    EXPECT_GT(genres[1][L::TotalService], 0u);
    EXPECT_EQ(genres[1][L::Cours], 0u);
    EXPECT_EQ(genres[2][L::TotalService], genres[1][L::TotalService]);
    EXPECT_GT(genres[2][L::Cours], 2u);

    TOptionsImpNonAssuresProfesseurs o;
    o.Niveau = 2;
    o.UnProfesseurParPage = true;
    const std::vector<TLigneImpNonAssureProfesseur> parPage = LignesImpNonAssuresProfesseurs(detail, o, 40);
    // Each teacher on a page of his own under its title row, his total first.
    size_t totaux = 0;
    for (size_t i = 0; i < parPage.size(); ++i)
        if (parPage[i].Genre == L::TotalProfesseur) {
            ++totaux;
            EXPECT_EQ(i % 40, 1u) << i;
        }
    EXPECT_EQ(totaux, 2u);
    o.UnProfesseurParPage = false;
    const std::vector<TLigneImpNonAssureProfesseur> suite = LignesImpNonAssuresProfesseurs(detail, o, 4);
    ASSERT_GT(suite.size(), 8u);
    for (size_t i = 0; i < suite.size(); i += 4)
        EXPECT_EQ(suite[i].Genre, L::Titres) << i;
    size_t repris = 0;
    for (size_t i = 1; i < suite.size(); ++i) {
        if (suite[i].Genre != L::Cours)
            continue;
        EXPECT_EQ(suite[i].Textes[C::Professeur].empty(), i % 4 != 1) << i;
        EXPECT_EQ(suite[i].CouleursTexte[C::Professeur], 0x808080u);
        repris += i % 4 == 1 ? 1 : 0;
    }
    EXPECT_GT(repris, 0u);

    o.ParProfesseur = false;
    o.NoirEtBlanc = true;
    const std::vector<TLigneImpNonAssureProfesseur> motifs = LignesImpNonAssuresProfesseurs(detail, o, 100);
    ASSERT_EQ(motifs.size(), detail.Motifs().size() + 1);
    EXPECT_EQ(motifs[0].Textes[C::NombreProfesseurs], TraduireCle("FicAssurTitreColD_Ens").substr(0, 9));
    EXPECT_TRUE(motifs[0].Textes[C::Date].empty());
    EXPECT_EQ(motifs[1].Textes[C::NombreProfesseurs], "2");
    EXPECT_EQ(motifs[1].Textes[C::Statut], TraduireCle("FicassurP").substr(0, 2));
    EXPECT_FALSE(motifs[1].AvecCouleurMotif) << "en noir et blanc";
    EXPECT_FALSE(motifs[1].FinDeGroupe);
}

// From the teacher display's print command: by teacher at the first opening, the root key written at once; each
// layout keeps its own orientation and options, by reason only the status box shows and the columns are the
// reason's; the page of two rows is refused.
TEST_F(ImpressionAbsencesProfesseursTest, TheTeacherPrintKeepsEachLayoutsSettings)
{
    using F = TFicheImpAbsencesProfesseursCoursNonAssures;
    namespace C = CelluleImpNonAssureProfesseur;
    TProprietes* options = OptionsVides("AbsencesProfesseursCoursNonAssures");
    ASSERT_NE(options, nullptr);
    const auto affichage = Afficher("CNASS");
    vok::test::MessagesEnregistres messages;
    uint32_t capacite = 0;
    const auto apercus = Apercus<F, TLigneImpNonAssureProfesseur>("CNASS", [&](F& f) {
        EXPECT_TRUE(f.ParProfesseur());
        EXPECT_TRUE(options->LireBooleen("BImprimerListeProf", false));
        EXPECT_TRUE(f.RadioParProfesseur()->Checked());
        for (size_t i = 0; i < 4; ++i)
            EXPECT_TRUE(f.Case(i)->Checked()) << i;
        f.Case(3)->Cliquer();
        EXPECT_FALSE(f.OptionsFiche().AvecColRemplacants);
        f.Imprimante()->RadioPaysage->Cliquer();
        ASSERT_FALSE(f.Imprimante()->SelectionPortrait());
        f.CliquerBouton(1);
        capacite = f.Rapport().LignesParPage;
        EXPECT_EQ(f.Colonnes(), (std::vector<size_t>{C::Professeur, C::Matiere, C::Classes, C::Duree,
                                                     C::DureePonderee, C::Date, C::Motif, C::Statut}));

        f.RadioParMotif()->Cliquer();
        EXPECT_FALSE(f.ParProfesseur());
        EXPECT_TRUE(f.Imprimante()->SelectionPortrait()) << "la disposition par motif a ses propres réglages";
        EXPECT_EQ(f.Imprimante()->RadioSelection->Caption().count(QLatin1Char('(')), 1)
            << "le nombre remplacé : " << f.Imprimante()->RadioSelection->Caption().toStdString();
        EXPECT_TRUE(f.Case(0)->isHidden());
        EXPECT_TRUE(f.Case(1)->isHidden());
        EXPECT_FALSE(f.Case(2)->isHidden());
        EXPECT_TRUE(f.Case(3)->isHidden());
        f.Case(2)->Cliquer();
        f.CliquerBouton(1);
        EXPECT_EQ(f.Colonnes(), (std::vector<size_t>{C::Motif, C::Duree, C::DureePonderee, C::NombreProfesseurs}));

        f.RadioParProfesseur()->Cliquer();
        EXPECT_FALSE(f.Imprimante()->SelectionPortrait());
        EXPECT_FALSE(f.OptionsFiche().AvecColRemplacants);
        EXPECT_TRUE(f.OptionsFiche().AvecColStatus) << "chaque disposition garde ses options";
        PageDeLignes(f.Rapport(), 2);
        EXPECT_FALSE(f.CliquerBouton(1));
        f.RadioParMotif()->Cliquer();
    });
    ASSERT_EQ(apercus.size(), 2u);
    EXPECT_EQ(apercus[0][1].Genre, GenreLigneImpNonAssureProfesseur::TotalProfesseur);
    // One teacher per page: a page each, as many as the rows fill.
    ASSERT_GT(capacite, 0u);
    EXPECT_EQ(pages[0], int32_t((apercus[0].size() + capacite - 1) / capacite));
    EXPECT_EQ(pages[0], 2);
    EXPECT_EQ(apercus[1].size(), 2u) << "un motif";
    ASSERT_EQ(messages.Nombre(), 1u);
    EXPECT_EQ(messages.Recus[0].Texte, TraduireCle("FicImpStructureMEFServicesEspaceImpressionInsuffisant"));
    // Closed by reason: the root names it, each layout's set holds its own options.
    EXPECT_FALSE(options->LireBooleen("BImprimerListeProf", true));
    TypeValeurPropriete valeur;
    ASSERT_TRUE(options->Chercher("ListeProf", valeur));
    EXPECT_FALSE(ProprietesDeValeur(valeur)->LireBooleen("BAvecColRemplacants", true));
    ASSERT_TRUE(options->Chercher("ParMotif", valeur));
    EXPECT_FALSE(ProprietesDeValeur(valeur)->LireBooleen("BAvecColStatus", true));
    Imprimer<F>("CNASS", [](F& f) {
        EXPECT_FALSE(f.ParProfesseur());
        EXPECT_TRUE(f.RadioParMotif()->Checked());
        EXPECT_FALSE(f.Case(2)->Checked());
    });
    options->Vider();
}

// A consultation user who may not see the reasons prints by teacher, without the reason and status columns,
// whatever layout the set names.
TEST_F(ImpressionAbsencesProfesseursTest, TheTeacherPrintHidesTheReasonsFromARestrictedUser)
{
    using F = TFicheImpAbsencesProfesseursCoursNonAssures;
    namespace C = CelluleImpNonAssureProfesseur;
    TProprietes* options = OptionsVides("AbsencesProfesseursCoursNonAssures");
    ASSERT_NE(options, nullptr);
    options->Ajouter("BImprimerListeProf", ValeurBooleen(false));
    DroitsConsultation droits = DroitsConsultationParDefaut(1);
    droits.MotifsAbsence = false;
    const vok::test::ConsultationDeTest consultation{droits};
    ASSERT_TRUE(consultation.Accepte());
    const auto affichage = Afficher("CNASS");
    const auto apercus = Apercus<F, TLigneImpNonAssureProfesseur>("CNASS", [](F& f) {
        EXPECT_TRUE(f.ParProfesseur());
        EXPECT_TRUE(f.RadioParProfesseur()->Checked());
        EXPECT_FALSE(f.RadioParMotif()->isEnabled());
        f.CliquerBouton(1);
        EXPECT_EQ(f.Colonnes(), (std::vector<size_t>{C::Professeur, C::Matiere, C::Classes, C::Duree,
                                                     C::DureePonderee, C::Date, C::Remplacant}));
    });
    ASSERT_EQ(apercus.size(), 1u);
    EXPECT_EQ(apercus[0][1].Genre, GenreLigneImpNonAssureProfesseur::TotalProfesseur);
    options->Vider();

    // Nor does the class print show them.
    using FC = TFicheImpAbsencesClassesCoursNonAssures;
    namespace CC = CelluleImpNonAssure;
    onglet = "CLA";
    const auto classes = std::make_unique<vok::test::AffichageDeTest>("ABS", "CLA", "CNASS");
    Apercus<FC, TLigneImpNonAssure>("CNASS", [](FC& f) {
        EXPECT_TRUE(f.OptionsFiche().AvecMotifs);
        f.CliquerBouton(1);
        EXPECT_EQ(f.Colonnes(), (std::vector<size_t>{CC::Classe, CC::Matiere, CC::Professeurs, CC::Salle, CC::Duree,
                                                     CC::Date, CC::Remplacant}));
    });
}

// Printed to the PDF destination by teacher: the teachers, their totals and the period.
TEST_F(ImpressionAbsencesProfesseursTest, TheTeacherPrintPrintsToPdf)
{
    OptionsVides("AbsencesProfesseursCoursNonAssures");
    vok::test::GardeValeur<TOptionsCoursNonAssures> garde(OptionsCoursNonAssures(), TOptionsCoursNonAssures{});
    OptionsCoursNonAssures().NiveauDetailProfesseurs = 2;
    TDetailParEnseignant detail;
    detail.Construire({prof1, prof2});
    std::vector<std::string> totaux;
    for (const TLigneNonAssureProfesseur& l : detail.Lignes())
        if (l.EstTotalProfesseur())
            totaux.push_back(TexteDureeNonAssuree(l.Pas));
    ASSERT_EQ(totaux.size(), 2u);
    const auto affichage = Afficher("CNASS");
    vok::test::DossierTemporaire dossier{"vok-cours-non-assures-professeurs"};
    TInstallationPilotesImprimantes pilotes{{std::make_shared<TDestinationPdf>()}};
    TInstallationCrochet<std::function<std::string(const std::string&)>> pdf{
        CrochetsDeLImprimante().FichierPdf, [&](const std::string&) { return dossier.Fichier("professeurs.pdf"); }};
    vok::test::MessagesEnregistres messages;
    bool imprimee = false;
    Imprimer<TFicheImpAbsencesProfesseursCoursNonAssures>(
        "CNASS", [&](TFicheImpAbsencesProfesseursCoursNonAssures& f) { imprimee = f.CliquerBouton(2); });
    ASSERT_TRUE(imprimee);
    EXPECT_EQ(messages.Nombre(), 0u);
    const std::string texte =
        vok::test::SortieDeCommande("pdftotext -layout '" + dossier.Fichier("professeurs.pdf") + "' -");
    for (const std::string& attendu : {std::string("MARTIN"), std::string("DURAND"), totaux[0], totaux[1],
                                       TraduireCle("WinPrLspDu") + DateToStr(DateDebutPeriode())})
        EXPECT_NE(texte.find(attendu), std::string::npos) << attendu << "\n" << texte;
    OptionsVides("AbsencesProfesseursCoursNonAssures");
}

} // namespace test_impression_absences_professeurs
