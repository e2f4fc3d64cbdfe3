/*
 * Tests the record that links one student to at most two guardians: creating and changing it,
 * storing it, deleting either side, checking and dumping it, and its effect on meetings. Lier
 * creates the link, which becomes current, and the functions ending in Courant then act on that
 * current link, so a test must search for a link again before changing it once another has been
 * used. The place of a guardian, first or second, matters throughout: 0 marks an empty place, and
 * a link left with no guardian is removed. The last test adds sessions and meetings and follows
 * how the separate-meetings flag splits and rejoins them.
 */
#include <gtest/gtest.h>

#include "datafile/BaseCourante.h"
#include "datafile/CadreTables.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "framework/base/Octets.h"
#include "meetings/WinDisponibiliteRencontre.h"
#include "meetings/WinRelationRencontreResponsable.h"
#include "meetings/WinRencontre.h"
#include "meetings/WinSessionRencontre.h"
#include "model/records/Civilites.h"
#include "model/records/Professeurs.h"
#include "model/records/Eleves.h"
#include "model/records/OperationsEleves.h"
#include "model/records/Responsables.h"
#include "model/records/ResponsablesEleves.h"
#include "model/records/TablesReference.h"
#include "support/MessagesEnregistres.h"
#include "support/TablesDeTest.h"

#include <algorithm>
#include <cstddef>
#include <map>
#include <string>
#include <vector>

namespace test_responsables_eleves {

using vok::test::MessagesEnregistres;

// The helpers return record numbers, with 0 for failure. The same 0 given to Lier as a guardian
// means an empty place, so a failed Responsable would pass for nobody.
class ResponsablesElevesTest : public vok::test::TablesDeTest {
protected:
    static constexpr int32_t Slot = 28;
    ResponsablesElevesTest()
        : TablesDeTest(Slot, {&TableResponsablesEleve, &TableResponsable, &TableEleve, &TableCivilite, &TableRegime,
                              &TableRegimeSortie})
    {
    }
    using L = TResponsablesEleve;
    static L& Lien() { return *cadre::Article<L>(TableResponsablesEleve); }
    static uint32_t Civilite(std::string_view libelle)
    {
        // Whether found or just created, the title ends up current, so its number can be read the
        // same way. Later guardians share the first "M." record.
        if (!ChercherCiviliteParLibelle(libelle) && !CreerCivilite(libelle))
            return 0;
        return XiNumeroCourant(cadre::Handle(TableCivilite));
    }
    static uint32_t Eleve(std::string_view nom)
    {
        InitialiserArticleEleve();
        auto* e = cadre::Article<TEleve>(TableEleve);
        cadre::PoserTexte(e, offsetof(TEleve, Nom), 26, nom);
        return AjouterEleveCourant() ? XiNumeroCourant(e) : 0;
    }
    static uint32_t Responsable(std::string_view nom)
    {
        // The title is found or created while the arguments are evaluated, before the guardian
        // that refers to it.
        return CreerResponsable(nom, "", "", Civilite("M.")) ? XiNumeroCourant(cadre::Handle(TableResponsable)) : 0;
    }
    // The link of the student with its two guardians (0: none); the link current.
    static uint32_t Lier(uint32_t eleve, uint32_t r1, uint32_t r2, bool separees = false)
    {
        // The creation makes the new link current and the three changes apply to it. The chain
        // stops at the first refusal and returns 0, leaving the link as far as it got. A second
        // call for the same student fails at once, as a student has one link.
        if (!CreerResponsablesEleve(eleve) || !ModifierResponsable1ResponsablesEleveCourant(r1) ||
            !ModifierResponsable2ResponsablesEleveCourant(r2) || !ModifierRencontresSepareesCourant(separees))
            return 0;
        return XiNumeroCourant(&Lien());
    }
};

TEST_F(ResponsablesElevesTest, ADeletedStudentTakesAlongTheGuardiansItAloneHad)
{
    const uint32_t seul = Eleve("SEUL"), frere = Eleve("FRERE"), a = Responsable("A"), b = Responsable("B");
    ASSERT_NE(Lier(seul, a, b), 0u);
    // FRERE names b in the second place with the first one empty, so a guardian counts as still
    // needed from either place.
    ASSERT_NE(Lier(frere, 0, b), 0u);
    // Deleting SEUL removes its link and guardian a, whom no other student names; b stays because
    // of FRERE, whose link is unchanged.
    ASSERT_TRUE(SupprimerEleve(seul, true));
    EXPECT_FALSE(cadre::Existe(TableResponsable, a));
    EXPECT_TRUE(cadre::Existe(TableResponsable, b));
    EXPECT_FALSE(ChercherResponsablesEleve(seul));
    ASSERT_TRUE(ChercherResponsablesEleve(frere));
    EXPECT_EQ(+Lien().Responsable1, 0u);
    EXPECT_EQ(+Lien().Responsable2, b);
    EXPECT_EQ(cadre::Nombre(TableResponsablesEleve), 1u);
}

TEST_F(ResponsablesElevesTest, LinksAreWrittenByteForByteAndDroppedForUnknownReferences)
{
    const uint32_t e = Eleve("ELEVE"), a = Responsable("A"), b = Responsable("B");
    ASSERT_NE(Lier(e, a, b, true), 0u);
    ASSERT_TRUE(ModifierResponsable1ConvoqueCourant(true));
    ASSERT_TRUE(ModifierNumeroEREGEPCourant(77));
    // These counts are set in memory alone. That is enough here, because EcrireArticle is given
    // this same record to convert.
    Lien().NbEnfantsACharge = 3;
    Lien().NbEnfantsSecondDegre = 2;
    Lien().NbEnfantsEtablissement = 1;
    std::vector<uint8_t> attendu(44, 0);
    // References are written as identifiers, not as record numbers. The flags at 24 (first
    // guardian summoned) and 40 (separate meetings) take one byte each, and the remaining bytes
    // are expected to be zero.
    for (auto [position, valeur] : {std::pair<size_t, uint32_t>{0, 1}, {4, 77}, {8, 3}, {12, 2}, {16, 1},
                                    {20, IdentResponsable(a)}, {28, IdentResponsable(b)}, {36, IdentEleve(e)}})
        octets::PutU32(&attendu[position], valeur);
    attendu[24] = 1;
    attendu[40] = 1;
    // The size comes from the table's current layout, so a layout of any length other than 44
    // makes the comparison fail.
    std::vector<uint8_t> ecrit(cadre::DispositionCourante(TableResponsablesEleve).taille, 0);
    cadre::EcrireArticle(TableResponsablesEleve, *cadre::Etat(TableResponsablesEleve), &Lien(), ecrit.data());
    EXPECT_EQ(ecrit, attendu);

    struct Cas {
        size_t position;
        uint32_t valeur;
        bool lu;
    };
    const cadre::Disposition& g = cadre::DispositionCourante(TableResponsablesEleve);
    // A zero guardian is an empty place and is accepted, while an unknown one (999) rejects the
    // whole record. The student is compulsory: zero is refused just as an unknown number is.
    for (Cas k : {Cas{20, 0, true}, Cas{20, 999, false}, Cas{28, 0, true}, Cas{28, 999, false}, Cas{36, 0, false},
                  Cas{36, 999, false}}) {
        std::vector<uint8_t> fiche = attendu;
        octets::PutU32(&fiche[k.position], k.valeur);
        L lu{};
        EXPECT_EQ(cadre::LireArticle(TableResponsablesEleve, *cadre::Etat(TableResponsablesEleve), g, fiche.data(),
                                     &lu, 0),
                  k.lu)
            << k.position;
        // In the case that empties the first place, the summoned flag is still read back as 1:
        // clearing the reference does not reset the flag beside it.
        if (k.lu) {
            EXPECT_EQ(+lu.Eleve, e);
            EXPECT_EQ(+lu.Responsable1Convoque, 1);
        }
    }
}

TEST_F(ResponsablesElevesTest, OneLinkPerStudentAndItsSituation)
{
    const uint32_t e = Eleve("E"), f = Eleve("F"), a = Responsable("A"), b = Responsable("B");
    EXPECT_FALSE(CreerResponsablesEleve(999));
    // The situation is 0 without a link or with an empty one, 1 with a guardian or with two met
    // together, and 2 for two guardians met separately.
    EXPECT_EQ(SituationResponsablesEleve(e), 0);
    ASSERT_TRUE(CreerResponsablesEleve(e));
    EXPECT_FALSE(CreerResponsablesEleve(e));
    EXPECT_EQ(SituationResponsablesEleve(e), 0);
    // A refused guardian leaves the link current and usable, so b can be set right after.
    EXPECT_FALSE(ModifierResponsable2ResponsablesEleveCourant(999));
    ASSERT_TRUE(ModifierResponsable2ResponsablesEleveCourant(b));
    EXPECT_EQ(SituationResponsablesEleve(e), 1);
    // The number selects the places: 3 covers both, 1 the first, and 4 below neither. With b alone
    // in second place, 3 gives "M. B" and 1 gives an empty text.
    EXPECT_EQ(NomsResponsablesEleve(e, 3, true), "M. B");
    EXPECT_EQ(NomsResponsablesEleve(e, 1, true), "");
    ASSERT_TRUE(ModifierResponsable1ResponsablesEleveCourant(a));
    EXPECT_EQ(SituationResponsablesEleve(e), 1);
    ASSERT_TRUE(ModifierRencontresSepareesCourant(true));
    EXPECT_EQ(SituationResponsablesEleve(e), 2);
    // The last argument chooses the joining words, "et de" when true and "et" when false.
    EXPECT_EQ(NomsResponsablesEleve(e, 3, true), "M. A et de M. B");
    EXPECT_EQ(NomsResponsablesEleve(e, 3, false), "M. A et M. B");
    EXPECT_EQ(NomsResponsablesEleve(e, 4, false), "");
    EXPECT_EQ(Responsable1Eleve(e), a);
    EXPECT_EQ(Responsable2Eleve(e), b);
    // Gives the place the guardian holds for that student, or 0 when the student has no such
    // guardian.
    EXPECT_EQ(RangResponsableEleve(b, e), 2);
    EXPECT_EQ(RangResponsableEleve(b, f), 0);
    EXPECT_EQ(NombreResponsablesEleve(3, e), 2u);
    EXPECT_EQ(NombreResponsablesEleve(3, f), 0u);

    // The children of a guardian: the student current for the routine.
    ASSERT_NE(Lier(f, b, 0), 0u);
    std::vector<uint32_t> enfants;
    ParcourirEnfantsDeResponsable(b, [&] {
        enfants.push_back(XiNumeroCourant(cadre::Handle(TableEleve)));
        return false;
    });
    EXPECT_EQ(enfants, (std::vector<uint32_t>{f, e}));
    ASSERT_TRUE(cadre::Chercher(TableResponsable, a));
    EXPECT_EQ(cadre::UtilisationsCourant(TableResponsable, 8), 8u);
}

TEST_F(ResponsablesElevesTest, GuardiansLeaveTheirLinksWhenDeleted)
{
    const uint32_t e = Eleve("E"), f = Eleve("F"), g = Eleve("G");
    const uint32_t a = Responsable("A"), b = Responsable("B"), c = Responsable("C"), seul = Responsable("SEUL");
    ASSERT_NE(Lier(e, a, b), 0u);
    ASSERT_NE(Lier(f, c, 0), 0u);
    // A guardian named twice is cleared from both places, then the empty link goes.
    const uint32_t double_ = Lier(g, seul, seul);
    ASSERT_NE(double_, 0u);
    ASSERT_TRUE(cadre::Chercher(TableResponsable, seul));
    // Acts on the current guardian, selected just above. The guardian leaves the link but is not
    // deleted, and so remains for the clean-up at the end of the test.
    ASSERT_TRUE(RetirerResponsableCourantDuLien());
    EXPECT_FALSE(ChercherResponsablesEleve(g));

    ASSERT_TRUE(cadre::Chercher(TableResponsable, a));
    ASSERT_TRUE(SupprimerResponsableCourant());
    ASSERT_TRUE(ChercherResponsablesEleve(e));
    // Guardian b keeps the second place; it does not move up when the first one is emptied.
    EXPECT_EQ(+Lien().Responsable1, 0u);
    EXPECT_EQ(+Lien().Responsable2, b);
    ASSERT_TRUE(cadre::Chercher(TableResponsable, c));
    // c was the sole guardian of f, so deleting c leaves a link that names nobody, and the link
    // goes too.
    ASSERT_TRUE(SupprimerResponsableCourant());
    EXPECT_FALSE(ChercherResponsablesEleve(f));

    // Only the guardians of some student stay.
    EXPECT_TRUE(SupprimerResponsablesSansEleve());
    EXPECT_EQ(NombreDeResponsables(), 1u);
    EXPECT_TRUE(ResponsableExiste(b));
}

TEST_F(ResponsablesElevesTest, TheCheckStopsAtTheFirstFaultAndTheDumpNamesTheReferences)
{
    const uint32_t e = Eleve("E"), a = Responsable("A");
    const uint32_t lien = Lier(e, a, 0);
    ASSERT_NE(lien, 0u);
    // The mask is 2047 - 2 = 2045, that is bits 0 to 10 without bit 1: ten bits for the ten fields
    // expected, from the number to the separate flag.
    EXPECT_EQ(TracerResponsablesEleve(lien, (uint64_t(1) << 11) - 1 - 2),
              "ResponsablesEleve : N\xC2\xB0" + std::to_string(lien) +
                  "; Ident = 1; NumeroEREGEP = 0; NbEnfantsACharge = 0; NbEnfantsSecondDegre = 0; "
                  "NbEnfantsEtablissement = 0; Responsable = " +
                  std::to_string(a) + "; Responsable = 0; Eleve = " + std::to_string(e) +
                  "; RencontresSeparees = faux;");
    // Bit 7 alone selects the first guardian. With the last argument true, the guardian's own dump
    // follows on a new line.
    EXPECT_EQ(TracerResponsablesEleve(lien, 1u << 7, "", 0, true),
              "ResponsablesEleve : Responsable = " + std::to_string(a) + ";\r\n" + TracerResponsable(a, 0, "", 2));

    // A missing first guardian and a missing student: only the first fault is told.
    Lien().Responsable1 = 999;
    Lien().Eleve = 888;
    ASSERT_TRUE(XiModifier(&Lien()));
    const std::string suffixe = "ResponsablesEleve : N\xC2\xB0" + std::to_string(lien) + ";";
    {
        MessagesEnregistres messages;
        EXPECT_FALSE(VerifierResponsablesEleveCourant(false, true));
        // The missing student 888 is not reported: the check ends at the first guardian, which it
        // tests earlier.
        EXPECT_EQ(messages.Textes(),
                  (std::vector<std::string>{"NumeroResponsable1 incorrect pour le responsablesEleve " + suffixe}));
    }
    // The repair clears the guardian; the link, naming nobody then, goes at the next check.
    TNetXi& t = *BaseCourante()->ChercherTable("RESPONSABLESELEVE");
    // Returns false even though it repaired the guardian, because a fault was found. The unknown
    // student is still in the record after this pass.
    EXPECT_FALSE(t.SurVerifier(t, true, false));
    // Searching by number proves that the link survived the first repair and makes it current
    // again for the next line.
    ASSERT_TRUE(cadre::Chercher(TableResponsablesEleve, lien));
    EXPECT_EQ(+Lien().Responsable1, 0u);
    {
        MessagesEnregistres messages;
        // With both places empty there is nothing to correct, so the pass reports that and deletes
        // the link. The student's fault is again left untold.
        EXPECT_FALSE(t.SurVerifier(t, true, true));
        EXPECT_EQ(messages.Textes(),
                  (std::vector<std::string>{
                      "NumeroResponsable1 et NumeroResponsable2 nuls pour le ResponsablesEleve " + suffixe,
                      "Correction impossible pour le responsablesEleve " + suffixe}));
    }
    EXPECT_EQ(cadre::Nombre(TableResponsablesEleve), 0u);
}

// The meetings the guardians' links follow, in real sessions; the meeting calculator, not built yet, stands here
// for the step that takes a meeting out of its place where a guardian newly linked is unavailable.
TEST_F(ResponsablesElevesTest, SessionsSeeTheStudentsTheyConcernAndTheMeetingsFollowTheSeparateFlag)
{
    const uint32_t e1 = Eleve("UN"), e2 = Eleve("DEUX"), e3 = Eleve("TROIS");
    const uint32_t a = Responsable("A"), b = Responsable("B"), c = Responsable("C");
    // b is first and a second for e1, the reverse of e2. This separates the place in the link from
    // the order of the guardians' records, which the splitting and rejoining below depend on.
    ASSERT_NE(Lier(e1, b, a, true), 0u);
    ASSERT_NE(Lier(e2, a, b), 0u);
    ASSERT_NE(Lier(e3, c, 0), 0u);
    ASSERT_TRUE(CreerProfesseur("MARTIN", ""));
    const uint32_t professeur = XiNumeroCourant(cadre::Handle(TableProfesseur));
    ASSERT_TRUE(CreerSessionRencontre("Réunion", 45600, 1020, 120, 10, 0));
    const uint32_t session = XiNumeroCourant(cadre::Handle(TableSessionRencontre));
    ASSERT_TRUE(CreerSessionRencontre("Autre", 45610, 1020, 120, 10, 0));
    const uint32_t autre = XiNumeroCourant(cadre::Handle(TableSessionRencontre));
    // Creates a placed meeting and links the given guardians to it. The state and the place go to
    // the meeting just created, which is current; the guardians are attached by its number. EXPECT
    // is used because a failing ASSERT returns without a value, which a lambda returning a number
    // does not allow.
    const auto rencontre = [&](uint32_t eleve, uint32_t s, std::vector<uint32_t> gardiens) {
        EXPECT_TRUE(CreerRencontre(s, eleve, professeur));
        const uint32_t n = XiNumeroCourant(cadre::Handle(TableRencontre));
        EXPECT_TRUE(ModifierEtatRencontre(EtatRencontre::Placee));
        EXPECT_TRUE(ModifierPlaceRencontre(1040));
        for (uint32_t g : gardiens)
            EXPECT_TRUE(CreerLienResponsable(n, g));
        return n;
    };
    const uint32_t commune = rencontre(e1, session, {a, b});
    // b is a guardian of e2 but is left out of this meeting, which matters for the counts below.
    rencontre(e2, session, {a});
    rencontre(e1, autre, {a, b});

    EXPECT_TRUE(EleveConcerneParSession(e1, session));
    EXPECT_FALSE(EleveConcerneParSession(e3, session));
    EXPECT_EQ(NombreEnfantsDeResponsableDansSession(a, session), 2u);
    EXPECT_EQ(NombreEnfantsDeResponsableDansSession(c, session), 0u);
    // b has two children here, e1 and e2, though b takes part in e1's meeting alone: children are
    // counted through their links and their presence in the session, not through the guardians of
    // each meeting.
    EXPECT_TRUE(ResponsablePlusieursEnfantsDansSession(b, session));
    EXPECT_FALSE(ResponsablePlusieursEnfantsDansSession(b, autre));
    EXPECT_EQ(NombreEnfantsCommunsDansSession(a, b, session), 2u);
    std::vector<uint32_t> vus;
    // The guardians are given in the opposite order to the count above, and autre contains a
    // meeting for e1 alone.
    ParcourirEnfantsCommunsDansSession(b, a, autre, [&] {
        vus.push_back(XiNumeroCourant(cadre::Handle(TableEleve)));
        return false;
    });
    EXPECT_EQ(vus, std::vector<uint32_t>{e1});
    // Up to here a and b both have e1 and e2 in the session, so their children are the same.
    EXPECT_TRUE(ResponsablesMemesEnfantsDansSession(e1, session));
    EXPECT_TRUE(ResponsablesMemesEnfantsDansSession(e3, session)); // a single guardian
    ASSERT_NE(Lier(Eleve("QUATRE"), a, 0), 0u);
    // Relies on the student table still standing on QUATRE after the link was made. a then has
    // three children in the session against two for b, so the next answer turns false.
    rencontre(XiNumeroCourant(cadre::Handle(TableEleve)), session, {a});
    EXPECT_FALSE(ResponsablesMemesEnfantsDansSession(e1, session));

    // Met apart: the second guardian by record (B) leaves the common meeting for a copy, not placed.
    AppliquerRencontresSepareesEleve(e1, session);
    EXPECT_EQ(ResponsablesDeRencontre(commune), std::vector<uint32_t>{a});
    std::vector<uint32_t> copies = RencontresEleveDansSession(session, e1);
    // Keeps the meetings whose sole guardian is b, which finds the copy without assuming its
    // number.
    std::erase_if(copies, [&](uint32_t n) { return ResponsablesDeRencontre(n) != std::vector<uint32_t>{b}; });
    ASSERT_EQ(copies.size(), 1u);
    const uint32_t copie = copies[0];
    EXPECT_EQ(EtatDeRencontre(copie), EtatRencontre::NonPlacee);
    // The other session is left as it was; applying again changes nothing.
    const uint32_t avant = NombreRencontresBase();
    AppliquerRencontresSepareesEleve(e1, session);
    EXPECT_EQ(NombreRencontresBase(), avant);

    // Met together again: the first guardian (B) has meetings, so A's own one goes and A joins B's,
    // which leaves its place where A is unavailable.
    ASSERT_TRUE(ChercherResponsablesEleve(e1));
    ASSERT_TRUE(ModifierRencontresSepareesCourant(false));
    TCarteMinutes carte{};
    // Marks a as unavailable at minute 1065, five after the place 1060 given to the copy below.
    FixerMinute(carte, 1065, true);
    ASSERT_TRUE(CreerDisponibilite(session, GenreElementRencontre::Responsable, a, carte));
    // The copy was left unplaced by the separation. Unless it is placed first, finding it unplaced
    // at the end would prove nothing.
    ASSERT_TRUE(cadre::AvecArticle(TableRencontre, copie, [] {
        return ModifierEtatRencontre(EtatRencontre::Placee) && ModifierPlaceRencontre(1060);
    }));
    AppliquerRencontresSepareesEleve(e1, session);
    // The copy that b attends is the one kept. The former common meeting, which had a alone since
    // the split, disappears.
    EXPECT_FALSE(ExisteRencontre(commune));
    EXPECT_EQ(ResponsablesDeRencontre(copie), (std::vector<uint32_t>{a, b}));
    // Taking in a, unavailable at that place, costs the meeting its place but not its guardians.
    EXPECT_EQ(EtatDeRencontre(copie), EtatRencontre::NonPlacee);
}

} // namespace test_responsables_eleves
