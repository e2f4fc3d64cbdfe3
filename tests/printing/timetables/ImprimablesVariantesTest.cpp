/*
 * Checks two special timetables, the study-hall one and the class-council planning, both as PDF
 * text and as preview pages whose texts carry their rectangles. A shared base installs the PDF
 * destination and the file-name hook and applies the common grid options. Study-hall tests place
 * courses that leave free places and compare the page with the blocks of the model. Council tests
 * hook in a fixed session object and mark placed courses as councils. Layout rules, such as a foot
 * sharing a line or moving to the next, are read from the preview, which must be built before its
 * texts are copied and released after.
 */
#include "printing/timetables/WinImprimableConseils.h"
#include "printing/timetables/WinImprimablePermanence.h"

#include "datafile/CadreTables.h"
#include "framework/base/Dictionnaire.h"
#include "model/calendar/Periodes.h"
#include "model/records/Cours.h"
#include "placement/studyhalls/Permanences.h"
#include "placement/studyhalls/PlagesPermanence.h"
#include "printing/DestinationPdf.h"
#include "printing/MetafichierImp.h"
#include "printing/VCLPrint.h"
#include "printing/WinImpressionCommunVOK.h"
#include "printing/grids/CoursDansGrilleEmploiVariantes.h"
#include "printing/grids/ImpressionOptionsGrilleVOK.h"
#include "printing/grids/WinImpressionRessourceGrille.h"
#include "printing/grids/WinOptionsImpressionEmploi.h"
#include "support/Commande.h"
#include "support/DossierTemporaire.h"
#include "support/EcolePlacement.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

namespace imprimables_variantes_test {

using S = TypeDomaineHebdomadaire;
using vok::test::SortieDeCommande;

// Starts from the empty domain, so the result holds week s and no other.
S Semaine(int32_t s)
{
    S d = S::Vide();
    d.Inclure(s);
    return d;
}

// The texts of a preview page with their rectangles.
struct Texte {
    QString Chaine;
    QRect Rect;
};

// Copies the texts out of the page, so the list stays usable after LibererApercu. Pages are
// numbered from 1, and Apercu must have been called before.
std::vector<Texte> TextesPage(TRapport& rapport, int32_t page)
{
    std::vector<Texte> textes;
    for (const auto& t : rapport.Page(page)->Textes())
        textes.push_back({t.Texte, t.Rect});
    return textes;
}

// Returns the first text that starts with debut, or null. A prefix is enough because long texts
// are wrapped into several pieces. The pointer aims into the vector passed in and is valid only as
// long as that vector is.
const Texte* Chercher(const std::vector<Texte>& textes, const QString& debut)
{
    for (const Texte& t : textes)
        if (t.Chaine.startsWith(debut))
            return &t;
    return nullptr;
}

class Variantes : public vok::test::EcolePlacement {
protected:
    void SetUp() override
    {
        EcolePlacement::SetUp();
        ASSERT_TRUE(ChercherPeriodeAnneeComplete());
    }

    // Common settings, to be applied first: the council report calls this and then overrides
    // HeureFin with its own last hour.
    void Preparer(TRapportEmploi& rapport)
    {
        rapport.Options().Orientation = poPortrait;
        TOptionsImprimableEmploi& o = rapport.ImprimableEmploi().OptionsEmploi();
        o.RenduGrille.HeureFin = 7;
        o.RenduGrille.JourFin = 4;
        o.FiltreCours = 0;
        // The spaces around the comment are deliberate: the titles expected below have one space
        // before it and none after, which shows the trimming.
        o.CommentaireTitre = "  semaine 11  ";
    }

    // The -layout option keeps words that stand side by side on the page on the same line of text,
    // so a block such as "2 (54)" can be searched as one string.
    std::string TextePdf() { return SortieDeCommande("pdftotext -layout '" + fichiers.at(0) + "' -"); }
    int32_t Pages()
    {
        const std::string info = SortieDeCommande("pdfinfo '" + fichiers.at(0) + "'");
        const size_t i = info.find("Pages:");
        return i == std::string::npos ? -1 : std::stoi(info.substr(i + 6));
    }

    vok::test::DossierTemporaire dossier{"vok-variantes"};
    std::vector<std::string> fichiers;
    TInstallationPilotesImprimantes pilotes{{std::make_shared<TDestinationPdf>()}};
    // As the last member it is destroyed first, while the folder and the list used by its lambda
    // still exist.
    TInstallationCrochet<std::function<std::string(const std::string&)>> fichier{
        CrochetsDeLImprimante().FichierPdf, [this](const std::string&) {
            fichiers.push_back(dossier.Fichier("impression" + std::to_string(fichiers.size()) + ".pdf"));
            return fichiers.back();
        }};
};

// ---- The study-hall timetable ----

class Permanences : public Variantes {
protected:
    void SetUp() override
    {
        Variantes::SetUp();
        // 5A has courses at the first and fifth places of Monday: three free places between.
        classe = Classe("5A");
        for (uint32_t place : {0u, 4u}) {
            const uint32_t c = Cours(1, {{GProf, prof1}, {GClasse, classe}});
            Placer(c, place, S::Toutes());
        }
    }

    // Gives a report ready to print or preview. Week 11 appears twice, as the report's domain and
    // as the number given to CreerPermanence, and the two have to agree.
    std::unique_ptr<TRapportEmploiPermanence> Rapport()
    {
        auto rapport = std::make_unique<TRapportEmploiPermanence>(
            std::make_unique<TRessourcesGrillesPermanence>(ClasseImp), Semaine(11));
        Preparer(*rapport);
        rapport->ImprimableEmploi().OptionsEmploi().CreerPermanence(11, 0, MotifPermanence::PlacesSansCours, 0);
        return rapport;
    }

    uint32_t classe = 0;
};

TEST_F(Permanences, OnePageWithTheTitleTheBlocksAndTheComment)
{
    auto rapport = Rapport();
    TOptionsImprimableEmploi& o = rapport->ImprimableEmploi().OptionsEmploi();
    ASSERT_NE(o.Permanence(), nullptr);
    // The blocks the model gives, as "classes (students)".
    std::vector<std::string> blocs;
    // The expected blocks come from the model and not from constants, so the test compares the
    // page with the same data the report works on.
    auto liste = o.Permanence()->ListePlages();
    int32_t i = -1;
    TPlagePermanence* plage = nullptr;
    // The index starts at -1 and moves on with each call until it returns false. A place is day *
    // places per day + hour: with 10 places a day, 23 would be day 2, hour 3. Days past 4 or hours
    // past 7 lie outside the printed grid and are left out.
    while (liste->PlageSuivante(i, plage))
        if (plage->Place() / uint32_t(InfosBase().NombrePlacesParJour) <= 4 &&
            plage->Place() % uint32_t(InfosBase().NombrePlacesParJour) <= 7)
            blocs.push_back(std::to_string(plage->NombreRessources()) + " (" + plage->TexteNombreEleves() + ")");
    // With no block the loops below would check nothing and still pass.
    ASSERT_FALSE(blocs.empty());
    // Accepts "2 (54)" as well as "2 (54?)", the question mark being optional after the number of
    // students.
    for (const std::string& b : blocs)
        EXPECT_TRUE(std::regex_match(b, std::regex(R"(\d+ \(\d+\??\))"))) << b;

    rapport->Imprimer();
    ASSERT_EQ(fichiers.size(), 1u);
    EXPECT_EQ(Pages(), 1);
    const std::string texte = TextePdf();
    EXPECT_NE(texte.find(TraduireCle("WinImpressionRessourceGrilleTitrePermanence") + " semaine 11"), std::string::npos)
        << "le titre et son commentaire, rognés";
    for (const std::string& b : blocs)
        EXPECT_NE(texte.find(b), std::string::npos) << b;
    // The comment is wrapped: its first words are on the page.
    const std::string commentaire = TraduireCle("WinImprimablePermanenceCommentaireClasse");
    EXPECT_NE(texte.find(commentaire.substr(0, 20)), std::string::npos);
}

TEST_F(Permanences, TitleHasNoSecondLineAndTheStudentsCommentIsTheirs)
{
    auto rapport = Rapport();
    rapport->Apercu();
    ASSERT_EQ(rapport->NombrePages(), 1);
    const auto textes = TextesPage(*rapport, 1);
    const Texte* titre = Chercher(textes, QString::fromStdString(TraduireCle("WinImpressionRessourceGrilleTitrePermanence")));
    ASSERT_NE(titre, nullptr);
    // Chercher matches on the beginning only. Comparing the full string shows that nothing else
    // was added to the title.
    EXPECT_EQ(titre->Chaine.toStdString(), TraduireCle("WinImpressionRessourceGrilleTitrePermanence") + " semaine 11");
    rapport->LibererApercu();

    // Built on the class report but with a source of students. Only its comment text is asked for;
    // nothing is drawn with it.
    TImprimableEmploiPermanence eleves(*rapport, std::make_unique<TRessourcesGrillesPermanence>(EleveImp));
    EXPECT_EQ(eleves.TexteCommentaire(), TraduireCle("WinImprimablePermanenceCommentaireEleve"));
    EXPECT_NE(eleves.TexteCommentaire(), TraduireCle("WinImprimablePermanenceCommentaireClasse"));
}

TEST_F(Permanences, ShortFootSharesTheFirstCommentLineAndAWideOneTakesTheNext)
{
    struct Cas {
        std::string Pied;
        bool LigneSuivante;
    };
    // Twelve characters are enough to recognise the comment and short enough to stay on its first
    // line.
    const QString debutCommentaire =
        QString::fromStdString(TraduireCle("WinImprimablePermanenceCommentaireClasse")).left(12);
    // The 300 letters cannot stand beside the comment, so the same settings give both placements.
    for (const Cas& c : std::vector<Cas>{{"Pied court", false}, {"Pied " + std::string(300, 'x'), true}}) {
        auto rapport = Rapport();
        rapport->ImprimableEmploi().OptionsEmploi().PiedGrilles = c.Pied;
        // The comment on one line, with room after it.
        rapport->Options().Orientation = poLandscape;
        rapport->ImprimableEmploi().Options().PoliceCommentaire = {"Arial", 5, 4};
        rapport->Apercu();
        ASSERT_GE(rapport->NombrePages(), 1);
        const auto textes = TextesPage(*rapport, 1);
        const Texte* commentaire = Chercher(textes, debutCommentaire);
        const Texte* pied = Chercher(textes, QStringLiteral("Pied"));
        ASSERT_NE(commentaire, nullptr);
        ASSERT_NE(pied, nullptr) << c.Pied;
        // QRect::bottom() is the last row inside the rectangle, so a text placed directly below
        // starts at bottom + 1. The test leaves a small slack for rounding. On a shared line the
        // centres are compared, because the two texts may differ in height.
        if (c.LigneSuivante)
            EXPECT_GE(pied->Rect.top(), commentaire->Rect.bottom() - 1) << "sous le commentaire";
        else {
            EXPECT_EQ(pied->Rect.center().y(), commentaire->Rect.center().y()) << "sur la première ligne";
            EXPECT_GT(pied->Rect.left(), commentaire->Rect.right()) << "à droite";
        }
        rapport->LibererApercu();
    }
}

// ---- The council planning ----

// Stands for the council session of the councils subsystem, not built yet: fixed councils and president.
class SessionFictive : public ISessionConseilImp {
public:
    double DateDebut() const override { return Debut; }
    // The session runs to 13 after its start. DateClotureNotation gives 20, a date beyond that
    // end.
    double DateFin() const override { return DateDebut() + 13; }
    uint32_t Numero() const override { return 1; }
    std::vector<uint32_t> Participants(uint8_t) const override { return {}; }
    uint32_t PlacesParJour() const override { return 4; }
    std::string LibelleHoraire(int32_t genre, uint32_t place) const override
    {
        // genre 0 reads the start times, any other value the end times: place 2 gives "10h00" or
        // "11h00". Places from 4 up, beyond PlacesParJour, give an empty text.
        static const char* debuts[] = {"08h00", "09h00", "10h00", "11h00"};
        static const char* fins[] = {"09h00", "10h00", "11h00", "12h00"};
        return place < 4 ? (genre == 0 ? debuts : fins)[place] : "";
    }
    void ParcourirConseils(const TRoutineConseil& routine) override
    {
        // The routine stops the walk by returning true. Each council is reported for all the
        // weeks.
        for (uint32_t c : Conseils)
            if (routine(c, S::Toutes()))
                return;
    }
    // The participant is ignored: whoever is asked for gets the complete list of councils.
    void ParcourirConseilsDuParticipant(uint32_t, const TRoutineConseil& routine) override { ParcourirConseils(routine); }
    TColor CouleurConseil(uint32_t) const override { return 0xCCEEFF; }
    double DateClotureNotation(uint32_t) const override { return Debut + 20; }
    // Answers through the two output strings, and true says that they were filled. Participant
    // returns false and leaves its own untouched.
    bool President(uint32_t, std::string& civilite, std::string& nom) const override
    {
        civilite = "M.";
        nom = "LEROY";
        return true;
    }
    std::string Nom() const override { return "Premier trimestre"; }
    bool Participant(uint32_t, std::string&, std::string&) const override { return false; }
    uint32_t SessionDuParticipant(uint32_t) const override { return 0; }

    double Debut = 0;
    std::vector<uint32_t> Conseils;
};

class Conseils : public Variantes {
protected:
    void SetUp() override
    {
        Variantes::SetUp();
        session.Debut = InfosBase().DateDebutAnnee;
        // The lambda gives the address of the fixture's session, so the councils added in the loop
        // below are seen by later calls.
        Installer(CrochetsDesConseilsImp().SessionCourante, [this] { return &session; });
        // A council of each class: Tuesday first place, Thursday second place.
        for (const auto& [classe, place] : {std::pair{classe1, 4u}, std::pair{classe2, 3u * 4u + 1u}}) {
            const uint32_t c = Cours(1, {{GClasse, classe}});
            Placer(c, place, S::Toutes());
            TCours* t = TableCoursCourante();
            // The course is created and placed like any other, then its record is read back, given
            // the council status and written. Without the reading step, the change would not be
            // made on the record of c.
            ASSERT_TRUE(XiLireArticle(t, c));
            t->StatutCours = StatutCours::ConseilDeClasse;
            ASSERT_TRUE(XiModifier(t));
            session.Conseils.push_back(c);
        }
    }

    std::unique_ptr<TRapportEmploiConseils> Rapport(bool dateCloture, const std::string& pied = {})
    {
        // A single resource in the table, so the report has one planning to draw, in which all the
        // councils of the session appear.
        TTableRessourcesImp une;
        une.Ajouter(1, ParticipantConseilImp);
        auto source = std::make_unique<TRessourcesGrillesConseil>(ParticipantConseilImp, true);
        source->DefinirRessources(une);
        auto rapport = std::make_unique<TRapportEmploiConseils>(std::move(source), Semaine(1));
        Preparer(*rapport);
        TOptionsImprimableEmploi& o = rapport->ImprimableEmploi().OptionsEmploi();
        o.NombreJoursParGrille = 5;
        // Set after Preparer, which had put 7. Hours 0 to 3 are the 4 places the session has
        // labels for.
        o.RenduGrille.HeureFin = 3;
        o.GrilleAImprimer = impUneGrilleParJourDisseque;
        TRenduCoursVOK& r = o.RenduCoursVOK();
        r.DateClotureNotation.Actif = dateCloture ? 1 : 0;
        r.ClasseGroupePartie.Actif = 1;
        o.PiedGrilles = pied;
        return rapport;
    }

    SessionFictive session;
};

TEST_F(Conseils, GeneralPlanningPdfNamesTheCouncilsClasses)
{
    auto rapport = Rapport(false);
    rapport->Imprimer();
    ASSERT_EQ(fichiers.size(), 1u);
    const std::string texte = TextePdf();
    EXPECT_NE(texte.find("6A"), std::string::npos);
    EXPECT_NE(texte.find("6B"), std::string::npos);
    EXPECT_EQ(texte.find(TImprimableEmploiConseils::NoteDateCloture), std::string::npos) << "sans les dates";
}

TEST_F(Conseils, NoteAndFooterUnderTheGrid)
{
    // left(12) counts characters after the UTF-8 decoding, so an accented letter is not cut in the
    // middle.
    const QString note = QString::fromUtf8(TImprimableEmploiConseils::NoteDateCloture).left(12);
    // PiedSurLaNote matters only when both texts are expected; the placement checks are skipped
    // otherwise.
    struct Cas {
        bool Cloture;
        std::string Pied;
        bool NoteAttendue, PiedAttendu, PiedSurLaNote;
    };
    for (const Cas& c : std::vector<Cas>{{false, "", false, false, false},
                                         {true, "", true, false, false},
                                         {true, "Pied", true, true, true},
                                         {true, "Pied " + std::string(200, 'x'), true, true, false},
                                         {false, "Pied", false, true, false}}) {
        auto rapport = Rapport(c.Cloture, c.Pied);
        rapport->Apercu();
        ASSERT_GE(rapport->NombrePages(), 1);
        const auto textes = TextesPage(*rapport, 1);
        const Texte* n = Chercher(textes, note);
        const Texte* p = Chercher(textes, QStringLiteral("Pied"));
        EXPECT_EQ(n != nullptr, c.NoteAttendue) << c.Cloture << " " << c.Pied.size();
        EXPECT_EQ(p != nullptr, c.PiedAttendu) << c.Cloture << " " << c.Pied.size();
        // A short foot sits on the note's last line and reaches further right. The 200 letters do
        // not fit there and go below.
        if (n != nullptr && p != nullptr) {
            if (c.PiedSurLaNote) {
                EXPECT_EQ(p->Rect.center().y(), n->Rect.center().y()) << "sur la dernière ligne de la note";
                EXPECT_GT(p->Rect.right(), n->Rect.right()) << "à droite";
            } else
                EXPECT_GE(p->Rect.top(), n->Rect.bottom() - 1) << "la ligne suivante";
        }
        rapport->LibererApercu();
    }
}

// The council source with titles the test gives per date form.
class SourceTitresConseils : public TRessourcesGrillesConseil {
public:
    using TRessourcesGrillesConseil::TRessourcesGrillesConseil;
    // Notes each form asked for, in order, then answers from the test's list. The clamp keeps the
    // index between 0 and 2, so Titres must hold three entries.
    std::string Titre(const TOptionsImprimableGrille&, int32_t format) override
    {
        Formats.push_back(format);
        return Titres[static_cast<size_t>(std::clamp(format, 0, 2))];
    }
    std::vector<std::string> Titres;
    std::vector<int32_t> Formats;
};

TEST_F(Conseils, TitleTriesTheShorterFormsThenIsCutWithADot)
{
    // 400 wide letters exceed the title's room at this font. The digit added at the end tells the
    // three forms apart.
    const std::string large(400, 'W');
    struct Cas {
        std::vector<std::string> Titres;
        std::string Attendu; // empty: cut
    };
    for (const Cas& c : std::vector<Cas>{{{large + "0", "Conseils 1", "Conseils 2"}, "Conseils 1"},
                                         {{large + "0", large + "1", large + "2"}, ""}}) {
        TTableRessourcesImp une;
        une.Ajouter(1, ParticipantConseilImp);
        auto source = std::make_unique<SourceTitresConseils>(ParticipantConseilImp, true);
        source->Titres = c.Titres;
        source->DefinirRessources(une);
        // The plain pointer is taken before the move. It stays valid while the report lives, since
        // the report then owns the source.
        SourceTitresConseils* s = source.get();
        TRapportEmploiConseils rapport(std::move(source), Semaine(1));
        Preparer(rapport);
        rapport.ImprimableEmploi().OptionsEmploi().RenduGrille.HeureFin = 3;
        rapport.ImprimableEmploi().Options().RenduTitre.Police = {"Arial", 14, 12};
        rapport.Apercu();
        ASSERT_GE(rapport.NombrePages(), 1);
        // The full form is tried first and the next one only because it does not fit, hence at
        // least two requests, 0 then 1.
        ASSERT_GE(s->Formats.size(), 2u);
        EXPECT_EQ(s->Formats[0], 0);
        EXPECT_EQ(s->Formats[1], 1);
        const auto textes = TextesPage(rapport, 1);
        if (!c.Attendu.empty()) {
            EXPECT_NE(Chercher(textes, QString::fromStdString(c.Attendu)), nullptr);
        } else {
            // When none of the three forms fits, what remains still starts with the W's, and its
            // last character must be the dot that marks the cut.
            const Texte* t = Chercher(textes, QStringLiteral("WWW"));
            ASSERT_NE(t, nullptr);
            EXPECT_TRUE(t->Chaine.endsWith(QLatin1Char('.'))) << t->Chaine.toStdString();
        }
        rapport.LibererApercu();
    }
}

TEST_F(Conseils, NothingReservedWithoutNoteAndFooter)
{
    // The same grid with and without a footer: the footer's line is taken from the grid's height only then.
    const auto basGrille = [this](const std::string& pied) {
        // No closing dates, so no note either: the foot is the only thing that can take height
        // from the grid.
        auto rapport = Rapport(false, pied);
        rapport->Apercu();
        // Keeps the lowest edge among the labels of the last hours, which the session ends at
        // 12h00. It stays 0 if no label is found, and the assertion on sans catches that.
        int32_t bas = 0;
        for (const auto& t : rapport->Page(1)->Textes())
            if (t.Texte.startsWith(QStringLiteral("11h00")) || t.Texte.startsWith(QStringLiteral("12h00")))
                bas = std::max(bas, t.Rect.bottom());
        rapport->LibererApercu();
        return bas;
    };
    const int32_t sans = basGrille(""), avec = basGrille("Pied");
    ASSERT_GT(sans, 0);
    // y grows downwards, so a larger bottom means a taller grid: the one without a foot must reach
    // lower.
    EXPECT_GT(sans, avec) << "une ligne réservée pour le pied seulement";
}

} // namespace imprimables_variantes_test
