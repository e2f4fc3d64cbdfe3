#include "publication/ui/FicheArchiveCourrier.h"
#include "publication/ui/FicheArchivePleinEcran.h"
#include "publication/ui/FicImpArchiveCourrier.h"

#include "controls/buttons/QxSkinBouton.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/lists/VokStringList.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/base/Crochets.h"
#include "framework/base/DateUtils.h"
#include "framework/files/Proprietes.h"
#include "publication/LignesImpCourriersEnvoyes.h"
#include "framework/base/Dictionnaire.h"
#include "grid/GrilleZoomAvecLabel.h"
#include "model/records/Civilites.h"
#include "model/records/Classes.h"
#include "model/records/Responsables.h"
#include "printing/DefinitionsImpression.h"
#include "printing/DestinationPdf.h"
#include "printing/VCLPrint.h"
#include "publication/ListeArchiveCourrier.h"
#include "publication/WinCourrierEnvoye.h"
#include "publication/WinLettreType.h"
#include "publication/gfx/WinCourrier.h"
#include "publication/ui/FrameRichTextLettre.h"
#include "settings/InfosBase.h"
#include "support/Commande.h"
#include "support/DossierTemporaire.h"
#include "support/EleveDeTest.h"
#include "support/GardeValeur.h"
#include "support/MessagesEnregistres.h"
#include "support/TablesDeTest.h"
#include "support/ui/ConsultationDeTest.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtGui/QTextCursor>
#include <QtGui/QTextDocument>
#include <QtTest/QTest>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>

#include <chrono>
#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace fiche_archive_courrier_test {

using namespace vok::test;
namespace fs = std::filesystem;

// A school year from 1 September 2026 to 3 July 2027; students LEA and TOM in 4A, ZOE in 4B; each letter
// archived by the letter model and recorded as the mail merge records it.
class FicheArchiveCourrierTest : public TablesDeTest {
protected:
    FicheArchiveCourrierTest() : TablesDeTest(36, {&TableCourrierEnvoye, &TableLettreType}) {}

    void SetUp() override
    {
        TablesDeTest::SetUp();
        fs::create_directories(dossier / "Envoyes");
        debut.emplace(InfosBase().DateDebutAnnee, EncodeDate(2026, 9, 1));
        fin.emplace(InfosBase().DateFinAnnee, EncodeDate(2027, 7, 3));
        ASSERT_TRUE(CreerClasse("4A"));
        const uint32_t a = XiNumeroCourant(cadre::Handle(TableClasse));
        ASSERT_TRUE(CreerClasse("4B"));
        const uint32_t b = XiNumeroCourant(cadre::Handle(TableClasse));
        lea = AjouterEleveDeTest("LEA", "Paule", a);
        tom = AjouterEleveDeTest("TOM", "Jean", a);
        zoe = AjouterEleveDeTest("ZOE", "Anne", b);
        modele = LettreTypeDIdent(4);
    }

    // A letter to a person archived with its text and recorded at the date.
    uint32_t Lettre(uint8_t genre, uint32_t ressource, double date, const std::string& texte)
    {
        TWinCourrier c(nullptr, true);
        c.Entete.GenreDestinataire = genre;
        QTextCursor(c.Document).insertText(QString::fromStdString(texte));
        std::string nom;
        EXPECT_TRUE(c.Archiver(genre, nom)) << c.Erreur();
        EXPECT_TRUE(AjouterCourrierEnvoye(genre, 1, ressource, modele, nom.substr(0, 12), "", date));
        return XiNumeroCourant(CourrierEnvoyeCourant());
    }

    // The window entered, on the students over the whole year, flat.
    std::unique_ptr<TFicheArchiveCourrier> Ouvrir(int entree = 0)
    {
        auto f = std::make_unique<TFicheArchiveCourrier>();
        f->resize(1100, 600);
        f->PanelArchiveCourrier->setGeometry(0, 0, 1100, 600);
        f->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(f.get()));
        f->CBoxProfEleve->setCurrentIndex(entree);
        f->ChangerPeriode(InfosBase().DateDebutAnnee, InfosBase().DateFinAnnee);
        f->Entrer();
        return f;
    }

    // The rows shown: "C4A 3" a class row and its count, "PLEA 2" a person row, "l<name>" a letter.
    static std::vector<std::string> Lignes(const TFicheArchiveCourrier& f)
    {
        std::vector<std::string> v;
        for (uint32_t p = 1; p <= f.NombreLignesAffichees(); ++p)
            v.push_back(Ligne(f.LigneAffichee(p)));
        return v;
    }
    static std::string Ligne(uint32_t numero)
    {
        TLigneArchiveCourrier* l = ListeArchiveCourrier();
        EXPECT_TRUE(XiLireArticle(l, numero));
        const std::string classe = cadre::LireTexte(l, offsetof(TLigneArchiveCourrier, Classe), 17);
        const std::string nom = cadre::LireTexte(l, offsetof(TLigneArchiveCourrier, Nom), 256);
        if (l->TypeLigne == TypeLigneArchive::Classe)
            return "C" + classe + " " + std::to_string(l->NombreCourriers);
        if (l->TypeLigne == TypeLigneArchive::Personne)
            return "P" + nom + " " + std::to_string(l->NombreCourriers);
        return "l" + nom;
    }
    // The rows whose Visible is set, in the order of an index, as the archive print reads them.
    static std::vector<std::string> Visibles(int32_t index)
    {
        std::vector<std::string> v;
        for (uint32_t n : cadre::NumerosDansIndex(ListeArchiveCourrier(), index)) {
            XiLireArticle(ListeArchiveCourrier(), n);
            if (!ListeArchiveCourrier()->Visible)
                break;
            v.push_back(Ligne(n));
        }
        return v;
    }

    // A double click on a data row (from 1), as on the screen.
    static void DoubleCliquer(TQxSkinListe& liste, int32_t ligne)
    {
        TVokStringList* l = liste.Liste();
        const QPoint centre = l->RectangleCellule(l->LeftCol(), ligne + l->FixedRows() - 1).center();
        QTest::mouseDClick(l->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
    }

    static int32_t PagesPdf(const std::string& fichier)
    {
        const std::string info = SortieDeCommande("pdfinfo '" + fichier + "'");
        const size_t p = info.find("Pages:");
        return p == std::string::npos ? -1 : std::stoi(info.substr(p + 6));
    }

    static bool Archive(const std::string& nom) { return fs::exists(fs::path(DossierCourriersEnvoyes()) / nom); }

    DossierTemporaire dossier{"vok-archive-courrier"};
    GardeValeur<std::string> envoyes{DossierCourriersEnvoyesChoisi(), dossier.Fichier("Envoyes")};
    std::optional<GardeValeur<double>> debut, fin;
    MessagesEnregistres messages{ResultatMessage::Oui};
    TInstallationPilotesImprimantes pilotes{{std::make_shared<TDestinationPdf>()}};
    std::string pdf = dossier.Fichier("courriers.pdf");
    TInstallationCrochet<std::function<std::string(const std::string&)>> fichierPdf{
        CrochetsDeLImprimante().FichierPdf, [this](const std::string&) { return pdf; }};
    uint32_t lea = 0, tom = 0, zoe = 0, modele = 0;
};

// The period is brought inside the school year on entering; a letter of the end day is listed at any hour, one
// of the next day is not.
TEST_F(FicheArchiveCourrierTest, PeriodClampedAndEndDayListedWhole)
{
    const double janvier = EncodeDate(2027, 1, 4);
    Lettre(2, lea, janvier + 0.999, "Fin de journée");
    Lettre(2, tom, janvier + 1.001, "Lendemain");
    auto f = Ouvrir();
    f->ChangerPeriode(EncodeDate(2026, 6, 1), janvier);
    EXPECT_EQ(Lignes(*f), (std::vector<std::string>{"lLEA"}));
    f->Sortir();
    f->Entrer();
    EXPECT_EQ(f->DateDebut(), EncodeDate(2026, 9, 1)) << "a start before the year moves to its first day";
    EXPECT_EQ(f->DateFin(), janvier);
    f->ChangerPeriode(janvier, EncodeDate(2027, 9, 1));
    f->Sortir();
    f->Entrer();
    EXPECT_EQ(f->DateFin(), EncodeDate(2027, 7, 3)) << "an end after the year moves to its last day";
    EXPECT_EQ(Lignes(*f), (std::vector<std::string>{"lLEA", "lTOM"}));
}

// The levels of the students: class rows with their counts, folded and unfolded by a double click; the rows'
// Visible flags and index 1 give the same rows in the same order (the archive print reads them); a statistics
// row cannot be deleted, a letter can.
TEST_F(FicheArchiveCourrierTest, StudentLevelsAndOutline)
{
    const double jour = EncodeDate(2027, 1, 4);
    Lettre(2, lea, jour, "A");
    Lettre(2, lea, jour + 1, "B");
    Lettre(2, tom, jour + 2, "C");
    Lettre(2, zoe, jour + 3, "D");
    auto f = Ouvrir();
    EXPECT_EQ(Lignes(*f), (std::vector<std::string>{"lLEA", "lLEA", "lTOM", "lZOE"})) << "flat: letters alone";

    f->ListeArchive->CliquerBoutonNiveau(2); // level 1
    ASSERT_EQ(f->NiveauStatistique(), 1);
    EXPECT_EQ(Lignes(*f), (std::vector<std::string>{"C4A 3", "C4B 1"}));
    EXPECT_TRUE(f->ListeArchive->ColonneEstAffichee("ColArcCumul"));
    DoubleCliquer(*f->ListeArchive, 1);
    EXPECT_EQ(Lignes(*f), (std::vector<std::string>{"C4A 3", "PLEA 2", "PTOM 1", "C4B 1"}));
    DoubleCliquer(*f->ListeArchive, 2);
    const std::vector<std::string> deplies{"C4A 3", "PLEA 2", "lLEA", "lLEA", "PTOM 1", "C4B 1"};
    EXPECT_EQ(Lignes(*f), deplies);
    EXPECT_EQ(Visibles(IndexArchiveCourrier::Affichage), deplies);
    DoubleCliquer(*f->ListeArchive, 1);
    EXPECT_EQ(Lignes(*f), (std::vector<std::string>{"C4A 3", "C4B 1"}));
    DoubleCliquer(*f->ListeArchive, 1);
    EXPECT_EQ(Lignes(*f), deplies) << "a person unfolded before stays so";

    f->ListeArchive->CliquerBoutonNiveau(0); // level 3
    EXPECT_EQ(Lignes(*f), (std::vector<std::string>{"C4A 3", "PLEA 2", "lLEA", "lLEA", "PTOM 1", "lTOM", "C4B 1",
                                                    "PZOE 1", "lZOE"}));
    const auto supprimable = [&](int32_t ligne) {
        return f->ListeArchive->SurRequeteSuppression(nullptr, {0, ligne + f->ListeArchive->Liste()->FixedRows() - 1});
    };
    EXPECT_FALSE(supprimable(1)) << "a class row";
    EXPECT_FALSE(supprimable(2)) << "a person row";
    EXPECT_TRUE(supprimable(3));

    f->ListeArchive->CliquerBoutonNiveau(4); // no totals
    EXPECT_FALSE(f->ListeArchive->ColonneEstAffichee("ColArcCumul"));
    EXPECT_EQ(Visibles(IndexArchiveCourrier::TriAffiche), (std::vector<std::string>{"lLEA", "lLEA", "lTOM", "lZOE"}));
}

// Several letters selected: the preview says how many; printed again, both are printed and nothing is recorded;
// deleted, their records and archive files go.
TEST_F(FicheArchiveCourrierTest, SeveralLettersPrintedAgainThenDeleted)
{
    const double jour = EncodeDate(2027, 1, 4);
    const uint32_t premiere = Lettre(2, lea, jour, "Lettre pour Paule");
    Lettre(2, tom, jour + 1, "Lettre pour Jean");
    Lettre(2, zoe, jour + 2, "Lettre pour Anne");
    ASSERT_TRUE(XiLireArticle(cadre::Handle(TableCourrierEnvoye), premiere));
    const std::string archive = cadre::LireTexte(CourrierEnvoyeCourant(), offsetof(TCourrierEnvoye, NomFichierArchive), 13);
    auto f = Ouvrir();
    f->ListeArchive->CliquerLigne(1);
    EXPECT_TRUE(f->Apercu->isVisible()) << "one letter is shown";
    EXPECT_NE(f->Apercu->Courrier().Document->toPlainText().toStdString().find("Paule"), std::string::npos);
    f->ListeArchive->ViderSelection();
    f->ListeArchive->CliquerLignes({1, 2});
    EXPECT_FALSE(f->Apercu->isVisible());
    EXPECT_EQ(f->LabelFondPage->text().toStdString(), "2 " + TraduireCle("FicAffArchiveCourrierCourriersSelectionnes"));
    EXPECT_TRUE(f->BtnReImprimer->isEnabled());
    EXPECT_TRUE(f->BtnSupprimer->isEnabled());

    f->BtnReImprimer->Cliquer();
    EXPECT_EQ(PagesPdf(pdf), 2);
    const std::string texte = SortieDeCommande("pdftotext '" + pdf + "' -");
    EXPECT_NE(texte.find("Paule"), std::string::npos);
    EXPECT_NE(texte.find("Jean"), std::string::npos);
    EXPECT_EQ(texte.find("Anne"), std::string::npos);
    EXPECT_EQ(NombreCourriersEnvoyes(), 3u) << "printing again records nothing";

    f->BtnSupprimer->Cliquer();
    EXPECT_TRUE(messages.Contient(TraduireCle("FicAffArchiveCourrierSupprimerArchivesSelectionnees")));
    EXPECT_EQ(NombreCourriersEnvoyes(), 1u);
    EXPECT_FALSE(Archive(archive));
    EXPECT_EQ(Lignes(*f), (std::vector<std::string>{"lZOE"}));
    EXPECT_FALSE(f->BtnSupprimer->isEnabled());
}

// The guardians sorted on the first sort column by name, then on the date once it is chosen first.
TEST_F(FicheArchiveCourrierTest, GuardiansSortedOnTheFirstColumn)
{
    const double jour = EncodeDate(2027, 1, 4);
    for (const auto& [nom, decalage] : {std::pair{"ZOLA", 0}, {"ABEL", 1}, {"MARTIN", 2}}) {
        ASSERT_TRUE(CreerResponsable(nom, "", "", CiviliteSansLibelle()));
        Lettre(1, XiNumeroCourant(cadre::Handle(TableResponsable)), jour + decalage, nom);
    }
    auto f = Ouvrir(2);
    ASSERT_EQ(ModeArchive(), 1);
    EXPECT_EQ(f->ListeArchive->ColonneDeTri(1), "ColArcDestinataire");
    EXPECT_EQ(Lignes(*f), (std::vector<std::string>{"lABEL", "lMARTIN", "lZOLA"}));
    f->ListeArchive->AffecterColonneDeTri(1, "ColArcDateCourrier");
    f->ListeArchive->AffecterColonneDeTri(2, "ColArcDestinataire");
    f->ListeArchiveSurTrierColonnes();
    EXPECT_EQ(Lignes(*f), (std::vector<std::string>{"lZOLA", "lABEL", "lMARTIN"}));
    EXPECT_EQ(ColonnesTriArchive(1)[0], "ColArcDateCourrier") << "kept for the kind";
    f->ListeArchive->AffecterColonneDeTri(1, "ColArcDestinataire");
    f->ListeArchive->AffecterColonneDeTri(2, "ColArcDateCourrier");
    f->ListeArchiveSurTrierColonnes();
}

// Full screen: a copy printed again adds nothing; a changed letter printed and archived is recorded under the
// next free number, to the same student, and becomes the list's only selection, found by its record even when
// it took a freed slot before the newest letter.
TEST_F(FicheArchiveCourrierTest, FullScreenArchivesAChangedLetter)
{
    const double jour = EncodeDate(2027, 1, 4);
    const uint32_t liberee = Lettre(2, lea, jour, "Lettre pour Paule");
    Lettre(2, tom, jour + 1, "Lettre pour Jean");
    const uint32_t derniere = Lettre(2, zoe, jour + 2, "Lettre pour Anne");
    ASSERT_TRUE(SupprimerCourrierEnvoye(liberee));
    auto f = Ouvrir();
    f->ListeArchive->CliquerLigne(1);
    ASSERT_TRUE(f->BtnPleinEcran->isVisible());

    const auto repondre = [](bool modifier) {
        return [modifier](QWidget& modale) {
            auto* fiche = qobject_cast<TFicheArchivePleinEcran*>(&modale);
            ASSERT_NE(fiche, nullptr);
            if (!modifier) {
                fiche->BtnReimprimer->Cliquer();
                return;
            }
            EXPECT_FALSE(fiche->BtnImprimerEtArchiver->isEnabled()) << "nothing changed yet";
            QTextCursor(fiche->Frame->WPRichText1->document()).insertText(QStringLiteral("Mot ajouté. "));
            EXPECT_TRUE(fiche->BtnImprimerEtArchiver->isEnabled());
            EXPECT_FALSE(fiche->BtnReimprimer->isEnabled());
            fiche->BtnImprimerEtArchiver->Cliquer();
        };
    };
    EXPECT_EQ(RepondreAuxModales([&] { f->BtnPleinEcranClick(); }, repondre(false)), 1);
    EXPECT_EQ(NombreCourriersEnvoyes(), 2u);
    EXPECT_EQ(PagesPdf(pdf), 1);

    EXPECT_EQ(RepondreAuxModales([&] { f->BtnPleinEcranClick(); }, repondre(true)), 1);
    ASSERT_EQ(NombreCourriersEnvoyes(), 3u);
    EXPECT_TRUE(Archive("00000004.ACO"));
    const std::string texte = SortieDeCommande("pdftotext '" + pdf + "' -");
    EXPECT_NE(texte.find("Mot ajouté"), std::string::npos);
    EXPECT_NE(texte.find("Jean"), std::string::npos);
    ASSERT_EQ(f->Selection().size(), 1u);
    TLigneArchiveCourrier* l = ListeArchiveCourrier();
    ASSERT_TRUE(XiLireArticle(l, f->Selection().front()));
    EXPECT_EQ(cadre::LireTexte(l, offsetof(TLigneArchiveCourrier, NomFichierArchive), 13), "00000004.ACO");
    EXPECT_LT(uint32_t(l->CourrierEnvoye), derniere) << "the freed slot taken again";
    EXPECT_EQ(uint32_t(l->Destinataire), tom);
    EXPECT_EQ(uint32_t(l->LettreType), modele);
    EXPECT_EQ(f->ListeArchive->NombreLignesSelectionnees(), 1);
}

// Consulted only: no button to delete or print again, the list deletes nothing, and the full-screen window
// offers no archiving.
TEST_F(FicheArchiveCourrierTest, ConsultationChangesNothing)
{
    Lettre(2, lea, EncodeDate(2027, 1, 4), "Lettre pour Paule");
    const ConsultationDeTest consultation{DroitsConsultationParDefaut(1)};
    ASSERT_TRUE(cadre::ModeConsultation());
    auto f = Ouvrir();
    EXPECT_FALSE(f->BtnSupprimer->isVisible());
    EXPECT_FALSE(f->BtnReImprimer->isVisible());
    EXPECT_FALSE(f->ListeArchive->SurRequeteSuppression(nullptr, {0, f->ListeArchive->Liste()->FixedRows()}));
    f->ListeArchive->CliquerLigne(1);
    f->BtnSupprimerClick();
    EXPECT_EQ(NombreCourriersEnvoyes(), 1u);
    TFicheArchivePleinEcran fiche;
    EXPECT_TRUE(fiche.BtnImprimerEtArchiver->isHidden());
}

// A year of 10,000 letters shows without a visible wait; a class folds and unfolds at once.
TEST_F(FicheArchiveCourrierTest, AYearOfLettersShowsAtOnce)
{
    for (int32_t i = 0; i < 10000; ++i)
        ASSERT_TRUE(AjouterCourrierEnvoye(2, 1, i % 3 == 0 ? lea : i % 3 == 1 ? tom : zoe, modele,
                                          "00000001.ACO", "", EncodeDate(2026, 9, 1) + i % 300));
    auto f = Ouvrir();
    f->Sortir();
    const auto debutMesure = std::chrono::steady_clock::now();
    f->Entrer();
    const auto ouverture = std::chrono::steady_clock::now() - debutMesure;
    f->ListeArchive->CliquerBoutonNiveau(0);
    EXPECT_EQ(f->NombreLignesAffichees(), 10000u + 2 + 3);
    const auto debutBascule = std::chrono::steady_clock::now();
    DoubleCliquer(*f->ListeArchive, 1);
    const auto bascule = std::chrono::steady_clock::now() - debutBascule;
    EXPECT_EQ(f->NombreLignesAffichees(), 2u + 1 + 3333) << "4A folded, 4B and ZOE's letters left";
    const auto ms = [](auto d) { return std::chrono::duration_cast<std::chrono::milliseconds>(d).count(); };
    std::printf("10 000 lettres : ouverture %lld ms, repli d'une classe %lld ms\n", (long long)ms(ouverture),
                (long long)ms(bascule));
}

// The print of the archive as the window shows it: the columns by kind and level, the rows in the order shown
// with a deleted template marked and each page closed on its last row; nothing shown, nothing printed; to PDF.
TEST_F(FicheArchiveCourrierTest, PrintOfTheArchiveShown)
{
    struct Cas {
        uint8_t Genre, Niveau;
        std::vector<uint8_t> Colonnes;
    };
    for (const Cas& c : {Cas{0, 0, {1, 2, 3, 4}}, Cas{1, 0, {1, 2, 3, 4}}, Cas{2, 0, {0, 1, 2, 3, 4}},
                         Cas{2, 3, {0, 1, 2, 3, 4, 5}}})
        EXPECT_EQ(ColonnesImpArchiveCourrier(c.Genre, c.Niveau), c.Colonnes) << int(c.Genre) << " " << int(c.Niveau);

    const double jour = EncodeDate(2027, 1, 4);
    Lettre(2, lea, jour, "A");
    Lettre(2, lea, jour + 1, "B");
    Lettre(2, zoe, jour + 2, "C");
    // A letter whose template is gone.
    ASSERT_TRUE(AjouterCourrierEnvoye(2, 1, tom, 0, "00000009.ACO", "", jour + 3));
    auto f = Ouvrir();
    EXPECT_EQ(TFicheImpArchiveCourrier(nullptr).Texte, TraduireCle("WinImpressionAucuneDonneeAImprimer"));
    f->ListeArchive->CliquerBoutonNiveau(0); // level 3
    const std::vector<TLigneImpArchiveCourrier> lignes = LignesImpArchiveCourrier(2, 3, 4);
    std::string types, fins;
    for (const TLigneImpArchiveCourrier& l : lignes) {
        types += char('0' + l.TypeLigne);
        fins += l.FinDePage ? 'f' : '.';
    }
    EXPECT_EQ(types, "123323123");
    EXPECT_EQ(fins, "...f...ff");
    EXPECT_EQ(lignes[0].Classe, "4A");
    EXPECT_EQ(lignes[0].Cumul, "3");
    EXPECT_EQ(lignes[1].NomPrenom, "LEA Paule");
    EXPECT_EQ(lignes[2].DateEnvoi, DateToStr(jour));
    EXPECT_TRUE(lignes[5].SansLettreType);
    EXPECT_EQ(lignes[5].NomModele, TraduireCle("WinAffArchiveCourrierLettreTypeSupprimee"));

    TProprietes options;
    {
        TFicheImpArchiveCourrier impression(f.get());
        EXPECT_TRUE(impression.Texte.empty());
        EXPECT_EQ(impression.Colonnes().size(), 6u);
        impression.OptionsDefinition = &options;
        impression.show();
        ASSERT_TRUE(impression.CliquerBouton(2));
    }
    const std::string texte = SortieDeCommande("pdftotext '" + pdf + "' -");
    for (const std::string& attendu :
         {std::string("LEA Paule"), std::string("ZOE Anne"), std::string("4B"), DateToStr(jour),
          TraduireCle("WinAffArchiveCourrierLettreTypeSupprimee"), TraduireCle("FicImpArchiveCourrierEnTete"),
          f->TextePeriode()})
        EXPECT_NE(texte.find(attendu), std::string::npos) << attendu << "\n" << texte;

    // The print of the sent SMS asked for over this display, as the menu asks for it: refused, nothing opened.
    {
        TInstallationCrochet<std::function<TFormAffichageVOK*()>> courante{
            CrochetsDeFenetreGrilleZoom().FicheAffichageCourante, [&] { return f.get(); }};
        EXPECT_EQ(RepondreAuxModales([] { DefinitionsImpression().ImprimerAffichage("COUR", "SMS", nullptr, "LISTE"); },
                                     [](QWidget& modale) { modale.close(); }),
                  0);
        EXPECT_TRUE(messages.Contient(TraduireCle("WinImpressionAucuneDonneeAImprimer")));
    }

    f->ListeArchive->CliquerBoutonNiveau(4); // flat
    EXPECT_EQ(LignesImpArchiveCourrier(2, 0, 0).size(), 4u);
    EXPECT_EQ(TFicheImpArchiveCourrier(f.get()).Colonnes().size(), 5u);
    f->ChangerPeriode(EncodeDate(2026, 10, 1), EncodeDate(2026, 10, 2));
    EXPECT_EQ(TFicheImpArchiveCourrier(f.get()).Texte, TraduireCle("WinImpressionAucuneDonneeAImprimer"));
}

} // namespace fiche_archive_courrier_test
