#include "printing/lists/ui/FicImpFicheIdentite.h"
#include "printing/lists/ui/FicImpInfosEleveIdent.h"
#include "printing/lists/ui/FicImpVSProfesseurFicheIdent.h"

#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/lists/WinAffichage.h"
#include "controls/gfx/TexteTraduit.h"
#include "datafile/BaseCourante.h"
#include "datafile/CadreTables.h"
#include "datafile/OuvertureBase.h"
#include "datafile/Xi.h"
#include "framework/base/Crochets.h"
#include "framework/base/DateUtils.h"
#include "framework/files/Proprietes.h"
#include "framework/files/VclFichi.h"
#include "framework/time/OutilDuree.h"
#include "framework/base/Dictionnaire.h"
#include "lists/ElevesEtLiens.h"
#include "lists/WinAffEleve.h"
#include "lists/WinAffProfesseur.h"
#include "lists/WinTri.h"
#include "lists/ui/FicAffInfosProfesseurEnseignement.h"
#include "model/records/Civilites.h"
#include "model/records/Classes.h"
#include "model/records/InfosProfesseurs.h"
#include "model/records/Professeurs.h"
#include "model/records/Responsables.h"
#include "model/records/ResponsablesEleves.h"
#include "printing/DefinitionsImpression.h"
#include "printing/DestinationPdf.h"
#include "printing/VCLPrint.h"
#include "printing/lists/VclQrReport.h"
#include "printing/ui/CommandesImpression.h"
#include "printing/ui/QxSkinImprimante.h"
#include "settings/InfosBase.h"
#include "support/Commande.h"
#include "support/DossierTemporaire.h"
#include "support/EleveDeTest.h"
#include "support/MessagesEnregistres.h"
#include "support/TablesDeTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace impressions_fiches_identite_test {

using namespace vok::test;

const double Maintenant = EncodeDate(2026, 12, 30) + 0.5;

// Teachers MARTIN, BERNARD and DURAND (extracted), class 6A, students DUPONT and MARTIN in 6A and PETIT
// without class; DUPONT's guardians are M. DUPONT and Mme LEROY.
class ImpressionsFichesIdentiteTest : public TablesDeTest {
protected:
    ImpressionsFichesIdentiteTest() : TablesDeTest(29, {}) {}

    void SetUp() override
    {
        TablesDeTest::SetUp();
        ReinitialiserTris();
        LibererSelectionsParGenre();
        for (const char* nom : {"MARTIN", "BERNARD", "DURAND"}) {
            ASSERT_TRUE(CreerProfesseur(nom, "Anne"));
            profs.push_back(XiNumeroCourant(cadre::Handle(TableProfesseur)));
            ASSERT_TRUE(ExtraireProfesseurCourant(true));
        }
        ASSERT_TRUE(CreerClasse("6A"));
        classe = XiNumeroCourant(cadre::Handle(TableClasse));
        dupont = AjouterEleveDeTest("DUPONT", "Paul", classe, EncodeDate(2013, 5, 6));
        martin = AjouterEleveDeTest("MARTIN", "Zoé", classe);
        petit = AjouterEleveDeTest("PETIT", "Luc", 0);
        if (XiNombreArticles(cadre::Handle(TableCivilite)) == 0)
            CreerCivilitesParDefaut();
        const std::vector<uint32_t> civilites = cadre::NumerosDansIndex(cadre::Handle(TableCivilite), 0);
        ASSERT_FALSE(civilites.empty());
        civilite = civilites.front();
        ASSERT_TRUE(CreerResponsable("DUPONT", "Marc", "3 rue Haute", civilite));
        pere = XiNumeroCourant(cadre::Handle(TableResponsable));
        ASSERT_TRUE(CreerResponsable("LEROY", "Anne", "", civilite));
        mere = XiNumeroCourant(cadre::Handle(TableResponsable));
        ASSERT_TRUE(CreerResponsablesEleve(dupont));
        ASSERT_TRUE(ModifierResponsable1ResponsablesEleveCourant(pere));
        ASSERT_TRUE(ModifierResponsable2ResponsablesEleveCourant(mere));
        FixerGenreFiltreEleves(1);
        FixerRessourceFiltreEleves(0);
    }
    void TearDown() override
    {
        LibererContenuEleves();
        LibererSelectionsParGenre();
        FixerGenreFiltreEleves(0);
        FixerRessourceFiltreEleves(0);
        ReinitialiserTris();
        TablesDeTest::TearDown();
    }
    static void Selectionner(uint8_t genre, const std::vector<uint32_t>& elements)
    {
        TListeCardinaux& s = InfosGenre(genre).Selection;
        ReinitialiserListeCardinaux(s);
        for (uint32_t e : elements)
            AjouterDansListeTrieeSansDoublon(e, s);
    }

    MessagesEnregistres messages;
    std::vector<uint32_t> profs;
    uint32_t classe = 0, dupont = 0, martin = 0, petit = 0, civilite = 0, pere = 0, mere = 0;
};

// A print to the PDF destination; its file name.
class SortiePdf {
public:
    SortiePdf()
        : FPilotes{{std::make_shared<TDestinationPdf>()}},
          FFichier{CrochetsDeLImprimante().FichierPdf, [this](const std::string&) { return FDossier.Fichier("f.pdf"); }}
    {
    }
    std::string Chemin() const { return (FDossier / "f.pdf").string(); }
    int32_t Pages() const
    {
        const std::string info = SortieDeCommande("pdfinfo '" + Chemin() + "'");
        const size_t p = info.find("Pages:");
        return p == std::string::npos ? -1 : std::stoi(info.substr(p + 6));
    }
    std::string Page(int32_t n) const
    {
        return SortieDeCommande("pdftotext -layout -f " + std::to_string(n) + " -l " + std::to_string(n) + " '" +
                                Chemin() + "' -");
    }

private:
    DossierTemporaire FDossier{"vok-fiches-identite"};
    TInstallationPilotesImprimantes FPilotes;
    TInstallationCrochet<std::function<std::string(const std::string&)>> FFichier;
};

// The first line of a page's text that holds anything, under the report's page number.
std::string PremiereLigne(const std::string& texte)
{
    size_t debut = 0;
    while (debut < texte.size()) {
        const size_t fin = texte.find('\n', debut);
        const std::string ligne = texte.substr(debut, fin == std::string::npos ? std::string::npos : fin - debut);
        if (ligne.find_first_not_of(" \f\t") != std::string::npos && ligne.find("Page :") == std::string::npos)
            return ligne;
        if (fin == std::string::npos)
            break;
        debut = fin + 1;
    }
    return {};
}

TEST_F(ImpressionsFichesIdentiteTest, EachFormIsTheFactorysEntryForItsDefinition)
{
    for (const char* classe : {"TFicheImpInfosEleveIdent", "TFicheImpProfesseurFicheIdent", "TFicheImpResponsableFicheIdent"})
        EXPECT_TRUE(FabriqueImpressionInscrite(classe)) << classe;
}

TEST_F(ImpressionsFichesIdentiteTest, StudentSheetsPrintedOnAsManyPagesAsTheBuilderLaysOut)
{
    Selectionner(4, {dupont, martin, petit});
    TFicheImpInfosEleveIdent f;
    f.Horloge = [] { return Maintenant; };
    f.show();
    ASSERT_TRUE(f.Imprimante()->RessourceSelection());
    SortiePdf pdf;
    ASSERT_TRUE(f.CliquerBouton(2));
    const uint32_t N = f.Rapport().LignesParPage;
    ASSERT_GT(N, 0u);
    const uint32_t lignes = f.ConstruireLignes(N);
    ASSERT_EQ(lignes % N, 0u);
    // Each sheet's title at the top of its first page.
    std::vector<std::string> titres;
    std::vector<int32_t> pagesDesTitres;
    for (uint32_t i = 0; i < lignes; ++i)
        if (f.Lignes()[i].Genre == GenreLigneFicheEleve::TitrePage) {
            titres.push_back(f.Lignes()[i].Titre);
            pagesDesTitres.push_back(int32_t(i / N) + 1);
        }
    f.LibererLignes();
    ASSERT_EQ(titres.size(), 3u);
    EXPECT_EQ(pdf.Pages(), int32_t(lignes / N));
    for (size_t k = 0; k < titres.size(); ++k) {
        const std::string texte = pdf.Page(pagesDesTitres[k]);
        EXPECT_NE(PremiereLigne(texte).find(titres[k]), std::string::npos) << titres[k] << "\n" << texte;
    }
    // DUPONT's sheet: his class, both guardians side by side.
    const std::string texte = pdf.Page(pagesDesTitres[0]);
    for (const char* attendu : {"Paul DUPONT", "6A", "DUPONT Marc", "LEROY Anne", "3 rue Haute"})
        EXPECT_NE(texte.find(attendu), std::string::npos) << attendu << "\n" << texte;
    EXPECT_EQ(messages.Nombre(), 0u);
}

TEST_F(ImpressionsFichesIdentiteTest, TheStudentsDataReadForHisSheet)
{
    const TFicheEleveImprimee f = TFicheImpInfosEleveIdent::FicheEleve(dupont);
    EXPECT_EQ(f.Nom, "DUPONT");
    EXPECT_EQ(f.Prenom, "Paul");
    EXPECT_EQ(f.Classe, "6A");
    EXPECT_DOUBLE_EQ(f.Naissance, EncodeDate(2013, 5, 6));
    ASSERT_TRUE(f.Responsables[0] && f.Responsables[1]);
    EXPECT_EQ(f.Responsables[0]->Nom, "DUPONT");
    EXPECT_EQ(f.Responsables[0]->Adresse[0], "3 rue Haute");
    EXPECT_EQ(f.Responsables[0]->Civilite, LibelleCivilite(civilite));
    EXPECT_EQ(f.Responsables[1]->Prenoms, "Anne");
    const TFicheEleveImprimee sans = TFicheImpInfosEleveIdent::FicheEleve(petit);
    EXPECT_TRUE(sans.Classe.empty());
    EXPECT_FALSE(sans.Responsables[0] || sans.Responsables[1]);
}

TEST_F(ImpressionsFichesIdentiteTest, APageWithoutRoomIsRefusedBeforeAnyRow)
{
    Selectionner(4, {dupont});
    for (const bool eleve : {true, false}) {
        messages.Effacer();
        std::unique_ptr<TFicheImpListe> f;
        if (eleve)
            f = std::make_unique<TFicheImpInfosEleveIdent>();
        else
            f = std::make_unique<TFicheImpProfesseurFicheIdent>();
        f->show();
        f->Rapport().MargeHaut = 150;
        f->Rapport().MargeBas = 150;
        SortiePdf pdf;
        EXPECT_FALSE(f->CliquerBouton(2));
        EXPECT_EQ(f->Rapport().LignesParPage, 0u);
        EXPECT_TRUE(messages.Contient(TraduireCle("FicImpStructureMEFServicesEspaceImpressionInsuffisant")))
            << eleve;
        EXPECT_EQ(pdf.Pages(), -1);
    }
}

TEST_F(ImpressionsFichesIdentiteTest, FromTheStudentFileAClassFilterOfAllStudentsLeavesOnlyTheSelection)
{
    Installer(CrochetsDesDefinitionsImpression().CheminAffichageCourant,
              std::function<std::string()>([] { return std::string("VOK.ELEVE.FICHE"); }));
    RemplirContenuElevesDe({dupont, martin}, 1, 2);
    Selectionner(4, {dupont});
    struct Cas {
        int32_t item;
        bool extraction;
    };
    for (const Cas& c : {Cas{0, false}, Cas{1, false}, Cas{2, false}, Cas{3, true}}) {
        SCOPED_TRACE(c.item);
        FixerRessourceFiltreEleves(c.item);
        TFicheImpInfosEleveIdent f;
        f.show();
        const TQxSkinImprimante& p = *f.Imprimante();
        EXPECT_EQ(p.RadioExtraction->isEnabled(), c.extraction);
        EXPECT_TRUE(p.RadioSelection->isEnabled());
        EXPECT_TRUE(p.RessourceSelection());
        EXPECT_FALSE(p.RadioTout->isVisible());
        EXPECT_EQ(p.RadioSelection->Caption(), TexteTraduit("FicImpInfosEleveIdentEleveSelec") + " (1)");
        EXPECT_TRUE(p.RadioExtraction->Caption().startsWith(TexteTraduit("FicImpInfosEleveIdentClasseSelec")));
    }
}

TEST_F(ImpressionsFichesIdentiteTest, ThreeSelectedTeachersGiveThreePagesEachUnderItsTitle)
{
    Selectionner(2, {profs[0], profs[1], profs[2]});
    TFicheImpProfesseurFicheIdent f;
    ASSERT_TRUE(f.Texte.empty());
    f.show();
    ASSERT_TRUE(f.Imprimante()->RessourceSelection());
    SortiePdf pdf;
    ASSERT_TRUE(f.CliquerBouton(2));
    ASSERT_EQ(pdf.Pages(), 3);
    std::vector<std::string> premieres;
    for (int32_t n = 1; n <= 3; ++n)
        premieres.push_back(PremiereLigne(pdf.Page(n)));
    // In the teachers' print sort, by name.
    const std::vector<std::string> noms = {"BERNARD", "DURAND", "MARTIN"};
    for (size_t k = 0; k < 3; ++k) {
        EXPECT_NE(premieres[k].find("Anne " + noms[k]), std::string::npos) << premieres[k];
        EXPECT_NE(pdf.Page(int32_t(k) + 1).find(TraduireCle("FicImpProfesseurFicheIdentCOORDPERSO")),
                  std::string::npos);
    }
    EXPECT_EQ(messages.Nombre(), 0u);
}

TEST_F(ImpressionsFichesIdentiteTest, AfterTheTeacherPrintTheFirstSelectedTeacherIsCurrent)
{
    Selectionner(2, {profs[2], profs[1]});
    auto* t = cadre::Article<TProfesseur>(TableProfesseur);
    ASSERT_TRUE(XiLireArticle(t, profs[0]));
    TFicheImpProfesseurFicheIdent f;
    f.show();
    SortiePdf pdf;
    ASSERT_TRUE(f.CliquerBouton(2));
    EXPECT_EQ(XiNumeroCourant(t), std::min(profs[1], profs[2]));
}

// The "all" choice is kept off by the form; forced, it walks every student in the list's sort and leaves the
// list window with its own rows.
TEST_F(ImpressionsFichesIdentiteTest, AllStudentsInTheListSortThenTheListGetsItsRowsBack)
{
    TFicheImpInfosEleveIdent f;
    f.show();
    RemplirContenuElevesDe({petit}, EtatTriListes().TriEleves1, EtatTriListes().TriEleves2);
    RemplirContenuEleves(EtatTriListes().TriEleves1, EtatTriListes().TriEleves2);
    const std::vector<uint32_t> avant = ElevesDesLignes();
    f.Imprimante()->SetRessourceSelection(false);
    f.Imprimante()->SetRessourceExtraction(false);
    f.Imprimante()->SetRessourceTout(true);
    EXPECT_EQ(f.ElevesAImprimer(), (std::vector<uint32_t>{dupont, martin, petit}));
    EXPECT_EQ(ElevesDesLignes(), avant);
    LibererContenuEleves();
    EXPECT_EQ(f.ElevesAImprimer(), (std::vector<uint32_t>{dupont, martin, petit}));
    EXPECT_EQ(LignesEleves, nullptr);
}

TEST_F(ImpressionsFichesIdentiteTest, InConsultationModeATeacherPrintWritesNothing)
{
    Selectionner(2, {profs[0], profs[1]});
    TFichier& fichier = EntreeFichierBase(NumeroBaseCourante);
    struct Cas {
        bool consultation;
        uint32_t crees;
    };
    for (const Cas& c : {Cas{true, 0}, Cas{false, 2}}) {
        SCOPED_TRACE(c.consultation);
        fichier.SetModifie(false);
        const uint32_t avant = NombreDInfosProfesseur();
        const uint8_t mode = ModeProgramme;
        if (c.consultation)
            EntrerModeConsultation();
        std::vector<TPersonneFicheIdentite> personnes;
        {
            TFicheImpProfesseurFicheIdent f;
            f.show();
            personnes = f.Personnes();
        }
        if (c.consultation) {
            EXPECT_FALSE(fichier.Modifie());
            QuitterModeConsultation();
        }
        ModeProgramme = mode;
        EXPECT_EQ(NombreDInfosProfesseur(), avant + c.crees);
        ASSERT_EQ(personnes.size(), 2u);
        // Without a record the fields are empty.
        for (const TPersonneFicheIdentite& p : personnes) {
            EXPECT_TRUE(p.NomJeuneFille.empty() && p.CodePostal.empty() && p.Telephone1.empty());
            EXPECT_EQ(p.Adresse, std::vector<std::string>{std::string()});
        }
    }
}

TEST_F(ImpressionsFichesIdentiteTest, AnEmptyTeacherListRefusesTheTeacherSheets)
{
    for (uint32_t p : profs) {
        ASSERT_TRUE(XiLireArticle(cadre::Handle(TableProfesseur), p));
        ASSERT_TRUE(ExtraireProfesseurCourant(false));
    }
    EXPECT_EQ(TFicheImpProfesseurFicheIdent().Texte, TraduireCle("WinImpressionAucuneDonneeAImprimer"));
    // The guardian form never refuses.
    EXPECT_TRUE(TFicheImpResponsableFicheIdent().Texte.empty());
}

// ---- the service sheets ----

// The defaults follow the current teacher's records (the first selected), a stored value overriding them; no
// teacher, no default on.
TEST_F(ImpressionsFichesIdentiteTest, ServiceSheetDefaultsFollowTheCurrentTeacher)
{
    auto* t = cadre::Article<TProfesseur>(TableProfesseur);
    ASSERT_TRUE(XiLireArticle(t, profs[2]));
    ASSERT_TRUE(CreerInfosProfesseur(profs[2]));
    ASSERT_TRUE(ChercherInfosProfesseurDeProfesseur(profs[2]));
    ASSERT_TRUE(ModifierNumeroTel1InfosProfesseur("0102030405"));
    ASSERT_TRUE(XiLireArticle(t, profs[2]));
    ASSERT_TRUE(ModifierNoteInspectionProfesseurCourant(0));
    Selectionner(2, {profs[2]});
    {
        TFicheImpVSProfesseurFicheIdent f;
        EXPECT_TRUE(f.Texte.empty());
        f.show();
        EXPECT_TRUE(f.Options().Telephone1);
        EXPECT_FALSE(f.Options().Telephone2);
        EXPECT_FALSE(f.Options().LieuNaissance);
        EXPECT_FALSE(f.Options().NoteInspection);
        EXPECT_TRUE(f.Options().SignatureChefEtb);
    }
    {
        TFicheImpVSProfesseurFicheIdent f;
        f.ProprietesOptions().Ajouter("BTelephone1", ValeurBooleen(false));
        f.ProprietesOptions().Ajouter("BLieuNaissance", ValeurBooleen(true));
        f.show();
        EXPECT_FALSE(f.Options().Telephone1);
        EXPECT_TRUE(f.Options().LieuNaissance);
    }
    const TOptionsFicheVS aucun = OptionsParDefautFicheVS(0);
    EXPECT_FALSE(aucun.Telephone1 || aucun.Email || aucun.ComplementService || aucun.SignatureChefEtb);
}

// The overtime status by its balance, one minute either side being the limit.
TEST(ImpressionFicheVS, OvertimeStatus)
{
    const std::string titre = TraduireCle("FicAffInfosProfesseurEnseignementTitreHSA");
    const auto duree = [](double jours) { return TOutilDuree::DureeEnChaine(TypeDuree{jours}); };
    const double minute = 1.0 / 1440;
    struct TCas {
        double Solde;
        std::string Attendu;
    };
    for (const TCas& c : {TCas{minute, titre + duree(minute)},
                          TCas{59.0 / 86400, titre + TraduireCle("FicAffInfosProfesseurEnseignementSComplet")},
                          TCas{-59.0 / 86400, titre + TraduireCle("FicAffInfosProfesseurEnseignementSComplet")},
                          TCas{-minute, titre + TraduireCle("FicAffInfosProfesseurEnseignementSIncomplet") + " (" +
                                            duree(-minute) + ")"}})
        EXPECT_EQ(TexteHSA(c.Solde), c.Attendu) << c.Solde;
}

// Each teacher's sheet from a new page, in the teacher list's order, for the panel's choice; the first selected
// teacher current again afterwards.
TEST_F(ImpressionsFichesIdentiteTest, ServiceSheetsEachFromANewPageInTheListsOrder)
{
    Selectionner(2, {profs[0]});
    TFicheImpVSProfesseurFicheIdent f;
    f.show();
    const auto noms = [&](uint32_t N) {
        f.ConstruireLignes(N);
        std::vector<std::string> v;
        const std::vector<TLigneFicheVS>& l = f.Lignes();
        for (size_t i = 0; i < l.size(); ++i)
            if (l[i].Genre == GenreLigneFicheVS::Titre) {
                EXPECT_EQ(i % N, 0u) << i;
                v.push_back(l[i].Texte(1).substr(l[i].Texte(1).rfind(' ') + 1));
            }
        EXPECT_EQ(l.size() % N, 0u);
        f.LibererLignes();
        return v;
    };
    ASSERT_TRUE(XiLireArticle(cadre::Handle(TableProfesseur), profs[1]));
    ASSERT_TRUE(ExtraireProfesseurCourant(false));
    struct TCas {
        bool Tout, Extraction;
        std::vector<std::string> Noms;
    };
    for (const TCas& c : {TCas{true, false, {"BERNARD", "DURAND", "MARTIN"}}, TCas{false, true, {"DURAND", "MARTIN"}},
                          TCas{false, false, {"MARTIN"}}}) {
        f.Imprimante()->SetRessourceTout(c.Tout);
        f.Imprimante()->SetRessourceExtraction(c.Extraction);
        f.Imprimante()->SetRessourceSelection(!c.Tout && !c.Extraction);
        for (uint32_t N : {30u, 80u})
            EXPECT_EQ(noms(N), c.Noms) << c.Tout << c.Extraction << " " << N;
        EXPECT_EQ(XiNumeroCourant(cadre::Handle(TableProfesseur)), profs[0]);
    }
}

// Printed to PDF: a sheet per teacher with his name and the school year, as many pages as the rows say; the
// teachers without information record get none, the base is left unchanged.
TEST_F(ImpressionsFichesIdentiteTest, ServiceSheetsPrintToPdf)
{
    TFichier& fichier = EntreeFichierBase(NumeroBaseCourante);
    fichier.SetModifie(false);
    const uint32_t infos = NombreDInfosProfesseur();
    TFicheImpVSProfesseurFicheIdent f;
    f.show();
    f.Imprimante()->SetRessourceTout(true);
    SortiePdf pdf;
    ASSERT_TRUE(f.CliquerBouton(2));
    const uint32_t capacite = f.Rapport().LignesParPage;
    ASSERT_GT(capacite, 0u);
    const uint32_t lignes = f.ConstruireLignes(capacite);
    f.LibererLignes();
    ASSERT_EQ(pdf.Pages(), int32_t(lignes / capacite));
    uint16_t annee = 0, mois = 0, jour = 0;
    DecodeDate(InfosBase().DateDebutAnnee, annee, mois, jour);
    const std::string scolaire = std::to_string(annee) + "/" + std::to_string(annee + 1);
    std::string tout;
    for (int32_t n = 1; n <= pdf.Pages(); ++n)
        tout += pdf.Page(n);
    for (const char* nom : {"BERNARD", "DURAND", "MARTIN"})
        EXPECT_NE(tout.find(std::string("Anne ") + nom), std::string::npos) << nom;
    EXPECT_NE(tout.find(scolaire), std::string::npos) << tout;
    EXPECT_EQ(messages.Nombre(), 0u);
    EXPECT_EQ(NombreDInfosProfesseur(), infos);
    EXPECT_FALSE(fichier.Modifie());
    for (uint32_t p : profs) {
        ASSERT_TRUE(XiLireArticle(cadre::Handle(TableProfesseur), p));
        ASSERT_TRUE(ExtraireProfesseurCourant(false));
    }
    EXPECT_EQ(TFicheImpVSProfesseurFicheIdent().Texte, TraduireCle("WinImpressionAucuneDonneeAImprimer"));
}

TEST_F(ImpressionsFichesIdentiteTest, GuardianSheetsOnePerPage)
{
    TFicheImpResponsableFicheIdent f;
    f.show();
    f.Imprimante()->SetRessourceTout(true);
    SortiePdf pdf;
    ASSERT_TRUE(f.CliquerBouton(2));
    ASSERT_EQ(pdf.Pages(), 2);
    EXPECT_NE(PremiereLigne(pdf.Page(1)).find("Marc DUPONT"), std::string::npos) << pdf.Page(1);
    EXPECT_NE(pdf.Page(1).find("3 rue Haute"), std::string::npos);
    EXPECT_NE(PremiereLigne(pdf.Page(2)).find("Anne LEROY"), std::string::npos) << pdf.Page(2);
    EXPECT_EQ(messages.Nombre(), 0u);
}

} // namespace impressions_fiches_identite_test
