/*
 * Builds timetable reports from real school records, then prints, previews or mails them and
 * checks what came out. The first fixture fills the tables with teachers, subjects and courses,
 * sends printing to numbered PDF files and mail to a test SMTP server, and makes reports through
 * Rapport. Tests of printing and mailing read the PDF back with pdftotext and pdfinfo and look at
 * the mails the server received. Layout tests call Apercu, examine the texts recorded for page 1
 * and then free the preview. The second fixture paints availability marks on an image and counts
 * pixels in its cells. The file list grows with each PDF asked for until a test clears it, so
 * tests that compare successive prints clear it in between.
 */
#include "printing/grids/WinImprimableEmploi.h"

#include "datafile/CadreTables.h"
#include "datafile/ModeProgramme.h"
#include "framework/base/Crochets.h"
#include "model/calendar/Periodes.h"
#include "model/records/Civilites.h"
#include "model/records/Eleves.h"
#include "model/records/OperationsEleves.h"
#include "model/records/Professeurs.h"
#include "model/records/Responsables.h"
#include "model/records/ResponsablesEleves.h"
#include "model/records/WinMatiere.h"
#include "printing/ConvertisseurImp.h"
#include "printing/DestinationPdf.h"
#include "printing/MetafichierImp.h"
#include "printing/VCLPrint.h"
#include "printing/grids/CommentaireEquipePedagogique.h"
#include "printing/WinImpressionCommunVOK.h"
#include "printing/grids/WinImpressionRessourceGrille.h"
#include "printing/grids/WinOptionsImpressionEmploi.h"
#include "publication/ParametresSmtp.h"
#include "support/Commande.h"
#include "support/DossierTemporaire.h"
#include "support/EcolePlacement.h"
#include "support/MessagesEnregistres.h"
#include "support/RegistreDeTest.h"
#include "support/ServeurSmtpDeTest.h"
#include "support/ui/OptionsEmploiDeTest.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <tuple>
#include <string>
#include <vector>

namespace imprimable_emploi_test {

using vok::test::SortieDeCommande;

// A real source whose titles the test gives per date format.
class SourceTitres : public TRessourcesGrilles {
public:
    using TRessourcesGrilles::TRessourcesGrilles;
    // Records the format asked for before answering, so a test can check the order in which the
    // date forms were tried, even when the base class supplies the title.
    std::string Titre(const TOptionsImprimableGrille& options, int32_t format) override
    {
        Formats.push_back(format);
        if (Titres.empty())
            return TRessourcesGrilles::Titre(options, format);
        // The clamp keeps the index within 0 to 2: a format of 5 gives the third title, a negative
        // one the first. A test that fills Titres must therefore give three entries.
        return Titres[static_cast<size_t>(std::clamp(format, 0, 2))];
    }
    // Left empty, the titles come from the base class; otherwise one title per date format, in the
    // order 0, 1, 2.
    std::vector<std::string> Titres;
    // Formats in the order they were requested, repeats included.
    std::vector<int32_t> Formats;
};

// Six teachers, each with one course of its own subject in the second class; the first has an address.
class EmploisTest : public vok::test::EcolePlacement {
protected:
    // Runs after the base fixture has created the school, whose prof1, prof2 and classe2 it
    // reuses. The ASSERT macros leave the function at the first failure, so the later steps can
    // count on the earlier ones.
    void SetUp() override
    {
        EcolePlacement::SetUp();
        ASSERT_TRUE(ChercherPeriodeAnneeComplete());
        profs = {prof1, prof2, Professeur("BERNARD"), Professeur("PETIT"), Professeur("ROUX"), Professeur("LEROY")};
        for (size_t i = 0; i < profs.size(); ++i) {
            ASSERT_TRUE(CreerMatiere("M" + std::to_string(i), "Matiere" + std::to_string(i)));
            // The subject just created is the current record of its table; its number is taken
            // here, before the next turn of the loop creates another.
            const uint32_t matiere = XiNumeroCourant(cadre::Handle(TableMatiere));
            const uint32_t cours = Cours(2, {{GProf, profs[i]}, {GClasse, classe2}});
            // The product and the remainder are computed before the sum, so the six courses get
            // the places 16, 18, 20, 22, 16 and 18.
            Placer(cours, static_cast<uint32_t>(16 + 2 * i % 8), S::Toutes());
            TCours* t = TableCoursCourante();
            // The course is read into the table's record before its subject is changed, because
            // XiModifier writes back that whole record.
            ASSERT_TRUE(XiLireArticle(t, cours));
            t->Matiere = matiere;
            ASSERT_TRUE(XiModifier(t));
        }
        // ModifierEMailProfesseurCourant works on the current teacher, so prof1 has to be read
        // first. The other five keep no address, which is what the mailing tests use to tell
        // mailed teachers from printed ones.
        ASSERT_TRUE(XiLireArticle(cadre::Handle(TableProfesseur), prof1));
        ASSERT_TRUE(ModifierEMailProfesseurCourant("martin@college.fr"));
        ASSERT_TRUE(EcrireParametresSmtp(serveur->Parametres()));
    }

    // The mails the test server received.
    std::vector<vok::test::ServeurSmtpDeTest::Courrier> Envoyes() const { return serveur->Courriers(); }
    // The server refuses that recipient from now on.
    void Refuser(const std::string& adresse)
    {
        // The new server is built while the old one still exists; the assignment then destroys the
        // old one along with its mails, so Envoyes starts again from an empty list.
        serveur = std::make_unique<vok::test::ServeurSmtpDeTest>(
            vok::test::OptionsServeurSmtp{.Reponses = {{"RCPT TO:<" + adresse, "550 refused"}}});
        // The settings are written again because they must lead to the replacement server instead
        // of the one just destroyed.
        ASSERT_TRUE(EcrireParametresSmtp(serveur->Parametres()));
    }

    // The report on the resources of the genre; each print goes to a PDF file of its own.
    std::unique_ptr<TRapportEmploi> Rapport(uint8_t genre, const std::vector<uint32_t>& ressources,
                                            SourceTitres** source = nullptr)
    {
        // The source, the resources and the report are built in that order, since the report takes
        // the source over. All resources of one report share the same genre.
        auto s = std::make_unique<SourceTitres>(genre);
        TTableRessourcesImp table;
        for (uint32_t r : ressources)
            table.Ajouter(r, genre);
        s->DefinirRessources(table);
        // The raw pointer is taken before the move below empties s. It owns nothing and is usable
        // only as long as the report keeps its source.
        if (source != nullptr)
            *source = s.get();
        auto rapport = std::make_unique<TRapportEmploi>(std::move(s), ::PeriodeCourante(), S::Toutes());
        rapport->Options().Orientation = poPortrait;
        // Gives the options the common test values; a test changes what it needs on the report it
        // receives.
        vok::test::OptionsEmploiDeTest(rapport->ImprimableEmploi().OptionsEmploi());
        return rapport;
    }

    // The vector holds one element, the text of the whole PDF with its pages run together, hence
    // the [0] at the callers.
    std::vector<std::string> Textes(const std::string& pdf) { return {SortieDeCommande("pdftotext '" + pdf + "' -")}; }
    int32_t Pages(const std::string& pdf)
    {
        const std::string info = SortieDeCommande("pdfinfo '" + pdf + "'");
        const size_t i = info.find("Pages:");
        // Skips the 6 characters of "Pages:"; stoi then passes over the blanks and stops at the
        // end of the number. If pdfinfo printed no such line the result is -1, which matches no
        // expected count.
        return i == std::string::npos ? -1 : std::stoi(info.substr(i + 6));
    }

    // In creation order: MARTIN and DURAND from the base fixture, then the four added by SetUp.
    std::vector<uint32_t> profs;
    // Declared ahead of the file hook and the registry below, which both use it: members are built
    // in this order and destroyed in reverse.
    vok::test::DossierTemporaire dossier{"vok-emplois"};
    std::vector<std::string> fichiers;
    TInstallationPilotesImprimantes pilotes{{std::make_shared<TDestinationPdf>()}};
    // Ignores the name proposed and numbers the files from the list's size: the first print goes
    // to impression0.pdf, the second to impression1.pdf. After fichiers.clear() the numbering
    // restarts at 0, so a PDF must be read before the next print reuses its name.
    TInstallationCrochet<std::function<std::string(const std::string&)>> fichier{
        CrochetsDeLImprimante().FichierPdf, [this](const std::string&) {
            fichiers.push_back(dossier.Fichier("impression" + std::to_string(fichiers.size()) + ".pdf"));
            return fichiers.back();
        }};
    // The user's connection settings name a test server of the test's own.
    vok::test::RegistreDeTest registre{dossier / "registre.ini"};
    // Held by pointer so that Refuser can put another server in its place during a test.
    std::unique_ptr<vok::test::ServeurSmtpDeTest> serveur = std::make_unique<vok::test::ServeurSmtpDeTest>();
    // The mailer's summary answered for the tests that do not look at it.
    vok::test::MessagesEnregistres bilans;
};

// The chosen columns and rows are kept when they hold all the grids and enlarged when they do not,
// with the same result in both orientations.
TEST_F(EmploisTest, GridsPerSheetFollowTheChosenColumnsAndRows)
{
    auto rapport = Rapport(ProfesseurImp, profs);
    TOptionsImprimableEmploi& o = rapport->ImprimableEmploi().OptionsEmploi();
    struct Cas {
        int32_t n, x, y, colonnes, lignes;
    };
    // Three grids in 1x3 stay 1x3. Five grids in 2x1 exceed its 2 cells and get 3x2, which has 6;
    // six in 1x2 get 2x3. Zero grids still give one cell.
    for (const Cas& c : std::vector<Cas>{{4, 2, 2, 2, 2}, {3, 1, 3, 1, 3}, {3, 3, 1, 3, 1}, {2, 1, 2, 1, 2},
                                          {6, 1, 2, 2, 3}, {5, 2, 1, 3, 2}, {1, 1, 1, 1, 1}, {0, 1, 1, 1, 1}})
        for (int32_t orientation : {0, 1}) {
            o.NombreGrilleX = c.x;
            o.NombreGrilleY = c.y;
            // Reset to 0 for each case, so a count left unset by Disposition cannot pass on the
            // value of the previous case.
            int32_t colonnes = 0, lignes = 0;
            rapport->Disposition(c.n, orientation, colonnes, lignes);
            EXPECT_EQ(std::make_pair(colonnes, lignes), std::make_pair(c.colonnes, c.lignes))
                << c.n << " " << c.x << "x" << c.y << " orientation " << orientation;
        }
}

// The hours' font takes the name of the body font and a size derived from it; the comment and
// footer fonts take the name as well.
TEST_F(EmploisTest, LegendFontsFollowTheBodyFont)
{
    auto rapport = Rapport(ProfesseurImp, profs);
    struct Cas {
        int32_t taille, minimum, attendue, minimumAttendu;
    };
    // The wished size goes down by one point, 12 to 11 or 9 to 8, but 7 stays at 7. The smallest
    // size is brought down to 4 when it is above, 6 to 4, and left alone when it is 3 or 4.
    for (const Cas& c : std::vector<Cas>{{12, 6, 11, 4}, {9, 3, 8, 3}, {7, 6, 7, 4}, {10, 4, 9, 4}}) {
        rapport->ImprimableEmploi().Options().Police = {"Courier New", c.taille, c.minimum};
        // The derived fonts are read only after this call, which carries the body font over to
        // them.
        rapport->AjusterPolices();
        const TPoliceImpression& h = rapport->ImprimableEmploi().OptionsGrille()->PoliceHoraires;
        EXPECT_EQ(h.TailleSouhaitee, c.attendue) << c.taille;
        EXPECT_EQ(h.TailleMin, c.minimumAttendu) << c.taille;
        EXPECT_EQ(h.Nom, "Courier New");
        EXPECT_EQ(rapport->ImprimableEmploi().Options().PoliceCommentaire.Nom, "Courier New");
        EXPECT_EQ(rapport->Options().PolicePied.Nom, "Courier New");
    }
}

TEST_F(EmploisTest, TeachersTimetablesEndToEndInOnePdf)
{
    // Six teachers take six divided by the grids per page, rounded up: 6 pages for 1, 3 for 2, and
    // 2 for 4, the second page holding two grids.
    for (const auto& [parPage, pages] : std::vector<std::pair<int32_t, int32_t>>{{1, 6}, {2, 3}, {4, 2}}) {
        // The size check below counts the files of a single print, so those of the previous turn
        // have to go.
        fichiers.clear();
        auto rapport = Rapport(ProfesseurImp, profs);
        rapport->ImprimableEmploi().OptionsEmploi().NbGrillesMaxParPage = parPage;
        rapport->Imprimer();
        ASSERT_EQ(fichiers.size(), 1u);
        EXPECT_EQ(Pages(fichiers[0]), pages) << parPage;
        const std::string texte = Textes(fichiers[0])[0];
        for (const char* nom : {"MARTIN", "DURAND", "BERNARD", "PETIT", "ROUX", "LEROY"})
            EXPECT_NE(texte.find(nom), std::string::npos) << nom << " " << parPage;
    }
}

TEST_F(EmploisTest, ModeZeroWithoutAddressMailsAndPrintsNothing)
{
    // Takes the messages of this test in place of the fixture's own recorder, so that their number
    // and text can be checked.
    vok::test::MessagesEnregistres messages;
    // Two teachers who have no address.
    auto rapport = Rapport(ProfesseurImp, {prof2, profs[2]});
    TOptionsEmailEmploi options;
    options.Destinataires = 4;
    options.Mode = 0;
    // The result is true although no mail left: having nobody to write to is not treated as a
    // failure, and the message tells the user.
    EXPECT_TRUE(rapport->MailerEtImprimer(options));
    EXPECT_TRUE(Envoyes().empty());
    EXPECT_TRUE(fichiers.empty());
    ASSERT_EQ(messages.Nombre(), 1u);
    EXPECT_EQ(messages.Recus[0].Texte, "Aucun courrier n'a été envoyé.");
}

// As the cases show, mode 1 prints a timetable where no mail could be prepared, and mode 2 prints
// all of them besides mailing.
TEST_F(EmploisTest, ModesMailThoseWithAnAddressAndPrintTheOthers)
{
    struct Cas {
        uint8_t Destinataires, Mode;
        bool MartinImprime;
    };
    // MARTIN has an address, so mode 1 with 4 alone does not print him. With 4 + 8 he is printed
    // for the second kind of recipient, for which no address was given. Mode 2 prints him in spite
    // of his mail.
    for (const Cas& c : std::vector<Cas>{{4, 1, false}, {4 + 8, 1, true}, {4, 2, true}}) {
        vok::test::MessagesEnregistres messages;
        // The server keeps its mails from one case to the next, so the check compares with the
        // count before the call.
        const size_t avant = Envoyes().size();
        fichiers.clear();
        auto rapport = Rapport(ProfesseurImp, profs);
        TOptionsEmailEmploi options;
        options.Destinataires = c.Destinataires;
        options.Mode = c.Mode;
        options.TexteImpression = true;
        EXPECT_TRUE(rapport->MailerEtImprimer(options));
        // The other kind's mails, typed addresses given none, fail when sent: one mail arrives.
        ASSERT_EQ(Envoyes().size(), avant + 1) << int(c.Destinataires) << " " << int(c.Mode);
        EXPECT_EQ(Envoyes().back().Pour, std::vector<std::string>{"<martin@college.fr>"});
        // The timetable travels as a GIF image in the mail, while the printed copies go to the
        // PDF.
        EXPECT_NE(Envoyes().back().Message.find("Content-Type: image/gif;"), std::string::npos);
        ASSERT_EQ(fichiers.size(), 1u) << "une seule impression";
        const std::string texte = Textes(fichiers[0])[0];
        for (const char* nom : {"DURAND", "BERNARD", "PETIT", "ROUX", "LEROY"})
            EXPECT_NE(texte.find(nom), std::string::npos) << nom;
        EXPECT_EQ(texte.find("MARTIN") != std::string::npos, c.MartinImprime) << int(c.Destinataires);
        // Even with TexteImpression set, teachers who get their own timetable have no addressee
        // line; it appears in the tests where the copy goes to somebody other than the resource
        // printed.
        EXPECT_EQ(texte.find("A l'attention de"), std::string::npos);
        // The mailer's summary alone.
        EXPECT_EQ(messages.Nombre(), 1u) << ::testing::PrintToString(messages.Textes());
        // The forced options are back.
        EXPECT_EQ(rapport->ImprimableEmploi().OptionsEmploi().NbGrillesMaxParPage, 1);
        EXPECT_FALSE(rapport->ImprimableEmploi().Options().RenvoisSontDelegues);
    }
}

// A refusal by the server does not make the call fail: it returns true, and the refused address is
// found both in the list passed in and in the message shown.
TEST_F(EmploisTest, RefusedMailsAreReportedWithTheirRecipients)
{
    vok::test::MessagesEnregistres messages;
    // Comes before the mailing because it replaces the server and rewrites the connection
    // settings.
    Refuser("martin@college.fr");
    auto rapport = Rapport(ProfesseurImp, profs);
    TOptionsEmailEmploi options;
    options.Destinataires = 4;
    options.Mode = 0;
    std::vector<std::string> echecs;
    EXPECT_TRUE(rapport->MailerEtImprimer(options, &echecs));
    EXPECT_TRUE(Envoyes().empty());
    ASSERT_EQ(echecs.size(), 1u);
    EXPECT_NE(echecs[0].find("martin@college.fr"), std::string::npos);
    ASSERT_EQ(messages.Nombre(), 1u);
    EXPECT_NE(messages.Recus[0].Texte.find("Le courrier électronique n'a pas pu être envoyé."), std::string::npos);
    EXPECT_NE(messages.Recus[0].Texte.find("martin@college.fr"), std::string::npos);
}

TEST_F(EmploisTest, ConsultationModeMailsOnlyWithTheMailRight)
{
    // Puts the program in consultation mode until the end of the test; the installer then restores
    // the former value.
    TInstallationCrochet<uint8_t> consultation{ModeProgramme, ModesProgramme::Consultation};
    DroitsConsultation droits;
    // The hook reads droits by reference at each call, so the change made further down applies
    // without installing it again. It is declared after droits and is thus removed before it.
    TInstallationCrochet<std::function<DroitsConsultation()>> enVigueur{CrochetsDeCourrierEmplois().DroitsEnVigueur,
                                                                        [&droits] { return droits; }};
    TOptionsEmailEmploi options;
    options.Destinataires = 4;
    options.Mode = 2;
    {
        vok::test::MessagesEnregistres messages;
        auto rapport = Rapport(ProfesseurImp, profs);
        // Without the right the whole request is refused: mode 2 would also print, yet no file is
        // made either.
        EXPECT_FALSE(rapport->MailerEtImprimer(options));
        EXPECT_TRUE(Envoyes().empty());
        EXPECT_TRUE(fichiers.empty());
        ASSERT_EQ(messages.Nombre(), 1u);
        EXPECT_NE(messages.Recus[0].Texte.find("droits de consultation"), std::string::npos);
    }
    droits.AccesCourrierSMS = true;
    auto rapport = Rapport(ProfesseurImp, profs);
    // The same options now go through: one mail for MARTIN and one print.
    EXPECT_TRUE(rapport->MailerEtImprimer(options));
    EXPECT_EQ(Envoyes().size(), 1u);
    EXPECT_EQ(fichiers.size(), 1u);
}

TEST_F(EmploisTest, CopiesForTheTeachersOfAClassNameThemAndTheHeadingGoesAfter)
{
    auto rapport = Rapport(ClasseImp, {classe2});
    // Links the class to the teachers who are to receive its timetable; the report's own resource
    // remains the class.
    TTableRelationRessourcesImpObjet equipes(true, false);
    auto* equipe = new TTableRessourcesImpAttachee();
    equipe->Ajouter(prof1, ProfesseurImp);
    equipe->Ajouter(prof2, ProfesseurImp);
    ASSERT_TRUE(equipes.Ajouter(classe2, ClasseImp, equipe));
    TOptionsEmailEmploi options;
    options.Destinataires = 4;
    options.Mode = 1;
    options.TexteImpression = true;
    // The options hold just the address of the table, which must therefore outlive both calls to
    // MailerEtImprimer below.
    options.EquipesPedagogiques = &equipes;
    vok::test::MessagesEnregistres messages;
    EXPECT_TRUE(rapport->MailerEtImprimer(options));
    // MARTIN has an address: only DURAND's copy is printed.
    ASSERT_EQ(fichiers.size(), 1u);
    const std::string texte = Textes(fichiers[0])[0];
    EXPECT_NE(texte.find("A l'attention de"), std::string::npos) << texte;
    EXPECT_NE(texte.find("DURAND"), std::string::npos);
    EXPECT_TRUE(rapport->ImprimableEmploi().TexteAttention().empty()) << "l'en-tête ne reste pas après la copie";

    // A print that fails midway leaves neither the heading nor the forced options.
    rapport->ImprimableEmploi().OptionsEmploi().NbGrillesMaxParPage = 3;
    // Mode 2 prints for the teachers whether or not they have an address, so the call is bound to
    // ask for a PDF file. The 3 set just above differs from the 1 found after mailing in the
    // earlier test, so the check below can tell a restored value from a forced one.
    options.Mode = 2;
    {
        // Stands in for the fixture's file hook inside this block only. It throws when the print
        // asks for its file name, after the heading and the forced options have been set.
        TInstallationCrochet<std::function<std::string(const std::string&)>> echec{
            CrochetsDeLImprimante().FichierPdf,
            [](const std::string&) -> std::string { throw EExceptionImpressionInterruption("arrêt"); }};
        EXPECT_THROW(rapport->MailerEtImprimer(options), EExceptionImpressionInterruption);
        EXPECT_TRUE(rapport->ImprimableEmploi().TexteAttention().empty());
        EXPECT_EQ(rapport->ImprimableEmploi().OptionsEmploi().NbGrillesMaxParPage, 3);
    }

    // The next print of the report carries no name.
    fichiers.clear();
    // The fixture's hook is back, so this print gets a file, and the same report must print
    // without traces of the interrupted one.
    rapport->Imprimer();
    ASSERT_EQ(fichiers.size(), 1u);
    EXPECT_EQ(Textes(fichiers[0])[0].find("A l'attention de"), std::string::npos);
}

TEST_F(EmploisTest, GuardiansOfStudentsGetOneCopyEachWithTheirStudents)
{
    // Fills the table's current record and adds it, returning 0 if the addition fails.
    const auto eleve = [](std::string_view nom) {
        InitialiserArticleEleve();
        auto* e = cadre::Article<TEleve>(TableEleve);
        cadre::PoserTexte(e, offsetof(TEleve, Nom), 26, nom);
        return AjouterEleveCourant() ? XiNumeroCourant(e) : 0u;
    };
    // Whether found or created, the title becomes the current record, whose number the next line
    // reads.
    ASSERT_TRUE(ChercherCiviliteParLibelle("Mme") || CreerCivilite("Mme"));
    const uint32_t civilite = XiNumeroCourant(cadre::Handle(TableCivilite));
    // The guardians are created with no mail address, so mode 1 prints for them.
    const auto responsable = [&](std::string_view nom) {
        return CreerResponsable(nom, "Anne", "", civilite) ? XiNumeroCourant(cadre::Handle(TableResponsable)) : 0u;
    };
    const uint32_t e1 = eleve("ALPHA"), e2 = eleve("BETA"), a = responsable("GARDIENA"), b = responsable("GARDIENB");
    // A single creation that returned 0 makes the product 0, so one check covers all four.
    ASSERT_NE(e1 * e2 * a * b, 0u);
    // The first student's two guardians are one person.
    for (const auto& [e, r1, r2] : std::vector<std::tuple<uint32_t, uint32_t, uint32_t>>{{e1, a, a}, {e2, a, b}}) {
        // The link record must exist and be current before the two calls that set its guardians,
        // since they work on the current record.
        ASSERT_TRUE(CreerResponsablesEleve(e));
        ASSERT_TRUE(ModifierResponsable1ResponsablesEleveCourant(r1));
        ASSERT_TRUE(ModifierResponsable2ResponsablesEleveCourant(r2));
    }
    auto rapport = Rapport(EleveImp, {e1, e2});
    TOptionsEmailEmploi options;
    options.Destinataires = 2;
    options.Mode = 1;
    vok::test::MessagesEnregistres messages;
    EXPECT_TRUE(rapport->MailerEtImprimer(options));
    // Copies are grouped by person. GARDIENA, named twice for ALPHA and once for BETA, gets one
    // file; GARDIENB gets the second.
    ASSERT_EQ(fichiers.size(), 2u) << "une copie par responsable";
    const std::string premiere = Textes(fichiers[0])[0], seconde = Textes(fichiers[1])[0];
    EXPECT_NE(premiere.find("A l'attention de Mme Anne GARDIENA"), std::string::npos) << premiere;
    // One page per student: ALPHA counts once although GARDIENA is both of that student's
    // guardians.
    EXPECT_EQ(Pages(fichiers[0]), 2) << "ses deux élèves";
    EXPECT_NE(premiere.find("ALPHA"), std::string::npos);
    EXPECT_NE(premiere.find("BETA"), std::string::npos);
    EXPECT_NE(seconde.find("A l'attention de Mme Anne GARDIENB"), std::string::npos) << seconde;
    EXPECT_EQ(Pages(fichiers[1]), 1);
    EXPECT_TRUE(rapport->ImprimableEmploi().TexteAttention().empty());
}

TEST_F(EmploisTest, HeadingOfSpacesPrintsNoLine)
{
    auto rapport = Rapport(ProfesseurImp, profs);
    TImprimableEmploi& i = rapport->ImprimableEmploi();
    std::vector<std::string> lignes;
    // A heading made of spaces counts as none and adds no line. The list is still empty for the
    // second call, which must then add exactly one.
    i.FixerTexteAttention("   ");
    i.LignesEntetePage(lignes);
    EXPECT_TRUE(lignes.empty());
    i.FixerTexteAttention("A l'attention de M. DURAND");
    i.LignesEntetePage(lignes);
    EXPECT_EQ(lignes, std::vector<std::string>{"A l'attention de M. DURAND"});
}

TEST_F(EmploisTest, TitleTooWideTriesTheShorterDateFormsAndShrinks)
{
    SourceTitres* source = nullptr;
    auto rapport = Rapport(ProfesseurImp, {prof1}, &source);
    const std::string tresLong(400, 'W');
    // The last digit shows which form was drawn. The forms are 401, 401 and 151 characters long,
    // so even the shortest is too wide at 14 points and has to shrink.
    source->Titres = {tresLong + "0", tresLong + "1", tresLong.substr(0, 150) + "2"};
    rapport->ImprimableEmploi().Options().RenduTitre.Police = {"Arial", 14, 6};
    // The preview lays the pages out in memory, where the texts can be read with their font and
    // rectangle.
    rapport->Apercu();
    ASSERT_GE(rapport->NombrePages(), 1);
    // Only the first three requests matter here; the layout may ask for titles again later.
    const std::vector<int32_t> formats(source->Formats.begin(), source->Formats.begin() + 3);
    EXPECT_EQ(formats, (std::vector<int32_t>{0, 1, 2}));
    // Without this flag the loop would pass when no title at all had been drawn.
    bool trouve = false;
    for (const auto& t : rapport->Page(1)->Textes())
        if (t.Texte.startsWith(QStringLiteral("WWW"))) {
            trouve = true;
            // Either the third form is drawn whole, ending in 2, or it is cut and ends in a dot.
            EXPECT_TRUE(t.Texte.endsWith(QStringLiteral("2")) || t.Texte.endsWith(QStringLiteral("."))) << t.Texte.toStdString();
            EXPECT_LT(t.Police.pixelSize(), rapport->ImprimableEmploi().Options().RenduTitre.Police.TailleEnPixels(0))
                << "réduit";
            // Shrinking stops at the smallest size of the title's font.
            EXPECT_GE(t.Police.pixelSize(), rapport->ImprimableEmploi().Options().RenduTitre.Police.TailleMinEnPixels());
        }
    EXPECT_TRUE(trouve);
    // Comes last, once the texts of the page have been read.
    rapport->LibererApercu();
}

TEST_F(EmploisTest, TeacherFooterLegendThenFooterTextRightAligned)
{
    auto rapport = Rapport(ProfesseurImp, {prof1});
    TOptionsImprimableEmploi& o = rapport->ImprimableEmploi().OptionsEmploi();
    o.LegendePriorite = true;
    o.RenduGrille.Disponibilites = BitImp(impPriorite1) | BitImp(impPriorite2);
    // Long enough for the right-aligned text to reach further right than the priorities on the
    // line above.
    o.PiedGrilles = "Pied " + std::string(120, 'x') + " fin";
    rapport->Apercu();
    ASSERT_GE(rapport->NombrePages(), 1);
    // The rectangles start null, so the three assertions after the loop show whether each text was
    // found.
    QRect legende, priorite2, pied;
    for (const auto& t : rapport->Page(1)->Textes()) {
        if (t.Texte.startsWith(QStringLiteral("Plage de remplacement")))
            legende = t.Rect;
        if (t.Texte.contains(QStringLiteral("Priorité 2")))
            priorite2 = t.Rect;
        if (t.Texte.startsWith(QStringLiteral("Pied")))
            pied = t.Rect;
    }
    ASSERT_FALSE(legende.isNull());
    ASSERT_FALSE(priorite2.isNull());
    ASSERT_FALSE(pied.isNull());
    // Compares the centres instead of the tops, so the check does not depend on the two texts
    // having equal heights.
    EXPECT_EQ(priorite2.center().y(), legende.center().y()) << "les priorités sur la ligne de la légende";
    // Leaves a little room: the footer text may start up to one pixel above the bottom of the
    // legend.
    EXPECT_GT(pied.top(), legende.bottom() - 2) << "le pied sur la ligne suivante";
    EXPECT_GT(pied.right(), priorite2.right()) << "aligné à droite";
    rapport->LibererApercu();
}

TEST_F(EmploisTest, ServiceLinesComeBeforeTheInformationLine)
{
    ASSERT_TRUE(XiLireArticle(cadre::Handle(TableProfesseur), prof1));
    // Acts on the teacher just read, and has to be done before the report is laid out.
    ASSERT_TRUE(ModifierInfosProfesseurCourant("INFORMATION"));
    auto rapport = Rapport(ProfesseurImp, {prof1});
    TOptionsImprimableEmploi& o = rapport->ImprimableEmploi().OptionsEmploi();
    o.Infos = InfosEmploiImp::Duree | InfosEmploiImp::AHE | InfosEmploiImp::HSA | 32;
    // Large enough for the service to take a line per figure.
    rapport->ImprimableEmploi().Options().PoliceCommentaire = {"Arial", 72, 72};
    // With 72 as both the wished and the smallest size, the comment font cannot shrink to put
    // several figures on one line.
    rapport->Apercu();
    ASSERT_GE(rapport->NombrePages(), 1);
    std::vector<int32_t> service;
    // If the text is not found, -1 stays and the last comparison fails.
    int32_t information = -1;
    for (const auto& t : rapport->Page(1)->Textes()) {
        if (t.Texte.startsWith(QStringLiteral("Durée")) || t.Texte.startsWith(QStringLiteral("AHE")) ||
            t.Texte.startsWith(QStringLiteral("HSA")))
            service.push_back(t.Rect.top());
        if (t.Texte == QStringLiteral("INFORMATION"))
            information = t.Rect.top();
    }
    // unique removes neighbours only, hence the sort. Figures on the same line share a top and
    // count once; after the sort, back() is the lowest service line.
    std::sort(service.begin(), service.end());
    service.erase(std::unique(service.begin(), service.end()), service.end());
    EXPECT_GE(service.size(), 3u) << "le service sur trois lignes";
    ASSERT_FALSE(service.empty());
    EXPECT_GT(information, service.back()) << "la ligne d'information après le service";
    rapport->LibererApercu();
}

TEST_F(EmploisTest, ClassFooterPrintsTheTeachingTeamWithSubjectsInBold)
{
    auto rapport = Rapport(ClasseImp, {classe2});
    TOptionsImprimableEmploi& o = rapport->ImprimableEmploi().OptionsEmploi();
    // The same Infos field takes BitsInfosEquipe values for a class, where the teacher's report
    // took InfosEmploiImp ones.
    o.Infos = BitsInfosEquipe::Commentaire | BitsInfosEquipe::Matieres;
    rapport->Apercu();
    ASSERT_GE(rapport->NombrePages(), 1);
    const TCommentaireEquipePedagogique* c = rapport->ImprimableEmploi().Commentaire();
    ASSERT_NE(c, nullptr);
    // At least one line for each of the six teachers SetUp gave to the second class.
    ASSERT_GE(c->NombreLignes(), 6);
    const std::vector<TMetafichierImp::TTexte> textes = rapport->Page(1)->Textes();
    // Tells whether a text was drawn exactly as given and in the wanted weight; the same words in
    // the other weight do not count.
    const auto ecrit = [&](const std::string& texte, bool gras) {
        return std::any_of(textes.begin(), textes.end(), [&](const TMetafichierImp::TTexte& t) {
            return t.Texte == QString::fromStdString(texte) && t.Police.bold() == gras;
        });
    };
    int32_t matieres = 0;
    std::vector<int32_t> gauches;
    // The lines of the comment are numbered from 1. A line may have no subject, but its teacher is
    // checked in every case.
    for (int32_t i = 1; i <= c->NombreLignes(); ++i) {
        if (!c->TexteMatiere(i).empty()) {
            ++matieres;
            EXPECT_TRUE(ecrit(c->TexteMatiere(i), true)) << c->TexteMatiere(i) << " en gras";
        }
        EXPECT_TRUE(ecrit(c->TexteProfesseur(i), false)) << c->TexteProfesseur(i);
        for (const auto& t : textes)
            if (t.Texte == QString::fromStdString(c->TexteProfesseur(i)))
                gauches.push_back(t.Rect.left());
    }
    EXPECT_GE(matieres, 6);
    std::sort(gauches.begin(), gauches.end());
    gauches.erase(std::unique(gauches.begin(), gauches.end()), gauches.end());
    // Distinct left edges stand for columns. With 3 columns and 6 lines at least 3 are expected;
    // with fewer lines than columns, one per line is enough.
    EXPECT_GE(static_cast<int32_t>(gauches.size()), std::min(c->NombreColonnes, c->NombreLignes()))
        << "les lignes dans les colonnes du commentaire";
    rapport->LibererApercu();
}

// The availability marks drawn in a block of 5 tranches of 8 places, hours in rows.
class DisponibilitesEmploi : public EmploisTest {
protected:
    // Paints a matrix that the caller fills, showing only the kinds in montrees, and returns the
    // image for pixel counts.
    QImage Dessiner(const std::function<void(TMatriceDisponibilitesVOK&)>& remplir, TypeDisponibilitesImp montrees)
    {
        auto rapport = Rapport(ProfesseurImp, {prof1});
        TImprimableEmploi& i = rapport->ImprimableEmploi();
        i.OptionsEmploi().RenduGrille.Disponibilites = montrees;
        // 0.4 cm between hatch lines: 15 pixels.
        TGardeConvertisseurImp impression{std::make_unique<TConvertisseurUnitesImp>(96, 96, 96, 96)};
        QImage image(800, 900, QImage::Format_RGB32);
        // A new QImage has undefined pixels, and the tests count whatever is not white.
        image.fill(Qt::white);
        QPainter p(&image);
        QFont f(QStringLiteral("Arial"));
        f.setPixelSize(30);
        p.setFont(f);
        TMatriceDisponibilitesVOK matrice(5, 8);
        matrice.Allouer(3);
        // The caller notes its marks once the matrix is allocated and before anything is drawn.
        remplir(matrice);
        TBlocImpression bloc;
        TRectImp rect;
        rect.Gauche = 0;
        rect.Haut = 0;
        rect.Droite = 800;
        rect.Bas = 900;
        bloc.Initialiser(&p, rect);
        // With 100 on the left and nothing on the right, 700 of the 800 pixels remain; shared
        // among 5 tranches they give the 140 on which Cellule relies. Changing one means changing
        // the other.
        colonnes.LargeurGauche = 100;
        colonnes.LargeurDroite = 0;
        bloc.AffecterColonnes(&colonnes);
        colonnes.Repartir(5);
        bloc.HauteurLigne = 100;
        // Two passes that differ in the second flag paint on the same image, so the tests see
        // their combined result.
        i.DessinerDisponibilites(true, true, &matrice, bloc);
        i.DessinerDisponibilites(true, false, &matrice, bloc);
        p.end();
        return image;
    }
    // The cell of tranche t at place c: 140 wide from 100, 100 high.
    static QRect Cellule(int32_t t, int32_t c) { return QRect(100 + 140 * t, 100 * c, 140, 100); }
    // Leaves out a strip along the edges so that lines or colour at the border of a neighbouring
    // cell are not counted. A full cell of 140 by 100 gives 135 by 95 pixels tested, since
    // bottom() and right() are the last pixels inside a QRect.
    static int32_t Compter(const QImage& image, const QRect& r, const std::function<bool(QRgb)>& test)
    {
        int32_t n = 0;
        for (int32_t y = r.top() + 2; y < r.bottom() - 2; ++y)
            for (int32_t x = r.left() + 2; x < r.right() - 2; ++x)
                n += test(image.pixel(x, y)) ? 1 : 0;
        return n;
    }
    // Kept in the fixture because the block receives its address.
    TColonnesImprimableGrille colonnes;
};

TEST_F(DisponibilitesEmploi, PriorityOnTheFirstHalfAndUnavailableMarksOnBoth)
{
    const QImage image = Dessiner(
        [](TMatriceDisponibilitesVOK& m) {
            // Noted with 1, the priority is expected on the left half of the cell; noted with 0,
            // the unavailability is expected on both halves.
            m.CelluleVOK(1, 2).Noter(impPriorite1, 1, true);
            m.CelluleVOK(1, 2).Noter(impIndisponibilite, 0, true);
        },
        BitImp(impPriorite1) | BitImp(impIndisponibilite));
    const QRect cellule = Cellule(1, 2);
    const QRect gauche(cellule.left(), cellule.top(), 70, 100), droite(cellule.left() + 70, cellule.top(), 70, 100);
    const QRgb couleur = qRgb(252, 137, 243);
    const auto estCouleur = [&](QRgb c) { return c == couleur; };
    // Equal red and green between 1 and 199: this leaves out the white background, pure black and
    // the priority's colour, whose red is 252 and green 137.
    const auto estGris = [](QRgb c) { return qRed(c) == qGreen(c) && qRed(c) < 200 && qRed(c) > 0; };
    // About 6000 pixels of the half are tested, so 1000 requires a filled area while leaving room
    // for the mark written over it.
    EXPECT_GT(Compter(image, gauche, estCouleur), 1000) << "moitié gauche colorée";
    EXPECT_EQ(Compter(image, droite, estCouleur), 0);
    EXPECT_GT(Compter(image, gauche, estGris), 0) << "« - » sur la moitié gauche";
    EXPECT_GT(Compter(image, droite, estGris), 0) << "« - » sur la moitié droite";
    // The same place in the next tranche must stay entirely white.
    EXPECT_EQ(Compter(image, Cellule(2, 2), [](QRgb c) { return c != qRgb(255, 255, 255); }), 0);
}

TEST_F(DisponibilitesEmploi, NonWorkedHalfDaysMakeOneHatchedBand)
{
    const QImage image = Dessiner(
        [](TMatriceDisponibilitesVOK& m) {
            // Only places 2 and 5 are noted; the hatching is expected to run through 3 and 4 as
            // well.
            m.CelluleVOK(3, 2).Noter(impDJnonTravaillees, 0, true);
            m.CelluleVOK(3, 5).Noter(impDJnonTravaillees, 0, true);
        },
        BitImp(impDJnonTravaillees));
    const auto noir = [](QRgb c) { return qRed(c) < 60 && qGreen(c) < 60 && qBlue(c) < 60; };
    for (int32_t c = 2; c <= 5; ++c)
        EXPECT_GT(Compter(image, Cellule(3, c), noir), 20) << "place " << c << " hachurée";
    // The places just before and just after the band must hold no dark pixel, which shows that it
    // stops at the noted ends.
    EXPECT_EQ(Compter(image, Cellule(3, 1), noir), 0);
    EXPECT_EQ(Compter(image, Cellule(3, 6), noir), 0);
}

} // namespace imprimable_emploi_test
