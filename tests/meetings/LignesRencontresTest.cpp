/*
 * Checks the row table behind the meetings list: which meetings become rows, how the rows are
 * sorted, what their cells show, and how a duration or a subject is changed from them. The fixture
 * creates the meetings and turns on the list display. A test then sets the displays, the guardian
 * tab and the class filter, which are shared state read by the fill, before it calls
 * RemplirContenuListeRencontres or adds rows one by one. The results are read back through
 * RencontresAffichees, LigneDeRencontre and LigneRencontre.
 */
#include "meetings/BaseRencontres.h"

#include "datafile/CadreTables.h"
#include "framework/base/Crochets.h"
#include "framework/base/Dictionnaire.h"
#include "meetings/AffichagesRencontres.h"
#include "meetings/LignesRencontres.h"
#include "meetings/SelectionRencontres.h"
#include "settings/PreferencesUtilisateur.h"
#include "support/EleveDeTest.h"
#include "support/GardeValeur.h"
#include "support/MessagesEnregistres.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace test_lignes_rencontres {

using vok::test::AjouterEleveDeTest;
namespace ER = EtatRencontre;
namespace V = VoeuRencontre;
namespace C = ColonneRencontre;
namespace GA = GenreAffichageRencontres;

// The current session 17:00-19:00: MARTIN-ET-SES-NOMS-TROP-LONGS-POUR-LA-LISTE (room SALLE-AU-NOM-TROP-LONG) and
// BERNARD; DURAND of 3A (father and mother), PETIT of 3B (his father). Another session holds one more meeting.
class LignesRencontresTest : public vok::test::BaseRencontres {
protected:
    LignesRencontresTest() : BaseRencontres(38) { }

    // The order follows the numbers passed on: teachers, classes, students and guardians first,
    // then the links between students and guardians, then the meetings that name them all. Times
    // are minutes from midnight, so 1020 is 17:00 and 120 minutes lead to 19:00.
    void SetUp() override
    {
        BaseRencontres::SetUp();
        session = Session("Réunion", 1020, 120);
        autreSession = Session("Autre", 1020, 120, EncodeDate(2024, 11, 5));
        SessionRencontreCourante() = session;
        martin = Professeur("MARTIN-ET-SES-NOMS-TROP-LONGS-POUR-LA-LISTE");
        bernard = Professeur("BERNARD");
        ASSERT_TRUE(AffecterSalleProfesseurSession(martin, session, Salle("SALLE-AU-NOM-TROP-LONG")));
        troisA = Classe("3A");
        troisB = Classe("3B");
        durand = AjouterEleveDeTest("DURAND-DE-LA-FAMILLE-LONG", "Léa-Marie-Anne-Sophie-Eve", troisA);
        petit = AjouterEleveDeTest("PETIT", "Tom", troisB);
        pere = Responsable("DURAND");
        mere = Responsable("LEROY");
        papa = Responsable("PETIT");
        Gardiens(durand, pere, mere);
        Gardiens(petit, papa, 0);
        // Placed at 1040 minutes, 17:20, for 10 minutes. The next two get no start time and stay
        // unplaced, which the sorting, the cells and the duration limits depend on.
        a = Rencontre(session, durand, martin, {pere, mere}, 1040, 10);
        b = Rencontre(session, petit, martin, {papa});
        c = Rencontre(session, durand, bernard, {mere});
        // Same student and teacher as a, but in the other session. Its number is not kept because
        // no expected list holds it: a fill that ignored the session would show one number too
        // many.
        Rencontre(autreSession, durand, martin, {pere});
        AffichagesRencontres() = TEtatAffichagesRencontres{};
        AffichagesRencontres().Liste = true;
    }
    // The rows, the displays and the class filter live outside the fixture, so they are put back
    // here; a filter left on 3B would hide rows from the next test.
    void TearDown() override
    {
        LibererContenuListeRencontres();
        AffichagesRencontres() = TEtatAffichagesRencontres{};
        ClasseFiltreRencontre() = 0;
        BaseRencontres::TearDown();
    }

    // Writes fields straight into the current record, past the ModifierVoeu functions, so a test
    // can set combinations of wish and state freely. A failed ASSERT leaves this helper but not
    // the test that called it, which goes on with the failure recorded.
    static void Ecrire(uint32_t n, const std::function<void(TRencontre&)>& changer)
    {
        ASSERT_TRUE(AccesRencontre::Chercher(n));
        changer(*AccesRencontre::Courant());
        ASSERT_TRUE(XiModifier(AccesRencontre::Courant()));
    }
    // For tests where the row order does not matter. Expected lists are written in creation order,
    // so they match as long as meeting numbers grow with each creation.
    static std::vector<uint32_t> Triees(std::vector<uint32_t> v)
    {
        std::sort(v.begin(), v.end());
        return v;
    }

    uint32_t session = 0, autreSession = 0, martin = 0, bernard = 0, troisA = 0, troisB = 0, durand = 0, petit = 0;
    uint32_t pere = 0, mere = 0, papa = 0, a = 0, b = 0, c = 0;
};

// The row test by the displays shown (L the list display, W the wishes display) and the two refusal marks.
TEST_F(LignesRencontresTest, AMeetingIsARowByTheDisplaysShownAndItsWishes)
{
    Ecrire(b, [](TRencontre& r) { r.Extraite = 0; }); // held, not extracted
    Ecrire(c, [](TRencontre& r) {                     // refused by its guardians, not held
        r.VoeuEleve = V::PasDeRencontre;
        r.EstIndispensable = 0;
    });
    const uint32_t d = Rencontre(session, petit, bernard, {papa});
    Ecrire(d, [](TRencontre& r) { // refused by its teacher, held as written, not extracted
        r.VoeuProfesseur = V::PasDeRencontre;
        r.Extraite = 0;
    });
    struct Cas {
        bool l, w, refusProfesseur, refusResponsables;
        std::vector<uint32_t> lignes;
    };
    // With neither display a alone is a row: b and d are not extracted, c is not held. The list
    // display adds b and d, which are held. The wishes display shows all four, less d under the
    // teacher's refusal mark and c under the guardians'. In the last case d is back despite its
    // mark, because the list display keeps a held meeting.
    const Cas cas[] = {
        {false, false, false, false, {a}},         {true, false, false, false, {a, b, d}},
        {false, true, false, false, {a, b, c, d}}, {false, true, false, true, {a, b, d}},
        {false, true, true, false, {a, b, c}},     {true, true, true, true, {a, b, d}},
    };
    for (const Cas& k : cas) {
        AffichagesRencontres().Liste = k.l;
        AffichagesRencontres().Desiderata = k.w;
        // Starts each case from an empty table; otherwise c, shown in the third case, would still
        // be there in the fourth.
        CreerContenuListeRencontres();
        for (uint32_t n : {a, b, c, d}) {
            // AjouterLigneRencontre takes no meeting number: it works on the current record, so
            // the search has to come first.
            ASSERT_TRUE(AccesRencontre::Chercher(n));
            AjouterLigneRencontre(k.refusProfesseur, k.refusResponsables);
        }
        EXPECT_EQ(Triees(RencontresAffichees()), k.lignes) << k.l << k.w << k.refusProfesseur << k.refusResponsables;
    }
    // A meeting is one row at most.
    ASSERT_TRUE(AccesRencontre::Chercher(a));
    // The last case already gave a its row. With no refusal mark a would pass the row test, so
    // what refuses it here is the duplicate.
    EXPECT_FALSE(AjouterLigneRencontre(false, false));
}

TEST_F(LignesRencontresTest, TheFillsFollowTheCurrentGenreAndItsSelections)
{
    const uint32_t d = Rencontre(session, durand, bernard, {pere}); // the father's, not the mother's
    struct Cas {
        const char* nom;
        uint8_t genre;
        std::vector<uint32_t> professeurs, eleves;
        uint8_t onglet;
        uint32_t filtre;
        std::vector<uint32_t> lignes;
    };
    // Tab 1 keeps the meetings of the first guardian, 2 those of the second, 3 both. For DURAND, a
    // has both parents, c the mother and d the father, hence {a, d} on tab 1 and {a, c} on tab 2.
    // PETIT has no second guardian, so tab 2 is empty. A filter of 0 means every class.
    const std::vector<Cas> cas = {
        {"the session", GA::Rencontres, {}, {}, 3, 0, {a, b, c, d}},
        {"the session, 3B", GA::Rencontres, {}, {}, 3, troisB, {b}},
        {"two teachers", GA::Professeurs, {martin, bernard}, {}, 3, 0, {a, b, c, d}},
        {"BERNARD, 3A", GA::Professeurs, {bernard}, {}, 3, troisA, {c, d}},
        {"DURAND", GA::Eleves, {}, {durand}, 3, 0, {a, c, d}},
        {"DURAND's father", GA::Eleves, {}, {durand}, 1, 0, {a, d}},
        {"DURAND's mother", GA::Eleves, {}, {durand}, 2, 0, {a, c}},
        {"PETIT's mother, none", GA::Eleves, {}, {petit}, 2, 0, {}},
    };
    for (const Cas& k : cas) {
        AffichagesRencontres().Onglet = k.onglet;
        ClasseFiltreRencontre() = k.filtre;
        RemplirContenuListeRencontres({k.genre, k.professeurs, k.eleves});
        EXPECT_EQ(Triees(RencontresAffichees()), k.lignes) << k.nom;
    }
    // A row's names, cut to the widths of the row table.
    ClasseFiltreRencontre() = 0;
    RemplirContenuListeRencontres({GA::Rencontres, {}, {}});
    const TLigneRencontre l = LigneRencontre(LigneDeRencontre(a));
    // The expected texts are 30, 15 and 50 characters long, the accented letter counted as one.
    // The student's full name has 51, so it loses just its last letter.
    EXPECT_EQ(cadre::LireTexte(l.NomProfesseur, 0, sizeof l.NomProfesseur), "MARTIN-ET-SES-NOMS-TROP-LONGS-");
    EXPECT_EQ(cadre::LireTexte(l.NomSalle, 0, sizeof l.NomSalle), "SALLE-AU-NOM-TR");
    EXPECT_EQ(cadre::LireTexte(l.NomEleve, 0, sizeof l.NomEleve), "DURAND-DE-LA-FAMILLE-LONG Léa-Marie-Anne-Sophie-Ev");
    EXPECT_EQ(+l.Responsable1, pere);
    EXPECT_EQ(+l.Responsable2, mere);
    EXPECT_NE(+l.Salle, 0u);
    EXPECT_EQ(+l.JourSession, JourSession(session));
    // An unknown row or meeting gives 0, which is free to mean none because rows count from 1.
    EXPECT_EQ(RencontreDeLigne(99), 0u);
    EXPECT_EQ(LigneDeRencontre(99), 0u);
}

// The first key of a column orders the rows; the second is the teacher's (the student's for the teacher and class
// columns) name position.
TEST_F(LignesRencontresTest, EachColumnSortsTheRowsByItsKey)
{
    const uint32_t d = Rencontre(session, petit, bernard, {papa}, 1030, 5, ER::Verrouillee);
    ASSERT_TRUE(ModifierVoeuEleveN(a, V::Facultative));
    ASSERT_TRUE(ModifierVoeuEleveN(b, V::Indispensable));
    ASSERT_TRUE(ModifierVoeuEleveN(c, V::Souhaitee));
    Ecrire(d, [](TRencontre& r) { r.VoeuEleve = V::PasDeRencontre; });
    AffichagesRencontres().Desiderata = true;
    RemplirContenuListeRencontres({GA::Rencontres, {}, {}});
    struct Cas {
        const char* colonne;
        uint8_t genre;
        std::vector<uint32_t> ordre;
    };
    const Cas cas[] = {
        {"ColDebutRencontre", GA::Rencontres, {d, a, c, b}}, // 17:10, 17:20, then the two unplaced by teacher
        {"ColNomProfesseur", GA::Rencontres, {c, d, a, b}},  // BERNARD's by student, then MARTIN's
        {"ColNomEleve", GA::Rencontres, {c, a, d, b}},       // DURAND's by teacher, then PETIT's
        {"ColEtatRencontre", GA::Rencontres, {d, a, c, b}},
        {"ColVoeuSouhaite", GA::Rencontres, {c, a, b, d}},     // wished 0, optional 1, required 3, none 4
        {"ColVoeuPasRencontre", GA::Rencontres, {d, a, c, b}}, // none first, then the others by their wish + 1
    };
    for (const Cas& k : cas) {
        // The same rows are sorted again for each column, so every sort has to replace the keys of
        // the one before. In a wish column the column's own wish gets key 0 and the others their
        // value + 1: under ColVoeuPasRencontre, d gets 0, a (optional) 1, c (wished) 2 and b
        // (required) 3.
        TrierContenuListeRencontres(k.colonne, k.genre);
        EXPECT_EQ(RencontresAffichees(), k.ordre) << k.colonne << int(k.genre);
    }
    // In the teachers genre the wish columns read the teacher's wish.
    Ecrire(d, [](TRencontre& r) { r.VoeuProfesseur = V::Indispensable; });
    RemplirContenuListeRencontres({GA::Rencontres, {}, {}});
    TrierContenuListeRencontres("ColVoeuSouhaite", GA::Professeurs);
    // From the student's wish d would get 4 and a 1; the teacher's wishes give 3 and 0, which
    // shows which side was read.
    EXPECT_EQ(+LigneRencontre(LigneDeRencontre(d)).Cle1, V::Indispensable + 1);
    EXPECT_EQ(+LigneRencontre(LigneDeRencontre(a)).Cle1, 0);
    // Signed keys: a negative one first; an unknown column keeps the first key.
    TLigneRencontre* t = ContenuListeRencontres();
    ASSERT_TRUE(XiLireArticle(t, 2));
    const uint32_t deuxieme = t->Rencontre;
    // Read as unsigned, -5 would be a huge key and send this row to the end instead of to row 1.
    t->Cle1 = -5;
    ASSERT_TRUE(XiModifier(t));
    TrierContenuListeRencontres("ColInconnue", GA::Rencontres);
    EXPECT_EQ(+LigneRencontre(1).Rencontre, deuxieme);
    EXPECT_EQ(ColonneRencontreDeNom("ColPrioriteRencontre"), C::Priorite);
}

TEST_F(LignesRencontresTest, TheCellsShowTheMeetingAsTheListsWriteIt)
{
    AffichagesRencontres().Desiderata = true;
    ASSERT_TRUE(ModifierVoeuProfesseurN(b, V::Facultative)); // (optional, wished): 8
    ASSERT_TRUE(ModifierVoeuEleveN(c, V::Facultative));      // (wished, optional): 7
    RemplirContenuListeRencontres({GA::Rencontres, {}, {}});
    const TLigneRencontre la = LigneRencontre(LigneDeRencontre(a)), lb = LigneRencontre(LigneDeRencontre(b)),
                          lc = LigneRencontre(LigneDeRencontre(c));
    // 1040 = 17 x 60 + 20. The unplaced b shows a translated text in place of a time.
    EXPECT_EQ(TexteCelluleRencontre(C::Debut, la), "17h20");
    EXPECT_EQ(TexteCelluleRencontre(C::Debut, lb), TraduireCle("WinAffRencontreNonPlacee"));
    EXPECT_EQ(TexteCelluleRencontre(C::Duree, la), "10 mn");
    EXPECT_EQ(TexteCelluleRencontre(C::Priorite, lb), "8");
    EXPECT_EQ(TexteCelluleRencontre(C::Priorite, lc), "7");
    // The joining word appears when there are two guardians; c has the mother alone and shows her
    // name without it.
    EXPECT_EQ(TexteCelluleRencontre(C::Responsable, la), "DURAND " + TraduireCle("WinAffRencontreEt") + " LEROY");
    EXPECT_EQ(TexteCelluleRencontre(C::Responsable, lc), "LEROY");
    EXPECT_EQ(TexteCelluleRencontre(C::Classe, la), "3A");
    EXPECT_EQ(ImageCelluleRencontre(C::Etat, la), "EtatPlace");
    EXPECT_EQ(ImageCelluleRencontre(C::Etat, lb), "EtatNonPlace");
    EXPECT_EQ(ImageCelluleRencontre(C::VoeuProfesseur, lb), "RencontreFacultative");
    EXPECT_EQ(ImageVoeuRencontre(4), "");
    EXPECT_EQ(CouleurTexteEtatRencontre(ER::Echec, false), 255u);
    EXPECT_EQ(CouleurTexteEtatRencontre(ER::Echec, true), 153u);
    EXPECT_EQ(CouleurTexteEtatRencontre(ER::NonPlacee, false), 0xFF0000u);
    EXPECT_EQ(CouleurTexteEtatRencontre(ER::Figee, false), 0u);
    // The text dragged with the current meetings, the meetings to hold.
    TSelectionRencontres s;
    s.AjouterRencontre(a);
    // DURAND is the father here, not the student, whose last name is DURAND-DE-LA-FAMILLE-LONG.
    EXPECT_EQ(TexteFantomeRencontres(s), NomProfesseur(martin) + " - DURAND - LEROY");
    EXPECT_EQ(NombreRencontresAEffectuer(session), 3u);
}

TEST_F(LignesRencontresTest, TheDurationAndTheSubjectAreChangedInPlaceThroughTheMeetingsTable)
{
    uint32_t actualisations = 0;
    TInstallationCrochet actualiser(cadre::CrochetsDuCadreTables().ActualiserAffichages,
                                    std::function<void(uint32_t)>([&](uint32_t) { ++actualisations; }));
    vok::test::MessagesEnregistres messages(ResultatMessage::Oui);
    struct Cas {
        uint32_t rencontre;
        int32_t duree;
        const char* refus;
    };
    // b is not placed; a is at 17:20 with MARTIN's next meeting at 17:40: it may grow to 20 minutes.
    Rencontre(session, petit, martin, {}, 1060, 5);
    // The limits 3 and 30 are themselves accepted, 2 and 31 are not. For a, 30 minutes from 17:20
    // would end at 17:50, over the meeting of 17:40, while 20 minutes end exactly when that one
    // starts, which is allowed.
    const Cas cas[] = {{b, 2, "WinAffRencontreDureeHorsLimite"},
                       {b, 31, "WinAffRencontreDureeHorsLimite"},
                       {b, 3, ""},
                       {b, 30, ""},
                       {a, 30, "WinAffRencontreDureeNonModifable"},
                       {a, 20, ""}};
    for (const Cas& k : cas) {
        messages.Effacer();
        // Read before the attempt, to prove that a refused duration leaves the old one in place.
        const int32_t avant = DureeRencontre(k.rencontre);
        EXPECT_EQ(SaisirDureeRencontre(k.rencontre, k.duree), std::string(k.refus).empty()) << k.duree;
        if (std::string(k.refus).empty()) {
            EXPECT_EQ(DureeRencontre(k.rencontre), k.duree);
            EXPECT_EQ(messages.Nombre(), 0u);
        } else {
            EXPECT_EQ(DureeRencontre(k.rencontre), avant);
            EXPECT_EQ(
                messages.Textes(),
                std::vector<std::string>{TraduireCle("WinAffRencontreModifImpossible") + "|" + TraduireCle(k.refus)});
        }
    }
    // One refresh for each accepted change (3 and 30 for b, 20 for a) and none for the three
    // refusals.
    EXPECT_EQ(actualisations, 3u);
    // The subject: confirmed, then written; refused, left.
    ASSERT_TRUE(CreerMatiere("HG", "Histoire"));
    const uint32_t histoire = Courant(TableMatiere);
    // This answer serves the first question; the next one falls back on the Oui given when the
    // recorder was built.
    messages.Reponses = {ResultatMessage::Non};
    EXPECT_FALSE(SaisirMatiereRencontre(a, histoire));
    EXPECT_NE(+Lue(a).PointeurMatiere, histoire);
    EXPECT_TRUE(SaisirMatiereRencontre(a, histoire));
    EXPECT_EQ(+Lue(a).PointeurMatiere, histoire);
    EXPECT_EQ(actualisations, 5u);
    // Confirmations off: no box, the change made.
    vok::test::GardeValeur confirmations(PreferencesUtilisateur().AfficherConfirmations, false);
    messages.Effacer();
    EXPECT_TRUE(SaisirMatiereRencontre(b, histoire));
    // The message still goes through the recorder, but marked as not to be shown. The ASSERT
    // protects the read of the first element that follows.
    ASSERT_EQ(messages.Nombre(), 1u);
    EXPECT_FALSE(messages.Recus[0].Afficher);
}

} // namespace test_lignes_rencontres
