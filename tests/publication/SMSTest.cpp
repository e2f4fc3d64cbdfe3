/*
 * Checks SMS and SMS templates at two levels: the records in the tables, and the exact bytes and
 * saved base they turn into. The record layer works on a current record: a creation or a search
 * moves it, and many calls here read or change whatever it points to, so the order of calls inside
 * a test matters. A record has two numbers: the running number used between tables in memory, and
 * the Ident written to the file, and tests convert from one to the other where they compare bytes.
 * SMSTest works on tables in memory, while SMSEnregistres saves a base, closes it and opens it
 * again.
 */
#include "publication/WinSMS.h"

#include "datafile/BaseCourante.h"
#include "datafile/CadreTables.h"
#include "datafile/FichiersBase.h"
#include "datafile/OuvertureBase.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "framework/base/Octets.h"
#include "framework/base/Dictionnaire.h"
#include "model/records/Civilites.h"
#include "model/records/OperationsEleves.h"
#include "model/records/Professeurs.h"
#include "model/records/Responsables.h"
#include "publication/ClientSMS.h"
#include "publication/WinSMSType.h"
#include "settings/InfosBase.h"
#include "support/BaseOuverte.h"
#include "support/EleveDeTest.h"
#include "support/MessagesEnregistres.h"
#include "support/TablesDeTest.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace sms_test {

// Encodes one in-memory record into its file form, so a test can compare the whole image at once.
// The size is given by the caller and must cover the full record.
std::vector<uint8_t> Fichier(const cadre::Table& t, uint32_t taille, const void* article)
{
    // Zero-filled like the expected images, so bytes the writer leaves alone compare equal.
    std::vector<uint8_t> v(taille, 0);
    cadre::EcrireArticle(t, *cadre::Etat(t), article, v.data());
    return v;
}

// Writes a text as the file holds it: a length byte, then the characters, with no terminator.
// "Retard" at 6 puts the value 6 in byte 6 and the letters in bytes 7 to 12. The text must already
// be in the file's character set, fit in the vector, and be at most 255 bytes long for its length
// to fit.
void PoserTexte(std::vector<uint8_t>& v, size_t position, const std::string& texte)
{
    v[position] = uint8_t(texte.size());
    std::memcpy(&v[position + 1], texte.data(), texte.size());
}

// Fixture for the tests on tables in memory. Its helpers create the people an SMS can be sent to
// and return their running numbers, the form CreerSMS expects.
class SMSTest : public vok::test::TablesDeTest {
protected:
    SMSTest() : TablesDeTest(26, {&TableSMS, &TableSMSType}) {}
    // Collects the messages shown to the user, so tests can check their wording and also that none
    // was shown.
    vok::test::MessagesEnregistres boite;

    static uint32_t Professeur(const std::string& nom)
    {
        // EXPECT rather than ASSERT: the ASSERT macros return without a value, which a function
        // returning a number cannot do. The number is read from the current record, which the
        // creation has just set.
        EXPECT_TRUE(CreerProfesseur(nom, ""));
        return XiNumeroCourant(cadre::Handle(TableProfesseur));
    }
    static uint32_t Responsable(const std::string& nom)
    {
        EXPECT_TRUE(CreerResponsable(nom, "Anne", "", CiviliteSansLibelle()));
        return XiNumeroCourant(cadre::Handle(TableResponsable));
    }
    // Running number of the current template, so it must be called right after the creation,
    // before anything else moves the position.
    static uint32_t Type() { return XiNumeroCourant(SMSTypeCourant()); }
    // Runs any of the SMS walks and returns the identifiers in the order visited. The caller
    // passes a lambda that starts the walk with the action it is given.
    static std::vector<std::string> Identifiants(const std::function<int32_t(const TActionSMS&)>& parcourir)
    {
        std::vector<std::string> v;
        // The action ignores its argument and reads the current SMS, so it relies on the walk
        // making each visited record current. Returning 0 lets the walk go on; another value would
        // end it early.
        parcourir([&](void*) {
            v.push_back(cadre::LireTexte(SMSCourant(), offsetof(TSMS, SVSMID), 16));
            return 0;
        });
        return v;
    }
};

// A new base holds the example template alone; labels are unique per kind and category without regard to case,
// cut to 20 characters, texts to 160; the 192-byte record byte for byte.
TEST_F(SMSTest, TemplatesAndTheirStoredRecord)
{
    // An ASSERT, since at(0) on the next line would throw on an empty table.
    ASSERT_EQ(NombreSMSType(), 1u);
    const uint32_t exemple = cadre::NumerosDansIndex(TableSMSType, 0).at(0);
    EXPECT_EQ(LibelleSMSType(exemple), TraduireCle("WinSMSTypeExemple"));
    // The unary plus promotes a byte-sized value to int, so a failed comparison prints a number
    // and not a character.
    EXPECT_EQ(+GenreDestinataireSMSType(exemple), 0);
    EXPECT_EQ(+CategorieSMSType(exemple), 2);
    EXPECT_TRUE(SMSTypeContientRubrique(exemple, "CivNomProf", 0));
    EXPECT_TRUE(SMSTypeContientRubrique(exemple, "civnomprof", 0)) << "names without regard to case";
    EXPECT_FALSE(SMSTypeContientRubrique(exemple, "NomProf", 0));
    EXPECT_FALSE(SMSTypeContientRubrique(exemple, "Inconnue", 0));

    // Kinds in these tests: 0 is a teacher, 1 a guardian, 2 a student. Uniqueness covers the three
    // values together: kind, category and label.
    ASSERT_TRUE(CreerSMSType(1, 2, "Absence"));
    EXPECT_FALSE(CreerSMSType(1, 2, "ABSENCE")) << "the same label for guardians in the same category";
    EXPECT_TRUE(CreerSMSType(2, 2, "Absence")) << "the same label for students";
    EXPECT_TRUE(CreerSMSType(1, 4, "absence")) << "another category";
    ASSERT_TRUE(CreerSMSType(1, 2, std::string(25, 'L')));
    const uint32_t long_ = Type();
    EXPECT_EQ(LibelleSMSType(long_), std::string(20, 'L'));
    ASSERT_TRUE(ModifierTexteSMSTypeCourant(std::string(200, 'T')));
    EXPECT_EQ(TexteSMSType(long_), std::string(160, 'T'));
    // Acts on the current template, still the one with the long label. "absence" collides with
    // "Absence" of kind 1 and category 2, and the refused rename must leave the old label in
    // place.
    EXPECT_FALSE(ModifierLibelleSMSTypeCourant("absence")) << "a rename onto a taken label";
    EXPECT_EQ(LibelleSMSType(long_), std::string(20, 'L'));
    // "Absence" and the twenty L's; the student template and the one in category 4 are not
    // counted.
    EXPECT_EQ(NombreSMSTypeDeGenreEtCategorie(1, 2), 2u);

    // Made the default, the others of its kind and category lose the flag first.
    ASSERT_TRUE(ModifierEstDefautSMSType(long_, true));
    ASSERT_TRUE(CreerSMSType(1, 2, "Retard"));
    const uint32_t retard = Type();
    bool non = false;
    // Clears the flag by walking the kind and category with the setter as action and the address
    // of a false bool as its data. The 0 returned means no template stopped the walk.
    EXPECT_EQ(ParcourirSMSTypeDeGenreEtCategorie(1, 2, ActionModifierEstDefautSMSType, &non), 0);
    ASSERT_TRUE(ModifierEstDefautSMSType(retard, true));
    EXPECT_FALSE(EstDefautSMSType(long_));
    ASSERT_TRUE(ModifierTexteSMSType(retard, "Votre enfant est en retard."));

    // Layout: Ident at 0, kind at 4, category at 5, label at 6, text at 27, default flag at 188.
    // Each text takes its length byte plus its maximum: 6 + 1 + 20 = 27 and 27 + 1 + 160 = 188.
    // The last three bytes stay zero.
    std::vector<uint8_t> attendu(192, 0);
    octets::PutU32(&attendu[0], IdentSMSType(retard));
    attendu[4] = 1;
    attendu[5] = 2;
    PoserTexte(attendu, 6, "Retard");
    PoserTexte(attendu, 27, "Votre enfant est en retard.");
    attendu[188] = 1;
    // Makes the template current, since the next line encodes SMSTypeCourant().
    ASSERT_TRUE(cadre::Chercher(TableSMSType, retard));
    EXPECT_EQ(Fichier(TableSMSType, 192, SMSTypeCourant()), attendu);
    // Bits 3 to 7 of the mask select the five fields printed, in record order. The low three bits
    // are not set here.
    EXPECT_EQ(TracerSMSType(retard, 0b11111000, 2),
              "  SMSType : GenreDestinataire = 'Responsable'; Categorie = 'Divers'; Libelle = 'Retard'; "
              "Texte = 'Votre enfant est en retard.'; EstDefaut = 'vrai';");
    // A number with no template still gives a line, ending with the caller's suffix, so a dump can
    // name a broken reference.
    EXPECT_EQ(TracerSMSType(999, 1, 2, "fin"), "  SMSType N\u00B0999 inconnu fin");

    // While the base is consulted only, the templates stay as they are.
    Installer(ModeProgramme, ModesProgramme::Consultation);
    EXPECT_FALSE(CreerSMSType(0, 2, "Neuf"));
    EXPECT_FALSE(ModifierLibelleSMSType(retard, "Autre"));
    EXPECT_FALSE(ModifierTexteSMSType(retard, "Autre"));
    EXPECT_FALSE(SupprimerSMSType(retard));
    EXPECT_EQ(LibelleSMSType(retard), "Retard");
}

// The 352-byte record byte for byte; what the reader keeps and drops; the dump of its fields and references.
TEST_F(SMSTest, TheStoredRecordIsItsFileLayout)
{
    const uint32_t martin = Professeur("MARTIN");
    ASSERT_TRUE(CreerSMSType(0, 2, "Réunion"));
    const uint32_t type = Type();
    // Dates are day numbers with the time as a fraction: 46024.5 is noon on 2 January 2026, which
    // the dump below prints as 02/01/2026.
    ASSERT_TRUE(CreerSMS("250102101500001", 0, martin, 46024.5, type, "0612345678", "Réunion à 17 h"));
    ASSERT_TRUE(ModifierEtatSMSCourant(12, "Numéro inconnu", 0.07));
    std::vector<uint8_t> attendu(352, 0);
    octets::PutU32(&attendu[0], SMSCourant()->Ident);
    PoserTexte(attendu, 4, "250102101500001");
    const double date = 46024.5, cout = 0.07;
    std::memcpy(&attendu[24], &date, 8);
    attendu[32] = 0;
    // The file refers to the teacher and the template by Ident, although the SMS was created with
    // their running numbers. Writing running numbers here would make the comparison fail whenever
    // the two differ.
    octets::PutU32(&attendu[36], IdentProfesseur(martin));
    octets::PutU32(&attendu[40], IdentSMSType(type));
    PoserTexte(attendu, 44, "0612345678");
    octets::PutU32(&attendu[68], 12);
    // Accented letters take one byte in the file, so the length byte of this text is 14. A hex
    // escape swallows every hex digit after it: it works here because "r" is not one, but an "a"
    // to "f" there would need the literal split.
    PoserTexte(attendu, 72, "Num\xE9ro inconnu");
    std::memcpy(&attendu[176], &cout, 8);
    PoserTexte(attendu, 184, "R\xE9union \xE0 17 h");
    EXPECT_EQ(Fichier(TableSMS, 352, SMSCourant()), attendu);

    // Ten bits, 3 to 12, for the ten fields. With these flags the references are printed as
    // Idents.
    EXPECT_EQ(TracerSMSCourant(0b1111111111000, "", 0, false, true),
              "SMS : SVSMID = '250102101500001'; DateEnvoi = 02/01/2026; GenreDestinataire = Professeur; Destinataire = " +
                  std::to_string(IdentProfesseur(martin)) + "; SMSType = " + std::to_string(IdentSMSType(type)) +
                  "; Telephone = '0612345678'; CodeStatut = 12; Erreur = 'Numéro inconnu'; Cout = 0,07; "
                  "Texte = 'Réunion à 17 h';");
    // Bits 6 and 7 select the addressee and the template. With this flag they appear as running
    // numbers, and the dump of each referenced record follows on its own line.
    EXPECT_EQ(TracerSMSCourant(0b11000000, "", 0, true),
              "SMS : Destinataire = " + std::to_string(martin) + "; SMSType = " + std::to_string(type) + ";\r\n" +
                  TracerProfesseur(martin, 8, "", false, false, 2) + "\r\n" + TracerSMSType(type, 32, 2));

    // Read back: a student SMS without addressee is kept, a teacher SMS without one or an unknown addressee
    // dropped; a template gone leaves the SMS without one, and that is said.
    const cadre::Disposition& l = cadre::DispositionCourante(TableSMS);
    // Reads back a copy of the expected image with three fields replaced, so each case starts from
    // a valid record. The destination is cleared first, leaving nothing from the previous case.
    // False means the record is dropped; 64 is the file position the record must remember.
    auto lire = [&](uint8_t genre, uint32_t destinataire, uint32_t typeLu, TSMS& lu) {
        std::vector<uint8_t> f = attendu;
        f[32] = genre;
        octets::PutU32(&f[36], destinataire);
        octets::PutU32(&f[40], typeLu);
        lu = {};
        return cadre::LireArticle(TableSMS, *cadre::Etat(TableSMS), l, f.data(), &lu, 64);
    };
    TSMS lu{};
    ASSERT_TRUE(lire(0, IdentProfesseur(martin), IdentSMSType(type), lu));
    // The Idents in the file come back as running numbers, the reverse of what writing does.
    EXPECT_EQ(+lu.Destinataire, martin);
    EXPECT_EQ(+lu.SMSType, type);
    EXPECT_EQ(+lu.CodeStatut, 12);
    EXPECT_EQ(+lu.Position, 64);
    ASSERT_TRUE(lire(2, 0, 0, lu));
    EXPECT_EQ(+lu.Destinataire, 0u);
    EXPECT_FALSE(lire(0, 0, 0, lu)) << "a teacher SMS without addressee";
    EXPECT_FALSE(lire(1, 4242, 0, lu)) << "a guardian that does not exist";
    EXPECT_FALSE(lire(2, 4242, 0, lu)) << "a student that does not exist";
    EXPECT_FALSE(lire(3, 0, 0, lu)) << "another kind";
    // The dropped records were dropped without a message, so the next one recorded can be checked
    // at index 0.
    EXPECT_TRUE(boite.Textes().empty());
    ASSERT_TRUE(lire(0, IdentProfesseur(martin), 777, lu));
    EXPECT_EQ(+lu.SMSType, 0u);
    ASSERT_EQ(boite.Textes().size(), 1u);
    EXPECT_TRUE(boite.Textes()[0].starts_with("NumeroSMSType incorrect pour le SMS ")) << boite.Textes()[0];
}

// What a new SMS may name; a taken identifier is refused and a free one is found; nothing while consulted only.
TEST_F(SMSTest, CreationsRefused)
{
    const uint32_t martin = Professeur("MARTIN");
    const uint32_t lea = vok::test::AjouterEleveDeTest("LEA", "Paule", 0);
    struct Cas {
        uint8_t genre;
        uint32_t destinataire, type;
        bool cree;
    };
    // Rows vary kind, addressee and template: 0 for none, 999 for a number that does not exist.
    // Only kind 2 is accepted without an addressee, and a missing template is refused even when
    // the addressee is good.
    const Cas cas[] = {{0, martin, 0, true},  {0, 0, 0, false},      {0, 999, 0, false}, {1, 999, 0, false},
                       {2, 0, 0, true},       {2, lea, 0, true},     {2, 999, 0, false}, {3, 0, 0, false},
                       {0, martin, 999, false}};
    uint32_t compteur = 0;
    for (const Cas& c : cas) {
        // A fresh identifier for each row, so no refusal can come from a duplicate.
        const std::string id = "2501021015" + std::to_string(10000 + ++compteur);
        EXPECT_EQ(CreerSMS(id, c.genre, c.destinataire, 46024, c.type, "06", "t"), c.cree)
            << int(c.genre) << " " << c.destinataire << " " << c.type;
    }
    // The three rows marked true. A new SMS then starts with the sent status and a zero cost.
    EXPECT_EQ(NombreSMS(), 3u);
    EXPECT_EQ(+SMSCourant()->CodeStatut, StatutSMSEnvoye);
    EXPECT_EQ(+SMSCourant()->Cout, 0.0);

    ASSERT_TRUE(CreerSMS("250102101500001", 0, martin, 46024, 0, "06", "premier"));
    const uint32_t premier = XiNumeroCourant(SMSCourant());
    // Another kind and another text, so the identifier alone causes the refusal. The existing SMS
    // must remain current and unchanged.
    EXPECT_FALSE(CreerSMS("250102101500001", 2, 0, 46024, 0, "07", "second")) << "the identifier is taken";
    EXPECT_EQ(XiNumeroCourant(SMSCourant()), premier);
    EXPECT_EQ(TexteSMSCourant(), "premier");
    const std::string libre = IdentifiantLibre(1);
    ASSERT_TRUE(EstIdentifiantSMS(libre));
    EXPECT_TRUE(CreerSMS(libre, 2, 0, 46024, 0, "07", "second"));
    EXPECT_FALSE(CreerSMS(libre, 2, 0, 46024, 0, "07", "encore"));
    // The first free identifier has just been used, so asking again with the same argument must
    // give another.
    EXPECT_NE(IdentifiantLibre(1), libre) << "checked against the table";

    Installer(ModeProgramme, ModesProgramme::Consultation);
    // Identifier and teacher are both valid, which leaves the consultation mode as the reason for
    // the refusal.
    EXPECT_FALSE(CreerSMS("250102101599999", 0, martin, 46024, 0, "06", "t"));
    ASSERT_TRUE(ChercherSMSDIdentifiant("250102101500001"));
    EXPECT_FALSE(ModifierEtatSMSCourant(0, "", 0.1));
    EXPECT_FALSE(SupprimerSMSCourant());
    EXPECT_EQ(+SMSCourant()->CodeStatut, StatutSMSEnvoye);
}

// The answers of the gateway stored on their SMS; those not answered stay waiting; an SMS the base did not hold
// is made as a student's without addressee, dated from its identifier.
TEST_F(SMSTest, TheGatewaysAnswersAreStored)
{
    const uint32_t martin = Professeur("MARTIN");
    for (const char* id : {"250102101500001", "250102101500002", "250102101500003"})
        ASSERT_TRUE(CreerSMS(id, 0, martin, 46024, 0, "06", "t"));
    // Starts at 99 to show that the listing sets the count rather than adding to it.
    uint32_t nombre = 99;
    TypeTabSMS tab;
    ListerSMSEnAttente(nombre, tab);
    ASSERT_EQ(nombre, 3u);
    EXPECT_EQ(tab[1].SVSMID, "250102101500002");

    // One answer with a cost, one with an error, one whose identifier the base does not hold, and
    // one with an empty identifier. The SMS ending in 002 gets no answer.
    const TypeTabSMS reponses = {
        {.SVSMID = "250102101500001", .Statut = 0, .Cout = 0.07},
        {.SVSMID = "250102101500003", .Statut = 12, .Erreur = "Numéro inconnu"},
        {.SVSMID = "241231235959042", .Telephone = "0699", .Texte = "ailleurs", .Statut = 0, .Cout = 0.1},
        {.SVSMID = "", .Statut = 0},
    };
    // Placed on the SMS without an answer, so finding it current afterwards shows that the
    // position was restored and not merely left on the last one stored.
    ASSERT_TRUE(ChercherSMSDIdentifiant("250102101500002"));
    const uint32_t courant = XiNumeroCourant(SMSCourant());
    EnregistrerResultatsSMS(uint32_t(reponses.size()), reponses);
    EXPECT_EQ(XiNumeroCourant(SMSCourant()), courant) << "the table's position kept";
    ASSERT_TRUE(ChercherSMSDIdentifiant("250102101500001"));
    EXPECT_EQ(+SMSCourant()->CodeStatut, 0);
    EXPECT_EQ(CoutSMSEnTexte(), "0,07");
    ASSERT_TRUE(ChercherSMSDIdentifiant("250102101500003"));
    EXPECT_EQ(CodeStatutSMSEnTexte(), "12");
    EXPECT_EQ(cadre::LireTexte(SMSCourant(), offsetof(TSMS, Erreur), 101), "Numéro inconnu");
    ASSERT_TRUE(ChercherSMSDIdentifiant("241231235959042"));
    EXPECT_EQ(+SMSCourant()->GenreDestinataire, 2);
    EXPECT_EQ(+SMSCourant()->Destinataire, 0u);
    EXPECT_EQ(+SMSCourant()->DateEnvoi, DateDIdentifiantSMS("241231235959042"));
    EXPECT_EQ(TelephoneSMS(), "0699");
    // An SMS made from an answer must also pass the check, despite having no addressee.
    EXPECT_TRUE(VerifierSMS(false, true));
    EXPECT_EQ(NombreSMS(), 4u) << "an answer that cannot be made is passed over";

    // An error status ends the wait as much as a success does, so of the three SMS only 002 is
    // still listed.
    ListerSMSEnAttente(nombre, tab);
    ASSERT_EQ(nombre, 1u);
    EXPECT_EQ(tab[0].SVSMID, "250102101500002");
    SupprimerSMSListes(nombre, tab);
    ListerSMSEnAttente(nombre, tab);
    EXPECT_EQ(nombre, 0u);
    EXPECT_TRUE(tab.empty());
}

// Deleting a teacher, guardian or student takes their SMS and no other; deleting a template leaves its SMS
// without one; the uses of teachers and guardians.
TEST_F(SMSTest, Cascades)
{
    const uint32_t martin = Professeur("MARTIN"), durand = Professeur("DURAND");
    const uint32_t dupont = Responsable("DUPONT");
    const uint32_t lea = vok::test::AjouterEleveDeTest("LEA", "Paule", 0);
    ASSERT_TRUE(CreerSMSType(0, 2, "Réunion"));
    const uint32_t type = Type();
    ASSERT_TRUE(CreerSMS("250102101500001", 0, martin, 46024, type, "06", "t"));
    ASSERT_TRUE(CreerSMS("250102101500002", 0, durand, 46024, type, "06", "t"));
    ASSERT_TRUE(CreerSMS("250102101500003", 1, dupont, 46024, 0, "06", "t"));
    ASSERT_TRUE(CreerSMS("250102101500004", 2, lea, 46024, 0, "06", "t"));
    ASSERT_TRUE(CreerSMS("250102101500005", 2, 0, 46024, 0, "06", "t"));
    EXPECT_TRUE(cadre::UtilisationDe(TableProfesseur, martin, BitUtilisationProfesseur::SMS));
    EXPECT_TRUE(cadre::UtilisationDe(TableResponsable, dupont, BitUtilisationResponsable::SMS));
    // The walk below takes its addressee from the current teacher, so the position must be set
    // first.
    ASSERT_TRUE(cadre::Chercher(TableProfesseur, durand));
    EXPECT_EQ(Identifiants([](const TActionSMS& a) { return ParcourirSMSDeDestinataireCourant(0, a, nullptr); }),
              (std::vector<std::string>{"250102101500002"}));

    ASSERT_TRUE(SupprimerSMSType(type));
    EXPECT_EQ(NombreSMS(), 5u);
    // The action would return 1 on the first SMS it met, so 0 shows that none still refers to the
    // deleted template.
    EXPECT_EQ(ParcourirSMSDeSMSType(type, [](void*) { return 1; }, nullptr), 0);
    ASSERT_TRUE(ChercherSMSDIdentifiant("250102101500001"));
    EXPECT_EQ(LibelleSMSTypeDuSMS(), "");

    // Each deletion acts on the current record or on a given number: MARTIN takes 001, DUPONT 003
    // and the student 004. What remains is 002, sent to DURAND, and 005, which has no addressee.
    ASSERT_TRUE(ChercherProfesseurParNom("MARTIN", ""));
    ASSERT_TRUE(SupprimerProfesseurCourant(true));
    ASSERT_TRUE(ChercherResponsableDIdent(IdentResponsable(dupont)));
    ASSERT_TRUE(SupprimerResponsableCourant());
    ASSERT_TRUE(SupprimerEleve(lea, false));
    EXPECT_EQ(Identifiants([](const TActionSMS& a) { return ParcourirSMS(0, a, nullptr); }),
              (std::vector<std::string>{"250102101500002", "250102101500005"}));
}

// The repairing check deletes an SMS whose guardian is gone, reporting both messages, and clears a template gone
// while keeping the SMS; both faults answer false.
TEST_F(SMSTest, TheCheck)
{
    const uint32_t dupont = Responsable("DUPONT");
    const uint32_t martin = Professeur("MARTIN");
    ASSERT_TRUE(CreerSMSType(0, 2, "Réunion"));
    const uint32_t type = Type();
    ASSERT_TRUE(CreerSMS("250102101500001", 1, dupont, 46024, 0, "06", "t"));
    ASSERT_TRUE(CreerSMS("250102101500002", 0, martin, 46024, type, "06", "t"));
    {
        // With the cascades of both tables off inside this block, the guardian and the template go
        // while the two SMS keep their references, which is the damage the check must find.
        cadre::TCascadesRetirees sansCascades(TableResponsable);
        cadre::TCascadesRetirees sansCascadesTypes(TableSMSType);
        ASSERT_TRUE(ChercherResponsableDIdent(IdentResponsable(dupont)));
        ASSERT_TRUE(SupprimerResponsableCourant());
        ASSERT_TRUE(SupprimerSMSType(type));
    }
    // Both dumps are taken before the repair, as the first SMS will then be gone. They are taken
    // in this order so that 001 is current for the check that follows.
    ASSERT_TRUE(ChercherSMSDIdentifiant("250102101500002"));
    const std::string second = TracerSMSCourant(1);
    ASSERT_TRUE(ChercherSMSDIdentifiant("250102101500001"));
    const std::string trace = TracerSMSCourant(1);
    EXPECT_FALSE(VerifierSMS(false, true));
    EXPECT_EQ(NombreSMS(), 2u) << "no repair without the flag";
    EXPECT_FALSE(cadre::VerifierChaqueArticle(TableSMS, VerifierSMS, true, true));
    // The first message comes from the check without repair. The repairing pass reports the same
    // fault again, then that it cannot be corrected, and lastly the missing template of the second
    // SMS.
    EXPECT_EQ(boite.Textes(),
              (std::vector<std::string>{"NumeroDestinataire incorrect pour le SMS " + trace,
                                        "NumeroDestinataire incorrect pour le SMS " + trace,
                                        "Correction impossible pour le SMS " + trace,
                                        "NumeroSMSType incorrect pour le SMS " + second}));
    EXPECT_EQ(NombreSMS(), 1u);
    ASSERT_TRUE(ChercherSMSDIdentifiant("250102101500002"));
    EXPECT_EQ(+SMSCourant()->SMSType, 0u);
}

// Fixture for a base written to disk; the folder and the recorded messages used below come from
// BaseOuverte.
class SMSEnregistres : public vok::test::BaseOuverte {};

// Saved and opened again, the templates keep their Idents and a new one takes the next after the highest saved,
// even when it was deleted; a base left without template gets the example again.
TEST_F(SMSEnregistres, IdentsSurviveAndTheExampleComesBack)
{
    const std::string chemin = dossier.Fichier("sms.vok");
    std::vector<uint32_t> idents;
    {
        // Builds the base to save in slot 5, within this block. The tables are recreated first,
        // then the base information and the tables' first contents are set up, which includes the
        // example template.
        vok::test::GardeEmplacementBase autre(5);
        RecreerToutesLesTables();
        InitialiserInfosBase(5);
        InitialiserToutesLesTables();
        ASSERT_TRUE(CreerSMSType(1, 2, "Absence"));
        ASSERT_TRUE(CreerSMSType(1, 2, "Retard"));
        const uint32_t retard = XiNumeroCourant(SMSTypeCourant());
        ASSERT_TRUE(CreerSMSType(2, 2, "Sortie"));
        const uint32_t dernier = XiNumeroCourant(SMSTypeCourant());
        ASSERT_TRUE(CreerSMS("250102101500001", 2, 0, 46024, retard, "06", "t"));
        // The example has Ident 1 and the three creations 2, 3 and 4. Deleting the last leaves 1,
        // 2 and 3 to be saved.
        ASSERT_TRUE(SupprimerSMSType(dernier));
        for (uint32_t n : cadre::NumerosDansIndex(TableSMSType, 0))
            idents.push_back(IdentSMSType(n));
        FixerNomBaseCourante(chemin);
        ASSERT_TRUE(EnregistrerBaseCourante());
        FixerNomBaseCourante("");
    }
    ASSERT_EQ(idents, (std::vector<uint32_t>{1, 2, 3}));
    ASSERT_TRUE(OuvrirBase(chemin, true)) << ::testing::PrintToString(messages.Textes());
    std::vector<uint32_t> lus;
    for (uint32_t n : cadre::NumerosDansIndex(TableSMSType, 0))
        lus.push_back(IdentSMSType(n));
    EXPECT_EQ(lus, idents);
    ASSERT_TRUE(ChercherSMSDIdentifiant("250102101500001"));
    // The SMS finds its template again by name, so its reference survived the trip through the
    // file.
    EXPECT_EQ(LibelleSMSTypeDuSMS(), "Retard");
    ASSERT_TRUE(CreerSMSType(0, 2, "Neuf"));
    // 5 and not 4: the highest Ident given is kept in the saved base, and is not worked out from
    // the templates left.
    EXPECT_EQ(+SMSTypeCourant()->Ident, 5u);

    for (uint32_t n : cadre::NumerosDansIndex(TableSMSType, 0))
        ASSERT_TRUE(SupprimerSMSType(n));
    ASSERT_EQ(NombreSMSType(), 0u);
    // Saved with no template at all, so the example found after reopening was added by the opening
    // and not read from the file.
    ASSERT_TRUE(EnregistrerBaseCourante());
    FermerBase();
    LibererVerrou(chemin);
    ASSERT_TRUE(OuvrirBase(chemin, true)) << ::testing::PrintToString(messages.Textes());
    ASSERT_EQ(NombreSMSType(), 1u);
    EXPECT_EQ(LibelleSMSType(cadre::NumerosDansIndex(TableSMSType, 0).at(0)), TraduireCle("WinSMSTypeExemple"));
}

} // namespace sms_test
