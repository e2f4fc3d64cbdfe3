/*
 * Compares the exported records byte for byte with records laid out by hand, then checks what the
 * export refuses, which files it writes or backs up, and which weeks and folder it starts from.
 * Expected records start as zeroed bytes on which Champ and Entier place the fields, so a byte
 * that no field covers must be zero in the output too. The fixture sets a small weekly grid and
 * one period over the whole year; a test that reads the teachers' bytes directly has to recompute
 * the courses of that period after placing them. Messages are recorded instead of shown, and are
 * cleared between two runs within a test.
 */
#include "exchange/produits/Exportation.h"
#include "exchange/produits/FichiersTEV.h"

#include "datafile/BaseCourante.h"
#include "datafile/CadreTables.h"
#include "datafile/OuvertureBase.h"
#include "framework/files/VclFichi.h"
#include "datafile/Xi.h"
#include "framework/base/Dictionnaire.h"
#include "model/calendar/Periodes.h"
#include "model/calendar/TablesCalendrier.h"
#include "model/courses/DomaineAffichage.h"
#include "model/courses/FixtureOperationsCours.h"
#include "model/records/Groupes.h"
#include "model/records/RelationsGroupeComposante.h"
#include "model/records/WinEtablissement.h"
#include "settings/InfosBase.h"
#include "support/DossierTemporaire.h"
#include "support/MessagesEnregistres.h"
#include "support/RegistreDeTest.h"
#include "framework/files/Registre.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace exportation_test {

using namespace vok::test;
namespace fs = std::filesystem;

using Octets = std::vector<uint8_t>;

// A text field as the layout gives it: length byte n, the characters, blanks up to n.
void Champ(Octets& a, size_t offset, std::string_view texte, size_t n)
{
    // The first byte holds the width n, not the length of the text, and the field takes n + 1
    // bytes. "FRAN" with n = 5 gives 5, F, R, A, N and a blank, so the next field starts 6 bytes
    // further. A longer text is cut at n, and an empty one still writes a field of blanks.
    a[offset] = uint8_t(n);
    for (size_t i = 0; i < n; ++i)
        a[offset + 1 + i] = i < texte.size() ? uint8_t(texte[i]) : uint8_t(' ');
}
// Low byte first: 3 is written as 3, 0.
void Entier(Octets& a, size_t offset, uint16_t v)
{
    a[offset] = uint8_t(v);
    a[offset + 1] = uint8_t(v >> 8);
}
Octets Fichier(const fs::path& f)
{
    const std::string s = LireFichier(f);
    return Octets(s.begin(), s.end());
}

// Five days of 8 hours, two places an hour, the whole year displayed.
class ExportationTest : public FixtureOperationsCours {
protected:
    DossierTemporaire dossier{"vok_export"};
    MessagesEnregistres messages;
    uint32_t periode = 0;

    void SetUp() override
    {
        FixtureOperationsCours::SetUp();
        // A reference to the settings of the current base: the assignments below take effect at
        // once, and a test may change them again.
        TypeInfosBase& infos = InfosBase();
        infos.PremierJour = 2;
        infos.NombreJours = 5;
        infos.NombreHeuresParJour = 8;
        infos.NombrePlacesParHeure = 2;
        // The counts must agree with one another: 8 hours of 2 places make 16 a day, and 5 days
        // make 80 a week.
        infos.NombrePlacesParJour = 16;
        infos.NombrePlacesParSemaine = 80;
        // Durations are fractions of a day, which has 1440 minutes; two places an hour make 30
        // minutes each.
        infos.DureePlace = 30.0 / 1440;
        ASSERT_TRUE(CreerPeriode("Année", S::Toutes(), 0));
        periode = XiNumeroCourant(cadre::Handle(TablePeriode));
        CalculerCoursDansDomainePourPeriode(periode);
    }
    static uint32_t Matiere(const std::string& code, const std::string& libelle)
    {
        EXPECT_TRUE(CreerMatiere(code, libelle));
        return XiNumeroCourant(cadre::Handle(TableMatiere));
    }
    // Places count from 0 and the duration is in places: place 1 with duration 3 covers places 1
    // to 3, from the second half of the first hour to the end of the second. The course is read
    // back so that the table's record holds it, then changed, saved and only then placed.
    static uint32_t CoursPlace(uint32_t place, uint32_t duree, uint8_t semaine, uint32_t matiere)
    {
        const uint32_t c = Cours(S::Toutes(), semaine);
        TCours* t = TableCoursCourante();
        EXPECT_TRUE(XiLireArticle(t, c));
        t->Duree = duree;
        t->Matiere = matiere;
        EXPECT_TRUE(XiModifier(t));
        Placer(c, place, S::Toutes());
        return c;
    }
    static void Occurrences(const cadre::Table& table, uint32_t numero, uint32_t n)
    {
        void* h = cadre::Handle(table);
        ASSERT_TRUE(XiLireArticle(h, numero));
        // Tables are told apart by address. The count is a field of the teachers' record, so it is
        // written only for that table.
        if (&table == &TableProfesseur)
            cadre::Article<TProfesseur>(table)->NombreDOccurences = n;
        ASSERT_TRUE(XiModifier(h));
    }
    // Sets the period, the weeks and the destination, which leaves the kind of export as the only
    // difference between the callers.
    TExportation Export(uint8_t genre)
    {
        TExportation e(genre);
        e.Periode = periode;
        e.Semaines = S::Toutes();
        e.Destination = dossier.Chemin().string();
        return e;
    }
};

// Subjects whose codes agree on four letters share a record, the fifteenth of a group is dropped; labels
// are written in the Windows page.
TEST_F(ExportationTest, DisciGroupeLesMatieresParQuatreLettresDeCode)
{
    Matiere("FRAN", "Français");
    Matiere("fran2", "Français langue");
    Matiere("DECO", "Déco");
    for (int i = 1; i <= 16; ++i)
        Matiere("ZZZZ" + std::to_string(10 + i), "Zz" + std::to_string(10 + i));
    Octets attendu;
    // Appends one record to `attendu`, so the order of the calls is the order expected in the
    // file.
    const auto article = [&](std::string_view code, std::string_view libelle, std::vector<std::string> cellules) {
        Octets a(tev::TailleDisci, 0);
        // Each field starts where the one before ends: the code takes 6 bytes, the label 31 from
        // offset 6, then come 14 cells of 5 bytes from offset 37.
        Champ(a, 0, code, 5);
        Champ(a, 6, libelle, 30);
        for (size_t k = 0; k < 14; ++k)
            Champ(a, 37 + 5 * k, k < cellules.size() ? cellules[k] : std::string(), 4);
        attendu.insert(attendu.end(), a.begin(), a.end());
    };
    // The literal is split because a \x escape takes in every hexadecimal digit that follows:
    // without the break, the c of "co" would become part of the character's value.
    article("DECO", "D\xE9" "co", {"D\xE9" "co"});
    // FRAN and fran2 meet whatever their case. The record keeps the code and label of the first,
    // and each subject adds a cell with the first four letters of its label.
    article("FRAN", "Fran\xE7" "ais", {"Fran", "Fran"});
    std::vector<std::string> zz;
    for (int i = 1; i <= 14; ++i)
        zz.push_back("Zz" + std::to_string(10 + i));
    // The sixteen codes run from ZZZZ11 to ZZZZ26 and share ZZZZ. The record takes the first code
    // cut to five characters, ZZZZ1, and the cells stop at Zz24, which leaves out Zz25 and Zz26.
    article("ZZZZ1", "Zz11", zz);
    EXPECT_EQ(tev::OctetsDisci(), attendu);
}

TEST_F(ExportationTest, ClassesPartiesGroupesEtSalles)
{
    const uint32_t a = Classe("6A"), b = Classe("6B"), c = Classe("5C");
    // Points to the table's single record buffer, which each read fills again. A level must
    // therefore be set between the read of its class and the XiModifier that saves it.
    TClasse* k = cadre::Article<TClasse>(TableClasse);
    ASSERT_TRUE(XiLireArticle(cadre::Handle(TableClasse), a));
    // A level the file does not carry: the expected record for 6A holds 0, while 3 and 9 are
    // written as they are.
    k->Niveau = 12;
    ASSERT_TRUE(XiModifier(cadre::Handle(TableClasse)));
    ASSERT_TRUE(XiLireArticle(cadre::Handle(TableClasse), b));
    k->Niveau = 3;
    ASSERT_TRUE(XiModifier(cadre::Handle(TableClasse)));
    ASSERT_TRUE(XiLireArticle(cadre::Handle(TableClasse), c));
    k->Niveau = 9;
    ASSERT_TRUE(XiModifier(cadre::Handle(TableClasse)));
    Partie("6B1", b);
    ASSERT_TRUE(groupes::CreerGroupe("G1"));
    const uint32_t g = XiNumeroCourant(cadre::Handle(groupes::TableGroupe));
    for (uint32_t classe : {a, b, c})
        ASSERT_TRUE(CreerRelationGroupeComposante(g, classe, GenreRessource::Classe));
    Salle("S101");

    Octets classes;
    // The classes are expected in name order, not in the order of creation, which was 6A, 6B, 5C.
    for (auto [nom, niveau] : {std::pair{"5C", 9}, std::pair{"6A", 0}, std::pair{"6B", 3}}) {
        Octets r(tev::TailleClasse, 0);
        Champ(r, 0, nom, 7);
        Entier(r, 8, uint16_t(niveau));
        classes.insert(classes.end(), r.begin(), r.end());
    }
    EXPECT_EQ(tev::OctetsClasses(), classes);

    Octets partie(tev::TaillePartie, 0);
    Champ(partie, 0, "6B1", 7);
    // The part has no level set here; the 3 is that of its class, 6B.
    Entier(partie, 8, 3);
    Champ(partie, 12, "6B", 7);
    EXPECT_EQ(tev::OctetsParties(), partie);

    Octets groupe(tev::TailleGroupe, 0);
    Champ(groupe, 0, "G1", 7);
    // Components keep the order in which they joined the group, unlike the classes' file, which is
    // sorted by name.
    const char* composantes[] = {"6A", "6B", "5C"};
    // All ten component fields are written, the unused ones as blanks. Field i starts at 8 * i
    // because the group's own name takes the first 8 bytes.
    for (size_t i = 1; i <= 10; ++i)
        Champ(groupe, 8 * i, i <= 3 ? composantes[i - 1] : "", 7);
    EXPECT_EQ(tev::OctetsGroupes(), groupe);

    Octets salle(tev::TailleSalle, 0);
    Champ(salle, 0, "S101", 7);
    EXPECT_EQ(tev::OctetsSalles(), salle);
}

// A 1.5-hour course from the second half of the first hour, a week A and a week B course at one hour, a
// course named by its room; a teacher of two occurrences has no record.
TEST_F(ExportationTest, PersCouchesCodesEtCellulesVides)
{
    const uint32_t maths = Matiere("MATH", "Mathématiques");
    const uint32_t prof = Professeur("DURAND"), double_ = Professeur("DOUBLE");
    Occurrences(TableProfesseur, double_, 2);
    const uint32_t classe = Classe("6A"), salle = Salle("S1");
    // Places 1 to 3 touch the first and second hours, so this course fills cells 1 and 2. The
    // first carries the code F and the second a blank code.
    const uint32_t ab = CoursPlace(1, 3, PeriodeCours::SemaineAB, maths);
    Relation(ab, GenreRessource::Professeur, prof);
    Relation(ab, GenreRessource::Classe, classe);
    // Place 4 opens the third hour. The week A course goes to cell 3 of the first layer and the
    // week B course to cell 3 of the second.
    const uint32_t a = CoursPlace(4, 2, PeriodeCours::SemaineA, maths);
    Relation(a, GenreRessource::Professeur, prof);
    Relation(a, GenreRessource::Salle, salle);
    const uint32_t b = CoursPlace(4, 2, PeriodeCours::SemaineB, maths);
    Relation(b, GenreRessource::Professeur, prof);
    Relation(b, GenreRessource::Classe, classe);
    Relation(CoursPlace(8, 2, PeriodeCours::SemaineAB, maths), GenreRessource::Professeur, double_);
    // The set-up computed the period before these courses existed, so it has to be done again
    // before the records are built.
    CalculerCoursDansDomainePourPeriode(periode);

    Octets r(tev::TaillePers, 0);
    const auto cellule = [&](size_t couche, size_t c, std::string_view division, std::string_view code,
                             std::string_view salleNom, bool avecSalle) {
        // A layer is 1380 bytes with four runs of 60 cells: classes of 8 bytes from 0, subjects of
        // 5 from 480, codes of 2 from 780 and rooms of 8 from 900. Cells count from 1, which is
        // why the offsets used below are one cell lower: 475 + 5 * 1 is 480.
        const size_t base = 1380 * couche;
        Champ(r, base + 8 * (c - 1), division, 7);
        Champ(r, base + 475 + 5 * c, "Math", 4);
        Champ(r, base + 778 + 2 * c, code, 1);
        // A filled cell without a room keeps zero bytes in its room field, whereas an empty cell
        // has a field of blanks there.
        if (avecSalle)
            Champ(r, base + 892 + 8 * c, salleNom, 7);
    };
    cellule(0, 1, "6A", "F", "", false);
    cellule(0, 2, "6A", " ", "", false);
    cellule(0, 3, "", "P", "S1", true);
    cellule(1, 3, "6A", "I", "", false);
    for (size_t couche = 0; couche < 2; ++couche)
        for (size_t c = 1; c <= 60; ++c) {
            const size_t base = 1380 * couche;
            // Looks at the character of the code field, after its length byte. It is zero only
            // where `cellule` wrote nothing; the blank code of cell 2 is 32, so that cell is not
            // overwritten.
            if (r[base + 778 + 2 * c + 1] != 0)
                continue;
            Champ(r, base + 8 * (c - 1), "", 7);
            Champ(r, base + 475 + 5 * c, "", 4);
            Champ(r, base + 778 + 2 * c, "", 1);
            Champ(r, base + 892 + 8 * c, "", 7);
        }
    // The name follows the two layers, 2 * 1380 = 2760. The record has the size of one teacher, so
    // a record for DOUBLE would make the comparison fail.
    Champ(r, 2760, "DURAND", 16);
    EXPECT_EQ(tev::OctetsPers(), r);
}

// The six files in their order and sizes; exporting again keeps the previous ones as .BAK.
TEST_F(ExportationTest, FichiersEcritsEtSauvegardes)
{
    Classe("6A");
    ASSERT_TRUE(EcrireFichiersTEV(dossier.Chemin()).Reussi);
    const Octets premier = Fichier(dossier / "CLASSE.TEV");
    EXPECT_EQ(premier.size(), tev::TailleClasse);
    Classe("6B");
    ASSERT_TRUE(EcrireFichiersTEV(dossier.Chemin()).Reussi);
    EXPECT_EQ(Fichier(dossier / "CLASSE.BAK"), premier);
    EXPECT_EQ(Fichier(dossier / "CLASSE.TEV").size(), 2 * tev::TailleClasse);
    // These files must exist even though the test adds no subject, part, group, room or teacher.
    for (const char* nom : {"DISCI", "PCLASSE", "GROUPE", "SALLE", "PERS"})
        EXPECT_TRUE(fs::exists(dossier / (std::string(nom) + ".TEV"))) << nom;
}

// The checks before anything is written: message shown, outcome, no file on a refusal.
TEST_F(ExportationTest, VerificationsAvantExport)
{
    struct Cas {
        uint8_t Genre;
        double Place;
        int32_t Heures;
        bool DonneesGEP;
        bool Accepte;
        // A null key means that no message at all is expected.
        const char* Cle;
    };
    // A message is not the same as a refusal: in the fifth case, GEP with 13 hours a day, the
    // export warns and goes on. The same grid is refused for VS589, since 5 days of 13 hours make
    // 65 hours, more than the 60 cells of a teacher's layer.
    const Cas cas[] = {
        {GenreExportation::VS589, 45.0 / 1440, 8, false, false, "WinExportationGepConvertir30Ou1H"},
        {GenreExportation::GEP, 45.0 / 1440, 8, true, false, "WinExportationGepConvertir30Ou1H"},
        {GenreExportation::Charlemagne, 45.0 / 1440, 8, false, true, nullptr},
        {GenreExportation::Solvane, 45.0 / 1440, 8, false, true, nullptr},
        {GenreExportation::GEP, 60.0 / 1440, 13, true, true, "WinExportationAttentionCoursPlaces"},
        {GenreExportation::PROSEC, 45.0 / 1440, 8, false, false, "WinExportationGEPDonneesNonConformes"},
        {GenreExportation::GEP, 30.0 / 1440, 8, false, false, "WinExportationGEPDonneesNonConformes"},
        // Over 60 hours a week the teachers' records cannot hold the grid.
        {GenreExportation::VS589, 60.0 / 1440, 13, false, false, "WinExportationGrilleTropGrandeVS589"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(int(c.Genre));
        InfosBase().DureePlace = c.Place;
        InfosBase().NombreHeuresParJour = c.Heures;
        InfosBase().VersionGEP = 7;
        // The next call changes the current establishment, so the search has to come first. A date
        // of 0 stands for having no GEP data.
        ASSERT_TRUE(ChercherEtablissement(EtablissementParDefaut()));
        ASSERT_TRUE(ModifierDateFichiersGEPEtablissementCourant(c.DonneesGEP ? 47000 : 0));
        messages.Effacer();
        TExportation e = Export(c.Genre);
        EXPECT_EQ(e.VerifierParametres(), c.Accepte);
        if (c.Cle == nullptr) {
            EXPECT_EQ(messages.Nombre(), 0u);
        } else {
            ASSERT_EQ(messages.Nombre(), 1u);
            const std::string debut = TraduireCle(c.Cle).substr(0, 12);
            // Only the start of the message is compared, on the first 12 bytes of its translation.
            // Searching backwards from position 0 can match nowhere but at the very beginning.
            EXPECT_EQ(messages.Recus[0].Texte.rfind(debut, 0), 0u) << messages.Recus[0].Texte;
        }
    }
}

// The data the service sheets cannot hold stop the export before any file.
TEST_F(ExportationTest, DonneesRefuseesParVS589)
{
    const uint32_t p1 = Professeur("P1"), p2 = Professeur("P2");
    const uint32_t s1 = Salle("S1"), s2 = Salle("S2"), groupeSalles = Salle("GS", 2);
    struct Cas {
        const char* Cle;
        std::vector<std::pair<uint8_t, uint32_t>> Ressources;
    };
    // Each case adds just enough to get past the checks on the others: the two about rooms have
    // exactly one teacher, so that only the room can be at fault.
    const Cas cas[] = {
        {"WinExportationCoursSansProfesseur", {}},
        {"WinExportationCoursPlus1Professeur", {{GenreRessource::Professeur, p1}, {GenreRessource::Professeur, p2}}},
        {"WinExportationCoursPlus1Salle", {{GenreRessource::Professeur, p1}, {GenreRessource::Salle, s1}, {GenreRessource::Salle, s2}}},
        {"WinExportationCoursAvecGroupesDeSAlles", {{GenreRessource::Professeur, p1}, {GenreRessource::Salle, groupeSalles}}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Cle);
        const uint32_t cours = CoursPlace(1, 2, PeriodeCours::SemaineAB, MatiereSansNom());
        for (auto [genre, ressource] : c.Ressources)
            Relation(cours, genre, ressource);
        messages.Effacer();
        TExportation e = Export(GenreExportation::VS589);
        EXPECT_FALSE(e.Executer(true));
        ASSERT_EQ(messages.Nombre(), 1u);
        EXPECT_EQ(messages.Recus[0].Texte, TraduireCle(c.Cle));
        EXPECT_EQ(messages.Recus[0].Titre, TraduireCle("WinExportationExportationImpossible"));
        EXPECT_FALSE(fs::exists(dossier / "DISCI.TEV"));
        // The course is made current and deleted, otherwise the next case would still contain this
        // one's fault and could be refused for it.
        ASSERT_TRUE(XiLireArticle(TableCoursCourante(), cours));
        ASSERT_TRUE(SupprimerCoursCourant());
    }
    // A group of eleven components.
    ASSERT_TRUE(groupes::CreerGroupe("G"));
    const uint32_t g = XiNumeroCourant(cadre::Handle(groupes::TableGroupe));
    // Eleven classes, C0 to C10, one more than the ten component fields a group's record has.
    for (int i = 0; i < 11; ++i)
        ASSERT_TRUE(CreerRelationGroupeComposante(g, Classe("C" + std::to_string(i)), GenreRessource::Classe));
    messages.Effacer();
    TExportation e = Export(GenreExportation::VS589);
    EXPECT_FALSE(e.Executer(true));
    EXPECT_TRUE(messages.Contient(TraduireCle("WinExportationGroupeAPlusDe10Composantes")));
    EXPECT_FALSE(fs::exists(dossier / "DISCI.TEV"));
}

TEST_F(ExportationTest, ExportVS589EcritLesSixFichiersDansLeDossier)
{
    const uint32_t p = Professeur("P"), c = Classe("6A");
    const uint32_t cours = CoursPlace(2, 2, PeriodeCours::SemaineAB, MatiereSansNom());
    Relation(cours, GenreRessource::Professeur, p);
    Relation(cours, GenreRessource::Classe, c);
    // A folder without its trailing separator; the export leaves the base unmarked.
    EntreeFichierBase(NumeroBaseCourante).SetModifie(false);
    TExportation e = Export(GenreExportation::VS589);
    ASSERT_TRUE(e.Executer(true));
    EXPECT_FALSE(EntreeFichierBase(NumeroBaseCourante).Modifie());
    EXPECT_EQ(messages.Nombre(), 0u) << testing::PrintToString(messages.Textes());
    // One teacher and one class, so each file must hold exactly one record.
    EXPECT_EQ(Fichier(dossier / "PERS.TEV").size(), tev::TaillePers);
    EXPECT_EQ(Fichier(dossier / "CLASSE.TEV").size(), tev::TailleClasse);
}

TEST(BaseVokIni, LectureBorneeEtEcriture)
{
    struct Cas {
        std::string Octets;
        // Three outcomes: a path, the text NoInfo when the file is well formed but lacks the
        // entry, and no value when the content is refused.
        std::optional<std::string> Attendu;
    };
    // The section and key names match whatever their case, blanks around the key and value are
    // dropped, and a lone line feed ends a line as well. The value is converted from the Windows
    // page, so the byte E8 comes back as è. An unclosed section, a line without an equals sign, a
    // zero byte and an oversized text are refused. The length 38 is given because a string built
    // from the literal alone would stop at the zero byte.
    const Cas cas[] = {
        {"[SectionSOLVANE]\r\nNomCompletBase=C:\\Bases\\Coll\xE8ge.vok\r\n", "C:\\Bases\\Collège.vok"},
        {"; commentaire\n[autre]\nNomCompletBase=x\n[sectionsolvane]\n nomcompletbase = /b/c.vok \n", "/b/c.vok"},
        {"[SectionSOLVANE]\r\nAutre=1\r\n", "NoInfo"},
        {"", "NoInfo"},
        {"[SectionSOLVANE\r\n", std::nullopt},
        {"[SectionSOLVANE]\r\nsans egal\r\n", std::nullopt},
        {std::string("[SectionSOLVANE]\r\nNomCompletBase=a\0b\r\n", 38), std::nullopt},
        {std::string(70 * 1024, ';'), std::nullopt},
    };
    for (const Cas& c : cas) {
        std::string raison;
        EXPECT_EQ(AnalyserBaseVokIni(c.Octets, &raison), c.Attendu) << c.Octets.substr(0, 40);
        // A reason is given exactly when the content is refused.
        EXPECT_EQ(raison.empty(), c.Attendu.has_value());
    }
    DossierTemporaire dossier("vok_ini");
    // A folder without the file reads as NoInfo and not as a failure.
    EXPECT_EQ(LireBaseVokIni(dossier.Chemin()), std::optional<std::string>("NoInfo"));
    // Joined as a path: a folder given without its separator gets the file inside it.
    ASSERT_TRUE(EcrireBaseVokIni(dossier.Chemin().string(), "/srv/bases/Collège.vok"));
    // The path is given in UTF-8 and written in the Windows page, with è as the single byte E8,
    // and each line ends with a carriage return and a line feed.
    EXPECT_EQ(LireFichier(dossier / "BaseVok.ini"), "[SectionSOLVANE]\r\nNomCompletBase=/srv/bases/Coll\xE8ge.vok\r\n");
    EXPECT_EQ(LireBaseVokIni(dossier.Chemin()), std::optional<std::string>("/srv/bases/Collège.vok"));
    // The content is one long comment, which would be accepted if it were short, so its size alone
    // causes the refusal.
    EcrireFichier(dossier / "BaseVok.ini", std::string(65 * 1024, ';'));
    std::string raison;
    EXPECT_FALSE(LireBaseVokIni(dossier.Chemin(), &raison));
    EXPECT_NE(raison.find("BaseVok.ini"), std::string::npos);
}

} // namespace exportation_test

namespace exportation_test {

// The automatic export into a folder another base wrote last asks first; No leaves the folder as it was and
// switches the automatic export off; Yes writes, and the base keeps neither the export's marks nor a change.
TEST_F(ExportationTest, SolvaneAutomatiqueDansLeDossierDUneAutreBase)
{
    const uint32_t p = Professeur("P"), c = Classe("6A");
    const uint32_t cours = CoursPlace(2, 2, PeriodeCours::SemaineAB, MatiereSansNom());
    Relation(cours, GenreRessource::Professeur, p);
    Relation(cours, GenreRessource::Classe, c);
    const std::string autre = "[SectionSOLVANE]\r\nNomCompletBase=/autre/base.vok\r\n";
    EcrireFichier(dossier / "BaseVok.ini", autre);
    // The first element is the switch for the automatic export: a No sets it to 0, as checked
    // below.
    InfosBase().ExportationAutoSolvane = {1, 1, 1, 0};
    TFichier& fichier = EntreeFichierBase(NumeroBaseCourante);
    fichier.SetModifie(false);

    // This base has no name yet: switching the export off keeps the change in memory and writes no file (it
    // landed as ".vok" in the current folder).
    ASSERT_TRUE(fichier.NomFichier().empty());
    const fs::path sansNom = fs::current_path() / ".vok";
    std::error_code ec;
    // With an error code, a missing file does not throw: the call returns the lowest time value.
    // The two readings are thus equal if the file is absent both times, and differ if it is
    // created or rewritten in between.
    const fs::file_time_type avant = fs::last_write_time(sansNom, ec);
    // The answer is queued before the call, because the question is asked while the export runs.
    messages.Repondre({ResultatMessage::Non});
    ExporterVersSolvaneSansDialogue(int32_t(EtablissementParDefaut()), dossier.Chemin().string());
    EXPECT_EQ(fs::last_write_time(sansNom, ec), avant);
    EXPECT_TRUE(fichier.Modifie());
    ASSERT_EQ(messages.Nombre(), 1u);
    EXPECT_NE(messages.Recus[0].Texte.find("/autre/base.vok"), std::string::npos);
    EXPECT_EQ(LireFichier(dossier / "BaseVok.ini"), autre);
    EXPECT_FALSE(fs::exists(dossier / "VOK_COURS.DBF"));
    EXPECT_EQ(InfosBase().ExportationAutoSolvane[0], 0);

    // The refusal switched the export off and marked the base as changed. Both are put back so
    // that the second run starts like the first.
    InfosBase().ExportationAutoSolvane[0] = 1;
    fichier.SetModifie(false);
    messages.Effacer();
    messages.Repondre({ResultatMessage::Oui});
    // Read before the export, to check afterwards that the course has the same status as before.
    const uint8_t statut = Lu(cours).StatutExportationSolvane;
    ExporterVersSolvaneSansDialogue(int32_t(EtablissementParDefaut()), dossier.Chemin().string());
    EXPECT_EQ(messages.Nombre(), 1u) << testing::PrintToString(messages.Textes());
    EXPECT_TRUE(fs::exists(dossier / "VOK_COURS.DBF"));
    EXPECT_NE(LireFichier(dossier / "BaseVok.ini").find("NomCompletBase="), std::string::npos);
    // The file must have been rewritten for this base, with no trace of the other one's path.
    EXPECT_EQ(LireFichier(dossier / "BaseVok.ini").find("/autre/"), std::string::npos);
    EXPECT_EQ(Lu(cours).StatutExportationSolvane, statut);
    EXPECT_FALSE(fichier.Modifie());
    EXPECT_EQ(InfosBase().ExportationAutoSolvane[0], 1);

    // The folder now names this base: no question.
    messages.Effacer();
    ExporterVersSolvaneSansDialogue(int32_t(EtablissementParDefaut()), dossier.Chemin().string());
    EXPECT_EQ(messages.Nombre(), 0u) << testing::PrintToString(messages.Textes());
}

} // namespace exportation_test

namespace exportation_test {

// GEP and the school-life product export the whole year, the others the displayed weeks; the date falls
// within the school year; the proposed destination by kind, a remembered folder that no longer exists
// giving way to the base's.
TEST_F(ExportationTest, SemainesDateEtDestinationParDefaut)
{
    RegistreDeTest registre{dossier / "registre.ini"};
    const S affichees = Semaines(3, 9);
    for (uint8_t genre : {GenreExportation::VS589, GenreExportation::GEP, GenreExportation::PROSEC,
                          GenreExportation::Solvane, GenreExportation::Charlemagne}) {
        TExportation e(genre);
        // The same weeks are given to each kind, so a change after ReglerDomaine can come only
        // from the kind.
        e.Semaines = affichees;
        e.ReglerDomaine();
        const bool annee = genre == GenreExportation::GEP || genre == GenreExportation::Solvane;
        EXPECT_EQ(e.Semaines, annee ? S::Toutes() : affichees) << int(genre);
        EXPECT_GE(e.DateExportation, InfosBase().DateDebutAnnee);
        EXPECT_LE(e.DateExportation, InfosBase().DateFinAnnee);
    }
    const std::string base = EntreeFichierBase(NumeroBaseCourante).Repertoire();
    EcrireValeurSession("Export Solvane", "/nulle/part");
    EXPECT_EQ(TExportation(GenreExportation::Solvane).CheminParDefaut(), base);
    EcrireValeurSession("Export Solvane", dossier.Chemin().string());
    EXPECT_EQ(TExportation(GenreExportation::Solvane).CheminParDefaut(), dossier.Chemin().string());
    // The folder remembered for Solvane still exists at this point, yet VS589 proposes the base's:
    // a kind does not borrow another's folder.
    EXPECT_EQ(TExportation(GenreExportation::VS589).CheminParDefaut(), base);
    // For this kind a whole file path is remembered, not a folder, and it comes back unchanged.
    EcrireValeurSession("Export Charlemagne", dossier.Fichier("emploi.txt"));
    EXPECT_EQ(TExportation(GenreExportation::Charlemagne).CheminParDefaut(), dossier.Fichier("emploi.txt"));
    // Else the base's name with the text extension, in the program's folder.
    TFichier& fichier = EntreeFichierBase(NumeroBaseCourante);
    // The entry belongs to the current base and outlives this block, so its name is kept and put
    // back at the end.
    const std::string nom = fichier.NomFichier();
    fichier.SetNomFichier("College.vok");
    EcrireValeurSession("Export Charlemagne", "/nulle/part/emploi.txt");
    // The base's extension is replaced, not added to: College.vok gives College.TXT. Only the file
    // name is compared, which leaves the folder out of this check.
    EXPECT_EQ(fs::path(TExportation(GenreExportation::Charlemagne).CheminParDefaut()).filename(), "College.TXT");
    fichier.SetNomFichier(nom);
}

} // namespace exportation_test
