/*
 * Checks how timetable mail options are stored and read back, and what really leaves when a
 * timetable report is mailed. The option tests work on property trees in memory. The mailing tests
 * share a fixture that fills a school, writes the settings of a local SMTP test server and builds
 * reports; MailerEtImprimer then sends to that server, whose received messages are decoded and
 * compared. The server keeps its messages over successive sends, so later counts include earlier
 * mails. Recipient kinds are bits: 1 students, 2 guardians, 4 teachers, 8 typed addresses.
 */
#include "publication/gfx/WinEmailEmploi.h"
#include "publication/gfx/WinImpressionEmail.h"
#include "publication/ParametresSmtp.h"

#include "datafile/CadreTables.h"
#include "framework/base/Version.h"
#include "framework/files/Proprietes.h"
#include "framework/base/Dictionnaire.h"
#include "model/calendar/Periodes.h"
#include "model/records/Civilites.h"
#include "model/records/Eleves.h"
#include "model/records/OperationsEleves.h"
#include "model/records/Professeurs.h"
#include "model/records/Responsables.h"
#include "model/records/ResponsablesEleves.h"
#include "model/records/WinMatiere.h"
#include "printing/DefinitionsImpression.h"
#include "printing/WinImpressionCommunVOK.h"
#include "printing/grids/WinImpressionRessourceGrille.h"
#include "printing/grids/WinImprimableEmploi.h"
#include "printing/grids/WinOptionsImpressionEmploi.h"
#include "support/Commande.h"
#include "support/DossierTemporaire.h"
#include "support/MimeLu.h"
#include "support/EcolePlacement.h"
#include "support/EleveDeTest.h"
#include "support/MessagesEnregistres.h"
#include "support/RegistreDeTest.h"
#include "support/ServeurSmtpDeTest.h"
#include "support/ui/OptionsEmploiDeTest.h"

#include <QtGui/QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace email_emploi_test {

using namespace vok::test;

// The decoded body of the first part of that type.
std::string Partie(const std::vector<std::vector<std::string>>& lu, const std::string& type)
{
    // A decoded part is a row of five fields: the word PARTIE, its type, its content id, a field
    // these tests do not read, and the base64 body. Header rows such as SUBJECT are shorter, so
    // the size is tested before l[4] is touched. Without a part of that type the result is empty,
    // and a later find in it gives npos.
    for (const auto& l : lu)
        if (l.size() == 5 && l[0] == "PARTIE" && l[1] == type)
            return DecoderBase64(l[4]);
    return {};
}

// One saved tree is read back under three masks of allowed kinds: the same one, a narrower one and
// none. The mask is not taken from the tree, so a reader sets GenresAutorises before loading.
TEST(OptionsEmail, StoredKeysRoundTrip)
{
    TOptionsEmail o;
    o.GenresAutorises = 0b0101; // students and teachers
    // All four kinds are asked for but the mask keeps two: 0b1111 and 0b0101 give 0b0101. The mask
    // therefore has to be set first.
    o.DefinirDestinataires(0b1111);
    EXPECT_EQ(o.Destinataires, 0b0101) << "only the allowed kinds are chosen";
    o.Mode = 2;
    o.TexteImpression = true;
    o.ReduireImage = true;
    o.AvecVersionImprimable = false;
    o.DefinirTextesMail(GenreDestinataireImp::Eleve, "Sujet élève", "titre", "Corps\r\nsuite");
    o.DefinirTextesMail(GenreDestinataireImp::Professeur, "Sujet prof", "", "");
    o.DefinirAdressesDestinataires(1, "a@b.fr\r\nc@d.fr");
    TProprietes p;
    o.EnregistrerOptions(p);
    for (const char* cle : {"OptionsEMail.Destinataires", "OptionsEMail.Mode", "OptionsEMail.TexteImpression",
                            "OptionsEMail.DestinataireEleve.Objet", "OptionsEMail.AdressesDestinataires.EnCopie"})
        EXPECT_TRUE(p.Existe(cle)) << cle;
    // Guardians are bit 0b0010, outside the mask 0b0101, so no node is written for them at all,
    // not even an empty one.
    EXPECT_FALSE(p.Existe("OptionsEMail.DestinataireResponsable"));
    TOptionsEmail lu;
    lu.GenresAutorises = 0b0101;
    lu.ChargerOptions(p);
    EXPECT_EQ(lu.Destinataires, 0b0101);
    EXPECT_EQ(lu.Mode, 2);
    EXPECT_TRUE(lu.TexteImpression);
    EXPECT_TRUE(lu.ReduireImage);
    EXPECT_FALSE(lu.AvecVersionImprimable);
    // Never set above: this is the default surviving a save and a load, next to
    // AvecVersionImprimable, which was turned off explicitly.
    EXPECT_TRUE(lu.AvecImageCorpsEMail);
    EXPECT_EQ(lu.TextesMail(GenreDestinataireImp::Eleve).Objet, "Sujet élève");
    EXPECT_EQ(lu.TextesMail(GenreDestinataireImp::Eleve).Contenu, "Corps\r\nsuite");
    // The line break typed between two addresses comes back as a semicolon, whereas the line break
    // inside a mail's text, checked just above, is kept as it is.
    EXPECT_EQ(lu.AdressesDestinataires(1), "a@b.fr;c@d.fr");

    // Read by a print that allows teachers alone: the stored students are not chosen.
    TOptionsEmail autre;
    autre.GenresAutorises = 0b0100;
    autre.ChargerOptions(p);
    // Stored 0b0101 meets the mask 0b0100, which leaves 0b0100. The students' subject is in the
    // tree but stays empty here, since texts are loaded for allowed kinds.
    EXPECT_EQ(autre.Destinataires, 0b0100);
    EXPECT_EQ(autre.TextesMail(GenreDestinataireImp::Eleve).Objet, "");

    // No kind allowed: nothing saved, nothing read.
    TOptionsEmail aucun;
    aucun.GenresAutorises = 0;
    TProprietes vide;
    aucun.EnregistrerOptions(vide);
    EXPECT_EQ(vide.Nombre(), 0);
    aucun.ChargerOptions(p);
    // The tree holds Mode 2, so a zero shows that loading did not touch the options at all.
    EXPECT_EQ(aucun.Mode, 0);
}

// Options written before 13.0.5.1 keep their texts under the older keys.
TEST(OptionsEmail, OlderTimetableKeysFillTheTexts)
{
    TProprietes p;
    p.Ajouter("OptionsEMail", ValeurProprietes(new TProprietes));
    p.Ajouter("OptionsEMail.Principal", ValeurProprietes(new TProprietes));
    p.Ajouter("OptionsEMail.Principal.EMailObjet", ValeurChaine("Ancien sujet"));
    p.Ajouter("OptionsEMail.Principal.EMailContenu", ValeurChaine("Ancien corps"));
    p.Ajouter("OptionsEMail.Mode", ValeurEntier(1));
    TypeVersion ancienne{};
    InitialiserVersionDuProgramme(ancienne);
    // The major number stays the program's own and the rest becomes 0.4.9, just under the 0.5.1
    // from which the newer keys are used.
    ancienne.Mineure = 0;
    ancienne.Revision = 4;
    ancienne.Construction = 9;
    const struct {
        uint8_t Genre;
        uint8_t Touche;
    } cas[] = {{ProfesseurImp, GenreDestinataireImp::Professeur}, {EleveImp, GenreDestinataireImp::Eleve}};
    for (const auto& c : cas) {
        TOptionsEmail o;
        // Sets the allowed kinds from the kind of resource. It comes before the load because
        // options without any allowed kind read nothing.
        DefinirGenreRessourceEmploi(o, c.Genre);
        ChargerOptionsEmailEmploi(o, c.Genre, p, ancienne);
        EXPECT_EQ(o.TextesMail(c.Touche).Objet, "Ancien sujet") << int(c.Genre);
        EXPECT_EQ(o.TextesMail(c.Touche).Contenu, "Ancien corps");
        EXPECT_EQ(o.Mode, 0) << "the base layout is not read";
    }
    // Same tree, read as if written by the running version: Mode 1 is now taken from the base
    // layout, and the EMailObjet under Principal is ignored, so the subject falls back to the
    // default translated title.
    TypeVersion actuelle{};
    InitialiserVersionDuProgramme(actuelle);
    TOptionsEmail o;
    DefinirGenreRessourceEmploi(o, ProfesseurImp);
    ChargerOptionsEmailEmploi(o, ProfesseurImp, p, actuelle);
    EXPECT_EQ(o.Mode, 1);
    EXPECT_EQ(o.TextesMail(GenreDestinataireImp::Professeur).Objet, TraduireCle("WinEmailEmploi_RS_TitreEMailVOK"));
}

// The rules traced by the table: a title over the limit is cut to 200 characters and marked with
// three dots, which with the 27 of the suffix makes 230; a character refused in file names becomes
// one underscore, so a CR LF pair gives two; accents are dropped; an empty title loses the joining
// dash as well.
TEST(OptionsEmail, PrintableVersionNamesAreFileSafe)
{
    const std::string suffixe = " - Version Imprimable.mhtml";
    const std::string long250(250, 'x');
    const struct {
        std::string Titre, Attendu;
    } cas[] = {
        {long250, std::string(200, 'x') + "..." + suffixe},
        {"Emploi: 4e/B", "Emploi_ 4e_B" + suffixe},
        {"a\"b*c<d>e?f\\g|h", "a_b_c_d_e_f_g_h" + suffixe},
        {"Emploi du temps de Dupré", "Emploi du temps de Dupre" + suffixe},
        {"ligne\r\ncoupée", "ligne__coupee" + suffixe},
        {"", "Version Imprimable.mhtml"},
    };
    for (const auto& c : cas)
        EXPECT_EQ(NomFichierVersionImprimableDuTitre(c.Titre), c.Attendu) << c.Titre;
}

// Six teachers with one course each, the third named Dupré; a class of 25 students, 20 of whom have a guardian
// with an address.
class EmailEmploiTest : public EcolePlacement {
protected:
    // The base class runs first because it creates prof1, prof2 and classe2 used below. Of the
    // teachers in profs, index 2 is Dupré and the only one given an address here; a test that
    // mails others adds their addresses itself.
    void SetUp() override
    {
        EcolePlacement::SetUp();
        ASSERT_TRUE(ChercherPeriodeAnneeComplete());
        ASSERT_TRUE(EcrireParametresSmtp(serveur->Parametres()));
        profs = {prof1, prof2, Professeur("Dupré"), Professeur("PETIT")};
        for (size_t i = 0; i < profs.size(); ++i) {
            ASSERT_TRUE(CreerMatiere("M" + std::to_string(i), "Une matière au nom bien trop long " + std::to_string(i)));
            // The number is that of the record just created, so it is read before any other
            // subject is made.
            const uint32_t matiere = XiNumeroCourant(cadre::Handle(TableMatiere));
            const uint32_t cours = Cours(2, {{GProf, profs[i]}, {GClasse, classe2}});
            // The four courses share classe2, so they get different places: i from 0 to 3 gives
            // 16, 18, 20 and 22.
            Placer(cours, static_cast<uint32_t>(16 + 2 * i % 8), S::Toutes());
            TCours* t = TableCoursCourante();
            // The course is made without its subject: its record is read into the table's current
            // one, completed, then written back.
            ASSERT_TRUE(XiLireArticle(t, cours));
            t->Matiere = matiere;
            ASSERT_TRUE(XiModifier(t));
        }
        Adresse(profs[2], "dupre@college.fr");
    }

    // Reading the record makes it the current one, which the next call modifies. A failed
    // assertion leaves this helper but not the test that called it; the failure is still recorded.
    static void Adresse(uint32_t prof, const std::string& adresse)
    {
        ASSERT_TRUE(XiLireArticle(cadre::Handle(TableProfesseur), prof));
        ASSERT_TRUE(ModifierEMailProfesseurCourant(adresse));
    }

    // Builds a report on the current period, the full year found by SetUp, for all weeks. The
    // resource list is moved into the report, so it is completed before. Grids follow the order of
    // the vector given, which fixes the numbers in picture names.
    std::unique_ptr<TRapportEmploi> Rapport(uint8_t genre, const std::vector<uint32_t>& ressources)
    {
        auto s = std::make_unique<TRessourcesGrilles>(genre);
        TTableRessourcesImp table;
        for (uint32_t r : ressources)
            table.Ajouter(r, genre);
        s->DefinirRessources(table);
        auto rapport = std::make_unique<TRapportEmploi>(std::move(s), ::PeriodeCourante(), S::Toutes());
        vok::test::OptionsEmploiDeTest(rapport->ImprimableEmploi().OptionsEmploi());
        return rapport;
    }

    // The folder is declared before the registry because the registry's path is built from it;
    // destruction runs in the reverse order.
    DossierTemporaire dossier{"vok-email-emploi"};
    RegistreDeTest registre{dossier / "registre.ini"};
    // Held by pointer so that a test can replace it with a server giving other answers.
    std::unique_ptr<ServeurSmtpDeTest> serveur = std::make_unique<ServeurSmtpDeTest>();
    MessagesEnregistres messages;
    std::vector<uint32_t> profs;
};

// Each grid's picture is named after its resource and its number, accents dropped, and the mail cites it.
TEST_F(EmailEmploiTest, ATeachersGridBecomesANamedPictureOfHisMail)
{
    // The first two teachers mailed too: Dupré's grid is the third.
    Adresse(profs[0], "martin@college.fr");
    Adresse(profs[1], "durand@college.fr");
    auto rapport = Rapport(ProfesseurImp, profs);
    TOptionsEmailEmploi choix;
    choix.Destinataires = 4;
    std::vector<std::string> echecs;
    ASSERT_TRUE(rapport->MailerEtImprimer(choix, &echecs));
    EXPECT_TRUE(echecs.empty());
    const auto courriers = serveur->Courriers();
    // Four grids but three mails: PETIT has no address, and that is not counted as a failure.
    ASSERT_EQ(courriers.size(), 3u);
    EXPECT_EQ(courriers[2].Pour, std::vector<std::string>{"<dupre@college.fr>"});
    const auto lu = vok::test::LireMimeAvecPython(dossier, courriers[2].Message);
    ASSERT_GE(lu.size(), 2u);
    EXPECT_EQ(lu[1], (std::vector<std::string>{"SUBJECT", "Votre emploi du temps"}));
    const std::string html = Partie(lu, "text/html");
    // The number is the grid's place in the whole report, not in the mail: Dupré's mail is his
    // alone, yet his picture ends in 3.
    EXPECT_NE(html.find("cid:Dupre_3.gif"), std::string::npos) << html;
    EXPECT_NE(html.find("Veuillez trouver votre emploi du temps."), std::string::npos);
    bool image = false;
    for (const auto& l : lu)
        if (l.size() == 5 && l[0] == "PARTIE" && l[1] == "image/gif" && l[2] == "<Dupre_3.gif>") {
            image = true;
            const std::string gif = DecoderBase64(l[4]);
            QImage decodee;
            ASSERT_TRUE(decodee.loadFromData(reinterpret_cast<const uchar*>(gif.data()), int(gif.size()), "GIF"));
            EXPECT_GT(decodee.width(), 100);
            EXPECT_GT(decodee.height(), 100);
        }
    // The checks on the picture sit inside a condition; without this flag a mail lacking the part
    // would pass them unnoticed.
    EXPECT_TRUE(image);
    EXPECT_EQ(messages.Textes(), std::vector<std::string>{"Les 3 courriers électroniques ont été envoyés avec succès."});
}

// A recipient the server refuses comes back among the failures; the other teachers' mails still leave.
TEST_F(EmailEmploiTest, ARefusedRecipientIsToldBack)
{
    serveur = std::make_unique<ServeurSmtpDeTest>(
        OptionsServeurSmtp{.Reponses = {{"RCPT TO:<durand@", "550 no such user"}}});
    // The settings written by SetUp describe the server that was just replaced, so they are
    // written again for the new one.
    ASSERT_TRUE(EcrireParametresSmtp(serveur->Parametres()));
    Adresse(profs[0], "martin@college.fr");
    Adresse(profs[1], "durand@college.fr");
    TOptionsEmailEmploi choix;
    choix.Destinataires = 4;
    std::vector<std::string> echecs;
    // The return value stays true although one recipient was refused: the refusal is told through
    // the list and the message, not through the result.
    ASSERT_TRUE(Rapport(ProfesseurImp, profs)->MailerEtImprimer(choix, &echecs));
    EXPECT_EQ(echecs, std::vector<std::string>{"\"DURAND\" <durand@college.fr>"});
    const auto courriers = serveur->Courriers();
    ASSERT_EQ(courriers.size(), 2u);
    EXPECT_EQ(courriers[0].Pour, std::vector<std::string>{"<martin@college.fr>"});
    EXPECT_EQ(courriers[1].Pour, std::vector<std::string>{"<dupre@college.fr>"});
    ASSERT_EQ(messages.Nombre(), 1u);
    EXPECT_NE(messages.Recus[0].Texte.find("durand@college.fr"), std::string::npos) << messages.Recus[0].Texte;
}

// With the notes gathered under a resource's last grid, only that picture carries them, both grids' notes.
TEST_F(EmailEmploiTest, TheLastGridOfAResourceCarriesTheNotesOfAll)
{
    auto rapport = Rapport(ProfesseurImp, {profs[2]});
    TOptionsImprimableEmploi& o = rapport->ImprimableEmploi().OptionsEmploi();
    o.EstVOKParSemaine = true;
    // Weeks 1 and 2 printed one by one give two grids for the same teacher, hence Dupre_1 and
    // Dupre_2 below.
    o.Semaines = S::Vide();
    o.Semaines.Inclure(1);
    o.Semaines.Inclure(2);
    rapport->ImprimableEmploi().Options().GestionRenvois = impRenvoisCumulesALaFin;
    // A font that the subject's name never fits: every course goes to a note.
    rapport->ImprimableEmploi().Options().Police = {"Arial", 40, 40};
    // Confirms that the options above really lead to gathered notes before anything is concluded
    // from the mail.
    ASSERT_EQ(rapport->ModeLegende(), 2);
    TOptionsEmailEmploi choix;
    choix.Destinataires = 4;
    ASSERT_TRUE(rapport->MailerEtImprimer(choix));
    ASSERT_EQ(serveur->Courriers().size(), 1u);
    const std::string html = Partie(vok::test::LireMimeAvecPython(dossier, serveur->Courriers()[0].Message), "text/html");
    const size_t premiere = html.find("cid:Dupre_1.gif"), seconde = html.find("cid:Dupre_2.gif");
    ASSERT_NE(premiere, std::string::npos) << html;
    ASSERT_NE(seconde, std::string::npos) << html;
    // The text between the two picture references belongs to the first grid, so a caption there
    // would mean that notes were not held back to the end.
    EXPECT_EQ(html.substr(premiere, seconde - premiere).find("<span>"), std::string::npos) << "no caption on the first";
    const std::string legende = html.substr(seconde);
    ASSERT_NE(legende.find("<span>"), std::string::npos) << html;
    size_t notes = 0;
    // The searched text stops before the accented letter, so the count does not depend on how that
    // letter is written in the HTML. One course in each of two weeks gives 2.
    for (size_t p = legende.find("Une mati"); p != std::string::npos; p = legende.find("Une mati", p + 1))
        ++notes;
    EXPECT_EQ(notes, 2u) << "the notes of both grids" << legende;
}

// A class's timetable goes once to each student's guardians, and to the teachers chosen for it only.
TEST_F(EmailEmploiTest, AClassGoesToEachStudentsGuardiansAndToItsChosenTeachers)
{
    // Whether found or created, the title is left as the current record, whose number is read
    // next.
    ASSERT_TRUE(ChercherCiviliteParLibelle("Mme") || CreerCivilite("Mme"));
    const uint32_t civilite = XiNumeroCourant(cadre::Handle(TableCivilite));
    for (int i = 0; i < 25; ++i) {
        const uint32_t eleve = AjouterEleveDeTest("ELEVE" + std::to_string(i), "Prénom", classe2);
        ASSERT_TRUE(CreerResponsable("PARENT" + std::to_string(i), "Anne", "", civilite));
        const uint32_t parent = XiNumeroCourant(cadre::Handle(TableResponsable));
        // Must stay before the link record is created: the address goes to the current guardian.
        // Numbers 20 to 24 get none.
        if (i < 20)
            ASSERT_TRUE(ModifierEMailResponsableCourant("parent" + std::to_string(i) + "@exemple.fr"));
        ASSERT_TRUE(CreerResponsablesEleve(eleve));
        ASSERT_TRUE(ModifierResponsable1ResponsablesEleveCourant(parent));
    }
    auto rapport = Rapport(ClasseImp, {classe2});
    TOptionsEmailEmploi choix;
    // Teachers are asked for too, but the only team listed is that of classe1, so this bit adds no
    // mail for classe2.
    choix.Destinataires = 2 | 4;
    // Teachers chosen for the other class only.
    TTableRelationRessourcesImpObjet equipes(true, false);
    auto* equipe = new TTableRessourcesImpAttachee();
    equipe->Ajouter(profs[2], ProfesseurImp);
    ASSERT_TRUE(equipes.Ajouter(classe1, ClasseImp, equipe));
    choix.EquipesPedagogiques = &equipes;
    ASSERT_TRUE(rapport->MailerEtImprimer(choix));
    auto courriers = serveur->Courriers();
    EXPECT_EQ(courriers.size(), 20u);
    for (const auto& c : courriers)
        EXPECT_TRUE(c.Pour.size() == 1 && c.Pour[0].starts_with("<parent")) << c.Pour[0];
    const auto lu = vok::test::LireMimeAvecPython(dossier, courriers[0].Message);
    // The subject names the student, so a class's timetable is composed anew for each child rather
    // than sent once to all guardians.
    EXPECT_EQ(lu[1][1], "Emploi du temps de l'élève ELEVE0 Prénom, classe 6B");

    // The class's own teachers chosen: one mail to them all.
    auto* siens = new TTableRessourcesImpAttachee();
    siens->Ajouter(profs[2], ProfesseurImp);
    siens->Ajouter(profs[3], ProfesseurImp);
    ASSERT_TRUE(equipes.Ajouter(classe2, ClasseImp, siens));
    choix.Destinataires = 4;
    ASSERT_TRUE(Rapport(ClasseImp, {classe2})->MailerEtImprimer(choix));
    courriers = serveur->Courriers();
    // The 20 mails of the first run are still held by the server; the new one is at index 20.
    // PETIT, chosen but without an address, is left out while the mail goes to Dupré.
    ASSERT_EQ(courriers.size(), 21u);
    EXPECT_EQ(courriers[20].Pour, std::vector<std::string>{"<dupre@college.fr>"});
}

// Part-of-class timetables have no mail kind: nothing is composed, and the user is told.
TEST_F(EmailEmploiTest, NothingComposedIsTold)
{
    TOptionsEmail o;
    DefinirGenreRessourceEmploi(o, PartieImp);
    EXPECT_EQ(o.GenresAutorises, 0);
    auto rapport = Rapport(PartieImp, {partie1});
    TOptionsEmailEmploi choix;
    // All four kinds are requested, so the empty result comes from the kind of resource and not
    // from the choice. The call still returns true.
    choix.Destinataires = 1 | 2 | 4 | 8;
    ASSERT_TRUE(rapport->MailerEtImprimer(choix));
    EXPECT_TRUE(serveur->Courriers().empty());
    EXPECT_EQ(messages.Textes(), std::vector<std::string>{TraduireCle("WinImpressionEmail_RS_AucunCourrierEnvoye")});
}

// Typed addresses: only those of the print options' address book; both picture parts off, a single text/html part;
// the pictures in the body alone, no attachment.
TEST_F(EmailEmploiTest, TypedAddressesAndPictureFormats)
{
    TTableEmailDestinataires& carnet = DefinitionsImpression().OptionsCommunes().Destinataires;
    // The book belongs to the shared print definitions, not to this test, so a copy is kept and
    // put back at the end.
    const TTableEmailDestinataires avant = carnet;
    carnet.Vider();
    ASSERT_TRUE(carnet.Ajouter("Direction", "a@b.fr"));
    ASSERT_TRUE(carnet.Ajouter("Vie scolaire", "c@d.fr"));
    ASSERT_TRUE(carnet.Ajouter("Intendance", "e@f.fr"));
    for (const auto& [corps, imprimable, types] : std::vector<std::tuple<bool, bool, std::vector<std::string>>>{
             {false, false, {"PARTIE text/html"}},
             {true, false, {"MULTIPART multipart/related", "PARTIE text/html", "PARTIE image/gif"}}}) {
        TOptionsEmail o;
        DefinirGenreRessourceEmploi(o, ProfesseurImp);
        o.AvecImageCorpsEMail = corps;
        o.AvecVersionImprimable = imprimable;
        // Spaces around an address are trimmed and the blank piece between two semicolons is
        // skipped, leaving two addresses.
        o.DefinirAdressesDestinataires(0, " a@b.fr ; ;c@d.fr ");
        // Neither an address outside the book nor a piece that is no address takes its list's others with it.
        o.DefinirAdressesDestinataires(1, "inconnu@ailleurs.fr; la direction ;e@f.fr");
        TOptionsEmailEmploi choix;
        choix.Destinataires = 8;
        // The options are passed by address, so they have to live until the mailing is over.
        choix.Courriel = &o;
        // The server already holds the mail of the first pass at the second, so the growth is
        // measured and not the total.
        const size_t avantEnvoi = serveur->Courriers().size();
        ASSERT_TRUE(Rapport(ProfesseurImp, {profs[2]})->MailerEtImprimer(choix));
        const auto courriers = serveur->Courriers();
        ASSERT_EQ(courriers.size(), avantEnvoi + 1);
        std::vector<std::string> pour = courriers.back().Pour;
        // Both lists end up among the recipients of one mail; sorting keeps their order out of the
        // comparison.
        std::sort(pour.begin(), pour.end());
        EXPECT_EQ(pour, (std::vector<std::string>{"<a@b.fr>", "<c@d.fr>", "<e@f.fr>"}));
        std::vector<std::string> vus;
        for (const auto& l : vok::test::LireMimeAvecPython(dossier, courriers.back().Message))
            if (l[0] != "FROM" && l[0] != "SUBJECT")
                vus.push_back(l[0] + " " + l[1]);
        EXPECT_EQ(vus, types) << corps;
    }
    carnet = avant;
}

} // namespace email_emploi_test
