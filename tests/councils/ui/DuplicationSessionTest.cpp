/*
 * Exercises the duplication of a council session, first through the functions that name, date and
 * copy it, then through the window that gathers the choices, and last through the command that
 * opens that window. The fixture creates a source session from Monday to Friday in December 2024,
 * and the tests add the councils, teachers and unavailabilities they need. Many calls work through
 * a table's current record, so a read or a search has to come just before that record is used.
 * Places are numbered through the whole session from 0, 8 to a day, so place 10 is the third place
 * of the second day.
 */
#include "councils/EcoleConseils.h"

#include "controls/buttons/QxSkinBouton.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/buttons/QxSkinGroupBox.h"
#include "controls/skin/QxSkinPanel.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "controls/lists/WinAffichage.h"
#include "councils/WinConvocationConseil.h"
#include "councils/WinDupliquerSession.h"
#include "councils/WinHoraireSession.h"
#include "councils/WinIndisponibiliteConseil.h"
#include "councils/WinIndisponibiliteParticipantConseil.h"
#include "councils/WinParticipantConseil.h"
#include "councils/ui/FicDupliquerSession.h"
#include "councils/ui/FicheListeSessionsEtConseils.h"
#include "framework/base/Dictionnaire.h"
#include "model/calendar/AnneeScolaire.h"
#include "support/MessagesEnregistres.h"
#include "support/ui/ConsultationDeTest.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtWidgets/QLabel>

#include <string>
#include <vector>

namespace test_duplication_session {

namespace GP = GenreParticipantConseil;

// Runs under the real start-up: the conflicts come from the council planning's occupation.
class DuplicationSessionTest : public vok::test::EcoleConseils {
protected:
    DuplicationSessionTest() : EcoleConseils(25) {}

    // The base class is set up first, so that the source session is added to the school it has
    // prepared.
    void SetUp() override
    {
        EcoleConseils::SetUp();
        // Monday 2 to Friday 6 December, 8 places a day.
        session = Fenetre("T1", Date(2024, 12, 2), Date(2024, 12, 6));
    }
    // The walk makes a council the table's current record before calling back, which is where its
    // number is read. Returning false lets the walk go on, so the list holds the councils of the
    // session in walk order, not just the first.
    static std::vector<uint32_t> ConseilsDe(uint32_t s)
    {
        std::vector<uint32_t> k;
        ParcourirConseilsDeSession(s, [&] {
            k.push_back(XiNumeroCourant(ConseilsDeClasse::Courant()));
            return false;
        });
        return k;
    }
    // Takes the walk itself as an argument, so that one counter serves horaires, convocations and
    // unavailabilities alike. The caller's lambda binds the record number and passes on the
    // callback, which answers false to keep the walk going to its end.
    static int Compter(const std::function<bool(const std::function<bool()>&)>& parcourir)
    {
        int n = 0;
        parcourir([&] {
            ++n;
            return false;
        });
        return n;
    }

    uint32_t session = 0;
};

TEST_F(DuplicationSessionTest, TheNameOfTheCopy)
{
    // Renaming acts on the current session, so the session has to be read first.
    ASSERT_TRUE(LireSessionConseil(session));
    ASSERT_TRUE(RenommerSessionConseilCourante("Premier trimestre"));
    // "Copie de " takes 9 characters and leaves 11 for the source's name. The 17 characters of
    // "Premier trimestre" are cut to "Premier tri", which makes 20 in all.
    EXPECT_EQ(NomProposePourDuplication(session), "Copie de Premier tri");
    struct Cas {
        std::string Nom, Refus;
    };
    // An empty refusal means the name is accepted. Spaces alone count as an empty name, and the
    // comparison with existing sessions ignores case.
    for (const Cas& c : {Cas{"", "FicDupliquerSessionConseilNomVide"}, Cas{"   ", "FicDupliquerSessionConseilNomVide"},
                         Cas{"premier TRIMESTRE", "FicDupliquerSessionConseilSessionExistante"}, Cas{"T2", ""}})
        EXPECT_EQ(RefusNomDuplication(c.Nom), c.Refus) << c.Nom;
}

TEST_F(DuplicationSessionTest, TheLatestFirstDateLeavesTheSessionsDaysInTheYear)
{
    // Five open days back from the last date, itself counted when open.
    const TypeTableJours jours = JoursOuvresDeBase(-1);
    const double derniere = DerniereDateDebutDuplication(session);
    // The latest start must itself be an open day. The count below begins on the day after it,
    // hence the + 1.
    EXPECT_NE(ValeurJourDeDate(jours, derniere), 0);
    EXPECT_EQ(NombreDeJoursOuvresEntre(jours, derniere + 1, DerniereDate()),
              ValeurJourDeDate(jours, DerniereDate()) != 0 ? 5 : 4);
}

TEST_F(DuplicationSessionTest, TheCopyByWeekdayAndOptions)
{
    const uint32_t martin = Professeur("MARTIN"), dupont = Professeur("DUPONT");
    const uint32_t c3a = Classe("3A", martin);
    // Both teachers come in with the mandatory flag off, but MARTIN is also 3A's principal
    // teacher. That difference lets the loop see that the copy makes him mandatory and leaves
    // DUPONT optional.
    const uint32_t k = Conseil(session, c3a, {{martin, false}, {dupont, false}});
    Placer(k, 10);
    ASSERT_TRUE(LireConseil(k));
    ASSERT_TRUE(ChangerCouleurConseilCourant(0x00123456));
    // The field is changed in the current record and then stored by XiModifier, so k must still be
    // the current council. A date other than 0 is needed here, because the copies are expected to
    // come back with 0.
    ConseilsDeClasse::Courant()->ClotureNotes = Date(2024, 12, 1);
    ASSERT_TRUE(XiModifier(ConseilsDeClasse::Courant()));
    // One council unavailability, one for a teacher, one convocation and one horaire are made, so
    // the counts in the loop can tell what was copied from what was dropped.
    ASSERT_TRUE(CreerIndisponibiliteConseil(k, 0, 2));
    ASSERT_TRUE(CreerIndisponibiliteParticipantConseil(session, GP::Professeur, dupont, 20, 22));
    ASSERT_TRUE(CreerConvocationConseil(k, GP::Professeur, dupont));
    ASSERT_TRUE(FixerHoraireSession(session, 0, 0, 8.0 / 24));

    // Debut, Supprimer and Depositionner are what goes into the copy. Fin, Place and Indispos are
    // what must come out: its last day, whether the council keeps its place and whether the
    // unavailabilities follow.
    struct Cas {
        const char* Nom;
        double Debut;
        bool Supprimer, Depositionner;
        double Fin;
        bool Place, Indispos;
    };
    // The source starts on a Monday and has five open days. A Monday copy ends on the Friday,
    // while the Tuesday one covers 7, 8, 9, 10 and 13 January, across the weekend. Its options are
    // both off, yet it loses the place and the unavailabilities because the weekday differs.
    const Cas cas[] = {
        {"lundi", Date(2025, 1, 6), false, false, Date(2025, 1, 10), true, true},
        {"lundi sans indispos", Date(2025, 1, 13), true, false, Date(2025, 1, 17), true, false},
        {"lundi dépositionné", Date(2025, 1, 20), false, true, Date(2025, 1, 24), false, true},
        {"mardi", Date(2025, 1, 7), false, false, Date(2025, 1, 13), false, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        // The three flags are, in order, delete the unavailabilities, permute and unplace.
        // Permuting stays off here and has its own test. A result of 0 would mean that no session
        // was made.
        const uint32_t s = DupliquerSessionConseil(session, c.Nom, c.Supprimer, false, c.Depositionner, c.Debut);
        ASSERT_NE(s, 0u);
        const TSessionConseil v = ValeursSessionConseil(s);
        EXPECT_EQ(LibelleSessionConseil(s), c.Nom);
        EXPECT_EQ(double(v.DateDebut), c.Debut);
        EXPECT_EQ(double(v.DateFin), c.Fin);
        EXPECT_EQ(int32_t(v.JoursDansSession), 5);
        // The copy needs its own Ident; sharing the source's would leave two sessions with the
        // same one.
        EXPECT_NE(uint32_t(v.Ident), uint32_t(ValeursSessionConseil(session).Ident));
        EXPECT_EQ(Compter([&](const auto& r) { return ParcourirHorairesDeSession(s, r); }), 1);
        const std::vector<uint32_t> copies = ConseilsDe(s);
        ASSERT_EQ(copies.size(), 1u);
        const uint32_t copie = copies.front();
        const TCours cours = CoursDe(copie);
        EXPECT_NE(CoursDeConseil(copie), CoursDeConseil(k));
        EXPECT_EQ(uint32_t(cours.Duree), 2u);
        // The copied course is its own parent. A link left on the source's course would tie the
        // two sessions together.
        EXPECT_EQ(uint32_t(cours.CoursPere), CoursDeConseil(copie));
        EXPECT_EQ(CoursEstPlace(cours), c.Place);
        // Place 10 stays 10 because places count from the session's first day, so a copy that
        // starts on the same weekday needs no conversion.
        EXPECT_EQ(uint32_t(cours.Place), c.Place ? 10u : AucunePlaceConseil);
        ASSERT_TRUE(LireConseil(copie));
        // The record is copied by value, since the calls that follow may change the table's
        // current record.
        const TConseilDeClasse conseil = *ConseilsDeClasse::Courant();
        EXPECT_EQ(uint32_t(conseil.CouleurConseil), 0x00123456u);
        EXPECT_EQ(double(conseil.ClotureNotes), 0.0);
        EXPECT_TRUE(Obligatoire(copie, martin)) << "the principal teacher";
        EXPECT_FALSE(Obligatoire(copie, dupont));
        // The convocation follows whatever the options, unlike the two kinds of unavailability
        // counted below, which go or stay together.
        EXPECT_EQ(Compter([&](const auto& r) { return ParcourirConvocationsDeConseil(copie, r); }), 1);
        EXPECT_EQ(Compter([&](const auto& r) { return ParcourirIndisponibilitesDeConseil(copie, r); }), c.Indispos ? 1 : 0);
        EXPECT_EQ(Compter([&](const auto& r) { return ParcourirIndisponibilitesDeSession(s, r); }), c.Indispos ? 1 : 0);
    }
    EXPECT_EQ(uint32_t(CoursDe(k).Place), 10u) << "the source is left as it was";
}

// A, B and C share a mandatory teacher: A first of the day, then B and C.
TEST_F(DuplicationSessionTest, PermutingADayPutsItsFirstCouncilLast)
{
    const uint32_t martin = Professeur("MARTIN");
    const uint32_t a = Conseil(session, Classe("3A"), {{martin, true}});
    const uint32_t b = Conseil(session, Classe("3B"), {{martin, true}});
    const uint32_t c = Conseil(session, Classe("3C"), {{martin, true}});
    Placer(a, 0);
    Placer(b, 2);
    Placer(c, 5, EtatCours::Impose);
    // Gives the places in the order of the session's councils, not in order of time, so positions
    // 0, 1 and 2 remain A, B and C after a permutation.
    const auto places = [&](uint32_t s) {
        std::vector<uint32_t> p;
        for (uint32_t k : ConseilsDe(s))
            p.push_back(CoursDe(k).Place);
        return p;
    };
    const uint32_t permutee = DupliquerSessionConseil(session, "T2", false, true, false, Date(2025, 1, 6));
    // Councils last two places. B moves to 0 and C to 2, and A goes behind them at 4. The gap that
    // C had left at place 4 of the source is closed on the way.
    EXPECT_EQ(places(permutee), (std::vector<uint32_t>{4, 0, 2}));
    // C changes place even though it is imposed, and its copy must still carry that state.
    EXPECT_EQ(uint8_t(CoursDe(ConseilsDe(permutee)[2]).Etat), EtatCours::Impose);

    // B is unavailable at the first places of the day: the day stays as it was.
    ASSERT_TRUE(CreerIndisponibiliteConseil(b, 0, 2));
    // The delete flag is off, so B's unavailability goes into the copy and bars the place the
    // permutation would give it.
    const uint32_t gardee = DupliquerSessionConseil(session, "T3", false, true, false, Date(2025, 1, 13));
    // The permutation is all or nothing for the day: A and C stay put as well, and the gap before
    // C remains.
    EXPECT_EQ(places(gardee), (std::vector<uint32_t>{0, 2, 5}));
}


// ---- The window

TEST_F(DuplicationSessionTest, TheWindowProposesTheCopyAndTheWeekdaySetsTheBoxes)
{
    ASSERT_TRUE(LireSessionConseil(session));
    ASSERT_TRUE(RenommerSessionConseilCourante("Premier trimestre"));
    TFicheDupliquerSessionConseil f;
    EXPECT_FALSE(f.VokPanelDupliquerSession->isEnabled()) << "sans session";
    f.PreparerDuplication(session);
    EXPECT_TRUE(f.VokPanelDupliquerSession->isEnabled());
    EXPECT_EQ(f.NomSession(), "Copie de Premier tri");
    EXPECT_EQ(f.VokPanelNomSession->Caption(), QStringLiteral("  Copie de Premier tri"));
    // The window first proposes the source's own start date, so the weekday matches and the boxes
    // are free until the date is changed.
    EXPECT_EQ(f.DateDebut(), Date(2024, 12, 2));
    EXPECT_EQ(f.SaisieDateDebutSession->MaxDate(), DerniereDateDebutDuplication(session));
    EXPECT_TRUE(f.LabelJourSession->text().contains(QStringLiteral("lundi"), Qt::CaseInsensitive));

    // Pairs the checked state of a box with its enabled state, since a box can be checked and
    // locked at once.
    struct Etat {
        bool Supprimer, SupprimerActif, Depositionner, DepositionnerActif, Permuter, PermuterActif;
    };
    const auto etat = [&] {
        return Etat{f.CBSupprimerIndispos->Checked(),     f.CBSupprimerIndispos->isEnabled(),
                    f.CBDepositionnerConseils->Checked(), f.CBDepositionnerConseils->isEnabled(),
                    f.CBPermuterConseils->Checked(),      f.CBPermuterConseils->isEnabled()};
    };
    const auto egal = [](const Etat& x, const Etat& y) {
        return x.Supprimer == y.Supprimer && x.SupprimerActif == y.SupprimerActif && x.Depositionner == y.Depositionner &&
               x.DepositionnerActif == y.DepositionnerActif && x.Permuter == y.Permuter && x.PermuterActif == y.PermuterActif;
    };
    // Permuting is checked before the date changes, so the test can tell a box given back as it
    // was from one that is merely cleared.
    f.CBPermuterConseils->SetChecked(true);
    // Another weekday forces unplace and delete and forbids permuting; the same one gives the boxes back.
    f.SaisieDateDebutSession->SetDate(Date(2025, 1, 7));
    EXPECT_TRUE(egal(etat(), {true, false, true, false, false, false}));
    f.SaisieDateDebutSession->SetDate(Date(2025, 1, 6));
    EXPECT_EQ(f.DateDebut(), Date(2025, 1, 6));
    // 6 January is a Monday like 2 December, so the locks go and the earlier choices return, the
    // permuting check included.
    EXPECT_TRUE(egal(etat(), {false, true, false, true, true, true}));
    // Unplacing unchecks permuting and forbids it until it is unchecked again.
    f.CBDepositionnerConseils->SetChecked(true);
    EXPECT_TRUE(egal(etat(), {false, true, true, true, false, false}));
    f.CBDepositionnerConseils->SetChecked(false);
    EXPECT_TRUE(egal(etat(), {false, true, false, true, true, true}));
    // A click on the label has to act like a click on its box.
    f.LabelSupprimerIndisposClick();
    EXPECT_TRUE(f.CBSupprimerIndispos->Checked());
}

TEST_F(DuplicationSessionTest, TheWindowRefusesATakenOrEmptyNameAndAClosedDay)
{
    const uint32_t autre = Fenetre("T2", Date(2025, 1, 6), Date(2025, 1, 10));
    TFicheDupliquerSessionConseil f;
    f.PreparerDuplication(session);
    vok::test::MessagesEnregistres messages;
    struct Cas {
        std::string Nom;
        double Debut;
        const char* Message;
    };
    // The cases break one rule at a time. "t2" differs from the existing "T2" by case alone, and
    // "T3" is a free name whose date, 11 January 2025, is a Saturday.
    for (const Cas& c : {Cas{"t2", Date(2025, 1, 13), "FicDupliquerSessionConseilSessionExistante"},
                         Cas{"", Date(2025, 1, 13), "FicDupliquerSessionConseilNomVide"},
                         Cas{"T3", Date(2025, 1, 11), "FicDupliquerSessionConseilDateCorrespondPasJourOuvre"}}) {
        SCOPED_TRACE(c.Message);
        f.FixerNom(c.Nom);
        f.SaisieDateDebutSession->SetDate(c.Debut);
        f.BtnValiderClick();
        ASSERT_FALSE(messages.Recus.empty());
        EXPECT_EQ(messages.Recus.back().Texte, TraduireCle(c.Message));
        EXPECT_EQ(f.NouvelleSession(), 0u);
        EXPECT_EQ(f.result(), 0) << "la fenêtre reste ouverte";
    }
    // The source and "T2" are still the only sessions, so none of the refused attempts left a
    // partial copy behind.
    EXPECT_EQ(NombreSessionsConseil(), 2u);
    (void)autre;
}

// The sessions list's button: the copy validated becomes the current and selected session.
TEST_F(DuplicationSessionTest, TheDuplicateButtonMakesTheCopyCurrent)
{
    const uint32_t k = Conseil(session, Classe("3A"));
    Placer(k, 3);
    // The command takes no argument and duplicates the current session, which therefore has to be
    // set beforehand.
    FixerSessionConseilCourante(session);
    bool fait = false;
    // The first lambda runs the command, which blocks while its window is open, and the second one
    // answers that window. The result is the number of windows answered.
    const int reponses = vok::test::RepondreAuxModales([&] { fait = DupliquerSessionCourante(); }, [&](QWidget& modale) {
        auto* f = dynamic_cast<TFicheDupliquerSessionConseil*>(&modale);
        // A failed ASSERT leaves this lambda but not the test, so the checks after the call still
        // run.
        ASSERT_NE(f, nullptr);
        f->FixerNom("T2");
        f->SaisieDateDebutSession->SetDate(Date(2025, 1, 6));
        f->BtnValider->Cliquer();
    });
    EXPECT_EQ(reponses, 1);
    ASSERT_TRUE(fait);
    const uint32_t copie = SessionConseilCourante();
    EXPECT_NE(copie, session);
    EXPECT_EQ(LibelleSessionConseil(copie), "T2");
    EXPECT_EQ(double(ValeursSessionConseil(copie).DateDebut), Date(2025, 1, 6));
    ASSERT_EQ(ConseilsDe(copie).size(), 1u);
    EXPECT_EQ(uint32_t(CoursDe(ConseilsDe(copie).front()).Place), 3u);
    // The selection must hold the copy alone, with the source no longer in it.
    EXPECT_EQ(InfosGenre(10).Selection.Nombre, 1);
    EXPECT_EQ(InfosGenre(10).Selection.Elements[0], copie);

    // Cancelled, nothing is made; in consultation the window does not open.
    EXPECT_EQ(vok::test::RepondreAuxModales([&] { fait = DupliquerSessionCourante(); },
                                            [](QWidget& modale) {
                                                dynamic_cast<TFicheDupliquerSessionConseil&>(modale).BtnAnnuler->Cliquer();
                                            }),
              1);
    EXPECT_FALSE(fait);
    EXPECT_EQ(SessionConseilCourante(), copie);
    vok::test::ConsultationDeTest consultation(DroitsConsultation{});
    // The handler would close a window if one did open, so a failure shows up as a count of 1
    // instead of a test that hangs.
    EXPECT_EQ(vok::test::RepondreAuxModales([&] { fait = DupliquerSessionCourante(); }, [](QWidget& modale) { modale.close(); }), 0);
    EXPECT_FALSE(fait);
    EXPECT_EQ(NombreSessionsConseil(), 2u);
}

} // namespace test_duplication_session
