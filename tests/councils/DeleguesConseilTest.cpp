/*
 * Checks the student and parent delegates of class councils by creating records in the test tables
 * and then changing what surrounds them. The fixture's makers build students, guardians and
 * delegates, and many calls that follow act on the record left current by the previous one, so
 * their order matters. The tests follow the links from a delegate to its class and student, or to
 * its guardian, when one of these is renamed, detached or deleted. The last two cover the repair
 * checks with their exact messages, and the byte layouts of the records, current and older.
 */
#include "councils/WinConvocationConseil.h"
#include "councils/WinEleveConseil.h"
#include "councils/WinIndisponibiliteParticipantConseil.h"
#include "councils/WinParentDEleveConseil.h"
#include "councils/WinParticipantConseil.h"

#include "datafile/BaseCourante.h"
#include "datafile/NetBase.h"
#include "framework/base/Octets.h"
#include "framework/base/Version.h"
#include "lists/GestionEleves.h"
#include "lists/WinAffEleve.h"
#include "model/records/Civilites.h"
#include "model/records/Eleves.h"
#include "model/records/OperationsEleves.h"
#include "model/records/RelationsRessourceEleve.h"
#include "model/records/Responsables.h"
#include "support/MessagesEnregistres.h"

#include "EcoleConseils.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <vector>

namespace test_delegues_conseil {

namespace G = GenreParticipantConseil;

// The makers return a value, so they use EXPECT: gtest's ASSERT works only in functions returning
// void. A failed step is thus reported but does not stop the test. In their optional arguments, 0
// means no class, student or guardian.
class DeleguesConseilTest : public vok::test::EcoleConseils {
protected:
    DeleguesConseilTest() : EcoleConseils(18) {}
    static uint32_t Eleve(const std::string& nom, uint32_t classe = 0, const std::string& email = "")
    {
        InitialiserArticleEleve();
        // The name is written straight into the record through the field's offset, so the record
        // must be initialised before and added after.
        cadre::PoserTexte(cadre::Handle(TableEleve), offsetof(TEleve, Nom), 26, nom);
        EXPECT_TRUE(AjouterEleveCourant()) << nom;
        // The number is read as soon as the student is added, before the e-mail and the class
        // relation are written.
        const uint32_t e = XiNumeroCourant(cadre::Handle(TableEleve));
        if (!email.empty())
            EXPECT_TRUE(ModifierEmailEleveCourant(email));
        if (classe != 0)
            EXPECT_TRUE(CreerRelationRessourceEleve(classe, e, GenreRessource::Classe));
        return e;
    }
    static uint32_t Responsable(const std::string& nom, const std::string& prenoms)
    {
        EXPECT_TRUE(CreerResponsable(nom, prenoms, "", CiviliteSansLibelle())) << nom;
        return XiNumeroCourant(cadre::Handle(TableResponsable));
    }
    // Creates the delegate without student, then links the record just created, which is still
    // current. The name and class must therefore be free at creation.
    static uint32_t DelegueEleve(const std::string& nom, uint32_t classe, uint32_t eleve = 0)
    {
        EXPECT_TRUE(CreerEleveConseil(nom, classe)) << nom;
        if (eleve != 0)
            EXPECT_TRUE(ChangerEleveDeEleveConseilCourant(eleve));
        return XiNumeroCourant(ElevesConseil::Courant());
    }
    // The delegate first exists without guardian and is then moved to its guardian. The name must
    // therefore be free among delegates without guardian, even when a guardian is given.
    static uint32_t DelegueParent(const std::string& nom, uint32_t responsable = 0)
    {
        EXPECT_TRUE(CreerParentDEleveConseil(nom)) << nom;
        if (responsable != 0)
            EXPECT_TRUE(ChangerResponsableParentDEleveConseilCourant(responsable));
        return XiNumeroCourant(ParentsDEleveConseil::Courant());
    }
    // The lambda returns the record by value, so the caller compares the fields of a copy, not of
    // the table's current record.
    static TEleveConseil VoirDelegue(uint32_t d)
    {
        return ElevesConseil::Sur(d, TEleveConseil{}, [](const TEleveConseil& e) { return e; });
    }
    static TParentDEleveConseil VoirParent(uint32_t p)
    {
        return ParentsDEleveConseil::Sur(p, TParentDEleveConseil{}, [](const TParentDEleveConseil& e) { return e; });
    }
};

TEST_F(DeleguesConseilTest, NamesAreUniqueByGuardianAndByClass)
{
    // Parents: one name without guardian once, and once for each guardian.
    const uint32_t r1 = Responsable("MARTIN", "Paul"), r2 = Responsable("DURAND", "Anne");
    // Created without guardian, then moved to r1, which frees the name among delegates without
    // guardian; that is why the next creation passes.
    const uint32_t p1 = DelegueParent("Dupont", r1);
    EXPECT_NE(DelegueParent("DUPONT"), 0u);
    // Refused because "DUPONT" already holds the name without guardian: case makes no difference.
    EXPECT_FALSE(CreerParentDEleveConseil("dupont"));
    // Acts on the current "DUPONT". Moving it to r2 passes, as r2 has no delegate of that name;
    // moving it on to r1 fails, as p1 is there.
    EXPECT_TRUE(ChangerResponsableParentDEleveConseilCourant(r2));
    EXPECT_FALSE(ChangerResponsableParentDEleveConseilCourant(r1));
    EXPECT_TRUE(ChercherParentDEleveConseilParNom("Dupont", r1));
    EXPECT_EQ(XiNumeroCourant(ParentsDEleveConseil::Courant()), p1);
    // A delegate made from a guardian: "Nom Prenoms" cut after the 30th character, the guardian's civility.
    ASSERT_TRUE(CreerCivilite("Dr"));
    const uint32_t docteur = XiNumeroCourant(cadre::Handle(TableCivilite));
    // The full text has 37 characters: 12 for the name, a space and 24 for the first names. The
    // cut at 30 falls just after "É", which counts as one character although UTF-8 gives it two
    // bytes.
    const uint32_t long_ = Responsable("DELAFONTAINE", "Marie-Charlotte-Éléonore");
    ASSERT_TRUE(ModifierCiviliteResponsable(long_, docteur));
    ASSERT_TRUE(CreerParentDEleveConseilDeResponsable(long_));
    EXPECT_EQ(NomParentDEleveConseilCourant(), "DELAFONTAINE Marie-Charlotte-É");
    EXPECT_EQ(CiviliteParentDEleveConseilCourant(), "Dr");
    // No guardian has the number 999, so no delegate is made.
    EXPECT_FALSE(CreerParentDEleveConseilDeResponsable(999));

    // Students: a name once in each class, case ignored; an unknown class refused.
    const uint32_t c3a = Classe("3A"), c3b = Classe("3B");
    const uint32_t lea = Eleve("LEA", c3a, "lea@college.fr");
    // Not linked to the student yet, so the e-mail below is empty although the student LEA of the
    // same class has one.
    DelegueEleve("Léa", c3a);
    EXPECT_EQ(EMailEleveConseilCourant(), "");
    EXPECT_TRUE(CreerEleveConseil("LÉA", c3b));
    // Refused against the "Léa" of 3A; the "LÉA" just accepted is in 3B. The accented letter is
    // compared without case too.
    EXPECT_FALSE(CreerEleveConseil("léa", c3a));
    EXPECT_FALSE(CreerEleveConseil("Hugo", 999));
    // The last delegate created belongs to 3B, so the one of 3A must be made current again before
    // it is linked.
    ASSERT_TRUE(ChercherEleveConseilParClasseEtNom(c3a, "LÉA"));
    ASSERT_TRUE(ChangerEleveDeEleveConseilCourant(lea));
    // The address comes through the link to the student, while the name below stays the delegate's
    // own "Léa", not the student's "LEA".
    EXPECT_EQ(EMailEleveConseilCourant(), "lea@college.fr");
    EXPECT_TRUE(EleveEstDelegue(lea));
    EXPECT_EQ(NomParticipantCourant(G::Eleve), "Léa");
    // The leading space is the separator after an empty civility; a delegate with one gives "Pr
    // MARTIN Pierre" in a later test.
    EXPECT_EQ(CiviliteEtNomDeParticipant(G::Eleve, XiNumeroCourant(ElevesConseil::Courant())), " Léa");
}

TEST_F(DeleguesConseilTest, ANewCouncilConvokesTheDelegatesOfItsClass)
{
    const uint32_t c3a = Classe("3A"), c3b = Classe("3B");
    const uint32_t d1 = DelegueEleve("Léa", c3a), d2 = DelegueEleve("Hugo", c3a);
    // A delegate of another class, there to show that the new council of 3A leaves her out.
    DelegueEleve("Inès", c3b);
    const uint32_t s = Session("Trimestre 1", Date(2024, 12, 2), Date(2024, 12, 6));
    // Carries data both ways: the classes go in through Classes and the numbers of the councils
    // made come back in ConseilsCrees.
    TParamCreationConseil p;
    p.Classes = {c3a};
    ASSERT_TRUE(CreerConseilsDeClasses(s, p));
    ASSERT_EQ(p.ConseilsCrees.size(), 1u);
    std::vector<uint32_t> convoques;
    ParcourirConvocationsDeConseil(p.ConseilsCrees[0], [&] {
        EXPECT_EQ(ConvocationsConseil::Courant()->GenreConvoque, G::Eleve);
        convoques.push_back(uint32_t(ConvocationsConseil::Courant()->RessourceConvoquee));
        // Returning false lets the walk go on; both delegates have to be collected.
        return false;
    });
    // Sorting makes the order of the walk irrelevant. The expected list relies on d1, created
    // first, having the lower number.
    std::sort(convoques.begin(), convoques.end());
    EXPECT_EQ(convoques, (std::vector<uint32_t>{d1, d2}));
}

TEST_F(DeleguesConseilTest, ClassesStudentsAndGuardiansKeepTheirDelegatesConsistent)
{
    const uint32_t c3a = Classe("3A"), c3b = Classe("3B");
    const uint32_t s = Session("Trimestre 1", Date(2024, 12, 2), Date(2024, 12, 6));
    const uint32_t k = Conseil(s, c3b);
    const uint32_t lea = Eleve("LEA", c3a), hugo = Eleve("HUGO", c3a), ines = Eleve("INES", c3b);
    const uint32_t dLea = DelegueEleve("Léa", c3a, lea), dHugo = DelegueEleve("Hugo", c3a, hugo);
    const uint32_t dInes = DelegueEleve("Inès", c3b, ines);
    ASSERT_TRUE(CreerConvocationConseil(k, G::Eleve, dInes));
    ASSERT_TRUE(CreerIndisponibiliteParticipantConseil(s, G::Eleve, dInes, 0, 3));
    ASSERT_TRUE(LireEleveConseil(dLea));
    // Nothing names Léa's delegate, so the answer is 0. Inès has one convocation and one
    // unavailability, and the same question about her gives back the full 6.
    EXPECT_EQ(TesterSuppressionEleveConseilCourant(6), 0u);
    ASSERT_TRUE(LireEleveConseil(dInes));
    EXPECT_EQ(TesterSuppressionEleveConseilCourant(6), 6u);

    // A class takes its delegates with their convocations and unavailabilities.
    EXPECT_TRUE(cadre::UtilisationDe(TableClasse, c3b, BitUtilisationClasse::Conseils));
    ASSERT_TRUE(cadre::Supprimer(TableClasse, c3b, true));
    EXPECT_FALSE(LireEleveConseil(dInes));
    // The counts cover the whole tables, and Inès had the only convocation and the only
    // unavailability, so 0 proves that both went.
    EXPECT_EQ(NombreConvocationsConseil(), 0u);
    EXPECT_EQ(NombreIndisponibilitesParticipantConseil(), 0u);
    // A student that goes leaves its delegate without student; one leaving its class deletes or detaches it.
    ASSERT_TRUE(SupprimerEleve(lea, true));
    EXPECT_EQ(+VoirDelegue(dLea).Eleve, 0u);
    // The class is still there, which shows that the record was kept and only its student link
    // emptied.
    EXPECT_EQ(+VoirDelegue(dLea).Classe, c3a);
    // With false the delegate is kept and detached; with true, further down, it is deleted.
    ASSERT_TRUE(RetirerEleveDeSaClasse(hugo, false));
    EXPECT_EQ(+VoirDelegue(dHugo).Eleve, 0u);
    // Links the delegate to Hugo again and puts Hugo back in 3A, since the first removal undid
    // both; the second removal then starts from the same state.
    ASSERT_TRUE(LireEleveConseil(dHugo) && ChangerEleveDeEleveConseilCourant(hugo));
    ASSERT_TRUE(CreerRelationRessourceEleve(c3a, hugo, GenreRessource::Classe));
    ASSERT_TRUE(RetirerEleveDeSaClasse(hugo, true));
    EXPECT_FALSE(LireEleveConseil(dHugo));
    // The student list's renaming reaches its delegate.
    const uint32_t leaB = Eleve("LEA B", c3a);
    const uint32_t dLea2 = DelegueEleve("Léa B.", c3a, leaB);
    EXPECT_TRUE(CrochetsDeLaListeEleves().EstDelegue(leaB));
    // The hook takes the student's number, not the delegate's, and finds the delegate through the
    // link.
    CrochetsDeLaListeEleves().RenommerDelegue(leaB, "LEA Bérénice");
    EXPECT_EQ(NomDeEleveConseil(dLea2), "LEA Bérénice");

    // A guardian's name and civility follow to its delegate; a guardian that goes leaves it without guardian.
    const uint32_t r = Responsable("MARTIN", "Paul");
    const uint32_t p = DelegueParent("MARTIN Paul", r);
    // The first names are changed on the current guardian, so it has to be looked up first.
    ASSERT_TRUE(cadre::Chercher(TableResponsable, r));
    ASSERT_TRUE(ModifierPrenomsResponsableCourant("Pierre"));
    // The delegate's whole name is rebuilt from the guardian's name and new first names.
    EXPECT_EQ(NomDeParentDEleveConseil(p), "MARTIN Pierre");
    ASSERT_TRUE(CreerCivilite("Pr"));
    const uint32_t m = XiNumeroCourant(cadre::Handle(TableCivilite));
    ASSERT_TRUE(ModifierCiviliteResponsable(r, m));
    EXPECT_EQ(CiviliteEtNomDeParticipant(G::ParentDEleve, p), "Pr MARTIN Pierre");
    EXPECT_TRUE(cadre::UtilisationDe(TableResponsable, r, BitUtilisationResponsable::ParticipantsConseil));
    ASSERT_TRUE(cadre::Supprimer(TableResponsable, r, true));
    // The delegate's record outlives its guardian, with the link set to 0.
    EXPECT_EQ(+VoirParent(p).Responsable, 0u);
}

TEST_F(DeleguesConseilTest, TheSwitchOfStudentManagementDropsOrDetachesTheDelegates)
{
    const uint32_t c3a = Classe("3A");
    // The tests reach the delegates through these hooks, as the student management does, instead
    // of calling the delegate functions directly.
    const auto& gestion = CrochetsDeLaGestionEleves();
    EXPECT_FALSE(gestion.ExistentDelegues());
    const uint32_t d = DelegueEleve("Léa", c3a, Eleve("LEA", c3a));
    const uint32_t p = DelegueParent("MARTIN Paul", Responsable("MARTIN", "Paul"));
    EXPECT_TRUE(gestion.ExistentDelegues());
    // Detaching comes before deleting because it keeps the records, so their emptied links can
    // still be read.
    gestion.DetacherDelegues();
    EXPECT_EQ(+VoirDelegue(d).Eleve, 0u);
    EXPECT_EQ(+VoirParent(p).Responsable, 0u);
    gestion.SupprimerDelegues();
    // Counts cannot be negative, so a sum of 0 means that both tables are empty.
    EXPECT_EQ(NombreElevesConseil() + NombreParentsDEleveConseil(), 0u);
}

TEST_F(DeleguesConseilTest, TheChecks)
{
    const uint32_t c3a = Classe("3A");
    const uint32_t lea = Eleve("LEA", c3a);
    const uint32_t dLea = DelegueEleve("Léa", c3a, lea);
    // Has no student, which is accepted, but sits in the class without name, which the check
    // treats as a wrong class.
    const uint32_t dSans = DelegueEleve("Hugo", ClasseSansNom());
    {
        // Takes the student table's cascades away for this block, so that the deletion leaves dLea
        // pointing to a student that no longer exists. With the cascades in place the link would
        // be emptied and the check would find nothing.
        cadre::TCascadesRetirees sansCascades(TableEleve);
        ASSERT_TRUE(cadre::Supprimer(TableEleve, lea, true));
    }
    const uint32_t r = Responsable("MARTIN", "Paul");
    const uint32_t pSans = DelegueParent("Dupont"), pAvec = DelegueParent("MARTIN Paul", r);
    // Builds the ending shared by the messages, for example "EleveConseil : N°3;" for number 3.
    const auto trace = [](const char* table, uint32_t n) { return std::string(table) + " : N°" + std::to_string(n) + ";"; };
    vok::test::MessagesEnregistres boite;

    // The student is tested first, the class only when the student passed: a lost student is taken off.
    EXPECT_FALSE(VerifierTableElevesConseil(true, true));
    // Léa gets a single message because emptying her student link is enough. Hugo gets two: no
    // class can be put in place of the wrong one, so his delegate is deleted.
    EXPECT_EQ(boite.Textes(), (std::vector<std::string>{
                                  "NumeroEleve incorrect pour l' eleveConseil " + trace("EleveConseil", dLea),
                                  "NumeroClasse incorrect pour l' eleveConseil " + trace("EleveConseil", dSans),
                                  "Correction impossible pour l' eleveConseil " + trace("EleveConseil", dSans),
                              }));
    EXPECT_EQ(+VoirDelegue(dLea).Eleve, 0u);
    EXPECT_EQ(+VoirDelegue(dLea).Classe, c3a);
    EXPECT_FALSE(LireEleveConseil(dSans));
    // The first run returned false although it repaired the table; a second run returning true
    // shows that nothing is left to correct.
    EXPECT_TRUE(VerifierTableElevesConseil(true, true));

    // Managing its students, the base keeps a parent delegate without guardian, reported.
    boite.Effacer();
    // This setting decides which delegate is wrong: with student management on it is the one
    // without guardian, with it off the one that has a guardian.
    InfosBase().GestionEleves = true;
    EXPECT_FALSE(VerifierTableParentsDEleveConseil(true, true));
    EXPECT_EQ(boite.Textes(), (std::vector<std::string>{"NumeroResponsable incorrect pour le parentDEleveConseil " +
                                                        trace("ParentDEleveConseil", pSans)}));
    // Reported, yet neither deleted nor changed.
    EXPECT_TRUE(LireParentDEleveConseil(pSans));
    // Not managing them, a delegate with a guardian loses it, reported once.
    boite.Effacer();
    InfosBase().GestionEleves = false;
    EXPECT_FALSE(VerifierTableParentsDEleveConseil(true, true));
    EXPECT_EQ(boite.Textes(), (std::vector<std::string>{"NumeroResponsable incorrect pour le parentDEleveConseil " +
                                                        trace("ParentDEleveConseil", pAvec)}));
    EXPECT_EQ(+VoirParent(pAvec).Responsable, 0u);
    EXPECT_TRUE(VerifierTableParentsDEleveConseil(true, true));
}

TEST_F(DeleguesConseilTest, RecordsGoThroughTheBaseFileByteForByteAndOldNamesStayInTheirField)
{
    const uint32_t c3a = Classe("3A");
    const uint32_t lea = Eleve("LEA", c3a);
    DelegueEleve("Léa", c3a, lea);
    const uint32_t r = Responsable("MARTIN", "Paul");
    DelegueParent("MARTIN Paul", r);
    // The two records expected in the file, built by hand. Student: ident at 0, name length at 4,
    // characters from 5, student at 36, class at 40. Parent: ident at 0, civility at 4, name
    // length at 8, characters from 9, guardian at 40.
    std::array<uint8_t, 44> eleve{}, parent{};
    octets::PutU32(&eleve[0], 1);
    eleve[4] = 3;
    // The literal is split because "a" is a hexadecimal digit and would be read as part of the
    // escape. The file holds "é" as one byte, hence the length of 3.
    std::memcpy(&eleve[5], "L\xE9" "a", 3);
    octets::PutU32(&eleve[36], IdentEleve(lea));
    octets::PutU32(&eleve[40], cadre::IdentDe(TableClasse, c3a));
    octets::PutU32(&parent[0], 1);
    // A civility without label is still a record with an ident, so the field is filled from it.
    octets::PutU32(&parent[4], cadre::IdentDe(TableCivilite, CiviliteSansLibelle()));
    parent[8] = 11;
    std::memcpy(&parent[9], "MARTIN Paul", 11);
    octets::PutU32(&parent[40], cadre::IdentDe(TableResponsable, r));
    // The older layouts: a name's length byte past the record's bytes is kept to its field.
    TypeVersion v;
    v.Majeure = 11;
    v.Revision = 4;
    // One older layout to read: membreNom is the offset of the name in the record in memory, where
    // its first byte is the length, and attendu is the length expected there.
    struct Cas {
        const cadre::Table* table;
        std::vector<uint8_t> octets;
        uint16_t membreNom;
        size_t attendu;
    };
    std::vector<uint8_t> eleve32(32, 0), parent28(28, 0);
    octets::PutU32(&eleve32[0], 7);
    // A length of 200 would run from byte 5 to byte 204 of a 32-byte record. Only the 19
    // characters of the field may be taken.
    eleve32[4] = 200;
    std::memset(&eleve32[5], 'E', 19);
    octets::PutU32(&eleve32[28], cadre::IdentDe(TableClasse, c3a));
    octets::PutU32(&parent28[0], 7);
    parent28[8] = 200;
    std::memset(&parent28[9], 'P', 19);
    const Cas cas[] = {
        {&TableEleveConseil, eleve32, uint16_t(offsetof(TEleveConseil, Nom)), 19},
        {&TableParentDEleveConseil, parent28, uint16_t(offsetof(TParentDEleveConseil, Nom)), 19},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.table->nom);
        auto* h = static_cast<uint8_t*>(cadre::Handle(*c.table));
        ASSERT_TRUE(cadre::LireArticle(*c.table, *cadre::Etat(*c.table), cadre::DispositionPourVersion(*c.table, v),
                                       c.octets.data(), h, 0));
        // The plus sign turns the byte into an int, so that a failure prints a number and not a
        // character.
        EXPECT_EQ(+h[c.membreNom], c.attendu);
    }
    // 11.0.5 to 12: the parent's 40 bytes without guardian.
    v.Revision = 5;
    // These records stop at byte 40, just where the guardian's ident starts in the 44-byte layout,
    // so the guardian must come out as 0.
    std::vector<uint8_t> parent40(40, 0);
    octets::PutU32(&parent40[0], 8);
    parent40[8] = 5;
    std::memcpy(&parent40[9], "Pauly", 5);
    auto* h = ParentsDEleveConseil::Courant();
    ASSERT_TRUE(cadre::LireArticle(TableParentDEleveConseil, *cadre::Etat(TableParentDEleveConseil),
                                   cadre::DispositionPourVersion(TableParentDEleveConseil, v), parent40.data(), h, 0));
    EXPECT_EQ(+h->Nom[0], 5u);
    EXPECT_EQ(+h->Civilite, 0u);
    EXPECT_EQ(+h->Responsable, 0u);

    // The records the base file holds, read and written again as they stand.
    const std::vector<uint8_t> image = BaseCourante()->ConstruireImage(true);
    const std::pair<const cadre::Table*, const std::array<uint8_t, 44>*> fichiers[] = {
        {&TableEleveConseil, &eleve}, {&TableParentDEleveConseil, &parent}};
    for (const auto& [table, attendu] : fichiers) {
        SCOPED_TRACE(table->nom);
        // Finding the 44 bytes in one run proves the place of every field and the zeros between
        // them.
        EXPECT_NE(std::search(image.begin(), image.end(), attendu->begin(), attendu->end()), image.end());
        void* h = cadre::Handle(*table);
        ASSERT_TRUE(cadre::LireArticle(*table, *cadre::Etat(*table), cadre::DispositionCourante(*table), attendu->data(),
                                       h, 0));
        // Starts from zeros, so a byte that the writing leaves out shows as a difference wherever
        // the expected record has a value.
        std::array<uint8_t, 44> ecrit{};
        cadre::EcrireArticle(*table, *cadre::Etat(*table), h, ecrit.data());
        EXPECT_EQ(ecrit, *attendu);
    }
}

} // namespace test_delegues_conseil
