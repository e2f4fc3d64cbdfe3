// The direct STS-Web export (mode 9) as the File menu runs it: a base built by the test from an STS_EDT file
// (mode 1, the same road), its courses placed, then exported; the windows answered as a user would.

#include "exchange/sts/ui/EchangesSTS.h"

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "exchange/gep/tables/WinMatiereGEP.h"
#include "exchange/gep/tables/WinRelationGroupeDivisionGEP.h"
#include "exchange/sts/SchemaSTSDeTest.h"
#include "forecast/tables/WinAHE.h"
#include "forecast/tables/WinModalite.h"
#include "forecast/tables/WinPonderation.h"
#include "forecast/tables/WinRelationProfAHE.h"
#include "framework/base/DateUtils.h"
#include "model/calendar/Alternances.h"
#include "model/courses/EtatsCours.h"
#include "model/courses/TableCours.h"
#include "model/records/Classes.h"
#include "model/records/Cours.h"
#include "model/records/Groupes.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/RelationsGroupeComposante.h"
#include "model/records/GenresRessources.h"
#include "model/records/WinRelationCoursRessource.h"
#include "model/records/Professeurs.h"
#include "model/records/WinContrat.h"
#include "model/records/WinDivisionGEP.h"
#include "model/records/WinEtablissement.h"
#include "model/records/WinGroupeGEP.h"
#include "model/records/WinMatiere.h"
#include "platform/Installation.h"
#include "settings/Horaires.h"
#include "settings/InfosBase.h"
#include "support/DossierTemporaire.h"
#include "support/GardeVariable.h"
#include "support/RegistreDeTest.h"
#include "support/TablesDeTest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace test_exportation_sts {

namespace fs = std::filesystem;
using vok::test::DossierTemporaire;
using vok::test::EcrireFichier;
using vok::test::GardeVariable;
using vok::test::LireFichier;

// The exchange's windows (exchange/sts/ui/EchangesSTS) answered as a user: every choice accepted, the file given,
// the messages kept.
class TDialoguesExportDeTest : public IDialoguesEchangeSTS {
public:
    // FichierLu is handed over as the user's pick, with the title argument ignored. It has to be
    // set before a build runs, because an empty name would still be returned as an accepted
    // choice.
    bool ChoisirFichier(const std::string&, std::string& fichier) override
    {
        fichier = FichierLu;
        return true;
    }
    bool SaisirIdentiteEtablissement(uint32_t) override { return true; }
    // 0x3F is 1 | 2 | 4 | 8 | 16 | 32: the five boxes the choice frame starts with, plus bit 5 for
    // the services' teachers, which that frame leaves unticked. The tests need that bit, since
    // they look for teachers on the courses the build makes.
    bool ChoisirDonnees(uint8_t& choix) override
    {
        choix = 0x3F;
        return true;
    }
    bool FermerBase() override { return true; }
    bool ParametrerGrille() override { return true; }
    // A null pointer stands for no waiting window, so an operation run through these dialogs has
    // none to show.
    std::shared_ptr<IPatience> CreerPatience(const std::string&, const std::string&) override { return nullptr; }
    // Only the text is kept; the second argument is dropped. Messages pile up from one operation
    // to the next, so a test that runs two exports clears the list in between.
    void Message(const std::string& texte, const std::string&) override { Messages.push_back(texte); }
    // The summary goes into its own list. Messages thus stays empty after a build that had nothing
    // to report, which is what Construire asserts.
    void MontrerResume(const std::vector<std::string>& lignes) override { Resume = lignes; }
    void Actualiser() override {}
    // Recorded among the messages as a plain marker, so that a test can tell that the operation
    // opened the wizard and said nothing else.
    void MontrerAssistantExport(TImportExport&) override { Messages.push_back("assistant"); }
    // The proposed name is kept for the test to check, then replaced by FichierEcrit. An empty
    // FichierEcrit makes the answer false, like a user who cancels, so each test sets it before
    // running mode 9.
    bool ChoisirFichierExport(const std::string& propose, std::string& fichier) override
    {
        Propose = propose;
        fichier = FichierEcrit;
        return !fichier.empty();
    }

    // FichierLu and FichierEcrit are inputs, set by the test before an operation. Propose is an
    // output, filled when the export asks where to write.
    std::string FichierLu, FichierEcrit, Propose;
    std::vector<std::string> Messages, Resume;
};

// Two classes and three teachers, small enough to follow by eye. 3A has one plain two-hour
// service. 3B has a one-hour service taught by a LOCAL teacher and two co-taught services, 061800
// and 062900, which the build joins into a single course found under the subject code COENS. One
// teacher type and one function are written in lower case on purpose for the checks: the type
// "epp" comes back as "EPP" in the exported file.
const char* const FichierSTS = R"(<?xml version="1.0" encoding="UTF-8"?>
<STS_EDT>
<PARAMETRES><UAJ CODE="0750001A"><DENOM_PRINC>COLLEGE</DENOM_PRINC><DENOM_COMPL>JEAN MOULIN</DENOM_COMPL></UAJ>
<ANNEE_SCOLAIRE ANNEE="2026"><DATE_DEBUT>2026-09-01</DATE_DEBUT><DATE_FIN>2027-08-31</DATE_FIN></ANNEE_SCOLAIRE>
</PARAMETRES>
<NOMENCLATURES>
<TYPES_AHE><TYPE_AHE CODE="CHO"><LIBELLE_COURT>CHORALE</LIBELLE_COURT><LIBELLE_LONG>CHORALE</LIBELLE_LONG></TYPE_AHE></TYPES_AHE>
<MODS_COURS><MOD_COURS CODE="CG"><LIBELLE_COURT>COURS</LIBELLE_COURT><CO_ENS>false</CO_ENS></MOD_COURS>
<MOD_COURS CODE="CE"><LIBELLE_COURT>COENS</LIBELLE_COURT><CO_ENS>true</CO_ENS></MOD_COURS></MODS_COURS>
<MATIERES>
<MATIERE CODE="020100"><CODE_GESTION>FRANC</CODE_GESTION><LIBELLE_COURT>FRANCAIS</LIBELLE_COURT></MATIERE>
<MATIERE CODE="030201"><CODE_GESTION>ANGL</CODE_GESTION><LIBELLE_COURT>ANGLAIS</LIBELLE_COURT></MATIERE>
<MATIERE CODE="061800"><CODE_GESTION>PHYS</CODE_GESTION><LIBELLE_COURT>PHYSIQUE</LIBELLE_COURT></MATIERE>
<MATIERE CODE="062900"><CODE_GESTION>SVT</CODE_GESTION><LIBELLE_COURT>SVT</LIBELLE_COURT></MATIERE>
</MATIERES>
</NOMENCLATURES>
<DONNEES>
<INDIVIDUS>
<INDIVIDU ID="101" TYPE="epp"><NOM_USAGE>DUPONT</NOM_USAGE><PRENOM>MARIE</PRENOM><FONCTION>ens</FONCTION></INDIVIDU>
<INDIVIDU ID="102" TYPE="EPP"><NOM_USAGE>BERNARD</NOM_USAGE><PRENOM>PAUL</PRENOM><FONCTION>ENS</FONCTION></INDIVIDU>
<INDIVIDU ID="105" TYPE="LOCAL"><NOM_USAGE>LOCALE</NOM_USAGE><PRENOM>EVE</PRENOM></INDIVIDU>
</INDIVIDUS>
</DONNEES>
<STRUCTURE>
<DIVISIONS>
<DIVISION CODE="3A"><EFFECTIF_PREVU>24</EFFECTIF_PREVU>
<SERVICES>
<SERVICE CODE_MATIERE="020100" CODE_MOD_COURS="CG"><HEURES_STRUCTURE>2</HEURES_STRUCTURE><CO_ENS>false</CO_ENS>
<ENSEIGNANTS><ENSEIGNANT ID="101" TYPE="epp"><HEURES_AGENT>2</HEURES_AGENT></ENSEIGNANT></ENSEIGNANTS></SERVICE>
</SERVICES></DIVISION>
<DIVISION CODE="3B"><EFFECTIF_PREVU>30</EFFECTIF_PREVU>
<SERVICES>
<SERVICE CODE_MATIERE="030201" CODE_MOD_COURS="CG"><HEURES_STRUCTURE>1</HEURES_STRUCTURE><CO_ENS>false</CO_ENS>
<ENSEIGNANTS><ENSEIGNANT ID="105" TYPE="LOCAL"><HEURES_AGENT>1</HEURES_AGENT></ENSEIGNANT></ENSEIGNANTS></SERVICE>
<SERVICE CODE_MATIERE="061800" CODE_MOD_COURS="CE"><HEURES_STRUCTURE>1</HEURES_STRUCTURE><CO_ENS>true</CO_ENS>
<ENSEIGNANTS><ENSEIGNANT ID="101" TYPE="EPP"><HEURES_AGENT>1</HEURES_AGENT></ENSEIGNANT></ENSEIGNANTS></SERVICE>
<SERVICE CODE_MATIERE="062900" CODE_MOD_COURS="CE"><HEURES_STRUCTURE>1</HEURES_STRUCTURE><CO_ENS>true</CO_ENS>
<ENSEIGNANTS><ENSEIGNANT ID="102" TYPE="EPP"><HEURES_AGENT>1</HEURES_AGENT></ENSEIGNANT></ENSEIGNANTS></SERVICE>
</SERVICES></DIVISION>
</DIVISIONS>
</STRUCTURE>
</STS_EDT>
)";

// Each test gets a fresh fixture, so a fresh folder and base. The usual order is Construire, then
// the changes to the base, then Dialogues.FichierEcrit, then ExecuterOperationSTSWeb(9, ...), and
// last the checks on the messages, the file and the base.
class ExportationSTS : public vok::test::TablesDeTest {
protected:
    ExportationSTS() : TablesDeTest(37, {}) {}
    void SetUp() override
    {
        TablesDeTest::SetUp();
        const fs::path donnees = Dossier / "data";
        fs::create_directories(donnees / "schema");
        // The link's target must be absolute: a relative one would be resolved from the folder
        // holding the link, not from the current directory. The installation's folder is also
        // asked for before VOK_DATA_DIR is redirected below to this nearly empty one.
        fs::create_directory_symlink(fs::absolute(DossierDonneesInstallation()) / "lang", donnees / "lang");
        // The folder VOK_DATA_DIR will point to needs its own schema, as only lang is linked from
        // the installation. FichierSTS has to stay within what this reduced schema describes.
        EcrireFichier(donnees / "schema" / "sts_edt.xsd", SchemaReduitSTSDeTest);
        // Built here and not as a plain member, because its value depends on the folder prepared
        // just above.
        Donnees = std::make_unique<GardeVariable>("VOK_DATA_DIR", donnees.string());
        Registre = std::make_unique<vok::test::RegistreDeTest>(Dossier / "registre.conf");
        // The grid of the new base: one-hour steps, 8 places a day from 08h00.
        TypeInfosBase& infos = InfosBase();
        // Durations are fractions of a day, so 1.0 / 24 is one hour. With both values equal, one
        // place lasts one hour, and the two-hour course of 3A covers two places.
        infos.DureeHeure = infos.DureePlace = 1.0 / 24;
        // This fixes how a place number reads: day times 8 plus the rank in the day, both from 0.
        // Changing it moves the places 1 and 8 + 3 used by the tests, and with them the days and
        // hours of the expected files.
        infos.NombrePlacesParJour = 8;
        // A Monday, in the school year that the file's ANNEE gives as 2026; the export refuses a
        // base of another year. The expected file dates each week from the Sunday before: week 1
        // gives 2026-08-30 and week 2 gives 2026-09-06.
        infos.DateDebutAnnee = EncodeDate(2026, 8, 31);
        // The mid-day after 4 places (the default grid closes Wednesday and Saturday afternoons); a year of two
        // weeks, one of each fortnight.
        infos.MiJournee.DebutMiJournee = infos.MiJournee.DebutApresMidi = 4;
        // The sets are emptied first because Inclure only adds a week. The result shows in the
        // expected ALTERNANCES: H lists both weeks, Q1 only 2026-08-30 and Q2 only 2026-09-06.
        infos.SemainesAnnee = infos.SemainesQ1 = infos.SemainesQ2 = TypeDomaineHebdomadaire::Vide();
        infos.SemainesAnnee.Inclure(1);
        infos.SemainesAnnee.Inclure(2);
        infos.SemainesQ1.Inclure(1);
        infos.SemainesQ2.Inclure(2);
    }

    // The base built from the file through the menu's operation, as File > SCONET / STS > build a base does.
    void Construire()
    {
        const fs::path fichier = Dossier / "STS_EDT.xml";
        EcrireFichier(fichier, FichierSTS);
        // Must come before the operation runs, since ChoisirFichier hands this name over when
        // asked.
        Dialogues.FichierLu = fichier.string();
        ExecuterOperationSTSWeb(1, -1, Dialogues);
        // A build with something to say fails here with its first message. The streamed
        // Messages[0] is evaluated only when the assertion fails, that is when the list has an
        // element.
        ASSERT_TRUE(Dialogues.Messages.empty()) << Dialogues.Messages[0];
        // The hours of the new base's grid, as its parameters window would give them.
        AllouerHoraires();
        // The hour is p + 8 and gets a leading zero below 10: p = 0 gives 08h00 to 09h00, p = 2
        // gives 10h00 to 11h00, p = 7 gives 15h00 to 16h00. The end of the last place is the 1600
        // of the expected HORAIRES; on days closed after 4 places it is the end of p = 3, 1200.
        for (int p = 0; p < 8; ++p) {
            FixerTexteHoraire(GenreHoraireDebut, p, (p + 8 < 10 ? "0" : "") + std::to_string(p + 8) + "h00");
            FixerTexteHoraire(GenreHoraireFin, p, (p + 9 < 10 ? "0" : "") + std::to_string(p + 9) + "h00");
        }
    }

    // Reads the courses one by one and stops at the first whose subject has this code, leaving it
    // as the current course record. With no match it returns 0 and the last course read stays
    // current, so callers check the number or read the course again before using the record. The
    // codes are the file's CODE_GESTION values, besides COENS, which the import makes itself.
    static uint32_t CoursDeMatiere(const std::string& code)
    {
        for (const uint32_t c : cadre::NumerosDansIndex(TableCours, 0)) {
            XiLireArticle(TableCoursCourante(), c);
            if (CodeMatiere(TableCoursCourante()->Matiere) == code)
                return c;
        }
        return 0;
    }
    // Placed every week of the year, under the weekly alternation.
    static void Placer(uint32_t cours, uint32_t place)
    {
        // Zero means not found. The search has to end before the course is touched, so that a base
        // without the weekly alternation fails the assertion below with the course unchanged.
        uint32_t hebdomadaire = 0;
        // The record is read first and its code asked for second, because CodeAlternanceCourante
        // works on the current alternation.
        for (const uint32_t a : cadre::NumerosDansIndex(HandleAlternances(), 0))
            if (XiLireArticle(HandleAlternances(), a) && CodeAlternanceCourante() == "H")
                hebdomadaire = a;
        ASSERT_NE(hebdomadaire, 0u);
        TCours* t = TableCoursCourante();
        // Reading the course again is essential: the current record may be another one. In the
        // first test the lookups end on COENS, so without this read Placer(franc, 1) would change
        // COENS.
        ASSERT_TRUE(XiLireArticle(t, cours));
        t->Etat = EtatCours::Pose;
        t->Place = place;
        t->Alternance = hebdomadaire;
        // The course takes all the weeks it may occupy. The fields are changed in the current
        // record only, and XiModifier then writes them to the table.
        t->DomaineCours = t->DomainePotentiel;
        ASSERT_TRUE(XiModifier(t));
    }

    // BERNARD teaches the course too, the two teachers sharing it (distribution mode 1).
    static void PartagerAvecBernard(uint32_t cours)
    {
        // The search leaves the teacher found as the current record, from which the next line
        // takes the number. A teacher who is not found stops the method before the course is
        // changed.
        ASSERT_TRUE(ChercherProfesseurParNom("BERNARD", "PAUL"));
        const uint32_t bernard = XiNumeroCourant(cadre::Handle(TableProfesseur));
        TCours* t = TableCoursCourante();
        ASSERT_TRUE(XiLireArticle(t, cours));
        ASSERT_TRUE(AjouterRessourceAuCours(cours, bernard, GenreRessource::Professeur, t->DomainePotentiel));
        // Read again after the teacher is added, so that the distribution mode is written onto the
        // course as it now stands and not onto an earlier copy.
        ASSERT_TRUE(XiLireArticle(t, cours));
        t->ModeRepartition = 1;
        ASSERT_TRUE(XiModifier(t));
    }

    // Members are destroyed in reverse order of declaration. The folder comes first so that it
    // outlives the variable guard and the settings, which both use paths inside it.
    DossierTemporaire Dossier{"exportation-sts"};
    std::unique_ptr<GardeVariable> Donnees;
    std::unique_ptr<vok::test::RegistreDeTest> Registre;
    TDialoguesExportDeTest Dialogues;
};

// Compared character for character with the whole file, indentation included. The LOCAL teacher's
// course is not placed, so it has no COURS_RATTACHES. The single COENS course comes out as two
// services, 061800 and 062900, one per teacher, both on day 2 at 1100. Only DUPONT is in
// INDIVIDUS, because of the AHE the test gives her. An empty GROUPES is a self-closed tag, whereas
// an empty LIBELLE_LONG keeps its pair of tags.
const char* const FichierAttendu = R"(<?xml version="1.0" encoding="ISO-8859-15"?>
<EDT_STS>
  <PARAMETRES>
    <UAJ>0750001A</UAJ>
    <ANNEE_SCOLAIRE>2026</ANNEE_SCOLAIRE>
    <APPLICATION_SOURCE>EDITEUR_PRIVE</APPLICATION_SOURCE>
  </PARAMETRES>
  <DONNEES>
    <HORAIRES>
      <HORAIRE JOUR="1">
        <DEBUT_COURS>0800</DEBUT_COURS>
        <FIN_COURS>1600</FIN_COURS>
      </HORAIRE>
      <HORAIRE JOUR="2">
        <DEBUT_COURS>0800</DEBUT_COURS>
        <FIN_COURS>1600</FIN_COURS>
      </HORAIRE>
      <HORAIRE JOUR="3">
        <DEBUT_COURS>0800</DEBUT_COURS>
        <FIN_COURS>1200</FIN_COURS>
      </HORAIRE>
      <HORAIRE JOUR="4">
        <DEBUT_COURS>0800</DEBUT_COURS>
        <FIN_COURS>1600</FIN_COURS>
      </HORAIRE>
      <HORAIRE JOUR="5">
        <DEBUT_COURS>0800</DEBUT_COURS>
        <FIN_COURS>1600</FIN_COURS>
      </HORAIRE>
      <HORAIRE JOUR="6">
        <DEBUT_COURS>0800</DEBUT_COURS>
        <FIN_COURS>1200</FIN_COURS>
      </HORAIRE>
    </HORAIRES>
    <ALTERNANCES>
      <ALTERNANCE CODE="H">
        <LIBELLE_COURT>H</LIBELLE_COURT>
        <LIBELLE_LONG></LIBELLE_LONG>
        <SEMAINES>
          <DATE_DEBUT_SEMAINE>2026-08-30</DATE_DEBUT_SEMAINE>
          <DATE_DEBUT_SEMAINE>2026-09-06</DATE_DEBUT_SEMAINE>
        </SEMAINES>
      </ALTERNANCE>
      <ALTERNANCE CODE="Q1">
        <LIBELLE_COURT>Q1</LIBELLE_COURT>
        <LIBELLE_LONG></LIBELLE_LONG>
        <SEMAINES>
          <DATE_DEBUT_SEMAINE>2026-08-30</DATE_DEBUT_SEMAINE>
        </SEMAINES>
      </ALTERNANCE>
      <ALTERNANCE CODE="Q2">
        <LIBELLE_COURT>Q2</LIBELLE_COURT>
        <LIBELLE_LONG></LIBELLE_LONG>
        <SEMAINES>
          <DATE_DEBUT_SEMAINE>2026-09-06</DATE_DEBUT_SEMAINE>
        </SEMAINES>
      </ALTERNANCE>
    </ALTERNANCES>
    <INDIVIDUS>
      <INDIVIDU ID="101">
        <INDEMNITES/>
        <ARES>
          <ARE>
            <CODE_ARE>CHO</CODE_ARE>
            <HEURES>1.5</HEURES>
          </ARE>
        </ARES>
      </INDIVIDU>
    </INDIVIDUS>
    <STRUCTURE>
      <DIVISIONS>
        <DIVISION CODE="3A">
          <SERVICES>
            <SERVICE CODE_MATIERE="020100" CODE_MOD_COURS="CG">
              <HEURES_STRUCTURE>2</HEURES_STRUCTURE>
              <CO_ENS>false</CO_ENS>
              <ENSEIGNANTS>
                <ENSEIGNANT TYPE="EPP" ID="101">
                  <HEURES_AGENT>2</HEURES_AGENT>
                  <COURS_RATTACHES>
                    <COURS>
                      <CODE_ALTERNANCE>H</CODE_ALTERNANCE>
                      <JOUR>1</JOUR>
                      <HEURE_DEBUT>0900</HEURE_DEBUT>
                      <DUREE>0200</DUREE>
                    </COURS>
                  </COURS_RATTACHES>
                </ENSEIGNANT>
              </ENSEIGNANTS>
            </SERVICE>
          </SERVICES>
        </DIVISION>
        <DIVISION CODE="3B">
          <SERVICES>
            <SERVICE CODE_MATIERE="030201" CODE_MOD_COURS="CG">
              <HEURES_STRUCTURE>1</HEURES_STRUCTURE>
              <CO_ENS>false</CO_ENS>
              <ENSEIGNANTS>
                <ENSEIGNANT TYPE="LOCAL" ID="105">
                  <HEURES_AGENT>1</HEURES_AGENT>
                </ENSEIGNANT>
              </ENSEIGNANTS>
            </SERVICE>
            <SERVICE CODE_MATIERE="061800" CODE_MOD_COURS="CE">
              <HEURES_STRUCTURE>1</HEURES_STRUCTURE>
              <CO_ENS>true</CO_ENS>
              <ENSEIGNANTS>
                <ENSEIGNANT TYPE="EPP" ID="101">
                  <HEURES_AGENT>1</HEURES_AGENT>
                  <COURS_RATTACHES>
                    <COURS>
                      <CODE_ALTERNANCE>H</CODE_ALTERNANCE>
                      <JOUR>2</JOUR>
                      <HEURE_DEBUT>1100</HEURE_DEBUT>
                      <DUREE>0100</DUREE>
                    </COURS>
                  </COURS_RATTACHES>
                </ENSEIGNANT>
              </ENSEIGNANTS>
            </SERVICE>
            <SERVICE CODE_MATIERE="062900" CODE_MOD_COURS="CE">
              <HEURES_STRUCTURE>1</HEURES_STRUCTURE>
              <CO_ENS>true</CO_ENS>
              <ENSEIGNANTS>
                <ENSEIGNANT TYPE="EPP" ID="102">
                  <HEURES_AGENT>1</HEURES_AGENT>
                  <COURS_RATTACHES>
                    <COURS>
                      <CODE_ALTERNANCE>H</CODE_ALTERNANCE>
                      <JOUR>2</JOUR>
                      <HEURE_DEBUT>1100</HEURE_DEBUT>
                      <DUREE>0100</DUREE>
                    </COURS>
                  </COURS_RATTACHES>
                </ENSEIGNANT>
              </ENSEIGNANTS>
            </SERVICE>
          </SERVICES>
        </DIVISION>
      </DIVISIONS>
      <GROUPES/>
    </STRUCTURE>
  </DONNEES>
</EDT_STS>
)";

// A base built from STS-Web, placed and exported: the file proposed under the establishment's number and year,
// written whole.
TEST_F(ExportationSTS, ABaseBuiltFromSTSWebIsExportedByTheMenu)
{
    Construire();
    // The numbers are kept because each lookup moves the current course record. Three courses are
    // enough for four services, as COENS stands for both co-taught ones.
    const uint32_t franc = CoursDeMatiere("FRANC"), angl = CoursDeMatiere("ANGL"), coens = CoursDeMatiere("COENS");
    ASSERT_NE(franc, 0u);
    ASSERT_NE(angl, 0u);
    ASSERT_NE(coens, 0u);
    // Place 1 is the second hour of the first day: JOUR 1, HEURE_DEBUT 0900. The course lasts two
    // places, hence DUREE 0200.
    Placer(franc, 1);
    // One full day of 8 places plus 3 is place 11, the fourth hour of the second day: JOUR 2,
    // HEURE_DEBUT 1100. Both co-taught services get this time, while ANGL is left unplaced to show
    // a service without hours.
    Placer(coens, 8 + 3);
    // An AHE of the ministry for DUPONT: its individual goes into INDIVIDUS with its ARE.
    ASSERT_TRUE(ChercherProfesseurParNom("DUPONT", "MARIE"));
    const uint32_t dupont = XiNumeroCourant(cadre::Handle(TableProfesseur));
    // The AHE is looked up by its code, as the build gave it whatever number it liked. Zero means
    // that the file's TYPE_AHE was not brought in.
    uint32_t chorale = 0;
    for (const uint32_t a : cadre::NumerosDansIndex(TableAHE, 0))
        if (XiLireArticle(cadre::Handle(TableAHE), a) &&
            cadre::LireTexte(cadre::Article<TAHE>(TableAHE), offsetof(TAHE, Code), sizeof(TAHE::Code)) == "CHO")
            chorale = a;
    ASSERT_NE(chorale, 0u);
    // The length is a fraction of a day like the other durations: 1.5 / 24 is an hour and a half,
    // written as HEURES 1.5.
    ASSERT_TRUE(AjouterRelationProfAHE(dupont, chorale, 1.5 / 24));

    Dialogues.FichierEcrit = (Dossier / "export.xml").string();
    ExecuterOperationSTSWeb(9, -1, Dialogues);
    EXPECT_EQ(Dialogues.Messages, std::vector<std::string>{});
    // Only the file name is compared, so the folder proposed is free. The name joins the
    // establishment's number 0750001A and the year 2026.
    EXPECT_EQ(fs::path(Dialogues.Propose).filename(), "VOK_vers_STS_0750001A_2026.xml");
    EXPECT_EQ(LireFichier(Dialogues.FichierEcrit), FichierAttendu);
}

// A group of the base without GEP group goes under a code of at most 8 capitals, its name kept as long label, its
// head count capped at 99 and its classes as memberships; the export then tells that group names were changed.
TEST_F(ExportationSTS, AGroupWithoutGEPGroupIsExportedUnderItsCode)
{
    Construire();
    ASSERT_TRUE(groupes::CreerGroupe("Atelier l'Oeil"));
    // Taken at once, while the group just created is still the current record; the head count
    // below is also written into that record.
    const uint32_t atelier = XiNumeroCourant(cadre::Handle(groupes::TableGroupe));
    // Above the limit on purpose: 120 must come out as EFFECTIF_PREVU 99.
    cadre::Article<groupes::TGroupe>(groupes::TableGroupe)->Effectif = 120;
    ASSERT_TRUE(XiModifier(cadre::Handle(groupes::TableGroupe)));
    for (const char* classe : {"3A", "3B"}) {
        // The search makes the class current, and the next line reads its number from there. The
        // classes' own head counts, 24 and 30, come from the file and appear in the memberships.
        ASSERT_TRUE(ChercherClasseDeNom(classe));
        ASSERT_TRUE(CreerRelationGroupeComposante(atelier, XiNumeroCourant(cadre::Handle(TableClasse)), GenreRessource::Classe));
    }
    const uint32_t angl = CoursDeMatiere("ANGL");
    // The course is read again so that DomainePotentiel below is surely that of ANGL. The group
    // then attends on all the weeks the course may occupy.
    XiLireArticle(TableCoursCourante(), angl);
    ASSERT_TRUE(AjouterRessourceAuCours(angl, atelier, GenreRessource::Groupe, TableCoursCourante()->DomainePotentiel));

    Dialogues.FichierEcrit = (Dossier / "groupe.xml").string();
    ExecuterOperationSTSWeb(9, -1, Dialogues);
    const std::string texte = LireFichier(Dialogues.FichierEcrit);
    // The opening tag exists only when at least one group is written, since an empty list comes
    // out as a self-closed tag. Finding it is therefore already a check, and the slice below would
    // mean nothing without it.
    const size_t debut = texte.find("<GROUPES>"), fin = texte.find("</GROUPES>");
    ASSERT_NE(debut, std::string::npos) << texte;
    // The code is the first 8 characters in capitals, "ATELIER " with its trailing space. The long
    // label keeps the whole name except the apostrophe. The text ends with the indentation of the
    // closing tag, because the slice stops right before it.
    EXPECT_EQ(texte.substr(debut, fin - debut), R"(<GROUPES>
        <GROUPE CODE="ATELIER ">
          <LIBELLE_LONG>Atelier lOeil</LIBELLE_LONG>
          <EFFECTIF_PREVU>99</EFFECTIF_PREVU>
          <EFFECTIF_MAX_EDT>0</EFFECTIF_MAX_EDT>
          <DIVISIONS_APPARTENANCE>
            <DIVISION_APPARTENANCE CODE="3A">
              <EFFECTIF_PREVU>24</EFFECTIF_PREVU>
            </DIVISION_APPARTENANCE>
            <DIVISION_APPARTENANCE CODE="3B">
              <EFFECTIF_PREVU>30</EFFECTIF_PREVU>
            </DIVISION_APPARTENANCE>
          </DIVISIONS_APPARTENANCE>
          <SERVICES>
            <SERVICE CODE_MATIERE="030201" CODE_MOD_COURS="CG">
              <HEURES_STRUCTURE>1</HEURES_STRUCTURE>
              <CO_ENS>false</CO_ENS>
              <ENSEIGNANTS>
                <ENSEIGNANT TYPE="LOCAL" ID="105">
                  <HEURES_AGENT>1</HEURES_AGENT>
                </ENSEIGNANT>
              </ENSEIGNANTS>
            </SERVICE>
          </SERVICES>
        </GROUPE>
      )");
    // The service left the division it had without the group.
    EXPECT_EQ(texte.find("CODE_MATIERE=\"030201\"", texte.find("<DIVISIONS>")), texte.find("CODE_MATIERE=\"030201\"", debut));
    ASSERT_EQ(Dialogues.Messages.size(), 1u);
    // rfind with position 0 can only match at the start, so this tests how the message begins and
    // leaves its end free.
    EXPECT_EQ(Dialogues.Messages[0].rfind("ATTENTION, des noms de groupe ont été modifiés pour permettre le transfert vers ", 0), 0u)
        << Dialogues.Messages[0];
    // The base's name stays: renaming is the option of the GEP export, off here.
    EXPECT_EQ(groupes::NomGroupe(atelier), "Atelier l'Oeil");
}

// In a private establishment a group takes the contract its classes share (written with it); classes of two
// contracts stop the export with the group's name, nothing written.
TEST_F(ExportationSTS, APrivateEstablishmentsGroupTakesTheContractOfItsClasses)
{
    Construire();
    // The establishment must be made current first, because the change of status on the next line
    // applies to the current one.
    ASSERT_TRUE(ChercherEtablissement(EtablissementParDefaut()));
    ASSERT_TRUE(ModifierStatutEtablissementCourant(1));
    ASSERT_TRUE(CreerContrat("4"));
    // Each contract's number is read before the next is created, as the creation moves the current
    // record.
    const uint32_t sousContrat = XiNumeroCourant(cadre::Handle(TableContrat));
    ASSERT_TRUE(CreerContrat("5"));
    const uint32_t horsContrat = XiNumeroCourant(cadre::Handle(TableContrat));
    // Three capitals already fit a group code, so no warning about changed names is expected: the
    // messages checked below hold the contract refusal, then nothing.
    ASSERT_TRUE(groupes::CreerGroupe("LAT"));
    const uint32_t latin = XiNumeroCourant(cadre::Handle(groupes::TableGroupe));
    std::vector<uint32_t> divisions;
    for (const char* classe : {"3A", "3B"}) {
        ASSERT_TRUE(ChercherClasseDeNom(classe));
        // The contract is held by the GEP division and not by the class, so the division's number
        // is kept for the contrats helper. It is read while the class is still the current record.
        const uint32_t division = cadre::Article<TClasse>(TableClasse)->DivisionGEP;
        divisions.push_back(division);
        ASSERT_TRUE(CreerRelationGroupeComposante(latin, XiNumeroCourant(cadre::Handle(TableClasse)), GenreRessource::Classe));
    }
    const uint32_t angl = CoursDeMatiere("ANGL");
    XiLireArticle(TableCoursCourante(), angl);
    ASSERT_TRUE(AjouterRessourceAuCours(angl, latin, GenreRessource::Groupe, TableCoursCourante()->DomainePotentiel));
    // Gives 3A's division the first contract and 3B's the second, following the order in which
    // divisions was filled. Each record is read, changed and written back, so the helper can be
    // called again to replace the contracts.
    const auto contrats = [&](uint32_t a, uint32_t b) {
        for (size_t i = 0; i < 2; ++i) {
            ASSERT_TRUE(XiLireArticle(cadre::Handle(TableDivisionGEP), divisions[i]));
            cadre::Article<TDivisionGEP>(TableDivisionGEP)->Contrat = i == 0 ? a : b;
            ASSERT_TRUE(XiModifier(cadre::Handle(TableDivisionGEP)));
        }
    };

    // Two different contracts leave the group without one it could take: the export must stop with
    // this message alone, before any file exists.
    contrats(sousContrat, horsContrat);
    Dialogues.FichierEcrit = (Dossier / "prive.xml").string();
    ExecuterOperationSTSWeb(9, -1, Dialogues);
    EXPECT_EQ(Dialogues.Messages,
              std::vector<std::string>{"Le groupe LAT est composé de classes ayant des types de contrats différents."});
    EXPECT_FALSE(fs::exists(Dialogues.FichierEcrit));

    contrats(sousContrat, sousContrat);
    // The refusal of the first run is still in the list and would make the next check fail.
    Dialogues.Messages.clear();
    ExecuterOperationSTSWeb(9, -1, Dialogues);
    EXPECT_EQ(Dialogues.Messages, std::vector<std::string>{});
    // The export writes the shared contract into the group of the base too, not only into the
    // file.
    EXPECT_EQ(groupes::ContratGroupe(latin), sousContrat);
    const std::string texte = LireFichier(Dialogues.FichierEcrit);
    // The code is the "4" given to CreerContrat, and it is expected right after EFFECTIF_MAX_EDT.
    // The search includes the line break and indentation, so it fixes the position of the tag as
    // well as its value.
    EXPECT_NE(texte.find("<EFFECTIF_MAX_EDT>0</EFFECTIF_MAX_EDT>\n          <CODE_CONTRAT>4</CODE_CONTRAT>"), std::string::npos)
        << texte;
}

// Courses the file cannot take: two teachers of one subject outside co-teaching (complex), two classes without a
// group, a weighting of rate 0 (counted and told); none stops the export of the others. The two teachers under a
// co-teaching modality share one co-taught service, whose structure hours count the course once (not once per
// teacher).
TEST_F(ExportationSTS, CoursesSTSWebCannotTakeAreLeftOutAndTold)
{
    Construire();
    ASSERT_TRUE(ChercherProfesseurParNom("BERNARD", "PAUL"));
    const uint32_t bernard = XiNumeroCourant(cadre::Handle(TableProfesseur));
    const uint32_t franc = CoursDeMatiere("FRANC");
    XiLireArticle(TableCoursCourante(), franc);
    // FRANC now has two teachers but keeps its modality CG, which is not a co-teaching one. This
    // is the complex course of the test.
    ASSERT_TRUE(AjouterRessourceAuCours(franc, bernard, GenreRessource::Professeur, TableCoursCourante()->DomainePotentiel));
    const uint32_t angl = CoursDeMatiere("ANGL");
    ASSERT_TRUE(ChercherClasseDeNom("3A"));
    const uint32_t troisiemeA = XiNumeroCourant(cadre::Handle(TableClasse));
    XiLireArticle(TableCoursCourante(), angl);
    // ANGL was 3B's alone. With 3A added it has two classes and no group to hold them, so it can
    // go under neither division.
    ASSERT_TRUE(AjouterRessourceAuCours(angl, troisiemeA, GenreRessource::Classe, TableCoursCourante()->DomainePotentiel));
    // A rate of 0 made in the base (one that came from STS-Web would be accepted).
    ASSERT_TRUE(CreerPonderation(0, 1, false));
    const uint32_t nulle = XiNumeroCourant(cadre::Handle(TablePonderation));
    const uint32_t coens = CoursDeMatiere("COENS");
    TCours* t = TableCoursCourante();
    ASSERT_TRUE(XiLireArticle(t, coens));
    // COENS takes the zero rate, which puts the third and last course out of the file, each for
    // its own reason.
    t->Ponderation = nulle;
    ASSERT_TRUE(XiModifier(t));

    Dialogues.FichierEcrit = (Dossier / "refus-cours.xml").string();
    ExecuterOperationSTSWeb(9, -1, Dialogues);
    const std::string texte = LireFichier(Dialogues.FichierEcrit);
    const size_t debut = texte.find("<DIVISIONS>"), fin = texte.find("</DIVISIONS>");
    ASSERT_NE(debut, std::string::npos) << texte;
    // With no course accepted, both divisions are still written, each with an empty SERVICES.
    EXPECT_EQ(texte.substr(debut, fin - debut), R"(<DIVISIONS>
        <DIVISION CODE="3A">
          <SERVICES/>
        </DIVISION>
        <DIVISION CODE="3B">
          <SERVICES/>
        </DIVISION>
      )");
    // The count is 1, for COENS. The complex course and the one with two classes are left out
    // without adding a message.
    EXPECT_EQ(Dialogues.Messages, (std::vector<std::string>{"ATTENTION, 1 cours ont un taux de pondération égal à 0.\r\n"
                                                            "Ces cours ont été ignorés."}));

    // The same two teachers under a co-teaching modality: one co-taught service of the course's subject.
    ASSERT_TRUE(ChercherModaliteDeCode("CE"));
    const uint32_t coEnseignement = XiNumeroCourant(cadre::Handle(TableModalite));
    // t is the shared current course record, last used for COENS, so FRANC must be read before its
    // modality is changed.
    ASSERT_TRUE(XiLireArticle(t, franc));
    t->Modalite = coEnseignement;
    ASSERT_TRUE(XiModifier(t));
    Dialogues.Messages.clear();
    ExecuterOperationSTSWeb(9, -1, Dialogues);
    const std::string coEnseigne = LireFichier(Dialogues.FichierEcrit);
    // The closing tag is searched from the start of 3A, so that the slice holds this one division.
    const size_t d3a = coEnseigne.find("<DIVISION CODE=\"3A\">"), f3a = coEnseigne.find("</DIVISION>", d3a);
    ASSERT_NE(d3a, std::string::npos) << coEnseigne;
    // The course lasts two hours and has two teachers: each teacher counts 2, and the structure
    // hours stay at 2, not 4. The modality written is now CE with CO_ENS true, while the subject
    // is still 020100.
    EXPECT_EQ(coEnseigne.substr(d3a, f3a - d3a), R"(<DIVISION CODE="3A">
          <SERVICES>
            <SERVICE CODE_MATIERE="020100" CODE_MOD_COURS="CE">
              <HEURES_STRUCTURE>2</HEURES_STRUCTURE>
              <CO_ENS>true</CO_ENS>
              <ENSEIGNANTS>
                <ENSEIGNANT TYPE="EPP" ID="101">
                  <HEURES_AGENT>2</HEURES_AGENT>
                </ENSEIGNANT>
                <ENSEIGNANT TYPE="EPP" ID="102">
                  <HEURES_AGENT>2</HEURES_AGENT>
                </ENSEIGNANT>
              </ENSEIGNANTS>
            </SERVICE>
          </SERVICES>
        )");
}

// The direct export refuses a base that does not match the STS-Web data imported, and a teacher of a course without
// STS-Web correspondent stops it; nothing is written. The wizard's mode hands the driver to the wizard.
// The subject the import makes for co-taught sets is never written, so the wizard's check of the subjects' STS-Web
// correspondents passes it; a subject of the base without correspondent does not pass.
TEST_F(ExportationSTS, TheCoTeachingSubjectNeedsNoCorrespondent)
{
    Construire();
    const uint32_t cours = CoursDeMatiere("COENS");
    ASSERT_NE(cours, 0u);
    XiLireArticle(TableCoursCourante(), cours);
    // Copied to a local because the current course moves later in the test, when FRANC is read.
    const uint32_t coens = TableCoursCourante()->Matiere;
    // Created in the base alone, so nothing in the imported data answers to it. This is the
    // contrast to COENS, which has no correspondent either but is accepted.
    ASSERT_TRUE(CreerMatiere("LATIN", "Latin"));
    const uint32_t latin = XiNumeroCourant(cadre::Handle(TableMatiere));
    TImportExport echange;
    // The exchange object is made by hand here, without running an operation, so the establishment
    // whose correspondents are checked has to be given to it.
    echange.Etablissement = EtablissementParDefaut();
    EXPECT_TRUE(echange.MatiereAvecCorrespondant(coens));
    EXPECT_FALSE(echange.MatiereAvecCorrespondant(latin));
    XiLireArticle(TableCoursCourante(), CoursDeMatiere("FRANC"));
    // An ordinary subject of the file passes because the import gave it a correspondent: FRANC
    // answers to 020100.
    EXPECT_TRUE(echange.MatiereAvecCorrespondant(TableCoursCourante()->Matiere));
}

// A two-teacher course with a distribution mode goes to STS-Web as each teacher's share (the son courses the
// service distribution's preparation makes); the base gets the course back as it was, a simple course with its
// mode and both teachers.
TEST_F(ExportationSTS, ACourseWithADistributionModeIsExportedTeacherByTeacher)
{
    Construire();
    const uint32_t franc = CoursDeMatiere("FRANC");
    PartagerAvecBernard(franc);
    TCours* t = TableCoursCourante();
    // Counted after the course is shared and before the export. The export makes temporary
    // courses, parts and groups, and the same counts afterwards show that they were removed.
    const uint32_t nombreCours = cadre::Nombre(TableCours), nombreGroupes = cadre::Nombre(groupes::TableGroupe),
                   nombreParties = cadre::Nombre(TablePartieDeClasse);

    Dialogues.FichierEcrit = (Dossier / "mode.xml").string();
    ExecuterOperationSTSWeb(9, -1, Dialogues);
    const std::string texte = LireFichier(Dialogues.FichierEcrit);
    // Each teacher takes one part of the class: the class has no service left, each part's group one.
    EXPECT_NE(texte.find("<DIVISION CODE=\"3A\">\n          <SERVICES/>"), std::string::npos) << texte;
    // The first part's group goes with DUPONT, 101, and the second with BERNARD, 102. The codes
    // are the class name followed by P1 and P2.
    for (const auto& [groupe, individu] : {std::pair{"3AP1", "101"}, std::pair{"3AP2", "102"}}) {
        const size_t debut = texte.find(std::string("<GROUPE CODE=\"") + groupe + "\">");
        ASSERT_NE(debut, std::string::npos) << groupe << texte;
        // The block is cut at the first closing tag after the group's start, so a service of the
        // other part cannot satisfy the checks.
        const std::string bloc = texte.substr(debut, texte.find("</GROUPE>", debut) - debut);
        // Each part keeps the full two hours: the course is not split in time, the class is split
        // between the teachers.
        EXPECT_NE(bloc.find(std::string("<SERVICE CODE_MATIERE=\"020100\" CODE_MOD_COURS=\"CG\">\n              "
                                        "<HEURES_STRUCTURE>2</HEURES_STRUCTURE>")),
                  std::string::npos)
            << bloc;
        EXPECT_NE(bloc.find(std::string("<ENSEIGNANT TYPE=\"EPP\" ID=\"") + individu + "\">\n                  "
                            "<HEURES_AGENT>2</HEURES_AGENT>"),
                  std::string::npos)
            << bloc;
    }
    // The base is as it was: no son course, part or group left of the export.
    EXPECT_EQ(cadre::Nombre(TableCours), nombreCours);
    EXPECT_EQ(cadre::Nombre(groupes::TableGroupe), nombreGroupes);
    EXPECT_EQ(cadre::Nombre(TablePartieDeClasse), nombreParties);
    // The export worked on the course table, so the record is read again to see what is stored and
    // not what was left in memory.
    ASSERT_TRUE(XiLireArticle(t, franc));
    // The unary plus turns the field into a plain value, as EXPECT_EQ takes its arguments by
    // reference.
    EXPECT_EQ(+t->Parente, ParenteCours::Simple);
    EXPECT_EQ(+t->ModeRepartition, 1u);
    // Three resources: the class 3A, DUPONT from the file and BERNARD added by
    // PartagerAvecBernard.
    EXPECT_EQ(RelationsDuCours(franc).size(), 3u);
}

// The same course as the build made it, over weeks no alternation has (its own is the placeholder), placed by
// the user: its sons still go to STS-Web with their places, under the weekly alternation that holds their weeks.
TEST_F(ExportationSTS, APlacedCourseWithADistributionModeGivesItsCoursesWhateverItsAlternation)
{
    Construire();
    const uint32_t franc = CoursDeMatiere("FRANC");
    TCours* t = TableCoursCourante();
    ASSERT_TRUE(XiLireArticle(t, franc));
    // The point of the test rests on this: the course must still be under the default alternation.
    // Placer is not used for that reason, as it would set the weekly one.
    ASSERT_EQ(uint32_t(t->Alternance), AlternanceDIdent(IdentAlternanceParDefaut()));
    t->Etat = EtatCours::Pose;
    t->Place = 1;
    t->DomaineCours = t->DomainePotentiel;
    ASSERT_TRUE(XiModifier(t));
    // Called after the placing has been written. The method reads the course from the table again,
    // so state, place and weeks are kept along with the new mode.
    PartagerAvecBernard(franc);

    Dialogues.FichierEcrit = (Dossier / "mode-place.xml").string();
    ExecuterOperationSTSWeb(9, -1, Dialogues);
    const std::string texte = LireFichier(Dialogues.FichierEcrit);
    for (const auto& [groupe, individu] : {std::pair{"3AP1", "101"}, std::pair{"3AP2", "102"}}) {
        const size_t debut = texte.find(std::string("<GROUPE CODE=\"") + groupe + "\">");
        ASSERT_NE(debut, std::string::npos) << groupe << texte;
        const std::string bloc = texte.substr(debut, texte.find("</GROUPE>", debut) - debut);
        EXPECT_NE(bloc.find(std::string("<ENSEIGNANT TYPE=\"EPP\" ID=\"") + individu + "\">"), std::string::npos) << bloc;
        // Both sons carry the father's place 1, day 1 at 0900. The code is H although the course
        // itself never had that alternation.
        EXPECT_NE(bloc.find("<COURS>\n                      <CODE_ALTERNANCE>H</CODE_ALTERNANCE>\n                      "
                            "<JOUR>1</JOUR>\n                      <HEURE_DEBUT>0900</HEURE_DEBUT>"),
                  std::string::npos)
            << bloc;
    }
}

// A group that names its GEP group takes it again before the export, whatever it was linked to, and goes to
// STS-Web under that group's code.
TEST_F(ExportationSTS, AGroupTakesTheGEPGroupItNamesBeforeTheExport)
{
    Construire();
    const uint32_t etablissement = EtablissementParDefaut();
    std::vector<uint32_t> classes, divisions;
    for (const char* classe : {"3A", "3B"}) {
        ASSERT_TRUE(ChercherClasseDeNom(classe));
        classes.push_back(XiNumeroCourant(cadre::Handle(TableClasse)));
        // Read from the current class record, before another search moves it. The GEP groups below
        // are linked to these divisions, and the base's group to the classes.
        const uint32_t division = cadre::Article<TClasse>(TableClasse)->DivisionGEP;
        divisions.push_back(division);
    }
    uint32_t lv2 = 0, autre = 0;
    // Each name goes with the address of the variable that receives the number of the GEP group
    // created under it, so one loop makes both groups alike.
    for (const auto& [nom, gep] : {std::pair<const char*, uint32_t*>{"LV2", &lv2}, {"AUTRE", &autre}}) {
        ASSERT_TRUE(CreerGroupeGEP(etablissement, nom));
        *gep = XiNumeroCourant(cadre::Handle(TableGroupeGEP));
        for (const uint32_t d : divisions)
            ASSERT_TRUE(CreerRelationGroupeDivisionGEP(true, *gep, d));
    }
    ASSERT_TRUE(groupes::CreerGroupe("Langues"));
    const uint32_t langues = XiNumeroCourant(cadre::Handle(groupes::TableGroupe));
    // The link and the name disagree on purpose: the group is tied to AUTRE but names LV2. Both
    // calls act on the current group, the one just created, so nothing that moves the current
    // group may come between.
    ASSERT_TRUE(groupes::ModifierGroupeGEPGroupeCourant(autre));
    ASSERT_TRUE(groupes::ModifierNomGroupeGEPGroupeCourant("LV2"));
    for (const uint32_t c : classes)
        ASSERT_TRUE(CreerRelationGroupeComposante(langues, c, GenreRessource::Classe));
    const uint32_t angl = CoursDeMatiere("ANGL");
    XiLireArticle(TableCoursCourante(), angl);
    ASSERT_TRUE(AjouterRessourceAuCours(angl, langues, GenreRessource::Groupe, TableCoursCourante()->DomainePotentiel));

    Dialogues.FichierEcrit = (Dossier / "lv2.xml").string();
    ExecuterOperationSTSWeb(9, -1, Dialogues);
    // The export corrects the link in the base itself, from AUTRE to LV2, besides using the code
    // LV2 in the file.
    EXPECT_EQ(groupes::GroupeGEPDuGroupe(langues), lv2);
    const std::string texte = LireFichier(Dialogues.FichierEcrit);
    EXPECT_NE(texte.find("<GROUPE CODE=\"LV2\">"), std::string::npos) << texte;
}

// The cases run one after the other on a single base, each with one fault that must give its
// message alone and no file. Whatever a case changes has to be undone before the next, or the
// following export would meet two faults at once.
TEST_F(ExportationSTS, TheDirectExportRefusesABaseThatDoesNotMatchTheSTSWebData)
{
    Construire();
    // Nom labels the case in a failure's trace, Changer spoils the base in one way, and Message is
    // the exact text expected.
    struct TCas {
        const char* Nom;
        std::function<void()> Changer;
        std::string Message;
    };
    // The order matters: the year, the number and the subject's code are put back at the end of
    // each turn, but the added teacher is not. That case has to stay last, since any case after it
    // would also find a teacher without correspondent.
    const std::vector<TCas> cas{
        {"année", [] { InfosBase().DateDebutAnnee = EncodeDate(2027, 8, 30); },
         "L'année scolaire de votre base VOK (2027) ne correspond pas à l'année scolaire des données STSWEB importées "
         "(2026).\r\nVous devez vérifier l'année scolaire de votre base VOK dans Paramètres > Etablissement > Année "
         "scolaire."},
        {"numéro", [] { ASSERT_TRUE(ChercherEtablissement(EtablissementParDefaut())); ASSERT_TRUE(ModifierNumeroRNEEtablissementCourant("075001A")); },
         "Le numero de votre établissement VOK (075001A) doit comporter 8 caractères.Vous devez vérifier le numéro de "
         "votre établissement dans Paramètres > Etablissement > Identité."},
        {"code de matière de 5 caractères",
         [] {
             // The search makes the subject current for the change. Dropping the last digit turns
             // 030201 into 03020, five characters.
             ASSERT_TRUE(ChercherMatiereGEPParMatricule(EtablissementParDefaut(), "030201"));
             ASSERT_TRUE(ModifierMatriculeMatiereGEP("03020"));
         },
         "Vos données STSWEB sont incorrectes.\r\nVeuillez exporter le fichier XML depuis le logiciel STSWEB et lancer "
         "la commande Fichier > STSWEB > Etablir les correspondances dans VOK."},
        {"professeur sans correspondant",
         [] {
             ASSERT_TRUE(CreerProfesseur("NOUVEAU", "JEAN"));
             const uint32_t nouveau = XiNumeroCourant(cadre::Handle(TableProfesseur));
             const uint32_t cours = CoursDeMatiere("ANGL");
             XiLireArticle(TableCoursCourante(), cours);
             // The new teacher must be on a course: it is a teacher used by a course that stops
             // the export.
             ASSERT_TRUE(AjouterRessourceAuCours(cours, nouveau, GenreRessource::Professeur,
                                                 TableCoursCourante()->DomainePotentiel));
         },
         "Le professeur NOUVEAU JEAN n'a pas de correspondant dans STSWEB"},
    };
    // Taken once before the loop, as no case may add or lose a course, even when the export stops
    // after it has begun its preparation.
    const uint32_t nombreCours = cadre::Nombre(TableCours);
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        // Saved before the change, since the year case overwrites it; the other cases simply put
        // the same date back.
        const double debut = InfosBase().DateDebutAnnee;
        c.Changer();
        Dialogues.Messages.clear();
        // One name serves all the cases, because none of them may write the file.
        Dialogues.FichierEcrit = (Dossier / "refus.xml").string();
        ExecuterOperationSTSWeb(9, -1, Dialogues);
        EXPECT_EQ(Dialogues.Messages, std::vector<std::string>{c.Message});
        EXPECT_FALSE(fs::exists(Dialogues.FichierEcrit));
        EXPECT_EQ(cadre::Nombre(TableCours), nombreCours) << "courses merged back after the export's preparation";
        InfosBase().DateDebutAnnee = debut;
        // The search succeeds only after the case that shortened the code, so in the other turns
        // the subjects are left alone.
        if (ChercherMatiereGEPParMatricule(EtablissementParDefaut(), "03020"))
            ASSERT_TRUE(ModifierMatriculeMatiereGEP("030201"));
        // Done at each turn whatever the case: setting 0750001A again changes nothing when the
        // number was not touched.
        ASSERT_TRUE(ChercherEtablissement(EtablissementParDefaut()));
        ASSERT_TRUE(ModifierNumeroRNEEtablissementCourant("0750001A"));
    }

    Dialogues.Messages.clear();
    // Mode 8 leads to the wizard even though the base still holds the teacher without
    // correspondent that has just stopped mode 9. The marker is the only message, so no refusal
    // came first.
    ExecuterOperationSTSWeb(8, -1, Dialogues);
    EXPECT_EQ(Dialogues.Messages, std::vector<std::string>{"assistant"});
}

} // namespace test_exportation_sts
