/*
 * Drives the grid of unavailabilities with mouse events and checks both the colours painted in its
 * cells and the minute maps stored in the records. Ouvrir creates the form for a genre, which the
 * form learns through an installed hook; Souris and Glisser then act on its drawing zone, and
 * Couleurs reads the pixels back. A column is one hour and a row five minutes, so a cell stands
 * for the grid's first hour plus 60 minutes per column and 5 per row. The current session and the
 * selection must be set before Ouvrir.
 */
#include "meetings/BaseRencontres.h"

#include "controls/base/ImagesApplication.h"
#include "controls/panels/QxSkinPanelTitre.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "controls/lists/WinAffichage.h"
#include "controls/gfx/Couleurs.h"
#include "framework/base/AfficherMessage.h"
#include "framework/time/OutilDuree.h"
#include "grid/QxGrille.h"
#include "meetings/AffichagesRencontres.h"
#include "meetings/ui/FicheAffIndisponibiliteRencontre.h"
#include "settings/PreferencesUtilisateur.h"
#include "support/EleveDeTest.h"
#include "support/MessagesEnregistres.h"
#include "support/ui/Fenetres.h"

#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace test_indisponibilite_rencontre {

namespace GA = GenreAffichageRencontres;
namespace GE = GenreElementRencontre;

// The grid of one session shown in the display of a genre of the main window, with its selection.
class IndisponibiliteRencontreTest : public vok::test::BaseRencontres {
protected:
    IndisponibiliteRencontreTest() : BaseRencontres(39) {}
    void SetUp() override
    {
        BaseRencontres::SetUp();
        // The hook reads the member when it is called, so Ouvrir changes the current genre by
        // assigning the member, without installing anything again.
        Installer(CrochetsDesAffichages().GenreAffichageCourant, [this] { return genre; });
        // Confirmations must be on, or the question about the gap between meetings could not be
        // checked.
        Installer(PreferencesUtilisateur().AfficherConfirmations, true);
        Installer(AffichagesRencontres().Onglet, OngletResponsable::Eleve);
    }
    void TearDown() override
    {
        // The form goes first, while the selections, the hooks and the records it works on still
        // exist. The hook also captures this fixture.
        fiche.reset();
        for (uint8_t g : {GA::Professeurs, GA::Eleves, GA::SessionsRencontre})
            ViderSelectionGenre(g);
        BaseRencontres::TearDown();
    }
    // Replaces the selection of the genre. Elements are inserted in sorted order without
    // duplicates, so the order in which a test lists them does not matter: the lower number comes
    // first.
    static void Selectionner(uint8_t g, const std::vector<uint32_t>& elements)
    {
        ViderSelectionGenre(g);
        for (uint32_t e : elements)
            AjouterDansListeTrieeSansDoublon(e, InfosGenre(g).Selection);
    }
    TFicheAffIndisponibiliteRencontre& Ouvrir(uint8_t g)
    {
        // Assigned before the form is built, since the form asks the hook for the current genre.
        genre = g;
        // The form frees the one it replaces: the old one goes first.
        fiche.reset();
        fiche = std::make_unique<TFicheAffIndisponibiliteRencontre>();
        fiche->resize(700, 600);
        // Placed in the same 700 by 600 as the widget. The positions of the cells depend on it,
        // and the events are processed before returning so that a click or a capture meets the
        // final layout.
        TRectangleAffichage r;
        r.Droite = 700;
        r.Bas = 600;
        fiche->Placer(TypeTailleAffichage{}, r);
        fiche->show();
        fiche->Entrer();
        QCoreApplication::processEvents();
        // The reference holds until the next call, which destroys this form.
        return *fiche;
    }
    QWidget* Zone() const { return fiche->GrilleDisponibilite->ZoneDessin(); }
    QPoint Centre(int32_t colonne, int32_t ligne) const
    {
        // A point in the drawing zone's own coordinates, the ones Souris needs for the event and
        // converts to global ones.
        return fiche->GrilleDisponibilite->RectangleCellule({colonne, ligne}).center();
    }
    void Souris(QEvent::Type type, int32_t colonne, int32_t ligne, Qt::MouseButton bouton = Qt::LeftButton)
    {
        const QPoint p = Centre(colonne, ligne);
        // Builds the events as Qt does: a press carries its button both as the cause and as held,
        // a move has no causing button but one held, and a release has its button as the cause and
        // none held.
        const Qt::MouseButtons tenus = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(bouton);
        QMouseEvent e(type, p, Zone()->mapToGlobal(p), type == QEvent::MouseMove ? Qt::NoButton : bouton, tenus,
                      Qt::NoModifier);
        // sendEvent delivers at once, so the form has handled the event when the function returns
        // and its state can be checked on the next line.
        QApplication::sendEvent(Zone(), &e);
    }
    // One press, one move straight to the last cell and one release. The cells between the two
    // ends get no event of their own; the form has to work out the range from its ends.
    void Glisser(int32_t c1, int32_t l1, int32_t c2, int32_t l2)
    {
        Souris(QEvent::MouseButtonPress, c1, l1);
        Souris(QEvent::MouseMove, c2, l2);
        Souris(QEvent::MouseButtonRelease, c2, l2);
    }
    // The colours painted inside a cell, without the grid's black lines.
    std::vector<QRgb> Couleurs(int32_t colonne, int32_t ligne)
    {
        const QImage image = vok::test::Capturer(*Zone(), QStringLiteral("indisponibilites-rencontre"));
        // Two pixels are taken off each side so that the borders of the cell do not count. The
        // black ones left inside are skipped below.
        const QRect r = fiche->GrilleDisponibilite->RectangleCellule({colonne, ligne}).adjusted(2, 2, -2, -2);
        std::vector<QRgb> couleurs;
        for (int32_t y = r.top(); y <= r.bottom(); ++y)
            for (int32_t x = r.left(); x <= r.right(); ++x)
                if (image.pixel(x, y) != qRgb(0, 0, 0) &&
                    std::find(couleurs.begin(), couleurs.end(), image.pixel(x, y)) == couleurs.end())
                    couleurs.push_back(image.pixel(x, y));
        // Sorted, so that the result can be compared with a fixed vector whichever colour is met
        // first. A plain cell gives one colour and a hatched one gives two.
        std::sort(couleurs.begin(), couleurs.end());
        return couleurs;
    }
    // A map made of several ranges, with the end left out: {1030, 1035} sets the minutes 1030 to
    // 1034.
    static TCarteMinutes CarteDesMinutesUnies(std::vector<std::pair<int32_t, int32_t>> plages)
    {
        TCarteMinutes carte{};
        for (auto [debut, fin] : plages)
            for (int32_t m = debut; m < fin; ++m)
                FixerMinute(carte, m, true);
        return carte;
    }
    // Brings the controls' colour type to the form of the pixels read from the capture, so the two
    // can be compared.
    static QRgb Rvb(TColor c) { return QCouleur(c).rgb(); }
    static std::vector<QRgb> Seule(TColor c) { return {Rvb(c)}; }

    uint8_t genre = 0;
    std::unique_ptr<TFicheAffIndisponibiliteRencontre> fiche;
};

TEST_F(IndisponibiliteRencontreTest, TheSessionSpansItsClockHoursAndOnlyItsMinutesStartADrag)
{
    // Starts at 990, which is 16:30, and lasts 120 minutes, up to 18:30. It touches the hours 16,
    // 17 and 18, hence three columns although it lasts two hours.
    const uint32_t session = Session("Réunion", 990, 120);
    SessionRencontreCourante() = session;
    TFicheAffIndisponibiliteRencontre& f = Ouvrir(GA::SessionsRencontre);
    EXPECT_EQ(f.Mode(), ModeIndisponibiliteRencontre::Session);
    ASSERT_FALSE(f.GrilleDisponibilite->isHidden());
    ASSERT_EQ(f.GrilleDisponibilite->ColCount(), 3);
    const auto& titres = f.GrilleDisponibilite->TitreColonnes();
    ASSERT_EQ(titres.size(), 3u);
    // The titles are whole hours, 960, 1020 and 1080 minutes, and not the session's own start.
    for (int32_t c = 0; c < 3; ++c)
        EXPECT_EQ(titres[size_t(c)].Texte, QString::fromStdString(TOutilDuree::MinutesEnHeuresEtMinutes((16 + c) * 60)));
    EXPECT_EQ(f.PanelTitreGrille->Caption().toStdString(),
              "Réunion - " + TraduireCle("FicAffGrilleIndisponibiliteRencontrePauses"));
    // 16:00 to 16:25 and from 18:30 lie outside, where no press starts a drag; 16:30 and 18:25 inside.
    struct Cas {
        int32_t colonne, ligne;
        bool dedans;
    };
    // The cells sit on both sides of the two limits. Column 0, row 5 is 16:25 and row 6 is 16:30;
    // column 2, row 5 is 18:25 and row 6 is 18:30, where the session has already ended.
    for (const Cas& c : std::vector<Cas>{{0, 0, false}, {0, 5, false}, {0, 6, true}, {2, 5, true}, {2, 6, false}, {2, 11, false}}) {
        EXPECT_EQ(Couleurs(c.colonne, c.ligne), Seule(c.dedans ? 0x808080 : clBtnFace)) << c.colonne << " " << c.ligne;
        // An inside cell is checked for its colour alone: a press there would start a drag and
        // could write a pause.
        if (c.dedans)
            continue;
        Souris(QEvent::MouseButtonPress, c.colonne, c.ligne);
        EXPECT_FALSE(f.GlisserEnCours()) << c.colonne << " " << c.ligne;
        // Its release inside the session paints nothing either.
        Souris(QEvent::MouseButtonRelease, 0, 6);
    }
    // The cell is 17:00, well inside the session, so it is the right button that keeps the drag
    // from starting.
    Souris(QEvent::MouseButtonPress, 1, 0, Qt::RightButton);
    EXPECT_FALSE(f.GlisserEnCours());
    Souris(QEvent::MouseButtonRelease, 1, 0, Qt::RightButton);
    // None of the presses above may have created a record for the session's pauses. It is checked
    // before the first real drag writes one.
    EXPECT_FALSE(ChercherDisponibilite(session, GE::Session, session));
    // A drag from outside the session's first minutes paints its pauses from 16:30, in the sessions display's blue.
    Glisser(0, 6, 0, 7);
    // Two cells of five minutes give the minutes 990 to 999.
    EXPECT_EQ(CarteDe(session, GE::Session, session), vok::test::CarteDesMinutes(990, 1000));
    EXPECT_EQ(Couleurs(0, 7), Seule(0xCC6600));
}

TEST_F(IndisponibiliteRencontreTest, TeachersAgreeingInRedDifferingHatchedAndADragOverRedFreesThemAll)
{
    const uint32_t session = Session("Réunion");
    SessionRencontreCourante() = session;
    const uint32_t martin = Professeur("MARTIN"), bernard = Professeur("BERNARD");
    // MARTIN is away from 17:00 to 17:05 and BERNARD from 17:00 to 17:10. The first cell is thus
    // common to both and the second belongs to BERNARD alone.
    ASSERT_TRUE(CreerDisponibilite(session, GE::Professeur, martin, vok::test::CarteDesMinutes(1020, 1025)));
    ASSERT_TRUE(CreerDisponibilite(session, GE::Professeur, bernard, vok::test::CarteDesMinutes(1020, 1030)));
    Selectionner(GA::Professeurs, {martin, bernard});
    TFicheAffIndisponibiliteRencontre& f = Ouvrir(GA::Professeurs);
    EXPECT_EQ(f.Mode(), ModeIndisponibiliteRencontre::Professeurs);
    EXPECT_EQ(f.Elements(), (std::vector<uint32_t>{martin, bernard}));
    // The panel of the gaps between meetings belongs to the sessions display and must not show
    // beside teachers.
    EXPECT_TRUE(f.PanelDureeInterRencontres->isHidden());
    const QRgb gris = Rvb(0x808080), rouge = Rvb(CouleurRouge());
    // Both at 17:00: red; at 17:05 BERNARD only: gray hatched in red; 17:10 free.
    EXPECT_EQ(Couleurs(0, 0), Seule(CouleurRouge()));
    // min and max put the two colours in the sorted order that Couleurs returns.
    EXPECT_EQ(Couleurs(0, 1), (std::vector<QRgb>{std::min(gris, rouge), std::max(gris, rouge)}));
    EXPECT_EQ(Couleurs(0, 2), Seule(0x808080));
    // A drag from a red cell frees both over 17:00-17:09; their records, emptied, go.
    Glisser(0, 0, 0, 1);
    EXPECT_FALSE(ChercherDisponibilite(session, GE::Professeur, martin));
    EXPECT_FALSE(ChercherDisponibilite(session, GE::Professeur, bernard));
    EXPECT_EQ(Couleurs(0, 0), Seule(0x808080));
    EXPECT_EQ(Couleurs(0, 1), Seule(0x808080));
    // From a free cell it makes both unavailable, each in a record of his own.
    Glisser(0, 2, 1, 2);
    for (uint32_t p : {martin, bernard})
        EXPECT_EQ(CarteDe(session, GE::Professeur, p),
                  CarteDesMinutesUnies({{1030, 1035}, {1090, 1095}}));
    EXPECT_EQ(Couleurs(1, 2), Seule(CouleurRouge()));
}

TEST_F(IndisponibiliteRencontreTest, AGrayDragOverASessionPauseShowsThePauseAndKeepsIt)
{
    const uint32_t session = Session("Réunion");
    SessionRencontreCourante() = session;
    const uint32_t martin = Professeur("MARTIN");
    // The pause runs from 17:30 to 17:40, rows 6 and 7 of the first column, and the teacher's
    // unavailability covers its first half alone. One cell therefore shows both and the other just
    // the pause.
    ASSERT_TRUE(CreerDisponibilite(session, GE::Session, session, vok::test::CarteDesMinutes(1050, 1060)));
    ASSERT_TRUE(CreerDisponibilite(session, GE::Professeur, martin, vok::test::CarteDesMinutes(1050, 1055)));
    Selectionner(GA::Professeurs, {martin});
    TFicheAffIndisponibiliteRencontre& f = Ouvrir(GA::Professeurs);
    // Outside the sessions display a pause is brown; the teacher's red lies over it.
    EXPECT_EQ(Couleurs(0, 7), Seule(0x996633));
    EXPECT_EQ(Couleurs(0, 6), Seule(CouleurRouge()));
    // The three events are sent one by one, since the colours have to be read while the drag is
    // still going on.
    Souris(QEvent::MouseButtonPress, 0, 6);
    Souris(QEvent::MouseMove, 0, 7);
    ASSERT_TRUE(f.GlisserEnCours());
    // The drag removes (gray), but shows the pause under it.
    EXPECT_EQ(Couleurs(0, 6), Seule(0x996633));
    EXPECT_EQ(Couleurs(0, 7), Seule(0x996633));
    Souris(QEvent::MouseButtonRelease, 0, 7);
    // The release frees the teacher, whose emptied record goes, while the pause belongs to the
    // session and stays as it was.
    EXPECT_FALSE(ChercherDisponibilite(session, GE::Professeur, martin));
    EXPECT_EQ(CarteDe(session, GE::Session, session), vok::test::CarteDesMinutes(1050, 1060));
}

TEST_F(IndisponibiliteRencontreTest, AnOwnerTheTableRefusesLeavesTheOthersRecordsAlone)
{
    const uint32_t session = Session("Réunion");
    SessionRencontreCourante() = session;
    const uint32_t martin = Professeur("MARTIN"), bernard = Professeur("BERNARD");
    // BERNARD is not selected. His map, 18:20 to 18:25, is there to be damaged if a write landed
    // on the wrong record.
    ASSERT_TRUE(CreerDisponibilite(session, GE::Professeur, bernard, vok::test::CarteDesMinutes(1100, 1105)));
    // The placeholder teacher, whom the table refuses, comes first while BERNARD's record is current: nothing is
    // written for him, nor into BERNARD's map.
    const uint32_t personne = ProfesseurSansNom();
    // The selection is sorted by number, so this order makes the refused teacher come before
    // MARTIN. Without it the case would not be tested.
    ASSERT_LT(personne, martin);
    Selectionner(GA::Professeurs, {personne, martin});
    Ouvrir(GA::Professeurs);
    // The search makes BERNARD's record current, just before the drag.
    ASSERT_TRUE(ChercherDisponibilite(session, GE::Professeur, bernard));
    // Column 1, row 0 is 18:00, free for the selected teachers, so the drag makes them unavailable
    // from 1080 to 1085.
    Glisser(1, 0, 1, 0);
    EXPECT_EQ(CarteDe(session, GE::Professeur, martin), vok::test::CarteDesMinutes(1080, 1085));
    EXPECT_EQ(CarteDe(session, GE::Professeur, bernard), vok::test::CarteDesMinutes(1100, 1105));
    EXPECT_FALSE(ChercherDisponibilite(session, GE::Professeur, personne));
}

TEST_F(IndisponibiliteRencontreTest, TheGuardiansOfTheSelectedStudentFollowTheGuardianChoice)
{
    const uint32_t session = Session("Réunion");
    SessionRencontreCourante() = session;
    const uint32_t eleve = vok::test::AjouterEleveDeTest("DURAND", "Léa", Classe("3A"));
    const uint32_t pere = Responsable("DURAND"), mere = Responsable("LEROY");
    Gardiens(eleve, pere, mere, true);
    // A student without guardians, for the case where a selection exists but gives nobody to show.
    const uint32_t seul = vok::test::AjouterEleveDeTest("PETIT", "Jules", Classe("3B"));
    struct Cas {
        uint8_t choix;
        std::vector<uint32_t> eleves, responsables;
    };
    // The first two choices give one guardian, the third both, in ascending order of number. The
    // last two cases give nobody, in which case the message must take the place of the grid.
    const std::vector<Cas> cas{{OngletResponsable::Premier, {eleve}, {pere}},
                               {OngletResponsable::Second, {eleve}, {mere}},
                               {OngletResponsable::Eleve, {eleve}, {std::min(pere, mere), std::max(pere, mere)}},
                               {OngletResponsable::Eleve, {seul}, {}},
                               {OngletResponsable::Eleve, {}, {}}};
    for (const Cas& c : cas) {
        // The choice and the selection are set before opening, because the form works out its
        // elements from them.
        AffichagesRencontres().Onglet = c.choix;
        Selectionner(GA::Eleves, c.eleves);
        TFicheAffIndisponibiliteRencontre& f = Ouvrir(GA::Eleves);
        EXPECT_EQ(f.Mode(), ModeIndisponibiliteRencontre::Responsables);
        EXPECT_EQ(f.Elements(), c.responsables) << int(c.choix);
        EXPECT_EQ(f.GrilleDisponibilite->isHidden(), c.responsables.empty());
        EXPECT_EQ(f.LabelMessage->isHidden(), !c.responsables.empty());
    }
    // Still the form of the last case, the one with no student selected. Another last line in the
    // table would change the message expected here.
    EXPECT_EQ(fiche->LabelMessage->text().toStdString(),
              TraduireCle("FicAffOngletResponsableDisponibiliteRencontreSansSelec3"));
    // Both guardians of the one student: their names in the title.
    AffichagesRencontres().Onglet = OngletResponsable::Eleve;
    Selectionner(GA::Eleves, {eleve});
    TFicheAffIndisponibiliteRencontre& f = Ouvrir(GA::Eleves);
    // The joining word between blanks appears in the title when two names are put together, so
    // finding it shows that both guardians are named.
    EXPECT_NE(f.PanelTitreGrille->Caption().toStdString().find(
                  " " + TraduireCle("FicAffGrilleIndisponibiliteRencontreEtDe") + " "),
              std::string::npos);
}

TEST_F(IndisponibiliteRencontreTest, AWiderGapThatPlacedMeetingsBreakIsAskedAndCancelKeepsTheBox)
{
    const uint32_t session = Session("Réunion");
    SessionRencontreCourante() = session;
    ASSERT_TRUE(ModifierDureeInterRencontresProfesseursN(session, 5));
    const uint32_t martin = Professeur("MARTIN");
    const uint32_t eleve = vok::test::AjouterEleveDeTest("DURAND", "Léa", Classe("3A"));
    // The meetings run from 17:00 to 17:10 and from 17:15 to 17:25, which leaves 5 minutes between
    // them. A gap of 5 or 3 is respected, one of 10 is not.
    Rencontre(session, eleve, martin, {}, 1020, 10);
    Rencontre(session, eleve, martin, {}, 1035, 10);
    TFicheAffIndisponibiliteRencontre& f = Ouvrir(GA::SessionsRencontre);
    ASSERT_FALSE(f.PanelDureeInterRencontres->isHidden());
    TQxbsSkinComboBox* profs = f.ComboDureeInterRencontreProfesseurs;
    // Entries go from 0 to 10 minutes, so the index is also the number of minutes. Entry 0 carries
    // a word in place of a number.
    ASSERT_EQ(profs->count(), 11);
    EXPECT_EQ(profs->itemText(0).toStdString(), TraduireCle("FicAffGrilleIndisponibiliteRencontreAucune"));
    EXPECT_EQ(profs->itemText(10).toStdString(), "10 " + TraduireCle("FicAffGrilleIndisponibiliteRencontreMn"));
    EXPECT_EQ(profs->currentIndex(), 5);
    EXPECT_EQ(f.ComboDureeInterRencontreResponsables->currentIndex(), DureeInterRencontresResponsablesSession(session));
    vok::test::MessagesEnregistres messages;
    // The answer is prepared before the change: the question is asked inside setCurrentIndex,
    // which returns once it has been answered.
    messages.Repondre({ResultatMessage::Annuler});
    profs->setCurrentIndex(10);
    // Fatal on purpose, since the next check reads the first message received.
    ASSERT_EQ(messages.Nombre(), 1u);
    EXPECT_EQ(messages.Recus[0].Texte,
              TraduireCle("WinAffSessionRencontreLesRencontresNeRespectentPlusLaDureeInterRencontres"));
    // After the cancel the stored value and the box must agree on 5 again. The single message also
    // shows that putting the box back does not ask a second time.
    EXPECT_EQ(DureeInterRencontresProfesseursSession(session), 5);
    EXPECT_EQ(f.ComboDureeInterRencontreProfesseurs->currentIndex(), 5);
    // A narrower one asks nothing.
    profs->setCurrentIndex(3);
    // Still the one message from before: 3 minutes fit in the 5 that separate the meetings, so the
    // value is stored without a question.
    EXPECT_EQ(messages.Nombre(), 1u);
    EXPECT_EQ(DureeInterRencontresProfesseursSession(session), 3);
    EXPECT_EQ(f.ComboDureeInterRencontreProfesseurs->currentIndex(), 3);
}

} // namespace test_indisponibilite_rencontre
