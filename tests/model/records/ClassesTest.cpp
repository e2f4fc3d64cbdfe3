/*
 * Tests the class records of a school timetable base: creation, stored layout, checks, traces,
 * setters, hooks, deletion and merging with another base. The record functions work on a table's
 * current record, so a test first makes a class current by creating or searching it, then modifies
 * it and reads the fields back through Courante(). Classe() finds a record number by name, and
 * Reecrire() writes fields without going through the setters. Two fixtures prepare the data: one
 * base with two calendars and a teacher, or a destination and a source base in neighbouring slots
 * for the merge.
 */
#include <gtest/gtest.h>

#include "datafile/BaseCourante.h"
#include "datafile/CadreTables.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "framework/base/Crochets.h"
#include "framework/base/Octets.h"
#include "framework/base/Version.h"
#include "framework/codes/WinTraitement.h"
#include "framework/codes/WinTranslation.h"
#include "framework/base/Dictionnaire.h"
#include "framework/time/ListeCardinaux.h"
#include "model/calendar/Fusion.h"
#include "model/calendar/CrochetsCalendrier.h"
#include "model/records/Calendriers.h"
#include "model/records/Classes.h"
#include "model/records/Groupes.h"
#include "model/records/Niveaux.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/Partitions.h"
#include "model/records/RelationsGroupeComposante.h"
#include "model/records/Professeurs.h"
#include "model/records/WinDivisionGEP.h"
#include "model/records/WinGroupeGEP.h"
#include "model/records/WinEtablissement.h"
#include "settings/InfosBase.h"
#include "support/MessagesEnregistres.h"
#include "support/TablesDeTest.h"

#include <cstddef>
#include <cstring>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace test_classes {

// Gives the work area of the class table, whose content depends on the record last made current.
// Search for the wanted class before reading through it, because a call that moves the table
// changes what is seen here.
TClasse* Courante() { return cadre::Article<TClasse>(TableClasse); }

// Returns a copy of a field. The gtest comparison macros bind their arguments by reference, and a
// temporary can be bound even where the field itself, for instance a misaligned one, could not.
template <class T>
T V(T v)
{
    return v;
}

// Finds a class's record number by name, 0 when there is none. The number is read before the guard
// is destroyed at the end of the function, so the search can be used in the middle of a test that
// relies on the current class.
uint32_t Classe(const char* nom)
{
    XiPositionGuard garde(Courante());
    return ChercherClasseDeNom(nom) ? XiNumeroCourant(Courante()) : 0;
}

// Loads a class, lets the callback change the work area directly, then writes it. No setter runs,
// so references that resolve to nothing can be stored on purpose. A failed ASSERT here leaves only
// this helper; the calling test goes on.
template <class F>
void Reecrire(uint32_t classe, F changer)
{
    ASSERT_TRUE(cadre::Chercher(TableClasse, classe));
    changer(*Courante());
    ASSERT_TRUE(XiModifier(Courante()));
}

// A file record laid out by hand from the layout table.
struct Fiche {
    // Starts at zero, so bytes that no call fills, such as the gaps between fields, are compared
    // as zero.
    std::vector<uint8_t> o;
    explicit Fiche(size_t taille) : o(taille, 0) {}
    // Writes a number at byte offset p and returns the record itself, so that a whole layout can
    // be chained in one statement.
    Fiche& U32(size_t p, uint32_t v)
    {
        octets::PutU32(&o[p], v);
        return *this;
    }
    // Writes a length byte at p and the characters from p + 1. A non-zero longueur replaces the
    // length byte only: Texte(21, 40 characters, 255) stores 255 at 21 and still copies 40 bytes
    // to 22..61. The caller must leave room for the text within the record.
    Fiche& Texte(size_t p, std::string_view cp1252, uint8_t longueur = 0)
    {
        o[p] = longueur != 0 ? longueur : uint8_t(cp1252.size());
        std::memcpy(&o[p + 1], cp1252.data(), cp1252.size());
        return *this;
    }
};

class ClassesTest : public vok::test::TablesDeTest {
protected:
    static constexpr int32_t Slot = 27;
    // Collects the messages the checks would show. They accumulate, so a test calls Effacer()
    // before the step whose messages it compares.
    vok::test::MessagesEnregistres boite;
    ClassesTest()
        : TablesDeTest(Slot, {&TableClasse, &TableNiveau, &TablePartieDeClasse, &TableGroupeGEP, &TableDivisionGEP})
    {
    }

    // Builds the base, then asserts the grid before creating anything, because the limits expected
    // in the tests are computed from these numbers.
    void SetUp() override
    {
        // The default grid: steps of 30 minutes, 10 hours a day, 5 days.
        TablesDeTest::SetUp();
        // 10 hours of two half-hour steps make 20 places a day, which is why the setters below cut
        // a step count to 19 at most.
        ASSERT_EQ(InfosBase().NombrePlacesParJour, 20);
        ASSERT_EQ(InfosBase().NombreJours, 5);
        ASSERT_EQ(PasJoursEcourtesParDefaut(), 2u);
        // Calendars 1 and 2 of the calendar table.
        ASSERT_TRUE(CreerCalendrier("C1", 0, 1));
        ASSERT_TRUE(CreerCalendrier("C2", 1, 2));
        // Rank and record number coincide for both calendars, which lets the tests write plain 1
        // and 2 where a record number is expected.
        ASSERT_EQ(CalendrierDuRang(1), 1u);
        ASSERT_EQ(CalendrierDuRang(2), 2u);
        ASSERT_TRUE(CreerProfesseur("Durand", "Paul"));
        ASSERT_TRUE(ChercherProfesseurParNom("Durand", "Paul"));
        // The successful search has just made the teacher current, so the handle gives that
        // teacher's number.
        durand = XiNumeroCourant(cadre::Article<TProfesseur>(TableProfesseur));
    }

    // Record number of the teacher created in SetUp, to be told apart from the identifier that
    // IdentProfesseur gives for the file.
    uint32_t durand = 0;
};

// A fresh base already contains one class without a name. Its two main teachers refer to the
// unnamed teacher's record, not to 0, whereas a missing level or calendar is 0.
TEST_F(ClassesTest, NewBaseHoldsThePlaceholderWithItsDefaults)
{
    ASSERT_EQ(NombreDeClasses(), 1u);
    const uint32_t sansNom = ClasseSansNom();
    ASSERT_NE(sansNom, 0u);
    ASSERT_TRUE(cadre::Chercher(TableClasse, sansNom));
    EXPECT_TRUE(NomClasseCouranteVide());
    const TClasse& c = *Courante();
    EXPECT_EQ(V(c.ProfPrincipal), ProfesseurSansNom());
    EXPECT_EQ(V(c.ProfPrincipal2), ProfesseurSansNom());
    EXPECT_EQ(V(c.MaxMatinsTravailles), 8u);
    EXPECT_EQ(V(c.MaxApresMidisTravailles), 8u);
    EXPECT_EQ(V(c.Etablissement), EtablissementParDefaut());
    EXPECT_EQ(V(c.PasJoursEcourtesMatin), 2u);
    EXPECT_EQ(V(c.PasJoursEcourtesApresMidi), 2u);
    EXPECT_EQ(V(c.Niveau), 0u);
    EXPECT_EQ(V(c.Calendrier), 0u);
    // Without the forcing flag the placeholder cannot be deleted; other tests pass true to remove
    // it.
    EXPECT_FALSE(cadre::SupprimerCourant(TableClasse, false));
    // Calling the default creation again must add nothing when the placeholder is already there.
    CreerClassesParDefaut();
    EXPECT_EQ(NombreDeClasses(), 1u);

    // Names are unique whatever the case; a new class takes the level its name designates.
    ASSERT_TRUE(CreerClasse("5A"));
    EXPECT_FALSE(CreerClasse("5a"));
    // The name "5A" leads to the default level of rank 2, while "BTS" designates none of them and
    // leaves the level at 0.
    EXPECT_EQ(LibelleNiveauClasse(Classe("5A")), LibelleNiveauParDefaut(2));
    ASSERT_TRUE(CreerClasse("BTS"));
    EXPECT_EQ(NiveauClasse(Classe("BTS")), 0u);
    EXPECT_EQ(TexteEffectifClasse(Classe("BTS")), "-");
    // A class with no main teacher chosen holds the unnamed teacher in that field, so the question
    // is answered true for the unnamed one and false for a real one.
    EXPECT_TRUE(EstProfesseurPrincipalDeClasse(ProfesseurSansNom(), Classe("BTS")));
    EXPECT_FALSE(EstProfesseurPrincipalDeClasse(durand, Classe("BTS")));
    EXPECT_EQ(NomClasse(99), "");
}

// Compares the written bytes with a record laid out by hand, then reads that record back under
// three file versions, with overlong texts and with references that lead nowhere.
TEST_F(ClassesTest, StoredLayoutsByVersion)
{
    ASSERT_TRUE(CreerClasse("3B"));
    const uint32_t troisB = Classe("3B");
    Reecrire(troisB, [&](TClasse& c) {
        // Text is given in UTF-8 but stored in cp1252: the é goes in as the two bytes C3 A9 and is
        // expected in the file as the single byte E9, so 11 bytes become 10. The literal is split
        // after the escape because the following "e" is a hexadecimal digit and would be taken
        // into it.
        cadre::PoserTexte(&c, offsetof(TClasse, Infos), 41, "Europ\xC3\xA9" "enne");
        c.Effectif = 28;
        c.TravailEnDemiJournee = 1;
        c.MaxHeuresParJour = 14;
        c.MaxHeuresMatin = 8;
        c.MaxHeuresApresMidi = 6;
        c.MaxMatinsTravailles = 5;
        c.MaxApresMidisTravailles = 4;
        c.Calendrier = 2;
        c.ProfPrincipal = durand;
        cadre::PoserTexte(&c, offsetof(TClasse, NomDivisionGEP), 17, "3EME B");
        // Lives in memory only: the expected record has no place for it, and reading a record must
        // bring it back to 0.
        c.EstExtraite = 1;
        c.NombreJoursEcourtesMatin = 2;
        c.PasJoursEcourtesMatin = 3;
        c.NombreJoursEcourtesApresMidi = 1;
        c.PasJoursEcourtesApresMidi = 4;
    });
    // The file holds identifiers rather than record numbers for the class and what it refers to,
    // so the expected values are looked up before the record is laid out.
    const uint32_t ident = IdentClasse(troisB);
    const uint32_t niveau = IdentNiveau(NiveauParDefautDeNom("3")), prof = IdentProfesseur(durand),
                   sansProf = IdentProfesseur(ProfesseurSansNom()), etab = IdentEtablissement(EtablissementParDefaut());
    Fiche f(152);
    // A text field takes its length byte plus its maximum: the name fills 4..20 and the next text
    // 21..61. The headcount then starts at 64, the next multiple of four, leaving 62 and 63 at
    // zero.
    f.U32(0, ident).Texte(4, "3B").Texte(21, "Europ\xE9" "enne").U32(64, 28);
    f.o[68] = 1;
    f.U32(72, 14).U32(76, 8).U32(80, 6).U32(84, 5).U32(88, 4).U32(92, IdentDeCalendrier(2)).U32(96, niveau).U32(100, prof);
    // The second main teacher is written as the unnamed teacher's identifier, but the absent
    // division as a plain 0. The division name at 112 ends at 128, and the school follows at 132.
    f.U32(104, sansProf).U32(108, 0).Texte(112, "3EME B").U32(132, etab);
    f.U32(136, 2).U32(140, 3).U32(144, 1).U32(148, 4);
    // Zeroed like the expected record, so that gaps the writer leaves alone still compare equal
    // over the full 152 bytes.
    std::vector<uint8_t> o(152, 0);
    ASSERT_TRUE(cadre::Chercher(TableClasse, troisB));
    cadre::EcrireArticle(TableClasse, *cadre::Etat(TableClasse), Courante(), o.data());
    EXPECT_EQ(o, f.o);

    // One file version with its record size and the values expected for fields it may lack. The
    // four numbers are the count and step of the mornings, then the count and step of the
    // afternoons.
    struct Cas {
        uint32_t majeure;
        size_t taille;
        uint32_t etablissement;
        uint32_t ecourtes[4];
    };
    // The layouts only grow at the end: 132 bytes stop before the school, 136 add it, 152 add the
    // four shortened-day numbers. A field beyond the end gets its default, here the default
    // school, a count of 0 and a step of 2.
    const Cas cas[] = {
        {10, 132, EtablissementParDefaut(), {0, 2, 0, 2}},
        {12, 136, EtablissementParDefaut(), {0, 2, 0, 2}},
        {13, 152, EtablissementParDefaut(), {2, 3, 1, 4}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.taille);
        // A copy, so that changing the major number selects another layout without altering the
        // header of the open base.
        TypeVersion v = EnteteBaseCourante();
        v.Majeure = c.majeure;
        const cadre::Disposition& l = cadre::DispositionPourVersion(TableClasse, v);
        EXPECT_EQ(l.taille, c.taille);
        // Older layouts are prefixes of the full one, so cutting the bytes at the declared size
        // gives an old record.
        std::vector<uint8_t> fichier(f.o.begin(), f.o.begin() + std::ptrdiff_t(c.taille));
        if (c.taille == 132)
            octets::PutU32(&fichier[0], ident); // nothing at 132 on
        TClasse lu{};
        // Set beforehand to show that reading clears it, rather than finding the zero of the
        // initialisation.
        lu.EstExtraite = 1;
        // The last argument is the record's place in the file; it must come back unchanged in
        // Position.
        ASSERT_TRUE(cadre::LireArticle(TableClasse, *cadre::Etat(TableClasse), l, fichier.data(), &lu, 0x300));
        EXPECT_EQ(V(lu.Position), 0x300);
        EXPECT_EQ(cadre::LireTexte(&lu, offsetof(TClasse, Nom), 17), "3B");
        EXPECT_EQ(cadre::LireTexte(&lu, offsetof(TClasse, Infos), 41), "Europ\xC3\xA9" "enne");
        EXPECT_EQ(V(lu.Calendrier), 2u);
        // Reading turns the stored identifiers back into record numbers, which is why durand and
        // calendar 2 are expected here and not their identifiers.
        EXPECT_EQ(V(lu.Niveau), NiveauParDefautDeNom("3"));
        EXPECT_EQ(V(lu.ProfPrincipal), durand);
        EXPECT_EQ(V(lu.MaxHeuresApresMidi), 6u);
        EXPECT_EQ(cadre::LireTexte(&lu, offsetof(TClasse, NomDivisionGEP), 17), "3EME B");
        EXPECT_EQ(V(lu.Etablissement), c.etablissement);
        EXPECT_EQ(V(lu.NombreJoursEcourtesMatin), c.ecourtes[0]);
        EXPECT_EQ(V(lu.PasJoursEcourtesMatin), c.ecourtes[1]);
        EXPECT_EQ(V(lu.NombreJoursEcourtesApresMidi), c.ecourtes[2]);
        EXPECT_EQ(V(lu.PasJoursEcourtesApresMidi), c.ecourtes[3]);
        // The unary plus promotes the field to an int, which makes a temporary for the macro just
        // as V does.
        EXPECT_EQ(+lu.EstExtraite, 0);
    }

    // Length bytes over their fields are cut to 16, 40 and 16 characters.
    Fiche longue = f;
    // The three length bytes 200, 255 and 17 claim more than the 16, 40 and 16 characters
    // available. The 17 is the boundary case, only one too many: taken as it is, it would add the
    // byte after the field to the text.
    longue.Texte(4, "ABCDEFGHIJKLMNOP", 200).Texte(21, std::string(40, 'i'), 255).Texte(112, "DIVISIONGEP12345", 17);
    TClasse lu{};
    ASSERT_TRUE(cadre::LireArticle(TableClasse, *cadre::Etat(TableClasse), cadre::DispositionCourante(TableClasse),
                                   longue.o.data(), &lu, 0));
    EXPECT_EQ(lu.Nom[0], 16);
    EXPECT_EQ(lu.Infos[0], 40);
    EXPECT_EQ(lu.NomDivisionGEP[0], 16);
    EXPECT_EQ(cadre::LireTexte(&lu, offsetof(TClasse, NomDivisionGEP), 17), "DIVISIONGEP12345");

    // A reference that does not resolve leaves the record out.
    struct Refus {
        size_t position;
        uint32_t valeur;
    };
    // One reference is spoilt at a time: calendar, level, both main teachers, division and school.
    // A 0 is refused at 104, where a teacher's identifier is required, although the same 0 at 108
    // was accepted above as "no division".
    for (const Refus& r : {Refus{92, 109}, Refus{96, 99}, Refus{100, 99}, Refus{104, 0}, Refus{108, 99},
                           Refus{132, 99}}) {
        SCOPED_TRACE(r.position);
        // Starts again from the valid record, so that a refusal can only come from the single
        // value changed.
        Fiche mauvaise = f;
        mauvaise.U32(r.position, r.valeur);
        EXPECT_FALSE(cadre::LireArticle(TableClasse, *cadre::Etat(TableClasse),
                                        cadre::DispositionCourante(TableClasse), mauvaise.o.data(), &lu, 0));
    }
}

TEST_F(ClassesTest, OldBaseDeclaresItsSizeAndLoadsAtTheDefaultSchool)
{
    for (const auto& [majeure, taille] : {std::pair{10u, 132u}, std::pair{12u, 136u}, std::pair{13u, 152u}}) {
        // The version must be in the header before the tables are recreated, since the declared
        // record size is expected to follow it.
        EnteteBaseCourante().Majeure = majeure;
        RecreerToutesLesTables();
        // Looked up again in each round, because the tables have just been recreated and an
        // earlier pointer cannot be relied on.
        TNetXi* t = BaseCourante()->ChercherTable("CLASSE");
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->TailleDeclaree, taille);
        // The placeholder is made after loading when the base had none.
        ASSERT_TRUE(t->SurApresLecture && t->SurApresLecture(*t));
        EXPECT_NE(ClasseSansNom(), 0u);
    }
}

TEST_F(ClassesTest, CheckRepairsThePlaceholderThenOneReferenceAClassAPass)
{
    // Forced deletion is the way to obtain a base without its placeholder.
    ASSERT_TRUE(cadre::Supprimer(TableClasse, ClasseSansNom(), true));
    // With the first argument false the check only reports: the message appears and the class is
    // still missing afterwards.
    EXPECT_FALSE(VerifierTableClasse(false, true));
    EXPECT_EQ(boite.Textes(), std::vector<std::string>{"Il manque la Classe par d\xC3\xA9" "faut"});
    EXPECT_EQ(ClasseSansNom(), 0u);
    boite.Effacer();
    // A pass that repairs still returns false because it found something; only the following pass,
    // with nothing left to correct, returns true.
    EXPECT_FALSE(VerifierTableClasse(true, true));
    EXPECT_NE(ClasseSansNom(), 0u);
    EXPECT_TRUE(VerifierTableClasse(true, true));

    ASSERT_TRUE(CreerClasse("4C"));
    const uint32_t c = Classe("4C");
    // Two references without a record are written directly, since the setters would refuse them.
    Reecrire(c, [](TClasse& k) {
        k.Calendrier = 7;
        k.Niveau = 70;
    });
    boite.Effacer();
    EXPECT_FALSE(VerifierTableClasse(true, true));
    EXPECT_EQ(boite.Textes(), std::vector<std::string>{"NumeroCalendrier incorrect pour la classe Classe : Nom = '4C';"});
    ASSERT_TRUE(cadre::Chercher(TableClasse, c));
    EXPECT_EQ(V(Courante()->Calendrier), 0u);
    // The pass stops at the first wrong reference of the class: the calendar is back to 0 while
    // the level is still 70. The second pass corrects the level and the third returns true.
    EXPECT_EQ(V(Courante()->Niveau), 70u);
    boite.Effacer();
    EXPECT_FALSE(VerifierTableClasse(true, true));
    EXPECT_EQ(boite.Textes(), std::vector<std::string>{"NumeroNiveau incorrect pour la classe Classe : Nom = '4C';"});
    EXPECT_TRUE(VerifierTableClasse(true, true));
}

// After an old-format base, the stream's numbers of calendars, levels and divisions become records.
TEST_F(ClassesTest, OldFormatReferencesTakeTheirTranslationOrBecomeNone)
{
    ASSERT_TRUE(CreerClasse("A"));
    ASSERT_TRUE(CreerClasse("B"));
    const uint32_t a = Classe("A"), b = Classe("B"), sixieme = NiveauParDefautDeNom("6");
    // These are numbers as an old stream gives them, not record numbers of this base; they mean
    // nothing until translated.
    Reecrire(a, [](TClasse& k) {
        k.Calendrier = 1;
        k.Niveau = 3;
        k.DivisionGEP = 4;
    });
    Reecrire(b, [](TClasse& k) {
        k.Calendrier = 5;
        k.Niveau = 1;
        k.DivisionGEP = 0;
    });
    // The translations must exist before pairs are added, and are destroyed at the end so that
    // none remain for later work.
    InitialiserTranslations();
    // Reads as table, number in the stream, record number here. Calendar 1 becomes 2, level 1
    // becomes the default level of "6", and division 3 becomes 7, a pair that neither class uses.
    AjouterTranslation(ContexteTable("CALENDRIER"), 1, 2);
    AjouterTranslation(ContexteTable("NIVEAU"), 1, sixieme);
    AjouterTranslation(ContexteTable("DIVISIONGEP"), 3, 7);
    RetraduireReferencesClasses();
    struct Attendu {
        uint32_t classe, calendrier, niveau, division;
    };
    // Class A had calendar 1, level 3 and division 4: only the calendar has a translation, giving
    // 2, 0 and 0. Class B had 5, 1 and 0: only the level has one. A number without translation
    // becomes 0 instead of being kept, as it could designate an unrelated record here.
    for (const Attendu& x : {Attendu{a, 2, 0, 0}, Attendu{b, 0, sixieme, 0}}) {
        ASSERT_TRUE(cadre::Chercher(TableClasse, x.classe));
        EXPECT_EQ(V(Courante()->Calendrier), x.calendrier);
        EXPECT_EQ(V(Courante()->Niveau), x.niveau);
        EXPECT_EQ(V(Courante()->DivisionGEP), x.division);
    }
    DetruireTranslations();
}

TEST_F(ClassesTest, Traces)
{
    // The second argument is a mask of fields, one bit each; 8 is bit 3, the name.
    EXPECT_EQ(TracerClasse(ClasseSansNom(), 8), "Classe : Nom = '';");
    EXPECT_EQ(TracerClasse(12, 8), "Classe N\xC2\xB0" "12 inconnu");
    // The text given is added at the end and the last argument indents the line, here by two
    // spaces. Both apply even when the class does not exist.
    EXPECT_EQ(TracerClasse(12, 8, "x", false, false, 2), "  Classe N\xC2\xB0" "12 inconnu x");
    ASSERT_TRUE(CreerClasse("6A"));
    const uint32_t c = Classe("6A");
    Reecrire(c, [&](TClasse& k) {
        k.Calendrier = 1;
        k.ProfPrincipal = durand;
        // Stored in steps of 30 minutes but traced in hours, so 12 appears as 6. The maximum of
        // mornings is a plain count and is printed unchanged.
        k.MaxHeuresParJour = 12;
        k.MaxMatinsTravailles = 4;
        k.Effectif = 25;
        cadre::PoserTexte(&k, offsetof(TClasse, NomDivisionGEP), 17, "6A");
        k.NombreJoursEcourtesMatin = 2;
    });
    // Selects the name, headcount, daily maximum, mornings, division name and school. The
    // shortened mornings were given a value too, but their bit is not set, so they must not
    // appear.
    const uint64_t champs = (1u << 3) | (1u << 5) | (1u << 6) | (1u << 9) | (1u << 16) | (1u << 18);
    EXPECT_EQ(TracerClasse(c, champs), "Classe : Nom = '6A'; Effectif = 25; MaxHeuresParJour = 6; MaxMatinsTravailles = 4; "
                                       "NomDivisionGEP = '6A;' Etablissement = " +
                                           NomEtablissement(EtablissementParDefaut()));
    const std::string niveau = std::to_string(NiveauParDefautDeNom("6"));
    // Bits 11, 12, 13 and 15 select the references. With both flags on, they are printed as
    // numbers and the records they lead to follow on indented lines separated by CR LF. The
    // division is 0 and gets no such line.
    EXPECT_EQ(TracerClasse(c, (1u << 11) | (1u << 12) | (1u << 13) | (1u << 15), "", true, true),
              "Classe : Calendrier = " + std::to_string(IdentDeCalendrier(1)) + "; Niveau = 1; ProfPrincipal = " +
                  std::to_string(IdentProfesseur(durand)) +
                  "; DivisionGEP = 0;\r\n"
                  "  Calendrier : Libelle = 'C1';\r\n"
                  "  Niveau : Libelle = '" + LibelleNiveauParDefaut(1) + "';\r\n"
                  "  Professeur : Nom = 'Durand';");
}

TEST_F(ClassesTest, SettersTableOfCases)
{
    ASSERT_TRUE(CreerClasse("5A"));
    const uint32_t a = Classe("5A"), sansNom = ClasseSansNom();
    ASSERT_TRUE(CreerProfesseur("Martin", "Anne"));
    ASSERT_TRUE(ChercherProfesseurParNom("Martin", "Anne"));
    const uint32_t martin = XiNumeroCourant(cadre::Article<TProfesseur>(TableProfesseur));
    // Creates a level outside the default ones and returns its number, or 0 on failure. EXPECT is
    // used because ASSERT returns without a value, which a lambda returning a number does not
    // allow.
    const uint32_t cap = [] {
        EXPECT_TRUE(CreerNiveau("CAP"));
        return NiveauParDefautDeNom("") == 0 && ChercherNiveauParLibelle("CAP")
                   ? XiNumeroCourant(cadre::Article<TNiveau>(TableNiveau))
                   : 0u;
    }();

    // One setter with a predicate on the record it should have changed. The setter works on the
    // current class and takes no class number, so the loop below chooses the target.
    struct Cas {
        const char* nom;
        bool surSansNom; // also taken by the placeholder
        std::function<bool()> modifier;
        std::function<bool(const TClasse&)> verifier;
    };
    const Cas cas[] = {
        {"calendrier", true, [] { return ModifierCalendrierClasseCourante(2); },
         [](const TClasse& c) { return c.Calendrier == 2; }},
        {"niveau", true, [&] { return ModifierNiveauClasseCourante(cap, false); },
         [&](const TClasse& c) { return c.Niveau == cap; }},
        {"professeur principal", true, [&] { return ModifierProfPrincipalClasseCourante(durand); },
         [&](const TClasse& c) { return c.ProfPrincipal == durand; }},
        {"division GEP", true, [] { return ModifierDivisionGEPClasseCourante(0); },
         [](const TClasse& c) { return c.DivisionGEP == 0; }},
        {"établissement", true, [] { return ModifierEtablissementClasseCourante(EtablissementParDefaut()); },
         [](const TClasse& c) { return c.Etablissement == EtablissementParDefaut(); }},
        {"nom", false, [] { return ModifierNomClasseCourante("5B"); },
         [](const TClasse& c) { return cadre::LireTexte(&c, offsetof(TClasse, Nom), 17) == "5B"; }},
        {"effectif", false, [] { return ModifierEffectifClasseCourante(30); },
         [](const TClasse& c) { return c.Effectif == 30; }},
        {"infos", false, [] { return ModifierInfosClasseCourante("Bilangue"); },
         [](const TClasse& c) { return cadre::LireTexte(&c, offsetof(TClasse, Infos), 41) == "Bilangue"; }},
        {"limite", false, [] { return ModifierMaxMatinsTravaillesClasseCourante(4); },
         [](const TClasse& c) { return c.MaxMatinsTravailles == 4; }},
        {"jours écourtés", false, [] { return ModifierNombreJoursEcourtesMatinClasseCourante(2); },
         [](const TClasse& c) { return c.NombreJoursEcourtesMatin == 2; }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // The same value is tried on an ordinary class, which must accept it, and on the
        // placeholder, which accepts references but refuses a name, a headcount, a text or a
        // limit.
        for (uint32_t classe : {a, sansNom}) {
            ASSERT_TRUE(cadre::Chercher(TableClasse, classe));
            // The depth of the treatment stack is taken before the call and must be the same after
            // it, for a refusal as well as a success; otherwise a treatment would stay open for
            // what follows.
            const size_t pile = PileDesTraitements().Nombre();
            const bool attendu = classe == a || c.surSansNom;
            EXPECT_EQ(c.modifier(), attendu);
            EXPECT_EQ(PileDesTraitements().Nombre(), pile);
            // Reads the class again from the table, so that the predicate sees what was stored and
            // not a value left in the work area by a refused change.
            ASSERT_TRUE(cadre::Chercher(TableClasse, classe));
            EXPECT_EQ(c.verifier(*Courante()), attendu);
        }
    }

    // Names are unique whatever the case; references must exist.
    ASSERT_TRUE(CreerClasse("5C"));
    ASSERT_TRUE(ChercherClasseDeNom("5C"));
    // The table of cases above has renamed "5A" to "5B", so "5b" is already taken and "5C" keeps
    // its name.
    EXPECT_FALSE(ModifierNomClasseCourante("5b"));
    EXPECT_FALSE(ModifierCalendrierClasseCourante(9));
    EXPECT_FALSE(ModifierNiveauClasseCourante(99, false));
    EXPECT_FALSE(ModifierProfPrincipalClasseCourante(99));
    EXPECT_FALSE(ModifierDivisionGEPClasseCourante(99));
    EXPECT_FALSE(ModifierEtablissementClasseCourante(99));

    // A day maximum caps the half-days; 0 caps nothing.
    const uint32_t c5 = Classe("5C");
    ASSERT_TRUE(ModifierMaxHeuresMatinClasse(c5, 8));
    ASSERT_TRUE(ModifierMaxHeuresApresMidiClasse(c5, 5));
    // Lowering the day to 6 steps cuts the morning from 8 to 6 and leaves the afternoon at 5,
    // which already fits.
    ASSERT_TRUE(ModifierMaxHeuresParJourClasse(c5, 6));
    ASSERT_TRUE(cadre::Chercher(TableClasse, c5));
    EXPECT_EQ(V(Courante()->MaxHeuresMatin), 6u);
    EXPECT_EQ(V(Courante()->MaxHeuresApresMidi), 5u);
    // With the day maximum at 0 there is no limit, and the morning can go to 9.
    ASSERT_TRUE(ModifierMaxHeuresParJourClasseCourante(0));
    ASSERT_TRUE(ModifierMaxHeuresMatinClasseCourante(9));
    EXPECT_EQ(V(Courante()->MaxHeuresMatin), 9u);
    ASSERT_TRUE(ModifierMaxHeuresParJourClasseCourante(7));
    // The cap also works in the other order: the day is already at 7, so asking for 8 in the
    // morning succeeds but stores 7. Success therefore does not mean that the value was taken as
    // given.
    ASSERT_TRUE(ModifierMaxHeuresMatinClasseCourante(8));
    EXPECT_EQ(V(Courante()->MaxHeuresMatin), 7u);

    // Shortened days within the grid: 5 days, 20 steps a day.
    ASSERT_TRUE(ModifierNombreJoursEcourtesMatinClasseCourante(9));
    ASSERT_TRUE(ModifierPasJoursEcourtesMatinClasseCourante(25));
    ASSERT_TRUE(ModifierNombreJoursEcourtesApresMidiClasseCourante(5));
    ASSERT_TRUE(ModifierPasJoursEcourtesApresMidiClasseCourante(20));
    EXPECT_EQ(V(Courante()->NombreJoursEcourtesMatin), 5u);
    EXPECT_EQ(V(Courante()->PasJoursEcourtesMatin), 19u);
    EXPECT_EQ(V(Courante()->NombreJoursEcourtesApresMidi), 5u);
    EXPECT_EQ(V(Courante()->PasJoursEcourtesApresMidi), 19u);
    ASSERT_TRUE(ModifierPasJoursEcourtesApresMidiClasseCourante(19));
    EXPECT_EQ(V(Courante()->PasJoursEcourtesApresMidi), 19u);

    // The first main teacher is filled first.
    ASSERT_TRUE(ModifierProfPrincipal2ClasseCourante(durand));
    EXPECT_EQ(V(Courante()->ProfPrincipal), durand);
    ASSERT_TRUE(ModifierProfPrincipal2ClasseCourante(martin));
    EXPECT_EQ(V(Courante()->ProfPrincipal2), martin);
    // Emptying the first place moves the second teacher up, so the second is never filled while
    // the first is empty.
    ASSERT_TRUE(ModifierProfPrincipalClasseCourante(ProfesseurSansNom()));
    EXPECT_EQ(V(Courante()->ProfPrincipal), martin);
    EXPECT_EQ(V(Courante()->ProfPrincipal2), ProfesseurSansNom());
    ASSERT_TRUE(ModifierProfPrincipal2ClasseCourante(durand));
    // The teacher already in second place is given the first: the previous one is replaced and the
    // second place is emptied, so the same person does not hold both.
    ASSERT_TRUE(ModifierProfPrincipalClasseCourante(durand));
    EXPECT_EQ(V(Courante()->ProfPrincipal), durand);
    EXPECT_EQ(V(Courante()->ProfPrincipal2), ProfesseurSansNom());
}

TEST_F(ClassesTest, ListFormsAndNotifications)
{
    ASSERT_TRUE(CreerClasse("A"));
    ASSERT_TRUE(CreerClasse("B"));
    const uint32_t a = Classe("A"), b = Classe("B"), sansNom = ClasseSansNom();
    TListeCardinaux liste{};
    InitialiserListeCardinaux(liste);
    // The numbers are inserted in sorted order whatever the order of the calls, with the
    // placeholder among them to cause one refusal.
    for (uint32_t n : {a, sansNom, b})
        AjouterDansListeTriee(n, liste);
    // The list goes in with the classes to modify and comes out with those that refused: the two
    // named classes are removed and the placeholder stays. The result is true even though one
    // class was refused.
    EXPECT_TRUE(ModifierInfosClassesDuTableau(liste, "Option"));
    ASSERT_EQ(liste.Nombre, 1u);
    EXPECT_EQ(liste.Elements[0], sansNom);
    EXPECT_EQ(InfosClasse(a), "Option");
    EXPECT_EQ(InfosClasse(b), "Option");
    // Only the placeholder is left in the list, so no class can be modified and the result is
    // false.
    EXPECT_FALSE(ModifierInfosClassesDuTableau(liste, "Option"));
    LibererListeCardinaux(liste);
    TListeCardinaux vide{};
    InitialiserListeCardinaux(vide);
    // An empty list counts as a success, even with school 99, which the setter for a single class
    // refuses.
    EXPECT_TRUE(ModifierEffectifClassesDuTableau(vide, 3));
    EXPECT_TRUE(ModifierEtablissementClassesDuTableau(vide, 99));
    LibererListeCardinaux(vide);

    std::vector<std::pair<uint32_t, uint32_t>> calendriersDonnes;
    std::vector<std::vector<uint32_t>> niveauxDonnes;
    CrochetsClasses crochets;
    crochets.CalendrierModifie = [&](uint32_t c, uint32_t k) { calendriersDonnes.emplace_back(c, k); };
    crochets.NiveauModifie = [&](uint32_t c, uint32_t ancien, uint32_t nouveau, bool reporter) {
        niveauxDonnes.push_back({c, ancien, nouveau, reporter ? 1u : 0u});
    };
    // Declared after the vectors and the hooks, so it is destroyed before them and the lambdas
    // never outlive what they capture by reference.
    TInstallationCrochet installation(CrochetsDesClasses(), crochets);
    ASSERT_TRUE(ChercherClasseDeNom("A"));
    ASSERT_TRUE(ModifierCalendrierClasseCourante(1));
    const uint32_t sixieme = NiveauParDefautDeNom("6");
    ASSERT_TRUE(ModifierNiveauClasseCourante(sixieme, true));
    ASSERT_TRUE(ModifierNiveauClasseCourante(sixieme, true)); // unchanged: nothing told
    EXPECT_EQ(calendriersDonnes, (std::vector<std::pair<uint32_t, uint32_t>>{{a, 1}}));
    // The row holds the class, its previous level 0, the new level, and 1 for the flag passed as
    // the setter's second argument. A single row also shows that repeating the same level notified
    // nothing.
    EXPECT_EQ(niveauxDonnes, (std::vector<std::vector<uint32_t>>{{a, 0, sixieme, 1}}));
}

TEST_F(ClassesTest, ADeletedClassTakesItsPartitionsAndItsParts)
{
    ASSERT_TRUE(CreerClasse("4A"));
    ASSERT_TRUE(CreerClasse("4B"));
    const uint32_t a = Classe("4A"), b = Classe("4B");
    // Creates a partition and returns its number, read from the handle because the new record is
    // then the current one.
    auto partition = [](uint32_t classe, const char* nom) {
        EXPECT_TRUE(CreerPartition(nom, classe, 0));
        return XiNumeroCourant(cadre::Handle(TablePartition));
    };
    // The partition is created while the arguments are evaluated, so it exists before the part
    // that refers to it.
    ASSERT_TRUE(CreerPartieDeClasse("Anglais", a, partition(a, "Langues"), false));
    ASSERT_TRUE(CreerPartieDeClasse("Autre", b, partition(b, "Groupes"), false));
    ASSERT_TRUE(cadre::Chercher(TableClasse, a));
    ASSERT_TRUE(SupprimerClasseCourante(true, false));
    EXPECT_TRUE(PartitionsDeClasse(a).empty());
    EXPECT_TRUE(PartiesDeLaClasse(a).empty());
    // The second class keeps its part, which shows that the cascade is limited to the class
    // deleted.
    EXPECT_EQ(PartiesDeLaClasse(b).size(), 1u);
}

TEST_F(ClassesTest, TheConstraintsAndStatisticsFollowANewClassAndADeletedOne)
{
    // Journal shared by the hooks, so that one comparison at the end checks both which were called
    // and in what order.
    std::vector<std::string> vu;
    CrochetsClasses crochets;
    crochets.ClasseCreee = [&](uint32_t c) { vu.push_back("disponibilites " + NomClasse(c)); };
    crochets.CreerContraintesMatiere = [&](uint32_t c) { vu.push_back("contraintes " + NomClasse(c)); };
    crochets.CreerStatistiques = [&](uint32_t c) {
        // Whatever the earlier steps made current, the new class is read back.
        EXPECT_EQ(NomClasseCourante(), NomClasse(c));
        // Moves the table away from the new class on purpose; the creation must still end with
        // "3C" current, as checked after it.
        ASSERT_TRUE(ChercherClasseSansNom());
        vu.push_back("statistiques " + NomClasse(c));
    };
    // Notes the number, not the name, so the entry does not depend on the record still being
    // readable during the deletion.
    crochets.SupprimerStatistiques = [&](uint32_t c) { vu.push_back("fin statistiques " + std::to_string(c)); };
    TInstallationCrochet installation(CrochetsDesClasses(), crochets);
    ASSERT_TRUE(CreerClasse("3C"));
    EXPECT_EQ(NomClasseCourante(), "3C");
    const uint32_t c = Classe("3C"), sansNom = ClasseSansNom();
    // Nothing is made for the placeholder, nor for a class refused.
    ASSERT_TRUE(cadre::Supprimer(TableClasse, sansNom, true));
    CreerClassesParDefaut();
    EXPECT_FALSE(CreerClasse("3c"));
    ASSERT_TRUE(ChercherClasseDeNom("3C"));
    ASSERT_TRUE(SupprimerClasseCourante(false, false));
    EXPECT_EQ(vu, (std::vector<std::string>{"disponibilites 3C", "contraintes 3C", "statistiques 3C",
                                            "fin statistiques " + std::to_string(sansNom),
                                            "fin statistiques " + std::to_string(c)}));
}

TEST_F(ClassesTest, DeletionRunsItsStepsInOrderAndKeepsThePlaceholder)
{
    std::vector<int32_t> ordre;
    std::vector<bool> drapeaux;
    // Registered from 24 down to 1, so that an ascending result can only come from the ranks and
    // not from the order of registration.
    for (int32_t rang = 24; rang >= 1; --rang)
        cadre::InscrireEtapeSuppression(TableClasse, rang, [&, rang](uint32_t) {
            ordre.push_back(rang);
            // Samples the deletion flag within each step: it must be up during the 24 steps and
            // down again once the deletion returns.
            drapeaux.push_back(DrapeauSuppressionClasse());
        });
    ASSERT_TRUE(CreerClasse("A"));
    ASSERT_TRUE(ChercherClasseDeNom("A"));
    ASSERT_TRUE(SupprimerClasseCourante(true, false));
    std::vector<int32_t> attendu;
    for (int32_t rang = 1; rang <= 24; ++rang)
        attendu.push_back(rang);
    EXPECT_EQ(ordre, attendu);
    EXPECT_EQ(drapeaux, std::vector<bool>(24, true));
    EXPECT_FALSE(DrapeauSuppressionClasse());
    EXPECT_EQ(attendu.back(), RangSuppressionClasse::Publications);

    ASSERT_TRUE(CreerClasse("B"));
    ASSERT_TRUE(CreerClasse("C"));
    ASSERT_TRUE(ChercherClasseSansNom());
    // The placeholder is current here and refuses to go. Deleting the whole set then removes the
    // named classes and leaves it alone.
    EXPECT_FALSE(SupprimerClasseCourante(false, false));
    SupprimerToutesLesClasses(false);
    EXPECT_EQ(NombreDeClasses(), 1u);
    EXPECT_NE(ClasseSansNom(), 0u);

    // A level deleted leaves its classes without level.
    ASSERT_TRUE(CreerClasse("6A"));
    const uint32_t sixieme = NiveauParDefautDeNom("6");
    ASSERT_EQ(NiveauClasse(Classe("6A")), sixieme);
    ASSERT_TRUE(cadre::Chercher(TableNiveau, sixieme));
    // The result combines flags: this level is both one of the defaults and used by the class
    // "6A". The level "CAP" below has only the second flag.
    EXPECT_EQ(NiveauCourantUtilise(0xFFFF), UtilisationNiveau::ParDefaut | UtilisationNiveau::Classes);
    ASSERT_TRUE(CreerNiveau("CAP"));
    ASSERT_TRUE(ChercherNiveauParLibelle("CAP"));
    const uint32_t cap = XiNumeroCourant(cadre::Article<TNiveau>(TableNiveau));
    // Moves the class to the new level. The level table is then positioned again, because the two
    // calls that follow work on its current record.
    ASSERT_TRUE(ChercherClasseDeNom("6A"));
    ASSERT_TRUE(ModifierNiveauClasseCourante(cap, false));
    ASSERT_TRUE(cadre::Chercher(TableNiveau, cap));
    // Used by a class: deleted all the same, the class detached first.
    EXPECT_EQ(NiveauCourantUtilise(0xFFFF), UtilisationNiveau::Classes);
    ASSERT_TRUE(SupprimerNiveauCourant(false));
    EXPECT_EQ(NiveauClasse(Classe("6A")), 0u);
}

// Two bases with the real calendar table: the destination in the fixture's slot, the source in the next.
class FusionClassesTest : public vok::test::TablesDeTest {
protected:
    static constexpr int32_t Slot = 27, Source = Slot + 1;
    vok::test::MessagesEnregistres boite;
    FusionClassesTest() : TablesDeTest(Slot, {&TableClasse, &TableCalendrier}) {}

    // A class to create, with its calendar given by rank because record numbers are known only
    // once the calendars exist.
    struct ClasseVoulue {
        const char* nom;
        int32_t rangCalendrier; // 0 none
    };
    // The current base emptied, given calendars A and B (ranks 1 and 2) when asked, and the classes.
    static void Remplir(bool calendriers, std::initializer_list<ClasseVoulue> classes)
    {
        RecreerToutesLesTables();
        InitialiserToutesLesTables();
        if (calendriers) {
            ASSERT_TRUE(CreerCalendrier("A", 0, 1));
            ASSERT_TRUE(CreerCalendrier("B", 1, 2));
        }
        for (const ClasseVoulue& c : classes) {
            ASSERT_TRUE(CreerClasse(c.nom));
            if (c.rangCalendrier != 0) {
                // Applies to the class just created, which the creation leaves current.
                ASSERT_TRUE(ModifierCalendrierClasseCourante(CalendrierDuRang(uint32_t(c.rangCalendrier))));
            }
        }
    }

    // One table's step of the merge from the source, in the phase given.
    static bool Etape(const char* table, TDonneesFusion& donnees, uint8_t demandee, uint8_t phase)
    {
        TypeTransfertBases transfert;
        transfert.Source = Source;
        transfert.Destination = Slot;
        transfert.PhaseDemandee = demandee;
        transfert.PhaseCourante = phase;
        transfert.Donnees = &donnees;
        // Both tables are taken from their slots, so the result does not depend on which base is
        // current.
        TNetXi* d = BasesOuvertes()[Slot]->ChercherTable(table);
        TNetXi* s = BasesOuvertes()[Source]->ChercherTable(table);
        // Reports a missing table or callback as a failure; the return line repeats the tests so
        // that nothing null is called.
        EXPECT_TRUE(d && s && d->SurTransfert);
        return d && s && d->SurTransfert(*s, *d, transfert);
    }
};

TEST_F(FusionClassesTest, TheCheckRefusesANamesakeOfAnotherCalendarUnlessOneIsForcedOrInAConversion)
{
    struct Cas {
        const char* nom;
        bool calendriersSource;
        ClasseVoulue source;
        uint8_t demandee;
        bool accepte;
    };
    // The destination has "5A" on calendar A and "5B" without one. Only a class of the same name
    // is compared, so "6C" passes with any calendar, while "5A" on B, or a calendar on one side
    // only, is refused. A conversion accepts the difference.
    const Cas cas[] = {
        {"même calendrier", true, {"5A", 1}, GenreFusion, true},
        {"autre calendrier", true, {"5A", 2}, GenreFusion, false},
        {"calendrier contre aucun", true, {"5B", 1}, GenreFusion, false},
        {"aucun contre calendrier", true, {"5A", 0}, GenreFusion, false},
        {"aucun des deux côtés", true, {"5B", 0}, GenreFusion, true},
        {"classe nouvelle", true, {"6C", 2}, GenreFusion, true},
        {"conversion", true, {"5A", 2}, GenreConversion, true},
        // The source has no calendar: one is forced, nothing is compared.
        {"calendrier imposé", false, {"5A", 0}, GenreFusion, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Remplir(true, {{"5A", 1}, {"5B", 0}});
        {
            // The guard makes the source current for this block only; the destination is current
            // again for the steps that follow.
            BaseCouranteGuard g(Source);
            Remplir(c.calendriersSource, {c.source});
        }
        InitialiserTranslations();
        TDonneesFusion donnees;
        boite.Effacer();
        // The calendar step comes first because the check on classes needs the calendar case it
        // establishes in donnees.
        ASSERT_TRUE(Etape("CALENDRIER", donnees, c.demandee, 0));
        EXPECT_EQ(Etape("CLASSE", donnees, c.demandee, 0), c.accepte);
        if (c.accepte) {
            EXPECT_TRUE(boite.Textes().empty());
        } else {
            EXPECT_EQ(boite.Textes(), std::vector<std::string>{TraduireCle("WinFusionImpossible") + "\r\n" +
                                                               TraduireCle("WinFusionErreurCalendrierClasse")});
        }
    }
}

TEST_F(FusionClassesTest, ClassesBroughtOverTakeTheForcedCalendarAndLoseAnUnknownDivisionUnlessConverted)
{
    for (const uint8_t demandee : {GenreFusion, GenreConversion}) {
        SCOPED_TRACE(int(demandee));
        Remplir(true, {{"5A", 1}});
        // The last class created by Remplir is still current, so its number can be read directly.
        const uint32_t cinqA = XiNumeroCourant(cadre::Handle(TableClasse));
        {
            BaseCouranteGuard g(Source);
            // Without calendars in the source, the merge has to impose one of the destination's,
            // which is the case tested here.
            Remplir(false, {{"5A", 0}, {"6C", 0}, {"4D", 0}});
            InitialiserDivisionGEPCourante();
            FixerNomDivisionGEPCourante("4EME D");
            ASSERT_TRUE(AjouterDivisionGEPCourante());
            const uint32_t division = XiNumeroCourant(cadre::Handle(TableDivisionGEP));
            ASSERT_TRUE(ChercherClasseDeNom("4D"));
            // Gives "4D" a division for which no translation is added later; its fate is what
            // separates the two kinds of merge.
            ASSERT_TRUE(ModifierDivisionGEPClasseCourante(division));
        }
        InitialiserTranslations();
        // The teachers and schools the classes name, as their own steps would have matched them.
        {
            BaseCouranteGuard g(Source);
            // The source numbers are read while that base is current. The inner guard then
            // switches to the destination, where the same functions give the matching numbers, so
            // each pair goes from source to destination.
            const uint32_t prof = ProfesseurSansNom(), etab = EtablissementParDefaut();
            BaseCouranteGuard d(Slot);
            AjouterTranslation(ContexteTable("PROFESSEUR"), prof, ProfesseurSansNom());
            AjouterTranslation(ContexteTable("ETABLISSEMENT"), etab, EtablissementParDefaut());
        }
        TDonneesFusion donnees;
        ASSERT_TRUE(Etape("CALENDRIER", donnees, demandee, 0));
        ASSERT_EQ(donnees.Options.CasCalendrier(), EtatFusion::CalendriersDestination);
        // Chosen between the calendar step, which finds that a choice is needed, and the class
        // steps, which use it.
        donnees.Options.Calendrier = CalendrierDuRang(2);
        ASSERT_TRUE(Etape("CLASSE", donnees, demandee, 0));
        // The levels are transferred before the classes, so that the references to them can be
        // translated when the classes arrive.
        ASSERT_TRUE(Etape("NIVEAU", donnees, demandee, demandee));
        ASSERT_TRUE(Etape("CLASSE", donnees, demandee, demandee));
        // The namesake stays as it was; the new classes take the calendar chosen.
        EXPECT_EQ(CalendrierRessource(2, cinqA), CalendrierDuRang(1));
        const uint32_t sixC = Classe("6C"), quatreD = Classe("4D");
        ASSERT_NE(sixC, 0u);
        EXPECT_EQ(CalendrierRessource(2, sixC), CalendrierDuRang(2));
        // In a merge, "4D" arrives with its division reference set to 0 but keeps the division's
        // name as text. In a conversion the unresolved reference excludes the class altogether.
        if (demandee == GenreFusion) {
            ASSERT_NE(quatreD, 0u);
            ASSERT_TRUE(cadre::Chercher(TableClasse, quatreD));
            EXPECT_EQ(V(Courante()->DivisionGEP), 0u);
            EXPECT_EQ(NomDivisionGEPClasseCourante(), "4EME D");
        } else {
            EXPECT_EQ(quatreD, 0u);
        }
    }
}

} // namespace test_classes
