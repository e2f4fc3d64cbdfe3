/*
 * Drives the timetable print window as a user would and checks what each output leaves: the PDF
 * file, the mail received by a test server, the publication records, the messages shown and
 * whether the window is still open. SetUp builds the teachers and their courses, while hooks
 * supply the teachers' lists and send every print to a PDF in a temporary folder. A test opens the
 * window with Ouvrir, clicks through the button's handler, answers the modal windows that follow,
 * then compares Notees with the records expected. A finished output closes the window; a refused,
 * interrupted or cancelled one leaves it open and adds no record.
 */
#include "printing/timetables/ui/FicImpressionEmploi.h"

#include "controls/buttons/QxSkinBouton.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "controls/calendar/VclEdDom.h"
#include "datafile/ModeProgramme.h"
#include "datafile/CadreTables.h"
#include "datafile/FichiersBase.h"
#include "framework/base/Crochets.h"
#include "framework/base/Patience.h"
#include "framework/base/Dictionnaire.h"
#include "framework/base/Version.h"
#include "framework/files/Proprietes.h"
#include "model/calendar/Periodes.h"
#include "model/records/WinMatiere.h"
#include "printing/DestinationPdf.h"
#include "printing/VCLPrint.h"
#include "printing/grids/WinImpressionRessourceGrille.h"
#include "printing/grids/WinImprimableEmploi.h"
#include "printing/timetables/ui/FicheImpressionApercuLib.h"
#include "printing/timetables/ui/FicheImpressionApercuUtilLib.h"
#include "printing/ui/FicheImpressionPatienter.h"
#include "model/records/Professeurs.h"
#include "publication/ParametresSmtp.h"
#include "publication/SiteHTML.h"
#include "publication/WinPublication.h"
#include "publication/gfx/WinEmailEmploi.h"
#include "publication/gfx/WinImpressionEmail.h"
#include "publication/ui/FicheEmailEmploi.h"
#include "publication/ui/FrameImpEnTeteEmail.h"
#include "settings/InfosBase.h"
#include "settings/PreferencesUtilisateur.h"
#include "support/Commande.h"
#include "support/DossierTemporaire.h"
#include "support/EcolePlacement.h"
#include "support/GardeValeur.h"
#include "support/MessagesEnregistres.h"
#include "support/PatienceArretee.h"
#include "support/RegistreDeTest.h"
#include "support/ServeurSmtpDeTest.h"
#include "support/ui/Fenetres.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace sorties_impression_emploi_test {

using vok::test::SortieDeCommande;
using Lignes = TLignesContenuListeImp;
using Remplissage = CrochetsImpressionCommun::TRemplissage;
using Note = std::pair<uint32_t, uint8_t>;

// Three teachers of the placement school, each with a placed course of a subject of its own, printed to a PDF
// file; the teachers' list holds the first two in its selection, the third in its extraction, all three in all.
class SortiesEmploi : public vok::test::EcolePlacement {
protected:
    void SetUp() override
    {
        EcolePlacement::SetUp();
        ASSERT_TRUE(ChercherPeriodeAnneeComplete());
        profs = {prof1, prof2, Professeur("BERNARD")};
        for (size_t i = 0; i < profs.size(); ++i) {
            ASSERT_TRUE(CreerMatiere(codes[i], libelles[i]));
            // CreerMatiere leaves the new subject as the current record, so its number is read
            // before anything else moves the table.
            const uint32_t matiere = XiNumeroCourant(cadre::Handle(TableMatiere));
            const uint32_t cours = Cours(2, {{GProf, profs[i]}, {GClasse, classe2}});
            // Places 16, 18 and 20: all three courses share classe2, so they must not overlap.
            Placer(cours, static_cast<uint32_t>(16 + 2 * i), S::Toutes());
            TCours* t = TableCoursCourante();
            // Read again after Placer, so that writing the record back with its subject keeps the
            // placement.
            ASSERT_TRUE(XiLireArticle(t, cours));
            t->Matiere = matiere;
            ASSERT_TRUE(XiModifier(t));
        }
        const auto ligne = [](uint32_t p) { return TLigneContenuListeImp{0, p, 0}; };
        // The index is the scope's number, the one the list hook below passes to
        // DrapeauxRemplissageImp.
        contenus = {Lignes{ligne(profs[0]), ligne(profs[1])}, Lignes{ligne(profs[2])},
                    Lignes{ligne(profs[0]), ligne(profs[1]), ligne(profs[2])}};
        registre.emplace(dossier / "registre.ini");
        // The web pages go to the site beside the base, confirmed once.
        ASSERT_TRUE(FixerNomBaseCourante(dossier.Fichier("college.vok")));
        messages.Repondre({ResultatMessage::Oui});
        // Comes after the base is named, since the site lies beside it, and after the answer is
        // prepared, since the creation asks for confirmation.
        ASSERT_TRUE(CreerRacine());
        messages.Recus.clear();
    }
    // Undoes SetUp in reverse order. It also runs when an ASSERT stopped SetUp halfway, in which
    // case registre may still be empty; reset accepts that.
    void TearDown() override
    {
        FixerNomBaseCourante("");
        registre.reset();
        EcolePlacement::TearDown();
    }

    std::unique_ptr<TFicheImpressionEmploi> Ouvrir(uint8_t genre = ImpEmploiProfesseurs, bool html = false,
                                                   bool parSemaine = false, S semaines = S::DeA(1, 52),
                                                   TProprietes* definition = nullptr)
    {
        TParametresImpressionEmploi p;
        p.GenreImpression = genre;
        p.HTML = html;
        p.ParSemaine = parSemaine;
        p.Semaines = semaines;
        p.Periode = ::PeriodeCourante();
        auto f = std::make_unique<TFicheImpressionEmploi>(p);
        // Set after construction and before show, so it is in place when the window opens. The
        // window does not own the object: the tests pass the address of a local variable.
        f->OptionsDefinition = definition;
        f->show();
        QApplication::processEvents();
        return f;
    }
    // Calls the handler directly, with the button as its sender. It returns when the handler does,
    // so after any modal window it opened has closed.
    static void Cliquer(TQxbsSkinButton* bouton) { bouton->OnClick(bouton); }
    // The click, with the preview answered by `apercu` when it opens.
    void CliquerAvecApercu(TQxbsSkinButton* bouton, const std::function<void(TFicheApercuImpression&)>& apercu)
    {
        // A modal window blocks the click until it closes, so `apercu` has to close the preview
        // itself. Other modal windows fail the cast and get no answer here, and the counter lets a
        // test check that the preview did open.
        vok::test::RepondreAuxModales([&] { Cliquer(bouton); },
                                      [&](QWidget& modale) {
                                          if (auto* a = dynamic_cast<TFicheApercuImpression*>(&modale)) {
                                              ++apercus;
                                              apercu(*a);
                                          }
                                      });
    }
    static void Saisir(QLineEdit* edit, const QString& texte)
    {
        edit->setText(texte);
        // QLineEdit emits editingFinished when a user ends an entry, not on setText, so it is
        // emitted by hand.
        emit edit->editingFinished();
    }
    // What the publication table holds for the teachers: (teacher, kind's bit) of each record.
    std::set<Note> Notees() const
    {
        // Kind 0 gives bit 1, a print; kind 1 gives 2, a publication; kind 2 gives 4, a
        // publication by weeks. A teacher with two kinds appears as two pairs, not as one pair
        // with both bits.
        std::set<Note> r;
        for (uint32_t p : profs)
            for (uint8_t genre = 0; genre < 3; ++genre)
                if (ChercherPublication(genre, 0, p, 0))
                    r.emplace(p, uint8_t(1u << genre));
        return r;
    }
    // Finding a record makes it the current one, which the deletion then removes. The loop ends
    // when none is left or when a deletion fails, instead of trying the same record for ever.
    void EffacerNotes() const
    {
        for (uint32_t p : profs)
            for (uint8_t genre = 0; genre < 3; ++genre)
                while (ChercherPublication(genre, 0, p, 0) && SupprimerPublicationCourante()) {
                }
    }

    std::vector<uint32_t> profs;
    const char* const codes[3] = {"MATHS", "ANGL", "HIST"};
    const char* const libelles[3] = {"Mathematiques", "Anglais", "Histoire"};
    std::array<Lignes, 3> contenus;
    int apercus = 0;
    vok::test::DossierTemporaire dossier{"vok-sorties-emploi"};
    vok::test::MessagesEnregistres messages;
    std::optional<vok::test::RegistreDeTest> registre;
    // The hooks are declared last, so they are destroyed first, while contenus and dossier, which
    // they reach through `this`, still exist. The lists are read at each call, so SetUp may fill
    // them after this installation.
    TInstallationCrochet<Remplissage> liste{CrochetsDeImpressionCommun().RemplirContenuListeProfesseurs,
                                            [this](uint32_t drapeaux, Lignes& lignes) {
                                                // Turns the flags back into a scope by computing
                                                // those of each scope in turn; flags that match none
                                                // leave the list as it was.
                                                for (uint8_t p = 0; p < 3; ++p)
                                                    if (DrapeauxRemplissageImp(ImpEmploiProfesseurs, p) == drapeaux)
                                                        lignes = contenus[p];
                                            }};
    TInstallationPilotesImprimantes pilotes{{std::make_shared<TDestinationPdf>()}};
    // Ignores the name proposed, so that each test knows where to find its file.
    TInstallationCrochet<std::function<std::string(const std::string&)>> fichier{
        CrochetsDeLImprimante().FichierPdf, [this](const std::string&) { return dossier.Fichier("emplois.pdf"); }};
};

TEST_F(SortiesEmploi, EachOutputNotesWhatWasPrintedOrPublishedAndClosesTheWindowWhenDone)
{
    const std::set<Note> rien;
    // The first two teachers are the selection, the scope a newly opened window prints.
    const auto de = [&](uint8_t sortes) {
        return std::set<Note>{{profs[0], sortes}, {profs[1], sortes}};
    };
    const struct {
        const char* Cas;
        bool Html, ParSemaine;
        bool Apercu;
        std::function<void(TFicheApercuImpression&)> Reponse;
        std::set<Note> Attendues;
        bool Fermee;
    } cas[] = {
        {"aperçu fermé sans imprimer", false, false, true, [](auto& a) { a.reject(); }, rien, false},
        {"impression depuis l'aperçu", false, false, true,
         [](auto& a) { a.BoutonImprimer->click(); }, de(1), true},
        {"impression", false, false, false, {}, de(1), true},
        {"publication depuis l'aperçu", true, false, true,
         [](auto& a) { a.BoutonPublier->click(); }, de(2), true},
        {"publication des semaines depuis l'aperçu", true, true, true,
         [](auto& a) { a.BoutonPublier->click(); }, de(4), true},
        {"aperçu des pages web fermé", true, false, true, [](auto& a) { a.reject(); }, rien, false},
    };
    // All cases share the fixture, so records and count start again at each turn; otherwise the
    // bit 1 of an earlier print would still be there when only a publication is expected.
    for (const auto& c : cas) {
        EffacerNotes();
        apercus = 0;
        auto f = Ouvrir(ImpEmploiProfesseurs, c.Html, c.ParSemaine, c.ParSemaine ? S::DeA(5, 6) : S::DeA(1, 52));
        if (c.Apercu)
            CliquerAvecApercu(f->ButtonApercu, c.Reponse);
        else
            Cliquer(f->ButtonImprimer);
        EXPECT_EQ(apercus, c.Apercu ? 1 : 0) << c.Cas;
        EXPECT_EQ(Notees(), c.Attendues) << c.Cas;
        EXPECT_EQ(f->isVisible(), !c.Fermee) << c.Cas;
        // Checked after success and cancellation alike: the temporary list and the pages belong to
        // one output and must not reach the next.
        EXPECT_TRUE(LignesContenuListeImp(ImpEmploiProfesseurs).empty()) << c.Cas << " : la liste temporaire libérée";
        EXPECT_EQ(f->Rapport().Progression, nullptr) << c.Cas;
        EXPECT_EQ(f->Rapport().NombrePages(), 0) << c.Cas << " : les pages de l'aperçu libérées";
        EXPECT_EQ(messages.Nombre(), 0u) << c.Cas;
    }
}

// « Imprimer / envoyer » of a teachers' print: the e-mail window opens on the e-mail tab's options and, confirmed,
// each teacher with an address receives his timetable with the subject typed in the tab; the window closes. The
// HTML mode offers no mail.
TEST_F(SortiesEmploi, ThePrintWithMailSendsEachTeacherHisTimetable)
{
    vok::test::ServeurSmtpDeTest serveur;
    ASSERT_TRUE(EcrireParametresSmtp(serveur.Parametres()));
    // ModifierEMailProfesseurCourant works on the current record, so profs[1] is read first. He
    // alone is given an address here, which is why two selected teachers yield one mail.
    ASSERT_TRUE(XiLireArticle(cadre::Handle(TableProfesseur), profs[1]));
    ASSERT_TRUE(ModifierEMailProfesseurCourant("durand@college.fr"));
    EXPECT_FALSE(Ouvrir(ImpEmploiProfesseurs, true)->ButtonMailer->isVisible());
    auto f = Ouvrir();
    ASSERT_TRUE(f->ButtonMailer->isVisible());
    EXPECT_LT(f->ButtonMailer->geometry().right(), f->ButtonApercu->x()) << "the buttons do not overlap";
    EXPECT_GT(f->ButtonMailer->x(), f->ButtonFermer->geometry().right());
    ASSERT_NE(f->CadreEmail, nullptr);
    // Teachers and other addresses: the kind is chosen, the teachers' texts first.
    ASSERT_FALSE(f->CadreEmail->PanelDestinataires->isHidden());
    EXPECT_EQ(f->CadreEmail->ComboBoxDestinataire->count(), 2);
    EXPECT_EQ(f->CadreEmail->GenreDestinataireCourant(), GenreDestinataireImp::Professeur);
    EXPECT_EQ(f->CadreEmail->PanelObjet->y(), f->CadreEmail->PanelDestinataires->y() + 26);
    f->CadreEmail->MemoEMailObjet->setText(QStringLiteral("Votre nouvel emploi du temps"));
    int fenetres = 0;
    vok::test::RepondreAuxModales([&] { Cliquer(f->ButtonMailer); },
                                  [&](QWidget& modale) {
                                      if (auto* e = dynamic_cast<TFicheEmailEmploi*>(&modale)) {
                                          ++fenetres;
                                          EXPECT_FALSE(e->CBTxtImpression->isVisible());
                                          EXPECT_TRUE(e->ButtonOK->isEnabled());
                                          e->ButtonOK->OnClick(e->ButtonOK);
                                      }
                                  });
    EXPECT_EQ(fenetres, 1);
    // Read as soon as the click returns: the mail has to be sent by then, not later in the
    // background.
    const auto courriers = serveur.Courriers();
    ASSERT_EQ(courriers.size(), 1u);
    EXPECT_EQ(courriers[0].Pour, std::vector<std::string>{"<durand@college.fr>"});
    EXPECT_NE(courriers[0].Message.find("Subject: Votre nouvel emploi du temps"), std::string::npos);
    EXPECT_FALSE(f->isVisible());
    // The subject typed is kept with the window's options.
    TOptionsEmail relues;
    DefinirGenreRessourceEmploi(relues, ProfesseurImp);
    relues.ChargerOptions(f->Options());
    EXPECT_EQ(relues.TextesMail(GenreDestinataireImp::Professeur).Objet, "Votre nouvel emploi du temps");
}

// The e-mail tab's texts are kept with the print's options in the layout of the preferences: on a base written by
// 13.0.4 the subject typed comes back at the next opening; only preferences of that version give the older keys.
TEST_F(SortiesEmploi, TheEmailTabKeepsItsTextsInTheLayoutOfThePreferences)
{
    TypeVersion ancienne{};
    InitialiserVersionDuProgramme(ancienne);
    ancienne.Mineure = 0;
    ancienne.Revision = 4;
    ancienne.Construction = 9;
    vok::test::GardeValeur base(InfosBase().VersionBase, ancienne);
    // Declared before the window and shared by both openings: closing the first one writes the
    // texts that the second reads.
    TProprietes definition;
    auto f = Ouvrir(ImpEmploiProfesseurs, false, false, S::DeA(1, 52), &definition);
    ASSERT_NE(f->CadreEmail, nullptr);
    f->CadreEmail->MemoEMailObjet->setText(QStringLiteral("Sujet gardé"));
    Cliquer(f->ButtonFermer);
    // The right side is evaluated first, so the second window opens while the closed first one
    // still exists: the text has to be saved by the closing, not by the destructor.
    f = Ouvrir(ImpEmploiProfesseurs, false, false, S::DeA(1, 52), &definition);
    EXPECT_EQ(f->CadreEmail->MemoEMailObjet->text().toStdString(), "Sujet gardé");
    Cliquer(f->ButtonFermer);

    // Reads the version before it is replaced below and restores it on every way out of the test,
    // a failed ASSERT included; otherwise the old version would reach the tests that follow.
    struct GardeVersion {
        TypeVersion Avant = VersionPreferences();
        ~GardeVersion() { FixerVersionPreferences(Avant); }
    } garde;
    FixerVersionPreferences(ancienne);
    TProprietes anciennes;
    anciennes.Ajouter("OptionsEMail", ValeurProprietes(new TProprietes));
    anciennes.Ajouter("OptionsEMail.Principal", ValeurProprietes(new TProprietes));
    anciennes.Ajouter("OptionsEMail.Principal.EMailObjet", ValeurChaine("Ancien sujet"));
    f = Ouvrir(ImpEmploiProfesseurs, false, false, S::DeA(1, 52), &anciennes);
    EXPECT_EQ(f->CadreEmail->MemoEMailObjet->text().toStdString(), "Ancien sujet");
}

TEST_F(SortiesEmploi, ThreeCopiesChosenInThePreviewShowInTheWindow)
{
    auto f = Ouvrir();
    CliquerAvecApercu(f->ButtonApercu, [](TFicheApercuImpression& a) {
        // The pages window opens from inside the preview, so it needs an answer of its own, nested
        // in the preview's.
        vok::test::RepondreAuxModales([&] { a.BoutonOutilImpressionClick(); },
                                      [](QWidget& modale) {
                                          // Cast to a reference: any other window here throws
                                          // std::bad_cast instead of being passed over.
                                          auto& pages = dynamic_cast<TFicheApercuImpressionUtil&>(modale);
                                          Saisir(pages.EditNombreCopies, QStringLiteral("3"));
                                          pages.BoutonFermer->click();
                                      });
        // The preview is closed without printing; the number of copies must reach the window all
        // the same.
        a.reject();
    });
    EXPECT_EQ(f->EditNbCopies->text(), QStringLiteral("3"));
    EXPECT_EQ(f->Rapport().Options().NombreCopies, 3);
    EXPECT_TRUE(Notees().empty());
}

TEST_F(SortiesEmploi, AFailedOrInterruptedOutputLeavesTheWindowOpenAndNotesNothing)
{
    // Declared outside the hook, so the progress window can still be examined once the output is
    // over.
    std::shared_ptr<vok::test::PatienceArretee> patience;
    int creees = 0;
    {
        // The braces limit this hook to the interrupted print; with it still in place, the last
        // print of the test would be stopped too.
        TInstallationCrochet<TCreationPatience> attente{CrochetsDeLaPatience().CreerPatience,
                                                        [&](const std::string&, TQxPatienceOptions) {
                                                            ++creees;
                                                            patience = std::make_shared<vok::test::PatienceArretee>();
                                                            return patience;
                                                        }};
        auto f = Ouvrir();
        Cliquer(f->ButtonImprimer);
        EXPECT_EQ(creees, 1);
        EXPECT_FALSE(patience->Visible) << "la fenêtre de progression cachée";
        EXPECT_TRUE(f->isVisible());
        EXPECT_TRUE(Notees().empty());
        EXPECT_EQ(messages.Nombre(), 0u) << "une interruption ne dit rien";
        EXPECT_TRUE(LignesContenuListeImp(ImpEmploiProfesseurs).empty());
        EXPECT_FALSE(std::filesystem::exists(dossier / "emplois.pdf"));
    }
    // A document the printer prints already: the engine refuses and says why.
    auto f = Ouvrir();
    Printer().Title = "autre";
    Printer().BeginDoc();
    Cliquer(f->ButtonImprimer);
    // Ends the other document, otherwise the second print would be refused like the first.
    Printer().Abort();
    Printer().FinishDoc();
    ASSERT_EQ(messages.Nombre(), 1u);
    EXPECT_EQ(messages.Recus[0].Texte, TraduireCle("ImpressionMecanismeImprimanteOccupee"));
    EXPECT_EQ(messages.Recus[0].Titre, TraduireCle("WinImpressionImpressionImpossible"));
    EXPECT_TRUE(f->isVisible());
    EXPECT_TRUE(Notees().empty());
    EXPECT_EQ(f->Rapport().Progression, nullptr);
    // The next print starts again from the chosen scope.
    Cliquer(f->ButtonImprimer);
    // The same window now prints the whole selection, so the refused attempt has left nothing
    // behind that stops or shortens it.
    EXPECT_EQ(Notees(), (std::set<Note>{{profs[0], 1}, {profs[1], 1}}));
    EXPECT_FALSE(f->isVisible());
}

TEST_F(SortiesEmploi, APerWeekPrintWithoutWeeksIsRefusedWithTheOptionsUntouched)
{
    int creees = 0;
    // Counts the progress windows: none may be created, which places the refusal before the output
    // starts.
    TInstallationCrochet<TCreationPatience> attente{CrochetsDeLaPatience().CreerPatience,
                                                    [&](const std::string&, TQxPatienceOptions) {
                                                        ++creees;
                                                        return std::make_shared<vok::test::PatienceArretee>();
                                                    }};
    auto f = Ouvrir(ImpEmploiProfesseurs, false, true, S::Vide());
    TOptionsImprimableEmploi& o = f->Rapport().ImprimableEmploi().OptionsEmploi();
    // Copies taken before the click: o refers to the options the print works on, so later reads of
    // o alone would not show a change.
    const auto filtre = o.FiltreCours;
    const auto grille = o.GrilleAImprimer;
    const auto grilles = o.NbGrillesMaxParPage;
    Cliquer(f->ButtonImprimer);
    ASSERT_EQ(messages.Nombre(), 1u);
    EXPECT_EQ(messages.Recus[0].Texte, "Sélectionnez un domaine d'impression !");
    EXPECT_EQ(creees, 0);
    EXPECT_EQ(o.FiltreCours, filtre);
    EXPECT_EQ(o.GrilleAImprimer, grille);
    EXPECT_EQ(o.NbGrillesMaxParPage, grilles);
    EXPECT_TRUE(f->isVisible());
}

TEST_F(SortiesEmploi, APerWeekPrintOfTheCurrentDisplayPrintsTheDisplayedTeacherOnly)
{
    // Answers that profs[2] is displayed, a teacher outside the selection, so a print that
    // followed the saved scope would leave records for the wrong teachers.
    TInstallationCrochet<std::function<bool(uint32_t&, uint8_t&)>> affichage{
        CrochetsDeImpressionCommun().RessourceAffichageCourant, [this](uint32_t& r, uint8_t& g) {
            r = profs[2];
            g = RessProfesseur;
            return true;
        }};
    auto f = Ouvrir(ImpEmploiAffichageCourant, false, true, S::DeA(5, 7));
    // The scope saved is the selection's, which does not hold that teacher.
    EXPECT_EQ(f->ChoixDonnees(), PorteeSelection);
    Cliquer(f->ButtonImprimer);
    EXPECT_EQ(Notees(), (std::set<Note>{{profs[2], 1}}));
    // Weeks 5 to 7 are no longer to be printed while week 8 still is: the record keeps which weeks
    // were printed, not just the fact of a print.
    EXPECT_FALSE(PublicationAFaire(0, profs[2], GenrePublication::Impression, S::DeA(5, 7), 0)) << "ses semaines datées";
    EXPECT_TRUE(PublicationAFaire(0, profs[2], GenrePublication::Impression, S::DeA(8, 8), 0)) << "elles seules";
    const std::string info = SortieDeCommande("pdfinfo '" + dossier.Fichier("emplois.pdf") + "'");
    // One teacher over three weeks gives three pages. The end of the line is part of the search,
    // so a longer number starting with 3 does not match.
    EXPECT_NE(info.find("Pages:           3\n"), std::string::npos) << info;
}

TEST_F(SortiesEmploi, APrintInConsultationNotesNothingInTheBase)
{
    // Consultation mode withholds only the record: the file is still written and the window closes
    // as after any finished print.
    TInstallationCrochet<uint8_t> consultation{ModeProgramme, ModesProgramme::Consultation};
    auto f = Ouvrir();
    Cliquer(f->ButtonImprimer);
    EXPECT_TRUE(Notees().empty());
    EXPECT_FALSE(f->isVisible()) << "imprimé quand même";
    EXPECT_TRUE(std::filesystem::exists(dossier / "emplois.pdf"));
}

TEST_F(SortiesEmploi, ThreeTeachersPrintedToAPdfFileWithoutAPrinter)
{
    auto f = Ouvrir();
    f->ChoisirPortee(PorteeTout);
    Cliquer(f->ButtonImprimer);
    const std::string pdf = dossier.Fichier("emplois.pdf");
    const std::string info = SortieDeCommande("pdfinfo '" + pdf + "'");
    EXPECT_NE(info.find("Pages:           3\n"), std::string::npos) << info;
    // A4 is 595 × 842 points upright, so this is a landscape page.
    EXPECT_NE(info.find("Page size:       842 x 595 pts (A4)"), std::string::npos) << info;
    // Each teacher on a page of his own, with the subject of his course as the default content writes it.
    const char* const noms[3] = {"MARTIN", "DURAND", "BERNARD"};
    for (int n = 1; n <= 3; ++n) {
        // The same number after -f and -l extracts a single page, and the final dash sends it to
        // standard output, so a name printed on a neighbouring page is not found here.
        const std::string page =
            SortieDeCommande("pdftotext -f " + std::to_string(n) + " -l " + std::to_string(n) + " '" + pdf + "' -");
        EXPECT_NE(page.find(noms[n - 1]), std::string::npos) << n << page;
        EXPECT_NE(page.find(libelles[n - 1]), std::string::npos) << n << page;
    }
    EXPECT_EQ(Notees(), (std::set<Note>{{profs[0], 1}, {profs[1], 1}, {profs[2], 1}}));
}

} // namespace sorties_impression_emploi_test
