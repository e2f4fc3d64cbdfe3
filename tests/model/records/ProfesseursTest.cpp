/*
 * Exercises the teacher table on a base in slot 21: its fixed records, file layouts, checks and
 * repairs, setters, merge and text dump. Expected file records are laid out by hand, then compared
 * with what the writer produces or fed to the reader. Memory holds references as record numbers
 * and the file holds Idents, so the fixture makes the two differ and a confusion shows. Nearly
 * everything goes through the table's current record: a search sets it, then a setter, writer or
 * check uses it. The merge test adds a second base in slot 22.
 */
#include <gtest/gtest.h>

#include "datafile/BaseCourante.h"
#include "datafile/CadreTables.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "framework/base/Crochets.h"
#include "framework/base/DateUtils.h"
#include "framework/base/Octets.h"
#include "framework/base/Version.h"
#include "framework/codes/DataChange.h"
#include "framework/codes/WinTraitement.h"
#include "framework/codes/WinTranslation.h"
#include "framework/time/OutilDuree.h"
#include "framework/base/Dictionnaire.h"
#include "model/records/Civilites.h"
#include "model/records/Disciplines.h"
#include "model/records/Professeurs.h"
#include "model/records/Statuts.h"
#include "exchange/gep/tables/WinProfesseurGEP.h"
#include "exchange/gep/tables/WinRelationProfesseurProfesseurGEP.h"
#include "model/records/TablesReference.h"
#include "model/records/WinMatiere.h"
#include "settings/Horaires.h"
#include "settings/InfosBase.h"
#include "support/BaseDeTest.h"
#include "support/MessagesEnregistres.h"
#include "support/TablesDeTest.h"

#include <cstring>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace test_professeurs {

// The disciplines and subjects of the tests: record 2 has Ident 3 and record 3 Ident 4 in each table.
constexpr uint32_t Maths = 2, Lettres = 3;
constexpr uint32_t MatiereMaths = 2, MatiereFrancais = 3;

// Gives the table's current record. A search or creation changes what it shows, so read it after
// the last call that may move the position.
TProfesseur* Courant() { return cadre::Article<TProfesseur>(TableProfesseur); }

// Changes the current teacher as a whole, past the setters.
template <class F>
void Reecrire(uint32_t professeur, F changer)
{
    // An ASSERT that fails here leaves this helper but not the test that called it. The search
    // must come first, as the change is made in the current record.
    ASSERT_TRUE(cadre::Chercher(TableProfesseur, professeur));
    changer(*Courant());
    // Stores the change. Until then it exists in the current record alone, and the next search
    // would lose it.
    ASSERT_TRUE(XiModifier(Courant()));
}

// Returns the record number, or 0 when no teacher has this name and first name. The guard holds
// the position while the search moves it, and the number is read before the guard ends.
uint32_t Professeur(const char* nom, const char* prenom)
{
    XiPositionGuard garde(Courant());
    return ChercherProfesseurParNom(nom, prenom) ? XiNumeroCourant(Courant()) : 0;
}

// A file record laid out by hand from the layout tables.
struct Fiche {
    // The bytes start at zero, so padding and fields that are not set compare equal to a record
    // with empty values. The setters return the object so that calls can be chained.
    std::vector<uint8_t> o;
    explicit Fiche(size_t taille) : o(taille, 0) {}
    Fiche& U32(size_t p, uint32_t v)
    {
        octets::PutU32(&o[p], v);
        return *this;
    }
    Fiche& U8(size_t p, uint8_t v)
    {
        o[p] = v;
        return *this;
    }
    Fiche& Reel(size_t p, double v)
    {
        octets::PutDouble(&o[p], v);
        return *this;
    }
    // Writes a length byte and then the bytes, with no terminator. The text must already be in
    // code page 1252, because the length counts bytes and must fit in one. An accented letter is
    // one byte here and two in UTF-8.
    Fiche& Texte(size_t p, std::string_view cp1252)
    {
        o[p] = uint8_t(cp1252.size());
        std::memcpy(&o[p + 1], cp1252.data(), cp1252.size());
        return *this;
    }
};

// Dates are counts of days in a double and go into the file record as such.
const double Naissance = EncodeDate(1980, 5, 17);
const double Echelon = EncodeDate(2020, 9, 1);

class ProfesseursTest : public vok::test::TablesDeTest {
protected:
    static constexpr int32_t Slot = 21;
    static constexpr int32_t AutreSlot = Slot + 1;
    vok::test::MessagesEnregistres boite;
    ProfesseursTest() : TablesDeTest(Slot, {&TableProfesseur}) {}

    // First confirms the grid that later expectations are computed from, then prepares disciplines
    // and subjects whose record numbers and Idents differ.
    void SetUp() override
    {
        // The default grid: steps of 30 minutes, 10 hours a day, 5 days; a service of 18 hours.
        TablesDeTest::SetUp();
        const TypeInfosBase& infos = InfosBase();
        // Ten hours of two steps give the 20 steps of a day.
        ASSERT_EQ(infos.NombrePlacesParJour, 20);
        ASSERT_EQ(infos.NombreJours, 5);
        ASSERT_DOUBLE_EQ(infos.QuotiteParDefaut, 0.75);
        ASSERT_TRUE(CreerDiscipline("TEMP"));
        // Deleting the second record frees its number but not its Ident. MATHS then takes number 2
        // with Ident 3, and LETTRES number 3 with Ident 4, as the assertions at the end confirm.
        ASSERT_TRUE(cadre::Supprimer(TableDiscipline, 2, false));
        ASSERT_TRUE(CreerDiscipline("MATHS"));
        // The new label goes to the current discipline, so MATHS is searched before it is renamed.
        ASSERT_TRUE(ChercherDisciplineParNom("MATHS"));
        ASSERT_TRUE(ModifierLibelleDiscipline("Math\xC3\xA9matiques"));
        ASSERT_TRUE(CreerDiscipline("LETTRES"));
        ASSERT_TRUE(CreerMatiere("X", "x"));
        ASSERT_TRUE(cadre::Supprimer(TableMatiere, 2, false));
        ASSERT_TRUE(CreerMatiere("MA", "Maths"));
        ASSERT_TRUE(CreerMatiere("FR", "Fran\xC3\xA7" "ais"));
        ASSERT_EQ(IdentDiscipline(Maths), 3u);
        ASSERT_EQ(IdentDiscipline(Lettres), 4u);
        ASSERT_EQ(IdentMatiere(MatiereMaths), 3u);
        ASSERT_EQ(IdentMatiere(MatiereFrancais), 4u);
    }

    // Every stored field set, the four never stored too.
    uint32_t CreerDurand()
    {
        // The establishment must exist before the teacher is filled, since its record is looked up
        // by Ident 1 below.
        EXPECT_TRUE(CreerEtablissementVS("Coll\xC3\xA8ge Nord"));
        EXPECT_TRUE(CreerProfesseur("Durand", "\xC3\x89mile"));
        const uint32_t n = Professeur("Durand", "\xC3\x89mile");
        Reecrire(n, [](TProfesseur& p) {
            cadre::PoserTexte(&p, offsetof(TProfesseur, Abreviation), 6, "DUR");
            cadre::PoserTexte(&p, offsetof(TProfesseur, Infos), 41, "Salle 12");
            cadre::PoserTexte(&p, offsetof(TProfesseur, EMail), 61, "e.durand@exemple.fr");
            p.NombreDOccurences = 2;
            // References are set as record numbers, obtained here from an Ident or a constant of
            // the tests.
            p.Civilite = CiviliteDIdent(4);
            p.Discipline = Maths;
            cadre::PoserTexte(&p, offsetof(TProfesseur, NumeroIndividu), 11, "12345");
            p.Statut = StatutProvisoireParDefaut();
            p.TravailEnDemiJournee = 1;
            p.QuotiteAnnuelle = 27;
            p.QuotiteService = 0.75;
            p.MaxHeuresParJour = 8;
            p.MaxHeuresMatin = 3;
            // Zero stands for no limit, which the dump shows as a star.
            p.MaxHeuresApresMidi = 0;
            // Durations are fractions of a day: 2.0 / 24 is two hours. The daily and half-day
            // maxima just above are counted in grid steps instead.
            p.MaxHeuresServices = 2.0 / 24;
            p.MaxMatinsTravailles = 8;
            p.MaxApresMidisTravailles = 3;
            p.JoursLibresGarantis = 1;
            p.DemiJoursLibresGarantis = 2;
            // OccupationPonderee, AHE, Decharge, DureeRestante, EstExtrait and DemiJourneesAbsence
            // have no place in the 744-byte record. They get values here to show that the writer
            // ignores them.
            p.OccupationPonderee = 0.5;
            p.AHE = 0.25;
            p.Decharge = 0.125;
            p.DureeRestante = 0.0625;
            p.EstExtrait = 1;
            p.RemplacantPotentiel = 1;
            p.NombreHeuresP1 = 7;
            p.DemiJourneesAbsence = 9;
            p.DateNaissance = Naissance;
            cadre::PoserTexte(&p, offsetof(TProfesseur, LieuNaissance), 31, "Lyon");
            cadre::PoserTexte(&p, offsetof(TProfesseur, Diplome), 61, "CAPES");
            p.EtablissementVS = EtablissementVSDIdent(1);
            p.DureeComplementaireService = 1.0 / 24;
            cadre::PoserTexte(&p, offsetof(TProfesseur, Commentaire), 256, "Ok");
            p.DateEntreeEchelon = Echelon;
            p.NoteInspection = 14.5;
            cadre::PoserTexte(&p, offsetof(TProfesseur, NomInspecteur), 61, "Martin");
            cadre::PoserTexte(&p, offsetof(TProfesseur, NumeroInsee), 14, "1800512345678");
            p.Matiere = MatiereFrancais;
            p.AccepteSMS = 1;
            p.NombreMatinsEcourtes = 2;
            p.HeureMatinsEcourtes = 3;
            p.NombreApresMidisEcourtes = 1;
            p.HeureApresMidisEcourtes = 4;
        });
        return n;
    }

    // The file record of Durand, from the table of the current layout.
    static std::vector<uint8_t> DurandSur744()
    {
        Fiche f(744);
        // A text field takes its full size whatever its content, so the next offset is fixed: the
        // name starts at 4 and takes 31 bytes, the first name starts at 35 and takes 17, and the
        // next field starts at 52.
        f.U32(0, 3).Texte(4, "Durand").Texte(35, "\xC9mile").Texte(52, "DUR").Texte(58, "Salle 12");
        // References are Idents in the file: offset 168 holds 3 for the discipline whose record
        // number is 2.
        f.Texte(99, "e.durand@exemple.fr").U32(160, 2).U32(164, 4).U32(168, 3).Texte(172, "12345").U8(183, 1);
        // Doubles lie on multiples of eight. The maximum at 208 ends at 211, so four bytes of
        // padding come before the double at 216.
        f.Reel(184, 27).Reel(192, 0.75).U32(200, 8).U32(204, 3).U32(208, 0).Reel(216, 2.0 / 24);
        f.U32(224, 8).U32(228, 3).U32(232, 1).U32(236, 2).U32(240, 2).U8(244, 1).U32(248, 7);
        f.Reel(256, Naissance).Texte(264, "Lyon").Texte(295, "CAPES").U32(356, 1).Reel(360, 1.0 / 24);
        f.Texte(368, "Ok").Texte(624, "1800512345678").Reel(640, Echelon).Reel(648, 14.5).Texte(656, "Martin");
        // The subject is Ident 4, for record 3. After it come the SMS flag and the counts and
        // times of shortened mornings and afternoons.
        f.U32(720, 4).U8(724, 1).U32(728, 2).U32(732, 3).U32(736, 1).U32(740, 4);
        return f.o;
    }

    std::vector<uint8_t> Ecrire()
    {
        // Starts from zeros so that bytes without a field compare equal to those of the record
        // laid out by hand.
        std::vector<uint8_t> o(744, 0);
        cadre::EcrireArticle(TableProfesseur, *cadre::Etat(TableProfesseur), Courant(), o.data());
        return o;
    }

    bool Lire(const std::vector<uint8_t>& fichier)
    {
        const cadre::Disposition* l = nullptr;
        // The layout is chosen by its size, which lets a test name a layout just by giving it a
        // record of that length. An unknown size fails the expectation and gives false, without
        // using the null pointer.
        for (const cadre::Disposition& d : TableProfesseur.dispositions)
            if (d.taille == fichier.size())
                l = &d;
        EXPECT_NE(l, nullptr);
        // Reads into the current record without adding it to the table. The last argument is kept
        // as the record's Position.
        return l && cadre::LireArticle(TableProfesseur, *cadre::Etat(TableProfesseur), *l, fichier.data(),
                                       Courant(), 0x40);
    }
};

TEST_F(ProfesseursTest, NewBaseHoldsThePlaceholderAndTheUndesignatedTeacherOnce)
{
    EXPECT_EQ(TraduireCle("WinProfesseur/NomProfNonDesigné"), "Non d\xC3\xA9sign\xC3\xA9");
    EXPECT_EQ(NombreDeProfesseurs(), 2u);
    // Both ways of creating the defaults are run a second time. The count stays at 2, so they look
    // for the fixed teachers before adding them.
    CreerProfesseursParDefaut();
    InitialiserToutesLesTables();
    EXPECT_EQ(NombreDeProfesseurs(), 2u);
    const uint32_t sansNom = ProfesseurSansNom(), nonDesigne = ProfesseurNonDesigne();
    EXPECT_EQ(IdentProfesseur(sansNom), 1u);
    EXPECT_EQ(IdentProfesseur(nonDesigne), 2u);
    ASSERT_TRUE(cadre::Chercher(TableProfesseur, nonDesigne));
    const TProfesseur& p = *Courant();
    // The unary plus hands gtest a copy of the field instead of a reference into the record, and
    // makes a one-byte field print as a number.
    EXPECT_EQ(+p.NombreDOccurences, OccurrencesProfesseurNonDesigne);
    EXPECT_EQ(+p.Civilite, CiviliteSansLibelle());
    EXPECT_EQ(+p.Discipline, DisciplineSansNom());
    EXPECT_EQ(+p.Statut, StatutDefinitifParDefaut());
    EXPECT_EQ(+p.Matiere, MatiereSansNom());
    EXPECT_DOUBLE_EQ(+p.QuotiteService, 0.75);
    EXPECT_DOUBLE_EQ(+p.MaxHeuresServices, 1.0 / 24);
    EXPECT_EQ(+p.MaxMatinsTravailles, 8u);
    EXPECT_EQ(+p.MaxApresMidisTravailles, 8u);
    EXPECT_EQ(+p.HeureMatinsEcourtes, 2u); // one hour of 30-minute steps
    EXPECT_EQ(+p.HeureApresMidisEcourtes, 2u);

    // Only the placeholder is protected; names are unique whatever their case.
    ASSERT_TRUE(ChercherProfesseurSansNom());
    // Without the force flag the placeholder refuses to go. The undesignated teacher is deleted
    // further down with the same flag.
    EXPECT_FALSE(SupprimerProfesseurCourant(false));
    ASSERT_TRUE(CreerProfesseur("Durand", "\xC3\x89mile"));
    // Case is ignored for accented letters too: the capital and the small é are the same here,
    // while a plain E makes another name.
    EXPECT_FALSE(CreerProfesseur("DURAND", "\xC3\xA9mile"));
    EXPECT_TRUE(CreerProfesseur("Durand", "Emile")); // accents count
    ASSERT_TRUE(ChercherProfesseurNonDesigne());
    EXPECT_TRUE(SupprimerProfesseurCourant(false));
    // Two fixed teachers and two new ones, less the undesignated one, make 3.
    EXPECT_EQ(NombreDeProfesseurs(), 3u);
}

TEST_F(ProfesseursTest, WriterLaysOutTheCurrentRecordByteForByte)
{
    const uint32_t n = CreerDurand();
    // The writer takes the current record, so the teacher is searched again after its creation.
    ASSERT_TRUE(cadre::Chercher(TableProfesseur, n));
    EXPECT_EQ(Ecrire(), DurandSur744());
}

TEST_F(ProfesseursTest, LayoutIsChosenByTheBaseVersion)
{
    struct Cas {
        uint32_t v[4];
        uint32_t taille;
    };
    const Cas cas[] = {
        {{10, 9, 9, 9}, 232}, {{11, 0, 0, 0}, 640},  {{12, 5, 0, 0}, 648},
        {{13, 0, 4, 9}, 680}, {{13, 0, 5, 0}, 744},  {{14, 0, 0, 0}, 744},
    };
    for (const Cas& c : cas) {
        TypeVersion v{};
        v.Majeure = c.v[0], v.Mineure = c.v[1], v.Revision = c.v[2], v.Construction = c.v[3];
        EXPECT_EQ(cadre::DispositionPourVersion(TableProfesseur, v).taille, c.taille) << c.v[0] << "." << c.v[1];
    }
}

// The record of Petit Léa in each older layout, with the same values where the layout holds them.
std::vector<uint8_t> PetitSur(size_t taille)
{
    // The first 172 bytes mean the same in all these layouts; what differs is the place and unit
    // of the fields after them.
    Fiche f(taille);
    f.U32(0, 7).Texte(4, "Petit").Texte(35, "L\xE9" "a").Texte(52, "PET").Texte(58, "i").Texte(99, "m");
    f.U32(160, 1).U32(164, 2).U32(168, 3);
    // This layout has one more reference at 172, the Ident of a GEP teacher, so the fields after
    // it begin four bytes later than elsewhere.
    if (taille == 232) {
        // Durations are in hundredths of an hour: 150 is 1.5 hours or 0.0625 day, and 1800 is 18
        // hours or 0.75 day.
        f.U32(172, 55).Texte(176, "N1").U8(187, 1).U32(188, 150).U32(192, 1800).U32(196, 6).U32(200, 3);
        // The byte at 228 is a flag for a provisional teacher, where later layouts hold the Ident
        // of a status. The byte at 229 marks a possible replacement.
        f.U32(204, 3).U32(208, 100).U32(212, 4).U32(216, 5).U32(220, 1).U32(224, 2).U8(228, 1).U8(229, 1);
        return f.o;
    }
    f.Texte(172, "N1").U8(183, 1);
    if (taille <= 648) {
        // Durations are in minutes: 90 gives 0.0625 day, 1080 gives 0.75 and 60 gives one hour.
        // The 30 further on gives 1.0 / 48.
        f.U32(184, 90).U32(188, 1080).U32(192, 6).U32(196, 3).U32(200, 3).U32(204, 60).U32(208, 4).U32(212, 5);
        f.U32(216, 1).U32(220, 2).U32(224, 2).U8(228, 1).U32(232, 7).Reel(240, Naissance).Texte(248, "Lyon");
        f.Texte(279, "CAPES").U32(340, 1).U32(344, 30).Texte(348, "c").Texte(604, "123").Reel(624, Echelon);
        // The inspection mark is a whole number here, so it reads back as 14, where the later
        // layout holds 14.5.
        f.U32(632, 14).U32(636, 4);
        // The two sizes share their first 640 bytes; the longer one adds the SMS flag.
        if (taille == 648)
            f.U8(640, 1);
        return f.o;
    }
    // From this layout on durations are doubles in days and need no conversion. The shortened days
    // appear at 664.
    f.Reel(184, 0.0625).Reel(192, 0.75).U32(200, 6).U32(204, 3).U32(208, 3).Reel(216, 1.0 / 24).U32(224, 4);
    f.U32(228, 5).U32(232, 1).U32(236, 2).U32(240, 2).U8(244, 1).U32(248, 7).Reel(256, Naissance);
    f.Texte(264, "Lyon").Texte(295, "CAPES").U32(356, 1).Reel(360, 1.0 / 48).Texte(368, "c").Texte(624, "123");
    f.Reel(640, Echelon).Reel(648, 14.5).U32(656, 4).U8(660, 1).U32(664, 2).U32(668, 3).U32(672, 1).U32(676, 4);
    return f.o;
}

TEST_F(ProfesseursTest, OlderLayoutsAreReadAndConverted)
{
    // The records name an establishment by Ident 1. Without it the reader would refuse them as an
    // unknown reference.
    ASSERT_TRUE(CreerEtablissementVS("Coll\xC3\xA8ge Nord"));
    struct Cas {
        size_t taille;
        double annuelle, complementaire, note;
        uint32_t p1, matiere;
        uint8_t sms;
        uint32_t ecourtes[4];
        bool personnel; // birth, diploma and the rest of the ministry's data
    };
    // Layouts without shortened days get zero days and this default time, not zero for both.
    const uint32_t defaut = PasJoursEcourtesParDefaut();
    // What a layout lacks reads as a default: the smallest has no subject and gets record 1, the
    // nameless one. The others hold Ident 4 and give record 3.
    const Cas cas[] = {
        {232, 0.0625, 0, 0, 0, 1, 0, {0, defaut, 0, defaut}, false},
        {640, 0.0625, 1.0 / 48, 14, 7, 3, 0, {0, defaut, 0, defaut}, true},
        {648, 0.0625, 1.0 / 48, 14, 7, 3, 1, {0, defaut, 0, defaut}, true},
        {680, 0.0625, 1.0 / 48, 14.5, 7, 3, 1, {2, 3, 1, 4}, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.taille);
        ASSERT_TRUE(Lire(PetitSur(c.taille)));
        const TProfesseur& p = *Courant();
        // The position passed to the reader is kept in the record.
        EXPECT_EQ(+p.Position, 0x40);
        EXPECT_EQ(+p.Ident, 7u);
        EXPECT_EQ(cadre::LireTexte(&p, offsetof(TProfesseur, Prenom), 17), "L\xC3\xA9" "a");
        EXPECT_EQ(cadre::LireTexte(&p, offsetof(TProfesseur, NumeroIndividu), 11), "N1");
        EXPECT_EQ(+p.Civilite, CiviliteDIdent(2));
        EXPECT_EQ(+p.Discipline, Maths);
        EXPECT_EQ(+p.Statut, StatutProvisoireParDefaut());
        EXPECT_EQ(+p.TravailEnDemiJournee, 1);
        EXPECT_DOUBLE_EQ(+p.QuotiteAnnuelle, c.annuelle); // 150 hundredths, 90 minutes
        EXPECT_DOUBLE_EQ(+p.QuotiteService, 0.75);
        EXPECT_DOUBLE_EQ(+p.MaxHeuresServices, 1.0 / 24);
        EXPECT_EQ(std::vector<uint32_t>({p.MaxHeuresParJour, p.MaxHeuresMatin, p.MaxHeuresApresMidi}),
                  std::vector<uint32_t>({6, 3, 3}));
        EXPECT_EQ(std::vector<uint32_t>({p.MaxMatinsTravailles, p.MaxApresMidisTravailles, p.JoursLibresGarantis,
                                         p.DemiJoursLibresGarantis}),
                  std::vector<uint32_t>({4, 5, 1, 2}));
        EXPECT_EQ(+p.RemplacantPotentiel, 1);
        EXPECT_EQ(+p.NombreHeuresP1, c.p1);
        EXPECT_DOUBLE_EQ(+p.DureeComplementaireService, c.complementaire);
        EXPECT_DOUBLE_EQ(+p.NoteInspection, c.note);
        EXPECT_EQ(+p.Matiere, c.matiere);
        EXPECT_EQ(+p.AccepteSMS, c.sms);
        EXPECT_EQ(std::vector<uint32_t>({p.NombreMatinsEcourtes, p.HeureMatinsEcourtes, p.NombreApresMidisEcourtes,
                                         p.HeureApresMidisEcourtes}),
                  std::vector<uint32_t>(std::begin(c.ecourtes), std::end(c.ecourtes)));
        // The first byte of the field is the length of its text. None of these older layouts has
        // an inspector's name, so it must be empty and not hold the remains of an earlier read.
        EXPECT_EQ(p.NomInspecteur[0], 0);
        EXPECT_EQ(+p.EstExtrait, 0);
        EXPECT_DOUBLE_EQ(+p.DateNaissance, c.personnel ? Naissance : 0);
        EXPECT_DOUBLE_EQ(+p.DateEntreeEchelon, c.personnel ? Echelon : 0);
        EXPECT_EQ(cadre::LireTexte(&p, offsetof(TProfesseur, Diplome), 61), c.personnel ? "CAPES" : "");
        EXPECT_EQ(cadre::LireTexte(&p, offsetof(TProfesseur, NumeroInsee), 14), c.personnel ? "123" : "");
        EXPECT_EQ(+p.EtablissementVS, c.personnel ? EtablissementVSDIdent(1) : 0u);
    }
    // A definitive teacher of an old base takes the default definitive status.
    std::vector<uint8_t> definitif = PetitSur(232);
    // Clears the provisional flag of the smallest layout; the same record now takes the other
    // default status.
    definitif[228] = 0;
    ASSERT_TRUE(Lire(definitif));
    EXPECT_EQ(+Courant()->Statut, StatutDefinitifParDefaut());
    // What is written back is the current layout.
    ASSERT_TRUE(Lire(PetitSur(680)));
    Fiche attendu(744);
    std::vector<uint8_t> ancien = PetitSur(680);
    // The first 656 bytes agree in both layouts. The current one then inserts the inspector's
    // name, which moves the rest by 64: the subject goes from 656 to 720 and the SMS flag from 660
    // to 724.
    std::copy(ancien.begin(), ancien.begin() + 656, attendu.o.begin());
    attendu.U32(720, 4).U8(724, 1).U32(728, 2).U32(732, 3).U32(736, 1).U32(740, 4);
    EXPECT_EQ(Ecrire(), attendu.o);
    // Reading raises the table's last Ident to at least the one read, so that a later creation
    // does not give 7 out again.
    EXPECT_GE(cadre::Etat(TableProfesseur)->dernierIdent, 7u);
}

TEST_F(ProfesseursTest, RecordsWithUnknownReferencesAreLeftOut)
{
    CreerDurand();
    struct Cas {
        const char* quoi;
        size_t position;
        uint32_t ident;
        bool garde;
    };
    // Of the seven references, only a missing establishment may be 0. A discipline of 0 is refused
    // just like an unknown one.
    const Cas cas[] = {
        {"civilité", 164, 99, false},  {"discipline", 168, 99, false}, {"statut", 240, 99, false},
        {"VS inconnu", 356, 99, false}, {"sans VS", 356, 0, true},       {"matière", 720, 99, false},
        {"discipline 0", 168, 0, false},
    };
    std::vector<std::string> abandons;
    TInstallationCrochet trace(cadre::CrochetsDuCadreTables().TracerAbandon,
                               std::function<void(std::string_view, uint32_t, std::string_view)>(
                                   [&](std::string_view table, uint32_t ident, std::string_view raison) {
                                       abandons.push_back(std::string(table) + "/" + std::to_string(ident) + "/" +
                                                          std::string(raison));
                                   }));
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        // Each case starts from a fresh valid record and spoils one reference, so a refusal can
        // have no other cause.
        std::vector<uint8_t> o = DurandSur744();
        octets::PutU32(&o[c.position], c.ident);
        EXPECT_EQ(Lire(o), c.garde);
    }
    // Each record left out is told, by its Ident.
    EXPECT_EQ(abandons, std::vector<std::string>(6, "PROFESSEUR/3/r\xC3\xA9" "f\xC3\xA9rence inconnue"));
}

TEST_F(ProfesseursTest, BaseFileRoundTripBringsTheFixedTeachersBack)
{
    const uint32_t durand = CreerDurand();
    ASSERT_TRUE(CreerProfesseur("Zola", ""));
    ASSERT_TRUE(ChercherProfesseurNonDesigne());
    // The undesignated teacher is removed before the image is built, so the file does not contain
    // it and the load has to create it again.
    ASSERT_TRUE(SupprimerProfesseurCourant(false));
    const std::vector<uint8_t> image = BaseCourante()->ConstruireImage(true);
    const std::vector<uint8_t> fiche = DurandSur744();
    // The hand-made record must appear somewhere in the image as one unbroken run of bytes.
    EXPECT_NE(std::search(image.begin(), image.end(), fiche.begin(), fiche.end()), image.end());

    // The tables are emptied first, so what is found after the load comes from the image.
    RecreerToutesLesTables();
    ASSERT_TRUE(BaseCourante()->ChargerOctets(image));
    EXPECT_TRUE(rapports.empty());
    EXPECT_EQ(NombreDeProfesseurs(), 4u); // the undesignated teacher is back, for any user
    EXPECT_NE(ProfesseurNonDesigne(), 0u);
    // Idents 1 to 4 have been given to the placeholder, the first undesignated teacher, Durand and
    // Zola. The new undesignated teacher gets 5 and not its old 2.
    EXPECT_EQ(IdentProfesseur(ProfesseurNonDesigne()), 5u);
    const uint32_t n = Professeur("Durand", "\xC3\x89mile");
    // Durand was record 3. With record 2 gone from the file, it is the second one read.
    EXPECT_EQ(n, durand - 1); // renumbered in file order
    ASSERT_TRUE(cadre::Chercher(TableProfesseur, n));
    // Fields that the file does not hold come back as zero; the comparison of the whole record
    // below shows that the stored ones are intact.
    EXPECT_EQ(+Courant()->EstExtrait, 0);
    EXPECT_EQ(+Courant()->DemiJourneesAbsence, 0u);
    EXPECT_DOUBLE_EQ(+Courant()->OccupationPonderee, 0);
    EXPECT_EQ(Ecrire(), fiche);
}

TEST_F(ProfesseursTest, OldBaseCreatesStatusesFirstAndLinksGepTeachers)
{
    // The version must be set before the tables are created again, because the declared record
    // size follows from it: 232 bytes for version 10.
    EnteteBaseCourante().Majeure = 10;
    RecreerToutesLesTables();
    CreerCivilitesParDefaut();
    for (const char* nom : {"", "A", "MATHS"})
        ASSERT_TRUE(CreerDiscipline(nom)); // MATHS has Ident 3
    TNetXi* t = BaseCourante()->ChercherTable("PROFESSEUR");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->TailleDeclaree, 232u);
    EXPECT_EQ(StatutDefinitifParDefaut(), 0u);
    // The smallest layout holds a flag and no status, so the hook that runs before reading creates
    // the two default statuses for the records to point to.
    ASSERT_TRUE(t->SurAvantLecture && t->SurAvantLecture(*t, 1));
    EXPECT_NE(StatutDefinitifParDefaut(), 0u);
    EXPECT_NE(StatutProvisoireParDefaut(), 0u);

    // The GEP teacher that the first record names by its Ident.
    InitialiserProfesseurGEP();
    FixerIdentiteProfesseurGEPCourant("N1", "PETIT", "LEA");
    ASSERT_TRUE(AjouterProfesseurGEPCourant());
    const uint32_t professeurGEP = XiNumeroCourant(cadre::Handle(TableProfesseurGEP));
    std::vector<uint8_t> premier = PetitSur(232);
    // Puts the real GEP teacher's Ident in the field at 172, which only this layout has.
    octets::PutU32(&premier[172], IdentProfesseurGEP(professeurGEP));
    std::vector<uint8_t> deuxieme = PetitSur(232);
    octets::PutU32(&deuxieme[0], 8);
    // Byte 4 is the length of the name and byte 5 its first letter, so Petit becomes Qetit. Byte
    // 178 further down turns N1 into N2. The second record then clashes with the first in neither.
    deuxieme[5] = 'Q';
    octets::PutU32(&deuxieme[172], 56); // no such GEP teacher: the default one
    deuxieme[178] = '2';
    std::vector<uint8_t> double_ = PetitSur(232); // refused by index 3: not linked
    octets::PutU32(&double_[0], 9);
    // Plays the reading of a file by hand: copy the bytes to the buffer, convert them, add the
    // record, then run the hook that notes the GEP link. Nothing is added when the conversion
    // fails.
    for (std::vector<uint8_t> fiche : {premier, deuxieme, double_}) {
        void* h = t->Handle();
        std::memcpy(t->Tampon, fiche.data(), fiche.size());
        if (t->SurLireArticle(t->Tampon, h, 0x100, ModeLectureArticle)) {
            XiAjouter(h);
            t->SurApresLectureArticle(t->Tampon, h, 0x100, ModeLectureArticle);
        }
    }
    // This last hook creates the links and the fixed teachers once all records are in.
    ASSERT_TRUE(t->SurApresLecture(*t));
    // Petit, Qetit, the placeholder and the undesignated teacher; the third record was refused.
    EXPECT_EQ(NombreDeProfesseurs(), 4u);
    const uint32_t petit = ProfesseurDIdent(7), qetit = ProfesseurDIdent(8);
    // The first is linked to its GEP teacher; the second names none, so gets no link.
    EXPECT_EQ(ProfesseurDuProfesseurGEP(professeurGEP), petit);
    EXPECT_EQ(NombreRelationsProfesseurProfesseurGEP(), 1u);
    int liensQetit = 0;
    PourChaqueRelationDuProfesseur(qetit, [&] {
        ++liensQetit;
        return false;
    });
    EXPECT_EQ(liensQetit, 0);
    ASSERT_TRUE(cadre::Chercher(TableProfesseur, petit));
    EXPECT_EQ(+Courant()->Statut, StatutProvisoireParDefaut());
    // A base this old has no preferred subject, so the nameless one is used.
    EXPECT_EQ(+Courant()->Matiere, 1u);
    EXPECT_NE(ProfesseurSansNom(), 0u);
    EXPECT_NE(ProfesseurNonDesigne(), 0u);
}

TEST_F(ProfesseursTest, FixedTeachersAreCheckedInOrderAndRepaired)
{
    // Classes without main teacher hold the placeholder: nothing may use it here.
    const cadre::TCascadesRetirees cascades(TableProfesseur);
    struct Cas {
        const char* message;
        std::function<void()> abimer;
    };
    // Sets the extracted flag, which the check accepts on neither of the fixed teachers.
    auto extraire = [](uint32_t n) { Reecrire(n, [](TProfesseur& p) { p.EstExtrait = 1; }); };
    // The cases follow the order in which the check runs its tests. Each holds the message
    // expected and the damage that causes it.
    const Cas cas[] = {
        {"Il manque le professeur par d\xC3\xA9" "faut",
         [] { ASSERT_TRUE(cadre::Supprimer(TableProfesseur, ProfesseurSansNom(), true)); }},
        {"Erreur : Le professeur par d\xC3\xA9" "faut est extrait", [&] { extraire(ProfesseurSansNom()); }},
        {"Il manque le professeur non d\xC3\xA9sign\xC3\xA9",
         [] { ASSERT_TRUE(cadre::Supprimer(TableProfesseur, ProfesseurNonDesigne(), false)); }},
        {"Le professeur non d\xC3\xA9sign\xC3\xA9 n'a pas le bon nombre d'occurences",
         [] { Reecrire(ProfesseurNonDesigne(), [](TProfesseur& p) { p.NombreDOccurences = 1; }); }},
        {"Erreur : Le professeur non d\xC3\xA9sign\xC3\xA9 est extrait", [&] { extraire(ProfesseurNonDesigne()); }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.message);
        c.abimer();
        boite.Effacer();
        // Without repair the check gives one message and changes nothing, which is why the same
        // damage is still there for the repair that follows.
        EXPECT_FALSE(VerifierTableProfesseur(false, true));
        EXPECT_EQ(boite.Textes(), std::vector<std::string>{c.message});
        // Returns false although the damage is cured, because a fault was found. The clean result
        // comes from the next check.
        EXPECT_FALSE(VerifierTableProfesseur(true, false));
        boite.Effacer();
        EXPECT_TRUE(VerifierTableProfesseur(false, true));
        EXPECT_TRUE(boite.Textes().empty());
    }
    // Deleted fixed teachers were created again and the damaged ones mended in place, so there are
    // still two.
    EXPECT_EQ(NombreDeProfesseurs(), 2u);

    // Without repair the first fault ends the tests; with it every cured fault lets the next run.
    extraire(ProfesseurSansNom());
    ASSERT_TRUE(cadre::Supprimer(TableProfesseur, ProfesseurNonDesigne(), false));
    boite.Effacer();
    EXPECT_FALSE(VerifierTableProfesseur(false, true));
    EXPECT_EQ(boite.Nombre(), 1u);
    boite.Effacer();
    EXPECT_FALSE(VerifierTableProfesseur(true, true));
    EXPECT_EQ(boite.Textes(), (std::vector<std::string>{"Erreur : Le professeur par d\xC3\xA9" "faut est extrait",
                                                         "Il manque le professeur non d\xC3\xA9sign\xC3\xA9"}));
    EXPECT_TRUE(VerifierTableProfesseur(false, false));

    // A repair that does not cure ends them, and the reference tests do not run.
    ASSERT_TRUE(cadre::Supprimer(TableProfesseur, ProfesseurSansNom(), true));
    Reecrire(ProfesseurNonDesigne(), [](TProfesseur& p) { p.Civilite = 99; });
    // With the last Ident at its maximum no new one can be given, so creating the placeholder
    // fails. The wrong civility set above is then not reported, as the check ends before it looks
    // at references.
    cadre::Etat(TableProfesseur)->dernierIdent = 0xFFFFFFFF;
    boite.Effacer();
    EXPECT_FALSE(VerifierTableProfesseur(true, true));
    EXPECT_EQ(boite.Textes(), (std::vector<std::string>{"Il manque le professeur par d\xC3\xA9" "faut",
                                                         "Cr\xC3\xA9" "ation impossible pour le professeur par "
                                                         "d\xC3\xA9" "faut"}));
}

TEST_F(ProfesseursTest, ReferencesAreCheckedAndRepairedThroughTheSetters)
{
    ASSERT_TRUE(CreerEtablissementVS("Coll\xC3\xA8ge Nord"));
    ASSERT_TRUE(CreerProfesseur("Roux", "Ana"));
    const uint32_t roux = Professeur("Roux", "Ana");
    const std::string dump = "Professeur : Nom = 'Roux'; Pr\xC3\xA9nom = 'Ana';";
    // Every case expects the message followed by the name of the teacher concerned, so the text of
    // the trace is shared.
    struct Cas {
        const char* message;
        size_t membre;
        uint32_t repare;
    };
    // Holds the offset of the reference to spoil and the value expected after repair. The
    // establishment goes back to 0, the others to the default record of their table.
    const Cas cas[] = {
        {"NumeroCivilite incorrect pour le professeur ", offsetof(TProfesseur, Civilite), CiviliteSansLibelle()},
        {"NumeroDiscipline incorrect pour le professeur ", offsetof(TProfesseur, Discipline), DisciplineSansNom()},
        {"NumeroStatut incorrect pour le professeur ", offsetof(TProfesseur, Statut), StatutDefinitifParDefaut()},
        {"NumeroEtablissementVS incorrect pour le professeur ", offsetof(TProfesseur, EtablissementVS), 0},
        {"NumeroMatierePref incorrect pour le professeur ", offsetof(TProfesseur, Matiere), MatiereSansNom()},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.message);
        // Writes 99 at the offset of the member, which lets one loop treat the five references
        // alike. No record has that number in any of the tables.
        Reecrire(roux, [&](TProfesseur& p) { octets::PutU32(reinterpret_cast<uint8_t*>(&p) + c.membre, 99); });
        boite.Effacer();
        EXPECT_FALSE(VerifierTableProfesseur(false, true));
        EXPECT_EQ(boite.Textes(), std::vector<std::string>{c.message + dump});
        EXPECT_FALSE(VerifierTableProfesseur(true, false));
        // The check walks the table and moves the position, so the teacher is searched again
        // before its repaired field is read.
        ASSERT_TRUE(cadre::Chercher(TableProfesseur, roux));
        EXPECT_EQ(octets::GetU32(reinterpret_cast<const uint8_t*>(Courant()) + c.membre), c.repare);
        EXPECT_TRUE(VerifierTableProfesseur(false, false));
    }
    // Every test of a teacher stops at its first fault.
    Reecrire(roux, [](TProfesseur& p) { p.Civilite = 99, p.Matiere = 99; });
    boite.Effacer();
    EXPECT_FALSE(VerifierTableProfesseur(false, true));
    EXPECT_EQ(boite.Nombre(), 1u);
    VerifierTableProfesseur(true, false); // the civility; the subject waits for the next check
    VerifierTableProfesseur(true, false);
    EXPECT_TRUE(VerifierTableProfesseur(false, false));

    // The placeholder's status cannot be set: it is reported and kept.
    Reecrire(ProfesseurSansNom(), [](TProfesseur& p) { p.Statut = 99; });
    boite.Effacer();
    EXPECT_FALSE(VerifierTableProfesseur(true, true));
    EXPECT_EQ(boite.Textes(),
              (std::vector<std::string>{"NumeroStatut incorrect pour le professeur Professeur : Nom = ''; Pr\xC3\xA9nom = '';",
                                        "Correction impossible pour le professeur Professeur : Nom = ''; "
                                        "Pr\xC3\xA9nom = '';"}));
    EXPECT_NE(ProfesseurSansNom(), 0u);
    // Nor its VS establishment.
    Reecrire(ProfesseurSansNom(), [](TProfesseur& p) { p.Statut = StatutDefinitifParDefaut(), p.EtablissementVS = 99; });
    boite.Effacer();
    EXPECT_FALSE(VerifierTableProfesseur(true, true));
    EXPECT_EQ(boite.Nombre(), 2u);
    EXPECT_TRUE(boite.Contient("Correction impossible pour le professeur Professeur : Nom = '';"));
    EXPECT_NE(ProfesseurSansNom(), 0u);
    // Cleans the placeholder before the last case, where only the repair of the ordinary teacher
    // is to fail.
    Reecrire(ProfesseurSansNom(), [](TProfesseur& p) { p.EtablissementVS = 0; });
    // A teacher whose repair fails goes: its civility is unknown and the civility placeholder gone.
    Reecrire(roux, [](TProfesseur& p) { p.Civilite = 99; });
    ASSERT_TRUE(cadre::Chercher(TableCivilite, CiviliteSansLibelle()));
    // Deletes the civility directly through its handle. The repair would set this very record, so
    // the setter now finds no valid value and the teacher is deleted.
    ASSERT_TRUE(XiSupprimer(cadre::Handle(TableCivilite)));
    EXPECT_FALSE(VerifierTableProfesseur(true, false));
    EXPECT_FALSE(ProfesseurExiste(roux));
    EXPECT_NE(ProfesseurSansNom(), 0u);
}

TEST_F(ProfesseursTest, SettersCheckTheirReference)
{
    ASSERT_TRUE(CreerProfesseur("Roux", "Ana"));
    const uint32_t roux = Professeur("Roux", "Ana");
    ASSERT_TRUE(cadre::Chercher(TableProfesseur, roux));
    // Each setter looks for the record before it writes: an unknown number gives false. The
    // establishment also accepts 0, for none.
    EXPECT_FALSE(ModifierCiviliteProfesseurCourant(77));
    EXPECT_TRUE(ModifierCiviliteProfesseurCourant(CiviliteDIdent(3)));
    EXPECT_FALSE(ModifierDisciplineProfesseurCourant(7));
    EXPECT_TRUE(ModifierDisciplineProfesseurCourant(Lettres));
    EXPECT_FALSE(ModifierStatutProfesseurCourant(77));
    EXPECT_TRUE(ModifierStatutProfesseurCourant(StatutProvisoireParDefaut()));
    EXPECT_FALSE(ModifierEtablissementVSProfesseurCourant(5));
    EXPECT_TRUE(ModifierEtablissementVSProfesseurCourant(0));
    EXPECT_FALSE(ModifierMatierePrefProfesseurCourant(9));
    EXPECT_TRUE(ModifierMatierePrefProfesseurCourant(MatiereMaths));
    // Searches the teacher again so that the values compared are those stored in the table.
    ASSERT_TRUE(cadre::Chercher(TableProfesseur, roux));
    EXPECT_EQ(+Courant()->Discipline, Lettres);
    EXPECT_EQ(+Courant()->Matiere, MatiereMaths);

    // The same discipline again writes nothing; the placeholder keeps its status and VS establishment.
    std::vector<std::string> codes;
    // Notes the name on top of the stack of operations every time the base is marked as modified,
    // so the vector tells which setters really wrote.
    TInstallationCrochet marquer(CrochetsDesModifications().MarquerModifiee, std::function<void()>([&] {
        const TPileTraitements& pile = PileDesTraitements();
        codes.push_back(pile.Nombre() ? std::string(pile.Nom(pile.Nombre() - 1)) : "");
    }));
    // Succeeds without writing, since the value is the same. No name is noted.
    EXPECT_TRUE(ModifierDisciplineProfesseurCourant(Lettres));
    ASSERT_TRUE(ChercherProfesseurSansNom());
    EXPECT_FALSE(ModifierStatutProfesseurCourant(StatutProvisoireParDefaut()));
    EXPECT_FALSE(ModifierEtablissementVSProfesseurCourant(0));
    EXPECT_TRUE(ModifierCiviliteProfesseurCourant(CiviliteDIdent(2)));
    // Of the calls above one is noted: the refused ones and the one without change do not mark the
    // base.
    EXPECT_EQ(codes, std::vector<std::string>{"CM_MODIFIER_CIVILITE_PROFESSEUR"});
}

TEST_F(ProfesseursTest, MergeConvertsToTheDestinationGridAndPutsCopiesFirst)
{
    // The destination has steps of 30 minutes, its midday at step 9; the source steps of an hour.
    InfosBase().MiJournee.DebutMiJournee = 8;
    InfosBase().MiJournee.DebutApresMidi = 10;
    // Abel shifts the numbers, so that a teacher does not have the same record number in both
    // bases by chance.
    ASSERT_TRUE(CreerProfesseur("Abel", ""));
    ASSERT_TRUE(CreerProfesseur("Durand", "\xC3\x89mile"));
    uint32_t lettresSource = 0;
    {
        BaseCouranteGuard g(AutreSlot);
        // The source has 10 steps a day over 6 days, against 20 over 5 in the destination. Times
        // must double, and a count of 6 days no longer fits.
        TypeInfosBase& s = InfosBase();
        s.NombrePlacesParHeure = 1, s.NombreHeuresParJour = 10, s.NombreJours = 6, s.DureeHeure = 1.0 / 24;
        // The derived sizes of the grid are recomputed after its fields are changed and before the
        // tables are created again.
        CalculerDimensionsGrille(s);
        RecreerToutesLesTables();
        InitialiserToutesLesTables();
        ASSERT_TRUE(CreerStatut("Contractuel", StatutKindProvisoire, false));
        ASSERT_TRUE(CreerDiscipline("LETTRES"));
        ASSERT_TRUE(CreerMatiere("FR", "Fran\xC3\xA7" "ais"));
        ASSERT_TRUE(ChercherDisciplineParNom("LETTRES"));
        lettresSource = XiNumeroCourant(cadre::Handle(TableDiscipline));
        ASSERT_TRUE(ChercherMatiereParCode("FR"));
        const uint32_t francais = XiNumeroCourant(cadre::Handle(TableMatiere));
        ASSERT_TRUE(CreerProfesseur("Zola", "Emile"));
        Reecrire(Professeur("Zola", "Emile"), [&](TProfesseur& p) {
            // The values are chosen to go past the destination's limits once converted, except the
            // daily maximum of 6 and the morning time of 3.
            p.MaxHeuresParJour = 6, p.MaxHeuresMatin = 5, p.MaxHeuresApresMidi = 6;
            p.NombreMatinsEcourtes = 6, p.HeureMatinsEcourtes = 3;
            p.NombreApresMidisEcourtes = 2, p.HeureApresMidisEcourtes = 15;
            p.Discipline = lettresSource, p.Matiere = francais;
            ChercherStatutParLibelle("Contractuel");
            p.Statut = XiNumeroCourant(cadre::Handle(TableStatut));
        });
        // Same name as the destination's Durand apart from the case: the merge must match the two
        // and add no copy.
        ASSERT_TRUE(CreerProfesseur("DURAND", "\xC3\xA9mile"));
    }
    TInstallationCrochet sansDebut(CrochetsDeLaBase().DebutPhase, {});
    TInstallationCrochet sansFin(CrochetsDeLaBase().FinPhase, {});
    // Translations map the source's record numbers to the destination's. Starting with an empty
    // set keeps older entries out of this merge.
    DetruireTranslations();
    InitialiserTranslations();
    ASSERT_TRUE(BaseCourante()->Fusionner(BasesOuvertes()[AutreSlot].get(), 1, nullptr));

    // The two fixed teachers, Abel, Durand and Zola; three of the source's four were matched.
    EXPECT_EQ(NombreDeProfesseurs(), 5u);
    const uint32_t zola = Professeur("Zola", "Emile");
    ASSERT_NE(zola, 0u);
    ASSERT_TRUE(cadre::Chercher(TableProfesseur, zola));
    const TProfesseur& p = *Courant();
    // A teacher brought by the merge is marked as extracted.
    EXPECT_EQ(+p.EstExtrait, 1);
    EXPECT_EQ(+p.Discipline, Lettres);
    EXPECT_EQ(+p.Matiere, MatiereFrancais);
    EXPECT_EQ(LibelleStatut(p.Statut), "Contractuel");
    // 6 hours are 12 steps; the morning's 10 stop at the midday step, the afternoon's 12 at the 11 after it.
    EXPECT_EQ(std::vector<uint32_t>({p.MaxHeuresParJour, p.MaxHeuresMatin, p.MaxHeuresApresMidi}),
              std::vector<uint32_t>({12, 9, 11}));
    // Counts within the 5 days; times in steps, below the 20 of a day.
    EXPECT_EQ(std::vector<uint32_t>({p.NombreMatinsEcourtes, p.HeureMatinsEcourtes, p.NombreApresMidisEcourtes,
                                     p.HeureApresMidisEcourtes}),
              std::vector<uint32_t>({5, 6, 2, 19}));
    // The source's Durand is ours; the fixed teachers matched ours.
    uint32_t durand = 4;
    ASSERT_TRUE(AppliquerTranslation(durand, ContexteTable("PROFESSEUR")));
    EXPECT_EQ(durand, Professeur("Durand", "\xC3\x89mile"));
    // A merged copy comes before the other teachers in this index.
    EXPECT_EQ(cadre::NumerosDansIndex(TableProfesseur, 4).front(), zola);
    EXPECT_TRUE(VerifierTableProfesseur(false, true));

    // A reference that the merge did not bring leaves the teacher out.
    ASSERT_TRUE(cadre::Supprimer(TableProfesseur, zola, false));
    DetruireTranslations();
    InitialiserTranslations();
    // Numbers 1 to 6 are mapped to themselves for three tables, so their references resolve. For
    // disciplines only 1 is mapped, and Zola's is another: that one gap is enough to leave the
    // teacher out.
    for (const char* table : {"CIVILITE", "STATUT", "MATIERE"})
        for (uint32_t n = 1; n <= 6; ++n)
            AjouterTranslation(ContexteTable(table), n, n);
    AjouterTranslation(ContexteTable("DISCIPLINE"), 1, 1);
    TypeTransfertBases transfert{AutreSlot, Slot, 1, 1, nullptr, 0};
    TNetXi& source = *BasesOuvertes()[AutreSlot]->ChercherTable("PROFESSEUR");
    ASSERT_TRUE(cadre::Fusionner(TableProfesseur, source, *BaseCourante()->ChercherTable("PROFESSEUR"), transfert));
    EXPECT_EQ(Professeur("Zola", "Emile"), 0u);
    uint32_t zolaSource = 3;
    // A teacher left out gets no translation either, so records that refer to it can tell.
    EXPECT_FALSE(AppliquerTranslation(zolaSource, ContexteTable("PROFESSEUR")));
    (void)lettresSource;
    // The second base was filled by this test, so the test frees it.
    vok::test::LibererEmplacementBase(AutreSlot);
}

TEST_F(ProfesseursTest, DumpFollowsItsFieldTable)
{
    const uint32_t n = CreerDurand();
    AllouerHoraires();
    // These are the two steps that the shortened days of Durand lead to: mornings start at step 3,
    // and afternoons end 4 steps before the 20 of the day, at 16.
    FixerTexteHoraire(GenreHoraireDebut, 3, "09h30");
    FixerTexteHoraire(GenreHoraireDebut, 16, "16h00");
    auto duree = [](double jours) { return TOutilDuree::DureeEnChaine(TypeDuree{jours}); };
    // The place of a line in this array is the bit that selects the field. A field added in the
    // middle moves all the following bits, those used further down included.
    const std::string attendus[] = {
        "N\xC2\xB0" + std::to_string(n) + ";",
        "Position = " + std::string(8 - 1, ' ') + "0;",
        "Ident = 3;",
        "Nom = 'Durand';",
        "Pr\xC3\xA9nom = '\xC3\x89mile';",
        "Abrev. = 'DUR';",
        "Infos = 'Salle 12';",
        "EMail = 'e.durand@exemple.fr';",
        "NombreDOccurences = 2;",
        "Civilite = " + std::to_string(CiviliteDIdent(4)) + ";",
        "Discipline = 2;",
        "NumeroIndividu = '12345';",
        "TravailEnDemiJournee = Vrai;",
        "QuotiteAnnuelle = " + duree(27) + ";",
        "QuotiteService = " + duree(0.75) + ";",
        "MaxHeuresParJour = 4;",
        "MaxHeuresMatin = " + duree(3.0 / 48) + ";",
        "MaxHeuresApresMidi = *;",
        "MaxHeuresServices = " + duree(2.0 / 24) + ";",
        "MaxMatinsTravailles = *;",
        "MaxApresMidisTravailles = 3;",
        "JoursLibresGarantis = 1;",
        "DemiJoursLibresGarantis = 2;",
        "OccupationPonderee = " + duree(0.5) + ";",
        "AHE = " + duree(0.25) + ";",
        "Decharge = " + duree(0.125) + ";",
        "DureeRestante = " + duree(0.0625) + ";",
        "EstExtrait = vrai;",
        "Statut = Provisoire;",
        "RemplacantPotentiel = Vrai;",
        "NombreHeuresP1 = 7;",
        "DemiJourneesAbsence = 9;",
        "DateNaissance = 17/05/1980;",
        "LieuNaissance = Lyon;",
        "Diplome = CAPES;",
        "EtablissementVS = Coll\xC3\xA8ge Nord;",
        "DureeComplementaireService = " + duree(1.0 / 24) + ";",
        "Commentaire = Ok;",
        "Date entr\xC3\xA9" "e echelon = 01/09/2020;",
        "Note inspection = 14,50;",
        "Nom inspecteur = Martin;",
        "Numero Insee = 1800512345678;",
        "Matiere = 3;",
        "AccepteSMS = Vrai;",
        "JoursEcourtes = 2>=09h30-1<=16h00;",
    };
    // Asks for one field at a time. The one is widened to 64 bits because there are more than 32
    // fields and shifting an int that far is undefined.
    for (int champ = 0; champ < int(std::size(attendus)); ++champ) {
        if (champ == 1)
            continue; // the position depends on the file
        EXPECT_EQ(TracerProfesseur(n, uint64_t(1) << champ), "Professeur : " + attendus[champ]) << champ;
    }
    // References with their records, by Ident when asked.
    const uint64_t references = (1u << 9) | (1u << 10) | (uint64_t(1) << 28) | (uint64_t(1) << 35) |
                                (uint64_t(1) << 42);
    // With Idents asked for, the discipline shows 3 and the subject 4, where the array above has
    // the record numbers 2 and 3. Each referenced record adds a line, indented two spaces more
    // than the teacher's own.
    EXPECT_EQ(TracerProfesseur(n, references, "fin", true, true, 2),
              "  Professeur : Civilite = 4; Discipline = 3; Statut = Provisoire; EtablissementVS = Coll\xC3\xA8ge Nord; "
              "Matiere = 4; fin\r\n"
              "    Civilit\xC3\xA9 : Libelle = 'Mme';\r\n"
              "    Discipline : Libelle = 'Math\xC3\xA9matiques';\r\n"
              "    Statut : Libelle = 'Provisoire';\r\n"
              "    EtablissementVS : Nom = 'Coll\xC3\xA8ge Nord';\r\n"
              "    Matiere : Libelle = 'Fran\xC3\xA7" "ais';");
    // A long accented comment is dumped whole.
    ASSERT_TRUE(cadre::Chercher(TableProfesseur, n));
    std::string commentaire;
    // 255 accented letters fill the field: one byte each in code page 1252 plus the length byte
    // make 256. The dump returns them in UTF-8, twice as long, and must not cut them.
    for (int i = 0; i < 255; ++i)
        commentaire += "\xC3\xA9";
    Reecrire(n, [&](TProfesseur& p) { cadre::PoserTexte(&p, offsetof(TProfesseur, Commentaire), 256, commentaire); });
    EXPECT_EQ(TracerProfesseur(n, uint64_t(1) << 37), "Professeur : Commentaire = " + commentaire + ";");
    // No VS establishment: nothing below; an empty set gives the label; an unknown teacher its line.
    ASSERT_TRUE(cadre::Chercher(TableProfesseur, n));
    ASSERT_TRUE(ModifierEtablissementVSProfesseurCourant(0));
    EXPECT_EQ(TracerProfesseur(n, uint64_t(1) << 35, "", true), "Professeur : EtablissementVS = ;");
    EXPECT_EQ(TracerProfesseur(n, 0, "x"), "Professeur x");
    // The indent applies to the line for an unknown teacher as well, and the mask has no effect on
    // it.
    EXPECT_EQ(TracerProfesseur(99, 0b11000, "", false, false, 3), "   Professeur N\xC2\xB0" "99 inconnu");
    LibererHoraires();
}

TEST(TextesProfesseurs, MaximaAndShortenedDays)
{
    // These texts need no table, just a grid, so the test uses a slot of its own under a guard
    // instead of the fixture.
    vok::test::GardeEmplacementBase garde(23);
    TypeInfosBase& infos = InfosBase();
    infos.NombrePlacesParHeure = 2, infos.NombreHeuresParJour = 10, infos.DureeHeure = 1.0 / 24;
    // The day's 20 steps are derived here; the text for afternoons counts back from them.
    CalculerDimensionsGrille(infos);
    EXPECT_EQ(TexteMaxHeures(0), "*");
    // Eight steps of 30 minutes are a whole 4 hours and give a bare number. Nine make 4.5 hours
    // and are written as a duration.
    EXPECT_EQ(TexteMaxHeures(8), "4");
    EXPECT_EQ(TexteMaxHeures(9), TOutilDuree::DureeEnChaine(TypeDuree{9.0 / 48}));
    AllouerHoraires();
    FixerTexteHoraire(GenreHoraireDebut, 2, "09h00");
    FixerTexteHoraire(GenreHoraireDebut, 18, "17h00");
    // Zero days or a time of zero steps both mean that nothing is shortened, which a star shows.
    EXPECT_EQ(TexteJoursEcourtes(0, 2, true), "*");
    EXPECT_EQ(TexteJoursEcourtes(3, 0, true), "*");
    EXPECT_EQ(TexteJoursEcourtes(3, 2, true), "3>=09h00");
    // Afternoons count from the end of the day: 2 steps before 20 is step 18, whose text is 17h00.
    // Mornings take the step as it is.
    EXPECT_EQ(TexteJoursEcourtes(1, 2, false), "1<=17h00");
}

} // namespace test_professeurs
