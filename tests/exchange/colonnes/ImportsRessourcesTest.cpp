/*
 * Imports subjects, rooms, classes, teachers, MEFs and students from short delimited texts, then
 * checks the tables, the refused lines and the summary shown. A shared helper builds the source
 * and the mapping, runs the import, stores the refusals in a static list and returns the summary.
 * Several tests create a record first, to tell a line that finds it from a line that makes a new
 * one. Checks search for a record and then read the current one, so a search and the reads that
 * follow it must stay together.
 */
#include "exchange/colonnes/ImportsRessources.h"

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "exchange/colonnes/SourcesTexte.h"
#include "framework/base/Streams.h"
#include "framework/base/Dictionnaire.h"
#include "model/courses/FixtureOperationsCours.h"
#include "model/records/Calendriers.h"
#include "model/records/Classes.h"
#include "model/records/Civilites.h"
#include "model/records/Disciplines.h"
#include "model/records/Eleves.h"
#include "model/records/RelationsMatiereEleve.h"
#include "model/records/Responsables.h"
#include "model/records/ResponsablesEleves.h"
#include "lists/ElevesEtLiens.h"
#include "lists/GestionEleves.h"
#include "lists/WinAffEleve.h"
#include "forecast/tables/WinMEF.h"
#include "forecast/tables/WinRelationMatiereMEF.h"
#include "settings/InfosBase.h"
#include "model/records/GenresRessources.h"
#include "model/records/InfosProfesseurs.h"
#include "model/records/WinAffRessource.h"
#include "model/records/Niveaux.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/Partitions.h"
#include "model/records/Professeurs.h"
#include "model/records/Salles.h"
#include "model/records/WinMatiere.h"
#include "support/CalendrierDeTest.h"
#include "support/MessagesEnregistres.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

namespace imports_ressources_test {

using namespace vok::test;

// Refus belongs to the class and not to one test object, so it keeps its content until the next
// call of Importer clears it. A test has to read it before it imports again.
class ImportsRessourcesTest : public FixtureOperationsCours {
protected:
    // The lines the last run refused.
    static inline std::vector<std::string> Refus;
    // Imports the delimited text, its columns "1", "2"… mapped to the named fields; the summary shown.
    static std::string Importer(TImportationEnColonnes& import, const std::string& texte,
                                const std::vector<std::string>& champs)
    {
        TMemoryStream flux(std::vector<uint8_t>(texte.begin(), texte.end()));
        TSourceImportTxt source(flux, 0, ';', "IMPORT.TXT");
        std::unique_ptr<TCorrespondanceImport> colonnes;
        source.ColonnesDePremiereLigne(colonnes);
        TCorrespondanceImport correspondance;
        for (size_t i = 0; i < champs.size(); ++i)
            correspondance.Associer(std::to_string(i + 1), import.ChampParNom(champs[i]));
        MessagesEnregistres messages;
        Refus.clear();
        try {
            import.Importer(source, correspondance);
        } catch (const ERapportErreurImportExport& e) {
            Refus = e.Lignes;
        }
        // The summary is given only when the run showed exactly one message. With none or several
        // the result is empty, and a check against the expected summary fails.
        return messages.Nombre() == 1 ? messages.Recus[0].Texte : std::string();
    }
};

TEST_F(ImportsRessourcesTest, SubjectsAreCreatedExistingOnesLeftAlone)
{
    ASSERT_TRUE(CreerMatiere("MATHS", "Mathématiques"));
    const uint32_t maths = XiNumeroCourant(cadre::Handle(TableMatiere));
    TImportEnColonnesMatiere import;
    // Three of the four lines create a subject, hence the 3 in the summary: MATHS exists already,
    // the spaces around Anglais are dropped, and Latin is accepted without a code.
    const std::string bilan =
        Importer(import, "FR;Français\r\nMATHS;Mathématiques\r\nANG;  Anglais  \r\n;Latin", {"CODE", "LIBELLE"});
    EXPECT_EQ(bilan, TraduireCleFormat("FicImportFormatMessageEntitePrincipale", {3, import.EntitePrincipale}));
    struct Cas {
        const char* Code;
        const char* Libelle;
    };
    for (const Cas& c : {Cas{"FR", "Français"}, Cas{"ANG", "Anglais"}, Cas{"", "Latin"}}) {
        ASSERT_TRUE(ChercherMatiereParLibelleEtCode(c.Libelle, c.Code)) << c.Libelle;
        EXPECT_TRUE(MatiereExtraite(XiNumeroCourant(cadre::Handle(TableMatiere)))) << c.Libelle;
    }
    EXPECT_TRUE(ChercherMatiereParLibelleEtCode("Mathématiques", "MATHS"));
    EXPECT_EQ(XiNumeroCourant(cadre::Handle(TableMatiere)), maths);
}

TEST_F(ImportsRessourcesTest, RoomsTakeTheirCapacityNumberAndInformation)
{
    // Labo exists before the import, so the 99, 3 and Rien of its line are not taken: the values
    // expected below are 0, 1 and an empty text. Gymnase is new, and its empty capacity is read as
    // 0.
    const uint32_t labo = Salle("Labo");
    TImportEnColonnesSalle import;
    Importer(import, "Salle 12;30;1;Premier étage\r\nLabo;99;3;Rien\r\nGymnase;;4;", {"NOM", "CAPACITE", "NOMBRE", "INFOS"});
    struct Cas {
        const char* Nom;
        int32_t Capacite;
        uint32_t Nombre;
        const char* Infos;
    };
    for (const Cas& c : {Cas{"Salle 12", 30, 1, "Premier étage"}, Cas{"Gymnase", 0, 4, ""}, Cas{"Labo", 0, 1, ""}}) {
        ASSERT_TRUE(ChercherSalleDeNom(c.Nom)) << c.Nom;
        const uint32_t s = XiNumeroCourant(cadre::Handle(TableSalle));
        EXPECT_EQ(CapaciteSalle(s), c.Capacite) << c.Nom;
        EXPECT_EQ(NombreDOccurencesSalle(s), c.Nombre) << c.Nom;
        // InfosSalleCourante takes no number and reads the current room, so it depends on the
        // search at the top of the loop.
        EXPECT_EQ(InfosSalleCourante(), c.Infos) << c.Nom;
    }
    ASSERT_TRUE(ChercherSalleDeNom("Labo"));
    EXPECT_EQ(XiNumeroCourant(cadre::Handle(TableSalle)), labo);
    EXPECT_EQ(import.Compteurs.size(), 0u) << "forgotten once shown";
}

// Files written by spreadsheets end with a line break: the empty line after it is not refused, while an
// empty line inside the file still is.
TEST_F(ImportsRessourcesTest, TheEmptyLineAfterTheLastLineBreakIsNotALine)
{
    TImportEnColonnesSalle import;
    Importer(import, "Labo;12\r\nGymnase;30\r\n", {"NOM", "CAPACITE"});
    // The text after << is evaluated only when the check fails, thus when Refus has a first
    // element; front() is not called on an empty list.
    EXPECT_TRUE(Refus.empty()) << Refus.front();
    EXPECT_TRUE(ChercherSalleDeNom("Labo"));
    EXPECT_TRUE(ChercherSalleDeNom("Gymnase"));
    // Both rooms exist by now from the first run, and that is no reason to refuse a line: the
    // single refusal is the empty line in the middle.
    Importer(import, "Labo;12\r\n\r\nGymnase;30", {"NOM", "CAPACITE"});
    EXPECT_EQ(Refus.size(), 1u);
}

TEST_F(ImportsRessourcesTest, ClassesAndPartsWithTheirClassAndPartition)
{
    // Classe leaves 3A current, which ModifierEffectifClasseCourante relies on. The head count of
    // 12 differs from the 30 of the imported line so that an overwrite would show.
    const uint32_t existante = Classe("3A");
    ASSERT_TRUE(ModifierEffectifClasseCourante(12));
    TImportEnColonnesClasse import;
    // In the last column a plus sign separates the two main teachers, and a slash the name from
    // the first name. "<5B><LV2>ALL" gives a class, a partition and a part. The final line adds a
    // partition to 6A, which the first line has made by then.
    const std::string bilan = Importer(import,
                                       "6A;28;;Martin+Durand/Paul\r\n3A;30;;\r\n<5B><LV2>ALL;;;\r\n<5B><LV2>ESP;;;\r\n"
                                       "<6A><Groupes>G1;;;",
                                       {"NOM", "EFFECTIF", "NIVEAU", "PROFPRINC"});
    ASSERT_TRUE(ChercherClasseDeNom("6A"));
    const TClasse c6a = *cadre::Article<TClasse>(TableClasse); // a copy: the record is packed
    EXPECT_EQ(int32_t{c6a.Effectif}, 28);
    EXPECT_EQ(NomProfesseur(c6a.ProfPrincipal), "Martin");
    EXPECT_EQ(NomProfesseur(c6a.ProfPrincipal2), "Durand");
    EXPECT_EQ(PrenomProfesseur(c6a.ProfPrincipal2), "Paul");
    // Kept now because the searches that follow make other classes current, and 6A is needed again
    // for its partition.
    const uint32_t u6a = XiNumeroCourant(cadre::Handle(TableClasse));
    // An existing class is left untouched, head count too.
    ASSERT_TRUE(ChercherClasseDeNom("3A"));
    EXPECT_EQ(XiNumeroCourant(cadre::Handle(TableClasse)), existante);
    EXPECT_EQ(int32_t{cadre::Article<TClasse>(TableClasse)->Effectif}, 12);
    // A part line creates its class and partition.
    ASSERT_TRUE(ChercherClasseDeNom("5B"));
    const uint32_t c5b = XiNumeroCourant(cadre::Handle(TableClasse));
    ASSERT_TRUE(ChercherPartitionDeNom(c5b, "LV2"));
    const uint32_t lv2 = XiNumeroCourant(cadre::Handle(TablePartition));
    EXPECT_TRUE(ChercherPartieDeClasseParNom(lv2, "ALL"));
    EXPECT_TRUE(ChercherPartieDeClasseParNom(lv2, "ESP"));
    ASSERT_TRUE(ChercherPartitionDeNom(u6a, "Groupes"));
    EXPECT_TRUE(ChercherPartieDeClasseParNom(XiNumeroCourant(cadre::Handle(TablePartition)), "G1"));
    EXPECT_NE(bilan.find(TraduireCle("WinImportationEnColonnesDataImportParties")), std::string::npos) << bilan;
    EXPECT_NE(bilan.find(TraduireCle("WinImportationEnColonnesDataImportProfesseur")), std::string::npos) << bilan;
}

TEST_F(ImportsRessourcesTest, TeachersAreFoundUpdatedOrCreatedWithTheirServiceSheet)
{
    const uint32_t martin = Professeur("Martin");
    ASSERT_TRUE(CreerDiscipline("LET"));
    const uint32_t lettres = XiNumeroCourant(cadre::Handle(TableDiscipline));
    // Created after the discipline, so that this teacher is the current one when
    // ModifierDisciplineProfesseurCourant runs.
    const uint32_t durand = Professeur("Durand");
    ASSERT_TRUE(ModifierDisciplineProfesseurCourant(lettres));
    TImportEnColonnesProfesseur import;
    // Two lines find a teacher by name and complete the record, and two create one, hence the 2
    // and 2 of the summary. In the third line "MATH Mathématiques" is split at the space into a
    // code and a label, and "p" is read as Principal.
    const std::string bilan = Importer(import,
                                       "Martin;Paul;;;\r\n"
                                       "Durand;;;Lyon;\r\n"
                                       "Bernard;Anne;MATH Mathématiques;Paris;p\r\n"
                                       "Petit;;;;Secondaire",
                                       {"NOM", "PRENOM", "DISCCL", "VILLE", "SUPPORT"});
    // Only the first line of the summary is compared. Without a line break find gives npos, and
    // substr then keeps the whole text.
    EXPECT_EQ(bilan.substr(0, bilan.find("\r\n")),
              TraduireCleFormat("FicImportFormatMessageEntitePrincipaleCreatModif",
                                {2, import.EntitePrincipale, 2, import.EntitePrincipale}))
        << bilan;
    // The only Martin without first name gains the line's.
    EXPECT_EQ(PrenomProfesseur(martin), "Paul");
    EXPECT_FALSE(ChercherProfesseurParNom("Martin", ""));
    // Empty discipline columns keep the discipline; the town goes to the service sheet.
    ASSERT_TRUE(XiLireArticle(cadre::Handle(TableProfesseur), durand));
    EXPECT_EQ(uint32_t{cadre::Article<TProfesseur>(TableProfesseur)->Discipline}, lettres);
    ASSERT_TRUE(ChercherInfosProfesseurDeProfesseur(durand));
    EXPECT_EQ(VilleInfosProfesseurCourant(), "Lyon");
    // A new teacher: extracted, its discipline created with code and label, its sheet made.
    ASSERT_TRUE(ChercherProfesseurParNom("Bernard", "Anne"));
    const uint32_t bernard = XiNumeroCourant(cadre::Handle(TableProfesseur));
    EXPECT_TRUE(RessourceExtraite(uint8_t(TGenreRessource::Professeur), bernard));
    const uint32_t maths = cadre::Article<TProfesseur>(TableProfesseur)->Discipline;
    EXPECT_EQ(NomDeDiscipline(maths), "MATH");
    EXPECT_EQ(LibelleDeDiscipline(maths), "Mathématiques");
    ASSERT_TRUE(ChercherInfosProfesseurDeProfesseur(bernard));
    EXPECT_EQ(VilleInfosProfesseurCourant(), "Paris");
    EXPECT_EQ(SupportInfosProfesseurCourant(), "Principal");
    ASSERT_TRUE(ChercherProfesseurParNom("Petit", ""));
    ASSERT_TRUE(ChercherInfosProfesseurDeProfesseur(XiNumeroCourant(cadre::Handle(TableProfesseur))));
    EXPECT_EQ(SupportInfosProfesseurCourant(), "Secondaire");
}

TEST_F(ImportsRessourcesTest, AClassMadeByAnImportTakesTheFirstCalendar)
{
    const uint32_t premier = AjouterCalendrierDeRang("Trimestres", 1);
    ASSERT_NE(premier, 0u);
    TImportEnColonnesClasse classes;
    // 6A comes from a line of its own and 5B only through the line of one of its parts; both ways
    // of making a class have to set the calendar.
    Importer(classes, "6A;;;\r\n<5B><LV2>ALL;;;", {"NOM", "EFFECTIF", "NIVEAU", "PROFPRINC"});
    for (const char* nom : {"6A", "5B"}) {
        ASSERT_TRUE(ChercherClasseDeNom(nom)) << nom;
        EXPECT_EQ(uint32_t{cadre::Article<TClasse>(TableClasse)->Calendrier}, premier) << nom;
    }
}

TEST_F(ImportsRessourcesTest, MEFsGainOneSubjectRelationALine)
{
    InfosBase().DureePlace = 1.0 / 24;
    InfosBase().NombrePlacesParJour = 8;
    TImportEnColonnesMEF import;
    // The codes are text: "012" has to be found with its leading zero. The second line repeats
    // both codes to reach the same MEF and leaves the labels empty, while the third gives a
    // subject but no code.
    const std::string bilan = Importer(
        import,
        "10010;012;3E;3EME GENERALE;25;MATHS;Mathématiques;3/2;MAT Maths;;3h00;1h00;S\r\n"
        "10010;012;;;99;FR;Français;;;;4h00;;\r\n"
        ";;;;;AN;Anglais;;;;;;",
        {"CODE1", "CODE2", "LIBELLE", "LIBELLELONG", "EFFECTIF", "RELATIONMAFMEF.CODEMATIERE",
         "RELATIONMAFMEF.LIBELLEMATIERE", "RELATIONMAFMEF.PONDERATION", "RELATIONMAFMEF.DISCCL",
         "RELATIONMAFMEF.EFFECTIFMATMEF", "RELATIONMAFMEF.DUREECLASSEMATMEF", "RELATIONMAFMEF.DUREEDEDOUBLEEMATMEF",
         "RELATIONMAFMEF.MODELECTIONMATMEF"});
    ASSERT_TRUE(ChercherMEFParCodes("10010", "012"));
    const uint32_t mef = XiNumeroCourant(cadre::Handle(TableMEF));
    // Made by the first line only: the second line's head count is not taken.
    EXPECT_EQ(ValeurEffectifMEF(mef), 25u);
    EXPECT_EQ(import.Compteurs.size(), 0u);
    EXPECT_NE(bilan.find(TraduireCle("WinImportationEnColonnesDataAffectationsMatieres")), std::string::npos) << bilan;
    ASSERT_TRUE(ChercherMatiereParLibelleEtCode("Mathématiques", "MATHS"));
    const uint32_t maths = XiNumeroCourant(cadre::Handle(TableMatiere));
    // The last argument is 1 for the line that ends in S, and 0 further down for the line whose
    // mode is empty.
    ASSERT_TRUE(ChercherRelationMatiereMEF(mef, maths, 1));
    const TRelationMatiereMEF r = *cadre::Article<TRelationMatiereMEF>(TableRelationMatiereMEF);
    EXPECT_EQ(uint32_t{r.CreationManuelle}, 1u);
    EXPECT_EQ(NomDeDiscipline(r.Discipline), "MAT");
    // Durations are held as fractions of a day: 3h00 becomes 3/24, or 0.125, and 1h00 becomes
    // 1/24.
    EXPECT_DOUBLE_EQ(double{r.DureeClasseEtablissement}, 3.0 / 24);
    EXPECT_DOUBLE_EQ(double{r.DureeDedoubleeEtablissement}, 1.0 / 24);
    ASSERT_TRUE(ChercherMatiereParLibelleEtCode("Français", "FR"));
    EXPECT_TRUE(ChercherRelationMatiereMEF(mef, XiNumeroCourant(cadre::Handle(TableMatiere)), 0));
    // A line without MEF codes is refused and makes nothing.
    EXPECT_EQ(Refus.size(), 1u);
    EXPECT_FALSE(ChercherMatiereParLibelle("Anglais"));
}

class ImportsElevesTest : public ImportsRessourcesTest {
protected:
    // Builds a student directly in the table, without an import. The record is initialised first,
    // its fields are filled in place, and only then is it added, after which its number can be
    // read as the current one. The date is a count of days, such as 40000.
    static uint32_t Eleve(const char* nom, const char* prenom, double date)
    {
        InitialiserArticleEleve();
        auto* e = cadre::Article<TEleve>(TableEleve);
        cadre::PoserTexte(e, offsetof(TEleve, Nom), sizeof e->Nom, nom);
        cadre::PoserTexte(e, offsetof(TEleve, Prenom), sizeof e->Prenom, prenom);
        e->Date = date;
        EXPECT_TRUE(AjouterEleveCourant());
        return XiNumeroCourant(cadre::Handle(TableEleve));
    }
    static uint32_t Matiere(const char* libelle)
    {
        EXPECT_TRUE(CreerMatiere("", libelle));
        return XiNumeroCourant(cadre::Handle(TableMatiere));
    }
    static const std::vector<std::string> Colonnes;
};

// Order of the fifteen columns: the student's identity, class and second option, then five columns
// for each guardian. OPTION2 is mapped alone, so options at other ranks have no column in these
// texts.
const std::vector<std::string> ImportsElevesTest::Colonnes = {
    "NOM", "PRENOM", "DATENAISSANCE", "CLASSE", "OPTION2", "R1.CIVR1", "R1.NOMR1", "R1.PRENOMR1", "R1.ADRESSE1R1",
    "R1.CODEPOSTALR1", "R2.CIVR2", "R2.NOMR2", "R2.PRENOMR2", "R2.ADRESSE1R2", "R2.CODEPOSTALR2"};

TEST_F(ImportsElevesTest, StudentsAreFoundOrCreatedWithTheirClassOptionsAndGuardians)
{
    // Student management has to be off at the start, or the check after the import could not show
    // that the run turned it on.
    ASSERT_FALSE(GestionElevesActive());
    const uint32_t dupont = Eleve("Dupont", "Léa", 40000);
    const uint32_t avant = NombreEleves();
    // Ranks 1 and 3 are filled while the line gives rank 2 only, so the new option replaces
    // neither by position. The count of 1 after the import shows that both were removed.
    ASSERT_TRUE(PlacerMatiereEleve(Matiere("Latin"), dupont, 1));
    ASSERT_TRUE(PlacerMatiereEleve(Matiere("Grec"), dupont, 3));
    TImportEnColonnesEleve import;
    Importer(import,
             // No birth date: found by name and first name; only OPTION2 given: the other options go.
             "Dupont;Léa;;6A;Allemand;M.;Martin;Paul;12 RUE DE L'ÉGLISE;69001;Mme;Martin;Anne;12 rue de l'église;69001\r\n"
             // Guardian 2 elsewhere: convoked too.
             "Petit;Zoé;;6A;;M.;Petit;Luc;1 rue Neuve;69003;Mme;Roux;Eva;8 quai Sud;69004\r\n"
             // A new student; a guardian without name is no guardian.
             "Durand;Hugo;01/02/2015;6B;;;Durand;Marc;3 place Bellecour;69002;;;Sophie;;",
             Colonnes);
    EXPECT_TRUE(GestionElevesActive());
    EXPECT_EQ(NombreEleves(), avant + 2);
    ASSERT_TRUE(ChercherEleveParNomPrenomDate("Petit", "Zoé", 0));
    const uint32_t petit = XiNumeroCourant(cadre::Handle(TableEleve));
    EXPECT_TRUE(Responsable1ConvoqueEleve(petit));
    EXPECT_TRUE(Responsable2ConvoqueEleve(petit));
    EXPECT_EQ(NomClasseEleve(dupont), "6A");
    ASSERT_EQ(NombreMatieresDeEleve(dupont), 1u);
    EXPECT_EQ(LibelleMatiere(MatiereDeEleveAuRang(dupont, 2)), "Allemand");
    // Two guardians at one address, once in capitals and once in small letters with accents: guardian 1 only.
    ASSERT_TRUE(ChercherResponsablesEleve(dupont));
    EXPECT_TRUE(Responsable1ConvoqueEleve(dupont));
    EXPECT_FALSE(Responsable2ConvoqueEleve(dupont));
    // The date is read day first: 01/02/2015 is 1 February, day 42036 counted from 30 December
    // 1899, whereas 2 January would be 42006.
    ASSERT_TRUE(ChercherEleveParNomPrenomDate("Durand", "Hugo", 42036));
    const uint32_t durand = XiNumeroCourant(cadre::Handle(TableEleve));
    EXPECT_EQ(NomClasseEleve(durand), "6B");
    // The line names one guardian in full and gives only a first name for the other, so a single
    // relation is expected.
    EXPECT_EQ(NombreResponsablesEleve(3, durand), 1u);
    EXPECT_TRUE(Responsable1ConvoqueEleve(durand));
    EXPECT_FALSE(ChercherResponsableParCle("", "Sophie", "", CiviliteSansLibelle()));
}

TEST_F(ImportsElevesTest, RefusingStudentManagementCancelsTheWholeImport)
{
    // Stands for the class councils, not built: delegates exist, and the user refuses their removal.
    Installer(CrochetsDeLaGestionEleves().ExistentDelegues, [] { return true; });
    const uint32_t avant = NombreEleves();
    // A guardian without student, which only a run that went through would remove.
    ASSERT_TRUE(CreerResponsable("Seul", "Jean", "", CiviliteSansLibelle()));
    const uint32_t responsables = NombreDeResponsables();
    TImportEnColonnesEleve import;
    TMemoryStream flux(std::vector<uint8_t>{'A', ';', 'B'});
    TSourceImportTxt source(flux, 0, ';', "ELEVES.TXT");
    TCorrespondanceImport correspondance;
    correspondance.Associer("1", import.ChampParNom("NOM"));
    correspondance.Associer("2", import.ChampParNom("PRENOM"));
    // The recorder answers No to the question asked, in place of the user, and has to exist before
    // the import runs. Importer is not used here because it builds its own recorder without that
    // answer.
    MessagesEnregistres messages(ResultatMessage::Non);
    // The refusal ends the run with an exception of its own type, not with a report of refused
    // lines. Student management stays off, and the student and guardian counts are the ones taken
    // before the run.
    EXPECT_THROW(import.Importer(source, correspondance), VOKExceptionAnnulation);
    EXPECT_FALSE(GestionElevesActive());
    EXPECT_EQ(NombreEleves(), avant);
    EXPECT_EQ(NombreDeResponsables(), responsables);
    EXPECT_TRUE(messages.Contient(TraduireCle("WinConseilSupprimerDelegues")));
}

} // namespace imports_ressources_test
